// Study files. A file is decoded whole into a list of records before anything
// of the study changes, so that a short or damaged file leaves the tables as
// they were; the writers build the whole content first, then write and check
// every step, close included.
#include "fichiers.h"

#include "codec.h"
#include "ouverture.h"
#include "study/composantes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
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

const QString nom_memo = QStringLiteral("memo");
const QString nom_copie = QStringLiteral("sauver.dat");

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
    default: return lecture ? es_lecture_au_dela_fin : es_ecriture_disque;
    }
}

std::FILE *ouvrir(const QString &nom, const char *mode)
{
    errno = 0;
    return std::fopen(QFile::encodeName(nom).constData(), mode);
}

// Writes, flushes and closes, throwing on the first failure.
void ecrire_et_fermer(std::FILE *f, const QString &nom, qint64 position, const QByteArray &contenu)
{
    bool ok = position == 0 || std::fseek(f, long(position), SEEK_SET) == 0;
    ok = ok && std::fwrite(contenu.constData(), 1, std::size_t(contenu.size()), f)
                   == std::size_t(contenu.size());
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok)
        throw ErreurES(es_ecriture_disque, nom);
}

constexpr qint64 taille_etude_maxi = qint64(nb_fiches_maxi) * taille_fiche_action;

// The bytes of "memo", the program's own file: a failure is a run-time error.
QByteArray contenu_du_memo()
{
    QByteArray contenu;
    if (const int code = lire_fichier(nom_memo, taille_etude_maxi, contenu))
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

// Number of whole records of "memo", which must hold the header and at most
// ten actions.
int fiches_du_memo()
{
    const QByteArray contenu = contenu_du_memo();
    if (contenu.isEmpty() || contenu.size() % taille_fiche_action != 0
        || contenu.size() > taille_etude_maxi)
        memo_endommage(contenu);
    return int(contenu.size() / taille_fiche_action);
}

void ecrire_etude(const QString &nom) { ecrire_fichier(nom, encoder_etude()); }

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
    const auto d = drapeaux();
    for (int i = 0; i < 6; ++i)
        (*d[i])[s] = f.inconnues[i];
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

// A whole file is written beside its target and put in its place only once
// complete, so a failed save never spoils the study that was there.
void ecrire_fichier(const QString &nom, const QByteArray &contenu)
{
    const QFileInfo info(nom);
    if (info.exists() && !info.isFile()) {
        // A device or the like: written in place, never replaced. Opened
        // without waiting: a named pipe that nobody reads is an error, not a
        // program that hangs.
        errno = 0;
        const int fd = ::open(QFile::encodeName(nom).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            throw ErreurES(code_ouverture(errno, nom, false), nom);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        std::FILE *d = ::fdopen(fd, "wb");
        if (!d) {
            ::close(fd);
            throw ErreurES(es_ecriture_disque, nom);
        }
        ecrire_et_fermer(d, nom, 0, contenu);
        return;
    }
    QSaveFile f(nom);
    // A writable file in a folder where nothing can be created is still saved.
    f.setDirectWriteFallback(true);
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
}

void ecrire_dans_fichier(const QString &nom, qint64 position, const QByteArray &contenu)
{
    std::FILE *f = ouvrir(nom, "r+b");
    if (!f)
        throw ErreurES(code_ouverture(errno, nom, true), nom);
    ecrire_et_fermer(f, nom, position, contenu);
}

void creer_memo() { ecrire_fichier(nom_memo, encoder_fiche(fiche_entete())); }

void ecrire_memo() { ecrire_etude(nom_memo); }

void sauver_copie() { ecrire_etude(nom_copie); }

void enregistrer_etude(QString &nom)
{
    if (nom.isEmpty())
        nom = QStringLiteral("essai.dat");
    else if (!nom.endsWith(QLatin1String(".dat"), Qt::CaseSensitive))
        nom += QLatin1String(".dat");
    ecrire_etude(nom);
}

void lire_memo()
{
    const QByteArray contenu = contenu_du_memo();
    EtudeLue lue;
    if (!decoder_etude(contenu, lue.fiches))
        memo_endommage(contenu);
    lue.resultat = lecture_reussie;
    charger_etude_lue(lue);
}

bool ajouter_action(const ChampsEditeur &champs)
{
    const int n = fiches_du_memo();   // the header counts: the new action is number n
    if (n > nb_actions_maxi)
        return false;
    const TFicheAction f = fiche_editeur(champs);
    ecrire_dans_fichier(nom_memo, qint64(n) * taille_fiche_action, encoder_fiche(f));
    charger_emplacement(n, f);
    nb_actions = std::uint8_t(n);
    return true;
}

bool remplacer_action(const ChampsEditeur &champs)
{
    const int k = action_choisie;
    if (k < 1 || k > nb_actions || k > nb_actions_maxi)
        return false;
    if (k >= fiches_du_memo())
        throw ErreurES(es_lecture_au_dela_fin, nom_memo);
    const TFicheAction f = fiche_editeur(champs);
    ecrire_dans_fichier(nom_memo, qint64(k) * taille_fiche_action, encoder_fiche(f));
    charger_emplacement(k, f);
    return true;
}
