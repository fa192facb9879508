// The resolution of the whole study behind the Résolution menu: at most two
// passes, each of up to three rounds of the checks of the known sums, the
// lone unknowns and the dispatcher; then one last step that judges the whole
// study once (coherence.h) and records what its equations and the ties of
// its given directions determine among the unknowns left; then the clean-up
// of the results. Every solved component is recorded into the study tables
// and "memo" by the routine that solves it; the lines go to the surface from
// texte_y down, the failure lines of the steps once the steps are over, once
// each, those still true (regles_communes.h). Data found inconsistent raise
// resolution_impossible, for the offer to go back.
#pragma once

#include "statics/surface.h"

// The passes, once the snapshot is written and the area cleared.
void passes_de_resolution(SurfaceTexte &surface);

// Values below tolerance become 0 (unknowns left as they are), and the norm
// and angles of a vector whose components are now all known are computed,
// with tetaR (tetaM) from X and Z (L and N) when only Y (M) is still unknown.
// Ends with "memo" written and the solver arrays reloaded.
void nettoyer_resultats();
