// The gear pictures in oblique views. Kinds 1 to 4 are seen along their axis
// x (drawn receding up to the right), y up and z to the right; the worms and
// the helical bevels lie along x (to the right), y up and z towards the
// viewer (drawn down to the right). The gears are wire frames, so that a
// mesh point behind the gear shows its arrows too.
#include "dessin_engrenages.h"

#include "plateforme/arrondi.h"

#include <algorithm>
#include <cmath>

namespace engrenages {

namespace {

struct V3 {
    double x, y, z;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(double k, V3 a) { return {k * a.x, k * a.y, k * a.z}; }
V3 vectoriel(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double longueur(V3 a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
V3 unitaire(V3 a) { return (1 / longueur(a)) * a; }

constexpr V3 ex{1, 0, 0}, ey{0, 1, 0}, ez{0, 0, 1};

// The points of mesh: marker 1 on +z, 2 on +y, 3 on −z, 4 on −y.
V3 direction_repere(int repere)
{
    switch (repere) {
    case 1: return ez;
    case 2: return ey;
    case 3: return -1 * ez;
    default: return -1 * ey;
    }
}

// An oblique view: the screen vectors of the three unit axes, and where the
// origin of the drawing stands.
struct Vue {
    QPointF px, py, pz;
    QPointF origine;
    QPointF ecran(V3 p) const { return origine + p.x * px + p.y * py + p.z * pz; }
    QPoint pixel(V3 p) const
    {
        const QPointF e = ecran(p);
        return {arrondi(e.x()), arrondi(e.y())};
    }
};

bool en_long(TTypeEngrenage g) { return int(g) >= int(engVisDroite); }

Vue vue(TTypeEngrenage g, QPointF origine)
{
    if (en_long(g))
        return {{1, 0}, {0, -1}, {0.38, 0.6}, origine};
    return {{0.5, -0.38}, {0, -1}, {1, 0}, origine};
}

// A right-hand helix turns positively about x as it runs along x.
int main_helice(TTypeEngrenage g)
{
    switch (g) {
    case engHelicoidalDroite:
    case engVisDroite:
    case engConiqueHelicoidalDroite: return +1;
    case engHelicoidalGauche:
    case engVisGauche:
    case engConiqueHelicoidalGauche: return -1;
    default: return 0;
    }
}

// The angles the drawings are made for.
constexpr double beta_dessin = 25, delta_dessin = 35, filet_dessin = 20, cone_dessin = 30;

// ---- strokes ----

void plume(TCanevas &c, TColor couleur, int largeur = 1, TStylePlume style = psSolid)
{
    c.Pen.Color = couleur;
    c.Pen.Width = largeur;
    c.Pen.Style = style;
}

void ligne(TCanevas &c, QPoint a, QPoint b)
{
    c.MoveTo(a.x(), a.y());
    c.LineTo(b.x(), b.y());
}

void ligne3(TCanevas &c, const Vue &v, V3 a, V3 b) { ligne(c, v.pixel(a), v.pixel(b)); }

// A line with its head at b; the tip's pixel is the line's colour.
void fleche(TCanevas &c, QPointF a, QPointF b, TColor couleur, int largeur)
{
    plume(c, couleur, largeur);
    const QPoint pa(arrondi(a.x()), arrondi(a.y())), pb(arrondi(b.x()), arrondi(b.y()));
    ligne(c, pa, pb);
    const QPointF d = b - a;
    const double l = std::hypot(d.x(), d.y());
    if (l > 0) {
        const QPointF u = d / l, n(-u.y(), u.x());
        const double t = 7 + largeur;
        for (int s : {-1, 1}) {
            const QPointF aile = b - t * u + s * 0.45 * t * n;
            c.MoveTo(pb.x(), pb.y());
            c.LineTo(arrondi(aile.x()), arrondi(aile.y()));
        }
    }
    c.SetPixel(pb.x(), pb.y(), couleur);
    plume(c, clBlack);
}

void texte(TCanevas &c, QPointF p, const QString &s, TColor couleur, int taille = 8, int style = 0)
{
    c.Brush.Color = fond_images;
    c.Brush.Style = bsClear;
    c.Font = TPolice{QStringLiteral("Arial"), taille, couleur, style, 0};
    c.TextOut(arrondi(p.x()), arrondi(p.y()), s);
    c.Brush.Style = bsSolid;
}

// A text centred on a point; gives the box it is written in.
QRect etiquette(TCanevas &c, QPointF p, const QString &s, TColor couleur, int taille = 8)
{
    c.Font = TPolice{QStringLiteral("Arial"), taille, couleur, 0, 0};
    const int l = c.TextWidth(s), h = c.TextHeight(s);
    const QPointF coin = p - QPointF(l / 2.0, h / 2.0);
    texte(c, coin, s, couleur, taille);
    return {arrondi(coin.x()), arrondi(coin.y()), l, h};
}

// The circle of radius r around centre in the plane of u and w.
void cercle3(TCanevas &c, const Vue &v, V3 centre, V3 u, V3 w, double r, double de = 0,
             double a = 360)
{
    const int n = std::max(8, int(std::abs(a - de) / 5));
    for (int i = 0; i <= n; ++i) {
        const double t = (de + (a - de) * i / n) * M_PI / 180;
        const QPoint p = v.pixel(centre + (r * std::cos(t)) * u + (r * std::sin(t)) * w);
        if (i == 0)
            c.MoveTo(p.x(), p.y());
        else
            c.LineTo(p.x(), p.y());
    }
}

// A sense of rotation about x: an arc round the axis through o, in the plane
// of y and z, from the angle de to the angle a (degrees from z towards y),
// its head at a. Sense 1 turns y towards z (positively about x), so it runs
// towards the smaller angles.
void sens_rotation(TCanevas &c, const Vue &v, V3 o, double r, double de, double a, int sens)
{
    const TColor couleur = clPurple;
    if ((sens == 1) != (a < de))
        std::swap(de, a);
    auto point = [&](double t) {
        const double rad = t * M_PI / 180;
        return o + (r * std::cos(rad)) * ez + (r * std::sin(rad)) * ey;
    };
    plume(c, couleur, 1);
    cercle3(c, v, o, ez, ey, r, de, a);
    fleche(c, v.ecran(point(a + (a < de ? 14 : -14))), v.ecran(point(a)), couleur, 1);
    // The label beside the tail of the arc.
    const V3 dehors = point(de) + 14 * unitaire(point(de) - o);
    etiquette(c, v.ecran(dehors), QStringLiteral("sens %1").arg(sens), couleur, 7);
}

// ---- the gears, as wire frames around the axis through o ----

struct Corps {
    V3 o;                 // centre of the mesh circle, on the axis
    double rayon;
    V3 sommet;            // apex of a cone
    double longueur = 0;  // half the length of a worm
};

void dessiner_corps(TCanevas &c, const Vue &v, TTypeEngrenage g, const Corps &k, bool centre)
{
    const V3 o = k.o;
    const double r = k.rayon;
    switch (g) {
    case engDroit:
    case engHelicoidalDroite:
    case engHelicoidalGauche:
        if (centre) {
            // The back face, behind.
            plume(c, clSilver, 1);
            cercle3(c, v, o + 22 * ex, ez, ey, r);
        }
        plume(c, clNavy, 1);
        cercle3(c, v, o, ez, ey, r);
        if (centre)
            cercle3(c, v, o, ez, ey, r * 0.22);
        break;
    case engConique:
    case engConiqueHelicoidalDroite:
    case engConiqueHelicoidalGauche:
        plume(c, clNavy, 1);
        cercle3(c, v, o, ez, ey, r);
        if (centre)
            cercle3(c, v, o, ez, ey, r * 0.2);
        for (V3 d : {ey, ez, -1 * ey, -1 * ez})
            ligne3(c, v, k.sommet, o + r * d);
        break;
    case engVisDroite:
    case engVisGauche: {
        plume(c, clNavy, 1);
        const double l = k.longueur;
        cercle3(c, v, o - l * ex, ez, ey, r);
        cercle3(c, v, o + l * ex, ez, ey, r);
        for (V3 d : {ey, -1 * ey, ez, -1 * ez})
            ligne3(c, v, o - l * ex + r * d, o + l * ex + r * d);
        break;
    }
    case engAucun:
        break;
    }
}

// The direction of the teeth at the point of mesh p (radial direction d): along
// the axis (or the cone's generator) tilted by the helix angle, or for the worm
// nearly round it, tilted by its lead angle.
V3 direction_dents(TTypeEngrenage g, const Corps &k, V3 p, V3 d)
{
    const int main = main_helice(g);
    const V3 tangente = vectoriel(ex, d);   // positive sense of rotation
    V3 long_axe = ex;
    if (conique_helicoidal(g) || g == engConique)
        long_axe = unitaire(p - k.sommet);
    const double b = (g == engVisDroite || g == engVisGauche ? 90 - filet_dessin : beta_dessin)
                     * M_PI / 180;
    if (main == 0)
        return long_axe;
    return unitaire(std::cos(b) * long_axe + (main * std::sin(b)) * tangente);
}

void dessiner_dents(TCanevas &c, const Vue &v, TTypeEngrenage g, const Corps &k, V3 d,
                    double demi_longueur)
{
    const V3 p = k.o + k.rayon * d;
    const V3 t = direction_dents(g, k, p, d);
    const V3 tangente = vectoriel(ex, d);
    plume(c, clTeal, 1);
    for (double decalage : {-14.0, 0.0, 14.0}) {
        const V3 q = p + decalage * tangente;
        ligne3(c, v, q - demi_longueur * t, q + demi_longueur * t);
    }
}

QString nom_terme(const Terme &t, int paire)
{
    if (t.grandeur == Grandeur::nulle)
        return QStringLiteral("0");
    QString s = t.signe < 0 ? QStringLiteral("-") : QString();
    switch (t.grandeur) {
    case Grandeur::T: s += QLatin1Char('T'); break;
    case Grandeur::A: s += QLatin1Char('A'); break;
    case Grandeur::R: s += QLatin1Char('R'); break;
    case Grandeur::nulle: break;
    }
    if (paire != 0 && t.grandeur != Grandeur::T)
        s += QString::number(paire);
    return s;
}

QString lettre_grandeur(Grandeur g)
{
    switch (g) {
    case Grandeur::T: return QStringLiteral("T");
    case Grandeur::A: return QStringLiteral("A");
    case Grandeur::R: return QStringLiteral("N");
    case Grandeur::nulle: break;
    }
    return QString();
}

TColor couleur_grandeur(Grandeur g)
{
    return g == Grandeur::T ? couleur_T : g == Grandeur::A ? couleur_A : couleur_N;
}

// The lengths of the arrows, in pixels along their axis.
double longueur_fleche(Grandeur g)
{
    return g == Grandeur::T ? 46 : g == Grandeur::A ? 44 : 30;
}

// The pixels of the box that are drawn already.
int pixels_dessines(TCanevas &c, const QRect &r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (x < 0 || y < 0 || x >= cote_image || y >= cote_image || c.Pixel(x, y) != fond_images)
                ++n;
    return n;
}

// The name of an axis of the frame at p: past its tip, or, when an arrow
// covers that place, 9 pixels to one side of the axis.
QRect nom_axe(TCanevas &c, const Vue &v, V3 p, V3 axe, const QString &nom, bool couvert)
{
    c.Font = TPolice{QStringLiteral("Arial"), 7, clGray, 0, 0};
    const QSize taille(c.TextWidth(nom), c.TextHeight(nom));
    auto boite = [&](QPointF centre) {
        const QPointF coin = centre - QPointF(taille.width() / 2.0, taille.height() / 2.0);
        return QRect(QPoint(arrondi(coin.x()), arrondi(coin.y())), taille);
    };
    QPointF centre = v.ecran(p + 31 * axe);
    if (couvert) {
        const QPointF d = v.ecran(p + axe) - v.ecran(p);
        const QPointF n = QPointF(-d.y(), d.x()) / std::hypot(d.x(), d.y());
        const QPointF pres = v.ecran(p + 26 * axe);
        const QPointF a = pres + 9 * n, b = pres - 9 * n;
        centre = pixels_dessines(c, boite(b)) < pixels_dessines(c, boite(a)) ? b : a;
    }
    return etiquette(c, centre, nom, clGray, 7);
}

bool vis(TTypeEngrenage g) { return g == engVisDroite || g == engVisGauche; }
bool cone(TTypeEngrenage g) { return g == engConique || conique_helicoidal(g); }

// The gear of a picture, its centre o at the origin of the view.
Corps corps(TTypeEngrenage g, double rayon, double longueur_vis)
{
    Corps k{V3{0, 0, 0}, rayon, V3{0, 0, 0}, longueur_vis};
    const double demi_angle = g == engConique ? cone_dessin : delta_dessin;
    if (cone(g))
        k.sommet = -(rayon / std::tan(demi_angle * M_PI / 180)) * ex;
    return k;
}

// Where a picture puts its gear and its point of mesh.
struct Scene {
    Vue v;
    Corps k;
    V3 p;    // the point of mesh
    V3 d;    // its radial direction
};

Scene scene_position(const Position &pos)
{
    const TTypeEngrenage g = pos.genre;
    const V3 d = direction_repere(pos.repere);
    const double r = vis(g) ? 24 : cone(g) ? 34 : 38;
    // The point of mesh near the middle, moved towards its side so that the
    // gear finds room on the other.
    Vue v = vue(g, QPointF(0, 0));
    const QPointF e = v.ecran(d);
    const QPointF vers = e / std::hypot(e.x(), e.y());
    const QPointF milieu = conique_helicoidal(g) ? QPointF(118, 106) : QPointF(100, 106);
    const QPointF m = milieu + (vis(g) ? 8.0 : 26.0) * vers;
    v.origine = m - r * e;
    return {v, corps(g, r, 64), r * d, d};
}

// The sign of a component as drawn: the row's sign, and for the helical bevel
// the sign its magnitude has for the angles of the drawing.
int signe_dessin(const Position &p, const Terme &t)
{
    const Extended beta = (p.genre == engConique) ? cone_dessin
                          : (p.genre == engVisDroite || p.genre == engVisGauche) ? filet_dessin
                                                                                  : beta_dessin;
    const Extended v = valeur(t, grandeurs(p, 1, beta, delta_dessin));
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

} // namespace

std::vector<Fleche> fleches(const Position &p)
{
    const Scene s = scene_position(p);
    std::vector<Fleche> r;
    const Terme termes[3] = {p.X, p.Y, p.Z};
    const V3 axes[3] = {ex, ey, ez};
    for (int i = 0; i < 3; ++i) {
        const int signe = signe_dessin(p, termes[i]);
        if (signe == 0)
            continue;
        const Grandeur g = termes[i].grandeur;
        const V3 bout = s.p + (signe * longueur_fleche(g)) * axes[i];
        r.push_back({i, signe, g, s.v.pixel(s.p), s.v.pixel(bout), couleur_grandeur(g)});
    }
    return r;
}

std::array<QRect, 3> dessiner_position(TCanevas &c, const Position &p)
{
    c.Brush.Color = fond_images;
    c.Brush.Style = bsSolid;
    c.FillRect(0, 0, cote_image, cote_image);
    const Scene s = scene_position(p);
    const TTypeEngrenage g = p.genre;
    // The sense of rotation is that of T: 1 when T turns the gear positively
    // about x (the left pictures, but at the spur's markers 3 and 4).
    const V3 axes[3] = {ex, ey, ez};
    const int t = indice_tangentielle(p);
    const Terme termes[3] = {p.X, p.Y, p.Z};
    const int sens = vectoriel(s.d, termes[t].signe * axes[t]).x > 0 ? 1 : 2;

    texte(c, QPointF(6, 18), QStringLiteral("repère %1 , sens %2").arg(p.repere).arg(sens),
          clNavy, 8, fsBold);

    // The axis x'x.
    const double bout_axe = vis(g) ? 84 : cone(g) ? 70 : 56;
    plume(c, clGray, 1, psDot);
    ligne3(c, s.v, -bout_axe * ex, bout_axe * ex);
    etiquette(c, s.v.ecran(-(bout_axe + 7) * ex), QStringLiteral("x'"), clGray, 7);
    etiquette(c, s.v.ecran((bout_axe + 7) * ex), QStringLiteral("x"), clGray, 7);
    dessiner_corps(c, s.v, g, s.k, false);
    if (main_helice(g) != 0)
        dessiner_dents(c, s.v, g, s.k, s.d, 14);

    // The sense of rotation: round the gear opposite the point of mesh, or
    // round the worm at the end of the axis that the sense is drawn at.
    const double face = std::atan2(s.d.y, s.d.z) * 180 / M_PI + 180;
    if (vis(g))
        sens_rotation(c, s.v, (sens == 1 ? -1 : 1) * (s.k.longueur + 10) * ex, s.k.rayon + 6,
                      face - 70, face + 70, sens);
    else
        sens_rotation(c, s.v, V3{0, 0, 0}, s.k.rayon + 10, face - 45, face + 45, sens);

    // The frame x, y, z at the point of mesh.
    for (int i = 0; i < 3; ++i)
        fleche(c, s.v.ecran(s.p), s.v.ecran(s.p + 24 * axes[i]), clGray, 1);

    // The force F and its components.
    const std::vector<Fleche> f = fleches(p);
    V3 somme{0, 0, 0};
    for (const Fleche &a : f)
        somme = somme + (a.signe * longueur_fleche(a.grandeur)) * axes[a.axe];
    plume(c, clFuchsia, 1, psDash);
    ligne3(c, s.v, s.p, s.p + somme);
    etiquette(c, s.v.ecran(s.p + 1.15 * somme), QStringLiteral("F"), clFuchsia, 8);
    for (const Fleche &a : f) {
        fleche(c, a.depart, a.bout, a.couleur, 2);
        const QPointF d = QPointF(a.bout - a.depart);
        const double l = std::hypot(d.x(), d.y());
        etiquette(c, QPointF(a.bout) + (l > 0 ? 9 / l : 0) * d, lettre_grandeur(a.grandeur),
                  a.couleur, 8);
    }

    // The names of the axes, last: past the tip of their axis, or beside it
    // when a component's arrow runs on along the axis, on the side where
    // they cover least.
    const char *noms[3] = {"x", "y", "z"};
    std::array<QRect, 3> places;
    for (int i = 0; i < 3; ++i) {
        const bool couvert = std::any_of(f.begin(), f.end(), [i](const Fleche &a) {
            return a.axe == i && a.signe > 0;
        });
        places[i] = nom_axe(c, s.v, s.p, axes[i], QLatin1String(noms[i]), couvert);
    }

    // What the click writes, as the table gives it.
    texte(c, QPointF(6, 182),
          QStringLiteral("X = %1   Y = %2   Z = %3")
              .arg(nom_terme(p.X, p.paire), nom_terme(p.Y, p.paire), nom_terme(p.Z, p.paire)),
          clBlack, 8);
    QString bas = QStringLiteral("α = 20°");
    if (g == engDroit)
        bas = QStringLiteral("téta = %1   phi = %2").arg(int(p.teta.base)).arg(int(p.phi.base));
    texte(c, QPointF(6, 195), bas, clBlack, 8);
    return places;
}

void dessiner_centre(TCanevas &c, TTypeEngrenage g)
{
    c.Brush.Color = fond_images;
    c.Brush.Style = bsSolid;
    c.FillRect(0, 0, cote_image, cote_image);
    const bool long_axe = en_long(g);
    const Vue v = vue(g, long_axe ? QPointF(125, 122) : QPointF(135, 117));
    const double r = long_axe ? (vis(g) ? 62 : 72) : 80;
    Corps k = corps(g, r, 62);
    if (conique_helicoidal(g))
        k.sommet = -100 * ex;
    dessiner_corps(c, v, g, k, true);
    if (main_helice(g) != 0)
        for (int m = 1; m <= 4; ++m)
            dessiner_dents(c, v, g, k, direction_repere(m), 12);

    // The axis x'x and the two senses of rotation at its ends.
    const double l = long_axe ? 110 : (cone(g) ? 150 : 125);
    plume(c, clGray, 1, psDot);
    ligne3(c, v, -l * ex, l * ex);
    etiquette(c, v.ecran(-(l + 8) * ex), QStringLiteral("x'"), clBlack);
    etiquette(c, v.ecran((l + 8) * ex), QStringLiteral("x"), clBlack);
    sens_rotation(c, v, -(l - 16) * ex, 13, 110, 380, 1);
    sens_rotation(c, v, (l - 16) * ex, 13, 110, 380, 2);

    // The four points of mesh, each led to its marker.
    for (int m = 1; m <= 4; ++m) {
        const QPoint p = v.pixel(k.o + k.rayon * direction_repere(m));
        const Place pl = place_repere(g, m);
        const QPoint repere(pl.gauche - 265 + cote_repere / 2, pl.haut - 20 + cote_repere / 2);
        plume(c, clRed, 1);
        ligne(c, repere, p);
        c.Brush.Color = clRed;
        c.Ellipse(p.x() - 3, p.y() - 3, p.x() + 4, p.y() + 4);
    }
    plume(c, clBlack);
    texte(c, QPointF(175, 212), QStringLiteral("α = 20°"), clBlack, 8);
}

void dessiner_genre(TCanevas &c, TTypeEngrenage g)
{
    c.Brush.Color = fond_images;
    c.Brush.Style = bsSolid;
    c.FillRect(0, 0, cote_genre, cote_genre);
    plume(c, clNavy, 1);
    c.Brush.Color = couleur_saisie;
    // The teeth lean as a right hand helix does (/ on a gear standing on its
    // axis, \ on a worm lying along it), the other way for a left hand one.
    const int main = main_helice(g);
    switch (g) {
    case engDroit:
    case engHelicoidalDroite:
    case engHelicoidalGauche:
        // A short cylinder standing on its axis: its bottom, its side with
        // the teeth, its top face.
        c.Ellipse(4, 25, 37, 37);
        c.FillRect(4, 12, 37, 31);
        ligne(c, QPoint(4, 12), QPoint(4, 31));
        ligne(c, QPoint(36, 12), QPoint(36, 31));
        for (int x = 9; x <= 31; x += 4)
            ligne(c, QPoint(x - 2 * main, 33), QPoint(x + 2 * main, 18));
        c.Ellipse(4, 5, 37, 19);
        break;
    case engConique:
    case engConiqueHelicoidalDroite:
    case engConiqueHelicoidalGauche:
        ligne(c, QPoint(6, 34), QPoint(14, 6));
        ligne(c, QPoint(14, 6), QPoint(26, 6));
        ligne(c, QPoint(26, 6), QPoint(34, 34));
        ligne(c, QPoint(34, 34), QPoint(6, 34));
        // The teeth run towards the apex, leaning with the helix.
        for (int x = 10; x <= 30; x += 5)
            ligne(c, QPoint(x - 2 * main, 33),
                  QPoint(std::clamp(14 + (x - 6) * 12 / 28 + 2 * main, 15, 25), 7));
        break;
    case engVisDroite:
    case engVisGauche:
        // A worm lying along its axis, the shaft out at both ends.
        ligne(c, QPoint(0, 20), QPoint(40, 20));
        c.Rectangle(5, 13, 34, 28);
        for (int x = 8; x <= 31; x += 4)
            ligne(c, QPoint(x - 3 * main, 14), QPoint(x + 3 * main, 27));
        break;
    case engAucun:
        break;
    }
    plume(c, clBlack);
}

namespace {

// A formula strip: a list of texts, each placed by its top-left corner.
struct Morceau {
    int x, y;
    const char *texte;
    int taille;
    TColor couleur;
};

constexpr TColor titre = clNavy;

// The lines that all strips share: the power, the angular speed and the
// tangential force.
const Morceau communs[] = {
    {8, 15, "P", 9, clBlack},   {20, 15, "=", 9, clBlack},   {34, 15, "C", 9, clBlack},
    {44, 15, ".", 9, clBlack},  {48, 15, "ω", 9, clBlack},   {66, 15, ";", 9, clBlack},
    {79, 15, "ω", 9, clBlack},  {92, 15, "=", 9, clBlack},   {104, 15, "π", 9, clBlack},
    {112, 15, ".", 9, clBlack}, {119, 15, "N", 9, clBlack},  {130, 15, "/ 30", 9, clBlack},
    {6, 40, "Composante tangentielle", 7, titre},
    {6, 50, "de l'action :", 7, titre},
    {11, 76, "T", 9, clBlack},  {26, 76, "=", 9, clBlack},   {37, 64, "2", 9, clBlack},
    {45, 64, ".", 9, clBlack},  {48, 64, "C", 9, clBlack},   {43, 85, "d", 9, clBlack},
    {6, 104, "Composante normale de l'action :", 7, titre},
};

const Morceau droit[] = {
    {12, 129, "N", 9, clBlack}, {28, 129, "=", 9, clBlack},  {43, 129, "T", 9, clBlack},
    {54, 129, ". tan", 9, clBlack}, {81, 129, "α", 9, clBlack},
};

// N = T tan α / cos β (sin β for the worm); its axial line comes apart.
const Morceau helicoidal_N[] = {
    {12, 129, "N", 9, clBlack}, {28, 129, "=", 9, clBlack}, {43, 129, "T", 9, clBlack},
    {54, 129, ".", 9, clBlack}, {66, 122, "tan", 9, clBlack}, {87, 122, "α", 9, clBlack},
    {6, 168, "Composante axiale de l'action :", 7, titre},
    {12, 193, "A", 9, clBlack}, {28, 193, "=", 9, clBlack},
};
const Morceau helicoidal_A[] = {
    {42, 193, "-", 9, clBlack}, {52, 193, "T", 9, clBlack}, {62, 193, ". tan", 9, clBlack},
    {89, 193, "β", 9, clBlack},
    {6, 232, "β : angle d'hélice", 7, titre},
};
const Morceau vis_A[] = {
    {42, 193, "-", 9, clBlack}, {69, 185, "T", 9, clBlack}, {61, 204, "tan", 9, clBlack},
    {82, 204, "β", 9, clBlack},
    {6, 232, "β : angle d'inclinaison du filet,", 7, titre},
    {6, 242, "mesuré depuis le plan normal", 7, titre},
    {6, 252, "à l'axe de la vis", 7, titre},
};

const Morceau conique[] = {
    {12, 129, "N", 9, clBlack}, {28, 129, "=", 9, clBlack}, {40, 129, "-", 9, clBlack},
    {52, 129, "T", 9, clBlack}, {63, 129, ". tan", 9, clBlack}, {89, 129, "α", 9, clBlack},
    {100, 129, ". cos", 9, clBlack}, {126, 129, "δ", 9, clBlack},
    {6, 168, "Composante axiale de l'action :", 7, titre},
    {12, 193, "A", 9, clBlack}, {28, 193, "=", 9, clBlack}, {40, 193, "-", 9, clBlack},
    {52, 193, "T", 9, clBlack}, {63, 193, ". tan", 9, clBlack}, {89, 193, "α", 9, clBlack},
    {100, 193, ". sin", 9, clBlack}, {126, 193, "δ", 9, clBlack},
    {6, 232, "δ : 1/2 angle au sommet", 7, titre},
    {6, 242, "du cône primitif", 7, titre},
};

// N = T (|± tan β sin δ ± tan α cos δ / cos β|), A the same with sin and cos
// of δ exchanged: the forces the positions compute.
const Morceau helicoidal_conique[] = {
    {12, 129, "N", 9, clBlack}, {29, 129, "=", 9, clBlack}, {39, 129, "T", 9, clBlack},
    {50, 129, "(|", 9, clBlack}, {63, 129, "±", 9, clBlack}, {73, 129, "tan", 9, clBlack},
    {97, 129, "β", 9, clBlack}, {108, 129, "sin", 9, clBlack}, {130, 129, "δ", 9, clBlack},
    {146, 129, "±", 9, clBlack}, {158, 124, "tan", 9, clBlack}, {179, 124, "α", 9, clBlack},
    {160, 143, "cos", 9, clBlack}, {183, 143, "β", 9, clBlack}, {195, 129, "cos", 9, clBlack},
    {215, 129, "δ", 9, clBlack}, {227, 129, "|)", 9, clBlack},
    {6, 168, "Composante axiale de l'action :", 7, titre},
    {12, 193, "A", 9, clBlack}, {29, 193, "=", 9, clBlack}, {39, 193, "T", 9, clBlack},
    {50, 193, "(|", 9, clBlack}, {63, 193, "±", 9, clBlack}, {73, 193, "tan", 9, clBlack},
    {97, 193, "β", 9, clBlack}, {108, 193, "cos", 9, clBlack}, {130, 193, "δ", 9, clBlack},
    {140, 193, "±", 9, clBlack}, {158, 188, "tan", 9, clBlack}, {179, 188, "α", 9, clBlack},
    {160, 207, "cos", 9, clBlack}, {183, 207, "β", 9, clBlack}, {195, 193, "sin", 9, clBlack},
    {215, 193, "δ", 9, clBlack}, {227, 193, "|)", 9, clBlack},
    {6, 232, "Les signes dépendent du sens de T", 7, titre},
    {6, 242, "et de celui de l'hélice.", 7, titre},
};

void poser(TCanevas &c, std::span<const Morceau> morceaux)
{
    for (const Morceau &m : morceaux)
        texte(c, QPointF(m.x, m.y), QString::fromUtf8(m.texte), m.couleur, m.taille);
}

// The bar of a fraction from x1 to x2.
void barre(TCanevas &c, int x1, int x2, int y)
{
    plume(c, clBlack);
    c.MoveTo(x1, y);
    c.LineTo(x2, y);
}

} // namespace

void dessiner_bandeau(TCanevas &c, int bandeau, int largeur)
{
    c.Brush.Color = fond_images;
    c.Brush.Style = bsSolid;
    c.FillRect(0, 0, largeur, hauteur_bandeau);
    // The panel's raised and lowered bevels, which the strip covers.
    plume(c, clBtnShadow);
    c.MoveTo(largeur - 1, 0);
    c.LineTo(largeur - 1, hauteur_bandeau - 1);
    c.LineTo(-1, hauteur_bandeau - 1);
    c.MoveTo(2, hauteur_bandeau - 3);
    c.LineTo(2, 2);
    c.LineTo(largeur - 2, 2);
    plume(c, clBlack);
    poser(c, communs);
    barre(c, 36, 60, 82);
    switch (bandeau) {
    case 67:
        poser(c, droit);
        break;
    case 68:
    case 70: {
        poser(c, helicoidal_N);
        texte(c, QPointF(66, 140), QString::fromUtf8(bandeau == 68 ? "cos" : "sin"), clBlack, 9);
        texte(c, QPointF(87, 140), QStringLiteral("β"), clBlack, 9);
        barre(c, 64, 99, 137);
        if (bandeau == 68) {
            poser(c, helicoidal_A);
        } else {
            poser(c, vis_A);
            barre(c, 59, 93, 201);
        }
        break;
    }
    case 69:
        poser(c, conique);
        break;
    case 73:
        poser(c, helicoidal_conique);
        barre(c, 157, 196, 140);
        barre(c, 157, 196, 204);
        break;
    default:
        break;
    }
}

} // namespace engrenages
