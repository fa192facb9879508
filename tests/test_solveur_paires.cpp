// Two unknowns of one resultant axis on two actions, from the axis sum and the
// moment equations at the origin; the line drawn when they cannot be found.
// Values worked out by hand.
#include "tests/support/test_solveur_support.h"

#include "solver/modules.h"

namespace {

using Paires = EtudeSolveur;

struct CasPaire {
    const char *nom;
    std::vector<ActionTest> actions;
    void (*routine)();
    TGrandeur g;
    int a, b;
    Extended va, vb;   // NaN: nothing recorded
    const char *ligne;   // "" when none
};

TEST_F(Paires, PaireSurUnAxe)
{
    const Extended rien = std::numeric_limits<Extended>::quiet_NaN();
    const char *y_impossible = "Equilibre impossible avec les composantes Y,Z,M,N proposées";
    const CasPaire cas[] = {
        // XA + XB = −10, 1·XA + 3·XB = −2·10 (moments about y); N leaves 0.
        {"X par M",
         {{"A", "0", "0", "1", "XA", "0", "0", "0", "0", "0"},
          {"B", "0", "0", "3", "XB", "0", "0", "0", "0", "0"},
          {"C", "0", "0", "2", "10", "0", "0", "0", "0", "0"}},
         resoudre_paire_X, grX, 1, 2, -5, -5, ""},
        // Same z: the moments about z, −1·XA − 4·XB = 2·10, with M left 0.
        {"X par N",
         {{"A", "0", "1", "2", "XA", "0", "0", "0", "0", "0"},
          {"B", "0", "4", "2", "XB", "0", "0", "0", "0", "0"},
          {"C", "0", "2", "2", "10", "0", "0", "0", "0", "0"}},
         resoudre_paire_X, grX, 1, 2, -20.0L / 3, -10.0L / 3, ""},
        // A residual on N counts as 0 within the checks' own zero, 1e-6:
        // 4e-7 is 0; 0,004 and 0,006 are not, no values of XA and XB then
        // balance the study.
        {"residu 0,0000004",
         {{"A", "0", "0", "1", "XA", "0", "0", "0", "0", "0"},
          {"B", "0", "0", "3", "XB", "0", "0", "0", "0", "0"},
          {"C", "0", "0", "2", "10", "0", "0", "0", "0", "0,0000004"}},
         resoudre_paire_X, grX, 1, 2, -5, -5, ""},
        {"residu 0,004",
         {{"A", "0", "0", "1", "XA", "0", "0", "0", "0", "0"},
          {"B", "0", "0", "3", "XB", "0", "0", "0", "0", "0"},
          {"C", "0", "0", "2", "10", "0", "0", "0", "0", "0,004"}},
         resoudre_paire_X, grX, 1, 2, rien, rien, y_impossible},
        {"residu 0,006",
         {{"A", "0", "0", "1", "XA", "0", "0", "0", "0", "0"},
          {"B", "0", "0", "3", "XB", "0", "0", "0", "0", "0"},
          {"C", "0", "0", "2", "10", "0", "0", "0", "0", "0,006"}},
         resoudre_paire_X, grX, 1, 2, rien, rien, y_impossible},
        // On one line parallel to x: no equation tells XA from XB, whatever
        // rounding makes of a third 2×2.
        {"X sur une parallele",
         {{"A", "0", "7", "25", "XA", "0", "0", "0", "0", "0"},
          {"B", "4", "7", "25", "XB", "0", "0", "0", "0", "0"},
          {"C", "10", "0", "0", "100", "0", "0", "0", "0", "0"}},
         resoudre_paire_X, grX, 1, 2, rien, rien,
         "Les 2 inconnues en X sont sur une même parallèle à x : elles ne peuvent pas être déterminées"},
        // Y: −z·Y in L; the N residual is not 0 whichever 2×2 gave the values.
        {"Y impossible",
         {{"A", "0", "0", "1", "0", "YA", "0", "0", "0", "0"},
          {"B", "0", "0", "3", "0", "YB", "0", "0", "0", "0"},
          {"C", "0", "0", "2", "0", "10", "0", "0", "0", "5"}},
         resoudre_paire_Y, grY, 1, 2, rien, rien, "Equilibre impossible avec les composantes X,Z,L,N proposées"},
        {"Y impossible par N",
         {{"A", "1", "0", "1", "0", "YA", "0", "0", "0", "0"},
          {"B", "3", "0", "1", "0", "YB", "0", "0", "0", "0"},
          {"C", "0", "0", "2", "0", "10", "0", "7", "0", "0"}},
         resoudre_paire_Y, grY, 1, 2, rien, rien, "Equilibre impossible avec les composantes X,Z,L,N proposées"},
        // Z: y·Z in L, ZA + ZB = −6, 1·ZA + 2·ZB = −3·6.
        {"Z par L",
         {{"A", "0", "1", "0", "0", "0", "ZA", "0", "0", "0"},
          {"B", "0", "2", "0", "0", "0", "ZB", "0", "0", "0"},
          {"C", "0", "3", "0", "0", "0", "6", "0", "0", "0"}},
         resoudre_paire_Z, grZ, 1, 2, 6, -12, ""},
        // The pair and the axis sum with M alone: −x·Z, ZA + ZB = −6,
        // −1·ZA − 3·ZB = 2·6 (an unknown L elsewhere does not matter).
        {"Z par M",
         {{"A", "1", "0", "0", "0", "0", "ZA", "0", "0", "0"},
          {"B", "3", "0", "0", "0", "0", "ZB", "0", "0", "0"},
          {"C", "2", "0", "0", "0", "0", "6", "LC", "0", "0"}},
         resoudre_paire_Z_par_M, grZ, 1, 2, -3, -3, ""},
        {"X par M, meme z",
         {{"A", "0", "1", "2", "XA", "0", "0", "0", "0", "0"},
          {"B", "0", "4", "2", "XB", "0", "0", "0", "0", "0"},
          {"C", "0", "2", "2", "10", "0", "0", "0", "0", "NC"}},
         resoudre_paire_X_par_M, grX, 1, 2, rien, rien,
         "Les 2 inconnues en X ne peuvent pas être déterminées par les équations en X et en M"},
    };
    for (const CasPaire &c : cas) {
        SCOPED_TRACE(c.nom);
        reprendre(c.actions);
        echec_solveur = true;   // every module lowers it on entry
        c.routine();
        const QString ligne = QString::fromUtf8(c.ligne);
        EXPECT_EQ(lignes(), ligne.isEmpty() ? QStringList() : QStringList({ligne}));
        EXPECT_EQ(echec_solveur, !ligne.isEmpty());
        const TInconnuesComposante &inconnue = inconnue_composante(c.g);
        if (std::isnan(c.va)) {
            EXPECT_TRUE(inconnue[c.a]);
            EXPECT_TRUE(inconnue[c.b]);
            // The solver values back to 0, the texts as they were.
            EXPECT_EQ(tableau_composante(c.g)[c.a], 0);
            EXPECT_EQ(tableau_composante(c.g)[c.b], 0);
            EXPECT_TRUE(composante_inconnue(c.a, c.g));
            if (!ligne.isEmpty()) {
                EXPECT_EQ(surface.traces[0].y, 315);
            }
            continue;
        }
        EXPECT_FALSE(inconnue[c.a]);
        EXPECT_FALSE(inconnue[c.b]);
        EXPECT_NEAR(double(valeurs_action[c.a][c.g]), double(c.va), 1e-9);
        EXPECT_NEAR(double(valeurs_action[c.b][c.g]), double(c.vb), 1e-9);
        EXPECT_NEAR(double(tableau_composante(c.g)[c.a]), double(c.va), 1e-9);
    }
}

// Texts at the display precision, and "memo" written.
TEST_F(Paires, TextesEtMemo)
{
    etude({{"A", "0", "0", "1", "XA", "0", "0", "0", "0", "0"},
           {"B", "0", "0", "4", "XB", "0", "0", "0", "0", "0"},
           {"C", "0", "0", "2", "10", "0", "0", "0", "0", "0"}});
    resoudre_paire_X();
    // XA + XB = −10, XA + 4·XB = −20: XB = −10/3, XA = −20/3.
    EXPECT_EQ(textes_action[1][grX], QStringLiteral("-6,67"));
    EXPECT_EQ(textes_action[2][grX], QStringLiteral("-3,33"));
    EXPECT_EQ(nb_inconnues, 0);
    lire_memo();
    EXPECT_EQ(textes_action[2][grX], QStringLiteral("-3,33"));
    EXPECT_FALSE(inconnue_X[2]);
}

TEST_F(Paires, Signalements)
{
    const struct {
        void (*routine)();
        const char *ligne;
    } cas[] = {
        {signaler_inconnue_en_trop_X, "une inconnue en trop soit en X , soit en M , soit en N"},
        {signaler_inconnue_en_trop_Y, "une inconnue en trop soit en Y , soit en L , soit en N"},
        {signaler_inconnue_en_trop_Z, "une inconnue en trop soit en Z , soit en L , soit en M"},
        {signaler_deux_inconnues_en_trop_X, "2 inconnues en trop :soit en X , soit une en M + une en N"},
        {signaler_deux_inconnues_en_trop_Y, "2 inconnues en trop :soit en Y , soit une en L + une en N"},
        {signaler_deux_inconnues_en_trop_Z, "2 inconnues en trop :soit en Z , soit une en L + une en M"},
    };
    QStringList attendu;
    for (const auto &c : cas) {
        echec_solveur = false;
        c.routine();
        EXPECT_TRUE(echec_solveur);
        attendu << QString::fromUtf8(c.ligne);
    }
    EXPECT_EQ(lignes(), attendu);
    EXPECT_EQ(surface.traces.back().y, 300 + 6 * 15);
}

} // namespace
