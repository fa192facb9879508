// Fonts as the windows name them. The system fonts of the old platform do not
// exist here: they and Arial all map to Liberation Sans, which has Arial's
// metrics. Sizes are points at 96 dpi, turned into pixels; never antialiased.
#pragma once

#include "couleurs.h"

#include <QFont>
#include <QString>

enum TStylePolice : int { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct TPolice {
    QString Name = QStringLiteral("MS Sans Serif");
    int Size = 8;            // points
    TColor Color = clBlack;
    int Style = 0;           // fsBold | fsItalic | fsUnderline ...
    int Height = 0;          // pixels; when not 0 it takes the place of Size
};

// Pixel height of a point size at 96 dpi (rounded as the platform does).
int pixels_de_points(int points);
// The Qt font for a platform font (colour aside).
QFont qpolice(const TPolice &p);
QFont qpolice(const QString &nom, int taille_points, int style = 0);
