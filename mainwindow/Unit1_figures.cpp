// The figures drawn beside the new point's panel: the spherical coordinates
// (OM, teta, phi of a point M and its projection H on the (z, x) plane), and
// the oblique sketch of a point with its coordinates on a click on Panel3 or
// Panel4. The origin of the figures is (300, 320) during a change of point,
// (180, 130) during the entry of another point.
#include "Unit1.h"

#include "study/affichage.h"
#include "study/variables.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TColor couleur_legende = 0xD200D2;

void trait(TCanevas &c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// The three axes from (a, b), each with a 4-pixel head and its letter; z runs
// down to the left over lz pixels each way.
void axes(TCanevas &c, int a, int b, int lz)
{
    trait(c, a, b, a + 100, b);
    trait(c, a + 100, b, a + 96, b - 4);
    trait(c, a + 100, b, a + 96, b + 4);
    c.TextOut(a + 100, b + 5, QStringLiteral("x"));
    trait(c, a, b, a, b - 100);
    trait(c, a, b - 100, a - 4, b - 96);
    trait(c, a, b - 100, a + 4, b - 96);
    c.TextOut(a - 15, b - 100, QStringLiteral("y"));
    trait(c, a, b, a - lz, b + lz);
    trait(c, a - lz, b + lz, a - lz, b + lz - 4);
    trait(c, a - lz, b + lz, a - lz + 4, b + lz);
    c.TextOut(a - lz + 5, b + lz, QStringLiteral("z"));
}

// The value as the sketch writes it: prepared for display, then with only as
// many significant digits as its integer part.
QString texte_croquis(Extended v)
{
    preparer_affichage(v);
    return format_general(v, longueur_entiere);
}

int carre_distance(int x1, int y1, int x2, int y2)
{
    return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}

} // namespace

QRect TForm1::cadre_figure() const
{
    if (mode_autre_point)
        return QRect(QPoint(105, 10), QPoint(Panel4->x() - 10, 230));
    return QRect(QPoint(185, Panel3->y()), QPoint(440, 410));
}

void TForm1::dessiner_figure_spherique(int x0, int y0)
{
    const QPoint o = origine_figure(x0, y0);
    const int a = o.x(), b = o.y();
    const QString O = lettre_origine;
    TCanevas &c = Image1->Canvas();
    // 1.
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    c.TextOut(a - 15, b - 10, O);
    // 2. The axes.
    axes(c, a, b, 50);
    // 3. The new point is the origin itself.
    if (nouveau_point2->text() == O)
        return;
    // 4.
    const int d = arrondi(50.0L / std::sqrt(2.0L));
    const QPoint P(a - d, b + d), H(a + d, b + d), M(a + d, b - d);
    // 5.
    c.Pen.Color = clPurple;
    c.Pen.Style = psDot;
    c.MoveTo(a + 70, b);
    c.LineTo(H.x(), H.y());
    c.LineTo(P.x(), P.y());
    c.MoveTo(H.x(), H.y());
    c.LineTo(M.x(), M.y());
    c.LineTo(a, b - 70);
    // 6.
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    cercle(a + 71, b, 2);
    cercle(P.x(), P.y(), 2);
    cercle(a, b - 70, 2);
    cercle(H.x(), H.y(), 2);
    trait(c, a, b, H.x(), H.y());
    trait(c, a, b, M.x(), M.y());
    cercle(a + 35, b - 34, 2);
    // 7. The arcs of teta and phi.
    c.Arc(a - 40, b - 20, a + 40, b + 20, a - 47, b + 50, H.x(), H.y());
    c.Arc(a - 15, b - 30, a + 15, b + 30, M.x(), M.y(), a, b - 50);
    // 8.
    trait(c, a + 13, b - 12, a + 14, b - 20);
    trait(c, a + 14, b - 13, a + 8, b - 15);
    trait(c, a + 17, b + 17, a + 11, b + 16);
    trait(c, a + 16, b + 16, a + 11, b + 22);
    // 9. The two sectors, each fill kept inside its arc's box and the figure.
    const QRect cadre = cadre_figure();
    remplir_zone(a, b + 5, 11, 8, QRect(QPoint(a - 40, b - 20), QPoint(a + 40, b + 20)) & cadre);
    remplir_zone(a + 2, b - 10, 21, 8, QRect(QPoint(a - 15, b - 30), QPoint(a + 15, b + 30)) & cadre);
    // 10.
    c.Font.Color = clRed;
    c.TextOut(a + 70, b - 15, QStringLiteral("X"));
    c.TextOut(a + 5, b - 80, QStringLiteral("Y"));
    c.TextOut(a - 50, b + 25, QStringLiteral("Z"));
    // 11.
    const QString lettre = Label44->legende();
    const bool generique = lettre == QLatin1String("?");
    c.Font.Color = clBlue;
    c.TextOut(a + 35, b - 50, generique ? QStringLiteral("M") : lettre);
    c.TextOut(a + 37, b + 35, QStringLiteral("H"));
    // 12.
    c.Font.Color = clBlack;
    glyphe_teta(a, b + 27, clBlue);
    glyphe_phi(a + 12, b - 40, clBlue);
    // 13. The legend.
    c.Font.Color = couleur_legende;
    glyphe_teta(a + 50, b - 100, couleur_legende);
    c.TextOut(a + 60, b - 105, QStringLiteral(" = ( ") + O + QStringLiteral("z , ") + O + QStringLiteral("H )"));
    fleche(a + 80, b - 110, 10, couleur_legende);
    fleche(a + 105, b - 110, 10, couleur_legende);
    glyphe_phi(a + 50, b - 70, couleur_legende);
    c.Font.Color = couleur_legende;
    c.TextOut(a + 60, b - 75,
              QStringLiteral(" = ( ") + O + QStringLiteral("y , ") + O + (generique ? QStringLiteral("M") : lettre)
                  + QStringLiteral(" )"));
    fleche(a + 80, b - 80, 10, couleur_legende);
    fleche(a + 105, b - 80, 10, couleur_legende);
    // 14.
    c.Font.Color = clBlue;
}

void TForm1::dessiner_axes_croquis(int a, int b)
{
    TCanevas &c = Image1->Canvas();
    // 1. The frame is cleared.
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    if (mode_autre_point) {
        c.Rectangle(105, 10, Panel4->x() - 10, 230);
        c.Pen.Color = clWhite;
        c.Rectangle(105, 10, Panel4->x() - 10, 230);
        c.Pen.Color = clBlack;
    } else {
        c.Rectangle(185, Panel3->y(), 440, 410);
    }
    // 2. The axes.
    axes(c, a, b, 70);
}

void TForm1::croquis_point(QChar lettre, long double x, long double y, long double z)
{
    const QPoint o = origine_figure(300, 320);
    const int e = o.x(), d = o.y();
    // 1.
    const Extended m = std::max({std::fabs(x), std::fabs(y), std::fabs(z)});
    if (m == 0 || !std::isfinite(m))
        return;
    // 2.
    dessiner_axes_croquis(e, d);
    // 3. The largest coordinate is 70 pixels.
    const int xs = arrondi(70 * x / m), ys = arrondi(70 * y / m), zs = arrondi(70 * z / m);
    entier_b = arrondi(e - zs / std::sqrt(2.0L));
    entier_d = arrondi(d + zs / std::sqrt(2.0L));
    const QPoint Z(entier_b, entier_d), I(Z.x() + xs, Z.y()), M(Z.x() + xs, Z.y() - ys);
    TCanevas &c = Image1->Canvas();
    // 4.
    c.Font.Color = clBlack;
    if (x > 0 && z != 0)
        c.TextOut(e - 15, d - 15, lettre_origine);
    else if (x < 0 && z != 0)
        c.TextOut(e + 15, d - 15, lettre_origine);
    // 5. The projections, and the negative halves of the axes.
    c.Pen.Color = clGreen;
    c.Pen.Style = psDot;
    if (zs < 0)
        trait(c, e, d, Z.x(), Z.y());
    if (xs < 0)
        trait(c, e, d, e + xs, d);
    if (ys < 0)
        trait(c, e, d, e, d - ys);
    c.MoveTo(Z.x(), Z.y());
    c.LineTo(I.x(), I.y());
    c.LineTo(e + xs, d);
    trait(c, e, d, M.x(), M.y());
    if (zs != 0 && xs != 0)
        c.TextOut(I.x() + 5, I.y(), QStringLiteral("I"));
    c.MoveTo(e, d);
    c.LineTo(I.x(), I.y());
    c.LineTo(M.x(), M.y());
    c.LineTo(e, d - ys);
    // 6. The point's letter, where it does not crowd the axes.
    const bool cache = (ys == 0 && zs == 0) || carre_distance(Z.x(), Z.y() - ys, e + 10, d) < 400
                       || carre_distance(I.x(), I.y(), e, d + 10) < 400
                       || (xs + 5) * (xs + 5) + (ys + 15) * (ys + 15) < 400;
    if (!cache)
        c.TextOut(M.x() + 10, M.y() - 10, QString(lettre));
    // 7. The three values.
    c.TextOut(e + xs + 5, d - 15, texte_croquis(x));
    c.TextOut(e + 5, d - ys - 15, texte_croquis(y));
    c.TextOut(Z.x() - 25, Z.y(), texte_croquis(z));
    // 8. The marks.
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    c.Pen.Width = 1;
    // Rounded as reals: a coordinate of 12 digits does not fit an int.
    const bool rx = std::nearbyintl(x) != 0, ry = std::nearbyintl(y) != 0, rz = std::nearbyintl(z) != 0;
    if (rx)
        cercle(e + xs, d, 2);
    if (ry)
        cercle(e, d - ys, 2);
    if (rz)
        cercle(Z.x(), Z.y(), 2);
    if (rz && rx)
        cercle(I.x(), I.y(), 2);
    if (rz || (ry && rx))
        cercle(M.x(), M.y(), 2);
}

void TForm1::Panel3Click()
{
    const int k = action_choisie;
    if (k < 1 || k > nb_actions)
        return;
    // Only texts that are numbers are drawn.
    Extended x, y, z;
    if (!lire_nombre(xpt->text(), x) || !lire_nombre(ypt->text(), y) || !lire_nombre(zpt->text(), z))
        return;
    const QString l = lettre_point_reduction[k];
    croquis_point(l.isEmpty() ? QChar(u' ') : l[0], x, y, z);
}

void TForm1::Panel4Click()
{
    if (nouveau_point2->text().isEmpty())
        return;
    Extended x, y, z;
    if (!lire_nombre(xpc->text(), x) || !lire_nombre(ypc->text(), y) || !lire_nombre(zpc->text(), z))
        return;
    croquis_point(nouveau_point2->text()[0], x, y, z);
}

void TForm1::Image1Click()
{
    if (!mode_changement_point)
        return;
    TCanevas &c = Image1->Canvas();
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    c.Rectangle(185, Panel3->y(), 440, 410);
    dessiner_figure_spherique(300, 320);
}
