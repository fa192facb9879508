#include "garde.h"

#include "dialogues.h"
#include "study/erreurs.h"
#include "study/travail.h"

#include <exception>

namespace plateforme {

static int g_profondeur = 0;

void garde(const std::function<void()> &gestionnaire)
{
    if (!gestionnaire)
        return;
    if (g_profondeur > 0) {
        // Inside another handler: its own edge catches.
        gestionnaire();
        return;
    }
    ++g_profondeur;
    try {
        // One handler the layer runs is one command: what it changed in the
        // work files is written once, when it ends.
        CommandeFichiers commande;
        gestionnaire();
        commande.terminer();
        --g_profondeur;
    } catch (const ErreurES &e) {
        --g_profondeur;
        dialogues::boite(e.message(), QStringLiteral("Erreur"), dialogues::TIcone::erreur);
    } catch (const std::exception &e) {
        --g_profondeur;
        dialogues::boite(QStringLiteral("Erreur interne : %1").arg(QString::fromLocal8Bit(e.what())),
                         QStringLiteral("Erreur"), dialogues::TIcone::erreur);
    }
}

BoucleModale::BoucleModale() : profondeur_(g_profondeur) { g_profondeur = 0; }
BoucleModale::~BoucleModale() { g_profondeur = profondeur_; }

} // namespace plateforme
