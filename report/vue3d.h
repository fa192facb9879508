// The 3-D view: the study drawn in cavalier perspective on a picture of
// 600 × 380, x to the right, y up, z towards the lower left at 45° without
// shortening. The largest x range spans 400 pixels (300 when no x is
// negative), the largest |y| or |z| 100 pixels, the largest component of the
// resultants (of the moments) 60 pixels; unknown components are arrows of a
// fixed length whose direction follows the angles given. The drawing reads the
// solver arrays, which the caller loads.
#pragma once

#include "plateforme/canevas.h"
#include "study/variables.h"

#include <QString>
#include <array>

// The caption of Label48 for each mode, and the mode a click moves to.
QString legende_mode_visu(TModeVisu mode);
TModeVisu mode_visu_suivant(TModeVisu mode);

// A line from (x1, y1) to (x2, y2) with the canvas's pen.
void trait_visu(TCanevas &c, int x1, int y1, int x2, int y2);
// Flood fill from (x, y) up to the border colour, by the colour indices of
// the program's drawings; the brush goes back to the button-highlight colour.
void remplir_zone_visu(TCanevas &c, int x, int y, int remplissage, int bordure);

// Where the actions 1..nb_actions land on the picture.
struct ProjectionVue {
    int ox = 200, oy = 190;
    // Per slot: scaled coordinates, foot of the construction line, point.
    std::array<int, nb_emplacements> px{}, py{}, pz{}, bx{}, by{}, X{}, Y{};
};
ProjectionVue projeter_vue();

// The axes, the points and, by the mode, the components, over a white
// background of largeur × hauteur. True when the mode leaves the label of
// the clipboard copy shown (the points alone).
bool dessiner_vue(TCanevas &c, TModeVisu mode, int largeur, int hauteur);
