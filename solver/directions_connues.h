// What the other case modules ask of the unknown resultants of known
// direction.
#pragma once

#include "study/variables.h"

// Two actions carry the unknown components `premiere` and `seconde` (X and Y,
// X and Z, or Y and Z) with the angles that tie them: the plane case of known
// directions takes them, and the dispatcher tries it after the two pairs.
bool paires_de_directions_donnees(TGrandeur premiere, TGrandeur seconde);
