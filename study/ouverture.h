// Opening a study file: the file is read whole and decoded first, so that a
// file that is missing, unreadable or damaged changes nothing of the study in
// memory, of its display or of "memo"; only then is the study reset and the
// file's records put in the tables. A value beyond valeur_maxi_etude makes the
// file a damaged one.
#pragma once

#include "study/fichiers.h"

#include <QString>
#include <vector>

// Outcome of reading a study file: the study is replaced only by a whole,
// valid file.
enum ResultatLecture { lecture_reussie, fichier_illisible, fichier_endommage };

struct EtudeLue {
    ResultatLecture resultat = fichier_illisible;
    int code = 0;                      // run-time code when unreadable
    std::vector<TFicheAction> fiches;  // record r for slot r, when read
};

EtudeLue lire_fichier_etude(const QString &nom);
// The snapshot "sauver.dat" as the work files hold it.
EtudeLue lire_copie();
// Slots 0..n-1 from the n records and nb_actions = n - 1; the other slots keep
// what they held.
void charger_etude_lue(const EtudeLue &etude);

// The dialogs' default extension: a chosen name without one gets ".dat",
// unless only the name as it stands exists.
QString nom_avec_extension(const QString &nom);

// The messages of a refused file, under one caption.
QString legende_operation_impossible();
QString texte_fichier_endommage();
// Says why: missing, its folder missing, not a regular file (a folder, a pipe,
// a device, a link that leads back to itself), access refused, other read error.
QString texte_fichier_illisible(const QString &nom, int code);
// A study is never saved into what is not a regular file.
QString texte_fichier_non_enregistrable(const QString &nom);
