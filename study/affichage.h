// Number display: every value that the program shows is written in general
// format with as many significant digits as its integer part needs plus the
// decimals of the display precision, with a decimal comma whatever the locale.
// preparer_affichage prepares one value for that rule, cleans near-zero values
// out of the editing buffer and warns about values too large for their field.
#pragma once

#include "study/variables.h"

#include <QString>
#include <vector>

// Groups of the range check of the editing buffer.
enum GroupePlage { plage_point, plage_resultante, plage_moment, plage_normes };

// What the formatter asks of the windows when a value is out of range: show
// " Changez d'unité " under the caption with the warning icon and OK, then move
// the focus (the group's panel first where it has one, then each field whose
// value equals the argument, the last keeping it). The editor implements it.
class AvertisseurPlage {
public:
    virtual ~AvertisseurPlage() = default;
    virtual void avertir_plage(GroupePlage groupe, const QString &legende,
                               const std::vector<TGrandeur> &champs) = 0;
};
// The sink in use (none: the warnings are dropped, as in tests of pure numbers).
void definir_avertisseur_plage(AvertisseurPlage *a);
AvertisseurPlage *avertisseur_plage();

// The text of the range warning, " Changez d'unité ".
QString texte_avertissement_plage();

// The shared routine through which a value passes before it is shown.
void preparer_affichage(Extended v);

// The display text of w, built right after preparer_affichage(w): general
// format with longueur_entiere + precision_affichage significant digits.
QString texte_affichage(Extended w);

// preparer_affichage(v) then texte_affichage(v), the usual pair. v is read
// again after the preparation, so a buffer variable cleaned to 0 shows "0"
// while a table value equal to it keeps its own text.
QString afficher_valeur(const Extended &v);

// General format with the given number of significant digits (clamped to
// 1..18) and at least four exponent digits should an exponent appear, decimal
// comma. The value is first written exactly to 18 significant digits, then
// that decimal is rounded half away from zero, so 2.675 at 3 digits is 2,68.
// Fixed notation when the rounded value has at most that many integer digits
// and a magnitude of at least 0.00001, else d,dddE-0007. Minus zero, and a
// value that is not a finite number, show "0". Next to the largest value the
// last digit is rounded down, so that every text names a number lire_nombre
// reads back.
QString format_general(Extended v, int chiffres);

// Reads a number typed with a decimal comma (a "." is accepted as well, and
// the exponent of the formatter's own scientific texts). Blanks around it are
// ignored. False when the text is not a finite number; v is then unchanged. A
// text below the smallest normal value reads as the subnormal value (or 0).
bool lire_nombre(const QString &texte, Extended &v);
