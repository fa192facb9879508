// Five unknowns, three of one resultant component and two of another: the
// pair, a fallback through the given directions when its system is singular,
// then the triple.
#include "tests/support/test_solveur_modules_support.h"

namespace {

using Cinq = ModuleSolveur;

struct Attendu {
    int action;
    int composante;   // 0, 1, 2 for X, Y, Z before the turns
    Extended valeur;
};


// Two studies and their turns reach the six routines. The first: the pair Z
// at x = 0 and 2 takes the load's −4 along z in halves (moments about y), then
// the three Y balance the load's −6 along y and its moments about x and z.
// The second: the pair Y at x = 0 and 2 takes the load's −6 along y in halves
// (moments about z), then the three Z.
TEST_F(Cinq, LaPaireEnPremierPuisLeTriplet)
{
    const std::vector<ActionTest> triple_Y_paire_Z = {
        {"A", "0", "0", "0", "0", "0", "ZA", "0", "0", "0"},
        {"B", "2", "0", "0", "0", "0", "ZB", "0", "0", "0"},
        {"C", "0", "0", "0", "0", "YC", "0", "0", "0", "0"},
        {"D", "1", "0", "0", "0", "YD", "0", "0", "0", "0"},
        {"E", "0", "0", "1", "0", "YE", "0", "0", "0", "0"},
        {"F", "1", "0", "1", "0", "-6", "-4", "0", "0", "0"}};
    const std::vector<Attendu> valeurs_Y_Z = {{1, 2, 2}, {2, 2, 2}, {3, 1, -6}, {4, 1, 6}, {5, 1, 6}};
    const std::vector<ActionTest> triple_Z_paire_Y = {
        {"A", "0", "0", "0", "0", "YA", "0", "0", "0", "0"},
        {"B", "2", "0", "0", "0", "YB", "0", "0", "0", "0"},
        {"C", "0", "0", "0", "0", "0", "ZC", "0", "0", "0"},
        {"D", "0", "1", "0", "0", "0", "ZD", "0", "0", "0"},
        {"E", "1", "0", "0", "0", "0", "ZE", "0", "0", "0"},
        {"F", "1", "1", "0", "0", "-6", "-4", "0", "0", "0"}};
    const std::vector<Attendu> valeurs_Z_Y = {{1, 1, 3}, {2, 1, 3}, {3, 2, -4}, {4, 2, 4}, {5, 2, 4}};
    const struct {
        const std::vector<ActionTest> &etude;
        const std::vector<Attendu> &valeurs;
        int tours;
        void (*module)();
    } cas[] = {
        {triple_Y_paire_Z, valeurs_Y_Z, 0, resoudre_triplet_Y_paire_Z},
        {triple_Y_paire_Z, valeurs_Y_Z, 1, resoudre_triplet_Z_paire_X},
        {triple_Y_paire_Z, valeurs_Y_Z, 2, resoudre_triplet_X_paire_Y},
        {triple_Z_paire_Y, valeurs_Z_Y, 0, resoudre_triplet_Z_paire_Y},
        {triple_Z_paire_Y, valeurs_Z_Y, 1, resoudre_triplet_X_paire_Z},
        {triple_Z_paire_Y, valeurs_Z_Y, 2, resoudre_triplet_Y_paire_X},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.tours);
        poser_tournee(c.etude, c.tours);
        lancer(c.module);
        for (const Attendu &v : c.valeurs)
            attendre(v.action, TGrandeur(grX + (v.composante + c.tours) % 3), v.valeur);
        EXPECT_EQ(nb_inconnues, 0);
        EXPECT_FALSE(echec_solveur);
        EXPECT_TRUE(lignes().isEmpty());
    }
}

// The pair at the same lever arm in its moment equation, no direction to
// fall back on: five unknowns are left for the triple's stage, which says
// which moments to look at. The two studies and their turns reach the six
// routines.
TEST_F(Cinq, PaireSinguliereSansReprise)
{
    const std::vector<ActionTest> paire_Z = {
        {"A", "0", "0", "0", "0", "0", "ZA", "0", "0", "0"},
        {"B", "0", "2", "0", "0", "0", "ZB", "0", "0", "0"},
        {"C", "0", "0", "0", "0", "YC", "0", "0", "0", "0"},
        {"D", "1", "0", "0", "0", "YD", "0", "0", "0", "0"},
        {"E", "0", "0", "1", "0", "YE", "0", "0", "0", "0"},
        {"F", "1", "0", "1", "0", "-6", "-4", "0", "0", "0"}};
    const std::vector<ActionTest> paire_Y = {
        {"A", "0", "0", "0", "0", "YA", "0", "0", "0", "0"},
        {"B", "0", "5", "0", "0", "YB", "0", "0", "0", "0"},
        {"C", "0", "0", "0", "0", "0", "ZC", "0", "0", "0"},
        {"D", "0", "1", "0", "0", "0", "ZD", "0", "0", "0"},
        {"E", "1", "0", "0", "0", "0", "ZE", "0", "0", "0"},
        {"F", "1", "1", "0", "0", "-6", "-4", "0", "0", "0"}};
    const struct {
        const std::vector<ActionTest> &etude;
        int tours;
        void (*module)();
        const char *ligne;
    } cas[] = {
        {paire_Z, 0, resoudre_triplet_Y_paire_Z, "Revoir les composantes des moments suivant y"},
        {paire_Z, 1, resoudre_triplet_Z_paire_X, "Revoir les composantes des moments suivant z"},
        {paire_Z, 2, resoudre_triplet_X_paire_Y, "Revoir les composantes des moments suivant x"},
        {paire_Y, 0, resoudre_triplet_Z_paire_Y, "Revoir les composantes des moments suivant z"},
        {paire_Y, 1, resoudre_triplet_X_paire_Z, "Revoir les composantes des moments suivant x"},
        {paire_Y, 2, resoudre_triplet_Y_paire_X, "Revoir les composantes des moments suivant y"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.ligne);
        surface.traces.clear();
        poser_tournee(c.etude, c.tours);
        lancer(c.module);
        EXPECT_EQ(lignes(), QStringList({QString::fromUtf8(c.ligne)}));
        EXPECT_TRUE(echec_solveur);
        EXPECT_EQ(nb_inconnues, 5);
    }
}

// Every action at x = 0: the pair's moments about y give nothing, and the
// pair actions, which carry Y too, are tied by their directions, Z = Y at A
// (teta 0, phi 45) and Z = −Y at B (teta 180); with the third Y they balance
// the load (−20, 6) along (y, z) at z = 1, the moments about x giving Y(B).
// C comes first among the actions with Y unknown. In the second study A's
// direction is (1, 1, 1) with its X known: Z = Y still.
TEST_F(Cinq, PaireSinguliereDansLePlanXConstant)
{
    const std::initializer_list<ActionTest> troisieme_en_premier = {
        {"C", "0", "2", "0", "0", "YC", "0", "0", "0", "0"},
        {"A", "0", "0", "0", "0", "YA", "ZA", "0", "0", "0", "0", "45"},
        {"B", "0", "0", "4", "0", "YB", "ZB", "0", "0", "0", "180", "45"},
        {"D", "0", "0", "1", "0", "-20", "6", "0", "0", "0"}};
    poser_etude(troisieme_en_premier);
    lancer(resoudre_triplet_Y_paire_Z);
    attendre(1, grY, 16);
    attendre(2, grY, -1);
    attendre(2, grZ, -1);
    attendre(3, grY, 5);
    attendre(3, grZ, -5);
    EXPECT_EQ(nb_inconnues, 0);
    EXPECT_TRUE(lignes().isEmpty());

    poser_etude({{"C", "0", "2", "0", "0", "YC", "0", "0", "0", "0"},
                 {"A", "0", "0", "0", "3", "YA", "ZA", "0", "0", "0", "45", "54,7356103172453"},
                 {"B", "0", "0", "4", "0", "YB", "ZB", "0", "0", "0", "180", "45"},
                 {"D", "0", "0", "1", "0", "-20", "2", "0", "0", "0"},
                 {"E", "0", "0", "0", "-3", "0", "0", "0", "0", "0"}});
    lancer(resoudre_triplet_Y_paire_Z);
    attendre(1, grY, 12);
    attendre(2, grY, 3);
    attendre(2, grZ, 3);
    attendre(3, grY, 5);
    attendre(3, grZ, -5);
    EXPECT_TRUE(lignes().isEmpty());
}

// Without the direction of a pair action the fallback cannot run: five
// unknowns are left for the triple's stage. phi alone does not give it: in
// the plane x = 0 the line at 45° from y may climb or fall along z (teta 0 or
// 180), and either would balance the study.
TEST_F(Cinq, PaireSinguliereSansDirection)
{
    for (auto [teta, phi] : {std::pair{"0", ""}, {"", "45"}}) {
        SCOPED_TRACE(phi);
        surface.traces.clear();
        poser_etude({{"C", "0", "2", "0", "0", "YC", "0", "0", "0", "0"},
                     {"A", "0", "0", "0", "0", "YA", "ZA", "0", "0", "0", teta, phi},
                     {"B", "0", "0", "4", "0", "YB", "ZB", "0", "0", "0", "180", "45"},
                     {"D", "0", "0", "1", "0", "-20", "6", "0", "0", "0"}});
        lancer(resoudre_triplet_Y_paire_Z);
        EXPECT_EQ(lignes(), QStringList({"Revoir les composantes des moments suivant y"}));
        EXPECT_TRUE(echec_solveur);
        EXPECT_EQ(nb_inconnues, 5);
        toujours_inconnue(2, grZ);
    }
}

// Every action at z = 0: A along (1, 1) (X = Y), B along (−1, 1) (teta 270,
// phi 315: X = −Y), the third X at C, against the load (6, −20) at x = 2. In
// the second study A's direction is (1, 1, 1) with its Z known, balanced at
// E: X = Y still.
TEST_F(Cinq, PaireSinguliereDansLePlanZConstant)
{
    const ActionTest c = {"C", "0", "2", "0", "XC", "0", "0", "0", "0", "0"};
    const ActionTest b = {"B", "4", "0", "0", "XB", "YB", "0", "0", "0", "0", "270", "315"};
    const ActionTest d = {"D", "2", "0", "0", "6", "-20", "0", "0", "0", "0"};
    const struct {
        ActionTest a;
        bool avec_e;
    } cas[] = {
        {{"A", "0", "1", "0", "XA", "YA", "0", "0", "0", "0", "90", "45"}, false},
        {{"A", "0", "1", "0", "XA", "YA", "12", "0", "0", "0", "45", "54,7356103172453"}, true},
    };
    for (const auto &k : cas) {
        if (k.avec_e)
            poser_etude({c, k.a, b, d, {"E", "0", "1", "0", "0", "0", "-12", "0", "0", "0"}});
        else
            poser_etude({c, k.a, b, d});
        lancer(resoudre_triplet_X_paire_Y);
        attendre(1, grX, -10);
        attendre(2, grX, 12);
        attendre(2, grY, 12);
        attendre(3, grX, -8);
        attendre(3, grY, 8);
        EXPECT_TRUE(lignes().isEmpty());
    }
}

// The completion by angles derives a Y of the triple from A's direction once
// the pair is known: two Y are left, for the pairs of the dispatcher; no line.
TEST_F(Cinq, LaCompletionLaisseMoinsDeTroisInconnues)
{
    poser_etude({{"A", "0", "0", "0", "0", "YA", "ZA", "0", "0", "0", "0", "45"},
                 {"B", "2", "0", "0", "0", "0", "ZB", "0", "0", "0"},
                 {"D", "1", "0", "0", "0", "YD", "0", "0", "0", "0"},
                 {"E", "0", "0", "1", "0", "YE", "0", "0", "0", "0"},
                 {"F", "1", "0", "1", "0", "2", "-4", "0", "0", "0"}});
    lancer(resoudre_triplet_Y_paire_Z);
    attendre(1, grZ, 2);
    attendre(2, grZ, 2);
    attendre(1, grY, 2);
    EXPECT_EQ(nb_inconnues, 2);
    EXPECT_FALSE(echec_solveur);
    EXPECT_TRUE(lignes().isEmpty());
}

// Two of the triple on one line of action: the pair stays recorded.
TEST_F(Cinq, TripletSingulier)
{
    poser_etude({{"A", "0", "0", "0", "0", "0", "ZA", "0", "0", "0"},
                 {"B", "2", "0", "0", "0", "0", "ZB", "0", "0", "0"},
                 {"C", "0", "0", "0", "0", "YC", "0", "0", "0", "0"},
                 {"D", "0", "5", "0", "0", "YD", "0", "0", "0", "0"},
                 {"E", "0", "0", "1", "0", "YE", "0", "0", "0", "0"},
                 {"F", "1", "0", "1", "0", "-6", "-4", "0", "0", "0"}});
    lancer(resoudre_triplet_Y_paire_Z);
    EXPECT_EQ(lignes(), QStringList({"Revoir les composantes des moments suivant x et z"}));
    EXPECT_TRUE(echec_solveur);
    attendre(1, grZ, 2);
    attendre(2, grZ, 2);
    for (int k : {3, 4, 5})
        toujours_inconnue(k, grY);
}

// The pair X at the same y (its system singular), tied to its Z by
// X = tan teta·Z where the pair action carries the triple's Z: both of them,
// the first only, the second only. Worked by hand from the six equations.
TEST_F(Cinq, PaireSinguliereLieeParTeta)
{
    const ActionTest e = {"E", "0", "1", "0", "0", "0", "ZE", "0", "0", "0"};
    const ActionTest d = {"D", "3", "1", "1", "0", "0", "-30", "0", "0", "0"};
    const ActionTest g = {"G", "0", "0", "1", "6", "0", "0", "0", "0", "0"};
    const ActionTest c = {"C", "2", "0", "0", "0", "0", "ZC", "0", "0", "0"};
    // A: 45°, B: 135°; a third Z at x = 1 against −30 at x = 3: 30 each.
    poser_etude({{"A", "0", "0", "0", "XA", "0", "ZA", "0", "0", "0", "45", "90"},
                 {"B", "4", "0", "0", "XB", "0", "ZB", "0", "0", "0", "135", "90"},
                 {"C", "1", "0", "0", "0", "0", "ZC", "0", "0", "0"},
                 {"D", "3", "0", "0", "0", "0", "-30", "0", "0", "0"}});
    lancer(resoudre_triplet_Z_paire_X);
    attendre(1, grX, 30);
    attendre(1, grZ, 30);
    attendre(2, grX, -30);
    attendre(2, grZ, 30);
    attendre(3, grZ, -30);
    EXPECT_TRUE(lignes().isEmpty());

    // The first only.
    poser_etude({{"A", "0", "0", "0", "XA", "0", "ZA", "0", "0", "0", "45", "90"},
                 {"B", "4", "0", "0", "XB", "0", "0", "0", "0", "0"}, c, e, d, g});
    lancer(resoudre_triplet_Z_paire_X);
    attendre(1, grX, -48);
    attendre(1, grZ, -48);
    attendre(2, grX, 42);
    attendre(3, grZ, 48);
    attendre(4, grZ, 30);
    EXPECT_TRUE(lignes().isEmpty());

    // The second only.
    poser_etude({{"A", "0", "0", "0", "XA", "0", "0", "0", "0", "0"},
                 {"B", "4", "0", "0", "XB", "0", "ZB", "0", "0", "0", "135", "90"}, c, e, d, g});
    lancer(resoudre_triplet_Z_paire_X);
    attendre(1, grX, 42);
    attendre(2, grX, -48);
    attendre(2, grZ, 48);
    attendre(3, grZ, -48);
    attendre(4, grZ, 30);
    EXPECT_TRUE(lignes().isEmpty());

    // Neither usable (tan 90°): the five are left, with the count's line.
    poser_etude({{"A", "0", "0", "0", "XA", "0", "ZA", "0", "0", "0", "45", "90"},
                 {"B", "4", "0", "0", "XB", "0", "ZB", "0", "0", "0", "90", "90"},
                 {"C", "1", "0", "0", "0", "0", "ZC", "0", "0", "0"},
                 {"D", "3", "0", "0", "0", "0", "-30", "0", "0", "0"}});
    lancer(resoudre_triplet_Z_paire_X);
    EXPECT_EQ(lignes(), QStringList({"Revoir les composantes des moments suivant z"}));
    EXPECT_EQ(nb_inconnues, 5);
}

// The pair Z at the same y, tied to its X (the triple) at both actions; the
// third X from the moments about z.
TEST_F(Cinq, PaireZSinguliereLieeParTeta)
{
    poser_etude({{"A", "0", "0", "0", "XA", "0", "ZA", "0", "0", "0", "45", "90"},
                 {"B", "4", "0", "0", "XB", "0", "ZB", "0", "0", "0", "135", "90"},
                 {"C", "0", "1", "0", "XC", "0", "0", "0", "0", "0"},
                 {"D", "2", "0", "0", "4", "0", "-30", "0", "0", "0"},
                 {"G", "0", "2", "0", "4", "0", "0", "0", "0", "0"}});
    lancer(resoudre_triplet_X_paire_Z);
    attendre(1, grX, 15);
    attendre(1, grZ, 15);
    attendre(2, grX, -15);
    attendre(2, grZ, 15);
    attendre(3, grX, -8);
    EXPECT_EQ(nb_inconnues, 0);
    EXPECT_TRUE(lignes().isEmpty());
}

// The pair Z at the same y, only its second action tied to its X by teta
// (65°): four unknowns from the forces along x and z and the moments about y
// and z. Every action at z = 1, so that the moments about y, less the forces
// along x, give ZC = 2, and ZB = 3 from the forces along z; the forces along
// x give XB + XD = −4 − 2·tan 65° and the moments about z XB − XD =
// −2 − 2·tan 65°. The elimination meets a pivot that only rounding keeps
// from 0: the values must still be the system's own.
TEST_F(Cinq, PaireZSinguliereUneActionLieeSansErreurDArrondi)
{
    poser_etude({{"B", "0", "-2", "1", "XB", "0", "ZB", "0", "0", "0"},
                 {"C", "1", "-2", "1", "XC", "0", "ZC", "0", "0", "0", "65", "90"},
                 {"D", "-2", "2", "1", "XD", "0", "0", "0", "0", "0"},
                 {"E", "0", "0", "1", "4", "0", "-5", "10", "2", "4"}});
    lancer(resoudre_triplet_X_paire_Z);
    const Extended t = std::tan(radians(65.0L));
    attendre(1, grX, -3 - 2 * t);
    attendre(1, grZ, 3);
    attendre(2, grX, 2 * t);
    attendre(2, grZ, 2);
    attendre(3, grX, -1);
    EXPECT_EQ(nb_inconnues, 0);
    EXPECT_TRUE(lignes().isEmpty());
}

} // namespace
