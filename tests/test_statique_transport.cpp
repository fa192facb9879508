// The move of an action to a new reduction point and its validation.
#include "tests/support/test_statique_support.h"

#include "statics/transport.h"
#include "study/conversions.h"

namespace {

class Transport : public EtudeStatique {
protected:
    // The new point as the entry fields leave it in the editing buffer.
    void nouveau_point(const QString &lettre, Extended x, Extended y, Extended z)
    {
        lettre_nouveau_point = lettre;
        saisie_x = x;
        saisie_y = y;
        saisie_z = z;
        calculer_OM_angles_point();
    }
    const TTextesAction &t11() const { return textes_action[emplacement_transport]; }
    const TValeursAction &v11() const { return valeurs_action[emplacement_transport]; }
};

} // namespace

// A (10, 20, 0), R = (100, 0, −50), M = (0, 0, 200) moved to B (40, 20, 10):
// P'P = (−30, 0, −10), M' = M + P'P ∧ R = (0, −2500, 200).
TEST_F(Transport, ActionConnue)
{
    poser_etude({{"A", "10", "20", "0", "100", "0", "-50", "0", "0", "200"},
                 {"C", "0", "0", "0", "0", "0", "0", "0", "0", "0"}});
    action_choisie = 1;
    nouveau_point("B", 40, 20, 10);
    EXPECT_EQ(transporter_action(true), transport_complet);
    EXPECT_EQ(v11()[grL], 0);
    EXPECT_EQ(v11()[grM], -2500);
    EXPECT_EQ(v11()[grN], 200);
    const std::pair<TGrandeur, QString> textes[] = {
        {grx, "40"}, {gry, "20"}, {grz, "10"},
        {grOM, "45,83"}, {grTeta, "75,96"}, {grPhi, "64,12"},
        {grX, "100"}, {grY, "0"}, {grZ, "-50"},
        {grL, "0"}, {grM, "-2500"}, {grN, "200"},
        {grNormeM, "2507,99"}, {grTetaM, "0"}, {grPhiM, "175,43"},
    };
    for (const auto &[g, t] : textes)
        EXPECT_EQ(t11()[g], t) << g;
    EXPECT_EQ(lettre_point_reduction[emplacement_transport], QStringLiteral("B"));
    EXPECT_EQ(largeur_R, 3);
    EXPECT_EQ(largeur_M, 5);
    EXPECT_EQ(indication_symbole_transport(), QStringLiteral("100/0/-50/0/-2500/200B"));
    // The action itself is not changed before the validation.
    EXPECT_EQ(textes_action[1][grN], QStringLiteral("200"));
    EXPECT_EQ(valeurs_action[1][grx], 10);
}

// A (0, 0, 0), R = (0, 100, 0), no moment, moved to B (100, 0, 0):
// N' = (0 − 100)·100 = −10000; then "Valider la modification".
TEST_F(Transport, ValidationDuChangement)
{
    poser_etude({{"A", "0", "0", "0", "0", "100", "0", "0", "0", "0"},
                 {"C", "50", "0", "0", "0", "-100", "0", "0", "0", "0"}});
    commentaire_action[1] = QStringLiteral("appui");
    nom_dequoi[1] = QStringLiteral("sol");
    action_choisie = 1;
    nouveau_point("B", 100, 0, 0);
    ASSERT_EQ(transporter_action(true), transport_complet);
    EXPECT_EQ(t11()[grN], QStringLiteral("-10000"));
    EXPECT_EQ(t11()[grNormeM], QStringLiteral("10000"));
    EXPECT_EQ(t11()[grTetaM], QStringLiteral("180"));
    EXPECT_EQ(t11()[grPhiM], QStringLiteral("90"));

    ASSERT_TRUE(valider_modification());
    EXPECT_EQ(lettre_point_reduction[1], QStringLiteral("B"));
    EXPECT_EQ(lettre_localisation[1], QStringLiteral("A"));
    EXPECT_EQ(valeurs_action[1][grx], 100);
    EXPECT_EQ(textes_action[1][grx], QStringLiteral("100"));
    EXPECT_EQ(textes_action[1][grOM], QStringLiteral("100"));
    EXPECT_EQ(valeurs_action[1][grN], -10000);
    EXPECT_EQ(valeurs_action[1][grNormeM], 10000);
    EXPECT_EQ(textes_action[1][grY], QStringLiteral("100"));
    EXPECT_EQ(nom_dequoi[1], QStringLiteral("sol"));
    EXPECT_EQ(commentaire_action[1], QStringLiteral("appui"));
    EXPECT_EQ(textes_action[2][grY], QStringLiteral("-100"));
    // "memo" holds the change.
    valeurs_action[1][grN] = 0;
    lettre_point_reduction[1] = QStringLiteral("A");
    lire_memo();
    EXPECT_EQ(valeurs_action[1][grN], -10000);
    EXPECT_EQ(lettre_point_reduction[1], QStringLiteral("B"));
    // A second validation has nothing fresh to store.
    EXPECT_FALSE(valider_modification());
}

TEST_F(Transport, MemePoint)
{
    poser_etude({{"A", "10", "20", "0", "100", "0", "-50", "3", "-4", "200"},
                 {"C", "0", "0", "0", "0", "0", "0", "0", "0", "0"}});
    action_choisie = 1;
    nouveau_point("D", 10, 20, 0);
    ASSERT_EQ(transporter_action(true), transport_complet);
    EXPECT_EQ(v11()[grL], 3);
    EXPECT_EQ(v11()[grM], -4);
    EXPECT_EQ(v11()[grN], 200);
}

// Symbolic moments of an action with unknown components (no blanks).
TEST_F(Transport, TextesSymboliques)
{
    struct Cas {
        const char *nom;
        ActionTest action;
        Extended x, y, z;
        QString L, M, N;
    };
    const Cas cas[] = {
        // P'P = (−1, 1, −2): L' = Z·1 − Y·(−2), M' = X·(−2) − Z·(−1), N' = Y·(−1) − X·1.
        {"trois inconnues", {"A", "0", "0", "0", "XA", "YA", "ZA", "0", "0", "0"}, 1, -1, 2,
         "ZA+2YA", "-2XA+ZA", "-YA-XA"},
        // P'P = (3, −2, 0) with Y = 10: N' = 3·10 − (−2)·X = 2XA + 30.
        {"X seule inconnue", {"A", "0", "0", "0", "XA", "10", "0", "0", "0", "0"}, -3, 2, 0,
         "0", "0", "2XA+30"},
        // P'P = (0, 0, 2): L' = L − 2·Y.
        {"L et Y", {"A", "0", "0", "0", "0", "YA", "0", "LA", "0", "0"}, 0, 0, -2,
         "LA-2YA", "0", "0"},
        // P'P = (0, 3, 0) with L and Z unknown and X = 4: L' = L + 3Z, N' = −3·4 = −12.
        {"L et Z", {"A", "0", "0", "0", "4", "0", "ZA", "LA", "0", "0"}, 0, -3, 0,
         "LA+3ZA", "0", "-12"},
        // P'P = (1, 0, 0), M = 5 known: M' = 5 − 1·Z = -ZA+5.
        {"Z et M connu", {"A", "0", "0", "0", "0", "0", "ZA", "0", "5", "0"}, -1, 0, 0,
         "0", "-ZA+5", "0"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        poser_action(1, c.action);
        poser_action(2, {"C", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
        nb_actions = 2;
        action_choisie = 1;
        nouveau_point("B", c.x, c.y, c.z);
        EXPECT_EQ(transporter_action(true), transport_symbolique);
        EXPECT_EQ(t11()[grL], c.L);
        EXPECT_EQ(t11()[grM], c.M);
        EXPECT_EQ(t11()[grN], c.N);
        EXPECT_TRUE(t11()[grNormeM].isEmpty());
        EXPECT_FALSE(valider_modification());
        EXPECT_EQ(textes_action[1][grL], c.action.L);
    }
}

// An incomplete new point builds nothing: no stale values behind the symbol.
TEST_F(Transport, PointIncomplet)
{
    poser_etude({{"A", "10", "20", "0", "100", "0", "-50", "0", "0", "200"},
                 {"C", "0", "0", "0", "0", "0", "0", "0", "0", "0"}});
    struct Cas {
        QString lettre;
        bool coordonnees;
        int action;
    };
    for (const Cas &c : {Cas{"?", true, 1}, Cas{"", true, 1}, Cas{"B", false, 1},
                         Cas{"B", true, 0}, Cas{"B", true, 3}}) {
        SCOPED_TRACE(qPrintable(c.lettre + QString::number(c.coordonnees) + QString::number(c.action)));
        textes_action[emplacement_transport][grN] = QStringLiteral("ancien");
        action_choisie = c.action;
        nouveau_point(c.lettre, 40, 20, 10);
        EXPECT_EQ(transporter_action(c.coordonnees), transport_incomplet);
        EXPECT_EQ(t11()[grN], QStringLiteral("ancien"));
        EXPECT_FALSE(valider_modification());
    }
}

TEST_F(Transport, AutrePointEnCours)
{
    poser_etude({{"A", "10", "20", "0", "100", "0", "-50", "0", "0", "200"},
                 {"C", "0", "0", "0", "0", "0", "0", "0", "0", "0"}});
    action_choisie = 1;
    mode_autre_point = true;
    textes_action[emplacement_transport][grN] = QStringLiteral("ancien");
    nouveau_point("B", 40, 20, 10);
    EXPECT_EQ(transporter_action(true), transport_suspendu);
    EXPECT_EQ(t11()[grN], QStringLiteral("ancien"));
}

// The validation stores only into an action that still exists, from a move
// that is still the last one built.
TEST_F(Transport, ValidationRefusee)
{
    poser_etude({{"A", "0", "0", "0", "0", "100", "0", "0", "0", "0"},
                 {"C", "50", "0", "0", "0", "-100", "0", "0", "0", "0"}});
    action_choisie = 2;
    nouveau_point("B", 100, 0, 0);
    ASSERT_EQ(transporter_action(true), transport_complet);
    nb_actions = 1;   // the action is gone
    EXPECT_FALSE(valider_modification());
    nb_actions = 2;
    EXPECT_EQ(valeurs_action[2][grx], 50);

    ASSERT_EQ(transporter_action(true), transport_complet);
    EXPECT_EQ(transporter_action(false), transport_incomplet);   // zpc emptied
    EXPECT_FALSE(valider_modification());
    EXPECT_EQ(valeurs_action[2][grx], 50);
}
