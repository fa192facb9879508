/*
 * Paints the matrix symbol from the Hint and the Tag, read afresh at each painting. Paint passes
 * the result of figure() to commencer_peinture and goes no further when that returns true.
 * Otherwise it draws braces, texts, point letter and basis at places derived from the control's
 * size.
 */
#include "kvar2.h"

#include "disposition_symboles.h"

Tkinovar2::Tkinovar2(QWidget *parent) : TSymbole(parent, 52) {}

void Tkinovar2::SetShape(Tkinovar2Type s) { changer_forme(shape_, s); }

std::optional<TFigureSymbole> Tkinovar2::figure() const
{
    switch (shape_) {
    case Tkinovar2Type::sskinovar: break;
    case Tkinovar2Type::sstRectangle: return TFigureSymbole::rectangle;
    case Tkinovar2Type::sstSquare: return TFigureSymbole::carre;
    case Tkinovar2Type::sstRoundRect: return TFigureSymbole::rectangle_arrondi;
    case Tkinovar2Type::sstRoundSquare: return TFigureSymbole::carre_arrondi;
    case Tkinovar2Type::sstEllipse: return TFigureSymbole::ellipse;
    case Tkinovar2Type::sstCircle: return TFigureSymbole::cercle;
    case Tkinovar2Type::ssttriangle: return TFigureSymbole::triangle;
    }
    return std::nullopt;
}

void Tkinovar2::Paint(TCanevas &c)
{
    if (commencer_peinture(c, figure()))
        return;
    const int l = width(), ht = height();
    const int x0 = 10, y0 = 5, h = ht / 2 - 8, s = l - 40;
    dessiner_accolades(c, x0, y0, h, s);
    const ContenuComposantes k = lire_contenu_composantes(hint());
    // The size comes before the layout because the callback measures with the canvas's current
    // font; it measures the text as texte_dessine alters it, just as it is drawn.
    c.Font.Size = 8;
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
    c.Pen.Color = clBlue;
    for (int j = 0; j < 3; ++j) {
        // Bar j runs five pixels and its two head strokes go back three: with l = 160, x0 + s is
        // 130, so the bars start at 135, 143 and 151.
        const int g = x0 + s + 5 + 8 * j, d = x0 + s + 10 + 8 * j, y = y0 + 2 * h - 1;
        c.MoveTo(g, y);
        c.LineTo(d, y);
        c.MoveTo(d, y);
        c.LineTo(x0 + s + 7 + 8 * j, y0 + 2 * h - 2);
        c.MoveTo(d, y);
        c.LineTo(x0 + s + 7 + 8 * j, y0 + 2 * h);
    }
}
