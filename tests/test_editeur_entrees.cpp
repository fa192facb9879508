// Actions entered as a student enters them, through keys, focus moves and
// menu commands, checked against values worked out by hand from the angle
// convention (teta from +z towards +x, phi from +y; x = OM|sin phi| sin teta,
// y = OM cos phi, z = OM|sin phi| cos teta), shown at precision "0.01".
#include "tests/support/test_editeur2_support.h"

namespace {

struct Entrees : ValidationTest {
    void SetUp() override
    {
        ValidationTest::SetUp();
        ouvrir_nouvelle_action();
    }
    QStringList point() const
    {
        return {tx(f()->Xpt), tx(f()->Ypt), tx(f()->Zpt), tx(f()->omt), tx(f()->tetat), tx(f()->phit)};
    }
    void identifier_A() { identifier("A", "A", "", "", ""); }
    static QStringList composantes_stockees(int k)
    {
        const TTextesAction &t = textes_action[k];
        return {t[grX], t[grY], t[grZ], t[grL], t[grM], t[grN]};
    }
    static QStringList textes_point(int k)
    {
        const TTextesAction &t = textes_action[k];
        return {t[grx], t[gry], t[grz], t[grOM], t[grTeta], t[grPhi]};
    }
};

// A point angle that was refused, or whose partner the convention discarded,
// leaves its field empty: the point is stored with the distance and angles
// of its coordinates, never with the refused number, which came back when the
// action was opened again. (1, 2, 3): OM = sqrt 14 = 3.7417, teta =
// atan(1/3) = 18.4349, phi = atan(sqrt 10 / 2) = 57.6885.
TEST_F(Entrees, UnAngleDuPointRefuseNEstPasEnregistre)
{
    struct Cas {
        const char *teta;
        QString message;
    };
    for (const Cas &c : {Cas{"400", QStringLiteral("Elle doit être inférieure à 360°")},
                         Cas{"200", QStringLiteral("téta supérieur à 180° ----> phi supérieur à 180°")}}) {
        SCOPED_TRACE(c.teta);
        identifier_A();
        saisir(f()->Xpt, QStringLiteral("1"));
        saisir(f()->Ypt, QStringLiteral("2"));
        saisir(f()->Zpt, QStringLiteral("3"));
        saisir(f()->tetat, QString::fromUtf8(c.teta));
        EXPECT_EQ(textes(), QStringList({c.message}));
        valider();
        ASSERT_EQ(nb_actions, 1);
        EXPECT_EQ(textes_point(1), QStringList({"1", "2", "3", "3,74", "18,43", "57,69"}));
        EXPECT_NEAR(double(valeurs_action[1][grOM]), 3.7416574, 1e-6);
        EXPECT_NEAR(double(valeurs_action[1][grTeta]), 18.4349488, 1e-6);
        EXPECT_NEAR(double(valeurs_action[1][grPhi]), 57.6884667, 1e-6);
        ouvrir_action(1);
        EXPECT_EQ(point(), QStringList({"1", "2", "3", "3,74", "18,43", "57,69"}));
        // The study starts again for the next case.
        f()->Supprimerlaction1->cliquer();
        ASSERT_EQ(nb_actions, 0);
        scenario.vider();
        ouvrir_nouvelle_action();
    }
}



// A component and teta without the norm give the other transverse component
// (X = Z tan teta, Z = X / tan teta), unless teta's quadrant contradicts the
// sign of the given one: X = 3 with teta 200 (which wants X < 0) is no
// direction at all, and was shown with Z 8,24 while "Valider" stored teta
// 20. Hand values: 3 / tan 20 = 8,2424; -3 / tan 200 = -8,2424;
// -4 tan 135 = 4; 4 tan 315 = -4.
struct CasTeta {
    TEdit *TForm2::*donne;
    TEdit *TForm2::*calcule;
    const char *valeur, *teta;
    const char *resultat;   // nullptr: refused
};

TEST_F(Entrees, UnTetaQuiContreditLeSigneDeLaComposanteEstRefuse)
{
    const CasTeta cas[] = {
        {&TForm2::RXT, &TForm2::Rzt, "3", "20", "8,24"},
        {&TForm2::RXT, &TForm2::Rzt, "-3", "200", "-8,24"},
        {&TForm2::RXT, &TForm2::Rzt, "3", "200", nullptr},
        {&TForm2::RXT, &TForm2::Rzt, "-3", "20", nullptr},
        {&TForm2::Rzt, &TForm2::RXT, "-4", "135", "4"},
        {&TForm2::Rzt, &TForm2::RXT, "4", "315", "-4"},
        {&TForm2::Rzt, &TForm2::RXT, "4", "225", nullptr},
        {&TForm2::Rzt, &TForm2::RXT, "-4", "45", nullptr},
        {&TForm2::Mxt, &TForm2::Mzt, "3", "200", nullptr},
        {&TForm2::Mzt, &TForm2::Mxt, "-4", "135", "4"},
    };
    for (const CasTeta &c : cas) {
        TEdit *donne = f()->*c.donne, *calcule = f()->*c.calcule;
        SCOPED_TRACE(donne->objectName().toStdString() + " " + c.valeur + ", teta " + c.teta);
        const bool resultante = donne == f()->RXT || donne == f()->Rzt;
        TEdit *teta = resultante ? f()->tetaRt : f()->tetamt;
        identifier_A();
        saisir(donne, QString::fromUtf8(c.valeur));
        // The other component passed without typing: an unknown.
        saisir(calcule, QString());
        const QString inconnue = calcule->text();
        ASSERT_TRUE(inconnue.endsWith(QLatin1Char('A'))) << inconnue.toStdString();
        saisir(teta, QString::fromUtf8(c.teta));
        if (c.resultat) {
            EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
            EXPECT_EQ(tx(calcule), QString::fromUtf8(c.resultat));
            EXPECT_EQ(tx(teta), QString::fromUtf8(c.teta));
        } else {
            EXPECT_EQ(textes(), QStringList({"Valeurs incompatibles entre elles ; reprendre"}));
            EXPECT_EQ(tx(calcule), inconnue);
            EXPECT_EQ(tx(teta), QString());
            EXPECT_EQ(focus(), teta);
        }
        EXPECT_EQ(tx(donne), QString::fromUtf8(c.valeur));
        scenario.repondre(dialogues::TReponse::abandonner);
        echap();
        scenario.vider();
        ouvrir_nouvelle_action();
    }
}

// The moment's completions without the norm write the angle they used again
// at the length of the value shown just before; a short value shown last
// must not cut the angle's own integer digits (135 came out as
// "1,4E+0002", 45,5 as "46"). Hand values: L = -4 tan 135 = 4;
// norm = 0,5 / cos 45,5 = 0,7134.
TEST_F(Entrees, UnAngleDuMomentRecritGardeSesChiffres)
{
    struct Cas {
        TEdit *TForm2::*donne;
        const char *valeur;
        TEdit *TForm2::*angle;
        const char *texte_angle;
        TEdit *TForm2::*calcule;
        const char *resultat;
    };
    const Cas cas[] = {
        {&TForm2::Mzt, "-4", &TForm2::tetamt, "135", &TForm2::Mxt, "4"},
        {&TForm2::Myt, "0,5", &TForm2::phimt, "45,5", &TForm2::OMMt, "0,71"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.texte_angle);
        identifier_A();
        saisir(f()->*c.donne, QString::fromUtf8(c.valeur));
        if (c.calcule == &TForm2::Mxt)
            saisir(f()->Mxt, QString());   // L passed: an unknown
        saisir(f()->*c.angle, QString::fromUtf8(c.texte_angle));
        EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
        EXPECT_EQ(tx(f()->*c.calcule), QString::fromUtf8(c.resultat));
        EXPECT_EQ(tx(f()->*c.angle), QString::fromUtf8(c.texte_angle));
        scenario.repondre(dialogues::TReponse::abandonner);
        echap();
        scenario.vider();
        ouvrir_nouvelle_action();
    }
}
// A whole action typed with Enter only, as a student moving field to field:
// the point by its coordinates, the resultant by its norm and angles above
// 180, the moment by L = 0 with N unknown. Hand values: (100, 50, -200):
// OM = sqrt 52500 = 229,13, teta = 180 - atan(100 / 200) = 153,43, phi =
// atan(sqrt 50000 / 50) = 77,4; norm 500, teta 240, phi 300: X = -500 sin 60
// sin 60 = -375, Y = 500 cos 300 = 250, Z = -500 sin 60 cos 60 = -216,51.
TEST_F(Entrees, UneActionEntreeALaToucheEntree)
{
    f()->focaliser(f()->localisation);
    for (const char *t : {"B", "bati", "poutre", "B", "100", "50", "-200"}) {
        simulation::taper(QString::fromUtf8(t));
        entree();
    }
    EXPECT_EQ(focus(), f()->omt);
    EXPECT_EQ(point(), QStringList({"100", "50", "-200", "229,13", "153,43", "77,4"}));
    // omt, tetat, phit, then the three components passed: unknowns.
    for (int i = 0; i < 6; ++i)
        entree();
    EXPECT_EQ(focus(), f()->OMRT);
    for (const char *t : {"500", "240", "300"}) {
        simulation::taper(QString::fromUtf8(t));
        entree();
    }
    EXPECT_EQ(QStringList({tx(f()->RXT), tx(f()->RYT), tx(f()->Rzt), tx(f()->OMRT), tx(f()->tetaRt), tx(f()->phiRt)}),
              QStringList({"-375", "250", "-216,51", "500", "240", "300"}));
    EXPECT_EQ(focus(), f()->Mxt);
    simulation::taper(QStringLiteral("0"));
    entree();
    entree();
    entree();
    EXPECT_EQ(QStringList({tx(f()->Mxt), tx(f()->Myt), tx(f()->Mzt), tx(f()->tetamt)}),
              QStringList({"0", "MB", "NB", "0"}));
    EXPECT_EQ(f()->Myt->couleur_police(), clRed);
    EXPECT_EQ(f()->RXT->couleur_police(), clBlue);
    EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
    garder_photo(f()->grab().toImage(), QStringLiteral("editeur_entree_au_clavier.png"));
    valider();
    ASSERT_EQ(nb_actions, 1);
    EXPECT_EQ(composantes_stockees(1), QStringList({"-375", "250", "-216,51", "0", "MB", "NB"}));
    EXPECT_NEAR(double(valeurs_action[1][grZ]), -216.50635, 1e-5);
    EXPECT_TRUE(inconnue_M[1] && inconnue_N[1] && !inconnue_L[1] && !inconnue_X[1]);
    EXPECT_EQ(Form1->symboles_composantes[1]->hint(), QStringLiteral("-375/250/-216,51/0/MB/NBB"));
    garder_photo(Form1->grab().toImage(), QStringLiteral("etude_apres_validation.png"));
}

// A norm (or distance) that no angle fits is refused, and so is a phi that
// makes the norm computed from y too small for the other component: what
// the refused value computed on the way goes with it. Y = 5 computed from the
// refused norm 5 stayed, as a known value, beside X = 6 (5 sin 60 = 4,33 <
// 6); the norm 5 / cos 60 = 10 stayed beside X = 9 (10 sin 60 = 8,66 < 9).
struct CasRefus {
    std::vector<std::pair<TEdit *TForm2::*, const char *>> saisies;   // the last is refused
    std::vector<std::pair<TEdit *TForm2::*, const char *>> attendus;
};

TEST_F(Entrees, UneValeurRefuseeNeLaisseRienDeCeQuElleACalcule)
{
    const CasRefus cas[] = {
        {{{&TForm2::RXT, "6"}, {&TForm2::phiRt, "60"}, {&TForm2::OMRT, "5"}},
         {{&TForm2::RXT, "6"}, {&TForm2::RYT, "YA"}, {&TForm2::OMRT, ""}, {&TForm2::phiRt, "60"}}},
        {{{&TForm2::RYT, "5"}, {&TForm2::RXT, "9"}, {&TForm2::phiRt, "60"}},
         {{&TForm2::RXT, "9"}, {&TForm2::RYT, "5"}, {&TForm2::OMRT, ""}, {&TForm2::phiRt, ""}}},
        {{{&TForm2::Xpt, "6"}, {&TForm2::phit, "60"}, {&TForm2::omt, "5"}},
         {{&TForm2::Xpt, "6"}, {&TForm2::Ypt, ""}, {&TForm2::omt, ""}, {&TForm2::phit, "60"}}},
        {{{&TForm2::Ypt, "5"}, {&TForm2::Xpt, "9"}, {&TForm2::phit, "60"}},
         {{&TForm2::Xpt, "9"}, {&TForm2::Ypt, "5"}, {&TForm2::omt, ""}, {&TForm2::phit, ""}}},
    };
    for (const CasRefus &c : cas) {
        TEdit *refuse = f()->*c.saisies.back().first;
        SCOPED_TRACE(refuse->objectName().toStdString());
        identifier_A();
        for (const auto &[champ, texte] : c.saisies)
            saisir(f()->*champ, QString::fromUtf8(texte));
        EXPECT_EQ(textes(), QStringList({"Valeurs incompatibles entre elles ; reprendre"}));
        EXPECT_EQ(focus(), refuse);
        for (const auto &[champ, texte] : c.attendus)
            EXPECT_EQ(tx(f()->*champ), QString::fromUtf8(texte)) << (f()->*champ)->objectName().toStdString();
        if (refuse == f()->OMRT) {
            EXPECT_EQ(f()->RYT->couleur_police(), clRed);
        }
        scenario.repondre(dialogues::TReponse::abandonner);
        echap();
        scenario.vider();
        ouvrir_nouvelle_action();
    }
}

} // namespace
