// Units of the study and the rescaling of its values when the user moves the
// length unit (mm, cm, m) or the force unit (N, daN, KN) one step. The ratio
// of a step is the true one: 10 from mm to cm and from N to daN, 100 from cm
// to m and from daN to KN. A moment is a force times a length, so it follows
// both. Also the rewriting of every text of the study from its value at the
// current display precision.
#pragma once

#include "study/variables.h"

#include <QString>

enum TGenreUnite { genre_longueur, genre_force };
constexpr int nb_unites = 3;

// "mm", "cm", "m" or "N", "daN", "KN" for index 0, 1, 2 (empty otherwise).
QString nom_unite(TGenreUnite genre, int indice);
// The index of a unit's name, -1 when it is none of the three.
int indice_unite(TGenreUnite genre, const QString &nom);

// "diviser par 10" takes the values to the next larger unit (they are
// divided), "multiplier par 10" to the next smaller one (multiplied).
enum TSensPas { vers_unite_plus_grande, vers_unite_plus_petite };

// One step of unit. At the end of the range there is no step: possible is
// false, arrivee equals depart, and nothing is to change.
struct PasUnite {
    bool possible = false;
    int depart = 0;
    int arrivee = 0;
    Extended rapport = 1.0L;   // 10 or 100
    bool division = false;     // the values are divided by the ratio
};
PasUnite pas_unite(TGenreUnite genre, int depart, TSensPas sens);
Extended appliquer_pas(Extended v, const PasUnite &pas);

// What the user is told at the end of a range, and under which caption.
QString texte_fin_de_gamme(TGenreUnite genre, TSensPas sens);
QString legende_fin_de_gamme();

// A component text that is a number (as the formatter writes it, exponent
// included), as opposed to an unknown's name or an expression of unknowns.
bool texte_est_nombre(const QString &texte);

// The text of quantity g of slot s written again from its value at the current
// precision (through preparer_affichage, at most 40 characters), stored and
// returned.
QString reecrire_texte(int s, TGrandeur g);

// Scales the study, slots 1..nb_actions, by one step and rewrites the scaled
// texts. Lengths: x, y, z, OM, the known L, M, N and normeM. Forces: the known
// X, Y, Z, normeR, the known L, M, N and normeM. Unknowns and angles are left
// alone; a norm that is not given keeps its empty text (its value follows, so
// that it stays the norm of the same vector should it be given later).
void changer_echelle_etude(TGenreUnite genre, const PasUnite &pas);

// False when a step would take a scaled value of slots 1..nb_actions beyond
// the largest value a study file may hold (valeur_maxi_etude: the study saved
// could no longer be opened); the study is then left in its unit.
bool echelle_sans_debordement(TGenreUnite genre, const PasUnite &pas);
QString texte_debordement(TGenreUnite genre, const PasUnite &pas);

// The editing buffer by one step, as the editor rescales the action being
// entered: lengths saisie_x, y, z, OM; forces saisie_X, Y, Z, normeR; both the
// moment saisie_L, M, N, normeM. Angles are left alone.
void changer_echelle_saisie(TGenreUnite genre, const PasUnite &pas);

// During a change of reduction point with the new point being typed: the new
// point and the moved moment in the buffer (saisie_x, y, z, OM, L, M, N,
// normeM) follow a length step and are copied into slot 11.
void changer_echelle_point_transport(const PasUnite &pas);

// The moved action's resultant in slot 11 follows a force step: the known X,
// Y, Z and normeR, texts rewritten (an empty norm stays empty).
void changer_echelle_forces_transport(const PasUnite &pas);

// Every text of slots 1..nb_actions from its value at the current precision:
// x, y, z, OM, teta, phi; the components unless unknown; the norms and angles
// only when given (an empty text stays empty).
void reformater_etude();

// The same for the moved action of slot 11, whose components are rewritten
// only when they are numbers (its moment may be an expression of unknowns).
void reformater_transport();
