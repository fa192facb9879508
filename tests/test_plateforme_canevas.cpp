// The drawing rules of the canvas, checked pixel by pixel.
#include "plateforme/plateforme.h"

#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Draws on a 200 x 120 RGB32 image and compares single pixels, pixel counts and colour sets with
// values worked out by hand. The canvas holds a pointer to the fixture's image, so a test wipes
// its drawing by refilling that image while pen, brush and font settings carry over to the next
// step. Readings go back through the canvas itself. The tests outside the fixture check the
// colour, rounding and font conversions, then two widgets that own their drawing surface.
struct Canevas : ::testing::Test {
    QImage image{200, 120, QImage::Format_RGB32};
    TCanevas c{&image};
    void SetUp() override { image.fill(Qt::white); }
    TColor px(int x, int y) const { return c.Pixel(x, y); }
    // Gathers the distinct colours of the whole image. An antialiased or stray pixel adds an
    // unexpected member, so comparing the set with the expected colours checks the entire surface
    // at once.
    QSet<TColor> couleurs() const
    {
        QSet<TColor> s;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                s.insert(px(x, y));
        return s;
    }
    // Both bounds are inclusive because QRect::right() is left + width - 1: a rectangle at 29 of
    // width 8 covers columns 29 to 36.
    int compter(TColor col, QRect r) const
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += px(x, y) == col;
        return n;
    }
};

TEST(Couleurs, ValeursDeLaPlateforme)
{
    // A TColor keeps red in its low byte and blue in its high one, the reverse of QRgb: 0xDCFEFE
    // is red FE, green FE, blue DC. The asymmetric entries are the ones that would reveal swapped
    // channels.
    struct { TColor c; QRgb rgb; } table[] = {
        {clBlack, qRgb(0, 0, 0)},         {clMaroon, qRgb(0x80, 0, 0)},      {clGreen, qRgb(0, 0x80, 0)},
        {clOlive, qRgb(0x80, 0x80, 0)},   {clNavy, qRgb(0, 0, 0x80)},        {clPurple, qRgb(0x80, 0, 0x80)},
        {clTeal, qRgb(0, 0x80, 0x80)},    {clGray, qRgb(0x80, 0x80, 0x80)},  {clSilver, qRgb(0xC0, 0xC0, 0xC0)},
        {clRed, qRgb(0xFF, 0, 0)},        {clLime, qRgb(0, 0xFF, 0)},        {clYellow, qRgb(0xFF, 0xFF, 0)},
        {clBlue, qRgb(0, 0, 0xFF)},       {clFuchsia, qRgb(0xFF, 0, 0xFF)},  {clAqua, qRgb(0, 0xFF, 0xFF)},
        {clWhite, qRgb(0xFF, 0xFF, 0xFF)}, {clBtnHighlight, qRgb(0xFF, 0xFF, 0xFF)},
        {clInfoBk, qRgb(0xFF, 0xFF, 0xE1)}, {0xDCFEFE, qRgb(0xFE, 0xFE, 0xDC)}, {0xD200D2, qRgb(0xD2, 0, 0xD2)},
    };
    for (const auto &l : table) {
        EXPECT_EQ(rgb_de(l.c), l.rgb) << std::hex << l.c;
        // The round trip through QColor must give back the same integer, since pixels are compared
        // as TColor values.
        EXPECT_EQ(tcouleur(qcouleur(l.c)), l.c);
    }
}

TEST(Arrondi, DemiVersLePair)
{
    // Ties go to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2. Rounding halves
    // away from zero would fail on 0.5, 2.5 and -0.5.
    struct { double v; int r; } table[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4, 2}, {2.6, 3}};
    for (const auto &l : table)
        EXPECT_EQ(arrondi(l.v), l.r) << l.v;
    EXPECT_EQ(arrondi(3.5L), 4);
}

TEST(Polices, PixelsDesPoints)
{
    // The sizes follow 4/3 pixel per point, rounded: 8 gives 10.67 and so 11, 10 gives 13.33 and
    // so 13, 12 gives exactly 16.
    EXPECT_EQ(pixels_de_points(8), 11);
    EXPECT_EQ(pixels_de_points(10), 13);
    EXPECT_EQ(pixels_de_points(12), 16);
    const QFont f = qpolice("MS Sans Serif", 8, fsBold | fsUnderline);
    EXPECT_EQ(f.family(), "Liberation Sans");
    EXPECT_EQ(f.pixelSize(), 11);
    EXPECT_TRUE(f.bold());
    EXPECT_TRUE(f.underline());
    EXPECT_TRUE(f.styleStrategy() & QFont::NoAntialias);
    // QFontInfo tells which font was really matched, where QFont::family() only repeats the
    // request. This line therefore needs Liberation Sans to be installed.
    EXPECT_EQ(QFontInfo(qpolice("Arial", 10)).family(), "Liberation Sans");
}

TEST_F(Canevas, LineToLaisseLePixelDeFin)
{
    // The expected count n is the larger of the two spans, as the end pixel is left out: from (30,
    // 5) to (5, 15) the spans are 25 and 10, hence 25 pixels.
    struct { int x0, y0, x1, y1, n; } table[] = {
        {10, 10, 20, 10, 10}, {10, 10, 10, 30, 20}, {10, 10, 20, 20, 10}, {20, 20, 10, 10, 10}, {30, 5, 5, 15, 25},
    };
    for (const auto &l : table) {
        // The count below covers the whole image, so the previous line must be wiped first.
        image.fill(Qt::white);
        c.MoveTo(l.x0, l.y0);
        c.LineTo(l.x1, l.y1);
        EXPECT_EQ(px(l.x0, l.y0), clBlack);
        EXPECT_EQ(px(l.x1, l.y1), clWhite) << l.x1 << "," << l.y1;
        EXPECT_EQ(compter(clBlack, image.rect()), l.n);
        EXPECT_EQ(c.PenPos(), QPoint(l.x1, l.y1));
    }
    // A polyline draws each joint once.
    image.fill(Qt::white);
    c.MoveTo(0, 0);
    c.LineTo(5, 0);
    // The first segment paints x 0 to 4 and leaves (5, 0) to this one, which paints y 0 to 4: 5 +
    // 5 = 10 pixels with no joint counted twice.
    c.LineTo(5, 5);
    EXPECT_EQ(px(5, 0), clBlack);
    EXPECT_EQ(px(5, 5), clWhite);
    EXPECT_EQ(compter(clBlack, image.rect()), 10);
}

TEST_F(Canevas, PlumePointilleeEtFond)
{
    c.Pen.Style = psDot;
    c.Brush.Color = clYellow;
    c.MoveTo(0, 0);
    c.LineTo(12, 0);
    // The dotted pen alternates three pixels on and three off, and with a solid brush the gaps
    // take the brush colour.
    const TColor attendu[12] = {clBlack, clBlack, clBlack, clYellow, clYellow, clYellow,
                                clBlack, clBlack, clBlack, clYellow, clYellow, clYellow};
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(px(x, 0), attendu[x]) << x;
    c.Brush.Style = bsClear;   // transparent gaps
    c.MoveTo(0, 2);
    c.LineTo(6, 2);
    // Column 4 lies in the first gap, columns 3 to 5, which now keeps the white background.
    EXPECT_EQ(px(4, 2), clWhite);
}

TEST_F(Canevas, RectangleSansBordDroitNiBas)
{
    c.Brush.Color = clYellow;
    c.Rectangle(10, 10, 20, 16);
    for (int x = 10; x <= 19; ++x) {
        EXPECT_EQ(px(x, 10), clBlack);
        EXPECT_EQ(px(x, 15), clBlack);
        EXPECT_EQ(px(x, 16), clWhite);
    }
    for (int y = 10; y <= 15; ++y) {
        EXPECT_EQ(px(10, y), clBlack);
        EXPECT_EQ(px(19, y), clBlack);
        EXPECT_EQ(px(20, y), clWhite);
    }
    // The outline takes columns 10 and 19 and rows 10 and 15, leaving columns 11 to 18 and rows 11
    // to 14 for the brush.
    EXPECT_EQ(compter(clYellow, image.rect()), 8 * 4);
    c.FillRect(30, 30, 35, 33);
    // FillRect draws no outline, so 5 x 3 pixels are yellow. The counted area is wider than the
    // filled one, which catches a fill that spills over its edges.
    EXPECT_EQ(compter(clYellow, QRect(29, 29, 8, 6)), 15);
}

TEST_F(Canevas, EllipseDansSaBoite)
{
    c.Brush.Color = clAqua;
    c.Ellipse(10, 20, 41, 41);   // 31 x 21: right and bottom edges out
    // The starting values lie outside the image, so the first painted pixel replaces them; if
    // nothing is drawn they remain and the checks fail.
    int gauche = 999, droite = -1, haut = 999, bas = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (px(x, y) != clWhite) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
                haut = std::min(haut, y);
                bas = std::max(bas, y);
            }
    EXPECT_EQ(gauche, 10);
    EXPECT_EQ(droite, 40);
    EXPECT_EQ(haut, 20);
    EXPECT_EQ(bas, 40);
    EXPECT_EQ(px(25, 30), clAqua);
    // No antialiasing: only the pen, the brush and the white.
    EXPECT_EQ(couleurs(), QSet<TColor>({clWhite, clBlack, clAqua}));
}

// Whether the arc passes near the point of parameter t (degrees) of the
// ellipse of centre (100, 50) and radii 90, 40.
bool pres(const TCanevas &c, double t)
{
    const double r = t * M_PI / 180.0;
    // Screen y grows downwards, so the sine is subtracted to make angles run counterclockwise as
    // seen on screen.
    const int x = int(std::lround(100 + 90 * std::cos(r))), y = int(std::lround(50 - 40 * std::sin(r)));
    // One pixel of slack each way absorbs the difference between this rounding and the canvas's
    // own choice of pixels.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (c.Pixel(x + dx, y + dy) == clBlack)
                return true;
    return false;
}

TEST_F(Canevas, ArcElliptiqueSensTrigonometriqueAEcran)
{
    // Box of centre (100, 50), radii 90 and 40: from the ray through (280, -40)
    // (direction (2, -1): the parameter 45 degrees, not the screen angle of
    // 26.6) to the ray straight up.
    c.Arc(10, 10, 191, 91, 280, -40, 100, 0);
    // The arc runs from 45 to 90 degrees: 50 and 80 are on it, while 30 and 100 lie just beyond
    // its two ends.
    EXPECT_FALSE(pres(c, 30));
    EXPECT_TRUE(pres(c, 50));
    EXPECT_TRUE(pres(c, 80));
    EXPECT_FALSE(pres(c, 100));
    EXPECT_FALSE(pres(c, 270));
    // The other way round: the long arc from the top to the same ray.
    image.fill(Qt::white);
    // Swapping the rays makes the arc run from 90 through 180 and 270 to 405 degrees, so 10 is on
    // it and 60 is not.
    c.Arc(10, 10, 191, 91, 100, 0, 280, -40);
    EXPECT_FALSE(pres(c, 60));
    EXPECT_TRUE(pres(c, 100));
    EXPECT_TRUE(pres(c, 180));
    EXPECT_TRUE(pres(c, 270));
    EXPECT_TRUE(pres(c, 10));
    EXPECT_EQ(couleurs(), QSet<TColor>({clWhite, clBlack}));
}

TEST_F(Canevas, RemplissageResteDansSaBordure)
{
    c.Rectangle(20, 20, 60, 50);
    c.MoveTo(20, 35);   // an inner wall
    c.LineTo(60, 35);
    c.Brush.Color = clRed;
    c.FloodFill(30, 25, clBlack, fsBorder);
    // The outline sits on columns 20 and 59 and the wall on row 35, so the fill covers columns 21
    // to 58 and rows 21 to 34.
    EXPECT_EQ(compter(clRed, image.rect()), 38 * 14);
    EXPECT_EQ(px(30, 40), clWhite);   // beyond the wall
    EXPECT_EQ(px(10, 10), clWhite);
    EXPECT_EQ(px(20, 25), clBlack);   // the border stays
    // Starting on the border fills nothing.
    c.Brush.Color = clBlue;
    c.FloodFill(20, 25, clBlack, fsBorder);
    EXPECT_EQ(compter(clBlue, image.rect()), 0);
    // The same colour as the fill, filled again: terminates, changes nothing.
    c.Brush.Color = clRed;
    c.FloodFill(30, 25, clBlack, fsBorder);
    EXPECT_EQ(compter(clRed, image.rect()), 38 * 14);
}

TEST_F(Canevas, RemplissageBorneParLeCadre)
{
    // An open area: the frame given by the caller bounds the fill.
    c.Brush.Color = clLime;
    // The frame spans columns 40 to 69 and rows 40 to 59; without it, the fill would run on to the
    // image's edges, as no black pixel stops it.
    c.FloodFill(50, 50, clBlack, fsBorder, QRect(40, 40, 30, 20));
    EXPECT_EQ(compter(clLime, image.rect()), 30 * 20);
    EXPECT_EQ(px(39, 50), clWhite);
    EXPECT_EQ(px(70, 50), clWhite);
    // Bounded by the image.
    image.fill(Qt::white);
    c.FloodFill(0, 0, clBlack);
    EXPECT_EQ(compter(clLime, image.rect()), 200 * 120);
    // The surface form: the area of one colour.
    c.Brush.Color = clNavy;
    // Lime surrounds this single black pixel, so a fill of the black area must change exactly one
    // pixel.
    c.SetPixel(5, 5, clBlack);
    c.FloodFill(5, 5, clBlack, fsSurface);
    EXPECT_EQ(compter(clNavy, image.rect()), 1);
}

TEST_F(Canevas, TextOutCoinHautGaucheSurLePinceau)
{
    c.Font.Name = "Arial";
    c.Font.Size = 10;
    c.Brush.Color = clYellow;
    c.TextOut(10, 20, "Hx");
    const int l = c.TextWidth("Hx"), h = c.TextHeight("Hx");
    EXPECT_GT(l, 8);
    EXPECT_EQ(h, QFontMetrics(qpolice("Arial", 10)).height());
    // The pen ends at the right of the cell but keeps its y, so a following TextOut at PenPos
    // would continue the line.
    EXPECT_EQ(c.PenPos(), QPoint(10 + l, 20));
    // The cell is painted with the brush, the glyphs lie inside it.
    EXPECT_EQ(px(10, 20), clYellow);
    EXPECT_EQ(px(10 + l - 1, 20 + h - 1), clYellow);
    EXPECT_EQ(px(10 + l, 20), clWhite);
    EXPECT_EQ(px(9, 20), clWhite);
    int haut = 999;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (px(x, y) == clBlack) {
                haut = std::min(haut, y);
                EXPECT_GE(x, 10);
                EXPECT_LT(x, 10 + l);
                EXPECT_LT(y, 20 + h);
            }
    // The top of the "H" stands under (x, y) by the ascent less the cap height.
    const QFontMetrics fm(qpolice("Arial", 10));
    // The y given to TextOut is the top of the cell, not the baseline; the baseline is one ascent
    // lower, and the capital rises from it by the cap height.
    EXPECT_NEAR(haut, 20 + fm.ascent() - fm.capHeight(), 1);
    EXPECT_EQ(couleurs(), QSet<TColor>({clWhite, clBlack, clYellow}));
    // A clear brush leaves the cell as it was.
    image.fill(Qt::white);
    c.Brush.Style = bsClear;
    c.Font.Color = clBlue;
    c.TextOut(10, 20, "Hx");
    EXPECT_EQ(px(10, 20), clWhite);
    EXPECT_EQ(couleurs(), QSet<TColor>({clWhite, clBlue}));
}

TEST_F(Canevas, PixelsEtHorsImage)
{
    // The three bytes differ, so a swap of channels on writing or reading would show.
    c.SetPixel(3, 4, 0x123456);
    EXPECT_EQ(px(3, 4), 0x123456);
    c.SetPixel(-1, 500, clRed);   // outside: nothing
    // Reading outside the image gives -1, which is not a colour and so cannot be mistaken for a
    // painted pixel.
    EXPECT_EQ(px(-1, 500), -1);
}

TEST(Image, GardeSonDessinEnGrandissant)
{
    QWidget parent;
    // The parent widget deletes the image, so the test never does.
    auto *i = new TImage(&parent);
    i->resize(50, 40);
    i->Canvas().Pen.Color = clRed;
    i->Canvas().MoveTo(0, 0);
    i->Canvas().LineTo(10, 0);
    i->resize(300, 200);
    // The surface may be larger than the widget, but never smaller. Growing must keep the old
    // drawing and present the new area as white.
    EXPECT_GE(i->image().width(), 300);
    EXPECT_EQ(i->Canvas().Pixel(5, 0), clRed);
    EXPECT_EQ(i->Canvas().Pixel(250, 150), clWhite);
    EXPECT_EQ(i->image().format(), QImage::Format_RGB32);
}

// A drawing left for later is made once, at the first show or read, and a
// picture given since replaces it.
TEST(Image, DessinFaitALaPremiereMontree)
{
    QWidget fenetre;
    fenetre.resize(200, 100);
    auto *i = new TImage(&fenetre);
    i->resize(50, 40);
    i->hide();
    int dessins = 0;
    i->set_dessin([&](TCanevas &c) {
        ++dessins;
        c.Pen.Color = clRed;
        c.MoveTo(0, 0);
        c.LineTo(10, 0);
    });
    fenetre.show();
    EXPECT_EQ(dessins, 0);
    EXPECT_TRUE(i->dessin_en_attente());
    i->show();
    EXPECT_EQ(dessins, 1);
    EXPECT_FALSE(i->dessin_en_attente());
    EXPECT_EQ(i->Canvas().Pixel(5, 0), clRed);
    i->hide();
    i->show();
    EXPECT_EQ(dessins, 1);

    auto *j = new TImage(&fenetre);
    j->resize(50, 40);
    j->hide();
    j->set_dessin([&](TCanevas &) { ++dessins; });
    EXPECT_EQ(j->Canvas().Pixel(5, 0), clWhite);
    EXPECT_EQ(dessins, 2);
    auto *k = new TImage(&fenetre);
    k->hide();
    k->set_dessin([&](TCanevas &) { ++dessins; });
    QImage rouge(20, 20, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    k->set_image(rouge);
    k->show();
    EXPECT_EQ(dessins, 2);
    EXPECT_EQ(k->Canvas().Pixel(5, 5), clRed);
}

// A BMP file reads as Qt's reader reads it: the plain 24-bit form (odd width,
// padded rows) at once, the others through Qt; a missing file reads nothing.
TEST(Image, LectureBmpCommeQt)
{
    QTemporaryDir dossier;
    QImage couleurs(37, 11, QImage::Format_RGB32);
    for (int y = 0; y < couleurs.height(); ++y)
        for (int x = 0; x < couleurs.width(); ++x)
            couleurs.setPixel(x, y, qRgb(7 * x, 20 * y, (x * y) % 256));
    const QString plein = dossier.filePath(QStringLiteral("plein.bmp"));
    ASSERT_TRUE(couleurs.save(plein, "BMP"));
    const QString indexe = dossier.filePath(QStringLiteral("indexe.bmp"));
    ASSERT_TRUE(couleurs.convertToFormat(QImage::Format_Indexed8).save(indexe, "BMP"));
    for (const QString &f : {plein, indexe}) {
        QImage lue;
        ASSERT_TRUE(lire_bmp(f, lue)) << f.toStdString();
        EXPECT_EQ(lue, QImage(f, "BMP")) << f.toStdString();
    }
    QImage rien;
    EXPECT_FALSE(lire_bmp(dossier.filePath(QStringLiteral("absent.bmp")), rien));
    EXPECT_TRUE(rien.isNull());
}

TEST(ControleGraphique, PeintSurUneCoucheTransparente)
{
    QWidget parent;
    auto *g = new TControleGraphique(&parent);
    g->resize(40, 20);
    g->OnPaint = [](TCanevas &c) {
        c.MoveTo(0, 5);
        c.LineTo(10, 5);
    };
    const QImage r = g->rendu();
    // A pixel that OnPaint did not touch stays fully transparent, so whatever lies under the
    // control can show through.
    EXPECT_EQ(qAlpha(r.pixel(20, 10)), 0);
    // The alpha byte is masked off here to check the colour alone, because a transparent pixel can
    // also read as black; the next line settles the opacity.
    EXPECT_EQ(r.pixel(5, 5) & 0xFFFFFF, 0u);
    EXPECT_EQ(qAlpha(r.pixel(5, 5)), 255);
}

} // namespace
