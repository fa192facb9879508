// Unknown counts, solver arrays and the checks of the known sums: what every
// computation on the study starts from (equations, resolution, printing).
#pragma once

#include "statics/surface.h"

#include <QString>

// The seven counts of unknowns, from the flags of actions 1..nb_actions.
void compter_inconnues();

// Solver arrays: slots 1..12 set to 0, then slots 1..nb_actions copied from
// valeurs_action.
void charger_tableaux_calcul();

// The three force sums that hold no unknown, checked against tolerance; the
// findings are written on the surface under texte_y (which moves down) and add
// to nb_erreurs and raise resolution_impossible. Loads the solver arrays first
// and counts the unknowns last.
void verifier_resultante(SurfaceTexte &surface);

// The same for the three moment sums about the origin of the frame; two
// unknowns of one moment component already make a finding. Reads the solver
// arrays as verifier_resultante, run just before, left them.
void verifier_moments(SurfaceTexte &surface);

// True when a sum of the P.F.S about the origin that holds no unknown is not
// 0 beyond tolerance: the known values are not in equilibrium (a study kept
// as a resolution that found it so left it). Reads valeurs_action and the
// unknown flags of actions 1..nb_actions; changes nothing.
bool sommes_connues_non_nulles();

// Texts of the findings.
extern const QString titre_resolution_impossible;
QString constat_somme_composantes(char axe);   // axe 'x', 'y' or 'z'
QString constat_somme_moments(char axe);

// The number of action slots the routines may visit: nb_actions, bounded by
// the tables.
int nombre_actions_etude();
