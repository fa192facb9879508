// Support of the tests of the solver's case modules through the numeric
// layer: a study put in the tables, the solver arrays and the counts made as
// the dispatcher leaves them, one module called, the lines it drew read back.
#pragma once

#include "tests/support/test_statique_support.h"

#include "solver/modules.h"
#include "solver/regles_communes.h"
#include "statics/inconnues.h"

#include <cmath>
#include <vector>

class ModuleSolveur : public EtudeStatique {
protected:
    SurfaceEnregistree surface;

    void SetUp() override
    {
        EtudeStatique::SetUp();
        definir_surface_solveur(&surface);
        texte_x = 25;
        texte_y = 200;
    }
    void TearDown() override { definir_surface_solveur(nullptr); }

    void lancer(void (*module)())
    {
        charger_tableaux_calcul();
        compter_inconnues();
        module();
    }

    // The lines drawn, in order.
    QStringList lignes() const
    {
        QStringList l;
        for (const Trace &t : surface.traces)
            l << t.texte;
        return l;
    }

    // Component g of action k is known and worth v, in the tables, "memo"
    // and the solver arrays.
    static void attendre(int k, TGrandeur g, Extended v, Extended ecart = 1e-9L)
    {
        const QChar lettre = lettre_composante(g);
        EXPECT_FALSE(inconnue_composante(g)[k]) << "action " << k << ' ' << lettre.toLatin1();
        EXPECT_NEAR(double(valeurs_action[k][g]), double(v), double(ecart))
            << "action " << k << ' ' << lettre.toLatin1();
        EXPECT_NEAR(double(tableau_composante(g)[k]), double(v), double(ecart));
        EXPECT_FALSE(textes_action[k][g].startsWith(lettre));
    }
    // Component g of action k is still unknown, its text and value untouched.
    static void toujours_inconnue(int k, TGrandeur g)
    {
        const QChar lettre = lettre_composante(g);
        EXPECT_TRUE(inconnue_composante(g)[k]) << "action " << k << ' ' << lettre.toLatin1();
        EXPECT_TRUE(textes_action[k][g].startsWith(lettre));
        EXPECT_EQ(valeurs_action[k][g], 0);
        EXPECT_EQ(tableau_composante(g)[k], 0);
    }
};

// The study turned about the axis (1, 1, 1) by a third of a turn, r times:
// x goes to y, y to z, z to x, for the points and the vectors, and the names
// of the unknowns follow their component. Given angles are dropped: for
// studies without them.
inline ActionTest tourner(ActionTest a, int r)
{
    auto renommer = [](const QString &t, const char *lettres) {
        for (int i = 0; i < 3; ++i)
            if (t.startsWith(QLatin1Char(lettres[i])))
                return QLatin1Char(lettres[(i + 1) % 3]) + t.mid(1);
        return t;
    };
    for (int i = 0; i < r; ++i) {
        a = {a.point, a.z, a.x, a.y,
             renommer(a.Z, "XYZ"), renommer(a.X, "XYZ"), renommer(a.Y, "XYZ"),
             renommer(a.N, "LMN"), renommer(a.L, "LMN"), renommer(a.M, "LMN")};
    }
    return a;
}

// The study of these actions, turned r times, in slots 1..n and "memo".
inline void poser_tournee(const std::vector<ActionTest> &base, int r)
{
    std::vector<ActionTest> tournee;
    for (const ActionTest &a : base)
        tournee.push_back(tourner(a, r));
    int k = 0;
    for (const ActionTest &a : tournee)
        poser_action(++k, a);
    nb_actions = std::uint8_t(k);
    ecrire_memo();
}
