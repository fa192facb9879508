// The compact symbol of an action: the letter of its point of application,
// the acting solid, an arrow and the receiving solid, between two braces. Its
// whole content comes in its Hint (the platform's hint text) and its Tag.
#pragma once

#include "plateforme/canevas.h"

enum class Tkinovar1Type {
    sskinovar, sstSquare, sstRoundRect, sstRoundSquare, sstEllipse, sstCircle, ssttriangle, sstRectangle,
};

// The brace figure of both symbols, origin (x0, y0), half-height h, span s.
void dessiner_accolades(TCanevas &c, int x0, int y0, int h, int s);

// The plain figures that the other shapes draw in the control's box (no
// control of the program uses them).
enum class TFigureSymbole { rectangle, carre, rectangle_arrondi, carre_arrondi, ellipse, cercle, triangle };
void dessiner_figure(TCanevas &c, TFigureSymbole f, int l, int h);

class Tkinovar1 : public TControleGraphique {
    Q_OBJECT
public:
    explicit Tkinovar1(QWidget *parent);

    // The content channel.
    void set_hint(const QString &h);
    QString hint() const;

    const TPinceau &Brush() const { return brush_; }
    const TPlume &Pen() const { return pen_; }
    Tkinovar1Type Shape() const { return shape_; }
    void SetBrush(const TPinceau &b);
    void SetPen(const TPlume &p);
    void SetShape(Tkinovar1Type s);
    // Repaints; the brush and pen call it when they change.
    void StyleChanged();
    // Repaints asked so far (tests).
    int repeintures() const { return repeintures_; }

protected:
    void Paint(TCanevas &c) override;

private:
    TPinceau brush_;
    TPlume pen_;
    Tkinovar1Type shape_ = Tkinovar1Type::sskinovar;
    int repeintures_ = 0;
};
