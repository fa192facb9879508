// The figures beside the new point's panel, probed pixel by pixel: the
// spherical coordinates drawn when a change of point starts, the oblique
// sketch of a point on a click on Panel4 or Panel3, the spherical figure back
// on a click on the drawing area, and fills that stay inside their figure.
#include "tests/support/test_changement_point_fixture.h"
#include "tests/support/texte_dessine.h"

namespace {

constexpr TColor aqua = clAqua;
constexpr TColor pale = 0xDCFEFE;
constexpr TColor legende = 0xD200D2;

const ActionEtude action_A = {"A", 10, 20, 0, {"100", "0", "-50", "0", "0", "200"}};

} // namespace

class Figures : public ChangementPointTest {
protected:
    void SetUp() override
    {
        ChangementPointTest::SetUp();
        poser_etude({action_A});
        clic_droit(1);
    }
    TColor pixel(int x, int y) const { return f()->Image1->Canvas().Pixel(x, y); }
    QImage image() const { return f()->Image1->image().copy(); }

    // True when the drawing area shows the text at (x, y) in that colour, as
    // the drawing area's own font and brush write it.
    bool montre_texte(int x, int y, const QString &texte, TColor couleur) const
    {
        const TCanevas &c = f()->Image1->Canvas();
        TPolice p = c.Font;
        p.Color = couleur;
        return ::montre_texte(c, x, y, texte, p, c.Brush);
    }
    // Every pixel of colour c lies inside r; and there is at least one.
    bool couleur_seulement_dans(TColor c, const QRect &r) const
    {
        const QImage &im = f()->Image1->image();
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                if (pixel(x, y) == c) {
                    if (!r.contains(x, y))
                        return false;
                    ++n;
                }
        return n > 0;
    }
    int compter(TColor c, const QRect &r) const
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += pixel(x, y) == c;
        return n;
    }
    void point_nouveau(const QString &l, const QString &x, const QString &y, const QString &z)
    {
        lettre(l);
        saisir(f()->xpc, x);
        saisir(f()->ypc, y);
        saisir(f()->zpc, z);
    }
};

TEST_F(Figures, CoordonneesSpheriques)
{
    // Origin (300, 320): the teta sector under O in aqua, the phi sector beside
    // the y axis in pale yellow, the axes in black.
    EXPECT_EQ(pixel(300, 325), aqua);
    EXPECT_EQ(pixel(302, 310), pale);
    EXPECT_EQ(pixel(350, 320), clBlack);   // x axis
    EXPECT_EQ(pixel(300, 260), clBlack);   // y axis
    EXPECT_EQ(pixel(275, 345), clBlack);   // z axis
    // Beside the sectors, inside their arcs' boxes, nothing is filled.
    EXPECT_EQ(pixel(330, 330), clWhite);
    EXPECT_EQ(pixel(290, 300), clWhite);
    // The fills stay inside their sectors' boxes.
    EXPECT_TRUE(couleur_seulement_dans(aqua, QRect(QPoint(260, 300), QPoint(340, 340))));
    EXPECT_TRUE(couleur_seulement_dans(pale, QRect(QPoint(285, 290), QPoint(315, 350))));
    // No letter yet: the point is M, and phi's legend ends with OM.
    EXPECT_TRUE(montre_texte(335, 270, QStringLiteral("M"), clBlue));
    EXPECT_TRUE(montre_texte(360, 245, QStringLiteral(" = ( Oy , OM )"), legende));
    EXPECT_TRUE(montre_texte(360, 215, QStringLiteral(" = ( Oz , OH )"), legende));
    EXPECT_TRUE(montre_texte(337, 355, QStringLiteral("H"), clBlue));
    // The origin's letter, in the font colour the canvas had.
    EXPECT_TRUE(montre_texte(285, 310, QStringLiteral("O"), clBlack) || montre_texte(285, 310, QStringLiteral("O"), clBlue));
    // The navy frame round both panels.
    EXPECT_EQ(pixel(10, 300), clNavy);
}

TEST_F(Figures, LaLettreDuNouveauPoint)
{
    simulation::taper(f()->nouveau_point2, QStringLiteral("b"));
    EXPECT_TRUE(montre_texte(335, 270, QStringLiteral("B"), clBlue));
    EXPECT_TRUE(montre_texte(360, 245, QStringLiteral(" = ( Oy , OB )"), legende));
    EXPECT_EQ(pixel(300, 325), aqua);
    // A reserved letter brings the generic M back.
    scenario.accepter_messages(true);
    simulation::taper(f()->nouveau_point2, QStringLiteral("y"));
    EXPECT_TRUE(montre_texte(360, 245, QStringLiteral(" = ( Oy , OM )"), legende));
    EXPECT_TRUE(montre_texte(335, 270, QStringLiteral("M"), clBlue));
}

TEST_F(Figures, LeNouveauPointALOrigine)
{
    // The origin's own letter: only the axes and the letter, once the figure is redrawn.
    simulation::taper(f()->nouveau_point2, QStringLiteral("o"));
    simulation::cliquer(f()->Image1, QPoint(600, 100));
    EXPECT_EQ(pixel(300, 325), clWhite);
    EXPECT_EQ(pixel(302, 310), clWhite);
    EXPECT_EQ(pixel(350, 320), clBlack);
    EXPECT_EQ(compter(aqua, QRect(0, 0, 640, 480)), 0);
}

TEST_F(Figures, CroquisDUnPointSurUnAxe)
{
    // (10, 0, 0): the axes, the values 10, 0, 0 at (375, 305), (305, 305), (275, 320),
    // one mark at (370, 320), no letter.
    point_nouveau(QStringLiteral("b"), QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("0"));
    simulation::cliquer(f()->Panel4, QPoint(100, 195));
    EXPECT_EQ(pixel(300, 325), clWhite);   // the spherical figure is gone
    EXPECT_TRUE(montre_texte(375, 305, QStringLiteral("10"), clBlack));
    EXPECT_TRUE(montre_texte(305, 305, QStringLiteral("0"), clBlack));
    EXPECT_TRUE(montre_texte(275, 320, QStringLiteral("0"), clBlack));
    EXPECT_EQ(pixel(370, 318), clBlack);   // the mark's ring
    EXPECT_EQ(pixel(265, 355), clBlack);   // the z axis of the sketch
    EXPECT_EQ(compter(clBlack, QRect(285, 305, 10, 10)), 0);   // no origin letter
    EXPECT_FALSE(montre_texte(380, 310, QStringLiteral("B"), clBlack));   // no point letter
}

TEST_F(Figures, CroquisDUnPointTresLoin)
{
    // (999999999999, 0, 0): the same sketch as (10, 0, 0), the mark at (370, 320);
    // the value is beyond the display range and reported.
    scenario.accepter_messages(true);
    point_nouveau(QStringLiteral("b"), QStringLiteral("999999999999"), QStringLiteral("0"), QStringLiteral("0"));
    simulation::cliquer(f()->Panel4, QPoint(100, 195));
    EXPECT_EQ(pixel(370, 318), clBlack);
    EXPECT_EQ(pixel(265, 355), clBlack);
    EXPECT_EQ(compter(clBlack, QRect(285, 305, 10, 10)), 0);
}

TEST_F(Figures, CroquisDUnPointQuelconque)
{
    // (-5, 5, 5): xs = -70, ys = 70, zs = 70; the z mark at (251, 369), the origin's
    // letter at (315, 305), the negative x half-axis dotted to (230, 320).
    point_nouveau(QStringLiteral("b"), QStringLiteral("-5"), QStringLiteral("5"), QStringLiteral("5"));
    simulation::cliquer(f()->Panel4, QPoint(100, 195));
    EXPECT_EQ(entier_b, 251);
    EXPECT_EQ(entier_d, 369);
    EXPECT_EQ(pixel(251, 367), clBlack);
    EXPECT_TRUE(montre_texte(315, 305, QStringLiteral("O"), clBlack));
    // The point's letter beside M = (181, 299).
    EXPECT_TRUE(montre_texte(191, 289, QStringLiteral("B"), clBlack));
    EXPECT_GT(compter(clGreen, QRect(231, 320, 68, 1)), 10);
    EXPECT_EQ(compter(clGreen, QRect(301, 320, 99, 1)), 0);
    garder_photo(f()->Image1->image(), QStringLiteral("changement_point_croquis.png"));
    garder_photo(f()->grab().toImage(), QStringLiteral("changement_point_fenetre.png"));

    // A click on the drawing area brings the spherical figure back.
    simulation::cliquer(f()->Image1, QPoint(600, 100));
    EXPECT_EQ(pixel(300, 325), aqua);
    EXPECT_EQ(compter(clGreen, QRect(186, 195, 253, 214)), 0);
}

TEST_F(Figures, CroquisDuPointActuel)
{
    // A (10, 20, 0): m = 20, xs = 35, ys = 70, zs = 0.
    simulation::cliquer(f()->Panel3, QPoint(100, 195));
    EXPECT_TRUE(montre_texte(340, 305, QStringLiteral("10"), clBlack));
    EXPECT_TRUE(montre_texte(305, 235, QStringLiteral("20"), clBlack));
    EXPECT_TRUE(montre_texte(275, 320, QStringLiteral("0"), clBlack));
}

TEST_F(Figures, RienPourLOrigineNiPourUnTexteQuiNEstPasUnNombre)
{
    point_nouveau(QStringLiteral("b"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
    const QImage avant = image();
    simulation::cliquer(f()->Panel4, QPoint(100, 195));
    EXPECT_EQ(image(), avant);
    // A lone "-" typed and not yet left is not a number.
    f()->focaliser(f()->xpc);
    simulation::taper(QStringLiteral("-"));
    ASSERT_EQ(f()->xpc->text(), QStringLiteral("-"));
    const QImage avant2 = image();
    f()->Panel4Click();
    EXPECT_EQ(image(), avant2);
}

TEST_F(Figures, UnRemplissageResteDansSonCadre)
{
    // A fill from a point with no outline round it stops at the frame given.
    TCanevas &c = f()->Image1->Canvas();
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    c.FillRect(0, 0, 640, 480);
    f()->remplir_zone(50, 50, 11, 8, QRect(40, 40, 20, 20));
    EXPECT_EQ(compter(aqua, QRect(0, 0, 640, 480)), 400);
    EXPECT_EQ(pixel(39, 50), clWhite);
}

class HorsChangement : public ChangementPointTest {};

TEST_F(HorsChangement, UnClicSurLaZoneDeDessinNeFaitRien)
{
    poser_etude({action_A});
    const QImage avant = f()->Image1->image().copy();
    simulation::cliquer(f()->Image1, QPoint(300, 300));
    EXPECT_EQ(f()->Image1->image(), avant);
}
