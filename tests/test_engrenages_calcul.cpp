// The gear tables and forces without the windows: every row against the sign
// rules of the gears (written here from the rules, not from the table), the
// angles of case C against the direction of the force, the magnitudes
// against values worked out by hand, and the hit rectangles of the strips.
#include "gears/engrenages.h"
#include "study/conversions.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

using namespace engrenages;

constexpr long double deg = 3.14159265358979323846264338327950288L / 180;

// The rules: marker 1 meshes on +z, 2 on +y, 3 on -z, 4 on -y; T lies on y
// at markers 1 and 3, on z at 2 and 4, with the sign -, +, +, - on the left
// picture and the other on the right (the spur's two pictures only differ in
// the sign of T); the radial component points towards the axis; the axial one
// is + on the left for a left hand helix, - for a right hand one, + on both
// sides for the bevel, none for the spur.
struct Regle {
    int X, Y, Z;   // the signs of T (1), A (2), R (3) on each axis: ±1, ±2, ±3, 0
};

Regle regle(const Position &p)
{
    const int gauche = p.cote == Cote::gauche ? 1 : -1;
    const int signe_T[5] = {0, -1, +1, +1, -1};
    const int t = signe_T[p.repere] * gauche;
    const int r = (p.repere == 1 || p.repere == 2) ? -3 : +3;
    int a = 0;
    switch (p.genre) {
    case engHelicoidalDroite:
    case engVisDroite:
    case engConiqueHelicoidalDroite: a = -2 * gauche; break;
    case engHelicoidalGauche:
    case engVisGauche:
    case engConiqueHelicoidalGauche: a = 2 * gauche; break;
    case engConique: a = 2; break;
    default: break;
    }
    if (p.repere == 1 || p.repere == 3)
        return {a, t, r};
    return {a, r, t};
}

int code(const Terme &t)
{
    const int g = t.grandeur == Grandeur::T ? 1 : t.grandeur == Grandeur::A ? 2
                  : t.grandeur == Grandeur::R ? 3 : 0;
    return t.signe * g;
}

TEST(TableEngrenages, SuitLesReglesDesSignes)
{
    ASSERT_EQ(positions().size(), 64u);
    for (const Position &p : positions()) {
        const Regle r = regle(p);
        EXPECT_EQ(code(p.X), r.X) << p.image;
        if (p.genre == engDroit) {
            EXPECT_EQ(std::abs(code(p.Y)), std::abs(r.Y)) << p.image;
            EXPECT_EQ(std::abs(code(p.Z)), std::abs(r.Z)) << p.image;
            const Paire pp = paire(engDroit, p.repere);
            const Position &autre = pp.premiere == &p ? *pp.seconde : *pp.premiere;
            const int t = indice_tangentielle(p);
            const Terme a[3] = {p.X, p.Y, p.Z}, b[3] = {autre.X, autre.Y, autre.Z};
            EXPECT_EQ(a[t].signe, -b[t].signe) << p.image;
            EXPECT_EQ(code(a[3 - t]), code(b[3 - t])) << p.image;
            continue;
        }
        EXPECT_EQ(code(p.Y), r.Y) << p.image;
        EXPECT_EQ(code(p.Z), r.Z) << p.image;
        EXPECT_EQ(indice_tangentielle(p), (p.repere == 1 || p.repere == 3) ? 1 : 2) << p.image;
        // The helical bevel's pair follows the axial direction.
        if (conique_helicoidal(p.genre))
            EXPECT_EQ(p.paire, p.X.signe > 0 ? 1 : 2) << p.image;
        else
            EXPECT_EQ(p.paire, 0) << p.image;
    }
}

TEST(TableEngrenages, PairesEtCotes)
{
    for (int k = 1; k <= nb_genres; ++k)
        for (int m = 1; m <= 4; ++m) {
            const Paire pp = paire(TTypeEngrenage(k), m);
            ASSERT_TRUE(pp.premiere && pp.seconde);
            EXPECT_LT(pp.premiere->image, pp.seconde->image);
            // The lower-numbered picture stands on the left, but Image11.
            const bool inverse = pp.premiere->image == 11;
            EXPECT_EQ(pp.premiere->cote, inverse ? Cote::droite : Cote::gauche);
            EXPECT_EQ(pp.seconde->cote, inverse ? Cote::gauche : Cote::droite);
            for (const Position *p : {pp.premiere, pp.seconde}) {
                if (p->cote == Cote::gauche) {
                    EXPECT_GE(p->gauche, 10);
                    EXPECT_LE(p->gauche, 55);
                } else {
                    EXPECT_GE(p->gauche, 505);
                    EXPECT_LE(p->gauche, 590);
                }
            }
        }
    EXPECT_EQ(position(12)->gauche, 45);
    EXPECT_EQ(position(11)->gauche, 565);
    EXPECT_EQ(position(88)->haut, 25);
    EXPECT_EQ(position(6), nullptr);
    EXPECT_EQ(position(35), nullptr);
}

// The angles of case C are the direction of the force of case A, by the
// angle convention, for any T.
TEST(TableEngrenages, AnglesDuCasCSontCeuxDeLaForce)
{
    for (const Position &p : positions()) {
        if (p.genre == engDroit)
            continue;
        for (long double beta : {10.0L, 25.0L, 40.0L}) {
            const long double delta = 35;
            const long double b = p.genre == engConique ? beta + 20 : beta;
            const Force f = force(p, grandeurs(p, 73.5L, b, delta));
            long double n, teta, phi;
            calculer_norme_angles(f.X, f.Y, f.Z, n, teta, phi);
            const Angles a = angles_cas_C(p, b, delta);
            EXPECT_NEAR(double(a.teta), double(teta), 1e-9) << p.image << " " << double(b);
            EXPECT_NEAR(double(a.phi), double(phi), 1e-9) << p.image << " " << double(b);
        }
    }
}

// The spur's fixed angles give the direction of its force: teta 0 where Z > 0,
// 180 where Z < 0, and cos phi = Y / norm.
TEST(TableEngrenages, AnglesDuDroit)
{
    for (const Position &p : positions()) {
        if (p.genre != engDroit)
            continue;
        const Force f = force(p, grandeurs(p, 100, 0, 0));
        const long double n = std::sqrt(f.X * f.X + f.Y * f.Y + f.Z * f.Z);
        EXPECT_EQ(p.teta.base, f.Z > 0 ? 0 : 180) << p.image;
        EXPECT_NEAR(double(std::cos(p.phi.base * deg)), double(f.Y / n), 1e-12) << p.image;
        EXPECT_LT(p.phi.base, 180) << p.image;
    }
    EXPECT_EQ(position(7)->phi.base, 160);
}

struct CasGrandeurs {
    int image;
    long double T, beta, delta;
    long double A, R;   // worked out by hand, to 4 decimals
};

// Readable test names.
std::ostream &operator<<(std::ostream &o, const CasGrandeurs &c)
{
    return o << "Image" << c.image << " T " << double(c.T) << " beta " << double(c.beta) << " delta "
             << double(c.delta);
}

class Grandeurs4 : public ::testing::TestWithParam<CasGrandeurs> {};

TEST_P(Grandeurs4, ValeursCalculeesALaMain)
{
    const CasGrandeurs &c = GetParam();
    const Grandeurs g = grandeurs(*position(c.image), c.T, c.beta, c.delta);
    EXPECT_NEAR(double(g.T), double(c.T), 1e-12);
    EXPECT_NEAR(double(g.A), double(c.A), 5e-5);
    EXPECT_NEAR(double(g.R), double(c.R), 5e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Genres, Grandeurs4,
    ::testing::Values(
        // spur: R = T tan 20°
        CasGrandeurs{7, 100, 0, 0, 0, 36.3970},
        // helical: A = T tan β, R = T tan 20° / cos β
        CasGrandeurs{19, 100, 25, 0, 46.6308, 40.1597},
        CasGrandeurs{27, 1, 40, 0, 0.8391, 0.4751},
        CasGrandeurs{34, 1, 10, 0, 0.1763, 0.3696},
        // bevel: A = T tan 20° sin δ, R = T tan 20° cos δ (δ in beta)
        CasGrandeurs{44, 100, 30, 0, 18.1985, 31.5207},
        CasGrandeurs{37, 1, 80, 0, 0.3584, 0.0632},
        CasGrandeurs{41, 1, 10, 0, 0.0632, 0.3584},
        // worm: A = T / tan β, R = T tan 20° / sin β
        CasGrandeurs{49, 100, 30, 0, 173.2051, 72.7940},
        CasGrandeurs{57, 1, 10, 0, 5.6713, 2.0960},
        CasGrandeurs{64, 1, 40, 0, 1.1918, 0.5662},
        // helical bevel, pair 1 (Image76) and pair 2 (Image77)
        CasGrandeurs{76, 100, 25, 35, 61.2323, 6.1506},
        CasGrandeurs{77, 100, 25, 35, 15.1630, 59.6432},
        // at β 10 pair 2's axial magnitude changes sign: X = -A2 = +6.7547
        CasGrandeurs{77, 100, 10, 35, -6.7547, 40.3883},
        // at β 0 both pairs are the straight bevel's
        CasGrandeurs{76, 100, 0, 35, 20.8765, 29.8147},
        CasGrandeurs{75, 100, 0, 35, -20.8765, 29.8147}));

// Where a magnitude of the helical bevel vanishes, the angles of case C still
// come from the force: R1 = 0 at β 30, δ 36.0524 leaves the force in (x, y)
// (teta 90); A2 = 0 at β 30, δ 53.9476 puts it in (y, z) with teta 0, not 360.
TEST(TableEngrenages, ConiqueHelicoidalComposanteNulle)
{
    const long double t = std::tan(20 * deg), b = 30 * deg;
    // tan 20° cos δ = sin β sin δ, and tan 20° sin δ = sin β cos δ.
    const long double d1 = std::atan(t / std::sin(b)) / deg;
    const long double d2 = std::atan(std::sin(b) / t) / deg;
    EXPECT_NEAR(double(d1), 36.0524, 5e-5);
    EXPECT_NEAR(double(d2), 53.9476, 5e-5);
    for (int n : {76, 80, 83, 87}) {
        const Angles a = angles_cas_C(*position(n), 30, d1);
        EXPECT_TRUE(std::isfinite(double(a.teta)) && std::isfinite(double(a.phi))) << n;
        EXPECT_NEAR(double(a.teta), 90, 1e-9) << n;
    }
    for (int n : {77, 79, 88, 90}) {
        const Angles a = angles_cas_C(*position(n), 30, d2);
        EXPECT_LT(a.teta, 360) << n;
        EXPECT_TRUE(a.teta < 1e-9L || std::fabs(a.teta - 180) < 1e-9L) << n << " " << double(a.teta);
    }
}

TEST(TableEngrenages, NormeDuHelicoidal)
{
    // T / (cos 20° cos β) whatever the picture.
    for (int n : {19, 22, 26, 31}) {
        const Force f = force(*position(n), grandeurs(*position(n), 100, 25, 0));
        EXPECT_NEAR(double(std::sqrt(f.X * f.X + f.Y * f.Y + f.Z * f.Z)), 117.4190, 5e-5) << n;
    }
}

struct CasZone {
    TTypeEngrenage genre;
    int x, y;
    const char *texte;
};

std::ostream &operator<<(std::ostream &o, const CasZone &c)
{
    return o << "genre " << int(c.genre) << " (" << c.x << ", " << c.y << ")";
}

class Zones : public ::testing::TestWithParam<CasZone> {};

TEST_P(Zones, TexteDuRectangle)
{
    const CasZone &c = GetParam();
    EXPECT_EQ(texte_bandeau(c.genre, c.x, c.y).toStdString(), std::string(c.texte));
}

INSTANTIATE_TEST_SUITE_P(
    Bandeaux, Zones,
    ::testing::Values(
        CasZone{engDroit, 10, 20, "Puissance exprimée en W"},
        CasZone{engDroit, 17, 27, "Puissance exprimée en W"},
        CasZone{engDroit, 18, 27, ""},
        CasZone{engDroit, 20, 135, "Composante normale de l'action en N"},
        CasZone{engHelicoidalDroite, 20, 135, "Composante normale de l'action en N"},
        CasZone{engConiqueHelicoidalDroite, 20, 135, "Composante normale de l'action en N"},
        CasZone{engConique, 130, 200, "1/2 Angle au sommet du cône primitif"},
        CasZone{engHelicoidalDroite, 90, 130, "Angle de pression de l'engrenage de 20°"},
        CasZone{engHelicoidalDroite, 90, 150, "Angle d'hélice de l'engrenage"},
        CasZone{engHelicoidalDroite, 90, 137, ""},
        CasZone{engConiqueHelicoidalDroite, 100, 205, "Angle d'hélice de l'engrenage"},
        CasZone{engConiqueHelicoidalDroite, 100, 206, ""},
        CasZone{engConiqueHelicoidalGauche, 190, 206, "Angle d'hélice de l'engrenage"},
        CasZone{engVisGauche, 70, 190, "Composante tangentielle de l'action en N"},
        CasZone{engHelicoidalGauche, 70, 190, ""},
        CasZone{engAucun, 10, 20, ""}));

} // namespace
