// The systems that the case modules take from the six equations of
// equilibrium at the origin: each unknown of a system is one component of one
// action, possibly with other components of the same action tied to it by
// the resultant's given direction; its coefficient in an equation is then the
// lever arm of the component plus the lever arms of the tied ones, weighted.
// The right-hand sides are minus the known terms, those whose component is not
// unknown. The systems go through the linear-system routines, in double.
#pragma once

#include "solver/regles_communes.h"
#include "study/variables.h"

#include <initializer_list>
#include <vector>

// The six equations, taken at the origin of the frame:
// sum of X, of Y, of Z; about x: L + y·Z − z·Y; about y: M + z·X − x·Z;
// about z: N + x·Y − y·X.
enum EquationEquilibre { somme_X, somme_Y, somme_Z, moment_x, moment_y, moment_z };

// The force equation along the axis of a resultant component X, Y or Z.
EquationEquilibre somme_axe(TGrandeur g);

// The lever arm of component g (grX..grN) of action k in equation e.
Extended bras_de_levier(EquationEquilibre e, int k, TGrandeur g);

// The known terms of equation e over actions 1..nb_actions, from the solver
// arrays: the terms of components whose unknown flag is set are left out.
Extended somme_connue(EquationEquilibre e);

// Component g of action k is worth `facteur` times the unknown it is tied to.
struct Lien {
    TGrandeur composante;
    Extended facteur;
};

// One unknown of a system: component g of action k, and up to two components
// of the same action tied to it.
struct Inconnue {
    int action;
    TGrandeur composante;
    std::vector<Lien> liens = {};
};
using Inconnues = std::vector<Inconnue>;

// The coefficient of an unknown in equation e; 0 when its terms cancel but
// for rounding (zero_d_arrondi).
Extended coefficient(EquationEquilibre e, const Inconnue &u);

// The square system of these equations (one per unknown, 2, 3, 4, 6 or 9 of
// them) is handed to the linear-system routine of its size, unless its
// equations depend on one another (whatever the units, beyond what rounding
// leaves), which leaves the unknowns free. When it is solved, the data are
// judged consistent (coherence.h) with these equations and the directions
// of the actions concerned, and every value, tied ones included, may be
// recorded, the values are put into the solver arrays (those at the least
// change of the typed angles, when the angles as typed do not quite hold)
// and true is returned; otherwise the solver arrays of the unknowns and
// their ties are set to 0 and false is returned. Nothing is recorded.
bool resoudre(const std::vector<EquationEquilibre> &equations_du_systeme, const Inconnues &inconnues);

// More equations than unknowns, the unknowns tied by the given directions:
// the square system of the equations that are best apart from one another is
// solved on the lines, then judged with every equation given, as resoudre
// does (angles typed to a few decimals draw lines that meet only nearly).
bool resoudre_surdetermine(const std::vector<EquationEquilibre> &equations_du_systeme,
                           const Inconnues &inconnues);

// The components of the unknowns, those tied to them included.
std::vector<Composante> composantes_de(const Inconnues &inconnues);

// The solver arrays of the unknowns and of their ties set back to 0.
void remettre_a_zero(const Inconnues &inconnues);

// Every value of the unknowns and of their ties recorded from the solver
// arrays (all of them or none; regles_communes.h), then the end of the step
// with the completion of these actions, in this order.
void enregistrer(const Inconnues &inconnues, std::initializer_list<int> actions_a_completer);

// A scratch list filled for a component: entry k (1..nb_actions) is k when
// component g of action k is unknown, 0 otherwise.
void remplir_liste(TListeActions &liste, TGrandeur g);
// The first non-zero entry of a list, set to 0 on the way; 0 when none is left.
int prendre(TListeActions &liste);

// A plane study: every action at the value that coordinate (tab_x, tab_y or
// tab_z) has for action 2, and the components normal to that plane (tab_X,
// tab_Y or tab_Z) summing to 0.
bool meme_plan(const TTableauCalcul &coordonnee, const TTableauCalcul &normale);

// The actions whose component g is unknown, in increasing order.
std::vector<int> actions_inconnues(TGrandeur g);
