// The 3-D view on the main window: the cavalier projection of the points, the
// axes, the arrows of the components by mode, the click that cycles the modes,
// the copy to the clipboard after every drawing and the redraws from the
// precision and units commands; probed pixel by pixel on the picture.
#include "tests/support/test_fenetre_statique_support.h"

#include "report/vue3d.h"
#include "tests/support/test_main.h"
#include "tests/support/texte_dessine.h"

#include <QClipboard>
#include <QDir>

namespace {

constexpr TColor fuchsia = clFuchsia, argent = clSilver, pale = 0xDCFEFE;

class Vue : public FenetreStatique {
protected:
    // A (−50, 20, 40) with X 10, Y unknown, Z −5, L 100, M unknown;
    // B (150, −10, 0) with X unknown, Y −20, Z unknown, N −40.
    void deux_actions()
    {
        etude({{"A", "-50", "20", "40", "10", "YA", "-5", "100", "MA", "0"},
               {"B", "150", "-10", "0", "XB", "-20", "ZB", "0", "0", "-40"}});
    }
    void voir() { ASSERT_TRUE(Form1->Visualiser1->cliquer()); }
    // A click on the picture, away from what is drawn.
    void cliquer_vue() { simulation::cliquer(Form1->Image2, QPoint(580, 20)); }
    void jusqu_au_mode(TModeVisu m)
    {
        for (int i = 0; i < 4 && mode_visu != m; ++i)
            cliquer_vue();
        ASSERT_EQ(mode_visu, m);
    }
    TColor pixel(int x, int y) const { return Form1->Image2->Canvas().Pixel(x, y); }
    QImage image() const { return Form1->Image2->image().copy(); }
    void garder(const QString &nom) const { Form1->grab().save(QDir(dossier_de_test()).filePath(nom)); }
    int compter(TColor c) const
    {
        const QImage im = image();
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                n += im.pixel(x, y) == qcouleur(c).rgb();
        return n;
    }
    // True when the picture shows the text at (x, y) as the view writes its
    // coordinates: "small fonts" 6, black, on white.
    bool montre_coordonnee(int x, int y, const QString &texte) const
    {
        TPolice p;
        p.Name = QStringLiteral("small fonts");
        p.Size = 6;
        p.Color = clBlack;
        return montre_texte(Form1->Image2->Canvas(), x, y, texte, p, TPinceau{clWhite, bsSolid});
    }
};

struct CasProjection {
    const char *nom;
    std::vector<ActionTest> actions;
    int ox;
    std::vector<QPoint> points;
};

} // namespace

// Worked by hand from the scale rules: the x range over 400 pixels from 90
// (over 300 from the origin at 200 when no x is negative), the largest |y| or
// |z| over 100 pixels, z along the 45° diagonal.
TEST_F(Vue, ProjectionDesPoints)
{
    const CasProjection cas[] = {
        {"x négatif",
         {{"A", "-50", "20", "40", "1", "0", "0", "0", "0", "0"}, {"B", "150", "-10", "0", "1", "0", "0", "0", "0", "0"}},
         190,
         {{19, 211}, {490, 215}}},
        {"x positifs",
         {{"A", "100", "50", "0", "1", "0", "0", "0", "0", "0"}, {"B", "200", "0", "-25", "1", "0", "0", "0", "0", "0"}},
         200,
         {{350, 90}, {535, 155}}},
        {"x nuls",
         {{"A", "0", "10", "0", "1", "0", "0", "0", "0", "0"}, {"B", "0", "0", "20", "1", "0", "0", "0", "0", "0"}},
         200,
         {{200, 140}, {129, 261}}},
    };
    for (const CasProjection &c : cas) {
        SCOPED_TRACE(c.nom);
        poser_etude({c.actions[0], c.actions[1]});
        Form1->afficher_etude();
        voir();
        const ProjectionVue p = projeter_vue();
        EXPECT_EQ(p.ox, c.ox);
        EXPECT_EQ(p.oy, 190);
        for (int k = 1; k <= 2; ++k)
            EXPECT_EQ(QPoint(p.X[k], p.Y[k]), c.points[std::size_t(k - 1)]) << k;
        // The x axis runs to 550 in every case, its head at its end.
        for (int x : {c.ox + 1, 520, 549, 550})
            EXPECT_EQ(pixel(x, 190), fuchsia) << x;
        EXPECT_EQ(pixel(546, 186), fuchsia);
        // The last stroke leaves out its end pixel.
        EXPECT_EQ(pixel(547, 193), fuchsia);
        EXPECT_NE(pixel(546, 194), fuchsia);
        EXPECT_NE(pixel(552, 190), fuchsia);
        // y up 185 pixels, z down to the left 140 on each axis.
        EXPECT_EQ(pixel(c.ox, 190 - 184), fuchsia);
        EXPECT_EQ(pixel(c.ox - 139, 190 + 139), fuchsia);
        Form1->Panel10->hide();
    }
}

// The points in mode 0: the construction lines in silver, the letter, the
// coordinates beside their small stroke, the two dots; the copy's label shown.
TEST_F(Vue, PointsEtCoordonnees)
{
    deux_actions();
    voir();
    EXPECT_EQ(mode_visu, visuPoints);
    EXPECT_EQ(Form1->Label48->legende(), QStringLiteral("Points de réduction des actions"));
    EXPECT_TRUE(Form1->Label51->isVisible());
    EXPECT_EQ(Form1->Label51->pos(), QPoint(430, 360));
    EXPECT_EQ(Form1->Image2->size(), QSize(600, 380));
    EXPECT_EQ(image().size(), QSize(600, 380));
    // A: from the origin along −x to 90, down the diagonal to (19, 261), up to (19, 211).
    EXPECT_EQ(pixel(140, 190), argent);
    EXPECT_EQ(pixel(54, 226), argent);
    EXPECT_EQ(pixel(19, 240), argent);
    EXPECT_TRUE(montre_coordonnee(19 + 18, 211 + 5, QStringLiteral("-50")));
    EXPECT_TRUE(montre_coordonnee(19 + 18, 211 + 15, QStringLiteral("20")));
    EXPECT_TRUE(montre_coordonnee(19 + 18, 211 + 25, QStringLiteral("40")));
    EXPECT_EQ(pixel(19 + 14, 211 + 20), clBlack);
    // B's dot on the x axis and at its point.
    EXPECT_EQ(pixel(490, 189), clBlack);
    EXPECT_EQ(pixel(490, 214), clBlack);
    // No component in this mode.
    for (TColor c : {clRed, clGreen, clBlue, clNavy, clPurple})
        EXPECT_EQ(compter(c), 0) << c;
    garder(QStringLiteral("vue_points.png"));
}

// A click on the picture moves to the next mode and writes its caption; the
// fourth comes back to the points.
TEST_F(Vue, LeClicFaitTournerLesModes)
{
    deux_actions();
    voir();
    const std::pair<TModeVisu, const char *> suite[] = {
        {visuResultantes, "Composantes des résultantes"},
        {visuMoments, "Composantes de moments"},
        {visuEnsemble, "Ensemble des données"},
        {visuPoints, "Points de réduction"},
    };
    for (const auto &[mode, legende] : suite) {
        cliquer_vue();
        EXPECT_EQ(mode_visu, mode);
        EXPECT_EQ(Form1->Label48->legende(), QString::fromUtf8(legende));
        EXPECT_EQ(Form1->Label51->isVisible(), mode == visuPoints) << int(mode);
        EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), image());
        garder(QStringLiteral("vue_mode%1.png").arg(int(mode)));
    }
    // The mode stays for the next opening and the next study.
    cliquer_vue();
    Form1->NouvelleEtude1->cliquer();
    EXPECT_EQ(mode_visu, visuResultantes);
}

// The clipboard holds the picture after every drawing; with no action
// nothing is drawn and the picture as it stands is copied.
TEST_F(Vue, CopieDansLePressePapier)
{
    deux_actions();
    voir();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), image());
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(600, 380));
    Form1->NouvelleEtude1->cliquer();
    ASSERT_EQ(nb_actions, 0);
    const QImage avant = image();
    QApplication::clipboard()->clear();
    Form1->Visualiser1Click();
    EXPECT_FALSE(Form1->Panel10->isVisible());
    EXPECT_EQ(image(), avant);
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), avant);
}

// The resultants in mode 1: known components are arrows 60 pixels long for the
// largest, unknown ones 20 pixels in red, X's label in mode 1 only.
TEST_F(Vue, ComposantesDesResultantes)
{
    deux_actions();
    voir();
    jusqu_au_mode(visuResultantes);
    // The largest |component| is 20 (B's Y): A's X of 10 is 30 pixels long,
    // its head at 19 + 30 + 6.
    EXPECT_EQ(pixel(19 + 15, 211), clGreen);
    EXPECT_EQ(pixel(19 + 30, 211 - 3), clGreen);
    EXPECT_EQ(pixel(19 + 36, 211), clGreen);
    EXPECT_NE(pixel(19 + 38, 211), clGreen);
    // A's Z of −5, 15 pixels up the diagonal.
    EXPECT_EQ(pixel(19 + 8, 211 - 8), clNavy);
    // A's unknown Y, phi not given: up.
    EXPECT_EQ(pixel(19, 211 - 10), clRed);
    // B's Y of −20: 60 pixels down, blue.
    EXPECT_EQ(pixel(490, 215 + 30), clBlue);
    EXPECT_EQ(pixel(490, 215 + 60 + 5), clBlue);
    // B's unknown X towards +x, unknown Z down to the left.
    EXPECT_EQ(pixel(490 + 10, 215), clRed);
    EXPECT_EQ(pixel(490 - 8, 215 + 8), clRed);
    // Mode 3 draws the same arrows without the label of X.
    const QImage mode1 = image();
    jusqu_au_mode(visuEnsemble);
    auto rouges = [](const QImage &im, const QRect &r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += im.pixel(x, y) == qcouleur(clRed).rgb();
        return n;
    };
    const QRect etiquette_X(490 + 35, 215 - 5, 14, 14);
    EXPECT_GT(rouges(mode1, etiquette_X), 0);
    EXPECT_EQ(rouges(image(), etiquette_X), 0);
}

// An unknown Y (and an unknown M) points down over the whole of 90 < phi < 270,
// where Y = R·cos(phi) is negative, also past 180 when X is negative.
TEST_F(Vue, SensDesInconnuesYEtM)
{
    struct Cas {
        const char *teta, *phi;
        bool vers_le_bas;
    } cas[] = {{"0", "0", false},    {"90", "45", false},  {"90", "135", true},
               {"270", "200", true}, {"270", "300", false}, {"90", "90", false}};
    for (const Cas &c : cas) {
        SCOPED_TRACE(std::string(c.teta) + " / " + c.phi);
        ActionTest a{"A", "10", "10", "0", "1", "YA", "0", "0", "MA", "0"};
        a.tetaR = QString::fromLatin1(c.teta);
        a.phiR = QString::fromLatin1(c.phi);
        poser_etude({a});
        // The moment's angles as the resultant's.
        valeurs_action[1][grTetaM] = valeurs_action[1][grTetaR];
        valeurs_action[1][grPhiM] = valeurs_action[1][grPhiR];
        ecrire_memo();
        Form1->afficher_etude();
        voir();
        jusqu_au_mode(visuEnsemble);
        // The point lands at (500, 90).
        const int bas = c.vers_le_bas ? 1 : -1;
        EXPECT_EQ(pixel(500, 90 + bas * 10), clRed);
        EXPECT_NE(pixel(500, 90 - bas * 10), clRed);
        // The moment's hollow arrow, filled red inside its purple edges.
        EXPECT_EQ(pixel(499, 90 + bas * 10), clPurple);
        EXPECT_EQ(pixel(501, 90 + bas * 10), clPurple);
        Form1->Panel10->hide();
    }
}

// Known moments are hollow arrows filled pale inside their green edges, an
// unknown one red inside purple; a known N is not filled.
TEST_F(Vue, ComposantesDesMoments)
{
    deux_actions();
    voir();
    jusqu_au_mode(visuMoments);
    EXPECT_FALSE(Form1->Label51->isVisible());
    // A's L of 100, the largest: 60 pixels along x.
    EXPECT_EQ(pixel(19 + 30, 211 - 1), clGreen);
    EXPECT_EQ(pixel(19 + 30, 211), pale);
    EXPECT_EQ(pixel(19 + 30, 211 + 1), clGreen);
    EXPECT_EQ(pixel(19 + 63, 211), pale);
    // A's unknown M, up, red inside.
    EXPECT_EQ(pixel(19, 211 - 10), clRed);
    EXPECT_EQ(pixel(19 - 1, 211 - 10), clPurple);
    // B's N of −40: 24 pixels up the diagonal to the right, not filled.
    EXPECT_EQ(pixel(490 + 12, 215 - 13), clGreen);
    EXPECT_EQ(pixel(490 + 12, 215 - 12), clWhite);
    // No resultant in this mode.
    EXPECT_NE(pixel(490, 215 + 30), clBlue);
    garder(QStringLiteral("vue_moments.png"));
}

// An action at the origin has no construction lines, letter or dots, but its
// arrows are drawn.
TEST_F(Vue, ActionALOrigine)
{
    etude({{"A", "0", "0", "0", "XA", "0", "0", "0", "0", "0"}, {"B", "100", "0", "0", "0", "-10", "0", "0", "0", "0"}});
    ASSERT_EQ(lettre_origine, QStringLiteral("A"));
    voir();
    const QImage points = image();
    // Only the axes and B: A's dot would be black at the origin.
    EXPECT_NE(pixel(200, 189), clBlack);
    jusqu_au_mode(visuResultantes);
    EXPECT_EQ(pixel(210, 190), clRed);
}

// The precision menu and the units panel's "Valider" redraw the view while it
// is shown, with the texts rewritten; the arrays loaded at the opening stay.
TEST_F(Vue, RedessinParPrecisionEtUnites)
{
    etude({{"A", "-50,25", "20", "40", "10", "YA", "-5", "100", "MA", "0"},
           {"B", "150", "-10", "0", "XB", "-20", "ZB", "0", "0", "-40"}});
    voir();
    ASSERT_TRUE(montre_coordonnee(19 + 18, 211 + 5, QStringLiteral("-50,25")));
    Form1->ch1->cliquer();
    EXPECT_TRUE(Form1->Panel10->isVisible());
    EXPECT_TRUE(montre_coordonnee(19 + 18, 211 + 5, QStringLiteral("-50,3")));
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), image());
    // Distances divided by 10: mm to cm, redrawn at "Valider".
    Form1->distancesur10->cliquer();
    EXPECT_TRUE(montre_coordonnee(19 + 18, 211 + 5, QStringLiteral("-50,3")));
    simulation::cliquer(Form1->BitBtn1);
    EXPECT_TRUE(Form1->Panel10->isVisible());
    EXPECT_TRUE(montre_coordonnee(19 + 18, 211 + 5, QStringLiteral("-5")));
    EXPECT_TRUE(montre_coordonnee(490 + 18, 215 + 5, QStringLiteral("15")));
    garder(QStringLiteral("vue_redessinee.png"));
}

// The main window's commands that start another task hide the view.
TEST_F(Vue, LesAutresCommandesCachentLaVue)
{
    const std::pair<const char *, std::function<void()>> commandes[] = {
        {"Ajouter1", [] { ASSERT_TRUE(Form1->Ajouter1->cliquer()); }},
        {"Enregistrer1", [] { ASSERT_TRUE(Form1->Enregistrer1->cliquer()); }},
        {"PFS", [] { ASSERT_TRUE(Form1->PFS->cliquer()); }},
        {"Regrouper1", [] { ASSERT_TRUE(Form1->Regrouper1->cliquer()); }},
        {"clic droit sur un symbole",
         [] { simulation::cliquer(Form1->symboles_composantes[1], QPoint(5, 5), Qt::RightButton); }},
    };
    scenario.accepter_messages(true);
    for (const auto &[nom, commande] : commandes) {
        SCOPED_TRACE(nom);
        etude({{"A", "-50", "20", "40", "10", "5", "-5", "100", "0", "0"},
               {"B", "150", "-10", "0", "1", "-20", "3", "0", "0", "-40"}});
        voir();
        ASSERT_TRUE(Form1->Panel10->isVisible());
        commande();
        EXPECT_FALSE(Form1->Panel10->isVisible());
        // Back to the study: the editor put away, the mode left by Esc.
        if (Form2)
            Form2->hide();
        Form1->panel2->hide();
        if (mode_pfs || mode_regroupement_actions || mode_changement_point) {
            QChar echap(27);
            Form1->FormKeyPress(echap);
        }
    }
}

// Opening the view clears the drawing area from 10 pixels under the last
// matrix symbol to the picture's bottom right, in the area's own coordinates.
TEST_F(Vue, OuvertureEffaceLaZoneDeDessin)
{
    deux_actions();
    TCanevas &c = Form1->Image1->Canvas();
    const int T = Form1->symboles_composantes[2]->y();
    const QSize taille = Form1->Image1->image().size();
    c.Pen.Color = clRed;
    c.Brush.Color = clRed;
    c.Rectangle(0, T + 10, taille.width(), taille.height());
    voir();
    EXPECT_EQ(c.Pixel(1, T + 11), clWhite);
    EXPECT_EQ(c.Pixel(taille.width() - 1, taille.height() - 1), clWhite);
    EXPECT_EQ(c.Pixel(Form1->x() + 1, T + 11), clWhite);
    EXPECT_FALSE(Form1->Label33->isVisible());
    EXPECT_EQ(Form1->Panel10->geometry(), QRect(10, T + 90, 600, 380));
}
