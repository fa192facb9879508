/*
 * Shows help pages from the Qt resources in a single window, built at the first request and reused
 * afterwards. A request becomes a resource path through page_de, then HTML through html_page, and
 * montrer displays it. While a TJournal is alive, requests are appended to it instead and the
 * window is left alone. The file name set by set_fichier is recorded with those requests but does
 * not choose the page.
 */
#include "aide.h"

#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

namespace aide {

namespace {
QString g_fichier;
TJournal *g_journal = nullptr;
// These pointers become null if the widgets are destroyed, and montrer then builds the window
// again.
QPointer<QWidget> g_fenetre;
QPointer<QTextBrowser> g_lecteur;

const QString page_introuvable = QStringLiteral(
    "<html><body><h2>Page d'aide introuvable</h2>"
    "<p>Cette page d'aide n'existe pas encore.</p></body></html>");

void montrer(const QString &chemin)
{
    if (!g_fenetre) {
        auto *w = new QWidget(nullptr, Qt::Window);
        w->setObjectName(QStringLiteral("fenetre_aide"));
        w->setWindowTitle(QStringLiteral("Aide de Kinovar"));
        // Closing only hides the window, so the next request finds it again.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        auto *l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        auto *t = new QTextBrowser(w);
        t->setObjectName(QStringLiteral("lecteur_aide"));
        // setHtml gives the page no address of its own; relative links and pictures are looked up
        // here.
        t->setSearchPaths({QStringLiteral(":/aide")});
        t->setOpenExternalLinks(false);
        l->addWidget(t);
        w->resize(560, 480);
        g_fenetre = w;
        g_lecteur = t;
    }
    g_lecteur->setHtml(html_page(chemin));
    g_fenetre->show();
    g_fenetre->raise();
    g_fenetre->activateWindow();
}
} // namespace

void set_fichier(const QString &f) { g_fichier = f; }
QString fichier() { return g_fichier; }

QString page_de(int contexte)
{
    // Context 12 gives :/aide/contexte-12.html; zero and negative numbers give the contents page.
    return contexte > 0 ? QStringLiteral(":/aide/contexte-%1.html").arg(contexte)
                        : QStringLiteral(":/aide/sommaire.html");
}

QString html_page(const QString &chemin)
{
    QFile f(chemin);
    // A context without a page shows the "introuvable" text rather than an empty window.
    if (!f.open(QIODevice::ReadOnly))
        return page_introuvable;
    return QString::fromUtf8(f.readAll());
}

void sommaire()
{
    if (g_journal) {
        g_journal->demandes.append({TJournal::Demande::sommaire, 0, g_fichier});
        return;
    }
    montrer(page_de(0));
}

void contexte(int n)
{
    if (g_journal) {
        g_journal->demandes.append({TJournal::Demande::contexte, n, g_fichier});
        return;
    }
    montrer(page_de(n));
}

void quitter()
{
    if (g_journal) {
        g_journal->demandes.append({TJournal::Demande::quitter, 0, g_fichier});
        return;
    }
    if (g_fenetre)
        g_fenetre->hide();
}

bool commande(int cmd, int donnee)
{
    switch (cmd) {
    case HELP_CONTEXT: contexte(donnee); return true;
    case HELP_QUIT: quitter(); return true;
    case HELP_CONTENTS:
    case HELP_FINDER: sommaire(); return true;
    default: return false;
    }
}

// The newest journal takes over; the one before it is not restored later.
TJournal::TJournal() { g_journal = this; }
TJournal::~TJournal()
{
    // An older journal destroyed after a newer one was made must not disconnect the newer one.
    if (g_journal == this)
        g_journal = nullptr;
}
TJournal *TJournal::courant() { return g_journal; }

QList<int> TJournal::contextes() const
{
    QList<int> l;
    for (const auto &d : demandes)
        if (d.genre == Demande::contexte)
            l << d.numero;
    return l;
}

int TJournal::nombre(Demande::Genre g) const
{
    int n = 0;
    for (const auto &d : demandes)
        n += d.genre == g;
    return n;
}

} // namespace aide
