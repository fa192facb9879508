// The gear panel's pictures as a user sees them: the panel of each kind with a
// marker hovered, every position picture, the strips and the kind pictures,
// saved for the eye; and the arrows of each position picture checked against
// the signs its click writes.
#include "test_engrenages_support.h"

#include "gears/dessin_engrenages.h"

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

} // namespace
