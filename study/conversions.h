// The angle convention and the conversions between the components of a vector
// and its length with two angles. teta lies in the (z, x) plane, from +z
// towards +x; phi is the angle from +y, written 360 minus it when teta > 180:
//   a = n |sin phi| sin teta,  b = n cos phi,  c = n |sin phi| cos teta
// with (a, b, c) = (x, y, z), (X, Y, Z) or (L, M, N); a negative n stands for
// the opposite vector. All work on the editing buffer; the routines that write
// components raise their guard flag.
#pragma once

#include "study/variables.h"

void calculer_OM_angles_point();
void calculer_norme_angles_R();
void calculer_norme_angles_M();
void calculer_teta_point();
void calculer_tetaR();
void calculer_tetaM();
void calculer_coordonnees_point();
void calculer_composantes_R();
void calculer_composantes_M();
// The norm and angles of the vector (a, b, c), as calculer_norme_angles_R
// finds them for the resultant, without the editing buffer.
void calculer_norme_angles(Extended a, Extended b, Extended c, Extended &n, Extended &teta,
                           Extended &phi);

// Completions: n, phi and one transverse component are known. teta comes out
// by the convention, from the completed a and c, so that the components
// computed back from (n, teta, phi) are the same vector. A ratio a/(n sin phi)
// or c/(n sin phi) outside [-1, 1] beyond rounding (marge_arrondi of
// study/angles.h) means inconsistent data: nothing is computed, the guard
// stays as it was, and false is returned.
bool completer_point_par_x();
bool completer_point_par_z();
bool completer_R_par_X();
bool completer_R_par_Z();
bool completer_M_par_L();
bool completer_M_par_N();
