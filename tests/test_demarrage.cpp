// The program starts through its own start function.
#include "mainwindow/images.h"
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


// The welcome pictures, whose pixels the build keeps, are those the program's
// drawing code makes, with the program's fonts.
TEST_F(Demarrage, ImagesDAccueilCommeDessinees)
{
    const std::pair<TImage *, ImageAccueil> images[] = {{Form1->Image6, ImageAccueil::poutre},
                                                        {Form1->Image7, ImageAccueil::solide_isole},
                                                        {Form1->Image8, ImageAccueil::torseur},
                                                        {Form1->Image9, ImageAccueil::liaison}};
    for (const auto &[image, quelle] : images) {
        ASSERT_TRUE(image->isVisible());
        EXPECT_EQ(image->image(), dessiner_image_accueil(quelle).convertToFormat(QImage::Format_RGB32))
            << image->objectName().toStdString();
    }
}

// What the start leaves hidden is made, or drawn, when it first shows: the
// About panel's texts, the 3-D view, the print panel's texts, the gear
// pictures; a gear picture is drawn when a kind or a marker shows it.
TEST_F(Demarrage, CeQuiEstCacheSeFaitALaPremiereMontree)
{
    for (const char *nom : {"Label34", "Image2", "Label48", "Label40", "TrackBar1"})
        EXPECT_EQ(Form1->findChild<QWidget *>(QLatin1String(nom)), nullptr) << nom;
    EXPECT_EQ(Form2->image_engrenage(7), nullptr);
    ASSERT_TRUE(Form2->image_engrenage(5));
    EXPECT_TRUE(Form2->image_engrenage(5)->dessin_en_attente());

    ASSERT_TRUE(Form1->Aproposde1->cliquer());
    ASSERT_NE(Form1->Label34, nullptr);
    EXPECT_TRUE(Form1->Label34->isVisible());
    EXPECT_EQ(Form1->findChild<QWidget *>(QStringLiteral("Label34")), Form1->Label34);
    simulation::cliquer(Form1->Panel16);

    // A new study opens the editor: its kind pictures are drawn, the gear
    // panel's 72 pictures made but not drawn.
    simulation::cliquer(Form1->BitBtn5);
    ASSERT_TRUE(Form2->isVisible());
    EXPECT_FALSE(Form2->image_engrenage(5)->dessin_en_attente());
    for (int n : {6, 7, 8, 9, 10})
        ASSERT_TRUE(Form2->image_engrenage(n)) << n;
    for (int n : {6, 7, 8, 9, 10})
        EXPECT_TRUE(Form2->image_engrenage(n)->dessin_en_attente()) << n;
    // The spur gear: its centre picture; marker 1: its two pictures.
    simulation::cliquer(Form2->image_engrenage(5));
    EXPECT_FALSE(Form2->image_engrenage(6)->dessin_en_attente());
    EXPECT_TRUE(Form2->image_engrenage(7)->dessin_en_attente());
    simulation::survoler(Form2->Panel7);
    EXPECT_FALSE(Form2->image_engrenage(7)->dessin_en_attente());
    EXPECT_FALSE(Form2->image_engrenage(8)->dessin_en_attente());
    EXPECT_TRUE(Form2->image_engrenage(9)->dessin_en_attente());
}
