// The welcome pictures as the build drew them: their pixels lie in the
// program's read-only data and the pictures read them there, uncopied (a
// picture that is written to copies itself first).
#include "images.h"

#include "images_accueil_places.h"

// IMAGES_ACCUEIL_PIXELS: the file of pixels the build wrote.
asm(".section .rodata\n"
    ".balign 16\n"
    "kinovar_pixels_accueil:\n"
    ".incbin \"" IMAGES_ACCUEIL_PIXELS "\"\n"
    ".previous\n");
extern "C" const uchar kinovar_pixels_accueil[];

QImage image_accueil(ImageAccueil i)
{
    const auto &p = places_accueil[int(i)];
    return QImage(kinovar_pixels_accueil + p.debut, p.largeur, p.hauteur, qsizetype(p.largeur) * 4,
                  QImage::Format_RGB32);
}
