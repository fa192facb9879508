// Stand-ins for the study files while they are not on this branch yet: "memo"
// and "sauver.dat" kept as copies of the tables in memory. Remove once the
// real ones are merged.
#pragma once

#include "study/fichiers.h"
#include "study/variables.h"

#include <optional>

namespace provisoire {

// Snapshots of the study's shared tables pass through one value type: prendre copies the globals
// into it, rendre writes them back, and the functions below keep two independent snapshots, memo
// and copie. A snapshot must be taken before it can be read back.
struct Tables {
    std::array<QString, nb_emplacements> localisation, dequoi, surquoi, point, commentaire;
    std::array<TTextesAction, nb_emplacements> textes;
    std::array<TValeursAction, nb_emplacements> valeurs;
    std::array<TInconnuesComposante, 6> inconnues;
    std::uint8_t nombre = 0;
};

inline Tables prendre()
{
    Tables t;
    t.localisation = lettre_localisation;
    t.dequoi = nom_dequoi;
    t.surquoi = nom_surquoi;
    t.point = lettre_point_reduction;
    t.commentaire = commentaire_action;
    t.textes = textes_action;
    t.valeurs = valeurs_action;
    // The order X, Y, Z, L, M, N is the index order that rendre relies on; change both together.
    t.inconnues = {inconnue_X, inconnue_Y, inconnue_Z, inconnue_L, inconnue_M, inconnue_N};
    t.nombre = nb_actions;
    return t;
}

// Overwrites every slot, including those beyond nb_actions, so edits made since the snapshot are
// lost.
inline void rendre(const Tables &t)
{
    lettre_localisation = t.localisation;
    nom_dequoi = t.dequoi;
    nom_surquoi = t.surquoi;
    lettre_point_reduction = t.point;
    commentaire_action = t.commentaire;
    textes_action = t.textes;
    valeurs_action = t.valeurs;
    inconnue_X = t.inconnues[0];
    inconnue_Y = t.inconnues[1];
    inconnue_Z = t.inconnues[2];
    inconnue_L = t.inconnues[3];
    inconnue_M = t.inconnues[4];
    inconnue_N = t.inconnues[5];
    nb_actions = t.nombre;
}

inline std::optional<Tables> memo, copie;

} // namespace provisoire

void creer_memo()
{
    provisoire::memo = provisoire::prendre();
    // Only the count is cleared: after lire_memo, nb_actions is 0 but the slots hold the values
    // copied here.
    provisoire::memo->nombre = 0;
}
void ecrire_memo() { provisoire::memo = provisoire::prendre(); }
void lire_memo()
{
    if (!provisoire::memo)
        throw ErreurES(es_fichier_introuvable, QStringLiteral("memo"));
    provisoire::rendre(*provisoire::memo);
}
void sauver_copie() { provisoire::copie = provisoire::prendre(); }
ResultatLecture lire_etude(const QString &nom)
{
    // Any other name, or no earlier sauver_copie, leaves the current tables untouched.
    if (nom != QLatin1String("sauver.dat") || !provisoire::copie)
        return fichier_illisible;
    provisoire::rendre(*provisoire::copie);
    return lecture_reussie;
}
