// The identification fields: reserved letters, upper case, the unknowns that
// follow the reduction point letter, the point brought from another action.
#include "tests/support/test_editeur_fixture.h"

namespace {

QString tx(const TEdit *e) { return e->text(); }

// Typing a new point letter rewrites the last letter of an unknown already in a component field,
// so "XA" becomes "XB" and then "XC", while a field holding a number keeps both its text and its
// colour.
TEST_F(EditeurTest, LettreDuPointRenommeLesInconnues)
{
    ouvrir_nouvelle_action();
    // The fields are filled with setText while the letter field is still empty, so the renaming
    // cannot rely on the previous letter having been typed there.
    f()->RXT->setText(QStringLiteral("XA"));
    f()->Mzt->setText(QStringLiteral("12,5"));
    // Blue marks a known value and red an unknown. Setting it by hand lets the later check show
    // that the renaming leaves the colour of a number alone.
    f()->Mzt->set_couleur_police(clBlue);
    taper(f()->pointr, QStringLiteral("b"));
    EXPECT_EQ(tx(f()->pointr), QStringLiteral("B"));
    EXPECT_EQ(f()->Label14->legende(), QStringLiteral("B"));
    EXPECT_EQ(tx(f()->RXT), QStringLiteral("XB"));
    EXPECT_EQ(f()->RXT->couleur_police(), clRed);
    EXPECT_EQ(tx(f()->Mzt), QStringLiteral("12,5"));
    EXPECT_EQ(f()->Mzt->couleur_police(), clBlue);
    EXPECT_EQ(f()->Label10->legende(), QStringLiteral("OB ="));
    // A new letter replaces the old one.
    simulation::taper(f()->pointr, QStringLiteral("c"));
    EXPECT_EQ(tx(f()->pointr), QStringLiteral("C"));
    EXPECT_EQ(tx(f()->RXT), QStringLiteral("XC"));
    EXPECT_TRUE(textes().isEmpty());
}

// When the point is the origin itself, the caption goes back to the general "OM =" instead of
// repeating the letter as "OO =". The other label still shows the letter typed.
TEST_F(EditeurTest, LettreDeLOrigine)
{
    lettre_origine = QStringLiteral("O");
    ouvrir_nouvelle_action();
    taper(f()->pointr, QStringLiteral("o"));
    EXPECT_EQ(f()->Label10->legende(), QStringLiteral("OM ="));
    EXPECT_EQ(f()->Label14->legende(), QStringLiteral("O"));
}

// The first letter, "a", is accepted without a message. The refused "Y" then empties the field
// instead of bringing "A" back, and both labels return to their state without a letter.
TEST_F(EditeurTest, LettresReservees)
{
    ouvrir_nouvelle_action();
    taper(f()->pointr, QStringLiteral("a"));
    simulation::taper(f()->pointr, QStringLiteral("Y"));
    EXPECT_EQ(tx(f()->pointr), QString());
    EXPECT_EQ(f()->Label14->legende(), QStringLiteral("?"));
    EXPECT_EQ(f()->Label10->legende(), QStringLiteral("OM ="));
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_EQ(scenario.demandes()[0].texte, QStringLiteral("Lettre réservée !"));
    EXPECT_EQ(scenario.demandes()[0].legende, QStringLiteral(" Entrer une autre lettre "));
    EXPECT_EQ(scenario.demandes()[0].icone, dialogues::TIcone::information);

    // The list of requests is cleared so that the next count covers the second refusal alone. That
    // field has its own text and the attention icon, and the lower case "x" is refused there just
    // as the upper case "Y" was above.
    scenario.vider();
    taper(f()->localisation, QStringLiteral("x"));
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_EQ(scenario.demandes()[0].texte, QStringLiteral("Lettres réservées : x y et z !"));
    EXPECT_EQ(scenario.demandes()[0].legende, QStringLiteral(" Entrer une autre lettre "));
    EXPECT_EQ(scenario.demandes()[0].icone, dialogues::TIcone::attention);
    EXPECT_EQ(tx(f()->localisation), QString());
}

// The drawn letter follows the field only while Panel5 is shown: "a" typed beforehand leaves
// lettre_dessinee empty, and "d" typed afterwards sets it to "D".
TEST_F(EditeurTest, LettreDuModeleDeLiaison)
{
    ouvrir_nouvelle_action();
    taper(f()->localisation, QStringLiteral("a"));
    EXPECT_EQ(lettre_dessinee, QString());
    f()->Panel5->show();
    simulation::taper(f()->localisation, QStringLiteral("d"));
    EXPECT_EQ(tx(f()->localisation), QStringLiteral("D"));
    EXPECT_EQ(lettre_dessinee, QStringLiteral("D"));
    EXPECT_EQ(f()->Panel5->geometry(), QRect(5, 300, 730, 385));
}

TEST_F(EditeurTest, MajusculesEtChiffresRefuses)
{
    ouvrir_nouvelle_action();
    // The digit and the sign are dropped without disturbing the "E" already there. The accented
    // letter below is refused too, not turned into a plain "E".
    taper(f()->localisation, QStringLiteral("e1-"));
    EXPECT_EQ(tx(f()->localisation), QStringLiteral("E"));
    taper(f()->pointr, QStringLiteral("é"));
    EXPECT_EQ(tx(f()->pointr), QString());
}

// Two stored actions with different point letters. In each list of texts the first three are the
// coordinates and the last three the distance and the two angles: for action 2, (10, 0, 5) gives
// sqrt(125) = 11,18 and atan(10/5) = 63,43.
class AvecActions : public EditeurTest {
protected:
    void SetUp() override
    {
        EditeurTest::SetUp();
        nb_actions = 2;
        poser_action(1, QStringLiteral("B"), QStringLiteral("B"),
                     {"7", "8", "9", "XB", "0", "0", "0", "0", "0", "", "", "", "", "", "", "",
                      "13,93", "37,87", "49,87"});
        poser_action(2, QStringLiteral("A"), QStringLiteral("A"),
                     {"10", "0", "5", "XA", "0", "0", "0", "0", "0", "", "", "", "", "", "", "",
                      "11,18", "63,43", "90"});
    }
};

TEST_F(AvecActions, LePointDUneAutreActionEstRepris)
{
    ouvrir_nouvelle_action();
    saisir(f()->pointr, QStringLiteral("a"));
    EXPECT_EQ(tx(f()->Xpt), QStringLiteral("10"));
    EXPECT_EQ(tx(f()->Ypt), QStringLiteral("0"));
    EXPECT_EQ(tx(f()->Zpt), QStringLiteral("5"));
    EXPECT_EQ(tx(f()->omt), QStringLiteral("11,18"));
    EXPECT_EQ(tx(f()->tetat), QStringLiteral("63,43"));
    EXPECT_EQ(tx(f()->phit), QStringLiteral("90"));
    // The numeric buffer has to follow the texts brought over, or later completions would work
    // from stale numbers.
    EXPECT_EQ(saisie_x, 10);
    EXPECT_EQ(saisie_z, 5);
}

// In modify mode the point comes only with a new letter, and never from the
// action being modified itself.
TEST_F(AvecActions, SeulementQuandLaLettreChange)
{
    // Action 2 is opened and its x changed to 20. Leaving the unchanged letter "A" must not reload
    // the point and lose that 20. Typing "b" brings 7 and 9 from action 1, and going back to "a"
    // brings nothing, since that letter belongs to the action being modified.
    action_choisie = 2;
    Form1->editer_action();
    saisir(f()->Xpt, QStringLiteral("20"));
    f()->focaliser(f()->pointr);
    tab();
    EXPECT_EQ(tx(f()->Xpt), QStringLiteral("20"));
    taper(f()->pointr, QStringLiteral("b"));
    tab();
    EXPECT_EQ(tx(f()->Xpt), QStringLiteral("7"));
    EXPECT_EQ(tx(f()->Zpt), QStringLiteral("9"));
    taper(f()->pointr, QStringLiteral("a"));
    tab();
    EXPECT_EQ(tx(f()->Xpt), QStringLiteral("7"));
}

TEST_F(EditeurTest, OrigineParLaLettreQuittee)
{
    lettre_origine = QStringLiteral("O");
    ouvrir_nouvelle_action();
    // setText fills the zeros without entering or leaving the coordinate fields, so it is leaving
    // the letter field that finds the point at the origin.
    for (TEdit *e : {f()->Xpt, f()->Ypt, f()->Zpt})
        e->setText(QStringLiteral("0"));
    saisir(f()->pointr, QStringLiteral("c"));
    EXPECT_EQ(f()->lettre_origine_saisie, QStringLiteral("C"));
    EXPECT_EQ(lettre_origine, QStringLiteral("O"));
    // An empty letter leaves the origin as it is.
    f()->Quitter1->cliquer();
    ouvrir_nouvelle_action();
    // The zeros are set again because the form was reopened. The entry's origin letter is back to
    // "O" here, so the "C" of the abandoned entry has not survived.
    for (TEdit *e : {f()->Xpt, f()->Ypt, f()->Zpt})
        e->setText(QStringLiteral("0"));
    f()->focaliser(f()->pointr);
    tab();
    EXPECT_EQ(f()->lettre_origine_saisie, QStringLiteral("O"));
    EXPECT_EQ(f()->Label14->legende(), QStringLiteral("?"));
}

} // namespace
