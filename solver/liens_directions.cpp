/*
 * Turns the angles of one action into the factor between two of its components; a false return
 * leaves the output argument untouched, so callers must test the result before using it.
 */
#include "solver/liens_directions.h"

#include "statics/outils.h"

#include <cmath>

bool teta_donne(int k) { return !textes_action[k][grTetaR].isEmpty(); }
bool phi_donne(int k) { return !textes_action[k][grPhiR].isEmpty(); }

bool lien_X_par_Z(int k, Extended &g)
{
    const Extended teta = radians(tab_tetaR[k]);
    if (!teta_donne(k) || !angle_utilisable(std::cos(teta)))
        return false;
    g = std::sin(teta) / std::cos(teta);
    return true;
}

bool lien_X_par_Y(int k, Extended &g)
{
    const Extended phi = radians(tab_phiR[k]);
    if (!phi_donne(k) || !angle_utilisable(std::cos(phi)))
        return false;
    Extended sin_teta = 1;
    if (teta_donne(k))
        sin_teta = std::fabs(std::sin(radians(tab_tetaR[k])));
    else if (inconnue_Z[k] || tab_Z[k] != 0)
        return false;
    g = std::sin(phi) / std::cos(phi) * sin_teta;
    return true;
}

bool lien_Z_par_Y(int k, Extended &t)
{
    const Extended phi = radians(tab_phiR[k]);
    if (!phi_donne(k) || !angle_utilisable(std::cos(phi)))
        return false;
    // phi alone leaves the side along z open (teta 0 or 180 in a plane x
    // constant), unless the force lies along y.
    if (!teta_donne(k) && angle_utilisable(std::sin(phi)))
        return false;
    // The sign makes up for sin phi turning negative above 180: teta 240 and phi 315 give −1 · −1
    // · −0.5, so Z = −0.5·Y. Without teta, sin phi is near 0 here and so is t.
    const Extended epsilon = tab_tetaR[k] > 180 ? -1 : 1;
    t = epsilon * std::sin(phi) / std::cos(phi) * std::cos(radians(tab_tetaR[k]));
    return true;
}
