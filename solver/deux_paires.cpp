// Four unknown resultant components as two pairs: one component unknown on
// two actions (the first pair) and another on two actions (the second pair).
// In steps, within one call: each pair alone, from its force equation and the
// moment equation that holds it and not the other pair; in a plane study, the
// two pairs at once through the given direction of the actions that carry
// both; when one pair only is left, that pair from the moment equation that
// it shares with the known one, then from its two moment equations; a line
// when a pair is still unknown.
//
// A step works on two actions; when the completion by angles has already
// derived one component of its pair, a single unknown is left there for the
// lone unknowns of the next round: the step is skipped, without a line.
#include "solver/modules.h"

#include "solver/directions_connues.h"
#include "solver/liens_directions.h"
#include "solver/regles_communes.h"
#include "solver/systemes_equilibre.h"
#include "statics/inconnues.h"

#include <utility>

namespace {

struct Numeros {
    int p1 = 0, p2 = 0;   // first pair
    int q1 = 0, q2 = 0;   // second pair
};

struct DeuxPaires {
    TGrandeur premiere, seconde;
    EquationEquilibre etape1, etape2;   // each pair's moment equation without the other pair
    EquationEquilibre commune;          // the moment equation that holds both pairs
    const TTableauCalcul &coordonnee_normale;
    const TTableauCalcul &composante_normale;
    void (*plan)(Numeros &n);
    const char *message_premiere, *message_seconde;
};

int inconnues_de(TGrandeur g) { return int(actions_inconnues(g).size()); }

// The first two actions of the study whose component g is unknown.
void prendre_paire(TListeActions &liste, TGrandeur g, int &a, int &b)
{
    remplir_liste(liste, g);
    a = prendre(liste);
    b = prendre(liste);
}

// The pair of component g on actions a and b from these two equations;
// true when solved and recorded.
bool resoudre_paire(TGrandeur g, int a, int b, EquationEquilibre e1, EquationEquilibre e2,
                    std::initializer_list<int> completees)
{
    if (a == 0 || b == 0)
        return false;
    const Inconnues paire = {{a, g}, {b, g}};
    if (!resoudre({e1, e2}, paire))
        return false;
    enregistrer(paire, completees);
    return true;
}

// Both pairs still unknown, each on two actions.
bool deux_paires_inconnues(TGrandeur a, TGrandeur b) { return inconnues_de(a) >= 2 && inconnues_de(b) >= 2; }

// The actions whose components a and b are both unknown and whose phiR is given.
int avec_phi(TGrandeur a, TGrandeur b)
{
    int n = 0;
    for (int k : actions_inconnues(a))
        n += int(inconnue_composante(b)[k] && phi_donne(k));
    return n;
}

bool resoudre_plan(const Inconnues &u, std::vector<EquationEquilibre> equations_plan,
                   std::initializer_list<int> completees)
{
    if (!resoudre(equations_plan, u))
        return false;
    enregistrer(u, completees);
    return true;
}

// Plane z constant: X = g·Y on the actions that carry both.
void plan_X_Y(Numeros &n)
{
    Extended g1, g2;
    if (deux_paires_inconnues(grX, grY) && n.p1 == n.q1 && n.p2 == n.q2 && lien_X_par_Y(n.p1, g1)
        && lien_X_par_Y(n.p2, g2))
        resoudre_plan({{n.p1, grY, {{grX, g1}}}, {n.p2, grY, {{grX, g2}}}}, {somme_X, somme_Y},
                      {n.p1, n.p2});
    const int communes = avec_phi(grX, grY);
    if (deux_paires_inconnues(grX, grY) && communes == 1 && n.p1 == n.q1 && lien_X_par_Y(n.p1, g1))
        resoudre_plan({{n.p1, grY, {{grX, g1}}}, {n.q2, grY}, {n.p2, grX}}, {somme_X, somme_Y, moment_z},
                      {n.p1, n.p2, n.q1, n.q2});
    if (deux_paires_inconnues(grX, grY) && communes == 1 && n.p2 == n.q2 && lien_X_par_Y(n.p2, g2))
        resoudre_plan({{n.p2, grY, {{grX, g2}}}, {n.q1, grY}, {n.p1, grX}}, {somme_X, somme_Y, moment_z},
                      {n.q1, n.q2, n.p1, n.p2});
}

// Plane y constant: X = tan teta·Z.
void plan_X_Z(Numeros &n)
{
    Extended g1, g2;
    if (deux_paires_inconnues(grX, grZ) && n.p1 == n.q1 && n.p2 == n.q2 && lien_X_par_Z(n.p2, g2)
        && lien_X_par_Z(n.p1, g1))
        resoudre_plan({{n.p1, grZ, {{grX, g1}}}, {n.p2, grZ, {{grX, g2}}}}, {somme_X, somme_Z},
                      {n.q1, n.q2, n.p1, n.p2});
    // The action that carries both and its angle first.
    if (teta_donne(n.p2) && !teta_donne(n.p1) && n.p2 == n.q2) {
        std::swap(n.p1, n.p2);
        std::swap(n.q1, n.q2);
    }
    if (deux_paires_inconnues(grX, grZ) && n.p1 == n.q1 && !teta_donne(n.p2) && lien_X_par_Z(n.p1, g1))
        resoudre_plan({{n.p2, grX}, {n.q2, grZ}, {n.p1, grZ, {{grX, g1}}}}, {somme_X, somme_Z, moment_y},
                      {n.p1, n.p2});
}

// Plane x constant: Z = t·Y.
void plan_Y_Z(Numeros &n)
{
    Extended t1, t2;
    if (deux_paires_inconnues(grY, grZ) && n.q1 == n.p1 && n.q2 == n.p2 && lien_Z_par_Y(n.q1, t1)
        && lien_Z_par_Y(n.q2, t2))
        resoudre_plan({{n.q1, grY, {{grZ, t1}}}, {n.q2, grY, {{grZ, t2}}}}, {somme_Y, somme_Z},
                      {n.q1, n.q2});
    const int communes = avec_phi(grY, grZ);
    if (communes == 1 && n.p2 == n.q2 && phi_donne(n.p2)) {
        std::swap(n.p1, n.p2);
        std::swap(n.q1, n.q2);
    }
    if (deux_paires_inconnues(grY, grZ) && communes == 1 && n.p1 == n.q1 && lien_Z_par_Y(n.p1, t1))
        resoudre_plan({{n.q2, grZ}, {n.p1, grY, {{grZ, t1}}}, {n.p2, grY}}, {somme_Z, somme_Y, moment_x},
                      {n.q1, n.q2, n.p1, n.p2});
}

void resoudre_deux_paires(const DeuxPaires &c)
{
    echec_solveur = false;
    Numeros n;
    const TGrandeur a = c.premiere, b = c.seconde;

    prendre_paire(liste_a, a, n.p1, n.p2);
    resoudre_paire(a, n.p1, n.p2, somme_axe(a), c.etape1, {n.p1, n.p2});
    prendre_paire(liste_b, b, n.q1, n.q2);
    resoudre_paire(b, n.q1, n.q2, somme_axe(b), c.etape2, {n.q1, n.q2});

    if (deux_paires_inconnues(a, b) && meme_plan(c.coordonnee_normale, c.composante_normale))
        c.plan(n);

    // The first pair left alone, the second known.
    if (inconnues_de(a) >= 2 && inconnues_de(b) == 0) {
        prendre_paire(liste_a, a, n.p1, n.p2);
        if (!resoudre_paire(a, n.p1, n.p2, somme_axe(a), c.commune, {n.p1, n.p2}))
            resoudre_paire(a, n.p1, n.p2, c.etape1, c.commune, {n.p1, n.p2});
        if (inconnues_de(a) >= 2) {
            signaler_echec(QString::fromUtf8(c.message_premiere), {{n.p1, a}, {n.p2, a}});
            remettre_a_zero({{n.p1, a}, {n.p2, a}});
        }
    }
    // The second pair left alone, the first known.
    if (inconnues_de(b) >= 2 && inconnues_de(a) == 0) {
        prendre_paire(liste_b, b, n.q1, n.q2);
        resoudre_paire(b, n.q1, n.q2, somme_axe(b), c.commune, {n.q1, n.q2});
    }
    if (inconnues_de(b) >= 2 && inconnues_de(a) == 0) {
        prendre_paire(liste_b, b, n.q1, n.q2);
        resoudre_paire(b, n.q1, n.q2, c.etape2, c.commune, {n.q1, n.q2});
    }
    // Both pairs still unknown on two actions whose directions tie them: the
    // dispatcher's plane case of known directions comes next in the same call
    // and decides, with its own line when it cannot.
    if (inconnues_de(b) >= 2 && !(inconnues_de(a) >= 2 && paires_de_directions_donnees(a, b))) {
        signaler_echec(QString::fromUtf8(c.message_seconde), {{n.q1, b}, {n.q2, b}});
        remettre_a_zero({{n.q1, b}, {n.q2, b}});
    }
}

} // namespace

void resoudre_paires_X_Y()
{
    resoudre_deux_paires({grX, grY, moment_y, moment_x, moment_z, tab_z, tab_Z, plan_X_Y,
                          "Revoir les composantes des moments suivant y et z et de la résultante suivant x",
                          "Revoir les composantes des moments suivant x et z et de la résultante suivant y"});
}

void resoudre_paires_X_Z()
{
    resoudre_deux_paires({grX, grZ, moment_z, moment_x, moment_y, tab_y, tab_Y, plan_X_Z,
                          "Revoir les composantes des moments suivant y et z et de la résultante suivant x",
                          "Revoir les composantes des moments suivant x et y et de la résultante suivant z"});
}

void resoudre_paires_Y_Z()
{
    resoudre_deux_paires({grY, grZ, moment_z, moment_y, moment_x, tab_x, tab_X, plan_Y_Z,
                          "Revoir les composantes des moments suivant x et z et de la résultante suivant y",
                          "Revoir les composantes des moments suivant x et y et de la résultante suivant z"});
}
