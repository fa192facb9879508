/*
 * Draws the 3-D view of the study in pixel coordinates: axes, points of reduction, and arrows for
 * the components of resultants and moments. The drawing entry point projects the points once, then
 * paints background, axes, points and arrows, so that later strokes lie over earlier ones. One
 * loop serves both kinds of component from a small table: an unknown gets an arrow of fixed length
 * turned by its angle, a known value an arrow scaled by its size and turned by its sign. Values
 * and texts come from shared arrays indexed by action from 1. Pen and font keep their last
 * setting, so each group of strokes sets its own first.
 */
#include "report/vue3d.h"

#include "plateforme/arrondi.h"
#include "plateforme/remplissage.h"
#include "statics/inconnues.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr TColor vert = clGreen, bleu = clBlue, marine = clNavy, rouge = clRed, violet = clPurple;

TPolice police(const QString &nom, int taille, TColor couleur)
{
    TPolice p;
    p.Name = nom;
    p.Size = taille;
    p.Color = couleur;
    return p;
}
const QString serif = QStringLiteral("MS Serif");
const QString petite = QStringLiteral("small fonts");

// One pen path from (x, y) through the points given.
void chemin(TCanevas &c, int x, int y, std::initializer_list<QPoint> points)
{
    c.MoveTo(x, y);
    for (const QPoint &p : points)
        c.LineTo(p.x(), p.y());
}

// A text in the colour of the pen.
void texte(TCanevas &c, int x, int y, const QString &t, TColor couleur)
{
    c.Font.Color = couleur;
    c.TextOut(x, y, t);
}

// Characters in the value's text; the arrows use it to shift their label by about 4 pixels each.
int longueur(int k, TGrandeur g) { return int(textes_action[k][g].size()); }

// The largest magnitude of three arrays over the actions, 0 at least.
Extended maxi(const TTableauCalcul &a, const TTableauCalcul &b, const TTableauCalcul &d, int n)
{
    // Starting from 0 means that no action, or nothing but zeros, gives 0, which echelle takes as
    // "no scale".
    Extended m = 0;
    for (int k = 1; k <= n; ++k)
        m = std::max({m, std::fabs(a[k]), std::fabs(b[k]), std::fabs(d[k])});
    return m;
}

// The sign of v is kept, so the arrows add or subtract the result as it is: v = -3 with m = 6
// gives -30. The test on m avoids a division by 0.
int echelle(Extended v, Extended m) { return m != 0 ? arrondi(v * 60 / m) : 0; }

// ---- resultant components ----------------------------------------------

void fleche_inconnue_X(TCanevas &c, int X, int Y, Extended teta, const QString &l, TModeVisu mode)
{
    // sin teta is negative between 180 and 360, so the arrow points left there and right
    // elsewhere, 0 and 180 included. Its length of 26 says nothing about the value. The pen colour
    // is the caller's, and the label appears only in the mode that shows the resultants alone.
    if (teta > 180 && teta < 360) {
        chemin(c, X, Y, {{X - 20, Y}, {X - 20, Y - 3}, {X - 26, Y}, {X - 20, Y + 3}, {X - 20, Y}});
        if (mode == visuResultantes) {
            texte(c, X - 50, Y - 5, QStringLiteral("X"), rouge);
            texte(c, X - 42, Y - 1, l, rouge);
        }
    } else {
        chemin(c, X, Y, {{X + 20, Y}, {X + 20, Y - 3}, {X + 26, Y}, {X + 20, Y + 3}, {X + 20, Y}});
        if (mode == visuResultantes) {
            texte(c, X + 35, Y - 5, QStringLiteral("X"), rouge);
            texte(c, X + 41, Y - 1, l, rouge);
        }
    }
}

// Y = R·cos phi points down on the whole open range (90, 270).
void fleche_inconnue_Y(TCanevas &c, int X, int Y, Extended phi, const QString &l, TModeVisu)
{
    if (phi > 90 && phi < 270) {
        chemin(c, X, Y, {{X, Y + 20}, {X - 3, Y + 20}, {X, Y + 26}, {X + 3, Y + 20}, {X, Y + 20}});
        texte(c, X - 5, Y + 30, QStringLiteral("Y"), rouge);
        texte(c, X + 1, Y + 34, l, rouge);
    } else {
        chemin(c, X, Y, {{X, Y - 20}, {X - 3, Y - 20}, {X, Y - 26}, {X + 3, Y - 20}, {X, Y - 20}});
        texte(c, X - 3, Y - 45, QStringLiteral("Y"), rouge);
        texte(c, X + 3, Y - 41, l, rouge);
    }
}

// The z axis runs down and to the left on the screen. cos teta is negative between 90 and 270, and
// the arrow then goes up and to the right, against the axis.
void fleche_inconnue_Z(TCanevas &c, int X, int Y, Extended teta, const QString &l, TModeVisu)
{
    if (teta > 90 && teta < 270) {
        chemin(c, X, Y, {{X + 15, Y - 15}, {X + 15, Y - 18}, {X + 19, Y - 19}, {X + 15, Y - 12}, {X + 15, Y - 15}});
        texte(c, X + 25, Y - 28, QStringLiteral("Z"), rouge);
        texte(c, X + 31, Y - 24, l, rouge);
    } else {
        chemin(c, X, Y, {{X - 15, Y + 15}, {X - 15, Y + 12}, {X - 19, Y + 19}, {X - 15, Y + 18}, {X - 15, Y + 15}});
        texte(c, X - 22, Y + 23, QStringLiteral("Z"), rouge);
        texte(c, X - 16, Y + 27, l, rouge);
    }
}

void fleche_connue_X(TCanevas &c, int X, int Y, bool positif, int cX, int n, const QString &t)
{
    // cX carries the sign, so X + cX is already on the proper side and only the head and the label
    // differ. On the left the label has to end before the head: cX = -30 with 5 characters starts
    // it at X - 60.
    c.Pen.Color = vert;
    if (positif) {
        chemin(c, X, Y, {{X + cX, Y}, {X + cX, Y - 3}, {X + cX + 6, Y}, {X + cX, Y + 3}, {X + cX, Y}});
        texte(c, X + cX + 10, Y - 5, t, vert);
    } else {
        chemin(c, X, Y, {{X + cX, Y}, {X + cX, Y - 3}, {X + cX - 6, Y}, {X + cX, Y + 3}, {X + cX, Y}});
        texte(c, X + cX - 4 * n - 10, Y, t, vert);
    }
}

void fleche_connue_Y(TCanevas &c, int X, int Y, bool positif, int cY, int n, const QString &t)
{
    // Screen y grows downwards, so cY is subtracted and a positive value goes up. The label shifts
    // left by 4 pixels for each character of half its length, which roughly centres it on the
    // arrow.
    c.Pen.Color = bleu;
    if (positif) {
        chemin(c, X, Y, {{X, Y - cY}, {X - 3, Y - cY}, {X, Y - cY - 6}, {X + 3, Y - cY}, {X, Y - cY}});
        texte(c, X - 4 * (n / 2), Y - cY - 20, t, bleu);
    } else {
        chemin(c, X, Y, {{X, Y - cY}, {X - 3, Y - cY}, {X, Y - cY + 6}, {X + 3, Y - cY}, {X, Y - cY}});
        texte(c, X - 4 * (n / 2), Y - cY + 10, t, bleu);
    }
}

void fleche_connue_Z(TCanevas &c, int X, int Y, bool positif, int cZ, int n, const QString &t)
{
    // cZ is applied to both x and y, which gives the 45° slope of the z axis: positive goes down
    // and left, negative up and right.
    c.Pen.Color = marine;
    if (positif) {
        chemin(c, X, Y,
               {{X - cZ, Y + cZ}, {X - cZ, Y + cZ - 3}, {X - cZ - 4, Y + cZ + 4}, {X - cZ + 2, Y + cZ + 3},
                {X - cZ, Y + cZ}});
        texte(c, X - cZ - 4 * (n / 2) - 10, Y + cZ + 10, t, marine);
    } else {
        chemin(c, X, Y,
               {{X - cZ, Y + cZ}, {X - cZ, Y + cZ - 3}, {X - cZ + 6, Y + cZ - 4}, {X - cZ, Y + cZ + 3},
                {X - cZ, Y + cZ}});
        texte(c, X - cZ - 4 * (n / 2) + 20, Y + cZ - 15, t, marine);
    }
}

// ---- moment components -------------------------------------------------

void fleche_inconnue_L(TCanevas &c, int X, int Y, Extended teta, const QString &l, TModeVisu)
{
    // Same choice of side as for X, but the arrow is a closed outline: two lines at Y - 1 and Y +
    // 1 joined by the head and by the short side at X. The fill starts on the axis, 5 pixels from
    // the point, between those two lines.
    if (teta > 180 && teta < 360) {
        chemin(c, X, Y,
               {{X, Y - 1}, {X - 20, Y - 1}, {X - 20, Y - 4}, {X - 26, Y}, {X - 20, Y + 4}, {X - 20, Y + 1},
                {X, Y + 1}, {X, Y}});
        remplir_zone_visu(c, X - 5, Y, 12, 5);
        texte(c, X - 48, Y - 5, QStringLiteral("L"), violet);
        texte(c, X - 42, Y - 1, l, violet);
    } else {
        chemin(c, X, Y,
               {{X, Y - 1}, {X + 20, Y - 1}, {X + 20, Y - 4}, {X + 26, Y}, {X + 20, Y + 4}, {X + 20, Y + 1},
                {X, Y + 1}, {X, Y}});
        remplir_zone_visu(c, X + 5, Y, 12, 5);
        texte(c, X + 37, Y - 5, QStringLiteral("L"), violet);
        texte(c, X + 43, Y - 1, l, violet);
    }
}

// M = |M|·cos phi points down on the whole open range (90, 270).
void fleche_inconnue_M(TCanevas &c, int X, int Y, Extended phi, const QString &l, TModeVisu)
{
    // The fill has to start on the side where the arrow was drawn: below the point here, above it
    // in the other case.
    if (phi > 90 && phi < 270) {
        chemin(c, X, Y,
               {{X - 1, Y}, {X - 1, Y + 20}, {X - 4, Y + 20}, {X, Y + 26}, {X + 4, Y + 20}, {X + 1, Y + 20},
                {X + 1, Y}, {X, Y}});
        remplir_zone_visu(c, X, Y + 5, 12, 5);
        texte(c, X - 5, Y + 30, QStringLiteral("M"), violet);
        texte(c, X + 3, Y + 34, l, violet);
    } else {
        chemin(c, X, Y,
               {{X - 1, Y}, {X - 1, Y - 20}, {X - 4, Y - 20}, {X, Y - 26}, {X + 4, Y - 20}, {X + 1, Y - 20},
                {X + 1, Y}, {X, Y}});
        remplir_zone_visu(c, X, Y - 5, 12, 5);
        texte(c, X - 5, Y - 45, QStringLiteral("M"), violet);
        texte(c, X + 3, Y - 41, l, violet);
    }
}

void fleche_inconnue_N(TCanevas &c, int X, int Y, Extended teta, const QString &l, TModeVisu)
{
    if (teta > 90 && teta < 270) {
        chemin(c, X, Y,
               {{X, Y - 1}, {X + 15, Y - 16}, {X + 15, Y - 19}, {X + 20, Y - 20}, {X + 15, Y - 11},
                {X + 15, Y - 14}, {X, Y + 1}, {X, Y}});
        remplir_zone_visu(c, X + 18, Y - 18, 12, 5);
        // Red goes over the middle of the violet arrow once it is filled; drawn before, the line
        // would cross the area to fill. Violet is then put back, as the pen had it on entry.
        c.Pen.Color = rouge;
        trait_visu(c, X, Y, X + 20, Y - 20);
        c.Pen.Color = violet;
        texte(c, X + 25, Y - 28, QStringLiteral("N"), violet);
        texte(c, X + 31, Y - 24, l, violet);
    } else {
        chemin(c, X, Y,
               {{X, Y - 1}, {X - 15, Y + 14}, {X - 15, Y + 11}, {X - 20, Y + 20}, {X - 15, Y + 19},
                {X - 15, Y + 16}, {X, Y + 1}, {X, Y}});
        remplir_zone_visu(c, X - 18, Y + 18, 12, 5);
        c.Pen.Color = rouge;
        trait_visu(c, X, Y, X - 20, Y + 20);
        c.Pen.Color = violet;
        texte(c, X - 31, Y + 23, QStringLiteral("N"), violet);
        texte(c, X - 25, Y + 27, l, violet);
    }
}

void fleche_connue_L(TCanevas &c, int X, int Y, bool positif, int cL, int n, const QString &t)
{
    c.Pen.Color = vert;
    // The tip lies 6 pixels beyond the end of the shaft, on the side of the sign. A length rounded
    // to 0 therefore still shows its direction.
    const int pointe = positif ? X + cL + 6 : X + cL - 6;
    chemin(c, X, Y,
           {{X, Y - 1}, {X + cL, Y - 1}, {X + cL, Y - 4}, {pointe, Y}, {X + cL, Y + 4}, {X + cL, Y + 1}, {X, Y + 1},
            {X, Y}});
    if (positif) {
        // Starts 2 pixels from the point, between the two lines of the shaft, on the side the
        // arrow takes.
        remplir_zone_visu(c, X + 2, Y, 21, 7);
        texte(c, X + cL + 10, Y - 5, t, vert);
    } else {
        remplir_zone_visu(c, X - 2, Y, 21, 7);
        texte(c, X + cL - 4 * n - 7, Y, t, vert);
    }
}

void fleche_connue_M(TCanevas &c, int X, int Y, bool positif, int cM, int n, const QString &t)
{
    c.Pen.Color = vert;
    // As for Y, up is positive: cM = 40 puts the tip at Y - 46, cM = -40 at Y + 46.
    const int pointe = positif ? Y - cM - 6 : Y - cM + 6;
    chemin(c, X, Y,
           {{X - 1, Y}, {X - 1, Y - cM}, {X - 4, Y - cM}, {X, pointe}, {X + 4, Y - cM}, {X + 1, Y - cM}, {X + 1, Y},
            {X, Y}});
    if (positif) {
        remplir_zone_visu(c, X, Y - 2, 21, 7);
        texte(c, X - 4 * (n / 2), Y - cM - 20, t, vert);
    } else {
        remplir_zone_visu(c, X, Y + 2, 21, 7);
        texte(c, X - 4 * (n / 2), Y - cM + 10, t, vert);
    }
}

void fleche_connue_N(TCanevas &c, int X, int Y, bool positif, int cN, int n, const QString &t)
{
    c.Pen.Color = vert;
    // Unlike L and M, this arrow is left hollow. Its two lines are one pixel above and one below
    // the diagonal.
    if (positif) {
        chemin(c, X, Y,
               {{X, Y - 1}, {X - cN, Y + cN - 1}, {X - cN, Y + cN - 4}, {X - cN - 5, Y + cN + 5},
                {X - cN, Y + cN + 4}, {X - cN, Y + cN + 1}, {X, Y + 1}, {X, Y}});
        texte(c, X - cN - 4 * (n / 2) - 10, Y + cN + 10, t, vert);
    } else {
        chemin(c, X, Y,
               {{X, Y - 1}, {X - cN, Y + cN - 1}, {X - cN, Y + cN - 4}, {X - cN + 6, Y + cN - 5},
                {X - cN, Y + cN + 5}, {X - cN, Y + cN + 1}, {X, Y + 1}, {X, Y}});
        texte(c, X - cN - 4 * (n / 2), Y + cN - 15, t, vert);
    }
}

// One component of the resultant or of the moment: its flags, values and the
// angle that directs it when unknown, and its two arrows.
struct Composante {
    // g picks the text printed beside a known value. The pointers lead to the shared arrays, so
    // nothing is copied and the arrows show the study as it stands. angle is read only when the
    // flag of the action is set.
    TGrandeur g;
    const TInconnuesComposante *inconnue;
    const TTableauCalcul *valeur, *angle;
    void (*fleche_inconnue)(TCanevas &, int, int, Extended, const QString &, TModeVisu);
    void (*fleche_connue)(TCanevas &, int, int, bool, int, int, const QString &);
};

// The arrows of three components over the actions: the unknown ones first,
// then the known ones that are not 0, the largest known one 60 pixels long.
void composantes(TCanevas &c, const ProjectionVue &p, int n, TModeVisu mode, const std::array<Composante, 3> &cs,
                 TColor couleur_inconnue)
{
    // One scale for the three components over the actions, so that lengths can be compared within
    // a drawing. Resultants and moments come in separate calls and have a scale each.
    const Extended m = maxi(*cs[0].valeur, *cs[1].valeur, *cs[2].valeur, n);
    c.Pen.Style = psSolid;
    for (int k = 1; k <= n; ++k) {
        const int X = p.X[k], Y = p.Y[k];
        // Set again for each action, because the known arrows of the previous one leave the pen in
        // their own colour.
        c.Font = police(petite, 6, couleur_inconnue);
        c.Pen.Color = couleur_inconnue;
        for (const Composante &q : cs)
            if ((*q.inconnue)[k])
                q.fleche_inconnue(c, X, Y, (*q.angle)[k], lettre_point_reduction[k], mode);
        for (const Composante &q : cs) {
            // The sign is passed apart from the length, because a small value can round to 0: 0.01
            // against a maximum of 10 gives 0.06 pixel, and the head alone then tells the
            // direction. v not 0 also means that m is not 0.
            const Extended v = (*q.valeur)[k];
            if (!(*q.inconnue)[k] && v != 0)
                q.fleche_connue(c, X, Y, v > 0, echelle(v, m), longueur(k, q.g), textes_action[k][q.g]);
        }
    }
    // Gives back the larger type but keeps the colour of the last label.
    c.Font = police(serif, 8, c.Font.Color);
}

} // namespace

QString legende_mode_visu(TModeVisu mode)
{
    switch (mode) {
    case visuPoints: return QStringLiteral("Points de réduction");
    case visuResultantes: return QStringLiteral("Composantes des résultantes");
    case visuMoments: return QStringLiteral("Composantes de moments");
    case visuEnsemble: break;
    }
    return QStringLiteral("Ensemble des données");
}

TModeVisu mode_visu_suivant(TModeVisu mode)
{
    // Relies on the modes being numbered without gaps and visuEnsemble being the last; from there
    // the cycle starts again at the points.
    return mode >= visuEnsemble ? visuPoints : TModeVisu(mode + 1);
}

void trait_visu(TCanevas &c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void remplir_zone_visu(TCanevas &c, int x, int y, int remplissage, int bordure)
{
    remplir_zone_indexee(c, x, y, remplissage, bordure);
}

ProjectionVue projeter_vue()
{
    const int n = nombre_actions_etude();
    ProjectionVue p;
    // The bounds start at 0, so the origin always lies within the range in x, even when the points
    // are all on one side of it.
    Extended xmin = 0, xmax = 0, m = 0;
    for (int k = 1; k <= n; ++k) {
        xmin = std::min(xmin, tab_x[k]);
        xmax = std::max(xmax, tab_x[k]);
        m = std::max({m, std::fabs(tab_y[k]), std::fabs(tab_z[k])});
    }
    const Extended etendue = xmax - xmin;
    // With a negative x, the range takes 400 pixels from 90 on: for x from -2 to 6 the origin is
    // at 190, and the two ends fall at 90 and 490. Without one, the origin stays at 200 and the
    // range takes 300 pixels. A negative xmin makes etendue positive, so the division holds.
    p.ox = xmin >= 0 ? 200 : arrondi(std::fabs(xmin) * 400 / etendue) + 90;
    p.oy = 190;
    for (int k = 1; k <= n; ++k) {
        // The range is 0 only when each x is 0, and the points then stay on the origin in x.
        if (etendue == 0)
            p.px[k] = 0;
        else
            p.px[k] = arrondi(tab_x[k] * (xmin < 0 ? 400 : 300) / etendue);
        // y and z share one scale, the larger magnitude of the two reaching 100 pixels; x has its
        // own, so proportions between x and the others are not kept.
        p.py[k] = m != 0 ? arrondi(tab_y[k] * 100 / m) : 0;
        p.pz[k] = m != 0 ? arrondi(tab_z[k] * 100 / m) : 0;
        // Depth is drawn at 45°, down and left. With ox = 200 and oy = 190, a pz of 100 gives bx =
        // 129 and by = 261. (bx, by) holds the shift in z alone; px and py are added to it for the
        // point itself.
        p.bx[k] = arrondi(p.ox - p.pz[k] / std::sqrt(2.0L));
        p.by[k] = arrondi(p.oy + p.pz[k] / std::sqrt(2.0L));
        p.X[k] = p.bx[k] + p.px[k];
        p.Y[k] = p.by[k] - p.py[k];
    }
    return p;
}

bool dessiner_vue(TCanevas &c, TModeVisu mode, int largeur, int hauteur)
{
    const int n = nombre_actions_etude();
    const ProjectionVue p = projeter_vue();
    const int ox = p.ox, oy = p.oy;
    // 5. Background.
    c.Pen = TPlume{clWhite, psSolid, 1};
    // Only this white rectangle follows largeur and hauteur; the axes and points below have fixed
    // pixel places and do not stretch with the canvas.
    c.Brush = TPinceau{clWhite, bsSolid};
    c.Rectangle(0, 0, largeur, hauteur);
    // 6. Axes.
    c.Font = police(serif, 8, clFuchsia);
    c.Pen.Color = clFuchsia;
    c.Pen.Style = psSolid;
    // The axes have fixed ends. The scales of projeter_vue keep the points nearer: at most 500
    // across against 550 here, and 100 up against 185.
    trait_visu(c, ox, oy, 550, oy);
    chemin(c, 550, oy, {{546, oy - 4}, {550, oy}, {546, oy + 4}});
    c.TextOut(550, oy + 5, QStringLiteral("x"));
    trait_visu(c, ox, oy, ox, oy - 185);
    chemin(c, ox, oy - 185, {{ox - 4, oy - 181}, {ox, oy - 185}, {ox + 4, oy - 181}});
    c.TextOut(ox - 15, oy - 185, QStringLiteral("y"));
    trait_visu(c, ox, oy, ox - 140, oy + 140);
    chemin(c, ox - 140, oy + 140, {{ox - 140, oy + 136}, {ox - 140, oy + 140}, {ox - 136, oy + 140}});
    c.TextOut(ox - 135, oy + 140, QStringLiteral("z"));
    c.TextOut(ox - 10, oy - 10, lettre_origine);
    bool etiquette_copie = true;
    // 7. Points.
    for (int k = 1; k <= n; ++k) {
        // A point bearing the letter of the origin needs no second label or dot; its arrows are
        // still drawn further down.
        if (lettre_point_reduction[k] == lettre_origine)
            continue;
        const int X = p.X[k], Y = p.Y[k], px = p.px[k];
        c.Pen = TPlume{clSilver, psSolid, 1};
        if (px < 0)
            trait_visu(c, ox, oy, ox + px, oy);
        // Guide lines from the x axis to the point: along z first, then up or down by y. When px
        // is negative the foot lies left of the origin, where no axis was drawn, so the line above
        // adds that stretch.
        chemin(c, ox + px, oy, {{p.bx[k] + px, p.by[k]}, {X, Y}});
        c.Font = police(serif, 8, clBlack);
        c.TextOut(X + 5, Y + 5, lettre_point_reduction[k]);
        if (mode == visuPoints || mode == visuEnsemble) {
            c.Font = police(petite, 6, clBlack);
            c.Pen.Color = clBlack;
            trait_visu(c, X + 14, Y + 5, X + 14, Y + 35);
            c.TextOut(X + 18, Y + 5, textes_action[k][grx]);
            c.TextOut(X + 18, Y + 15, textes_action[k][gry]);
            c.TextOut(X + 18, Y + 25, textes_action[k][grz]);
        }
        c.Pen.Color = clBlack;
        // The brush fills the small ellipses, so the dots hide the guide lines that end under
        // them.
        c.Brush.Color = clWhite;
        c.Ellipse(ox + px - 1, oy - 2, ox + px + 2, oy + 2);
        c.Ellipse(X - 1, Y - 2, X + 2, Y + 2);
    }
    // 8, 9. Resultant components, moment components.
    if (mode == visuResultantes || mode == visuEnsemble) {
        etiquette_copie = false;
        // X and Z take their side from teta, Y from phi; the order of the table is also the order
        // of drawing. In the full view the moments come second and lie over these arrows.
        composantes(c, p, n, mode,
                    {{{grX, &inconnue_X, &tab_X, &tab_tetaR, fleche_inconnue_X, fleche_connue_X},
                      {grY, &inconnue_Y, &tab_Y, &tab_phiR, fleche_inconnue_Y, fleche_connue_Y},
                      {grZ, &inconnue_Z, &tab_Z, &tab_tetaR, fleche_inconnue_Z, fleche_connue_Z}}},
                    rouge);
    }
    if (mode == visuMoments || mode == visuEnsemble) {
        etiquette_copie = false;
        composantes(c, p, n, mode,
                    {{{grL, &inconnue_L, &tab_L, &tab_tetaM, fleche_inconnue_L, fleche_connue_L},
                      {grM, &inconnue_M, &tab_M, &tab_phiM, fleche_inconnue_M, fleche_connue_M},
                      {grN, &inconnue_N, &tab_N, &tab_tetaM, fleche_inconnue_N, fleche_connue_N}}},
                    violet);
    }
    // Still true only when neither kind of component was drawn, as in the view of the points
    // alone.
    return etiquette_copie;
}
