// The resolution's passes on the study tables, and the clean-up of the
// results: values below tolerance, norms and angles of vectors now known.
#include "tests/support/test_solveur_support.h"

#include "solver/resolution.h"

namespace {

using Resolution = EtudeSolveur;

// Right after the start, one X unknown of a study in equilibrium: solved in
// the first round; nothing is drawn.
TEST_F(Resolution, UneInconnueSeule)
{
    etude({{"A", "0", "0", "0", "10", "0", "0", "0", "0", "0"},
           {"B", "0", "0", "0", "XB", "0", "0", "0", "0", "0"}});
    passes_de_resolution(surface);
    EXPECT_EQ(valeurs_action[2][grX], -10);
    EXPECT_EQ(nb_inconnues, 0);
    EXPECT_TRUE(surface.traces.empty());
    EXPECT_FALSE(resolution_impossible);
    EXPECT_FALSE(echec_solveur);
}

// What an earlier P.F.S or resolution left in the two flags says nothing of
// this study: a pair that cannot be found is no inconsistency. C pulls along
// the pair's own line (y = 7, z = 25), so that XA + XB = −100 balances every
// equation, and only the split is free. The pair's line is drawn once,
// although two steps in each of two rounds refused it.
TEST_F(Resolution, DrapeauxDUneAutreEtude)
{
    etude({{"A", "0", "7", "25", "XA", "0", "0", "0", "0", "0"},
           {"B", "4", "7", "25", "XB", "0", "0", "0", "0", "0"},
           {"C", "10", "7", "25", "100", "0", "0", "0", "0", "0"}});
    resolution_impossible = true;
    echec_solveur = true;
    passes_de_resolution(surface);
    EXPECT_FALSE(resolution_impossible);
    EXPECT_TRUE(echec_solveur);
    EXPECT_TRUE(inconnue_X[1]);
    EXPECT_TRUE(inconnue_X[2]);
    EXPECT_EQ(surface.compter(QStringLiteral("Les 2 inconnues en X sont sur une même parallèle à x : elles ne "
                                             "peuvent pas être déterminées")),
              1);
}

// XB alone about y (2·XB + 1·10 − 5·3 = 0) in the first round, ZB as much by
// teta 45; XA then alone along x, in the second round, after its check:
// −12,5, and ZA as much, where the forces along z want −5,5. The sums are
// checked once more.
TEST_F(Resolution, ToutTrouveMaisIncoherent)
{
    etude({{"A", "0", "0", "0", "XA", "0", "ZA", "0", "0", "0", "45"},
           {"B", "0", "0", "2", "XB", "0", "ZB", "0", "0", "0", "45"},
           {"C", "5", "0", "1", "10", "0", "3", "0", "0", "0"}});
    passes_de_resolution(surface);
    EXPECT_EQ(nb_inconnues, 0);
    EXPECT_EQ(valeurs_action[2][grX], 2.5L);
    EXPECT_NEAR(double(valeurs_action[1][grZ]), -12.5, 1e-12);
    EXPECT_EQ(lignes(), QStringList({"RESOLUTION IMPOSSIBLE      vérifier avant résolution",
                                     "La somme des composantes suivant z n'est pas nulle"}));
    EXPECT_TRUE(resolution_impossible);
}

// The sums give XB = 20 where B's angles (X = tan 45·Z = 10, or
// X = tan 45·|sin 90|·Y = 10) want 10: XB stays unknown, and the student
// reads which angles the data contradict.
TEST_F(Resolution, ComposanteContraireAuxAngles)
{
    struct Cas {
        ActionTest b, c;
        const char *ligne;
    };
    const Cas cas[] = {
        {{"B", "0", "0", "0", "XB", "0", "10", "0", "0", "0", "45"},
         {"C", "0", "0", "0", "-20", "0", "-10", "0", "0", "0"},
         "Equilibre impossible avec la valeur de téta proposée en B"},
        {{"B", "0", "0", "0", "XB", "10", "0", "0", "0", "0", "90", "45"},
         {"C", "0", "0", "0", "-20", "-10", "0", "0", "0", "0"},
         "Equilibre impossible avec les valeurs de téta et phi proposées en B"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.ligne);
        reprendre({c.b, c.c});
        passes_de_resolution(surface);
        EXPECT_TRUE(inconnue_X[1]);
        EXPECT_EQ(textes_action[1][grX], QStringLiteral("XB"));
        EXPECT_TRUE(lignes().contains(QString::fromUtf8(c.ligne))) << lignes().join(" | ").toStdString();
    }
}

TEST_F(Resolution, Nettoyage)
{
    etude({
        // Known 4E-7 becomes 0; an unknown keeps its name whatever its value.
        {"A", "0", "0", "0", "0,0000004", "YA", "0", "0", "0", "0"},
        // Y unknown, X and Z known, tetaR not given: tetaR from X and Z.
        {"B", "1", "0", "0", "3", "YB", "4", "0", "MB", "2"},
        // All known: the norm and both angles, the moment's too.
        {"C", "2", "0", "0", "3", "0", "4", "0", "0", "-5"},
    });
    valeurs_action[1][grY] = 4e-7L;
    nettoyer_resultats();
    EXPECT_EQ(textes_action[1][grX], QStringLiteral("0"));
    EXPECT_EQ(valeurs_action[1][grX], 0);
    EXPECT_EQ(textes_action[1][grY], QStringLiteral("YA"));
    // atan(3/4) = 36,8699°.
    EXPECT_EQ(textes_action[2][grTetaR], QStringLiteral("36,87"));
    EXPECT_NEAR(double(valeurs_action[2][grTetaR]), 36.86989764584402, 1e-12);
    EXPECT_TRUE(textes_action[2][grNormeR].isEmpty());
    // tetaM from L = 0 and N = 2: 0.
    EXPECT_EQ(textes_action[2][grTetaM], QStringLiteral("0"));
    EXPECT_EQ(textes_action[3][grNormeR], QStringLiteral("5"));
    EXPECT_EQ(textes_action[3][grTetaR], QStringLiteral("36,87"));
    EXPECT_EQ(textes_action[3][grPhiR], QStringLiteral("90"));
    // N = −5 alone: norm 5, teta 180 (towards −z), phi 90.
    EXPECT_EQ(textes_action[3][grNormeM], QStringLiteral("5"));
    EXPECT_EQ(textes_action[3][grTetaM], QStringLiteral("180"));
    EXPECT_EQ(textes_action[3][grPhiM], QStringLiteral("90"));
    // Written to "memo".
    textes_action[3][grNormeR].clear();
    lire_memo();
    EXPECT_EQ(textes_action[3][grNormeR], QStringLiteral("5"));
}

} // namespace
