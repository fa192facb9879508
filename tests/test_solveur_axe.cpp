// Three parallel unknown forces, and a pair of parallel unknown forces with
// one unknown moment: worked studies solved by hand, and the refusals.
#include "tests/support/test_solveur_modules_support.h"

#include "study/fichiers.h"

namespace {

using Axe = ModuleSolveur;

// A unit force of the axis, at each corner of a unit square in the plane of
// the two other axes; the three unknowns at the three other corners.
TEST_F(Axe, TroisInconnuesSurUnAxe)
{
    const struct {
        void (*module)();
        TGrandeur g;
        std::initializer_list<ActionTest> etude;
    } cas[] = {
        // X: the moments about y (z·X) and about z (−y·X).
        {resoudre_triplet_X, grX,
         {{"A", "0", "0", "0", "XA", "0", "0", "0", "0", "0"},
          {"B", "0", "1", "0", "XB", "0", "0", "0", "0", "0"},
          {"C", "0", "0", "1", "XC", "0", "0", "0", "0", "0"},
          {"D", "0", "1", "1", "10", "0", "0", "0", "0", "0"}}},
        // Y: about x (−z·Y) and about z (x·Y).
        {resoudre_triplet_Y, grY,
         {{"A", "0", "0", "0", "0", "YA", "0", "0", "0", "0"},
          {"B", "0", "0", "1", "0", "YB", "0", "0", "0", "0"},
          {"C", "1", "0", "0", "0", "YC", "0", "0", "0", "0"},
          {"D", "1", "0", "1", "0", "10", "0", "0", "0", "0"}}},
        // Z: about x (y·Z) and about y (−x·Z).
        {resoudre_triplet_Z, grZ,
         {{"A", "0", "0", "0", "0", "0", "ZA", "0", "0", "0"},
          {"B", "1", "0", "0", "0", "0", "ZB", "0", "0", "0"},
          {"C", "0", "1", "0", "0", "0", "ZC", "0", "0", "0"},
          {"D", "1", "1", "0", "0", "0", "10", "0", "0", "0"}}},
    };
    for (const auto &c : cas) {
        poser_etude(c.etude);
        lancer(c.module);
        // The sum gives the first: 10 − (−10) − (−10) − 10.
        attendre(1, c.g, 10);
        attendre(2, c.g, -10);
        attendre(3, c.g, -10);
        EXPECT_EQ(nb_inconnues, 0);
        EXPECT_FALSE(echec_solveur);
        EXPECT_TRUE(lignes().isEmpty());
    }
    // "memo" holds them.
    lire_memo();
    EXPECT_EQ(textes_action[1][grZ], QStringLiteral("10"));
    EXPECT_EQ(textes_action[3][grZ], QStringLiteral("-10"));
}

// Two of the three on one line of action: the system is singular.
TEST_F(Axe, TroisInconnuesDontDeuxSurUneMemeLigne)
{
    poser_etude({{"A", "0", "0", "0", "XA", "0", "0", "0", "0", "0"},
                 {"B", "5", "0", "0", "XB", "0", "0", "0", "0", "0"},
                 {"C", "0", "0", "1", "XC", "0", "0", "0", "0", "0"},
                 {"D", "0", "1", "1", "10", "0", "0", "0", "0", "0"}});
    lancer(resoudre_triplet_X);
    EXPECT_EQ(lignes(), QStringList({"3 inconnues en X mais 2 équations identiques sur 3"}));
    EXPECT_EQ(surface.traces[0].y, 215);
    EXPECT_TRUE(echec_solveur);
    for (int k = 1; k <= 3; ++k)
        toujours_inconnue(k, grX);
}

// B's resultant has its Z known and its direction given: its X lies on that
// line. At teta 225 the line holds the X of the equilibrium (X = Z·tan teta
// = −10); at teta 135 it does not, and nothing is recorded off the line.
TEST_F(Axe, TroisInconnuesDontUneDeDirectionDonnee)
{
    for (const char *teta : {"225", "135"}) {
        SCOPED_TRACE(teta);
        surface.traces.clear();
        poser_etude({{"A", "0", "0", "0", "XA", "0", "0", "0", "0", "0"},
                     {"B", "0", "1", "0", "XB", "0", "-10", "0", "0", "0", teta},
                     {"C", "0", "0", "1", "XC", "0", "0", "0", "0", "0"},
                     {"D", "0", "1", "1", "10", "0", "10", "0", "0", "0"}});
        lancer(resoudre_triplet_X);
        if (QString::fromUtf8(teta) == QStringLiteral("225")) {
            attendre(1, grX, 10);
            attendre(2, grX, -10);
            attendre(3, grX, -10);
            EXPECT_TRUE(lignes().isEmpty());
        } else {
            EXPECT_EQ(lignes(), QStringList({"3 inconnues en X mais 2 équations identiques sur 3"}));
            EXPECT_TRUE(echec_solveur);
            for (int k = 1; k <= 3; ++k)
                toujours_inconnue(k, grX);
        }
    }
}

// A pair along one axis from its force equation and a moment equation, then
// the moment from its own equation with the pair known. A known force of 6 at
// D balances them: the pair takes −3 each, by the lever arms 0 and 2.
TEST_F(Axe, PaireEtUnMomentInconnu)
{
    const struct {
        void (*module)();
        TGrandeur paire, moment;
        Extended valeur_moment;
        std::initializer_list<ActionTest> etude;
    } cas[] = {
        // Moments about z give the pair (−y·X); about y, M + z·X: M = −6.
        {resoudre_paire_X_puis_M, grX, grM, -6,
         {{"A", "0", "0", "0", "XA", "0", "0", "0", "0", "0"},
          {"B", "0", "2", "0", "XB", "0", "0", "0", "0", "0"},
          {"C", "0", "0", "0", "0", "0", "0", "0", "MC", "0"},
          {"D", "0", "1", "1", "6", "0", "0", "0", "0", "0"}}},
        // About y (z·X); about z, N − y·X: N = 6.
        {resoudre_paire_X_puis_N, grX, grN, 6,
         {{"A", "0", "0", "0", "XA", "0", "0", "0", "0", "0"},
          {"B", "0", "0", "2", "XB", "0", "0", "0", "0", "0"},
          {"C", "0", "0", "0", "0", "0", "0", "0", "0", "NC"},
          {"D", "0", "1", "1", "6", "0", "0", "0", "0", "0"}}},
        // About z (x·Y); about x, L − z·Y: L = 6.
        {resoudre_paire_Y_puis_L, grY, grL, 6,
         {{"A", "0", "0", "0", "0", "YA", "0", "0", "0", "0"},
          {"B", "2", "0", "0", "0", "YB", "0", "0", "0", "0"},
          {"C", "0", "0", "0", "0", "0", "0", "LC", "0", "0"},
          {"D", "1", "0", "1", "0", "6", "0", "0", "0", "0"}}},
        // About x (−z·Y); about z, N + x·Y: N = −6.
        {resoudre_paire_Y_puis_N, grY, grN, -6,
         {{"A", "0", "0", "0", "0", "YA", "0", "0", "0", "0"},
          {"B", "0", "0", "2", "0", "YB", "0", "0", "0", "0"},
          {"C", "0", "0", "0", "0", "0", "0", "0", "0", "NC"},
          {"D", "1", "0", "1", "0", "6", "0", "0", "0", "0"}}},
        // About y (−x·Z); about x, L + y·Z: L = −6.
        {resoudre_paire_Z_puis_L, grZ, grL, -6,
         {{"A", "0", "0", "0", "0", "0", "ZA", "0", "0", "0"},
          {"B", "2", "0", "0", "0", "0", "ZB", "0", "0", "0"},
          {"C", "0", "0", "0", "0", "0", "0", "LC", "0", "0"},
          {"D", "1", "1", "0", "0", "0", "6", "0", "0", "0"}}},
        // About x (y·Z); about y, M − x·Z: M = 6.
        {resoudre_paire_Z_puis_M, grZ, grM, 6,
         {{"A", "0", "0", "0", "0", "0", "ZA", "0", "0", "0"},
          {"B", "0", "2", "0", "0", "0", "ZB", "0", "0", "0"},
          {"C", "0", "0", "0", "0", "0", "0", "0", "MC", "0"},
          {"D", "1", "1", "0", "0", "0", "6", "0", "0", "0"}}},
    };
    for (const auto &c : cas) {
        poser_etude(c.etude);
        lancer(c.module);
        attendre(1, c.paire, -3);
        attendre(2, c.paire, -3);
        attendre(3, c.moment, c.valeur_moment);
        EXPECT_EQ(nb_inconnues, 0);
        EXPECT_FALSE(echec_solveur);
        EXPECT_TRUE(lignes().isEmpty());
    }
}

// The pair at the same lever arm: nothing is recorded, not even the moment.
TEST_F(Axe, PaireSingulierePuisMoment)
{
    const struct {
        void (*module)();
        const char *y_b, *z_b;
        const char *ligne;
    } cas[] = {
        {resoudre_paire_X_puis_M, "0", "5", "Revoir les composantes de la résultante suivant x . ."},
        {resoudre_paire_X_puis_N, "5", "0", "Revoir les composantes de la résultante suivant x"},
    };
    for (const auto &c : cas) {
        surface.traces.clear();
        poser_etude({{"A", "0", "0", "0", "XA", "0", "0", "0", "0", "0"},
                     {"B", "0", c.y_b, c.z_b, "XB", "0", "0", "0", "0", "0"},
                     {"C", "0", "0", "0", "0", "0", "0", "0", "MC", "NC"},
                     {"D", "0", "1", "1", "6", "0", "0", "0", "0", "0"}});
        lancer(c.module);
        EXPECT_EQ(lignes(), QStringList({QString::fromUtf8(c.ligne)}));
        EXPECT_TRUE(echec_solveur);
        toujours_inconnue(1, grX);
        toujours_inconnue(2, grX);
        toujours_inconnue(3, grM);
        toujours_inconnue(3, grN);
    }
}

} // namespace
