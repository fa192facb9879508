// Small shared rules of the statics routines.
#pragma once

#include "study/angles.h"
#include "study/composantes.h"
#include "study/variables.h"

#include <QString>

// A text as the study tables hold it: at most 40 characters.
QString texte_borne(const QString &t);

// A sine or cosine counts as non-zero when 100·s rounded, halves to even, is
// not 0: |s| above 0,005. Never for a value that is not a number.
bool angle_utilisable(Extended s);

// The letter that names the origin: that of the last action whose point is
// exactly (0, 0, 0), action sauf left out; "O" when no action lies there.
QString lettre_origine_etude(int sauf = 0);
