#include "saisie_point.h"

#include "Unit2_outils.h"

#include "plateforme/champs.h"
#include "study/affichage.h"
#include "study/angles.h"
#include "study/conversions.h"

#include <cmath>

using namespace outils_saisie;
using namespace champs;

namespace {

const QString texte_incompatible =
    QStringLiteral("Valeurs incompatibles entre elles ; reprendre");

} // namespace

void afficher_champ(TEdit *champ, const Extended &v)
{
    ecrire(champ, afficher_valeur(v));
}

// ---- Change ----

void SaisiePoint::x_change()
{
    // The flag is shared by the six fields and tells the next exit that there is something to
    // read. The completion guards don't hold it back, only mise_a_jour_auto does.
    if (!mise_a_jour_auto)
        saisie_modifiee = true;
    if (!(coordonnees_point_calculees || point_complete_par_z || point_complete_par_x
          || mise_a_jour_auto)) {
        ecrire(c_.om, QString());
        ecrire(c_.teta, QString());
    }
}

void SaisiePoint::y_change()
{
    if (!mise_a_jour_auto)
        saisie_modifiee = true;
    // One guard more than for x and z: a y computed from OM and phi must not erase the two values
    // it came from.
    if (!(coordonnees_point_calculees || coordonnee_y_calculee || point_complete_par_z
          || point_complete_par_x || mise_a_jour_auto)) {
        ecrire(c_.om, QString());
        // teta depends on x and z alone, so a new y leaves it standing and drops phi instead.
        ecrire(c_.phi, QString());
    }
    // Serves for a single change of y; the next one typed by the user discards OM and phi again.
    coordonnee_y_calculee = false;
}

void SaisiePoint::z_change()
{
    if (!mise_a_jour_auto)
        saisie_modifiee = true;
    if (!(coordonnees_point_calculees || point_complete_par_x || point_complete_par_z
          || mise_a_jour_auto)) {
        ecrire(c_.om, QString());
        ecrire(c_.teta, QString());
    }
    // Every computation writes z last or next to last: its guards end here.
    coordonnees_point_calculees = false;
    point_complete_par_x = false;
    point_complete_par_z = false;
}

void SaisiePoint::om_change()
{
    // Nothing is emptied here: the exit handlers decide which fields a new distance or angle
    // replaces.
    if (!mise_a_jour_auto)
        saisie_modifiee = true;
}

void SaisiePoint::teta_change() { om_change(); }
void SaisiePoint::phi_change() { om_change(); }

// ---- Exit of the coordinates ----

// Reads the field into v and shows it again; a text that is no number (which
// the filters do not let through) is emptied rather than read as anything.
void SaisiePoint::relire(TEdit *champ, Extended &v)
{
    // An empty field leaves v at its former value, so callers test rempli before they rely on the
    // variable.
    if (!rempli(champ))
        return;
    Extended lu;
    if (!lire_nombre(tx(champ), lu)) {
        ecrire(champ, QString());
        return;
    }
    v = lu;
    afficher_champ(champ, v);
}

// With three coordinates the distance and both angles follow. With y missing, x and z still fix
// teta. Other combinations leave the fields as they are.
void SaisiePoint::completer_depuis_coordonnees()
{
    if (rempli(c_.x) && rempli(c_.y) && rempli(c_.z)) {
        calculer_OM_angles_point();
        afficher_champ(c_.om, saisie_OM);
        afficher_champ(c_.teta, saisie_teta);
        afficher_champ(c_.phi, saisie_phi);
    } else if (!rempli(c_.y) && rempli(c_.x) && rempli(c_.z)) {
        calculer_teta_point();
        afficher_champ(c_.teta, saisie_teta);
    }
}

void SaisiePoint::completer_polaire()
{
    // Skipped when the distance and both angles are already there, so values in place are not
    // rewritten.
    if (rempli(c_.x) && rempli(c_.y) && rempli(c_.z)
        && !(rempli(c_.om) && rempli(c_.teta) && rempli(c_.phi)))
        completer_depuis_coordonnees();
}

void SaisiePoint::coordonnee_exit(TEdit *champ, Extended &v, bool toujours_completer)
{
    if (saisie_modifiee) {
        // A lone minus sign counts as no coordinate and is emptied, whereas the distance and angle
        // exits turn it into 0.
        if (tx(champ) == QLatin1String("-"))
            ecrire(champ, QString());
        relire(champ, v);
    }
    if (saisie_modifiee || toujours_completer)
        completer_depuis_coordonnees();
    // Lowered last, because the writes above pass through the change handlers, which can raise it
    // again.
    saisie_modifiee = false;
}

void SaisiePoint::x_exit() { coordonnee_exit(c_.x, saisie_x, false); }
void SaisiePoint::y_exit() { coordonnee_exit(c_.y, saisie_y, false); }

void SaisiePoint::z_exit()
{
    // Both hooks are optional and run even when z was not modified. Calling an empty std::function
    // would throw, hence the tests.
    if (avant_z)
        avant_z();
    if (saisie_modifiee) {
        if (tx(c_.z) == QLatin1String("-"))
            ecrire(c_.z, QString());
        relire(c_.z, saisie_z);
    }
    if (apres_lecture_z)
        apres_lecture_z();
    // Leaving z completes the other form even when nothing was typed.
    completer_depuis_coordonnees();
    saisie_modifiee = false;
}

// ---- Exit of the distance and the angles ----

void SaisiePoint::incompatible(TEdit *champ)
{
    dialogues::message(texte_incompatible);
    ecrire(champ, QString());
    f_->focaliser(c_.panneau);
    f_->focaliser(champ);
}

void SaisiePoint::y_par_OM_phi()
{
    saisie_y = saisie_OM * std::cos(radians(saisie_phi));
    coordonnee_y_calculee = true;
    afficher_champ(c_.y, saisie_y);
}

bool SaisiePoint::completer_par_x()
{
    if (!completer_point_par_x())
        return false;
    // z comes after x and y because z_change lowers the completion guards; written earlier, it
    // would let the next coordinate's change empty OM. The angles come last.
    afficher_champ(c_.x, saisie_x);
    afficher_champ(c_.y, saisie_y);
    afficher_champ(c_.z, saisie_z);
    afficher_champ(c_.teta, saisie_teta);
    afficher_champ(c_.phi, saisie_phi);
    return true;
}

bool SaisiePoint::completer_par_z()
{
    if (!completer_point_par_z())
        return false;
    afficher_champ(c_.y, saisie_y);
    afficher_champ(c_.x, saisie_x);
    afficher_champ(c_.z, saisie_z);
    afficher_champ(c_.teta, saisie_teta);
    afficher_champ(c_.phi, saisie_phi);
    return true;
}

void SaisiePoint::om_exit()
{
    if (!saisie_modifiee)
        return;
    if (tx(c_.om) == QLatin1String("-"))
        ecrire(c_.om, QStringLiteral("0"));
    // The state of phi and y is noted before anything is computed, since the steps below can
    // overwrite both: phi to find its side of 180, y to put it back after a refusal.
    const bool phi_donne = rempli(c_.phi);
    const Extended phi_avant = saisie_phi;
    const ChampSauve y_avant(c_.y, saisie_y);
    relire(c_.om, saisie_OM);
    if (rempli(c_.om) && rempli(c_.teta) && rempli(c_.phi)) {
        calculer_coordonnees_point();
        afficher_champ(c_.x, saisie_x);
        afficher_champ(c_.y, saisie_y);
        afficher_champ(c_.z, saisie_z);
    }
    // Without teta, x and z stay unknown, but OM and phi are enough for y.
    if (rempli(c_.om) && !rempli(c_.teta) && rempli(c_.phi))
        y_par_OM_phi();
    if (rempli(c_.om) && tx(c_.om) != QLatin1String("0") && rempli(c_.y)) {
        Extended p;
        if (!angle_par_cosinus(saisie_y, saisie_OM, p)) {
            incompatible(c_.om);
            saisie_modifiee = false;
            return;
        }
        // phi stays on the side of 180 that teta (or the phi given) has.
        const bool au_dela = rempli(c_.teta) ? saisie_teta > 180 : (phi_donne && phi_avant > 180);
        // A cosine gives the same value for p and 360 - p, so the side has to come from elsewhere:
        // with p = 60 and teta = 200, phi becomes 300. Zero is kept as it is, because 360 - 0
        // would give 360, a value the angle fields refuse.
        saisie_phi = au_dela && p != 0 ? 360 - p : p;
        afficher_champ(c_.phi, saisie_phi);
    }
    // The y computed from a refused distance goes with it.
    if ((rempli(c_.om) && rempli(c_.phi) && rempli(c_.x) && !rempli(c_.teta)
         && !completer_par_x())
        || (rempli(c_.om) && rempli(c_.phi) && rempli(c_.z) && !rempli(c_.teta)
            && !completer_par_z())) {
        coordonnee_y_calculee = true;   // a write of the program: phi stays
        y_avant.retablir();
        incompatible(c_.om);
        saisie_modifiee = false;
        return;
    }
    if (rempli(c_.om) && saisie_OM == 0) {
        // At distance zero the point is the origin and the angles are set to 0. The coordinates
        // are written first because their change handlers can empty OM, teta and phi, which are
        // then written again.
        ecrire(c_.x, QStringLiteral("0"));
        ecrire(c_.y, QStringLiteral("0"));
        ecrire(c_.z, QStringLiteral("0"));
        ecrire(c_.om, QStringLiteral("0"));
        saisie_x = saisie_y = saisie_z = saisie_teta = saisie_phi = 0;
        ecrire(c_.teta, QStringLiteral("0"));
        ecrire(c_.phi, QStringLiteral("0"));
    }
    saisie_modifiee = false;
}

bool SaisiePoint::angle_refuse(TEdit *champ)
{
    return refuser_angle_360(f_, c_.panneau, champ);
}

void SaisiePoint::angle_exit(bool teta)
{
    TEdit *champ = teta ? c_.teta : c_.phi;
    // A reference, so the value read below lands in the buffer variable of the angle being left.
    Extended &v = teta ? saisie_teta : saisie_phi;
    if (tx(champ) == QLatin1String("-"))
        ecrire(champ, QStringLiteral("0"));
    if (rempli(champ)) {
        Extended lu;
        if (lire_nombre(tx(champ), lu)) {
            v = angle_positif(lu);
            afficher_champ(champ, v);
        } else {
            ecrire(champ, QString());
        }
    }
    // One wrong angle, one message: the 360 refusal empties the field, so the
    // convention check does not discard the other angle for it.
    if (!angle_refuse(champ))
        verifier_convention(teta ? QStringLiteral("teta") : QStringLiteral("phi"));
}

void SaisiePoint::teta_exit()
{
    if (!saisie_modifiee)
        return;
    angle_exit(true);
    // At most one of these two completions runs: the first needs x filled, the second needs it
    // empty, and calculer_z never empties x.
    if (rempli(c_.x) && rempli(c_.teta) && !rempli(c_.om) && !rempli(c_.z))
        calculer_z();
    if (rempli(c_.z) && rempli(c_.teta) && !rempli(c_.om) && !rempli(c_.x))
        calculer_x();
    if (rempli(c_.om) && rempli(c_.teta) && rempli(c_.phi)) {
        calculer_coordonnees_point();
        afficher_champ(c_.x, saisie_x);
        afficher_champ(c_.y, saisie_y);
        afficher_champ(c_.z, saisie_z);
    }
    if (rempli(c_.om) && !rempli(c_.teta) && rempli(c_.phi))
        y_par_OM_phi();
    saisie_modifiee = false;
}

void SaisiePoint::phi_exit()
{
    if (!saisie_modifiee)
        return;
    angle_exit(false);
    // Saved before calculer_OM can fill it, so that a refused phi also takes back the distance
    // derived from it.
    const ChampSauve om_avant(c_.om, saisie_OM);
    // If y and phi disagree, calculer_OM empties phi, and the steps below that require phi are
    // skipped.
    if (rempli(c_.y) && rempli(c_.phi) && !rempli(c_.om))
        calculer_OM();
    if (rempli(c_.om) && rempli(c_.teta) && rempli(c_.phi)) {
        calculer_coordonnees_point();
        afficher_champ(c_.x, saisie_x);
        afficher_champ(c_.y, saisie_y);
        afficher_champ(c_.z, saisie_z);
    }
    if ((rempli(c_.om) && rempli(c_.phi) && rempli(c_.x) && !rempli(c_.teta)
         && !completer_par_x())
        || (rempli(c_.om) && rempli(c_.phi) && rempli(c_.z) && !rempli(c_.teta)
            && !completer_par_z())) {
        // So does the distance computed from the refused phi.
        om_avant.retablir();
        incompatible(c_.phi);
        saisie_modifiee = false;
        return;
    }
    // Reached with teta empty when neither x nor z was there to complete the point; y is then the
    // one coordinate that OM and phi give.
    if (rempli(c_.om) && !rempli(c_.teta) && rempli(c_.phi))
        y_par_OM_phi();
    saisie_modifiee = false;
}

// ---- completions from one coordinate and one angle ----

// teta and one coordinate given: the other from tan teta (x = z tan teta,
// z = x / tan teta). On an axis the coordinate across it is 0 instead: z when
// teta is 90 or 270, x when it is 0 or 180.
void SaisiePoint::calculer_par_teta(bool vers_x)
{
    const bool z_nul = saisie_teta == 90 || saisie_teta == 270;
    const bool x_nul = saisie_teta == 0 || saisie_teta == 180;
    Extended &cible = vers_x ? saisie_x : saisie_z;
    Extended &source = vers_x ? saisie_z : saisie_x;
    TEdit *champ_cible = vers_x ? c_.x : c_.z;
    TEdit *champ_source = vers_x ? c_.z : c_.x;
    if (vers_x ? z_nul : x_nul) {
        source = 0;
        afficher_champ(champ_source, source);
    } else {
        cible = vers_x ? saisie_z * std::tan(radians(saisie_teta)) : saisie_x / std::tan(radians(saisie_teta));
        afficher_champ(champ_cible, cible);
    }
    if (vers_x ? x_nul : z_nul) {
        cible = 0;
        afficher_champ(champ_cible, cible);
    }
    afficher_champ(c_.teta, saisie_teta);
}

void SaisiePoint::calculer_x() { calculer_par_teta(true); }
void SaisiePoint::calculer_z() { calculer_par_teta(false); }

void SaisiePoint::calculer_OM()
{
    if (saisie_phi == 90 || saisie_phi == 270) {
        saisie_y = 0;
        afficher_champ(c_.y, saisie_y);
    } else {
        const Extended om = saisie_y / std::cos(radians(saisie_phi));
        // A distance is never negative: y and phi disagree.
        if (om < 0) {
            incompatible(c_.phi);
            return;
        }
        saisie_OM = om;
        afficher_champ(c_.om, saisie_OM);
    }
    afficher_champ(c_.phi, saisie_phi);
}

bool SaisiePoint::verifier_convention(const QString &angle)
{
    // The hook replaces the standard check completely, its return value included.
    if (convention)
        return convention(angle);
    return verifier_convention_angles(f_, c_.teta, c_.phi, saisie_teta, saisie_phi, angle);
}

bool verifier_convention_angles(TFenetre *f, TEdit *teta, TEdit *phi, Extended &vteta,
                                Extended &vphi, const QString &angle)
{
    if (!rempli(teta) || !rempli(phi))
        return false;
    Extended t, p;
    if (!lire_nombre(tx(teta), t) || !lire_nombre(tx(phi), p))
        return false;
    QString texte;
    if (t < 180 && p > 180)
        texte = QStringLiteral("téta inférieur à 180° ----> phi inférieur à 180°");
    else if (t > 180 && p < 180)
        texte = QStringLiteral("téta supérieur à 180° ----> phi supérieur à 180°");
    if (texte.isEmpty())
        return false;
    dialogues::boite(texte, QStringLiteral("Convention utilisée pour les angles téta et phi !"),
                     dialogues::TIcone::information);
    if (angle == QLatin1String("teta")) {
        ecrire(phi, QString());
        vphi = 0;
    } else {
        ecrire(teta, QString());
        vteta = 0;
    }
    f->focaliser(teta);
    return true;
}
