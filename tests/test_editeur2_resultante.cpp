// The resultant's fields driven by keys: components to norm and angles and
// back, the completions, the axis rules, the unknowns' names and colours, and
// the refusals. Expected values worked out with python3 from the convention
// (X = n|sin phi| sin teta, Y = n cos phi, Z = n|sin phi| cos teta), shown at
// precision "0.01".
#include "tests/support/test_editeur_fixture.h"

namespace {

QString tx(const TEdit *e) { return e->text(); }

class Resultante : public EditeurTest {
protected:
    void SetUp() override
    {
        EditeurTest::SetUp();
        precision_affichage = 1;
        ouvrir_nouvelle_action();
    }
    void point(const char *lettre) { saisir(f()->pointr, QString::fromUtf8(lettre)); }
    QStringList composantes() const { return {tx(f()->RXT), tx(f()->RYT), tx(f()->Rzt)}; }
    QStringList norme_angles() const { return {tx(f()->OMRT), tx(f()->tetaRt), tx(f()->phiRt)}; }
};

struct CasComposantes {
    const char *X, *Y, *Z;
    const char *norme, *teta, *phi;
};

std::ostream &operator<<(std::ostream &o, const CasComposantes &c)
{
    return o << "(" << c.X << ", " << c.Y << ", " << c.Z << ")";
}

class Composantes : public Resultante, public ::testing::WithParamInterface<CasComposantes> {};

TEST_P(Composantes, DonnentNormeEtAngles)
{
    const CasComposantes &c = GetParam();
    saisir(f()->RXT, QString::fromUtf8(c.X));
    saisir(f()->RYT, QString::fromUtf8(c.Y));
    saisir(f()->Rzt, QString::fromUtf8(c.Z));
    EXPECT_EQ(norme_angles(), QStringList({QString::fromUtf8(c.norme), QString::fromUtf8(c.teta),
                                           QString::fromUtf8(c.phi)}));
    // The components keep what was typed, in blue.
    EXPECT_EQ(composantes(), QStringList({QString::fromUtf8(c.X), QString::fromUtf8(c.Y),
                                          QString::fromUtf8(c.Z)}));
    for (TEdit *e : {f()->RXT, f()->RYT, f()->Rzt})
        EXPECT_EQ(e->couleur_police(), clBlue) << e->objectName().toStdString();
    EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
    EXPECT_FALSE(saisie_modifiee);
}

INSTANTIATE_TEST_SUITE_P(OctantsEtAxes, Composantes, ::testing::Values(
    CasComposantes{"3", "0", "4", "5", "36,87", "90"},
    CasComposantes{"1", "2", "2", "3", "26,57", "48,19"},
    CasComposantes{"-2", "3", "-6", "7", "198,43", "295,38"},
    CasComposantes{"2", "-3", "-6", "7", "161,57", "115,38"},
    CasComposantes{"-1", "-1", "1", "1,73", "315", "234,74"},
    CasComposantes{"4", "-4", "0", "5,66", "90", "135"},
    CasComposantes{"0", "5", "0", "5", "0", "0"},
    CasComposantes{"0", "-5", "0", "5", "0", "180"},
    CasComposantes{"5", "0", "0", "5", "90", "90"},
    CasComposantes{"-5", "0", "0", "5", "270", "270"},
    CasComposantes{"0", "0", "-5", "5", "180", "90"},
    CasComposantes{"0", "0", "0", "0", "0", "0"}));

struct CasPolaire {
    const char *norme, *teta, *phi;
    const char *X, *Y, *Z;
};

std::ostream &operator<<(std::ostream &o, const CasPolaire &c)
{
    return o << "(" << c.norme << ", " << c.teta << ", " << c.phi << ")";
}

class Polaire : public Resultante, public ::testing::WithParamInterface<CasPolaire> {};

TEST_P(Polaire, DonneLesComposantes)
{
    const CasPolaire &c = GetParam();
    saisir(f()->OMRT, QString::fromUtf8(c.norme));
    saisir(f()->tetaRt, QString::fromUtf8(c.teta));
    saisir(f()->phiRt, QString::fromUtf8(c.phi));
    EXPECT_EQ(composantes(), QStringList({QString::fromUtf8(c.X), QString::fromUtf8(c.Y),
                                          QString::fromUtf8(c.Z)}));
    EXPECT_EQ(norme_angles(), QStringList({QString::fromUtf8(c.norme), QString::fromUtf8(c.teta),
                                           QString::fromUtf8(c.phi)}));
    for (TEdit *e : {f()->RXT, f()->RYT, f()->Rzt})
        EXPECT_EQ(e->couleur_police(), clBlue) << e->objectName().toStdString();
    EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(OctantsEtAxes, Polaire, ::testing::Values(
    CasPolaire{"10", "30", "60", "4,33", "5", "7,5"},
    CasPolaire{"6", "210", "300", "-2,6", "3", "-4,5"},
    CasPolaire{"8", "135", "120", "4,9", "-4", "-4,9"},
    CasPolaire{"4", "300", "250", "-3,26", "-1,37", "1,88"},
    CasPolaire{"5", "90", "90", "5", "0", "0"},
    CasPolaire{"5", "0", "180", "0", "-5", "0"}));

TEST_F(Resultante, ComposanteVideNommeeEnRouge)
{
    point("a");
    saisir(f()->RXT, QString());
    EXPECT_EQ(tx(f()->RXT), QStringLiteral("XA"));
    EXPECT_EQ(f()->RXT->couleur_police(), clRed);
    // A lone "-" reads as 0.
    saisir(f()->RYT, QStringLiteral("-"));
    EXPECT_EQ(tx(f()->RYT), QStringLiteral("0"));
    EXPECT_EQ(f()->RYT->couleur_police(), clBlue);
    // Typing over a name replaces it.
    taper(f()->RXT, QStringLiteral("7"));
    EXPECT_EQ(tx(f()->RXT), QStringLiteral("7"));
    EXPECT_EQ(f()->RXT->couleur_police(), clBlue);
}

TEST_F(Resultante, YInconnuDonneTeta)
{
    point("a");
    saisir(f()->RXT, QStringLiteral("1"));
    saisir(f()->RYT, QString());
    saisir(f()->Rzt, QStringLiteral("1"));
    EXPECT_EQ(tx(f()->RYT), QStringLiteral("YA"));
    EXPECT_EQ(norme_angles(), QStringList({"", "45", ""}));
}

TEST_F(Resultante, NormeEtPhiDonnentY)
{
    saisir(f()->OMRT, QStringLiteral("10"));
    saisir(f()->phiRt, QStringLiteral("60"));
    EXPECT_EQ(tx(f()->RYT), QStringLiteral("5"));
    EXPECT_EQ(tx(f()->tetaRt), QString());
    EXPECT_TRUE(composante_Y_calculee);
}

TEST_F(Resultante, YEtNormeDonnentPhi)
{
    saisir(f()->RYT, QStringLiteral("5"));
    saisir(f()->OMRT, QStringLiteral("10"));
    EXPECT_EQ(tx(f()->phiRt), QStringLiteral("60"));
}

// Norm 10, phi 90 and Z = 6 without teta: completion by Z, from phi or the norm.
TEST_F(Resultante, CompletionParZ)
{
    for (bool par_phi : {false, true}) {
        SCOPED_TRACE(par_phi ? "phiRt" : "OMRT");
        ouvrir_nouvelle_action();
        saisir(f()->Rzt, QStringLiteral("6"));
        if (par_phi) {
            saisir(f()->OMRT, QStringLiteral("10"));
            saisir(f()->phiRt, QStringLiteral("90"));
        } else {
            saisir(f()->phiRt, QStringLiteral("90"));
            saisir(f()->OMRT, QStringLiteral("10"));
        }
        EXPECT_EQ(tx(f()->tetaRt), QStringLiteral("53,13"));
        EXPECT_EQ(tx(f()->RXT), QStringLiteral("8"));
        EXPECT_EQ(tx(f()->RYT), QStringLiteral("0"));
        EXPECT_EQ(tx(f()->Rzt), QStringLiteral("6"));
        EXPECT_TRUE(R_complete_par_Z);
    }
}

TEST_F(Resultante, CompletionParX)
{
    // n = 2, phi = 90, X = 1: teta 30, Z = 1,73.
    saisir(f()->RXT, QStringLiteral("1"));
    saisir(f()->OMRT, QStringLiteral("2"));
    saisir(f()->phiRt, QStringLiteral("90"));
    EXPECT_EQ(tx(f()->tetaRt), QStringLiteral("30"));
    EXPECT_EQ(tx(f()->Rzt), QStringLiteral("1,73"));
    EXPECT_TRUE(R_complete_par_X);
}

// A negative X gives a teta above 180: phi is shown on its side.
TEST_F(Resultante, CompletionParXNegatif)
{
    saisir(f()->RXT, QStringLiteral("-1"));
    saisir(f()->phiRt, QStringLiteral("90"));
    saisir(f()->OMRT, QStringLiteral("2"));
    EXPECT_EQ(tx(f()->tetaRt), QStringLiteral("330"));
    EXPECT_EQ(tx(f()->phiRt), QStringLiteral("270"));
    EXPECT_EQ(tx(f()->Rzt), QStringLiteral("1,73"));
    EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
}

TEST_F(Resultante, NormeNulle)
{
    saisir(f()->RXT, QStringLiteral("4"));
    saisir(f()->OMRT, QStringLiteral("0"));
    EXPECT_EQ(composantes(), QStringList({"0", "0", "0"}));
    EXPECT_EQ(norme_angles(), QStringList({"0", "0", "0"}));
    EXPECT_EQ(saisie_X, 0.0L);
}

// Teta on an axis: the rule zeroes and names the components.
struct CasAxe {
    const char *Xavant, *Zavant;   // typed before ("" leaves it untouched)
    const char *teta, *phi;        // phi typed first ("" not given)
    const char *X, *Y, *Z;
};

std::ostream &operator<<(std::ostream &o, const CasAxe &c)
{
    return o << "teta " << c.teta << ", phi " << c.phi;
}

class Axes : public Resultante, public ::testing::WithParamInterface<CasAxe> {};

TEST_P(Axes, ReglesDesAxes)
{
    const CasAxe &c = GetParam();
    point("a");
    if (*c.Xavant)
        saisir(f()->RXT, QString::fromUtf8(c.Xavant));
    if (*c.Zavant)
        saisir(f()->Rzt, QString::fromUtf8(c.Zavant));
    if (*c.phi)
        saisir(f()->phiRt, QString::fromUtf8(c.phi));
    saisir(f()->tetaRt, QString::fromUtf8(c.teta));
    EXPECT_EQ(composantes(), QStringList({QString::fromUtf8(c.X), QString::fromUtf8(c.Y),
                                          QString::fromUtf8(c.Z)}));
    const char lettres[] = "XYZ";
    int i = 0;
    for (TEdit *e : {f()->RXT, f()->RYT, f()->Rzt}) {
        const bool nom = tx(e).startsWith(QLatin1Char(lettres[i++]));
        EXPECT_EQ(e->couleur_police(), nom ? clRed : clBlue) << e->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Teta, Axes, ::testing::Values(
    // teta 90 zeroes Z and names X and Y when they are free
    CasAxe{"", "", "90", "", "XA", "YA", "0"},
    // a Z typed before is replaced by 0; an X of "0" is free, a value is kept
    CasAxe{"0", "7", "90", "", "XA", "YA", "0"},
    CasAxe{"3", "7", "270", "", "3", "YA", "0"},
    // teta 0 zeroes X and names Z and Y
    CasAxe{"5", "", "0", "", "0", "YA", "ZA"},
    CasAxe{"", "", "180", "", "0", "YA", "ZA"},
    // teta 0 with phi 0: on +y, X and Z zeroed, Y named
    CasAxe{"", "", "0", "0", "0", "YA", "0"},
    // teta 0 with phi 90: X and Y zeroed, Z named
    CasAxe{"", "", "0", "90", "0", "0", "ZA"},
    // teta 90 with phi 90: on +x
    CasAxe{"", "", "90", "90", "XA", "0", "0"},
    // teta 180 with phi 90: Z named
    CasAxe{"", "", "180", "90", "0", "0", "ZA"},
    // teta 270 with phi 270: on -x
    CasAxe{"", "", "270", "270", "XA", "0", "0"}));

TEST_F(Resultante, TetaSurAxeVidePhiContradictoire)
{
    // teta 90 with phi 0: the resultant would be on y, so phi is dropped.
    point("a");
    saisir(f()->phiRt, QStringLiteral("0"));
    saisir(f()->tetaRt, QStringLiteral("90"));
    EXPECT_EQ(tx(f()->phiRt), QString());
    EXPECT_EQ(tx(f()->tetaRt), QStringLiteral("90"));
}

TEST_F(Resultante, PhiSurAxe)
{
    point("a");
    // phi 0 while teta is 45: teta becomes 0.
    saisir(f()->tetaRt, QStringLiteral("45"));
    saisir(f()->phiRt, QStringLiteral("0"));
    EXPECT_EQ(tx(f()->tetaRt), QStringLiteral("0"));
    EXPECT_EQ(saisie_tetaR, 0.0L);
    EXPECT_EQ(composantes(), QStringList({"0", "YA", "0"}));
    // teta 45 while phi is 0: both stay (no rule for 45).
    ouvrir_nouvelle_action();
    saisir(f()->phiRt, QStringLiteral("0"));
    saisir(f()->tetaRt, QStringLiteral("45"));
    EXPECT_EQ(tx(f()->phiRt), QStringLiteral("0"));
    EXPECT_EQ(tx(f()->tetaRt), QStringLiteral("45"));
    // phi 90: Y zeroed, X and Z named.
    ouvrir_nouvelle_action();
    point("b");
    saisir(f()->phiRt, QStringLiteral("90"));
    EXPECT_EQ(composantes(), QStringList({"XB", "0", "ZB"}));
}

TEST_F(Resultante, TetaProcheDeQuatreVingtDix)
{
    point("a");
    saisir(f()->tetaRt, QStringLiteral("90,001"));
    EXPECT_EQ(tx(f()->tetaRt), QStringLiteral("90"));
    EXPECT_EQ(saisie_tetaR, 90.001L);
    EXPECT_EQ(composantes(), QStringList({"XA", "YA", "0"}));
}

struct CasRefus {
    const char *texte;
    bool refuse;
    const char *affiche;
};

class RefusAngle : public Resultante, public ::testing::WithParamInterface<CasRefus> {};

TEST_P(RefusAngle, TetaEtPhi)
{
    const CasRefus &c = GetParam();
    for (TEdit *e : {f()->tetaRt, f()->phiRt}) {
        SCOPED_TRACE(e->objectName().toStdString());
        ouvrir_nouvelle_action();
        scenario.vider();
        saisir(e, QString::fromUtf8(c.texte));
        if (c.refuse) {
            ASSERT_EQ(textes(), QStringList{QStringLiteral("Elle doit être inférieure à 360°")});
            EXPECT_EQ(scenario.demandes()[0].legende, QStringLiteral("Vérifier votre valeur !"));
            EXPECT_EQ(scenario.demandes()[0].icone, dialogues::TIcone::attention);
            EXPECT_EQ(focus(), e);
        } else {
            EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
        }
        EXPECT_EQ(tx(e), QString::fromUtf8(c.affiche));
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, RefusAngle, ::testing::Values(
    CasRefus{"360", true, ""},
    CasRefus{"400", true, ""},
    CasRefus{"359,99", false, "359,99"},
    CasRefus{"-90", false, "270"},
    CasRefus{"-400", false, "320"}));

TEST_F(Resultante, ConventionDesAngles)
{
    saisir(f()->tetaRt, QStringLiteral("90"));
    saisir(f()->phiRt, QStringLiteral("270"));
    ASSERT_EQ(textes(), QStringList{QStringLiteral("téta inférieur à 180° ----> phi inférieur à 180°")});
    EXPECT_EQ(scenario.demandes()[0].legende,
              QStringLiteral("Convention utilisée pour les angles téta et phi !"));
    EXPECT_EQ(tx(f()->tetaRt), QString());
    EXPECT_EQ(saisie_tetaR, 0.0L);
    EXPECT_EQ(focus(), f()->tetaRt);
}

// Typing in X right after the components were computed keeps the norm and
// teta while the guard stands; typing in Z lowers it, and its next key empties them.
TEST_F(Resultante, GardeDesComposantesCalculees)
{
    for (bool dans_Z : {false, true}) {
        SCOPED_TRACE(dans_Z ? "Rzt" : "RXT");
        ouvrir_nouvelle_action();
        saisir(f()->OMRT, QStringLiteral("10"));
        saisir(f()->tetaRt, QStringLiteral("30"));
        saisir(f()->phiRt, QStringLiteral("60"));
        ASSERT_TRUE(composantes_R_calculees);
        TEdit *e = dans_Z ? f()->Rzt : f()->RXT;
        taper(e, QStringLiteral("-"));
        EXPECT_EQ(norme_angles(), QStringList({"10", "30", "60"}));
        EXPECT_EQ(composantes_R_calculees, !dans_Z);
        simulation::taper(e, QStringLiteral("2"));
        if (dans_Z)
            EXPECT_EQ(norme_angles(), QStringList({"", "", "60"}));
        else
            EXPECT_EQ(norme_angles(), QStringList({"10", "30", "60"}));
    }
}

// A user's change of X without a guard empties the norm and teta, not phi.
TEST_F(Resultante, ChangementDeXVideNormeEtTeta)
{
    saisir(f()->RXT, QStringLiteral("1"));
    saisir(f()->RYT, QStringLiteral("2"));
    saisir(f()->Rzt, QStringLiteral("2"));
    taper(f()->RXT, QStringLiteral("5"));
    EXPECT_EQ(norme_angles(), QStringList({"", "", "48,19"}));
    taper(f()->RYT, QStringLiteral("5"));
    EXPECT_EQ(tx(f()->phiRt), QString());
}

TEST_F(Resultante, SortiesSansSaisieModifiee)
{
    saisie_normeR = 42;
    saisie_modifiee = false;
    f()->OMRTExit();
    f()->phiRtExit();
    EXPECT_FALSE(saisie_modifiee);
    EXPECT_EQ(saisie_normeR, 0.0L);   // OMRT is empty
    EXPECT_EQ(composantes(), QStringList({"", "", ""}));
}

// A negative norm from Y and phi is refused, nothing is computed from it.
TEST_F(Resultante, NormeNegativeRefusee)
{
    saisir(f()->RYT, QStringLiteral("-5"));
    saisir(f()->phiRt, QStringLiteral("60"));
    EXPECT_EQ(textes(), QStringList{QStringLiteral("Valeurs incompatibles entre elles ; reprendre")});
    EXPECT_EQ(tx(f()->OMRT), QString());
    EXPECT_EQ(tx(f()->phiRt), QString());
    EXPECT_EQ(tx(f()->RYT), QStringLiteral("-5"));
    EXPECT_EQ(focus(), f()->phiRt);
    // Y = 5 with phi 60 gives the norm 10.
    taper(f()->RYT, QStringLiteral("5"));
    saisir(f()->phiRt, QStringLiteral("60"));
    EXPECT_EQ(tx(f()->OMRT), QStringLiteral("10"));
}

// Y larger than the norm: no angle has that cosine.
TEST_F(Resultante, YPlusGrandQueLaNorme)
{
    saisir(f()->RYT, QStringLiteral("12"));
    saisir(f()->OMRT, QStringLiteral("10"));
    EXPECT_EQ(textes(), QStringList{QStringLiteral("Valeurs incompatibles entre elles ; reprendre")});
    EXPECT_EQ(tx(f()->OMRT), QString());
    EXPECT_EQ(tx(f()->phiRt), QString());
    EXPECT_EQ(focus(), f()->OMRT);
}

// X larger than the norm's projection: the completion by X cannot hold.
TEST_F(Resultante, CompletionImpossible)
{
    saisir(f()->RXT, QStringLiteral("30"));
    saisir(f()->phiRt, QStringLiteral("90"));
    saisir(f()->OMRT, QStringLiteral("10"));
    EXPECT_EQ(textes(), QStringList{QStringLiteral("Valeurs incompatibles entre elles ; reprendre")});
    EXPECT_EQ(tx(f()->OMRT), QString());
    EXPECT_EQ(tx(f()->tetaRt), QString());
    EXPECT_EQ(tx(f()->RXT), QStringLiteral("30"));
}

// X by teta when Z is given and X named, without the norm.
TEST_F(Resultante, XParTeta)
{
    point("a");
    saisir(f()->RXT, QString());
    saisir(f()->Rzt, QStringLiteral("2"));
    saisir(f()->tetaRt, QStringLiteral("45"));
    EXPECT_EQ(tx(f()->RXT), QStringLiteral("2"));
    // and Z by teta when X is given and Z named
    ouvrir_nouvelle_action();
    point("a");
    saisir(f()->RXT, QStringLiteral("3"));
    saisir(f()->Rzt, QString());
    saisir(f()->tetaRt, QStringLiteral("60"));
    EXPECT_EQ(tx(f()->Rzt), QStringLiteral("1,73"));
}

} // namespace
