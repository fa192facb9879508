// Small helpers of the editor's own handlers: the violet of its notation, a
// field kept to be put back, a text on a picture, the refusal of an angle of
// 360° or more.
#pragma once

#include "plateforme/champs.h"
#include "plateforme/plateforme.h"
#include "study/affichage.h"
#include "study/variables.h"

namespace outils_saisie {

inline constexpr TColor couleur_violet = 0xD200D2;

// A field and its buffer value as they were, to be put back when what was
// computed from a value the user then sees refused must not stay behind.
struct ChampSauve {
    TEdit *champ;
    Extended &valeur;
    QString texte;
    Extended avant;
    ChampSauve(TEdit *c, Extended &v) : champ(c), valeur(v), texte(c->text()), avant(v) {}
    void retablir() const
    {
        if (champ->text() != texte)
            champ->setText(texte);
        valeur = avant;
    }
};

// Writes a text on a picture in the given colour, on the canvas's brush.
inline void texte_image(TImage *img, int x, int y, const QString &s, TColor c)
{
    img->Canvas().Font.Color = c;
    img->Canvas().TextOut(x, y, s);
}

// An angle of 360 or more is refused: the message, the field emptied and
// given the focus again (its panel first). True when it was refused.
inline bool refuser_angle_360(TFenetre *f, TPanel *panneau, TEdit *champ)
{
    Extended v;
    if (champ->text().size() > 2 && lire_nombre(champ->text(), v) && v >= 360) {
        dialogues::boite(QStringLiteral("Elle doit être inférieure à 360°"),
                         QStringLiteral("Vérifier votre valeur !"), dialogues::TIcone::attention);
        champ->setText(QString());
        f->focaliser(panneau);
        f->focaliser(champ);
        return true;
    }
    return false;
}

} // namespace outils_saisie
