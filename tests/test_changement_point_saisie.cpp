// The new point's entry during a change of reduction point: its letter (a
// known point, the point of calculation, the reserved letters, the origin), its
// two forms, the angles refused or normalised, the convention between teta and
// phi, and texts that are not numbers.
#include "tests/support/test_changement_point_fixture.h"

#include <QClipboard>

namespace {

QString tx(const TEdit *e) { return e->text(); }

const ActionEtude action_A = {"A", 10, 20, 0, {"100", "0", "-50", "0", "0", "200"}};
const ActionEtude action_C = {"C", 5, 5, 5, {"1", "2", "3", "4", "5", "6"}};

} // namespace

class Saisie : public ChangementPointTest {
protected:
    void SetUp() override
    {
        ChangementPointTest::SetUp();
        poser_etude({action_A, action_C});
        clic_droit(1);
    }
    std::array<QString, 6> champs() const
    {
        return {tx(f()->xpc), tx(f()->ypc), tx(f()->zpc), tx(f()->ompc), tx(f()->tetapc), tx(f()->phipc)};
    }
};

TEST_F(Saisie, LaLettreDUnPointConnuApporteSesCoordonnees)
{
    lettre(QStringLiteral("c"));
    const std::array<QString, 6> attendu = {"5", "5", "5", "8,66", "45", "54,74"};
    EXPECT_EQ(champs(), attendu);
    EXPECT_EQ(saisie_x, 5.0L);
    EXPECT_EQ(saisie_z, 5.0L);
    EXPECT_EQ(lettre_nouveau_point, QStringLiteral("C"));
    // The move to C follows at once.
    EXPECT_TRUE(symbole_transport()->isVisible());
    EXPECT_TRUE(f()->symboles_composantes[11]->hint().endsWith(QLatin1Char('C')));
}

TEST_F(Saisie, UnPointConnuTapeSousUneAutreLettre)
{
    scenario.repondre(dialogues::TReponse::oui);
    lettre(QStringLiteral("d"));
    saisir(f()->xpc, QStringLiteral("5"));
    saisir(f()->ypc, QStringLiteral("5"));
    saisir(f()->zpc, QStringLiteral("5"));
    EXPECT_EQ(textes(), QStringList({"Ce point est connu et nommé C"}));
    ASSERT_FALSE(scenario.demandes().isEmpty());
    EXPECT_EQ(scenario.demandes()[0].position, QPoint(180, 232));
    EXPECT_EQ(tx(f()->nouveau_point2), QStringLiteral("C"));
    EXPECT_EQ(lettre_nouveau_point, QStringLiteral("C"));
    // The coordinates written back and the other form completed.
    const std::array<QString, 6> attendu = {"5", "5", "5", "8,66", "45", "54,74"};
    EXPECT_EQ(champs(), attendu);
    EXPECT_TRUE(f()->symboles_composantes[11]->hint().endsWith(QLatin1Char('C')));
}

TEST_F(Saisie, ZSeulNeRappellePasUnPointConnu)
{
    // The buffer still holds x = 5, y = 5 from earlier work; only z = 5 is
    // typed: the point is not C (5, 5, 5), nothing is recognised or filled.
    saisie_x = 5;
    saisie_y = 5;
    lettre(QStringLiteral("d"));
    saisir(f()->zpc, QStringLiteral("5"));
    EXPECT_TRUE(textes().isEmpty()) << textes().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(tx(f()->nouveau_point2), QStringLiteral("D"));
    EXPECT_TRUE(tx(f()->xpc).isEmpty());
    EXPECT_TRUE(tx(f()->ypc).isEmpty());
    EXPECT_FALSE(symbole_transport()->isVisible());
}

TEST_F(Saisie, LePointDeCalculEstRefuse)
{
    // A's own coordinates under D: first known as A, then refused.
    scenario.repondre(dialogues::TReponse::oui).repondre(dialogues::TReponse::oui);
    lettre(QStringLiteral("d"));
    saisir(f()->xpc, QStringLiteral("10"));
    saisir(f()->ypc, QStringLiteral("20"));
    saisir(f()->zpc, QStringLiteral("0"));
    EXPECT_EQ(textes(), QStringList({"Ce point est connu et nommé A", "C'est votre point de calcul !!"}));
    for (const QString &t : champs())
        EXPECT_TRUE(t.isEmpty());
    EXPECT_EQ(tx(f()->nouveau_point2), QStringLiteral("A"));
    EXPECT_FALSE(symbole_transport()->isVisible());
    EXPECT_FALSE(f()->Panel5->isVisible());
}

TEST_F(Saisie, LaLettreDuPointDeCalculEstRefusee)
{
    scenario.repondre(dialogues::TReponse::oui);
    lettre(QStringLiteral("a"));
    EXPECT_EQ(textes(), QStringList({"C'est votre point de calcul !!"}));
    for (const QString &t : champs())
        EXPECT_TRUE(t.isEmpty());
    EXPECT_FALSE(symbole_transport()->isVisible());
}

TEST_F(Saisie, LettresReservees)
{
    simulation::taper(f()->nouveau_point2, QStringLiteral("b"));
    EXPECT_EQ(tx(f()->nouveau_point2), QStringLiteral("B"));
    EXPECT_EQ(f()->Label22->legende(), QStringLiteral("OB ="));
    EXPECT_EQ(f()->Label31->legende(), QStringLiteral("B"));
    EXPECT_EQ(f()->Label44->legende(), QStringLiteral("B"));
    for (const char *l : {"y", "X", "z"}) {
        scenario.vider();
        simulation::taper(f()->nouveau_point2, QString::fromLatin1(l));
        EXPECT_EQ(textes(), QStringList({"Lettre réservée !"})) << l;
        ASSERT_FALSE(scenario.demandes().isEmpty());
        EXPECT_EQ(scenario.demandes()[0].legende, QStringLiteral(" Entrer une autre lettre "));
        EXPECT_TRUE(tx(f()->nouveau_point2).isEmpty()) << l;
        EXPECT_EQ(f()->Label22->legende(), QStringLiteral("OM ="));
        EXPECT_EQ(f()->Label44->legende(), QStringLiteral("?"));
    }
}

TEST_F(Saisie, UneSeuleLettreQuoiQuOnTape)
{
    // A letter replaces the one before; digits, signs and Backspace are refused.
    simulation::taper(f()->nouveau_point2, QStringLiteral("b1-\bé,q"));
    EXPECT_EQ(tx(f()->nouveau_point2), QStringLiteral("Q"));
}

TEST_F(Saisie, UneLettreCollee)
{
    f()->focaliser(f()->nouveau_point2);
    QApplication::clipboard()->setText(QStringLiteral("kl"));
    simulation::ctrl(u'v');
    EXPECT_TRUE(tx(f()->nouveau_point2).isEmpty());
    QApplication::clipboard()->setText(QStringLiteral("k"));
    simulation::ctrl(u'v');
    EXPECT_EQ(tx(f()->nouveau_point2), QStringLiteral("K"));
    EXPECT_EQ(f()->Label31->legende(), QStringLiteral("K"));
    QApplication::clipboard()->setText(QStringLiteral("Y"));
    simulation::ctrl(u'v');
    EXPECT_EQ(textes(), QStringList({"Lettre réservée !"}));
    EXPECT_TRUE(tx(f()->nouveau_point2).isEmpty());
}

// A point typed at (0, 0, 0) names the origin only while it stays there: P
// with z changed to 5 and the move validated, or Q with the change abandoned
// with Esc, leave the origin called O, as no action lies there.
TEST_F(Saisie, LOrigineNeGardePasLaLettreDUnNouveauPointQuitte)
{
    for (bool valider : {true, false}) {
        SCOPED_TRACE(valider ? "validée" : "abandonnée");
        if (!mode_changement_point)
            clic_droit(1);
        const QString l = valider ? QStringLiteral("P") : QStringLiteral("Q");
        lettre(l.toLower());
        saisir(f()->xpc, QStringLiteral("0"));
        saisir(f()->ypc, QStringLiteral("0"));
        saisir(f()->zpc, QStringLiteral("0"));
        ASSERT_EQ(lettre_origine, l);
        if (valider) {
            saisir(f()->zpc, QStringLiteral("5"));
            EXPECT_EQ(lettre_origine, QStringLiteral("O"));
            ASSERT_TRUE(f()->Panel5->isVisible());
            simulation::cliquer(f()->Button2);
            ASSERT_EQ(lettre_point_reduction[1], QStringLiteral("P"));
            EXPECT_EQ(valeurs_action[1][grz], 5);
        } else {
            f()->focaliser(f()->xpc);
            echap();
        }
        EXPECT_FALSE(mode_changement_point);
        EXPECT_EQ(lettre_origine, QStringLiteral("O"));
    }
}

TEST_F(Saisie, LOrigineNommee)
{
    // (0, 0, 0) under P: P names the origin.
    lettre(QStringLiteral("p"));
    saisir(f()->xpc, QStringLiteral("0"));
    saisir(f()->ypc, QStringLiteral("0"));
    saisir(f()->zpc, QStringLiteral("0"));
    EXPECT_EQ(lettre_origine, QStringLiteral("P"));
    EXPECT_EQ(f()->Label44->legende(), QStringLiteral("M"));
    EXPECT_EQ(tx(f()->ompc), QStringLiteral("0"));
    EXPECT_TRUE(textes().isEmpty()) << textes().join(QLatin1Char('|')).toStdString();
    // A moved to the origin: M' = M + OA ∧ R, OA = (10, 20, 0), R = (100, 0, -50):
    // (20·(-50) - 0, 0·100 - 10·(-50), 10·0 - 20·100) + (0, 0, 200) = (-1000, 500, -1800).
    EXPECT_TRUE(f()->symboles_composantes[11]->hint().startsWith(QStringLiteral("100/0/-50/-1000/500/-1800")));
}

TEST_F(Saisie, LesDeuxFormesSeCompletent)
{
    // OM 2, phi 90, x 1 (teta empty): teta 30, z 1,73, y 0.
    lettre(QStringLiteral("b"));
    saisir(f()->xpc, QStringLiteral("1"));
    saisir(f()->ompc, QStringLiteral("2"));
    saisir(f()->phipc, QStringLiteral("90"));
    EXPECT_EQ(tx(f()->tetapc), QStringLiteral("30"));
    EXPECT_EQ(tx(f()->zpc), QStringLiteral("1,73"));
    EXPECT_EQ(tx(f()->ypc), QStringLiteral("0"));
    EXPECT_TRUE(symbole_transport()->isVisible());
}

struct CasAngle {
    const char *champ;   // "teta" or "phi"
    const char *tape;
    const char *reste;   // the field's text once left
    bool refuse;
};

class Angles : public Saisie, public ::testing::WithParamInterface<CasAngle> {};

TEST_P(Angles, RefusOuRamene)
{
    const CasAngle &c = GetParam();
    const bool teta = QLatin1String(c.champ) == QLatin1String("teta");
    lettre(QStringLiteral("b"));
    saisir(f()->ompc, QStringLiteral("10"));
    const Extended avant = teta ? saisie_teta : saisie_phi;
    saisir(teta ? f()->tetapc : f()->phipc, QString::fromLatin1(c.tape));
    EXPECT_EQ(tx(teta ? f()->tetapc : f()->phipc), QString::fromLatin1(c.reste));
    if (c.refuse) {
        EXPECT_EQ(textes(), QStringList({"Elle doit être inférieure à 360°"}));
        ASSERT_FALSE(scenario.demandes().isEmpty());
        EXPECT_EQ(scenario.demandes()[0].legende, QStringLiteral("Vérifier votre valeur !"));
        EXPECT_EQ(focus(), teta ? f()->tetapc : f()->phipc);
        // Not used: the buffer keeps what it held.
        EXPECT_EQ(teta ? saisie_teta : saisie_phi, avant);
    } else {
        EXPECT_TRUE(textes().isEmpty()) << textes().join(QLatin1Char('|')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cas, Angles,
                         ::testing::Values(CasAngle{"teta", "400", "", true}, CasAngle{"teta", "360", "", true},
                                           CasAngle{"phi", "400", "", true}, CasAngle{"teta", "-90", "270", false},
                                           CasAngle{"teta", "-400", "320", false},
                                           CasAngle{"phi", "-400", "320", false},
                                           CasAngle{"phi", "-720", "0", false}));

TEST_F(Saisie, UnAngleRefuseNEstPasStocke)
{
    // B (1, 1, 1) complete, then 400 typed over teta 45: refused, and neither the
    // moved action nor the validation take it.
    lettre(QStringLiteral("b"));
    saisir(f()->xpc, QStringLiteral("1"));
    saisir(f()->ypc, QStringLiteral("1"));
    saisir(f()->zpc, QStringLiteral("1"));
    ASSERT_EQ(tx(f()->tetapc), QStringLiteral("45"));
    f()->focaliser(f()->tetapc);
    f()->tetapc->selectAll();
    simulation::taper(QStringLiteral("400"));
    tab();
    EXPECT_EQ(textes(), QStringList({"Elle doit être inférieure à 360°"}));
    EXPECT_TRUE(tx(f()->tetapc).isEmpty());
    EXPECT_NEAR(double(valeurs_action[11][grTeta]), 45.0, 1e-9);
    ASSERT_TRUE(f()->Panel5->isVisible());
    simulation::cliquer(f()->Button2);
    EXPECT_NEAR(double(valeurs_action[1][grTeta]), 45.0, 1e-9);
    EXPECT_EQ(textes_action[1][grTeta], QStringLiteral("45"));
}

TEST_F(Saisie, ConventionApresPhi)
{
    lettre(QStringLiteral("b"));
    saisir(f()->tetapc, QStringLiteral("90"));
    saisir(f()->phipc, QStringLiteral("270"));
    EXPECT_EQ(textes(), QStringList({"téta inférieur à 180° ----> phi inférieur à 180°"}));
    ASSERT_FALSE(scenario.demandes().isEmpty());
    EXPECT_EQ(scenario.demandes()[0].legende, QStringLiteral("Convention utilisée pour les angles téta et phi !"));
    EXPECT_TRUE(tx(f()->tetapc).isEmpty());
    EXPECT_EQ(tx(f()->phipc), QStringLiteral("270"));
    EXPECT_EQ(focus(), f()->tetapc);
}

TEST_F(Saisie, ConventionApresTeta)
{
    lettre(QStringLiteral("b"));
    // phi first, then a click into teta.
    f()->focaliser(f()->phipc);
    simulation::taper(QStringLiteral("100"));
    saisir(f()->tetapc, QStringLiteral("200"));
    EXPECT_EQ(textes(), QStringList({"téta supérieur à 180° ----> phi supérieur à 180°"}));
    EXPECT_TRUE(tx(f()->phipc).isEmpty());
    EXPECT_EQ(saisie_phi, 0.0L);
    EXPECT_EQ(focus(), f()->phipc);
}

TEST_F(Saisie, ConventionRespecteeLeFocusRevientATeta)
{
    lettre(QStringLiteral("b"));
    saisir(f()->tetapc, QStringLiteral("30"));
    saisir(f()->phipc, QStringLiteral("60"));
    EXPECT_TRUE(textes().isEmpty()) << textes().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(tx(f()->tetapc), QStringLiteral("30"));
    EXPECT_EQ(focus(), f()->tetapc);
}

TEST_F(Saisie, FiltreDesNombres)
{
    lettre(QStringLiteral("b"));
    // The editor's filter: "." becomes ",", one comma, a "-" restarts the number.
    saisir(f()->xpc, QStringLiteral("1.5,2"));
    EXPECT_EQ(tx(f()->xpc), QStringLiteral("1,52"));
    f()->focaliser(f()->ypc);
    simulation::taper(QStringLiteral("12,5-3"));
    EXPECT_EQ(tx(f()->ypc), QStringLiteral("-3"));
    // No sign for a distance; Enter moves on as the table says.
    f()->focaliser(f()->ompc);
    simulation::taper(QStringLiteral("-7"));
    EXPECT_EQ(tx(f()->ompc), QStringLiteral("7"));
    entree();
    EXPECT_EQ(focus(), f()->tetapc);
    // A full field refuses with its message.
    scenario.vider();
    f()->focaliser(f()->zpc);
    simulation::taper(QStringLiteral("1234567890123"));
    EXPECT_EQ(tx(f()->zpc), QStringLiteral("123456789012"));
    EXPECT_EQ(textes(), QStringList({"Pas plus de 12 chiffres"}));
}

TEST_F(Saisie, CollerUnTexteQuiNEstPasUnNombre)
{
    lettre(QStringLiteral("b"));
    f()->focaliser(f()->xpc);
    QApplication::clipboard()->setText(QStringLiteral("3-4"));
    simulation::ctrl(u'v');
    EXPECT_TRUE(tx(f()->xpc).isEmpty());
    QApplication::clipboard()->setText(QStringLiteral("2.5"));
    simulation::ctrl(u'v');
    EXPECT_EQ(tx(f()->xpc), QStringLiteral("2,5"));
}
