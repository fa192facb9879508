// Drawing surfaces: a persistent image per picture and a canvas that keeps its
// pen, brush, font and pen position between calls, with the old platform's
// drawing rules: LineTo leaves out its end pixel; Rectangle and Ellipse leave
// out the right and bottom edges and fill with the brush; Arc runs
// counter-clockwise on screen; TextOut places the text by its top-left corner
// on the brush; FloodFill fills up to a border colour. No antialiasing.
#pragma once

#include "controle.h"
#include "couleurs.h"
#include "polices.h"

#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>

enum TStylePlume { psSolid, psDot, psDash, psClear };
enum TStylePinceau { bsSolid, bsClear };
enum TStyleRemplissage { fsBorder, fsSurface };

struct TPlume {
    TColor Color = clBlack;
    TStylePlume Style = psSolid;
    int Width = 1;
};

struct TPinceau {
    TColor Color = clWhite;
    TStylePinceau Style = bsSolid;
};

class TCanevas {
public:
    // Draws on *image (which must outlive the canvas); apres runs after each
    // drawing call (the picture repaints).
    explicit TCanevas(QImage *image, std::function<void()> apres = {});

    TPlume Pen;
    TPinceau Brush;
    TPolice Font;

    QPoint PenPos() const { return position_; }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    // Arc of the ellipse in the box, from the ray towards (x3, y3) to the ray
    // towards (x4, y4), counter-clockwise on screen.
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void FillRect(int x1, int y1, int x2, int y2);
    void FillRect(const QRect &r) { FillRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1); }
    // Fills from (x, y) with the brush: up to the colour c (fsBorder), or the
    // area of the colour c (fsSurface); 4-connected, inside the image and,
    // when given, inside the frame.
    void FloodFill(int x, int y, TColor c, TStyleRemplissage style = fsBorder,
                   const QRect &cadre = QRect());
    void TextOut(int x, int y, const QString &texte);
    int TextWidth(const QString &texte) const;
    int TextHeight(const QString &texte) const;
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor c);
    // Copies a picture with its top-left corner at (x, y).
    void Draw(int x, int y, const QImage &image);

    QImage *image() const { return image_; }

private:
    void ligne_fine(int x0, int y0, int x1, int y1, int &phase);
    void poser(int x, int y, QRgb c);
    void fini();
    QImage *image_;
    std::function<void()> apres_;
    QPoint position_{0, 0};
};

// A BMP file read into *image: the plain form a picture is saved in (24 bits,
// uncompressed, rows bottom-up) at once, any other through Qt's reader, the
// same pixels either way. False when it cannot be read.
bool lire_bmp(const QString &chemin, QImage &image);

// The path of the arc that Arc(x1, ..., y4) draws: the box's right and bottom
// edges left out, from the ray through (x3, y3) to the ray through (x4, y4),
// counter-clockwise on screen. Empty for a flat box. The printer draws it too.
QPainterPath chemin_arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

// A picture: a persistent RGB image, white at first, as large as the widget
// (it grows with it, keeping what is drawn), blitted in paintEvent.
class TImage : public QWidget, public TControle, public TSouris {
    Q_OBJECT
public:
    explicit TImage(QWidget *parent);
    QWidget *comme_widget() override { return this; }

    TCanevas &Canvas()
    {
        assurer_taille();
        dessiner_en_attente();
        return canevas_;
    }
    QImage &image()
    {
        assurer_taille();
        dessiner_en_attente();
        return image_;
    }
    // A drawing left for later: made when the picture is first shown, read or
    // drawn on, whichever comes first, so that a picture that stays hidden
    // costs neither time nor memory. A picture given since replaces it.
    void set_dessin(std::function<void(TCanevas &)> dessin);
    bool dessin_en_attente() const { return bool(dessin_); }
    // A picture of the window's data (file or Qt resource); the image takes
    // its size. Returns false when it cannot be read.
    bool charger(const QString &chemin);
    void set_image(const QImage &img);
    bool enregistrer(const QString &chemin);
    // Stretched to the widget, or shown at its own size.
    void set_etirer(bool oui);
    // The colour of the bottom-left pixel shows what is under it.
    void set_transparent(bool oui);
    // Sizes the widget to the picture.
    void set_taille_auto(bool oui);

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    // The drawing covers the widget; it grows with it and keeps what it holds.
    void assurer_taille();
    void dessiner_en_attente();
    QImage image_;
    TCanevas canevas_;
    std::function<void(TCanevas &)> dessin_;
    bool etirer_ = false;
    bool transparent_ = false;
    bool taille_auto_ = false;
};

// A windowless control painted by its own Paint on a transparent layer over
// its parent (the symbols): override Paint or set OnPaint.
class TControleGraphique : public QWidget, public TControle, public TSouris {
    Q_OBJECT
public:
    explicit TControleGraphique(QWidget *parent);
    QWidget *comme_widget() override { return this; }
    std::function<void(TCanevas &)> OnPaint;
    // An integer of the program's own.
    int Tag = 0;
    TCanevas &Canvas() { return canevas_; }
    // The layer as last painted (tests and pictures).
    QImage rendu();

protected:
    virtual void Paint(TCanevas &c);
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    // For a control whose Paint reads nothing but its size, its Tag, its hint
    // and what it tells with redessiner(): the layer is kept between paints
    // and painted again only when one of them changed (a window repaints its
    // symbols at every drawing under them).
    void garder_couche() { garder_ = true; }
    void redessiner();

private:
    void peindre_couche();
    QImage couche_;
    TCanevas canevas_;
    bool garder_ = false;
    bool couche_valide_ = false;
    int tag_peint_ = 0;
    QString bulle_peinte_;
};
