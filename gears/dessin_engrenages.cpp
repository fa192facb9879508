// The gear pictures in oblique views. Kinds 1 to 4 are seen along their axis
// x (drawn receding up to the right), y up and z to the right; the worms and
// the helical bevels lie along x (to the right), y up and z towards the
// viewer (drawn down to the right). The gears are wire frames, so that a
// mesh point behind the gear shows its arrows too.
#include "dessin_engrenages.h"

#include "plateforme/arrondi.h"
#include "study/angles.h"

#include <QFontMetrics>
#include <QLineF>
#include <QRectF>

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
constexpr double beta_dessin = double(AnglesDessin{}.beta), delta_dessin = double(AnglesDessin{}.delta),
                 filet_dessin = 20, cone_dessin = 30;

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
        const double t = (de + (a - de) * i / n) * pi_dessin / 180;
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
struct Sens {
    V3 o;
    double r, de, a;
    int sens;
    Sens(V3 o_, double r_, double de_, double a_, int sens_) : o(o_), r(r_), de(de_), a(a_), sens(sens_)
    {
        if ((sens == 1) != (a < de))
            std::swap(de, a);
    }
    V3 point(double t) const
    {
        const double rad = t * pi_dessin / 180;
        return o + (r * std::cos(rad)) * ez + (r * std::sin(rad)) * ey;
    }
    // Where its label may stand, the first choice beside the tail of the arc,
    // the last ones inside it.
    std::vector<V3> places_etiquette() const
    {
        std::vector<V3> places;
        for (double ecart : {14.0, 24.0, -12.0})
            for (double t : {de, a, (de + a) / 2})
                places.push_back(point(t) + ecart * unitaire(point(t) - o));
        return places;
    }
    QString texte() const { return QStringLiteral("sens %1").arg(sens); }
};

constexpr TColor couleur_sens = clPurple;
constexpr int taille_sens = 7;

void sens_rotation(TCanevas &c, const Vue &v, const Sens &s, QPointF etiquette_sens)
{
    plume(c, couleur_sens, 1);
    cercle3(c, v, s.o, ez, ey, s.r, s.de, s.a);
    fleche(c, v.ecran(s.point(s.a + (s.a < s.de ? 14 : -14))), v.ecran(s.point(s.a)), couleur_sens, 1);
    etiquette(c, etiquette_sens, s.texte(), couleur_sens, taille_sens);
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
                     * pi_dessin / 180;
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
        k.sommet = -(rayon / std::tan(demi_angle * pi_dessin / 180)) * ex;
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
// the sign its magnitude has for the angles given.
int signe_dessin(const Position &p, const Terme &t, const AnglesDessin &a)
{
    const Extended beta = (p.genre == engConique) ? cone_dessin
                          : (p.genre == engVisDroite || p.genre == engVisGauche) ? filet_dessin
                                                                                  : a.beta;
    const Extended v = valeur(t, grandeurs(p, 1, beta, a.delta));
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

// A component as the picture writes it under the drawing: its magnitude (A2,
// R1...: the strip's, taken positive) with the sign of the arrow, which is
// the sign the click writes.
QString nom_terme(const Position &p, const Terme &t, const AnglesDessin &a)
{
    const int signe = signe_dessin(p, t, a);
    if (signe == 0)
        return QStringLiteral("0");
    QString s = signe < 0 ? QStringLiteral("-") : QString();
    switch (t.grandeur) {
    case Grandeur::T: s += QLatin1Char('T'); break;
    case Grandeur::A: s += QLatin1Char('A'); break;
    case Grandeur::R: s += QLatin1Char('R'); break;
    case Grandeur::nulle: break;
    }
    if (p.paire != 0 && t.grandeur != Grandeur::T)
        s += QString::number(p.paire);
    return s;
}

// ---- keeping the texts of a position picture clear ----

// Below the title and above the two lines of the table.
const QRectF bande_dessin(2, 31, cote_image - 4, 151);

QRectF cadre_etiquette(QPointF centre, const QString &s, int taille)
{
    const QFontMetrics m(qpolice(QStringLiteral("Arial"), taille));
    const double l = m.horizontalAdvance(s), h = m.height();
    return {centre.x() - l / 2, centre.y() - h / 2, l, h};
}

// What a text must not cover: the arrows and the texts placed, and less
// so the lines of the gear and of the frame; and where it must stay.
struct Encombrement {
    std::vector<QLineF> traits;
    std::vector<QLineF> traits_legers;
    std::vector<QRectF> cadres;
    QRectF bande = bande_dessin;
};

bool traverse(const QRectF &r, const QLineF &l)
{
    const int n = std::max(1, int(l.length()));
    for (int i = 0; i <= n; ++i)
        if (r.contains(l.pointAt(double(i) / n)))
            return true;
    return false;
}

// The lines and texts a text at r would cover, and far more when it leaves
// its band.
int conflits(const QRectF &r, const Encombrement &e)
{
    int n = e.bande.contains(r) ? 0 : 100;
    for (const QLineF &l : e.traits)
        n += 3 * traverse(r, l);
    for (const QLineF &l : e.traits_legers)
        n += traverse(r, l);
    for (const QRectF &c : e.cadres)
        n += 3 * r.intersects(c);
    return n;
}

// Of the places given, the first where the text covers the least.
QPointF place_libre(const std::vector<QPointF> &places, const QString &s, int taille,
                    const Encombrement &e)
{
    QPointF meilleure = places.front();
    int moins = -1;
    for (const QPointF &p : places) {
        const int n = conflits(cadre_etiquette(p, s, taille), e);
        if (moins < 0 || n < moins) {
            moins = n;
            meilleure = p;
        }
        if (n == 0)
            break;
    }
    return meilleure;
}

// The straight lines of a gear: a cone's generators, a worm's sides.
void traits_droits(TTypeEngrenage g, const Vue &v, const Corps &k, Encombrement &e)
{
    for (V3 r : {ey, ez, -1 * ey, -1 * ez}) {
        if (cone(g))
            e.traits_legers.push_back(QLineF(v.ecran(k.sommet), v.ecran(k.o + k.rayon * r)));
        else if (vis(g))
            e.traits_legers.push_back(QLineF(v.ecran(k.o - k.longueur * ex + k.rayon * r),
                                      v.ecran(k.o + k.longueur * ex + k.rayon * r)));
    }
}

// The label of a sense of rotation where it covers the least.
QPointF place_sens(const Vue &v, const Sens &s, const Encombrement &e)
{
    std::vector<QPointF> places;
    for (const V3 &q : s.places_etiquette())
        places.push_back(v.ecran(q));
    return place_libre(places, s.texte(), taille_sens, e);
}

// The components' arrows of a picture in its scene.
std::vector<Fleche> fleches_scene(const Position &p, const Scene &s, const AnglesDessin &angles)
{
    std::vector<Fleche> r;
    const Terme termes[3] = {p.X, p.Y, p.Z};
    const V3 axes[3] = {ex, ey, ez};
    for (int i = 0; i < 3; ++i) {
        const int signe = signe_dessin(p, termes[i], angles);
        if (signe == 0)
            continue;
        const Grandeur g = termes[i].grandeur;
        const V3 bout = s.p + (signe * longueur_fleche(g)) * axes[i];
        r.push_back({i, signe, g, s.v.pixel(s.p), s.v.pixel(bout), couleur_grandeur(g)});
    }
    return r;
}

// The label of an arrow, beyond its tip.
QPointF place_lettre(const Fleche &a)
{
    const QPointF d = QPointF(a.bout - a.depart);
    const double l = std::hypot(d.x(), d.y());
    return QPointF(a.bout) + (l > 0 ? 9 / l : 0) * d;
}

constexpr int taille_lettre = 8;
constexpr int taille_axe = 7;

// How far the axis x'x of a position picture runs either side of the gear.
double bout_axe(TTypeEngrenage g) { return vis(g) ? 84 : cone(g) ? 70 : 56; }

// A position picture laid out: its scene moved so that the arrows and their
// letters stay inside the drawing's band, the letter F and the label of the
// sense of rotation where they cover the least.
struct Disposition {
    Scene s;
    std::vector<Fleche> fleches;
    V3 somme{0, 0, 0};      // the force F, as drawn
    QPointF place_F;
    int sens = 1;
    Sens rotation{V3{0, 0, 0}, 1, 0, 1, 1};
    QPointF place_sens;
    QPointF place_delta;    // a cone's: the label of its half angle
};

// A cone's half angle δ, at its apex: from the axis to the generator through
// the point of mesh p (radial direction d), at the distance r.
V3 point_delta(const Corps &k, V3 p, double r, double part)
{
    const V3 g = unitaire(p - k.sommet);
    const double delta = std::acos(std::clamp(g.x, -1.0, 1.0)) * part;
    const V3 d = unitaire(g - g.x * ex);
    return k.sommet + (r * std::cos(delta)) * ex + (r * std::sin(delta)) * d;
}

Disposition disposer(const Position &p, const AnglesDessin &angles)
{
    Disposition d;
    d.s = scene_position(p);
    d.fleches = fleches_scene(p, d.s, angles);
    const V3 axes[3] = {ex, ey, ez};
    for (const Fleche &a : d.fleches)
        d.somme = d.somme + (a.signe * longueur_fleche(a.grandeur)) * axes[a.axe];
    // The sense of rotation is that of T: 1 when T turns the gear positively
    // about x (the left pictures, but at the spur's markers 3 and 4). It is
    // drawn round the gear opposite the point of mesh, or round the worm at
    // the end of the axis that the sense is drawn at.
    const int t = indice_tangentielle(p);
    const Terme termes[3] = {p.X, p.Y, p.Z};
    d.sens = vectoriel(d.s.d, termes[t].signe * axes[t]).x > 0 ? 1 : 2;
    const double face = std::atan2(d.s.d.y, d.s.d.z) * 180 / pi_dessin + 180;
    if (vis(p.genre))
        d.rotation = Sens((d.sens == 1 ? -1 : 1) * (d.s.k.longueur + 10) * ex, d.s.k.rayon + 6,
                          face - 70, face + 70, d.sens);
    else
        d.rotation = Sens(V3{0, 0, 0}, d.s.k.rayon + 10, face - 45, face + 45, d.sens);
    // What must stay inside the band: the arrows with their letters, the line
    // of F, the ends of the axis and the arc of the sense of rotation (the
    // letter F and the label of the sense find their places afterwards).
    QRectF tout;
    for (const Fleche &a : d.fleches)
        tout |= cadre_etiquette(place_lettre(a), lettre_grandeur(a.grandeur), taille_lettre)
                | QRectF(QPointF(a.bout), QSizeF(1, 1));
    tout |= QRectF(d.s.v.ecran(d.s.p + d.somme), QSizeF(1, 1));
    for (double x : {-1.0, 1.0})
        tout |= cadre_etiquette(d.s.v.ecran((x * (bout_axe(p.genre) + 7)) * ex),
                                x < 0 ? QStringLiteral("x'") : QStringLiteral("x"), taille_axe);
    // The arc, with room for the wings of its head.
    for (int i = 0; i <= 36; ++i) {
        const Sens &s = d.rotation;
        tout |= QRectF(d.s.v.ecran(s.point(s.de + (s.a - s.de) * i / 36)) - QPointF(4, 4), QSizeF(9, 9));
    }
    const QRectF &b = bande_dessin;
    const double dx = tout.left() < b.left() ? b.left() - tout.left()
                      : tout.right() > b.right() ? b.right() - tout.right() : 0;
    const double dy = tout.top() < b.top() ? b.top() - tout.top()
                      : tout.bottom() > b.bottom() ? b.bottom() - tout.bottom() : 0;
    if (dx != 0 || dy != 0) {
        d.s.v.origine += QPointF(dx, dy);
        d.fleches = fleches_scene(p, d.s, angles);
    }

    const Vue &v = d.s.v;
    Encombrement e;
    for (const Fleche &a : d.fleches) {
        e.traits.push_back(QLineF(a.depart, a.bout));
        e.cadres.push_back(cadre_etiquette(place_lettre(a), lettre_grandeur(a.grandeur), taille_lettre));
    }
    for (const V3 &axe : axes)
        e.traits_legers.push_back(QLineF(v.ecran(d.s.p), v.ecran(d.s.p + 24 * axe)));
    e.traits.push_back(QLineF(v.ecran(d.s.p), v.ecran(d.s.p + d.somme)));
    traits_droits(p.genre, v, d.s.k, e);

    // F beyond the end of its line, or beside it.
    const QPointF bout_F = v.ecran(d.s.p + 1.15 * d.somme);
    QLineF ligne_F(v.ecran(d.s.p), bout_F);
    const QPointF n = ligne_F.length() > 0 ? QPointF(-ligne_F.dy(), ligne_F.dx()) / ligne_F.length()
                                           : QPointF(0, 0);
    d.place_F = place_libre({bout_F, bout_F + 10 * n, bout_F - 10 * n,
                             v.ecran(d.s.p + 0.8 * d.somme) + 10 * n,
                             v.ecran(d.s.p + 0.8 * d.somme) - 10 * n},
                            QStringLiteral("F"), taille_lettre, e);
    e.cadres.push_back(cadre_etiquette(d.place_F, QStringLiteral("F"), taille_lettre));

    d.place_sens = place_sens(v, d.rotation, e);
    if (cone(p.genre)) {
        e.cadres.push_back(cadre_etiquette(d.place_sens, d.rotation.texte(), taille_sens));
        std::vector<QPointF> places;
        for (double r : {30.0, 38.0, 46.0, 16.0})
            places.push_back(v.ecran(point_delta(d.s.k, d.s.p, r, 0.5)));
        for (double r : {-14.0, 14.0})
            places.push_back(v.ecran(point_delta(d.s.k, d.s.p, r, 0)) + QPointF(0, 10));
        d.place_delta = place_libre(places, QStringLiteral("δ"), taille_lettre, e);
    }
    return d;
}

} // namespace

std::vector<Fleche> fleches(const Position &p, AnglesDessin angles)
{
    return disposer(p, angles).fleches;
}

std::vector<Texte> textes_position(const Position &p, AnglesDessin angles)
{
    const Disposition d = disposer(p, angles);
    std::vector<Texte> r;
    for (const Fleche &a : d.fleches) {
        const QString l = lettre_grandeur(a.grandeur);
        r.push_back({l, cadre_etiquette(place_lettre(a), l, taille_lettre)});
    }
    r.push_back({QStringLiteral("F"), cadre_etiquette(d.place_F, QStringLiteral("F"), taille_lettre)});
    r.push_back({d.rotation.texte(), cadre_etiquette(d.place_sens, d.rotation.texte(), taille_sens)});
    if (cone(p.genre))
        r.push_back({QStringLiteral("δ"), cadre_etiquette(d.place_delta, QStringLiteral("δ"), taille_lettre)});
    return r;
}

std::array<QRect, 3> dessiner_position(TCanevas &c, const Position &p, AnglesDessin angles)
{
    c.Brush.Color = fond_images;
    c.Brush.Style = bsSolid;
    c.FillRect(0, 0, cote_image, cote_image);
    const Disposition d = disposer(p, angles);
    const Scene &s = d.s;
    const TTypeEngrenage g = p.genre;
    const V3 axes[3] = {ex, ey, ez};

    texte(c, QPointF(6, 18), QStringLiteral("repère %1 , sens %2").arg(p.repere).arg(d.sens),
          clNavy, 8, fsBold);

    // The axis x'x.
    const double l = bout_axe(g);
    plume(c, clGray, 1, psDot);
    ligne3(c, s.v, -l * ex, l * ex);
    etiquette(c, s.v.ecran(-(l + 7) * ex), QStringLiteral("x'"), clGray, taille_axe);
    etiquette(c, s.v.ecran((l + 7) * ex), QStringLiteral("x"), clGray, taille_axe);
    dessiner_corps(c, s.v, g, s.k, false);
    if (main_helice(g) != 0)
        dessiner_dents(c, s.v, g, s.k, s.d, 14);
    if (cone(g)) {
        // The half angle at the apex of the cone.
        plume(c, clBlack, 1);
        for (int i = 0; i <= 10; ++i) {
            const QPoint q = s.v.pixel(point_delta(s.k, s.p, 22, i / 10.0));
            if (i == 0)
                c.MoveTo(q.x(), q.y());
            else
                c.LineTo(q.x(), q.y());
        }
        etiquette(c, d.place_delta, QStringLiteral("δ"), clBlack, taille_lettre);
    }
    sens_rotation(c, s.v, d.rotation, d.place_sens);

    // The frame x, y, z at the point of mesh.
    for (int i = 0; i < 3; ++i)
        fleche(c, s.v.ecran(s.p), s.v.ecran(s.p + 24 * axes[i]), clGray, 1);

    // The force F and its components.
    plume(c, clFuchsia, 1, psDash);
    ligne3(c, s.v, s.p, s.p + d.somme);
    etiquette(c, d.place_F, QStringLiteral("F"), clFuchsia, taille_lettre);
    for (const Fleche &a : d.fleches) {
        fleche(c, a.depart, a.bout, a.couleur, 2);
        etiquette(c, place_lettre(a), lettre_grandeur(a.grandeur), a.couleur, taille_lettre);
    }

    // The names of the axes, last: past the tip of their axis, or beside it
    // when a component's arrow runs on along the axis, on the side where
    // they cover least.
    const char *noms[3] = {"x", "y", "z"};
    std::array<QRect, 3> places;
    for (int i = 0; i < 3; ++i) {
        const bool couvert = std::any_of(d.fleches.begin(), d.fleches.end(), [i](const Fleche &a) {
            return a.axe == i && a.signe > 0;
        });
        places[i] = nom_axe(c, s.v, s.p, axes[i], QLatin1String(noms[i]), couvert);
    }

    // What the click writes, with the signs of the arrows.
    texte(c, QPointF(6, 182),
          QStringLiteral("X = %1   Y = %2   Z = %3")
              .arg(nom_terme(p, p.X, angles), nom_terme(p, p.Y, angles), nom_terme(p, p.Z, angles)),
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
    Encombrement e;
    e.bande = QRectF(2, 2, cote_image - 4, cote_image - 4);
    traits_droits(g, v, k, e);
    for (int sens : {1, 2}) {
        const Sens s((sens == 1 ? -1 : 1) * (l - 16) * ex, 13, 110, 380, sens);
        sens_rotation(c, v, s, place_sens(v, s, e));
    }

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
    // The pictures name the two magnitudes of each pair; two of them change
    // sign with the angles, and the pictures write each component's sign.
    {6, 232, "A et N en valeur absolue. Les images les", 7, titre},
    {6, 242, "nomment A1, A2 et R1, R2 (R pour N) :", 7, titre},
    {6, 252, "A1 et R2 : signes + + ;", 7, titre},
    {6, 262, "A2 et R1 : signes + −, leur sens suit β et δ.", 7, titre},
    {6, 272, "Le signe de chaque composante est celui", 7, titre},
    {6, 282, "de son image : sens de T, hélice, β et δ.", 7, titre},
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
