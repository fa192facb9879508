// The case modules still to come: each ends as a module whose configuration
// does not apply, so that the dispatcher goes on to its next test and the
// unknowns stay unknown. A module leaves this file when it is built.
#include "solver/modules.h"

#include "study/variables.h"

namespace {

void ne_s_applique_pas() { echec_solveur = false; }

} // namespace

void resoudre_paires_X_Z_par_angles() { ne_s_applique_pas(); }
void resoudre_paires_Y_Z_par_angles() { ne_s_applique_pas(); }
void resoudre_paires_X_Y_par_angles() { ne_s_applique_pas(); }
void resoudre_triplets_X_Y_Z_par_angles() { ne_s_applique_pas(); }

void resoudre_triplets_X_Z_par_angles() { ne_s_applique_pas(); }
void resoudre_triplets_Y_Z_par_angles() { ne_s_applique_pas(); }
void resoudre_triplets_X_Y_par_angles() { ne_s_applique_pas(); }
void resoudre_paires_X_Y_Z() { ne_s_applique_pas(); }

void resoudre_triplet_X() { ne_s_applique_pas(); }
void resoudre_triplet_Y() { ne_s_applique_pas(); }
void resoudre_triplet_Z() { ne_s_applique_pas(); }

void resoudre_triplet_X_paire_Y() { ne_s_applique_pas(); }
void resoudre_triplet_Y_paire_X() { ne_s_applique_pas(); }
void resoudre_triplet_Y_paire_Z() { ne_s_applique_pas(); }
void resoudre_triplet_Z_paire_Y() { ne_s_applique_pas(); }
void resoudre_triplet_X_paire_Z() { ne_s_applique_pas(); }
void resoudre_triplet_Z_paire_X() { ne_s_applique_pas(); }

void resoudre_paires_X_Y() { ne_s_applique_pas(); }
void resoudre_paires_X_Z() { ne_s_applique_pas(); }
void resoudre_paires_Y_Z() { ne_s_applique_pas(); }

void resoudre_paire_X_puis_M() { ne_s_applique_pas(); }
void resoudre_paire_X_puis_N() { ne_s_applique_pas(); }
void resoudre_paire_Y_puis_L() { ne_s_applique_pas(); }
void resoudre_paire_Y_puis_N() { ne_s_applique_pas(); }
void resoudre_paire_Z_puis_L() { ne_s_applique_pas(); }
void resoudre_paire_Z_puis_M() { ne_s_applique_pas(); }
