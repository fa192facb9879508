// Two unknowns of one resultant component on two actions and one unknown
// moment component: the pair from its force equation and the moment equation
// that holds it but not the unknown moment, then the moment alone from its
// own equation.
#include "solver/modules.h"

#include "solver/regles_communes.h"
#include "solver/systemes_equilibre.h"
#include "statics/inconnues.h"

namespace {

struct PaireEtMoment {
    TGrandeur paire;
    EquationEquilibre equation_paire;
    TGrandeur moment;
    EquationEquilibre equation_moment;
    bool premier_par_liste;   // the action of the moment: the first, through liste_b; else the last
    const char *message;
};

void resoudre_paire_puis_moment(const PaireEtMoment &c)
{
    echec_solveur = false;
    int a = 0, b = 0;
    const int n = nombre_actions_etude();
    for (int k = 1; k <= n; ++k)
        if (inconnue_composante(c.paire)[k])
            (a == 0 ? a : b) = k;
    if (b == 0)
        return;
    const Inconnues paire = {{a, c.paire}, {b, c.paire}};
    if (resoudre({somme_axe(c.paire), c.equation_paire}, paire))
        enregistrer(paire, {a, b});

    if (nb_inconnues != 1) {
        signaler_echec(QString::fromUtf8(c.message));
        remettre_a_zero(paire);
        return;
    }
    int m = 0;
    if (c.premier_par_liste) {
        remplir_liste(liste_b, c.moment);
        m = prendre(liste_b);
    } else {
        for (int k = 1; k <= n; ++k)
            if (inconnue_composante(c.moment)[k])
                m = k;
    }
    if (m == 0)
        return;
    enregistrer_composante(m, c.moment, -somme_connue(c.equation_moment));
    terminer_etape();
}

} // namespace

void resoudre_paire_X_puis_M()
{
    resoudre_paire_puis_moment({grX, moment_z, grM, moment_y, true,
                                "Revoir les composantes de la résultante suivant x . ."});
}

void resoudre_paire_X_puis_N()
{
    resoudre_paire_puis_moment({grX, moment_y, grN, moment_z, true,
                                "Revoir les composantes de la résultante suivant x"});
}

void resoudre_paire_Y_puis_L()
{
    resoudre_paire_puis_moment({grY, moment_z, grL, moment_x, false,
                                "Revoir les composantes de la résultante suivant y . ."});
}

void resoudre_paire_Y_puis_N()
{
    resoudre_paire_puis_moment({grY, moment_x, grN, moment_z, false,
                                "Revoir les composantes de la résultante suivant Y . ."});
}

void resoudre_paire_Z_puis_L()
{
    resoudre_paire_puis_moment({grZ, moment_y, grL, moment_x, false,
                                "Revoir les composantes de la résultante suivant z . ."});
}

void resoudre_paire_Z_puis_M()
{
    resoudre_paire_puis_moment({grZ, moment_x, grM, moment_y, false,
                                "Revoir les composantes de la résultante suivant z . ."});
}
