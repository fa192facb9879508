// The edit field and the focus record of the windows, driven by events.
#include "plateforme/plateforme.h"
#include "plateforme/simulation.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace simulation;

namespace {

// These tests play keys, clicks and direct calls on a real window and compare what its handlers
// did with an expected list of strings. The fixture's window holds fields a and b, a panel with
// field c inside, and a button, and their handlers append to one journal, so a single comparison
// checks which ran and in what order. SetUp ends with the focus on a and an empty journal. A test
// that sets its own OnExit replaces the recording one and must write the entry itself if it wants
// it. The last test builds its own window, since it lets a real message box run its loop.
struct Fenetre : ::testing::Test {
    TFenetre f;
    TEdit *a = nullptr, *b = nullptr, *c = nullptr;
    TPanel *panneau = nullptr;
    TBouton *bouton = nullptr;
    QStringList journal;
    // Whatever the scenario reports through this callback fails the test, with the report as the
    // failure text.
    dialogues::TScenario scenario{[](const QString &m) { ADD_FAILURE() << m.toStdString(); }};

    void SetUp() override
    {
        f.resize(400, 300);
        a = new TEdit(f.client());
        a->setObjectName("a");
        a->setGeometry(10, 10, 100, 20);
        b = new TEdit(f.client());
        b->setObjectName("b");
        b->setGeometry(10, 40, 100, 20);
        panneau = new TPanel(f.client());
        panneau->setObjectName("panneau");
        panneau->setGeometry(150, 10, 100, 60);
        c = new TEdit(panneau);
        c->setObjectName("c");
        c->setGeometry(5, 5, 80, 20);
        bouton = new TBouton(f.client(), "&Valider");
        bouton->setGeometry(10, 100, 80, 25);
        for (TEdit *e : {a, b, c}) {
            // The handler reads the text and the flag while it runs, and a star marks a modified
            // field: typing 5 gives "a:change:5*", a setText("12") gives "a:change:12".
            e->OnChange = [this, e] {
                journal << e->objectName() + ":change:" + e->text() + (e->modifie() ? "*" : "");
            };
            e->OnExit = [this, e] { journal << e->objectName() + ":exit"; };
            e->OnEnter = [this, e] { journal << e->objectName() + ":enter"; };
        }
        panneau->OnEnter = [this] { journal << "panneau:enter"; };
        panneau->OnExit = [this] { journal << "panneau:exit"; };
        bouton->OnEnter = [this] { journal << "bouton:enter"; };
        bouton->OnExit = [this] { journal << "bouton:exit"; };
        bouton->OnClick = [this] { journal << "bouton:click"; };
        // The window must be on screen before the focus is given, and the journal is emptied last
        // so that the first focus leaves no entry in it.
        f.montrer();
        f.focaliser(a);
        journal.clear();
    }
};

// ---- Change and the modified flag ------------------------------------------

TEST_F(Fenetre, ChangeSurEcritureDuProgrammeEtPasSurLeMemeTexte)
{
    a->setText("12");
    a->setText("12");
    a->setText("");
    a->setText("");
    // Four writes give two entries: the second "12" and the second "" equal the text already
    // there.
    EXPECT_EQ(journal, QStringList({"a:change:12", "a:change:"}));
}

TEST_F(Fenetre, ChangeSynchroneEtImbrique)
{
    // An Exit that writes another field runs that field's Change inside itself.
    a->OnExit = [this] {
        journal << "a:exit";
        b->setText("9");
        journal << "a:exit fin";
    };
    tab();
    // The two exit entries bracket the write: a Change put off until later would come after
    // "a:exit fin". The Enter of b waits until the Exit has returned.
    EXPECT_EQ(journal, QStringList({"a:exit", "b:change:9", "a:exit fin", "b:enter"}));
}

TEST_F(Fenetre, CouleurDePoliceNeDeclencheRien)
{
    a->set_couleur_police(clRed);
    a->set_couleur(couleur_saisie);
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_EQ(a->couleur_police(), clRed);
    // The background of the field is read from the Base role of its palette.
    EXPECT_EQ(a->palette().color(QPalette::Base), QColor(0xFE, 0xFE, 0xDC));
}

TEST_F(Fenetre, DrapeauModifie)
{
    taper("5");
    EXPECT_EQ(journal, QStringList({"a:change:5*"}));   // raised before Change runs
    EXPECT_TRUE(a->modifie());
    a->setText("7");
    EXPECT_FALSE(a->modifie());
    EXPECT_EQ(journal.last(), "a:change:7");   // cleared before Change runs
    a->set_modifie(true);
    a->setText("7");   // same text: nothing runs, the flag stays
    EXPECT_TRUE(a->modifie());
    touche(Qt::Key_Delete);   // a typed deletion raises it too
    a->set_modifie(false);
    a->setText("78");
    // setText leaves the cursor at the end, where Delete would have nothing to remove. From 0 it
    // takes the 7 of "78".
    a->setCursorPosition(0);
    touche(Qt::Key_Delete);
    EXPECT_EQ(a->text(), "8");
    EXPECT_TRUE(a->modifie());
}

// ---- keys ----------------------------------------------------------------

TEST_F(Fenetre, OrdreDesTouches)
{
    // Each entry holds the text of its moment: "down:52:" and "press:4:" show the field still
    // empty, "up:52:4" shows it filled. 52 is the character code of 4.
    a->OnKeyDown = [this](int &k, Qt::KeyboardModifiers) { journal << QString("down:%1:%2").arg(k).arg(a->text()); };
    a->OnKeyPress = [this](QChar &ch) { journal << QString("press:%1:%2").arg(ch).arg(a->text()); };
    a->OnKeyUp = [this](int &k, Qt::KeyboardModifiers) { journal << QString("up:%1:%2").arg(k).arg(a->text()); };
    taper("4");
    EXPECT_EQ(journal, QStringList({"down:52:", "press:4:", "a:change:4*", "up:52:4"}));
}

TEST_F(Fenetre, CaracteresSpeciaux)
{
    QList<int> vus;
    a->OnKeyPress = [&](QChar &ch) { vus << ch.unicode(); };
    entree();
    echap();
    touche(Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
    // Ctrl with a letter arrives as the rank of the letter in the alphabet: 1 for a, 26 for z.
    ctrl('a');
    ctrl('z');
    touche(Qt::Key_Delete);   // no character: KeyDown only
    EXPECT_EQ(vus, QList<int>({13, 27, 8, 1, 26}));
    // The handler leaves these characters as they are, yet none of them is written as text.
    EXPECT_EQ(a->text(), "");
}

TEST_F(Fenetre, FiltreRefuseRemplaceEtEcritAvant)
{
    // A filter in the manner of the number fields.
    a->OnKeyPress = [this](QChar &ch) {
        // The write happens before the typed character goes in, so the "-" lands in a field
        // already emptied.
        if (ch == '-' && !a->text().isEmpty())
            a->setText("");   // restarts the number
        if (ch == '.')
            ch = ',';
        else if (!(ch.isDigit() || ch == ',' || ch == '-'))
            ch = QChar();
    };
    // The 1 passes, x becomes the null character and is refused, the point becomes a comma, the 5
    // passes: "1,5".
    taper("1x.5");
    EXPECT_EQ(a->text(), "1,5");
    touche(Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));   // refused, Backspace included
    EXPECT_EQ(a->text(), "1,5");
    journal.clear();
    taper("-");
    EXPECT_EQ(a->text(), "-");
    // Two changes for one key: the filter's own write, without a star, then the typed character,
    // with one.
    EXPECT_EQ(journal, QStringList({"a:change:", "a:change:-*"}));
}

TEST_F(Fenetre, RetourArriereAccepteEfface)
{
    // With no OnKeyPress set, nothing refuses character 8, so Backspace edits the field as usual.
    taper("123");
    touche(Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
    EXPECT_EQ(a->text(), "12");
    EXPECT_TRUE(a->modifie());
}

TEST_F(Fenetre, SupprDansKeyDown)
{
    a->setText("123");
    a->setCursorPosition(0);
    bool avaler = true;
    // The key number comes by reference, and setting it to 0 keeps the key from the field. avaler
    // is captured by reference too, so the same handler lets the second Delete through.
    a->OnKeyDown = [&](int &k, Qt::KeyboardModifiers) {
        if (k == VK_DELETE && avaler)
            k = 0;
    };
    touche(Qt::Key_Delete);
    EXPECT_EQ(a->text(), "123");
    avaler = false;
    touche(Qt::Key_Delete);
    EXPECT_EQ(a->text(), "23");
}

// A key is known by what it is: a character whose code is the number of a
// named key ("." and Delete, "-" and Insert, "(" and the down arrow...) comes
// to KeyDown under a number of its own, and goes into the field.
TEST_F(Fenetre, UnCaractereNEstPasUneToucheNommee)
{
    const QList<int> nommees = {VK_BACK, VK_TAB, VK_RETURN, VK_ESCAPE, VK_PRIOR, VK_NEXT, VK_END, VK_HOME,
                                VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_INSERT, VK_DELETE, VK_F1, VK_F12};
    QList<int> vus;
    a->OnKeyDown = [&](int &k, Qt::KeyboardModifiers) { vus << k; };
    for (const QChar c : QStringLiteral("!\"#$%&'(-.{p\u00e9")) {
        SCOPED_TRACE(QString(c).toStdString());
        vus.clear();
        // The field is emptied for each character so that its text can be compared with that
        // character alone.
        a->setText(QString());
        taper(QString(c));
        // A fatal check, because vus[0] is read just after.
        ASSERT_EQ(vus.size(), 1);
        EXPECT_FALSE(nommees.contains(vus[0])) << vus[0];
        // 0 is the number by which a handler swallows a key, so no key may arrive with it.
        EXPECT_NE(vus[0], 0);
        EXPECT_EQ(a->text(), QString(c));
    }
    vus.clear();
    a->setText(QString());
    // The point of the numeric keypad must behave like the one of the main keyboard.
    touche(Qt::Key_Period, Qt::KeypadModifier, QStringLiteral("."));
    ASSERT_EQ(vus.size(), 1);
    EXPECT_FALSE(nommees.contains(vus[0])) << vus[0];
    EXPECT_EQ(a->text(), QStringLiteral("."));
    // The named keys keep their numbers (Tab and F1 go to the focus and the help).
    const struct {
        int cle;
        int vk;
    } cas[] = {{Qt::Key_Delete, VK_DELETE}, {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Return, VK_RETURN},
               {Qt::Key_Enter, VK_RETURN}, {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Left, VK_LEFT}, {Qt::Key_Up, VK_UP}, {Qt::Key_Right, VK_RIGHT},
               {Qt::Key_Down, VK_DOWN}, {Qt::Key_Insert, VK_INSERT}};
    for (const auto &c : cas) {
        vus.clear();
        touche(c.cle);
        // Return and the keypad's Enter both come as VK_RETURN, so a handler cannot tell them
        // apart by number.
        EXPECT_EQ(vus, QList<int>({c.vk})) << c.cle;
    }
}

TEST_F(Fenetre, LimiteSurLaFrappeSeulement)
{
    // Once three characters are in, the 4 and the 5 are dropped and the first three stay.
    a->set_limite(3);
    taper("12345");
    EXPECT_EQ(a->text(), "123");
    a->setText("un texte bien plus long");   // the program's own write
    EXPECT_EQ(a->text(), "un texte bien plus long");
    a->setText("12");
    a->selectAll();
    taper("9");   // over the selection: fits
    EXPECT_EQ(a->text(), "9");
}

TEST_F(Fenetre, CasseDesTouchesTapees)
{
    a->set_casse(TCasse::majuscules);
    QString vu;
    a->OnKeyPress = [&](QChar &ch) { vu += ch; };
    taper("ab");
    EXPECT_EQ(vu, "ab");   // the filter sees the key as typed
    EXPECT_EQ(a->text(), "AB");
    a->setText("xy");      // a program write keeps its case
    EXPECT_EQ(a->text(), "xy");
    // The case is set field by field: b lowers its Q while a remains set to capitals.
    b->set_casse(TCasse::minuscules);
    f.focaliser(b);
    taper("Q");
    EXPECT_EQ(b->text(), "q");
}

TEST_F(Fenetre, CollerPasseParLeFiltre)
{
    // This filter judges both the shortcut's own character and the characters of the pasted text.
    a->OnKeyPress = [](QChar &ch) {
        if (ch == '.')
            ch = ',';
        else if (!(ch.isDigit() || ch == ','))
            ch = QChar();
    };
    QApplication::clipboard()->setText("1.5x7");
    ctrl('v');   // Ctrl+V comes as character 22: this filter refuses it
    EXPECT_EQ(a->text(), "");
    // Letting 22 through unchanged allows the paste to start. Its characters then come one by one
    // to this same handler.
    a->OnKeyPress = [](QChar &ch) {
        if (ch.unicode() == 22)
            return;
        if (ch == '.')
            ch = ',';
        else if (!(ch.isDigit() || ch == ','))
            ch = QChar();
    };
    ctrl('v');
    // From "1.5x7" the point becomes a comma and x is refused, which leaves "1,57".
    EXPECT_EQ(a->text(), "1,57");
    // Shift+Insert takes the same road.
    a->setText("");
    // The field was emptied just before, otherwise this paste would add to the result of the first
    // one.
    touche(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(a->text(), "1,57");
}

TEST_F(Fenetre, CollerJugeParLaFenetre)
{
    // Unlike a key filter, this handler judges the text as a whole: one x refuses all of "abx",
    // and "ab" is not kept from it.
    a->OnColler = [](QString &t) { return !t.contains('x'); };
    QApplication::clipboard()->setText("abx");
    ctrl('v');
    EXPECT_EQ(a->text(), "");
    QApplication::clipboard()->setText("ab");
    ctrl('v');
    EXPECT_EQ(a->text(), "ab");
    EXPECT_TRUE(a->modifie());
}

// ---- focus and Exit ----------------------------------------------------------

TEST_F(Fenetre, SortieSurTabEtSurClic)
{
    tab();
    EXPECT_EQ(journal, QStringList({"a:exit", "b:enter"}));
    EXPECT_EQ(f.controle_actif(), b);
    journal.clear();
    cliquer(c);
    // c lies inside the panel, yet no "panneau:enter" appears: entering a child does not enter its
    // panel.
    EXPECT_EQ(journal, QStringList({"b:exit", "c:enter"}));
    EXPECT_EQ(QApplication::focusWidget(), c);
}

TEST_F(Fenetre, FocusDepuisLeCodeEstSynchroneEtPeutViserUnPanneau)
{
    EXPECT_TRUE(f.focaliser(panneau));
    EXPECT_EQ(journal, QStringList({"a:exit", "panneau:enter"}));
    EXPECT_EQ(f.controle_actif(), panneau);
    EXPECT_EQ(QApplication::focusWidget(), panneau);
    journal.clear();
    EXPECT_TRUE(f.focaliser(b));
    EXPECT_EQ(journal, QStringList({"panneau:exit", "b:enter"}));
    // The control that holds the focus: nothing runs.
    journal.clear();
    // Asking for the control that already has the focus succeeds, though no handler runs.
    EXPECT_TRUE(f.focaliser(b));
    EXPECT_TRUE(journal.isEmpty());
}

TEST_F(Fenetre, FocusRefuseSurControleCacheOuInactif)
{
    b->hide();
    EXPECT_FALSE(f.focaliser(b));
    b->show();
    b->setEnabled(false);
    EXPECT_FALSE(f.focaliser(b));
    EXPECT_EQ(f.controle_actif(), a);
    // The refusal comes before a is left: a failed request must not run the Exit of the current
    // field.
    EXPECT_TRUE(journal.isEmpty());
}

TEST_F(Fenetre, DeplacementDansExitGagne)
{
    a->OnExit = [this] {
        journal << "a:exit";
        f.focaliser(c);
    };
    // The request made inside the Exit wins. The outer call finds that b did not get the focus and
    // returns false, and b never has its Enter.
    EXPECT_FALSE(f.focaliser(b));
    EXPECT_EQ(journal, QStringList({"a:exit", "c:enter"}));
    EXPECT_EQ(f.controle_actif(), c);
    EXPECT_EQ(QApplication::focusWidget(), c);
}

TEST_F(Fenetre, ExitRendLeFocusASonChamp)
{
    // "empty the field and give it the focus again": no second Exit, no Enter
    // of the field that was to get the focus.
    a->OnExit = [this] {
        journal << "a:exit";
        a->setText("");
        f.focaliser(a);
    };
    a->setText("999");
    // setText("999") has recorded a change of its own, which does not belong to the list checked
    // below.
    journal.clear();
    tab();
    EXPECT_EQ(journal, QStringList({"a:exit", "a:change:"}));
    EXPECT_EQ(f.controle_actif(), a);
    EXPECT_EQ(QApplication::focusWidget(), a);
}

TEST_F(Fenetre, ExitJamaisReentre)
{
    int sorties = 0;
    a->OnExit = [&] {
        ++sorties;
        f.focaliser(b);   // leaves a again while its Exit runs
        // The last request counts: it overrides b and also the panel asked for by the outer call.
        f.focaliser(c);
    };
    f.focaliser(panneau);
    EXPECT_EQ(sorties, 1);
    EXPECT_EQ(f.controle_actif(), c);
}

TEST_F(Fenetre, PasDeSortieQuandLaFenetreEstDesactivee)
{
    TFenetre autre;
    auto *x = new TEdit(autre.client());
    x->setGeometry(5, 5, 50, 20);
    autre.resize(100, 100);
    autre.montrer();
    autre.focaliser(x);
    EXPECT_EQ(QApplication::activeWindow(), &autre);
    // Bringing f back returns the focus to a without an Enter, just as a had no Exit when the
    // other window took over.
    f.activer();
    EXPECT_EQ(QApplication::focusWidget(), a);
    EXPECT_TRUE(journal.isEmpty());
    // Focus-out and focus-in events of (de)activation and of popups run nothing.
    QFocusEvent sortie(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(a, &sortie);
    QFocusEvent entree_b(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(b, &entree_b);
    EXPECT_TRUE(journal.isEmpty());
    // The focus event was sent to b, but its popup reason keeps the record on a.
    EXPECT_EQ(f.controle_actif(), a);
}

TEST_F(Fenetre, PasDeSortieQuandUneBoiteSOuvre)
{
    a->OnKeyPress = [](QChar &ch) {
        dialogues::message("Pas plus de 12 chiffres");
        ch = QChar();
    };
    // The answer is prepared before the key, since the box opens and closes inside taper.
    scenario.ok();
    taper("1");
    // No "a:exit" for the box, and no change either, because the handler refuses the character
    // afterwards.
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_EQ(f.controle_actif(), a);
}

TEST_F(Fenetre, SelectionDuTexteALEntree)
{
    b->setText("xyz");
    c->setText("abc");
    a->setText("123");
    journal.clear();
    tab();   // keyboard
    EXPECT_EQ(b->selectedText(), "xyz");
    f.focaliser(a);   // code
    EXPECT_EQ(a->selectedText(), "123");
    cliquer(c);   // mouse: no selection
    EXPECT_EQ(QApplication::focusWidget(), c);
    EXPECT_EQ(c->selectedText(), "");
}

TEST_F(Fenetre, FenetreCacheeOublieSonControleSansExit)
{
    f.focaliser(b);
    journal.clear();
    f.hide();
    EXPECT_EQ(f.controle_actif(), nullptr);
    EXPECT_TRUE(journal.isEmpty());
    f.montrer();   // Qt gives its focus back to b: recorded, not entered
    f.focaliser(c);
    // There is no "b:exit": b got its focus back from Qt and nothing was done in it before c was
    // asked for.
    EXPECT_EQ(journal, QStringList({"c:enter"}));
    // Once used, the control is left with its Exit.
    f.hide();
    f.montrer();
    journal.clear();
    // Typing counts as use, so c now has its Exit when left, though its Enter has not run since
    // the window came back.
    taper("1");
    f.focaliser(a);
    EXPECT_EQ(journal, QStringList({"c:change:1*", "c:exit", "a:enter"}));
}

TEST_F(Fenetre, ControleCacheAvecLeFocusEstOublieSansExit)
{
    a->hide();   // Qt passes the focus on to the next control
    EXPECT_TRUE(journal.isEmpty());
    f.focaliser(c);
    // Only the Exit of a is ruled out. The control that Qt chose in between may leave entries of
    // its own.
    EXPECT_FALSE(journal.contains("a:exit"));
}

TEST_F(Fenetre, ClicDeBoutonPrendLeFocusAvant)
{
    cliquer(bouton);
    EXPECT_EQ(journal, QStringList({"a:exit", "bouton:enter", "bouton:click"}));
    journal.clear();
    // An Exit that keeps the focus on its field cancels the click.
    f.focaliser(a);
    journal.clear();
    a->OnExit = [this] {
        journal << "a:exit";
        f.focaliser(a);
    };
    cliquer(bouton);
    EXPECT_EQ(journal, QStringList({"a:exit"}));
    EXPECT_EQ(f.controle_actif(), a);
}

TEST_F(Fenetre, BoutonRapideNePrendPasLeFocus)
{
    auto *r = new TBoutonRapide(f.client(), "R");
    r->setGeometry(200, 100, 30, 25);
    // A child added to a window already on screen stays hidden until it is shown.
    r->show();
    int clics = 0;
    r->OnClick = [&] { ++clics; };
    cliquer(r);
    EXPECT_EQ(clics, 1);
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_EQ(f.controle_actif(), a);
}

TEST_F(Fenetre, CommandeDeMenuNePrendPasLeFocus)
{
    TElementMenu *m = f.ajouter_menu("Fichier1", "&Fichier");
    TElementMenu *cmd = m->ajouter_commande("Nouveau1", "&Nouveau");
    cmd->OnClick = [this] { journal << "menu"; };
    EXPECT_TRUE(cmd->cliquer());
    // No "a:exit" comes before the command, so it runs while the field is still being edited.
    EXPECT_EQ(journal, QStringList({"menu"}));
    EXPECT_EQ(f.controle_actif(), a);
}

TEST_F(Fenetre, BoutonAnnulerSurEchap)
{
    f.set_bouton_annuler(bouton);
    QList<int> vus;
    a->OnKeyPress = [&](QChar &ch) { vus << ch.unicode(); };
    echap();
    EXPECT_TRUE(journal.contains("bouton:click"));
    EXPECT_TRUE(vus.isEmpty());   // the field never saw the Esc
    // A hidden cancel button no longer takes Esc, and the key reaches the field as character 27.
    bouton->hide();
    f.focaliser(a);
    echap();
    EXPECT_EQ(vus, QList<int>({27}));
}

TEST_F(Fenetre, ToucheDeLaFenetreSansControleSaisi)
{
    QList<int> vus;
    f.OnKeyPress = [&](QChar &ch) { vus << ch.unicode(); };
    taper("1");   // goes to the field, not to the window (no preview)
    EXPECT_TRUE(vus.isEmpty());
    // With the preview on, the window's handler runs first and the field still gets the key,
    // unless the handler sets it to the null character.
    f.set_apercu_touches(true);
    taper("2");
    EXPECT_EQ(vus, QList<int>({'2'}));
    EXPECT_EQ(a->text(), "12");
    f.OnKeyPress = [&](QChar &ch) {
        vus << ch.unicode();
        ch = QChar();   // the window swallows it
    };
    taper("3");
    EXPECT_EQ(a->text(), "12");
}

// ---- a real message box (no seam) ------------------------------------------

TEST(BoiteReelle, LeFocusDemandeApresLaBoitePrendEffet)
{
    TFenetre f;
    f.resize(300, 200);
    auto *a = new TEdit(f.client());
    a->setGeometry(10, 10, 100, 20);
    auto *b = new TEdit(f.client());
    b->setGeometry(10, 40, 100, 20);
    f.montrer();
    f.focaliser(a);
    int sorties_b = 0;
    b->OnExit = [&] { ++sorties_b; };
    a->OnExit = [&] {
        // Closes the box from inside its own loop.
        QTimer::singleShot(0, [] {
            // The timer is armed before the box opens because dialogues::message blocks. It fires
            // once the box runs its own loop.
            if (auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                m->done(0);
        });
        // A fallback: if a modal widget is still open after three seconds it is closed, so the
        // test fails instead of hanging.
        QTimer::singleShot(3000, [] {
            if (QWidget *m = QApplication::activeModalWidget())
                m->close();
        });
        dialogues::message("Pas plus de 12 chiffres ; reprendre");
        a->setText("");
        f.focaliser(a);
    };
    a->setText("5");
    tab();
    EXPECT_EQ(QApplication::activeWindow(), &f);
    EXPECT_EQ(QApplication::focusWidget(), a);
    EXPECT_EQ(f.controle_actif(), a);
    EXPECT_EQ(a->text(), "");
    // b never kept the focus, so it had nothing to leave.
    EXPECT_EQ(sorties_b, 0);
}

} // namespace
