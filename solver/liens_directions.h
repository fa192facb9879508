// The ties that the given direction of a resultant puts between its
// components: by the angle convention X = R·|sin phi|·sin teta, Y = R·cos phi,
// Z = R·|sin phi|·cos teta, so that, for every teta,
//   X = tan teta · Z,  X = tan phi · |sin teta| · Y,  Z = ε · tan phi · cos teta · Y
// with ε = −1 when teta is above 180 (phi then lies above 180 too).
// Each gives the factor of the tie for action k, or false when the angles it
// needs are not given or their cosine cannot be divided by.
#pragma once

#include "study/variables.h"

// X = g·Z: tetaR given, cos tetaR usable.
bool lien_X_par_Z(int k, Extended &g);

// X = g·Y: phiR given, cos phiR usable; tetaR given, or else Z of the action
// known and 0 (a force in a plane z constant, where |sin teta| is 1).
bool lien_X_par_Y(int k, Extended &g);

// Z = t·Y: phiR given, cos phiR usable; tetaR given, unless sin phiR is
// not usable (the force along y, Z = 0 on either side).
bool lien_Z_par_Y(int k, Extended &t);

// An angle of the resultant of action k is given: its text is not empty.
bool teta_donne(int k);
bool phi_donne(int k);
