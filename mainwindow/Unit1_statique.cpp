// The commands of the statics at a point, the resolution and the change of
// reduction point. They come with those features; here are their menu items'
// and buttons' handlers.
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

void TForm1::FormMouseDown(QObject *, TBoutonSouris, int, int)
{
    // A right click on a symbol starts the change of reduction point, which
    // comes with that feature.
}

void TForm1::debuter_changement_point()
{
}

void TForm1::Depointderductional1Click()
{
    dialogues::message(QStringLiteral("Cliquer ( bouton droit ) l'action que vous souhaitez modifier"));
    if (Panel10->isVisible())
        Panel10->hide();
}

void TForm1::transporter_action()
{
    // The moved action comes with the change of reduction point.
}

void TForm1::Button2Click()
{
    // Validating the move comes with the change of reduction point.
}

void TForm1::Button3Click()
{
    envoyer_echap();
}

void TForm1::Image1Click()
{
    // The figures of the change of point come with that feature.
}
