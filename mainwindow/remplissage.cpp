/*
 * Turns two colour indices into a brush and a border colour, then flood fills from the point (x,
 * y).
 */
#include "remplissage.h"

void remplir_zone_indexee(TCanevas &c, int x, int y, int remplissage, int bordure, const QRect &cadre)
{
    static const TColor fonds[23] = {
        -1,       clNavy,  0xDBDFDC, clTeal,   clGreen,  clPurple, clOlive,  clGreen,
        clGreen,  clBlue,  clLime,   clAqua,   clRed,    clFuchsia, clYellow, clWhite,
        0xAFD1B9, 0xE1E1E1, 0xF9A771, 0x80FFFF, 0xD1D1D1, 0xDCFEFE, clBtnHighlight,
    };
    static const TColor bords[17] = {
        clNavy,  clNavy, clSilver, clTeal, clGreen,   clPurple, clOlive,  clGreen, clBlack,
        clBlue,  clLime, clAqua,   clRed,  clFuchsia, clYellow, clWhite,  clNavy,
    };
    // Entry 0 of both tables only makes the indices start at 1; the range tests keep it from being
    // read.
    if (remplissage >= 1 && remplissage <= 22)
        c.Brush.Color = fonds[remplissage];
    c.Brush.Style = bsSolid;
    const TColor bord = bordure >= 1 && bordure <= 16 ? bords[bordure] : clNavy;
    // The fill spreads until it meets bord, so the outline must already be drawn in that colour.
    c.FloodFill(x, y, bord, fsBorder, cadre);
    c.Brush.Color = clBtnHighlight;
}
