// Opening the action editor over the main window, for a new action or for the
// action whose symbol was clicked. The editor's own preparation comes with it.
#include "Unit1.h"

#include "editor/Unit2.h"
#include "study/variables.h"

namespace {
void placer_editeur(TForm1 *f)
{
    if (!Form2)
        return;
    Form2->setGeometry(-2, -2, f->width() - 4, f->height() - 4);
    Form2->setEnabled(true);
    Form2->show();
}
} // namespace

void TForm1::Ajouter1Click()
{
    if (Panel10->isVisible())
        Panel10->hide();
    if (mode_changement_point) {
        nouveau_point2->setText(QStringLiteral("?"));
        focaliser(Panel4);
        focaliser(xpc);
        envoyer_echap();
    }
    if (nb_actions >= nb_actions_maxi) {
        dialogues::boite(
            QStringLiteral("Utiliser l'option \" Regrouper \" pour en réduire le nombre si vous souhaitez continuer"),
            QStringLiteral("Pas plus de 10 actions !"), dialogues::TIcone::information);
        return;
    }
    placer_editeur(this);
    // The editor's fields are emptied and laid out by the editor itself.
}

void TForm1::editer_action()
{
    if (Panel10->isVisible())
        Panel10->hide();
    if (mode_changement_point) {
        nouveau_point2->setText(QStringLiteral("?"));
        focaliser(Panel4);
        focaliser(xpc);
        envoyer_echap();
    }
    modification_action = true;
    placer_editeur(this);
    // The editor's fields are loaded from the action with the editor itself.
}
