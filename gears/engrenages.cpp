// The tables of the gear panel and the mesh forces, in extended precision.
#include "engrenages.h"

#include "study/conversions.h"

#include <algorithm>
#include <cmath>

namespace engrenages {

namespace {

using G = Grandeur;
using V = Variable;
// Stands for a component the force lacks, such as X of the spur rows: valeur gives 0 for it,
// whatever the computed magnitudes are.
constexpr Terme zero{0, G::nulle};
// The letter p or m before the component gives its sign along the axis. With T = 100, mT in the Y
// column makes valeur return -100.
constexpr Terme pT{+1, G::T}, mT{-1, G::T};
constexpr Terme pA{+1, G::A}, mA{-1, G::A};
constexpr Terme pR{+1, G::R}, mR{-1, G::R};
// For an angle that the gear's own angle does not change. Image 21 has one: T and A together make
// T / cos(beta) and R is T tan 20° / cos(beta), so their ratio stays tan 20° and phi stays 270 -
// 20 = 250.
constexpr Angle fixe(Extended base) { return {base, 0, V::aucune}; }
// Read with moins as base ± variable, in degrees, worked out by evaluer. For image 21, moins(360,
// V::angle) with an angle of 20 gives 340.
constexpr Angle plus(Extended base, V v) { return {base, +1, v}; }
constexpr Angle moins(Extended base, V v) { return {base, -1, v}; }
// A marker, not a value: angles_cas_C sees it in teta and derives both angles from the force
// itself, so a row must carry it in teta and phi together. The helical bevels need it because
// their A or R can change sign with the angles, which moves the force to another quadrant that no
// fixed base could follow.
constexpr Angle conv{0, 0, V::convention};
constexpr Cote G_ = Cote::gauche, D_ = Cote::droite;

// X, Y, Z of case A (the tangential one also of case B), teta and phi of
// case C. Marker 1 meshes on the +z side of the axis, 2 on +y, 3 on −z, 4 on
// −y; the left picture of a marker shows the sense of rotation 1 (T turning
// the gear positively about x), the right one the sense 2. A spur picture
// gives the direction of its force by its teta and phi (phi above 180 only
// when X < 0, so never here).
constexpr Position table[] = {
    // spur
    {7, engDroit, 1, G_, 30, 45, 0, zero, mT, mR, fixe(180), fixe(160)},
    {8, engDroit, 1, D_, 560, 40, 0, zero, pT, mR, fixe(180), fixe(20)},
    {9, engDroit, 2, G_, 30, 55, 0, zero, mR, pT, fixe(0), fixe(110)},
    {10, engDroit, 2, D_, 565, 50, 0, zero, mR, mT, fixe(180), fixe(110)},
    {11, engDroit, 3, D_, 565, 40, 0, zero, pT, pR, fixe(0), fixe(20)},
    {12, engDroit, 3, G_, 45, 40, 0, zero, mT, pR, fixe(0), fixe(160)},
    {13, engDroit, 4, G_, 45, 40, 0, zero, pR, pT, fixe(0), fixe(70)},
    {14, engDroit, 4, D_, 565, 40, 0, zero, pR, mT, fixe(180), fixe(70)},
    // helical, right hand
    {19, engHelicoidalDroite, 1, G_, 35, 40, 0, mA, mT, mR, plus(180, V::u), moins(270, V::v)},
    {20, engHelicoidalDroite, 1, D_, 565, 30, 0, pA, pT, mR, moins(180, V::u), moins(90, V::v)},
    {21, engHelicoidalDroite, 2, G_, 35, 40, 0, mA, mR, pT, moins(360, V::angle), fixe(250)},
    {22, engHelicoidalDroite, 2, D_, 555, 30, 0, pA, mR, mT, moins(180, V::angle), fixe(110)},
    {23, engHelicoidalDroite, 3, G_, 45, 15, 0, mA, pT, pR, moins(360, V::u), plus(270, V::v)},
    {24, engHelicoidalDroite, 3, D_, 565, 50, 0, pA, mT, pR, plus(0, V::u), plus(90, V::v)},
    {25, engHelicoidalDroite, 4, G_, 25, 50, 0, mA, pR, mT, plus(180, V::angle), fixe(290)},
    {26, engHelicoidalDroite, 4, D_, 555, 40, 0, pA, pR, pT, plus(0, V::angle), fixe(70)},
    // helical, left hand
    {27, engHelicoidalGauche, 1, G_, 35, 40, 0, pA, mT, mR, moins(180, V::u), plus(90, V::v)},
    {28, engHelicoidalGauche, 1, D_, 575, 40, 0, mA, pT, mR, plus(180, V::u), plus(270, V::v)},
    {29, engHelicoidalGauche, 2, G_, 25, 30, 0, pA, mR, pT, plus(0, V::angle), fixe(110)},
    {30, engHelicoidalGauche, 2, D_, 545, 40, 0, mA, mR, mT, plus(180, V::angle), fixe(250)},
    {31, engHelicoidalGauche, 3, G_, 40, 30, 0, pA, pT, pR, plus(0, V::u), moins(90, V::v)},
    {32, engHelicoidalGauche, 3, D_, 560, 45, 0, mA, mT, pR, moins(360, V::u), moins(270, V::v)},
    {33, engHelicoidalGauche, 4, G_, 45, 40, 0, pA, pR, mT, moins(180, V::angle), fixe(70)},
    {34, engHelicoidalGauche, 4, D_, 565, 40, 0, mA, pR, pT, moins(360, V::angle), fixe(290)},
    // bevel
    {37, engConique, 1, G_, 45, 65, 0, pA, mT, mR, moins(180, V::angle), fixe(160)},
    {38, engConique, 1, D_, 590, 55, 0, pA, pT, mR, moins(180, V::angle), fixe(20)},
    {39, engConique, 2, G_, 35, 55, 0, pA, mR, pT, plus(0, V::p), plus(90, V::q)},
    {40, engConique, 2, D_, 555, 60, 0, pA, mR, mT, moins(180, V::p), plus(90, V::q)},
    {41, engConique, 3, G_, 40, 40, 0, pA, pT, pR, plus(0, V::angle), fixe(20)},
    {42, engConique, 3, D_, 560, 55, 0, pA, mT, pR, plus(0, V::angle), fixe(160)},
    {43, engConique, 4, G_, 55, 60, 0, pA, pR, mT, moins(180, V::p), moins(90, V::q)},
    {44, engConique, 4, D_, 565, 50, 0, pA, pR, pT, plus(0, V::p), moins(90, V::q)},
    // worm, right hand
    {49, engVisDroite, 1, G_, 20, 40, 0, mA, mT, mR, plus(180, V::u), moins(270, V::v)},
    {50, engVisDroite, 1, D_, 535, 40, 0, pA, pT, mR, moins(180, V::u), moins(90, V::v)},
    {51, engVisDroite, 2, G_, 20, 50, 0, mA, mR, pT, plus(270, V::angle), fixe(250)},
    {52, engVisDroite, 2, D_, 545, 55, 0, pA, mR, mT, plus(90, V::angle), fixe(110)},
    {53, engVisDroite, 3, G_, 30, 40, 0, mA, pT, pR, moins(360, V::u), plus(270, V::v)},
    {54, engVisDroite, 3, D_, 555, 55, 0, pA, mT, pR, plus(0, V::u), plus(90, V::v)},
    {55, engVisDroite, 4, G_, 10, 55, 0, mA, pR, mT, moins(270, V::angle), fixe(290)},
    {56, engVisDroite, 4, D_, 545, 50, 0, pA, pR, pT, moins(90, V::angle), fixe(70)},
    // worm, left hand
    {57, engVisGauche, 1, G_, 20, 55, 0, pA, mT, mR, moins(180, V::u), plus(90, V::v)},
    {58, engVisGauche, 1, D_, 555, 50, 0, mA, pT, mR, plus(180, V::u), plus(270, V::v)},
    {59, engVisGauche, 2, G_, 20, 45, 0, pA, mR, pT, moins(90, V::angle), fixe(110)},
    {60, engVisGauche, 2, D_, 525, 45, 0, mA, mR, mT, moins(270, V::angle), fixe(250)},
    {61, engVisGauche, 3, G_, 10, 40, 0, pA, pT, pR, plus(0, V::u), moins(90, V::v)},
    {62, engVisGauche, 3, D_, 565, 55, 0, mA, mT, pR, moins(360, V::u), moins(270, V::v)},
    {63, engVisGauche, 4, G_, 15, 60, 0, pA, pR, mT, plus(90, V::angle), fixe(70)},
    {64, engVisGauche, 4, D_, 550, 55, 0, mA, pR, pT, plus(270, V::angle), fixe(290)},
    // helical bevel, right hand: pair 2 on the left, pair 1 on the right
    {75, engConiqueHelicoidalDroite, 1, G_, 35, 45, 2, mA, mT, mR, conv, conv},
    {76, engConiqueHelicoidalDroite, 1, D_, 540, 45, 1, pA, pT, mR, conv, conv},
    {77, engConiqueHelicoidalDroite, 2, G_, 40, 45, 2, mA, mR, pT, conv, conv},
    {78, engConiqueHelicoidalDroite, 2, D_, 525, 45, 1, pA, mR, mT, conv, conv},
    {79, engConiqueHelicoidalDroite, 3, G_, 35, 50, 2, mA, pT, pR, conv, conv},
    {80, engConiqueHelicoidalDroite, 3, D_, 550, 55, 1, pA, mT, pR, conv, conv},
    {81, engConiqueHelicoidalDroite, 4, G_, 25, 50, 2, mA, pR, mT, conv, conv},
    {82, engConiqueHelicoidalDroite, 4, D_, 505, 45, 1, pA, pR, pT, conv, conv},
    // helical bevel, left hand: pair 1 on the left, pair 2 on the right
    {83, engConiqueHelicoidalGauche, 1, G_, 30, 45, 1, pA, mT, mR, conv, conv},
    {84, engConiqueHelicoidalGauche, 1, D_, 540, 55, 2, mA, pT, mR, conv, conv},
    {85, engConiqueHelicoidalGauche, 2, G_, 30, 45, 1, pA, mR, pT, conv, conv},
    {86, engConiqueHelicoidalGauche, 2, D_, 507, 45, 2, mA, mR, mT, conv, conv},
    {87, engConiqueHelicoidalGauche, 3, G_, 40, 50, 1, pA, pT, pR, conv, conv},
    {88, engConiqueHelicoidalGauche, 3, D_, 530, 25, 2, mA, mT, pR, conv, conv},
    {89, engConiqueHelicoidalGauche, 4, G_, 35, 50, 1, pA, pR, mT, conv, conv},
    {90, engConiqueHelicoidalGauche, 4, D_, 530, 35, 2, mA, pR, pT, conv, conv},
};
// 8 kinds × 4 markers × 2 pictures. Only the total is checked: a row with a wrong kind or marker
// still compiles, and paire then finds one row too few or too many.
static_assert(std::size(table) == 64);

// The rows must stay in the order of the enumerators, because genre() indexes them by int(g) - 1.
// Both hands of a kind share a strip (68, 70, 73). The question is null for the spur gear, whose
// forces use no angle, so a reader of that field must expect null. The plain bevel asks for delta,
// the others for béta.
const Genre genres[nb_genres] = {
    {engDroit, 5, "engrenage cylindrique à denture droite", 6, 67, nullptr},
    {engHelicoidalDroite, 15, "engrenage cylindrique à denture inclinée à hélice à droite", 18, 68,
     "L'angle béta est'il connu ?"},
    {engHelicoidalGauche, 16, "engrenage cylindrique à denture inclinée à hélice à gauche", 17, 68,
     "L'angle béta est'il connu ?"},
    {engConique, 35, "engrenage conique à axes orthogonaux", 36, 69, "L'angle delta est'il connu ?"},
    {engVisDroite, 45, "vis sans fin à hélice à droite", 65, 70, "L'angle béta est'il connu ?"},
    {engVisGauche, 46, "vis sans fin à hélice à gauche", 66, 70, "L'angle béta est'il connu ?"},
    {engConiqueHelicoidalDroite, 47,
     "engrenage conique hélicoidal à hélice à droite et à axes orthogonaux", 71, 73,
     "L'angle béta est'il connu ?"},
    {engConiqueHelicoidalGauche, 48,
     "engrenage conique hélicoïdal à hélice à gauche et à axes orthogonaux", 72, 73,
     "L'angle béta est'il connu ?"},
};

// Builds a set of kinds with one bit for each kind number: k({2, 3}) is 4 + 8 = 12. The numbers
// must equal the enumerators, since texte_bandeau shifts the mask by int(genre).
constexpr unsigned k(std::initializer_list<int> genres)
{
    unsigned m = 0;
    for (int g : genres)
        m |= 1u << g;
    return m;
}
// Bits 1 to 8, that is 510. Bit 0 stays clear, so a kind numbered 0 would match no zone.
constexpr unsigned tous = k({1, 2, 3, 4, 5, 6, 7, 8});
constexpr unsigned helicoidaux = k({2, 3, 5, 6});
constexpr unsigned coniques_h = k({7, 8});

// These texts are shared by several zones, so a change here shows in each of them. They hold
// accents and must stay UTF-8, which texte_bandeau decodes.
const char *const puissance = "Puissance exprimée en W";
const char *const couple = "Couple exprimé en Nm";
const char *const vitesse = "Vitesse angulaire exprimée en rad/s";
const char *const tangentielle = "Composante tangentielle de l'action en N";
const char *const normale = "Composante normale de l'action en N";
const char *const axiale = "Composante axiale de l'action en N";
const char *const pression = "Angle de pression de l'engrenage de 20°";
const char *const helice = "Angle d'hélice de l'engrenage";
const char *const cone = "1/2 Angle au sommet du cône primitif";
const char *const sens = "dépend du sens de la composante tangentielle et de celui de l'hélice";

// Rows given for two heights are two rectangles here.
const Zone zones[] = {
    {tous, 8, 17, 16, 27, puissance},
    {tous, 33, 43, 16, 27, couple},
    {tous, 47, 57, 16, 27, vitesse},
    {tous, 78, 89, 16, 27, vitesse},
    {tous, 119, 128, 16, 27, "Fréquence de rotation exprimée en tr/min"},
    {tous, 47, 59, 58, 81, "Couple exprimé en Nmm"},
    {tous, 10, 23, 80, 87, tangentielle},
    {tous, 43, 51, 86, 96, "diamètre primitif exprimé en mm"},
    {k({1}), 11, 25, 129, 141, normale},
    {k({1}), 42, 53, 129, 141, tangentielle},
    {k({1}), 80, 90, 129, 141, pression},
    {helicoidaux, 11, 25, 129, 141, normale},
    {helicoidaux, 42, 53, 129, 141, tangentielle},
    {helicoidaux, 86, 96, 124, 133, pression},
    {helicoidaux, 85, 98, 140, 155, helice},
    {helicoidaux, 11, 24, 193, 206, axiale},
    {k({2, 3}), 51, 61, 193, 206, tangentielle},
    {k({2, 3}), 88, 100, 193, 206, helice},
    {k({5, 6}), 67, 80, 185, 197, tangentielle},
    {k({5, 6}), 81, 91, 204, 217, helice},
    {k({4}), 11, 25, 129, 141, normale},
    {k({4}), 11, 24, 193, 206, axiale},
    {k({4}), 51, 62, 129, 141, tangentielle},
    {k({4}), 51, 62, 193, 206, tangentielle},
    {k({4}), 88, 98, 129, 141, pression},
    {k({4}), 88, 98, 193, 206, pression},
    {k({4}), 125, 138, 129, 141, cone},
    {k({4}), 125, 138, 193, 206, cone},
    {coniques_h, 11, 27, 129, 141, normale},
    {coniques_h, 11, 27, 193, 206, axiale},
    {coniques_h, 38, 49, 129, 141, tangentielle},
    {coniques_h, 38, 49, 193, 206, tangentielle},
    {coniques_h, 62, 70, 129, 141, sens},
    {coniques_h, 62, 70, 193, 206, sens},
    {coniques_h, 145, 154, 129, 141, sens},
    {coniques_h, 140, 144, 193, 206, sens},
    {coniques_h, 96, 106, 129, 141, helice},
    {coniques_h, 96, 106, 193, 205, helice},
    {coniques_h, 129, 138, 129, 141, cone},
    {coniques_h, 129, 138, 193, 205, cone},
    {coniques_h, 214, 225, 129, 141, cone},
    {coniques_h, 214, 225, 193, 205, cone},
    {coniques_h, 178, 189, 127, 135, pression},
    {coniques_h, 178, 189, 191, 199, pression},
    {coniques_h, 179, 194, 141, 156, helice},
    {coniques_h, 179, 194, 206, 219, helice},
};

// Also fixed elsewhere: the constant angles of the table (20, 70, 110, 160, 250, 290) and the text
// of the pressure angle are written for 20°, so angle_pression cannot change without them.
Extended t20() { return std::tan(radians(angle_pression)); }

} // namespace

// The span views a constant table that lives as long as the program, so it and the pointers given
// by position and paire may be kept.
std::span<const Position> positions() { return table; }

// Null for an image that is not a position picture, for instance 35 or 67, which belong to the
// kinds.
const Position *position(int image)
{
    for (const Position &p : table)
        if (p.image == image)
            return &p;
    return nullptr;
}

// The order is that of the table, not left then right: for the spur gear at marker 3, premiere is
// image 11, the right-hand picture. Both pointers are null for a kind or marker without rows.
Paire paire(TTypeEngrenage genre, int repere)
{
    Paire r{nullptr, nullptr};
    for (const Position &p : table)
        if (p.genre == genre && p.repere == repere)
            (r.premiere ? r.seconde : r.premiere) = &p;
    return r;
}

// Gives the magnitudes before the signs of the picture are applied; all scale with T. The angles
// are in degrees. The plain bevel takes its cone angle through beta, and delta serves the helical
// bevels only.
Grandeurs grandeurs(const Position &p, Extended T, Extended beta, Extended delta)
{
    const Extended t = t20();
    const Extended b = radians(beta), d = radians(delta);
    switch (p.genre) {
    case engDroit:
        return {T, 0, T * t};
    case engHelicoidalDroite:
    case engHelicoidalGauche:
        return {T, T * std::tan(b), T * t / std::cos(b)};
    case engConique:
        // The radial effort T tan 20° is split by the cone angle: at 45° and T = 100, A and R are
        // both 25.7.
        return {T, T * t * std::sin(b), T * t * std::cos(b)};
    case engVisDroite:
    case engVisGauche:
        // The angle must not be 0, since both divisions would be by zero. Small angles give large
        // efforts: at 10° and T = 100, A is 567 and R is 210.
        return {T, T / std::tan(b), T * t / std::sin(b)};
    case engConiqueHelicoidalDroite:
    case engConiqueHelicoidalGauche: {
        const Extended tb = std::tan(b), cb = std::cos(b), sd = std::sin(d), cd = std::cos(d);
        // With beta 25, delta 35 and T = 100, A is 61.2 and R is 6.2. R turns negative once
        // tan(delta) exceeds tan 20° / sin(beta), here above about 40.7°, and the component then
        // points against the sign in its row.
        if (p.paire == 1)
            return {T, T * (t * sd / cb + tb * cd), T * (t * cd / cb - tb * sd)};
        // Pair 2 swaps the signs between the terms: the same angles give A = 15.2 and R = 59.6.
        // Here it is A that turns negative, above a delta of about 49.3°.
        return {T, T * (tb * cd - t * sd / cb), T * (t * cd / cb + tb * sd)};
    }
    case engAucun:
        break;
    }
    return {0, 0, 0};
}

Extended valeur(const Terme &t, const Grandeurs &g)
{
    switch (t.grandeur) {
    case Grandeur::T: return t.signe * g.T;
    case Grandeur::A: return t.signe * g.A;
    case Grandeur::R: return t.signe * g.R;
    case Grandeur::nulle: break;
    }
    return 0;
}

// Image 19 with T = 100 and beta 20 has magnitudes 100, 36.4 and 38.7, and its signs mA, mT, mR
// give (-36.4, -100, -38.7).
Force force(const Position &p, const Grandeurs &g)
{
    return {valeur(p.X, g), valeur(p.Y, g), valeur(p.Z, g)};
}

// Numbered like Fleche::axe, 1 for y and 2 for z. No row has T on x, so whatever is not on Y is
// taken to be on Z.
int indice_tangentielle(const Position &p) { return p.Y.grandeur == Grandeur::T ? 1 : 2; }

namespace {

// The auxiliary angles of case C, in degrees: u between the force's
// projection on (z, x) and z, v between the force and that plane (helical and
// worm); p and q the same for the bevel at the markers where T lies on z.
struct Auxiliaires {
    Extended u = 0, v = 0, p = 0, q = 0;
};

// The ratios of grandeurs with T cancelled out. For helical teeth, A / R = sin / tan 20° gives u,
// and T over the length of (A, R) gives v; at 20°, u = 43.2 and v = 62.0. Kinds left to the
// default keep zeros, which their rows do not use.
Auxiliaires auxiliaires(TTypeEngrenage genre, Extended angle)
{
    const Extended t = t20();
    const Extended a = radians(angle), s = std::sin(a), c = std::cos(a);
    Auxiliaires x;
    switch (genre) {
    case engHelicoidalDroite:
    case engHelicoidalGauche:
        x.u = degres(std::atan(s / t));
        x.v = degres(std::atan(c / std::sqrt(s * s + t * t)));
        break;
    case engVisDroite:
    case engVisGauche:
        x.u = degres(std::atan(c / t));
        x.v = degres(std::atan(s / std::sqrt(c * c + t * t)));
        break;
    case engConique:
        // Here T lies on z, so p comes from A / T and q from R over the length of (T, A). At 45°,
        // p = 14.4 and q = 14.0.
        x.p = degres(std::atan(s * t));
        x.q = degres(std::atan(c * t / std::sqrt(1 + s * s * t * t)));
        break;
    default:
        break;
    }
    return x;
}

Extended evaluer(const Angle &a, const Auxiliaires &x, Extended angle)
{
    switch (a.variable) {
    case Variable::u: return a.base + a.signe * x.u;
    case Variable::v: return a.base + a.signe * x.v;
    case Variable::p: return a.base + a.signe * x.p;
    case Variable::q: return a.base + a.signe * x.q;
    case Variable::angle: return a.base + a.signe * angle;
    case Variable::aucune:
    case Variable::convention: break;
    }
    return a.base;
}

} // namespace

// Two ways to the same angles: from the force for the helical bevels, from the row's formulas for
// the others, where beta carries the cone angle of the plain bevel. Image 19 at 20° gives teta =
// 180 + 43.2 = 223.2 and phi = 270 - 62.0 = 208.0.
Angles angles_cas_C(const Position &p, Extended beta, Extended delta)
{
    if (p.teta.variable == Variable::convention) {
        // The direction of the force does not depend on T: take T = 1.
        const Force f = force(p, grandeurs(p, 1, beta, delta));
        // Required by the call but not used: with T = 1 the norm says nothing about the real
        // force.
        Extended n = 0;
        Angles a{0, 0};
        calculer_norme_angles(f.X, f.Y, f.Z, n, a.teta, a.phi);
        return a;
    }
    const Auxiliaires x = auxiliaires(p.genre, beta);
    return {evaluer(p.teta, x, beta), evaluer(p.phi, x, beta)};
}

const Genre &genre(TTypeEngrenage g)
{
    // An out-of-range kind is brought to the nearest row rather than read outside the array, so a
    // value of 0 yields the spur gear. Callers that must tell "no kind" apart have to test it
    // first.
    const int i = std::clamp(int(g), 1, nb_genres) - 1;
    return genres[i];
}

bool conique_helicoidal(TTypeEngrenage g)
{
    return g == engConiqueHelicoidalDroite || g == engConiqueHelicoidalGauche;
}

Place place_repere(TTypeEngrenage g, int repere)
{
    // Markers 2 and 4 stand alike for all kinds; the worms and the helical
    // bevels have 1 and 3 elsewhere.
    static constexpr Place cylindres[4] = {{487, 98}, {345, 33}, {298, 130}, {350, 224}};
    static constexpr Place axes_en_long[4] = {{463, 196}, {345, 33}, {307, 72}, {350, 224}};
    const int i = std::clamp(repere, 1, 4) - 1;
    // Relies on the enumerators of the worms and helical bevels coming after all the others.
    // Marker 3 is at (307, 72) for a worm and at (298, 130) for a plain bevel. A marker outside 1
    // to 4 is clamped.
    return int(g) >= int(engVisDroite) ? axes_en_long[i] : cylindres[i];
}

std::span<const Zone> zones_bandeaux() { return zones; }

// The first zone that matches wins, and its borders count as inside. The same point can differ by
// kind: (65, 130) names the sign's dependence for a helical bevel and nothing for a spur gear,
// where the result is a null string.
QString texte_bandeau(TTypeEngrenage genre, int x, int y)
{
    for (const Zone &z : zones)
        if ((z.genres >> int(genre) & 1u) && x >= z.x1 && x <= z.x2 && y >= z.y1 && y <= z.y2)
            return QString::fromUtf8(z.texte);
    return QString();
}

} // namespace engrenages
