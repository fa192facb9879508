// The picker's drawing routines on a picture of their own: turtle paths, the
// fill colour tables and their frames, the local frame's point letter, the
// braces of a matrix and the highlight frames. Positions worked out by hand
// from the drawing rules (rounding half to even, end pixels left out).
#include "joints/primitives.h"

#include "study/variables.h"
#include "tests/support/test_main.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

struct Primitives : ::testing::Test {
    QImage image{300, 300, QImage::Format_RGB32};
    TCanevas c{&image};
    void SetUp() override
    {
        image.fill(Qt::white);
        lettre_dessinee.clear();
    }
    TColor px(int x, int y) const { return c.Pixel(x, y); }
    int compte(int x1, int y1, int x2, int y2, TColor couleur) const
    {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                n += px(x, y) == couleur;
        return n;
    }
};

TEST_F(Primitives, CheminDeLaTortue)
{
    // The z axis of the small frame: 45 at 225 degrees is (-31,82; 31,82),
    // which rounds to (-32, 32); then the head, out and back.
    const struct {
        int longueur;
        QPoint fin;
    } etapes[] = {{7, {68, 132}}, {15, {73, 132}}, {23, {68, 132}}, {31, {68, 127}}};
    for (const auto &e : etapes) {
        tracer_chemin(c, chemin_axe_z.left(e.longueur), 100, 100);
        EXPECT_EQ(c.PenPos(), e.fin) << e.longueur;
    }
    // The shaft itself, drawn with the pen, its end pixel drawn by the head.
    EXPECT_EQ(px(100, 100), clBlack);
    EXPECT_EQ(px(84, 116), clBlack);
    EXPECT_EQ(px(68, 132), clBlack);
    EXPECT_EQ(px(72, 132), clBlack);
    EXPECT_EQ(px(68, 128), clBlack);
    // The large frame's z axis: 75 at 225 degrees ends at (47, 153).
    tracer_chemin(c, chemin_axe_z_frottement.left(7), 100, 100);
    EXPECT_EQ(c.PenPos(), QPoint(47, 153));
    // A head stroke of 5 at 135 degrees: -3,54 rounds to -4.
    tracer_chemin(c, QStringLiteral("005,135"), 200, 200);
    EXPECT_EQ(c.PenPos(), QPoint(196, 196));
    // The x and y axes of both frames.
    tracer_chemin(c, chemin_axe_x, 10, 10);
    EXPECT_EQ(c.PenPos(), QPoint(51, 14));
    tracer_chemin(c, chemin_axe_y_frottement, 150, 150);
    EXPECT_EQ(c.PenPos(), QPoint(146, 84));
}

TEST_F(Primitives, TablesDeRemplissage)
{
    // A silver square: border index 2 stops at silver, fill index 2 is light grey.
    auto carre = [&](TColor bord) {
        image.fill(Qt::white);
        c.Pen.Color = bord;
        c.Brush.Style = bsClear;
        c.Rectangle(10, 10, 30, 30);
        c.Brush.Style = bsSolid;
    };
    carre(clSilver);
    remplir_zone_modeles(c, 20, 20, 2, 2);
    EXPECT_EQ(px(20, 20), 0xDBDFDC);
    EXPECT_EQ(px(50, 50), clWhite);
    EXPECT_EQ(c.Brush.Color, clBtnHighlight);
    EXPECT_EQ(c.Brush.Style, bsSolid);
    // Border index 8 is black, fill index 8 green.
    carre(clBlack);
    remplir_zone_modeles(c, 20, 20, 8, 8);
    EXPECT_EQ(px(20, 20), clGreen);
    EXPECT_EQ(px(50, 50), clWhite);
    // Border indices outside 1..15 stop at navy; a fill index outside 1..21
    // keeps the brush colour.
    for (int bordure : {0, 16}) {
        carre(clNavy);
        c.Brush.Color = clPurple;
        remplir_zone_modeles(c, 20, 20, 0, bordure);
        EXPECT_EQ(px(20, 20), clPurple) << bordure;
        EXPECT_EQ(px(50, 50), clWhite) << bordure;
    }
    // The last entries of the table.
    carre(clBlack);
    remplir_zone_modeles(c, 20, 20, 21, 8);
    EXPECT_EQ(px(20, 20), 0xDCFEFE);
}

TEST_F(Primitives, UnRemplissageResteDansSonCadre)
{
    // An open outline: the fill would take the whole picture; its frame holds it.
    c.Pen.Color = clBlack;
    c.MoveTo(50, 50);
    c.LineTo(100, 50);
    remplir_zone_modeles(c, 60, 60, 14, 8, QRect(QPoint(40, 40), QPoint(110, 110)));
    EXPECT_EQ(px(60, 60), clYellow);
    EXPECT_EQ(px(110, 110), clYellow);
    EXPECT_EQ(px(111, 60), clWhite);
    EXPECT_EQ(px(39, 60), clWhite);
    EXPECT_EQ(compte(0, 0, 299, 299, clYellow), 71 * 71 - 50);
}

TEST_F(Primitives, LettreDuRepereLocal)
{
    // Nothing drawn before, an empty field: "O", in blue, nothing erased.
    repere_local(c, 100, 100, QString());
    EXPECT_GT(compte(65, 95, 75, 108, clBlue), 0);
    // The state it leaves.
    EXPECT_EQ(c.Pen.Color, clBlack);
    EXPECT_EQ(c.Pen.Style, psSolid);
    EXPECT_EQ(c.Font.Name, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(c.Font.Size, 8);
    EXPECT_EQ(c.Font.Style, 0);
    EXPECT_EQ(c.Font.Color, clBlue);
    // The fuchsia axes: x to (145, 100), y to (100, 55), z to (68, 132).
    EXPECT_EQ(px(140, 100), clFuchsia);
    EXPECT_EQ(px(100, 60), clFuchsia);
    EXPECT_EQ(px(70, 130), clFuchsia);

    // A drawn with A, then B: A is written over in white first, so the picture
    // is the one B alone gives.
    auto dessin = [&](const QString &avant, const QString &lettre) {
        image.fill(Qt::white);
        lettre_dessinee.clear();
        if (!avant.isNull()) {
            repere_local(c, 100, 100, avant);
            lettre_dessinee = avant;
        }
        repere_local(c, 100, 100, lettre);
        return image.copy();
    };
    EXPECT_EQ(dessin(QStringLiteral("W"), QStringLiteral("I")), dessin(QString(), QStringLiteral("I")));
    EXPECT_EQ(dessin(QStringLiteral("W"), QString()), dessin(QString(), QString()));
    // "O" drawn for an empty field does not show beside a letter drawn later.
    EXPECT_EQ(dessin(QStringLiteral(""), QStringLiteral("I")), dessin(QString(), QStringLiteral("I")));
    // The same letter again erases nothing: the picture is unchanged.
    EXPECT_EQ(dessin(QStringLiteral("A"), QStringLiteral("A")), dessin(QString(), QStringLiteral("A")));
}

TEST_F(Primitives, RepereDuFrottement)
{
    // Code 1 dots the z axis: its shaft has white gaps, x and y are solid gray.
    repere_local_frottement(c, 150, 150, 1, QStringLiteral("A"));
    EXPECT_EQ(px(200, 150), clGray);
    EXPECT_EQ(px(150, 100), clGray);
    int gris = 0, blancs = 0;
    for (int k = 1; k <= 50; ++k) {
        const TColor p = px(150 - k, 150 + k);
        gris += p == clGray;
        blancs += p == clWhite;
    }
    EXPECT_GT(gris, 15);
    EXPECT_GT(blancs, 15);
    EXPECT_EQ(c.Pen.Style, psSolid);
    EXPECT_EQ(c.Pen.Color, clBlack);
    EXPECT_EQ(c.Font.Name, QStringLiteral("MS Sans Serif"));
    // The point letter at (105, 135).
    EXPECT_GT(compte(105, 135, 113, 147, clBlue), 0);
}

TEST_F(Primitives, AccoladesDeLaMatrice)
{
    accolades_matrice(c, 32, 130, 18, 41, 0);
    // Left brace on x = 32 from 130 to 170 with its notch at (30, 150).
    for (int y : {133, 140, 147, 153, 160, 167})
        EXPECT_EQ(px(32, y), clBlack) << y;
    EXPECT_EQ(px(30, 150), clBlack);
    // Right brace on x = 73, its notch at (75, 150).
    for (int y : {133, 140, 147, 153, 160, 167})
        EXPECT_EQ(px(73, y), clBlack) << y;
    EXPECT_EQ(px(75, 150), clBlack);
    // The basis letters at x = 76, 86, 96 on y = 170, blue, each under its arrow.
    for (int x : {76, 86, 96}) {
        EXPECT_GT(compte(x, 172, x + 5, 181, clBlue), 0) << x;
        EXPECT_EQ(px(x + 2, 170), clBlue) << x;
    }
    EXPECT_EQ(c.Pen.Color, clBlack);
    EXPECT_EQ(c.Font.Name, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(c.Font.Color, clBlue);
}

TEST_F(Primitives, CadresEtEffacement)
{
    // Corners bottom-left, bottom-right, top-right, top-left, one pixel inside.
    cadre_interieur_modeles(c, 10, 60, 60, 60, 60, 10, 10, 10);
    // The bottom edge on y = 59 from x = 11, dotted: 3 on, 3 off.
    EXPECT_EQ(px(11, 59), clBlue);
    EXPECT_EQ(px(13, 59), clBlue);
    EXPECT_EQ(px(14, 59), clWhite);
    EXPECT_EQ(px(17, 59), clBlue);
    EXPECT_EQ(compte(10, 60, 60, 60, clBlue), 0);
    EXPECT_GT(compte(59, 11, 59, 59, clBlue), 20);
    EXPECT_EQ(c.Pen.Style, psSolid);
    // Erased: nothing of it stays.
    effacer_cadre_modeles(c, 11, 59, 59, 59, 59, 11, 11, 11);
    EXPECT_EQ(compte(0, 0, 299, 299, clBlue), 0);
    EXPECT_EQ(c.Pen.Color, clBlue);
    EXPECT_EQ(c.Pen.Style, psSolid);
}

TEST_F(Primitives, GlypheEtFleche)
{
    glyphe_phi_indice(c, 100, 100, clBlue, QStringLiteral("3"));
    EXPECT_EQ(px(97, 103), clBlue);   // the stem
    EXPECT_EQ(px(102, 97), clBlue);   // the pixel of its loop
    EXPECT_GT(compte(100, 100, 106, 110, clBlue), 0);   // the index
    EXPECT_EQ(c.Pen.Color, clBlue);
    EXPECT_EQ(c.Font.Color, clBlue);
    EXPECT_EQ(c.Font.Name, QStringLiteral("MS Serif"));
    EXPECT_EQ(c.Font.Size, 8);

    fleche_modeles(c, 200, 200, 5, clRed);
    EXPECT_EQ(px(200, 200), clRed);
    EXPECT_EQ(px(204, 200), clRed);
    EXPECT_EQ(px(203, 198), clRed);
    EXPECT_EQ(px(203, 202), clRed);
    EXPECT_EQ(c.Pen.Color, clBlack);
}

} // namespace
