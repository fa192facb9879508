// The "&Fichier" menu's save and open commands; they come with the file
// commands.
#include "Unit1.h"

#include "study/variables.h"

void TForm1::Ouvrir1Click()
{
    // The open dialog and the reading of a study file come with the file commands.
}

void TForm1::Enregistrer1Click()
{
    // The file name panel comes with the file commands.
}

void TForm1::Enregistrersous1Click()
{
    // The save dialog comes with the file commands.
}

void TForm1::nomdufichierKeyPress(QChar &)
{
}

void TForm1::nomdufichierExit()
{
}

void TForm1::Button1Click()
{
    // Saving under the typed name comes with the file commands.
}
