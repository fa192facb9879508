// The gear panel's pictures as a user sees them: the panel of each kind with a
// marker hovered, every position picture, the strips and the kind pictures,
// saved for the eye; and the arrows of each position picture checked against
// the signs its click writes.
#include "tests/support/test_engrenages_support.h"

#include "gears/dessin_engrenages.h"
#include "tests/support/texte_dessine.h"

#include <QPainter>

#include <array>
#include <cmath>

namespace {

using namespace engrenages;

class Images : public EngrenageTest {};

TEST_F(Images, PanneauDeChaqueGenre)
{
    for (int k = 1; k <= nb_genres; ++k) {
        const TTypeEngrenage g = TTypeEngrenage(k);
        choisir(g);
        sauver(f()->grab().toImage(), QStringLiteral("panneau_%1").arg(k));
        for (int m = 1; m <= 4; ++m) {
            survoler(m);
            sauver(f()->grab(QRect(0, 160, 1020, 360)).toImage(), QStringLiteral("panneau_%1_repere_%2").arg(k).arg(m));
        }
    }
    sauver(f()->grab(QRect(540, 545, 470, 100)).toImage().scaled(1410, 300), QStringLiteral("genres"));
    // The joint picker opened over the panel's place and the row of kinds.
    simulation::cliquer(f()->Image1, QPoint(900, 120), Qt::RightButton);
    sauver(f()->grab().toImage(), QStringLiteral("selecteur"));
    // The eight position pictures of each kind, marker by marker, left then right.
    for (int k = 1; k <= nb_genres; ++k) {
        QImage planche(4 * 215, 2 * 210, QImage::Format_RGB32);
        planche.fill(Qt::white);
        QPainter peintre(&planche);
        for (const Position &p : positions())
            if (p.genre == TTypeEngrenage(k))
                peintre.drawImage((p.repere - 1) * 215, p.cote == Cote::gauche ? 0 : 210,
                                  image(p.image)->image().copy(0, 0, 212, 208));
        peintre.end();
        sauver(planche, QStringLiteral("positions_%1").arg(k));
        sauver(planche.copy(0, 0, 430, 420).scaled(860, 840), QStringLiteral("positions_%1_zoom").arg(k));
    }
    // Each strip with the rectangles of its hints outlined, three times as large.
    for (int k = 1; k <= nb_genres; ++k) {
        const int n = genre(TTypeEngrenage(k)).bandeau;
        QImage b = image(n)->image().copy(0, 0, image(n)->width(), image(n)->height());
        QPainter peintre(&b);
        peintre.setPen(QColor(255, 150, 0));
        for (const Zone &z : zones_bandeaux())
            if (z.genres >> k & 1u)
                peintre.drawRect(z.x1, z.y1, z.x2 - z.x1, z.y2 - z.y1);
        peintre.end();
        sauver(b.scaled(b.width() * 3, b.height() * 3), QStringLiteral("bandeau_%1").arg(n));
    }
}

// What each picture shows is what its click writes: an arrow along each
// axis whose component is not zero, in the component's direction, drawn in
// its colour up to its tip.
TEST_F(Images, FlechesSuiventLeClic)
{
    for (const Position &p : positions()) {
        choisir(p.genre);
        remplir(f()->CT, QStringLiteral("100"));
        if (f()->beta->isVisible())
            remplir(f()->beta, p.genre == engConique ? QStringLiteral("30") : QStringLiteral("25"));
        if (f()->delta->isVisible())
            remplir(f()->delta, QStringLiteral("35"));
        cliquer_position(p.image);
        const Extended ecrit[3] = {saisie_X, saisie_Y, saisie_Z};
        const std::vector<Fleche> f = fleches(p);
        int axes_fleches = 0;
        for (const Fleche &a : f) {
            axes_fleches |= 1 << a.axe;
            EXPECT_EQ(a.signe, ecrit[a.axe] > 0 ? 1 : -1) << p.image << " axe " << a.axe;
            EXPECT_EQ(image(p.image)->Canvas().Pixel(a.bout.x(), a.bout.y()), a.couleur)
                << p.image << " axe " << a.axe;
            EXPECT_NE(a.bout, a.depart);
        }
        for (int i = 0; i < 3; ++i)
            if (!(axes_fleches >> i & 1)) {
                EXPECT_EQ(ecrit[i], 0) << p.image << " axe " << i;
            }
    }
    EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
}

// Each position picture as drawn at creation, and the helical bevels' also
// for the angles where a sign of their force turns (β 10, δ 35: pair 2's
// axial component; β 30, δ 45: pair 1's radial one).
struct Dessin {
    const Position *p;
    AnglesDessin angles;
};

std::vector<Dessin> dessins()
{
    std::vector<Dessin> v;
    for (const Position &p : positions()) {
        v.push_back({&p, {}});
        if (conique_helicoidal(p.genre))
            for (AnglesDessin a : {AnglesDessin{10, 35}, AnglesDessin{30, 45}})
                v.push_back({&p, a});
    }
    return v;
}

// Nothing a position picture draws strays out of it, into its title or into
// the two lines under it: outside the band between them lie only the texts of
// the title (navy) and of the lines (black).
TEST(DessinPositions, DansSaBande)
{
    const QRect bande(2, 31, cote_image - 4, 151);
    for (const Dessin &d : dessins()) {
        QImage i(cote_image, cote_image, QImage::Format_RGB32);
        TCanevas c(&i);
        dessiner_position(c, *d.p, d.angles);
        int hors = 0;
        for (int y = 0; y < cote_image; ++y)
            for (int x = 0; x < cote_image; ++x) {
                if (bande.contains(x, y))
                    continue;
                // The title "repère 4 , sens 2" takes less than 130 pixels.
                const bool titre = x < 130 && y >= 16 && y < bande.top() + 2;
                const TColor texte = titre ? clNavy : y > bande.bottom() ? clBlack : fond_images;
                const TColor v = c.Pixel(x, y);
                hors += v != fond_images && v != texte;
            }
        EXPECT_EQ(hors, 0) << d.p->image << " beta " << double(d.angles.beta) << " delta "
                           << double(d.angles.delta);
    }
}

// F, the label of the sense of rotation and a cone's δ are drawn and stand
// clear: no arrow of the force crosses them and they cover no other letter.
TEST(DessinPositions, TextesDegages)
{
    for (const Dessin &d : dessins()) {
        QImage i(cote_image, cote_image, QImage::Format_RGB32);
        TCanevas c(&i);
        dessiner_position(c, *d.p, d.angles);
        const std::vector<Texte> t = textes_position(*d.p, d.angles);
        const std::vector<Fleche> f = fleches(*d.p, d.angles);
        const bool cone = d.p->genre == engConique || conique_helicoidal(d.p->genre);
        EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const Texte &a) { return a.texte == QStringLiteral("δ"); }),
                  cone ? 1 : 0) << d.p->image;
        for (const Texte &a : t) {
            if (a.texte != QLatin1String("F") && a.texte != QStringLiteral("δ")
                && !a.texte.startsWith(QLatin1String("sens")))
                continue;
            const std::string nom = std::to_string(d.p->image) + " " + a.texte.toStdString();
            int encre = 0;
            const QRect r = a.cadre.toAlignedRect();
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    encre += c.Pixel(x, y) != fond_images;
            EXPECT_GT(encre, 0) << nom;
            for (const Texte &b : t)
                if (&b != &a) {
                    EXPECT_FALSE(a.cadre.intersects(b.cadre)) << nom << " / " << b.texte.toStdString();
                }
            for (const Fleche &b : f) {
                bool couvre = false;
                for (int k = 0; k <= 100; ++k)
                    couvre |= a.cadre.contains(QPointF(b.depart) + QPointF(b.bout - b.depart) * (k / 100.0));
                EXPECT_FALSE(couvre) << nom << " over the arrow of axis " << b.axe;
            }
        }
    }
}

// The names of the frame's axes stay readable: no component arrow runs
// through them, though an arrow lies along the axis they name.
TEST_F(Images, NomsDesAxesDegages)
{
    for (const Position &p : positions()) {
        const std::array<QRect, 3> noms = dessiner_position(image(p.image)->Canvas(), p);
        for (int i = 0; i < 3; ++i) {
            const QRectF r = QRectF(noms[i]).adjusted(-1, -1, 1, 1);
            EXPECT_TRUE(QRect(0, 0, cote_image, cote_image).contains(noms[i])) << p.image << " axe " << i;
            for (const Fleche &a : fleches(p)) {
                const QPointF d = QPointF(a.bout - a.depart);
                const int n = int(std::hypot(d.x(), d.y())) * 2;
                for (int k = 0; k <= n; ++k)
                    if (r.contains(QPointF(a.depart) + (double(k) / n) * d)) {
                        ADD_FAILURE() << "Image" << p.image << ": the arrow on axis " << a.axe
                                      << " runs through the name of axis " << i;
                        break;
                    }
            }
        }
    }
}

// A helical bevel's force turns with β and δ: at β 10, δ 35 pair 2's axial
// component points to +x, at β 30, δ 45 pair 1's radial one away from the
// axis. Its pictures follow the angles typed, whether they were typed before
// the marker is hovered or while its pictures are in view.
struct CasAngles {
    const char *beta, *delta;
    bool survol_avant;
};

std::ostream &operator<<(std::ostream &o, const CasAngles &c)
{
    return o << "beta " << c.beta << " delta " << c.delta << (c.survol_avant ? " survol avant" : "");
}

class FlechesConiquesHelicoidaux : public Images, public ::testing::WithParamInterface<CasAngles> {};

TEST_P(FlechesConiquesHelicoidaux, SuiventLesAnglesTapes)
{
    const CasAngles &c = GetParam();
    const AnglesDessin angles{std::atof(c.beta), std::atof(c.delta)};
    for (const Position &p : positions()) {
        if (!conique_helicoidal(p.genre))
            continue;
        choisir(p.genre);
        remplir(f()->CT, QStringLiteral("100"));
        if (c.survol_avant)
            survoler(p.repere);
        remplir(f()->beta, QString::fromUtf8(c.beta));
        remplir(f()->delta, QString::fromUtf8(c.delta));
        cliquer_position(p.image);
        const Extended ecrit[3] = {saisie_X, saisie_Y, saisie_Z};
        for (const Fleche &a : fleches(p, angles)) {
            EXPECT_EQ(a.signe, ecrit[a.axe] > 0 ? 1 : -1) << p.image << " axe " << a.axe;
            EXPECT_EQ(image(p.image)->Canvas().Pixel(a.bout.x(), a.bout.y()), a.couleur)
                << p.image << " axe " << a.axe;
        }
        if (!c.survol_avant)
            sauver(image(p.image)->image(),
                   QStringLiteral("Image%1_beta%2_delta%3").arg(p.image).arg(c.beta).arg(c.delta));
    }
    EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
}

// The line under a helical bevel's picture names each component with the
// sign of its arrow, the sign its click writes, for the angles typed: at
// β 10, δ 35 pair 2's axial force points to +x (X = 100 (tan 20° sin 35° /
// cos 10° - tan 10° cos 35°) = +6,75 on Image75: "X = A2"); at β 35, δ 60
// pair 1's radial one points away from the axis (Z = -100 (tan 20° cos 60° /
// cos 35° - tan 35° sin 60°) = +38,42 on Image76: "Z = R1").
TEST_F(Images, TextesSuiventLeSigneDeLaForce)
{
    const TPolice police{QStringLiteral("Arial"), 8, clBlack, 0, 0};
    const TPinceau fond{fond_images, bsClear};
    const struct {
        const char *beta, *delta;
    } cas[] = {{"25", "35"}, {"10", "35"}, {"35", "60"}};
    for (const auto &a : cas)
        for (const Position &p : positions()) {
            if (!conique_helicoidal(p.genre))
                continue;
            cliquer_avec(p.genre, "100", a.beta, p.image, a.delta);
            const Extended ecrit[3] = {saisie_X, saisie_Y, saisie_Z};
            const Terme termes[3] = {p.X, p.Y, p.Z};
            QStringList noms;
            for (int i = 0; i < 3; ++i) {
                const QString grandeur = termes[i].grandeur == Grandeur::T ? QStringLiteral("T")
                                         : termes[i].grandeur == Grandeur::A
                                             ? QStringLiteral("A%1").arg(p.paire)
                                             : QStringLiteral("R%1").arg(p.paire);
                noms << (ecrit[i] < 0 ? QLatin1Char('-') + grandeur : grandeur);
            }
            const QString ligne =
                QStringLiteral("X = %1   Y = %2   Z = %3").arg(noms[0], noms[1], noms[2]);
            EXPECT_TRUE(montre_texte(image(p.image)->Canvas(), 6, 182, ligne, police, fond))
                << p.image << " beta " << a.beta << " delta " << a.delta << ": " << ligne.toStdString();
        }
    cliquer_avec(engConiqueHelicoidalDroite, "100", "10", 75, "35");
    EXPECT_EQ(tx(f()->RXT), QStringLiteral("6,75"));
    EXPECT_TRUE(montre_texte(image(75)->Canvas(), 6, 182, QStringLiteral("X = A2   Y = -T   Z = -R2"), police, fond));
    cliquer_avec(engConiqueHelicoidalDroite, "100", "35", 76, "60");
    EXPECT_EQ(tx(f()->Rzt), QStringLiteral("38,42"));
    EXPECT_TRUE(montre_texte(image(76)->Canvas(), 6, 182, QStringLiteral("X = A1   Y = T   Z = R1"), police, fond));
    // The strip says the pictures' magnitudes are taken positive and which
    // of them turn with the angles.
    const TPolice note{QStringLiteral("Arial"), 7, clNavy, 0, 0};
    TCanevas &bandeau = image(73)->Canvas();
    EXPECT_TRUE(montre_texte(bandeau, 6, 232, QStringLiteral("A et N en valeur absolue. Les images les"), note, fond));
    EXPECT_TRUE(montre_texte(bandeau, 6, 262, QStringLiteral("A2 et R1 : signes + −, leur sens suit β et δ."), note, fond));
    EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Angles, FlechesConiquesHelicoidaux,
                         ::testing::Values(CasAngles{"10", "35", false}, CasAngles{"10", "35", true},
                                           CasAngles{"30", "45", false}, CasAngles{"30", "45", true}));

} // namespace
