// The table of the norms and angles of the resultants and, right of it, the
// figure of the two angles: teta from Oz to the projection H of a point M on
// the plane (z, x), phi from Oy to OM, in oblique perspective.
#include "report/rapport.h"

#include "plateforme/arrondi.h"
#include "statics/inconnues.h"
#include "study/variables.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const QString inconnu = QStringLiteral("Inconnu");

void trait(TCanevasImpression &c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// A cell: the text with its suffix, or "Inconnu" in green when the quantity
// is not given.
void cellule(TCanevasImpression &c, int x, int y, const QString &t, const QString &suffixe)
{
    // An empty text prints without the suffix, so no lone degree sign appears. The font goes back
    // to black because the next cell counts on it.
    if (t.isEmpty()) {
        c.Font.Color = clGreen;
        c.TextOut(x, y, inconnu);
        c.Font.Color = clBlack;
    } else {
        c.TextOut(x, y, t + suffixe);
    }
}

} // namespace

void imprimer_normes(TCanevasImpression &c, int X0, int Y0, int H, int V, int droite)
{
    const int n = nombre_actions_etude();
    // 1. Widths in characters, edges.
    int wN = 0, wR = 7, wT = 7, wP = 7;
    for (int k = 1; k <= n; ++k) {
        wR = std::max(wR, int(textes_action[k][grNormeR].size()));
        wT = std::max(wT, int(textes_action[k][grTetaR].size()));
        wP = std::max(wP, int(textes_action[k][grPhiR].size()));
    }
    // The figure ends with its "x", 12·H + 8·H right of the table: the names
    // give way so that the numbers and the figure stay left of droite.
    c.Font.Style = 0;
    c.Font.Size = 8;
    const int lx = c.TextWidth(QStringLiteral("x"));
    const int place = droite - X0 - lx - arrondi(8.0 * H) - (wR + wT + wP + 6 + 5 + 12) * H;
    std::array<QString, nb_emplacements> dequoi, surquoi;
    for (int k = 1; k <= n; ++k) {
        dequoi[k] = nom_dequoi[k];
        surquoi[k] = nom_surquoi[k];
        couper_noms(dequoi[k], surquoi[k], place >= 0 ? place / H : -1);
        wN = std::max(wN, int(dequoi[k].size() + surquoi[k].size()));
    }
    const int c0 = X0, c1 = c0 + (wN + 5) * H, c2 = c1 + (wR + 2) * H, c3 = c2 + (wT + 2) * H,
              c4 = c3 + (wP + 2) * H;
    auto rangee = [&](int k) { return Y0 + arrondi(1.5 * k * V); };
    const int Yb = rangee(n + 1);
    // 2.
    c.Font.Style = 0;
    c.Font.Size = 10;
    c.Font.Color = clBlue;
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    // 3. Frame and header.
    trait(c, c1, Y0, c4, Y0);
    const int yh = Y0 + arrondi(V / 4.0);
    c.TextOut(c1 + H, yh, QStringLiteral("Normes"));
    c.TextOut(c2 + H, yh, QStringLiteral("Téta"));
    c.TextOut(c3 + H, yh, QStringLiteral("Phi"));
    trait(c, c0, rangee(1), c4, rangee(1));
    trait(c, c0, rangee(1), c0, Yb);
    for (int x : {c1, c2, c3, c4})
        trait(c, x, Y0, x, Yb);
    // 4. The rows.
    for (int k = 1; k <= n; ++k) {
        const int yt = Y0 + arrondi(V / 4.0 + 1.5 * k * V);
        const int ya = Y0 + arrondi(0.75 * V + 1.5 * k * V);
        const int l = int(dequoi[k].size());
        c.Pen.Color = clBlue;
        c.Font.Color = clBlue;
        c.TextOut(c0 + H, yt, dequoi[k]);
        const int xa = c0 + H + arrondi((l + 3) * H * 0.9);
        c.MoveTo(c0 + H + arrondi(l * H * 0.9), ya);
        c.LineTo(xa, ya);
        c.LineTo(xa - 6, ya - 6);
        c.LineTo(xa, ya);
        c.LineTo(xa - 6, ya + 6);
        c.TextOut(c0 + H + arrondi((l + 4) * H * 0.9), yt, surquoi[k]);
        c.Font.Color = clBlack;
        c.Pen.Color = clBlack;
        cellule(c, c1 + H, yt, textes_action[k][grNormeR], QString());
        cellule(c, c2 + H, yt, textes_action[k][grTetaR], QStringLiteral("°"));
        cellule(c, c3 + H, yt, textes_action[k][grPhiR], QStringLiteral("°"));
        trait(c, c0, rangee(k), c4, rangee(k));
    }
    // 5.
    trait(c, c0, Yb, c4, Yb);
    // 6.
    imprimer_figure_spherique(c, c4 + 12 * H, Y0 + 4 * V, H, V);
}

// Sets its own pen and font before drawing. The axes follow H and V, while arrowheads, arcs and
// Greek letters keep fixed pixel sizes. The pen is left blue.
void imprimer_figure_spherique(TCanevasImpression &c, int X0, int Y0, int H, int V)
{
    auto r = [](double v) { return arrondi(v); };
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    c.Font.Size = 8;
    c.Font.Color = clBlack;
    c.Font.Style = 0;
    // 1. The origin's letter.
    c.TextOut(X0 - r(1.5 * H), Y0 - r(V / 3.0) - 10, lettre_origine.left(1));
    // 2, 3. x.
    const int ax = X0 + r(8.0 * H);
    // trait leaves the pen at the tip, and the LineTo calls that follow draw the arrowhead from
    // there; the same holds for y and z.
    trait(c, X0, Y0, ax, Y0);
    c.LineTo(ax - 6, Y0 - 6);
    c.LineTo(ax, Y0);
    c.LineTo(ax - 6, Y0 + 6);
    c.TextOut(X0 + r(8.0 * H), Y0 + r(V / 6.0), QStringLiteral("x"));
    // 4, 5. y.
    const int ay = Y0 - r(3.5 * V);
    trait(c, X0, Y0, X0, ay);
    c.LineTo(X0 - 6, ay + 6);
    c.LineTo(X0, ay);
    c.LineTo(X0 + 6, ay + 6);
    c.TextOut(X0 - r(1.2 * H), Y0 - r(3.5 * V), QStringLiteral("y"));
    // 6, 7. z.
    const QPoint az(X0 - r(2.5 * V), Y0 + r(2.5 * V));
    trait(c, X0, Y0, az.x(), az.y());
    c.LineTo(az.x(), az.y() - 6);
    c.LineTo(az.x(), az.y());
    c.LineTo(az.x() + 6, az.y());
    c.TextOut(X0 - r(2.0 * V), Y0 + r(2.5 * V), QStringLiteral("z"));
    // 8. Q at 2·V from O along z, H under M on the plane (z, x).
    const QPoint q(r(X0 - 2.0 * V / std::sqrt(2.0)), r(Y0 + 2.0 * V / std::sqrt(2.0)));
    const QPoint h(q.x() + r(6.0 * H), q.y());
    const QPoint m(q.x() + r(6.0 * H), q.y() - r(6.0 * H));
    // 9.
    c.Pen.Color = clPurple;
    c.Pen.Style = psDot;
    // The dotted lines join H to the x and z axes, then H to M, and M to the y axis by a line
    // parallel to OH.
    c.MoveTo(X0 + r(6.0 * H), Y0);
    c.LineTo(h.x(), h.y());
    c.LineTo(q.x(), q.y());
    c.MoveTo(h.x(), h.y());
    c.LineTo(m.x(), m.y());
    c.LineTo(X0, Y0 - r(6.0 * H));
    // 10.
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    trait(c, X0, Y0, h.x(), h.y());
    trait(c, X0, Y0, m.x(), m.y());
    // 11, 12. The arcs of teta and phi.
    c.Arc(X0 - 40, Y0 - 20, X0 + 40, Y0 + 20, X0 - 47, Y0 + 50, h.x(), h.y());
    c.Arc(X0 - 15, Y0 - 30, X0 + 15, Y0 + 30, m.x(), m.y(), X0, Y0 - 50);
    // 13.
    c.Font.Color = clBlack;
    c.TextOut(X0 + r(3.4 * H), Y0 - r(1.8 * V), QStringLiteral("M"));
    c.TextOut(X0 + r(3.4 * H), Y0 + r(1.2 * V), QStringLiteral("H"));
    // 14. Theta.
    c.Pen.Color = clBlue;
    c.Ellipse(X0 - 5, Y0 + V - 8, X0 + 5, Y0 + V + 8);
    trait(c, X0 - 5, Y0 + V, X0 + 5, Y0 + V - 1);
    // 15. Phi.
    const int xp = X0 + H, yp = Y0 - 2 * V;
    c.Ellipse(xp - 5, yp - 8, xp + 5, yp + 8);
    trait(c, xp - 5, yp, xp - 5, yp + 20);
    c.Arc(xp - 10, yp - 16, xp + 5, yp + 8, xp - 12, yp - 8, xp, yp + 8);
    // 16.
    c.Font.Color = clBlack;
}
