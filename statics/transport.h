// The move of an action to a new reduction point: the same resultant, the
// moment transported by M(P') = M(P) + P'P ∧ R, built in the spare slot 11.
#pragma once

#include <QString>

// What the window is to show after transporter_action.
enum ResultatTransport {
    // Another point is being typed for the P.F.S or the regroup: nothing done,
    // nothing to show or hide.
    transport_suspendu,
    // The new point is not complete (letter or a coordinate missing), or no
    // action is chosen: nothing built; the moved symbol and Panel5 are hidden.
    transport_incomplet,
    // A component of the action is unknown: slot 11 holds the moved action with
    // symbolic moment texts; the symbol is shown, Panel5 hidden.
    transport_symbolique,
    // All six components known: slot 11 holds the moved action; the symbol and
    // Panel5 ("Valider la modification") are shown.
    transport_complet,
};

// Builds the moved action of action_choisie in slot 11 from the new point of
// the editing buffer (saisie_x .. saisie_phi) and lettre_nouveau_point.
// coordonnees_saisies: the texts of xpc, ypc and zpc are all not empty. Sets
// largeur_R and largeur_M to the longest texts of the moved action's resultant
// and moment (for the layout of the symbol).
ResultatTransport transporter_action(bool coordonnees_saisies);

// The hint of the moved action's matrix symbol: X/Y/Z/L/M/N texts of slot 11
// and its point letter.
QString indication_symbole_transport();

// "Valider la modification": the point and the moment of slot 11 replace those
// of action_choisie, then "memo" is rewritten. Only into an action that
// exists and whose six components are known, after a complete move to that
// point; otherwise nothing is stored (false).
bool valider_modification();
