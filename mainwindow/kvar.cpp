#include "kvar.h"

#include "disposition_symboles.h"

namespace {
// Five pixels a character, every character.
const QString police_solides = QStringLiteral("Liberation Mono");
constexpr int hauteur_police_solides = 9;
} // namespace

Tkinovar1::Tkinovar1(QWidget *parent) : TSymbole(parent, 30) {}

void Tkinovar1::SetShape(Tkinovar1Type s) { changer_forme(shape_, s); }

std::optional<TFigureSymbole> Tkinovar1::figure() const
{
    switch (shape_) {
    case Tkinovar1Type::sskinovar: break;
    case Tkinovar1Type::sstSquare: return TFigureSymbole::carre;
    case Tkinovar1Type::sstRoundRect: return TFigureSymbole::rectangle_arrondi;
    case Tkinovar1Type::sstRoundSquare: return TFigureSymbole::carre_arrondi;
    case Tkinovar1Type::sstEllipse: return TFigureSymbole::ellipse;
    case Tkinovar1Type::sstCircle: return TFigureSymbole::cercle;
    case Tkinovar1Type::ssttriangle: return TFigureSymbole::triangle;
    case Tkinovar1Type::sstRectangle: return TFigureSymbole::rectangle;
    }
    return std::nullopt;
}

void Tkinovar1::Paint(TCanevas &c)
{
    if (commencer_peinture(c, figure()))
        return;
    const int l = width(), ht = height();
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
