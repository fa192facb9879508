/*
 * Draws the main window's pictures with QPainter, at fixed pixel coordinates. Each function fills
 * a blank image, opens a painter on it, sets smoothing through preparer, paints from back to front
 * and returns the image. The welcome sketches are reached through dessiner_image_accueil; the
 * folder, emblem, glyphs and axes have functions of their own. The helpers share the painter's
 * state: fleche, sol and texte leave their pen set, so what is drawn after them must set its own
 * or rely on the one left.
 */
#include "images.h"

#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace {

const QColor noir(0, 0, 0);
const QColor rouge(0xFF, 0, 0);
const QColor bleu(0, 0, 0xFF);
const QColor marine(0, 0, 0x80);
const QColor vert(0, 0x80, 0);
const QColor sarcelle(0, 0x80, 0x80);
const QColor gris(0x80, 0x80, 0x80);

// The pictures are drawn on the welcome screen's silver, which the pictures
// show as transparent (the colour of their bottom-left pixel); no stroke uses it.
QImage vierge(int l, int h)
{
    // RGB32, four bytes a pixel, is also the format image_accueil gives its pictures. It holds no
    // alpha, so smoothed edges are stored already blended with the silver.
    QImage im(l, h, QImage::Format_RGB32);
    im.fill(QColor(0xC0, 0xC0, 0xC0));
    return im;
}

// The small glyphs keep a real transparent background.
QImage vierge_transparente(int l, int h)
{
    // A new QImage holds undefined pixels, so the fill is needed before smoothed strokes blend
    // with what lies under them.
    QImage im(l, h, QImage::Format_ARGB32_Premultiplied);
    im.fill(Qt::transparent);
    return im;
}

void preparer(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

QFont police(int pixels, bool gras = false, bool italique = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    // Sized in pixels, not points, so that the letters keep their proportion to the fixed
    // coordinates whatever the screen's resolution.
    f.setPixelSize(pixels);
    f.setBold(gras);
    f.setItalic(italique);
    return f;
}

// An arrow from a to b, its head at b.
void fleche(QPainter &p, QPointF a, QPointF b, const QColor &c, qreal epaisseur = 2, qreal tete = 9)
{
    p.setPen(QPen(c, epaisseur, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    QLineF l(b, a);
    // The angle points from the tip back to the tail, with y negated because it grows downwards on
    // the image; the head's corners lie 0.45 radian on either side. From (105, 28) to (105, 76)
    // the angle is pi/2 and, for a head of 9, the corners fall near (101.1, 67.9) and (108.9,
    // 67.9).
    const qreal ang = std::atan2(-(a.y() - b.y()), a.x() - b.x());
    const qreal d = 0.45;
    QPolygonF pointe;
    pointe << b
           << QPointF(b.x() + tete * std::cos(ang + d), b.y() - tete * std::sin(ang + d))
           << QPointF(b.x() + tete * std::cos(ang - d), b.y() - tete * std::sin(ang - d));
    p.setBrush(c);
    // The head gets a thin pen whatever the shaft's width, which would otherwise thicken it. This
    // pen is what remains set on return, with no brush.
    p.setPen(QPen(c, 1));
    p.drawPolygon(pointe);
    p.setBrush(Qt::NoBrush);
}

// The double-headed arrow of a moment.
void fleche_moment(QPainter &p, QPointF a, QPointF b, const QColor &c)
{
    fleche(p, a, b, c, 2, 9);
    QLineF l(a, b);
    // The second tip lies 11 pixels behind the first, enough to clear a head about 8 deep. From
    // (330, 250) to (380, 250) the ratio is 1 - 11/50 = 0.78, giving (369, 250). a and b must
    // differ, since the length divides.
    const QPointF recul = l.pointAt(1.0 - 11.0 / l.length());
    fleche(p, a, recul, c, 2, 9);
}

// The hatched ground under a support, from x1 to x2 at height y.
void sol(QPainter &p, qreal x1, qreal x2, qreal y)
{
    p.setPen(QPen(noir, 2));
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    p.setPen(QPen(noir, 1));
    // Strokes start every 7 pixels and lean 7 to the left, so the first ends 3 left of x1. From 26
    // to 64 they start at 30, 37, 44, 51 and 58. The thin black pen stays set on return.
    for (qreal x = x1 + 4; x <= x2; x += 7)
        p.drawLine(QPointF(x, y), QPointF(x - 7, y + 8));
}

// y is the baseline of the text, not its top, as drawText takes it with a point.
void texte(QPainter &p, qreal x, qreal y, const QString &t, const QColor &c, const QFont &f)
{
    p.setFont(f);
    p.setPen(c);
    p.drawText(QPointF(x, y), t);
}

// A vector name with its arrow over it.
void nom_vecteur(QPainter &p, qreal x, qreal y, const QString &t, const QColor &c, int pixels)
{
    const QFont f = police(pixels, true, true);
    texte(p, x, y, t, c, f);
    // Only the first letter is measured, so the arrow covers the F of "F1" and not its index. At y
    // = 40 with 12 pixels it lies at 26, above the letters.
    const qreal l = QFontMetricsF(f).horizontalAdvance(t.left(1));
    fleche(p, QPointF(x, y - pixels - 2), QPointF(x + l + 2, y - pixels - 2), c, 1, 4);
}

} // namespace

static QImage dessiner_poutre()
{
    QImage im = vierge(261, 175);
    QPainter p(&im);
    preparer(p);
    // The beam.
    p.setPen(QPen(noir, 2));
    p.setBrush(QColor(0xDC, 0xFE, 0xFE));
    p.drawRect(QRectF(20, 78, 222, 14));
    p.setBrush(Qt::NoBrush);
    // Pin support at A.
    QPolygonF pivot;
    pivot << QPointF(45, 92) << QPointF(32, 116) << QPointF(58, 116);
    p.setPen(QPen(noir, 2));
    p.drawPolygon(pivot);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(45, 92), 4, 4);
    p.setBrush(Qt::NoBrush);
    sol(p, 26, 64, 117);
    // Roller support at B.
    QPolygonF appui;
    appui << QPointF(215, 92) << QPointF(203, 110) << QPointF(227, 110);
    // The outline and the rollers use the one-pixel black pen that sol has just left. The rollers
    // span 110 to 118, between the triangle's base and the ground at 119.
    p.drawPolygon(appui);
    p.drawEllipse(QPointF(207, 114), 4, 4);
    p.drawEllipse(QPointF(223, 114), 4, 4);
    sol(p, 196, 234, 119);
    // Loads and reactions.
    fleche(p, QPointF(105, 28), QPointF(105, 76), bleu);
    fleche(p, QPointF(165, 40), QPointF(165, 76), bleu);
    fleche(p, QPointF(45, 160), QPointF(45, 128), rouge);
    fleche(p, QPointF(215, 160), QPointF(215, 130), rouge);
    const QFont f = police(13, true);
    texte(p, 40, 74, QStringLiteral("A"), noir, f);
    texte(p, 222, 74, QStringLiteral("B"), noir, f);
    nom_vecteur(p, 110, 40, QStringLiteral("F1"), bleu, 12);
    nom_vecteur(p, 170, 52, QStringLiteral("F2"), bleu, 12);
    nom_vecteur(p, 52, 158, QStringLiteral("A"), rouge, 12);
    nom_vecteur(p, 222, 158, QStringLiteral("B"), rouge, 12);
    return im;
}

static QImage dessiner_solide_isole()
{
    QImage im = vierge(641, 400);
    QPainter p(&im);
    preparer(p);
    // The isolated body: an angle bracket.
    QPainterPath corps;
    corps.moveTo(60, 90);
    corps.lineTo(240, 90);
    corps.quadTo(270, 90, 270, 120);
    corps.lineTo(270, 300);
    corps.lineTo(220, 300);
    corps.lineTo(220, 140);
    corps.lineTo(60, 140);
    corps.closeSubpath();
    p.setPen(QPen(noir, 2));
    p.setBrush(QColor(0xE1, 0xE1, 0xE1));
    p.drawPath(corps);
    p.setBrush(Qt::NoBrush);
    // The border of the isolation.
    p.setPen(QPen(sarcelle, 1.5, Qt::DashLine));
    p.drawRoundedRect(QRectF(35, 60, 265, 270), 30, 30);
    texte(p, 120, 125, QStringLiteral("S"), marine, police(22, true, true));
    // Actions on the body.
    fleche(p, QPointF(60, 30), QPointF(80, 88), bleu);
    fleche(p, QPointF(245, 370), QPointF(245, 302), rouge);
    fleche(p, QPointF(350, 200), QPointF(272, 200), rouge);
    fleche_moment(p, QPointF(330, 250), QPointF(380, 250), sarcelle);
    nom_vecteur(p, 90, 40, QStringLiteral("F"), bleu, 15);
    nom_vecteur(p, 255, 362, QStringLiteral("B"), rouge, 15);
    nom_vecteur(p, 320, 190, QStringLiteral("C"), rouge, 15);
    nom_vecteur(p, 390, 255, QStringLiteral("M"), sarcelle, 15);
    const QFont f = police(14);
    texte(p, 330, 60, QStringLiteral("Isoler le solide S,"), marine, f);
    texte(p, 330, 80, QStringLiteral("faire le bilan des actions"), marine, f);
    texte(p, 330, 100, QStringLiteral("mécaniques extérieures,"), marine, f);
    texte(p, 330, 120, QStringLiteral("appliquer le P.F.S."), marine, f);
    // The frame of the study.
    const QPointF o(470, 330);
    fleche(p, o, QPointF(530, 330), noir, 1.5, 7);
    fleche(p, o, QPointF(470, 270), noir, 1.5, 7);
    fleche(p, o, QPointF(435, 362), noir, 1.5, 7);
    const QFont fa = police(13, false, true);
    texte(p, 534, 334, QStringLiteral("x"), noir, fa);
    texte(p, 474, 274, QStringLiteral("y"), noir, fa);
    texte(p, 424, 372, QStringLiteral("z"), noir, fa);
    return im;
}

static QImage dessiner_torseur()
{
    QImage im = vierge(367, 308);
    QPainter p(&im);
    preparer(p);
    // Axes at the reduction point A.
    const QPointF a(190, 190);
    fleche(p, a, QPointF(330, 190), noir, 1.5, 7);
    fleche(p, a, QPointF(190, 50), noir, 1.5, 7);
    fleche(p, a, QPointF(110, 270), noir, 1.5, 7);
    const QFont fa = police(14, false, true);
    texte(p, 336, 195, QStringLiteral("x"), noir, fa);
    texte(p, 195, 52, QStringLiteral("y"), noir, fa);
    texte(p, 96, 285, QStringLiteral("z"), noir, fa);
    p.setBrush(noir);
    p.drawEllipse(a, 3, 3);
    p.setBrush(Qt::NoBrush);
    texte(p, 172, 212, QStringLiteral("A"), noir, police(15, true));
    // The resultant and the moment at A.
    fleche(p, a, QPointF(290, 95), rouge, 2.5, 11);
    fleche_moment(p, a, QPointF(250, 255), bleu);
    nom_vecteur(p, 294, 96, QStringLiteral("R"), rouge, 16);
    nom_vecteur(p, 256, 272, QStringLiteral("MA"), bleu, 16);
    // Its components, dotted.
    p.setPen(QPen(gris, 1, Qt::DotLine));
    // The dots run from the resultant's tip to the x and y axes, at (290, 190) and (190, 95): 100
    // across and 95 up from A.
    p.drawLine(QPointF(290, 95), QPointF(290, 190));
    p.drawLine(QPointF(290, 95), QPointF(190, 95));
    // The wrench written as the program writes it.
    const QFont f = police(15, true);
    texte(p, 92, 30, QStringLiteral("{ T }  =  {  R  ;  MA  }"), marine, f);
    texte(p, 100, 130, QStringLiteral("X"), rouge, police(13));
    texte(p, 100, 146, QStringLiteral("Y"), rouge, police(13));
    texte(p, 100, 162, QStringLiteral("Z"), rouge, police(13));
    texte(p, 130, 130, QStringLiteral("L"), bleu, police(13));
    texte(p, 130, 146, QStringLiteral("M"), bleu, police(13));
    texte(p, 130, 162, QStringLiteral("N"), bleu, police(13));
    p.setPen(QPen(noir, 1.5));
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock: 90 plus a half
    // turn passes through the left side, -90 plus a half turn through the right, giving the two
    // brackets.
    p.drawArc(QRectF(88, 116, 12, 52), 90 * 16, 180 * 16);
    p.drawArc(QRectF(142, 116, 12, 52), -90 * 16, 180 * 16);
    return im;
}

static QImage dessiner_liaison()
{
    QImage im = vierge(287, 158);
    QPainter p(&im);
    preparer(p);
    // The bore: a housing cut open.
    p.setPen(QPen(noir, 2));
    p.setBrush(QColor(0xDC, 0xFE, 0xFE));
    p.drawRect(QRectF(70, 30, 70, 22));
    p.drawRect(QRectF(70, 88, 70, 22));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(noir, 1));
    for (int x = 74; x < 140; x += 8) {
        p.drawLine(QPointF(x, 52), QPointF(x + 8, 30));
        p.drawLine(QPointF(x, 110), QPointF(x + 8, 88));
    }
    // The shaft through it.
    p.setPen(QPen(noir, 2));
    p.setBrush(QColor(0xA8, 0xA8, 0xA8));
    // The shaft spans 54 to 86 and leaves 2 pixels to each wall, the upper ending at 52 and the
    // lower beginning at 88; the axis at 70 is its middle.
    p.drawRect(QRectF(20, 54, 170, 32));
    p.setBrush(Qt::NoBrush);
    // Its axis.
    p.setPen(QPen(rouge, 1, Qt::DashDotLine));
    p.drawLine(QPointF(10, 70), QPointF(215, 70));
    fleche(p, QPointF(200, 70), QPointF(235, 70), noir, 1.5, 7);
    texte(p, 240, 75, QStringLiteral("x"), noir, police(14, false, true));
    texte(p, 100, 76, QStringLiteral("A"), noir, police(13, true));
    const QFont f = police(12);
    texte(p, 20, 132, QStringLiteral("liaison pivot d'axe ( A , x )"), marine, f);
    texte(p, 20, 150, QStringLiteral("L = 0 : rotation libre autour de x"), sarcelle, f);
    return im;
}

QImage dessiner_image_accueil(ImageAccueil i)
{
    // liaison leaves the switch for the last return, so a value without a case here also draws the
    // pivot joint.
    switch (i) {
    case ImageAccueil::poutre:
        return dessiner_poutre();
    case ImageAccueil::solide_isole:
        return dessiner_solide_isole();
    case ImageAccueil::torseur:
        return dessiner_torseur();
    case ImageAccueil::liaison:
        break;
    }
    return dessiner_liaison();
}

QImage image_dossier()
{
    QImage im = vierge_transparente(26, 20);
    QPainter p(&im);
    preparer(p);
    p.setPen(QPen(marine, 1));
    p.setBrush(QColor(0xFF, 0xE0, 0x80));
    QPolygonF d;
    d << QPointF(2, 4) << QPointF(9, 4) << QPointF(11, 6) << QPointF(22, 6)
      << QPointF(22, 17) << QPointF(2, 17);
    p.drawPolygon(d);
    // The front is painted last and its top is shifted 3 to the right, so the back shows mainly
    // above y = 9.
    p.setBrush(QColor(0xFF, 0xF0, 0xB0));
    QPolygonF o;
    o << QPointF(5, 9) << QPointF(25, 9) << QPointF(22, 17) << QPointF(2, 17);
    p.drawPolygon(o);
    return im;
}

QImage image_embleme()
{
    QImage im = vierge_transparente(33, 33);
    QPainter p(&im);
    preparer(p);
    p.setPen(QPen(marine, 2));
    p.setBrush(QColor(0xDC, 0xFE, 0xFE));
    // The circle runs from 1 to 32 and half the pen adds 1 on each side, so it fills the 33 pixels
    // exactly without being cut.
    p.drawEllipse(QRectF(1, 1, 31, 31));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(noir, 1.5));
    // A small brace with an arrow: the compact symbol of an action.
    QPainterPath g;
    g.moveTo(11, 8);
    g.quadTo(8, 8, 8, 12);
    g.lineTo(8, 15);
    g.lineTo(6, 16.5);
    g.lineTo(8, 18);
    g.lineTo(8, 21);
    g.quadTo(8, 25, 11, 25);
    p.drawPath(g);
    QPainterPath d;
    // The right brace mirrors the left about x = 16.5: each pair of x adds up to 33, such as 8 and
    // 25. A change to one must be carried to the other.
    d.moveTo(22, 8);
    d.quadTo(25, 8, 25, 12);
    d.lineTo(25, 15);
    d.lineTo(27, 16.5);
    d.lineTo(25, 18);
    d.lineTo(25, 21);
    d.quadTo(25, 25, 22, 25);
    p.drawPath(d);
    fleche(p, QPointF(11, 16.5), QPointF(22, 16.5), rouge, 1.5, 5);
    return im;
}

QImage glyphe_valider()
{
    QImage im = vierge_transparente(16, 16);
    QPainter p(&im);
    preparer(p);
    p.setPen(QPen(vert, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygonF v;
    v << QPointF(2, 8) << QPointF(6, 12) << QPointF(14, 3);
    // Half the pen, 1.25, is added around the points, so the mark reaches 15.25 on the right and
    // stays within the 16 pixels.
    p.drawPolyline(v);
    return im;
}

QImage glyphe_quitter()
{
    QImage im = vierge_transparente(16, 16);
    QPainter p(&im);
    preparer(p);
    p.setPen(QPen(rouge, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 3), QPointF(13, 13));
    p.drawLine(QPointF(13, 3), QPointF(3, 13));
    return im;
}

QImage glyphe_nouveau()
{
    QImage im = vierge_transparente(16, 16);
    QPainter p(&im);
    preparer(p);
    p.setPen(QPen(marine, 1));
    p.setBrush(Qt::white);
    QPolygonF f;
    f << QPointF(3, 1) << QPointF(10, 1) << QPointF(13, 4) << QPointF(13, 15) << QPointF(3, 15);
    p.drawPolygon(f);
    p.drawLine(QPointF(10, 1), QPointF(10, 4));
    p.drawLine(QPointF(10, 4), QPointF(13, 4));
    return im;
}

QImage image_axes_vue()
{
    // On the view's white: three small axes in perspective.
    QImage im(27, 27, QImage::Format_RGB32);
    // The format has no alpha, so the unpainted pixels are opaque white, unlike those of the
    // glyphs.
    im.fill(Qt::white);
    QPainter p(&im);
    preparer(p);
    const QPointF o(11, 15);
    fleche(p, o, QPointF(25, 15), QColor(0xFF, 0, 0xFF), 1.5, 5);
    fleche(p, o, QPointF(11, 1), QColor(0xFF, 0, 0xFF), 1.5, 5);
    fleche(p, o, QPointF(2, 24), QColor(0xFF, 0, 0xFF), 1.5, 5);
    p.setPen(QPen(marine, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(19, 8), 2.5, 2.5);
    return im;
}
