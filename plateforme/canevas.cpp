/*
 * Draws with a pen, a brush and a font on a QImage, and shows such images through two widgets.
 * Calls that draw end in fini, which runs the callback given to the canvas; for TImage it is
 * update, so drawing on the picture also schedules its repaint. Lines one pixel wide are plotted
 * pixel by pixel, while wider lines and curves go through a short-lived QPainter. TImage keeps its
 * picture and can hold a drawing back until it is needed, whereas TControleGraphique has Paint
 * fill a layer again when that layer is out of date.
 */
#include "canevas.h"

#include "garde.h"

#include "study/angles.h"

#include <QFile>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <cmath>
#include <vector>

namespace {
// Dotted and dashed pens of width 1: pixels on, pixels off.
int motif_allume(TStylePlume s) { return s == psDash ? 18 : 3; }
int motif_eteint(TStylePlume s) { return s == psDash ? 6 : 3; }

// Without smoothing, edges keep the exact pen and brush colours. FloodFill compares colours
// exactly, so blended edge pixels would change where a fill stops.
void preparer(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
}
} // namespace

// Keeps the pointer, not a copy: the QImage object must outlive the canvas, but it may be assigned
// a new picture, as both widgets below do.
TCanevas::TCanevas(QImage *image, std::function<void()> apres) : image_(image), apres_(std::move(apres)) {}

void TCanevas::fini()
{
    if (apres_)
        apres_();
}

void TCanevas::poser(int x, int y, QRgb c)
{
    if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height())
        return;
    // The cast needs an image of 32 bits per pixel, which is why the widgets convert or create
    // theirs in such formats.
    reinterpret_cast<QRgb *>(image_->scanLine(y))[x] = c;
}

void TCanevas::MoveTo(int x, int y) { position_ = QPoint(x, y); }

// A line one pixel wide from (x0, y0), its end pixel left out; the dash
// pattern runs on from `phase`. The gaps take the brush colour when the brush
// is solid, as on the old platform.
void TCanevas::ligne_fine(int x0, int y0, int x1, int y1, int &phase)
{
    const QRgb plume = rgb_de(Pen.Color);
    const QRgb fond = rgb_de(Brush.Color);
    const bool motif = Pen.Style == psDot || Pen.Style == psDash;
    // With psDash the period is 18 + 6 = 24: phases 0 to 17 are lit, 18 to 23 are the gap.
    const int on = motif_allume(Pen.Style), periode = on + motif_eteint(Pen.Style);
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    // err weighs the steps in x against those in y. From (0, 0) to (4, 2) it plots (0, 0), (1, 0),
    // (2, 1) and (3, 1), and stops before (4, 2). A line of no length plots nothing.
    int err = dx - dy;
    int x = x0, y = y0;
    const int n = std::max(dx, dy);
    for (int i = 0; i < n; ++i) {
        if (!motif)
            poser(x, y, plume);
        else if (phase % periode < on)
            poser(x, y, plume);
        else if (Brush.Style == bsSolid)
            poser(x, y, fond);
        // Counted even for pixels that poser clips, so the pattern does not shift at the picture's
        // edge.
        ++phase;
        const int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 < dx) {
            err += dx;
            y += sy;
        }
    }
}

static QPen qplume(const TPlume &p)
{
    if (p.Style == psClear)
        return QPen(Qt::NoPen);
    QPen q(qcouleur(p.Color));
    // Width 0 is Qt's cosmetic pen, one pixel wide.
    q.setWidth(p.Width <= 1 ? 0 : p.Width);
    q.setCapStyle(Qt::RoundCap);
    q.setJoinStyle(Qt::RoundJoin);
    // Only thin pens get a pattern; a wider one is drawn solid even when its style is psDot or
    // psDash.
    if (p.Width <= 1 && (p.Style == psDot || p.Style == psDash))
        q.setDashPattern({qreal(motif_allume(p.Style)), qreal(motif_eteint(p.Style))});
    return q;
}

void TCanevas::LineTo(int x, int y)
{
    const QPoint de = position_;
    // Moved before the pen is tested: a clear pen draws nothing but still carries the position to
    // the next line.
    position_ = QPoint(x, y);
    if (Pen.Style == psClear)
        return;
    if (Pen.Width <= 1) {
        // The pattern starts again with each LineTo, unlike the sides of Rectangle, which share
        // one phase.
        int phase = 0;
        ligne_fine(de.x(), de.y(), x, y, phase);
    } else {
        QPainter p(image_);
        preparer(p);
        p.setPen(qplume(Pen));
        p.drawLine(de, QPoint(x, y));
    }
    fini();
}

// Takes its corners in any order and leaves out the right and bottom ones: (0, 0, 10, 5) covers x
// 0 to 9 and y 0 to 4. An empty box draws nothing and does not reach fini.
void TCanevas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x2 == x1 || y2 == y1)
        return;
    if (Pen.Style == psClear) {
        // Without a pen the filled area is one pixel smaller.
        if (Brush.Style == bsSolid) {
            QPainter p(image_);
            p.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 2, y2 - 2)), qcouleur(Brush.Color));
        }
        fini();
        return;
    }
    if (Pen.Width <= 1) {
        // The outline takes one pixel on each side, so a box needs at least 3 each way to have an
        // inside.
        if (Brush.Style == bsSolid && x2 - x1 > 2 && y2 - y1 > 2) {
            QPainter p(image_);
            p.fillRect(QRect(QPoint(x1 + 1, y1 + 1), QPoint(x2 - 2, y2 - 2)), qcouleur(Brush.Color));
        }
        int phase = 0;
        const int xr = x2 - 1, yb = y2 - 1;
        // A box one pixel wide or high is a single line; going there and back would lay the
        // pattern twice on the same pixels. ligne_fine leaves out its end, so poser adds it, and
        // for a box of one pixel poser alone draws it.
        if (xr == x1 || yb == y1) {
            ligne_fine(x1, y1, xr, yb, phase);
            poser(xr, yb, rgb_de(Pen.Color));
        } else {
            // The sides run head to tail: the end pixel that one leaves out is the first of the
            // next, and the shared phase carries the pattern round the corners.
            ligne_fine(x1, y1, xr, y1, phase);
            ligne_fine(xr, y1, xr, yb, phase);
            ligne_fine(xr, yb, x1, yb, phase);
            ligne_fine(x1, yb, x1, y1, phase);
        }
    } else {
        QPainter p(image_);
        preparer(p);
        QPen q = qplume(Pen);
        q.setJoinStyle(Qt::MiterJoin);
        p.setPen(q);
        p.setBrush(Brush.Style == bsSolid ? QBrush(qcouleur(Brush.Color)) : QBrush(Qt::NoBrush));
        // Qt's rectangle covers width + 1 pixels: one less keeps the right
        // and bottom edges out.
        p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    }
    fini();
}

// In opaque mode Qt paints the gaps of a dashed pen with the background, which gives curves the
// same gaps as ligne_fine.
static void fond_opaque(QPainter &p, const TPinceau &b)
{
    if (b.Style == bsSolid) {
        p.setBackgroundMode(Qt::OpaqueMode);
        p.setBackground(qcouleur(b.Color));
    } else {
        p.setBackgroundMode(Qt::TransparentMode);
    }
}

void TCanevas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    QPainter p(image_);
    preparer(p);
    fond_opaque(p, Brush);
    p.setPen(qplume(Pen));
    p.setBrush(Brush.Style == bsSolid ? QBrush(qcouleur(Brush.Color)) : QBrush(Qt::NoBrush));
    // Qt's aliased ellipse covers width + 1 pixels: the box's right and
    // bottom edges stay out.
    p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    fini();
}

// The arc runs counterclockwise from the ray through (x3, y3) to the ray through (x4, y4). Both
// rays start at the centre of the box, so the points need not lie on the ellipse. An empty box
// gives an empty path.
QPainterPath chemin_arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return QPainterPath();
    const QRectF boite(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    const double cx = boite.center().x(), cy = boite.center().y();
    // At least half a pixel, as a box one pixel wide or high would make angle divide by zero.
    const double rx = std::max(boite.width() / 2.0, 0.5), ry = std::max(boite.height() / 2.0, 0.5);
    // A ray's angle on the ellipse's own parameter (y up on the screen).
    auto angle = [&](int x, int y) {
        // Dividing by the radii turns the ellipse into a circle, the parameter in which arcTo
        // takes its angles; the minus is there because y grows downwards.
        return std::atan2(-(y - cy) / ry, (x - cx) / rx) * 180.0 / pi_dessin;
    };
    const double a = angle(x3, y3);
    // Two angles differ by 360 at most, so adding 720 keeps fmod's result from being negative:
    // from 90 to 0 gives 630, then a sweep of 270.
    double etendue = std::fmod(angle(x4, y4) - a + 720.0, 360.0);
    if (etendue <= 1e-9)
        etendue = 360.0;   // the same ray: the whole ellipse
    QPainterPath chemin;
    chemin.arcMoveTo(boite, a);
    chemin.arcTo(boite, a, etendue);
    return chemin;
}

void TCanevas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    const QPainterPath chemin = chemin_arc(x1, y1, x2, y2, x3, y3, x4, y4);
    if (chemin.isEmpty() || Pen.Style == psClear)
        return;
    QPainter p(image_);
    preparer(p);
    fond_opaque(p, Brush);
    p.setPen(qplume(Pen));
    // A brush would make drawPath fill the area between the arc and its chord.
    p.setBrush(Qt::NoBrush);
    p.drawPath(chemin);
    fini();
}

// Uses the brush alone, with no outline, and leaves out the right and bottom edges: (0, 0, 10, 10)
// fills 0 to 9 each way.
void TCanevas::FillRect(int x1, int y1, int x2, int y2)
{
    if (Brush.Style != bsSolid)
        return;
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x2 == x1 || y2 == y1)
        return;
    QPainter p(image_);
    p.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), qcouleur(Brush.Color));
    fini();
}

// Fills from (x, y) by horizontal runs, kept on a stack rather than by recursion. With fsBorder it
// spreads until it meets colour c; otherwise it spreads over the pixels of colour c. A valid cadre
// limits it further, and a start outside the zone or on a pixel not to be filled changes nothing.
void TCanevas::FloodFill(int x, int y, TColor c, TStyleRemplissage style, const QRect &cadre)
{
    if (Brush.Style != bsSolid)
        return;
    QRect zone = image_->rect();
    if (cadre.isValid())
        zone &= cadre;
    if (!zone.contains(x, y))
        return;
    // The top byte is not part of the colour, so it is masked out of both sides of the comparison.
    const QRgb repere = rgb_de(c) & 0xFFFFFF;
    const QRgb remplissage = rgb_de(Brush.Color);
    uchar *const bits = image_->bits();
    const qsizetype pas = image_->bytesPerLine();
    auto ligne = [&](int py) { return reinterpret_cast<QRgb *>(bits + py * pas); };
    auto dedans = [&](const QRgb *l, int px) {
        const bool egal = (l[px] & 0xFFFFFF) == repere;
        return style == fsBorder ? !egal : egal;
    };
    if (!dedans(ligne(y), x))
        return;
    const int l = zone.left(), t = zone.top(), w = zone.width(), h = zone.height();
    // The pixels already taken, one bit each, a row made when first reached:
    // a fill covers a few rows of a large picture.
    std::vector<std::vector<quint64>> vus(static_cast<size_t>(h));
    // The marks are what ends the fill: under fsBorder a filled pixel can still count as inside,
    // and so it does when the fill colour equals c. The outer vector never changes size, so
    // references to its rows stay valid.
    auto vus_de = [&](int py) -> std::vector<quint64> & {
        std::vector<quint64> &v = vus[size_t(py - t)];
        if (v.empty())
            v.assign(size_t(w + 63) / 64, 0);
        return v;
    };
    auto deja = [&](const std::vector<quint64> &v, int px) {
        const int k = px - l;
        // One bit per column from the zone's left edge: k = 70 is bit 6 of word 1.
        return (v[size_t(k / 64)] >> (k % 64)) & 1u;
    };
    std::vector<QPoint> pile{QPoint(x, y)};
    while (!pile.empty()) {
        const QPoint s = pile.back();
        pile.pop_back();
        const int py = s.y();
        std::vector<quint64> &v = vus_de(py);
        QRgb *lp = ligne(py);
        // A run filled since this point was stacked may already have covered it.
        if (deja(v, s.x()) || !dedans(lp, s.x()))
            continue;
        // The run grows both ways from the point, up to the zone's edge, a taken pixel or one not
        // to be filled.
        int g = s.x(), d = s.x();
        while (g - 1 >= l && !deja(v, g - 1) && dedans(lp, g - 1))
            --g;
        while (d + 1 < l + w && !deja(v, d + 1) && dedans(lp, d + 1))
            ++d;
        for (int px = g; px <= d; ++px) {
            const int k = px - l;
            v[size_t(k / 64)] |= quint64(1) << (k % 64);
            lp[px] = remplissage;
        }
        // The runs of the lines above and below.
        for (int ny : {py - 1, py + 1}) {
            if (ny < t || ny >= t + h)
                continue;
            const std::vector<quint64> &vn = vus_de(ny);
            const QRgb *ln = ligne(ny);
            bool dans_suite = false;
            for (int px = g; px <= d; ++px) {
                const bool ok = !deja(vn, px) && dedans(ln, px);
                // One point per stretch is enough, since the run grows again when it is popped:
                // free pixels at 3, 4 and 7 stack 3 and 7. Looking only from g to d keeps the fill
                // from crossing diagonally.
                if (ok && !dans_suite)
                    pile.emplace_back(px, ny);
                dans_suite = ok;
            }
        }
    }
    fini();
}

void TCanevas::TextOut(int x, int y, const QString &texte)
{
    const QFont f = qpolice(Font);
    const QFontMetrics fm(f);
    const int largeur = fm.horizontalAdvance(texte);
    {
        QPainter p(image_);
        preparer(p);
        if (Brush.Style == bsSolid && !texte.isEmpty())
            p.fillRect(QRect(x, y, largeur, fm.height()), qcouleur(Brush.Color));
        p.setFont(f);
        p.setPen(qcouleur(Font.Color));
        // y is the top of the text but Qt draws from the baseline, hence the ascent.
        p.drawText(QPoint(x, y + fm.ascent()), texte);
    }
    // Leaves the position at the right end of the text, on the same top line.
    position_ = QPoint(x + largeur, y);
    fini();
}

int TCanevas::TextWidth(const QString &texte) const { return QFontMetrics(qpolice(Font)).horizontalAdvance(texte); }
// The height is the font's, whatever the text, even an empty one.
int TCanevas::TextHeight(const QString &) const { return QFontMetrics(qpolice(Font)).height(); }

TColor TCanevas::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height())
        return -1;
    return tcouleur_de_rgb(image_->pixel(x, y));
}

void TCanevas::SetPixel(int x, int y, TColor c)
{
    poser(x, y, rgb_de(c));
    fini();
}

void TCanevas::Draw(int x, int y, const QImage &image)
{
    QPainter p(image_);
    p.drawImage(QPoint(x, y), image);
    fini();
}

// ---- BMP files -----------------------------------------------------------

namespace {

// Reads the plain form only: one plane, 24 bits, uncompressed, rows stored bottom up. For anything
// else it returns false with image untouched, so that lire_bmp can hand the same bytes to Qt.
bool lire_bmp_24_bits(const QByteArray &o, QImage &image)
{
    // Covers the header fields read below, up to the byte at 33.
    if (o.size() < 54 || o[0] != 'B' || o[1] != 'M')
        return false;
    const auto *b = reinterpret_cast<const uchar *>(o.constData());
    // Built byte by byte, low byte first, so neither the machine's byte order nor alignment
    // matters.
    auto u16 = [b](int i) { return quint32(b[i]) | quint32(b[i + 1]) << 8; };
    auto u32 = [&](int i) { return u16(i) | u16(i + 2) << 16; };
    const quint32 debut = u32(10);
    const auto largeur = qint32(u32(18)), hauteur = qint32(u32(22));
    if (u32(14) != 40 || u16(26) != 1 || u16(28) != 24 || u32(30) != 0 || largeur <= 0 || hauteur <= 0
        || largeur > 32768 || hauteur > 32768)
        return false;
    // Rows are padded to a multiple of 4 bytes: a width of 5 takes 15 bytes, stored as 16.
    const qsizetype pas = (qsizetype(largeur) * 3 + 3) & ~qsizetype(3);
    if (qsizetype(debut) + pas * hauteur > o.size())
        return false;
    QImage im(largeur, hauteur, QImage::Format_RGB32);
    if (im.isNull())
        return false;
    for (int y = 0; y < hauteur; ++y) {
        // The file's first row is the bottom one, so y = 0 reads the last.
        const uchar *s = b + debut + pas * (hauteur - 1 - y);
        auto *d = reinterpret_cast<QRgb *>(im.scanLine(y));
        for (int x = 0; x < largeur; ++x, s += 3)
            d[x] = qRgb(s[2], s[1], s[0]);
    }
    image = im;
    return true;
}

} // namespace

bool lire_bmp(const QString &chemin, QImage &image)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray octets = f.readAll();
    if (lire_bmp_24_bits(octets, image))
        return true;
    return image.loadFromData(octets, "BMP");
}

// ---- picture -----------------------------------------------------------

TImage::TImage(QWidget *parent)
    : QWidget(parent), canevas_(&image_, [this] { update(); })
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    image_ = QImage(1, 1, QImage::Format_RGB32);
    image_.fill(Qt::white);
    // Qt does not show a child added to a parent that is already visible.
    if (parent && parent->isVisible())
        show();
}

bool TImage::charger(const QString &chemin)
{
    QImage i(chemin);
    // A failed load keeps the present picture and any drawing still waiting.
    if (i.isNull())
        return false;
    set_image(i);
    return true;
}

// Holds the drawing back until the picture is shown, painted or saved; when it is visible already,
// the drawing runs at once.
void TImage::set_dessin(std::function<void(TCanevas &)> dessin)
{
    dessin_ = std::move(dessin);
    if (dessin_ && isVisible())
        dessiner_en_attente();
}

void TImage::dessiner_en_attente()
{
    if (!dessin_)
        return;
    // Taken out first: the drawing may read the picture.
    const auto dessin = std::move(dessin_);
    dessin_ = nullptr;
    // Grown before drawing, as pixels outside the picture would be lost.
    assurer_taille();
    dessin(canevas_);
}

void TImage::set_image(const QImage &img)
{
    // A drawing still waiting would otherwise be laid over the new picture later.
    dessin_ = nullptr;
    image_ = img.convertToFormat(QImage::Format_RGB32);
    if (taille_auto_)
        resize(image_.size());
    update();
}

bool TImage::enregistrer(const QString &chemin)
{
    // A picture never shown may still have its drawing waiting, and the file would lack it.
    dessiner_en_attente();
    return image_.save(chemin);
}

void TImage::set_etirer(bool oui) { etirer_ = oui; update(); }
void TImage::set_transparent(bool oui) { transparent_ = oui; update(); }
void TImage::set_taille_auto(bool oui)
{
    taille_auto_ = oui;
    if (oui)
        resize(image_.size());
}

void TImage::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    assurer_taille();
}

// The picture only grows, its pixels kept at the top left and the rest white: 50 by 80 in a
// control of 100 by 60 becomes 100 by 80. Stretched or automatically sized pictures keep their own
// size.
void TImage::assurer_taille()
{
    if (etirer_ || taille_auto_)
        return;
    const QSize s = size();
    if (s.width() > image_.width() || s.height() > image_.height()) {
        QImage n(std::max(s.width(), image_.width()), std::max(s.height(), image_.height()),
                 QImage::Format_RGB32);
        n.fill(Qt::white);
        QPainter p(&n);
        p.drawImage(0, 0, image_);
        p.end();
        image_ = n;
    }
}

void TImage::paintEvent(QPaintEvent *e)
{
    assurer_taille();
    dessiner_en_attente();
    QPainter p(this);
    preparer(p);
    QImage montre = image_;
    if (transparent_ && !image_.isNull()) {
        // The bottom left pixel gives the transparent colour, and pixels of exactly that colour
        // are cleared wherever they lie, in a copy, so image_ keeps them.
        const QRgb fond = image_.pixel(0, image_.height() - 1);
        montre = image_.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < montre.height(); ++y) {
            QRgb *l = reinterpret_cast<QRgb *>(montre.scanLine(y));
            for (int x = 0; x < montre.width(); ++x)
                if (l[x] == fond)
                    l[x] = 0;
        }
    }
    if (etirer_)
        p.drawImage(rect(), montre);
    else
        p.drawImage(e->rect().topLeft(), montre, e->rect());
}

bool TImage::event(QEvent *e)
{
    if (e->type() == QEvent::Show)
        dessiner_en_attente();
    if (traiter_souris(this, e))
        return true;
    return QWidget::event(e);
}

// ---- graphic control -----------------------------------------------------

TControleGraphique::TControleGraphique(QWidget *parent)
    : QWidget(parent), canevas_(&couche_)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    // The layer is transparent where Paint draws nothing, so the parent shows through there.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    couche_ = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
    if (parent && parent->isVisible())
        show();
}

void TControleGraphique::Paint(TCanevas &c)
{
    if (OnPaint)
        OnPaint(c);
}

void TControleGraphique::peindre_couche()
{
    // At least one pixel each way, because an empty size would give a null QImage that cannot be
    // drawn on.
    const QSize s = size().expandedTo(QSize(1, 1));
    if (couche_.size() != s)
        couche_ = QImage(s, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels and a reused one holds the last drawing.
    couche_.fill(Qt::transparent);
    canevas_.MoveTo(0, 0);
    plateforme::garde([this] { Paint(canevas_); });
}

QImage TControleGraphique::rendu()
{
    peindre_couche();
    return couche_;
}

// Needed after a change that paintEvent does not compare, such as a brush or a pen; update alone
// would show the kept layer again.
void TControleGraphique::redessiner()
{
    couche_valide_ = false;
    update();
}

void TControleGraphique::paintEvent(QPaintEvent *)
{
    const QString bulle = ::bulle(this);
    // A kept layer serves again only while the size, Tag and hint are those it was painted with;
    // without garder_ it is painted each time.
    if (!garder_ || !couche_valide_ || couche_.size() != size().expandedTo(QSize(1, 1)) || tag_peint_ != Tag
        || bulle_peinte_ != bulle) {
        peindre_couche();
        couche_valide_ = true;
        tag_peint_ = Tag;
        bulle_peinte_ = bulle;
    }
    QPainter p(this);
    p.drawImage(0, 0, couche_);
}

bool TControleGraphique::event(QEvent *e)
{
    if (traiter_souris(this, e))
        return true;
    return QWidget::event(e);
}
