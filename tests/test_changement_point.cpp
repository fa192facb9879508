// The change of reduction point driven from the main window: the right click,
// the new point typed by its letter and its coordinates, the moved action shown
// as kinovar211, "Valider la modification" and Esc.
#include "test_changement_point_fixture.h"

namespace {

QString tx(const TEdit *e) { return e->text(); }

// The texts of the moved symbol's Hint: X/Y/Z/L/M/N then the letter.
QStringList textes_hint(const Tkinovar2 *t)
{
    QString h = t->hint();
    const QString lettre = h.right(1);
    h.chop(1);
    QStringList l = h.split(QLatin1Char('/'));
    l << lettre;
    return l;
}

} // namespace

class Transport : public ChangementPointTest {};

TEST_F(Transport, ActionConnueDeplaceeEnB)
{
    // A (10, 20, 0), R = (100, 0, -50), M = (0, 0, 200), moved to B (40, 20, 10).
    poser_etude({{"A", 10, 20, 0, {"100", "0", "-50", "0", "0", "200"}}});
    clic_droit(1);
    ASSERT_TRUE(mode_changement_point);
    EXPECT_EQ(action_choisie, 1);
    EXPECT_TRUE(f()->Panel3->isVisible());
    EXPECT_TRUE(f()->Panel4->isVisible());
    EXPECT_EQ(focus(), f()->nouveau_point2);
    EXPECT_EQ(tx(f()->xpt), QStringLiteral("10"));
    EXPECT_EQ(tx(f()->ypt), QStringLiteral("20"));
    EXPECT_EQ(f()->Label16->legende(), QStringLiteral("A"));

    lettre(QStringLiteral("b"));
    EXPECT_EQ(tx(f()->nouveau_point2), QStringLiteral("B"));
    EXPECT_EQ(focus(), f()->xpc);
    saisir(f()->xpc, QStringLiteral("40"));
    saisir(f()->ypc, QStringLiteral("20"));
    EXPECT_FALSE(symbole_transport()->isVisible());
    saisir(f()->zpc, QStringLiteral("10"));

    ASSERT_TRUE(symbole_transport()->isVisible());
    EXPECT_EQ(symbole_transport()->Tag, 11);
    EXPECT_EQ(textes_hint(symbole_transport()),
              QStringList({"100", "0", "-50", "0", "-2500", "200", "B"}));
    EXPECT_EQ(textes_action[11][grNormeM], QStringLiteral("2507,99"));
    EXPECT_EQ(textes_action[11][grPhiM], QStringLiteral("175,43"));
    EXPECT_EQ(textes_action[11][grTetaM], QStringLiteral("0"));
    EXPECT_TRUE(f()->Panel5->isVisible());
    // Width from the longest texts, centred between the two panels.
    const int largeur = 7 * (3 + 5) + 78;
    EXPECT_EQ(symbole_transport()->width(), largeur);
    const int r = f()->Panel3->x() + f()->Panel3->width();
    EXPECT_EQ(symbole_transport()->x(), r + (f()->Panel4->x() - r - largeur) / 2);
    EXPECT_EQ(symbole_transport()->y(), f()->nouveau_point1->y() + 33);
}
