// A change of units while an action is being moved to a new reduction point:
// the current point's panel, the new point's fields and the moved action follow
// the true ratio of the step. Worked out by hand:
// A (10, 20, 0) mm, R = (100, 0, -50) N, M = (0, 0, 200) N.mm, moved to
// B (40, 20, 10) mm. In cm: A (1, 2, 0), B (4, 2, 1), M = (0, 0, 20) N.cm,
// P'A = (-3, 0, -1), P'A ∧ R = (0, -250, 0), M' = (0, -250, 20),
// |M'| = √62900 = 250,7987. Then in daN: R = (10, 0, -5), M = (0, 0, 2),
// P'A ∧ R = (0, -25, 0), M' = (0, -25, 2).
#include "tests/support/test_changement_point_fixture.h"

namespace {

QStringList textes_hint(const Tkinovar2 *t)
{
    QString h = t->hint();
    const QString lettre = h.right(1);
    h.chop(1);
    QStringList l = h.split(QLatin1Char('/'));
    l << lettre;
    return l;
}

class UnitesPendantLeTransport : public ChangementPointTest {};

TEST_F(UnitesPendantLeTransport, LePointEtLActionDeplaceeSuivent)
{
    poser_etude({{"A", 10, 20, 0, {"100", "0", "-50", "0", "0", "200"}}});
    clic_droit(1);
    lettre(QStringLiteral("b"));
    saisir(f()->xpc, QStringLiteral("40"));
    saisir(f()->ypc, QStringLiteral("20"));
    saisir(f()->zpc, QStringLiteral("10"));
    ASSERT_TRUE(symbole_transport()->isVisible());

    ASSERT_TRUE(f()->distancesur10->cliquer());
    EXPECT_EQ(f()->RadioGroup1->index(), 1);
    // The current point's panel.
    EXPECT_EQ(f()->xpt->text(), QStringLiteral("1"));
    EXPECT_EQ(f()->ypt->text(), QStringLiteral("2"));
    EXPECT_EQ(f()->ompt->text(), QStringLiteral("2,24"));
    // The new point's fields and the buffer they stand for.
    EXPECT_EQ(f()->xpc->text(), QStringLiteral("4"));
    EXPECT_EQ(f()->ypc->text(), QStringLiteral("2"));
    EXPECT_EQ(f()->zpc->text(), QStringLiteral("1"));
    EXPECT_EQ(f()->ompc->text(), QStringLiteral("4,58"));
    EXPECT_EQ(saisie_x, 4);
    // The moved action, transported again in the new unit.
    ASSERT_TRUE(symbole_transport()->isVisible());
    EXPECT_EQ(textes_hint(symbole_transport()), QStringList({"100", "0", "-50", "0", "-250", "20", "B"}));
    EXPECT_EQ(textes_action[11][grNormeM], QStringLiteral("250,8"));
    EXPECT_EQ(textes_action[1][grN], QStringLiteral("20"));

    ASSERT_TRUE(f()->forcesur10->cliquer());
    EXPECT_EQ(f()->RadioGroup2->index(), 1);
    ASSERT_TRUE(symbole_transport()->isVisible());
    EXPECT_EQ(textes_hint(symbole_transport()), QStringList({"10", "0", "-5", "0", "-25", "2", "B"}));
    EXPECT_EQ(f()->xpc->text(), QStringLiteral("4"));   // forces leave the lengths

    simulation::cliquer(f()->BitBtn1);
    EXPECT_EQ(unite_longueur, QStringLiteral("cm"));
    EXPECT_EQ(unite_force, QStringLiteral("daN"));
    EXPECT_TRUE(mode_changement_point);
    EXPECT_TRUE(symbole_transport()->isVisible());
    EXPECT_TRUE(f()->Panel5->isVisible());
    EXPECT_TRUE(textes().isEmpty()) << textes().join(QLatin1Char('|')).toStdString();
}

// A rescaling waits for "Valider" whatever else happens: a change of
// precision leaves the wait as it is, and Esc typed in the new point's field
// leaves the change of point but not the units panel. The values are in cm;
// "Valider" labels them so, and the next step goes on from cm.
TEST_F(UnitesPendantLeTransport, LaMiseALEchelleAttendSonValider)
{
    poser_etude({{"A", 250, 0, 0, {"100", "0", "-50", "0", "0", "200"}}});
    clic_droit(1);
    ASSERT_TRUE(f()->distancesur10->cliquer());
    ASSERT_TRUE(f()->ch3->cliquer());
    EXPECT_TRUE(f()->Panel8->isVisible());
    EXPECT_EQ(textes_action[1][grx], QStringLiteral("25"));
    simulation::cliquer(f()->xpc);
    echap();
    EXPECT_FALSE(mode_changement_point);
    EXPECT_TRUE(f()->Panel8->isVisible());
    EXPECT_EQ(f()->RadioGroup1->index(), 1);
    simulation::cliquer(f()->BitBtn1);
    EXPECT_FALSE(f()->Panel8->isVisible());
    EXPECT_EQ(unite_longueur, QStringLiteral("cm"));
    EXPECT_EQ(valeurs_action[1][grx], 25);
    // cm -> m is a step of 100: 25 cm is 0,25 m, not 2,5.
    ASSERT_TRUE(f()->distancesur10->cliquer());
    EXPECT_EQ(valeurs_action[1][grx], 0.25L);
    simulation::cliquer(f()->BitBtn1);
    EXPECT_EQ(unite_longueur, QStringLiteral("m"));
    EXPECT_TRUE(textes().isEmpty()) << textes().join(QLatin1Char('|')).toStdString();
}

} // namespace
