// The one judgement of whether the data are consistent, for one step of the
// resolution or for the whole study: some equations of equilibrium at the
// origin, the unknown components they are solved for, and the ties that the
// given angles of their actions put between the components of a resultant.
//
// The rule: a given angle stands for every angle within half a unit of the
// last decimal it was typed with (demi_unite_angle). The data are consistent
// when some angles within those bounds balance them exactly: every equation
// used to within `tolerance`, the zero of the checks of the known sums (so a
// study found consistent and solved is never followed by a failure
// finding), and every force on the line its angles then draw. The question
// is not linear in the angles. It is answered about the angles typed and the
// components that fit them best: to first order, the least change of angles,
// each measured in its own half-units, that lets the components satisfy
// every row, angles that would leave their bounds held at them; when that
// change stays within the bounds, Gauss-Newton steps from there make the
// rows hold exactly, an angle they would take beyond its bounds held there
// too. A change that balances the data only far from the angles typed (a
// line moved onto a point so that forces grow without end) is not found,
// and a clearly wrong couple or angle never lies within them.
#pragma once

#include "solver/regles_communes.h"
#include "solver/systemes_equilibre.h"

#include <vector>

// Half a unit of the last decimal that angle grTetaR or grPhiR of action k
// was typed with, in degrees: the decimals its value carries (a typed value
// keeps every digit typed, whatever the display shows, 21,610381 six of
// them); for a whole value, which the display shows the same whether typed
// with decimals or not, the most that the study's other given angles carry,
// the student typing them alike ("206" among angles typed to one decimal
// stands for 206,0). When none of them carries any, or for a value that
// carries more than nine (one the program computed), those of its text,
// never fewer than the display precision's.
Extended demi_unite_angle(int k, TGrandeur angle);

struct Jugement {
    bool coherent = false;
    // One per unknown of the step: the values to record when coherent (those
    // proposed when they already hold every equation and tie, else those at
    // the least change of angles).
    std::vector<Extended> valeurs;
    // Whether the equations and ties fix each one (at the angles found).
    std::vector<bool> determinee;
    // When not coherent: the action whose angles would have to leave their
    // bounds the most, 0 when no change of angles is wanted (the equations
    // themselves cannot hold).
    int action_contredite = 0;
};

// Whether the direction ties of the actions that carry the unknowns take
// part (the ties of their given angles), or the equations alone.
enum class Directions { liees, ignorees };

// The step that solves `inconnues` from `equations`, the values it proposes
// for them in `proposees` (in the same order); those that `tenues` marks
// keep the value proposed. The terms of the other unknown components of the
// study count 0 in the equations; in a tie they are free.
Jugement juger(const std::vector<EquationEquilibre> &equations, const std::vector<Composante> &inconnues,
               const std::vector<Extended> &proposees, Directions directions = Directions::liees,
               const std::vector<bool> &tenues = {});
