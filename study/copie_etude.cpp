/*
 * Copies the study tables, the unknown flags and the action count into one value, and puts them
 * back from it. Both directions reach the flags through the same pointer list, so entry i of the
 * copy returns to the component it came from. No file is read or written.
 */
#include "copie_etude.h"

namespace {
// Pointers to the live tables, so remettre_etude writes through them; reordering the list would
// break its match with CopieEtude::inconnues.
std::array<TInconnuesComposante *, 6> drapeaux()
{
    return {&inconnue_X, &inconnue_Y, &inconnue_Z, &inconnue_L, &inconnue_M, &inconnue_N};
}
} // namespace

CopieEtude copier_etude()
{
    CopieEtude c;
    c.lettre_localisation = lettre_localisation;
    c.nom_dequoi = nom_dequoi;
    c.nom_surquoi = nom_surquoi;
    c.lettre_point_reduction = lettre_point_reduction;
    c.commentaire_action = commentaire_action;
    c.textes_action = textes_action;
    c.valeurs_action = valeurs_action;
    const auto d = drapeaux();
    for (std::size_t i = 0; i < d.size(); ++i)
        c.inconnues[i] = *d[i];
    c.nb_actions = nb_actions;
    return c;
}

void remettre_etude(const CopieEtude &c)
{
    lettre_localisation = c.lettre_localisation;
    nom_dequoi = c.nom_dequoi;
    nom_surquoi = c.nom_surquoi;
    lettre_point_reduction = c.lettre_point_reduction;
    commentaire_action = c.commentaire_action;
    textes_action = c.textes_action;
    valeurs_action = c.valeurs_action;
    const auto d = drapeaux();
    for (std::size_t i = 0; i < d.size(); ++i)
        *d[i] = c.inconnues[i];
    nb_actions = c.nb_actions;
}
