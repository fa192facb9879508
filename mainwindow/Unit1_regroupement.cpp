// "Regrouper": the snapshot, the choice of the known actions on Panel9 ("Ensemble
// des actions" checked at first), then the choice of the point, the new action
// built at that point as the last one, and the offer to restore the snapshot.
#include "Unit1.h"

#include "surface_fenetre.h"

#include "statics/regroupement.h"
#include "study/fichiers.h"
#include "study/variables.h"

#include <algorithm>

void TForm1::Regrouper1Click()
{
    // 1.
    if (Panel10->isVisible())
        Panel10->hide();
    // 2. A change of reduction point is left first.
    quitter_changement_point();
    // 3. The study as it stands, for the restore.
    sauver_copie();
    // 4, 5.
    mode_regroupement_point = false;
    mode_regroupement_actions = true;
    PFSClick();
}

void TForm1::valider_choix_actions()
{
    for (int a = 1; a <= 12; ++a)
        action_regroupee[a] = false;
    // The boxes shown: the known actions, then "Ensemble des actions".
    int n = 0;
    for (int i = 1; i <= 12; ++i)
        if (!cases_actions[i]->isHidden())
            n = i;
    for (int a = 1; a <= 12; ++a) {
        if (!action_connue[a])
            continue;
        for (int b = 1; b < n; ++b)
            if (cases_actions[b]->isChecked() && cases_actions[b]->property("Tag").toInt() == a)
                action_regroupee[a] = true;
    }
    const int actions = std::clamp(int(nb_actions), 0, nb_actions_maxi);
    int c = -1;
    for (int a = 1; a <= actions; ++a)
        c += action_regroupee[a];
    const bool ensemble = n >= 1 && cases_actions[n]->isChecked();
    if (ensemble) {
        for (int a = 1; a <= actions; ++a)
            if (action_connue[a])
                action_regroupee[a] = true;
        c = n - 1;
    }
    const QPoint position(Panel9->x() - 40, Panel9->y() + Panel9->height() + 50);
    auto reprendre = [&](const QString &texte) {
        dialogues::confirmer(texte, dialogues::TIcone::confirmation, {dialogues::TReponse::ok},
                             dialogues::TReponse::ok, position);
    };
    if (!ensemble && c == 0)
        reprendre(QStringLiteral("Une seule action sélectionnée , reprendre"));
    if (c == -1)
        reprendre(QStringLiteral("Aucune action sélectionnée , reprendre"));
    if (c < 1)
        return;   // the panel stays for another choice
    for (int i = 1; i <= 12; ++i)
        Box[i]->hide();
    mode_regroupement_actions = false;
    mode_regroupement_point = true;
    Label47->set_legende(QStringLiteral("En quel point ?"));
    PFSClick();
}

void TForm1::regrouper_au_point(Extended x, Extended y, Extended z)
{
    if (::regrouper_actions(x, y, z) == 0) {
        // No chosen action is known any more: the study stays as it is.
        mode_regroupement_point = mode_regroupement_actions = false;
        afficher_etude();
        return;
    }
    // While the point was chosen in the list the redisplay does not offer to
    // delete an all-zero result.
    afficher_etude();
    restituer_valeurs_initiales();
}

// The restore offer itself, TForm1::restituer_valeurs_initiales, is with the
// file commands: it reads "sauver.dat" as the open reads a study file.
