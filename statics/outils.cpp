#include "statics/outils.h"

#include <cmath>

QChar lettre_composante(TGrandeur g)
{
    static const char lettres[] = "XYZLMN";
    return QChar(lettres[g - grX]);
}

bool inconnue_par_texte(int slot, TGrandeur g)
{
    return textes_action[slot][g].startsWith(lettre_composante(g));
}

QString texte_borne(const QString &t)
{
    return t.left(longueur_texte);
}

bool angle_utilisable(Extended s)
{
    return std::nearbyint(100 * s) != 0;
}
