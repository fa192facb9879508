// Six unknown resultant components: three actions of known direction in one
// coordinate plane, each with the two components of the plane unknown (the
// direction ties one to the other, leaving three unknowns for the two force
// equations of the plane and the moment equation about its normal), or two
// unknowns on each axis for the six equations at once.
#include "solver/modules.h"

#include "solver/liens_directions.h"
#include "solver/regles_communes.h"
#include "solver/systemes_equilibre.h"
#include "statics/inconnues.h"

#include <cmath>

namespace {

struct TripletsPlan {
    TGrandeur premiere, seconde;          // solved, and tied to the first
    TGrandeur nulles[3];                  // exactly 0 on every action
    EquationEquilibre moment;
    const char *message;
};

// The factor of the second component on the first for action k, when its
// angles allow it.
using Facteur = bool (*)(int k, Extended &f);

void resoudre_triplets_plan(const TripletsPlan &c, Facteur facteur)
{
    echec_solveur = false;
    const int n = nombre_actions_etude();
    for (int k = 1; k <= n; ++k) {
        liste_a[std::size_t(k)] = liste_b[std::size_t(k)] = 0;
        for (TGrandeur g : c.nulles)
            if (tableau_composante(g)[k] != 0)
                return;
    }
    remplir_liste(liste_a, c.premiere);
    remplir_liste(liste_b, c.seconde);
    std::vector<int> actions;
    for (int k = 1; k <= n; ++k) {
        if (!inconnue_composante(c.premiere)[k])
            continue;
        if (!inconnue_composante(c.seconde)[k] || !teta_donne(k) || !phi_donne(k))
            return;
        actions.push_back(k);
    }
    if (actions.size() < 3)
        return;
    // The first, the second and the last of them.
    const int a1 = actions[0], a2 = actions[1], a3 = actions.back();
    Inconnues triplet;
    for (int k : {a1, a2, a3}) {
        Extended f;
        if (!facteur(k, f))
            return;
        triplet.push_back({k, c.premiere, {{c.seconde, f}}});
    }
    if (resoudre({somme_axe(c.premiere), somme_axe(c.seconde), c.moment}, triplet))
        enregistrer(triplet, {a1, a2, a3});
    else
        signaler_echec(QString::fromUtf8(c.message), composantes_de(triplet));
}

} // namespace

void resoudre_triplets_X_Z_par_angles()
{
    // Z = X·cot teta.
    resoudre_triplets_plan({grX, grZ, {grY, grL, grN}, moment_y,
                            "3 inconnues en X mais 2 équations identiques sur 3"},
                           [](int k, Extended &f) {
                               const Extended teta = radians(tab_tetaR[k]);
                               if (!angle_utilisable(std::sin(teta)))
                                   return false;
                               f = std::cos(teta) / std::sin(teta);
                               return true;
                           });
}

void resoudre_triplets_Y_Z_par_angles()
{
    resoudre_triplets_plan({grY, grZ, {grX, grM, grN}, moment_x,
                            "3 inconnues en y mais 2 équations identiques sur 3"},
                           lien_Z_par_Y);
}

void resoudre_triplets_X_Y_par_angles()
{
    // Y = X / (tan phi·|sin teta|), with phi on the side of teta.
    resoudre_triplets_plan({grX, grY, {grZ, grL, grM}, moment_z,
                            "3 inconnues en X mais 2 équations identiques sur 3"},
                           [](int k, Extended &f) {
                               const Extended phi = radians(tab_phiR[k]), teta = radians(tab_tetaR[k]);
                               if (!angle_utilisable(std::sin(phi)) || !angle_utilisable(std::sin(teta)))
                                   return false;
                               f = std::cos(phi) / (std::sin(phi) * std::fabs(std::sin(teta)));
                               return true;
                           });
}

void resoudre_paires_X_Y_Z()
{
    echec_solveur = false;
    remplir_liste(liste_a, grX);
    remplir_liste(liste_b, grY);
    TListeActions liste_z{};
    remplir_liste(liste_z, grZ);
    Inconnues six;
    for (auto [liste, g] : {std::pair{&liste_a, grX}, std::pair{&liste_b, grY}, std::pair{&liste_z, grZ}})
        for (int i = 0; i < 2; ++i) {
            const int k = prendre(*liste);
            if (k == 0)
                return;
            six.push_back({k, g});
        }
    if (resoudre({somme_X, somme_Y, somme_Z, moment_x, moment_y, moment_z}, six))
        enregistrer(six, {six[0].action, six[1].action, six[2].action, six[3].action, six[4].action,
                          six[5].action});
    else
        signaler_echec(QStringLiteral("Le Système d'équations obtenu ne comportant pas 6 équations "
                                      "différentes"),
                       composantes_de(six));
}
