// The main window's precision menu: the display precision shared with the
// editor's twin menu, every text of the study rewritten at the new one.
#include "Unit1.h"

#include "editor/Unit2.h"
#include "study/variables.h"

void TForm1::ch1Click() { choisir_precision(0); }
void TForm1::ch2Click() { choisir_precision(1); }
void TForm1::ch3Click() { choisir_precision(2); }
void TForm1::ch4Click() { choisir_precision(3); }

void TForm1::choisir_precision(int p)
{
    const std::array<TElementMenu *, 4> ici = {ch1, ch2, ch3, ch4};
    for (int i = 0; i < 4; ++i)
        ici[i]->set_checked(i == p);
    // The editor's twin menu.
    if (Form2) {
        const std::array<TElementMenu *, 4> editeur = {Form2->ch11, Form2->ch12, Form2->ch13, Form2->ch14};
        for (int i = 0; i < 4; ++i)
            editeur[i]->set_checked(i == p);
    }
    precision_affichage = p;
    if (nb_actions > 0) {
        reformater_valeurs();
        // The redisplay clears the drawing area.
        afficher_etude();
        if (Panel10->isVisible())
            Visualiser1Click();
    }
}
