// The three fields of the gear panel: the tangential force CT and the angles
// beta (β, or δ for the bevel gear) and delta (δ of the helical bevels). Each
// key passes the number filter of the editor's fields; an angle is stored as
// it is typed and refused at once beyond its bound; leaving a field stores its
// value again from its text, so that the value always follows what it shows.
#include "editor/Unit2.h"
#include "editor/Unit2_filtres.h"
#include "plateforme/champs.h"
#include "study/angles.h"

#include "gears/engrenages.h"

#include <cmath>

using namespace champs;

namespace {

// Esc goes to the window, Enter to the next field; then the filter's verdict
// on the key, with its length message.
ReponseFiltre touche_engrenage(TForm2 *f, TEdit *champ, int limite, bool signe, TEdit *suivant,
                               QChar key)
{
    const ChampFiltre etat = etat_filtre(champ);
    if (key == touche_echap) {
        QChar copie = key;
        f->FormKeyPress(copie);
    } else if (key == touche_entree) {
        f->focaliser(suivant);
    }
    const ReponseFiltre r = filtrer_touche(
        signe ? GenreFiltre::nombre_signe : GenreFiltre::nombre_non_signe, limite, etat, key);
    if (r.trop_long && (key != touche_echap || f->isVisible()))
        dialogues::message(QStringLiteral("Pas plus de %1 chiffres").arg(limite));
    return r;
}

// A message that ends with "; reprendre": the field emptied and given the
// focus again.
void reprendre(TForm2 *f, TEdit *champ, const char *texte)
{
    dialogues::message(QString::fromUtf8(texte));
    ecrire(champ, QString());
    f->focaliser(champ);
}

const char *const texte_denture_droite = "Correspond à un pignon à denture droite ! ; reprendre";
const char *const texte_borne_delta =
    "delta<80° Sa valeur est généralement comprise entre 10° et 80°; reprendre";

// The bound of an angle as it is typed, kind by kind (0: none), and its message.
struct Borne {
    Extended maxi;
    const char *texte;
};

Borne borne_beta(TTypeEngrenage g)
{
    switch (g) {
    case engHelicoidalDroite:
    case engHelicoidalGauche:
    case engVisDroite:
    case engVisGauche:
    // A helix angle of the helical bevels is bounded as the helical gears' is:
    // near 90° their forces would pass any range.
    case engConiqueHelicoidalDroite:
    case engConiqueHelicoidalGauche:
        return {40, "béta<40° Sa valeur est généralement comprise entre 20° et 30°; reprendre"};
    case engConique:
        return {80, texte_borne_delta};
    default:
        return {0, nullptr};
    }
}

// The key of an angle field: the value the field will hold is stored at
// once, then refused above the bound or at 0. False when the key is refused.
bool touche_angle(TForm2 *f, TEdit *champ, Extended &valeur, const Borne &borne, TEdit *suivant,
                  QChar &key)
{
    const ReponseFiltre r = touche_engrenage(f, champ, 8, false, suivant, key);
    if (!r.acceptee)
        return false;
    Extended v = 0;
    if (lire_nombre(r.texte_apres, v))
        valeur = v;
    if (borne.texte && v > borne.maxi) {
        reprendre(f, champ, borne.texte);
        return false;
    }
    if (borne.texte && v == 0) {
        reprendre(f, champ, texte_denture_droite);
        return false;
    }
    key = r.caractere;
    return true;
}

// The magnitude that a field shows when it is left; false when it shows
// none (an empty field, or a text that no key could give, which is emptied).
bool grandeur_du_champ(TEdit *champ, Extended &valeur)
{
    Extended v;
    if (!rempli(champ))
        return false;
    if (!lire_nombre(tx(champ), v)) {
        ecrire(champ, QString());
        return false;
    }
    valeur = std::fabs(v);
    return true;
}

// Leaving an angle field: its value read again from the text; below 10
// degrees, refused with the message when one is given.
void sortie_angle(TForm2 *f, TEdit *champ, Extended &valeur, const char *texte_mini)
{
    if (!grandeur_du_champ(champ, valeur))
        return;
    if (texte_mini && valeur < 10)
        reprendre(f, champ, texte_mini);
}

} // namespace

void TForm2::CTKeyPress(QChar &key)
{
    couleur_texte(CT, clBlue);
    const ReponseFiltre r =
        touche_engrenage(this, CT, 12, true, beta->isVisible() ? beta : commentaire, key);
    appliquer_verdict(r, CT, key);
}

void TForm2::CTExit()
{
    // A lone sign reads as 0, as in the editor's other number fields.
    if (tx(CT) == QLatin1String("-"))
        ecrire(CT, QStringLiteral("0"));
    if (tx(CT) == QLatin1String("0")) {
        reprendre(this, CT, "Entrer une valeur non nulle !; reprendre");
        return;
    }
    if (!grandeur_du_champ(CT, composante_T))
        return;
    if (type_engrenage == engDroit)
        composante_radiale = composante_T * std::tan(radians(engrenages::angle_pression));
}

void TForm2::betaKeyPress(QChar &key)
{
    TEdit *suivant = engrenages::conique_helicoidal(type_engrenage) ? delta : CT;
    if (!touche_angle(this, beta, angle_beta, borne_beta(type_engrenage), suivant, key))
        key = QChar();
}

void TForm2::betaExit()
{
    switch (type_engrenage) {
    case engHelicoidalDroite:
    case engHelicoidalGauche:
    case engConiqueHelicoidalDroite:
    case engConiqueHelicoidalGauche:
        sortie_angle(this, beta, angle_beta,
                     "valeur généralement comprise entre 20° et 30°; reprendre");
        break;
    case engConique:
    case engVisDroite:
    case engVisGauche:
        sortie_angle(this, beta, angle_beta,
                     "valeur généralement comprise entre 20° et 70°; reprendre");
        break;
    default:
        sortie_angle(this, beta, angle_beta, nullptr);
        break;
    }
}

void TForm2::deltaKeyPress(QChar &key)
{
    if (!touche_angle(this, delta, angle_delta, {80, texte_borne_delta}, CT, key))
        key = QChar();
}

void TForm2::deltaExit()
{
    sortie_angle(this, delta, angle_delta, "valeur généralement comprise entre 20° et 70°; reprendre");
}
