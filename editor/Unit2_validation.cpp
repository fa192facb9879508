// Validation and deletion of the action being edited.
#include "Unit2.h"
#include "Unit2_outils.h"

void TForm2::brancher_action()
{
    brancher_resultante();
    brancher_moment();
    brancher_effacement();
    brancher_validation();
    brancher_menus();
    brancher_croquis();
}

void TForm2::brancher_validation() {}
void TForm2::brancher_menus() {}
void TForm2::brancher_croquis() {}
