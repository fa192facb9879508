// The commands of the statics at a point and the resolution. They come with
// those features; here are their menu items' and buttons' handlers. The change
// of reduction point has its own file.
#include "Unit1.h"

#include "statics/inconnues.h"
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
    ::compter_inconnues();
}

