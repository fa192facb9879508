// The main window's own pictures: simple statics sketches drawn in code. The
// welcome pictures are drawn on silver, shown as transparent; the small ones
// have a transparent background.
#pragma once

#include <QImage>

// The four welcome pictures. The build draws them once (outils/dessiner_accueil)
// and the program carries their pixels: the start neither draws them, with a
// dozen fonts, before the first window shows, nor copies them.
enum class ImageAccueil {
    poutre,         // Image6, 261 x 175: a beam on two supports with its loads
    solide_isole,   // Image7, 641 x 400: an isolated body and the actions on it
    torseur,        // Image8, 367 x 308: a wrench { R ; M } at a point
    liaison,        // Image9, 287 x 158: a pivot joint and its wrench
};
QImage image_accueil(ImageAccueil i);            // as the build drew it
QImage dessiner_image_accueil(ImageAccueil i);   // drawn now
QImage image_dossier();         // Image4, 26 x 20: a small folder beside the stored exercises
QImage image_embleme();         // Image5, 33 x 33: the program's emblem
QImage image_axes_vue();        // Image3, 27 x 27: small axes beside the 3-D view's caption
QImage glyphe_valider();        // check mark of the "Valider" buttons
QImage glyphe_quitter();        // cross of "Quitter"
QImage glyphe_nouveau();        // blank page of the new study
