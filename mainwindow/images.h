// The main window's own pictures: simple statics sketches drawn in code. The
// welcome pictures are drawn on silver, shown as transparent; the small ones
// have a transparent background.
#pragma once

#include <QImage>

QImage image_poutre();          // Image6, 261 x 175: a beam on two supports with its loads
QImage image_solide_isole();    // Image7, 641 x 400: an isolated body and the actions on it
QImage image_torseur();         // Image8, 367 x 308: a wrench { R ; M } at a point
QImage image_liaison();         // Image9, 287 x 158: a pivot joint and its wrench
QImage image_dossier();         // Image4, 26 x 20: a small folder beside the stored exercises
QImage image_embleme();         // Image5, 33 x 33: the program's emblem
QImage image_axes_vue();        // Image3, 27 x 27: small axes beside the 3-D view's caption
QImage glyphe_valider();        // check mark of the "Valider" buttons
QImage glyphe_quitter();        // cross of "Quitter"
QImage glyphe_nouveau();        // blank page of the new study
