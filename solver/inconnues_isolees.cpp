#include "solver/inconnues_isolees.h"

#include "solver/coherence.h"
#include "solver/completion_angles.h"
#include "solver/liens_directions.h"
#include "solver/regles_communes.h"
#include "statics/inconnues.h"
#include "study/fichiers.h"

#include <algorithm>
#include <cmath>

namespace {

// A moment equation about one axis: the moment component, and the two
// resultant components with their lever arms, so that one action's terms are
// moment + bras_1·premiere + bras_2·seconde.
struct EquationMoment {
    TGrandeur moment, premiere, seconde;
    Extended (*bras_1)(int k);
    Extended (*bras_2)(int k);
};

const EquationMoment equations_moments[] = {
    {grL, grY, grZ, [](int k) { return -tab_z[k]; }, [](int k) { return tab_y[k]; }},
    {grM, grX, grZ, [](int k) { return tab_z[k]; }, [](int k) { return -tab_x[k]; }},
    {grN, grX, grY, [](int k) { return -tab_y[k]; }, [](int k) { return tab_x[k]; }},
};

struct Inconnue {
    int k;
    TGrandeur g;
    Extended bras;   // 1 for the moment
};

// v, found from equation e, recorded as component g of action k, unless the
// data are not consistent (coherence.h): the equation gives v (with the
// component liee that the direction ties to it, worth facteur·v), so only
// the line the given angles of action k draw can refuse it; the data
// contradict those angles then, which these routines leave to the
// resolution to say.
bool enregistrer_si_coherent(EquationEquilibre e, int k, TGrandeur g, Extended v, TGrandeur liee = grInutilisee,
                             Extended facteur = 0)
{
    std::vector<Composante> inconnues = {{k, g}};
    std::vector<Extended> valeurs = {v};
    if (liee != grInutilisee) {
        inconnues.push_back({k, liee});
        valeurs.push_back(facteur * v);
    }
    const Jugement j = juger({e}, inconnues, valeurs);
    if (!j.coherent) {
        noter_direction_contredite(k);
        return false;
    }
    return enregistrer_composante(k, g, j.valeurs[0]);
}

EquationEquilibre equation_de(const EquationMoment &e)
{
    return e.moment == grL ? moment_x : e.moment == grM ? moment_y : moment_z;
}

// D = a − b, 0 when a and b differ by no more than rounding: the line of the
// force then meets the axis of the equation, which says nothing of its size.
Extended difference(Extended a, Extended b)
{
    return zero_d_arrondi(a - b, std::max(std::fabs(a), std::fabs(b)));
}

// The direction tie of the two resultant components of action k that an
// equation holds: its coefficient D once the second (liee, facteur times the
// first) is written from the first (resolue), or nothing when the given
// angles do not tie them.
// x: Z = r·Y with r = |sin phi|·cos teta / cos phi;
// y: X = tan teta·Z;  z: X = r·Y with r = |sin phi|·sin teta / cos phi.
bool lien_par_angles(const EquationMoment &e, int k, Extended &D, TGrandeur &resolue, TGrandeur &liee,
                     Extended &facteur)
{
    const bool avec_teta = teta_donne(k), avec_phi = phi_donne(k);
    const Extended st = std::sin(radians(tab_tetaR[k])), ct = std::cos(radians(tab_tetaR[k]));
    const Extended sp = std::sin(radians(tab_phiR[k])), cp = std::cos(radians(tab_phiR[k]));
    const Extended x = tab_x[k], y = tab_y[k], z = tab_z[k];
    switch (e.moment) {
    case grL:
        // The sign of cos teta and of |sin phi| as the convention gives them,
        // on both sides of 180.
        if (!avec_teta || !avec_phi || !angle_utilisable(cp))
            return false;
        facteur = std::fabs(sp) * ct / cp;
        D = difference(y * facteur, z);
        resolue = grY;
        liee = grZ;
        return true;
    case grM:
        if (!avec_teta || !angle_utilisable(ct))
            return false;
        facteur = st / ct;
        D = difference(z * facteur, x);
        resolue = grZ;
        liee = grX;
        return true;
    default:
        if (!avec_teta || !avec_phi || angle_utilisable(ct) || !angle_utilisable(cp))
            return false;
        facteur = std::fabs(sp) * st / cp;
        D = difference(x, y * facteur);
        resolue = grY;
        liee = grX;
        return true;
    }
}

void resoudre_equation_moment(const EquationMoment &e)
{
    const int n = nombre_actions_etude();
    Extended S = 0;
    Inconnue trouvees[2] = {};
    int nb = 0;
    auto terme = [&](int k, TGrandeur g, Extended bras) {
        if (!inconnue_composante(g)[k]) {
            S += bras * tableau_composante(g)[k];
            return;
        }
        if (bras == 0)
            return;   // does not enter the equation
        if (nb < 2)
            trouvees[nb] = {k, g, bras};
        ++nb;
    };
    for (int k = 1; k <= n; ++k) {
        terme(k, e.moment, 1);
        terme(k, e.premiere, e.bras_1(k));
        terme(k, e.seconde, e.bras_2(k));
    }

    if (nb == 1) {
        const Inconnue &u = trouvees[0];
        const Extended v = -S / u.bras;
        if (enregistrer_si_coherent(equation_de(e), u.k, u.g, v) && u.g != e.moment)
            completer_par_angles(u.k);
        ecrire_memo();
        charger_tableaux_calcul();
        return;
    }
    if (nb == 2 && trouvees[0].k == trouvees[1].k && trouvees[0].g == e.premiere && trouvees[1].g == e.seconde) {
        const int k = trouvees[0].k;
        Extended D = 0, facteur = 0;
        TGrandeur resolue = grY, liee = grZ;
        if (!lien_par_angles(e, k, D, resolue, liee, facteur))
            return;
        if (D != 0 && enregistrer_si_coherent(equation_de(e), k, resolue, -S / D, liee, facteur))
            completer_par_angles(k);
        ecrire_memo();
        charger_tableaux_calcul();
    }
}

} // namespace

void resoudre_inconnue_seule_resultante()
{
    if (nb_inconnues_X != 1 && nb_inconnues_Y != 1 && nb_inconnues_Z != 1)
        return;
    const int n = nombre_actions_etude();
    bool une_trouvee = false;
    for (TGrandeur g : {grX, grY, grZ}) {
        if (nb_inconnues_composante(g) != 1)
            continue;
        const TInconnuesComposante &inconnue = inconnue_composante(g);
        const TTableauCalcul &tableau = tableau_composante(g);
        Extended somme = 0;
        int trouvees = 0, k_inconnue = 0;
        for (int k = 1; k <= n; ++k) {
            if (inconnue[k]) {
                ++trouvees;
                k_inconnue = k;
            } else {
                somme += tableau[k];
            }
        }
        une_trouvee = une_trouvee || trouvees > 0;
        // The recording writes the solver arrays, the completion's findings
        // included: the next axis sums what this one found.
        if (trouvees == 1 && enregistrer_si_coherent(somme_axe(g), k_inconnue, g, -somme))
            completer_par_angles(k_inconnue);
        compter_inconnues();
    }
    if (une_trouvee) {
        ecrire_memo();
        charger_tableaux_calcul();
    }
}

void resoudre_inconnue_seule_moment()
{
    resoudre_inconnue_seule_resultante();
    // The counts as they stand now decide for all three equations.
    const bool a_traiter[] = {nb_inconnues_Y + nb_inconnues_Z + nb_inconnues_L != 0,
                              nb_inconnues_X + nb_inconnues_Z + nb_inconnues_M != 0,
                              nb_inconnues_X + nb_inconnues_Y + nb_inconnues_N != 0};
    for (int i = 0; i < 3; ++i)
        if (a_traiter[i])
            resoudre_equation_moment(equations_moments[i]);
    compter_inconnues();
}
