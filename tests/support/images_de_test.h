// Looking at the pictures the windows draw: runs and counts of one colour.
#pragma once

#include <QImage>
#include <QRect>
#include <algorithm>

// The longest horizontal run of pixels of the colour inside the rectangle.
inline int plus_longue_ligne(const QImage &im, const QRect &boite, QRgb couleur)
{
    int plus_longue = 0;
    for (int y = boite.top(); y <= boite.bottom(); ++y) {
        int n = 0;
        for (int x = boite.left(); x <= boite.right(); ++x) {
            n = im.rect().contains(x, y) && (im.pixel(x, y) | 0xFF000000u) == (couleur | 0xFF000000u) ? n + 1 : 0;
            plus_longue = std::max(plus_longue, n);
        }
    }
    return plus_longue;
}
