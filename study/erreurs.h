// Run-time I/O error: a failed open, read, write or close of a work file ends
// the command under way; the windows show it in one French error box at the
// edge of the event handler. The codes are the classic run-time ones.
#pragma once

#include <QString>
#include <stdexcept>

enum CodeErreurES : int {
    es_fichier_introuvable = 2,
    es_chemin_introuvable = 3,
    es_trop_de_fichiers = 4,
    es_acces_refuse = 5,
    es_lecture_au_dela_fin = 100,
    es_ecriture_disque = 101,
    es_fichier_non_ouvert = 103,
    es_format_invalide = 106,   // the bytes are not those of the file's records
};

struct ErreurES : std::runtime_error {
    int code;
    QString fichier;
    ErreurES(int c, const QString &f)
        : std::runtime_error("erreur d'entrée/sortie"), code(c), fichier(f) {}
    // The French text of the error box.
    QString message() const;
};
