/*
 * Counts the unknowns of the study, copies the typed values into the solver arrays and checks the
 * equilibrium sums that are fully known. The two checks that write on the surface run in order:
 * verifier_resultante loads the arrays and sets the text position, then verifier_moments goes on
 * from both. They share the text cursor, nb_erreurs and resolution_impossible, which are raised
 * here but not reset. sommes_connues_non_nulles makes the same balance straight from
 * valeurs_action and leaves that shared state alone.
 */
#include "statics/inconnues.h"

#include "study/variables.h"

#include <algorithm>
#include <array>
#include <cmath>

const QString titre_resolution_impossible =
    QStringLiteral("RESOLUTION IMPOSSIBLE      vérifier avant résolution");

QString constat_somme_composantes(char axe)
{
    return QStringLiteral("La somme des composantes suivant %1 n'est pas nulle").arg(QChar(axe));
}

QString constat_somme_moments(char axe)
{
    return QStringLiteral("Composantes des moments suivant %1 à revoir").arg(QChar(axe));
}

int nombre_actions_etude()
{
    // The loops start at slot 1, so the last index they may reach is nb_emplacements − 1, even if
    // nb_actions is larger.
    return std::min<int>(nb_actions, nb_emplacements - 1);
}

void compter_inconnues()
{
    nb_inconnues_X = nb_inconnues_Y = nb_inconnues_Z = 0;
    nb_inconnues_L = nb_inconnues_M = nb_inconnues_N = 0;
    const int n = nombre_actions_etude();
    for (int k = 1; k <= n; ++k) {
        nb_inconnues_X += inconnue_X[k];
        nb_inconnues_Y += inconnue_Y[k];
        nb_inconnues_Z += inconnue_Z[k];
        nb_inconnues_L += inconnue_L[k];
        nb_inconnues_M += inconnue_M[k];
        nb_inconnues_N += inconnue_N[k];
    }
    nb_inconnues = nb_inconnues_X + nb_inconnues_Y + nb_inconnues_Z + nb_inconnues_L
        + nb_inconnues_M + nb_inconnues_N;
}

namespace {

// Ties a solver array to the column of valeurs_action that fills it.
struct Copie {
    TTableauCalcul *tableau;
    TGrandeur grandeur;
};

// Drives both the clearing and the loading: an array left out of this list would keep its old
// values.
const Copie copies[] = {
    {&tab_x, grx}, {&tab_y, gry}, {&tab_z, grz},
    {&tab_X, grX}, {&tab_Y, grY}, {&tab_Z, grZ},
    {&tab_L, grL}, {&tab_M, grM}, {&tab_N, grN},
    {&tab_normeR, grNormeR}, {&tab_tetaR, grTetaR}, {&tab_phiR, grPhiR},
    {&tab_normeM, grNormeM}, {&tab_tetaM, grTetaM}, {&tab_phiM, grPhiM},
};

bool une_inconnue(const TInconnuesComposante &inconnue)
{
    const int n = nombre_actions_etude();
    for (int k = 1; k <= n; ++k)
        if (inconnue[k])
            return true;
    return false;
}

// Drawn at texte_y_titre, which the findings don't move, so repeated calls write the title at the
// same place.
void signaler_titre(SurfaceTexte &surface)
{
    surface.ecrire(texte_x, texte_y_titre, titre_resolution_impossible, couleur_fuchsia);
}

void signaler_ligne(SurfaceTexte &surface, const QString &texte)
{
    ++nb_erreurs;
    // The cursor moves before writing: entered with texte_y = 100, verifier_resultante puts the
    // title at 130 and its findings at 150, 165 and so on.
    texte_y += 15;
    surface.ecrire(texte_x, texte_y, texte, couleur_noire);
    resolution_impossible = true;
}

} // namespace

void charger_tableaux_calcul()
{
    // Slots past the last action are cleared too, so nothing remains there from a study with more
    // actions.
    for (const Copie &c : copies)
        for (int s = 1; s < nb_emplacements; ++s)
            (*c.tableau)[s] = 0;
    const int n = nombre_actions_etude();
    for (int k = 1; k <= n; ++k)
        for (const Copie &c : copies)
            (*c.tableau)[k] = valeurs_action[k][c.grandeur];
}

void verifier_resultante(SurfaceTexte &surface)
{
    texte_x = 25;
    texte_y_titre = texte_y + 30;
    texte_y += 35;
    charger_tableaux_calcul();

    struct Axe {
        const TInconnuesComposante &inconnue;
        const TTableauCalcul &tableau;
        char nom;
    };
    const Axe axes[] = {{inconnue_X, tab_X, 'x'}, {inconnue_Y, tab_Y, 'y'}, {inconnue_Z, tab_Z, 'z'}};
    const int n = nombre_actions_etude();
    for (const Axe &a : axes) {
        // A sum holding an unknown proves nothing, since that unknown may still balance it.
        if (une_inconnue(a.inconnue))
            continue;
        Extended s = 0;
        for (int k = 1; k <= n; ++k)
            s += a.tableau[k];
        if (std::fabs(s) > tolerance) {
            signaler_titre(surface);
            signaler_ligne(surface, constat_somme_composantes(a.nom));
        }
    }
    compter_inconnues();
}

void verifier_moments(SurfaceTexte &surface)
{
    texte_x = 25;
    texte_y += 5;
    compter_inconnues();

    // Two unknowns in L alone raise nb_erreurs by one and show the title, with no line of detail.
    for (int compte : {nb_inconnues_L, nb_inconnues_M, nb_inconnues_N})
        if (compte > 1) {
            ++nb_erreurs;
            signaler_titre(surface);
            resolution_impossible = true;
        }
    // nb_erreurs also holds the findings on the forces, so a single one of those is enough to skip
    // the moment sums.
    if (nb_erreurs != 0)
        return;

    const int n = nombre_actions_etude();
    // The flags decide, not the lever arms: an unknown Y stops this check even where z is 0.
    if (!une_inconnue(inconnue_Y) && !une_inconnue(inconnue_Z) && !une_inconnue(inconnue_L)) {
        Extended s = 0;
        // L + y·Z − z·Y for each action: y = 2, Z = 5 gives +10, which z = 1, Y = 10 on another
        // action cancels.
        for (int k = 1; k <= n; ++k)
            s = ((s - tab_z[k] * tab_Y[k]) + tab_y[k] * tab_Z[k]) + tab_L[k];
        if (std::fabs(s) > tolerance)
            signaler_ligne(surface, constat_somme_moments('x'));
    }
    if (!une_inconnue(inconnue_X) && !une_inconnue(inconnue_Z) && !une_inconnue(inconnue_M)) {
        Extended s = 0;
        for (int k = 1; k <= n; ++k)
            s = ((s + tab_z[k] * tab_X[k]) - tab_x[k] * tab_Z[k]) + tab_M[k];
        if (std::fabs(s) > tolerance)
            signaler_ligne(surface, constat_somme_moments('y'));
    }
    if (!une_inconnue(inconnue_X) && !une_inconnue(inconnue_Y) && !une_inconnue(inconnue_N)) {
        Extended s = 0;
        for (int k = 1; k <= n; ++k)
            s = ((s + tab_N[k]) - tab_y[k] * tab_X[k]) + tab_x[k] * tab_Y[k];
        if (std::fabs(s) > tolerance)
            signaler_ligne(surface, constat_somme_moments('z'));
    }
}

bool sommes_connues_non_nulles()
{
    const int n = nombre_actions_etude();
    // Indices 0 to 2 are the forces along x, y, z, and 3 to 5 the moments about x, y, z.
    std::array<Extended, 6> somme{};
    std::array<bool, 6> inconnue{};
    for (int k = 1; k <= n; ++k) {
        const TValeursAction &v = valeurs_action[k];
        const Extended x = v[grx], y = v[gry], z = v[grz], X = v[grX], Y = v[grY], Z = v[grZ];
        somme[0] += X;
        somme[1] += Y;
        somme[2] += Z;
        somme[3] += v[grL] + y * Z - z * Y;
        somme[4] += v[grM] + z * X - x * Z;
        somme[5] += v[grN] + x * Y - y * X;
        const bool iX = inconnue_X[k], iY = inconnue_Y[k], iZ = inconnue_Z[k];
        inconnue[0] = inconnue[0] || iX;
        inconnue[1] = inconnue[1] || iY;
        inconnue[2] = inconnue[2] || iZ;
        // An unknown force component also makes unknown the two moments in which it has a lever
        // arm.
        inconnue[3] = inconnue[3] || iY || iZ || inconnue_L[k];
        inconnue[4] = inconnue[4] || iX || iZ || inconnue_M[k];
        inconnue[5] = inconnue[5] || iX || iY || inconnue_N[k];
    }
    // Sums were accumulated for all six equations; those marked as holding an unknown are partial
    // and are passed over here.
    for (std::size_t i = 0; i < 6; ++i)
        if (!inconnue[i] && std::fabs(somme[i]) > tolerance)
            return true;
    return false;
}
