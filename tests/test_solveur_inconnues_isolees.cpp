// The direct resolutions: a lone unknown of a resultant axis, a lone unknown
// of a moment equation, two components of one action tied by its angles.
// Values worked out by hand from the equations at the origin.
#include "tests/support/test_solveur_support.h"

#include "solver/inconnues_isolees.h"

#include <cmath>
#include <limits>

namespace {

using InconnuesIsolees = EtudeSolveur;

TEST_F(InconnuesIsolees, ResultanteSeule)
{
    etude({{"A", "0", "0", "0", "10", "0", "0", "0", "0", "0"},
           {"B", "1", "0", "0", "-4", "0", "0", "0", "0", "0"},
           {"C", "2", "0", "0", "XC", "0", "0", "0", "0", "0"}});
    resoudre_inconnue_seule_resultante();
    EXPECT_FALSE(inconnue_X[3]);
    EXPECT_EQ(valeurs_action[3][grX], -6);
    EXPECT_EQ(textes_action[3][grX], QStringLiteral("-6"));
    EXPECT_EQ(nb_inconnues, 0);
    // Written to "memo".
    valeurs_action[3][grX] = 0;
    lire_memo();
    EXPECT_EQ(valeurs_action[3][grX], -6);
}

// X of A found, its direction (teta 90, phi 45) gives Y of A = X: the Y step
// then sums it. Without it YC would read 10 instead of 20.
TEST_F(InconnuesIsolees, CeQueLaCompletionTrouveCompteALAxeSuivant)
{
    etude({{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0", "90", "45"},
           {"B", "1", "0", "0", "30", "10", "0", "0", "0", "0"},
           {"C", "2", "0", "0", "0", "YC", "0", "0", "0", "0"}});
    resoudre_inconnue_seule_resultante();
    EXPECT_NEAR(double(valeurs_action[1][grX]), -30, 1e-12);
    EXPECT_NEAR(double(valeurs_action[1][grY]), -30, 1e-9);
    EXPECT_NEAR(double(valeurs_action[3][grY]), 20, 1e-9);
    EXPECT_EQ(nb_inconnues, 0);
}

// x: L + y·Z − z·Y. An unknown Y at z = 0 does not enter it: L alone is.
TEST_F(InconnuesIsolees, MomentSeul)
{
    etude({{"A", "0", "0", "0", "0", "YA", "0", "LA", "0", "0"},
           {"B", "10", "0", "0", "0", "YB", "0", "0", "0", "0"},
           {"C", "5", "2", "0", "0", "-100", "3", "0", "0", "0"}});
    resoudre_inconnue_seule_moment();
    // x: 2·3 + LA = 0.
    EXPECT_FALSE(inconnue_L[1]);
    EXPECT_EQ(valeurs_action[1][grL], -6);
    // z: 10·YB + 5·(−100) = 0; YA at x = 0 does not enter it.
    EXPECT_EQ(valeurs_action[2][grY], 50);
    EXPECT_TRUE(inconnue_Y[1]);
    EXPECT_EQ(textes_action[1][grY], QStringLiteral("YA"));
    EXPECT_EQ(nb_inconnues, 1);
}

TEST_F(InconnuesIsolees, DeuxMomentsInconnusNeDonnentRien)
{
    etude({{"A", "0", "0", "0", "0", "0", "0", "LA", "0", "0"},
           {"B", "10", "1", "0", "0", "0", "5", "LB", "0", "0"}});
    resoudre_inconnue_seule_moment();
    EXPECT_TRUE(inconnue_L[1]);
    EXPECT_TRUE(inconnue_L[2]);
    EXPECT_EQ(nb_inconnues, 2);
}

// Two resultant components of one action A in one moment equation, tied by
// its given angles; B carries the known moment S; C, at the origin, carries
// unknowns that enter no moment equation and keep the axis counts at 2.
// A value NaN: both stay unknown.
struct CasLien {
    const char *nom;
    const char *x, *y, *z, *X, *Y, *Z, *teta, *phi;
    const char *L, *M, *N;   // of B
    TGrandeur resolue;
    Extended valeur;
    TGrandeur derivee;
    Extended valeur_derivee;
};

TEST_F(InconnuesIsolees, DeuxComposantesLieesParLesAngles)
{
    // teta 225, phi 300: Z = r·Y with r = |sin 300|·cos 225 / cos 300 = −1,2247;
    // D = 2·r − 1 = −3,4495.
    const Extended r225 = std::sin(radians(300)) * -1 * std::cos(radians(225)) / std::cos(radians(300));
    const Extended y225 = -4 / (2 * r225 - 1);
    const Extended r3599 = std::cos(radians(359.9L));
    const Extended rien = std::numeric_limits<Extended>::quiet_NaN();
    const CasLien cas[] = {
        // x: D = y·|sin phi|·cos teta / cos phi − z = 2 − 1.
        {"x teta 0", "0", "2", "1", "XA", "YA", "ZA", "0", "45", "4", "0", "0", grY, -4, grZ, -4},
        {"x teta 180", "0", "2", "1", "XA", "YA", "ZA", "180", "45", "4", "0", "0", grY, 4.0L / 3, grZ, -4.0L / 3},
        {"x teta 225", "0", "2", "1", "XA", "YA", "ZA", "225", "300", "4", "0", "0", grY, y225, grZ, r225 * y225},
        // Just below 360 the sign is that of teta 0, not of 180.
        {"x teta 359,9", "0", "2", "1", "XA", "YA", "ZA", "359,9", "315", "4", "0", "0", grY, -4 / (2 * r3599 - 1),
         grZ, r3599 * -4 / (2 * r3599 - 1)},
        // y: X = tan teta·Z, D = z·tan teta − x.
        {"y", "3", "0", "2", "XA", "0", "ZA", "30", "", "0", "4", "0", grZ, -4 / (2 * std::tan(radians(30)) - 3), grX,
         std::tan(radians(30)) * -4 / (2 * std::tan(radians(30)) - 3)},
        // z: X = Y·|sin phi|·sin teta / cos phi, D = x − y·1 (Z of A, alone in
        // the x equation, is found there first as 0).
        {"z", "3", "2", "0", "XA", "YA", "ZA", "90", "45", "0", "0", "4", grY, -4, grX, -4},
        // A's line meets the axis: D is 0, whatever rounding leaves of it, and
        // nothing is recorded, neither a huge value (S = 4 cannot be balanced)
        // nor a 0 (S = 0 leaves them free).
        {"x, droite qui coupe l'axe", "0", "2", "2", "0", "YA", "ZA", "0", "45", "4", "0", "0", grY, rien, grZ, rien},
        {"y, droite qui coupe l'axe", "3", "0", "3", "XA", "0", "ZA", "45", "", "0", "0", "0", grZ, rien, grX, rien},
        {"z, droite qui coupe l'axe", "3", "3", "0", "XA", "YA", "0", "90", "45", "0", "0", "4", grY, rien, grX, rien},
    };
    for (const CasLien &c : cas) {
        SCOPED_TRACE(c.nom);
        reprendre({{"A", c.x, c.y, c.z, c.X, c.Y, c.Z, "0", "0", "0", c.teta, c.phi},
               {"B", "0", "0", "0", "0", "0", "0", c.L, c.M, c.N},
               {"C", "0", "0", "0", "XC", "YC", "ZC", "0", "0", "0"}});
        resoudre_inconnue_seule_moment();
        if (std::isnan(c.valeur)) {
            for (TGrandeur g : {c.resolue, c.derivee})
                EXPECT_TRUE(inconnue_composante(g)[1] && composante_inconnue(1, g))
                    << textes_action[1][g].toStdString();
            continue;
        }
        EXPECT_NEAR(double(valeurs_action[1][c.resolue]), double(c.valeur), 1e-9);
        EXPECT_NEAR(double(valeurs_action[1][c.derivee]), double(c.valeur_derivee), 1e-9);
        EXPECT_FALSE(inconnue_composante(c.resolue)[1]);
        EXPECT_FALSE(inconnue_composante(c.derivee)[1]);
        // The unknowns at the origin stay (but a lone Y of C, when Y of A is known).
        EXPECT_TRUE(inconnue_X[3] && inconnue_Z[3]);
    }
}

} // namespace
