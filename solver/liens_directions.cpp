#include "solver/liens_directions.h"

#include "solver/regles_communes.h"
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
    const Extended epsilon = tab_tetaR[k] > 180 ? -1 : 1;
    t = epsilon * std::sin(phi) / std::cos(phi) * std::cos(radians(tab_tetaR[k]));
    return true;
}

void resultante_connue(int k, Extended c[3], bool connue[3])
{
    const TTableauCalcul *const tableaux[] = {&tab_X, &tab_Y, &tab_Z};
    const TInconnuesComposante *const drapeaux[] = {&inconnue_X, &inconnue_Y, &inconnue_Z};
    for (int i = 0; i < 3; ++i) {
        c[i] = (*tableaux[i])[k];
        connue[i] = !(*drapeaux[i])[k];
    }
}

namespace {

// A tie between the components of a resultant of this size holds: by the
// residual rule, or within the angle that angles typed to a few decimals
// leave, a thousandth of a radian (some 0,06°).
constexpr Extended ecart_de_ligne = 1e-3L;

bool lien_tenu(Extended r, Extended taille) { return residu_nul(r) || std::fabs(r) <= ecart_de_ligne * taille; }

} // namespace

bool sur_sa_ligne(int k, const Extended c[3], const bool connue[3])
{
    if (!teta_donne(k))
        return true;
    const Extended teta = radians(tab_tetaR[k]), phi = radians(tab_phiR[k]);
    const Extended xz = std::sqrt(c[0] * c[0] + c[2] * c[2]);
    if (connue[0] && connue[2] && !lien_tenu(c[0] * std::cos(teta) - c[2] * std::sin(teta), xz))
        return false;
    if (!phi_donne(k))
        return true;
    Extended taille = 0;
    for (int i = 0; i < 3; ++i)
        taille += connue[i] ? c[i] * c[i] : 0;
    taille = std::sqrt(taille);
    // Y against X, and against Z: either may be known without the other.
    const Extended cp = std::cos(phi), sp = std::fabs(std::sin(phi));
    if (connue[0] && connue[1] && !lien_tenu(c[0] * cp - c[1] * sp * std::sin(teta), taille))
        return false;
    if (connue[1] && connue[2] && !lien_tenu(c[2] * cp - c[1] * sp * std::cos(teta), taille))
        return false;
    return !(connue[0] && connue[1] && connue[2]
             && !lien_tenu(cp * (c[0] * std::sin(teta) + c[2] * std::cos(teta)) - sp * c[1],
                           std::sqrt(xz * xz + c[1] * c[1])));
}

bool valeur_sur_sa_ligne(int k, TGrandeur g, Extended v)
{
    if (g < grX || g > grZ)
        return true;
    Extended c[3];
    bool connue[3];
    resultante_connue(k, c, connue);
    c[g - grX] = v;
    connue[g - grX] = true;
    return sur_sa_ligne(k, c, connue);
}
