// Random user events over both windows, from a few fixed seeds so that a run
// is repeatable: keys, clicks and menu commands of every task, dialogs
// answered at random. After each step: no NaN or infinity in a text or a
// value, the unknown flags follow the texts, each text reads as its value,
// the symbols' hints and "memo" follow the tables, and a resolution that
// solved everything and reported nothing leaves the study in equilibrium.
// SINGE_PREMIERE, SINGE_GRAINES and SINGE_ETAPES widen a run by hand.
#include "editor/Unit2.h"
#include "mainwindow/Unit1.h"
#include "plateforme/plateforme.h"
#include "plateforme/simulation.h"
#include "study/affichage.h"
#include "study/fichiers.h"
#include "statics/surface.h"
#include "study/variables.h"
#include "tests/support/programme_demarre.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <cmath>
#include <iostream>

using dialogues::TReponse;

namespace {

// One line per event, emptied for each seed. It is global because the drawing surface, which is
// called from inside the program, quotes it too. Events are noted before they are carried out, so
// that a failure raised during one finds it at the end of the trace.
QStringList journal;

// Stands in for a drawing surface: it receives the texts the main window draws and keeps none,
// only looking for numbers gone wrong.
struct SurfaceVeillee : SurfaceTexte {
    void ecrire(int, int, const QString &t, std::uint32_t) override
    {
        // A search for parts of the text, whatever the case: "1,2E+15" is caught by "e+". The
        // position given to mid() is kept at 0 or more, for a journal of fewer than 30 lines.
        if (t.contains(QLatin1String("nan"), Qt::CaseInsensitive) || t.contains(QLatin1String("inf"), Qt::CaseInsensitive)
            || t.contains(QLatin1String("e+"), Qt::CaseInsensitive))
            ADD_FAILURE() << "texte dessine : " << t.toStdString() << "\n" << journal.mid(std::max(0, int(journal.size()) - 30)).join("\n").toStdString();
    }
    void choisir_couleur(std::uint32_t) override {}
    void police(int) override {}
} surface_veillee;

void demarrer()
{
    // The start comes first because Form1 is used right after it. The surface is hung on the
    // window again at each start, since a new window knows nothing of the old one's; being a
    // global, it outlives both.
    demarrer_programme();
    Form1->resize(1024, 740);
    Form1->copie_des_textes = &surface_veillee;
}

bool au_repos()
{
    // At rest means the main window alone in view, no mode under way and Panel8 hidden. The
    // pointers are tested before they are followed. verifier() makes its comparisons of texts,
    // flags, hints and "memo" only then; half-way through an operation it looks for NaN and
    // infinity alone.
    return Form1 && Form1->isVisible() && !(Form2 && Form2->isVisible()) && !mode_pfs && !mode_autre_point
           && !mode_regroupement_actions && !mode_regroupement_point && !mode_changement_point
           && !Form1->Panel8->isVisible();
}

void verifier(int etape)
{
    // Called only when something fails, so the thirty lines are not joined at every step.
    auto trace = [&] { return journal.mid(std::max(0, int(journal.size()) - 30)).join("\n").toStdString(); };
    // Actions are numbered from 1. This loop runs even in the middle of an operation, hence the
    // second bound, 12.
    for (int k = 1; k <= nb_actions && k <= 12; ++k)
        for (int g = 0; g < nb_grandeurs; ++g) {
            const QString &t = textes_action[k][g];
            if (t.contains(QLatin1String("nan"), Qt::CaseInsensitive) || t.contains(QLatin1String("inf"), Qt::CaseInsensitive))
                ADD_FAILURE() << "etape " << etape << " texte " << t.toStdString() << "\n" << trace();
            // The value goes through double first, so a long double too large for a double is
            // reported as infinite too.
            if (!std::isfinite(double(valeurs_action[k][g])))
                ADD_FAILURE() << "etape " << etape << " valeur non finie\n" << trace();
        }
    if (!au_repos())
        return;
    const int p = precision_affichage;
    // Half a unit of the last digit shown, with a little margin, before scaling. For p = 2 it is
    // 0.00051; the small constant leaves room for rounding in the last bits.
    const long double ecart = 0.51L * std::pow(10.0L, -(p + 1)) + 1e-12L;
    for (int k = 1; k <= nb_actions; ++k) {
        // The order of the six flag tables must match both "XYZLMN" and the grandeurs from grX to
        // grN, which are reached as grX + c.
        TInconnuesComposante *d[6] = {&inconnue_X, &inconnue_Y, &inconnue_Z, &inconnue_L, &inconnue_M, &inconnue_N};
        for (int c = 0; c < 6; ++c) {
            // An unknown is written as a symbol that starts with its component's letter: "XA" in
            // the X column means that inconnue_X must be set, "100" that it must not.
            const bool texte = textes_action[k][grX + c].startsWith(QLatin1Char("XYZLMN"[c]));
            if (texte != (*d[c])[k])
                ADD_FAILURE() << "etape " << etape << " drapeau " << k << " " << c << " "
                              << textes_action[k][grX + c].toStdString() << "\n" << trace();
        }
        for (int g = 0; g < nb_grandeurs; ++g) {
            if (g == grInutilisee)
                continue;
            const QString &t = textes_action[k][g];
            // An empty text or the symbol of an unknown has no number to compare. The letter must
            // be that of its own column: a "Y..." in the X column goes on to be read as a number,
            // and fails.
            if (t.isEmpty() || (g >= grX && g <= grN && t.startsWith(QLatin1Char("XYZLMN"[g - grX]))))
                continue;
            Extended v = 0;
            // v means nothing when the reading fails, so the comparison below is skipped.
            if (!lire_nombre(t, v)) {
                ADD_FAILURE() << "etape " << etape << " texte illisible " << k << " " << g << " " << t.toStdString()
                              << "\n" << trace();
                continue;
            }
            // Values under 1 count as 1: the logarithm below never meets zero, and the tolerance
            // stays absolute for small numbers.
            const long double m = std::max(1.0L, std::fabs(valeurs_action[k][g]));
            // The tolerance grows with the power of ten of the value. With p = 2, a value of 5
            // gives 0.00051 × 1 × 10 = 0.0051, and 250 gives 0.00051 × 100 × 10 = 0.51: the
            // display is held to p + 1 significant digits.
            if (std::fabs(v - valeurs_action[k][g]) > ecart * std::pow(10.0L, std::floor(std::log10(m))) * 10)
                ADD_FAILURE() << "etape " << etape << " action " << k << " grandeur " << g << " texte "
                              << t.toStdString() << " valeur " << double(valeurs_action[k][g]) << " precision " << p
                              << "\n" << trace();
        }
        const TTextesAction &t = textes_action[k];
        // The six components in the order X to N, then the letter of the reduction point, or a
        // blank when there is none: "0/100/0/0/0/0A".
        const QString h = QStringList({t[grX], t[grY], t[grZ], t[grL], t[grM], t[grN]}).join(QLatin1Char('/'))
                          + (lettre_point_reduction[k].isEmpty() ? QStringLiteral(" ") : lettre_point_reduction[k]);
        // The hint of a hidden symbol is not compared.
        if (Form1->symboles_composantes[k]->isVisible() && Form1->symboles_composantes[k]->hint() != h)
            ADD_FAILURE() << "etape " << etape << " symbole " << k << " " << Form1->symboles_composantes[k]->hint().toStdString()
                          << " / " << h.toStdString() << "\n" << trace();
    }
    // The name is relative, so this is the file in the seed's own directory. When it cannot be
    // opened, the check is left out without a failure.
    QFile m(QStringLiteral("memo"));
    if (m.open(QIODevice::ReadOnly)) {
        std::vector<TFicheAction> fiches;
        if (!decoder_etude(m.readAll(), fiches))
            ADD_FAILURE() << "etape " << etape << " memo illisible\n" << trace();
        else if (int(fiches.size()) != nb_actions + 1)
            ADD_FAILURE() << "etape " << etape << " memo " << fiches.size() << " fiches pour " << int(nb_actions) << "\n" << trace();
        else
            for (int k = 1; k <= nb_actions; ++k)
                for (int q = 0; q < nb_paires_fiche; ++q)
                    if (fiches[k].textes[q] != textes_action[k][ordre_fiche[q]]) {
                        ADD_FAILURE() << "etape " << etape << " memo texte " << k << " " << q << " "
                                      << fiches[k].textes[q].toStdString() << " / "
                                      << textes_action[k][ordre_fiche[q]].toStdString() << "\n" << trace();
                        // The first difference is enough: one shift in the file would otherwise
                        // report every text after it.
                        return;
                    }
    }
}

// After a resolution that left no unknown and reported nothing, the study is
// in equilibrium: the six sums at the origin vanish.
void verifier_equilibre(int etape)
{
    // A study of fewer than two actions is not judged, nor one that the resolution declared
    // impossible.
    if (resolution_impossible || nb_actions < 2)
        return;
    // A single unknown left anywhere ends the check without a failure, since the sums would mix
    // solved values with meaningless ones.
    for (int k = 1; k <= nb_actions; ++k)
        if (inconnue_X[k] || inconnue_Y[k] || inconnue_Z[k] || inconnue_L[k] || inconnue_M[k] || inconnue_N[k])
            return;
    // m is the scale of the study. Starting at 1, it keeps the tolerance at 1e-6 or more, even for
    // a study full of zeros.
    long double s[6] = {}, m = 1;
    for (int k = 1; k <= nb_actions; ++k) {
        const TValeursAction &v = valeurs_action[k];
        const long double x = v[grx], y = v[gry], z = v[grz], X = v[grX], Y = v[grY], Z = v[grZ];
        // Each action's moment is carried to the origin by adding the cross product of its point
        // and its force. For a beam with Y = 100 at x = 0, 100 at x = 100 and -200 at x = 50, Y
        // sums to 0 and N to 0 + 10000 - 10000 = 0.
        const long double t[6] = {X, Y, Z, v[grL] + y * Z - z * Y, v[grM] + z * X - x * Z, v[grN] + x * Y - y * X};
        for (int i = 0; i < 6; ++i)
            s[i] += t[i];
        // The products are measured one by one, before they cancel: the rounding error follows the
        // largest terms, not their sum. In the beam above, m reaches 10000 and a sum may be off by
        // 0.01.
        for (long double a : {X, Y, Z, v[grL], v[grM], v[grN], y * Z, z * Y, z * X, x * Z, x * Y, y * X})
            m = std::max(m, std::fabs(a));
    }
    for (int i = 0; i < 6; ++i)
        if (std::fabs(s[i]) > 1e-6L * m)
            ADD_FAILURE() << "etape " << etape << " pas d'equilibre : somme " << i << " = " << double(s[i]) << " (echelle "
                          << double(m) << ")\n" << journal.mid(std::max(0, int(journal.size()) - 40)).join("\n").toStdString();
}

template <class T> QList<T *> visibles(QWidget *racine)
{
    // Searches all levels below racine, not racine itself. A control whose panel is hidden counts
    // as hidden, so the random clicks go to controls in view.
    QList<T *> l;
    for (T *w : racine->findChildren<T *>())
        if (w->isVisible() && w->isEnabled())
            l << w;
    return l;
}

// Falls back on the class name, so that a line of the journal says something even for a control
// without a name.
QString nom(QObject *o) { return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName(); }

void pas(QRandomGenerator &r)
{
    // The editor takes the events whenever it is in view, the main window otherwise. The casts
    // give both branches one type.
    TFenetre *f = (Form2 && Form2->isVisible()) ? static_cast<TFenetre *>(Form2) : static_cast<TFenetre *>(Form1);
    // Out of 100 draws: 14 for menus, 20 for buttons, 10 for clicks in fields, 28 for typing, 10
    // for special keys, 8 for symbols and 10 for pictures. A branch that finds nothing to act on
    // returns, and the step is spent.
    const int choix = r.bounded(100);
    if (choix < 14) {
        QList<TElementMenu *> menus;
        // Only items that do something themselves: those with a submenu are passed over, and so
        // are four commands by name.
        for (TElementMenu *m : f->findChildren<TElementMenu *>())
            if (!m->menu() && m->enabled() && m->objectName() != QLatin1String("Quitter1")
                && m->objectName() != QLatin1String("Configurationdelimpression1")
                && m->objectName() != QLatin1String("Aide1") && m->objectName() != QLatin1String("Rubriquedaide1"))
                menus << m;
        if (menus.isEmpty())
            return;
        // bounded(n) draws from 0 to n - 1, which is why an empty list has to return before this
        // point.
        TElementMenu *m = menus[r.bounded(int(menus.size()))];
        journal << "menu " + nom(m);
        m->cliquer();
    } else if (choix < 34) {
        QList<QAbstractButton *> b = visibles<QAbstractButton>(f);
        b.erase(std::remove_if(b.begin(), b.end(), [](QAbstractButton *x) { return x->objectName() == QLatin1String("BitBtn4"); }), b.end());
        if (b.isEmpty())
            return;
        QAbstractButton *x = b[r.bounded(int(b.size()))];
        journal << "clic " + nom(x);
        simulation::cliquer(x);
    } else if (choix < 44) {
        QList<QLineEdit *> e = visibles<QLineEdit>(f);
        if (e.isEmpty())
            return;
        QLineEdit *x = e[r.bounded(int(e.size()))];
        journal << "champ " + nom(x);
        simulation::cliquer(x);
    } else if (choix < 72) {
        // Whole and decimal numbers with both separators, pieces of numbers such as "-" or "1e",
        // letters and a blank, so that fields also see entries that are not numbers yet. The table
        // is UTF-8 because of the "é".
        static const char *jeux[] = {"0", "1", "2", "5", "12", "-3", "45", "100", "250", "1,5", "0.5", "-", ",", ".",
                                     "A", "B", "C", "E", "O", "X", "z", "m", "é", " ", "90", "180", "270", "360", "999", "1e"};
        const QString t = QString::fromUtf8(jeux[r.bounded(int(std::size(jeux)))]);
        journal << "tape [" + t + "] dans " + (QApplication::focusWidget() ? nom(QApplication::focusWidget()) : QString("?"));
        // The text goes wherever the focus happens to be; the journal names that control, or "?"
        // when there is none.
        simulation::taper(t);
    } else if (choix < 82) {
        // Tab holds two of the six numbers, 1 and 5, so it comes up twice as often as the others.
        const int k = r.bounded(6);
        journal << "touche " + QString::number(k) + " dans " + (QApplication::focusWidget() ? nom(QApplication::focusWidget()) : QString("?"));
        switch (k) {
        case 0: simulation::entree(); break;
        case 1: simulation::tab(); break;
        case 2: simulation::echap(); break;
        case 3: simulation::touche(Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8))); break;
        case 4: simulation::touche(Qt::Key_Delete); break;
        case 5: simulation::tab(); break;
        }
    } else if (choix < 90) {
        // A symbol of the main window, left or right button.
        if (f != Form1 || nb_actions == 0)
            return;
        // Shifts the draw to 1..nb_actions, the numbering of the symbol tables.
        const int k = 1 + r.bounded(int(nb_actions));
        QWidget *s = r.bounded(2) ? static_cast<QWidget *>(Form1->symboles_composantes[k])
                                  : static_cast<QWidget *>(Form1->symboles_bilan[k]);
        if (!s->isVisible())
            return;
        const bool droit = r.bounded(3) == 0;
        journal << QString("symbole %1 %2").arg(k).arg(droit ? "droit" : "gauche");
        simulation::cliquer(s, QPoint(-1, -1), droit ? Qt::RightButton : Qt::LeftButton);
    } else {
        // Pictures: the editor's drawing area (right click: the picker), the
        // picker's page, the gear pictures, the 3-D view.
        QList<TImage *> im = visibles<TImage>(f);
        if (im.isEmpty())
            return;
        TImage *x = im[r.bounded(int(im.size()))];
        // A picture of zero width or height still gives bounded() a positive limit.
        const QPoint p(r.bounded(std::max(1, x->width())), r.bounded(std::max(1, x->height())));
        // The second draw happens only for Image1, since && stops at the first false.
        const bool droit = x == Form2->Image1 && r.bounded(2);
        journal << QString("image %1 (%2,%3)%4").arg(nom(x)).arg(p.x()).arg(p.y()).arg(droit ? " droit" : "");
        // Image2 gets its press and release as two separate events; the other pictures are hovered
        // before the click, as a real pointer would do.
        if (x == Form2->Image2) {
            simulation::appuyer(x, p);
            simulation::relacher(x, p);
        } else {
            simulation::survoler(x, p);
            simulation::cliquer(x, p, droit ? Qt::RightButton : Qt::LeftButton);
        }
        // The markers of the gear panel.
        for (TPanel *m : {Form2->Panel7, Form2->Panel8, Form2->Panel9, Form2->Panel10})
            if (m->isVisible() && r.bounded(3) == 0) {
                // Each marker in view has one chance in three, and the loop stops at the first one
                // hovered: one step hovers one marker at most.
                journal << "survol " + nom(m);
                simulation::survoler(m);
                break;
            }
    }
}


// A whole number from -maxi to maxi, both included: for maxi = 300 the draw runs from 0 to 600,
// and 0 becomes "-300".
QString entier(QRandomGenerator &r, int maxi) { return QString::number(int(r.bounded(2 * maxi + 1)) - maxi); }

void saisir(TEdit *e, const QString &t)
{
    // Many fields come and go with the state of the editor, so a field that cannot be used is
    // passed over in silence and callers need no test of their own.
    if (!e->isVisible() || !e->isEnabled())
        return;
    // The order is a user's: click to take the focus, type, then Tab to leave, which lets the
    // field finish its entry before the next one is touched.
    simulation::cliquer(e);
    // Setting SINGE_EDITEUR adds the state of the fields to the journal. These lines draw nothing
    // from the generator, so the run stays the same with or without them.
    if (qEnvironmentVariableIsSet("SINGE_EDITEUR"))
        journal << QString("    focus %1 actif %2 texte [%3] modif %4 maj %5").arg(QApplication::focusWidget() ? nom(QApplication::focusWidget()) : "?")
                       .arg(Form2 && Form2->controle_actif() ? nom(Form2->controle_actif()) : "?").arg(e->text()).arg(saisie_modifiee).arg(mise_a_jour_auto);
    simulation::taper(t);
    if (qEnvironmentVariableIsSet("SINGE_EDITEUR"))
        journal << QString("    tape texte [%1] modif %2 maj %3").arg(e->text()).arg(saisie_modifiee).arg(mise_a_jour_auto);
    simulation::tab();
    // Puts each text beside the value kept for it. arg() fills the lowest number left, so t and
    // the field's name, passed last, go to %15 and %16 although these come first in the line.
    if (qEnvironmentVariableIsSet("SINGE_EDITEUR") && Form2 && Form2->isVisible())
        journal << QString("    saisi [%15] dans %16 [RXT %1 X %2 | RYT %3 Y %4 | Rzt %5 Z %6 | OMRT %7 %8 teta %9 %10 phi %11 %12 maj %13 modif %14]")
                       .arg(Form2->RXT->text()).arg(double(saisie_X)).arg(Form2->RYT->text()).arg(double(saisie_Y))
                       .arg(Form2->Rzt->text()).arg(double(saisie_Z)).arg(Form2->OMRT->text()).arg(double(saisie_normeR))
                       .arg(Form2->tetaRt->text()).arg(double(saisie_tetaR)).arg(Form2->phiRt->text()).arg(double(saisie_phiR))
                       .arg(mise_a_jour_auto).arg(saisie_modifiee).arg(t).arg(nom(e));
}

// A whole action typed in the editor, components known, unknown or zero.
void macro_action(QRandomGenerator &r)
{
    // With the editor closed, opens it the way the current screen allows: the button of the
    // welcome screen if it is there, else the menu. Already open, the editor is filled in as it
    // stands.
    if (!(Form2 && Form2->isVisible())) {
        if (Form1->BitBtn5->isVisible()) {
            journal << "macro accueil nouvelle etude";
            simulation::cliquer(Form1->BitBtn5);
        } else if (Form1->Ajouter1->enabled()) {
            journal << "macro ajouter";
            Form1->Ajouter1->cliquer();
        }
    }
    // Neither way is sure to open the editor, and everything below needs it.
    if (!(Form2 && Form2->isVisible()))
        return;
    TForm2 *e = Form2;
    // A letter from A to H, used both for the place and for its point. With eight letters, several
    // actions often share one.
    const QString lettre(QChar(u'A' + r.bounded(8)));
    journal << "macro action " + lettre;
    saisir(e->localisation, lettre);
    saisir(e->dequoi, QStringLiteral("s%1").arg(r.bounded(5)));
    saisir(e->surquoi, QStringLiteral("poutre"));
    saisir(e->pointr, lettre);
    // An empty coordinate is always filled. One that already has a text is typed over one time in
    // three only, so points already known are mostly kept.
    for (TEdit *c : {e->Xpt, e->Ypt, e->Zpt})
        if (c->text().isEmpty() || r.bounded(3) == 0)
            saisir(c, r.bounded(3) == 0 ? QStringLiteral("0") : entier(r, 300));
    for (TEdit *c : {e->RXT, e->RYT, e->Rzt, e->Mxt, e->Myt, e->Mzt}) {
        // Out of six: one leaves the field alone, two type zero and three type a number up to 2000
        // either way. Both solvable and impossible studies come out of this mix.
        const int k = r.bounded(6);
        if (k == 0)
            continue;   // unknown
        saisir(c, k <= 2 ? QStringLiteral("0") : entier(r, 2000));
    }
    // Now and then the magnitude or an angle is typed after the components, so that both ways of
    // giving a force meet in one action.
    if (r.bounded(5) == 0)
        saisir(e->OMRT, QString::number(r.bounded(500)));
    if (r.bounded(6) == 0)
        saisir(e->tetaRt, QString::number(r.bounded(360)));
    if (r.bounded(6) == 0)
        saisir(e->phiRt, QString::number(r.bounded(360)));
    journal << "macro valider";
    // The result is not looked at: if the editor stays open, the following steps carry on inside
    // it.
    simulation::cliquer(e->BitBtn1);
}

// "autre point ?": a letter and three coordinates, then its button.
void entrer_autre_point(QRandomGenerator &r)
{
    // One click only: each Enter must then bring the focus to the next field, since the texts are
    // typed without naming one. The three numbers lie between -200 and 200.
    simulation::cliquer(Form1->nouveau_point2);
    simulation::taper(QString(QChar(u'A' + r.bounded(10))));
    simulation::entree();
    for (int i = 0; i < 3; ++i) {
        simulation::taper(entier(r, 200));
        simulation::entree();
    }
    simulation::cliquer(Form1->BitBtn3);
}

void macro_pfs(QRandomGenerator &r)
{
    // A refused command leaves no trace in the journal and ends the macro there; the other macros
    // that start from a menu do the same.
    if (!Form1->PFS->cliquer())
        return;
    journal << "macro pfs";
    if (!Form1->Panel9->isVisible())
        return;
    QList<TBoutonRadio *> b;
    // The radio buttons are numbered from 1 to 12, and only those in view are on offer.
    for (int i = 1; i <= 12; ++i)
        if (Form1->RadioButton[i]->isVisible())
            b << Form1->RadioButton[i];
    if (!b.isEmpty()) {
        TBoutonRadio *x = b[r.bounded(int(b.size()))];
        journal << "  choix " + x->text();
        simulation::cliquer(x);
    }
    // Clicked even when there was no choice to make, which tries the panel with whatever it had
    // selected.
    simulation::cliquer(Form1->BitBtn2);
    // The choice just validated may ask for a point of its own; both the panel and the mode must
    // say so before the fields are filled.
    if (Form1->Panel4->isVisible() && mode_autre_point) {
        journal << "  autre point";
        entrer_autre_point(r);
    }
}

void macro_regroupement(QRandomGenerator &r)
{
    if (!Form1->Regrouper1->cliquer())
        return;
    journal << "macro regrouper";
    // Each box in view has one chance in two, so the selection may be empty, partial or complete.
    for (int i = 1; i <= 12; ++i)
        if (Form1->Box[i]->isVisible() && r.bounded(2))
            simulation::cliquer(Form1->Box[i]);
    simulation::cliquer(Form1->BitBtn2);
    // The mode tells whether the selection was accepted; without it there is no point to choose.
    if (!mode_regroupement_point)
        return;
    // Tries the P.F.S. command in the middle of the regrouping. It may be refused or change the
    // mode, hence the second test of the mode just below.
    macro_pfs(r);
    if (mode_regroupement_point) {
        QList<TBoutonRadio *> b;
        for (int i = 1; i <= 12; ++i)
            if (Form1->RadioButton[i]->isVisible())
                b << Form1->RadioButton[i];
        if (!b.isEmpty())
            simulation::cliquer(b[r.bounded(int(b.size()))]);
        // The same button validates the boxes, then the point: what it does depends on the mode
        // under way.
        simulation::cliquer(Form1->BitBtn2);
        if (mode_autre_point) {
            entrer_autre_point(r);
        }
    }
}

void macro_changement_point(QRandomGenerator &r)
{
    // The symbols are in the main window, so the editor must be closed, and there must be at least
    // one action to draw from.
    if (nb_actions == 0 || (Form2 && Form2->isVisible()))
        return;
    const int k = 1 + r.bounded(int(nb_actions));
    if (!Form1->symboles_composantes[k]->isVisible())
        return;
    journal << QString("macro changement de point %1").arg(k);
    simulation::cliquer(Form1->symboles_composantes[k], QPoint(-1, -1), Qt::RightButton);
    // The right click may be refused; the mode, not the click, tells whether the fields are ready.
    if (!mode_changement_point)
        return;
    simulation::taper(QString(QChar(u'A' + r.bounded(10))));
    simulation::entree();
    for (int i = 0; i < 3; ++i) {
        simulation::taper(r.bounded(3) == 0 ? QStringLiteral("0") : entier(r, 200));
        simulation::entree();
    }
    // One time in four the mode is left open on purpose, so that later steps act on top of it;
    // verifier() then limits itself to its first checks. With Button2 in view, half the runs
    // validate and the remaining quarter quit.
    if (r.bounded(4) == 0)
        return;   // left waiting
    if (Form1->Button2->isVisible() && r.bounded(3)) {
        journal << "  valider la modification";
        simulation::cliquer(Form1->Button2);
    } else {
        journal << "  quitter";
        simulation::cliquer(Form1->Button3);
    }
}

void macro_echelle(QRandomGenerator &r)
{
    TElementMenu *m[] = {Form1->distancesur10, Form1->distancepar10, Form1->forcesur10, Form1->forcepar10};
    TElementMenu *c = m[r.bounded(4)];
    if (!c->cliquer())
        return;
    journal << "macro echelle " + nom(c);
    // Two times in three the units are validated at once. Otherwise the panel stays open for the
    // next steps to run into.
    if (r.bounded(3) && Form1->BitBtn1->isVisible()) {
        journal << "  valider unites";
        simulation::cliquer(Form1->BitBtn1);
    }
}

void macro_impression(QRandomGenerator &r)
{
    if (!Form1->Imprimer1->cliquer())
        return;
    journal << "macro imprimer";
    if (!Form1->Panel6->isVisible())
        return;
    // j is declared before sortie, which holds its address, and is therefore destroyed after it.
    // While sortie exists, the printed output is recorded in j.
    TJournalImpression j;
    imprimante::TSortieImpression sortie(QString{}, &j);
    // The answer must be waiting before Button4 is clicked, because the dialog takes it during
    // that click.
    if (dialogues::TScenario::courant())
        dialogues::TScenario::courant()->resultat_dialogue(QDialog::Accepted);
    // Each box in view is flipped one time in five, so most runs print nearly the default
    // selection.
    for (int i = 1; i <= 6; ++i)
        if (r.bounded(5) == 0 && Form1->CheckBox[i]->isVisible())
            simulation::cliquer(Form1->CheckBox[i]);
    simulation::cliquer(Form1->Button4);
    // Only the traces of kind ecrit are searched: they carry the text put on paper.
    for (const TTraceImpression &t : j)
        if (t.genre == TTraceImpression::ecrit
            && (t.texte.contains(QLatin1String("nan"), Qt::CaseInsensitive) || t.texte.contains(QLatin1String("inf"), Qt::CaseInsensitive)))
            ADD_FAILURE() << "texte imprime : " << t.texte.toStdString();
    // The panel may still be there after printing; it is closed so that the next step starts from
    // the main screen.
    if (Form1->Panel6->isVisible())
        simulation::cliquer(Form1->Button5);
}

void macro_fichier(QRandomGenerator &r)
{
    if (nb_actions == 0 || !Form1->Enregistrersous1->enabled())
        return;
    // Three names only, so later saves of a seed write over earlier files.
    const QString f = QStringLiteral("singe%1.dat").arg(r.bounded(3));
    journal << "macro enregistrer puis ouvrir " + f;
    dialogues::TScenario *s = dialogues::TScenario::courant();
    // The file is chosen before the command runs, because the command takes the answer during the
    // click. The opening below needs an answer of its own for the same reason.
    s->choisir_fichier(f);
    if (!Form1->Enregistrersous1->cliquer())
        return;
    // Half the time the study is closed first; otherwise the file is opened over the study in
    // place.
    if (r.bounded(2))
        Form1->Fermer1->cliquer();
    s->choisir_fichier(f);
    Form1->Ouvrir1->cliquer();
}

void macro_modifier(QRandomGenerator &r)
{
    // With the editor already open there is no symbol to click, so a whole action is typed
    // instead.
    if (Form2 && Form2->isVisible()) {
        macro_action(r);
        return;
    }
    if (nb_actions == 0)
        return;
    const int k = 1 + r.bounded(int(nb_actions));
    if (!Form1->symboles_composantes[k]->isVisible())
        return;
    journal << QString("macro modifier %1").arg(k);
    simulation::cliquer(Form1->symboles_composantes[k]);
    if (!(Form2 && Form2->isVisible()))
        return;
    TEdit *champs[] = {Form2->Xpt, Form2->Ypt, Form2->Zpt, Form2->RXT, Form2->RYT, Form2->Rzt,
                       Form2->Mxt, Form2->Myt, Form2->Mzt, Form2->OMRT, Form2->tetaRt, Form2->phiRt};
    // Two fields, possibly the same one twice. One time in three Delete is pressed just after the
    // click; otherwise the whole text is selected, so that the new number replaces it.
    for (int i = 0; i < 2; ++i) {
        TEdit *c = champs[r.bounded(12)];
        simulation::cliquer(c);
        if (r.bounded(3) == 0)
            simulation::touche(Qt::Key_Delete);
        else {
            c->selectAll();
            simulation::taper(entier(r, 300));
        }
        simulation::tab();
    }
    // One time in four a command of the editor's menus, for the display or the scale, falls
    // between the typing and the validation.
    if (r.bounded(4) == 0) {
        TElementMenu *m[] = {Form2->ch11, Form2->ch12, Form2->ch13, Form2->ch14, Form2->distance2sur10,
                             Form2->distance2par10, Form2->force2sur10, Form2->force2par10};
        TElementMenu *x = m[r.bounded(8)];
        journal << "  menu " + nom(x);
        x->cliquer();
    }
    journal << "  valider";
    simulation::cliquer(Form2->BitBtn1);
}

void macro_aide(QRandomGenerator &r)
{
    if (!(Form2 && Form2->isVisible()))
        return;
    if (r.bounded(2)) {
        journal << "macro selecteur";
        // The right click on the drawing area opens the picker; Button1 then turns its pages, from
        // none to three times.
        simulation::cliquer(Form2->Image1, QPoint(300, 500), Qt::RightButton);
        for (int i = r.bounded(4); i > 0; --i)
            simulation::cliquer(Form2->Button1);
        // Page 3 is given an angle, from 0 to 45, before anything is picked on it.
        if (page_modele == 3) {
            simulation::cliquer(Form2->alpha);
            simulation::taper(QString::number(r.bounded(46)));
        }
        const QPoint p(r.bounded(730), r.bounded(385));
        journal << QString("  page %1 (%2,%3)").arg(page_modele).arg(p.x()).arg(p.y());
        simulation::appuyer(Form2->Image2, p);
        simulation::relacher(Form2->Image2, p);
        // If the random point picked nothing, the picker is still up: Escape leaves it.
        if (Form2->Panel5->isVisible())
            simulation::echap(Form2->Image2);
    } else {
        const int genres[] = {5, 15, 16, 35, 45, 46, 47, 48};
        const int g = genres[r.bounded(8)];
        journal << QString("macro engrenage %1").arg(g);
        simulation::cliquer(Form2->image_engrenage(g));
        // Two times in three each value is typed: 1 to 500 for CT, 10 to 39 for beta, 10 to 79 for
        // delta. The last two are shown only for some gears.
        if (r.bounded(3))
            saisir(Form2->CT, QString::number(1 + r.bounded(500)));
        if (Form2->beta->isVisible() && r.bounded(3))
            saisir(Form2->beta, QString::number(10 + r.bounded(30)));
        if (Form2->delta->isVisible() && r.bounded(3))
            saisir(Form2->delta, QString::number(10 + r.bounded(70)));
        TPanel *m[] = {Form2->Panel7, Form2->Panel8, Form2->Panel9, Form2->Panel10};
        // The hover comes before the search because it can change which pictures are in view. A
        // hidden marker may be drawn too.
        simulation::survoler(m[r.bounded(4)]);
        QList<TImage *> im;
        // Not every number has a picture, hence the test of the pointer. The positions to choose
        // from are recognised by their width of 260.
        for (int n = 7; n <= 90; ++n)
            if (TImage *x = Form2->image_engrenage(n))
                if (x->isVisible() && x->width() == 260)
                    im << x;
        if (!im.isEmpty()) {
            TImage *x = im[r.bounded(int(im.size()))];
            journal << "  position " + nom(x);
            simulation::cliquer(x);
        }
    }
}

TEST(Singe, Hasard)
{
    // An unset or unreadable variable reads as 0, hence the defaults of 3 seeds and 300 steps,
    // from seed 0. SINGE_PREMIERE=7 with SINGE_GRAINES=1 plays seed 7 alone.
    const int graines = qEnvironmentVariableIntValue("SINGE_GRAINES") > 0 ? qEnvironmentVariableIntValue("SINGE_GRAINES") : 3;
    const int premiere = qEnvironmentVariableIntValue("SINGE_PREMIERE");
    const int etapes = qEnvironmentVariableIntValue("SINGE_ETAPES") > 0 ? qEnvironmentVariableIntValue("SINGE_ETAPES") : 300;
    for (int graine = premiere; graine < premiere + graines; ++graine) {
        // All chance comes from this one generator, so a seed gives the same draws as long as the
        // code draws in the same order. Adding or removing a single bounded() call changes
        // everything after it.
        QRandomGenerator r{quint32(graine)};
        QDir(dossier_de_test()).mkpath(QString::number(graine));
        // Each seed works in a directory of its own, so its "memo" and saved studies do not meet
        // another seed's. The directory has to exist before it can become the current one.
        QDir::setCurrent(QDir(dossier_de_test()).filePath(QString::number(graine)));
        journal.clear();
        journal << QString("graine %1").arg(graine);
        // Messages are accepted and not judged here: random events provoke plenty of them. The
        // scenario is in place before the program starts and is destroyed after it has stopped.
        dialogues::TScenario scenario{[](const QString &) {}};
        scenario.accepter_messages(true);
        demarrer();
        for (int i = 0; i < etapes; ++i) {
            // Keeps one answer ready for a question that may come during the step. It is drawn
            // anew only once used, and "non" has two chances in six.
            if (scenario.reponses_restantes() == 0) {
                const TReponse rep[] = {TReponse::oui, TReponse::non, TReponse::non, TReponse::abandonner,
                                        TReponse::ok, TReponse::annuler};
                scenario.repondre(rep[r.bounded(6)]);
            }
            if (r.bounded(40) == 0)
                scenario.resultat_dialogue(QDialog::Rejected);
            // One number picks the macro, and the widths of the ranges are the weights: 18 in 100
            // for a whole action, 6 for a resolution, 25 for a single random event. With the
            // editor in view, 18 to 56 and 72 to 74 become 80, and single events rise to 67 in
            // 100.
            int m = r.bounded(100);
            // The editor covers the main window: only its own commands then.
            if (Form2 && Form2->isVisible() && m >= 18 && m < 75 && !(m >= 57 && m < 72))
                m = 80;
            if (m < 18) macro_action(r);
            else if (m < 26) macro_pfs(r);
            else if (m < 32) {
                // The unknowns are counted before the command, since solving clears their flags.
                // With none to solve, the study is as it was typed and has no reason to balance.
                int avant = 0;
                for (int k = 1; k <= nb_actions; ++k)
                    avant += inconnue_X[k] + inconnue_Y[k] + inconnue_Z[k] + inconnue_L[k] + inconnue_M[k] + inconnue_N[k];
                if (Form1->Rsolution1->cliquer()) {
                    journal << "macro resolution";
                    if (avant > 0)
                        verifier_equilibre(i);
                }
            }
            else if (m < 37) macro_regroupement(r);
            else if (m < 43) macro_changement_point(r);
            else if (m < 48) macro_echelle(r);
            else if (m < 51) { TElementMenu *c[] = {Form1->ch1, Form1->ch2, Form1->ch3, Form1->ch4}; TElementMenu *x = c[r.bounded(4)]; if (x->cliquer()) journal << "macro " + nom(x); }
            else if (m < 54) macro_impression(r);
            else if (m < 57) macro_fichier(r);
            else if (m < 64) macro_modifier(r);
            else if (m < 72) macro_aide(r);
            else if (m < 75) { if (Form1->Visualiser1->cliquer()) { journal << "macro visualiser"; simulation::cliquer(Form1->Image2, QPoint(580, 20)); } }
            else pas(r);
            // A hidden main window means that the program has ended; it is stopped properly and
            // started again, and the seed goes on with the same generator and journal.
            if (!Form1->isVisible()) {
                journal << "redemarrage";
                arreter_programme();
                demarrer();
            }
            // The same picture of the fields as in saisir(), taken after the step; "modif" shows
            // modification_action here, and saisie_modifiee there.
            if (qEnvironmentVariableIsSet("SINGE_EDITEUR") && Form2 && Form2->isVisible())
                journal << QString("    [RXT %1 X %2 | RYT %3 Y %4 | Rzt %5 Z %6 | OMRT %7 %8 teta %9 %10 phi %11 %12 maj %13 modif %14]")
                               .arg(Form2->RXT->text()).arg(double(saisie_X)).arg(Form2->RYT->text()).arg(double(saisie_Y))
                               .arg(Form2->Rzt->text()).arg(double(saisie_Z)).arg(Form2->OMRT->text()).arg(double(saisie_normeR))
                               .arg(Form2->tetaRt->text()).arg(double(saisie_tetaR)).arg(Form2->phiRt->text()).arg(double(saisie_phiR))
                               .arg(mise_a_jour_auto).arg(modification_action);
            verifier(i);
            // Stops at the first step that fails, so the journal ends close to the event at fault
            // and later failures do not bury it.
            if (::testing::Test::HasFailure())
                break;
        }
        std::cerr << "graine " << graine << " nb_actions " << int(nb_actions) << "\n";
        if (qEnvironmentVariableIsSet("SINGE_JOURNAL"))
            std::cerr << journal.join("\n").toStdString() << "\n";
        // Reached after a failure as well, because the loop above is left with a break: the
        // program is stopped before the scenario goes out of scope.
        arreter_programme();
        if (::testing::Test::HasFailure())
            break;
    }
}

} // namespace
