// The main window started through the program's start function: its title
// and menus, the welcome screen and its buttons, the units panel, the keys,
// the clock, the help and the About panel.
#include "mainwindow/Unit1.h"
#include "editor/Unit2.h"
#include "study/variables.h"

#include "plateforme/plateforme.h"
#include "plateforme/simulation.h"
#include "tests/support/programme_demarre.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QMenuBar>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace simulation;
using dialogues::TReponse;

namespace {

struct Accueil : ProgrammeDemarre {
    TForm1 &f() { return *Form1; }
};

// The colour of a pixel of the drawing area.
TColor pixel(int x, int y) { return Form1->Image1->Canvas().Pixel(x, y); }

} // namespace

TEST_F(Accueil, TitreLegendeEtMenus)
{
    EXPECT_EQ(titre_application, QStringLiteral("Kinovar Version windows95 98 , NT"));
    EXPECT_EQ(f().windowTitle(), QStringLiteral("  KINOVAR 1-54  février 2002"));
    QStringList legendes, noms;
    for (QAction *a : f().barre_menus()->actions()) {
        legendes << a->text();
        noms << a->objectName();
    }
    EXPECT_EQ(legendes, QStringList({"&Fichier", "&Nouvelle Etude", " &Ajouter une action ", "&Editer une action",
                                     "  Changer  ", " Application du P.F.S ", " &Résolution ", "Regrouper",
                                     "&Visualiser", "&Aide"}));
    EXPECT_EQ(noms, QStringList({"Fichier1", "NouvelleEtude1", "Ajouter1", "Modifieruneaction1", "Changer1", "PFS",
                                 "Rsolution1", "Regrouper1", "Visualiser1", "Aide1"}));
    QStringList fichier;
    for (QAction *a : f().Fichier1->menu()->actions())
        fichier << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(fichier, QStringList({"&Nouveau", "&Ouvrir", "&Fermer", "-", "&Enregistrer", "Enregistrer sous", "-",
                                    "&Imprimer", "&Configuration de l'impression...", "-", "&Quitter"}));
    QStringList aide;
    for (QAction *a : f().Aide1->menu()->actions())
        aide << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(aide, QStringList({"&Rubrique d'aide", "-", "A propos de"}));
    EXPECT_TRUE(f().ch2->checked());
    EXPECT_FALSE(f().ch1->checked());
}

TEST_F(Accueil, PageDAccueil)
{
    EXPECT_TRUE(f().isVisible());
    EXPECT_EQ(f().pos(), QPoint(0, 0));
    for (auto [b, legende] : {std::pair{f().BitBtn5, "  Débuter une nouvelle étude avec ces unités"},
                              std::pair{f().BitBtn6, " Appeler un exercice mémorisé"},
                              std::pair{f().BitBtn4, "Quitter"}}) {
        EXPECT_TRUE(b->isVisible()) << legende;
        EXPECT_EQ(b->text(), QString::fromUtf8(legende));
    }
    EXPECT_EQ(f().BitBtn5->geometry(), QRect(50, 130, 300, 30));
    EXPECT_EQ(f().BitBtn6->geometry(), QRect(400, 130, 200, 30));
    EXPECT_EQ(f().BitBtn4->geometry(), QRect(650, 130, 50, 30));
    EXPECT_TRUE(f().Label55->isVisible());
    EXPECT_EQ(f().Label55->text(), QStringLiteral("Souhaitez vous :"));
    // The units panel beside the buttons, without its "Valider".
    EXPECT_TRUE(f().Panel8->isVisible());
    EXPECT_EQ(f().Panel8->geometry(), QRect(40, 210, 319, 139));
    EXPECT_FALSE(f().BitBtn1->isVisible());
    EXPECT_EQ(f().controle_actif(), f().Panel8);
    EXPECT_EQ(f().RadioGroup1->elements(), QStringList({"  mm ", "  cm ", "  m "}));
    EXPECT_EQ(f().RadioGroup2->elements(), QStringList({"  N ", "  daN ", "  KN "}));
    EXPECT_EQ(f().RadioGroup1->index(), 0);
    EXPECT_EQ(f().RadioGroup2->index(), 0);
    // Every menu but "&Aide" disabled.
    for (QAction *a : f().barre_menus()->actions())
        EXPECT_EQ(a->isEnabled(), a->objectName() == QLatin1String("Aide1")) << a->objectName().toStdString();
    // The title frame filled pale yellow, the silver around it.
    EXPECT_EQ(pixel(260, 40), couleur_saisie);
    EXPECT_EQ(pixel(250, 30), clBlack);
    EXPECT_EQ(pixel(20, 20), clSilver);
    // The connector from "Débuter..." down to the units panel.
    EXPECT_EQ(pixel(200, 180), clBlack);
    EXPECT_EQ(unite_longueur, QString());
    EXPECT_EQ(nb_actions, 0);
    QApplication::processEvents();
    garder_photo(Form1->grab().toImage(), QStringLiteral("kinovar_accueil.png"));
}

// The items of the three unit groups sit inside their frames: under the frame's
// top line (found on the group's picture, right of its title, as the first
// row that is not the colour above it) and above its bottom edge, one under
// the other.
TEST_F(Accueil, UnitesDansLeursCadres)
{
    for (TGroupeRadio *g : {f().RadioGroup1, f().RadioGroup2, f().RadioGroup3}) {
        SCOPED_TRACE(g->objectName().toStdString());
        const QImage im = g->grab().toImage();
        const int x = im.width() - 12;
        int cadre = 1;
        while (cadre < im.height() && im.pixel(x, cadre) == im.pixel(x, 0))
            ++cadre;
        ASSERT_LT(cadre, im.height() / 2);
        int precedent = cadre;
        for (int i = 0; i < int(g->elements().size()); ++i) {
            const QRect r = g->bouton(i)->geometry();
            EXPECT_GT(r.top(), precedent) << i;
            EXPECT_LT(r.bottom(), im.height() - 2) << i;
            precedent = r.bottom();
        }
    }
    garder_photo(f().Panel8->grab().toImage(), QStringLiteral("kinovar_unites.png"));
}

TEST_F(Accueil, DebuterUneNouvelleEtude)
{
    ASSERT_TRUE(f().RadioGroup1->cliquer(1));
    ASSERT_TRUE(f().RadioGroup2->cliquer(2));
    cliquer(f().BitBtn5);
    EXPECT_EQ(unite_longueur, QStringLiteral("cm"));
    EXPECT_EQ(unite_force, QStringLiteral("KN"));
    // The editor's unit labels follow the units taken.
    ASSERT_TRUE(Form2);
    EXPECT_EQ(Form2->Label15->legende(), QStringLiteral("Composantes de la résultante en KN"));
    EXPECT_EQ(Form2->Label41->legende(), QStringLiteral("moment en KN.cm"));
    EXPECT_EQ(Form2->Label43->legende(), QStringLiteral("en cm"));
    for (QWidget *w : std::initializer_list<QWidget *>{f().BitBtn4, f().BitBtn5, f().BitBtn6, f().Label55,
                                                       f().Panel8, f().Image6, f().Image7, f().Image8, f().Image9})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(f().Panel8->pos(), QPoint(10, 10));
    EXPECT_FALSE(attente_premiere_touche);
    EXPECT_FALSE(premier_lancement);
    // The study stays empty; the menus that need no action come back.
    EXPECT_EQ(nb_actions, 0);
    EXPECT_TRUE(f().Fichier1->enabled());
    EXPECT_TRUE(f().Ajouter1->enabled());
    EXPECT_TRUE(f().NouvelleEtude1->enabled());
    for (TElementMenu *m : {f().Modifieruneaction1, f().Changer1, f().PFS, f().Rsolution1, f().Regrouper1,
                            f().Visualiser1, f().Imprimer1})
        EXPECT_FALSE(m->enabled()) << m->objectName().toStdString();
    // The editor opens over the main window.
    ASSERT_TRUE(Form2);
    EXPECT_TRUE(Form2->isVisible());
    // Placed at (-2, -2) over the main window; its activation then gives it
    // the main window's saved size.
    EXPECT_EQ(Form2->geometry().topLeft(), QPoint(-2, -2));
    EXPECT_EQ(Form2->size(), QSize(largeur_Form1, hauteur_Form1));
    // The drawing area is cleared.
    EXPECT_EQ(pixel(20, 20), clWhite);
    EXPECT_EQ(pixel(260, 40), clWhite);
}

TEST_F(Accueil, QuitterDemandeConfirmation)
{
    scenario.repondre(TReponse::non);
    cliquer(f().BitBtn4);
    ASSERT_EQ(scenario.demandes().size(), 1);
    const auto &d = scenario.demandes()[0];
    EXPECT_EQ(d.texte, QStringLiteral("Voulez-vous quitter ?"));
    EXPECT_EQ(d.boutons, QList<TReponse>({TReponse::oui, TReponse::non}));
    EXPECT_TRUE(f().isVisible());
    scenario.repondre(TReponse::oui);
    cliquer(f().BitBtn4);
    EXPECT_FALSE(f().isVisible());
}

TEST_F(Accueil, EchapPresseQuitter)
{
    scenario.repondre(TReponse::non);
    echap();
    EXPECT_EQ(scenario.textes(), QStringList({"Voulez-vous quitter ?"}));
    EXPECT_TRUE(f().isVisible());
}

TEST_F(Accueil, QuitterFermeDAbordLeAPropos)
{
    f().Aproposde1->cliquer();
    EXPECT_TRUE(f().Panel16->isVisible());
    EXPECT_EQ(f().Panel16->geometry(), QRect(400, 210, 278, 179));
    EXPECT_EQ(f().Label34->text(), QStringLiteral("Kinovar"));
    EXPECT_EQ(f().Label35->text(), QStringLiteral("Version 1.54  ( Février 2002 )"));
    garder_photo(f().Panel16->grab().toImage(), QStringLiteral("kinovar_apropos.png"));
    cliquer(f().BitBtn4);
    EXPECT_FALSE(f().Panel16->isVisible());
    EXPECT_TRUE(scenario.demandes().isEmpty());
    f().Aproposde1->cliquer();
    cliquer(f().Panel16);
    EXPECT_FALSE(f().Panel16->isVisible());
}

TEST_F(Accueil, OuvertureAnnuleeLaissePageDAccueil)
{
    // No study file named: the welcome screen stays.
    scenario.annuler_fichier();
    cliquer(f().BitBtn6);
    EXPECT_TRUE(f().BitBtn5->isVisible());
    EXPECT_TRUE(f().Panel8->isVisible());
    EXPECT_TRUE(attente_premiere_touche);
}

TEST_F(Accueil, PremiereToucheEffaceLeDessin)
{
    QChar c(u'a');
    f().FormKeyPress(c);
    EXPECT_TRUE(c.isNull());
    EXPECT_FALSE(attente_premiere_touche);
    EXPECT_EQ(pixel(20, 20), clWhite);
    EXPECT_EQ(pixel(260, 40), clWhite);
    // The units panel stays for the welcome buttons.
    EXPECT_TRUE(f().Panel8->isVisible());
    // A second key is an ordinary one: it leaves the units panel.
    QChar d(u'b');
    f().FormKeyPress(d);
    EXPECT_FALSE(f().Panel8->isVisible());
}

// After a study has started, "&Nouvelle Etude" offers the units panel again,
// with its "Valider", which an activation of the window does not take away.
TEST_F(Accueil, NouvelleEtudeOffreLesUnitesAValider)
{
    cliquer(f().BitBtn5);
    Form2->hide();
    f().NouvelleEtude1->cliquer();
    EXPECT_TRUE(f().Panel8->isVisible());
    EXPECT_TRUE(f().BitBtn1->isVisible());
    EXPECT_FALSE(f().Fichier1->enabled());
    EXPECT_FALSE(f().Ajouter1->enabled());
    EXPECT_EQ(lettre_origine, QStringLiteral("O"));
    f().FormActivate();
    EXPECT_TRUE(f().BitBtn1->isVisible());
    ASSERT_TRUE(f().RadioGroup1->cliquer(2));
    cliquer(f().BitBtn1);
    EXPECT_FALSE(f().Panel8->isVisible());
    EXPECT_TRUE(f().Fichier1->enabled());
    EXPECT_TRUE(f().Ajouter1->enabled());
    EXPECT_EQ(unite_longueur, QStringLiteral("m"));
}

// "&Fermer" brings the menus back at once, without the units panel.
TEST_F(Accueil, FermerGardeLesMenus)
{
    cliquer(f().BitBtn5);
    Form2->hide();
    f().Fermer1->cliquer();
    EXPECT_FALSE(fermeture_demandee);
    EXPECT_FALSE(f().Panel8->isVisible());
    EXPECT_TRUE(f().Fichier1->enabled());
    EXPECT_TRUE(f().Ajouter1->enabled());
}

TEST_F(Accueil, AideEtFichierDAide)
{
    f().Rubriquedaide1->cliquer();
    EXPECT_EQ(aides.nombre(aide::TJournal::Demande::sommaire), 1);
    EXPECT_EQ(aides.demandes.back().fichier, QStringLiteral("Aide_de_kinovar.hlp"));
    // F1 on a control opens its own page: the units panel is context 17.
    touche(f().Panel8, Qt::Key_F1);
    EXPECT_EQ(aides.contextes(), QList<int>({17}));
    // Each context the windows name has its page.
    for (int n : {0, 4, 5, 6, 7, 9, 10, 11, 15, 16, 17, 18, 20}) {
        const QString page = aide::html_page(aide::page_de(n));
        EXPECT_FALSE(page.contains(QStringLiteral("introuvable"))) << n;
        EXPECT_TRUE(page.contains(QStringLiteral("<h2>"))) << n;
    }
    for (auto [m, c] : {std::pair{f().Enregistrer1, 4}, std::pair{f().Rsolution1, 5}, std::pair{f().Imprimer1, 6},
                        std::pair{f().Visualiser1, 7}, std::pair{f().NouvelleEtude1, 17}})
        EXPECT_EQ(m->contexte_aide(), c) << m->objectName().toStdString();
    EXPECT_EQ(f().Panel10->contexte_aide(), 7);
    EXPECT_EQ(f().Panel6->contexte_aide(), 6);
    EXPECT_EQ(f().nomdufichier->contexte_aide(), 4);
    EXPECT_EQ(f().xpc->contexte_aide(), 9);
    EXPECT_EQ(f().ompc->contexte_aide(), 9);
    EXPECT_EQ(f().tetapc->contexte_aide(), 11);
    // The window's destruction closes the help.
    delete Form1;
    EXPECT_EQ(aides.nombre(aide::TJournal::Demande::quitter), 1);
}

TEST_F(Accueil, Horloge)
{
    f().Timer1->declencher();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(f().Panel1->legende()).hasMatch())
        << f().Panel1->legende().toStdString();
    EXPECT_EQ(f().Panel1->size(), QSize(65, 17));
    EXPECT_EQ(f().Panel1->pos(), QPoint(f().ScrollBox1->width() - 70, f().ScrollBox1->height() - 22));
    struct Cas {
        QDate date;
        const char *texte;
    };
    for (const Cas &c : {Cas{QDate(2026, 12, 21), "Lundi 21 Décembre 2026"}, Cas{QDate(2025, 2, 3), "Lundi 3 Février 2025"},
                         Cas{QDate(2024, 2, 29), "Jeudi 29 Février 2024"}, Cas{QDate(2026, 3, 1), "Dimanche 1 Mars 2026"},
                         Cas{QDate(2027, 8, 14), "Samedi 14 Août 2027"}}) {
        f().date_du_jour = [d = c.date] { return d; };
        survoler(f().Panel1);
        EXPECT_EQ(bulle(f().Panel1), QString::fromUtf8(c.texte));
        EXPECT_EQ(f().Panel1->toolTip(), QString::fromUtf8(c.texte));
    }
}

TEST_F(Accueil, MenuQuitterFermeLaFenetre)
{
    cliquer(f().BitBtn5);
    Form2->hide();
    ASSERT_TRUE(f().Quitter1->cliquer());
    EXPECT_FALSE(f().isVisible());
    EXPECT_TRUE(scenario.demandes().isEmpty());
}
