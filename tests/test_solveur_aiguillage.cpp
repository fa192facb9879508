// The dispatcher: which case modules its rounds reach, the lines they draw
// round after round, and its closing lines beyond six unknowns.
#include "tests/support/test_solveur_support.h"

#include "solver/aiguillage.h"

namespace {

using Aiguillage = EtudeSolveur;

// Two X whose moment equations are not satisfied: in each round the pair of
// block 1, then the search for a pair again.
TEST_F(Aiguillage, PaireEnEchecQuatreFois)
{
    etude({{"A", "1", "1", "1", "XA", "0", "0", "0", "0", "0"},
           {"B", "1", "2", "3", "XB", "0", "0", "0", "0", "0"},
           {"C", "2", "2", "2", "10", "0", "0", "0", "0", "7"}});
    // XA + XB = −10 and XA + 3·XB = −20 give −5, −5; N is then 7 − 20 + 5 + 10 = 2.
    aiguiller_resolution();
    const QString l = QStringLiteral("Equilibre impossible avec les composantes Y,Z,M,N proposées");
    EXPECT_EQ(lignes(), QStringList({l, l, l, l}));
    EXPECT_EQ(rangees(), (std::vector<int>{315, 330, 345, 360}));
    EXPECT_TRUE(echec_solveur);
    EXPECT_EQ(nb_inconnues, 2);
}

// The same pair in equilibrium: block 1 solves it in the first round.
TEST_F(Aiguillage, PaireResolue)
{
    etude({{"A", "1", "1", "1", "XA", "0", "0", "0", "0", "0"},
           {"B", "1", "1", "3", "XB", "0", "0", "0", "0", "0"},
           {"C", "2", "1", "2", "10", "0", "0", "0", "0", "0"}});
    aiguiller_resolution();
    EXPECT_TRUE(lignes().isEmpty());
    EXPECT_FALSE(echec_solveur);
    EXPECT_EQ(nb_inconnues, 0);
    EXPECT_NEAR(double(valeurs_action[1][grX]), -5, 1e-9);
    EXPECT_NEAR(double(valeurs_action[2][grX]), -5, 1e-9);
}

TEST_F(Aiguillage, InconnueEnTropDansChaqueRonde)
{
    etude({{"A", "1", "1", "1", "XA", "0", "0", "0", "MA", "0"},
           {"B", "1", "2", "3", "XB", "0", "0", "0", "0", "NB"},
           {"C", "2", "2", "2", "10", "0", "0", "0", "0", "0"}});
    aiguiller_resolution();
    const QString l = QStringLiteral("une inconnue en trop soit en X , soit en M , soit en N");
    EXPECT_EQ(lignes(), QStringList({l, l}));
    EXPECT_EQ(rangees(), (std::vector<int>{315, 330}));
    EXPECT_TRUE(echec_solveur);
    EXPECT_EQ(nb_inconnues, 4);
}

// Two X found by the search for pairs whatever the total: an unknown L of an
// action elsewhere does not enter the moments about y and z.
TEST_F(Aiguillage, PaireDecoupleeParmiDAutresInconnues)
{
    etude({{"A", "1", "0", "1", "XA", "0", "0", "LA", "0", "0"},
           {"B", "2", "0", "3", "XB", "0", "0", "LB", "0", "0"},
           {"C", "2", "0", "2", "10", "0", "0", "0", "0", "0"}});
    aiguiller_resolution();
    EXPECT_NEAR(double(valeurs_action[1][grX]), -5, 1e-9);
    EXPECT_NEAR(double(valeurs_action[2][grX]), -5, 1e-9);
    EXPECT_TRUE(inconnue_L[1]);
    EXPECT_EQ(nb_inconnues, 2);
}

// Two X and two Z tied by teta 30 and 60, an L elsewhere: only the plane case
// of known directions takes them, and its round is the last. The forces give
// XA = XB = ZA = ZB = 0, which leaves M of D, 7, alone about y.
TEST_F(Aiguillage, CasPlanDernierTour)
{
    etude({{"A", "1", "0", "3", "XA", "0", "ZA", "0", "0", "0", "30"},
           {"B", "4", "0", "2", "XB", "0", "ZB", "0", "0", "0", "60"},
           {"C", "1", "1", "1", "0", "0", "0", "LC", "0", "0"},
           {"D", "0", "0", "0", "0", "0", "0", "0", "7", "0"}});
    aiguiller_resolution();
    EXPECT_EQ(lignes(), QStringList({"Revoir les composantes des moments suivant y ou les valeurs de téta"}));
    EXPECT_TRUE(echec_solveur);
    EXPECT_EQ(nb_inconnues, 5);
}

TEST_F(Aiguillage, LignesDeFinAuDelaDeSixInconnues)
{
    const struct {
        const char *nom;
        std::vector<ActionTest> actions;
        QStringList lignes;
    } cas[] = {
        {"7",
         {{"A", "1", "1", "1", "XA", "YA", "0", "LA", "0", "0"},
          {"B", "1", "2", "3", "XB", "YB", "0", "0", "MB", "0"},
          {"C", "2", "3", "2", "XC", "0", "0", "0", "0", "0"}},
         {"Résolution non réalisée ; il me manque des données pour un système comportant plus de 6 inconnues",
          "Il est nécessaire de préciser certains angles ou de réduire le nombre d'inconnues"}},
        {"12",
         {{"A", "1", "1", "1", "XA", "YA", "ZA", "LA", "MA", "NA"},
          {"B", "1", "2", "3", "XB", "YB", "ZB", "LB", "MB", "NB"},
          {"C", "2", "3", "2", "1", "0", "0", "0", "0", "0"}},
         {"Résolution impossible ; il faut réduire le nombre d'inconnues",
          "Il est nécessaire de préciser certains angles si vous dépassez 6 inconnues"}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        reprendre(c.actions);
        aiguiller_resolution();
        EXPECT_EQ(lignes(), c.lignes);
        EXPECT_EQ(rangees(), (std::vector<int>{315, 330}));
        EXPECT_TRUE(echec_solveur);
    }
}

} // namespace
