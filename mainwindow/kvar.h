// The compact symbol of an action: the letter of its point of application,
// the acting solid, an arrow and the receiving solid, between two braces. Its
// whole content comes in its Hint (the platform's hint text) and its Tag.
#pragma once

#include "mainwindow/symbole.h"

enum class Tkinovar1Type {
    sskinovar, sstSquare, sstRoundRect, sstRoundSquare, sstEllipse, sstCircle, ssttriangle, sstRectangle,
};

class Tkinovar1 : public TSymbole {
    Q_OBJECT
public:
    explicit Tkinovar1(QWidget *parent);

    Tkinovar1Type Shape() const { return shape_; }
    void SetShape(Tkinovar1Type s);

protected:
    void Paint(TCanevas &c) override;

private:
    // The plain figure of the shape; none for the symbol itself.
    std::optional<TFigureSymbole> figure() const;
    Tkinovar1Type shape_ = Tkinovar1Type::sskinovar;
};
