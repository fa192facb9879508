// The commands of the statics at a point and the resolution. They come with
// those features; here are their menu items' and buttons' handlers. The change
// of reduction point has its own file.
#include "Unit1.h"

#include "study/variables.h"

void TForm1::PFSClick()
{
    // The choice of point and the equations come with the statics at a point.
}

void TForm1::BitBtn2Click()
{
    // The validation of the choice of point comes with the statics at a point.
}

void TForm1::BitBtn3Click()
{
    // The validation of another point comes with the statics at a point.
}

void TForm1::saisir_autre_point()
{
}

void TForm1::Rsolution1Click()
{
    // The resolution comes with the solver.
}

void TForm1::Regrouper1Click()
{
    // The regroup comes with the statics at a point.
}

void TForm1::compter_inconnues()
{
    nb_inconnues_X = nb_inconnues_Y = nb_inconnues_Z = 0;
    nb_inconnues_L = nb_inconnues_M = nb_inconnues_N = 0;
    for (int k = 1; k <= nb_actions; ++k) {
        nb_inconnues_X += inconnue_X[k];
        nb_inconnues_Y += inconnue_Y[k];
        nb_inconnues_Z += inconnue_Z[k];
        nb_inconnues_L += inconnue_L[k];
        nb_inconnues_M += inconnue_M[k];
        nb_inconnues_N += inconnue_N[k];
    }
    nb_inconnues = nb_inconnues_X + nb_inconnues_Y + nb_inconnues_Z + nb_inconnues_L + nb_inconnues_M + nb_inconnues_N;
}

