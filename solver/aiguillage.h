// The dispatcher of the solver: once the lone unknowns are solved, the counts
// of unknowns per axis tell which case modules (modules.h) to try, in a fixed
// order, in at most two rounds; beyond six unknowns it explains what is
// missing. Two searches find three or two unknowns of one resultant axis whose
// moment equations hold no other unknown, whatever the total.
#pragma once

void aiguiller_resolution();
void chercher_triplets_decouples();
void chercher_paires_decouplees();
