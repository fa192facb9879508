// The 3-D view and the print options: their panels are the main window's;
// the drawing and the report come with the printing.
#include "Unit1.h"

#include "study/variables.h"

#include <QApplication>
#include <QClipboard>

void TForm1::Visualiser1Click()
{
    if (nb_actions >= 1 && !Panel10->isVisible()) {
        Panel10->setGeometry(10, symboles_composantes[nb_actions]->y() + 90, 600, 380);
        Panel10->show();
        Panel10->raise();
    }
    // The view itself is drawn by the printing's 3-D view.
    QApplication::clipboard()->setImage(Image2->image());
}

void TForm1::Imprimer1Click()
{
    // The print options panel comes with the printing.
}

void TForm1::Configurationdelimpression1Click()
{
    // The printer set-up comes with the printing.
}

void TForm1::Image2Click()
{
    // The next view mode comes with the 3-D view.
}

void TForm1::Button4Click()
{
    // The report comes with the printing.
}

void TForm1::Button5Click()
{
    Panel6->hide();
}
