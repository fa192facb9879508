/*
 * Maps colour indices to a bordered flood fill, and angles to the box and two end points that the
 * canvas's Arc expects. Both functions work directly on the caller's canvas.
 */
#include "remplissage.h"

#include "arrondi.h"

#include "study/angles.h"

#include <cmath>

void remplir_zone_indexee(TCanevas &c, int x, int y, int remplissage, int bordure, const QRect &cadre)
{
    // Entry 0 is never read: the test below admits 1 to 22 only.
    static const TColor fonds[23] = {
        -1,       clNavy,  0xDBDFDC, clTeal,   clGreen,  clPurple, clOlive,  clGreen,
        clGreen,  clBlue,  clLime,   clAqua,   clRed,    clFuchsia, clYellow, clWhite,
        0xAFD1B9, 0xE1E1E1, 0xF9A771, 0x80FFFF, 0xD1D1D1, 0xDCFEFE, clBtnHighlight,
    };
    static const TColor bords[17] = {
        clNavy,  clNavy, clSilver, clTeal, clGreen,   clPurple, clOlive,  clGreen, clBlack,
        clBlue,  clLime, clAqua,   clRed,  clFuchsia, clYellow, clWhite,  clNavy,
    };
    if (remplissage >= 1 && remplissage <= 22)
        c.Brush.Color = fonds[remplissage];
    c.Brush.Style = bsSolid;
    const TColor bord = bordure >= 1 && bordure <= 16 ? bords[bordure] : clNavy;
    c.FloodFill(x, y, bord, fsBorder, cadre);
    // Only the colour is reset; the brush style stays solid for the caller's next drawing.
    c.Brush.Color = clBtnHighlight;
}

void arc_ellipse_canevas(TCanevas &c, int x, int y, int a, int b, int rx, int ry)
{
    int x1, y1, x2, y2;
    // Quarters match on exact values: 270 to 360 takes the general branch, 270 to 0 the fixed
    // points.
    if (a == 0 && b == 90) {
        x1 = x + rx; y1 = y; x2 = x - 1; y2 = y - ry;
    } else if (a == 90 && b == 180) {
        x1 = x; y1 = y - ry - 1; x2 = x - rx - 1; y2 = y + 1;
    } else if (a == 180 && b == 270) {
        x1 = x - rx - 1; y1 = y; x2 = x + 1; y2 = y + ry;
    } else if (a == 270 && b == 0) {
        x1 = x; y1 = y + ry - 1; x2 = x + rx; y2 = y - 1;
    } else {
        const Extended ra = radians(a), rb = radians(b);
        // Sines are subtracted because y grows downwards: at 45 degrees, centre (100, 100), rx 40
        // and ry 20 give (128, 86).
        x1 = x + arrondi(rx * std::cos(ra));
        y1 = y - arrondi(ry * std::sin(ra));
        x2 = x + arrondi(rx * std::cos(rb));
        y2 = y - arrondi(ry * std::sin(rb));
    }
    c.Arc(x - rx, y - ry, x + rx + 1, y + ry + 1, x1, y1, x2, y2);
}
