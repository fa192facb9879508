// The flood fill of the program's drawings by colour indices: a fill colour
// (1..22) up to a border colour (1..16), the brush back to the
// button-highlight colour afterwards. The main window's drawing area and the
// 3-D view share it.
#pragma once

#include "plateforme/canevas.h"

#include <QRect>

// An unknown fill index keeps the brush colour; an unknown border is navy.
// The fill stays inside cadre when one is given.
void remplir_zone_indexee(TCanevas &c, int x, int y, int remplissage, int bordure, const QRect &cadre = QRect());
