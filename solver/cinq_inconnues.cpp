// Five unknown resultant components: the same component of three actions (the
// triple) and another component of two actions (the pair). In stages, within
// one call: the pair from its force equation and a moment equation without
// the triple's component; when that system is singular, a fallback through
// the given directions of the pair's actions; then the triple from its force
// equation and the two moment equations about the other axes.
#include "solver/modules.h"

#include "solver/liens_directions.h"
#include "solver/regles_communes.h"
#include "solver/systemes_equilibre.h"
#include "statics/inconnues.h"

#include <cmath>

namespace {

struct CinqInconnues {
    TGrandeur paire;
    EquationEquilibre equation_paire;
    TGrandeur triple;
    EquationEquilibre equations_triple[2];
    const char *message_compte;    // unknowns left that are not the triple
    const char *message_triple;    // the triple's system singular
};

// The actions of the study, numbered as in the lists of the stages.
struct Numeros {
    int p1 = 0, p2 = 0;            // pair
    int t[3] = {0, 0, 0};          // triple
    // The triple action that is neither of the pair, 0 when the pair's
    // actions are not both among the triple's.
    int troisieme() const
    {
        int autres = 0, troisieme = 0;
        for (int k : t)
            if (k != p1 && k != p2) {
                ++autres;
                troisieme = k;
            }
        return autres == 1 && p1 != 0 && p2 != 0 ? troisieme : 0;
    }
};

void prendre_triple(const CinqInconnues &c, Numeros &n)
{
    remplir_liste(liste_a, c.triple);
    for (int &k : n.t)
        k = prendre(liste_a);
}

// The middle stage, after a singular pair system: true when it solved.
using Reprise = bool (*)(const CinqInconnues &c, Numeros &n);

void resoudre_par_etapes(const CinqInconnues &c, Reprise reprise)
{
    echec_solveur = false;
    Numeros n;
    remplir_liste(liste_b, c.paire);
    n.p1 = prendre(liste_b);
    n.p2 = prendre(liste_b);
    if (n.p2 == 0)
        return;

    // 1. The pair.
    const Inconnues paire = {{n.p1, c.paire}, {n.p2, c.paire}};
    if (resoudre({somme_axe(c.paire), c.equation_paire}, paire))
        enregistrer(paire, {n.p1, n.p2});
    else
        reprise(c, n);

    // 3. The triple. Fewer than three unknowns left: the completion by angles
    // derived some, and what remains is a smaller configuration for the
    // dispatcher and the lone unknowns, not a failure.
    if (nb_inconnues < 3)
        return;
    if (nb_inconnues != 3) {
        signaler_echec(QString::fromUtf8(c.message_compte));
        remettre_a_zero(paire);
        return;
    }
    prendre_triple(c, n);
    if (n.t[2] == 0)
        return;
    const Inconnues triple = {{n.t[0], c.triple}, {n.t[1], c.triple}, {n.t[2], c.triple}};
    if (resoudre({somme_axe(c.triple), c.equations_triple[0], c.equations_triple[1]}, triple))
        enregistrer(triple, {n.t[0], n.t[1], n.t[2]});
    else
        signaler_echec(QString::fromUtf8(c.message_triple), composantes_de(triple));
}

using FacteurLien = bool (*)(int k, Extended &f);

// In a plane study, the two pair actions carry the triple's component too:
// their directions tie the two components of each (its Y the unknown, the
// other component of the plane tied to it), and the third unknown is the
// triple's component of the triple action that is neither of them.
bool resoudre_dans_le_plan(const CinqInconnues &c, Numeros &n, FacteurLien lien, TGrandeur liee,
                           EquationEquilibre e1, EquationEquilibre e2, EquationEquilibre e3)
{
    prendre_triple(c, n);
    const int t3 = n.troisieme();
    Extended f1, f2;
    if (t3 == 0 || !lien(n.p1, f1) || !lien(n.p2, f2))
        return false;
    const Inconnues plan = {{n.p1, grY, {{liee, f1}}}, {n.p2, grY, {{liee, f2}}}, {t3, c.triple}};
    if (!resoudre({e1, e2, e3}, plan))
        return false;
    enregistrer(plan, {n.p1, n.p2, t3});
    return true;
}

// Plane x constant: Z = t·Y on each pair action.
bool reprise_plan_x(const CinqInconnues &c, Numeros &n)
{
    if (!meme_plan(tab_x, tab_X) || nb_inconnues != 5)
        return false;
    for (int k : {n.p1, n.p2})
        if (!phi_donne(k) || !angle_utilisable(std::cos(radians(tab_phiR[k])))
            || !angle_utilisable(std::sin(radians(tab_phiR[k]))))
            return false;
    return resoudre_dans_le_plan(c, n, lien_Z_par_Y, grZ, somme_Y, somme_Z, moment_x);
}

// Plane z constant: X = g·Y on each pair action; exactly two actions with X
// and Y unknown and phiR given.
bool reprise_plan_z(const CinqInconnues &c, Numeros &n)
{
    if (!meme_plan(tab_z, tab_Z))
        return false;
    int avec_phi = 0;
    const int nb = nombre_actions_etude();
    for (int k = 1; k <= nb; ++k)
        avec_phi += int(inconnue_X[k] && inconnue_Y[k] && phi_donne(k));
    if (avec_phi != 2)
        return false;
    return resoudre_dans_le_plan(c, n, lien_X_par_Y, grX, somme_X, somme_Y, moment_z);
}

// The pair actions, both at the same y, tied by X = tan teta·Z where they
// carry the triple's component too and their tetaR is given: both of them
// (three unknowns left, the moment equation given), or one (four unknowns,
// the triple's two moment equations).
bool reprise_par_teta(const CinqInconnues &c, Numeros &n, EquationEquilibre moment_des_deux)
{
    prendre_triple(c, n);
    auto associee = [&n](int p) {
        return teta_donne(p) && (p == n.t[0] || p == n.t[1] || p == n.t[2]);
    };
    const bool a1 = associee(n.p1), a2 = associee(n.p2);
    Extended g1, g2;
    if (a1 && a2) {
        const int t3 = n.troisieme();
        if (t3 == 0 || !lien_X_par_Z(n.p1, g1) || !lien_X_par_Z(n.p2, g2))
            return false;
        const Inconnues u = {{n.p1, grZ, {{grX, g1}}}, {n.p2, grZ, {{grX, g2}}}, {t3, c.triple}};
        if (!resoudre({somme_X, somme_Z, moment_des_deux}, u))
            return false;
        enregistrer(u, {n.p1, n.p2, t3});
        return true;
    }
    if (a1 == a2)
        return false;
    const int liee = a1 ? n.p1 : n.p2, autre = a1 ? n.p2 : n.p1;
    if (!lien_X_par_Z(liee, g1))
        return false;
    Inconnues u = {{liee, grZ, {{grX, g1}}}};
    std::vector<int> completees = {n.p1, n.p2};
    for (int k : n.t)
        if (k != liee && k != 0) {
            u.push_back({k, c.triple});
            completees.push_back(k);
        }
    u.push_back({autre, c.paire});
    if (u.size() != 4
        || !resoudre({somme_X, somme_Z, c.equations_triple[0], c.equations_triple[1]}, u))
        return false;
    enregistrer(u, {completees[0], completees[1], completees[2], completees[3]});
    return true;
}

} // namespace

void resoudre_triplet_Y_paire_Z()
{
    resoudre_par_etapes({grZ, moment_y, grY, {moment_x, moment_z},
                         "Revoir les composantes des moments suivant y",
                         "Revoir les composantes des moments suivant x et z"},
                        reprise_plan_x);
}

void resoudre_triplet_Z_paire_Y()
{
    resoudre_par_etapes({grY, moment_z, grZ, {moment_x, moment_y},
                         "Revoir les composantes des moments suivant z",
                         "Revoir les composantes des moments suivant x et z"},
                        reprise_plan_x);
}

void resoudre_triplet_X_paire_Y()
{
    resoudre_par_etapes({grY, moment_x, grX, {moment_y, moment_z},
                         "Revoir les composantes des moments suivant x",
                         "Revoir les composantes des moments suivant y et z"},
                        reprise_plan_z);
}

void resoudre_triplet_Y_paire_X()
{
    resoudre_par_etapes({grX, moment_y, grY, {moment_x, moment_z},
                         "Revoir les composantes des moments suivant y",
                         "Revoir les composantes des moments suivant x et z"},
                        reprise_plan_z);
}

void resoudre_triplet_Z_paire_X()
{
    resoudre_par_etapes({grX, moment_z, grZ, {moment_x, moment_y},
                         "Revoir les composantes des moments suivant z",
                         "Revoir les composantes des moments suivant x et y"},
                        [](const CinqInconnues &c, Numeros &n) { return reprise_par_teta(c, n, moment_y); });
}

void resoudre_triplet_X_paire_Z()
{
    resoudre_par_etapes({grZ, moment_x, grX, {moment_y, moment_z},
                         "Revoir les composantes des moments suivant x",
                         "Revoir les composantes des moments suivant y et z"},
                        [](const CinqInconnues &c, Numeros &n) { return reprise_par_teta(c, n, moment_z); });
}
