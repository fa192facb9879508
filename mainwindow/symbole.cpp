/*
 * Draws the brace figure and the plain figures on a canvas, and keeps the state that the symbol
 * controls share. A new brush or pen goes through StyleChanged to redessiner, which marks the kept
 * layer stale. The next paint then starts with commencer_peinture, which puts that brush and pen
 * on the canvas before the figure.
 */
#include "symbole.h"

#include "plateforme/controle.h"

#include <algorithm>

void dessiner_accolades(TCanevas &c, int x0, int y0, int h, int s)
{
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    // Two halves of h with a 4-pixel hook between them: y0 = 10 and h = 20 put the tip at 32 and
    // yb at 54.
    const int yb = y0 + 2 * h + 4;
    // Left brace and its hooks.
    c.MoveTo(x0, y0);
    c.LineTo(x0, y0 + h);
    c.LineTo(x0 - 2, y0 + h + 2);
    c.LineTo(x0, y0 + h + 4);
    c.LineTo(x0, yb);
    // Arc turns counterclockwise from its third point to its fourth; swapped, they would give the
    // rest of the ellipse instead of the corner.
    c.Arc(x0, y0 - 3, x0 + 7, y0 + 4, x0 + 3, y0 - 4, x0 - 1, y0 + 1);
    c.Arc(x0, yb - 3, x0 + 7, yb + 4, x0 - 1, yb, x0 + 4, yb + 3);
    // Right brace, the mirror at x0 + s.
    const int xd = x0 + s;
    c.MoveTo(xd, y0);
    c.LineTo(xd, y0 + h);
    c.LineTo(xd + 2, y0 + h + 2);
    c.LineTo(xd, y0 + h + 4);
    c.LineTo(xd, yb);
    c.Arc(xd - 6, y0 - 3, xd + 1, y0 + 4, xd, y0, xd - 4, y0 - 3);
    c.Arc(xd - 6, yb - 3, xd + 1, yb + 4, xd - 3, yb + 2, xd, yb - 1);
}

void dessiner_figure(TCanevas &c, TFigureSymbole f, int l, int h)
{
    const int cote = std::min(l, h);
    int x = 0, y = 0, w = l, ht = h;
    // These take the shorter side, centred: a box of 100 by 40 gives a side of 40 at x = 30, y =
    // 0.
    if (f == TFigureSymbole::carre || f == TFigureSymbole::carre_arrondi || f == TFigureSymbole::cercle) {
        x = (l - cote) / 2;
        y = (h - cote) / 2;
        w = ht = cote;
    }
    switch (f) {
    case TFigureSymbole::rectangle:
    case TFigureSymbole::carre:
        c.Rectangle(x, y, x + w, y + ht);
        break;
    case TFigureSymbole::ellipse:
    case TFigureSymbole::cercle:
        c.Ellipse(x, y, x + w, y + ht);
        break;
    case TFigureSymbole::rectangle_arrondi:
    case TFigureSymbole::carre_arrondi: {
        const int r = std::max(1, std::min(w, ht) / 4);
        const int d = 2 * r, x2 = x + w - 1, y2 = y + ht - 1;
        c.MoveTo(x + r, y);
        c.LineTo(x2 - r, y);
        c.MoveTo(x2, y + r);
        c.LineTo(x2, y2 - r);
        c.MoveTo(x2 - r, y2);
        c.LineTo(x + r, y2);
        c.MoveTo(x, y2 - r);
        c.LineTo(x, y + r);
        // Each box ends one pixel past the corner's last pixel, because Arc leaves out the right
        // and bottom edges.
        c.Arc(x2 - d, y, x2 + 1, y + d + 1, x2, y + r, x2 - r, y);
        c.Arc(x, y, x + d + 1, y + d + 1, x + r, y, x, y + r);
        c.Arc(x, y2 - d, x + d + 1, y2 + 1, x, y2 - r, x + r, y2);
        c.Arc(x2 - d, y2 - d, x2 + 1, y2 + 1, x2 - r, y2, x2, y2 - r);
        break;
    }
    case TFigureSymbole::triangle:
        c.MoveTo(0, 0);
        c.LineTo(l - 1, h / 2);
        c.LineTo(0, h - 1);
        c.LineTo(0, 0);
        break;
    }
}

TSymbole::TSymbole(QWidget *parent, int hauteur) : TControleGraphique(parent)
{
    resize(100, hauteur);
    // Its Paint reads only its size, Tag, hint, brush, pen and shape.
    garder_couche();
}

void TSymbole::set_hint(const QString &h) { ::set_bulle(this, h); }
QString TSymbole::hint() const { return ::bulle(this); }

void TSymbole::SetBrush(const TPinceau &b)
{
    brush_ = b;
    StyleChanged();
}

void TSymbole::SetPen(const TPlume &p)
{
    pen_ = p;
    StyleChanged();
}

void TSymbole::StyleChanged()
{
    ++repeintures_;
    redessiner();
}

bool TSymbole::commencer_peinture(TCanevas &c, std::optional<TFigureSymbole> figure)
{
    // The canvas lives on between paints and may still hold the last drawing's pen, so all three
    // are set anew.
    c.Pen = pen_;
    c.Brush = brush_;
    c.Font = TPolice();
    if (!figure)
        return false;
    dessiner_figure(c, *figure, width(), height());
    return true;
}
