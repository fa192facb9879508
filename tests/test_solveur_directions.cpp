// Unknown resultants of known direction: each action's own direction ties
// its components, so the values found lie on the given lines, and data that
// contradict the lines are refused.
#include "tests/support/test_solveur_modules_support.h"

namespace {

using Directions = ModuleSolveur;

const QString ligne_xz = QStringLiteral("Revoir les composantes des moments suivant y ou les valeurs de téta");
const QString ligne_yz =
    QStringLiteral("Revoir les composantes des moments suivant x ou les valeurs de téta et phi");
const QString ligne_espace = QStringLiteral("Revoir les composantes des moments et les valeurs de téta et phi");

// A beam along x loaded by 30 downwards (−z) at D; A and B hold it along
// lines at 45° and 135°, both at z = 0: with the load midway each takes 15
// along z, X = Z·tan teta.
TEST_F(Directions, DeuxAppuisALaMemeHauteur)
{
    poser_etude({{"A", "0", "0", "0", "XA", "0", "ZA", "0", "0", "0", "45", "90"},
                 {"B", "4", "0", "0", "XB", "0", "ZB", "0", "0", "0", "135", "90"},
                 {"D", "2", "0", "0", "0", "0", "-30", "0", "0", "0"}});
    lancer(resoudre_paires_X_Z_par_angles);
    attendre(1, grX, 15);
    attendre(1, grZ, 15);
    attendre(2, grX, -15);
    attendre(2, grZ, 15);
    EXPECT_EQ(nb_inconnues, 0);
    EXPECT_FALSE(echec_solveur);
    EXPECT_TRUE(lignes().isEmpty());
}

// The same three-force beam as a student types it: the load at x = 2, the
// line from B at 135° meets its vertical at z = 4, so A's line runs along
// (1, 3), at 18,4349°, which the student rounds to 18,43. The lines meet only
// nearly: the study is balanced all the same, its sums at 0 as the checks
// want them, each force within the residual rule of its line.
TEST_F(Directions, AnglesArrondis)
{
    poser_etude({{"A", "1", "0", "1", "XA", "0", "ZA", "0", "0", "0", "18,43", "90"},
                 {"B", "5", "0", "1", "XB", "0", "ZB", "0", "0", "0", "135", "90"},
                 {"D", "2", "0", "1", "0", "0", "-30", "0", "0", "0"}});
    lancer(resoudre_paires_X_Z_par_angles);
    EXPECT_EQ(nb_inconnues, 0);
    EXPECT_TRUE(lignes().isEmpty());
    attendre(1, grX, 7.5L, 0.01L);
    attendre(1, grZ, 22.5L, 0.01L);
    attendre(2, grX, -7.5L, 0.01L);
    attendre(2, grZ, 7.5L, 0.01L);
    Extended x = 0, z = 0, m = 0;
    for (int k = 1; k <= 3; ++k) {
        x += valeurs_action[k][grX];
        z += valeurs_action[k][grZ];
        m += valeurs_action[k][grz] * valeurs_action[k][grX] - valeurs_action[k][grx] * valeurs_action[k][grZ];
    }
    EXPECT_NEAR(double(x), 0, 1e-9);
    EXPECT_NEAR(double(z), 0, 1e-9);
    EXPECT_NEAR(double(m), 0, 1e-9);
}

// Loads that no forces along the given lines can balance: the moments about
// y are left over whatever the supports take. Nothing is recorded.
TEST_F(Directions, DonneesContraires)
{
    const struct {
        const char *z_b, *x_d;
    } cas[] = {{"0", "1"}, {"1", "1"}};
    for (const auto &c : cas) {
        surface.traces.clear();
        poser_etude({{"A", "0", "0", "0", "XA", "0", "ZA", "0", "0", "0", "45", "90"},
                     {"B", "4", "0", c.z_b, "XB", "0", "ZB", "0", "0", "0", "135", "90"},
                     {"D", c.x_d, "0", "0", "0", "0", "-30", "0", "0", "0"}});
        lancer(resoudre_paires_X_Z_par_angles);
        EXPECT_EQ(lignes(), QStringList({ligne_xz}));
        EXPECT_TRUE(echec_solveur);
        for (int k : {1, 2}) {
            toujours_inconnue(k, grX);
            toujours_inconnue(k, grZ);
        }
    }
}

// tan teta cannot be taken at 90°, nor an angle that is not given: silent.
TEST_F(Directions, AnglesInutilisables)
{
    for (const char *teta : {"90", ""}) {
        poser_etude({{"A", "0", "0", "0", "XA", "0", "ZA", "0", "0", "0", teta, "90"},
                     {"B", "4", "0", "0", "XB", "0", "ZB", "0", "0", "0", "135", "90"},
                     {"D", "2", "0", "0", "0", "0", "-30", "0", "0", "0"}});
        lancer(resoudre_paires_X_Z_par_angles);
        EXPECT_TRUE(lignes().isEmpty());
        EXPECT_FALSE(echec_solveur);
        EXPECT_EQ(nb_inconnues, 4);
    }
}

// In the plane z = 0, A pulls towards −x and +y (teta 270, phi 315) and B
// towards +x and +y (teta 90, phi 45): X = −Y at A, X = Y at B, whatever side
// of 180 teta lies. They share a load of 20 along −y midway.
TEST_F(Directions, PlanXYDeuxCotesDe180)
{
    poser_etude({{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0", "270", "315"},
                 {"B", "4", "0", "0", "XB", "YB", "0", "0", "0", "0", "90", "45"},
                 {"D", "2", "0", "0", "0", "-20", "0", "0", "0", "0"}});
    lancer(resoudre_paires_X_Y_par_angles);
    attendre(1, grX, -10);
    attendre(1, grY, 10);
    attendre(2, grX, 10);
    attendre(2, grY, 10);
    EXPECT_TRUE(lignes().isEmpty());

    // At x = 1 the moments about z are left over.
    surface.traces.clear();
    poser_etude({{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0", "270", "315"},
                 {"B", "4", "0", "0", "XB", "YB", "0", "0", "0", "0", "90", "45"},
                 {"D", "1", "0", "0", "0", "-20", "0", "0", "0", "0"}});
    lancer(resoudre_paires_X_Y_par_angles);
    EXPECT_EQ(lignes(),
              QStringList({"Revoir les composantes des moments suivant z ou les valeurs de téta et phi"}));
    EXPECT_TRUE(echec_solveur);
    toujours_inconnue(1, grX);
}

// In the plane x = 0: A along (0, 1, 1), B along (0, 1, −1) (teta 180), a load
// of 20 along −y at z = 2 shared equally; at z = 1 the moments about x are
// left over, and the line names that axis.
TEST_F(Directions, PlanYZ)
{
    poser_etude({{"A", "0", "0", "0", "0", "YA", "ZA", "0", "0", "0", "0", "45"},
                 {"B", "0", "0", "4", "0", "YB", "ZB", "0", "0", "0", "180", "45"},
                 {"D", "0", "0", "2", "0", "-20", "0", "0", "0", "0"}});
    lancer(resoudre_paires_Y_Z_par_angles);
    attendre(1, grY, 10);
    attendre(1, grZ, 10);
    attendre(2, grY, 10);
    attendre(2, grZ, -10);
    EXPECT_TRUE(lignes().isEmpty());

    surface.traces.clear();
    poser_etude({{"A", "0", "0", "0", "0", "YA", "ZA", "0", "0", "0", "0", "45"},
                 {"B", "0", "0", "4", "0", "YB", "ZB", "0", "0", "0", "180", "45"},
                 {"D", "0", "0", "1", "0", "-20", "0", "0", "0", "0"}});
    lancer(resoudre_paires_Y_Z_par_angles);
    EXPECT_EQ(lignes(), QStringList({ligne_yz}));
    EXPECT_TRUE(echec_solveur);
    toujours_inconnue(1, grY);
    toujours_inconnue(2, grZ);
}

// A tripod: three struts from feet at y = 0 to the apex (0, 4, 0), which
// carries (−6, −48, 6). Along the struts (directions (0, 4, −3)/5, (−3, 4, 0)/5
// and (3, 4, 0)/5) they take 10, 20 and 30.
const char *const phi_strut = "36,869897645844";   // atan(3/4)
const char *const phi_strut_moins = "323,130102354156";

TEST_F(Directions, TrepiedAuxPiedsALaMemeHauteur)
{
    poser_etude({{"A", "0", "0", "3", "XA", "YA", "ZA", "0", "0", "0", "180", phi_strut},
                 {"B", "3", "0", "0", "XB", "YB", "ZB", "0", "0", "0", "270", phi_strut_moins},
                 {"C", "-3", "0", "0", "XC", "YC", "ZC", "0", "0", "0", "90", phi_strut},
                 {"S", "0", "4", "0", "-6", "-48", "6", "0", "0", "0"}});
    lancer(resoudre_triplets_X_Y_Z_par_angles);
    const Extended attendu[3][3] = {{0, 8, -6}, {-12, 16, 0}, {18, 24, 0}};
    for (int k = 1; k <= 3; ++k)
        for (int c = 0; c < 3; ++c)
            attendre(k, TGrandeur(grX + c), attendu[k - 1][c], 1e-6L);
    EXPECT_EQ(nb_inconnues, 0);
    EXPECT_TRUE(lignes().isEmpty());

    // A moment at the apex that no strut can take.
    surface.traces.clear();
    poser_etude({{"A", "0", "0", "3", "XA", "YA", "ZA", "0", "0", "0", "180", phi_strut},
                 {"B", "3", "0", "0", "XB", "YB", "ZB", "0", "0", "0", "270", phi_strut_moins},
                 {"C", "-3", "0", "0", "XC", "YC", "ZC", "0", "0", "0", "90", phi_strut},
                 {"S", "0", "4", "0", "-6", "-48", "6", "1", "0", "0"}});
    lancer(resoudre_triplets_X_Y_Z_par_angles);
    EXPECT_EQ(lignes(), QStringList({ligne_espace}));
    EXPECT_TRUE(echec_solveur);
    for (int k = 1; k <= 3; ++k)
        toujours_inconnue(k, grY);
}

} // namespace
