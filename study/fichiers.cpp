// Study files. A file is decoded whole into a list of records before anything
// of the study changes, so that a short or damaged file leaves the tables as
// they were; the writers build the whole content first, then write and check
// every step, close included.
#include "fichiers.h"

#include "codec.h"
#include "ouverture.h"
#include "travail.h"
#include "study/composantes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Layout of TFicheAction.
constexpr int pos_localisation = 0;
constexpr int pos_dequoi = 2;
constexpr int pos_surquoi = 43;
constexpr int pos_pointr = 84;
constexpr int pos_paires = 86;
constexpr int taille_paire = 52;
constexpr int pos_valeur_paire = 42;   // after the text (41) and one pad byte
constexpr int pos_commentaire = 1022;
constexpr int pos_inconnues = 1105;
constexpr int nb_inconnues_fiche = 6;
constexpr int bourrage_final = 1;   // one pad byte ends the record

// Each field begins where the one before it ends: a string is its length byte
// and its characters, a pair its text, one pad byte and its 10-byte value.
static_assert(pos_dequoi == pos_localisation + 1 + longueur_lettre);
static_assert(pos_surquoi == pos_dequoi + 1 + longueur_nom);
static_assert(pos_pointr == pos_surquoi + 1 + longueur_nom);
static_assert(pos_paires == pos_pointr + 1 + longueur_lettre);
static_assert(pos_valeur_paire == 1 + longueur_texte + 1);
static_assert(taille_paire == pos_valeur_paire + taille_extended);
static_assert(pos_commentaire == pos_paires + nb_paires_fiche * taille_paire);
static_assert(pos_inconnues == pos_commentaire + 1 + longueur_commentaire);
static_assert(pos_inconnues + nb_inconnues_fiche + bourrage_final == taille_fiche_action);

constexpr std::array<TGrandeur, 6> composantes = {grX, grY, grZ, grL, grM, grN};

std::array<TInconnuesComposante *, 6> drapeaux()
{
    return {&inconnue_X, &inconnue_Y, &inconnue_Z, &inconnue_L, &inconnue_M, &inconnue_N};
}

// The code of the run-time error for a failed open of `nom`.
int code_ouverture(int e, const QString &nom, bool lecture)
{
    switch (e) {
    case ENOENT:
        return QFileInfo(nom).absoluteDir().exists() ? es_fichier_introuvable : es_chemin_introuvable;
    case ENOTDIR: case ENAMETOOLONG: return es_chemin_introuvable;
    case EMFILE: case ENFILE: return es_trop_de_fichiers;
    case EACCES: case EPERM: case EROFS: case EISDIR: case ETXTBSY: return es_acces_refuse;
    case ELOOP: return es_acces_refuse;   // a link that leads back to itself: no file
    default: return lecture ? es_lecture_au_dela_fin : es_ecriture_disque;
    }
}

constexpr qint64 taille_etude_maxi = qint64(nb_fiches_maxi) * taille_fiche_action;

// The bytes of "memo", the program's own file: a failure is a run-time error.
QByteArray contenu_du_memo()
{
    QByteArray contenu;
    if (const int code = lire_fichier_de_travail(nom_memo, taille_etude_maxi, contenu))
        throw ErreurES(code, nom_memo);
    return contenu;
}

// The error of a "memo" that is not a study: short (no header, a partial last
// record) or not made of valid records.
[[noreturn]] void memo_endommage(const QByteArray &contenu)
{
    const bool court = contenu.isEmpty()
                       || (contenu.size() <= taille_etude_maxi
                           && contenu.size() % taille_fiche_action != 0);
    throw ErreurES(court ? es_lecture_au_dela_fin : es_format_invalide, nom_memo);
}

// The bytes of "memo", which must be whole records: the header and at most
// ten actions.
QByteArray fiches_du_memo()
{
    const QByteArray contenu = contenu_du_memo();
    if (contenu.isEmpty() || contenu.size() % taille_fiche_action != 0
        || contenu.size() > taille_etude_maxi)
        memo_endommage(contenu);
    return contenu;
}

// The record of the action shown in the editor; the values come from the
// editing buffer, the flags from the component fields.
TFicheAction fiche_editeur(const ChampsEditeur &champs)
{
    TFicheAction f;
    f.localisation = borner(champs.localisation, longueur_lettre);
    f.dequoi = borner(champs.dequoi, longueur_nom);
    f.surquoi = borner(champs.surquoi, longueur_nom);
    f.pointr = borner(champs.pointr, longueur_lettre);
    for (int p = 0; p < nb_paires_fiche; ++p) {
        f.textes[p] = borner(champs.textes[ordre_fiche[p]], longueur_texte);
        f.valeurs[p] = *variable_saisie(ordre_fiche[p]);
    }
    f.commentaire = borner(champs.commentaire, longueur_commentaire);
    for (int i = 0; i < 6; ++i)
        f.inconnues[i] = texte_inconnu(champs.textes[composantes[i]], composantes[i]);
    return f;
}

} // namespace

TFicheAction fiche_entete()
{
    TFicheAction f;
    f.localisation = QStringLiteral(".");
    f.pointr = QStringLiteral(".");
    return f;
}

TFicheAction fiche_emplacement(int s)
{
    TFicheAction f;
    f.localisation = lettre_localisation[s];
    f.dequoi = nom_dequoi[s];
    f.surquoi = nom_surquoi[s];
    f.pointr = lettre_point_reduction[s];
    for (int p = 0; p < nb_paires_fiche; ++p) {
        f.textes[p] = textes_action[s][ordre_fiche[p]];
        f.valeurs[p] = valeurs_action[s][ordre_fiche[p]];
    }
    f.commentaire = commentaire_action[s];
    for (int i = 0; i < 6; ++i)
        f.inconnues[i] = composante_inconnue(s, composantes[i]);
    return f;
}

QByteArray encoder_fiche(const TFicheAction &f)
{
    QByteArray octets(taille_fiche_action, '\0');
    char *o = octets.data();
    encoder_chaine(f.localisation, longueur_lettre, o + pos_localisation);
    encoder_chaine(f.dequoi, longueur_nom, o + pos_dequoi);
    encoder_chaine(f.surquoi, longueur_nom, o + pos_surquoi);
    encoder_chaine(f.pointr, longueur_lettre, o + pos_pointr);
    for (int p = 0; p < nb_paires_fiche; ++p) {
        char *paire = o + pos_paires + taille_paire * p;
        encoder_chaine(f.textes[p], longueur_texte, paire);
        encoder_extended(f.valeurs[p], paire + pos_valeur_paire);
    }
    encoder_chaine(f.commentaire, longueur_commentaire, o + pos_commentaire);
    for (int i = 0; i < nb_inconnues_fiche; ++i)
        o[pos_inconnues + i] = f.inconnues[i] ? 1 : 0;
    return octets;
}

QByteArray encoder_emplacement(int s) { return encoder_fiche(fiche_emplacement(s)); }

QByteArray encoder_etude()
{
    QByteArray contenu = encoder_fiche(fiche_entete());
    // A study never holds more than ten actions; no file is written that the
    // readers would refuse.
    const int n = std::min<int>(nb_actions, nb_actions_maxi);
    for (int s = 1; s <= n; ++s)
        contenu += encoder_emplacement(s);
    return contenu;
}

bool decoder_fiche(const char *o, TFicheAction &f)
{
    TFicheAction lu;
    bool ok = decoder_chaine(o + pos_localisation, longueur_lettre, lu.localisation)
              && decoder_chaine(o + pos_dequoi, longueur_nom, lu.dequoi)
              && decoder_chaine(o + pos_surquoi, longueur_nom, lu.surquoi)
              && decoder_chaine(o + pos_pointr, longueur_lettre, lu.pointr)
              && decoder_chaine(o + pos_commentaire, longueur_commentaire, lu.commentaire);
    for (int p = 0; ok && p < nb_paires_fiche; ++p) {
        const char *paire = o + pos_paires + taille_paire * p;
        ok = decoder_chaine(paire, longueur_texte, lu.textes[p])
             && decoder_extended(paire + pos_valeur_paire, lu.valeurs[p]);
    }
    if (!ok)
        return false;
    for (int i = 0; i < nb_inconnues_fiche; ++i)
        lu.inconnues[i] = o[pos_inconnues + i] != 0;
    f = lu;
    return true;
}

bool decoder_etude(const QByteArray &contenu, std::vector<TFicheAction> &fiches)
{
    const qsizetype taille = contenu.size();
    if (taille == 0 || taille % taille_fiche_action != 0 || taille > taille_etude_maxi)
        return false;
    std::vector<TFicheAction> lues(std::size_t(taille / taille_fiche_action));
    for (std::size_t r = 0; r < lues.size(); ++r)
        if (!decoder_fiche(contenu.constData() + r * taille_fiche_action, lues[r]))
            return false;
    fiches = std::move(lues);
    return true;
}

void charger_emplacement(int s, const TFicheAction &f)
{
    lettre_localisation[s] = f.localisation;
    nom_dequoi[s] = f.dequoi;
    nom_surquoi[s] = f.surquoi;
    lettre_point_reduction[s] = f.pointr;
    for (int p = 0; p < nb_paires_fiche; ++p) {
        textes_action[s][ordre_fiche[p]] = f.textes[p];
        valeurs_action[s][ordre_fiche[p]] = f.valeurs[p];
    }
    commentaire_action[s] = f.commentaire;
    // The flags follow the texts, whatever the file's flag bytes say.
    const auto d = drapeaux();
    for (int i = 0; i < 6; ++i)
        (*d[i])[s] = composante_inconnue(s, composantes[i]);
}

bool valeurs_admises(const std::vector<TFicheAction> &fiches)
{
    for (const TFicheAction &f : fiches)
        for (Extended v : f.valeurs)
            if (!(std::fabs(v) <= valeur_maxi_etude))
                return false;
    return true;
}

bool autre_chose_qu_un_fichier(const QString &nom)
{
    struct stat etat;
    if (::stat(QFile::encodeName(nom).constData(), &etat) == 0)
        return !S_ISREG(etat.st_mode);
    return errno == ELOOP;
}

int lire_fichier(const QString &nom, qint64 maxi, QByteArray &contenu)
{
    // Opened without waiting, so that a named pipe never blocks the program,
    // and read only when it is a regular file: a pipe, a device or a folder
    // is no study.
    errno = 0;
    const int d = ::open(QFile::encodeName(nom).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (d < 0)
        return code_ouverture(errno, nom, true);
    struct stat etat;
    if (::fstat(d, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(d);
        return es_acces_refuse;
    }
    ::fcntl(d, F_SETFL, ::fcntl(d, F_GETFL) & ~O_NONBLOCK);
    std::FILE *f = ::fdopen(d, "rb");
    if (!f) {
        ::close(d);
        return es_lecture_au_dela_fin;
    }
    QByteArray lu(qsizetype(maxi + 1), '\0');
    qsizetype total = 0;
    while (total < lu.size()) {
        const std::size_t n = std::fread(lu.data() + total, 1, std::size_t(lu.size() - total), f);
        if (n == 0)
            break;
        total += qsizetype(n);
    }
    const bool erreur = std::ferror(f) != 0;
    if (std::fclose(f) != 0 || erreur)
        return es_lecture_au_dela_fin;
    lu.truncate(total);
    contenu = lu;
    return 0;
}

namespace {

// A whole file is written beside its target, synced, and put in its place only
// once complete: a failed save never spoils the file that was there, and a
// crash never leaves it half written. The folder is synced too, so that the
// new file is the one found after a power cut.
void ecrire_entier(const QString &nom, const QByteArray &contenu, bool sur_place_permis)
{
    // A device, a pipe or a folder is refused, never written into.
    if (autre_chose_qu_un_fichier(nom))
        throw ErreurES(es_acces_refuse, nom);
    QSaveFile f(nom);
    f.setDirectWriteFallback(sur_place_permis);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly)) {
        const int e = errno;
        throw ErreurES(code_ouverture(e ? e : EACCES, nom, false), nom);
    }
    if (f.write(contenu) != contenu.size()) {
        f.cancelWriting();
        throw ErreurES(es_ecriture_disque, nom);
    }
    if (!f.commit())
        throw ErreurES(es_ecriture_disque, nom);
    const QString dossier = QFileInfo(nom).absolutePath();
    const int d = ::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d >= 0) {
        ::fsync(d);
        ::close(d);
    }
}

void ecrire_etude(const QString &nom) { ecrire_fichier_de_travail(nom, encoder_etude()); }

} // namespace

// A writable file in a folder where nothing can be created is still saved.
void ecrire_fichier(const QString &nom, const QByteArray &contenu) { ecrire_entier(nom, contenu, true); }

void remplacer_fichier(const QString &nom, const QByteArray &contenu) { ecrire_entier(nom, contenu, false); }

void creer_memo() { ecrire_fichier_de_travail(nom_memo, encoder_fiche(fiche_entete())); }

void ecrire_memo() { ecrire_etude(nom_memo); }

void sauver_copie() { ecrire_etude(nom_copie); }

void completer_nom_etude(QString &nom)
{
    if (nom.isEmpty())
        nom = QStringLiteral("essai.dat");
    else if (!nom.endsWith(QLatin1String(".dat"), Qt::CaseSensitive))
        nom += QLatin1String(".dat");
}

void enregistrer_etude(QString &nom)
{
    completer_nom_etude(nom);
    ecrire_fichier(nom, encoder_etude());
}

void lire_memo()
{
    const QByteArray contenu = contenu_du_memo();
    EtudeLue lue;
    if (!decoder_etude(contenu, lue.fiches))
        memo_endommage(contenu);
    if (!valeurs_admises(lue.fiches))
        throw ErreurES(es_format_invalide, nom_memo);
    lue.resultat = lecture_reussie;
    charger_etude_lue(lue);
}

bool ajouter_action(const ChampsEditeur &champs)
{
    QByteArray memo = fiches_du_memo();
    const int n = int(memo.size() / taille_fiche_action);   // the header counts: the new action is number n
    if (n > nb_actions_maxi)
        return false;
    const TFicheAction f = fiche_editeur(champs);
    memo += encoder_fiche(f);
    ecrire_fichier_de_travail(nom_memo, memo);
    charger_emplacement(n, f);
    nb_actions = std::uint8_t(n);
    return true;
}

bool remplacer_action(const ChampsEditeur &champs)
{
    const int k = action_choisie;
    if (k < 1 || k > nb_actions || k > nb_actions_maxi)
        return false;
    QByteArray memo = fiches_du_memo();
    if (k >= memo.size() / taille_fiche_action)
        throw ErreurES(es_lecture_au_dela_fin, nom_memo);
    const TFicheAction f = fiche_editeur(champs);
    memo.replace(qsizetype(k) * taille_fiche_action, taille_fiche_action, encoder_fiche(f));
    ecrire_fichier_de_travail(nom_memo, memo);
    charger_emplacement(k, f);
    return true;
}
