// The small sketch of each ideal joint around its local frame, in the picker's
// cavalier view (z drawn down to the left at 45 degrees): support parts
// outlined in black, moving parts in navy, rods as 3-pixel navy strokes. Every
// fill stays inside the cell's frame.
#pragma once

#include "joints/modeles.h"
#include "plateforme/canevas.h"

void dessiner_croquis(TCanevas &c, const CelluleModele &cellule);
