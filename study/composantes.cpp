/*
 * Recognises an unknown component by comparing its text's first character with the letter at the
 * component's enum position.
 */
#include "study/composantes.h"

QChar lettre_composante(TGrandeur g)
{
    static const char lettres[] = "XYZLMN";
    return QLatin1Char(lettres[g - grX]);
}

bool texte_inconnu(const QString &texte, TGrandeur g)
{
    // The range test comes first because it guards the array index in lettre_composante.
    return g >= grX && g <= grN && texte.startsWith(lettre_composante(g));
}

bool composante_inconnue(int s, TGrandeur g)
{
    return texte_inconnu(textes_action[s][g], g);
}
