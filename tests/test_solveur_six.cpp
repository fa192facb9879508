// Six unknowns: three actions of known direction in one coordinate plane,
// and two unknowns on each axis.
#include "tests/support/test_solveur_modules_support.h"

namespace {

using Six = ModuleSolveur;

// In the plane y = 0, a load of 30 along −z at x = 1 held by three lines:
// A at 45° (Z = X), B at 135° (Z = −X) and C along x (teta 90, Z = 0).
// Moments about y: 4·Z(B) = 30, so Z(B) = 7,5; then Z(A) = 22,5 and
// X(C) = −X(A) − X(B) = −15.
TEST_F(Six, TroisDirectionsDansLePlanXZ)
{
    poser_etude({{"A", "0", "0", "0", "XA", "0", "ZA", "0", "0", "0", "45", "90"},
                 {"B", "4", "0", "0", "XB", "0", "ZB", "0", "0", "0", "135", "90"},
                 {"C", "2", "0", "0", "XC", "0", "ZC", "0", "0", "0", "90", "90"},
                 {"D", "1", "0", "0", "0", "0", "-30", "0", "0", "0"}});
    lancer(resoudre_triplets_X_Z_par_angles);
    attendre(1, grX, 22.5L);
    attendre(1, grZ, 22.5L);
    attendre(2, grX, -7.5L);
    attendre(2, grZ, 7.5L);
    attendre(3, grX, -15);
    attendre(3, grZ, 0);
    EXPECT_EQ(nb_inconnues, 0);
    EXPECT_TRUE(lignes().isEmpty());
}

// Not exactly plane (an N of 0,001), or a line along z (sin teta 0): silent.
TEST_F(Six, PlanXZNonApplicable)
{
    const struct {
        const char *n_d, *teta_c;
    } cas[] = {{"0,001", "90"}, {"0", "0"}};
    for (const auto &c : cas) {
        poser_etude({{"A", "0", "0", "0", "XA", "0", "ZA", "0", "0", "0", "45", "90"},
                     {"B", "4", "0", "0", "XB", "0", "ZB", "0", "0", "0", "135", "90"},
                     {"C", "2", "0", "0", "XC", "0", "ZC", "0", "0", "0", c.teta_c, "90"},
                     {"D", "1", "0", "0", "0", "0", "-30", "0", "0", c.n_d}});
        lancer(resoudre_triplets_X_Z_par_angles);
        EXPECT_TRUE(lignes().isEmpty());
        EXPECT_FALSE(echec_solveur);
        EXPECT_EQ(nb_inconnues, 6);
    }
}

// Two lines that are one: the system is singular, in each plane.
TEST_F(Six, DeuxLignesConfondues)
{
    const struct {
        void (*module)();
        std::initializer_list<ActionTest> etude;
        TGrandeur premiere;
        const char *ligne;
    } cas[] = {
        {resoudre_triplets_X_Z_par_angles,
         {{"A", "0", "0", "0", "XA", "0", "ZA", "0", "0", "0", "45", "90"},
          {"B", "0", "0", "0", "XB", "0", "ZB", "0", "0", "0", "45", "90"},
          {"C", "2", "0", "0", "XC", "0", "ZC", "0", "0", "0", "90", "90"},
          {"D", "1", "0", "0", "0", "0", "-30", "0", "0", "0"}},
         grX, "3 inconnues en X mais 2 équations identiques sur 3"},
        {resoudre_triplets_X_Y_par_angles,
         {{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0", "90", "45"},
          {"B", "0", "0", "0", "XB", "YB", "0", "0", "0", "0", "90", "45"},
          {"C", "2", "0", "0", "XC", "YC", "0", "0", "0", "0", "90", "90"},
          {"D", "1", "0", "0", "0", "-20", "0", "0", "0", "0"}},
         grX, "3 inconnues en X mais 2 équations identiques sur 3"},
        {resoudre_triplets_Y_Z_par_angles,
         {{"A", "0", "0", "0", "0", "YA", "ZA", "0", "0", "0", "0", "45"},
          {"B", "0", "0", "0", "0", "YB", "ZB", "0", "0", "0", "0", "45"},
          {"C", "0", "2", "0", "0", "YC", "ZC", "0", "0", "0", "0", "0"},
          {"D", "0", "0", "1", "0", "-20", "6", "0", "0", "0"}},
         grY, "3 inconnues en y mais 2 équations identiques sur 3"},
    };
    for (const auto &c : cas) {
        surface.traces.clear();
        poser_etude(c.etude);
        lancer(c.module);
        EXPECT_EQ(lignes(), QStringList({QString::fromUtf8(c.ligne)}));
        EXPECT_TRUE(echec_solveur);
        for (int k = 1; k <= 3; ++k)
            toujours_inconnue(k, c.premiere);
    }
}

// In the plane z = 0, a load (6, −20) at x = 1: A along (−1, 1) (teta 270,
// phi 315: Y = −X), B along (1, 1) (Y = X), C along x. Moments about z:
// 4·Y(B) = 20; then X(A) = −15 from the forces along y and X(C) = 4.
TEST_F(Six, TroisDirectionsDansLePlanXY)
{
    poser_etude({{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0", "270", "315"},
                 {"B", "4", "0", "0", "XB", "YB", "0", "0", "0", "0", "90", "45"},
                 {"C", "2", "0", "0", "XC", "YC", "0", "0", "0", "0", "90", "90"},
                 {"D", "1", "0", "0", "6", "-20", "0", "0", "0", "0"}});
    lancer(resoudre_triplets_X_Y_par_angles);
    attendre(1, grX, -15);
    attendre(1, grY, 15);
    attendre(2, grX, 5);
    attendre(2, grY, 5);
    attendre(3, grX, 4);
    attendre(3, grY, 0);
    EXPECT_TRUE(lignes().isEmpty());
}

// In the plane x = 0, a load (−20, 6) along (y, z) at z = 1: A along (1, 1)
// (Z = Y), B along (1, −1) (teta 180: Z = −Y), C along y. Moments about x:
// −4·Y(B) + 20 = 0; the forces along z then give Y(A) = −1.
TEST_F(Six, TroisDirectionsDansLePlanYZ)
{
    poser_etude({{"A", "0", "0", "0", "0", "YA", "ZA", "0", "0", "0", "0", "45"},
                 {"B", "0", "0", "4", "0", "YB", "ZB", "0", "0", "0", "180", "45"},
                 {"C", "0", "2", "0", "0", "YC", "ZC", "0", "0", "0", "0", "0"},
                 {"D", "0", "0", "1", "0", "-20", "6", "0", "0", "0"}});
    lancer(resoudre_triplets_Y_Z_par_angles);
    attendre(1, grY, -1);
    attendre(1, grZ, -1);
    attendre(2, grY, 5);
    attendre(2, grZ, -5);
    attendre(3, grY, 16);
    attendre(3, grZ, 0);
    EXPECT_TRUE(lignes().isEmpty());
}

// Two unknowns on each axis, on six actions, and a load (6, −12, 18) at
// (1, 1, 1): the six equations at once.
TEST_F(Six, DeuxInconnuesSurChaqueAxe)
{
    poser_etude({{"A", "0", "0", "0", "XA", "0", "0", "0", "0", "0"},
                 {"B", "0", "2", "0", "XB", "0", "0", "0", "0", "0"},
                 {"C", "1", "0", "0", "0", "YC", "0", "0", "0", "0"},
                 {"D", "0", "0", "3", "0", "YD", "0", "0", "0", "0"},
                 {"E", "1", "2", "0", "0", "0", "ZE", "0", "0", "0"},
                 {"F", "0", "1", "0", "0", "0", "ZF", "0", "0", "0"},
                 {"G", "1", "1", "1", "6", "-12", "18", "0", "0", "0"}});
    lancer(resoudre_paires_X_Y_Z);
    attendre(1, grX, -3);
    attendre(2, grX, -3);
    attendre(3, grY, 12);
    attendre(4, grY, 0);
    attendre(5, grZ, -12);
    attendre(6, grZ, -6);
    EXPECT_EQ(nb_inconnues, 0);
    EXPECT_TRUE(lignes().isEmpty());

    // The two X at one point: their columns are equal.
    surface.traces.clear();
    poser_etude({{"A", "0", "0", "0", "XA", "0", "0", "0", "0", "0"},
                 {"B", "0", "0", "0", "XB", "0", "0", "0", "0", "0"},
                 {"C", "1", "0", "0", "0", "YC", "0", "0", "0", "0"},
                 {"D", "0", "0", "3", "0", "YD", "0", "0", "0", "0"},
                 {"E", "1", "2", "0", "0", "0", "ZE", "0", "0", "0"},
                 {"F", "0", "1", "0", "0", "0", "ZF", "0", "0", "0"},
                 {"G", "1", "1", "1", "6", "-12", "18", "0", "0", "0"}});
    lancer(resoudre_paires_X_Y_Z);
    EXPECT_EQ(lignes(),
              QStringList({"Le Système d'équations obtenu ne comportant pas 6 équations différentes"}));
    EXPECT_TRUE(echec_solveur);
    toujours_inconnue(1, grX);
    toujours_inconnue(6, grZ);
}

// Two ball joints: the force along their line is free, whatever the load.
// Rounding leaves the six equations a pivot that is not exactly 0; they are
// dependent all the same, and nothing is recorded.
TEST_F(Six, DeuxRotules)
{
    poser_etude({{"A", "1", "2", "3", "XA", "YA", "ZA", "0", "0", "0"},
                 {"B", "4", "-1", "2", "XB", "YB", "ZB", "0", "0", "0"},
                 {"K", "-2,5", "1,5", "3,5", "-7", "2", "-13,5", "17,25", "75,75", "4,5"}});
    lancer(resoudre_paires_X_Y_Z);
    EXPECT_EQ(lignes(),
              QStringList({"Le Système d'équations obtenu ne comportant pas 6 équations différentes"}));
    for (int k : {1, 2})
        for (TGrandeur g : {grX, grY, grZ})
            toujours_inconnue(k, g);
}

} // namespace
