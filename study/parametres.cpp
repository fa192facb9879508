/*
 * Converts the print scales and the student's texts between the globals and fixed-size records,
 * each set in its own work file. The writers encode the globals into a single record that replaces
 * the whole content, held in memory when the working folder refuses files. The readers decode into
 * a local record and set the globals last, so an error thrown while rewriting the defaults leaves
 * them as they were.
 */
#include "parametres.h"

#include "codec.h"
#include "fichiers.h"
#include "travail.h"

namespace {

const QString nom_param = QStringLiteral("param.dat");
const QString nom_eleve_fichier = QStringLiteral("nom.dat");

// More than the program ever writes; a bigger file is not read whole.
constexpr qint64 taille_lue_maxi = 64 * 1024;

// The last of the whole records of `contenu`, or nullptr when it holds none or
// ends with a partial one.
const char *derniere_fiche(const QByteArray &contenu, int taille)
{
    // The read keeps at most 65537 bytes, so a longer file still shows as too big here.
    if (contenu.isEmpty() || contenu.size() % taille != 0 || contenu.size() > taille_lue_maxi)
        return nullptr;
    // With 24 bytes and records of 8, this is byte 16. The pointer is into contenu and holds only
    // while that array lives unchanged.
    return contenu.constData() + contenu.size() - taille;
}

} // namespace

QByteArray encoder_param(const TParametresImpression &f)
{
    QByteArray octets(taille_fiche_param, '\0');
    encoder_entier32(f.facteur_horizontal, octets.data());
    encoder_entier32(f.facteur_vertical, octets.data() + 4);
    return octets;
}

QByteArray encoder_eleve(const TFicheEleve &f)
{
    QByteArray octets(taille_fiche_eleve, '\0');
    encoder_chaine(f.nom_eleve, longueur_eleve, octets.data());
    // Each text takes 27 bytes, its length byte and 26 characters, so the three begin at 0, 27 and
    // 54 and fill the 81.
    encoder_chaine(f.numero_tp, longueur_eleve, octets.data() + 27);
    encoder_chaine(f.classe, longueur_eleve, octets.data() + 54);
    return octets;
}

bool decoder_param(const QByteArray &contenu, TParametresImpression &f)
{
    const char *o = derniere_fiche(contenu, taille_fiche_param);
    if (!o)
        return false;
    f.facteur_horizontal = decoder_entier32(o);
    f.facteur_vertical = decoder_entier32(o + 4);
    return true;
}

bool decoder_eleve(const QByteArray &contenu, TFicheEleve &f)
{
    const char *o = derniere_fiche(contenu, taille_fiche_eleve);
    // Decoded apart, so that a bad length byte in the last text leaves f untouched.
    TFicheEleve lu;
    if (!o || !decoder_chaine(o, longueur_eleve, lu.nom_eleve)
        || !decoder_chaine(o + 27, longueur_eleve, lu.numero_tp)
        || !decoder_chaine(o + 54, longueur_eleve, lu.classe))
        return false;
    f = lu;
    return true;
}

void ecrire_param()
{
    ecrire_fichier_de_travail(nom_param, encoder_param({facteur_horizontal, facteur_vertical}));
}

void ecrire_nom()
{
    ecrire_fichier_de_travail(nom_eleve_fichier, encoder_eleve({nom_eleve, numero_tp, classe}));
}

void lire_param()
{
    QByteArray contenu;
    TParametresImpression f;
    // Every read error counts alike, refused access as well as a missing file.
    if (lire_fichier_de_travail(nom_param, taille_lue_maxi, contenu) != 0 || !decoder_param(contenu, f)) {
        f = parametres_par_defaut;
        ecrire_fichier_de_travail(nom_param, encoder_param(f));
    }
    facteur_horizontal = f.facteur_horizontal;
    facteur_vertical = f.facteur_vertical;
}

void lire_nom()
{
    QByteArray contenu;
    TFicheEleve f;
    if (lire_fichier_de_travail(nom_eleve_fichier, taille_lue_maxi, contenu) != 0 || !decoder_eleve(contenu, f)) {
        f = TFicheEleve{};
        ecrire_fichier_de_travail(nom_eleve_fichier, encoder_eleve(f));
    }
    nom_eleve = f.nom_eleve;
    numero_tp = f.numero_tp;
    classe = f.classe;
}
