/*
 * Paints the components of an action in columns between two braces, using the brace and figure
 * routines of the compact symbol. Paint reads the hint, lets disposer_composantes work out the
 * position and colour of each text, then writes them and adds the point letter and the basis. The
 * plain shapes return before any of this.
 */
#include "kvar2.h"

#include "disposition_symboles.h"
#include "kvar.h"

#include "plateforme/controle.h"

Tkinovar2::Tkinovar2(QWidget *parent) : TControleGraphique(parent)
{
    resize(100, 52);
}

void Tkinovar2::set_hint(const QString &h) { ::set_bulle(this, h); }
QString Tkinovar2::hint() const { return ::bulle(this); }

void Tkinovar2::SetBrush(const TPinceau &b)
{
    brush_ = b;
    StyleChanged();
}

void Tkinovar2::SetPen(const TPlume &p)
{
    pen_ = p;
    StyleChanged();
}

void Tkinovar2::SetShape(Tkinovar2Type s)
{
    if (s == shape_)
        return;
    shape_ = s;
    update();
    ++repeintures_;
}

void Tkinovar2::StyleChanged()
{
    ++repeintures_;
    update();
}

void Tkinovar2::Paint(TCanevas &c)
{
    c.Pen = pen_;
    c.Brush = brush_;
    c.Font = TPolice();
    const int l = width(), ht = height();
    switch (shape_) {
    case Tkinovar2Type::sskinovar: break;
    case Tkinovar2Type::sstRectangle: dessiner_figure(c, TFigureSymbole::rectangle, l, ht); return;
    case Tkinovar2Type::sstSquare: dessiner_figure(c, TFigureSymbole::carre, l, ht); return;
    case Tkinovar2Type::sstRoundRect: dessiner_figure(c, TFigureSymbole::rectangle_arrondi, l, ht); return;
    case Tkinovar2Type::sstRoundSquare: dessiner_figure(c, TFigureSymbole::carre_arrondi, l, ht); return;
    case Tkinovar2Type::sstEllipse: dessiner_figure(c, TFigureSymbole::ellipse, l, ht); return;
    case Tkinovar2Type::sstCircle: dessiner_figure(c, TFigureSymbole::cercle, l, ht); return;
    case Tkinovar2Type::ssttriangle: dessiner_figure(c, TFigureSymbole::triangle, l, ht); return;
    }
    // At the default 100 x 52, h is 18 and s is 60: the braces stand at x = 10 and x = 70, from y
    // = 5 to 45. The basis takes the room left on the right.
    const int x0 = 10, y0 = 5, h = ht / 2 - 8, s = l - 40;
    dessiner_accolades(c, x0, y0, h, s);
    const ContenuComposantes k = lire_contenu_composantes(hint());
    // Set before the layout, because the widths are measured with the canvas's current font.
    c.Font.Size = 8;
    // Measures the text as it will be drawn, after texte_dessine, so that the columns match what
    // TextOut writes below.
    const auto textes =
        disposer_composantes(k, Tag, [&c](const QString &t) { return c.TextWidth(texte_dessine(t)); });
    for (const TexteSymbole &t : textes) {
        c.Font.Color = t.couleur;
        c.TextOut(t.x, t.y, texte_dessine(t.texte));
    }
    // The point letter and the basis.
    c.Font.Color = clBlue;
    c.TextOut(x0 - 10, y0 + 2 * h, k.lettre);
    c.TextOut(x0 + s + 5, y0 + 2 * h - 2, QStringLiteral("x,y,z"));
    // The braces left the pen black.
    c.Pen.Color = clBlue;
    for (int j = 0; j < 3; ++j) {
        // One small arrow over each basis letter, 5 pixels long and 8 apart: from 75, 83 and 91 at
        // the default width.
        const int g = x0 + s + 5 + 8 * j, d = x0 + s + 10 + 8 * j, y = y0 + 2 * h - 1;
        c.MoveTo(g, y);
        c.LineTo(d, y);
        c.MoveTo(d, y);
        c.LineTo(x0 + s + 7 + 8 * j, y0 + 2 * h - 2);
        c.MoveTo(d, y);
        c.LineTo(x0 + s + 7 + 8 * j, y0 + 2 * h);
    }
}
