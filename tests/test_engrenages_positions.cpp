// The position pictures clicked as the user clicks them, at display precision
// "0.01": the spur's pictures and those of the other kinds in their four
// cases, what each writes into the resultant's fields, the moment set to zero
// and the focus on the comment; the entry being typed is finished first; an
// action filled from a gear is validated as any action. The expected forces
// are worked out here from the gear formulas with the signs of the pictures,
// and their angles from the angle convention (X = n |sin phi| sin teta,
// Y = n cos phi, Z = n |sin phi| cos teta).
#include "tests/support/test_engrenages_support.h"

#include <cmath>

namespace {

using namespace engrenages;

constexpr long double deg = 3.14159265358979323846264338327950288L / 180;
const long double t20 = std::tan(20 * deg);

// The signs of T, A, R on the axes of each picture, as the user reads them
// on it: 'T', 'A', 'R' with their sign (and the pair of the helical bevel's
// magnitudes), '0' for none.
struct Signes {
    int image;
    const char *X, *Y, *Z;
};

const Signes signes[] = {
    {7, "0", "-T", "-R"},   {8, "0", "+T", "-R"},   {9, "0", "-R", "+T"},   {10, "0", "-R", "-T"},
    {11, "0", "+T", "+R"},  {12, "0", "-T", "+R"},  {13, "0", "+R", "+T"},  {14, "0", "+R", "-T"},
    {19, "-A", "-T", "-R"}, {20, "+A", "+T", "-R"}, {21, "-A", "-R", "+T"}, {22, "+A", "-R", "-T"},
    {23, "-A", "+T", "+R"}, {24, "+A", "-T", "+R"}, {25, "-A", "+R", "-T"}, {26, "+A", "+R", "+T"},
    {27, "+A", "-T", "-R"}, {28, "-A", "+T", "-R"}, {29, "+A", "-R", "+T"}, {30, "-A", "-R", "-T"},
    {31, "+A", "+T", "+R"}, {32, "-A", "-T", "+R"}, {33, "+A", "+R", "-T"}, {34, "-A", "+R", "+T"},
    {37, "+A", "-T", "-R"}, {38, "+A", "+T", "-R"}, {39, "+A", "-R", "+T"}, {40, "+A", "-R", "-T"},
    {41, "+A", "+T", "+R"}, {42, "+A", "-T", "+R"}, {43, "+A", "+R", "-T"}, {44, "+A", "+R", "+T"},
    {49, "-A", "-T", "-R"}, {50, "+A", "+T", "-R"}, {51, "-A", "-R", "+T"}, {52, "+A", "-R", "-T"},
    {53, "-A", "+T", "+R"}, {54, "+A", "-T", "+R"}, {55, "-A", "+R", "-T"}, {56, "+A", "+R", "+T"},
    {57, "+A", "-T", "-R"}, {58, "-A", "+T", "-R"}, {59, "+A", "-R", "+T"}, {60, "-A", "-R", "-T"},
    {61, "+A", "+T", "+R"}, {62, "-A", "-T", "+R"}, {63, "+A", "+R", "-T"}, {64, "-A", "+R", "+T"},
    {75, "-A2", "-T", "-R2"}, {76, "+A1", "+T", "-R1"}, {77, "-A2", "-R2", "+T"}, {78, "+A1", "-R1", "-T"},
    {79, "-A2", "+T", "+R2"}, {80, "+A1", "-T", "+R1"}, {81, "-A2", "+R2", "-T"}, {82, "+A1", "+R1", "+T"},
    {83, "+A1", "-T", "-R1"}, {84, "-A2", "+T", "-R2"}, {85, "+A1", "-R1", "+T"}, {86, "-A2", "-R2", "-T"},
    {87, "+A1", "+T", "+R1"}, {88, "-A2", "-T", "+R2"}, {89, "+A1", "+R1", "-T"}, {90, "-A2", "+R2", "+T"},
};

const Signes &signes_de(int image)
{
    for (const Signes &s : signes)
        if (s.image == image)
            return s;
    return signes[0];
}

struct Vecteur {
    long double X, Y, Z;
};

// The magnitudes of the kind (β holds δ for the bevel gear). The helical
// bevel's keep their sign: pair 1 A1 = T (t sin δ / cos β + tan β cos δ),
// R1 = T (t cos δ / cos β - tan β sin δ); pair 2 A2 = T (tan β cos δ -
// t sin δ / cos β), R2 = T (t cos δ / cos β + tan β sin δ).
struct Magnitudes {
    long double T, A, R, A1, R1, A2, R2;
};

Magnitudes magnitudes(int image, long double T, long double beta, long double delta)
{
    const long double b = beta * deg, d = delta * deg;
    Magnitudes m{T, 0, 0, 0, 0, 0, 0};
    if (image <= 14) {
        m.R = T * t20;
    } else if (image <= 34) {
        m.A = T * std::tan(b);
        m.R = T * t20 / std::cos(b);
    } else if (image <= 44) {
        m.A = T * t20 * std::sin(b);
        m.R = T * t20 * std::cos(b);
    } else if (image <= 64) {
        m.A = T / std::tan(b);
        m.R = T * t20 / std::sin(b);
    } else {
        m.A1 = T * (t20 * std::sin(d) / std::cos(b) + std::tan(b) * std::cos(d));
        m.R1 = T * (t20 * std::cos(d) / std::cos(b) - std::tan(b) * std::sin(d));
        m.A2 = T * (std::tan(b) * std::cos(d) - t20 * std::sin(d) / std::cos(b));
        m.R2 = T * (t20 * std::cos(d) / std::cos(b) + std::tan(b) * std::sin(d));
    }
    return m;
}

long double composante(const char *s, const Magnitudes &m)
{
    if (s[0] == '0')
        return 0;
    long double v = m.T;
    if (s[1] == 'A')
        v = s[2] == '1' ? m.A1 : s[2] == '2' ? m.A2 : m.A;
    else if (s[1] == 'R')
        v = s[2] == '1' ? m.R1 : s[2] == '2' ? m.R2 : m.R;
    return s[0] == '-' ? -v : v;
}

Vecteur force_attendue(int image, long double T, long double beta, long double delta = 0)
{
    const Magnitudes m = magnitudes(image, T, beta, delta);
    const Signes &s = signes_de(image);
    return {composante(s.X, m), composante(s.Y, m), composante(s.Z, m)};
}

// teta from +z towards +x, phi from +y, on the same side of 180.
void angles(const Vecteur &v, long double &teta, long double &phi)
{
    const long double n = std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
    teta = std::atan2(v.X, v.Z) / deg;
    if (teta < 0)
        teta += 360;
    phi = std::acos(v.Y / n) / deg;
    if (teta > 180)
        phi = 360 - phi;
}

class Positions : public EngrenageTest {
protected:
    void composantes_inconnues(const std::initializer_list<int> &indices, const char *point)
    {
        TEdit *c[3] = {f()->RXT, f()->RYT, f()->Rzt};
        for (int i : indices) {
            EXPECT_EQ(tx(c[i]), QString(QLatin1Char("XYZ"[i])) + QLatin1String(point)) << i;
            EXPECT_EQ(c[i]->couleur_police(), clRed) << i;
        }
    }
    void moment_nul()
    {
        EXPECT_EQ(moment(), QStringList({"0", "0", "0", "0", "0", "0"}));
        for (long double v : {saisie_L, saisie_M, saisie_N, saisie_normeM, saisie_tetaM, saisie_phiM})
            EXPECT_EQ(v, 0);
        EXPECT_EQ(focus(), f()->commentaire);
        EXPECT_FALSE(f()->panel6->isVisible());
        EXPECT_FALSE(f()->Panel11->isVisible());
    }
    void tampon(const Vecteur &v, long double marge = 1e-9L)
    {
        EXPECT_NEAR(double(saisie_X), double(v.X), double(marge));
        EXPECT_NEAR(double(saisie_Y), double(v.Y), double(marge));
        EXPECT_NEAR(double(saisie_Z), double(v.Z), double(marge));
    }
};

// ---- the spur ----

TEST_F(Positions, DroitImage8)
{
    choisir(engDroit);
    remplir(f()->CT, QStringLiteral("100"));
    cliquer_position(8);
    EXPECT_EQ(composantes(), QStringList({"0", "100", "-36,4"}));
    EXPECT_EQ(norme_angles(), QStringList({"106,42", "180", "20"}));
    for (TEdit *e : {f()->RXT, f()->RYT, f()->Rzt})
        EXPECT_EQ(e->couleur_police(), clBlue);
    moment_nul();
    EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
}

struct CasDroit {
    int image;
    const char *teta, *phi;
};

// Readable test names.
std::ostream &operator<<(std::ostream &o, const CasDroit &c) { return o << "Image" << c.image; }

class Droit : public Positions, public ::testing::WithParamInterface<CasDroit> {};

// Each spur picture with T = 100: its force, its norm and its own angles,
// which are those of the force (Image7 at phi 160).
TEST_P(Droit, ForceEtAngles)
{
    const CasDroit &c = GetParam();
    choisir(engDroit);
    remplir(f()->CT, QStringLiteral("100"));
    cliquer_position(c.image);
    const Vecteur v = force_attendue(c.image, 100, 0);
    tampon(v);
    EXPECT_NEAR(double(saisie_normeR), 100 / std::cos(double(20 * deg)), 1e-9);
    long double teta, phi;
    angles(v, teta, phi);
    EXPECT_EQ(tx(f()->tetaRt), QString::fromUtf8(c.teta));
    EXPECT_EQ(tx(f()->phiRt), QString::fromUtf8(c.phi));
    EXPECT_NEAR(double(saisie_tetaR), double(teta), 1e-9);
    EXPECT_NEAR(double(saisie_phiR), double(phi), 1e-9);
    EXPECT_EQ(tx(f()->OMRT), QStringLiteral("106,42"));
    moment_nul();
}

INSTANTIATE_TEST_SUITE_P(Images, Droit,
                         ::testing::Values(CasDroit{7, "180", "160"}, CasDroit{8, "180", "20"},
                                           CasDroit{9, "0", "110"}, CasDroit{10, "180", "110"},
                                           CasDroit{11, "0", "20"}, CasDroit{12, "0", "160"},
                                           CasDroit{13, "0", "70"}, CasDroit{14, "180", "70"}));

// T from the norm: Image7 with CT empty and a norm of 100.
TEST_F(Positions, DroitTDeLaNorme)
{
    norme("100");
    choisir(engDroit);
    cliquer_position(7);
    // Four significant digits: the integer part of phi 160 has three.
    EXPECT_EQ(tx(f()->CT), QStringLiteral("93,97"));
    EXPECT_NEAR(double(composante_T), 93.9693, 5e-5);
    tampon({0, -100 * std::cos(20 * deg), -100 * std::sin(20 * deg)});
    EXPECT_EQ(composantes(), QStringList({"0", "-93,97", "-34,2"}));
    EXPECT_EQ(norme_angles(), QStringList({"100", "180", "160"}));
    // The next spur click finds the same T in the norm.
    choisir(engDroit);
    cliquer_position(13);
    EXPECT_NEAR(double(composante_T), 93.9693, 5e-5);
    EXPECT_EQ(composantes(), QStringList({"0", "34,2", "93,97"}));
    moment_nul();
}

// T typed after the norm was written wins over the norm, and a norm typed
// after T wins over T: the force is the one the fields show last. A helical
// click (T 100, β 25) leaves the norm 100 / (cos 20° cos 25°) = 117,42; then
// T 100 typed for the spur gives Image8 (0, 100, -100 tan 20° = -36,4), norm
// 100 / cos 20° = 106,42. A norm of 200 typed afterwards gives T = 200 cos 20°
// = 187,94 and Z = -200 sin 20° = -68,4.
TEST_F(Positions, DroitTTapeeApresLaNorme)
{
    cliquer_avec(engHelicoidalDroite, "100", "25", 19);
    ASSERT_EQ(tx(f()->OMRT), QStringLiteral("117,42"));
    cliquer_avec(engDroit, "100", "", 8);
    EXPECT_EQ(composante_T, 100);
    EXPECT_EQ(tx(f()->CT), QStringLiteral("100"));
    EXPECT_EQ(composantes(), QStringList({"0", "100", "-36,4"}));
    EXPECT_EQ(norme_angles(), QStringList({"106,42", "180", "20"}));

    choisir(engDroit);
    remplir(f()->CT, QStringLiteral("100"));
    norme("200");
    cliquer_position(8);
    EXPECT_NEAR(double(composante_T), 200 * std::cos(double(20 * deg)), 1e-9);
    // CT at the length noted for phi 20: three significant digits.
    EXPECT_EQ(tx(f()->CT), QStringLiteral("188"));
    EXPECT_EQ(composantes(), QStringList({"0", "187,94", "-68,4"}));
    EXPECT_EQ(norme_angles(), QStringList({"200", "180", "20"}));
    moment_nul();
}

// A force beyond the resultant's range is reported once; the click's own
// writes leave no entry waiting, so leaving the field the warning gave the
// focus to neither warns again nor reads the value back rounded.
TEST_F(Positions, DroitHorsPlage)
{
    cliquer_avec(engDroit, "20000", "", 8);
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_EQ(scenario.demandes()[0].legende, QStringLiteral("Valeur maxi autorisée = 9999 !"));
    EXPECT_FALSE(saisie_modifiee);
    moment_nul();
    f()->focaliser(f()->Rzt);
    tab();
    EXPECT_EQ(scenario.demandes().size(), 1);
    EXPECT_NEAR(double(saisie_Z), -20000 * double(t20), 1e-9);
}

TEST_F(Positions, DroitSansRien)
{
    point("b");
    choisir(engDroit);
    cliquer_position(9);
    EXPECT_EQ(norme_angles(), QStringList({"", "0", "110"}));
    EXPECT_EQ(tx(f()->RXT), QStringLiteral("0"));
    EXPECT_EQ(f()->RXT->couleur_police(), clBlue);
    composantes_inconnues({1, 2}, "B");
    EXPECT_EQ(saisie_normeR, 0);
    moment_nul();
}

// ---- the other kinds, case by case ----

enum class Cas { A, B, C, C_norme, D };

struct CasPosition {
    int image;
    Cas cas;
};

std::ostream &operator<<(std::ostream &o, const CasPosition &c)
{
    return o << "Image" << c.image << " cas " << int(c.cas);
}

class QuatreCas : public Positions, public ::testing::WithParamInterface<CasPosition> {};

// The angle typed for each kind: β, δ for the bevel gear, and δ 35 besides
// β for the helical bevels (given in every case: only A and C look at it).
const char *angle_de(TTypeEngrenage g)
{
    return g == engConique || g == engVisDroite || g == engVisGauche ? "30" : "25";
}

TEST_P(QuatreCas, EcritLaResultante)
{
    const CasPosition &c = GetParam();
    const Position &p = *position(c.image);
    point("b");
    if (c.cas == Cas::C_norme)
        norme("10");
    choisir(p.genre);
    if (c.cas == Cas::A || c.cas == Cas::B)
        remplir(f()->CT, QStringLiteral("100"));
    if (c.cas == Cas::A || c.cas == Cas::C || c.cas == Cas::C_norme)
        remplir(f()->beta, QString::fromUtf8(angle_de(p.genre)));
    if (conique_helicoidal(p.genre))
        remplir(f()->delta, QStringLiteral("35"));
    cliquer_position(c.image);

    const Vecteur v = force_attendue(c.image, 100, std::atoi(angle_de(p.genre)), 35);
    long double teta, phi;
    angles(v, teta, phi);
    const long double n = std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
    TEdit *champs[3] = {f()->RXT, f()->RYT, f()->Rzt};
    switch (c.cas) {
    case Cas::A:
        tampon(v);
        EXPECT_NEAR(double(saisie_normeR), double(n), 1e-9);
        EXPECT_NEAR(double(saisie_tetaR), double(teta), 1e-9);
        EXPECT_NEAR(double(saisie_phiR), double(phi), 1e-9);
        for (TEdit *e : champs)
            EXPECT_EQ(e->couleur_police(), clBlue);
        break;
    case Cas::B: {
        // Only the tangential component, with its sign; X and the radial unknown.
        const int t = (p.repere == 1 || p.repere == 3) ? 1 : 2;
        const long double attendu = t == 1 ? v.Y : v.Z;
        EXPECT_EQ(tx(champs[t]), attendu > 0 ? QStringLiteral("100") : QStringLiteral("-100"));
        EXPECT_EQ(champs[t]->couleur_police(), clBlue);
        composantes_inconnues({0, 3 - t}, "B");
        EXPECT_EQ(norme_angles(), QStringList({"", "", ""}));
        EXPECT_EQ(saisie_normeR, 0);
        break;
    }
    case Cas::C:
        EXPECT_NEAR(double(saisie_tetaR), double(teta), 1e-9);
        EXPECT_NEAR(double(saisie_phiR), double(phi), 1e-9);
        composantes_inconnues({0, 1, 2}, "B");
        EXPECT_EQ(tx(f()->OMRT), QString());
        break;
    case Cas::C_norme:
        // The norm times the unit vector of the force.
        tampon({10 * v.X / n, 10 * v.Y / n, 10 * v.Z / n}, 1e-9L);
        for (TEdit *e : champs)
            EXPECT_EQ(e->couleur_police(), clBlue);
        EXPECT_EQ(tx(f()->OMRT), QStringLiteral("10"));
        break;
    case Cas::D:
        composantes_inconnues({0, 1, 2}, "B");
        EXPECT_EQ(norme_angles(), QStringList({"", "", ""}));
        EXPECT_EQ(saisie_normeR, 0);
        break;
    }
    moment_nul();
    EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
}

std::vector<CasPosition> cas_positions()
{
    std::vector<CasPosition> v;
    for (const Position &p : positions())
        if (p.genre != engDroit)
            for (Cas c : {Cas::A, Cas::B, Cas::C, Cas::C_norme, Cas::D})
                v.push_back({p.image, c});
    return v;
}

INSTANTIATE_TEST_SUITE_P(Images, QuatreCas, ::testing::ValuesIn(cas_positions()));

// The values quoted for the helical gear, at display precision "0.01".
TEST_F(Positions, HelicoidalTextes)
{
    cliquer_avec(engHelicoidalDroite, "100", "25", 19);
    EXPECT_EQ(composantes(), QStringList({"-46,63", "-100", "-40,16"}));
    EXPECT_EQ(norme_angles(), QStringList({"117,42", "229,26", "211,61"}));
    cliquer_avec(engHelicoidalDroite, "100", "25", 22);
    EXPECT_EQ(composantes(), QStringList({"46,63", "-40,16", "-100"}));
    EXPECT_EQ(norme_angles(), QStringList({"117,42", "155", "110"}));
    point("a");
    cliquer_avec(engHelicoidalDroite, "100", "", 22);
    EXPECT_EQ(composantes(), QStringList({"XA", "YA", "-100"}));
    EXPECT_EQ(norme_angles(), QStringList({"", "", ""}));
    norme("10");
    cliquer_avec(engHelicoidalDroite, "", "25", 26);
    EXPECT_EQ(norme_angles(), QStringList({"10", "25", "70"}));
    EXPECT_EQ(composantes(), QStringList({"3,97", "3,42", "8,52"}));
}

// Case C gives the same components after an earlier click as after none: the
// program's writes of the earlier click (the moment's zeros) leave no entry
// waiting, and the call of phi's exit does not read the angles back rounded.
class CasCDeuxFois : public Positions, public ::testing::WithParamInterface<int> {};

TEST_P(CasCDeuxFois, MemesComposantes)
{
    const int image = GetParam();
    const Position &p = *position(image);
    norme("10");
    Vecteur premier{};
    for (int fois = 0; fois < 2; ++fois) {
        choisir(p.genre);
        remplir(f()->beta, QStringLiteral("25"));
        if (conique_helicoidal(p.genre))
            remplir(f()->delta, QStringLiteral("35"));
        cliquer_position(image);
        if (fois == 0)
            premier = {saisie_X, saisie_Y, saisie_Z};
        // The click's own writes, the moment's zeros included, leave no entry
        // waiting to be taken in.
        EXPECT_FALSE(saisie_modifiee);
    }
    EXPECT_EQ(saisie_X, premier.X);
    EXPECT_EQ(saisie_Y, premier.Y);
    EXPECT_EQ(saisie_Z, premier.Z);
    const Vecteur v = force_attendue(image, 100, 25, 35);
    const long double n = std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
    tampon({10 * v.X / n, 10 * v.Y / n, 10 * v.Z / n}, 1e-12L);
}

INSTANTIATE_TEST_SUITE_P(Images, CasCDeuxFois, ::testing::Values(27, 77, 82, 88));

// The values quoted for the bevel, worm and helical bevel gears.
TEST_F(Positions, TextesDesAutresGenres)
{
    cliquer_avec(engConique, "100", "30", 37);
    EXPECT_EQ(composantes(), QStringList({"18,2", "-100", "-31,52"}));
    EXPECT_EQ(norme_angles(), QStringList({"106,42", "150", "160"}));
    norme("10");
    cliquer_avec(engConique, "", "30", 44);
    EXPECT_EQ(composantes(), QStringList({"1,71", "2,96", "9,4"}));
    cliquer_avec(engVisDroite, "100", "30", 52);
    EXPECT_EQ(composantes(), QStringList({"173,21", "-72,79", "-100"}));
    EXPECT_EQ(norme_angles(), QStringList({"212,84", "120", "110"}));
    cliquer_avec(engConiqueHelicoidalDroite, "100", "25", 77, "35");
    EXPECT_EQ(composantes(), QStringList({"-15,16", "-59,64", "100"}));
    EXPECT_EQ(norme_angles(), QStringList({"117,42", "351,38", "239,47"}));
    // At β 10 pair 2's axial force turns to +x.
    cliquer_avec(engConiqueHelicoidalDroite, "100", "10", 77, "35");
    EXPECT_EQ(tx(f()->RXT), QStringLiteral("6,75"));
    EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
}

// A teta that the display would round to 360 is 0, phi on its side of 180:
// at β 30, δ 53,9476 pair 2's axial force is almost 0 (tan 20° sin δ =
// sin β cos δ at δ 53,94761), X = -1,4E-5 on Image77 (0 + T on z, -R2 on y),
// so the force lies in (y, z): teta 0, phi = 90 + atan(R2 / T). Both in case
// A and in case C, and as stored.
TEST_F(Positions, TetaProcheDe360)
{
    const long double b = 30 * deg, d = 53.9476L * deg;
    const long double r2 = t20 * std::cos(d) / std::cos(b) + std::tan(b) * std::sin(d);
    const QString phi = QString::number(double(90 + std::atan(r2) / deg), 'f', 2).replace('.', ',');
    ASSERT_EQ(phi, QStringLiteral("125,53"));
    saisir(f()->localisation, QStringLiteral("b"));
    saisir(f()->dequoi, QStringLiteral("pignon"));
    saisir(f()->surquoi, QStringLiteral("roue"));
    point("b");
    for (TEdit *e : {f()->Xpt, f()->Ypt, f()->Zpt})
        saisir(e, QStringLiteral("10"));
    cliquer_avec(engConiqueHelicoidalDroite, "", "30", 77, "53,9476");
    EXPECT_EQ(norme_angles(), QStringList({"", "0", phi}));
    cliquer_avec(engConiqueHelicoidalDroite, "100", "30", 77, "53,9476");
    EXPECT_LT(saisie_X, 0);
    // The norm T / (cos β cos 20°) = 122,88.
    EXPECT_NEAR(double(saisie_normeR), double(100 / (std::cos(b) * std::cos(20 * deg))), 1e-9);
    EXPECT_EQ(norme_angles(), QStringList({"122,88", "0", phi}));
    scenario.repondre(dialogues::TReponse::non);
    simulation::cliquer(f()->BitBtn1);
    ASSERT_EQ(nb_actions, 1) << textes().join(" | ").toStdString();
    EXPECT_EQ(textes_action[1][grTetaR], QStringLiteral("0"));
    EXPECT_EQ(textes_action[1][grPhiR], phi);
}

// A component beyond the resultant's range is reported and the click goes on.
TEST_F(Positions, VisHorsPlage)
{
    cliquer_avec(engVisDroite, "2000", "10", 49);
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_EQ(scenario.demandes()[0].texte, QStringLiteral(" Changez d'unité "));
    EXPECT_EQ(scenario.demandes()[0].legende, QStringLiteral("Valeur maxi autorisée = 9999 !"));
    EXPECT_NEAR(double(saisie_X), -2000 / std::tan(double(10 * deg)), 1e-9);
    EXPECT_EQ(tx(f()->RYT), QStringLiteral("-2000"));
    moment_nul();
    // Leaving a component afterwards keeps the value the click wrote, not its
    // rounded text, and warns no more.
    f()->focaliser(f()->RXT);
    tab();
    EXPECT_EQ(scenario.demandes().size(), 1);
    EXPECT_NEAR(double(saisie_X), -2000 / std::tan(double(10 * deg)), 1e-9);
}

// Which inputs the helical bevels need: CT, beta and delta filled (F) or
// empty (E) choose the case; with beta filled and delta empty none applies.
struct CasSaisies {
    bool T, beta, delta;
    char cas;   // 'A', 'B', 'C', 'D' or '-' for none
};

std::ostream &operator<<(std::ostream &o, const CasSaisies &c)
{
    return o << "CT " << (c.T ? "F" : "E") << " beta " << (c.beta ? "F" : "E") << " delta "
             << (c.delta ? "F" : "E");
}

class SaisiesConiquesHelicoidaux : public Positions, public ::testing::WithParamInterface<CasSaisies> {};

TEST_P(SaisiesConiquesHelicoidaux, ChoixDuCas)
{
    const CasSaisies &c = GetParam();
    point("b");
    // A resultant typed before, which only the cases replace.
    saisir(f()->RXT, QStringLiteral("1"));
    saisir(f()->RYT, QStringLiteral("2"));
    saisir(f()->Rzt, QStringLiteral("3"));
    const QStringList avant = composantes(), angles_avant = norme_angles();
    choisir(engConiqueHelicoidalDroite);
    if (c.T)
        remplir(f()->CT, QStringLiteral("100"));
    if (c.beta)
        remplir(f()->beta, QStringLiteral("25"));
    if (c.delta)
        remplir(f()->delta, QStringLiteral("35"));
    cliquer_position(77);
    switch (c.cas) {
    case 'A':
        EXPECT_EQ(composantes(), QStringList({"-15,16", "-59,64", "100"}));
        break;
    case 'B':
        EXPECT_EQ(composantes(), QStringList({"XB", "YB", "100"}));
        EXPECT_EQ(norme_angles(), QStringList({"", "", ""}));
        break;
    case 'C': {
        // The direction of the force, the norm typed before (√14) kept.
        EXPECT_EQ(norme_angles(), QStringList({"3,74", "351,38", "239,47"}));
        const Vecteur v = force_attendue(77, 100, 25, 35);
        const long double k = std::sqrt(14.0L) / std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
        tampon({k * v.X, k * v.Y, k * v.Z});
        EXPECT_EQ(composantes(), QStringList({"-0,48", "-1,9", "3,19"}));
        break;
    }
    case 'D':
        EXPECT_EQ(composantes(), QStringList({"XB", "YB", "ZB"}));
        EXPECT_EQ(norme_angles(), QStringList({"", "", ""}));
        break;
    default:
        EXPECT_EQ(composantes(), avant);
        EXPECT_EQ(norme_angles(), angles_avant);
        EXPECT_EQ(saisie_X, 1);
        break;
    }
    moment_nul();
}

INSTANTIATE_TEST_SUITE_P(
    Combinaisons, SaisiesConiquesHelicoidaux,
    ::testing::Values(CasSaisies{true, true, true, 'A'}, CasSaisies{true, true, false, '-'},
                      CasSaisies{true, false, true, 'B'}, CasSaisies{true, false, false, 'B'},
                      CasSaisies{false, true, true, 'C'}, CasSaisies{false, true, false, '-'},
                      CasSaisies{false, false, true, 'D'}, CasSaisies{false, false, false, 'D'}));

// ---- the entry being typed is finished first ----

TEST_F(Positions, TTapeeEtPasQuittee)
{
    composante_T = 0;
    choisir(engHelicoidalDroite);
    remplir(f()->beta, QStringLiteral("25"));
    taper(f()->CT, QStringLiteral("100"));
    ASSERT_EQ(focus(), f()->CT);
    cliquer_position(19);
    EXPECT_EQ(composante_T, 100);
    EXPECT_EQ(composantes(), QStringList({"-46,63", "-100", "-40,16"}));
    moment_nul();
}

TEST_F(Positions, EntreeRefuseeArreteLeClic)
{
    choisir(engHelicoidalDroite);
    remplir(f()->beta, QStringLiteral("25"));
    taper(f()->CT, QStringLiteral("0"));
    cliquer_position(19);
    EXPECT_EQ(textes(), QStringList({"Entrer une valeur non nulle !; reprendre"}));
    EXPECT_TRUE(f()->panel6->isVisible());
    EXPECT_EQ(composantes(), QStringList({"", "", ""}));
    EXPECT_EQ(moment(), QStringList({"", "", "", "", "", ""}));
    EXPECT_EQ(focus(), f()->CT);
    // beta below 10 on its way out stops the click too.
    scenario.vider();
    remplir(f()->CT, QStringLiteral("100"));
    f()->beta->setText(QString());
    taper(f()->beta, QStringLiteral("5"));
    cliquer_position(19);
    EXPECT_EQ(textes(), QStringList({"valeur généralement comprise entre 20° et 30°; reprendre"}));
    EXPECT_TRUE(f()->panel6->isVisible());
    EXPECT_EQ(composantes(), QStringList({"", "", ""}));
}

TEST_F(Positions, NormeTapeeEtPasQuittee)
{
    taper(f()->OMRT, QStringLiteral("100"));
    choisir(engDroit);
    cliquer_position(7);
    EXPECT_EQ(tx(f()->CT), QStringLiteral("93,97"));
    EXPECT_EQ(composantes(), QStringList({"0", "-93,97", "-34,2"}));
}

// ---- an action filled from a gear is stored as any other ----

TEST_F(Positions, ActionValidee)
{
    saisir(f()->localisation, QStringLiteral("b"));
    saisir(f()->dequoi, QStringLiteral("pignon"));
    saisir(f()->surquoi, QStringLiteral("roue"));
    point("b");
    for (TEdit *e : {f()->Xpt, f()->Ypt, f()->Zpt})
        saisir(e, QStringLiteral("10"));
    choisir(engHelicoidalDroite);
    remplir(f()->CT, QStringLiteral("100"));
    remplir(f()->beta, QStringLiteral("25"));
    cliquer_position(20);
    simulation::cliquer(f()->BitBtn1);
    EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
    ASSERT_EQ(nb_actions, 1);
    EXPECT_FALSE(f()->isVisible());
    const TTextesAction &t = textes_action[1];
    EXPECT_EQ(t[grX], QStringLiteral("46,63"));
    EXPECT_EQ(t[grY], QStringLiteral("100"));
    EXPECT_EQ(t[grZ], QStringLiteral("-40,16"));
    EXPECT_EQ(t[grNormeR], QStringLiteral("117,42"));
    EXPECT_EQ(t[grTetaR], QStringLiteral("130,74"));
    EXPECT_EQ(t[grPhiR], QStringLiteral("31,61"));
    for (TGrandeur g : {grL, grM, grN})
        EXPECT_EQ(t[g], QStringLiteral("0"));
    EXPECT_NEAR(double(valeurs_action[1][grX]), 46.6308, 5e-5);
    EXPECT_NEAR(double(valeurs_action[1][grZ]), -40.1597, 5e-5);
    for (auto *d : {&inconnue_X, &inconnue_Y, &inconnue_Z, &inconnue_L, &inconnue_M, &inconnue_N})
        EXPECT_FALSE((*d)[1]);
    EXPECT_EQ(lettre_point_reduction[1], QStringLiteral("B"));
}

} // namespace
