// The friction page: two cones in each coordinate plane, each cut by the
// normal N and the tangent T into four quarters numbered by phi glyphs, and
// the instructions with the fields of the friction angle and coefficient. The
// cones are drawn, not computed: they are the same for every angle.
#include "pages_modeles.h"

#include "joints/modeles.h"
#include "joints/primitives.h"

#include "editor/Unit2.h"
#include "plateforme/champs.h"

#include <cmath>

using namespace champs;

namespace {

// One unit below the editor's pale yellow, so that no fill of it stops here.
constexpr TColor jaune_zone = 0xDCFEFD;

QList<QWidget *> controles_frottement(TForm2 &f)
{
    return {f.Label1, f.Label46, f.Label47, f.Label48, f.Label49, f.Label50, f.alpha, f.coef};
}

// A small two-stroke head at the end p of a line coming from q.
void tete(TCanevas &c, QPoint p, QPoint q, int taille)
{
    const double dx = q.x() - p.x(), dy = q.y() - p.y();
    const double n = std::hypot(dx, dy);
    if (n == 0)
        return;
    const double ux = dx / n, uy = dy / n;
    for (int s : {1, -1}) {
        // The back direction turned by 45 degrees, scaled so that its larger
        // coordinate is the head's size.
        const double hx = ux - s * uy, hy = uy + s * ux;
        const double m = std::max(std::fabs(hx), std::fabs(hy));
        trait_modeles(c, p.x(), p.y(), p.x() + int(std::lround(taille * hx / m)),
                      p.y() + int(std::lround(taille * hy / m)));
    }
}

void double_fleche(TCanevas &c, QPoint centre, const QPoint (&bouts)[2], const QPoint (&etiquettes)[2],
                   const char *nom)
{
    c.Pen.Color = clRed;
    c.Pen.Style = psSolid;
    c.Font.Color = clRed;
    for (int k = 0; k < 2; ++k) {
        trait_modeles(c, centre.x(), centre.y(), bouts[k].x(), bouts[k].y());
        tete(c, bouts[k], centre, 3);
        c.TextOut(etiquettes[k].x(), etiquettes[k].y(), QString::fromLatin1(nom));
    }
}

void lignes_cone(TCanevas &c, const FigureFrottement &f, TColor couleur, bool tetes)
{
    c.Pen.Color = couleur;
    for (const auto &l : f.cones) {
        trait_modeles(c, l[0].x(), l[0].y(), l[1].x(), l[1].y());
        if (tetes) {
            tete(c, l[0], l[1], 3);
            tete(c, l[1], l[0], 3);
        }
    }
}

QRect boite_zone(const FigureFrottement &f)
{
    QRect r(f.zone[0], f.zone[0]);
    for (const QPoint &p : f.zone)
        r |= QRect(p, p);
    return r;
}

QRect boite_quart(const Quart &q)
{
    QRect r(q.coins[0], q.coins[0]);
    for (const QPoint &p : q.coins)
        r |= QRect(p, p);
    return r;
}

void zone_pale(TCanevas &c, const FigureFrottement &f)
{
    c.Pen.Color = jaune_zone;
    c.Pen.Style = psSolid;
    c.Brush.Color = jaune_zone;
    c.Brush.Style = bsSolid;
    const QRect r = boite_zone(f);
    if (f.rectangle) {
        c.Rectangle(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    } else {
        c.MoveTo(f.zone[3].x(), f.zone[3].y());
        for (const QPoint &p : f.zone)
            c.LineTo(p.x(), p.y());
        c.FloodFill(f.centre.x(), f.centre.y(), jaune_zone, fsBorder, r);
    }
    c.Brush.Color = clWhite;
}

void figure(TCanevas &c, const FigureFrottement &f, const QString &lettre)
{
    zone_pale(c, f);
    repere_local_frottement(c, f.centre.x(), f.centre.y(), f.pointille, lettre);
    police_modeles(c, "MS Sans Serif", 8, clRed);
    double_fleche(c, f.centre, f.N, f.etiquettes_N, "N");
    double_fleche(c, f.centre, f.T, f.etiquettes_T, "T");
    lignes_cone(c, f, clRed, false);
    for (const Arc &a : f.arcs)
        c.Arc(a.boite.left(), a.boite.top(), a.boite.right(), a.boite.bottom(), a.de.x(),
              a.de.y(), a.vers.x(), a.vers.y());
    // Each wedge lies between the normal, a cone line and its arc: its fill
    // stays inside the arc's box and its quarter.
    for (const Quart &q : f.quarts) {
        const QRect &b = f.arcs[q.arc].boite;
        const QRect cadre = QRect(b.topLeft(), b.bottomRight()) & boite_quart(q);
        remplir_zone_modeles(c, q.remplissage.x(), q.remplissage.y(), q.couleur, 12, cadre);
    }
    c.Brush.Color = clWhite;
    lignes_cone(c, f, clSilver, true);
    for (int k = 0; k < 4; ++k)
        glyphe_phi_indice(c, f.quarts[k].phi.x(), f.quarts[k].phi.y(), clBlue,
                          QString::number(k + 1));
    c.Pen.Color = clBlack;
}

} // namespace

void cacher_controles_frottement(TForm2 &f)
{
    for (QWidget *w : controles_frottement(f))
        w->hide();
}

void preparer_controles_frottement(TForm2 &f)
{
    f.Label1->move(360, 200);
    f.Label46->move(370, 235);
    f.Label47->move(380, 275);
    f.Label48->move(370, 320);
    f.Label49->move(615, 225);
    f.Label50->move(630, f.Label47->y());
    f.alpha->move(550, f.Label46->y() - 5);
    f.coef->move(550, f.Label47->y() - 5);
    ecrire(f.alpha, QString());
    ecrire(f.coef, QString());
    coef_frottement = 0;
    angle_frottement = 0;
    for (QWidget *w : controles_frottement(f)) {
        w->show();
        w->raise();
    }
    f.focaliser(f.alpha);
}

void dessiner_page_frottement(TCanevas &c, const QString &lettre)
{
    police_modeles(c, "MS Sans Serif", 10, clFuchsia, fsUnderline);
    c.TextOut(220, 0, QStringLiteral("Action avec frottement"));
    c.Font.Color = clBlue;
    // The plane's name reads XAY: the point letter and the last axis follow
    // the text before them at its measured width, the stale pair written over
    // first.
    const struct {
        int x, y;
        const char *debut, *fin;
    } plans[] = {{10, 10, "Votre action est dans le plan X", "Y"},
                 {360, 10, "Votre action est dans le plan Y", "Z"},
                 {10, 195, "Votre action est dans le plan Z", "X"}};
    for (const auto &p : plans) {
        const QString debut = QString::fromLatin1(p.debut), fin = QString::fromLatin1(p.fin);
        c.TextOut(p.x, p.y, debut);
        texte_lettre(c, p.x + c.TextWidth(debut), p.y, lettre_affichee(lettre_dessinee) + fin,
                     lettre_affichee(lettre) + fin, clBlue);
    }
    for (const FigureFrottement &f : figures_frottement())
        figure(c, f, lettre);
    police_modeles(c, "MS Sans Serif", 8, clBlue);
}
