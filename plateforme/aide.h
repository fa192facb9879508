// Help: the program names a help file and asks for its contents or a context
// number; our own small help window shows the pages of the Qt resources
// (aide/sommaire.html, aide/contexte-<n>.html).
#pragma once

#include <QList>
#include <QString>

namespace aide {

// The old help commands the windows pass.
enum : int { HELP_CONTEXT = 1, HELP_QUIT = 2, HELP_CONTENTS = 3, HELP_FINDER = 11 };

void set_fichier(const QString &f);
QString fichier();
// The contents (the help topics finder).
void sommaire();
// The page of a context number.
void contexte(int n);
// Closes the help window.
void quitter();
// The old command form: HELP_CONTEXT with its number, HELP_FINDER or
// HELP_CONTENTS, HELP_QUIT. Returns false for a command not known.
bool commande(int cmd, int donnee);
// The page shown for a request (resource path), and its text.
QString page_de(int contexte);
QString html_page(const QString &chemin);

// The seam for tests: while it lives the help window is not shown and each
// request is recorded.
class TJournal {
public:
    struct Demande {
        enum Genre { sommaire, contexte, quitter } genre;
        int numero = 0;
        QString fichier;
    };
    TJournal();
    ~TJournal();
    QList<Demande> demandes;
    QList<int> contextes() const;
    int nombre(Demande::Genre g) const;
    static TJournal *courant();
};

} // namespace aide
