/*
 * Draws an action in compact form from the control's hint text and Tag, and provides the brace and
 * plain-figure routines that the matrix symbol also calls. Nothing is drawn when a property is
 * set: the setters store the value, count a repaint and ask Qt for an update, and Paint does the
 * drawing later. Paint first loads the stored pen and brush into the canvas, then either hands a
 * plain shape to dessiner_figure and returns, or draws the braces and places the texts and the
 * arrow between them.
 */
#include "kvar.h"

#include "disposition_symboles.h"

#include "plateforme/controle.h"

#include <algorithm>

namespace {
// Five pixels a character, every character.
const QString police_solides = QStringLiteral("Liberation Mono");
constexpr int hauteur_police_solides = 9;
} // namespace

// Sets the canvas pen to solid black and leaves it so; a caller that needs another colour
// afterwards must set it again. The points of the braces stick out 2 pixels on either side of the
// span.
void dessiner_accolades(TCanevas &c, int x0, int y0, int h, int s)
{
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    // Two halves of h plus 4 pixels for the middle point: y0 = 10 and h = 3 put the bottom at 20.
    const int yb = y0 + 2 * h + 4;
    // Left brace and its hooks.
    c.MoveTo(x0, y0);
    c.LineTo(x0, y0 + h);
    c.LineTo(x0 - 2, y0 + h + 2);
    c.LineTo(x0, y0 + h + 4);
    c.LineTo(x0, yb);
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

// Draws with the pen and brush already on the canvas, so the caller sets them first.
void dessiner_figure(TCanevas &c, TFigureSymbole f, int l, int h)
{
    // Square shapes take the shorter side and are centred: a box of 100 x 30 gives a side of 30 at
    // x = 35, y = 0.
    const int cote = std::min(l, h);
    int x = 0, y = 0, w = l, ht = h;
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
        // A quarter of the shorter side, and at least 1 so that a tiny box still has corner arcs.
        // For 100 x 30 the radius is 7 and the top edge runs from 7 to 92.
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

Tkinovar1::Tkinovar1(QWidget *parent) : TControleGraphique(parent)
{
    resize(100, 30);
}

// The text is kept through set_bulle, not in a member; Paint reads it back with hint().
void Tkinovar1::set_hint(const QString &h) { ::set_bulle(this, h); }
QString Tkinovar1::hint() const { return ::bulle(this); }

void Tkinovar1::SetBrush(const TPinceau &b)
{
    brush_ = b;
    StyleChanged();
}

void Tkinovar1::SetPen(const TPlume &p)
{
    pen_ = p;
    StyleChanged();
}

void Tkinovar1::SetShape(Tkinovar1Type s)
{
    // An unchanged shape asks for no repaint, whereas SetBrush and SetPen count one even for an
    // equal value.
    if (s == shape_)
        return;
    shape_ = s;
    update();
    ++repeintures_;
}

void Tkinovar1::StyleChanged()
{
    ++repeintures_;
    update();
}

void Tkinovar1::Paint(TCanevas &c)
{
    // The canvas gets copies, so the colour changes below leave pen_ and brush_ as they were set.
    c.Pen = pen_;
    c.Brush = brush_;
    c.Font = TPolice();
    const int l = width(), ht = height();
    switch (shape_) {
    case Tkinovar1Type::sskinovar: break;
    case Tkinovar1Type::sstSquare: dessiner_figure(c, TFigureSymbole::carre, l, ht); return;
    case Tkinovar1Type::sstRoundRect: dessiner_figure(c, TFigureSymbole::rectangle_arrondi, l, ht); return;
    case Tkinovar1Type::sstRoundSquare: dessiner_figure(c, TFigureSymbole::carre_arrondi, l, ht); return;
    case Tkinovar1Type::sstEllipse: dessiner_figure(c, TFigureSymbole::ellipse, l, ht); return;
    case Tkinovar1Type::sstCircle: dessiner_figure(c, TFigureSymbole::cercle, l, ht); return;
    case Tkinovar1Type::ssttriangle: dessiner_figure(c, TFigureSymbole::triangle, l, ht); return;
    case Tkinovar1Type::sstRectangle: dessiner_figure(c, TFigureSymbole::rectangle, l, ht); return;
    }
    // At the default 100 x 30, h is 3 and s is 80: the braces stand at x = 10 and x = 90. The
    // height must be at least 26 for h to stay positive.
    const int x0 = 10, y0 = 10, h = ht / 2 - 12, s = l - 20;
    dessiner_accolades(c, x0, y0, h, s);
    const ContenuBilan b = lire_contenu_bilan(hint(), Tag);
    c.Font.Color = clBlack;
    c.Font.Size = 12;
    c.TextOut(x0 + 10, y0 - 5, b.lettre);
    c.Font.Color = clBlue;
    c.Font.Size = 8;
    // The solids are laid out at five pixels a character: a font whose every
    // character is five pixels wide keeps them clear of the arrow and of the
    // closing brace, whatever their letters.
    c.Font.Name = police_solides;
    c.Font.Height = hauteur_police_solides;
    const int n = int(b.de.size());
    // The arrow and the second name shift by 5 pixels for each character of the first. With two
    // characters the name starts at 35, the arrow runs from 49 to 64 and the second name starts at
    // 68.
    c.TextOut(x0 + 25, y0 + 5, b.de);
    c.TextOut(x0 + 48 + 5 * n, y0 + 5, b.sur);
    // The arrow from the acting solid to the receiving one.
    c.Pen.Color = clBlack;
    const int a = x0 + 29 + 5 * n, y = y0 + 12;
    c.MoveTo(a, y);
    c.LineTo(a + 15, y);
    c.MoveTo(a + 15, y);
    c.LineTo(a + 11, y - 4);
    c.MoveTo(a + 15, y);
    c.LineTo(a + 11, y + 4);
}
