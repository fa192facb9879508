// The resolution's menu command and the unknown count of the main window; it
// comes with the solver. The P.F.S and the regroup are in Unit1_pfs.cpp and
// Unit1_regroupement.cpp, the change of reduction point in its own file.
#include "Unit1.h"

#include "study/variables.h"

void TForm1::Rsolution1Click()
{
    // The resolution comes with the solver.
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

