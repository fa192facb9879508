// The moment's fields, the resultant's twins, and what they do differently:
// L = 0 with N unknown gives teta 0, the completions by teta rewrite teta at
// the length of the value shown last, the norm and angles mark the entry on
// every change, and the moment's own display range. Values worked out with
// python3 from the convention, shown at precision "0.01".
#include "tests/support/test_editeur_fixture.h"

namespace {

QString tx(const TEdit *e) { return e->text(); }

class Moment : public EditeurTest {
protected:
    void SetUp() override
    {
        EditeurTest::SetUp();
        precision_affichage = 1;
        ouvrir_nouvelle_action();
    }
    void point(const char *lettre) { saisir(f()->pointr, QString::fromUtf8(lettre)); }
    QStringList composantes() const { return {tx(f()->Mxt), tx(f()->Myt), tx(f()->Mzt)}; }
    QStringList norme_angles() const { return {tx(f()->OMMt), tx(f()->tetamt), tx(f()->phimt)}; }
};

TEST_F(Moment, ComposantesEtRetour)
{
    const struct {
        const char *L, *M, *N, *norme, *teta, *phi;
    } cas[] = {
        {"3", "0", "4", "5", "36,87", "90"},
        {"-2", "3", "-6", "7", "198,43", "295,38"},
        {"0", "-5", "0", "5", "0", "180"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.L);
        ouvrir_nouvelle_action();
        saisir(f()->Mxt, QString::fromUtf8(c.L));
        saisir(f()->Myt, QString::fromUtf8(c.M));
        saisir(f()->Mzt, QString::fromUtf8(c.N));
        EXPECT_EQ(norme_angles(), QStringList({c.norme, c.teta, c.phi}));
        // and back: the norm and angles typed give the components
        ouvrir_nouvelle_action();
        saisir(f()->OMMt, QString::fromUtf8(c.norme));
        saisir(f()->tetamt, QString::fromUtf8(c.teta));
        saisir(f()->phimt, QString::fromUtf8(c.phi));
        EXPECT_EQ(composantes(), QStringList({c.L, c.M, c.N}));
    }
}

TEST_F(Moment, ComposanteVideNommee)
{
    point("b");
    saisir(f()->Myt, QString());
    EXPECT_EQ(tx(f()->Myt), QStringLiteral("MB"));
    EXPECT_EQ(f()->Myt->couleur_police(), clRed);
}

// L = 0 while N is empty or named: teta 0.
TEST_F(Moment, LNulAvecNInconnu)
{
    for (bool nomme : {false, true}) {
        SCOPED_TRACE(nomme ? "N named" : "N empty");
        ouvrir_nouvelle_action();
        point("b");
        if (nomme)
            saisir(f()->Mzt, QString());
        saisir(f()->Mxt, QStringLiteral("0"));
        EXPECT_EQ(tx(f()->tetamt), QStringLiteral("0"));
    }
    // Y of the resultant has no such step.
    ouvrir_nouvelle_action();
    saisir(f()->RXT, QStringLiteral("0"));
    EXPECT_EQ(tx(f()->tetaRt), QString());
}

// L by teta rewrites teta at the length of the L it has just shown.
TEST_F(Moment, LParTetaReecritTeta)
{
    point("b");
    saisir(f()->Mxt, QString());
    saisir(f()->Mzt, QStringLiteral("2000"));
    saisir(f()->tetamt, QStringLiteral("30,123"));
    // L = 2000 tan(30,123°) = 1160,432
    EXPECT_EQ(tx(f()->Mxt), QStringLiteral("1160,43"));
    EXPECT_EQ(tx(f()->tetamt), QStringLiteral("30,123"));
    // The resultant's twin shows teta by the display rule alone.
    saisir(f()->RXT, QString());
    saisir(f()->Rzt, QStringLiteral("2000"));
    saisir(f()->tetaRt, QStringLiteral("30,123"));
    EXPECT_EQ(tx(f()->RXT), QStringLiteral("1160,43"));
    EXPECT_EQ(tx(f()->tetaRt), QStringLiteral("30,12"));
}

TEST_F(Moment, TetaQuatreVingtDix)
{
    point("b");
    saisir(f()->Mzt, QStringLiteral("7"));
    saisir(f()->tetamt, QStringLiteral("90"));
    EXPECT_EQ(composantes(), QStringList({"LB", "MB", "0"}));
    EXPECT_EQ(f()->Mzt->couleur_police(), clBlue);
    EXPECT_EQ(f()->Mxt->couleur_police(), clRed);
    EXPECT_EQ(f()->Myt->couleur_police(), clRed);
    // teta 0 with phi 0 zeroes L and N and names M.
    ouvrir_nouvelle_action();
    point("b");
    saisir(f()->phimt, QStringLiteral("0"));
    saisir(f()->tetamt, QStringLiteral("0"));
    EXPECT_EQ(composantes(), QStringList({"0", "MB", "0"}));
}

TEST_F(Moment, NormeEtPhiDonnentM)
{
    saisir(f()->OMMt, QStringLiteral("10"));
    saisir(f()->phimt, QStringLiteral("60"));
    EXPECT_EQ(tx(f()->Myt), QStringLiteral("5"));
    EXPECT_TRUE(composante_M_calculee);
    // M and phi without the norm give the norm; phi is written again.
    ouvrir_nouvelle_action();
    saisir(f()->Myt, QStringLiteral("4"));
    saisir(f()->phimt, QStringLiteral("60"));
    EXPECT_EQ(tx(f()->OMMt), QStringLiteral("8"));
    EXPECT_EQ(tx(f()->phimt), QStringLiteral("60"));
}

// The moment's norm and angles mark the entry on every change of their text,
// the program's writes included; the resultant's only on the user's.
TEST_F(Moment, ChangementsParLeProgramme)
{
    const struct {
        TEdit *TForm2::*champ;
        bool marque;
    } cas[] = {
        {&TForm2::OMMt, true}, {&TForm2::tetamt, true}, {&TForm2::phimt, true},
        {&TForm2::OMRT, false}, {&TForm2::tetaRt, false}, {&TForm2::phiRt, false},
    };
    for (const auto &c : cas) {
        TEdit *e = f()->*c.champ;
        SCOPED_TRACE(e->objectName().toStdString());
        saisie_modifiee = valeur_changee = false;
        e->setText(e->text() + QStringLiteral("1"));
        EXPECT_EQ(saisie_modifiee, c.marque);
        EXPECT_EQ(valeur_changee, c.marque);
        // Not while the program rewrites the fields in bulk.
        saisie_modifiee = false;
        mise_a_jour_auto = true;
        e->setText(e->text() + QStringLiteral("2"));
        mise_a_jour_auto = false;
        EXPECT_FALSE(saisie_modifiee);
    }
}

// The leaving of the moment's norm keeps a value when the field is empty.
TEST_F(Moment, NormeVideGardeSaValeur)
{
    saisie_normeM = 42;
    saisie_modifiee = false;
    f()->OMMtExit();
    EXPECT_EQ(saisie_normeM, 42.0L);
}

// The moment's components have a range ten times the norms' tenth: 20000 is a
// moment, not a resultant.
TEST_F(Moment, PlageDesComposantes)
{
    saisir(f()->Mxt, QStringLiteral("20000"));
    EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
    saisir(f()->RXT, QStringLiteral("20000"));
    ASSERT_EQ(textes(), QStringList{QStringLiteral(" Changez d'unité ")});
    EXPECT_EQ(scenario.demandes()[0].legende, QStringLiteral("Valeur maxi autorisée = 9999 !"));
    EXPECT_EQ(focus(), f()->RXT);
}

// L 50 with a norm of 10: no phi reconciles them. The message empties the
// norm with the phi just typed, and an action left with such a norm (no phi
// typed at all) is not stored: the validation says it too.
TEST_F(Moment, NormePlusPetiteQuUneComposanteJamaisGardee)
{
    point("a");
    saisir(f()->Mxt, QStringLiteral("50"));
    saisir(f()->OMMt, QStringLiteral("10"));
    saisir(f()->phimt, QStringLiteral("90"));
    EXPECT_EQ(textes(), QStringList{QStringLiteral("Valeurs incompatibles entre elles ; reprendre")});
    EXPECT_EQ(norme_angles(), QStringList({"", "", ""}));
    EXPECT_EQ(tx(f()->Mxt), QStringLiteral("50"));
    scenario.vider();
    saisir(f()->OMMt, QStringLiteral("10"));
    identifier("a", "a", "0", "0", "0");
    simulation::cliquer(f()->BitBtn1);
    EXPECT_EQ(textes(), QStringList{QStringLiteral("Valeurs incompatibles entre elles ; reprendre")});
    EXPECT_EQ(nb_actions, 0);
    EXPECT_TRUE(f()->isVisible());
    EXPECT_EQ(tx(f()->OMMt), QString());
    EXPECT_EQ(focus(), f()->OMMt);
}

TEST_F(Moment, NormeNegativeRefusee)
{
    saisir(f()->Myt, QStringLiteral("-5"));
    saisir(f()->phimt, QStringLiteral("60"));
    EXPECT_EQ(textes(), QStringList{QStringLiteral("Valeurs incompatibles entre elles ; reprendre")});
    EXPECT_EQ(tx(f()->OMMt), QString());
    EXPECT_EQ(tx(f()->phimt), QString());
    EXPECT_EQ(focus(), f()->phimt);
}

} // namespace
