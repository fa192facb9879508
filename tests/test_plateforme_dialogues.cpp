// The dialogs, their test seam and the error edge of the handlers.
#include "plateforme/plateforme.h"
#include "plateforme/simulation.h"
#include "study/erreurs.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace dialogues;

namespace {

// Replaces the user's answers to dialogs with a scripted queue, then checks what was asked and
// what came back. A dialog takes the next answer; when there is none, or it does not suit, the
// scenario reports through its callback and the call still returns. The fixture collects these
// reports in a list instead of failing, so that the tests can check the reporting itself. Later
// tests throw from event handlers and expect one error box, and the last runs real message boxes
// with no scenario, answered by timers.
struct Seam : ::testing::Test {
    // Declared before the scenario, so it exists before the callback that writes to it and
    // outlives it.
    QStringList echecs;
    TScenario scenario{[this](const QString &m) { echecs << m; }};
};

TEST_F(Seam, ReponsesScriptees)
{
    // The answers are used in the order they were queued, one for each dialog, so the same
    // question gets two different replies.
    scenario.repondre(TReponse::non).repondre(TReponse::abandonner);
    EXPECT_EQ(confirmer("Abandonner la procédure sans mémoriser ?", TIcone::attention,
                        {TReponse::non, TReponse::abandonner}, TReponse::non),
              TReponse::non);
    EXPECT_EQ(confirmer("Abandonner la procédure sans mémoriser ?", TIcone::attention,
                        {TReponse::non, TReponse::abandonner}, TReponse::non),
              TReponse::abandonner);
    ASSERT_EQ(scenario.demandes().size(), 2);
    const TDemande &d = scenario.demandes()[0];
    EXPECT_EQ(d.forme, TForme::confirmation);
    // The caller gives no title for a confirmation: the icon decides it, here the warning one.
    EXPECT_EQ(d.legende, "Avertissement");
    EXPECT_EQ(d.texte, "Abandonner la procédure sans mémoriser ?");
    EXPECT_EQ(d.boutons, QList<TReponse>({TReponse::non, TReponse::abandonner}));
    EXPECT_EQ(d.defaut, TReponse::non);
    EXPECT_TRUE(echecs.isEmpty());
    // Reaching zero shows that no scripted answer was left unused.
    EXPECT_EQ(scenario.reponses_restantes(), 0);
}

TEST_F(Seam, TroisFormes)
{
    scenario.ok().ok().repondre(TReponse::oui);
    boite("Pas plus de 12 caractères !", " Limiter votre texte ", TIcone::information);
    message("Pas plus de 12 chiffres");
    EXPECT_EQ(confirmer("Voulez-vous quitter ?", TIcone::confirmation, {TReponse::oui, TReponse::non},
                        TReponse::non, QPoint(250, 300)),
              TReponse::oui);
    ASSERT_EQ(scenario.demandes().size(), 3);
    EXPECT_EQ(scenario.demandes()[0].forme, TForme::boite);
    EXPECT_EQ(scenario.demandes()[0].legende, " Limiter votre texte ");
    EXPECT_EQ(scenario.demandes()[0].icone, TIcone::information);
    EXPECT_EQ(scenario.demandes()[1].forme, TForme::message);
    // A plain message takes a fixed title, whereas boite() keeps the one it is given, blanks
    // included.
    EXPECT_EQ(scenario.demandes()[1].legende, "Kinovar Version windows95 98 , NT");
    EXPECT_EQ(scenario.demandes()[2].legende, "Confirmation");
    EXPECT_EQ(scenario.demandes()[2].position, QPoint(250, 300));
    EXPECT_TRUE(echecs.isEmpty());
}

TEST_F(Seam, DialogueInattenduEchoueSansBloquer)
{
    // No answer left: the test is told, the dialog is recorded, the default
    // (safe) button comes back.
    EXPECT_EQ(confirmer("Modifier les valeurs enregistrées ?", TIcone::attention,
                        {TReponse::oui, TReponse::non}, TReponse::non),
              TReponse::non);
    message("inattendu");
    // The question and the message are each reported once, and both are still recorded as
    // requests.
    ASSERT_EQ(echecs.size(), 2);
    EXPECT_TRUE(echecs[0].contains("Modifier les valeurs enregistrées ?"));
    EXPECT_EQ(scenario.textes(), QStringList({"Modifier les valeurs enregistrées ?", "inattendu"}));
}

TEST_F(Seam, ReponseQuiNeConvientPas)
{
    scenario.repondre(TReponse::oui);
    // A message can only be answered by OK, so the scripted yes is reported as a failure.
    message("OK seulement");
    EXPECT_EQ(echecs.size(), 1);
    scenario.choisir_fichier("a.dat");
    // The unsuitable yes was used up by the message; had it stayed in the queue, it would have
    // answered this question. The file name met instead does not suit either, so the default comes
    // back.
    EXPECT_EQ(confirmer("?", TIcone::confirmation, {TReponse::oui, TReponse::non}, TReponse::non),
              TReponse::non);
    EXPECT_EQ(echecs.size(), 2);
}

TEST_F(Seam, MessagesAutomatiques)
{
    // This covers dialogs that have nothing to decide; a question still takes its answer from the
    // queue.
    scenario.accepter_messages(true);
    message("un");
    boite("deux", "L");
    EXPECT_TRUE(echecs.isEmpty());
    EXPECT_EQ(scenario.textes(), QStringList({"un", "deux"}));
    // Questions still need their answer.
    confirmer("trois", TIcone::confirmation, {TReponse::oui, TReponse::non}, TReponse::non);
    EXPECT_EQ(echecs.size(), 1);
}

TEST_F(Seam, DialoguesDeFichiers)
{
    scenario.choisir_fichier("essai.dat").annuler_fichier().choisir_fichier("b.dat");
    // A cancelled dialog gives an empty optional, which value_or turns into an empty string, so a
    // wrong result fails the comparison instead of throwing.
    EXPECT_EQ(ouvrir_fichier("Ouvrir", "*.dat").value_or(""), "essai.dat");
    EXPECT_FALSE(ouvrir_fichier("Ouvrir", "*.dat").has_value());
    EXPECT_EQ(enregistrer_fichier("Enregistrer", "*.dat", "essai").value_or(""), "b.dat");
    EXPECT_EQ(scenario.demandes()[2].forme, TForme::enregistrer_fichier);
    // For a save dialog, the recorded text is the suggested file name.
    EXPECT_EQ(scenario.demandes()[2].texte, "essai");
    EXPECT_FALSE(ouvrir_fichier("Ouvrir", "*.dat").has_value());   // unexpected
    EXPECT_EQ(echecs.size(), 1);
}

TEST_F(Seam, AutreDialogueModal)
{
    QDialog d;
    d.setWindowTitle("Imprimer");
    scenario.resultat_dialogue(QDialog::Accepted);
    EXPECT_EQ(executer(d, "impression"), QDialog::Accepted);
    // The single scripted result is spent by now, so this run is reported and comes back as
    // rejected.
    EXPECT_EQ(executer(d, "impression"), QDialog::Rejected);
    EXPECT_EQ(echecs.size(), 1);
}

// ---- the error edge ------------------------------------------------------

TEST_F(Seam, ErreurESArreteLeGestionnaireEtSAfficheUneFois)
{
    // Stands for the user closing the error box; without it the box itself would be reported as
    // unexpected.
    scenario.ok();
    TFenetre f;
    auto *a = new TEdit(f.client());
    auto *b = new TEdit(f.client());
    b->move(0, 30);
    f.montrer();
    f.focaliser(a);
    bool suite = false;
    // The error starts in b's handler, which runs inside a's, so it has to cross two handlers.
    b->OnChange = [] { throw ErreurES(es_ecriture_disque, "memo"); };
    a->OnExit = [&] {
        b->setText("1");   // its Change fails: the whole Exit stops
        suite = true;
    };
    // Moves the focus from a to b, which runs a's OnExit and through it the failing change.
    simulation::tab();
    EXPECT_FALSE(suite);
    // A single box for two nested handlers: the inner one lets the error through, and it is shown
    // once at the outer edge.
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_EQ(scenario.demandes()[0].legende, "Erreur");
    EXPECT_EQ(scenario.demandes()[0].icone, TIcone::erreur);
    EXPECT_EQ(scenario.demandes()[0].texte, ErreurES(es_ecriture_disque, "memo").message());
    EXPECT_TRUE(echecs.isEmpty());
    // The focus move itself went through.
    EXPECT_EQ(f.controle_actif(), b);
}

TEST_F(Seam, GardeSurCommandeDeMenuEtMinuterie)
{
    scenario.ok().ok();
    TFenetre f;
    TElementMenu *m = f.ajouter_commande("Enregistrer1", "&Enregistrer");
    m->OnClick = [] { throw ErreurES(es_acces_refuse, "a.dat"); };
    // The result tells that the command was run, not that its handler succeeded.
    EXPECT_TRUE(m->cliquer());
    TTimer t(&f);
    t.OnTimer = [] { throw ErreurES(es_fichier_introuvable, "param.dat"); };
    // The error must stop at the timer's edge too: the box is shown and the call returns normally.
    t.declencher();
    EXPECT_EQ(scenario.demandes().size(), 2);
    EXPECT_TRUE(echecs.isEmpty());
}

// ---- the real dialogs ----------------------------------------------------

// Answers the box shown from inside its own loop.
void repondre_plus_tard(const QString &bouton)
{
    // A zero timer fires once the box's own event loop is running. The label is captured by value
    // because this function returns before that.
    QTimer::singleShot(0, [bouton] {
        auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!m)
            return;
        for (QAbstractButton *b : m->buttons())
            if (b->text() == bouton) {
                b->click();
                return;
            }
        // No button has this label: the box is closed so that its loop ends and the caller's check
        // can fail.
        m->close();
    });
    // Puts a limit on the wait: a modal window still open after three seconds is closed, so the
    // run does not hang.
    QTimer::singleShot(3000, [] {
        if (QWidget *m = QApplication::activeModalWidget())
            m->close();
    });
}

TEST(DialoguesReels, BoutonsFrancaisEtRetourALaFenetre)
{
    TFenetre f;
    f.resize(300, 200);
    f.montrer();
    QStringList vus;
    // Queued ahead of the answering timer, so that it reads the box before the click closes it.
    QTimer::singleShot(0, [&] {
        if (auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            for (QAbstractButton *b : m->buttons())
                vus << b->text();
            // The two button labels fill positions 0 and 1, so the default button lands at 2 and
            // the title at 3, as checked below.
            vus << m->defaultButton()->text() << m->windowTitle();
        }
    });
    repondre_plus_tard("Oui");
    EXPECT_EQ(confirmer("Données incomplètes !", TIcone::attention, {TReponse::oui, TReponse::abandonner},
                        TReponse::oui),
              TReponse::oui);
    // The order of the buttons may depend on the platform's style, so the labels are looked up
    // without regard to position.
    EXPECT_TRUE(vus.contains("Oui"));
    EXPECT_TRUE(vus.contains("Abandonner"));
    EXPECT_EQ(vus.value(2), "Oui");
    EXPECT_EQ(vus.value(3), "Avertissement");
    // Closing the box must give the activation back to the window that was active before it.
    EXPECT_EQ(QApplication::activeWindow(), &f);
    repondre_plus_tard("OK");
    message("Pas plus de 8 chiffres");
    EXPECT_EQ(QApplication::activeWindow(), &f);
}

} // namespace
