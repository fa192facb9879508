// The print settings "param.dat" (the two print scales) and the student's
// details "nom.dat", kept from one run to the next for the print panel. Each
// is a typed file with no header; the program writes one record, a reader
// takes the last one.
#pragma once

#include "study/erreurs.h"
#include "study/variables.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

constexpr int taille_fiche_param = 8;
constexpr int taille_fiche_eleve = 81;

struct TParametresImpression {
    std::int32_t facteur_horizontal = 0, facteur_vertical = 0;
};
struct TFicheEleve {
    QString nom_eleve, numero_tp, classe;
};

// What a missing or damaged file is rewritten with.
constexpr TParametresImpression parametres_par_defaut{25, 40};

// ---- the record codecs ----
QByteArray encoder_param(const TParametresImpression &fiche);
QByteArray encoder_eleve(const TFicheEleve &fiche);   // texts cut to 26
// The last record of a whole file; false when the file is empty, not a whole
// number of records or holds a length byte above 26.
bool decoder_param(const QByteArray &contenu, TParametresImpression &fiche);
bool decoder_eleve(const QByteArray &contenu, TFicheEleve &fiche);

// Rewrite the file with one record from the globals; throw ErreurES.
void ecrire_param();
void ecrire_nom();
// Set the globals from the file's last record. A file that is missing or cannot
// be read whole is rewritten with its defaults ({25, 40}; three empty texts),
// which the globals then take. A failure to rewrite it throws ErreurES.
void lire_param();
void lire_nom();
