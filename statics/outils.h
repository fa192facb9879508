// Small shared rules of the statics routines.
#pragma once

#include "study/variables.h"

#include <QString>

// The display text of a variable, prepared first: when the variable is one of
// the editing buffer and the formatter cleans it, the text is that of 0.
QString texte_valeur(const Extended &v);

// The capital letter that names a component X..N (grX..grN).
QChar lettre_composante(TGrandeur g);

// A component is unknown, for the moment equations, the relations and the move
// of an action, when its text begins with its own letter.
bool inconnue_par_texte(int slot, TGrandeur g);

// A text as the study tables hold it: at most 40 characters.
QString texte_borne(const QString &t);

// Round(100·s), halves to even: a sine or cosine counts as non-zero when this
// is not 0.
bool angle_utilisable(Extended s);

// The letter that names the origin: that of the last action whose point is
// exactly (0, 0, 0), action sauf left out; "O" when no action lies there.
QString lettre_origine_etude(int sauf = 0);
