// The regroup of known actions into one action at a point, and the offer to
// restore the snapshot.
#include "tests/support/test_statique_support.h"

#include "statics/regroupement.h"

namespace {

class Regroupement : public EtudeStatique {
protected:
    // Actions sol, cable and moteur on the beam.
    void trois_actions()
    {
        poser_etude({{"A", "0", "0", "0", "0", "100", "0", "0", "0", "0", {}, {}, "sol", "poutre"},
                     {"B", "100", "0", "0", "50", "-20", "0", "0", "0", "0", {}, {}, "cable", "poutre"},
                     {"C", "50", "0", "0", "0", "-80", "0", "0", "0", "30", {}, {}, "moteur", "poutre"}});
    }
    // The choice "Quelles actions ?": the known actions, and those ticked.
    void choisir(std::initializer_list<int> actions)
    {
        for (int k = 1; k <= 12; ++k) {
            action_connue[k] = k <= nb_actions && !inconnue_X[k] && !inconnue_Y[k] && !inconnue_Z[k]
                && !inconnue_L[k] && !inconnue_M[k] && !inconnue_N[k];
            action_regroupee[k] = false;
        }
        for (int k : actions)
            action_regroupee[k] = true;
    }
    void attendre_textes(int s, std::initializer_list<std::pair<TGrandeur, QString>> textes)
    {
        for (const auto &[g, t] : textes)
            EXPECT_EQ(textes_action[s][g], t) << "grandeur " << g;
    }
};

} // namespace

// sol and moteur regrouped at A: R = (0, 100 − 80, 0); at A the moteur's moment
// 30 plus AC ∧ R_C = (50, 0, 0) ∧ (0, −80, 0) = −4000 about z.
TEST_F(Regroupement, EnPartieAuPointDUneAction)
{
    trois_actions();
    choisir({1, 3});
    lettre_point_choisi = QStringLiteral("A");
    EXPECT_EQ(regrouper_actions(0, 0, 0), 2);
    ASSERT_EQ(nb_actions, 2);
    EXPECT_EQ(nom_dequoi[1], QStringLiteral("cable"));
    EXPECT_EQ(textes_action[1][grX], QStringLiteral("50"));
    EXPECT_EQ(nom_dequoi[2], QStringLiteral("sol/poutre+moteur/poutre"));
    EXPECT_EQ(nom_surquoi[2], QStringLiteral("Système isolé"));
    EXPECT_EQ(commentaire_action[2], QStringLiteral("Somme d'actions connues au point A"));
    EXPECT_EQ(lettre_localisation[2], QStringLiteral("A"));
    EXPECT_EQ(lettre_point_reduction[2], QStringLiteral("A"));
    attendre_textes(2, {{grX, "0"}, {grY, "20"}, {grZ, "0"}, {grL, "0"}, {grM, "0"},
                        {grN, "-3970"}, {grx, "0"}, {gry, "0"}, {grz, "0"},
                        {grOM, "0"}, {grTeta, "0"}, {grPhi, "0"},
                        {grNormeR, "20"}, {grTetaR, "0"}, {grPhiR, "0"},
                        {grNormeM, "3970"}, {grTetaM, "180"}, {grPhiM, "90"}});
    EXPECT_EQ(valeurs_action[2][grN], -3970);
    EXPECT_FALSE(inconnue_X[2] || inconnue_Y[2] || inconnue_Z[2] || inconnue_L[2]
                 || inconnue_M[2] || inconnue_N[2]);
}

// The three at another point P (10, 0, 0): R = (50, 0, 0) and the moment about
// z −10·100 + 90·(−20) + 30 + 40·(−80) = −5970.
TEST_F(Regroupement, ToutesEnUnAutrePoint)
{
    trois_actions();
    choisir({1, 2, 3});
    lettre_point_choisi = QStringLiteral("P");
    EXPECT_EQ(regrouper_actions(10, 0, 0), 1);
    ASSERT_EQ(nb_actions, 1);
    EXPECT_EQ(nom_dequoi[1], QStringLiteral("sol/poutre+cable/poutre+moteur/poutre").left(40));
    EXPECT_EQ(commentaire_action[1], QStringLiteral("Somme d'actions connues au point P"));
    attendre_textes(1, {{grX, "50"}, {grY, "0"}, {grZ, "0"}, {grN, "-5970"},
                        {grx, "10"}, {grOM, "10"}, {grTeta, "90"}, {grPhi, "90"},
                        {grNormeR, "50"}, {grTetaR, "90"}, {grPhiR, "90"},
                        {grNormeM, "5970"}, {grTetaM, "180"}, {grPhiM, "90"}});
}

// Moments in space: at P (1, 1, 1), M_P = Σ (M_A + PA ∧ R).
TEST_F(Regroupement, MomentsDansLEspace)
{
    poser_etude({{"A", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
                 {"B", "-2", "0", "5", "1", "-3", "2", "0", "1", "-1"}});
    choisir({1, 2});
    lettre_point_choisi = QStringLiteral("Q");
    ASSERT_EQ(regrouper_actions(1, 1, 1), 1);
    const TValeursAction &v = valeurs_action[1];
    EXPECT_EQ(v[grX], 5);
    EXPECT_EQ(v[grY], 2);
    EXPECT_EQ(v[grZ], 8);
    EXPECT_EQ(v[grL], 13);
    EXPECT_EQ(v[grM], 27);
    EXPECT_EQ(v[grN], 14);
    EXPECT_EQ(textes_action[1][grNormeR], QStringLiteral("9,64"));
    EXPECT_EQ(textes_action[1][grNormeM], QStringLiteral("33,08"));
}

// Of five actions, 2 and 4 regrouped at the point of 2: the others keep their
// order, the new action last.
TEST_F(Regroupement, OrdreDesActionsRestantes)
{
    std::vector<ActionTest> actions;
    for (int k = 1; k <= 5; ++k) {
        const QString p(QChar('A' + k - 1));
        poser_action(k, {p, QString::number(k), "0", "0", "1", "0", "0", "0", "0", "0", {}, {},
                         "d" + QString::number(k), "s" + QString::number(k)});
    }
    nb_actions = 5;
    choisir({2, 4});
    lettre_point_choisi = QStringLiteral("B");
    EXPECT_EQ(regrouper_actions(2, 0, 0), 4);
    ASSERT_EQ(nb_actions, 4);
    EXPECT_EQ(nom_dequoi[1], QStringLiteral("d1"));
    EXPECT_EQ(nom_dequoi[2], QStringLiteral("d3"));
    EXPECT_EQ(nom_dequoi[3], QStringLiteral("d5"));
    EXPECT_EQ(lettre_point_reduction[3], QStringLiteral("E"));
    EXPECT_EQ(valeurs_action[3][grx], 5);
    EXPECT_EQ(nom_dequoi[4], QStringLiteral("d2/s2+d4/s4"));
    EXPECT_EQ(lettre_point_reduction[4], QStringLiteral("B"));
    // Two forces of 1 along x on the x axis: no moment.
    EXPECT_EQ(textes_action[4][grX], QStringLiteral("2"));
    EXPECT_EQ(textes_action[4][grN], QStringLiteral("0"));
}

// F and −F at A and B regrouped at A: no resultant, the moment AB ∧ (−F).
// Sums below 1e-6 are exactly 0: 0,1 + 0,2 − 0,3 along x.
TEST_F(Regroupement, ForcesOpposees)
{
    poser_etude({{"A", "0", "0", "0", "0,1", "10", "0", "0", "0", "0"},
                 {"B", "30", "0", "0", "0,2", "-10", "0", "0", "0", "0"},
                 {"C", "0", "0", "0", "-0,3", "0", "0", "0", "0", "0"}});
    ASSERT_NE(valeurs_action[1][grX] + valeurs_action[2][grX] + valeurs_action[3][grX], 0);
    choisir({1, 2, 3});
    lettre_point_choisi = QStringLiteral("A");
    ASSERT_EQ(regrouper_actions(0, 0, 0), 1);
    EXPECT_EQ(valeurs_action[1][grX], 0);
    EXPECT_EQ(valeurs_action[1][grY], 0);
    attendre_textes(1, {{grX, "0"}, {grY, "0"}, {grZ, "0"}, {grL, "0"}, {grM, "0"},
                        {grN, "-300"}, {grNormeR, "0"}});
}

// The regroup checks again that a chosen action has no unknown.
TEST_F(Regroupement, ActionAvecInconnueEcartee)
{
    trois_actions();
    choisir({1, 2, 3});
    inconnue_Y[2] = true;   // became unknown since the choice was made
    textes_action[2][grY] = QStringLiteral("YB");
    lettre_point_choisi = QStringLiteral("A");
    EXPECT_EQ(regrouper_actions(0, 0, 0), 2);
    ASSERT_EQ(nb_actions, 2);
    EXPECT_EQ(nom_dequoi[1], QStringLiteral("cable"));
    EXPECT_EQ(nom_dequoi[2], QStringLiteral("sol/poutre+moteur/poutre"));

    // Nothing known among the chosen: nothing changes.
    choisir({});
    action_regroupee[1] = true;
    action_connue[1] = true;
    inconnue_X[1] = true;
    EXPECT_EQ(regrouper_actions(0, 0, 0), 0);
    EXPECT_EQ(nb_actions, 2);
}

// With ten actions the new one is built in slot 11, then becomes the last.
TEST_F(Regroupement, DixActions)
{
    for (int k = 1; k <= 10; ++k)
        poser_action(k, {QString(QChar('A' + k - 1)), "0", "0", "0", QString::number(k), "0", "0",
                         "0", "0", "0", {}, {}, "d" + QString::number(k), "s"});
    nb_actions = 10;
    choisir({3, 7});
    lettre_point_choisi = QStringLiteral("O");
    EXPECT_EQ(regrouper_actions(0, 0, 0), 9);
    ASSERT_EQ(nb_actions, 9);
    const char *ordre[] = {"d1", "d2", "d4", "d5", "d6", "d8", "d9", "d10"};
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(nom_dequoi[k], QString::fromLatin1(ordre[k - 1])) << k;
    EXPECT_EQ(nom_dequoi[9], QStringLiteral("d3/s+d7/s"));
    EXPECT_EQ(valeurs_action[9][grX], 10);
}

