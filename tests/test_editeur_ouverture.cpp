// Opening the editor on an existing action: every field loaded from its slot,
// at the current precision, with its colour; and the range warning compared
// with this action's own values.
#include "tests/support/test_editeur_fixture.h"

#include "study/fichiers.h"

namespace {

QString tx(const TEdit *e) { return e->text(); }

class Ouverture : public EditeurTest {
protected:
    void SetUp() override
    {
        EditeurTest::SetUp();
        precision_affichage = 1;
        nb_actions = 2;
        poser_action(1, QStringLiteral("C"), QStringLiteral("C"),
                     {"1", "2", "3", "1", "0", "0", "0", "0", "0"});
        // Action 2: X unknown, Y and Z given, norm and angles of the resultant not
        // given; the moment given by its norm and angles.
        poser_action(2, QStringLiteral("A"), QStringLiteral("B"),
                     {"12,3", "0", "-4", "XA", "5", "-2,5", "LA", "0", "NA", "",
                      "", "", "", "8", "30", "60", "12,93", "108", "90"});
        valeurs_action[2][grx] = 12.345L;
        valeurs_action[2][grY] = 5.0L;
        valeurs_action[2][grNormeR] = 99;   // not given: its text is empty
        nom_dequoi[2] = QStringLiteral("bati");
        nom_surquoi[2] = QStringLiteral("arbre");
        commentaire_action[2] = QStringLiteral("appui en A");
        lettre_origine = QStringLiteral("O");
    }
};

TEST_F(Ouverture, ChaqueChampEtSaCouleur)
{
    action_choisie = 2;
    Form1->editer_action();
    ASSERT_TRUE(f()->isVisible());
    EXPECT_TRUE(modification_action);
    EXPECT_EQ(tx(f()->localisation), QStringLiteral("B"));
    EXPECT_EQ(tx(f()->dequoi), QStringLiteral("bati"));
    EXPECT_EQ(tx(f()->surquoi), QStringLiteral("arbre"));
    EXPECT_EQ(tx(f()->pointr), QStringLiteral("A"));
    EXPECT_EQ(f()->Label14->legende(), QStringLiteral("A"));
    EXPECT_EQ(f()->Label10->legende(), QStringLiteral("OA ="));
    // The point at the current precision, the slot's texts following the fields.
    EXPECT_EQ(tx(f()->Xpt), QStringLiteral("12,35"));
    EXPECT_EQ(textes_action[2][grx], QStringLiteral("12,35"));
    EXPECT_EQ(tx(f()->Zpt), QStringLiteral("-4"));
    EXPECT_EQ(tx(f()->omt), QStringLiteral("12,93"));
    EXPECT_EQ(tx(f()->tetat), QStringLiteral("108"));
    // Unknowns by name in red, known values in blue.
    EXPECT_EQ(tx(f()->RXT), QStringLiteral("XA"));
    EXPECT_EQ(f()->RXT->couleur_police(), clRed);
    EXPECT_EQ(tx(f()->RYT), QStringLiteral("5"));
    EXPECT_EQ(f()->RYT->couleur_police(), clBlue);
    EXPECT_EQ(tx(f()->Rzt), QStringLiteral("-2,5"));
    EXPECT_EQ(f()->Rzt->couleur_police(), clBlue);
    EXPECT_EQ(tx(f()->Mxt), QStringLiteral("LA"));
    EXPECT_EQ(f()->Mxt->couleur_police(), clRed);
    EXPECT_EQ(tx(f()->Myt), QStringLiteral("0"));
    EXPECT_EQ(f()->Myt->couleur_police(), clBlue);
    EXPECT_EQ(tx(f()->Mzt), QStringLiteral("NA"));
    EXPECT_EQ(f()->Mzt->couleur_police(), clRed);
    // A norm or angle not given opens empty, whatever its value.
    EXPECT_EQ(tx(f()->OMRT), QString());
    EXPECT_EQ(tx(f()->tetaRt), QString());
    EXPECT_EQ(tx(f()->phiRt), QString());
    EXPECT_EQ(tx(f()->OMMt), QStringLiteral("8"));
    EXPECT_EQ(tx(f()->tetamt), QStringLiteral("30"));
    EXPECT_EQ(tx(f()->phimt), QStringLiteral("60"));
    EXPECT_EQ(tx(f()->commentaire), QStringLiteral("appui en A"));
    // The buffer holds this action's values.
    EXPECT_EQ(saisie_x, 12.345L);
    EXPECT_EQ(saisie_Y, 5.0L);
    EXPECT_EQ(saisie_normeM, 8.0L);
    EXPECT_FALSE(saisie_modifiee);
    EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
    EXPECT_EQ(focus(), f()->localisation);
    garder_photo(f()->grab().toImage(), QStringLiteral("editeur_modification.png"));
}

// A left click on an action's symbol opens the editor on it, from "memo".
TEST_F(Ouverture, ClicSurLeSymbole)
{
    ecrire_memo();
    Form1->afficher_etude();
    scenario.vider();
    QWidget *symbole = Form1->findChild<QWidget *>(QStringLiteral("kinovar22"));
    ASSERT_NE(symbole, nullptr);
    ASSERT_TRUE(symbole->isVisible());
    simulation::cliquer(symbole);
    ASSERT_TRUE(f()->isVisible());
    EXPECT_TRUE(modification_action);
    EXPECT_EQ(action_choisie, 2);
    EXPECT_EQ(tx(f()->pointr), QStringLiteral("A"));
    EXPECT_EQ(tx(f()->RXT), QStringLiteral("XA"));
    EXPECT_EQ(tx(f()->commentaire), QStringLiteral("appui en A"));
}

TEST_F(Ouverture, AutrePrecision)
{
    precision_affichage = 2;
    action_choisie = 2;
    Form1->editer_action();
    EXPECT_EQ(tx(f()->Xpt), QStringLiteral("12,345"));
    EXPECT_EQ(textes_action[2][grx], QStringLiteral("12,345"));
}

// The range warning compares with this action's values, not the last ones typed.
TEST_F(Ouverture, AvertissementSurLesValeursDeLAction)
{
    valeurs_action[1][gry] = 1500;
    saisie_y = 7;   // what the previous entry left
    action_choisie = 1;
    Form1->editer_action();
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_EQ(scenario.demandes()[0].texte, QStringLiteral(" Changez d'unité "));
    EXPECT_EQ(scenario.demandes()[0].legende, QStringLiteral("Valeur maxi autorisée = 999 !"));
    EXPECT_EQ(tx(f()->Ypt), QStringLiteral("1500"));
}

TEST_F(Ouverture, AnnulerAvecActionsNeRevientPasALAccueil)
{
    action_choisie = 1;
    Form1->editer_action();
    scenario.accepter_messages(false);
    scenario.repondre(dialogues::TReponse::abandonner);
    echap();
    EXPECT_FALSE(f()->isVisible());
    EXPECT_FALSE(modification_action);
    EXPECT_EQ(nb_actions, 2);
    EXPECT_FALSE(Form1->BitBtn5->isVisible());
}

// A new action after an existing one starts from empty fields and a "?" letter.
TEST_F(Ouverture, NouvelleActionApresUneModification)
{
    action_choisie = 2;
    Form1->editer_action();
    f()->Quitter1->cliquer();
    ouvrir_nouvelle_action();
    for (TEdit *e : f()->findChildren<TEdit *>()) {
        if (e == f()->CT || e == f()->beta || e == f()->delta)
            continue;
        EXPECT_EQ(tx(e), QString()) << e->objectName().toStdString();
    }
    EXPECT_EQ(f()->Label14->legende(), QStringLiteral("?"));
    EXPECT_FALSE(modification_action);
}

} // namespace
