#include "statics/outils.h"

#include <cmath>
#include <numbers>

QString texte_borne(const QString &t)
{
    return t.left(longueur_texte);
}

bool angle_utilisable(Extended s)
{
    // A comparison rather than a rounding to an integer: defined for every value.
    return std::fabs(100 * s) > 0.5L;
}

Extended radians(Extended degres)
{
    return degres * std::numbers::pi_v<long double> / 180;
}
