// Support of the tests of the main window's statics commands: the program
// started past its welcome screen, a study put in the tables and shown, every
// dialog answered through the seam, the texts drawn read back.
#pragma once

#include "tests/support/test_statique_support.h"

#include "editor/Unit2.h"
#include "mainwindow/Unit1.h"
#include "plateforme/plateforme.h"
#include "plateforme/simulation.h"
#include "tests/support/images_de_test.h"
#include "tests/support/programme_demarre.h"
#include "tests/support/test_main.h"

class FenetreStatique : public ProgrammeDemarre {
protected:
    SurfaceEnregistree surface;

    void SetUp() override
    {
        ProgrammeDemarre::SetUp();
        ASSERT_TRUE(Form1);
        // The welcome screen: a new study with the units shown; the editor it
        // opens for the first action is left aside.
        simulation::cliquer(Form1->BitBtn5);
        if (Form2)
            Form2->hide();
        Form1->activer();
        // The keys go to the window, not to the hidden units panel.
        if (QWidget *w = QApplication::focusWidget())
            w->clearFocus();
        Form1->copie_des_textes = &surface;
    }
    void TearDown() override
    {
        if (Form1)
            Form1->copie_des_textes = nullptr;
        ProgrammeDemarre::TearDown();
    }

    // The study in the tables and "memo", then on the window.
    void etude(std::initializer_list<ActionTest> actions)
    {
        poser_etude(actions);
        Form1->afficher_etude();
    }

    // The radio buttons and check boxes of Panel9 that are shown, by caption.
    QStringList boutons_montres() const
    {
        QStringList l;
        for (int i = 1; i <= 12; ++i)
            if (!Form1->RadioButton[i]->isHidden())
                l << Form1->RadioButton[i]->text() + (Form1->RadioButton[i]->isChecked() ? " *" : "");
        return l;
    }
    QStringList cases_montrees() const
    {
        QStringList l;
        for (int i = 1; i <= 12; ++i)
            if (!Form1->Box[i]->isHidden())
                l << Form1->Box[i]->text() + (Form1->Box[i]->isChecked() ? " *" : "");
        return l;
    }

    // The menu items that the choice of a point disables.
    QList<TElementMenu *> menus_du_choix() const
    {
        return {Form1->Fichier1, Form1->Ajouter1, Form1->NouvelleEtude1, Form1->Changer1,
                Form1->Rsolution1, Form1->Regrouper1, Form1->Modifieruneaction1, Form1->Visualiser1};
    }

    // Top of the matrix symbol of the last action, where the equations hang.
    int haut_dernier() const { return Form1->symboles_composantes[nb_actions]->y(); }

    // Pixels of this colour in the cell of one character drawn on Image1.
    int pixels(int x, int y, TColor couleur, int largeur = 8, int hauteur = 14) const
    {
        const QImage &im = Form1->Image1->image();
        const QRgb c = qcouleur(couleur).rgb();
        int n = 0;
        for (int i = x; i < x + largeur; ++i)
            for (int j = y; j < y + hauteur; ++j)
                n += im.pixel(i, j) == c;
        return n;
    }

    void valider_choix() { simulation::cliquer(Form1->BitBtn2); }
};
