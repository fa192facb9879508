/*
 * Chooses which case modules to run from the global counts of unknowns, in total and per
 * component. A round first goes through the exact totals from two to nine, then runs the two
 * searches that ignore the total, then the plane cases solved through given angles. The tests read
 * the counts anew at each step, so what one module solves can open or close a later step of the
 * same round. The counts must therefore be up to date on entry. The message about too many
 * unknowns comes last, on what the rounds have left.
 */
#include "solver/aiguillage.h"

#include "solver/modules.h"
#include "solver/regles_communes.h"
#include "statics/inconnues.h"

namespace {

// Some action has component g unknown with the coordinate c of its point not 0.
bool inconnue_hors_axe(TGrandeur g, const TTableauCalcul &c)
{
    const TInconnuesComposante &inconnue = inconnue_composante(g);
    // Actions are numbered from 1, so slot 0 is not read. The comparison with 0 is exact: a point
    // at 0.001 already counts as off the axis.
    for (int k = 1; k <= nombre_actions_etude(); ++k)
        if (inconnue[k] && c[k] != 0)
            return true;
    return false;
}

// A resultant axis with the two moment equations that hold its unknowns, the
// other resultant component that enters each of them (when the coordinate of
// the axis is not 0 at its point), and the modules for three or two unknowns
// of the axis whose equations hold nothing else.
struct AxeDecouple {
    // The suffixes go together: autre_1 is the component that enters moment_1, with the coordinate
    // of the axis as its lever arm. For X, the moment M about y holds X with arm z and Z with arm
    // x; hence the test of Z against tab_x.
    TGrandeur axe;
    const TTableauCalcul &coordonnee;
    TGrandeur moment_1, moment_2, autre_1, autre_2;
    void (*triplet)();
    void (*paire)();
    void (*paire_par_1)();
    void (*paire_par_2)();
};

// The order of the rows is the order in which both searches try the axes. Swapping the two moments
// of a row means swapping the two other components and the two last modules with them.
const AxeDecouple axes_decouples[] = {
    {grX, tab_x, grM, grN, grZ, grY, resoudre_triplet_X, resoudre_paire_X, resoudre_paire_X_par_M,
     resoudre_paire_X_par_N},
    {grY, tab_y, grL, grN, grZ, grX, resoudre_triplet_Y, resoudre_paire_Y, resoudre_paire_Y_par_L,
     resoudre_paire_Y_par_N},
    {grZ, tab_z, grL, grM, grY, grX, resoudre_triplet_Z, resoudre_paire_Z, resoudre_paire_Z_par_L,
     resoudre_paire_Z_par_M},
};

// One round of the list; true when a plane case of known directions ran,
// which makes the round the last.
bool une_ronde()
{
    // 1.
    if (nb_inconnues == 2) {
        // With a total of two, one axis at 2 means that no other unknown exists, so no moment
        // needs testing.
        if (nb_inconnues_X == 2)
            resoudre_paire_X();
        else if (nb_inconnues_Y == 2)
            resoudre_paire_Y();
        else if (nb_inconnues_Z == 2)
            resoudre_paire_Z();
    }
    // 2.
    if (nb_inconnues == 3) {
        if (nb_inconnues_X == 3)
            resoudre_triplet_X();
        if (nb_inconnues_Y == 3)
            resoudre_triplet_Y();
        if (nb_inconnues_Z == 3)
            resoudre_triplet_Z();
    }
    // 3.
    if (nb_inconnues == 3) {
        if (nb_inconnues_X == 2 && nb_inconnues_M == 1)
            resoudre_paire_X_puis_M();
        if (nb_inconnues_X == 2 && nb_inconnues_N == 1)
            resoudre_paire_X_puis_N();
        if (nb_inconnues_Y == 2 && nb_inconnues_L == 1)
            resoudre_paire_Y_puis_L();
        if (nb_inconnues_Y == 2 && nb_inconnues_N == 1)
            resoudre_paire_Y_puis_N();
        if (nb_inconnues_Z == 2 && nb_inconnues_L == 1)
            resoudre_paire_Z_puis_L();
        if (nb_inconnues_Z == 2 && nb_inconnues_M == 1)
            resoudre_paire_Z_puis_M();
    }
    // 4.
    if (nb_inconnues == 4) {
        if (nb_inconnues_X == 2) {
            if (nb_inconnues_Y == 2)
                resoudre_paires_X_Y();
            else if (nb_inconnues_Z == 2)
                resoudre_paires_X_Z();
        }
        if (nb_inconnues_Y == 2 && nb_inconnues_Z == 2)
            resoudre_paires_Y_Z();
        // Two unknown X with one M and one N: only the X force equation and the moments about y
        // and z hold them, three equations for four unknowns.
        if (nb_inconnues_X == 2 && nb_inconnues_M == 1 && nb_inconnues_N == 1)
            signaler_inconnue_en_trop_X();
        if (nb_inconnues_Y == 2 && nb_inconnues_L == 1 && nb_inconnues_N == 1)
            signaler_inconnue_en_trop_Y();
        if (nb_inconnues_Z == 2 && nb_inconnues_L == 1 && nb_inconnues_M == 1)
            signaler_inconnue_en_trop_Z();
    }
    // 5.
    if (nb_inconnues == 5) {
        if (nb_inconnues_X == 3) {
            if (nb_inconnues_Y == 2)
                resoudre_triplet_X_paire_Y();
            else if (nb_inconnues_Z == 2)
                resoudre_triplet_X_paire_Z();
        }
        if (nb_inconnues_Y == 3) {
            if (nb_inconnues_X == 2)
                resoudre_triplet_Y_paire_X();
            else if (nb_inconnues_Z == 2)
                resoudre_triplet_Y_paire_Z();
        }
        if (nb_inconnues_Z == 3) {
            if (nb_inconnues_Y == 2)
                resoudre_triplet_Z_paire_Y();
            else if (nb_inconnues_X == 2)
                resoudre_triplet_Z_paire_X();
        }
    }
    // 6.
    if (nb_inconnues == 5) {
        // The same three equations now face 3 + 1 + 1 = 5 unknowns, two too many.
        if (nb_inconnues_X == 3 && nb_inconnues_M == 1 && nb_inconnues_N == 1)
            signaler_deux_inconnues_en_trop_X();
        if (nb_inconnues_Y == 3 && nb_inconnues_L == 1 && nb_inconnues_N == 1)
            signaler_deux_inconnues_en_trop_Y();
        if (nb_inconnues_Z == 3 && nb_inconnues_L == 1 && nb_inconnues_M == 1)
            signaler_deux_inconnues_en_trop_Z();
    }
    // 7.
    if (nb_inconnues == 6 && nb_inconnues_X == 2 && nb_inconnues_Y == 2 && nb_inconnues_Z == 2)
        resoudre_paires_X_Y_Z();
    // Three X and three Y enter only five equations, the two force sums and the three moments,
    // since the Z sum holds neither. At least one relation has to come from the angles.
    if (nb_inconnues == 6 && nb_inconnues_X == 3 && nb_inconnues_Y == 3)
        resoudre_triplets_X_Y_par_angles();
    if (nb_inconnues == 6 && nb_inconnues_Y == 3 && nb_inconnues_Z == 3)
        resoudre_triplets_Y_Z_par_angles();
    if (nb_inconnues == 6 && nb_inconnues_X == 3 && nb_inconnues_Z == 3)
        resoudre_triplets_X_Z_par_angles();
    // 8.
    if (nb_inconnues == 9 && nb_inconnues_X == 3 && nb_inconnues_Y == 3 && nb_inconnues_Z == 3)
        resoudre_triplets_X_Y_Z_par_angles();
    // 9.
    chercher_triplets_decouples();
    // Must stay ahead of step 10: it ends with a recount, on which the tests below rely.
    chercher_paires_decouplees();
    // 10.
    bool derniere = false;
    // The total is not tested here, so other unknowns may remain. M must hold none, because the
    // moment about y is the equation that X and Z share; N plays this part for X and Y, L for Y
    // and Z.
    if (nb_inconnues_X == 2 && nb_inconnues_Z == 2 && nb_inconnues_M == 0) {
        resoudre_paires_X_Z_par_angles();
        // Set because the module was run, whether or not it solved anything.
        derniere = true;
    }
    if (nb_inconnues_X == 2 && nb_inconnues_Y == 2 && nb_inconnues_N == 0) {
        resoudre_paires_X_Y_par_angles();
        derniere = true;
    }
    if (nb_inconnues_Y == 2 && nb_inconnues_Z == 2 && nb_inconnues_L == 0) {
        resoudre_paires_Y_Z_par_angles();
        derniere = true;
    }
    return derniere;
}

} // namespace

void aiguiller_resolution()
{
    echec_solveur = false;
    // The loop header advances nothing: the body moves ronde on by one, or straight to 2 to leave
    // after a plane case. A second round lets the small totals, tested early, see what the first
    // one left.
    for (int ronde = 0; ronde < 2;) {
        const bool derniere = une_ronde();
        // 11.
        compter_inconnues();
        ronde = derniere ? 2 : ronde + 1;
    }
    // Judged on what remains: 7 to 9 unknowns ask for angles or fewer unknowns, 10 or more for
    // fewer unknowns first. With six or fewer left, nothing is reported here.
    if (nb_inconnues > 6 && nb_inconnues < 10) {
        signaler_echec({QStringLiteral("Résolution non réalisée ; il me manque des données pour un système "
                                       "comportant plus de 6 inconnues"),
                        QStringLiteral("Il est nécessaire de préciser certains angles ou de réduire le nombre "
                                       "d'inconnues")});
    } else if (nb_inconnues > 9) {
        signaler_echec({QStringLiteral("Résolution impossible ; il faut réduire le nombre d'inconnues"),
                        QStringLiteral("Il est nécessaire de préciser certains angles si vous dépassez 6 inconnues")});
    }
    compter_inconnues();
}

void chercher_triplets_decouples()
{
    // Three unknowns need the force equation and both moments, so neither moment may hold an
    // unknown of its own. An unknown Z at a point with x = 0 does not hinder the X axis, its arm
    // in M being 0.
    for (const AxeDecouple &a : axes_decouples)
        if (nb_inconnues_composante(a.axe) == 3 && nb_inconnues_composante(a.moment_1) == 0
            && nb_inconnues_composante(a.moment_2) == 0 && nb_inconnues_composante(a.autre_1) <= 3
            && nb_inconnues_composante(a.autre_2) <= 3 && !inconnue_hors_axe(a.autre_1, a.coordonnee)
            && !inconnue_hors_axe(a.autre_2, a.coordonnee))
            a.triplet();
}

void chercher_paires_decouplees()
{
    // Each axis's count is read once, when the axis comes: the later axes see
    // what the earlier ones solved.
    for (const AxeDecouple &a : axes_decouples) {
        if (nb_inconnues_composante(a.axe) != 2)
            continue;
        // A pair needs just one moment besides the force equation. If M holds an unknown but N
        // does not, the X pair goes through N, and only Y is checked for unknowns off the axis. If
        // both hold one, the axis is passed over.
        const bool libre_1 = nb_inconnues_composante(a.moment_1) == 0;
        const bool libre_2 = nb_inconnues_composante(a.moment_2) == 0;
        if (libre_1 && libre_2) {
            if (!inconnue_hors_axe(a.autre_1, a.coordonnee) && !inconnue_hors_axe(a.autre_2, a.coordonnee))
                a.paire();
        } else if (libre_1) {
            if (!inconnue_hors_axe(a.autre_1, a.coordonnee))
                a.paire_par_1();
        } else if (libre_2) {
            if (!inconnue_hors_axe(a.autre_2, a.coordonnee))
                a.paire_par_2();
        }
    }
    compter_inconnues();
}
