// The messages that both windows show in the same words.
#pragma once

#include "dialogues.h"

namespace messages {

// A point's letter already names another point, at other coordinates.
inline void point_deja_utilise()
{
    dialogues::boite(QStringLiteral("Votre point de réduction est déja utilisé avec d'autres coordonnées !"),
                     QStringLiteral(" Valeurs à modifier "), dialogues::TIcone::information);
}

// A character its file cannot store (it would come back as "?").
inline void caractere_non_enregistrable()
{
    dialogues::boite(QStringLiteral("Ce caractère ne peut pas être enregistré !"),
                     QStringLiteral(" Entrer un autre caractère "), dialogues::TIcone::information);
}

// A text that would pass its field's limit of so many characters.
inline void texte_limite(int limite)
{
    dialogues::boite(QStringLiteral("Pas plus de %1 caractères !").arg(limite),
                     QStringLiteral(" Limiter votre texte "), dialogues::TIcone::information);
}

} // namespace messages
