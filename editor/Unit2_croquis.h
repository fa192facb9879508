// The two small glyphs of the angles, drawn on the canvas they are given (the
// editor's picture, or the joint picker's).
#pragma once

#include "plateforme/canevas.h"

void dessiner_teta_saisie(TCanevas &c, int x, int y, TColor couleur);
void dessiner_phi_saisie(TCanevas &c, int x, int y, TColor couleur);
