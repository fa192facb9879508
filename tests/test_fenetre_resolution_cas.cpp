// " &Résolution " from the menu on studies that the lone unknowns cannot
// start: every moment equation holds two unknowns or more, so the dispatcher
// hands them to the case modules. Values worked out by hand from the six
// equations at the origin, or, for the tripod, from the struts' directions.
#include "tests/support/test_fenetre_statique_support.h"

#include "statics/inconnues.h"
#include "study/fichiers.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <cmath>
#include <numbers>

namespace {

using dialogues::TReponse;

class ResolutionDesCas : public FenetreStatique {
protected:
    void resoudre() { ASSERT_TRUE(Form1->Rsolution1->cliquer()); }

    // The study solved whole, without a message.
    void tout_resolu()
    {
        EXPECT_TRUE(scenario.demandes().isEmpty()) << scenario.textes().join(" | ").toStdString();
        EXPECT_EQ(nb_inconnues, 0);
    }
    void attendre(int k, TGrandeur g, Extended v, Extended ecart = 1e-6L) const
    {
        EXPECT_FALSE(inconnue_composante_etude(k, g)) << k << ' ' << int(g);
        EXPECT_NEAR(double(valeurs_action[k][g]), double(v), double(ecart)) << k << ' ' << int(g);
    }
    static bool inconnue_composante_etude(int k, TGrandeur g)
    {
        const TInconnuesComposante *f[] = {&inconnue_X, &inconnue_Y, &inconnue_Z,
                                           &inconnue_L, &inconnue_M, &inconnue_N};
        return (*f[g - grX])[k];
    }
    QStringList lignes_noires() const
    {
        QStringList l;
        for (const Trace &t : surface.traces)
            if (t.couleur == couleur_noire)
                l << t.texte;
        return l;
    }
    // A study given as a table row, in the tables and on the window.
    void etude_de(const std::vector<ActionTest> &actions)
    {
        surface.traces.clear();
        scenario.vider();
        int k = 0;
        for (const ActionTest &a : actions)
            poser_action(++k, a);
        nb_actions = std::uint8_t(k);
        ecrire_memo();
        Form1->afficher_etude();
    }
    static QString texte_restitution()
    {
        return QStringLiteral("Résolution de votre équilibre impossible ; choississez l'option \" système "
                              "d'équations \" pour vérifier sa validité ; Souhaitez vous retrouver votre bilan "
                              "initial ");
    }
    void photo(const QString &nom) const
    {
        Form1->grab().toImage().save(QDir(dossier_de_test()).filePath(nom));
        const QString garde = qEnvironmentVariable("KINOVAR_PHOTOS");
        if (!garde.isEmpty())
            Form1->grab().toImage().save(QDir(garde).filePath(nom));
    }
};

// Three parallel X at points off both axes, against −4 at (0; 2,25; 1,25):
// sum 4, moments about y 5 and about z 9 give 2, −1 and 3.
TEST_F(ResolutionDesCas, TroisForcesParalleles)
{
    etude({{"A", "0", "1", "1", "XA", "0", "0", "0", "0", "0"},
           {"B", "0", "2", "3", "XB", "0", "0", "0", "0", "0"},
           {"C", "0", "3", "2", "XC", "0", "0", "0", "0", "0"},
           {"D", "0", "2,25", "1,25", "-4", "0", "0", "0", "0", "0"}});
    resoudre();
    tout_resolu();
    EXPECT_EQ(textes_action[1][grX], QStringLiteral("2"));
    EXPECT_EQ(textes_action[2][grX], QStringLiteral("-1"));
    EXPECT_EQ(textes_action[3][grX], QStringLiteral("3"));
    EXPECT_EQ(Form1->symboles_composantes[3]->hint(), QStringLiteral("3/0/0/0/0/0C"));
}

// Two X at y = 1 and 2 (z = 1) against 6 at the origin, M unknown at C: the
// moments about z give XB = 6, XA = −12; then M + z·X over all: M = 6.
TEST_F(ResolutionDesCas, PaireEtMoment)
{
    etude({{"A", "0", "1", "1", "XA", "0", "0", "0", "0", "0"},
           {"B", "0", "2", "1", "XB", "0", "0", "0", "0", "0"},
           {"C", "5", "0", "0", "0", "0", "0", "0", "MC", "0"},
           {"D", "0", "0", "0", "6", "0", "0", "0", "0", "0"}});
    resoudre();
    tout_resolu();
    attendre(1, grX, -12);
    attendre(2, grX, 6);
    attendre(3, grM, 6);
}

// Two supports at the same height (y = 1, z = 1) along lines at 45° and 135°
// in the plane y = 1, a load of 30 along −z midway; two equal forces along y
// at y = 5 keep the study off that plane. Each support takes 15 along z.
TEST_F(ResolutionDesCas, DeuxAppuisDeDirectionsDonnees)
{
    etude({{"A", "0", "1", "1", "XA", "0", "ZA", "0", "0", "0", "45", "90"},
           {"B", "4", "1", "1", "XB", "0", "ZB", "0", "0", "0", "135", "90"},
           {"D", "2", "1", "1", "0", "0", "-30", "0", "0", "0"},
           {"E", "0", "5", "0", "0", "10", "0", "0", "0", "0"},
           {"F", "0", "5", "0", "0", "-10", "0", "0", "0", "0"}});
    resoudre();
    tout_resolu();
    attendre(1, grX, 15);
    attendre(1, grZ, 15);
    attendre(2, grX, -15);
    attendre(2, grZ, 15);
    EXPECT_FALSE(resolution_impossible);
    EXPECT_TRUE(surface.traces.empty()) << lignes_noires().join(" | ").toStdString();
    photo(QStringLiteral("kinovar_cas_deux_appuis.png"));
}

// The same with the load at x = 1: no forces along the two lines balance it.
// Nothing is solved: the line, the message, then the offer to go back.
TEST_F(ResolutionDesCas, DirectionsContraires)
{
    etude({{"A", "0", "1", "1", "XA", "0", "ZA", "0", "0", "0", "45", "90"},
           {"B", "4", "1", "1", "XB", "0", "ZB", "0", "0", "0", "135", "90"},
           {"D", "1", "1", "1", "0", "0", "-30", "0", "0", "0"},
           {"E", "0", "5", "0", "0", "10", "0", "0", "0", "0"},
           {"F", "0", "5", "0", "0", "-10", "0", "0", "0", "0"}});
    scenario.ok().repondre(TReponse::non);
    resoudre();
    EXPECT_EQ(lignes_noires(),
              QStringList({"Revoir les composantes des moments suivant y ou les valeurs de téta"}));
    ASSERT_EQ(scenario.demandes().size(), 2);
    EXPECT_EQ(scenario.demandes()[0].texte,
              QStringLiteral("Résolution même partielle impossible ; Simplifier votre modélisation"));
    EXPECT_EQ(scenario.demandes()[1].texte, texte_restitution());
    EXPECT_EQ(textes_action[1][grX], QStringLiteral("XA"));
    EXPECT_EQ(textes_action[2][grZ], QStringLiteral("ZB"));
    EXPECT_EQ(nb_inconnues, 4);
    photo(QStringLiteral("kinovar_cas_refus.png"));
}

// A tripod: struts from three feet at y = 0 to the apex (0, 4, 0), which
// carries (1, −12, 0); the feet (2, 0, 2), (−2, 0, 1), (1, 0, −3), the struts
// along (−1, 2, −1), (2, 4, −1), (−1, 4, 3), taking 2, 1 and 1 of these.
// Two of them have teta above 180 (225 and 341,57).
TEST_F(ResolutionDesCas, Trepied)
{
    etude({{"A", "2", "0", "2", "XA", "YA", "ZA", "0", "0", "0", "225", "324,735610317245"},
           {"B", "-2", "0", "1", "XB", "YB", "ZB", "0", "0", "0", "116,565051177078", "29,205932247399"},
           {"C", "1", "0", "-3", "XC", "YC", "ZC", "0", "0", "0", "341,565051177078", "321,671181898544"},
           {"S", "0", "4", "0", "1", "-12", "0", "0", "0", "0"}});
    resoudre();
    tout_resolu();
    const Extended attendu[3][3] = {{-2, 4, -2}, {2, 4, -1}, {-1, 4, 3}};
    for (int k = 1; k <= 3; ++k)
        for (int c = 0; c < 3; ++c)
            attendre(k, TGrandeur(grX + c), attendu[k - 1][c], 1e-5L);
    EXPECT_FALSE(resolution_impossible);
    photo(QStringLiteral("kinovar_cas_trepied.png"));
}

// Three struts in the plane y = 0 at 45°, 135° and along x, a load of 30
// along −z at x = 1: the moments about y give 7,5 on B.
TEST_F(ResolutionDesCas, TroisDirectionsDansUnPlan)
{
    etude({{"A", "0", "0", "0", "XA", "0", "ZA", "0", "0", "0", "45", "90"},
           {"B", "4", "0", "0", "XB", "0", "ZB", "0", "0", "0", "135", "90"},
           {"C", "2", "0", "0", "XC", "0", "ZC", "0", "0", "0", "90", "90"},
           {"D", "1", "0", "0", "0", "0", "-30", "0", "0", "0"}});
    resoudre();
    tout_resolu();
    attendre(1, grX, 22.5L);
    attendre(1, grZ, 22.5L);
    attendre(2, grX, -7.5L);
    attendre(2, grZ, 7.5L);
    attendre(3, grX, -15);
    EXPECT_EQ(textes_action[3][grZ], QStringLiteral("0"));
}

// Two unknowns on each axis at points off the axes, against (6, −12, 18) and
// L = 6 at (1, 1, 1).
TEST_F(ResolutionDesCas, DeuxInconnuesParAxe)
{
    etude({{"A", "0", "1", "2", "XA", "0", "0", "0", "0", "0"},
           {"B", "0", "2", "1", "XB", "0", "0", "0", "0", "0"},
           {"C", "1", "0", "2", "0", "YC", "0", "0", "0", "0"},
           {"D", "2", "0", "1", "0", "YD", "0", "0", "0", "0"},
           {"E", "1", "2", "0", "0", "0", "ZE", "0", "0", "0"},
           {"F", "2", "1", "0", "0", "0", "ZF", "0", "0", "0"},
           {"G", "1", "1", "1", "6", "-12", "18", "6", "0", "0"}});
    resoudre();
    tout_resolu();
    attendre(1, grX, -15);
    attendre(2, grX, 9);
    attendre(3, grY, 3);
    attendre(4, grY, 9);
    attendre(5, grZ, -3);
    attendre(6, grZ, -15);
}

// Three Y and two Z, against (−12, −8) along (y, z) at (2, 1, 2): the pair
// from the forces along z and the moments about y, then the three Y; 4 each.
TEST_F(ResolutionDesCas, CinqInconnues)
{
    etude({{"A", "1", "1", "1", "0", "0", "ZA", "0", "0", "0"},
           {"B", "3", "1", "1", "0", "0", "ZB", "0", "0", "0"},
           {"C", "1", "0", "1", "0", "YC", "0", "0", "0", "0"},
           {"D", "2", "0", "3", "0", "YD", "0", "0", "0", "0"},
           {"E", "3", "0", "2", "0", "YE", "0", "0", "0", "0"},
           {"G", "2", "1", "2", "0", "-12", "-8", "0", "0", "0"}});
    resoudre();
    tout_resolu();
    for (auto [k, g] : {std::pair{1, grZ}, {2, grZ}, {3, grY}, {4, grY}, {5, grY}})
        attendre(k, g, 4);
}

// The same with D and E on one line parallel to y: the pair is solved, the
// triple is not, and the line says so; the rest stays unknown. Nothing can
// balance the load then (with S = YD + YE, the moments about x want
// YC + 3·S = 24, those about z YC + 2·S = 24, the forces along y YC + S = 12):
// the offer to go back follows.
TEST_F(ResolutionDesCas, CinqInconnuesEnPartie)
{
    etude({{"A", "1", "1", "1", "0", "0", "ZA", "0", "0", "0"},
           {"B", "3", "1", "1", "0", "0", "ZB", "0", "0", "0"},
           {"C", "1", "0", "1", "0", "YC", "0", "0", "0", "0"},
           {"D", "2", "0", "3", "0", "YD", "0", "0", "0", "0"},
           {"E", "2", "1", "3", "0", "YE", "0", "0", "0", "0"},
           {"G", "2", "1", "2", "0", "-12", "-8", "0", "0", "0"}});
    scenario.repondre(TReponse::non);
    resoudre();
    EXPECT_EQ(scenario.textes(), QStringList({texte_restitution()}));
    attendre(1, grZ, 4);
    attendre(2, grZ, 4);
    EXPECT_TRUE(lignes_noires().contains(QStringLiteral("Revoir les composantes des moments suivant x et z")));
    EXPECT_EQ(nb_inconnues, 3);
    EXPECT_EQ(textes_action[4][grY], QStringLiteral("YD"));
    photo(QStringLiteral("kinovar_cas_en_partie.png"));
}

// Three Z and two X, every action at y = 1: the X pair is singular; both pair
// actions carry Z with their teta, X = tan teta·Z, and with a third Z at
// x = 1 they balance −30 at x = 3.
TEST_F(ResolutionDesCas, CinqInconnuesLieesParTeta)
{
    etude({{"A", "0", "1", "0", "XA", "0", "ZA", "0", "0", "0", "45", "90"},
           {"B", "4", "1", "0", "XB", "0", "ZB", "0", "0", "0", "135", "90"},
           {"C", "1", "1", "0", "0", "0", "ZC", "0", "0", "0"},
           {"D", "3", "1", "0", "0", "0", "-30", "0", "0", "0"}});
    resoudre();
    tout_resolu();
    attendre(1, grX, 30);
    attendre(1, grZ, 30);
    attendre(2, grX, -30);
    attendre(2, grZ, 30);
    attendre(3, grZ, -30);
}

// In the plane z = 0, A carries X and Y with its direction (X = Y), B an X,
// C a Y: the forces along x and y and the moments about z.
TEST_F(ResolutionDesCas, DeuxPairesDansUnPlan)
{
    etude({{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0", "90", "45"},
           {"B", "4", "1", "0", "XB", "0", "0", "0", "0", "0"},
           {"C", "2", "0", "0", "0", "YC", "0", "0", "0", "0"},
           {"D", "3", "1", "0", "6", "-20", "0", "0", "0", "0"}});
    resoudre();
    tout_resolu();
    attendre(1, grX, -20);
    attendre(1, grY, -20);
    attendre(2, grX, 14);
    attendre(3, grY, 40);
}

// In the plane x = 0, Y and Z of two actions tied by their directions
// (Z = Y at A, Z = −Y at B, teta 180), the load where the moments about x
// balance.
TEST_F(ResolutionDesCas, DeuxPairesYZDansUnPlan)
{
    etude({{"A", "0", "1", "0", "0", "YA", "ZA", "0", "0", "0", "0", "45"},
           {"B", "0", "1", "4", "0", "YB", "ZB", "0", "0", "0", "180", "45"},
           {"D", "0", "1", "2,6", "0", "-20", "6", "0", "0", "0"}});
    resoudre();
    tout_resolu();
    attendre(1, grY, 7);
    attendre(1, grZ, 7);
    attendre(2, grY, 13);
    attendre(2, grZ, -13);
    EXPECT_FALSE(resolution_impossible);
}

// A support on a wall (X at A), an inclined rod (B, teta 90 and phi 45 in the
// plane xy: XB = YB) and a roller (Y at C) hold a load of 100 along −y at
// x = 60. Forces along x: XA + XB = 0; along y: YB + YC = 100; moments about
// z at the origin: 100·YB − yB·XB + 80·YC = 6000. The rod at the roller's
// height (yB = 0): 20·YB = −2000, YB = −100, YC = 200, XB = −100, XA = 100;
// off it (yB = 50): 50·YB + 80·YC = 6000, YB = 200/3, YC = 100/3. The two
// pairs share B, first of the Y list and second of the X list; no line is
// left once everything is found.
TEST_F(ResolutionDesCas, PairesCroisees)
{
    const struct {
        const char *y_b;
        Extended xa, xb, yb, yc;
    } cas[] = {{"50", -200.0L / 3, 200.0L / 3, 200.0L / 3, 100.0L / 3}, {"0", 100, -100, -100, 200}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.y_b);
        etude_de({{"A", "0", "0", "0", "XA", "0", "0", "0", "0", "0"},
                  {"B", "100", c.y_b, "0", "XB", "YB", "0", "0", "0", "0", "90", "45"},
                  {"C", "80", "0", "0", "0", "YC", "0", "0", "0", "0"},
                  {"D", "60", "0", "0", "0", "-100", "0", "0", "0", "0"}});
        resoudre();
        tout_resolu();
        attendre(1, grX, c.xa);
        attendre(2, grX, c.xb);
        attendre(2, grY, c.yb);
        attendre(3, grY, c.yc);
        EXPECT_TRUE(lignes_noires().isEmpty()) << lignes_noires().join(" | ").toStdString();
        EXPECT_FALSE(echec_solveur);
        EXPECT_FALSE(resolution_impossible);
    }
}

// Lines along an axis given by their angles, where no tangent can be taken.
// A ladder against a smooth wall: B's reaction along −x (teta 270, phi 270)
// has YB = 0; the moments about A, 300·YB − 400·XB = 150·100, give XB = −37,5.
// A tripod whose strut A runs along x (teta 90, phi 90: YA = ZA = 0) to the
// apex (0, 4, 0) with (1, −12, 0) on it; B and C along (−1, 2, −1) and
// (−1, 4, 3) from (2, 0, 2) and (1, 0, −3): along z 3·c = b, along y
// 2·b + 4·c = 12, c = 1,2, b = 3,6, and along x XA = b + c − 1 = 3,8.
TEST_F(ResolutionDesCas, DroitesSuivantUnAxe)
{
    const struct {
        const char *nom;
        std::vector<ActionTest> actions;
        std::vector<std::array<Extended, 3>> attendu;   // X, Y, Z of the first actions
    } cas[] = {
        {"echelle",
         {{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0"},
          {"B", "300", "400", "0", "XB", "YB", "0", "0", "0", "0", "270", "270"},
          {"G", "150", "200", "0", "0", "-100", "0", "0", "0", "0"}},
         {{37.5L, 100, 0}, {-37.5L, 0, 0}}},
        {"trepied",
         {{"A", "-3", "4", "0", "XA", "YA", "ZA", "0", "0", "0", "90", "90"},
          {"B", "2", "0", "2", "XB", "YB", "ZB", "0", "0", "0", "225", "324,735610317245"},
          {"C", "1", "0", "-3", "XC", "YC", "ZC", "0", "0", "0", "341,565051177078", "321,671181898544"},
          {"S", "0", "4", "0", "1", "-12", "0", "0", "0", "0"}},
         {{3.8L, 0, 0}, {-3.6L, 7.2L, -3.6L}, {-1.2L, 4.8L, 3.6L}}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        etude_de(c.actions);
        resoudre();
        tout_resolu();
        for (std::size_t k = 1; k <= c.attendu.size(); ++k)
            for (int i = 0; i < 3; ++i)
                attendre(int(k), TGrandeur(grX + i), c.attendu[k - 1][std::size_t(i)], 1e-6L);
        EXPECT_TRUE(lignes_noires().isEmpty()) << lignes_noires().join(" | ").toStdString();
    }
}

// A shaft on two ball joints A (0, 0, 0) and B (4, 0, 0), a load of 100
// along −z at (2, 0, 1). X of both lie on one line: only their sum is known,
// and the line says so, once. The rest is found: about z 4·YB = 0, so YB = 0
// and YA = 0; about y −4·ZB + 2·100 = 0, so ZB = 50 and ZA = 50.
TEST_F(ResolutionDesCas, DeuxRotulesSurUnAxe)
{
    etude({{"A", "0", "0", "0", "XA", "YA", "ZA", "0", "0", "0"},
           {"B", "4", "0", "0", "XB", "YB", "ZB", "0", "0", "0"},
           {"C", "2", "0", "1", "0", "0", "-100", "0", "0", "0"}});
    resoudre();
    EXPECT_TRUE(scenario.demandes().isEmpty()) << scenario.textes().join(" | ").toStdString();
    attendre(1, grY, 0);
    attendre(2, grY, 0);
    attendre(1, grZ, 50);
    attendre(2, grZ, 50);
    EXPECT_TRUE(inconnue_X[1]);
    EXPECT_TRUE(inconnue_X[2]);
    EXPECT_EQ(textes_action[1][grX], QStringLiteral("XA"));
    EXPECT_EQ(lignes_noires(), QStringList({"Les 2 inconnues en X sont sur une même parallèle à x : elles ne "
                                            "peuvent pas être déterminées"}));
    EXPECT_FALSE(resolution_impossible);
}

// Tripods as the student types them: struts from three feet at y = 0 to an
// apex D that carries a load, their angles typed to one to six decimals,
// so that the lines meet at D only nearly, within what those decimals say.
// Each study is solved and silent, its six sums within the checks' own zero
// as the values stand once shown (a value below 1e-6 shows as 0); each strut
// lies within half a unit of the last decimal of its angles, and takes about
// what the struts along D − A, D − B, D − C would take (a separate 3×3, by
// Cramer). One with a strut at teta 180 (in the plane x = x of D), whose X
// is 0 on the typed line. A couple N = 23
// at the apex is a mistake that no angles within those decimals balance: the
// tripod's line, and the offer to go back. Among angles typed to one decimal
// a whole one was typed so too ("322,0" shows "322"). Small couples at the
// apex (0,0001 about z, the angles typed to one decimal; −1,39 about x, typed
// to one to four) are not mistakes: the legs' lines moved within their
// decimals balance them, some of the angles at their bound, and they are
// solved as the others.
TEST_F(ResolutionDesCas, TrepiedsAuxAnglesSaisis)
{
    struct Trepied {
        const char *nom;
        double pieds[3][2];   // x and z of A, B, C
        double apex[3], charge[3];
        const char *angles[3][2];
        const char *couple;
        double demi_unite, ecart;
        bool couple_dans_les_decimales = false;
        int axe_couple = 2;   // L, M or N
    };
    const Trepied cas[] = {
        {"deux decimales", {{-11, 59}, {57, -82}, {-114, -37}}, {-5, 200, -20}, {-277.88, 319.462, -114.28},
         {{"175,66", "21,61"}, {"315", "336,33"}, {"81,14", "28,88"}}, "0", 0.005, 0.2},
        {"six decimales", {{-11, 59}, {57, -82}, {-114, -37}}, {-5, 200, -20}, {-277.88, 319.462, -114.28},
         {{"175,65676", "21,610381"}, {"315", "336,327057"}, {"81,135377", "28,880629"}}, "0", 0.0000005, 0.0001},
        {"deux decimales, couple", {{-11, 59}, {57, -82}, {-114, -37}}, {-5, 200, -20}, {-277.88, 319.462, -114.28},
         {{"175,66", "21,61"}, {"315", "336,33"}, {"81,14", "28,88"}}, "23", 0.005, 0},
        {"six decimales, couple", {{-11, 59}, {57, -82}, {-114, -37}}, {-5, 200, -20}, {-277.88, 319.462, -114.28},
         {{"175,65676", "21,610381"}, {"315", "336,327057"}, {"81,135377", "28,880629"}}, "23", 0.0000005, 0},
        {"struts close together, two decimals", {{-104, 24}, {-147, 63}, {-9, 79}}, {81, 180, 82},
         {-19.56, -369.3, 99.51}, {{"72,59", "47,13"}, {"85,24", "51,81"}, {"88,09", "26,58"}}, "0", 0.005, 2},
        {"strut at teta 180, six decimals", {{-2, 106}, {-143, -123}, {-108, 140}}, {-108, 171, 75},
         {109.74, -1033.79, 505.4}, {{"253,698292", "327,14368"}, {"10,024487", "49,620445"}, {"180", "20,812646"}},
         "0", 0.0000005, 0.001},
        {"one decimal, one leg's angles whole", {{117, 90.9}, {-88.8, 236}, {-97.8, -101.5}}, {77, 398.71, 24},
         {-154.2, -156, -340.4}, {{"210,9", "348,9"}, {"322", "214"}, {"234,3", "208,4"}}, "0", 0.05, 0.2},
        {"couple within one decimal", {{169.4, -118.4}, {-149, 91.9}, {-110.92, -170}}, {-6.9, 264.5, 43.69},
         {341, -1634.06, -264.85}, {{"312,6", "317,8"}, {"108,7", "29,6"}, {"206", "221,9"}}, "0,0001", 0.05, 2,
         true},
        {"couple about x within decimals from one to four", {{268.7, -98.1}, {-93.4, 203.8}, {-222, -126}},
         {-5.32, 885.7, -96.22}, {-493.07, 184, 299.86}, {{"90,3931", "162,8"}, {"343,6", "199,4448"}, {"82,17", "13,871"}},
         "-1,39", 0.05, 0.05, true, 0},
    };
    auto nombre = [](double v) { return QString::number(v, 'g', 12).replace('.', ','); };
    for (const Trepied &c : cas) {
        SCOPED_TRACE(c.nom);
        // The struts' forces t·(D − P) from the three force equations.
        double d[3][3], t[3], m[3][3];
        for (int j = 0; j < 3; ++j) {
            const double pied[3] = {c.pieds[j][0], 0, c.pieds[j][1]};
            for (int i = 0; i < 3; ++i)
                d[j][i] = c.apex[i] - pied[i];
        }
        auto det = [](const double q[3][3]) {
            return q[0][0] * (q[1][1] * q[2][2] - q[1][2] * q[2][1]) - q[0][1] * (q[1][0] * q[2][2] - q[1][2] * q[2][0])
                   + q[0][2] * (q[1][0] * q[2][1] - q[1][1] * q[2][0]);
        };
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                m[i][j] = d[j][i];
        for (int j = 0; j < 3; ++j) {
            double mj[3][3];
            for (int i = 0; i < 3; ++i)
                for (int l = 0; l < 3; ++l)
                    mj[i][l] = l == j ? -c.charge[i] : m[i][l];
            t[j] = det(mj) / det(m);
        }
        std::vector<ActionTest> actions;
        for (int j = 0; j < 3; ++j) {
            const QString l(QChar('A' + j));
            actions.push_back({l, nombre(c.pieds[j][0]), "0", nombre(c.pieds[j][1]), "X" + l, "Y" + l, "Z" + l, "0",
                               "0", "0", c.angles[j][0], c.angles[j][1]});
        }
        QString couples[3] = {"0", "0", "0"};
        couples[c.axe_couple] = c.couple;
        actions.push_back({"D", nombre(c.apex[0]), nombre(c.apex[1]), nombre(c.apex[2]), nombre(c.charge[0]),
                           nombre(c.charge[1]), nombre(c.charge[2]), couples[0], couples[1], couples[2]});
        etude_de(actions);
        if (std::string(c.couple) != "0" && !c.couple_dans_les_decimales) {
            // The legs' Y alone from the forces along y and the moments
            // about x and z, the rest by the angles: the sums then say what
            // the tripod's line already said. Back to the study as typed.
            scenario.repondre(TReponse::oui);
            resoudre();
            EXPECT_EQ(scenario.textes(), QStringList({texte_restitution()}));
            EXPECT_TRUE(lignes_noires().contains(
                QStringLiteral("Revoir les composantes des moments et les valeurs de téta et phi")))
                << lignes_noires().join(" | ").toStdString();
            compter_inconnues();
            EXPECT_EQ(nb_inconnues, 9);
            EXPECT_EQ(textes_action[1][grY], QStringLiteral("YA"));
            continue;
        }
        resoudre();
        tout_resolu();
        EXPECT_TRUE(lignes_noires().isEmpty()) << lignes_noires().join(" | ").toStdString();
        EXPECT_FALSE(resolution_impossible);
        Extended sommes[6] = {};
        for (int k = 1; k <= 4; ++k) {
            const TValeursAction &v = valeurs_action[k];
            const Extended termes[6] = {v[grX], v[grY], v[grZ], v[grL] + v[gry] * v[grZ] - v[grz] * v[grY],
                                        v[grM] + v[grz] * v[grX] - v[grx] * v[grZ],
                                        v[grN] + v[grx] * v[grY] - v[gry] * v[grX]};
            for (int i = 0; i < 6; ++i)
                sommes[i] += termes[i];
        }
        for (int i = 0; i < 6; ++i)
            EXPECT_LE(std::fabs(double(sommes[i])), 1e-6) << "somme " << i;
        for (int j = 0; j < 3; ++j) {
            const TValeursAction &v = valeurs_action[j + 1];
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(double(v[grX + i]), t[j] * d[j][i], c.ecart) << j << ' ' << i;
            // The strut's own angles, teta from +z towards +x, phi from +y,
            // taken along the typed sense (a strut may push or pull).
            const Extended pi = std::numbers::pi_v<long double>;
            const Extended ts = v[grTetaR] * pi / 180, ps = v[grPhiR] * pi / 180;
            const Extended sens = std::fabs(std::sin(ps)) * (v[grX] * std::sin(ts) + v[grZ] * std::cos(ts))
                                          + v[grY] * std::cos(ps)
                                      < 0
                                  ? -1
                                  : 1;
            const Extended X = sens * v[grX], Y = sens * v[grY], Z = sens * v[grZ];
            Extended teta = std::atan2(X, Z) * 180 / pi;
            if (teta < 0)
                teta += 360;
            Extended phi = std::acos(Y / std::sqrt(X * X + Y * Y + Z * Z)) * 180 / pi;
            if (teta > 180)
                phi = 360 - phi;
            const Extended saisi[2] = {v[grTetaR], v[grPhiR]};
            const Extended calcule[2] = {teta, phi};
            for (int a = 0; a < 2; ++a) {
                Extended ecart = std::fmod(std::fabs(calcule[a] - saisi[a]), 360.0L);
                ecart = std::min(ecart, 360 - ecart);
                EXPECT_LE(double(ecart), c.demi_unite * (1 + 1e-6)) << j << (a ? " phi" : " teta");
            }
        }
    }
}

} // namespace
