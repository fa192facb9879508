// Menus, hints, help, windows' activation, radio groups, check boxes, timers,
// and a picture of a sample window.
#include "plateforme/plateforme.h"
#include "plateforme/simulation.h"
#include "tests/support/test_main.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolTip>
#include <gtest/gtest.h>

using namespace simulation;

namespace {

// Each test gets its own fixture, so the window, the journal and the recorded help requests start
// empty. The window is declared first and therefore destroyed last.
struct Controles : ::testing::Test {
    TFenetre f;
    QStringList journal;
    // Any text that reaches this handler fails the running test. A test that expects a message
    // queues its answer first, as ActivationEtAffichage does with ok().
    dialogues::TScenario scenario{[](const QString &m) { ADD_FAILURE() << m.toStdString(); }};
    aide::TJournal aides;
    void SetUp() override
    {
        f.resize(500, 400);
        // The handler reads Hint() itself, so the journal shows the text as it stands when OnHint
        // runs, one line per call.
        application().OnHint = [this] { journal << "hint:" + application().Hint(); };
    }
    // application() outlives the fixture and the handler holds this: left in place, the next
    // change of hint would write to a destroyed journal.
    void TearDown() override { application().OnHint = nullptr; }
};

TEST_F(Controles, MenusCommandesEtSousMenus)
{
    TElementMenu *fichier = f.ajouter_menu("Fichier1", "&Fichier");
    TElementMenu *nouveau = fichier->ajouter_commande("Nouveau1", "&Nouveau");
    fichier->ajouter_separateur();
    TElementMenu *quitter = fichier->ajouter_commande("Quitter1", "&Quitter");
    TElementMenu *ajouter = f.ajouter_commande("Ajouter1", " &Ajouter une action ");
    TElementMenu *changer = f.ajouter_menu("Changer1", "  Changer  ");
    TElementMenu *precision = changer->ajouter_menu("precision1", "précision");
    TElementMenu *ch1 = precision->ajouter_commande("ch1", "0.1");
    // m is captured by value because the loop variable is gone when the clicks come; by reference,
    // the four handlers would read a dead pointer.
    for (TElementMenu *m : {nouveau, quitter, ajouter, ch1})
        m->OnClick = [this, m] { journal << m->objectName(); };

    // Captions keep their & and blanks; names are the objectNames.
    EXPECT_EQ(ajouter->legende(), " &Ajouter une action ");
    EXPECT_EQ(changer->legende(), "  Changer  ");
    QMenuBar *barre = f.barre_menus();
    // Three entries for the bar: Fichier1, Ajouter1 and Changer1, in the order they were added.
    // The assertion stops the test here because the next lines index the list up to 2.
    ASSERT_EQ(barre->actions().size(), 3);
    EXPECT_EQ(barre->actions()[1]->text(), " &Ajouter une action ");
    EXPECT_EQ(barre->actions()[1]->menu(), nullptr);   // a command of the bar itself
    EXPECT_EQ(barre->actions()[2]->objectName(), "Changer1");
    // An item with a submenu is found as a QMenu by the same name as its item; the type given to
    // findChild tells the two apart.
    EXPECT_NE(f.findChild<QMenu *>("Fichier1"), nullptr);
    EXPECT_EQ(f.findChild<TElementMenu *>("ch1"), ch1);   // found by name, as tests do
    EXPECT_EQ(f.findChild<TElementMenu *>("Ajouter1"), ajouter);

    // cliquer() returns whether the click was let through. The third click goes through the bar's
    // QAction instead and must end in the same OnClick, hence "Ajouter1" twice in the journal.
    EXPECT_TRUE(ajouter->cliquer());
    EXPECT_TRUE(ch1->cliquer());
    barre->actions()[1]->trigger();   // what the bar does on a click
    EXPECT_EQ(journal, QStringList({"Ajouter1", "ch1", "Ajouter1"}));
    journal.clear();

    // A disabled item, or one under a disabled submenu, does nothing.
    changer->set_enabled(false);
    // The state must reach Qt's own menu action as well as the element. ch1 is two levels below
    // Changer1 and was never disabled itself: its refusal comes from its ancestor.
    EXPECT_FALSE(changer->menu()->menuAction()->isEnabled());
    EXPECT_FALSE(ch1->cliquer());
    changer->set_enabled(true);
    nouveau->set_enabled(false);
    // The journal was emptied before these refusals, so finding it still empty proves that no
    // OnClick ran, whatever cliquer() returned.
    EXPECT_FALSE(nouveau->cliquer());
    EXPECT_TRUE(journal.isEmpty());

    // The check mark is the program's: a click leaves it as set.
    ch1->set_checked(true);
    // Left to itself, a checkable QAction flips on each trigger, so this click would clear the
    // mark. Both the element's flag and the action's are read, since they could drift apart.
    ch1->cliquer();
    EXPECT_TRUE(ch1->checked());
    EXPECT_TRUE(ch1->action()->isChecked());
}

TEST_F(Controles, BulleDesMenus)
{
    TElementMenu *fichier = f.ajouter_menu("Fichier1", "&Fichier");
    TElementMenu *ouvrir = fichier->ajouter_commande("Ouvrir1", "&Ouvrir");
    ouvrir->set_bulle("Appel d'un fichier mémorisé par \"Kinovar\"");
    TElementMenu *pfs = f.ajouter_commande("PFS", " Application du P.F.S ");
    pfs->set_bulle("Système d'équations obtenu");
    // Items in a menu are hovered through their own action, and a command of the bar through the
    // bar's hovered signal further down. Three hovers on two items must leave two lines.
    ouvrir->action()->hover();
    ouvrir->action()->hover();   // unchanged: told once
    emit f.barre_menus()->hovered(pfs->action());
    EXPECT_EQ(journal, QStringList({"hint:Appel d'un fichier mémorisé par \"Kinovar\"",
                                    "hint:Système d'équations obtenu"}));
}

TEST_F(Controles, BulleDesControlesAvantLeurMouvementDeSouris)
{
    auto *p = new TPanel(f.client());
    p->setGeometry(10, 10, 200, 100);
    p->set_bulle("bulle du panneau");
    auto *l = new TLabel(p, "sans bulle");
    l->move(5, 5);
    auto *i = new TImage(f.client());
    i->setGeometry(10, 150, 100, 100);
    // The image has no hint, so hovering it falls back on the window's. A visible "." tells that
    // fallback from an empty hint.
    set_bulle(&f, ".");
    f.montrer();
    QString vu_par_le_panneau;
    // The handler reads Hint() while the move is being handled. Were the hint set after
    // OnMouseMove, the recorded string would lack "bulle du panneau" before its "50,60".
    p->OnMouseMove = [&](Qt::KeyboardModifiers, int x, int y) {
        vu_par_le_panneau = application().Hint() + QString(" %1,%2").arg(x).arg(y);
    };
    survoler(p, QPoint(50, 60));
    EXPECT_EQ(vu_par_le_panneau, "bulle du panneau 50,60");
    survoler(l);   // no hint of its own: the panel's, unchanged
    survoler(i);   // the window's
    // Three hovers give two lines: the label resolves to its panel's hint, which is already
    // current, so OnHint does not run for it.
    EXPECT_EQ(journal, QStringList({"hint:bulle du panneau", "hint:."}));
}

TEST_F(Controles, PasDInfobulleQt)
{
    auto *p = new TPanel(f.client());
    p->resize(50, 50);
    p->setToolTip("ne doit pas s'afficher");
    f.montrer();
    // With a toolTip set, a plain QWidget answers this event by showing it. sendEvent delivers
    // before it returns, so the check can follow at once.
    QHelpEvent e(QEvent::ToolTip, QPoint(5, 5), p->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(p, &e);
    EXPECT_FALSE(QToolTip::isVisible());
}

// A control that shows its own hint: its hint as a tooltip, and only its own.
TEST_F(Controles, InfobulleDUnControleQuiMontreSaBulle)
{
    auto *p = new TPanel(f.client());
    auto *i = new TImage(p);
    p->resize(50, 50);
    i->resize(20, 20);
    p->set_bulle("bulle du panneau");
    i->set_bulle("bulle de l'image");
    i->set_montre_bulle(true);
    f.montrer();
    // The point is given twice, in the image's coordinates and on the screen. (5, 5) lies within
    // the 20 by 20 image.
    QHelpEvent e(QEvent::ToolTip, QPoint(5, 5), i->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(i, &e);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "bulle de l'image");
    // The panel under it keeps its hint for the window's own bubble.
    QToolTip::showText(QPoint(0, 0), "rien", p);
    // "rien" is a marker put up beforehand: if the panel answered the event, its hint would
    // replace it. (30, 30) is outside the image but on the 50 by 50 panel.
    QHelpEvent e2(QEvent::ToolTip, QPoint(30, 30), p->mapToGlobal(QPoint(30, 30)));
    QApplication::sendEvent(p, &e2);
    EXPECT_EQ(QToolTip::text(), "rien");
    // Qt has one tooltip for the whole program; left up, it would upset a test that expects none,
    // such as PasDInfobulleQt.
    QToolTip::hideText();
}

TEST_F(Controles, SourisSurPanneauxEtImages)
{
    auto *i = new TImage(f.client());
    i->setGeometry(0, 0, 100, 100);
    f.montrer();
    i->OnMouseDown = [this](TBoutonSouris b, Qt::KeyboardModifiers, int x, int y) {
        journal << QString("down %1 %2,%3").arg(b == TBoutonSouris::mbRight ? "droit" : "gauche").arg(x).arg(y);
    };
    i->OnMouseUp = [this](TBoutonSouris, Qt::KeyboardModifiers, int x, int y) {
        journal << QString("up %1,%2").arg(x).arg(y);
    };
    i->OnClick = [this] { journal << "click"; };
    cliquer(i, QPoint(10, 20));
    cliquer(i, QPoint(30, 40), Qt::RightButton);
    // Two orders matter here: the click is told between the press and the release, and the right
    // button gives a press and a release but no click.
    EXPECT_EQ(journal, QStringList({"down gauche 10,20", "click", "up 10,20", "down droit 30,40", "up 30,40"}));
}

TEST_F(Controles, SourisSurLaFenetreEtLaBoiteDeDefilement)
{
    auto *sb = new TScrollBox(f.client());
    sb->setGeometry(0, 0, 200, 200);
    auto *e = new TEdit(f.client());
    e->setGeometry(300, 10, 50, 20);
    f.ajouter_commande("Ajouter1", " &Ajouter une action ");   // the client area starts under it
    f.montrer();
    f.OnMouseDown = [this](TBoutonSouris, Qt::KeyboardModifiers, int x, int y) {
        journal << QString("fenetre %1,%2").arg(x).arg(y);
    };
    sb->OnMouseDown = [this](TBoutonSouris b, Qt::KeyboardModifiers, int x, int y) {
        journal << QString("boite %1 %2,%3").arg(b == TBoutonSouris::mbRight).arg(x).arg(y);
    };
    // x = 250 falls between the scroll box, which ends at 200, and the field, which starts at 300.
    // The handler must receive 250,100 as sent, without the height of the menu bar added.
    cliquer(f.client(), QPoint(250, 100), Qt::RightButton);   // the window's own area
    // The press lands on the inner widget of the scroll box but is reported by the box's own
    // OnMouseDown; the 1 in the expected text is the right button.
    cliquer(sb->contenu(), QPoint(20, 30), Qt::RightButton);
    cliquer(e);   // a control keeps its clicks
    EXPECT_EQ(journal, QStringList({"fenetre 250,100", "boite 1 20,30"}));
}

TEST_F(Controles, AideParF1EtCommandes)
{
    auto *p = new TPanel(f.client());
    p->setGeometry(0, 0, 200, 100);
    p->set_contexte_aide(9);
    auto *e = new TEdit(p);
    auto *g = new TEdit(f.client());
    g->move(0, 150);
    f.montrer();
    f.focaliser(e);
    touche(Qt::Key_F1);   // the field has none: its panel's
    f.focaliser(g);
    touche(Qt::Key_F1);   // none at all: nothing
    g->set_contexte_aide(16);
    touche(Qt::Key_F1);
    // Three presses, two requests: 9 found on the panel, nothing for the second field, then 16
    // once it has a context of its own.
    EXPECT_EQ(aides.contextes(), QList<int>({9, 16}));
    // The window's own F1 handling wins.
    f.OnF1 = [] { aide::commande(aide::HELP_FINDER, 1); };
    touche(Qt::Key_F1);
    // The focused field still has context 16, so a summary here, and not a second 16, shows that
    // OnF1 came first.
    EXPECT_EQ(aides.nombre(aide::TJournal::Demande::sommaire), 1);
    aide::set_fichier("Aide_de_kinovar.hlp");
    EXPECT_TRUE(aide::commande(aide::HELP_CONTEXT, 18));
    EXPECT_TRUE(aide::commande(aide::HELP_QUIT, 0));
    EXPECT_FALSE(aide::commande(99, 0));
    // The unknown command 99 is refused and leaves no record, so the last request is still the
    // quit and the one before it the context 18, which carries the file name set earlier.
    EXPECT_EQ(aides.demandes.back().genre, aide::TJournal::Demande::quitter);
    EXPECT_EQ(aides.demandes[aides.demandes.size() - 2].fichier, "Aide_de_kinovar.hlp");
    // F1 on a highlighted menu item opens its context.
    TElementMenu *m = f.ajouter_menu("Aide1", "&Aide");
    TElementMenu *r = m->ajouter_commande("Rubrique1", "&Rubrique d'aide");
    r->set_contexte_aide(3);
    // The item is highlighted without opening the menu, and the key is sent to the menu itself,
    // not to the control with the focus.
    m->menu()->setActiveAction(r->action());
    touche(m->menu(), Qt::Key_F1);
    EXPECT_EQ(aides.contextes().back(), 3);
}

TEST(Aide, PageIntrouvable)
{
    // Context 0 means the summary; other numbers go into the page's name. A page that does not
    // exist still gives a text to show.
    EXPECT_EQ(aide::page_de(12), ":/aide/contexte-12.html");
    EXPECT_EQ(aide::page_de(0), ":/aide/sommaire.html");
    EXPECT_TRUE(aide::html_page(":/aide/contexte-9999.html").contains("Page d'aide introuvable"));
}

TEST_F(Controles, ActivationEtAffichage)
{
    int montres = 0, actives = 0;
    f.OnShow = [&] { ++montres; };
    f.OnActivate = [&] { ++actives; };
    f.montrer();
    EXPECT_EQ(montres, 1);
    EXPECT_EQ(actives, 1);
    EXPECT_EQ(TFenetre::active(), &f);
    // Back from a dialog: no new activation.
    scenario.ok();
    // The message takes the ok() queued just before. Coming back from it must leave the count at
    // 1, whereas coming back from another window, below, raises it to 2.
    dialogues::message("x");
    f.activer();
    EXPECT_EQ(actives, 1);
    // Another window of the program, then back.
    TFenetre editeur;
    int actives_editeur = 0;
    editeur.OnActivate = [&] { ++actives_editeur; };
    editeur.resize(200, 200);
    editeur.montrer();
    EXPECT_EQ(actives_editeur, 1);
    EXPECT_EQ(TFenetre::active(), &editeur);
    editeur.cacher();   // the main window is active again
    EXPECT_EQ(actives, 2);
    EXPECT_EQ(TFenetre::active(), &f);
    // OnShow runs once, at the first show.
    f.hide();
    // Hidden and shown again, the window must not run OnShow a second time: montres stays at 1.
    f.montrer();
    EXPECT_EQ(montres, 1);
}

TEST_F(Controles, CasesEtGroupesRadio)
{
    auto *box = new TCaseACocher(f.client(), "Box1");
    box->setGeometry(10, 10, 80, 20);
    int clics = 0;
    box->OnClick = [&] { ++clics; };
    box->setChecked(true);   // the program's change runs it too
    box->setChecked(true);
    // Two calls, one click: the second sets the state the box already has.
    EXPECT_EQ(clics, 1);

    auto *g = new TGroupeRadio(f.client(), "  Longueur  ");
    g->setGeometry(10, 50, 120, 90);
    g->set_elements({"  mm ", "  cm ", "  m "});
    QList<int> index;
    // The handler stores index() as it reads it, so the list {0, 2} also shows that the index is
    // up to date before OnClick runs, and that set_index(0) ran it before the window was shown.
    g->OnClick = [&] { index << g->index(); };
    g->set_index(0);
    f.montrer();
    EXPECT_EQ(g->elements(), QStringList({"  mm ", "  cm ", "  m "}));
    cliquer(g->bouton(2), QPoint(6, g->bouton(2)->height() / 2));   // on its mark
    EXPECT_EQ(g->index(), 2);
    EXPECT_EQ(index, QList<int>({0, 2}));
    // The button took the click, yet the active control is the group: code that looks at
    // controle_actif() never has to know the group's buttons.
    EXPECT_EQ(f.controle_actif(), g);   // the group holds the focus
    EXPECT_TRUE(g->cliquer(1));
    EXPECT_EQ(index.back(), 1);
    EXPECT_TRUE(g->bouton(1)->isChecked());
    EXPECT_FALSE(g->bouton(2)->isChecked());
}

TEST_F(Controles, Minuterie)
{
    TTimer t(&f);
    EXPECT_EQ(t.intervalle(), 1000);
    EXPECT_TRUE(t.actif());
    int n = 0;
    t.OnTimer = [&] { ++n; };
    // The tick is made by hand, without waiting for the 1000 ms; the timer is already active when
    // created.
    t.declencher();
    EXPECT_EQ(n, 1);
    t.set_actif(false);
    EXPECT_FALSE(t.actif());
}

TEST_F(Controles, PanneauxEtEtiquettes)
{
    auto *p = new TPanel(f.client());
    p->setGeometry(10, 10, 100, 40);
    p->set_legende("commentaire1");
    p->set_couleur(couleur_saisie);
    auto *l = new TLabel(f.client(), "&Valeur && co");
    // In a caption a single & marks the shortcut letter and && stands for one &. text() gives what
    // is read on screen, legende() what was set.
    EXPECT_EQ(l->text(), "Valeur & co");
    EXPECT_EQ(l->legende(), "&Valeur && co");
    f.montrer();
    const QImage img = p->grab().toImage();
    // The mask drops the alpha byte, so only red, green and blue are compared.
    EXPECT_EQ(img.pixel(50, 3) & 0xFFFFFF, rgb_de(couleur_saisie) & 0xFFFFFF);
    // Keys reaching a focused panel stop there.
    QList<int> vus;
    // Had the key gone on to the window, the list would hold 97, the code of "a".
    f.OnKeyPress = [&](QChar &c) { vus << c.unicode(); };
    f.focaliser(p);
    taper("a");
    EXPECT_TRUE(vus.isEmpty());
}

// A label hidden with its panel takes the size of its caption when it shows,
// in the font it has then; a label in view at once.
TEST_F(Controles, EtiquetteMesureeQuandElleSeMontre)
{
    f.montrer();
    auto *p = new TPanel(f.client());
    p->setGeometry(10, 10, 300, 60);
    p->hide();
    auto *l = new TLabel(p);
    TPolice police;
    police.Size = 12;
    police.Style = fsBold;
    l->set_police(police);
    l->set_legende("Changement de point");
    // Both captions are set while the panel is hidden; only the last one, in the 12-point bold
    // font, may count for the size checked below.
    l->set_legende("Changement de point de réduction");
    p->show();
    const QFontMetrics fm(qpolice(police));
    EXPECT_EQ(l->size(), QSize(fm.horizontalAdvance("Changement de point de réduction"), fm.height()));
    l->set_legende("Autre");
    EXPECT_EQ(l->width(), fm.horizontalAdvance("Autre"));
    auto *v = new TLabel(f.client(), "En vue");
    EXPECT_EQ(v->width(), QFontMetrics(v->font()).horizontalAdvance("En vue"));
}

TEST_F(Controles, ImageDUneFenetreExemple)
{
    f.set_legende("  KINOVAR 1-54  février 2002");
    f.ajouter_menu("Fichier1", "&Fichier")->ajouter_commande("Nouveau1", "&Nouveau");
    f.ajouter_commande("Ajouter1", " &Ajouter une action ");
    f.ajouter_menu("Aide1", "&Aide");
    auto *sb = new TScrollBox(f.client());
    sb->set_aligne_client(true);
    auto *img = new TImage(sb->contenu());
    img->setGeometry(0, 0, 480, 360);
    TCanevas &c = img->Canvas();
    // Pen, brush and font are states of the canvas: each drawing call uses what was set last, so
    // moving one of these lines changes the picture.
    c.Brush.Color = clSilver;
    c.FillRect(0, 0, 480, 360);
    c.Brush.Color = clWhite;
    c.Rectangle(250, 30, 450, 70);
    c.Brush.Color = couleur_saisie;
    // The fill starts at (260, 40), inside the rectangle drawn just before, which spans 250 to 450
    // by 30 to 70.
    c.FloodFill(260, 40, clBlack);
    c.Pen.Color = clFuchsia;
    // The box of the ellipse is 300 to 420 by 200 to 260; the arc joins the middle of its right
    // side (420, 230) to the middle of its top (360, 200).
    c.Arc(300, 200, 420, 260, 420, 230, 360, 200);
    c.Pen.Color = clBlack;
    c.Brush.Style = bsClear;
    c.Font.Color = clNavy;
    c.Font.Size = 12;
    c.Font.Style = fsUnderline;
    c.TextOut(290, 40, "Souhaitez vous :");
    auto *p = new TPanel(sb->contenu());
    p->setGeometry(20, 100, 200, 120);
    p->set_couleur(couleur_saisie);
    auto *titre = new TLabel(p, "Choix des unités");
    titre->set_police({"MS Sans Serif", 8, clGreen, fsBold | fsUnderline});
    titre->move(10, 5);
    auto *g = new TGroupeRadio(p, "  Longueur  ");
    g->setGeometry(10, 25, 90, 85);
    g->set_elements({"  mm ", "  cm ", "  m "});
    g->set_index(0);
    auto *e = new TEdit(sb->contenu());
    e->setGeometry(20, 240, 100, 21);
    e->set_couleur(couleur_saisie);
    e->set_couleur_police(clBlue);
    e->setText("12,5");
    auto *b = new TBouton(sb->contenu(), "Valider");
    b->set_couleur_police(clTeal);
    b->setGeometry(140, 238, 70, 25);
    auto *box = new TCaseACocher(sb->contenu(), "Intitulé");
    box->setGeometry(20, 280, 100, 20);
    box->setChecked(true);
    f.montrer();
    f.focaliser(e);
    const QImage image = f.grab().toImage();
    // The test only requires that a picture was made; its content is kept in a file for someone to
    // look at.
    EXPECT_FALSE(image.isNull());
    garder_photo(image, QStringLiteral("plateforme_exemple.png"));
}

} // namespace
