// Four unknowns as two pairs: each pair alone, the plane stage through the
// given directions, the fallbacks of a pair left alone, and the lines.
#include "tests/support/test_solveur_modules_support.h"

namespace {

using DeuxPaires = ModuleSolveur;

const QString ligne_X_Y_x =
    QStringLiteral("Revoir les composantes des moments suivant y et z et de la résultante suivant x");
const QString ligne_X_Y_y =
    QStringLiteral("Revoir les composantes des moments suivant x et z et de la résultante suivant y");
const QString ligne_X_Z_z =
    QStringLiteral("Revoir les composantes des moments suivant x et y et de la résultante suivant z");

// X and Y unknown at z = 0 and z = 2 against (6, −4) at z = 1: the moments
// about y give the X, about x the Y, halves each. Turned, the same study
// reaches the Y and Z pairs, then the Z and X pairs.
TEST_F(DeuxPaires, ChaquePaireSeule)
{
    const std::vector<ActionTest> etude = {{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0"},
                                           {"B", "0", "0", "2", "XB", "YB", "0", "0", "0", "0"},
                                           {"D", "0", "0", "1", "6", "-4", "0", "0", "0", "0"}};
    const struct {
        int tours;
        void (*module)();
    } cas[] = {{0, resoudre_paires_X_Y}, {1, resoudre_paires_Y_Z}, {2, resoudre_paires_X_Z}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.tours);
        poser_tournee(etude, c.tours);
        lancer(c.module);
        const TGrandeur x = TGrandeur(grX + c.tours % 3), y = TGrandeur(grX + (1 + c.tours) % 3);
        for (int k : {1, 2}) {
            attendre(k, x, -3);
            attendre(k, y, 2);
        }
        EXPECT_EQ(nb_inconnues, 0);
        EXPECT_FALSE(echec_solveur);
        EXPECT_TRUE(lignes().isEmpty());
    }
}

const QString ligne_Y_Z_y =
    QStringLiteral("Revoir les composantes des moments suivant x et z et de la résultante suivant y");
const QString ligne_X_Z_x =
    QStringLiteral("Revoir les composantes des moments suivant y et z et de la résultante suivant x");

// The three routines of two pairs on one study turned: which routine, and
// which of its pairs the study's X and Y become.
struct Tour {
    int tours;
    void (*module)();
};
const Tour tours_des_paires[] = {{0, resoudre_paires_X_Y}, {1, resoudre_paires_Y_Z}, {2, resoudre_paires_X_Z}};

TGrandeur tournee(TGrandeur g, int tours) { return TGrandeur(grX + (g - grX + tours) % 3); }

// A study whose free coordinate at 2 lets both pairs be solved: the X pair
// at actions 1 and 2 takes −3 each, the Y pair at 3 and 4 takes 2 each. At 0
// one pair cannot be told apart: its line, the other as `apres_echec` says.
// Turned, for the three routines.
class Reprises : public DeuxPaires {
protected:
    void verifier(std::vector<ActionTest> (*etude)(const char *), const QString (&lignes_attendues)[3],
                  void (*apres_echec)(TGrandeur x, TGrandeur y))
    {
        for (int t = 0; t < 3; ++t) {
            const Tour &c = tours_des_paires[t];
            SCOPED_TRACE(c.tours);
            const TGrandeur x = tournee(grX, c.tours), y = tournee(grY, c.tours);
            surface.traces.clear();
            poser_tournee(etude("2"), c.tours);
            lancer(c.module);
            attendre(1, x, -3);
            attendre(2, x, -3);
            attendre(3, y, 2);
            attendre(4, y, 2);
            EXPECT_TRUE(lignes().isEmpty());

            poser_tournee(etude("0"), c.tours);
            lancer(c.module);
            EXPECT_EQ(lignes(), QStringList({lignes_attendues[t]}));
            EXPECT_TRUE(echec_solveur);
            apres_echec(x, y);
        }
    }
};

// The X pair known after its stage, the Y pair at one z: the Y from the
// forces along y and the moments about z; with one x too, the Y's line, the X
// staying recorded. Turned, the Y become the Z of the Y and Z pairs, then the
// X of the X and Z pairs, whose line then is the first pair's.
TEST_F(Reprises, UnePaireParSesReprises)
{
    const QString lignes_attendues[] = {ligne_X_Y_y, ligne_X_Z_z, ligne_X_Z_x};
    verifier(
        [](const char *x_e) -> std::vector<ActionTest> {
            return {{"A", "0", "0", "0", "XA", "0", "0", "0", "0", "0"},
                    {"B", "0", "0", "2", "XB", "0", "0", "0", "0", "0"},
                    {"C", "0", "0", "1", "0", "YC", "0", "0", "0", "0"},
                    {"E", x_e, "0", "1", "0", "YE", "0", "0", "0", "0"},
                    {"D", "1", "0", "1", "6", "-4", "0", "0", "0", "0"}};
        },
        lignes_attendues,
        [](TGrandeur x, TGrandeur y) {
            attendre(1, x, -3);
            toujours_inconnue(3, y);
            toujours_inconnue(4, y);
        });
}

// The Y pair known after its stage, the X pair at one z: the X from the
// forces along x and the moments about z; with one y too, the X's line.
TEST_F(Reprises, LAutrePaireParSesReprises)
{
    const QString lignes_attendues[] = {ligne_X_Y_x, ligne_Y_Z_y, ligne_X_Z_z};
    verifier(
        [](const char *y_b) -> std::vector<ActionTest> {
            return {{"A", "0", "0", "0", "XA", "0", "0", "0", "0", "0"},
                    {"B", "0", y_b, "0", "XB", "0", "0", "0", "0", "0"},
                    {"C", "0", "0", "0", "0", "YC", "0", "0", "0", "0"},
                    {"E", "0", "0", "2", "0", "YE", "0", "0", "0", "0"},
                    {"D", "0", "1", "0", "6", "0", "0", "0", "0", "0"},
                    {"G", "0", "0", "1", "0", "-4", "0", "0", "0", "0"}};
        },
        lignes_attendues,
        [](TGrandeur x, TGrandeur y) {
            toujours_inconnue(1, x);
            attendre(3, y, 2);
        });
}

// Every action at z = 0. Both actions carry X and Y, with their directions
// (X = Y at A, X = −Y at B): the two force equations. Load (6, −20) at
// x = 2,6, where the moments about z balance.
TEST_F(DeuxPaires, PlanXYLesDeuxActionsLiees)
{
    poser_etude({{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0", "90", "45"},
                 {"B", "4", "0", "0", "XB", "YB", "0", "0", "0", "0", "270", "315"},
                 {"D", "2,6", "0", "0", "6", "-20", "0", "0", "0", "0"}});
    lancer(resoudre_paires_X_Y);
    attendre(1, grX, 7);
    attendre(1, grY, 7);
    attendre(2, grX, -13);
    attendre(2, grY, 13);
    EXPECT_TRUE(lignes().isEmpty());
}

// B's line runs through A: neither force has a moment about z, and the tie
// of B in that equation, 100 − 100·tan 45, is rounding. Against (10, 10) at
// x = 50 the moments about z cannot balance; at (50, 50) they do, and B's
// share along its line is free. Nothing is recorded either way, whatever the
// units: the second pair's line.
TEST_F(DeuxPaires, PlanXYDroiteParLAutreAction)
{
    const struct {
        const char *b, *x_c, *y_c;
    } cas[] = {{"100", "50", "0"}, {"100", "50", "50"}, {"100000", "50000", "0"}, {"100000", "50000", "50000"}};
    for (const auto &c : cas) {
        SCOPED_TRACE(std::string(c.b) + " / " + c.y_c);
        surface.traces.clear();
        poser_etude({{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0"},
                     {"B", c.b, c.b, "0", "XB", "YB", "0", "0", "0", "0", "90", "45"},
                     {"C", c.x_c, c.y_c, "0", "10", "10", "0", "0", "0", "0"}});
        lancer(resoudre_paires_X_Y);
        for (int k : {1, 2})
            for (TGrandeur g : {grX, grY})
                toujours_inconnue(k, g);
        EXPECT_EQ(lignes(), QStringList({ligne_X_Y_y}));
        EXPECT_TRUE(echec_solveur);
    }
}

// One action carries X and Y with its direction, first in both lists (or
// second in both): with the X of B and the Y of C, the forces along x and y
// and the moments about z. In the third study A's direction is (1, 1, 1),
// its Z known and balanced at the same point: X = Y still.
TEST_F(DeuxPaires, PlanXYUneActionLiee)
{
    const ActionTest a = {"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0", "90", "45"};
    const ActionTest b = {"B", "4", "1", "0", "XB", "0", "0", "0", "0", "0"};
    const ActionTest c = {"C", "2", "0", "0", "0", "YC", "0", "0", "0", "0"};
    const ActionTest d = {"D", "3", "1", "0", "6", "-20", "0", "0", "0", "0"};
    const struct {
        std::vector<ActionTest> etude;
        int a, b, c;
    } cas[] = {
        {{a, b, c, d}, 1, 2, 3},
        {{b, c, a, d}, 3, 1, 2},
        {{{"A", "0", "0", "0", "XA", "YA", "-20", "0", "0", "0", "45", "54,7356103172453"}, b, c, d,
          {"E", "0", "0", "0", "0", "0", "20", "0", "0", "0"}},
         1, 2, 3},
    };
    for (const auto &k : cas) {
        int n = 0;
        for (const ActionTest &t : k.etude)
            poser_action(++n, t);
        nb_actions = std::uint8_t(n);
        lancer(resoudre_paires_X_Y);
        attendre(k.a, grX, -20);
        attendre(k.a, grY, -20);
        attendre(k.b, grX, 14);
        attendre(k.c, grY, 40);
        EXPECT_TRUE(lignes().isEmpty());
    }
}

// The shared action first of the X list and second of the Y list: no plane
// case applies, and both pairs still unknown draw the second pair's line.
TEST_F(DeuxPaires, PlanXYActionCommuneCroisee)
{
    poser_etude({{"C", "2", "0", "0", "0", "YC", "0", "0", "0", "0"},
                 {"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0", "90", "45"},
                 {"B", "4", "1", "0", "XB", "0", "0", "0", "0", "0"},
                 {"D", "3", "1", "0", "6", "-20", "0", "0", "0", "0"}});
    lancer(resoudre_paires_X_Y);
    EXPECT_EQ(lignes(), QStringList({ligne_X_Y_y}));
    EXPECT_EQ(nb_inconnues, 4);
}

// After the X stage the completion derives A's Y from its direction: one Y is
// left, for the lone unknowns; no step works on it and nothing is drawn.
TEST_F(DeuxPaires, UneSeuleInconnueLaisseeParLaCompletion)
{
    poser_etude({{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0", "90", "45"},
                 {"B", "0", "0", "2", "XB", "0", "0", "0", "0", "0"},
                 {"C", "1", "0", "1", "0", "YC", "0", "0", "0", "0"},
                 {"D", "0", "0", "1", "6", "4", "0", "0", "0", "0"}});
    lancer(resoudre_paires_X_Y);
    attendre(1, grX, -3);
    attendre(2, grX, -3);
    attendre(1, grY, -3);
    toujours_inconnue(3, grY);
    EXPECT_EQ(nb_inconnues, 1);
    EXPECT_FALSE(echec_solveur);
    EXPECT_TRUE(lignes().isEmpty());
    EXPECT_EQ(valeurs_action[0][grY], 0);
}

// Every action at y = 0: X = tan teta·Z. Both actions carry X and Z (load at
// x = 2,4, where the moments about y balance); then the shared action second
// in both lists and the other X action without teta: the numbers are
// exchanged, and the X of B and the Z of C are the other unknowns.
TEST_F(DeuxPaires, PlanXZ)
{
    poser_etude({{"A", "0", "0", "0", "XA", "0", "ZA", "0", "0", "0", "45", "90"},
                 {"B", "4", "0", "0", "XB", "0", "ZB", "0", "0", "0", "135", "90"},
                 {"D", "2,4", "0", "0", "6", "0", "-30", "0", "0", "0"}});
    lancer(resoudre_paires_X_Z);
    attendre(1, grX, 12);
    attendre(1, grZ, 12);
    attendre(2, grX, -18);
    attendre(2, grZ, 18);
    EXPECT_TRUE(lignes().isEmpty());

    poser_etude({{"B", "4", "0", "0", "XB", "0", "0", "0", "0", "0"},
                 {"C", "2", "0", "0", "0", "0", "ZC", "0", "0", "0"},
                 {"A", "0", "0", "1", "XA", "0", "ZA", "0", "0", "0", "45", "90"},
                 {"D", "1", "0", "0", "6", "0", "-30", "0", "0", "0"}});
    lancer(resoudre_paires_X_Z);
    attendre(3, grX, 10);
    attendre(3, grZ, 10);
    attendre(1, grX, -16);
    attendre(2, grZ, 20);
    EXPECT_TRUE(lignes().isEmpty());

    // An action off the plane: nothing here applies. With both directions
    // given, the plane case of known directions, which the dispatcher tries
    // next, decides; without B's, the Z line.
    for (const char *teta_b : {"135", ""}) {
        surface.traces.clear();
        poser_etude({{"A", "0", "0", "0", "XA", "0", "ZA", "0", "0", "0", "45", "90"},
                     {"B", "4", "0", "0", "XB", "0", "ZB", "0", "0", "0", teta_b, "90"},
                     {"D", "2,4", "0", "0", "6", "0", "-30", "0", "0", "0"},
                     {"G", "1", "1", "0", "0", "0", "0", "0", "0", "0"}});
        lancer(resoudre_paires_X_Z);
        EXPECT_EQ(lignes(), *teta_b ? QStringList() : QStringList({ligne_X_Z_z})) << teta_b;
        EXPECT_EQ(echec_solveur, !*teta_b);
        EXPECT_EQ(nb_inconnues, 4);
    }
}

// Every action at x = 0: Z = Y at A (teta 0), Z = −Y at B (teta 180); the
// load at z = 2,6 where the moments about x balance. In the second study A's
// direction is (1, 1, 1) with its X known and balanced: Z = Y still. In the
// third one action carries both, first in both lists, with the Y of B and
// the Z of C.
TEST_F(DeuxPaires, PlanYZ)
{
    const ActionTest b = {"B", "0", "0", "4", "0", "YB", "ZB", "0", "0", "0", "180", "45"};
    const ActionTest d = {"D", "0", "0", "2,6", "0", "-20", "6", "0", "0", "0"};
    for (bool avec_x : {false, true}) {
        if (avec_x)
            poser_etude({{"A", "0", "0", "0", "7", "YA", "ZA", "0", "0", "0", "45", "54,7356103172453"}, b,
                         d, {"E", "0", "0", "0", "-7", "0", "0", "0", "0", "0"}});
        else
            poser_etude({{"A", "0", "0", "0", "0", "YA", "ZA", "0", "0", "0", "0", "45"}, b, d});
        lancer(resoudre_paires_Y_Z);
        attendre(1, grY, 7);
        attendre(1, grZ, 7);
        attendre(2, grY, 13);
        attendre(2, grZ, -13);
        EXPECT_TRUE(lignes().isEmpty());
    }

    poser_etude({{"A", "0", "0", "0", "0", "YA", "ZA", "0", "0", "0", "0", "45"},
                 {"B", "0", "0", "2", "0", "YB", "0", "0", "0", "0"},
                 {"C", "0", "1", "0", "0", "0", "ZC", "0", "0", "0"},
                 {"D", "0", "2", "1", "0", "-20", "6", "0", "0", "0"}});
    lancer(resoudre_paires_Y_Z);
    attendre(1, grY, 14);
    attendre(1, grZ, 14);
    attendre(2, grY, 6);
    attendre(3, grZ, -20);
    EXPECT_TRUE(lignes().isEmpty());
}

} // namespace
