// The friction angle alpha (0 to 45 degrees) and the coefficient f = tan alpha
// (0 to 1), each typed in its field of the friction page: every change the user
// makes reads the field's text into both values and writes the other field,
// so that the texts shown and the values the picker uses never part.
#include "pages_modeles.h"

#include "editor/Unit2.h"
#include "editor/Unit2_filtres.h"
#include "editor/saisie_point.h"
#include "plateforme/champs.h"
#include "study/angles.h"

#include <cmath>

using namespace champs;

namespace {

struct ChampFrottement {
    TEdit *champ, *autre;
    Extended &valeur, &valeur_autre;
    Extended limite;
    const char *message;
    Extended (*vers_autre)(Extended);
};

Extended coefficient_de(Extended angle) { return std::tan(radians(angle)); }
Extended angle_de(Extended coefficient) { return degres(std::atan(coefficient)); }

ChampFrottement champ_alpha(TForm2 &f)
{
    return {f.alpha, f.coef, angle_frottement, coef_frottement, 45,
            "valeur inférieure à 45° ; reprendre", coefficient_de};
}

ChampFrottement champ_coef(TForm2 &f)
{
    return {f.coef, f.alpha, coef_frottement, angle_frottement, 1, " 0 < f < 1  ; reprendre",
            angle_de};
}

// The field's text t as the friction: both values and the other field follow
// it. False when it is above the limit: the message, both fields emptied.
bool prendre(const ChampFrottement &d, const QString &t)
{
    Extended v = 0;
    if (!t.isEmpty() && !lire_nombre(t, v))
        v = 0;
    if (v > d.limite) {
        dialogues::message(QString::fromUtf8(d.message));
        d.valeur = d.valeur_autre = 0;
        ecrire(d.champ, QString());
        ecrire(d.autre, QString());
        return false;
    }
    d.valeur = v;
    d.valeur_autre = d.vers_autre(v);
    if (t.isEmpty())
        ecrire(d.autre, QString());
    else
        afficher_champ(d.autre, d.valeur_autre);
    return true;
}

void touche(TForm2 &f, const ChampFrottement &d, QChar &key)
{
    const ChampFiltre etat = etat_filtre(d.champ);
    if (key == touche_echap) {
        QChar copie = key;
        f.FormKeyPress(copie);
    }
    if (key == touche_entree)
        f.focaliser(f.Panel5);
    const ReponseFiltre r = filtrer_touche(GenreFiltre::nombre_non_signe, 8, etat, key);
    if (r.trop_long)
        dialogues::message(QStringLiteral("Pas plus de 8 chiffres"));
    if (!r.acceptee) {
        key = QChar();
        return;
    }
    // The value is the text as the key leaves it, wherever the caret is.
    key = prendre(d, r.texte_apres) ? r.caractere : QChar();
}

void brancher(TForm2 &f, const ChampFrottement &d)
{
    TEdit *e = d.champ;
    // Delete, a cut or a paste change the text without a key of the filter.
    e->OnChange = [&f, e] {
        if (!e->modifie())
            return;
        // Deleting the digits before the comma would leave ",5" or ",", which
        // no key gives: the number keeps its 0.
        if (tx(e).startsWith(QLatin1Char(','))) {
            const int curseur = e->cursorPosition();
            ecrire(e, QLatin1Char('0') + tx(e));
            e->setCursorPosition(curseur + 1);
        }
        prendre(e == f.alpha ? champ_alpha(f) : champ_coef(f), tx(e));
    };
    e->OnColler = [e](QString &texte) {
        QString insere;
        if (!collage_accepte(GenreFiltre::nombre_non_signe, 8, etat_filtre(e), texte, &insere))
            return false;
        texte = insere;
        return true;
    };
}

} // namespace

void TForm2::alphaKeyPress(QChar &key) { touche(*this, champ_alpha(*this), key); }
void TForm2::coefKeyPress(QChar &key) { touche(*this, champ_coef(*this), key); }

void brancher_champs_frottement(TForm2 &f)
{
    brancher(f, champ_alpha(f));
    brancher(f, champ_coef(f));
}
