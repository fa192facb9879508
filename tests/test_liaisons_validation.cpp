// Actions filled by the picker and stored by "Valider": the same texts, values
// and unknown flags as an action typed in, in the tables and in "memo", and
// their unknowns counted as any others.
#include "test_liaisons_fixture.h"

#include "statics/inconnues.h"

namespace {

struct ValidationSelecteur : SelecteurTest {
    // The identification and the point of an action at (x, 0, 0).
    void identification(const char *lettre, const char *x)
    {
        identifier(lettre, lettre, x, "0", "0");
        scenario.vider();
    }
    void valider_action(int numero)
    {
        valider();
        EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
        ASSERT_EQ(nb_actions, numero);
        EXPECT_FALSE(f()->isVisible());
    }
    static QStringList composantes(int k)
    {
        QStringList t;
        for (int g = grX; g <= grN; ++g)
            t << textes_action[k][g];
        return t;
    }
    static QList<bool> drapeaux(int k)
    {
        return {inconnue_X[k], inconnue_Y[k], inconnue_Z[k],
                inconnue_L[k], inconnue_M[k], inconnue_N[k]};
    }
};

TEST_F(ValidationSelecteur, UneLiaisonEnregistreeCommeUneActionSaisie)
{
    // The pivot along x at A.
    identification("a", "100");
    aller_page(1);
    cliquer_image(450, 300);
    valider_action(1);
    EXPECT_EQ(composantes(1), (QStringList{"XA", "YA", "ZA", "0", "MA", "NA"}));
    EXPECT_EQ(drapeaux(1), (QList<bool>{true, true, true, false, true, true}));
    for (int g = grX; g <= grPhiM; ++g) {
        if (g == grInutilisee)
            continue;
        EXPECT_EQ(valeurs_action[1][g], 0.0L) << g;
    }
    for (TGrandeur g : {grNormeR, grTetaR, grPhiR, grNormeM, grTetaM, grPhiM})
        EXPECT_EQ(textes_action[1][g], QString()) << g;
    EXPECT_EQ(lettre_point_reduction[1], QStringLiteral("A"));
    // In "memo": X at the pair 6, M at 13, L at 12.
    const QByteArray m = memo();
    EXPECT_EQ(texte_paire(m, 1, 6), QStringLiteral("XA"));
    EXPECT_EQ(texte_paire(m, 1, 12), QStringLiteral("0"));
    EXPECT_EQ(texte_paire(m, 1, 13), QStringLiteral("MA"));
    EXPECT_EQ(valeur_paire(m, 1, 13), 0.0L);

    // The same action typed in at another point: the same record.
    ouvrir_nouvelle_action();
    identification("b", "200");
    for (auto [e, t] : {std::pair{f()->RXT, ""}, std::pair{f()->RYT, ""}, std::pair{f()->Rzt, ""},
                        std::pair{f()->Mxt, "0"}, std::pair{f()->Myt, ""}, std::pair{f()->Mzt, ""}})
        saisir(e, QString::fromLatin1(t));
    valider_action(2);
    EXPECT_EQ(composantes(2), (QStringList{"XB", "YB", "ZB", "0", "MB", "NB"}));
    EXPECT_EQ(drapeaux(2), drapeaux(1));
    for (int g = grX; g <= grPhiM; ++g)
        EXPECT_EQ(valeurs_action[2][g], valeurs_action[1][g]) << g;
}

TEST_F(ValidationSelecteur, LesInconnuesSontCompteesCommeLesAutres)
{
    // A pivot along x (five unknowns), a friction force with its norm (none),
    // a friction force in a plane without norm (two), a point contact (one).
    identification("a", "100");
    aller_page(1);
    cliquer_image(450, 300);
    valider_action(1);

    ouvrir_nouvelle_action();
    identification("b", "200");
    aller_page(3);
    taper(f()->alpha, QStringLiteral("30"));
    saisir(f()->OMRT, QStringLiteral("100"));
    cliquer_image(600, 80);
    valider_action(2);
    EXPECT_EQ(composantes(2), (QStringList{"0", "50", "-86,6", "0", "0", "0"}));
    EXPECT_EQ(textes_action[2][grTetaR], QStringLiteral("180"));
    EXPECT_EQ(textes_action[2][grPhiR], QStringLiteral("60"));
    EXPECT_NEAR(double(valeurs_action[2][grY]), 50.0, 1e-12);
    EXPECT_NEAR(double(valeurs_action[2][grZ]), -86.6025403784, 1e-9);

    ouvrir_nouvelle_action();
    identification("c", "300");
    ouvrir_selecteur();
    ASSERT_EQ(page_modele, 3);
    taper(f()->alpha, QStringLiteral("20"));
    cliquer_image(100, 80);
    valider_action(3);
    EXPECT_EQ(composantes(3), (QStringList{"XC", "YC", "0", "0", "0", "0"}));
    EXPECT_EQ(valeurs_action[3][grTetaR], 90.0L);
    EXPECT_EQ(valeurs_action[3][grPhiR], 20.0L);

    ouvrir_nouvelle_action();
    identification("d", "400");
    ouvrir_selecteur();
    page_suivante();
    cliquer_image(300, 100);
    valider_action(4);
    EXPECT_EQ(composantes(4), (QStringList{"0", "0", "ZD", "0", "0", "0"}));

    compter_inconnues();
    EXPECT_EQ(nb_inconnues, 8);
    EXPECT_EQ(nb_inconnues_X, 2);
    EXPECT_EQ(nb_inconnues_Y, 2);
    EXPECT_EQ(nb_inconnues_Z, 2);
    EXPECT_EQ(nb_inconnues_L, 0);
    EXPECT_EQ(nb_inconnues_M, 1);
    EXPECT_EQ(nb_inconnues_N, 1);
    // The main window shows them as any unknowns, in the matrix symbols.
    EXPECT_TRUE(Form1->symboles_composantes[4]->isVisible());
    EXPECT_EQ(bulle(Form1->symboles_composantes[1]).left(16), QStringLiteral("XA/YA/ZA/0/MA/NA"));
}

} // namespace
