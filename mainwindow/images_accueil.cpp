// The welcome pictures unpacked from the runs of pixels the build wrote.
#include "images.h"

#include "images_accueil_runs.h"

#include <algorithm>
#include <iterator>

namespace {

QImage deplier(const quint32 *runs, std::size_t n, int largeur, int hauteur)
{
    QImage im(largeur, hauteur, QImage::Format_RGB32);
    // The first run's colour is the background (the welcome screen's
    // silver): filled at once, its runs are then skipped.
    const QRgb fond = 0xFF000000u | (runs[0] & 0xFFFFFFu);
    im.fill(fond);
    // Rows are contiguous: no padding for 32-bit pixels.
    QRgb *p = reinterpret_cast<QRgb *>(im.bits());
    QRgb *const fin = p + qsizetype(largeur) * hauteur;
    for (std::size_t k = 0; k < n && p < fin; ++k) {
        const int compte = int(std::min<qsizetype>(runs[k] >> 24, fin - p));
        const QRgb couleur = 0xFF000000u | (runs[k] & 0xFFFFFFu);
        if (couleur != fond)
            std::fill_n(p, compte, couleur);
        p += compte;
    }
    return im;
}

} // namespace

QImage image_accueil(ImageAccueil i)
{
    switch (i) {
    case ImageAccueil::poutre:
        return deplier(runs_poutre, std::size(runs_poutre), largeur_poutre, hauteur_poutre);
    case ImageAccueil::solide_isole:
        return deplier(runs_solide_isole, std::size(runs_solide_isole), largeur_solide_isole, hauteur_solide_isole);
    case ImageAccueil::torseur:
        return deplier(runs_torseur, std::size(runs_torseur), largeur_torseur, hauteur_torseur);
    case ImageAccueil::liaison:
        break;
    }
    return deplier(runs_liaison, std::size(runs_liaison), largeur_liaison, hauteur_liaison);
}
