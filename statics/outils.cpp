#include "statics/outils.h"

#include "statics/inconnues.h"

#include <cmath>

QString texte_borne(const QString &t)
{
    return t.left(longueur_texte);
}

bool angle_utilisable(Extended s)
{
    // A comparison rather than a rounding to an integer: defined for every value.
    return std::fabs(100 * s) > 0.5L;
}

QString lettre_origine_etude(int sauf)
{
    QString l = QStringLiteral("O");
    // The scan goes on after a match: with slots 2 and 5 both at the origin, the letter of 5 wins.
    for (int k = 1; k <= nombre_actions_etude(); ++k)
        if (k != sauf && valeurs_action[k][grx] == 0.0L && valeurs_action[k][gry] == 0.0L
            && valeurs_action[k][grz] == 0.0L)
            l = lettre_point_reduction[k];
    return l;
}
