// Study files: typed files of 1112-byte records (TFicheAction), record 0 the
// blank header, record k action k; the working file "memo", the snapshot
// "sauver.dat" and the user's *.dat files. Every routine opens its file, does
// its work and closes it; a failed operation throws ErreurES. "memo" and
// "sauver.dat" go through the work files' layer (study/travail.h).
#pragma once

#include "study/erreurs.h"
#include "study/variables.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

constexpr int taille_fiche_action = 1112;
constexpr int nb_paires_fiche = 18;
// The header and at most ten actions: the program never writes more.
constexpr int nb_fiches_maxi = nb_actions_maxi + 1;

// The largest magnitude of a value in a study file that is opened. Far above
// what the program makes itself (12 typed digits, moved by at most 10^6 by the
// units, products of two such values in the equations), and low enough that
// the equations' sums of lever arm × force over ten actions stay finite, in
// extended precision and in the double precision of the linear systems.
constexpr Extended valeur_maxi_etude = 1e100L;

// The quantity of each text/value pair p of a record.
constexpr std::array<TGrandeur, nb_paires_fiche> ordre_fiche = {
    grx, gry, grz, grOM, grTeta, grPhi,
    grX, grY, grZ, grNormeR, grTetaR, grPhiR,
    grL, grM, grN, grNormeM, grTetaM, grPhiM,
};

// One record as it is held in memory while a file is built or decoded.
struct TFicheAction {
    QString localisation, dequoi, surquoi, pointr;
    std::array<QString, nb_paires_fiche> textes{};   // pair p: quantity ordre_fiche[p]
    std::array<Extended, nb_paires_fiche> valeurs{};
    QString commentaire;
    std::array<bool, 6> inconnues{};                 // X, Y, Z, L, M, N
};

// ---- the record codec, without any file ----
// The blank header: both letters ".", everything else empty, zero or False.
TFicheAction fiche_entete();
// The record of slot s; its flags follow the texts of X..N (a text that begins
// with the component's capital letter), not the in-memory flags.
TFicheAction fiche_emplacement(int s);
// The 1112 bytes of a record; texts longer than their field are cut.
QByteArray encoder_fiche(const TFicheAction &fiche);
QByteArray encoder_emplacement(int s);
// The bytes of a whole study: the header, then slots 1..nb_actions.
QByteArray encoder_etude();
// Decodes the 1112 bytes at `octets`; false when a length byte exceeds its
// field's size or a value is not a finite number.
bool decoder_fiche(const char *octets, TFicheAction &fiche);
// Decodes a whole study file into `fiches` (record r in fiches[r]); false,
// fiches unspecified, unless it is 1 to 11 whole, valid records.
bool decoder_etude(const QByteArray &contenu, std::vector<TFicheAction> &fiches);
// No value of the records beyond valeur_maxi_etude: what the readers of a
// study, "memo" included, take in.
bool valeurs_admises(const std::vector<TFicheAction> &fiches);
// Record into slot s: letters, solids, the 18 texts and values, the comment;
// the six in-memory flags follow the texts, as the writers store them, so a
// study's flag bytes that say otherwise never make memory and "memo" differ.
void charger_emplacement(int s, const TFicheAction &fiche);

// ---- file access shared by the work files ----
// Reads the file whole, keeping at most maxi + 1 bytes (so a longer file shows
// as longer). 0 when it was read, otherwise the run-time code of the failure.
int lire_fichier(const QString &nom, qint64 maxi, QByteArray &contenu);
// True when the name exists as something that is not a regular file: a
// folder, a named pipe, a device, a symbolic link that leads back to itself.
// Such a name is never read nor written into.
bool autre_chose_qu_un_fichier(const QString &nom);
// Writes `contenu` as the whole file: beside it first, synced, then in its
// place, so that the file is never seen half written; throws ErreurES. A
// regular file in a folder where nothing can be created is written in place.
void ecrire_fichier(const QString &nom, const QByteArray &contenu);
// The same, never in place: a folder where nothing can be created refuses it.
void remplacer_fichier(const QString &nom, const QByteArray &contenu);

// What the editor shows of the action being entered, for ajouter_action and
// remplacer_action: the field texts (the values come from the editing buffer).
struct ChampsEditeur {
    QString localisation, dequoi, surquoi, pointr;
    TTextesAction textes;   // indexed by TGrandeur, grInutilisee unused
    QString commentaire;
};

void creer_memo();
void ecrire_memo();
void sauver_copie();
// "" becomes "essai.dat"; a name not ending in ".dat" (case-sensitive) gets
// ".dat" appended.
void completer_nom_etude(QString &nom);
// Writes the study under the completed name; the variable keeps that name.
void enregistrer_etude(QString &nom);
// Loads the tables from "memo" (the state last written, also while a command
// keeps it in memory); a missing, unreadable or damaged "memo", or one with a
// value beyond valeur_maxi_etude, throws ErreurES and leaves the tables as
// they were. Study files are opened by lire_fichier_etude (study/ouverture.h).
void lire_memo();

// Both return false, and change nothing, when the action would not be one of
// actions 1..10: no eleventh action, never the header record.
bool ajouter_action(const ChampsEditeur &champs);
bool remplacer_action(const ChampsEditeur &champs);
