/*
 * Carries found values into the study tables and holds failure lines back until a resolution ends.
 * A value goes through enregistrer_composante, which refuses known components, and terminer_etape
 * then completes, reloads and recounts. Between garder_les_lignes and
 * tracer_les_lignes_encore_vraies, failures are stored with the components they concern; a line is
 * drawn at the end if one of these is still unknown or the data are inconsistent.
 */
#include "solver/regles_communes.h"

#include "solver/completion_angles.h"
#include "solver/liens_directions.h"
#include "statics/inconnues.h"
#include "study/fichiers.h"
#include "study/unites.h"

#include <algorithm>
#include <cmath>

namespace {

SurfaceTexte *g_surface = nullptr;
// 0 means none, since actions are numbered from 1.
int g_direction_contredite = 0;

struct LignesEnAttente {
    QStringList textes;
    std::vector<Composante> concernees;
};
bool g_garder = false;
std::vector<LignesEnAttente> g_en_attente;

} // namespace

void definir_surface_solveur(SurfaceTexte *surface) { g_surface = surface; }
SurfaceTexte *surface_solveur() { return g_surface; }

// The previous surface comes back on destruction, so these objects can be nested.
SurfaceSolveurPour::SurfaceSolveurPour(SurfaceTexte &surface) : precedente_(g_surface)
{
    g_surface = &surface;
}

SurfaceSolveurPour::~SurfaceSolveurPour() { g_surface = precedente_; }

std::vector<Composante> composantes_inconnues(std::initializer_list<TGrandeur> genres)
{
    std::vector<Composante> c;
    const int n = nombre_actions_etude();
    for (int k = 1; k <= n; ++k)
        for (int g = grX; g <= grN; ++g) {
            // An empty list of genres keeps all six components.
            const bool retenue =
                genres.size() == 0 || std::find(genres.begin(), genres.end(), TGrandeur(g)) != genres.end();
            if (retenue && inconnue_composante(TGrandeur(g))[k])
                c.push_back({k, TGrandeur(g)});
        }
    return c;
}

std::vector<Composante> composantes_inconnues_de(int k)
{
    std::vector<Composante> c;
    for (TGrandeur g : {grX, grY, grZ})
        if (k >= 1 && k <= nombre_actions_etude() && inconnue_composante(g)[k])
            c.push_back({k, g});
    return c;
}

TTableauCalcul &tableau_composante(TGrandeur g)
{
    TTableauCalcul *const tableaux[] = {&tab_X, &tab_Y, &tab_Z, &tab_L, &tab_M, &tab_N};
    // g must lie between grX and grN: its offset from grX is the index, so the table keeps the
    // order of the enumeration.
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
    if (!valeur_enregistrable(k, g, v))
        return false;
    tableau_composante(g)[k] = v;
    // Once this flag is down, a second recording of the same component is refused.
    inconnue_composante(g)[k] = false;
    valeurs_action[k][g] = v;
    reecrire_texte(k, g);
    return true;
}

void terminer_etape(std::initializer_list<int> actions_resultante)
{
    // Completion comes before the memo, the reload and the count, so that these take in what the
    // angles add.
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
    // The line position advances even without a surface.
    texte_y += 15;
    if (g_surface)
        g_surface->ecrire(texte_x, texte_y, texte, couleur_noire);
}

void signaler_echec(const QStringList &lignes, const std::vector<Composante> &concernees)
{
    echec_solveur = true;
    if (!g_garder) {
        for (const QString &l : lignes)
            ligne_diagnostic(l);
        return;
    }
    // With no component named, the line depends on everything unknown at this moment, not when it
    // is drawn.
    const std::vector<Composante> c = concernees.empty() ? composantes_inconnues() : concernees;
    for (LignesEnAttente &a : g_en_attente)
        if (a.textes == lignes) {
            // A repeated text is kept once, and any component from either report can keep it true.
            a.concernees.insert(a.concernees.end(), c.begin(), c.end());
            return;
        }
    g_en_attente.push_back({lignes, c});
}

void signaler_echec(const QString &texte, const std::vector<Composante> &concernees)
{
    signaler_echec(QStringList{texte}, concernees);
}

void garder_les_lignes()
{
    g_garder = true;
    g_en_attente.clear();
}

bool tracer_les_lignes_encore_vraies(bool donnees_incoherentes)
{
    // Lowered before the loop: otherwise signaler_echec would put each line aside again instead of
    // drawing it. echec_solveur then rises only if a line is drawn.
    g_garder = false;
    echec_solveur = false;
    bool tracee = false;
    for (const LignesEnAttente &a : g_en_attente) {
        const bool vraie = donnees_incoherentes || std::any_of(a.concernees.begin(), a.concernees.end(), [](const Composante &c) {
            return c.action >= 1 && c.action <= nombre_actions_etude() && inconnue_composante(c.g)[c.action];
        });
        if (vraie)
            signaler_echec(a.textes);
        tracee = tracee || vraie;
    }
    g_en_attente.clear();
    return tracee;
}

void noter_direction_contredite(int k)
{
    // The first contradiction stays until oublier_direction_contredite; later ones are ignored.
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
    // The threshold follows the size of the terms: with ordre 1000 it is 1e-9, so 5e-10 becomes 0
    // and 2e-9 is kept. With ordre 0 only an exact 0 gives 0.
    return std::fabs(s) <= 1e-12L * ordre ? 0 : s;
}

bool residu_nul(Extended r)
{
    // An absolute limit of 0.005, whatever the size of the forces: 0.004 passes, 0.006 does not.
    return std::fabs(100 * r) <= 0.5L;
}
