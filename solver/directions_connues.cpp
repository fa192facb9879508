// Unknown resultants whose direction the angles give: two actions with two
// unknown components each in one coordinate plane, or three actions with X, Y
// and Z unknown. Each action's direction ties its components, so that one
// unknown is left per action; the equations of equilibrium that hold them are
// then more than the unknowns, and the values are kept only when all of those
// equations hold, with the lines within what the typed angles allow
// (coherence.h).
#include "solver/modules.h"
#include "solver/directions_connues.h"

#include "solver/liens_directions.h"
#include "solver/regles_communes.h"
#include "solver/systemes_equilibre.h"
#include "statics/inconnues.h"

namespace {

// Each action keeps one unknown, `inconnue`; its direction ties the other
// component of the plane, `liee`, to it with the factor that `lien` gives.
struct PairesPlan {
    TGrandeur premiere, seconde;   // the two unknown components of each action
    bool phi_requis;               // the angle texts required besides tetaR
    EquationEquilibre moment;      // about the axis normal to the plane
    bool (*lien)(int k, Extended &facteur);
    TGrandeur inconnue, liee;
    const char *message;
};

// The two actions of the case and their unknowns; false when the study is
// not this case (an action with one of the two components only, an angle
// text missing, a cosine that cannot be divided by).
bool choisir_paires(const PairesPlan &c, Inconnues &paires, int &a1, int &a2)
{
    const int n = nombre_actions_etude();
    int erreurs = 0;
    a1 = a2 = 0;
    for (int k = 1; k <= n; ++k) {
        if (!inconnue_composante(c.premiere)[k])
            continue;
        if (!inconnue_composante(c.seconde)[k])
            ++erreurs;
        else
            erreurs += int(!teta_donne(k)) + int(c.phi_requis && !phi_donne(k));
        if (erreurs == 0) {
            if (a1 != 0)
                a2 = k;
            else
                a1 = k;
        }
    }
    Extended f1, f2;
    if (erreurs != 0 || a2 == 0 || !c.lien(a1, f1) || !c.lien(a2, f2))
        return false;
    paires = {{a1, c.inconnue, {{c.liee, f1}}}, {a2, c.inconnue, {{c.liee, f2}}}};
    return true;
}

void resoudre_paires_plan(const PairesPlan &c)
{
    echec_solveur = false;
    remplir_liste(liste_a, c.premiere);
    Inconnues paires;
    int a1, a2;
    if (!choisir_paires(c, paires, a1, a2))
        return;
    if (resoudre_surdetermine({somme_axe(c.premiere), somme_axe(c.seconde), c.moment}, paires))
        enregistrer(paires, {a1, a2});
    else
        signaler_echec(QString::fromUtf8(c.message), composantes_de(paires));
}

const PairesPlan plan_xz = {grX, grZ, false, moment_y, lien_X_par_Z, grZ, grX,
                            "Revoir les composantes des moments suivant y ou les valeurs de téta"};
const PairesPlan plan_xy = {grX, grY, true, moment_z, lien_X_par_Y, grY, grX,
                            "Revoir les composantes des moments suivant z ou les valeurs de téta et phi"};
// The moment equation of this case is about x: the line names that axis.
const PairesPlan plan_yz = {grY, grZ, true, moment_x, lien_Z_par_Y, grY, grZ,
                            "Revoir les composantes des moments suivant x ou les valeurs de téta et phi"};

} // namespace

void resoudre_paires_X_Z_par_angles()
{
    texte_x = 25;
    resoudre_paires_plan(plan_xz);
}

void resoudre_paires_X_Y_par_angles() { resoudre_paires_plan(plan_xy); }

void resoudre_paires_Y_Z_par_angles() { resoudre_paires_plan(plan_yz); }

bool paires_de_directions_donnees(TGrandeur premiere, TGrandeur seconde)
{
    const PairesPlan &c = premiere == grY ? plan_yz : seconde == grY ? plan_xy : plan_xz;
    Inconnues paires;
    int a1, a2;
    return choisir_paires(c, paires, a1, a2);
}

void resoudre_triplets_X_Y_Z_par_angles()
{
    echec_solveur = false;
    remplir_liste(liste_a, grX);
    remplir_liste(liste_b, grY);
    remplir_liste(liste_c, grZ);
    const int n = nombre_actions_etude();
    int erreurs = 0;
    std::vector<int> actions;
    for (int k = 1; k <= n; ++k) {
        if (!inconnue_X[k])
            continue;
        if (!inconnue_Y[k] || !inconnue_Z[k])
            ++erreurs;
        else
            erreurs += int(!teta_donne(k)) + int(!phi_donne(k));
        if (erreurs == 0)
            actions.push_back(k);
    }
    if (erreurs != 0 || actions.size() < 3)
        return;
    const int a[3] = {actions[0], actions[1], actions.back()};
    // Each action's unknowns are its Y and the X and Z that its direction
    // ties to Y: cos phi must be usable, teta may take any value.
    Inconnues triplets;
    for (int k : a) {
        Extended g, t;
        if (!lien_X_par_Y(k, g) || !lien_Z_par_Y(k, t))
            return;
        triplets.push_back({k, grY, {{grX, g}, {grZ, t}}});
    }
    if (resoudre_surdetermine({somme_X, somme_Y, somme_Z, moment_x, moment_y, moment_z}, triplets))
        enregistrer(triplets, {a[0], a[1], a[2]});
    else
        signaler_echec(QStringLiteral("Revoir les composantes des moments et les valeurs de téta et phi"),
                       composantes_de(triplets));
}
