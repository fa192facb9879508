/*
 * Gives the solver modules one way to store a solved component, close a solving step and report a
 * failure. Storing updates one component at a time, while terminer_etape brings memo, the solver
 * arrays and the counts back in line, so it belongs after the last store of a step. The surface
 * and the noted action are shared by the whole solver.
 */
#include "solver/regles_communes.h"

#include "solver/completion_angles.h"
#include "solver/liens_directions.h"
#include "statics/inconnues.h"
#include "study/fichiers.h"
#include "study/unites.h"

#include <cmath>

namespace {

SurfaceTexte *g_surface = nullptr;
int g_direction_contredite = 0;

} // namespace

void definir_surface_solveur(SurfaceTexte *surface) { g_surface = surface; }
SurfaceTexte *surface_solveur() { return g_surface; }

// Saves the previous surface before replacing it, so scopes can nest; only the address is kept, so
// the surface must outlive the scope.
SurfaceSolveurPour::SurfaceSolveurPour(SurfaceTexte &surface) : precedente_(g_surface)
{
    g_surface = &surface;
}

SurfaceSolveurPour::~SurfaceSolveurPour() { g_surface = precedente_; }

TTableauCalcul &tableau_composante(TGrandeur g)
{
    // The order must follow grX..grN, since g - grX is the index and its range is not checked.
    TTableauCalcul *const tableaux[] = {&tab_X, &tab_Y, &tab_Z, &tab_L, &tab_M, &tab_N};
    return *tableaux[g - grX];
}

TInconnuesComposante &inconnue_composante(TGrandeur g)
{
    TInconnuesComposante *const drapeaux[] = {&inconnue_X, &inconnue_Y, &inconnue_Z,
                                              &inconnue_L, &inconnue_M, &inconnue_N};
    return *drapeaux[g - grX];
}

int &nb_inconnues_composante(TGrandeur g)
{
    int *const comptes[] = {&nb_inconnues_X, &nb_inconnues_Y, &nb_inconnues_Z,
                            &nb_inconnues_L, &nb_inconnues_M, &nb_inconnues_N};
    return *comptes[g - grX];
}

bool valeur_enregistrable(int k, TGrandeur g, Extended v)
{
    // Never the header's slot nor a slot past the actions, never over a known
    // value, never a value that is not a number.
    return k >= 1 && k <= nombre_actions_etude() && g >= grX && g <= grN && inconnue_composante(g)[k]
           && std::isfinite(v);
}

bool enregistrer_composante(int k, TGrandeur g, Extended v)
{
    // Tested before any write; a second store of the same component is refused, its flag being
    // already lowered.
    if (!valeur_enregistrable(k, g, v))
        return false;
    tableau_composante(g)[k] = v;
    inconnue_composante(g)[k] = false;
    valeurs_action[k][g] = v;
    reecrire_texte(k, g);
    return true;
}

void terminer_etape(std::initializer_list<int> actions_resultante)
{
    // Runs before the recount, so that components derived from the angles no longer count as
    // unknown.
    for (int k : actions_resultante)
        completer_par_angles(k);
    terminer_etape();
}

void terminer_etape()
{
    ecrire_memo();
    charger_tableaux_calcul();
    compter_inconnues();
}

void ligne_diagnostic(const QString &texte)
{
    // The line is used up even when no surface is set.
    texte_y += 15;
    if (g_surface)
        g_surface->ecrire(texte_x, texte_y, texte, couleur_noire);
}

void signaler_echec(const QString &texte)
{
    echec_solveur = true;
    ligne_diagnostic(texte);
}

void noter_direction_contredite(int k)
{
    if (g_direction_contredite == 0)
        g_direction_contredite = k;
}

int direction_contredite() { return g_direction_contredite; }
void oublier_direction_contredite() { g_direction_contredite = 0; }

QString texte_direction_contredite(int k)
{
    return phi_donne(k) ? QStringLiteral("Equilibre impossible avec les valeurs de téta et phi proposées en %1")
                                .arg(lettre_point_reduction[k])
                        : QStringLiteral("Equilibre impossible avec la valeur de téta proposée en %1")
                                .arg(lettre_point_reduction[k]);
}

Extended zero_d_arrondi(Extended s, Extended ordre)
{
    // With ordre 5000 the limit is 5e-9: 3e-9 becomes 0, 8e-9 stays.
    return std::fabs(s) <= 1e-12L * ordre ? 0 : s;
}

bool residu_nul(Extended r)
{
    // 0.004 gives 0.4 and passes, 0.006 gives 0.6 and fails; NaN fails the comparison.
    return std::fabs(100 * r) <= 0.5L;
}
