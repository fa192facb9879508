// The editor's small drawing primitives (arrows, braces, arcs, fills). Each
// draws on the canvas it is given, so that an open picker never receives a
// drawing meant for the editor's own picture.
#pragma once

#include "plateforme/canevas.h"

#include <QRect>

// A fill by colour indices; when a frame is given the fill stays inside it.
void remplir_zone_saisie(TCanevas &c, int x, int y, int remplissage, int bordure,
                         const QRect &cadre = QRect());
void cercle_saisie(TCanevas &c, int x, int y, int r);
void arc_ellipse_saisie(TCanevas &c, int x, int y, int a, int b, int rx, int ry);
void fleche_noire_saisie(TCanevas &c, int x, int y, int longueur);
void fleche_horizontale_saisie(TCanevas &c, int x, int y, int longueur, TColor couleur);
void fleche_verticale_saisie(TCanevas &c, int x, int y, int longueur);
void accolades_saisie(TCanevas &c, int x, int y, int h, int w);
void fleche_coudee_saisie(TCanevas &c, int x1, int y1, int x2, int y2);
