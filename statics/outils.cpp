#include "statics/outils.h"

#include "statics/inconnues.h"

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

QString lettre_origine_etude(int sauf)
{
    QString l = QStringLiteral("O");
    for (int k = 1; k <= nombre_actions_etude(); ++k)
        if (k != sauf && valeurs_action[k][grx] == 0.0L && valeurs_action[k][gry] == 0.0L
            && valeurs_action[k][grz] == 0.0L)
            l = lettre_point_reduction[k];
    return l;
}
