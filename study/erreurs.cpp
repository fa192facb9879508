/*
 * Turns the run-time code held by an ErreurES into a French cause and joins it with the number and
 * the file name.
 */
#include "erreurs.h"

QString ErreurES::message() const
{
    QString cause;
    switch (code) {
    case es_fichier_introuvable: cause = QStringLiteral("fichier introuvable"); break;
    case es_chemin_introuvable: cause = QStringLiteral("chemin introuvable"); break;
    case es_trop_de_fichiers: cause = QStringLiteral("trop de fichiers ouverts"); break;
    case es_acces_refuse: cause = QStringLiteral("accès refusé"); break;
    case es_lecture_au_dela_fin: cause = QStringLiteral("lecture au-delà de la fin du fichier"); break;
    case es_ecriture_disque: cause = QStringLiteral("erreur d'écriture sur le disque"); break;
    case es_fichier_non_ouvert: cause = QStringLiteral("fichier non ouvert"); break;
    case es_format_invalide: cause = QStringLiteral("contenu non conforme ou endommagé"); break;
    default: cause = QStringLiteral("erreur d'entrée/sortie"); break;
    }
    // The name and the cause go in through one arg call, so a file name that contains %3 is shown
    // as it is.
    return QStringLiteral("Erreur d'E/S %1 sur le fichier \"%2\" : %3.").arg(code).arg(fichier, cause);
}
