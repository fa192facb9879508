// The studies of the reference check (test_solveur_reference.cpp), one or more
// per row of the dispatcher's table: consistent data, degenerate geometry and
// inconsistent data. Each study is its actions' points and unknowns; the true
// values of the components are made by the check (action i: X = 11 − 5i,
// Y = −7 + 4i, Z = 3 + 2,5i, L = 20 − 3i, M = −15 + 6,5i, N = 9 − 2,5i), and
// an action K, all known, at (−2,5 ; 1,5 ; 3,5) is added last so that the
// data are in equilibrium (a plane study may set some components to 0 on
// every action and move K). Given angles are those of the true resultant.
// Angles are given as teta and phi together or teta alone: phi alone ties Y
// to the others through a square root, which no linear reference can check.
// Angles typed to a few decimals stand for every angle within half a unit of
// their last decimal: such a study is consistent when the true angles, within
// those bounds, balance it, inconsistent when no angles within them do.
#pragma once

#include "study/variables.h"

#include <vector>

namespace reference {

// teta_et_phi_opposes: the angles of the opposite vector, on the same line, as
// when the user gives a force's line and the force comes out negative.
enum Angles { sans_angle, teta_seul, teta_et_phi, teta_et_phi_opposes };
enum Cas { coherente, degeneree, incoherente };

struct ActionReference {
    Extended x, y, z;
    const char *inconnues = "";   // letters among "XYZLMN"
    Angles angles = sans_angle;
    // Components of this action that are 0 in truth (a resultant along an
    // axis: "YZ" for one along x).
    const char *nulles = "";
};

// Inconsistent data: a known component moved away from equilibrium.
struct Ecart {
    int action = 0;   // 1.. the study's actions, 0 the added action K
    TGrandeur composante = grX;
    Extended valeur = 0;
};

struct EtudeReference {
    const char *configuration;   // the dispatcher's row and what the study shows
    Cas cas;
    std::vector<ActionReference> actions;
    // The solver finds every unknown (false for a configuration it cannot
    // solve, or whose module is still to come).
    bool toutes_trouvees;
    Ecart ecart = {};
    // A plane study: these components (among "XYZLMN") are 0 on every action,
    // and K stands at this point, in the plane of the others.
    const char *nulles = "";
    Extended point_K[3] = {-2.5L, 1.5L, 3.5L};
    // The given angles as the student types them, to this many decimals (0:
    // to the last digit of extended precision).
    int decimales = 0;
    // The true resultant of each action runs along the line from its point to
    // K, with the size the rule gives it: the lines of a tripod meet at K.
    bool vers_K = false;
};

// Points with no zero coordinate, so that every unknown enters the moment
// equations its axis allows.
inline ActionReference A(const char *inconnues, Angles a = sans_angle, const char *nulles = "")
{
    return {1, 2, 3, inconnues, a, nulles};
}
inline ActionReference B(const char *inconnues, Angles a = sans_angle, const char *nulles = "")
{
    return {4, -1, 2, inconnues, a, nulles};
}
inline ActionReference C(const char *inconnues, Angles a = sans_angle, const char *nulles = "")
{
    return {-3, 5, 1, inconnues, a, nulles};
}
inline ActionReference D(const char *inconnues, Angles a = sans_angle, const char *nulles = "")
{
    return {2, 3, -2, inconnues, a, nulles};
}

inline const std::vector<EtudeReference> &etudes()
{
    static const std::vector<EtudeReference> liste = {
        // ---- lone unknowns, before the dispatcher ----
        {"inconnues seules : encastrement", coherente, {A("XYZLMN")}, true},
        {"inconnues seules : encastrement", incoherente, {A("XYZLM")}, false, {1, grN, 7}},
        // Y and Z of A tied by its angles in the x equation (B's enter none).
        {"inconnues seules : lien par les angles", coherente, {A("YZ", teta_et_phi), {4, 0, 0, "YZ"}}, true},
        // The third action's resultant points to teta 339: the other side of 180.
        {"inconnues seules : lien par les angles, teta au-delà de 180", coherente,
         {A(""), B(""), C("YZ", teta_et_phi), {4, 0, 0, "YZ"}}, true},
        // X of C found alone; its angles then give Y and Z.
        {"inconnues seules : complétion par les angles", coherente, {A(""), B(""), C("XYZ", teta_et_phi)}, true},
        // XB alone about y, ZB by its teta; XA alone along x only in the next
        // round, after its check, and ZA by its teta: C's Z moved, the forces
        // along z are checked once all is found.
        {"inconnues seules : complétion par les angles après les vérifications", incoherente,
         {{0, 0, 0, "XZ", teta_seul}, {0, 0, 2, "XZ", teta_seul}, {0, 0, 0, ""}}, true, {3, grZ, 7}},
        // X of D by the equations is off the line its angles draw.
        {"inconnues seules : composante contraire aux angles donnés", incoherente,
         {{2, 2, 3.5L, "XZ", teta_et_phi}, {-2, 0, 3.5L, "X", teta_seul}, {-2, 1, 3.5L, "YZ"}, {1, 1, 3.5L, "X", teta_et_phi}}, false, {0, grX, 7}},
        // The same, the angles typed to two decimals: the sums then found
        // must hold all the same.
        {"inconnues seules : complétion par les angles, angles à deux décimales", coherente,
         {A(""), B(""), C("XYZ", teta_et_phi)}, true, {}, "", {-2.5L, 1.5L, 3.5L}, 2},
        {"inconnues seules : lien par les angles, angles à deux décimales", coherente,
         {A("YZ", teta_et_phi), {4, 0, 0, "YZ"}}, true, {}, "", {-2.5L, 1.5L, 3.5L}, 2},
        {"inconnues seules : complétion, force négative sur sa ligne", coherente,
         {A("XYZ", teta_et_phi_opposes)}, true},
        {"inconnues seules : complétion, force négative, teta au-delà de 180", coherente,
         {A(""), B(""), C("XYZ", teta_et_phi_opposes)}, true},
        {"inconnues seules : lien par les angles, force négative", coherente,
         {A("YZ", teta_et_phi_opposes), {4, 0, 0, "YZ"}}, true},
        // A's line (Y −3, Z 5,5 through y −6, z 11) meets the x axis: the tie
        // says nothing there, the moments about y and z find the four.
        {"inconnues seules : lien par les angles, droite qui coupe l'axe", coherente,
         {{1, -6, 11, "YZ", teta_et_phi}, {4, 0, 0, "YZ"}}, true},

        // ---- block 1 ----
        {"bloc 1 : resoudre_paire_X", coherente, {A("X"), B("X")}, true},
        {"bloc 1 : resoudre_paire_X, paire sur une parallèle à x", degeneree, {{0, 7, 25, "X"}, {4, 7, 25, "X"}},
         false},
        {"bloc 1 : resoudre_paire_X, moments suivant z", incoherente, {A("X"), B("X")}, false, {0, grN, 7}},
        {"bloc 1 : resoudre_paire_X, même z", coherente, {A("X"), {4, -1, 3, "X"}}, true},
        {"bloc 1 : resoudre_paire_Y", coherente, {A("Y"), B("Y")}, true},
        {"bloc 1 : resoudre_paire_Y, paire sur une parallèle à y", degeneree, {A("Y"), {1, -4, 3, "Y"}}, false},
        {"bloc 1 : resoudre_paire_Y, moments suivant x", incoherente, {A("Y"), B("Y")}, false, {0, grL, -7}},
        {"bloc 1 : resoudre_paire_Z", coherente, {A("Z"), B("Z")}, true},
        {"bloc 1 : resoudre_paire_Z, paire sur une parallèle à z", degeneree, {A("Z"), {1, 2, -6, "Z"}}, false},
        {"bloc 1 : resoudre_paire_Z, moments suivant y", incoherente, {A("Z"), B("Z")}, false, {0, grM, 7}},

        // ---- block 2 ----
        {"bloc 2 : resoudre_triplet_X", coherente, {A("X"), B("X"), C("X")}, true},
        {"bloc 2 : resoudre_triplet_X, deux sur une parallèle à x", degeneree, {A("X"), {6, 2, 3, "X"}, C("X")}, false},
        {"bloc 2 : resoudre_triplet_X, moments suivant x", incoherente, {A("X"), B("X"), C("X")}, false,
         {0, grL, 7}},
        {"bloc 2 : resoudre_triplet_Y", coherente, {A("Y"), B("Y"), C("Y")}, true},
        // A's and C's directions given with their X and Y known: their Z lie
        // on those lines, which the forces along z then contradict.
        {"bloc 2 : resoudre_triplet_Z, deux directions données", coherente,
         {{2, 0, 2, "Z", teta_et_phi_opposes}, {-1, -2, -1, "Z"}, {2, 1, 1, "Z", teta_et_phi}}, true},
        {"bloc 2 : resoudre_triplet_Z, deux directions données, forces suivant z", incoherente,
         {{2, 0, 2, "Z", teta_et_phi_opposes}, {-1, -2, -1, "Z"}, {2, 1, 1, "Z", teta_et_phi}}, false, {0, grZ, 7}},
        {"bloc 2 : resoudre_triplet_Z", coherente, {A("Z"), B("Z"), C("Z")}, true},

        // ---- block 3 ----
        {"bloc 3 : resoudre_paire_X_puis_M", coherente, {A("X"), B("X"), C("M")}, true},
        {"bloc 3 : resoudre_paire_X_puis_N", coherente, {A("X"), B("X"), C("N")}, true},
        {"bloc 3 : resoudre_paire_Y_puis_L", coherente, {A("Y"), B("Y"), C("L")}, true},
        {"bloc 3 : resoudre_paire_Y_puis_N", coherente, {A("Y"), B("Y"), C("N")}, true},
        {"bloc 3 : resoudre_paire_Z_puis_L", coherente, {A("Z"), B("Z"), C("L")}, true},
        {"bloc 3 : resoudre_paire_Z_puis_M", coherente, {A("Z"), B("Z"), C("M")}, true},
        {"bloc 3 : resoudre_paire_X_puis_M, paire au même y", degeneree, {A("X"), {6, 2, 5, "X"}, C("M")}, false},

        // ---- block 4 ----
        {"bloc 4 : resoudre_paires_X_Y", coherente, {A("XY"), B("XY")}, true},
        {"bloc 4 : resoudre_paires_X_Y, même point", degeneree, {A("XY"), {1, 2, 3, "XY"}}, false},
        {"bloc 4 : resoudre_paires_X_Y, forces suivant z", incoherente, {A("XY"), B("XY")}, false, {0, grZ, 7}},
        {"bloc 4 : resoudre_paires_X_Z", coherente, {A("XZ"), B("XZ")}, true},
        // The fallbacks: a pair whose own stage is singular, found from the
        // moments it shares with the other, known pair, or on a line parallel
        // to its axis and left free.
        {"bloc 4 : resoudre_paires_X_Y, repli de la paire X", coherente,
         {{1, 2, 3, "X"}, {4, -1, 3, "X"}, C("Y"), D("Y")}, true},
        {"bloc 4 : resoudre_paires_X_Y, repli de la paire Y", coherente,
         {A("X"), B("X"), {-3, 5, 1, "Y"}, {2, 3, 1, "Y"}}, true},
        {"bloc 4 : resoudre_paires_X_Y, paire Y sur une parallèle à y", degeneree,
         {A("X"), B("X"), {-3, 5, 1, "Y"}, {-3, 2, 1, "Y"}}, false},
        {"bloc 4 : resoudre_paires_Y_Z, repli de la paire Z", coherente,
         {A("Y"), B("Y"), {2, 5, 1, "Z"}, {2, 3, -1, "Z"}}, true},
        {"bloc 4 : resoudre_paires_X_Z, même point", degeneree, {A("XZ"), {1, 2, 3, "XZ"}}, false},
        {"bloc 4 : resoudre_paires_Y_Z", coherente, {A("YZ"), B("YZ")}, true},
        {"bloc 4 : resoudre_paires_Y_Z, même point", degeneree, {A("YZ"), {1, 2, 3, "YZ"}}, false},
        // Plane studies: every action, K included, at K's z (y, x); the pair
        // actions' own Z (Y, X) is known and not 0, so that their directions
        // leave the plane and the ties must hold for any teta.
        {"bloc 4 : resoudre_paires_X_Y, plan z constant, deux actions liées", coherente,
         {{1, 2, 3.5L, "XY", teta_et_phi}, {4, -1, 3.5L, "XY", teta_et_phi}}, true},
        // Solved from the two force equations; the checks that follow find the
        // moments about z out of equilibrium.
        {"bloc 4 : resoudre_paires_X_Y, plan z constant, moments suivant z", incoherente,
         {{1, 2, 3.5L, "XY", teta_et_phi}, {4, -1, 3.5L, "XY", teta_et_phi}}, true, {0, grN, 7}},
        {"bloc 4 : resoudre_paires_X_Y, plan z constant, une action liée", coherente,
         {{1, 2, 3.5L, "XY", teta_et_phi}, {4, -1, 3.5L, "X"}, {-3, 5, 3.5L, "Y"}}, true},
        {"bloc 4 : resoudre_paires_X_Y, plan z constant, une action liée en second", coherente,
         {{4, -1, 3.5L, "X"}, {-3, 5, 3.5L, "Y"}, {1, 2, 3.5L, "XY", teta_et_phi}}, true},
        // The shared action first of the X list and second of the Y list: no
        // plane case takes it.
        {"bloc 4 : resoudre_paires_X_Y, plan z constant, action commune croisée", coherente,
         {{-3, 5, 3.5L, "Y"}, {1, 2, 3.5L, "XY", teta_et_phi}, {4, -1, 3.5L, "X"}}, true},
        // A wall, an inclined rod off the roller's height and a roller, in the
        // plane z = 0: the rod's action first of the Y list, second of the X.
        {"bloc 4 : resoudre_paires_X_Y, plan z = 0, action commune croisée, tige hors de la hauteur du rouleau",
         coherente, {{0, 0, 0, "X"}, {100, 50, 0, "XY", teta_et_phi}, {80, 0, 0, "Y"}}, true, {}, "ZLMN",
         {60, 0, 0}},
        {"bloc 4 : resoudre_paires_X_Y, plan z = 0, action commune croisée, moments suivant x", incoherente,
         {{0, 0, 0, "X"}, {100, 50, 0, "XY", teta_et_phi}, {80, 0, 0, "Y"}}, false, {0, grL, 7}, "ZLMN",
         {60, 0, 0}},
        // B's line runs through A, so neither has a moment about z: B's share
        // along its line is free, and a moment about z cannot be balanced.
        {"bloc 4 : resoudre_paires_X_Y, plan z = 0, ligne de B par A", degeneree,
         {{0, 0, 0, "XY"}, {100, 100, 0, "XY", teta_et_phi}}, false, {}, "ZLMN", {50, 0, 0}},
        {"bloc 4 : resoudre_paires_X_Y, plan z = 0, ligne de B par A, moments suivant z", incoherente,
         {{0, 0, 0, "XY"}, {100, 100, 0, "XY", teta_et_phi}}, false, {0, grN, 7}, "ZLMN", {50, 0, 0}},
        {"bloc 4 : resoudre_paires_X_Z, plan y constant, deux actions liées", coherente,
         {{1, 1.5L, 3, "XZ", teta_seul}, {4, 1.5L, 2, "XZ", teta_seul}}, true},
        {"bloc 4 : resoudre_paires_X_Z, plan y constant, une action liée", coherente,
         {{1, 1.5L, 3, "XZ", teta_seul}, {4, 1.5L, 2, "X"}, {-3, 1.5L, 1, "Z"}}, true},
        {"bloc 4 : resoudre_paires_Y_Z, plan x constant, deux actions liées", coherente,
         {{-2.5L, 2, 3, "YZ", teta_et_phi}, {-2.5L, -1, 2, "YZ", teta_et_phi}}, true},
        {"bloc 4 : resoudre_paires_Y_Z, plan x constant, une action liée", coherente,
         {{-2.5L, 2, 3, "YZ", teta_et_phi}, {-2.5L, -1, 2, "Y"}, {-2.5L, 5, 1, "Z"}}, true},
        {"bloc 4 : signaler_inconnue_en_trop_X", coherente, {A("X"), B("X"), C("MN")}, false},
        {"bloc 4 : signaler_inconnue_en_trop_Y", coherente, {A("Y"), B("Y"), C("LN")}, false},
        {"bloc 4 : signaler_inconnue_en_trop_Z", coherente, {A("Z"), B("Z"), C("LM")}, false},

        // ---- block 5 ----
        {"bloc 5 : resoudre_triplet_X_paire_Y", coherente, {A("XY"), B("XY"), C("X")}, true},
        {"bloc 5 : resoudre_triplet_X_paire_Z", coherente, {A("XZ"), B("XZ"), C("X")}, true},
        {"bloc 5 : resoudre_triplet_Y_paire_X", coherente, {A("XY"), B("XY"), C("Y")}, true},
        {"bloc 5 : resoudre_triplet_Y_paire_Z", coherente, {A("YZ"), B("YZ"), C("Y")}, true},
        {"bloc 5 : resoudre_triplet_Z_paire_Y", coherente, {A("YZ"), B("YZ"), C("Z")}, true},
        {"bloc 5 : resoudre_triplet_Z_paire_X", coherente, {A("XZ"), B("XZ"), C("Z")}, true},
        // The pair solved, two of the triple on one line parallel to y.
        {"bloc 5 : resoudre_triplet_Y_paire_Z, deux Y sur une parallèle à y", degeneree,
         {A("YZ"), B("YZ"), {1, 7, 3, "Y"}}, false},
        // Every action at K's x: the pair's moments about y say nothing; the pair
        // actions' directions tie their Y and Z, their X known and not 0.
        {"bloc 5 : resoudre_triplet_Y_paire_Z, plan x constant", coherente,
         {{-2.5L, 2, 3, "YZ", teta_et_phi}, {-2.5L, -1, 2, "YZ", teta_et_phi}, {-2.5L, 5, 1, "Y"}}, true},
        {"bloc 5 : resoudre_triplet_Y_paire_Z, plan x constant, troisième Y en premier", coherente,
         {{-2.5L, 5, 1, "Y"}, {-2.5L, 2, 3, "YZ", teta_et_phi}, {-2.5L, -1, 2, "YZ", teta_et_phi}}, true},
        {"bloc 5 : resoudre_triplet_Z_paire_Y, plan x constant", coherente,
         {{-2.5L, 2, 3, "YZ", teta_et_phi}, {-2.5L, -1, 2, "YZ", teta_et_phi}, {-2.5L, 5, 1, "Z"}}, true},
        {"bloc 5 : resoudre_triplet_X_paire_Y, plan z constant", coherente,
         {{1, 2, 3.5L, "XY", teta_et_phi}, {4, -1, 3.5L, "XY", teta_et_phi}, {-3, 5, 3.5L, "X"}}, true},
        {"bloc 5 : resoudre_triplet_Y_paire_X, plan z constant, troisième Y en premier", coherente,
         {{-3, 5, 3.5L, "Y"}, {1, 2, 3.5L, "XY", teta_et_phi}, {4, -1, 3.5L, "XY", teta_et_phi}}, true},
        // The X pair at one y, tied to the Z by teta: both, the first only.
        {"bloc 5 : resoudre_triplet_Z_paire_X, paire au même y, deux actions liées", coherente,
         {{1, 2, 3, "XZ", teta_seul}, {4, 2, 2, "XZ", teta_seul}, C("Z")}, true},
        {"bloc 5 : resoudre_triplet_Z_paire_X, paire au même y, une action liée", coherente,
         {{1, 2, 3, "XZ", teta_seul}, {4, 2, 2, "X"}, C("Z"), D("Z")}, true},
        {"bloc 5 : resoudre_triplet_X_paire_Z, paire au même y, deux actions liées", coherente,
         {{1, 2, 3, "XZ", teta_seul}, {4, 2, 2, "XZ", teta_seul}, C("X")}, true},
        {"bloc 5 : resoudre_triplet_X_paire_Z, paire au même y, une action liée en second", coherente,
         {{1, 2, 3, "Z"}, {4, 2, 2, "XZ", teta_seul}, C("X"), D("X")}, true},
        // Every action at K's z as well; A's Y alone first, its X from its
        // angles. The elimination of the four unknowns meets a zero that
        // rounding leaves as a pivot.
        {"bloc 5 : resoudre_triplet_X_paire_Z, paire au même y, une action liée, plan z constant", coherente,
         {{0, -1, 3.5L, "XY", teta_et_phi_opposes}, {0, -2, 3.5L, "XZ"}, {1, -2, 3.5L, "XZ", teta_et_phi},
          {-2, 2, 3.5L, "X", teta_et_phi_opposes}},
         true},

        // ---- block 6 ----
        {"bloc 6 : signaler_deux_inconnues_en_trop_X", coherente, {A("X"), B("X"), C("XMN")}, false},
        {"bloc 6 : signaler_deux_inconnues_en_trop_Y", coherente, {A("Y"), B("Y"), C("YLN")}, false},
        {"bloc 6 : signaler_deux_inconnues_en_trop_Z", coherente, {A("Z"), B("Z"), C("ZLM")}, false},

        // ---- block 7 ----
        // Two ball joints: the force along their line is free.
        {"bloc 7 : resoudre_paires_X_Y_Z, deux rotules", degeneree, {A("XYZ"), B("XYZ")}, false},
        {"bloc 7 : resoudre_paires_X_Y_Z", coherente,
         {A("X"), B("X"), C("Y"), D("Y"), {5, 1, -1, "Z"}, {-1, -2, 4, "Z"}}, true},
        // Out of their planes each action's known third component and its
        // direction give the other two.
        {"bloc 7 : resoudre_triplets_X_Y_par_angles", coherente,
         {A("XY", teta_et_phi), B("XY", teta_et_phi), C("XY", teta_et_phi)}, true},
        {"bloc 7 : resoudre_triplets_Y_Z_par_angles", coherente,
         {A("YZ", teta_et_phi), B("YZ", teta_et_phi), C("YZ", teta_et_phi)}, true},
        {"bloc 7 : resoudre_triplets_X_Z_par_angles", coherente,
         {A("XZ", teta_seul), B("XZ", teta_seul), C("XZ", teta_seul)}, true},
        // Two ball joints on one line along x: the split of X between them is
        // free, their Y and Z are not.
        {"bloc 7 : resoudre_paires_X_Y_Z, deux rotules sur un axe", degeneree,
         {{0, 0, 0, "XYZ"}, {4, 0, 0, "XYZ"}}, false},
        {"bloc 7 : resoudre_paires_X_Y_Z, deux rotules sur un axe, moments suivant x", incoherente,
         {{0, 0, 0, "XYZ"}, {4, 0, 0, "XYZ"}}, false, {0, grL, 7}},
        // The same in their planes: the components out of the plane 0 on every
        // action, K in the plane of the others.
        {"bloc 7 : resoudre_triplets_X_Y_par_angles, plan z = 0", coherente,
         {{1, 2, 0, "XY", teta_et_phi}, {4, -1, 0, "XY", teta_et_phi}, {-3, 5, 0, "XY", teta_et_phi}}, true, {},
         "ZLM", {-2.5L, 1.5L, 0}},
        {"bloc 7 : resoudre_triplets_X_Y_par_angles, plan z = 0, force négative", coherente,
         {{1, 2, 0, "XY", teta_et_phi_opposes}, {4, -1, 0, "XY", teta_et_phi}, {-3, 5, 0, "XY", teta_et_phi_opposes}},
         true, {}, "ZLM", {-2.5L, 1.5L, 0}},
        // A moment about x that the plane's forces cannot take: not a plane
        // study for the module.
        {"bloc 7 : resoudre_triplets_X_Y_par_angles, plan z = 0, moments suivant x", incoherente,
         {{1, 2, 0, "XY", teta_et_phi}, {4, -1, 0, "XY", teta_et_phi}, {-3, 5, 0, "XY", teta_et_phi}}, false,
         {0, grL, 7}, "ZLM", {-2.5L, 1.5L, 0}},
        {"bloc 7 : resoudre_triplets_Y_Z_par_angles, plan x = 0", coherente,
         {{0, 2, 3, "YZ", teta_et_phi}, {0, -1, 2, "YZ", teta_et_phi}, {0, 5, 1, "YZ", teta_et_phi}}, true, {},
         "XMN", {0, 1.5L, 3.5L}},
        {"bloc 7 : resoudre_triplets_Y_Z_par_angles, plan x = 0, force négative", coherente,
         {{0, 2, 3, "YZ", teta_et_phi_opposes}, {0, -1, 2, "YZ", teta_et_phi}, {0, 5, 1, "YZ", teta_et_phi}}, true,
         {}, "XMN", {0, 1.5L, 3.5L}},
        {"bloc 7 : resoudre_triplets_X_Z_par_angles, plan y = 0", coherente,
         {{1, 0, 3, "XZ", teta_et_phi}, {4, 0, 2, "XZ", teta_et_phi}, {-3, 0, 1, "XZ", teta_et_phi}}, true, {},
         "YLN", {-2.5L, 0, 3.5L}},
        {"bloc 7 : resoudre_triplets_X_Z_par_angles, plan y = 0, force négative", coherente,
         {{1, 0, 3, "XZ", teta_et_phi_opposes}, {4, 0, 2, "XZ", teta_et_phi}, {-3, 0, 1, "XZ", teta_et_phi}}, true,
         {}, "YLN", {-2.5L, 0, 3.5L}},
        {"bloc 7 : resoudre_triplets_X_Z_par_angles, plan y = 0, moments suivant z", incoherente,
         {{1, 0, 3, "XZ", teta_et_phi}, {4, 0, 2, "XZ", teta_et_phi}, {-3, 0, 1, "XZ", teta_et_phi}}, false,
         {0, grN, 7}, "YLN", {-2.5L, 0, 3.5L}},
        // Two of them at one point, along two lines.
        {"bloc 7 : resoudre_triplets_X_Z_par_angles, plan y = 0, deux au même point", coherente,
         {{1, 0, 3, "XZ", teta_et_phi}, {1, 0, 3, "XZ", teta_et_phi}, {-3, 0, 1, "XZ", teta_et_phi}}, true, {},
         "YLN", {-2.5L, 0, 3.5L}},

        // ---- block 8 ----
        {"bloc 8 : resoudre_triplets_X_Y_Z_par_angles", coherente,
         {A("XYZ", teta_et_phi), B("XYZ", teta_et_phi), C("XYZ", teta_et_phi)}, true},
        {"bloc 8 : resoudre_triplets_X_Y_Z_par_angles, moments suivant x", incoherente,
         {A("XYZ", teta_et_phi), B("XYZ", teta_et_phi), C("XYZ", teta_et_phi)}, false, {0, grL, 7}},
        {"bloc 8 : resoudre_triplets_X_Y_Z_par_angles, forces négatives", coherente,
         {A("XYZ", teta_et_phi_opposes), B("XYZ", teta_et_phi), C("XYZ", teta_et_phi_opposes)}, true},
        // Tripods whose struts run to K, their angles typed to two or to six
        // decimals: the lines meet at K only nearly. A couple at the apex is
        // a mistake that no angles within those decimals can balance.
        {"bloc 8 : trépied, angles à deux décimales", coherente,
         {{1, -4, 3, "XYZ", teta_et_phi}, {4, -5, -2, "XYZ", teta_et_phi}, {-3, -6, 1, "XYZ", teta_et_phi}}, true, {},
         "LMN", {-0.5L, 2, 0.5L}, 2, true},
        {"bloc 8 : trépied, angles à six décimales", coherente,
         {{1, -4, 3, "XYZ", teta_et_phi}, {4, -5, -2, "XYZ", teta_et_phi}, {-3, -6, 1, "XYZ", teta_et_phi}}, true, {},
         "LMN", {-0.5L, 2, 0.5L}, 6, true},
        {"bloc 8 : trépied, angles à deux décimales, couple au sommet", incoherente,
         {{1, -4, 3, "XYZ", teta_et_phi}, {4, -5, -2, "XYZ", teta_et_phi}, {-3, -6, 1, "XYZ", teta_et_phi}}, false,
         {0, grN, 7}, "LMN", {-0.5L, 2, 0.5L}, 2, true},
        // A couple that each leg's line moved by some 0,02° would take: far
        // beyond six decimals.
        {"bloc 8 : trépied, angles à six décimales, couple au sommet", incoherente,
         {{1, -4, 3, "XYZ", teta_et_phi}, {4, -5, -2, "XYZ", teta_et_phi}, {-3, -6, 1, "XYZ", teta_et_phi}}, false,
         {0, grN, 0.02L}, "LMN", {-0.5L, 2, 0.5L}, 6, true},
        // The same out of K's reach, so that the couples of the actions count:
        // every leg typed to two decimals.
        {"bloc 8 : resoudre_triplets_X_Y_Z_par_angles, angles à deux décimales", coherente,
         {A("XYZ", teta_et_phi), B("XYZ", teta_et_phi), C("XYZ", teta_et_phi)}, true, {}, "", {-2.5L, 1.5L, 3.5L}, 2},
        {"bloc 8 : resoudre_triplets_X_Y_Z_par_angles, angles à six décimales, moments suivant x", incoherente,
         {A("XYZ", teta_et_phi), B("XYZ", teta_et_phi), C("XYZ", teta_et_phi)}, false, {0, grL, 7}, "",
         {-2.5L, 1.5L, 3.5L}, 6},
        // Three feet at one y.
        {"bloc 8 : resoudre_triplets_X_Y_Z_par_angles, même y", coherente,
         {{1, 0.5L, 3, "XYZ", teta_et_phi}, {4, 0.5L, 2, "XYZ", teta_et_phi}, {-3, 0.5L, 1, "XYZ", teta_et_phi}},
         true},

        // ---- block 9 ----
        // Three X, and two Z at x = 0 that enter neither moment of the X.
        {"bloc 9 : chercher_triplets_decouples", coherente,
         {A("X"), B("X"), {0, 5, 1, "XZ"}, {0, -2, 4, "Z"}}, true},
        // The X pair by the moments about y, the Y pair by those about x; N last.
        {"bloc 9 : resoudre_paire_X_par_M, resoudre_paire_Y_par_L", coherente,
         {A("X"), B("X"), C("YN"), D("Y")}, true},
        {"bloc 9 : resoudre_paire_X_par_M, même z", degeneree,
         {A("X"), {4, -1, 3, "X"}, C("YN"), D("Y")}, false},
        {"bloc 9 : resoudre_paire_X_par_N, resoudre_paire_Z_par_L", coherente,
         {A("X"), B("X"), C("ZM"), D("Z")}, true},
        // Y by the moments about z: the X of C and D, at y = 0, are not in them.
        {"bloc 9 : resoudre_paire_Y_par_N", coherente, {A("Y"), B("Y"), {-3, 0, 1, "XL"}, {2, 0, -2, "X"}}, true},
        {"bloc 9 : resoudre_paire_Z_par_M", coherente, {A("Z"), B("Z"), {-3, 5, 0, "XL"}, {2, 3, 0, "X"}}, true},

        // ---- block 10 ----
        {"bloc 10 : resoudre_paires_X_Z_par_angles", coherente, {A("XZ", teta_seul), B("XZ", teta_seul), C("L")},
         true},
        // Two supports at one z.
        {"bloc 10 : resoudre_paires_X_Z_par_angles, même z", coherente,
         {{1, 2, 3, "XZ", teta_seul}, {4, -1, 3, "XZ", teta_seul}, C("L")}, true},
        {"bloc 10 : resoudre_paires_X_Z_par_angles, force négative", coherente,
         {A("XZ", teta_et_phi_opposes), B("XZ", teta_et_phi), C("L")}, true},
        {"bloc 10 : resoudre_paires_X_Z_par_angles, moments suivant y", incoherente,
         {A("XZ", teta_seul), B("XZ", teta_seul), C("L")}, false, {0, grM, 7}},
        {"bloc 10 : resoudre_paires_X_Y_par_angles", coherente,
         {A("XY", teta_et_phi), B("XY", teta_et_phi), C("M")}, true},
        {"bloc 10 : resoudre_paires_X_Y_par_angles, moments suivant z", incoherente,
         {A("XY", teta_et_phi), B("XY", teta_et_phi), C("M")}, false, {0, grN, 7}},
        // C's resultant points to teta above 180.
        {"bloc 10 : resoudre_paires_X_Y_par_angles, teta au-delà de 180", coherente,
         {A("XY", teta_et_phi), C("XY", teta_et_phi), D("M")}, true},
        {"bloc 10 : resoudre_paires_Y_Z_par_angles", coherente,
         {A("YZ", teta_et_phi), B("YZ", teta_et_phi), C("N")}, true},
        {"bloc 10 : resoudre_paires_Y_Z_par_angles, moments suivant x", incoherente,
         {A("YZ", teta_et_phi), B("YZ", teta_et_phi), C("N")}, false, {0, grL, 7}},

        // ---- lines along an axis, given by their angles ----
        // A ladder against a smooth wall: B's reaction along x (teta 90 or
        // 270, phi 90 or 270: Y = 0).
        {"droites suivant un axe : échelle, plan z = 0", coherente,
         {{0, 0, 0, "XY"}, {300, 400, 0, "XY", teta_et_phi, "Y"}}, true, {}, "ZLMN", {150, 200, 0}},
        {"droites suivant un axe : échelle, plan z = 0, forces suivant y", incoherente,
         {{0, 0, 0, "X"}, {300, 400, 0, "XY", teta_et_phi, "Y"}}, false, {0, grY, 7}, "ZLMN", {150, 200, 0}},
        // Three struts, along x, along z (teta 0 or 180 with phi 90) and
        // along y (phi 0 or 180), the third out of every plane.
        {"droites suivant un axe : jambes suivant x, z et y", coherente,
         {A("XYZ", teta_et_phi, "YZ"), B("XYZ", teta_et_phi, "XY"), C("XYZ", teta_et_phi, "XZ"), D("XYZ", teta_et_phi)},
         true},
        {"droites suivant un axe : jambes suivant x et y, et deux quelconques", coherente,
         {A("XYZ", teta_et_phi, "YZ"), B("XYZ", teta_et_phi, "XZ"), D("XYZ", teta_et_phi)}, true},
        // Found alone along each axis; the moments then checked find the mistake.
        {"droites suivant un axe : jambe suivant z seule inconnue, moments suivant y", incoherente,
         {A(""), B("XYZ", teta_et_phi, "XY")}, true, {0, grM, 7}},

        // ---- beyond six unknowns ----
        {"plus de 6 inconnues : 7", coherente, {A("XY"), B("XY"), C("XLM")}, false},
        {"plus de 9 inconnues : 12", coherente, {A("XYZLMN"), B("XYZLMN")}, false},
    };
    return liste;
}

} // namespace reference
