/*
 * Replaces the chosen known actions by their sum at one point. The new action is built in the free
 * slot after the last one while its sources are still in place; the sources are then removed by
 * shifting slots down, and nb_actions is set at the end. The saisie_ buffers and the solver arrays
 * serve as working storage, so their former contents are lost.
 */
#include "statics/regroupement.h"

#include "statics/inconnues.h"
#include "statics/outils.h"
#include "study/affichage.h"
#include "study/conversions.h"
#include "study/fichiers.h"

#include <array>
#include <cmath>

namespace {

bool sans_inconnue(int k)
{
    return !inconnue_X[k] && !inconnue_Y[k] && !inconnue_Z[k] && !inconnue_L[k]
        && !inconnue_M[k] && !inconnue_N[k];
}

// The quantities of an action that move with it (all but the unused one).
constexpr std::array<TGrandeur, 18> grandeurs_action = {
    grx, gry, grz, grX, grY, grZ, grL, grM, grN,
    grNormeR, grTetaR, grPhiR, grNormeM, grTetaM, grPhiM, grOM, grTeta, grPhi,
};

// The source slot is left as it was, so a shift must run from low to high slots, each one being
// read before it is overwritten.
void copier_action(int vers, int depuis)
{
    lettre_localisation[vers] = lettre_localisation[depuis];
    lettre_point_reduction[vers] = lettre_point_reduction[depuis];
    nom_dequoi[vers] = nom_dequoi[depuis];
    nom_surquoi[vers] = nom_surquoi[depuis];
    for (TGrandeur g : grandeurs_action) {
        textes_action[vers][g] = textes_action[depuis][g];
        valeurs_action[vers][g] = valeurs_action[depuis][g];
    }
    commentaire_action[vers] = commentaire_action[depuis];
    inconnue_X[vers] = inconnue_X[depuis];
    inconnue_Y[vers] = inconnue_Y[depuis];
    inconnue_Z[vers] = inconnue_Z[depuis];
    inconnue_L[vers] = inconnue_L[depuis];
    inconnue_M[vers] = inconnue_M[depuis];
    inconnue_N[vers] = inconnue_N[depuis];
}

// Sets number and text together so that they agree; the number keeps its full precision while the
// text is the displayed, clipped form.
void poser(int s, TGrandeur g, const Extended &v)
{
    valeurs_action[s][g] = v;
    textes_action[s][g] = texte_borne(afficher_valeur(v));
}

} // namespace

int regrouper_actions(Extended x, Extended y, Extended z)
{
    const int n = nombre_actions_etude();
    // Building needs a free slot above the last action; without one the study stays untouched.
    if (n >= nb_emplacements - 1)
        return 0;
    const int s = n + 1;
    charger_tableaux_calcul();

    // Starts all false, and slot s is never set, so the new action cannot be taken for one to
    // remove.
    std::array<bool, nb_emplacements> choisie{};
    QString solides;
    int m = 0;
    for (int k = 1; k <= n; ++k) {
        choisie[k] = action_connue[k] && action_regroupee[k] && sans_inconnue(k);
        if (!choisie[k])
            continue;
        ++m;
        // Two chosen actions give a name such as "1/2+3/2", cut to longueur_nom when stored.
        const QString paire = nom_dequoi[k] + QLatin1Char('/') + nom_surquoi[k];
        solides = solides.isEmpty() ? paire : solides + QLatin1Char('+') + paire;
    }
    if (m == 0)
        return 0;

    lettre_localisation[s] = lettre_point_choisi;
    lettre_point_reduction[s] = lettre_point_choisi;
    nom_dequoi[s] = solides.left(longueur_nom);
    nom_surquoi[s] = QStringLiteral("Système isolé");
    commentaire_action[s] =
        (QStringLiteral("Somme d'actions connues au point ") + lettre_point_choisi)
            .left(longueur_commentaire);
    inconnue_X[s] = inconnue_Y[s] = inconnue_Z[s] = false;
    inconnue_L[s] = inconnue_M[s] = inconnue_N[s] = false;

    Extended rx = 0, ry = 0, rz = 0, lp = 0, mp = 0, np = 0;
    for (int k = 1; k <= n; ++k) {
        if (!choisie[k])
            continue;
        // The offsets run from P to the action's point, and the moment gains offset × force. A
        // force Y = 10 at x = 3 moved to x = 1 has dx = 2 and adds 20 to N.
        const Extended dx = tab_x[k] - x, dy = tab_y[k] - y, dz = tab_z[k] - z;
        rx += tab_X[k];
        ry += tab_Y[k];
        rz += tab_Z[k];
        lp += tab_L[k] + dy * tab_Z[k] - dz * tab_Y[k];
        mp += tab_M[k] + dz * tab_X[k] - dx * tab_Z[k];
        np += tab_N[k] + dx * tab_Y[k] - dy * tab_X[k];
    }
    // Rounding residues are set to 0 before the norms and angles are worked out, otherwise a
    // vanishing sum would get a direction from noise.
    for (Extended *somme : {&rx, &ry, &rz, &lp, &mp, &np})
        if (std::fabs(*somme) < tolerance)
            *somme = 0;

    poser(s, grX, rx);
    poser(s, grY, ry);
    poser(s, grZ, rz);
    poser(s, grL, lp);
    poser(s, grM, mp);
    poser(s, grN, np);
    poser(s, grx, x);
    poser(s, gry, y);
    poser(s, grz, z);
    // The routines for norms and angles take no arguments and work on the saisie_ buffers, so each
    // group must be filled, computed and stored in that order.
    saisie_x = x;
    saisie_y = y;
    saisie_z = z;
    calculer_OM_angles_point();
    poser(s, grOM, saisie_OM);
    poser(s, grTeta, saisie_teta);
    poser(s, grPhi, saisie_phi);
    saisie_X = rx;
    saisie_Y = ry;
    saisie_Z = rz;
    calculer_norme_angles_R();
    poser(s, grNormeR, saisie_normeR);
    poser(s, grTetaR, saisie_tetaR);
    poser(s, grPhiR, saisie_phiR);
    saisie_L = lp;
    saisie_M = mp;
    saisie_N = np;
    calculer_norme_angles_M();
    poser(s, grNormeM, saisie_normeM);
    poser(s, grTetaM, saisie_tetaM);
    poser(s, grPhiM, saisie_phiM);

    // Each pass removes the first regrouped action left: the slots above it
    // move one place down, the last move reading slot s, which keeps the new
    // action.
    for (;;) {
        int i = 1;
        while (i <= n && !choisie[i])
            ++i;
        if (i > n)
            break;
        for (int j = i; j < s; ++j) {
            choisie[j] = choisie[j + 1];
            copier_action(j, j + 1);
        }
    }
    // With n = 4 and actions 2 and 3 chosen, s is 5: the first pass moves 3, 4 and 5 down, the
    // second does so again, and the order becomes 1, 4, new. The new action thus ends in slot 4 −
    // 2 + 1 = 3.
    const int dernier = n - m + 1;
    copier_action(dernier, s);
    // Slots above dernier still hold leftover copies; the lower count is what takes them out of
    // the study.
    nb_actions = std::uint8_t(dernier);
    return dernier;
}
