// The program's work files in the current folder: "memo", "sauver.dat",
// "param.dat" and "nom.dat". Every write goes to a file beside its target,
// synced, then put in its place: a work file is never seen half written, not
// even after a crash. While a command runs, "memo" is kept in memory and
// written once, when the command ends; its readers see the state last written
// all the same. A folder that cannot hold the work files is found at start,
// and they are then kept in memory until the program ends (the picture
// "visu.bmp" with them).
#pragma once

#include <QByteArray>
#include <QString>

inline const QString nom_memo = QStringLiteral("memo");
inline const QString nom_copie = QStringLiteral("sauver.dat");

// At the program's start, before its first reset: forgets what an earlier
// start kept and writes "memo" with the blank header. False when the current
// folder cannot hold it (a folder where nothing can be created, a "memo" that
// is a pipe, a device or a folder): the work files are then kept in memory.
bool ouvrir_dossier_de_travail();
bool fichiers_de_travail_en_memoire();
// Said once when the work files are kept in memory: it names the folder.
QString texte_dossier_de_travail_refuse();
QString legende_dossier_de_travail_refuse();

// As lire_fichier and ecrire_fichier (study/fichiers.h), for a work file.
int lire_fichier_de_travail(const QString &nom, qint64 maxi, QByteArray &contenu);
void ecrire_fichier_de_travail(const QString &nom, const QByteArray &contenu);

// When the program ends: a "memo" whose write failed is put in place, so
// that the folder keeps the study last shown once it can hold it again;
// throws ErreurES when it still cannot.
void finir_fichiers_de_travail();

// One command of the user, from its first handler to its end. Only the
// outermost one writes: terminer() puts "memo" on disk when it changed, and
// throws ErreurES when it cannot. A command cut short by an error writes in
// its destructor what it had kept, and drops a second error.
class CommandeFichiers {
public:
    CommandeFichiers();
    ~CommandeFichiers();
    CommandeFichiers(const CommandeFichiers &) = delete;
    CommandeFichiers &operator=(const CommandeFichiers &) = delete;
    void terminer();
private:
    bool terminee_ = false;
};
