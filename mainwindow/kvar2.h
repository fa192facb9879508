// The matrix symbol of an action: resultant X, Y, Z beside moment L, M, N
// between braces, the reduction point letter at the lower left and the basis
// "x,y,z" at the lower right; unknowns red, numbers blue, each column aligned
// on its decimal comma. Hint = the six texts joined by "/" then the letter;
// Tag = the action's slot (11 for the action moved to a new point).
#pragma once

#include "plateforme/canevas.h"

enum class Tkinovar2Type {
    sskinovar, sstRectangle, sstSquare, sstRoundRect, sstRoundSquare, sstEllipse, sstCircle, ssttriangle,
};

class Tkinovar2 : public TControleGraphique {
    Q_OBJECT
public:
    explicit Tkinovar2(QWidget *parent);

    void set_hint(const QString &h);
    QString hint() const;

    const TPinceau &Brush() const { return brush_; }
    const TPlume &Pen() const { return pen_; }
    Tkinovar2Type Shape() const { return shape_; }
    void SetBrush(const TPinceau &b);
    void SetPen(const TPlume &p);
    void SetShape(Tkinovar2Type s);
    void StyleChanged();
    int repeintures() const { return repeintures_; }

protected:
    void Paint(TCanevas &c) override;

private:
    TPinceau brush_;
    TPlume pen_;
    Tkinovar2Type shape_ = Tkinovar2Type::sskinovar;
    int repeintures_ = 0;
};
