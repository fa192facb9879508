// The gear panel driven as the user drives it: the kind pictures and their
// hints, the set-up of the panel for each kind, the markers and their
// pictures, the keys and exits of CT, beta and delta with their messages,
// Esc, and the formula strip's bubble.
#include "tests/support/test_engrenages_support.h"

#include <QHelpEvent>
#include <QToolTip>

namespace {

using namespace engrenages;

class Panneau : public EngrenageTest {};

// ---- the kind pictures ----

// The tooltip that the pointer resting on w brings up, or none.
QString bulle_montree(QWidget *w)
{
    // A tooltip hides with a delay: a marker text tells whether another came.
    const QString aucune = QStringLiteral("(aucune)");
    QToolTip::showText(w->mapToGlobal(QPoint(0, 0)), aucune, w);
    QHelpEvent e(QEvent::ToolTip, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w, &e);
    const QString t = QToolTip::text();
    return t == aucune ? QString() : t;
}

TEST_F(Panneau, ImagesDesGenresMontrentLeurBulle)
{
    const std::pair<int, const char *> bulles[] = {
        {5, "engrenage cylindrique à denture droite"},
        {15, "engrenage cylindrique à denture inclinée à hélice à droite"},
        {16, "engrenage cylindrique à denture inclinée à hélice à gauche"},
        {35, "engrenage conique à axes orthogonaux"},
        {45, "vis sans fin à hélice à droite"},
        {46, "vis sans fin à hélice à gauche"},
        {47, "engrenage conique hélicoidal à hélice à droite et à axes orthogonaux"},
        {48, "engrenage conique hélicoïdal à hélice à gauche et à axes orthogonaux"},
    };
    const int gauches[] = {552, 608, 664, 720, 768, 840, 904, 960};
    int i = 0;
    for (auto [n, b] : bulles) {
        TImage *im = image(n);
        ASSERT_TRUE(im) << n;
        EXPECT_EQ(im->objectName(), QStringLiteral("Image%1").arg(n));
        EXPECT_TRUE(im->isVisible()) << n;
        EXPECT_EQ(im->pos(), QPoint(gauches[i++], 552)) << n;
        EXPECT_EQ(bulle_montree(im), QString::fromUtf8(b)) << n;
    }
    EXPECT_EQ(f()->Label57->pos(), QPoint(560, 528));
    EXPECT_EQ(f()->Label57->legende(),
              QStringLiteral("Aide à l'indication des angles ' téta ' et ' phi ' pour une transmission par"));
    // The fields show theirs once the panel is open; the other controls none.
    choisir(engHelicoidalDroite);
    EXPECT_EQ(bulle_montree(f()->CT), QStringLiteral("Valider aprés saisie"));
    EXPECT_EQ(bulle_montree(f()->beta), QStringLiteral("Valeur généralement comprise entre 20° et 30°"));
    EXPECT_EQ(bulle_montree(image(68)), QString());
    EXPECT_EQ(bulle_montree(f()->RXT), QString());
    QToolTip::hideText();
}

// ---- the set-up of each kind ----

struct CasGenre {
    TTypeEngrenage genre;
    int centre, bandeau;
    const char *question;   // over beta, or null
};

// Readable test names.
std::ostream &operator<<(std::ostream &o, const CasGenre &c) { return o << "genre " << int(c.genre); }

class Installation : public EngrenageTest, public ::testing::WithParamInterface<CasGenre> {};

TEST_P(Installation, PanneauDuGenre)
{
    const CasGenre &c = GetParam();
    const bool etroit = c.genre >= engConiqueHelicoidalDroite;
    // Another kind first: the set-up undoes it.
    choisir(c.genre == engConique ? engDroit : engConique);
    taper(f()->CT, QStringLiteral("12"));
    choisir(c.genre);
    EXPECT_EQ(type_engrenage, c.genre);
    EXPECT_EQ(f()->panel6->geometry(), QRect(5, 193, etroit ? 750 : 800, 310));
    EXPECT_EQ(f()->Panel11->geometry(), QRect(etroit ? 767 : 817, f()->Panel3->y(), etroit ? 240 : 185, 310));
    EXPECT_EQ(f()->Panel12->pos(), QPoint(etroit ? 747 : 797, f()->Panel3->y() - 20));
    EXPECT_FALSE(f()->Panel12->isVisible());
    EXPECT_FALSE(f()->Panel5->isVisible());
    EXPECT_TRUE(f()->panel6->isVisible());
    EXPECT_TRUE(f()->Panel11->isVisible());
    // Only this kind's centre picture and strip.
    for (int k = 1; k <= nb_genres; ++k) {
        const Genre &g = genre(TTypeEngrenage(k));
        EXPECT_EQ(image(g.image_centre)->isVisible(), g.image_centre == c.centre) << k;
        EXPECT_EQ(image(g.image_centre)->pos(), QPoint(265, 20));
    }
    for (int n : {67, 68, 69, 70, 73})
        EXPECT_EQ(image(n)->isVisible(), n == c.bandeau) << n;
    for (const Position &p : positions()) {
        EXPECT_FALSE(image(p.image)->isVisible()) << p.image;
        EXPECT_EQ(image(p.image)->pos(), QPoint(p.gauche, p.haut)) << p.image;
    }
    // The markers, blue on the hint colour.
    const QPoint places14[4] = {{487, 98}, {345, 33}, {298, 130}, {350, 224}};
    const QPoint places58[4] = {{463, 196}, {345, 33}, {307, 72}, {350, 224}};
    for (int m = 1; m <= 4; ++m) {
        EXPECT_EQ(repere(m)->pos(), (c.genre >= engVisDroite ? places58 : places14)[m - 1]) << m;
        EXPECT_TRUE(repere(m)->isVisible()) << m;
        EXPECT_EQ(repere(m)->couleur(), clInfoBk);
        EXPECT_EQ(repere(m)->legende(), QString::number(m));
    }
    // The fields, emptied.
    EXPECT_EQ(tx(f()->CT), QString());
    EXPECT_TRUE(f()->CT->isVisible());
    EXPECT_EQ(f()->CT->pos(), QPoint(240, 280));
    EXPECT_EQ(f()->Label54->pos(), QPoint(10, 280));
    EXPECT_EQ(f()->beta->isVisible(), c.question != nullptr);
    EXPECT_EQ(f()->Label55->isVisible(), c.question != nullptr);
    if (c.question) {
        EXPECT_EQ(f()->Label55->legende(), QString::fromUtf8(c.question));
    }
    EXPECT_EQ(tx(f()->beta), QString());
    EXPECT_EQ(f()->beta->pos(), QPoint(600, 280));
    EXPECT_EQ(f()->delta->isVisible(), etroit);
    EXPECT_EQ(f()->Label59->isVisible(), etroit);
    EXPECT_EQ(f()->delta->pos(), QPoint(600, 250));
    EXPECT_EQ(f()->Label59->pos(), QPoint(440, 250));
    EXPECT_EQ(f()->Label56->pos(), etroit ? QPoint(335, 265) : QPoint(680, 280));
    EXPECT_TRUE(f()->Label58->isVisible());
    EXPECT_EQ(f()->Label53->y(), 5);
    EXPECT_TRUE(f()->Label53->legende().startsWith(
        etroit ? QStringLiteral("Placer votre pointeur sur le repère (  1 ou 2 ) correspondant")
               : QStringLiteral("Placer votre pointeur sur le repère (  1 , 2 , 3 ou 4 ) qui")));
}

INSTANTIATE_TEST_SUITE_P(
    Genres, Installation,
    ::testing::Values(CasGenre{engDroit, 6, 67, nullptr},
                      CasGenre{engHelicoidalDroite, 18, 68, "L'angle béta est'il connu ?"},
                      CasGenre{engHelicoidalGauche, 17, 68, "L'angle béta est'il connu ?"},
                      CasGenre{engConique, 36, 69, "L'angle delta est'il connu ?"},
                      CasGenre{engVisDroite, 65, 70, "L'angle béta est'il connu ?"},
                      CasGenre{engVisGauche, 66, 70, "L'angle béta est'il connu ?"},
                      CasGenre{engConiqueHelicoidalDroite, 71, 73, "L'angle béta est'il connu ?"},
                      CasGenre{engConiqueHelicoidalGauche, 72, 73, "L'angle béta est'il connu ?"}));

// ---- the markers ----

TEST_F(Panneau, SurvolDesReperes)
{
    choisir(engDroit);
    survoler(3);
    // Image12 on the left, Image11 on the right.
    EXPECT_TRUE(image(11)->isVisible());
    EXPECT_TRUE(image(12)->isVisible());
    EXPECT_EQ(image(12)->x(), 45);
    EXPECT_EQ(image(11)->x(), 565);
    EXPECT_EQ(f()->Panel9->couleur(), clAqua);
    EXPECT_FALSE(f()->Label58->isVisible());
    survoler(1);
    EXPECT_TRUE(image(7)->isVisible());
    EXPECT_TRUE(image(8)->isVisible());
    EXPECT_FALSE(image(11)->isVisible());
    EXPECT_FALSE(image(12)->isVisible());
    EXPECT_EQ(f()->Panel9->couleur(), clInfoBk);
    EXPECT_EQ(f()->Panel7->couleur(), clAqua);
    survoler(3);
    EXPECT_EQ(f()->Panel7->couleur(), clInfoBk);
    EXPECT_EQ(f()->Panel9->couleur(), clAqua);
    // Hovering it again changes nothing; the pair stays after the pointer left.
    survoler(3);
    simulation::survoler(f()->panel6, QPoint(150, 150));
    EXPECT_TRUE(image(11)->isVisible());
    EXPECT_TRUE(image(12)->isVisible());
    // The markers stay over the pictures they overlap.
    EXPECT_EQ(f()->panel6->childAt(f()->Panel9->geometry().center()), f()->Panel9);
    // The centre picture stays.
    EXPECT_TRUE(image(6)->isVisible());
}

TEST_F(Panneau, ReperesDesConiquesHelicoidaux)
{
    choisir(engConiqueHelicoidalDroite);
    survoler(3);
    EXPECT_TRUE(image(79)->isVisible());
    EXPECT_TRUE(image(80)->isVisible());
    survoler(4);
    EXPECT_TRUE(image(81)->isVisible());
    EXPECT_TRUE(image(82)->isVisible());
    EXPECT_FALSE(image(79)->isVisible());
}

// ---- CT ----

TEST_F(Panneau, CTRefuseZero)
{
    composante_T = 42;
    choisir(engHelicoidalDroite);
    taper(f()->CT, QStringLiteral("0"));
    entree();   // to beta
    EXPECT_EQ(textes(), QStringList({"Entrer une valeur non nulle !; reprendre"}));
    EXPECT_EQ(tx(f()->CT), QString());
    EXPECT_EQ(focus(), f()->CT);
    EXPECT_EQ(composante_T, 42);
}

TEST_F(Panneau, CTGardeLaValeurAbsolue)
{
    choisir(engDroit);
    remplir(f()->CT, QStringLiteral("-150"));
    EXPECT_EQ(composante_T, 150);
    EXPECT_NEAR(double(composante_radiale), 54.5955, 5e-5);
    // Enter with beta hidden goes to the comment.
    EXPECT_EQ(focus(), f()->commentaire);
    EXPECT_EQ(f()->CT->couleur_police(), clBlue);
    // "0,0" is no lone 0: T = 0.
    remplir(f()->CT, QStringLiteral("0,0"));
    EXPECT_EQ(composante_T, 0);
    EXPECT_TRUE(textes().isEmpty());
    // For the other kinds only T is stored.
    choisir(engHelicoidalDroite);
    remplir(f()->CT, QStringLiteral("10"));
    EXPECT_EQ(composante_T, 10);
    EXPECT_EQ(composante_radiale, 0);
    EXPECT_EQ(focus(), f()->beta);
}

TEST_F(Panneau, CTToucheParTouche)
{
    choisir(engDroit);
    taper(f()->CT, QStringLiteral("12-"));
    EXPECT_EQ(tx(f()->CT), QStringLiteral("-"));
    taper(f()->CT, QStringLiteral(","));
    EXPECT_EQ(tx(f()->CT), QStringLiteral("-"));
    f()->CT->setText(QString());
    taper(f()->CT, QStringLiteral(",0,0a.,"));
    EXPECT_EQ(tx(f()->CT), QStringLiteral("0,0"));
    f()->CT->setText(QString());
    taper(f()->CT, QStringLiteral("00"));
    EXPECT_EQ(tx(f()->CT), QStringLiteral("0"));
    // Backspace is refused too.
    simulation::touche(f()->CT, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
    EXPECT_EQ(tx(f()->CT), QStringLiteral("0"));
    f()->CT->setText(QString());
    taper(f()->CT, QStringLiteral("123456789012"));
    EXPECT_TRUE(textes().isEmpty());
    taper(f()->CT, QStringLiteral("3"));
    EXPECT_EQ(textes(), QStringList({"Pas plus de 12 chiffres"}));
    EXPECT_EQ(tx(f()->CT), QStringLiteral("123456789012"));
}

// A lone "-" left in CT reads as 0, refused as 0 is: no stale T stays behind
// a text that shows none.
TEST_F(Panneau, CTSigneSeul)
{
    choisir(engDroit);
    remplir(f()->CT, QStringLiteral("80"));
    taper(f()->CT, QStringLiteral("-"));
    entree();
    EXPECT_EQ(textes(), QStringList({"Entrer une valeur non nulle !; reprendre"}));
    EXPECT_EQ(tx(f()->CT), QString());
    EXPECT_EQ(focus(), f()->CT);
}

// ---- beta and delta ----

struct CasAngle {
    TTypeEngrenage genre;
    const char *touches;     // typed into beta; then the field is left with Enter
    const char *texte;       // what beta holds after the keys
    const char *message;     // the message, or empty
    long double valeur;      // angle_beta after leaving
};

std::ostream &operator<<(std::ostream &o, const CasAngle &c)
{
    return o << "genre " << int(c.genre) << " [" << c.touches << "]";
}

class Angle : public EngrenageTest, public ::testing::WithParamInterface<CasAngle> {};

TEST_P(Angle, ToucheEtSortie)
{
    const CasAngle &c = GetParam();
    angle_beta = -1;
    choisir(c.genre);
    taper(f()->beta, QString::fromUtf8(c.touches));
    EXPECT_EQ(tx(f()->beta), QString::fromUtf8(c.texte));
    // A key refused: the field keeps the focus.
    if (!textes().isEmpty())
        EXPECT_EQ(focus(), f()->beta);
    else
        entree();
    const QStringList attendu = *c.message ? QStringList({QString::fromUtf8(c.message)}) : QStringList();
    EXPECT_EQ(textes(), attendu);
    EXPECT_NEAR(double(angle_beta), double(c.valeur), 1e-12);
    if (*c.message) {
        EXPECT_EQ(tx(f()->beta), QString());
        EXPECT_EQ(focus(), f()->beta);
    } else {
        EXPECT_EQ(focus(), conique_helicoidal(c.genre) ? f()->delta : f()->CT);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Regles, Angle,
    ::testing::Values(
        CasAngle{engHelicoidalDroite, "45", "",
                 "béta<40° Sa valeur est généralement comprise entre 20° et 30°; reprendre", 45},
        CasAngle{engHelicoidalDroite, "40", "40", "", 40},
        CasAngle{engHelicoidalGauche, "0", "",
                 "Correspond à un pignon à denture droite ! ; reprendre", 0},
        CasAngle{engHelicoidalDroite, "8", "8",
                 "valeur généralement comprise entre 20° et 30°; reprendre", 8},
        CasAngle{engHelicoidalDroite, "-2.5", "2,5",
                 "valeur généralement comprise entre 20° et 30°; reprendre", 2.5},
        CasAngle{engHelicoidalDroite, "2a5,5,", "25,5", "", 25.5},
        CasAngle{engConique, "80", "80", "", 80},
        CasAngle{engConique, "90", "",
                 "delta<80° Sa valeur est généralement comprise entre 10° et 80°; reprendre", 90},
        CasAngle{engConique, "5", "5", "valeur généralement comprise entre 20° et 70°; reprendre", 5},
        CasAngle{engVisDroite, "41", "",
                 "béta<40° Sa valeur est généralement comprise entre 20° et 30°; reprendre", 41},
        CasAngle{engVisGauche, "9,9", "9,9", "valeur généralement comprise entre 20° et 70°; reprendre",
                 9.9},
        // The helical bevels' helix angle is bounded as the helical gears' is.
        CasAngle{engConiqueHelicoidalDroite, "75", "",
                 "béta<40° Sa valeur est généralement comprise entre 20° et 30°; reprendre", 75},
        CasAngle{engConiqueHelicoidalGauche, "0", "",
                 "Correspond à un pignon à denture droite ! ; reprendre", 0},
        CasAngle{engConiqueHelicoidalDroite, "8", "8",
                 "valeur généralement comprise entre 20° et 30°; reprendre", 8},
        CasAngle{engConiqueHelicoidalGauche, "40", "40", "", 40}));

TEST_F(Panneau, BetaPasPlusDeHuitChiffres)
{
    choisir(engHelicoidalDroite);
    taper(f()->beta, QStringLiteral("1,2345678"));
    EXPECT_EQ(tx(f()->beta), QStringLiteral("1,234567"));
    EXPECT_EQ(textes(), QStringList({"Pas plus de 8 chiffres"}));
}

// The value follows the text, not the end of it: a digit typed before the
// caret's end, or a Delete, is read as the field shows it.
TEST_F(Panneau, BetaSuitLeTexte)
{
    choisir(engHelicoidalDroite);
    taper(f()->beta, QStringLiteral("2"));
    simulation::touche(f()->beta, Qt::Key_Home);
    simulation::taper(f()->beta, QStringLiteral("3"));
    EXPECT_EQ(tx(f()->beta), QStringLiteral("32"));
    EXPECT_EQ(angle_beta, 32);
    simulation::touche(f()->beta, Qt::Key_Delete);
    EXPECT_EQ(tx(f()->beta), QStringLiteral("3"));
    taper(f()->beta, QStringLiteral("5"));
    simulation::touche(f()->beta, Qt::Key_Home);
    simulation::touche(f()->beta, Qt::Key_Delete);
    EXPECT_EQ(tx(f()->beta), QStringLiteral("5"));
    // Leaving reads the text again: 5 is below 10.
    entree();
    EXPECT_EQ(textes(), QStringList({"valeur généralement comprise entre 20° et 30°; reprendre"}));
    EXPECT_EQ(angle_beta, 5);
}

TEST_F(Panneau, ConiqueHelicoidalDelta)
{
    choisir(engConiqueHelicoidalGauche);
    taper(f()->delta, QStringLiteral("85"));
    EXPECT_EQ(textes(), QStringList({"delta<80° Sa valeur est généralement comprise entre 10° et 80°; reprendre"}));
    EXPECT_EQ(tx(f()->delta), QString());
    scenario.vider();
    taper(f()->delta, QStringLiteral("0"));
    EXPECT_EQ(textes(), QStringList({"Correspond à un pignon à denture droite ! ; reprendre"}));
    scenario.vider();
    taper(f()->delta, QStringLiteral("7"));
    EXPECT_EQ(angle_delta, 7);
    entree();   // to CT
    EXPECT_EQ(textes(), QStringList({"valeur généralement comprise entre 20° et 70°; reprendre"}));
    EXPECT_EQ(tx(f()->delta), QString());
    EXPECT_EQ(focus(), f()->delta);
    scenario.vider();
    remplir(f()->delta, QStringLiteral("35"));
    EXPECT_EQ(angle_delta, 35);
    EXPECT_EQ(focus(), f()->CT);
    EXPECT_TRUE(textes().isEmpty());
    // Enter in beta goes to delta for these kinds.
    taper(f()->beta, QStringLiteral("25"));
    entree();
    EXPECT_EQ(focus(), f()->delta);
}

// ---- Esc ----

TEST_F(Panneau, EchapFermeLePanneau)
{
    largeur_Form1 = 1024;
    choisir(engHelicoidalDroite);
    simulation::survoler(image(68), QPoint(10, 20));
    ASSERT_TRUE(f()->Panel12->isVisible());
    for (TEdit *e : {f()->CT, f()->beta}) {
        choisir(engHelicoidalDroite);
        simulation::survoler(image(68), QPoint(10, 20));
        taper(e, QStringLiteral("2"));
        echap();
        EXPECT_FALSE(f()->panel6->isVisible());
        EXPECT_FALSE(f()->Panel11->isVisible());
        EXPECT_TRUE(f()->isVisible());
        EXPECT_TRUE(f()->Panel12->isVisible());
    }
    EXPECT_TRUE(textes().isEmpty());
}

// A right click on the drawing opens the joint picker in the panel's place,
// over the row of kind pictures; a kind picture clicked then closes it.
TEST_F(Panneau, SelecteurDesLiaisons)
{
    choisir(engDroit);
    simulation::cliquer(f()->Image1, QPoint(900, 120), Qt::RightButton);
    EXPECT_FALSE(f()->panel6->isVisible());
    EXPECT_FALSE(f()->Panel11->isVisible());
    ASSERT_TRUE(f()->Panel5->isVisible());
    QWidget *zone = f()->ScrollBox1->contenu();
    QWidget *dessus = zone->childAt(image(16)->geometry().center());
    EXPECT_TRUE(dessus == f()->Panel5 || f()->Panel5->isAncestorOf(dessus));
    scenario.vider();
    simulation::echap(f()->Panel5);
    choisir(engHelicoidalDroite);
    EXPECT_FALSE(f()->Panel5->isVisible());
    EXPECT_TRUE(f()->panel6->isVisible());
}

// ---- the formula strip's bubble ----

TEST_F(Panneau, BulleDuBandeau)
{
    largeur_Form1 = 1024;
    choisir(engDroit);
    simulation::survoler(image(67), QPoint(10, 20));
    EXPECT_TRUE(f()->Panel12->isVisible());
    EXPECT_EQ(f()->Panel12->legende(), QStringLiteral("Puissance exprimée en W"));
    EXPECT_EQ(f()->Panel12->geometry(), QRect(797, f()->Panel3->y() - 20, 135, 17));
    simulation::survoler(image(67), QPoint(18, 27));
    EXPECT_FALSE(f()->Panel12->isVisible());
    // Over the editor's drawing it hides too.
    simulation::survoler(image(67), QPoint(17, 27));
    EXPECT_TRUE(f()->Panel12->isVisible());
    simulation::survoler(f()->Image1, QPoint(100, 650));
    EXPECT_FALSE(f()->Panel12->isVisible());
}

TEST_F(Panneau, BulleLongueRameneeDansLaFenetre)
{
    largeur_Form1 = 1024;
    choisir(engConiqueHelicoidalDroite);
    simulation::survoler(image(73), QPoint(100, 130));
    EXPECT_EQ(f()->Panel12->legende(), QStringLiteral("Angle d'hélice de l'engrenage"));
    EXPECT_EQ(f()->Panel12->x(), 747);
    const QString long_texte =
        QStringLiteral("dépend du sens de la composante tangentielle et de celui de l'hélice");
    ASSERT_EQ(long_texte.size(), 68);
    simulation::survoler(image(73), QPoint(65, 135));
    EXPECT_EQ(f()->Panel12->legende(), long_texte);
    EXPECT_EQ(f()->Panel12->width(), 360);
    EXPECT_EQ(f()->Panel12->x(), 1024 - 360 - 20);
    // A shorter text keeps the left edge; the next set-up brings it back.
    simulation::survoler(image(73), QPoint(20, 135));
    EXPECT_EQ(f()->Panel12->x(), 644);
    EXPECT_EQ(f()->Panel12->width(), 5 * 35 + 20);
    choisir(engConiqueHelicoidalDroite);
    EXPECT_EQ(f()->Panel12->x(), 747);
    simulation::survoler(image(73), QPoint(12, 20));
    EXPECT_EQ(f()->Panel12->width(), 135);
    EXPECT_EQ(f()->Panel12->x(), 747);
}

} // namespace
