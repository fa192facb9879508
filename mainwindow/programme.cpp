#include "programme.h"

#include "study/variables.h"

#include "editor/Unit2.h"
#include "mainwindow/Unit1.h"

void kinovar_demarrer()
{
    // The main window's own first values.
    precision_affichage = 1;
    tolerance = 1e-6L;
    nom_fichier_etude.clear();
    attente_premiere_touche = true;
    premier_lancement = true;
    Form1 = new TForm1;
    Form1->show();
    Form2 = new TForm2;
}
