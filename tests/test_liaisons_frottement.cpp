// The friction angle and coefficient typed on the picker's friction page: the
// keys each field takes, the other field kept at f = tan(alpha) by the display
// rule (precision "0.01": the integer digits plus one), the limits and their
// messages; Delete and a paste keep the text and the value together.
// tan 3 = 0,05241; tan 30 = 0,57735; tan 1 = 0,017455; tan 12 = 0,21256;
// arctan 0,5 = 26,565 degrees.
#include "tests/support/test_liaisons_fixture.h"

#include <cmath>

namespace {

struct ChampsFrottement : SelecteurTest {
    void SetUp() override
    {
        SelecteurTest::SetUp();
        aller_page(3);
        scenario.vider();
    }
    void angle(const QString &t) { taper(f()->alpha, t); }
    void coefficient(const QString &t) { taper(f()->coef, t); }
    // Emptied as the user empties it: the whole text selected and deleted.
    void vider(TEdit *e)
    {
        f()->focaliser(e);
        simulation::touche(e, Qt::Key_Home);
        simulation::touche(e, Qt::Key_End, Qt::ShiftModifier);
        simulation::touche(e, Qt::Key_Delete);
        ASSERT_EQ(tx(e), QString());
    }
    QString a() const { return tx(f()->alpha); }
    QString c() const { return tx(f()->coef); }
};

TEST_F(ChampsFrottement, LAngleDonneLeCoefficient)
{
    angle(QStringLiteral("3"));
    EXPECT_EQ(c(), QStringLiteral("0,052"));
    angle(QStringLiteral("0"));
    EXPECT_EQ(a(), QStringLiteral("30"));
    EXPECT_EQ(c(), QStringLiteral("0,58"));
    EXPECT_EQ(angle_frottement, 30.0L);
    EXPECT_NEAR(double(coef_frottement), 0.5773502692, 1e-9);
    // 45 is the largest angle, its coefficient 1.
    vider(f()->alpha);
    angle(QStringLiteral("45"));
    EXPECT_EQ(c(), QStringLiteral("1"));
    EXPECT_TRUE(textes().isEmpty());
}

TEST_F(ChampsFrottement, AngleAuDelaDe45)
{
    angle(QStringLiteral("4"));
    angle(QStringLiteral("6"));
    EXPECT_EQ(textes(), QStringList{QStringLiteral("valeur inférieure à 45° ; reprendre")});
    EXPECT_EQ(scenario.demandes()[0].legende, titre_application);
    EXPECT_EQ(a(), QString());
    EXPECT_EQ(c(), QString());
    EXPECT_EQ(focus(), f()->alpha);
    // Both fields empty: the friction page ignores presses.
    cliquer_image(100, 80);
    EXPECT_TRUE(f()->Panel5->isVisible());
    EXPECT_EQ(textes().size(), 1);
}

TEST_F(ChampsFrottement, LeCoefficientDonneLAngle)
{
    coefficient(QStringLiteral("0,5"));
    EXPECT_EQ(a(), QStringLiteral("26,57"));
    EXPECT_NEAR(double(angle_frottement), 26.5650511771, 1e-9);
    // "1" shows 45, "," keeps it, "5" is above 1.
    vider(f()->coef);
    coefficient(QStringLiteral("1"));
    EXPECT_EQ(a(), QStringLiteral("45"));
    coefficient(QStringLiteral(","));
    EXPECT_EQ(a(), QStringLiteral("45"));
    EXPECT_TRUE(textes().isEmpty());
    coefficient(QStringLiteral("5"));
    EXPECT_EQ(textes(), QStringList{QStringLiteral(" 0 < f < 1  ; reprendre")});
    EXPECT_EQ(a(), QString());
    EXPECT_EQ(c(), QString());
    EXPECT_EQ(focus(), f()->coef);
}

TEST_F(ChampsFrottement, TouchesAcceptees)
{
    // "." becomes ","; a comma opens no number and comes once; "0" after "0",
    // "-" and Backspace are refused.
    const struct {
        const char *touches, *texte;
    } cas[] = {{"1.", "1,"}, {",", ""}, {".", ""}, {"1,2,", "1,2"}, {"00", "0"},
               {"-", ""},   {"1-", "1"}, {"2a", "2"}, {"12\b", "12"}};
    for (const auto &k : cas) {
        vider(f()->alpha);
        angle(QString::fromLatin1(k.touches));
        EXPECT_EQ(a(), QString::fromLatin1(k.texte)) << k.touches;
    }
    // "," after "1" reads 1 degree.
    vider(f()->alpha);
    angle(QStringLiteral("1,"));
    EXPECT_EQ(angle_frottement, 1.0L);
    EXPECT_EQ(c(), QStringLiteral("0,017"));
    EXPECT_TRUE(textes().isEmpty());
}

TEST_F(ChampsFrottement, HuitChiffresAuPlus)
{
    angle(QStringLiteral("1,234567"));
    ASSERT_EQ(a(), QStringLiteral("1,234567"));
    angle(QStringLiteral("8"));
    EXPECT_EQ(a(), QStringLiteral("1,234567"));
    EXPECT_EQ(textes(), QStringList{QStringLiteral("Pas plus de 8 chiffres")});
    // Enter too; Esc closes the picker first.
    angle(QStringLiteral("\r"));
    EXPECT_EQ(textes().size(), 2);
    EXPECT_TRUE(f()->Panel5->isVisible());
    f()->focaliser(f()->alpha);
    simulation::echap(f()->alpha);
    EXPECT_FALSE(f()->Panel5->isVisible());
    EXPECT_EQ(textes().size(), 3);
    EXPECT_EQ(textes().last(), QStringLiteral("Pas plus de 8 chiffres"));
}

TEST_F(ChampsFrottement, ToucheEnDebutDeTexte)
{
    // "12" with the caret at its start: "3" makes 312, above 45.
    angle(QStringLiteral("12"));
    simulation::touche(f()->alpha, Qt::Key_Home);
    simulation::taper(f()->alpha, QStringLiteral("3"));
    EXPECT_EQ(textes(), QStringList{QStringLiteral("valeur inférieure à 45° ; reprendre")});
    EXPECT_EQ(a(), QString());
    EXPECT_EQ(c(), QString());
    // "5" with the caret before it: "1" makes 15, and the value follows the text.
    angle(QStringLiteral("5"));
    simulation::touche(f()->alpha, Qt::Key_Home);
    simulation::taper(f()->alpha, QStringLiteral("1"));
    EXPECT_EQ(a(), QStringLiteral("15"));
    EXPECT_EQ(angle_frottement, 15.0L);
}

TEST_F(ChampsFrottement, SupprimerGardeLeTexteEtLaValeurEnsemble)
{
    angle(QStringLiteral("30"));
    simulation::touche(f()->alpha, Qt::Key_Left);
    simulation::touche(f()->alpha, Qt::Key_Delete);
    EXPECT_EQ(a(), QStringLiteral("3"));
    EXPECT_EQ(angle_frottement, 3.0L);
    EXPECT_EQ(c(), QStringLiteral("0,052"));
    // The picker uses the angle shown: -z towards +y at 3 degrees, phi 87.
    saisir(f()->OMRT, QStringLiteral("10"));
    appuyer(600, 80);
    EXPECT_EQ(tx(f()->phiRt), QStringLiteral("87"));
    relacher(600, 80);
    // A whole field deleted: both empty, both 0.
    ouvrir_selecteur();
    angle(QStringLiteral("20"));
    f()->focaliser(f()->coef);
    simulation::touche(f()->coef, Qt::Key_Delete);
    EXPECT_EQ(c(), QString());
    EXPECT_EQ(a(), QString());
    EXPECT_EQ(angle_frottement, 0.0L);
    EXPECT_EQ(coef_frottement, 0.0L);
    EXPECT_TRUE(textes().isEmpty());
}

TEST_F(ChampsFrottement, SupprimerLeChiffreAvantLaVirgule)
{
    // Delete before the comma would leave ",5" or ",", which no key gives and
    // which zone 1 would copy into phi: the number keeps its 0.
    const struct {
        const char *tape, *reste;
        Extended angle;
    } cas[] = {{"1,5", "0,5", 0.5L}, {"1,", "0,", 0}};
    for (const auto &k : cas) {
        vider(f()->alpha);
        angle(QString::fromLatin1(k.tape));
        simulation::touche(f()->alpha, Qt::Key_Home);
        simulation::touche(f()->alpha, Qt::Key_Delete);
        EXPECT_EQ(a(), QString::fromLatin1(k.reste)) << k.tape;
        EXPECT_EQ(angle_frottement, k.angle) << k.tape;
    }
    EXPECT_EQ(c(), QStringLiteral("0"));
    // tan 0,5 degree = 0,0087266; zone 1 writes phi as alpha reads.
    vider(f()->alpha);
    angle(QStringLiteral("1,5"));
    simulation::touche(f()->alpha, Qt::Key_Home);
    simulation::touche(f()->alpha, Qt::Key_Delete);
    EXPECT_EQ(c(), QStringLiteral("0,0087"));
    cliquer_image(100, 80);
    EXPECT_EQ(tx(f()->phiRt), QStringLiteral("0,5"));
    EXPECT_EQ(saisie_phiR, 0.5L);
    EXPECT_TRUE(textes().isEmpty());
}

TEST_F(ChampsFrottement, CollerPasseLeFiltre)
{
    auto coller = [&](TEdit *e, const char *texte) {
        QApplication::clipboard()->setText(QString::fromLatin1(texte));
        simulation::touche(e, Qt::Key_Insert, Qt::ShiftModifier);
    };
    coller(f()->alpha, "12");
    EXPECT_EQ(a(), QStringLiteral("12"));
    EXPECT_EQ(angle_frottement, 12.0L);
    EXPECT_EQ(c(), QStringLiteral("0,21"));
    // What typing could not give is refused; a value above the limit is
    // refused as a typed one is.
    coller(f()->alpha, "a1");
    EXPECT_EQ(a(), QStringLiteral("12"));
    vider(f()->alpha);
    coller(f()->alpha, "50");
    EXPECT_EQ(textes(), QStringList{QStringLiteral("valeur inférieure à 45° ; reprendre")});
    EXPECT_EQ(a(), QString());
    EXPECT_EQ(c(), QString());
    f()->focaliser(f()->coef);
    coller(f()->coef, "0.5");
    EXPECT_EQ(c(), QStringLiteral("0,5"));
    EXPECT_EQ(a(), QStringLiteral("26,57"));
}

} // namespace
