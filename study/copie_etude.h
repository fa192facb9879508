// A copy of the study tables held in memory, so that a command can read a
// study file whole, reset the study, and only then put the read study in place,
// or give the previous study back when something fails on the way.
#pragma once

#include "study/variables.h"

#include <array>
#include <cstdint>

struct CopieEtude {
    std::array<QString, nb_emplacements> lettre_localisation, nom_dequoi, nom_surquoi;
    std::array<QString, nb_emplacements> lettre_point_reduction, commentaire_action;
    std::array<TTextesAction, nb_emplacements> textes_action;
    std::array<TValeursAction, nb_emplacements> valeurs_action;
    std::array<TInconnuesComposante, 6> inconnues;   // X, Y, Z, L, M, N
    std::uint8_t nb_actions = 0;
};

// Every slot 0..12 and nb_actions.
CopieEtude copier_etude();
void remettre_etude(const CopieEtude &copie);
