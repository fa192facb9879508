#include "ouverture.h"

#include "travail.h"

#include <QFileInfo>

namespace {
constexpr qint64 taille_etude_maxi = qint64(nb_fiches_maxi) * taille_fiche_action;

// The outcome of a read: a whole, valid study whose values the program can
// show, read back and sum, or why not.
EtudeLue etude_lue(int code, const QByteArray &contenu)
{
    EtudeLue e;
    e.code = code;
    if (e.code != 0) {
        e.resultat = fichier_illisible;
        return e;
    }
    if (!decoder_etude(contenu, e.fiches) || !valeurs_admises(e.fiches)) {
        e.fiches.clear();
        e.resultat = fichier_endommage;
        return e;
    }
    e.resultat = lecture_reussie;
    return e;
}
} // namespace

EtudeLue lire_fichier_etude(const QString &nom)
{
    QByteArray contenu;
    const int code = lire_fichier(nom, taille_etude_maxi, contenu);
    return etude_lue(code, contenu);
}

EtudeLue lire_copie()
{
    QByteArray contenu;
    const int code = lire_fichier_de_travail(nom_copie, taille_etude_maxi, contenu);
    return etude_lue(code, contenu);
}

void charger_etude_lue(const EtudeLue &etude)
{
    // An empty list must stop here: n - 1 would be -1, stored as 255 actions.
    if (etude.resultat != lecture_reussie || etude.fiches.empty())
        return;
    const int n = int(etude.fiches.size());
    for (int r = 0; r < n && r < nb_emplacements; ++r)
        charger_emplacement(r, etude.fiches[std::size_t(r)]);
    // Record 0 is the header: four records fill slots 0 to 3 and give three actions.
    nb_actions = std::uint8_t(n - 1);
}

QString nom_avec_extension(const QString &nom)
{
    if (nom.isEmpty() || !QFileInfo(nom).suffix().isEmpty())
        return nom;
    const QString avec = nom + QStringLiteral(".dat");
    // The dialog lists what there is: a name without extension chosen there
    // opens as it is (and is refused when it is not a study file). A folder
    // of that name is one the dialog opens, never the file chosen.
    if (!QFileInfo::exists(avec) && QFileInfo::exists(nom) && !QFileInfo(nom).isDir())
        return nom;
    return avec;
}

QString legende_operation_impossible() { return QStringLiteral(" Opération impossible "); }

QString texte_fichier_endommage() { return QStringLiteral("Fichier non conforme ou endommagé"); }

namespace {
QString texte_pas_un_fichier() { return QStringLiteral("ce n'est pas un fichier"); }
} // namespace

QString texte_fichier_non_enregistrable(const QString &nom)
{
    return QStringLiteral("Le fichier \"%1\" ne peut pas être enregistré : %2")
        .arg(QFileInfo(nom).fileName(), texte_pas_un_fichier());
}

QString texte_fichier_illisible(const QString &nom, int code)
{
    QString cause;
    switch (code) {
    case es_fichier_introuvable: cause = QStringLiteral("il n'existe pas"); break;
    case es_chemin_introuvable: cause = QStringLiteral("son dossier n'existe pas"); break;
    case es_acces_refuse:
        cause = autre_chose_qu_un_fichier(nom) ? texte_pas_un_fichier() : QStringLiteral("accès refusé");
        break;
    default: cause = QStringLiteral("erreur de lecture %1").arg(code); break;
    }
    return QStringLiteral("Le fichier \"%1\" ne peut pas être lu : %2")
        .arg(QFileInfo(nom).fileName(), cause);
}
