// The completion of an action's resultant by its given angles: from the
// components already known and the direction that tetaR and phiR give,
//   X = R·|sin phi|·sin teta,  Y = R·cos phi,  Z = R·|sin phi|·cos teta,
// the unknown components that they determine are recorded. Every routine of
// the solver calls it for each action whose resultant component it solved.
#pragma once

// k is an action 1..nb_actions. A component is unknown here when its text
// begins with its own letter; an angle is given when its text is not empty.
// The values come from the solver arrays, which the recording keeps up to
// date, so each rule sees what the rules before it found.
void completer_par_angles(int k);
