#include "programme.h"

#include "study/variables.h"

#include <QWidget>

void kinovar_demarrer()
{
    // The main window's own first values.
    precision_affichage = 1;
    tolerance = 1e-6L;
    nom_fichier_etude.clear();
    attente_premiere_touche = true;
    premier_lancement = true;
    auto *fenetre = new QWidget;
    fenetre->setWindowTitle(QStringLiteral("  KINOVAR 1-54  février 2002"));
    fenetre->show();
}
