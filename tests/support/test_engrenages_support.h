// What the tests of the gear panel share: the editor opened on a new action,
// a kind chosen by a click on its picture, a marker hovered and a position
// picture clicked as the user does it, and the pictures saved for the eye.
#pragma once

#include "tests/support/test_editeur_fixture.h"
#include "tests/support/test_main.h"

#include "gears/engrenages.h"

#include <QDir>

inline QString tx(const TEdit *e) { return e->text(); }

struct EngrenageTest : EditeurTest {
    void SetUp() override
    {
        EditeurTest::SetUp();
        precision_affichage = 1;
        ouvrir_nouvelle_action();
    }

    TImage *image(int n) const { return f()->image_engrenage(n); }
    TPanel *repere(int m) const
    {
        TPanel *r[4] = {f()->Panel7, f()->Panel8, f()->Panel9, f()->Panel10};
        return r[m - 1];
    }
    void choisir(TTypeEngrenage g) { simulation::cliquer(image(engrenages::genre(g).image_genre)); }
    void survoler(int m) { simulation::survoler(repere(m)); }
    // The marker of the picture hovered, then the picture clicked on its drawing.
    void cliquer_position(int n)
    {
        survoler(engrenages::position(n)->repere);
        ASSERT_TRUE(image(n)->isVisible()) << n;
        simulation::cliquer(image(n), QPoint(100, 100));
    }
    // A kind chosen, T and the angles typed (none when empty), a picture clicked.
    void cliquer_avec(TTypeEngrenage g, const char *T, const char *angle, int n,
                      const char *delta = "")
    {
        choisir(g);
        if (*T)
            remplir(f()->CT, QString::fromUtf8(T));
        if (*angle)
            remplir(f()->beta, QString::fromUtf8(angle));
        if (*delta)
            remplir(f()->delta, QString::fromUtf8(delta));
        cliquer_position(n);
    }
    // Types into a gear field and leaves it with Enter.
    void remplir(TEdit *e, const QString &touches)
    {
        taper(e, touches);
        entree();
    }
    // The reduction point letter and, when given, the norm of the resultant,
    // typed and left before the panel opens.
    void point(const char *lettre) { saisir(f()->pointr, QString::fromUtf8(lettre)); }
    void norme(const char *n) { saisir(f()->OMRT, QString::fromUtf8(n)); }

    QStringList composantes() const { return {tx(f()->RXT), tx(f()->RYT), tx(f()->Rzt)}; }
    QStringList norme_angles() const { return {tx(f()->OMRT), tx(f()->tetaRt), tx(f()->phiRt)}; }
    QStringList moment() const
    {
        return {tx(f()->Mxt), tx(f()->Myt), tx(f()->Mzt), tx(f()->OMMt), tx(f()->tetamt),
                tx(f()->phimt)};
    }

    // Where the pictures for the eye go: the test's own directory, or the one
    // named by KINOVAR_PHOTOS as well.
    static void sauver(const QImage &i, const QString &nom)
    {
        garder_photo(i, nom + QStringLiteral(".png"));
    }
};
