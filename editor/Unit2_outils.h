// Small helpers of the editor's handlers: field texts, colours, messages and
// the angle arithmetic they share.
#pragma once

#include "editor/Unit2_filtres.h"
#include "plateforme/plateforme.h"
#include "study/affichage.h"
#include "study/variables.h"

#include <cmath>

namespace outils_saisie {

inline constexpr TColor couleur_violet = 0xD200D2;
inline constexpr Extended pi_saisie = 3.14159265358979323846264338327950288L;

inline QString tx(const TEdit *e) { return e->text(); }
inline bool rempli(const TEdit *e) { return !e->text().isEmpty(); }
// A write by the program: Change runs when the text differs.
inline void ecrire(TEdit *e, const QString &s) { e->setText(s); }
inline void couleur_texte(TEdit *e, TColor c) { e->set_couleur_police(c); }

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

enum class Icone { attention, information };

inline void message_boite(const QString &texte, const QString &legende, Icone i)
{
    dialogues::boite(texte, legende,
                     i == Icone::attention ? dialogues::TIcone::attention
                                           : dialogues::TIcone::information);
}
inline void message_simple(const QString &texte) { dialogues::message(texte); }

// A point's letter already names another point, at other coordinates.
inline void point_deja_utilise()
{
    message_boite(QStringLiteral("Votre point de réduction est déja utilisé avec d'autres coordonnées !"),
                  QStringLiteral(" Valeurs à modifier "), Icone::information);
}

// A character its file cannot store (it would come back as "?").
inline void caractere_non_enregistrable()
{
    message_boite(QStringLiteral("Ce caractère ne peut pas être enregistré !"),
                  QStringLiteral(" Entrer un autre caractère "), Icone::information);
}

inline ChampFiltre etat_filtre(const TEdit *e)
{
    ChampFiltre c;
    c.texte = e->text();
    c.curseur = e->cursorPosition();
    if (e->hasSelectedText()) {
        c.debut_selection = e->selectionStart();
        c.longueur_selection = e->selectedText().size();
    }
    return c;
}

// A key's verdict applied to its field: refused, the key is dropped; taken,
// the field is emptied first when the verdict says so.
inline void appliquer_verdict(const ReponseFiltre &r, TEdit *champ, QChar &key)
{
    if (!r.acceptee) {
        key = QChar();
        return;
    }
    if (r.vider_avant)
        ecrire(champ, QString());
    key = r.caractere;
}

// Writes a text on a picture in the given colour, on the canvas's brush.
inline void texte_image(TImage *img, int x, int y, const QString &s, TColor c)
{
    img->Canvas().Font.Color = c;
    img->Canvas().TextOut(x, y, s);
}

inline Extended en_radians_saisie(Extended a) { return (a * pi_saisie) / 180; }
inline Extended en_degres_saisie(Extended r) { return (r * 180) / pi_saisie; }

// A negative angle is brought into [0, 360), however many turns it makes.
inline Extended angle_positif(Extended a)
{
    if (a >= 0)
        return a;
    Extended r = std::fmod(a, 360.0L);
    if (r < 0)
        r += 360;
    return r == 0 ? 0.0L : r;
}

// The angle in [0, 180] whose cosine is a / n; false when |a / n| exceeds 1
// beyond rounding (no such angle).
inline bool angle_par_cosinus(Extended a, Extended n, Extended &angle)
{
    if (n == 0)
        return false;
    Extended u = a / n;
    if (!std::isfinite(u) || std::fabs(u) > 1 + 1e-12L)
        return false;
    u = std::clamp(u, -1.0L, 1.0L);
    angle = en_degres_saisie(std::atan2(std::sqrt(1 - u * u), u));
    return true;
}

// An angle of 360 or more is refused: the message, the field emptied and
// given the focus again (its panel first). True when it was refused.
inline bool refuser_angle_360(TFenetre *f, TPanel *panneau, TEdit *champ)
{
    Extended v;
    if (tx(champ).size() > 2 && lire_nombre(tx(champ), v) && v >= 360) {
        message_boite(QStringLiteral("Elle doit être inférieure à 360°"),
                      QStringLiteral("Vérifier votre valeur !"), Icone::attention);
        ecrire(champ, QString());
        f->focaliser(panneau);
        f->focaliser(champ);
        return true;
    }
    return false;
}

} // namespace outils_saisie
