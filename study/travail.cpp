#include "travail.h"

#include "erreurs.h"
#include "fichiers.h"

#include <QDir>
#include <QFile>
#include <map>
#include <optional>

namespace {

// The work files' contents when the folder cannot hold them.
bool g_en_memoire = false;
std::map<QString, QByteArray> g_images;

int g_commandes = 0;   // commands under way, nested
// "memo" as the program last wrote it while the file does not hold it: kept
// for the end of the command, or after a write that failed, so that its
// readers always see the study as last written.
std::optional<QByteArray> g_memo;
bool g_memo_ecrit = false;   // written by the command under way

// A command that leaves the study as "memo" already holds it does not write
// it again: reading it back costs far less than a synced write. A command
// whose write failed keeps its "memo" for its readers and the next command;
// a write outside any command leaves the file as the only "memo".
void poser_memo(bool garder_si_echec)
{
    QByteArray sur_disque;
    try {
        if (lire_fichier(nom_memo, g_memo->size(), sur_disque) != 0 || sur_disque != *g_memo)
            remplacer_fichier(nom_memo, *g_memo);
    } catch (const ErreurES &) {
        if (!garder_si_echec)
            g_memo.reset();
        throw;
    }
    g_memo.reset();
}

} // namespace

bool ouvrir_dossier_de_travail()
{
    g_en_memoire = false;
    g_images.clear();
    g_memo.reset();
    g_memo_ecrit = false;
    const QByteArray vide = encoder_fiche(fiche_entete());
    // Written whatever it holds: a "memo" left by an earlier run says nothing
    // of whether the folder takes a new one.
    try {
        remplacer_fichier(nom_memo, vide);
        return true;
    } catch (const ErreurES &) {
        g_en_memoire = true;
        g_images[nom_memo] = vide;
        return false;
    }
}

bool fichiers_de_travail_en_memoire() { return g_en_memoire; }

QString texte_dossier_de_travail_refuse()
{
    return QStringLiteral("Le dossier de travail \"%1\" ne peut pas recevoir les fichiers de travail du programme "
                          "(\"memo\", \"sauver.dat\", \"param.dat\", \"nom.dat\", \"visu.bmp\") : ils sont gardés en "
                          "mémoire jusqu'à la fin du programme. Pour conserver votre étude, enregistrez-la dans un "
                          "dossier où vous pouvez écrire.")
        .arg(QDir::toNativeSeparators(QDir::currentPath()));
}

QString legende_dossier_de_travail_refuse() { return QStringLiteral(" Fichiers de travail "); }

int lire_fichier_de_travail(const QString &nom, qint64 maxi, QByteArray &contenu)
{
    const QByteArray *image = nullptr;
    if (g_en_memoire) {
        const auto i = g_images.find(nom);
        if (i != g_images.end())
            image = &i->second;
    } else if (nom == nom_memo && g_memo) {
        image = &*g_memo;
    }
    // A work file not written in this run is read from the folder.
    if (!image)
        return lire_fichier(nom, maxi, contenu);
    contenu = image->left(qsizetype(maxi + 1));
    return 0;
}

void ecrire_fichier_de_travail(const QString &nom, const QByteArray &contenu)
{
    if (g_en_memoire) {
        g_images[nom] = contenu;
    } else if (nom != nom_memo) {
        remplacer_fichier(nom, contenu);
    } else {
        g_memo = contenu;
        if (g_commandes > 0)
            g_memo_ecrit = true;
        else
            poser_memo(false);
    }
}

void finir_fichiers_de_travail()
{
    if (!g_en_memoire && g_memo) {
        g_memo_ecrit = false;
        poser_memo(true);
    }
}

CommandeFichiers::CommandeFichiers()
{
    if (g_commandes++ == 0)
        g_memo_ecrit = false;
}

void CommandeFichiers::terminer()
{
    terminee_ = true;
    if (g_commandes != 1 || !g_memo_ecrit)
        return;
    g_memo_ecrit = false;
    if (g_memo)
        poser_memo(true);
}

CommandeFichiers::~CommandeFichiers()
{
    if (!terminee_ && g_commandes == 1 && g_memo_ecrit && g_memo) {
        // The state of the last write before the error, as if each write had
        // gone to disk at once; the error already under way is the one said.
        g_memo_ecrit = false;
        try {
            poser_memo(true);
        } catch (const ErreurES &) {
        }
    }
    --g_commandes;
}
