// Actions entered as a student enters them, through keys, focus moves and
// menu commands, checked against values worked out by hand from the angle
// convention (teta from +z towards +x, phi from +y; x = OM|sin phi| sin teta,
// y = OM cos phi, z = OM|sin phi| cos teta), shown at precision "0.01".
#include "test_editeur2_support.h"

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

} // namespace
