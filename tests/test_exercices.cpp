// Classic statics exercises typed as a student types them, in mm and N at
// the precision "0.01", solved by " &Résolution ": the equations drawn at a
// chosen point, the values and texts found, and the lines the student reads
// where the program cannot solve. Every expected value is worked out by hand.
#include "tests/support/test_parcours_support.h"

#include <set>

namespace {

class Exercices : public Parcours {
protected:
    void SetUp() override
    {
        Parcours::SetUp();
        simulation::cliquer(Form1->BitBtn5);
    }
    // The direction of the action being typed, by its angles.
    void angles(const char *teta, const char *phi)
    {
        saisir(e()->tetaRt, QString::fromUtf8(teta));
        saisir(e()->phiRt, QString::fromUtf8(phi));
    }
    void suivante()
    {
        valider();
        nouvelle_action();
    }
    // The equations at the point of the given button of the choice.
    QStringList pfs_au_point(int bouton)
    {
        surface.traces.clear();
        EXPECT_TRUE(Form1->PFS->cliquer());
        EXPECT_TRUE(Form1->Panel9->isVisible());
        simulation::cliquer(Form1->RadioButton[bouton]);
        simulation::cliquer(Form1->BitBtn2);
        photographier(Form1, "pfs");
        return lignes();
    }
    void resoudre()
    {
        surface.traces.clear();
        scenario.vider();
        ASSERT_TRUE(Form1->Rsolution1->cliquer());
        photographier(Form1, "resolution");
    }
    static QStringList resultante(int k)
    {
        const TTextesAction &t = textes_action[k];
        return {t[grNormeR], t[grTetaR], t[grPhiR]};
    }
    static void valeurs(int k, std::array<long double, 3> r)
    {
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(double(valeurs_action[k][grX + i]), double(r[std::size_t(i)]), 1e-6)
                << "action " << k << ", composante " << "XYZ"[i];
    }
    // A resolution that solves nothing and finds the known sums inconsistent:
    // its two messages, the restore answered.
    void resoudre_sans_rien_trouver(TReponse restituer)
    {
        surface.traces.clear();
        scenario.vider();
        scenario.repondre(TReponse::ok).repondre(restituer);
        ASSERT_TRUE(Form1->Rsolution1->cliquer());
        photographier(Form1, "resolution");
        EXPECT_EQ(scenario.textes(),
                  QStringList({"Résolution même partielle impossible ; Simplifier votre modélisation",
                               "Résolution de votre équilibre impossible ; choississez l'option \" système "
                               "d'équations \" pour vérifier sa validité ; Souhaitez vous retrouver votre bilan initial "}));
    }
    void fidele(int precision)
    {
        textes_fideles(precision);
        fichier_fidele(QStringLiteral("memo"));
    }
};

// A bracket: a pin A (0, 0, 0), XA and YA unknown; a cable at B (400, 0, 0)
// pulling up and back along (−1, 1, 0): teta 270, phi 360 − 45 = 315, XB
// and YB unknown; the load C (300, 0, 0) Y −1000. By hand, moments at A
// about z: 400·YB − 300·1000 = 0, YB = 750, XB = −YB = −750; XA = 750,
// YA = 1000 − 750 = 250. |RA| = √(750² + 250²) = 790,569, its teta 90 and
// phi atan(750 / 250) = 71,565; |RB| = 750·√2 = 1060,660.
// The equations at P (50, 25,5, 0): about z, per action (x − 50)·Y −
// (y − 25,5)·X: −50·YA + 25,5·XA, 350·YB + 25,5·XB, 250·(−1000).
TEST_F(Exercices, PotenceTenueParUnAxeEtUnCable)
{
    action("A", "mur", "potence", "0", "0", "0", {"", "", "0", "0", "0", "0"});
    suivante();
    action("B", "cable", "potence", "400", "0", "0", {"", "", "0", "0", "0", "0"});
    angles("270", "315");
    photographier(e(), "cable");
    suivante();
    action("C", "charge", "potence", "300", "0", "0", {"0", "-1000", "0", "0", "0", "0"});
    valider();
    EXPECT_EQ(composantes(2), QStringList({"XB", "YB", "0", "0", "0", "0"}));
    EXPECT_EQ(resultante(2), QStringList({"", "270", "315"}));

    EXPECT_EQ(pfs_au_point(1), QStringList({"XA + XB = 0", "YA + YB-1000 = 0", " 400YB-300000 = 0",
                                            "( XB = -YB )"}));
    EXPECT_TRUE(messages().contains(QStringLiteral("avec")));
    // Another point, typed.
    surface.traces.clear();
    ASSERT_TRUE(Form1->PFS->cliquer());
    ASSERT_EQ(Form1->RadioButton[4]->text(), QStringLiteral("autre point ?"));
    simulation::cliquer(Form1->RadioButton[4]);
    simulation::cliquer(Form1->BitBtn2);
    ASSERT_TRUE(Form1->Panel4->isVisible());
    for (const char *t : {"P", "50", "25,5", "0"}) {
        simulation::taper(QString::fromUtf8(t));
        simulation::entree();
    }
    ASSERT_TRUE(Form1->BitBtn3->isVisible());
    simulation::cliquer(Form1->BitBtn3);
    EXPECT_EQ(Form1->Label33->text(), QStringLiteral("Le système d'équations correspondant à l'application du "
                                                     "principe fondamental au point P ( 50 , 25,5 , 0 ) est le suivant :"));
    EXPECT_EQ(lignes(), QStringList({"XA + XB = 0", "YA + YB-1000 = 0",
                                     " -50YA + 25,5XA + 350YB + 25,5XB-250000 = 0", "( XB = -YB )"}));
    photographier(Form1, "pfs_P");

    resoudre();
    EXPECT_TRUE(scenario.textes().isEmpty()) << scenario.textes().join(" | ").toStdString();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_EQ(composantes(1), QStringList({"750", "250", "0", "0", "0", "0"}));
    EXPECT_EQ(composantes(2), QStringList({"-750", "750", "0", "0", "0", "0"}));
    EXPECT_EQ(resultante(1), QStringList({"790,57", "90", "71,57"}));
    EXPECT_EQ(resultante(2), QStringList({"1060,66", "270", "315"}));
    valeurs(1, {750, 250, 0});
    valeurs(2, {-750, 750, 0});
    fidele(1);
}

// A door on two hinges of axis y: A (0, 0, 0) a ball joint, XA YA ZA
// unknown; B (0, 800, 0) a linear annular joint, XB and ZB unknown; its
// weight 300 at G (400, 500, 0). By hand, moments at A: about z
// 400·(−300) − 800·XB = 0, XB = −150; about x 800·ZB = 0, ZB = 0; then
// XA = 150, YA = 300, ZA = 0. |RA| = √(150² + 300²) = 335,410, phi
// atan(150 / 300) = 26,565; RB along −x: teta 270, phi 270.
TEST_F(Exercices, PorteSurDeuxGonds)
{
    action("A", "bati", "porte", "0", "0", "0", {"", "", "", "0", "0", "0"});
    suivante();
    action("B", "bati", "porte", "0", "800", "0", {"", "0", "", "0", "0", "0"});
    suivante();
    action("G", "pesanteur", "porte", "400", "500", "0", {"0", "-300", "0", "0", "0", "0"});
    valider();
    EXPECT_EQ(pfs_au_point(1), QStringList({"XA + XB = 0", "YA-300 = 0", "ZA + ZB = 0", " 800ZB = 0",
                                            " -800XB-120000 = 0"}));
    resoudre();
    EXPECT_TRUE(scenario.textes().isEmpty()) << scenario.textes().join(" | ").toStdString();
    EXPECT_EQ(composantes(1), QStringList({"150", "300", "0", "0", "0", "0"}));
    EXPECT_EQ(composantes(2), QStringList({"-150", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(resultante(1), QStringList({"335,41", "90", "26,57"}));
    EXPECT_EQ(resultante(2), QStringList({"150", "270", "270"}));
    valeurs(1, {150, 300, 0});
    valeurs(2, {-150, 0, 0});
    fidele(1);
}

// A crank: a pivot A (0, 0, 0), XA and YA unknown; the connecting rod's
// force (300, −400, 0) at B (60, 80, 0); the receiver's couple ND unknown at
// D (0, 0, 50). By hand: XA = −300, YA = 400; moments about z at B: ND +
// (0 − 60)·YA − (0 − 80)·XA = 0, so ND = 60·400 + 80·(−300)·(−1) = 48000.
// In daN and cm the same crank gives XA = −30, YA = 40 and ND = 480.
TEST_F(Exercices, ManivelleEtCoupleRecepteur)
{
    for (bool en_dan_cm : {false, true}) {
        if (en_dan_cm) {
            ASSERT_TRUE(Form1->Nouveau1->cliquer());
            ASSERT_TRUE(Form1->Panel8->isVisible());
            simulation::cliquer(Form1->BitBtn1);
            if (!e()->isVisible())
                nouvelle_action();
        }
        action("A", "bati", "manivelle", "0", "0", "0", {"", "", "0", "0", "0", "0"});
        suivante();
        action("B", "bielle", "manivelle", "60", "80", "0", {"300", "-400", "0", "0", "0", "0"});
        suivante();
        action("D", "recepteur", "manivelle", "0", "0", "50", {"0", "0", "0", "0", "0", ""});
        valider();
        ASSERT_EQ(nb_actions, 3);
        if (en_dan_cm) {
            for (TElementMenu *m : {Form1->forcesur10, Form1->distancesur10}) {
                ASSERT_TRUE(m->cliquer());
                simulation::cliquer(Form1->BitBtn1);
            }
            ASSERT_EQ(unite_force, QLatin1String("daN"));
            ASSERT_EQ(unite_longueur, QLatin1String("cm"));
        } else {
            EXPECT_EQ(pfs_au_point(2), QStringList({"XA + 300 = 0", "YA-400 = 0", "ND + -60YA + 80XA = 0"}));
        }
        resoudre();
        EXPECT_TRUE(scenario.textes().isEmpty()) << scenario.textes().join(" | ").toStdString();
        const long double f = en_dan_cm ? 10 : 1;
        valeurs(1, {-300 / f, 400 / f, 0});
        EXPECT_NEAR(double(valeurs_action[3][grN]), double(48000 / (f * f)), 1e-6);
        EXPECT_EQ(composantes(3), QStringList({"0", "0", "0", "0", "0", en_dan_cm ? "480" : "48000"}));
        fidele(1);
    }
}

// A plate on three vertical supports at the same height y = 50: A (0, 50, 0),
// B (600, 50, 0), C (0, 50, 400), each Y unknown; the load 1200 at
// G (200, 50, 100). By hand, moments at A: about z 600·YB − 200·1200 = 0,
// YB = 400; about x −400·YC + 100·1200 = 0, YC = 300; YA = 1200 − 700 = 500.
TEST_F(Exercices, PlaqueSurTroisAppuis)
{
    action("A", "sol", "plaque", "0", "50", "0", {"0", "", "0", "0", "0", "0"});
    suivante();
    action("B", "sol", "plaque", "600", "50", "0", {"0", "", "0", "0", "0", "0"});
    suivante();
    action("C", "sol", "plaque", "0", "50", "400", {"0", "", "0", "0", "0", "0"});
    suivante();
    action("G", "charge", "plaque", "200", "50", "100", {"0", "-1200", "0", "0", "0", "0"});
    valider();
    EXPECT_EQ(pfs_au_point(1), QStringList({"YA + YB + YC-1200 = 0", " -400YC +120000 = 0", " 600YB-240000 = 0"}));
    resoudre();
    EXPECT_TRUE(scenario.textes().isEmpty()) << scenario.textes().join(" | ").toStdString();
    const char *attendus[] = {"500", "400", "300"};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(composantes(k), QStringList({"0", attendus[k - 1], "0", "0", "0", "0"}));
        EXPECT_EQ(resultante(k), QStringList({attendus[k - 1], "0", "0"}));
    }
    fidele(1);
}

// A shaft on two bearings along x: A (0, 0, 0) a ball joint, B (200, 0, 0) a
// linear annular joint (YB, ZB); a belt on a pulley at C (100, 0, 50), X 0,
// its direction teta 180, phi 120 (Y = −T/2, Z = −T·√3/2), T unknown; the
// motor's torque L −5000 at D (300, 0, 0). By hand, moments at A: about x
// −5000 − 50·YC = 0, YC = −100, T = 200, ZC = −173,205; about z 200·YB +
// 100·YC = 0, YB = 50; about y −200·ZB − 100·ZC = 0, ZB = 86,603; YA = 50,
// ZA = 86,603, XA = 0. The tie of C: YC = (−1 / tan 120°)·ZC = 0,577·ZC.
TEST_F(Exercices, ArbreAvecPoulieEtCourroie)
{
    action("A", "bati", "arbre", "0", "0", "0", {"", "", "", "0", "0", "0"});
    suivante();
    action("B", "bati", "arbre", "200", "0", "0", {"0", "", "", "0", "0", "0"});
    suivante();
    action("C", "courroie", "arbre", "100", "0", "50", {"0", "", "", "0", "0", "0"});
    angles("180", "120");
    suivante();
    action("D", "moteur", "arbre", "300", "0", "0", {"0", "0", "0", "-5000", "0", "0"});
    valider();
    EXPECT_EQ(pfs_au_point(1), QStringList({"XA = 0", "YA + YB + YC = 0", "ZA + ZB + ZC = 0", " -50YC-5000 = 0",
                                            " -200ZB -100ZC = 0", " 200YB + 100YC = 0", "( YC = 0,58ZC )"}));
    resoudre();
    EXPECT_TRUE(scenario.textes().isEmpty()) << scenario.textes().join(" | ").toStdString();
    const long double r3 = std::sqrt(3.0L);
    valeurs(1, {0, 50, 50 * r3});
    valeurs(2, {0, 50, 50 * r3});
    valeurs(3, {0, -100, -100 * r3});
    EXPECT_EQ(composantes(1), QStringList({"0", "50", "86,6", "0", "0", "0"}));
    EXPECT_EQ(composantes(3), QStringList({"0", "-100", "-173,21", "0", "0", "0"}));
    EXPECT_EQ(resultante(3), QStringList({"200", "180", "120"}));
    fidele(1);
}

// A sign board hinged on a wall along x: A (0, 0, 0) a ball joint, B
// (400, 0, 0) a linear annular joint (YB, ZB); a cable at C (400, 0, 300)
// along (−1/2, √2/2, −1/2): teta 225, phi 315; its weight 600 at
// G (300, 0, 150). By hand, moments at A: about x 150·600 − 300·YC = 0,
// YC = 300, T = 300·√2 = 424,264, XC = ZC = −212,132; about z
// −300·600 + 400·YC + 400·YB = 0, YB = 150; about y 300·XC − 400·ZC −
// 400·ZB = 0, ZB = 53,033; XA = 212,132, YA = 150, ZA = 159,099.
// Then read at "0.0001", in daN and cm (÷10 for the forces, none of the
// moments given), and the P.F.S and the resolution of a study left with no
// unknown.
TEST_F(Exercices, PanneauSurGondsEtCable)
{
    action("A", "mur", "panneau", "0", "0", "0", {"", "", "", "0", "0", "0"});
    suivante();
    action("B", "mur", "panneau", "400", "0", "0", {"0", "", "", "0", "0", "0"});
    suivante();
    action("C", "cable", "panneau", "400", "0", "300", {"", "", "", "0", "0", "0"});
    angles("225", "315");
    suivante();
    action("G", "pesanteur", "panneau", "300", "0", "150", {"0", "-600", "0", "0", "0", "0"});
    valider();
    EXPECT_EQ(pfs_au_point(1), QStringList({"XA + XC = 0", "YA + YB + YC-600 = 0", "ZA + ZB + ZC = 0",
                                            " -300YC +90000 = 0", " -400ZB + 300XC -400ZC = 0",
                                            " 400YB + 400YC-180000 = 0",
                                            "( XC = ZC )( ZC = -0,71YC )( XC = -0,71YC )"}));
    resoudre();
    EXPECT_TRUE(scenario.textes().isEmpty()) << scenario.textes().join(" | ").toStdString();
    const long double t = 150 * std::sqrt(2.0L);
    valeurs(1, {t, 150, t - t / 4});
    valeurs(2, {0, 150, t / 4});
    valeurs(3, {-t, 300, -t});
    EXPECT_EQ(composantes(1), QStringList({"212,13", "150", "159,1", "0", "0", "0"}));
    EXPECT_EQ(composantes(3), QStringList({"-212,13", "300", "-212,13", "0", "0", "0"}));
    EXPECT_EQ(resultante(3), QStringList({"424,26", "225", "315"}));
    fidele(1);

    ASSERT_TRUE(Form1->ch4->cliquer());
    EXPECT_EQ(composantes(1), QStringList({"212,132", "150", "159,099", "0", "0", "0"}));
    fidele(3);
    for (TElementMenu *m : {Form1->forcesur10, Form1->distancesur10}) {
        ASSERT_TRUE(m->cliquer());
        simulation::cliquer(Form1->BitBtn1);
    }
    EXPECT_EQ(composantes(3), QStringList({"-21,2132", "30", "-21,2132", "0", "0", "0"}));
    EXPECT_EQ(resultante(3), QStringList({"42,4264", "225", "315"}));
    EXPECT_EQ(textes_action[3][grz], QLatin1String("30"));
    fidele(3);
    photographier(Form1, "en_daN_cm");

    scenario.vider();
    scenario.accepter_messages(true);
    ASSERT_TRUE(Form1->PFS->cliquer());
    EXPECT_FALSE(Form1->Panel9->isVisible());
    scenario.repondre(TReponse::annuler);
    ASSERT_TRUE(Form1->Rsolution1->cliquer());
    EXPECT_EQ(scenario.textes(), QStringList({"Votre équilibre ne comporte aucune inconnue",
                                              "Opération impossible, il n'y a aucune inconnue !"}));
    fidele(3);
}

// A ladder with friction at both ends, at the limit, f = 0,5: the foot A
// (300, 0, 0) leaning towards −x (teta 270, phi 360 − 26,57), the top B
// (0, 400, 0) on the wall, upwards (teta 90, phi 63,43); its weight 200 at
// G (150, 200, 0); the load YC unknown at C (60, 320, 0) that brings it to
// sliding. With a = tan 26,57° and b = tan 63,43° as typed: XA = −a·YA,
// XB = −XA, YB = XB / b; moments at the origin about z: 300·YA − 400·XB
// − 30000 + 60·YC = 0 and YC = 200 − YA − YB give
// YA = 18000 / (240 − 400·a − 60·a / b) = 721,433 (720 with 0,5 and 2).
TEST_F(Exercices, EchelleAvecFrottementAuxDeuxBouts)
{
    action("A", "sol", "echelle", "300", "0", "0", {"", "", "0", "0", "0", "0"});
    angles("270", "333,43");
    suivante();
    action("B", "mur", "echelle", "0", "400", "0", {"", "", "0", "0", "0", "0"});
    angles("90", "63,43");
    suivante();
    action("G", "pesanteur", "echelle", "150", "200", "0", {"0", "-200", "0", "0", "0", "0"});
    suivante();
    action("C", "personne", "echelle", "60", "320", "0", {"0", "", "0", "0", "0", "0"});
    valider();
    EXPECT_EQ(pfs_au_point(1), QStringList({"XA + XB = 0", "YA + YB + YC-200 = 0",
                                            " -300YB -400XB -240YC +30000 = 0", "( XA = -0,5YA )( XB = 2YB )"}));
    resoudre();
    EXPECT_TRUE(scenario.textes().isEmpty()) << scenario.textes().join(" | ").toStdString();
    const long double pi = 3.14159265358979323846L;
    const long double a = std::tan(26.57L * pi / 180), b = std::tan(63.43L * pi / 180);
    const long double ya = 18000 / (240 - 400 * a - 60 * a / b);
    valeurs(1, {-a * ya, ya, 0});
    valeurs(2, {a * ya, a * ya / b, 0});
    valeurs(4, {0, 200 - ya - a * ya / b, 0});
    EXPECT_EQ(composantes(1), QStringList({"-360,79", "721,43", "0", "0", "0", "0"}));
    EXPECT_EQ(composantes(4), QStringList({"0", "-701,87", "0", "0", "0", "0"}));
    fidele(1);
}

// A lever whose support carries more than the force range: A (0, 0, 0) XA
// YA unknown, B (100, 0, 0) YB unknown, the load 9000 at C (900, 0, 0). By
// hand YB = 900·9000 / 100 = 81000 (beyond 9999,9: " Changez d'unité "
// once, as a value shown), YA = 9000 − 81000 = −72000; the values stored
// are those found.
TEST_F(Exercices, LevierDontLAppuiDepasseLaPlage)
{
    action("A", "bati", "levier", "0", "0", "0", {"", "", "0", "0", "0", "0"});
    suivante();
    action("B", "appui", "levier", "100", "0", "0", {"0", "", "0", "0", "0", "0"});
    suivante();
    action("C", "charge", "levier", "900", "0", "0", {"0", "-9000", "0", "0", "0", "0"});
    valider();
    scenario.accepter_messages(true);
    resoudre();
    EXPECT_TRUE(scenario.textes().contains(QStringLiteral(" Changez d'unité ")));
    valeurs(1, {0, -72000, 0});
    valeurs(2, {0, 81000, 0});
    EXPECT_EQ(composantes(2), QStringList({"0", "81000", "0", "0", "0", "0"}));
    fidele(1);
}

// A tripod: three struts meeting at the head P, of directions (teta, phi)
// (45, 30), (165, 30), (285, 330), 120° apart about y and 30° from it; the
// load 3000 at P. By hand each strut carries F = 3000 / (3·cos 30°) =
// 1154,70: Y = 1000, and X = F·sin 30°·sin teta, Z = F·sin 30°·cos teta,
// F·sin 30° = 577,350: (408,248, 408,248), (149,429, −557,678),
// (−557,678, 149,429). Wherever the head stands, the same.
TEST_F(Exercices, TrepiedDeTroisBarres)
{
    for (const std::array<const char *, 3> &p : {std::array<const char *, 3>{"0", "500", "0"},
                                                 std::array<const char *, 3>{"33,3", "471,7", "12,9"}}) {
        if (nb_actions) {
            ASSERT_TRUE(Form1->Nouveau1->cliquer());
            simulation::cliquer(Form1->BitBtn1);
            if (!e()->isVisible())
                nouvelle_action();
        }
        action("P", "barre1", "tete", p[0], p[1], p[2], {"", "", "", "0", "0", "0"});
        angles("45", "30");
        suivante();
        action("P", "barre2", "tete", "", "", "", {"", "", "", "0", "0", "0"});
        angles("165", "30");
        suivante();
        action("P", "barre3", "tete", "", "", "", {"", "", "", "0", "0", "0"});
        angles("285", "330");
        suivante();
        action("P", "charge", "tete", "", "", "", {"0", "-3000", "0", "0", "0", "0"});
        valider();
        ASSERT_EQ(nb_actions, 4);
        resoudre();
        EXPECT_TRUE(scenario.textes().isEmpty()) << scenario.textes().join(" | ").toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
        const long double pi = 3.14159265358979323846L, h = 1000 * std::tan(pi / 6);
        int k = 0;
        for (long double t : {45.0L, 165.0L, 285.0L})
            valeurs(++k, {h * std::sin(t * pi / 180), 1000, h * std::cos(t * pi / 180)});
        EXPECT_EQ(composantes(1), QStringList({"408,25", "1000", "408,25", "0", "0", "0"}));
        EXPECT_EQ(composantes(2), QStringList({"149,43", "1000", "-557,68", "0", "0", "0"}));
        EXPECT_EQ(composantes(3), QStringList({"-557,68", "1000", "149,43", "0", "0", "0"}));
        EXPECT_EQ(resultante(1), QStringList({"1154,7", "45", "30"}));
        fidele(1);
    }
}

// A tripod with one strut in the plane yz: directions (240, 330), (0, 30),
// (120, 30). The 0 of teta makes X of the second strut 0: eight unknowns,
// the moment equations at P hold none of them, and no case of the solver
// takes them; the equations and the struts' directions still fix them. By
// hand each strut carries R = 3000 / (3·cos 30°) = 1154,7 along its line:
// Y = R·cos phi = 1000, X = R·|sin phi|·sin teta = 577,35·sin teta,
// Z = 577,35·cos teta, so (−500 ; 1000 ; −288,68), (0 ; 1000 ; 577,35) and
// (500 ; 1000 ; −288,68). Solved, and silent.
TEST_F(Exercices, TrepiedDontUneJambeDansLePlanYZ)
{
    action("P", "barre1", "tete", "0", "500", "0", {"", "", "", "0", "0", "0"});
    angles("240", "330");
    suivante();
    for (const char *de : {"barre2", "barre3"}) {
        action("P", de, "tete", "", "", "", {"", "", "", "0", "0", "0"});
        if (de == std::string("barre2"))
            angles("0", "30");
        else
            angles("120", "30");
        suivante();
    }
    action("P", "charge", "tete", "", "", "", {"0", "-3000", "0", "0", "0", "0"});
    valider();
    ASSERT_EQ(nb_actions, 4);
    EXPECT_EQ(composantes(2), QStringList({"0", "YP", "ZP", "0", "0", "0"}));
    // The ties of X, Y, Z from the angles: tan 240° = 1,73; tan 330° / 2 =
    // −0,29; −0,5; and for the second strut Y = ZP / tan 30°.
    EXPECT_EQ(pfs_au_point(1), QStringList({"XP + XP = 0", "YP + YP + YP-3000 = 0", "ZP + ZP + ZP = 0",
                                            "( XP = 1,73ZP )( XP = -1,73ZP )( ZP = -0,29YP )( ZP = -0,29YP )",
                                            "( XP = -0,5YP )( XP = 0,5YP )( YP = 1,73ZP )"}));
    resoudre();
    EXPECT_TRUE(scenario.textes().isEmpty()) << scenario.textes().join(" | ").toStdString();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
    const long double r = 3000 / (3 * std::cos(3.14159265358979323846L / 6)), demi = r / 2;
    valeurs(1, {-demi * std::sqrt(3.0L) / 2, 1000, -demi / 2});
    valeurs(2, {0, 1000, demi});
    valeurs(3, {demi * std::sqrt(3.0L) / 2, 1000, -demi / 2});
    EXPECT_EQ(composantes(1), QStringList({"-500", "1000", "-288,68", "0", "0", "0"}));
    EXPECT_EQ(composantes(2), QStringList({"0", "1000", "577,35", "0", "0", "0"}));
    fidele(1);
}

// The bracket with its cable along the beam (teta 270, phi 270: along −x):
// nothing balances the load's moment 300·1000 about A. The equations say so,
// the resolution finds YA = 1000, says once why XA and XB stay unknown, and
// offers to go back.
TEST_F(Exercices, PotenceAuCableDansLAxe)
{
    action("A", "mur", "potence", "0", "0", "0", {"", "", "0", "0", "0", "0"});
    suivante();
    action("B", "cable", "potence", "400", "0", "0", {"", "", "0", "0", "0", "0"});
    angles("270", "270");
    suivante();
    action("C", "charge", "potence", "300", "0", "0", {"0", "-1000", "0", "0", "0", "0"});
    valider();
    EXPECT_EQ(composantes(2), QStringList({"XB", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(pfs_au_point(1), QStringList({"XA + XB = 0", "YA-1000 = 0", "-300000"}));
    EXPECT_EQ(messages(), QStringList({"  est différent de zéro !"}));
    surface.traces.clear();
    scenario.vider();
    scenario.repondre(TReponse::non);
    ASSERT_TRUE(Form1->Rsolution1->cliquer());
    photographier(Form1, "resolution");
    EXPECT_EQ(scenario.textes(),
              QStringList({"Résolution de votre équilibre impossible ; choississez l'option \" système d'équations \" "
                           "pour vérifier sa validité ; Souhaitez vous retrouver votre bilan initial "}));
    const QString x = QStringLiteral("Les 2 inconnues en X sont sur une même parallèle à x : elles ne peuvent pas "
                                     "être déterminées");
    EXPECT_EQ(messages(), QStringList({x}));
    EXPECT_EQ(composantes(1), QStringList({"XA", "1000", "0", "0", "0", "0"}));
    EXPECT_EQ(composantes(2), QStringList({"XB", "0", "0", "0", "0", "0"}));
    fidele(1);
}

// The plate on two supports under a load that also pushes along x (X 100):
// no X unknown balances it. The check says so, nothing is solved, and the
// restore answered Yes gives the study back as typed.
TEST_F(Exercices, PlaqueAuxSommesIncoherentes)
{
    action("A", "sol", "plaque", "0", "50", "0", {"0", "", "0", "0", "0", "0"});
    suivante();
    action("B", "sol", "plaque", "600", "50", "0", {"0", "", "0", "0", "0", "0"});
    suivante();
    action("G", "charge", "plaque", "200", "50", "100", {"100", "-1200", "0", "0", "0", "0"});
    valider();
    const auto avant = textes_action;
    resoudre_sans_rien_trouver(TReponse::oui);
    EXPECT_EQ(messages(), QStringList({"RESOLUTION IMPOSSIBLE      vérifier avant résolution",
                                       "La somme des composantes suivant x n'est pas nulle"}));
    ASSERT_EQ(nb_actions, 3);
    EXPECT_TRUE(textes_action == avant);
    EXPECT_EQ(composantes(1), QStringList({"0", "YA", "0", "0", "0", "0"}));
    fidele(1);
}

// A beam built in at both ends, A (0, 0, 0) and B (400, 0, 0), all twelve
// components unknown, under a load 1000 at C (300, 0, 0): two unknown
// couples about one axis can never be told apart. The check says so by its
// heading alone, drawn in place once for each of the two passes, nothing is
// solved, and the restore is offered; No keeps the study.
TEST_F(Exercices, PoutreEncastreeAuxDeuxBouts)
{
    action("A", "mur", "poutre", "0", "0", "0", {"", "", "", "", "", ""});
    suivante();
    action("B", "mur", "poutre", "400", "0", "0", {"", "", "", "", "", ""});
    suivante();
    action("C", "charge", "poutre", "300", "0", "0", {"0", "-1000", "0", "0", "0", "0"});
    valider();
    const auto avant = textes_action;
    resoudre_sans_rien_trouver(TReponse::non);
    const QStringList m = messages();
    ASSERT_FALSE(m.isEmpty());
    EXPECT_EQ(m.count(QStringLiteral("RESOLUTION IMPOSSIBLE      vérifier avant résolution")), m.size()) << m.join(" | ").toStdString();
    std::set<int> rangs;
    for (const Trace &t : surface.traces)
        if (t.texte.size() > 1)
            rangs.insert(t.y);
    EXPECT_EQ(rangs.size(), 2u);
    EXPECT_TRUE(textes_action == avant);
    fidele(1);
}

} // namespace
