// The picker's pages as the user sees them: opened by a right click, turned
// by "Page suivante", closed by Esc, redrawn when a point letter is typed;
// probed by their pixels and saved as pictures for the eye.
#include "tests/support/test_liaisons_fixture.h"
#include "tests/support/texte_dessine.h"

namespace {

using Pages = SelecteurTest;

QList<QWidget *> controles_frottement(TForm2 *f)
{
    return {f->Label1, f->Label46, f->Label47, f->Label48, f->Label49, f->Label50, f->alpha,
            f->coef};
}

TEST_F(Pages, QuatrePagesPourLOeil)
{
    saisir(f()->localisation, QStringLiteral("a"));
    ouvrir_selecteur();
    sauver("selecteur_page0");
    // The editor with the picker open over its lower half.
    sauver("editeur_selecteur", f());
    for (const char *nom : {"selecteur_page1", "selecteur_page2", "selecteur_page3"}) {
        page_suivante();
        sauver(nom);
    }
    EXPECT_EQ(page_modele, 3);
    // A cell pressed, its frame drawn until the release.
    page_suivante();
    page_suivante();
    appuyer(450, 300);
    sauver("selecteur_cadre");
    relacher(450, 300);
}

TEST_F(Pages, PageDesContactsEtDeLaRotule)
{
    saisir(f()->localisation, QStringLiteral("a"));
    ouvrir_selecteur();
    EXPECT_EQ(f()->Panel5->geometry(), QRect(5, 300, 730, 385));
    EXPECT_EQ(f()->Button1->pos(), QPoint(635, 5));
    EXPECT_EQ(f()->Button1->text(), QStringLiteral("Page suivante"));
    EXPECT_TRUE(f()->Label52->isVisible());
    EXPECT_EQ(f()->Label52->pos(), QPoint(10, 360));
    EXPECT_EQ(f()->Label52->legende(),
              QStringLiteral("Cliquer la liaison choisie       ou         ECHAP          pour quitter"));
    for (QWidget *w : controles_frottement(f()))
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();

    // The header in red from (170, 2), the point letter at (390, 2).
    EXPECT_GT(compte(170, 2, 380, 14, clRed), 200);
    EXPECT_GT(compte(390, 2, 398, 14, clRed), 5);
    // The dividing lines: x = 350 from y = 15 down, y = 190 left of it only.
    EXPECT_EQ(px(350, 100), clBlack);
    EXPECT_EQ(px(350, 380), clBlack);
    EXPECT_EQ(px(200, 190), clBlack);
    EXPECT_EQ(px(500, 190), clWhite);
    // Titles in blue.
    EXPECT_GT(compte(10, 10, 110, 25, clBlue), 50);
    EXPECT_GT(compte(470, 10, 620, 25, clBlue), 50);
    EXPECT_GT(compte(10, 195, 100, 210, clBlue), 30);
    // The first cell: its fuchsia frame at (50, 80), its braces at x = 32 and 73
    // from y = 130 to 170, XA in red and the zeros in blue, the letter at (20, 170).
    EXPECT_EQ(px(90, 80), clFuchsia);
    EXPECT_EQ(px(50, 40), clFuchsia);
    for (int y : {135, 165}) {
        EXPECT_EQ(px(32, y), clBlack);
        EXPECT_EQ(px(73, y), clBlack);
    }
    EXPECT_GT(compte(40, 130, 55, 142, clRed), 10);
    EXPECT_EQ(compte(40, 145, 55, 172, clRed), 0);
    EXPECT_GT(compte(60, 130, 70, 172, clBlue), 10);
    EXPECT_GT(compte(20, 170, 28, 182, clBlue), 5);
    // The sketch of the point contact: its lime plane and yellow cone.
    EXPECT_GT(compte(35, 50, 65, 110, clLime), 200);
    EXPECT_GT(compte(50, 70, 75, 90, clYellow), 20);
    // The ball joint's yellow ball and its matrix at (182, 255).
    EXPECT_GT(compte(85, 260, 115, 290, clYellow), 300);
    EXPECT_EQ(px(182, 270), clBlack);
    // Each line contact's prism shows its yellow, aqua and light grey faces,
    // above its matrix.
    for (const QRect &cellule : {QRect(QPoint(360, 30), QPoint(485, 125)), QRect(QPoint(485, 30), QPoint(605, 125)),
                                 QRect(QPoint(605, 30), QPoint(715, 125)), QRect(QPoint(360, 195), QPoint(485, 300)),
                                 QRect(QPoint(485, 195), QPoint(605, 300)), QRect(QPoint(605, 195), QPoint(715, 300))})
        for (TColor face : {clYellow, clAqua, TColor(0xDBDFDC)})
            EXPECT_GT(compte(cellule.left(), cellule.top(), cellule.right(), cellule.bottom(), face), 15)
                << cellule.x() << "," << cellule.y() << " " << std::hex << face;
}

TEST_F(Pages, PageSuivanteEtRetour)
{
    ouvrir_selecteur();
    EXPECT_EQ(page_modele, 0);
    page_suivante();
    EXPECT_EQ(page_modele, 1);
    EXPECT_FALSE(f()->Label52->isVisible());
    // The picture was made white before page 1 was drawn: the ball joint's
    // yellow is gone, the line y = 190 runs across.
    EXPECT_EQ(compte(85, 260, 115, 290, clYellow), 0);
    EXPECT_EQ(px(500, 190), clBlack);
    page_suivante();
    EXPECT_EQ(page_modele, 2);
    // Page 2's lower row is empty.
    int non_blancs = 0;
    for (int y = 195; y < 385; ++y)
        for (int x = 0; x < 730; ++x)
            non_blancs += x != 350 && px(x, y) != clWhite;
    EXPECT_EQ(non_blancs, 0);
    // Esc closes; the picker opens again on page 2, drawn over itself.
    const QImage page2 = f()->Image2->image().copy();
    echap();
    EXPECT_FALSE(f()->Panel5->isVisible());
    EXPECT_TRUE(f()->isVisible());
    EXPECT_TRUE(textes().isEmpty());
    ouvrir_selecteur();
    EXPECT_EQ(page_modele, 2);
    EXPECT_EQ(f()->Image2->image(), page2);
    page_suivante();
    EXPECT_EQ(page_modele, 3);
    // F1 on the friction page.
    simulation::touche(Qt::Key_F1);
    EXPECT_EQ(aides.contextes(), QList<int>{18});
    page_suivante();
    EXPECT_EQ(page_modele, 0);
    EXPECT_TRUE(f()->Label52->isVisible());
    for (QWidget *w : controles_frottement(f()))
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

// The page as drawn over an older letter, and as drawn on a white picture:
// the same pixels, no old letter showing through.
struct LettresPerimees : Pages, ::testing::WithParamInterface<int> {
    QImage page_blanche()
    {
        for (int k = 0; k < 4; ++k)
            page_suivante();
        return f()->Image2->image().copy();
    }
};

TEST_P(LettresPerimees, UneAutreLettreEffaceLAncienne)
{
    const int page = GetParam();
    // A drawn, then B typed while the picker is open.
    saisir(f()->localisation, QStringLiteral("a"));
    aller_page(page);
    simulation::taper(f()->localisation, QStringLiteral("w"));
    EXPECT_EQ(lettre_dessinee, QStringLiteral("W"));
    const QImage par_dessus = f()->Image2->image().copy();
    EXPECT_EQ(par_dessus, page_blanche());
    // The field emptied and the picker opened again: "O" and the bare letters.
    echap();
    f()->focaliser(f()->localisation);
    simulation::touche(f()->localisation, Qt::Key_Delete);
    ASSERT_EQ(tx(f()->localisation), QString());
    ouvrir_selecteur();
    EXPECT_EQ(lettre_dessinee, QString());
    EXPECT_EQ(f()->Image2->image(), page_blanche());
    // From "O" to a letter, with the picker open.
    simulation::taper(f()->localisation, QStringLiteral("i"));
    EXPECT_EQ(f()->Image2->image(), page_blanche());
}

INSTANTIATE_TEST_SUITE_P(Pages, LettresPerimees, ::testing::Values(0, 1, 2, 3));

TEST_F(Pages, PageDuFrottement)
{
    saisir(f()->localisation, QStringLiteral("a"));
    aller_page(3);
    // Its controls, empty, the values 0, the focus in alpha.
    const struct {
        QWidget *w;
        QPoint p;
    } places[] = {{f()->Label1, {360, 200}},  {f()->Label46, {370, 235}}, {f()->Label47, {380, 275}},
                  {f()->Label48, {370, 320}}, {f()->Label49, {615, 225}}, {f()->Label50, {630, 275}},
                  {f()->alpha, {550, 230}},   {f()->coef, {550, 270}}};
    for (const auto &p : places) {
        EXPECT_TRUE(p.w->isVisible()) << p.w->objectName().toStdString();
        EXPECT_EQ(p.w->pos(), p.p) << p.w->objectName().toStdString();
    }
    EXPECT_EQ(f()->Label1->legende(), QStringLiteral(" Marche à suivre :"));
    EXPECT_EQ(f()->Label46->legende(), QStringLiteral("1 : Préciser l'angle de frottement "));
    EXPECT_EQ(f()->Label46->bulle(), QStringLiteral("Compris ente 0° et 45°"));
    EXPECT_EQ(f()->Label47->legende(), QStringLiteral(" ou le coefficient de frottement"));
    EXPECT_EQ(f()->Label48->legende(),
              QStringLiteral("2 : Cliquer la zone 'grisée' qui correspond à votre action"));
    EXPECT_EQ(f()->Label48->bulle(), QStringLiteral("Zone de couleur  jaune pale"));
    EXPECT_EQ(f()->Label49->legende(), QStringLiteral("°"));
    EXPECT_EQ(f()->Label50->legende(), QStringLiteral("( 0 < f < 1 )"));
    EXPECT_EQ(tx(f()->alpha), QString());
    EXPECT_EQ(tx(f()->coef), QString());
    EXPECT_EQ(angle_frottement, 0.0L);
    EXPECT_EQ(coef_frottement, 0.0L);
    EXPECT_EQ(focus(), f()->alpha);
    EXPECT_FALSE(f()->Label52->isVisible());

    // The header at the bottom right, the title in fuchsia, the plane titles
    // with the point letter between the axes, the letters together as in one
    // text.
    EXPECT_GT(compte(370, 360, 580, 372, clRed), 200);
    EXPECT_GT(compte(220, 0, 340, 15, clFuchsia), 50);
    const TPolice titres{QStringLiteral("MS Sans Serif"), 10, clBlue, fsUnderline, 0};
    const TPinceau fond{clWhite, bsSolid};
    EXPECT_TRUE(montre_texte(image(), 10, 10, QStringLiteral("Votre action est dans le plan XAY"), titres, fond));
    EXPECT_TRUE(montre_texte(image(), 360, 10, QStringLiteral("Votre action est dans le plan YAZ"), titres, fond));
    EXPECT_TRUE(montre_texte(image(), 10, 195, QStringLiteral("Votre action est dans le plan ZAX"), titres, fond));
    // The degree sign after alpha is a ring of at least 4 x 4 pixels with its
    // hole, not a speck.
    {
        const QImage signe = f()->Label49->grab().toImage();
        const QRgb papier = signe.pixel(0, 0);
        QRect encre;
        for (int y = 0; y < signe.height(); ++y)
            for (int x = 0; x < signe.width(); ++x)
                if (signe.pixel(x, y) != papier)
                    encre |= QRect(x, y, 1, 1);
        EXPECT_GE(encre.width(), 4);
        EXPECT_GE(encre.height(), 4);
        EXPECT_EQ(signe.pixel(encre.center()), papier);
        // High beside the field, as a degree sign stands.
        EXPECT_LT(f()->Label49->mapTo(f()->Panel5, encre.bottomLeft()).y(), f()->alpha->y() + 10);
        EXPECT_GT(f()->Label49->mapTo(f()->Panel5, encre.topLeft()).x(), f()->alpha->geometry().right());
    }
    // The pale zone of figure 1, its normal N in red.
    EXPECT_EQ(px(72, 100), 0xDCFEFD);
    EXPECT_EQ(px(90, 70), clRed);
    // Each wedge in its colour at its fill point.
    const struct {
        QPoint p;
        TColor c;
    } coins[] = {
        {{92, 90}, clYellow},   {{88, 90}, clLime},     {{88, 130}, clFuchsia}, {{92, 130}, clAqua},
        {{255, 108}, clYellow}, {{215, 108}, clFuchsia}, {{215, 112}, clLime},  {{255, 112}, clAqua},
        {{442, 90}, clYellow},  {{438, 90}, clLime},    {{438, 130}, clFuchsia}, {{442, 130}, clAqua},
        {{595, 98}, clFuchsia}, {{575, 118}, clYellow}, {{575, 122}, clLime},   {{595, 102}, clAqua},
        {{100, 298}, clYellow}, {{80, 298}, clFuchsia}, {{80, 302}, clLime},    {{100, 302}, clAqua},
        {{245, 292}, clYellow}, {{245, 283}, clLime},   {{225, 308}, clAqua},   {{225, 317}, clFuchsia},
    };
    for (const auto &c : coins)
        EXPECT_EQ(px(c.p.x(), c.p.y()), c.c) << c.p.x() << "," << c.p.y();
    // No fill leaves its cone: yellow and aqua only inside the six zones.
    const QRect zones[] = {{QPoint(70, 60), QPoint(110, 160)},   {QPoint(185, 90), QPoint(285, 130)},
                           {QPoint(420, 40), QPoint(460, 180)},  {QPoint(545, 40), QPoint(625, 180)},
                           {QPoint(20, 280), QPoint(160, 320)},  {QPoint(165, 260), QPoint(305, 340)}};
    int dehors = 0;
    for (int y = 0; y < 385; ++y)
        for (int x = 0; x < 730; ++x) {
            const TColor p = px(x, y);
            if (p != clYellow && p != clAqua)
                continue;
            bool dedans = false;
            for (const QRect &z : zones)
                dedans = dedans || z.contains(x, y);
            dehors += !dedans;
        }
    EXPECT_EQ(dehors, 0);

    // A letter typed while the page is open draws it again: the angle is gone.
    simulation::taper(f()->alpha, QStringLiteral("30"));
    ASSERT_EQ(tx(f()->coef), QStringLiteral("0,58"));
    simulation::taper(f()->localisation, QStringLiteral("c"));
    EXPECT_EQ(tx(f()->alpha), QString());
    EXPECT_EQ(tx(f()->coef), QString());
    EXPECT_EQ(angle_frottement, 0.0L);
    EXPECT_EQ(focus(), f()->alpha);
    sauver("selecteur_frottement_C");
}

TEST_F(Pages, LesDessinsRestentSurLeSelecteur)
{
    // The editor's own picture is untouched by every page of the picker.
    const QImage editeur = f()->Image1->image().copy();
    ouvrir_selecteur();
    for (int k = 0; k < 4; ++k)
        page_suivante();
    EXPECT_EQ(f()->Image1->image(), editeur);
}

} // namespace
