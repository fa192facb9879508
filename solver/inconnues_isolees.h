// The direct resolutions of the solver, with all equations at the origin:
// a resultant axis with a single unknown takes minus the sum of the known
// components of that axis; a moment equation
//   x: sum of (L + y·Z − z·Y) = 0,  y: sum of (M + z·X − x·Z) = 0,
//   z: sum of (N + x·Y − y·X) = 0
// with a single unknown that enters it (an unknown whose lever arm is 0 does
// not) gives that unknown, and so do two resultant components of one action
// whose given angles tie them.
#pragma once

void resoudre_inconnue_seule_resultante();
// The lone resultant unknowns first, then the three moment equations.
void resoudre_inconnue_seule_moment();
