#include "croquis_liaisons.h"

#include "joints/primitives.h"

#include "editor/Unit2_dessin.h"
#include "plateforme/arrondi.h"

#include <cmath>
#include <vector>

namespace {

constexpr double k_fuyante = 0.70710678118654752;   // the receding axis z at 45 degrees

// Fill and border indices of the picker's colour tables.
enum : int {
    gris_clair = 2, lime = 10, aqua = 11, jaune = 14,
    bord_marine = 1, bord_noir = 8,
};

struct V3 {
    double a, b, c;   // along the local x, y and z
};
V3 operator+(V3 p, V3 q) { return {p.a + q.a, p.b + q.b, p.c + q.c}; }
V3 operator*(double k, V3 p) { return {k * p.a, k * p.b, k * p.c}; }

const V3 unites[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// The cell's view: the local frame's origin on the picture, the joint's own
// directions u (its axis or normal), v and w across it, and the cell's frame.
struct Vue {
    QPoint o;
    Axe axe_u, axe_v, axe_w;
    QRect cadre;

    V3 en(double u, double v, double w) const
    {
        return u * unites[axe_u] + v * unites[axe_v] + w * unites[axe_w];
    }
    QPoint ecran(V3 p) const
    {
        return {o.x() + arrondi(p.a - p.c * k_fuyante), o.y() + arrondi(-p.b + p.c * k_fuyante)};
    }
    QPoint pt(double u, double v, double w) const { return ecran(en(u, v, w)); }
};

Vue vue_axe(const CelluleModele &cell)
{
    const int a = cell.axe;
    return {cell.origine, Axe(a), Axe((a + 1) % 3), Axe((a + 2) % 3), cell.cadre};
}

Vue vue_ligne(const CelluleModele &cell)
{
    return {cell.origine, cell.axe, cell.ligne, Axe(3 - cell.axe - cell.ligne), cell.cadre};
}

void plume(TCanevas &c, TColor couleur, int largeur = 1)
{
    c.Pen.Color = couleur;
    c.Pen.Style = psSolid;
    c.Pen.Width = largeur;
}

void segment(TCanevas &c, QPoint p, QPoint q) { trait_modeles(c, p.x(), p.y(), q.x(), q.y()); }

// Both ends drawn: the outlines must close for the fills.
void segment_plein(TCanevas &c, QPoint p, QPoint q)
{
    segment(c, p, q);
    segment(c, q, p);
}

void remplir(TCanevas &c, const Vue &vue, QPoint p, int remplissage, int bordure)
{
    remplir_zone_modeles(c, p.x(), p.y(), remplissage, bordure, vue.cadre);
}

// A rod of the joint: a 3-pixel navy stroke.
void tige(TCanevas &c, QPoint p, QPoint q)
{
    plume(c, clNavy, 3);
    segment(c, p, q);
    plume(c, clBlack);
}

// The outline of an ellipse without touching what lies inside it.
void contour_ellipse(TCanevas &c, QPoint centre, int rx, int ry)
{
    const TStylePinceau avant = c.Brush.Style;
    c.Brush.Style = bsClear;
    ellipse_modeles(c, centre.x(), centre.y(), rx, ry);
    c.Brush.Style = avant;
}

// A disc across the direction u seen in the cavalier view: an ellipse whose
// radii and tangent offset (where the outline of a cylinder touches it).
struct Disque {
    int rx, ry;
    QPoint tangente;
};

Disque disque(Axe u, int r)
{
    switch (u) {
    case axe_x: return {arrondi(r / 2.0), r, {0, r - 1}};
    case axe_y: return {r, arrondi(r / 2.0), {r - 1, 0}};
    case axe_z: break;
    }
    const int t = arrondi((r - 1) * k_fuyante);
    return {r, r, {t, t}};
}

// A cylinder along u from t0 (far end) to t1 (near end, the one seen).
void cylindre(TCanevas &c, const Vue &vue, double t0, double t1, int r, TColor contour,
              int bordure, int corps, int bout)
{
    const QPoint loin = vue.pt(t0, 0, 0), pres = vue.pt(t1, 0, 0);
    const Disque d = disque(vue.axe_u, r);
    plume(c, contour);
    contour_ellipse(c, loin, d.rx, d.ry);
    segment_plein(c, loin + d.tangente, pres + d.tangente);
    segment_plein(c, loin - d.tangente, pres - d.tangente);
    contour_ellipse(c, pres, d.rx, d.ry);
    remplir(c, vue, loin, corps, bordure);
    remplir(c, vue, vue.pt((t0 + t1) / 2, 0, 0), corps, bordure);
    remplir(c, vue, pres, bout, bordure);
}

// A convex body: its faces seen from the viewer (those whose outward normal
// points towards it) are outlined, then each is filled from its centre.
struct Face {
    std::vector<V3> sommets;
    int couleur;
};

void solide(TCanevas &c, const Vue &vue, const std::vector<Face> &faces, TColor contour,
            int bordure)
{
    V3 centre{0, 0, 0};
    int n = 0;
    for (const Face &f : faces)
        for (const V3 &s : f.sommets) {
            centre = centre + s;
            ++n;
        }
    centre = (1.0 / n) * centre;
    // The direction towards the viewer of this view.
    const V3 vers_oeil{k_fuyante, k_fuyante, 1};
    std::vector<const Face *> vues;
    std::vector<QPoint> milieux;
    for (const Face &f : faces) {
        V3 m{0, 0, 0};
        for (const V3 &s : f.sommets)
            m = m + s;
        m = (1.0 / f.sommets.size()) * m;
        const V3 normale = m + (-1.0) * centre;
        if (normale.a * vers_oeil.a + normale.b * vers_oeil.b + normale.c * vers_oeil.c <= 1e-9)
            continue;
        vues.push_back(&f);
        milieux.push_back(vue.ecran(m));
    }
    plume(c, contour);
    for (const Face *f : vues)
        for (std::size_t i = 0; i < f->sommets.size(); ++i)
            segment_plein(c, vue.ecran(f->sommets[i]),
                          vue.ecran(f->sommets[(i + 1) % f->sommets.size()]));
    for (std::size_t i = 0; i < vues.size(); ++i)
        remplir(c, vue, milieux[i], vues[i]->couleur, bordure);
}

// A box along u, v and w between the given bounds, its faces coloured by the
// direction they face: across u (the ends) or along it (the sides).
void boite(TCanevas &c, const Vue &vue, double u0, double u1, double v0, double v1, double w0,
           double w1, TColor contour, int bordure, int bouts, int cotes)
{
    auto s = [&](int i, int j, int k) {
        return vue.en(i ? u1 : u0, j ? v1 : v0, k ? w1 : w0);
    };
    const std::vector<Face> faces = {
        {{s(0, 0, 0), s(0, 1, 0), s(0, 1, 1), s(0, 0, 1)}, bouts},
        {{s(1, 0, 0), s(1, 1, 0), s(1, 1, 1), s(1, 0, 1)}, bouts},
        {{s(0, 0, 0), s(1, 0, 0), s(1, 0, 1), s(0, 0, 1)}, cotes},
        {{s(0, 1, 0), s(1, 1, 0), s(1, 1, 1), s(0, 1, 1)}, cotes},
        {{s(0, 0, 0), s(1, 0, 0), s(1, 1, 0), s(0, 1, 0)}, cotes},
        {{s(0, 0, 1), s(1, 0, 1), s(1, 1, 1), s(0, 1, 1)}, cotes},
    };
    solide(c, vue, faces, contour, bordure);
}

// The three axes of the frame again over what the sketch covered.
void axes_par_dessus(TCanevas &c, QPoint o)
{
    plume(c, clFuchsia);
    segment(c, o, o + QPoint(45, 0));
    segment(c, o, o + QPoint(0, -45));
    segment(c, o, o + QPoint(-32, 32));
    plume(c, clBlack);
}

// A yellow ball with its two shading arcs.
void boule(TCanevas &c, const Vue &vue, QPoint centre, TColor contour, int bordure)
{
    plume(c, contour);
    contour_ellipse(c, centre, 15, 15);
    remplir(c, vue, centre + QPoint(6, 6), jaune, bordure);
    arc_ellipse_saisie(c, centre.x(), centre.y(), 90, 180, 10, 10);
    arc_ellipse_saisie(c, centre.x(), centre.y(), 90, 180, 5, 5);
}

// ---- the joints ----

void ponctuel(TCanevas &c, const Vue &vue)
{
    // The plane across the normal, as the cell table sizes it.
    static const int plans[3][2] = {{15, 30}, {30, 15}, {20, 20}};
    const int rx = plans[vue.axe_u][0], ry = plans[vue.axe_u][1];
    plume(c, clBlack);
    contour_ellipse(c, vue.o, rx, ry);
    remplir(c, vue, vue.o + QPoint(rx / 2, ry / 2), lime, bord_noir);

    // The cone touches the plane at the origin with its tip.
    const Disque base = disque(vue.axe_u, 9);
    const QPoint b = vue.pt(22, 0, 0);
    plume(c, clNavy);
    segment_plein(c, vue.o, b + base.tangente);
    segment_plein(c, vue.o, b - base.tangente);
    contour_ellipse(c, b, base.rx, base.ry);
    remplir(c, vue, vue.pt(11, 0, 0), jaune, bord_marine);
    remplir(c, vue, b, gris_clair, bord_marine);
    tige(c, b, vue.pt(40, 0, 0));
}

void lineaire_rectiligne(TCanevas &c, const Vue &vue)
{
    // The plane across the normal, then a prism lying on it along the line.
    plume(c, clBlack);
    const QPoint p[4] = {vue.pt(0, -22, -13), vue.pt(0, 22, -13), vue.pt(0, 22, 13),
                         vue.pt(0, -22, 13)};
    for (int i = 0; i < 4; ++i)
        segment_plein(c, p[i], p[(i + 1) % 4]);
    remplir(c, vue, vue.pt(0, -12, -7), lime, bord_noir);

    // Of its five faces the viewer sees one slanted side, the top and one
    // end: yellow, aqua and light grey.
    const V3 s[6] = {vue.en(0, -17, 0),  vue.en(0, 17, 0),  vue.en(15, -17, 9),
                     vue.en(15, 17, 9),  vue.en(15, -17, -9), vue.en(15, 17, -9)};
    solide(c, vue,
           {{{s[0], s[1], s[3], s[2]}, jaune},
            {{s[0], s[1], s[5], s[4]}, jaune},
            {{s[2], s[3], s[5], s[4]}, aqua},
            {{s[0], s[2], s[4]}, gris_clair},
            {{s[1], s[3], s[5]}, gris_clair}},
           clNavy, bord_marine);
    tige(c, vue.pt(15, 0, 0), vue.pt(40, 0, 0));
}

void rotule(TCanevas &c, const Vue &vue)
{
    // A three-quarter socket open upwards, the ball's rod leaving through it.
    plume(c, clBlack, 3);
    arc_ellipse_saisie(c, vue.o.x(), vue.o.y(), 135, 45, 20, 20);
    plume(c, clBlack);
    boule(c, vue, vue.o, clNavy, bord_marine);
    tige(c, vue.o + QPoint(0, -15), vue.o + QPoint(0, -42));
    tige(c, vue.o + QPoint(0, 21), vue.o + QPoint(0, 45));
}

void lineaire_annulaire(TCanevas &c, const Vue &vue)
{
    cylindre(c, vue, -18, 18, 16, clNavy, bord_marine, aqua, lime);
    boule(c, vue, vue.o, clBlack, bord_noir);
}

void appui_plan(TCanevas &c, const Vue &vue)
{
    boite(c, vue, -7, 0, -22, 22, -14, 14, clBlack, bord_noir, lime, lime);
    boite(c, vue, 0, 7, -13, 13, -8, 8, clNavy, bord_marine, jaune, jaune);
    tige(c, vue.pt(7, 0, 0), vue.pt(40, 0, 0));
}

// The shaft through a hub 30 long; behind, it stops short of the point letter.
void arbre(TCanevas &c, const Vue &vue)
{
    tige(c, vue.pt(15, 0, 0), vue.pt(36, 0, 0));
    tige(c, vue.pt(-15, 0, 0), vue.pt(-26, 0, 0));
}

// The hub of a cylindrical joint or a pivot on its shaft, with its own rod.
void moyeu(TCanevas &c, const Vue &vue, bool epaulements)
{
    cylindre(c, vue, -15, 15, 11, clBlack, bord_noir, aqua, jaune);
    arbre(c, vue);
    tige(c, vue.pt(0, 11, 0), vue.pt(0, 30, 0));
    if (epaulements) {
        // The stops that hold the shaft along its axis, clear of the hub's
        // end faces.
        const int t = 18 + (vue.axe_u == axe_z ? 11 : 6);
        for (int s : {t, -t})
            tige(c, vue.pt(s, -6, 0), vue.pt(s, 6, 0));
    }
}

void glissiere(TCanevas &c, const Vue &vue)
{
    boite(c, vue, -15, 15, -9, 9, -9, 9, clBlack, bord_noir, jaune, aqua);
    arbre(c, vue);
    tige(c, vue.pt(0, 9, 0), vue.pt(0, 28, 0));
}

void helicoidale(TCanevas &c, const Vue &vue)
{
    cylindre(c, vue, -15, 15, 10, clBlack, bord_noir, jaune, jaune);
    // The thread, across the body.
    plume(c, clNavy, 2);
    segment(c, vue.pt(-9, -9, 0), vue.pt(1, 9, 0));
    segment(c, vue.pt(-1, -9, 0), vue.pt(9, 9, 0));
    plume(c, clBlack);
    arbre(c, vue);
}

} // namespace

void dessiner_croquis(TCanevas &c, const CelluleModele &cellule)
{
    const Vue vue = cellule.croquis == Croquis::lineaire_rectiligne ? vue_ligne(cellule)
                                                                     : vue_axe(cellule);
    switch (cellule.croquis) {
    case Croquis::ponctuel: ponctuel(c, vue); break;
    case Croquis::lineaire_rectiligne: lineaire_rectiligne(c, vue); break;
    case Croquis::rotule: rotule(c, vue); break;
    case Croquis::lineaire_annulaire: lineaire_annulaire(c, vue); break;
    case Croquis::appui_plan: appui_plan(c, vue); break;
    case Croquis::pivot_glissant: moyeu(c, vue, false); break;
    case Croquis::pivot: moyeu(c, vue, true); break;
    case Croquis::glissiere: glissiere(c, vue); break;
    case Croquis::helicoidale: helicoidale(c, vue); break;
    }
    axes_par_dessus(c, cellule.origine);
    c.Brush.Color = clBtnHighlight;
    c.Brush.Style = bsSolid;
}
