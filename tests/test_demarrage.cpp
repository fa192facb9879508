// The program starts through its own start function.
#include "plateforme/plateforme.h"
#include "plateforme/simulation.h"
#include "study/variables.h"
#include "tests/support/programme_demarre.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

class Demarrage : public ProgrammeDemarre {};

TEST_F(Demarrage, PremieresValeurs)
{
    EXPECT_EQ(precision_affichage, 1);
    EXPECT_EQ(tolerance, 1e-6L);
    // The first show ran the first reset: the first run is over, the first key
    // still awaited.
    EXPECT_FALSE(premier_lancement);
    EXPECT_TRUE(attente_premiere_touche);
    EXPECT_FALSE(QApplication::topLevelWidgets().isEmpty());
}

// Qt's own dialogs speak French once the program has started: the buttons of
// the file dialogs, and no English message for a name typed that does not
// exist (the program gives its own, after adding ".dat").
TEST_F(Demarrage, DialoguesDeFichiersEnFrancais)
{
    using dialogues::TForme;
    auto boutons = [](QFileDialog &d) {
        QStringList textes;
        for (QAbstractButton *b : d.findChild<QDialogButtonBox *>()->buttons())
            textes << b->text();
        textes.sort();
        return textes;
    };
    auto ouvrir = dialogues::construire_dialogue_fichier(TForme::ouvrir_fichier, QStringLiteral("Ouvrir"),
                                                        QStringLiteral("Etudes (*.dat)"));
    ouvrir->setDirectory(dossier_de_test());
    ouvrir->show();
    EXPECT_EQ(boutons(*ouvrir), QStringList({QStringLiteral("&Ouvrir"), QStringLiteral("Annuler")}));
    auto enregistrer = dialogues::construire_dialogue_fichier(
        TForme::enregistrer_fichier, QStringLiteral("Enregistrer"), QStringLiteral("Etudes (*.dat)"));
    enregistrer->show();
    EXPECT_EQ(boutons(*enregistrer), QStringList({QStringLiteral("&Enregistrer"), QStringLiteral("Annuler")}));
    EXPECT_TRUE(enregistrer->testOption(QFileDialog::DontConfirmOverwrite));
    garder_photo(ouvrir->grab().toImage(), QStringLiteral("dialogue_ouvrir.png"));

    // A name that does not exist, typed and validated with Enter.
    QStringList messages;
    QTimer fermer;
    QObject::connect(&fermer, &QTimer::timeout, [&] {
        if (auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            messages << m->text();
            m->reject();
        }
    });
    fermer.start(20);
    QLineEdit *nom = ouvrir->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(nom, nullptr);
    simulation::taper(nom, QStringLiteral("absent"));
    simulation::entree(nom);
    EXPECT_EQ(messages, QStringList());
    EXPECT_EQ(ouvrir->result(), QDialog::Accepted);
    EXPECT_EQ(ouvrir->selectedFiles(), QStringList({QDir(dossier_de_test()).filePath(QStringLiteral("absent"))}));
}
