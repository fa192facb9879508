// Reading a text back from a picture: the picture shows it when its pixels are
// those a canvas with the same font and brush writes on a white picture.
#pragma once

#include "plateforme/canevas.h"

#include <QImage>
#include <QString>

inline bool montre_texte(const TCanevas &ecran, int x, int y, const QString &texte, const TPolice &police,
                         const TPinceau &pinceau)
{
    QImage essai(400, 60, QImage::Format_RGB32);
    essai.fill(Qt::white);
    TCanevas t(&essai);
    t.Font = police;
    t.Brush = pinceau;
    t.TextOut(0, 0, texte);
    const int w = t.TextWidth(texte), h = t.TextHeight(texte);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (t.Pixel(i, j) != ecran.Pixel(x + i, y + j))
                return false;
    return w > 0;
}
