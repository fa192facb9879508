// Two drawing primitives that the main window, the editor, the picker and the
// 3-D view share: the flood fill by colour indices, a fill colour (1..22) up
// to a border colour (1..16), the brush back to the button-highlight colour
// afterwards; and the arc of an ellipse between two angles in degrees.
#pragma once

#include "canevas.h"

#include <QRect>

// An unknown fill index keeps the brush colour; an unknown border is navy.
// The fill stays inside cadre when one is given.
void remplir_zone_indexee(TCanevas &c, int x, int y, int remplissage, int bordure, const QRect &cadre = QRect());

// The arc of the ellipse of centre (x, y) and half axes rx, ry, counter-clockwise
// from angle a to angle b (degrees, 0 along +x). The four quarters (0-90,
// 90-180, 180-270, 270-0) take fixed end points on the box rather than points
// rounded from the cosines, as the drawings were laid out with.
void arc_ellipse_canevas(TCanevas &c, int x, int y, int a, int b, int rx, int ry);
