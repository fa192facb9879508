// The matrix symbol of an action: resultant X, Y, Z beside moment L, M, N
// between braces, the reduction point letter at the lower left and the basis
// "x,y,z" at the lower right; unknowns red, numbers blue, each column aligned
// on its decimal comma. Hint = the six texts joined by "/" then the letter;
// Tag = the action's slot (11 for the action moved to a new point).
#pragma once

#include "mainwindow/symbole.h"

enum class Tkinovar2Type {
    sskinovar, sstRectangle, sstSquare, sstRoundRect, sstRoundSquare, sstEllipse, sstCircle, ssttriangle,
};

class Tkinovar2 : public TSymbole {
    Q_OBJECT
public:
    explicit Tkinovar2(QWidget *parent);

    Tkinovar2Type Shape() const { return shape_; }
    void SetShape(Tkinovar2Type s);

protected:
    void Paint(TCanevas &c) override;

private:
    // The plain figure of the shape; none for the symbol itself.
    std::optional<TFigureSymbole> figure() const;
    Tkinovar2Type shape_ = Tkinovar2Type::sskinovar;
};
