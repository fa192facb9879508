// A study read from a file written by the test, shown on the main window:
// the symbols' places, Hints and Tags, the menus that follow the study, the
// all-zero question, the hint and mouse-over bubbles, the precision menu, and
// pixel probes of the drawing rules.
#include "mainwindow/Unit1.h"
#include "mainwindow/disposition_symboles.h"
#include "editor/Unit2.h"
#include "study/affichage.h"
#include "study/conversions.h"
#include "study/fichiers.h"
#include "study/variables.h"

#include "plateforme/plateforme.h"
#include "plateforme/simulation.h"
#include "tests/support/images_de_test.h"
#include "tests/support/programme_demarre.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <gtest/gtest.h>

using namespace simulation;
using dialogues::TReponse;

namespace {

struct ActionTest {
    const char *lettre, *point, *de, *sur;
    Extended x, y, z;
    std::array<Extended, 6> valeurs;   // X, Y, Z, L, M, N
    std::array<const char *, 6> inconnues;   // the unknown's name, or nullptr for a value
    const char *commentaire;
};

const TGrandeur composantes[6] = {grX, grY, grZ, grL, grM, grN};

// A at the origin with two unknowns; B known; D (reduced at C) known, with
// numbers of every kind.
const ActionTest trois_actions[3] = {
    {"A", "A", "bâti du mécanisme de levage", "bras articulé du portique", 0, 0, 0,
     {0, 0, 0, 0, 0, 0}, {"XA", "YA", nullptr, nullptr, nullptr, nullptr}, "Liaison pivot d'axe ( A , z )"},
    {"B", "B", "sol", "poutre", 100, 0, 0, {0, 250, 0, 0, 0, 0}, {}, "Appui simple"},
    {"D", "C", "câble de retenue du bras", "bras articulé du portique", 50, 20, 0,
     {12.3456L, -1000, 0.254L, 0, 0, 1.5L}, {}, "Tension du câble"},
};

// Writes the study file with the study tables, at the display precision 0.01,
// then empties every datum again: the program finds the study only in the file.
void ecrire_etude(const QString &nom, const std::vector<ActionTest> &actions)
{
    initialiser_variables();
    precision_affichage = 1;
    for (size_t i = 0; i < actions.size(); ++i) {
        const int k = int(i) + 1;
        const ActionTest &a = actions[i];
        lettre_localisation[k] = QString::fromUtf8(a.lettre);
        lettre_point_reduction[k] = QString::fromUtf8(a.point);
        nom_dequoi[k] = QString::fromUtf8(a.de);
        nom_surquoi[k] = QString::fromUtf8(a.sur);
        commentaire_action[k] = QString::fromUtf8(a.commentaire);
        saisie_x = a.x;
        saisie_y = a.y;
        saisie_z = a.z;
        calculer_OM_angles_point();
        for (TGrandeur g : {grx, gry, grz, grOM, grTeta, grPhi}) {
            valeurs_action[k][g] = *variable_saisie(g);
            textes_action[k][g] = format_general(*variable_saisie(g), 8);
        }
        for (int c = 0; c < 6; ++c) {
            valeurs_action[k][composantes[c]] = a.valeurs[c];
            textes_action[k][composantes[c]] =
                a.inconnues[c] ? QString::fromUtf8(a.inconnues[c]) : afficher_valeur(a.valeurs[c]);
        }
    }
    nb_actions = std::uint8_t(actions.size());
    QString n = nom;
    enregistrer_etude(n);
    initialiser_variables();
}

struct Etude : ProgrammeDemarre {
    // The program starts in each test once its file is written.
    void SetUp() override {}

    // The program started, then the file opened from the welcome screen's
    // " Appeler un exercice mémorisé". The answers given are those of the
    // questions the opening asks; what it asked after the file dialog stays
    // recorded.
    void ouvrir(const std::vector<ActionTest> &actions, std::initializer_list<TReponse> reponses = {})
    {
        ecrire_etude(QStringLiteral("etude.dat"), actions);
        demarrer_programme();
        scenario.choisir_fichier(QStringLiteral("etude.dat"));
        for (TReponse r : reponses)
            scenario.repondre(r);
        cliquer(Form1->BitBtn6);
        ASSERT_EQ(scenario.reponses_restantes(), 0);
        ASSERT_EQ(nb_actions, int(actions.size()));
        demandes_ouverture = scenario.demandes().mid(1);
        scenario.vider();
    }
    QList<dialogues::TDemande> demandes_ouverture;
    void ouvrir_trois() { ouvrir({trois_actions[0], trois_actions[1], trois_actions[2]}); }
    TForm1 &f() { return *Form1; }
};

int ascendant()
{
    return QFontMetrics(qpolice(QStringLiteral("MS Sans Serif"), 8)).ascent();
}

// Pixels of a colour inside a box of a symbol's layer.
int compter(const QImage &im, const QRect &boite, QRgb couleur)
{
    int n = 0;
    for (int y = boite.top(); y <= boite.bottom(); ++y)
        for (int x = boite.left(); x <= boite.right(); ++x)
            if (im.rect().contains(x, y) && (im.pixel(x, y) | 0xFF000000u) == couleur && qAlpha(im.pixel(x, y)) == 255)
                ++n;
    return n;
}

// The leftmost x of the pixels of a colour in a band of rows, -1 when none.
int gauche_dans_bande(const QImage &im, int y1, int y2, QRgb couleur)
{
    for (int x = 0; x < im.width(); ++x)
        for (int y = y1; y <= y2; ++y)
            if (im.pixel(x, y) == couleur)
                return x;
    return -1;
}

const QRgb bleu = qRgb(0, 0, 255), rouge = qRgb(255, 0, 0), noir = qRgb(0, 0, 0);

} // namespace

TEST_F(Etude, SixSymbolesPlacesAvecLeursHintsEtTags)
{
    ouvrir_trois();
    ASSERT_EQ(nb_actions, 3);
    ASSERT_EQ(f().x() + f().width(), 800);   // the offscreen screen's width
    struct Attendu {
        QRect bilan;
        const char *hint_bilan;
        int tag_bilan;
        QRect composantes;
        const char *hint_composantes;
    };
    const Attendu attendu[3] = {
        // 5 x (27 + 25) + 80 = 340 wide.
        {QRect(5, 25, 340, 30), "AAbâti du mécanisme de levagebras articulé du portique", 29, QRect(5, 120, 96, 52),
         "XA/YA/0/0/0/0A"},
        {QRect(350, 25, 125, 30), "BBsolpoutre", 5, QRect(116, 120, 102, 52), "0/250/0/0/0/0B"},
        // 350 + 125 + 5 + 325 + 5 reaches the window's right edge: a new row, 30 lower.
        {QRect(5, 55, 325, 30), "DCcâble de retenue du brasbras articulé du portique", 26, QRect(233, 120, 126, 52),
         "12,35/-1000/0,25/0/0/1,5C"},
    };
    for (int k = 1; k <= 3; ++k) {
        const Attendu &a = attendu[k - 1];
        Tkinovar1 *s = f().symboles_bilan[k];
        Tkinovar2 *m = f().symboles_composantes[k];
        EXPECT_EQ(s->objectName(), QStringLiteral("kinovar1%1").arg(k));
        EXPECT_EQ(m->objectName(), QStringLiteral("kinovar2%1").arg(k));
        EXPECT_TRUE(s->isVisible()) << k;
        EXPECT_TRUE(m->isVisible()) << k;
        EXPECT_EQ(s->geometry(), a.bilan) << k;
        EXPECT_EQ(s->hint(), QString::fromUtf8(a.hint_bilan)) << k;
        EXPECT_EQ(s->Tag, a.tag_bilan) << k;
        EXPECT_EQ(m->geometry(), a.composantes) << k;
        EXPECT_EQ(m->hint(), QString::fromUtf8(a.hint_composantes)) << k;
        EXPECT_EQ(m->Tag, k);
    }
    for (int k = 4; k <= 12; ++k) {
        EXPECT_FALSE(f().symboles_bilan[k]->isVisible()) << k;
        EXPECT_FALSE(f().symboles_composantes[k]->isVisible()) << k;
    }
    EXPECT_EQ(f().Label2->text(), QStringLiteral("Le système matériel proposé est sollicité par 3 actions mécaniques"));
    EXPECT_EQ(f().Label2->pos(), QPoint(20, 8));
    EXPECT_TRUE(f().Label32->isVisible());
    EXPECT_EQ(f().Label32->pos(), QPoint(20, 95));
    EXPECT_EQ(lettre_origine, QStringLiteral("A"));
    // The redisplay rewrote "memo" with the study.
    QFile memo(QStringLiteral("memo"));
    EXPECT_EQ(memo.size(), 4 * taille_fiche_action);
    QApplication::processEvents();
    garder_photo(f().grab().toImage(), QStringLiteral("kinovar_etude.png"));
}

TEST_F(Etude, UneSeuleAction)
{
    ouvrir({trois_actions[1]});
    EXPECT_EQ(f().Label2->text(), QStringLiteral("Le système matériel proposé est sollicité par une seule action mécanique"));
    EXPECT_EQ(f().symboles_composantes[1]->geometry(), QRect(5, 90, 102, 52));
    EXPECT_EQ(lettre_origine, QStringLiteral("O"));
}

// Two actions at the origin: the later one names it.
TEST_F(Etude, DeuxActionsALOrigine)
{
    ActionTest e = trois_actions[0];
    e.lettre = "E";
    e.point = "E";
    ouvrir({trois_actions[0], trois_actions[1], e});
    EXPECT_EQ(lettre_origine, QStringLiteral("E"));
}

// The menus that need actions follow the study: the table for 1, 2 and 3
// actions (action 1 has unknowns, 2 and 3 are known).
TEST_F(Etude, MenusSelonLeNombreDActions)
{
    for (int n : {1, 2, 3}) {
        std::vector<ActionTest> actions(trois_actions, trois_actions + n);
        ouvrir(actions);
        for (TElementMenu *m : {f().Modifieruneaction1, f().Changer1, f().Imprimer1, f().Visualiser1})
            EXPECT_TRUE(m->enabled()) << n << " " << m->objectName().toStdString();
        EXPECT_EQ(f().PFS->enabled(), n >= 2) << n;
        EXPECT_EQ(f().Rsolution1->enabled(), n >= 2) << n;
        EXPECT_EQ(f().Regrouper1->enabled(), n == 3) << n;
        arreter_programme();
    }
}

TEST_F(Etude, UneEtudeSansActionDesactiveLesMenus)
{
    ouvrir({});
    for (TElementMenu *m : {f().Modifieruneaction1, f().Changer1, f().Imprimer1, f().Visualiser1, f().PFS,
                            f().Rsolution1, f().Regrouper1})
        EXPECT_FALSE(m->enabled()) << m->objectName().toStdString();
    EXPECT_TRUE(f().Fichier1->enabled());
    EXPECT_FALSE(f().symboles_bilan[1]->isVisible());
}

// Two actions whose six components are "0": the question for each, No going
// on to the next one, Yes ending the check.
TEST_F(Etude, KinovarNul)
{
    ActionTest nulle = trois_actions[1];
    nulle.valeurs = {0, 0, 0, 0, 0, 0};
    ActionTest autre_nulle = nulle;
    autre_nulle.point = "E";
    ouvrir({nulle, trois_actions[2], autre_nulle}, {TReponse::non, TReponse::non});
    const QString question =
        QStringLiteral("Vous avez un kinovar nul dans votre configuration ! Voulez-vous le supprimer ?");
    ASSERT_EQ(demandes_ouverture.size(), 2);
    EXPECT_EQ(demandes_ouverture[0].texte, question);
    EXPECT_EQ(demandes_ouverture[1].texte, question);
    const auto &d = demandes_ouverture[0];
    EXPECT_EQ(d.boutons, QList<TReponse>({TReponse::oui, TReponse::non}));
    EXPECT_EQ(d.position, QPoint(250, f().symboles_composantes[3]->y() + 100));
    EXPECT_EQ(action_choisie, 3);
    // Yes on the first one deletes it through the editor: the study is shown
    // again, and the other all-zero action, now action 2, is asked about again.
    scenario.vider();
    scenario.repondre(TReponse::oui).repondre(TReponse::non);
    f().afficher_etude();
    EXPECT_EQ(scenario.textes(), QStringList({question, question}));
    EXPECT_EQ(nb_actions, 2);
    EXPECT_EQ(action_choisie, 2);
    EXPECT_FALSE(modification_action);
    // Not asked while the point of a regroup is chosen.
    scenario.vider();
    mode_regroupement_point = true;
    f().afficher_etude();
    EXPECT_TRUE(scenario.textes().isEmpty());
}

TEST_F(Etude, BulleDAideSeulementPourLesTextesExacts)
{
    ouvrir_trois();
    // The menu item highlighted gives the application's hint.
    emit f().barre_menus()->hovered(f().Rsolution1->action());
    const QString texte = QStringLiteral("Tente la résolution du système d'équations");
    EXPECT_EQ(application().Hint(), texte);
    ASSERT_TRUE(f().Panel13->isVisible());
    EXPECT_EQ(f().Panel13->legende(), texte);
    EXPECT_EQ(f().Panel13->geometry(), QRect(425, 2, 5 * int(texte.size()) + 10, 17));
    EXPECT_EQ(f().Panel13->couleur(), couleur_saisie);
    struct Cas {
        const char *hint;
        bool montre;
        QPoint place;
    };
    for (const Cas &c : {Cas{"Initialise et vide la mémoire ", true, QPoint(220, 5)},
                         Cas{"Initialise et vide la mémoire", true, QPoint(50, 2)},
                         Cas{"valeurs approchées à", true, QPoint(478, 80)},
                         Cas{"Touche F1 activée", true, QPoint(550, 10)},
                         Cas{"Tente la résolution du système d'équations ", false, {}},
                         Cas{"XA/YA/0/0/0/0A", false, {}},
                         Cas{".", false, {}},
                         Cas{"", false, {}}}) {
        application().set_hint(QString::fromUtf8(c.hint));
        EXPECT_EQ(f().Panel13->isVisible(), c.montre) << c.hint;
        if (c.montre) {
            EXPECT_EQ(f().Panel13->pos(), c.place) << c.hint;
        }
        EXPECT_FALSE(f().Panel14->isVisible());
    }
}

TEST_F(Etude, BullesAuSurvolDesSymboles)
{
    ouvrir_trois();
    Tkinovar1 *s = f().symboles_bilan[2];
    survoler(s);
    EXPECT_EQ(action_survolee, 2);
    ASSERT_TRUE(f().Panel13->isVisible());
    EXPECT_EQ(f().Panel13->legende(), QStringLiteral("Appui simple"));
    EXPECT_EQ(f().Panel13->geometry(), QRect(s->x() + s->width() / 2, s->y() + 40, 6 * 12, 17));
    // The description of the action under its matrix symbol.
    Tkinovar2 *m = f().symboles_composantes[3];
    survoler(m);
    EXPECT_EQ(action_survolee, 3);
    EXPECT_FALSE(f().Panel13->isVisible());
    ASSERT_TRUE(f().Panel14->isVisible());
    const QString description = QStringLiteral(
        "Action  D  de  câble de retenue du bras  sur  bras articulé du portique  en  C ( 50 , 20 , 0 )");
    EXPECT_EQ(f().Panel14->legende(), description);
    const int w = 6 * int(description.size());
    // Too long for the window: it ends 20 pixels inside the right edge.
    EXPECT_EQ(f().Panel14->geometry(), QRect(800 - w - 20, m->y() + 70, w, 17));
    // A comment that fits stays under the middle of its symbol; one that would
    // pass the right edge is shifted left.
    survoler(f().symboles_bilan[1]);
    const int wc = 6 * int(QStringLiteral("Liaison pivot d'axe ( A , z )").size());
    EXPECT_EQ(f().Panel13->x(), 5 + 340 / 2);
    EXPECT_EQ(f().Panel13->width(), wc);
    // Eighty characters under action 2 (middle at 350 + 125 / 2 = 412) would
    // end at 892: the bubble ends 20 pixels inside the window's right edge.
    commentaire_action[2] = QString(80, u'c');
    survoler(f().Image1, QPoint(400, 400));
    survoler(f().symboles_bilan[2]);
    ASSERT_TRUE(f().Panel13->isVisible());
    EXPECT_EQ(f().Panel13->geometry(), QRect(800 - 480 - 20, 25 + 40, 480, 17));
}

// The precision menu rewrites every text and so the symbols.
TEST_F(Etude, PrecisionReecritLesSymboles)
{
    ouvrir_trois();
    struct Cas {
        TElementMenu *menu;
        int precision;
        const char *hint;
    };
    for (const Cas &c : {Cas{f().ch3, 2, "12,346/-1000/0,254/0/0/1,5C"}, Cas{f().ch1, 0, "12,3/-1000/0,3/0/0/1,5C"},
                         Cas{f().ch4, 3, "12,3456/-1000/0,254/0/0/1,5C"}, Cas{f().ch2, 1, "12,35/-1000/0,25/0/0/1,5C"}}) {
        ASSERT_TRUE(c.menu->cliquer());
        EXPECT_EQ(precision_affichage, c.precision);
        for (TElementMenu *m : {f().ch1, f().ch2, f().ch3, f().ch4})
            EXPECT_EQ(m->checked(), m == c.menu);
        // The editor's twin menu follows.
        const std::array<TElementMenu *, 4> jumeaux = {Form2->ch11, Form2->ch12, Form2->ch13, Form2->ch14};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(jumeaux[i]->checked(), i == c.precision) << i;
        EXPECT_EQ(f().symboles_composantes[3]->hint(), QString::fromUtf8(c.hint));
        EXPECT_TRUE(f().symboles_composantes[3]->isVisible());
        // Unknown names stay as they are.
        EXPECT_EQ(f().symboles_composantes[1]->hint(), QStringLiteral("XA/YA/0/0/0/0A"));
    }
    // The norms that are not given stay empty.
    EXPECT_TRUE(textes_action[3][grNormeR].isEmpty());
    EXPECT_FALSE(mise_a_jour_auto);
}

class PrecisionSansEtude : public ProgrammeDemarre {};

TEST_F(PrecisionSansEtude, RegleSeulement)
{
    Form1->choisir_precision(3);
    EXPECT_EQ(precision_affichage, 3);
    EXPECT_TRUE(Form1->ch4->checked());
    EXPECT_FALSE(Form1->ch2->checked());
    EXPECT_TRUE(Form2->ch14->checked());
    EXPECT_FALSE(Form2->ch12->checked());
    EXPECT_FALSE(Form1->symboles_bilan[1]->isVisible());
}

// Pixel probes of the matrix symbols: unknowns red, numbers blue, commas of a
// column at one x, the braces black.
TEST_F(Etude, SondesDesSymboles)
{
    ouvrir_trois();
    const int asc = ascendant();
    auto largeur = [&](const QString &t) { return QFontMetrics(qpolice(QStringLiteral("MS Sans Serif"), 8)).horizontalAdvance(t); };

    // Action 1: XA and YA red, the zeros blue.
    {
        Tkinovar2 *m = f().symboles_composantes[1];
        const QImage im = m->rendu();
        const auto textes = disposer_composantes(lire_contenu_composantes(m->hint()), 1, largeur);
        for (const TexteSymbole &t : textes) {
            const QRect boite(t.x, t.y, largeur(t.texte), asc);
            const bool inconnu = t.texte.startsWith(u'X') || t.texte.startsWith(u'Y');
            EXPECT_GT(compter(im, boite, inconnu ? rouge : bleu), 3) << t.texte.toStdString();
            EXPECT_EQ(compter(im, boite, inconnu ? bleu : rouge), 0) << t.texte.toStdString();
        }
        // The left brace's vertical line.
        EXPECT_EQ(im.pixel(10, 10), noir);
        EXPECT_EQ(im.pixel(10, 34), noir);
        // The right one at x0 + W - 40.
        EXPECT_EQ(im.pixel(10 + 96 - 40, 10), noir);
    }
    // Action 3: the commas of 12,35 and 0,25 (their tails are the only ink
    // under the baseline) at one x; the point letter and the basis blue.
    {
        Tkinovar2 *m = f().symboles_composantes[3];
        const QImage im = m->rendu();
        const int xX = gauche_dans_bande(im.copy(12, 0, 48, 52), 5 + asc + 1, 5 + asc + 3, bleu);
        const int xZ = gauche_dans_bande(im.copy(12, 0, 48, 52), 35 + asc + 1, 35 + asc + 3, bleu);
        EXPECT_GT(xX, 0);
        EXPECT_EQ(xX, xZ);
        // No comma in the row of -1000, whose minus sign is a dash of five
        // pixels at mid-height (the digits have no such run there).
        EXPECT_EQ(gauche_dans_bande(im.copy(12, 0, 48, 52), 20 + asc + 1, 20 + asc + 2, bleu), -1);
        EXPECT_GE(plus_longue_ligne(im, QRect(12, 20 + 5, 48, 3), bleu), 5);
        EXPECT_GT(compter(im, QRect(0, 41, 8, 11), bleu), 3);                     // C
        EXPECT_GT(compter(im, QRect(126 - 40 + 15, 37, 24, 15), bleu), 10);      // x,y,z and its arrows
        EXPECT_EQ(compter(im, im.rect(), rouge), 0);
        garder_photo(im.scaled(im.size() * 6), QStringLiteral("kinovar_symbole3.png"));
        garder_photo(f().symboles_composantes[1]->rendu().scaled(QSize(96, 52) * 6), QStringLiteral("kinovar_symbole1.png"));
        garder_photo(f().symboles_bilan[2]->rendu().scaled(QSize(125, 30) * 6), QStringLiteral("kinovar_bilan2.png"));
    }
    QApplication::processEvents();
    garder_photo(f().grab().toImage(), QStringLiteral("kinovar_etude.png"));
}

// The solids of a compact symbol keep to the room their five pixels per
// character give: the acting solid ends before the arrow, the receiving one
// before the closing brace, whatever their letters.
TEST_F(Etude, SolidesDansLeurPlace)
{
    ActionTest a = trois_actions[1], b = trois_actions[1], c = trois_actions[1];
    a.de = "ROUE MOTRICE";
    a.sur = "MEMBRURE";
    b.point = c.point = "C";
    b.de = "moteur";
    b.sur = "wagon";
    c.de = "A";
    c.sur = "WWMM";
    ouvrir({a, b, c});
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        Tkinovar1 *s = f().symboles_bilan[k];
        const QImage im = s->rendu();
        garder_photo(im.scaled(im.size() * 4), QStringLiteral("bilan_%1.png").arg(k));
        const int n = int(nom_dequoi[k].size());
        const int fleche = 10 + 29 + 5 * n;
        const int accolade = 10 + s->width() - 20;
        // Two free columns before the arrow and before the brace.
        EXPECT_EQ(compter(im, QRect(fleche - 2, 0, 18, im.height()), bleu), 0);
        EXPECT_EQ(compter(im, QRect(accolade - 2, 0, 5, im.height()), bleu), 0);
        EXPECT_GT(compter(im, QRect(10 + 25, 0, 5 * n, im.height()), bleu), 5 * n);
    }
}

// The moved action's symbol that was shown before the redisplay is laid out
// again between the two point panels.
TEST_F(Etude, SymboleDeplaceGardeParLeReaffichage)
{
    ouvrir_trois();
    const int t = emplacement_transport;
    textes_action[t] = textes_action[3];
    valeurs_action[t] = valeurs_action[3];
    textes_action[t][grN] = QStringLiteral("-2XA+5,5");
    valeurs_action[t][grX] = 12.3456L;
    textes_action[t][grX] = QStringLiteral("12,35");
    lettre_nouveau_point = QStringLiteral("P");
    f().symboles_composantes[t]->show();
    precision_affichage = 2;
    f().afficher_etude();
    Tkinovar2 *m = f().symboles_composantes[t];
    ASSERT_TRUE(m->isVisible());
    EXPECT_EQ(m->Tag, 11);
    // The numbers rewritten at the precision, the expression kept.
    EXPECT_EQ(m->hint(), QStringLiteral("12,346/-1000/0,254/0/0/-2XA+5,5P"));
    EXPECT_EQ(m->width(), 7 * (6 + 8) + 78);
    const int r = f().Panel3->x() + f().Panel3->width();
    EXPECT_EQ(m->x(), std::abs(r + (f().Panel4->x() - r - m->width()) / 2));
    EXPECT_EQ(m->y(), f().nouveau_point1->y() + 33);
    // Its moment's letters red, digits blue, 7 pixels a character.
    const QImage im = m->rendu();
    EXPECT_GT(compter(im, QRect(10 + 6 * 6 + 30 + 14, 35, 7, 12), rouge), 2);   // the X of -2XA
    EXPECT_GT(compter(im, QRect(10 + 6 * 6 + 30 + 7, 35, 7, 12), bleu), 2);     // the 2
}

TEST(EstUnNombre, ChiffresVirgulePointEtMoins)
{
    struct Cas {
        const char *texte;
        bool nombre;
    };
    for (const Cas &c : {Cas{"10,5", true}, Cas{"0", true}, Cas{"-0,25", true}, Cas{"1.5", true}, Cas{"907", true},
                         Cas{"XA", false}, Cas{"2XA+5", false}, Cas{"", false}, Cas{"1,5E-0007", false},
                         Cas{"+3", false}})
        EXPECT_EQ(TForm1::est_un_nombre(QString::fromUtf8(c.texte)), c.nombre) << c.texte;
}

// The drawing area is cleared whole wherever the window stands.
TEST_F(Etude, EffacementDeToutLeDessin)
{
    ouvrir_trois();
    f().move(300, 200);
    TCanevas &c = f().Image1->Canvas();
    c.SetPixel(5, 5, clRed);
    c.SetPixel(700, 500, clRed);
    f().effacer_dessin();
    EXPECT_EQ(c.Pixel(5, 5), clWhite);
    EXPECT_EQ(c.Pixel(700, 500), clWhite);
    EXPECT_FALSE(f().Label2->isVisible());
}

// Hints that came from a file with an empty letter keep their layout.
TEST_F(Etude, LettresVidesDansLesHints)
{
    ActionTest a = trois_actions[1];
    a.lettre = "";
    a.point = "";
    ouvrir({a});
    EXPECT_EQ(f().symboles_bilan[1]->hint(), QStringLiteral("  solpoutre"));
    EXPECT_EQ(f().symboles_bilan[1]->Tag, 5);
    EXPECT_EQ(f().symboles_composantes[1]->hint(), QStringLiteral("0/250/0/0/0/0 "));
    survoler(f().symboles_composantes[1]);
    EXPECT_TRUE(f().Panel14->legende().startsWith(QStringLiteral("Action     de  sol  sur  poutre  en    ( 100")));
}

TEST_F(Etude, ClicSurUnSymboleOuvreLEditeur)
{
    ouvrir_trois();
    cliquer(f().symboles_composantes[2]);
    EXPECT_EQ(action_choisie, 2);
    EXPECT_TRUE(modification_action);
    EXPECT_TRUE(Form2->isVisible());
    // The tables were read back from "memo".
    EXPECT_EQ(nb_actions, 3);
}

TEST(Symboles, PinceauPlumeEtForme)
{
    Tkinovar2 m(nullptr);
    Tkinovar1 s(nullptr);
    EXPECT_EQ(m.size(), QSize(100, 52));
    EXPECT_EQ(s.size(), QSize(100, 30));
    const int avant = m.repeintures();
    TPinceau b;
    b.Color = clYellow;
    m.SetBrush(b);
    EXPECT_EQ(m.repeintures(), avant + 1);
    m.SetPen(TPlume());
    EXPECT_EQ(m.repeintures(), avant + 2);
    m.SetShape(Tkinovar2Type::sskinovar);
    EXPECT_EQ(m.repeintures(), avant + 2);
    m.SetShape(Tkinovar2Type::sstEllipse);
    EXPECT_EQ(m.repeintures(), avant + 3);
    s.SetShape(Tkinovar1Type::sskinovar);
    EXPECT_EQ(s.repeintures(), 0);
}

// A compact symbol without an acting solid puts its arrow at x0 + 29.
TEST(Symboles, BilanSansSolideQuiAgit)
{
    Tkinovar1 s(nullptr);
    s.resize(5 * 6 + 80, 30);
    s.set_hint(QStringLiteral("ABpoutre"));
    s.Tag = 2;
    const QImage im = s.rendu();
    // The arrow's shaft from x 39 to 53 at y 22, black.
    for (int x = 39; x <= 53; ++x)
        EXPECT_EQ(im.pixel(x, 22), noir) << x;
    // The letter A black, the receiving solid blue from x 58.
    EXPECT_GT(compter(im, QRect(20, 5, 12, 17), noir), 5);
    EXPECT_GT(compter(im, QRect(58, 15, 40, 13), bleu), 5);
    EXPECT_EQ(compter(im, QRect(35, 15, 4, 13), bleu), 0);
}

// Esc leaves the choice of a point: the panel hidden, the menus back, the study
// redrawn; a second Esc asks whether to quit.
TEST_F(Etude, EchapQuitteLeChoixDUnPoint)
{
    ouvrir_trois();
    mode_pfs = true;
    f().Panel9->show();
    for (TElementMenu *m : {f().Fichier1, f().Ajouter1, f().NouvelleEtude1, f().Changer1, f().Rsolution1,
                            f().Regrouper1, f().Modifieruneaction1, f().Visualiser1})
        m->set_enabled(false);
    for (int k = 1; k <= 3; ++k)
        f().symboles_bilan[k]->hide();
    QChar echap(27);
    f().FormKeyPress(echap);
    EXPECT_FALSE(mode_pfs);
    EXPECT_FALSE(f().Panel9->isVisible());
    for (TElementMenu *m : {f().Fichier1, f().Ajouter1, f().NouvelleEtude1, f().Changer1, f().Rsolution1,
                            f().Regrouper1, f().Modifieruneaction1, f().PFS, f().Visualiser1})
        EXPECT_TRUE(m->enabled()) << m->objectName().toStdString();
    EXPECT_TRUE(f().symboles_bilan[3]->isVisible());
    EXPECT_TRUE(scenario.demandes().isEmpty());
    scenario.repondre(TReponse::non);
    echap = QChar(27);
    f().FormKeyPress(echap);
    EXPECT_EQ(scenario.textes(), QStringList({"Voulez-vous quitter ?"}));
}

TEST_F(Etude, EchapQuitteLeChoixDesActionsDUnRegroupement)
{
    ouvrir_trois();
    mode_regroupement_actions = true;
    f().Panel9->show();
    for (int i = 1; i <= 5; ++i)
        f().Box[i]->show();
    // Esc typed on one of the check boxes goes to the window's key handler.
    echap(f().Box[1]);
    EXPECT_FALSE(mode_regroupement_actions);
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(f().Box[i]->isVisible()) << i;
    EXPECT_FALSE(f().Panel9->isVisible());
}

// "&Nouvelle Etude" during a change of reduction point leaves the change, then
// resets, and offers the units panel.
TEST_F(Etude, NouvelleEtudePendantUnChangementDePoint)
{
    ouvrir_trois();
    mode_changement_point = true;
    for (QWidget *w : std::initializer_list<QWidget *>{f().Panel3, f().Panel4, f().nouveau_point1, f().nouveau_point2,
                                                       f().Panel5, f().Label12})
        w->show();
    f().NouvelleEtude1->cliquer();
    EXPECT_FALSE(mode_changement_point);
    for (QWidget *w : std::initializer_list<QWidget *>{f().Panel3, f().Panel4, f().nouveau_point1, f().nouveau_point2,
                                                       f().Panel5, f().Label12, f().symboles_bilan[1]})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(nb_actions, 0);
    EXPECT_TRUE(f().Panel8->isVisible());
    EXPECT_TRUE(f().BitBtn1->isVisible());
}

// Back on the welcome screen after the last action went, a new study keeps
// the origin letter of the last redisplay; "&Nouvelle Etude" sets it to "O".
TEST_F(Etude, LettreDOrigineEtNouvelleEtude)
{
    ouvrir({trois_actions[0]});
    EXPECT_EQ(lettre_origine, QStringLiteral("A"));
    nb_actions = 0;
    f().page_accueil();
    EXPECT_TRUE(f().BitBtn5->isVisible());
    EXPECT_TRUE(f().Panel8->isVisible());
    cliquer(f().BitBtn5);
    EXPECT_EQ(lettre_origine, QStringLiteral("A"));
    Form2->hide();
    f().NouvelleEtude1->cliquer();
    EXPECT_EQ(lettre_origine, QStringLiteral("O"));
}

// The 3-D view's panel under the matrix symbols; a key hides it and is lost.
TEST_F(Etude, VueEnPerspective)
{
    ouvrir_trois();
    ASSERT_TRUE(f().Visualiser1->cliquer());
    ASSERT_TRUE(f().Panel10->isVisible());
    EXPECT_EQ(f().Panel10->geometry(), QRect(10, 120 + 90, 600, 380));
    QChar c(u'a');
    f().FormKeyPress(c);
    EXPECT_FALSE(f().Panel10->isVisible());
    EXPECT_TRUE(c.isNull());
    // The About panel and a new study hide it too.
    f().Visualiser1->cliquer();
    f().Aproposde1->cliquer();
    EXPECT_FALSE(f().Panel10->isVisible());
    EXPECT_TRUE(f().Panel16->isVisible());
    f().Visualiser1->cliquer();
    f().Fermer1->cliquer();
    EXPECT_FALSE(f().Panel10->isVisible());
    EXPECT_FALSE(f().Visualiser1->enabled());
    EXPECT_FALSE(f().Imprimer1->enabled());
    // Every reset moves the print panel and checks its boxes.
    EXPECT_EQ(f().Panel6->pos(), QPoint(5, 10));
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(f().CheckBox[i]->isChecked()) << i;
    EXPECT_TRUE(option_intitule && option_bilan && option_composantes && option_equations && option_normes);
    EXPECT_EQ(f().Edit1->couleur(), couleur_saisie);
}

// The mouse over the drawing area brings the window back to (0, 0).
TEST_F(Etude, SurvolRameneLaFenetre)
{
    ouvrir_trois();
    f().move(120, 80);
    survoler(f().Image1, QPoint(400, 400));
    EXPECT_EQ(f().pos(), QPoint(0, 0));
    EXPECT_EQ(f().Image1->Canvas().PenPos(), QPoint(100, 100));
}

TEST_F(Etude, PlusDeDixActions)
{
    std::vector<ActionTest> dix(10, trois_actions[1]);
    ouvrir(dix);
    ASSERT_EQ(nb_actions, 10);
    scenario.ok();
    f().Ajouter1->cliquer();
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_EQ(scenario.demandes()[0].legende, QStringLiteral("Pas plus de 10 actions !"));
    EXPECT_EQ(scenario.demandes()[0].texte,
              QStringLiteral("Utiliser l'option \" Regrouper \" pour en réduire le nombre si vous souhaitez continuer"));
    EXPECT_FALSE(Form2->isVisible());
    // Ten compact symbols wrap over the rows of the window.
    for (int k = 2; k <= 10; ++k) {
        const Tkinovar1 *p = f().symboles_bilan[k - 1], *s = f().symboles_bilan[k];
        if (s->y() == p->y())
            EXPECT_EQ(s->x(), p->x() + p->width() + 5) << k;
        else
            EXPECT_EQ(s->geometry().topLeft(), QPoint(5, p->y() + 30)) << k;
        EXPECT_LE(s->x() + s->width(), 800) << k;
    }
    QApplication::processEvents();
    garder_photo(f().grab().toImage(), QStringLiteral("kinovar_dix.png"));
}
