// The editor's drawings probed by their pixels: the angle diagram and its six
// configurations, the sketches of the point and of the vectors, the clicks
// that draw them and the right click that opens the joint picker. Positions
// are worked out by hand from the drawing rules (origin at (300, 320)).
#include "tests/support/test_editeur_fixture.h"

#include <QImage>

namespace {

class Croquis : public EditeurTest {
protected:
    void SetUp() override
    {
        EditeurTest::SetUp();
        precision_affichage = 1;
        configuration_schema = 0;   // as at program start
        ouvrir_nouvelle_action();
    }
    TColor px(int x, int y) { return f()->Image1->Canvas().Pixel(x, y); }
    // The number of pixels of the colour in the box [x1, x2) x [y1, y2).
    int compte(int x1, int y1, int x2, int y2, TColor c)
    {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                n += px(x, y) == c;
        return n;
    }
    int non_blancs(int x1, int y1, int x2, int y2)
    {
        return (x2 - x1) * (y2 - y1) - compte(x1, y1, x2, y2, clWhite);
    }
    QImage cadre() { return f()->Image1->image().copy(186, 195, 243, 244); }
    // The frame of the drawings, three times as large, for the eye.
    void sauver(const char *nom)
    {
        garder_photo(f()->Image1->image().copy(183, 192, 250, 252).scaled(750, 756),
                     QStringLiteral("%1.png").arg(QLatin1String(nom)));
    }
    void clic_image() { simulation::cliquer(f()->Image1, QPoint(900, 120)); }
};

TEST_F(Croquis, SchemaConfiguration1)
{
    // The preparation drew the first configuration.
    EXPECT_EQ(configuration_schema, 1);
    // The teta sector under O in aqua, the phi sector beside y in pale yellow.
    EXPECT_EQ(px(300, 325), clAqua);
    EXPECT_EQ(px(302, 310), couleur_saisie);
    // The axes: x to (400, 320), y to (300, 220).
    EXPECT_EQ(px(350, 320), clBlack);
    EXPECT_EQ(px(300, 260), clBlack);
    // O-M solid black, towards (335, 285).
    EXPECT_EQ(px(320, 300), clBlack);
    // The red component letters, the blue point letter "M" and "H".
    EXPECT_GT(compte(370, 305, 380, 318, clRed), 0);
    EXPECT_GT(compte(305, 240, 315, 253, clRed), 0);
    EXPECT_GT(compte(335, 270, 347, 283, clBlue), 0);
    EXPECT_GT(compte(337, 355, 347, 368, clBlue), 0);
    // The caption "< 180°  --->" in blue under the diagram.
    EXPECT_GT(compte(220, 400, 260, 413, clBlue), 0);
    // The arrow between the two solids, right of x = 255: from (260, 135).
    EXPECT_EQ(px(265, 135), clBlack);
    EXPECT_EQ(px(10, 135), clWhite);
    // The legend of phi in violet, " = ( Oy , OM )".
    EXPECT_GT(compte(360, 245, 420, 258, 0xD200D2), 0);
    sauver("editeur2_schema_1");
}

TEST_F(Croquis, LeClicAvanceLaConfiguration)
{
    // Six configurations, then the first again.
    QList<QImage> vues{cadre()};
    for (int n = 2; n <= 7; ++n) {
        clic_image();
        EXPECT_EQ(configuration_schema, n == 6 ? 0 : n % 6) << n;
        vues << cadre();
    }
    for (int i = 1; i < 7; ++i)
        EXPECT_NE(vues[i], vues[i - 1]) << i;
    for (int i = 0; i < 6; ++i)
        garder_photo(vues[i].scaled(3 * vues[i].width(), 3 * vues[i].height()),
                     QStringLiteral("editeur2_configuration_%1.png").arg(i + 1));
    // The seventh drawing is the first configuration again.
    EXPECT_EQ(px(300, 325), clAqua);
    EXPECT_EQ(px(302, 310), couleur_saisie);
    // Configuration 5 (teta above 180, y > 0): M up left at (278, 212), no phi arc.
    for (int i = 0; i < 4; ++i)
        clic_image();
    EXPECT_EQ(configuration_schema, 5);
    EXPECT_EQ(px(289, 266), clBlack);   // on O-M
    EXPECT_GT(compte(210, 400, 260, 413, clBlue), 0);   // "> 180°  --->"
    sauver("editeur2_schema_5");
}

// After an action at B, the first diagram of the next new action names its
// point M, " = ( Oy , OM )", as the same configuration drawn again does: not B.
TEST_F(Croquis, UneNouvelleActionPartDeM)
{
    identifier("a", "b", "10", "10", "10");
    simulation::cliquer(f()->BitBtn1);
    ASSERT_EQ(nb_actions, 1);
    ouvrir_nouvelle_action();
    ASSERT_EQ(configuration_schema, 2);
    EXPECT_EQ(f()->Label14->legende(), QStringLiteral("?"));
    EXPECT_EQ(f()->Label10->legende(), QStringLiteral("OM ="));
    // The point's letter of configuration 2 at (340, 410), the legend of phi
    // at (360, 245).
    const QRect lettre(335, 405, 25, 20), legende(360, 240, 69, 22);
    const QImage l1 = f()->Image1->image().copy(lettre), g1 = f()->Image1->image().copy(legende);
    sauver("editeur2_nouvelle_action");
    for (int i = 0; i < 6; ++i)
        clic_image();
    ASSERT_EQ(configuration_schema, 2);
    EXPECT_TRUE(f()->Image1->image().copy(lettre) == l1);
    EXPECT_TRUE(f()->Image1->image().copy(legende) == g1);
}

TEST_F(Croquis, PointSurLAxeX)
{
    saisir(f()->pointr, QStringLiteral("a"));
    saisir(f()->Xpt, QStringLiteral("10"));
    saisir(f()->Ypt, QStringLiteral("0"));
    saisir(f()->Zpt, QStringLiteral("0"));
    simulation::cliquer(f()->Panel1, QPoint(100, 230));
    // The axes of the sketch: z down left to (230, 390).
    EXPECT_EQ(px(260, 360), clBlack);
    // The x value "10" at (375, 305), one circle at (370, 320).
    EXPECT_GT(non_blancs(375, 305, 390, 318), 0);
    EXPECT_EQ(px(370, 318), clBlack);
    EXPECT_EQ(px(360, 318), clWhite);
    // No origin label, no point letter, no circle on y.
    EXPECT_EQ(non_blancs(285, 305, 295, 318), 0);
    EXPECT_EQ(non_blancs(385, 290, 395, 303), 0);
    EXPECT_EQ(px(300, 318), clBlack);   // the y axis itself
    EXPECT_EQ(px(302, 318), clWhite);
    sauver("editeur2_croquis_point");
}

TEST_F(Croquis, PointALOrigineNeDessineRien)
{
    saisir(f()->pointr, QStringLiteral("a"));
    for (TEdit *e : {f()->Xpt, f()->Ypt, f()->Zpt})
        saisir(e, QStringLiteral("0"));
    const QImage avant = f()->Image1->image();
    simulation::cliquer(f()->Panel1, QPoint(100, 230));
    EXPECT_EQ(f()->Image1->image(), avant);
}

TEST_F(Croquis, PointDansLEspace)
{
    // (10, 5, 10): m = 10, xs = 70, ys = 35, zs = 70; Z = (251, 369),
    // I = (321, 369), M = (321, 334).
    saisir(f()->pointr, QStringLiteral("b"));
    saisir(f()->Xpt, QStringLiteral("10"));
    saisir(f()->Ypt, QStringLiteral("5"));
    saisir(f()->Zpt, QStringLiteral("10"));
    simulation::cliquer(f()->Panel1, QPoint(100, 230));
    EXPECT_EQ(entier_b, 251);
    EXPECT_EQ(entier_d, 369);
    // The circles at Z, I and M; the origin's "O" at (285, 305); "I" beside I.
    for (QPoint p : {QPoint(251, 367), QPoint(321, 367), QPoint(321, 332)})
        EXPECT_EQ(px(p.x(), p.y()), clBlack) << p.x() << "," << p.y();
    EXPECT_GT(compte(285, 305, 295, 318, clBlack), 0);
    EXPECT_GT(compte(326, 369, 332, 382, clBlack), 0);
    // The point's letter at (336, 304).
    EXPECT_GT(compte(336, 304, 346, 317, clBlack), 0);
    // The green construction lines, dotted.
    EXPECT_GT(compte(255, 360, 320, 380, clGreen), 0);
    sauver("editeur2_croquis_espace");
}

TEST_F(Croquis, MomentSurY)
{
    saisir(f()->pointr, QStringLiteral("a"));
    saisir(f()->Mxt, QStringLiteral("0"));
    saisir(f()->Myt, QStringLiteral("-5"));
    saisir(f()->Mzt, QStringLiteral("0"));
    simulation::cliquer(f()->panel4, QPoint(5, 5));
    // M at (300, 390): the red vector down the y axis, its letter at (325, 360).
    EXPECT_EQ(px(300, 360), clRed);
    EXPECT_GT(compte(325, 360, 337, 373, clRed), 0);
    // No tick (M is not right of O).
    EXPECT_GT(compte(296, 386, 305, 392, clRed), 0);
    EXPECT_EQ(px(303, 390), clWhite);
    sauver("editeur2_croquis_moment");
}

TEST_F(Croquis, ResultanteAvecUneInconnue)
{
    saisir(f()->pointr, QStringLiteral("a"));
    saisir(f()->RXT, QStringLiteral("3"));
    saisir(f()->RYT, QString());
    saisir(f()->Rzt, QStringLiteral("4"));
    ASSERT_EQ(f()->RYT->text(), QStringLiteral("YA"));
    // Clicking the resultant's panel only clears the frame.
    simulation::cliquer(f()->Panel3, QPoint(5, 5));
    EXPECT_EQ(non_blancs(187, 196, 429, 439), 0);
    // With Y known, the vector F of (3, 0, 4): m = 4, xs = 52 (52,5 rounded
    // to even), zs = 70, Z = (251, 369), M = (303, 369), a tick up from M.
    taper(f()->RYT, QStringLiteral("0"));
    simulation::cliquer(f()->Panel3, QPoint(5, 5));
    EXPECT_GT(compte(298, 340, 306, 350, clRed), 0);
    EXPECT_GT(compte(328, 339, 340, 352, clRed), 0);   // "F"
    sauver("editeur2_croquis_resultante");
}

// A right click opens the joint picker, even over a gear panel; a later left
// click draws the diagram on the editor's picture, never on the picker's.
TEST_F(Croquis, ClicDroitEtImageDuSelecteur)
{
    f()->panel6->show();
    simulation::cliquer(f()->Image1, QPoint(600, 100), Qt::RightButton);
    EXPECT_TRUE(f()->Panel5->isVisible());
    EXPECT_FALSE(f()->panel6->isVisible());
    EXPECT_FALSE(f()->Panel11->isVisible());
    const QImage selecteur = f()->Image2->image();
    const int avant = configuration_schema;
    clic_image();
    EXPECT_EQ(configuration_schema, (avant + 1) % 6);
    EXPECT_EQ(f()->Image2->image(), selecteur);
    EXPECT_EQ(px(350, 320), clBlack);
}

// The editor as the user sees it with a whole action typed in.
TEST_F(Croquis, EditeurAvecUneActionEntiere)
{
    saisir(f()->localisation, QStringLiteral("b"));
    saisir(f()->dequoi, QStringLiteral("sol"));
    saisir(f()->surquoi, QStringLiteral("poutre"));
    saisir(f()->pointr, QStringLiteral("b"));
    saisir(f()->Xpt, QStringLiteral("120"));
    saisir(f()->Ypt, QStringLiteral("40"));
    saisir(f()->Zpt, QStringLiteral("-30"));
    saisir(f()->RXT, QString());
    saisir(f()->RYT, QStringLiteral("250"));
    saisir(f()->Rzt, QStringLiteral("-80"));
    saisir(f()->OMMt, QStringLiteral("1500"));
    saisir(f()->tetamt, QStringLiteral("30"));
    saisir(f()->phimt, QStringLiteral("60"));
    saisir(f()->commentaire, QStringLiteral("appui du sol en B"));
    EXPECT_EQ(f()->RXT->text(), QStringLiteral("XB"));
    EXPECT_EQ(f()->Mxt->text(), QStringLiteral("649,52"));
    EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
    simulation::cliquer(f()->Panel1, QPoint(100, 230));
    QApplication::processEvents();
    garder_photo(f()->grab().toImage(), QStringLiteral("editeur2_action.png"));
}

} // namespace
