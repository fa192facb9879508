// Study files: typed files of 1112-byte records (TFicheAction), record 0 the
// blank header, record k action k; the working file "memo", the snapshot
// "sauver.dat" and the user's *.dat files. Every routine opens its file, does
// its work and closes it; a failed operation throws ErreurES.
#pragma once

#include "study/erreurs.h"
#include "study/variables.h"

#include <QByteArray>
#include <QString>

constexpr int taille_fiche_action = 1112;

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
void enregistrer_etude(QString &nom);
void lire_memo();

// Outcome of reading a study file: the study is replaced only by a whole,
// valid file.
enum ResultatLecture { lecture_reussie, fichier_illisible, fichier_endommage };
ResultatLecture lire_etude(const QString &nom);

void ajouter_action(const ChampsEditeur &champs);
void remplacer_action(const ChampsEditeur &champs);
