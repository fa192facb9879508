// Support of the solver's tests: fresh shared data, the solver's lines going
// to a recording surface from a known cursor, and a study put in the tables,
// in "memo" and in the solver arrays with its unknowns counted.
#pragma once

#include "tests/support/test_statique_support.h"

#include "solver/regles_communes.h"
#include "statics/inconnues.h"

#include <vector>

class EtudeSolveur : public EtudeStatique {
protected:
    SurfaceEnregistree surface;

    void SetUp() override
    {
        EtudeStatique::SetUp();
        definir_surface_solveur(&surface);
        texte_x = 25;
        texte_y = 300;
    }
    void TearDown() override { definir_surface_solveur(nullptr); }

    // The study of these actions, as the solver starts from it.
    void etude(const std::vector<ActionTest> &actions)
    {
        int k = 0;
        for (const ActionTest &a : actions)
            poser_action(++k, a);
        nb_actions = std::uint8_t(k);
        ecrire_memo();
        charger_tableaux_calcul();
        compter_inconnues();
    }
    // Another case of a table: the shared data afresh, then the study.
    void reprendre(const std::vector<ActionTest> &actions)
    {
        EtudeSolveur::TearDown();
        surface.traces.clear();
        EtudeSolveur::SetUp();
        etude(actions);
    }

    QStringList lignes() const
    {
        QStringList l;
        for (const Trace &t : surface.traces)
            l << t.texte;
        return l;
    }
    std::vector<int> rangees() const
    {
        std::vector<int> r;
        for (const Trace &t : surface.traces)
            r.push_back(t.y);
        return r;
    }
};
