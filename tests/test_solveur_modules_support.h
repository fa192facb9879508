// Support of the tests of the solver's case modules through the numeric
// layer: a study put in the tables, the solver arrays and the counts made as
// the dispatcher leaves them, one module called, the lines it drew read back.
#pragma once

#include "test_statique_support.h"

#include "solver/modules.h"
#include "solver/regles_communes.h"
#include "statics/inconnues.h"

#include <cmath>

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
