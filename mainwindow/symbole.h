// What the two symbol controls share: a windowless control whose whole content
// comes in its Hint and its Tag, with its own brush and pen (a change of
// either repaints it), a shape that draws either the symbol or one of the
// plain figures, and the brace figure both symbols are drawn in. Tkinovar1
// (kvar.h) and Tkinovar2 (kvar2.h) give their own shape order and symbol.
#pragma once

#include "plateforme/canevas.h"

#include <optional>

// The brace figure of both symbols, origin (x0, y0), half-height h, span s.
void dessiner_accolades(TCanevas &c, int x0, int y0, int h, int s);

// The plain figures that the other shapes draw in the control's box (no
// control of the program uses them).
enum class TFigureSymbole { rectangle, carre, rectangle_arrondi, carre_arrondi, ellipse, cercle, triangle };
void dessiner_figure(TCanevas &c, TFigureSymbole f, int l, int h);

class TSymbole : public TControleGraphique {
    Q_OBJECT
public:
    // The content channel.
    void set_hint(const QString &h);
    QString hint() const;

    const TPinceau &Brush() const { return brush_; }
    const TPlume &Pen() const { return pen_; }
    void SetBrush(const TPinceau &b);
    void SetPen(const TPlume &p);
    // Repaints; the brush and pen call it when they change.
    void StyleChanged();
    // Repaints asked so far (tests).
    int repeintures() const { return repeintures_; }

protected:
    // The default size: 100 wide, the given height.
    TSymbole(QWidget *parent, int hauteur);
    // A shape setter: a new value is stored and repainted, the same one
    // changes nothing.
    template <class TForme>
    void changer_forme(TForme &forme, TForme nouvelle)
    {
        if (nouvelle == forme)
            return;
        forme = nouvelle;
        redessiner();
        ++repeintures_;
    }
    // The start of both Paints: the control's pen and brush on the canvas and
    // the default font, then the plain figure when the shape is one. True when
    // the figure was drawn (no symbol then).
    bool commencer_peinture(TCanevas &c, std::optional<TFigureSymbole> figure);

private:
    TPinceau brush_;
    TPlume pen_;
    int repeintures_ = 0;
};
