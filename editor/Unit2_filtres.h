// Key filters of the entry fields: what a typed character does to a field,
// judged on the text as it would be after the key (at the caret, over the
// selection), so that no key and no paste can make a malformed number. The
// two routines at the end read an edit field and apply a verdict to it; the
// windows move the focus and show the messages. The main window's point fields,
// the picker's and the gear panel's use them too.
#pragma once

#include <QChar>
#include <QString>

enum class GenreFiltre {
    nombre_signe,      // an optional leading "-", digits, one decimal comma
    nombre_non_signe,  // the same without the sign (a length)
    texte,             // a name or a comment: every character a study file stores
    lettre,            // one letter, x y z reserved
};

constexpr QChar touche_entree = QChar(13);
constexpr QChar touche_echap = QChar(27);
constexpr QChar touche_retour = QChar(8);

// The field as the filter sees it.
struct ChampFiltre {
    QString texte;
    int curseur = 0;            // caret, 0..length
    int debut_selection = -1;   // -1: no selection
    int longueur_selection = 0;
};

struct ReponseFiltre {
    bool acceptee = false;      // the character goes into the field
    QChar caractere;            // the character given ("." becomes ",")
    bool vider_avant = false;   // the field is emptied first ("-" restarts a number, a letter replaces)
    bool trop_long = false;     // the field is full: the length message is shown
    bool lettre_reservee = false; // x, y or z in a letter field
    bool non_enregistrable = false; // a text field: a character its study file cannot store
    QString texte_apres;        // the field's text once the verdict is applied
};

// The verdict for one typed character in a field of the given kind and limit.
// Enter and Esc are never inserted; their other effects are the caller's.
ReponseFiltre filtrer_touche(GenreFiltre genre, int limite, const ChampFiltre &champ, QChar c);

// True when pasting texte_colle over the selection gives a text that typing
// could have given (a well-formed number, one letter, a text within its limit).
// a_inserer receives what to insert ("." as ",", a letter in upper case); a
// letter field's paste replaces its whole text.
bool collage_accepte(GenreFiltre genre, int limite, const ChampFiltre &champ,
                     const QString &texte_colle, QString *a_inserer = nullptr);

// A pasted text for a name or a comment: composed as typing composes it,
// without the printable characters a study file cannot store, which typing
// would have refused one by one; `retires` tells whether any was left out.
QString collage_enregistrable(const QString &texte_colle, bool &retires);

// A number as typing leaves it: "-", "5", "-0,", "12,5"; not ",5", "3-5", "00".
bool nombre_bien_forme(const QString &texte, bool signe);

// x, y and z name the axes.
bool lettre_est_reservee(QChar c);
bool est_lettre(QChar c); // A..Z, a..z only

class TEdit;

// An edit field as the filter sees it: its text, caret and selection.
ChampFiltre etat_filtre(const TEdit *e);
// A key's verdict applied to its field: refused, the key is dropped; taken,
// the field is emptied first when the verdict says so.
void appliquer_verdict(const ReponseFiltre &r, TEdit *champ, QChar &key);
