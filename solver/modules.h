// The case modules of the solver: each knows one configuration of unknowns
// (how many, on which axes, which equations can be solved apart) and is
// called by the dispatcher (aiguillage.h) when the counts suggest it. None
// takes an argument; all work on the study tables and the solver arrays.
// Each one, on entry, lowers echec_solveur, then either solves its unknowns
// (recording them and what follows, regles_communes.h), or draws a failure
// line (kept aside while a resolution runs) and raises echec_solveur, or
// returns without effect when its configuration does not apply. Whether the
// data of a step are consistent is judged by the one rule of coherence.h.
#pragma once

// ---- two unknowns of one resultant axis on two actions (paires.cpp) ----
// The axis sum and the two moment equations that hold the pair, up to three
// 2×2 systems, the result checked against the equation left over.
void resoudre_paire_X();
void resoudre_paire_Y();
void resoudre_paire_Z();
// The axis sum and the one moment equation that holds no other unknown.
void resoudre_paire_X_par_M();
void resoudre_paire_X_par_N();
void resoudre_paire_Y_par_L();
void resoudre_paire_Y_par_N();
void resoudre_paire_Z_par_L();
void resoudre_paire_Z_par_M();
// Reports only: one or two unknowns too many.
void signaler_inconnue_en_trop_X();
void signaler_inconnue_en_trop_Y();
void signaler_inconnue_en_trop_Z();
void signaler_deux_inconnues_en_trop_X();
void signaler_deux_inconnues_en_trop_Y();
void signaler_deux_inconnues_en_trop_Z();

// ---- unknown resultants of known direction ----
// Two actions with two unknown components each in one coordinate plane.
void resoudre_paires_X_Z_par_angles();
void resoudre_paires_Y_Z_par_angles();
void resoudre_paires_X_Y_par_angles();
// Three actions with X, Y and Z unknown: nine unknowns.
void resoudre_triplets_X_Y_Z_par_angles();

// ---- six unknowns ----
void resoudre_triplets_X_Z_par_angles();
void resoudre_triplets_Y_Z_par_angles();
void resoudre_triplets_X_Y_par_angles();
void resoudre_paires_X_Y_Z();

// ---- three unknowns of one axis ----
void resoudre_triplet_X();
void resoudre_triplet_Y();
void resoudre_triplet_Z();

// ---- five unknowns in stages: three of one axis, two of another ----
void resoudre_triplet_X_paire_Y();
void resoudre_triplet_Y_paire_X();
void resoudre_triplet_Y_paire_Z();
void resoudre_triplet_Z_paire_Y();
// The same with a plane fallback.
void resoudre_triplet_X_paire_Z();
void resoudre_triplet_Z_paire_X();

// ---- four unknowns as two pairs ----
void resoudre_paires_X_Y();
// With a Z pair.
void resoudre_paires_X_Z();
void resoudre_paires_Y_Z();

// ---- a pair and one moment unknown ----
void resoudre_paire_X_puis_M();
void resoudre_paire_X_puis_N();
void resoudre_paire_Y_puis_L();
void resoudre_paire_Y_puis_N();
void resoudre_paire_Z_puis_L();
void resoudre_paire_Z_puis_M();
