// Delete in the resultant's and the moment's fields: the whole field emptied
// as the user's change, and the components a norm or an angle fixed named as
// unknowns again. Elsewhere Delete keeps its ordinary meaning.
#include "tests/support/test_editeur_fixture.h"

namespace {

QString tx(const TEdit *e) { return e->text(); }

class Effacement : public EditeurTest {
protected:
    void SetUp() override
    {
        EditeurTest::SetUp();
        precision_affichage = 1;
        ouvrir_nouvelle_action();
        saisir(f()->pointr, QStringLiteral("a"));
    }
    void suppr(TEdit *e)
    {
        f()->focaliser(e);
        simulation::touche(e, Qt::Key_Delete);
    }
    void resultante_polaire()
    {
        saisir(f()->OMRT, QStringLiteral("10"));
        saisir(f()->tetaRt, QStringLiteral("30"));
        saisir(f()->phiRt, QStringLiteral("60"));
    }
    QStringList composantes() const { return {tx(f()->RXT), tx(f()->RYT), tx(f()->Rzt)}; }
    QStringList norme_angles() const { return {tx(f()->OMRT), tx(f()->tetaRt), tx(f()->phiRt)}; }
};

// Each norm or angle names the components it fixed, whatever they held.
TEST_F(Effacement, NormeEtAnglesNommentLeursComposantes)
{
    const struct {
        TEdit *TForm2::*champ;
        QStringList composantes, norme_angles;
    } cas[] = {
        {&TForm2::OMRT, {"XA", "YA", "ZA"}, {"", "30", "60"}},
        {&TForm2::tetaRt, {"XA", "5", "ZA"}, {"10", "", "60"}},
        {&TForm2::phiRt, {"4,33", "YA", "7,5"}, {"10", "30", ""}},
    };
    for (const auto &c : cas) {
        TEdit *e = f()->*c.champ;
        SCOPED_TRACE(e->objectName().toStdString());
        ouvrir_nouvelle_action();
        saisir(f()->pointr, QStringLiteral("a"));
        resultante_polaire();
        ASSERT_EQ(composantes(), QStringList({"4,33", "5", "7,5"}));
        suppr(e);
        EXPECT_EQ(composantes(), c.composantes);
        EXPECT_EQ(norme_angles(), c.norme_angles);
        for (TEdit *k : {f()->RXT, f()->RYT, f()->Rzt})
            EXPECT_EQ(k->couleur_police(), tx(k).size() == 2 ? clRed : clBlue)
                << k->objectName().toStdString();
        EXPECT_TRUE(saisie_modifiee);
    }
}

TEST_F(Effacement, AnglesDuMoment)
{
    saisir(f()->OMMt, QStringLiteral("10"));
    saisir(f()->tetamt, QStringLiteral("30"));
    saisir(f()->phimt, QStringLiteral("60"));
    suppr(f()->tetamt);
    EXPECT_EQ(QStringList({tx(f()->Mxt), tx(f()->Myt), tx(f()->Mzt)}),
              QStringList({"LA", "5", "NA"}));
    suppr(f()->OMMt);
    EXPECT_EQ(QStringList({tx(f()->Mxt), tx(f()->Myt), tx(f()->Mzt)}),
              QStringList({"LA", "MA", "NA"}));
}

// Without a guard, clearing X empties the norm and teta (not phi); the field
// is named when it is left.
TEST_F(Effacement, ComposanteSansGarde)
{
    saisir(f()->RXT, QStringLiteral("1"));
    saisir(f()->RYT, QStringLiteral("2"));
    saisir(f()->Rzt, QStringLiteral("2"));
    ASSERT_EQ(norme_angles(), QStringList({"3", "26,57", "48,19"}));
    suppr(f()->RXT);
    EXPECT_EQ(tx(f()->RXT), QString());
    EXPECT_EQ(norme_angles(), QStringList({"", "", "48,19"}));
    tab();
    EXPECT_EQ(tx(f()->RXT), QStringLiteral("XA"));
    EXPECT_EQ(f()->RXT->couleur_police(), clRed);
}

// Just after the components were computed, the guard keeps the norm and teta,
// and this same change lowers it.
TEST_F(Effacement, ComposanteApresCalcul)
{
    resultante_polaire();
    ASSERT_TRUE(composantes_R_calculees);
    suppr(f()->Rzt);
    EXPECT_EQ(tx(f()->Rzt), QString());
    EXPECT_EQ(norme_angles(), QStringList({"10", "30", "60"}));
    EXPECT_FALSE(composantes_R_calculees);
}

TEST_F(Effacement, ChampVideMarqueLaSaisie)
{
    for (TEdit *e : {f()->RXT, f()->OMRT, f()->Mzt, f()->phimt}) {
        SCOPED_TRACE(e->objectName().toStdString());
        ASSERT_EQ(tx(e), QString());
        saisie_modifiee = valeur_changee = false;
        suppr(e);
        EXPECT_TRUE(saisie_modifiee);
        EXPECT_TRUE(valeur_changee);
    }
}

TEST_F(Effacement, AilleursSupprUnCaractere)
{
    for (TEdit *e : {f()->Xpt, f()->commentaire}) {
        SCOPED_TRACE(e->objectName().toStdString());
        f()->focaliser(e);
        e->setText(QStringLiteral("123"));
        e->setCursorPosition(1);
        simulation::touche(e, Qt::Key_Delete);
        EXPECT_EQ(tx(e), QStringLiteral("13"));
    }
}

// A point typed in a component, norm or angle field, from the main keys or the
// keypad, is the decimal comma: it is not the Delete key, although both keys
// were once known by the same number.
TEST_F(Effacement, UnPointEstLaVirguleEtPasSuppr)
{
    TEdit *TForm2::*const champs[] = {&TForm2::RXT, &TForm2::RYT, &TForm2::Rzt, &TForm2::OMRT,
                                     &TForm2::tetaRt, &TForm2::phiRt, &TForm2::Mxt, &TForm2::Myt,
                                     &TForm2::Mzt, &TForm2::OMMt, &TForm2::tetamt, &TForm2::phimt};
    for (bool pave : {false, true})
        for (TEdit *TForm2::*c : champs) {
            TEdit *e = f()->*c;
            SCOPED_TRACE(e->objectName().toStdString() + (pave ? " (keypad)" : ""));
            f()->focaliser(e);
            e->selectAll();
            simulation::taper(e, QStringLiteral("1"));
            if (pave)
                simulation::touche(e, Qt::Key_Period, Qt::KeypadModifier, QStringLiteral("."));
            else
                simulation::taper(e, QStringLiteral("."));
            simulation::taper(e, QStringLiteral("5"));
            EXPECT_EQ(tx(e), QStringLiteral("1,5"));
        }
}

// The norm given as 12.5 fixes the components with 12,5, and the action is
// stored with it: the point neither empties the norm nor names X, Y and Z.
TEST_F(Effacement, UnPointDansLaNormeGardeLaNorme)
{
    resultante_polaire();
    taper(f()->OMRT, QStringLiteral("12.5"));
    EXPECT_EQ(tx(f()->OMRT), QStringLiteral("12,5"));
    tab();
    // X = 12,5 sin 60 sin 30, Y = 12,5 cos 60, Z = 12,5 sin 60 cos 30.
    EXPECT_EQ(composantes(), QStringList({"5,41", "6,25", "9,38"}));
    EXPECT_EQ(norme_angles(), QStringList({"12,5", "30", "60"}));
    identifier("a", "a", "0", "0", "0");
    simulation::cliquer(f()->BitBtn1);
    ASSERT_EQ(nb_actions, 1);
    EXPECT_EQ(textes_action[1][grNormeR], QStringLiteral("12,5"));
    EXPECT_EQ(valeurs_action[1][grNormeR], 12.5L);
    EXPECT_NEAR(double(valeurs_action[1][grY]), 6.25, 1e-12);
}

} // namespace
