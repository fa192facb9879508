#include "programme.h"

#include "study/travail.h"
#include "study/variables.h"

#include "editor/Unit2.h"
#include "mainwindow/Unit1.h"

#include "plateforme/plateforme.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

static void charger_ressources()
{
    // The help pages live in the windows' library.
    Q_INIT_RESOURCE(kinovar);
}

// Qt's own dialogs (the file dialogs, their messages) speak French, as the
// program does. Without the translation files they stay in English.
static void charger_traductions_qt()
{
    static QPointer<QTranslator> traduction;
    if (traduction)
        return;
    traduction = new QTranslator(QCoreApplication::instance());
    if (traduction->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traduction);
}

void kinovar_demarrer()
{
    charger_ressources();
    charger_traductions_qt();
    // The application's title is the layer's titre_application, the caption of
    // the plain messages.
    TApplication::instance();
    // The main window's own first values.
    precision_affichage = 1;
    tolerance = 1e-6L;
    nom_fichier_etude.clear();
    attente_premiere_touche = true;
    premier_lancement = true;
    // "memo" in the current folder, or in memory when the folder cannot hold
    // it: said once, rather than an error at every command.
    const bool dossier_de_travail = ouvrir_dossier_de_travail();
    // The main window is shown while it is created, before the editor exists:
    // its first show resets the study and shows the welcome screen.
    Form1 = new TForm1;
    Form1->montrer();
    Form2 = new TForm2;
    if (!dossier_de_travail)
        dialogues::boite(texte_dossier_de_travail_refuse(), legende_dossier_de_travail_refuse(),
                         dialogues::TIcone::attention);
}
