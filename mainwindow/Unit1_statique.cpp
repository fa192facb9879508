// The resolution's menu command and the unknown count of the main window; it
// comes with the solver. The P.F.S and the regroup are in Unit1_pfs.cpp and
// Unit1_regroupement.cpp, the change of reduction point in its own file.
#include "Unit1.h"

#include "statics/inconnues.h"
#include "study/variables.h"

void TForm1::Rsolution1Click()
{
    // The resolution comes with the solver.
}

void TForm1::compter_inconnues()
{
    ::compter_inconnues();
}

