// The unknown test of the whole program: a component X, Y, Z, L, M or N is
// unknown when its text begins with its own capital letter (the editor names
// an unknown by that letter followed by the point's letter).
#pragma once

#include "study/variables.h"

#include <QString>

// The capital letter that names a component X..N (grX..grN).
QChar lettre_composante(TGrandeur g);

// The text names an unknown of component g (grX..grN; false for any other).
bool texte_inconnu(const QString &texte, TGrandeur g);

// The text of component g of slot s names an unknown.
bool composante_inconnue(int s, TGrandeur g);
