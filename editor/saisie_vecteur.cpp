#include "saisie_vecteur.h"

#include "Unit2_outils.h"
#include "saisie_point.h"

#include "plateforme/champs.h"
#include "study/affichage.h"
#include "study/angles.h"

#include <algorithm>
#include <cmath>

using namespace outils_saisie;
using namespace champs;

namespace {

const QString texte_incompatible =
    QStringLiteral("Valeurs incompatibles entre elles ; reprendre");

// Compares the text and not the buffer value, so the rules for 0, 90, 180 and 270 depend on how a
// number is written in its field.
bool est(const TEdit *e, const char *texte) { return tx(e) == QLatin1String(texte); }

// teta's quadrant fixes the signs of the transverse components: a > 0 for
// teta in (0, 180), c > 0 for teta in [0, 90) or (270, 360).
bool a_contredit_teta(Extended a, Extended teta) { return (a > 0 && teta > 180) || (a < 0 && teta < 180); }
// With teta = 120, c has to be negative: c = 5 contradicts it, c = -5 does not. A zero c
// contradicts no angle. At exactly 90 or 270 c_positif is false, so callers set those angles aside
// first.
bool c_contredit_teta(Extended c, Extended teta)
{
    const bool c_positif = teta < 90 || teta > 270;
    return (c > 0 && !c_positif) || (c < 0 && c_positif);
}

} // namespace

// The members of Valeurs and Gardes are references, so copying these structures copies no number
// or flag. The variables behind them must outlive this object, and writes through v_ and g_ are
// seen at once by their owner.
SaisieVecteur::SaisieVecteur(TFenetre *fenetre, TEdit *pointr, const Champs &champs,
                             const QString &lettres, const Valeurs &valeurs, const Gardes &gardes,
                             const Conversions &conversions, bool moment)
    : f_(fenetre), pointr_(pointr), c_(champs), lettres_(lettres), v_(valeurs), g_(gardes),
      conv_(conversions), moment_(moment)
{
}

TEdit *SaisieVecteur::composante(int i) const
{
    return i == 0 ? c_.a : (i == 1 ? c_.b : c_.c);
}

Extended &SaisieVecteur::valeur(int i) const
{
    // A const method can hand out a writable reference here, because constness of v_ does not
    // extend to the variables its references name.
    return i == 0 ? v_.a : (i == 1 ? v_.b : v_.c);
}

bool SaisieVecteur::commence_par_lettre(int i) const
{
    // An empty text does not start with the letter, which is why inconnue tests for emptiness
    // separately.
    return tx(composante(i)).startsWith(lettres_[i]);
}

bool SaisieVecteur::inconnue(int i) const
{
    return !rempli(composante(i)) || commence_par_lettre(i);
}

// The axis rules name only a component that holds nothing of its own.
bool SaisieVecteur::libre(int i) const
{
    // A "0" counts as free because an earlier axis rule may have written it; when the angles
    // change, that component can become the unknown one again.
    return !rempli(composante(i)) || est(composante(i), "0");
}

// Writes the letter followed by the text of pointr_: letter X and point A give "XA". The buffer
// value is left as it was, so it is stale until zero_non_donnes clears it.
void SaisieVecteur::nommer(int i)
{
    TEdit *e = composante(i);
    couleur_texte(e, clRed);
    ecrire(e, QString(lettres_[i]) + tx(pointr_));
}

void SaisieVecteur::zero(int i)
{
    TEdit *e = composante(i);
    couleur_texte(e, clBlue);
    ecrire(e, QStringLiteral("0"));
    // The axis rules run no conversion afterwards, so the buffer has to be set here along with the
    // text.
    valeur(i) = 0;
}

void SaisieVecteur::colorer(int i)
{
    TEdit *e = composante(i);
    if (rempli(e))
        couleur_texte(e, commence_par_lettre(i) ? clRed : clBlue);
}

void SaisieVecteur::afficher_composantes(std::initializer_list<int> ordre)
{
    for (int i : ordre)
        afficher_champ(composante(i), valeur(i));
}

bool SaisieVecteur::norme_trop_petite() const
{
    if (!rempli(c_.n))
        return false;
    for (int i = 0; i < 3; ++i)
        if (connue(i) && rempli(composante(i))
            && std::fabs(valeur(i)) > std::fabs(v_.n) * (1 + marge_arrondi))
            return true;
    return false;
}

void SaisieVecteur::incompatible(TEdit *champ)
{
    dialogues::message(texte_incompatible);
    ecrire(champ, QString());
    f_->focaliser(c_.panneau);
    f_->focaliser(champ);
}

bool SaisieVecteur::relire(TEdit *champ, Extended &v)
{
    // Parsed into a local first, so that a text that is no number leaves v unchanged.
    Extended lu;
    if (!lire_nombre(tx(champ), lu)) {
        // Only a paste past the filters could leave such a text.
        ecrire(champ, QString());
        return false;
    }
    v = lu;
    afficher_champ(champ, v);
    return true;
}

// ---- Change ----

void SaisieVecteur::composante_change(int i)
{
    TEdit *e = composante(i);
    if (e->modifie()) {
        if (!mise_a_jour_auto)
            saisie_modifiee = true;
        // When one of these guards is up, the write comes from a computation, and emptying the
        // norm and an angle would destroy the very values it started from.
        bool arret = g_.composantes_calculees || g_.complete_par_a || g_.complete_par_c
                     || mise_a_jour_auto;
        // b and phi go together, as b = n cos(phi), while a and c are tied to teta by a = c
        // tan(teta). Hence b looks at its own guard and empties phi, and the other two look at
        // teta_sur_axe and empty teta.
        if (i == 1)
            arret = arret || g_.b_calculee;
        else
            arret = arret || g_.teta_sur_axe;
        if (!arret) {
            ecrire(c_.n, QString());
            ecrire(i == 1 ? c_.phi : c_.teta, QString());
        }
        if (i == 1)
            g_.b_calculee = false;
        // The guards must last through a batch of three writes. Both orders passed to
        // afficher_composantes end with c, so lowering them in the Change of c covers a and b as
        // well.
        if (i == 2) {
            g_.composantes_calculees = false;
            g_.complete_par_a = false;
            g_.complete_par_c = false;
        }
    }
    // From here on the steps apply to the program's writes too: the colour has to follow the text
    // whoever wrote it.
    colorer(i);
    valeur_changee = true;
    if (i != 1)
        g_.teta_sur_axe = false;
}

// The resultant's norm and angles mark only the user's changes; the moment's
// mark every change of their text.
void SaisieVecteur::norme_angle_change(TEdit *champ)
{
    if (!moment_ && !champ->modifie())
        return;
    // An automatic write still counts as a changed value, but does not raise the flag that makes
    // the next Exit read the text back.
    if (!mise_a_jour_auto)
        saisie_modifiee = true;
    valeur_changee = true;
}

// ---- Exit of the components ----

void SaisieVecteur::composante_exit(int i)
{
    TEdit *e = composante(i);
    // Without a change the text is not read again, because the shown number may be rounded and
    // would replace a more exact one in the buffer.
    if (saisie_modifiee) {
        if (est(e, "-"))
            ecrire(e, QStringLiteral("0"));
        if (rempli(e) && !commence_par_lettre(i))
            relire(e, valeur(i));
        // Three known components fix the norm and both angles: (3, 0, 4) gives a norm of 5, phi =
        // 90 and teta of about 36.87, whose tangent is 3/4. With b unknown, a and c still fix
        // teta, but not the norm or phi.
        if (connue(0) && connue(1) && connue(2)) {
            conv_.norme_angles();
            afficher_champ(c_.n, v_.n);
            afficher_champ(c_.teta, v_.teta);
            afficher_champ(c_.phi, v_.phi);
        } else if (inconnue(1) && connue(0) && connue(2)) {
            conv_.teta();
            afficher_champ(c_.teta, v_.teta);
        }
        // A moment with L = 0 and N unknown lies in the (y, z) plane.
        if (moment_ && i != 1 && est(c_.a, "0") && inconnue(2)) {
            v_.teta = 0;
            afficher_champ(c_.teta, v_.teta);
        }
    }
    saisie_modifiee = false;
    if (!rempli(e))
        nommer(i);
    else
        couleur_texte(e, clBlue);
    // Turns a component that holds a name back to red after the blue set just above.
    colorer(i);
}

// ---- Exit of the norm and the angles ----

void SaisieVecteur::b_par_norme_phi()
{
    v_.b = v_.n * std::cos(radians(v_.phi));
    g_.b_calculee = true;
    afficher_champ(c_.b, v_.b);
}

// The completion by a (or by c) when the norm and phi are given without
// teta; true when it did not apply or succeeded.
bool SaisieVecteur::completer_par(bool par_a)
{
    const int i = par_a ? 0 : 2;
    // A case that does not apply counts as success, so callers can chain the two completions and
    // treat false as a refusal. Once the completion by a has filled teta, the one by c no longer
    // applies.
    if (!(connue(i) && rempli(c_.n) && rempli(c_.phi) && !rempli(c_.teta)))
        return true;
    if (par_a) {
        if (!conv_.completer_par_a())
            return false;
        // Raised after the conversion succeeded and before the first field is written; a refusal
        // thus leaves both the fields and the guard alone.
        g_.complete_par_a = true;
        afficher_composantes({0, 1, 2});
    } else {
        if (!conv_.completer_par_c())
            return false;
        g_.complete_par_c = true;
        afficher_composantes({1, 0, 2});
    }
    afficher_champ(c_.teta, v_.teta);
    // phi comes back on teta's side of 180.
    afficher_champ(c_.phi, v_.phi);
    return true;
}

void SaisieVecteur::norme_exit()
{
    if (saisie_modifiee)
        norme_sortie_modifiee();
    // Lowered here and not in norme_sortie_modifiee, which has early returns, so a refusal lowers
    // the flag too.
    saisie_modifiee = false;
    if (!moment_ && !rempli(c_.n))
        v_.n = 0;
}

void SaisieVecteur::norme_sortie_modifiee()
{
    if (est(c_.n, "-"))
        ecrire(c_.n, QStringLiteral("0"));
    const bool phi_donne = rempli(c_.phi);
    const Extended phi_avant = v_.phi;
    const ChampSauve b_avant(c_.b, v_.b);
    const bool garde_b_avant = g_.b_calculee;
    if (rempli(c_.n))
        relire(c_.n, v_.n);
    if (rempli(c_.n) && rempli(c_.teta) && rempli(c_.phi)) {
        conv_.composantes();
        afficher_composantes({0, 1, 2});
    }
    if (rempli(c_.n) && rempli(c_.phi) && !rempli(c_.teta))
        b_par_norme_phi();
    if (rempli(c_.b) && !commence_par_lettre(1) && rempli(c_.n) && !est(c_.n, "0")) {
        Extended p;
        if (!angle_par_cosinus(v_.b, v_.n, p)) {
            // |b| above the norm.
            incompatible(c_.n);
            return;
        }
        // phi stays on the side of 180 that teta (or the phi given) has.
        const bool au_dela =
            rempli(c_.teta) ? v_.teta > 180 : (phi_donne && phi_avant > 180);
        v_.phi = au_dela && p != 0 ? 360 - p : p;
        afficher_champ(c_.phi, v_.phi);
    }
    if (!completer_b_par_norme()) {
        incompatible(c_.n);
        return;
    }
    if (!completer_par(true) || !completer_par(false)) {
        // The b computed from the refused norm goes with it.
        b_avant.retablir();
        g_.b_calculee = garde_b_avant;
        incompatible(c_.n);
        return;
    }
    if (rempli(c_.n) && v_.n == 0) {
        for (TEdit *e : {c_.a, c_.b, c_.c, c_.n})
            ecrire(e, QStringLiteral("0"));
        v_.a = v_.b = v_.c = v_.teta = v_.phi = 0;
        ecrire(c_.teta, QStringLiteral("0"));
        ecrire(c_.phi, QStringLiteral("0"));
    }
}

void SaisieVecteur::lire_angle(TEdit *champ, Extended &v)
{
    if (est(champ, "-"))
        ecrire(champ, QStringLiteral("0"));
    if (!rempli(champ))
        return;
    Extended lu;
    if (!lire_nombre(tx(champ), lu)) {
        ecrire(champ, QString());
        return;
    }
    // The sign and quadrant tests count angles from 0 upwards. A raw -60 would pass as below 180
    // and make a positive, although its sine is negative.
    v = angle_positif(lu);
    afficher_champ(champ, v);
}

bool SaisieVecteur::angle_refuse(TEdit *champ)
{
    return refuser_angle_360(f_, c_.panneau, champ);
}

bool SaisieVecteur::verifier_convention(const QString &angle)
{
    return verifier_convention_angles(f_, c_.teta, c_.phi, v_.teta, v_.phi, angle);
}

void SaisieVecteur::teta_exit()
{
    // Lowered even when nothing was typed, so a guard left from an earlier exit does not keep a
    // later change of a or c from emptying teta.
    g_.teta_sur_axe = false;
    if (saisie_modifiee) {
        lire_angle(c_.teta, v_.teta);
        // One wrong angle, one message: the 360 refusal empties the field, so
        // the convention check does not discard the other angle for it.
        if (!angle_refuse(c_.teta))
            verifier_convention(QStringLiteral("teta"));
        // Without a norm, teta and one transverse component give the other. This case needs a
        // known and the next one needs a to show its name, and the target must show its name, not
        // just be empty.
        if (commence_par_lettre(2) && connue(0) && rempli(c_.teta) && !rempli(c_.n))
            calculer_c_par_teta();
        if (commence_par_lettre(0) && connue(2) && rempli(c_.teta) && !rempli(c_.n))
            calculer_a_par_teta();
        if (rempli(c_.n) && rempli(c_.teta) && rempli(c_.phi)) {
            conv_.composantes();
            afficher_composantes({0, 1, 2});
        }
        // teta may have been emptied by the checks above; the norm and phi then still give b.
        if (rempli(c_.n) && rempli(c_.phi) && !rempli(c_.teta))
            b_par_norme_phi();
        if (est(c_.teta, "90") || est(c_.teta, "270")) {
            // At 90 or 270 the cosine of teta is zero, so c vanishes. The guard goes up before
            // zero(2), whose Change could otherwise empty the teta just entered.
            g_.teta_sur_axe = true;
            zero(2);
            if (libre(0))
                nommer(0);
            if (!rempli(c_.b))
                nommer(1);
            if (rempli(c_.phi))
                regle_axes_teta();
        }
        // The mirrored case: the sine of teta is zero, so a vanishes and c is the one that may
        // stay unknown.
        if (est(c_.teta, "0") || est(c_.teta, "180")) {
            g_.teta_sur_axe = true;
            zero(0);
            if (libre(2))
                nommer(2);
            if (!rempli(c_.b))
                nommer(1);
            if (rempli(c_.phi))
                regle_axes_teta();
        }
    }
    saisie_modifiee = false;
}

void SaisieVecteur::phi_exit()
{
    if (saisie_modifiee)
        phi_sortie_modifiee();
    saisie_modifiee = false;
}

void SaisieVecteur::phi_sortie_modifiee()
{
    lire_angle(c_.phi, v_.phi);
    if (!angle_refuse(c_.phi))
        verifier_convention(QStringLiteral("phi"));
    // Saved before calculer_norme_par_b can write a norm, so that a refusal further down can undo
    // it.
    const ChampSauve n_avant(c_.n, v_.n);
    // On false the user has already been told and phi emptied, so going on would report the same
    // entry twice.
    if (rempli(c_.b) && rempli(c_.phi) && !rempli(c_.n) && !calculer_norme_par_b())
        return;
    if (rempli(c_.n) && rempli(c_.teta) && rempli(c_.phi)) {
        conv_.composantes();
        afficher_composantes({0, 1, 2});
    }
    if (!completer_par(true) || !completer_par(false)) {
        // A norm computed from the refused phi goes with it.
        n_avant.retablir();
        // A norm below a given component agrees with no phi: it goes too.
        if (norme_trop_petite())
            ecrire(c_.n, QString());
        incompatible(c_.phi);
        return;
    }
    if (rempli(c_.n) && rempli(c_.phi) && !rempli(c_.teta))
        b_par_norme_phi();
    // At 0 or 180 the vector lies along the axis of b, where teta has no meaning. It is set to 0
    // by convention, but after regle_axes_phi, which reads the teta given.
    if (est(c_.phi, "0") || est(c_.phi, "180")) {
        zero(0);
        zero(2);
        if (!rempli(c_.b))
            nommer(1);
        if (rempli(c_.teta))
            regle_axes_phi();
        ecrire(c_.teta, QStringLiteral("0"));
        v_.teta = 0;
    }
    // The vector lies in the plane of a and c, so b is zero and the other two are named if their
    // fields are empty.
    if (est(c_.phi, "90") || est(c_.phi, "270")) {
        zero(1);
        if (!rempli(c_.a))
            nommer(0);
        if (!rempli(c_.c))
            nommer(2);
        if (rempli(c_.teta))
            regle_axes_phi();
    }
}

// ---- completions without the norm ----

// The moment's completions write again the angle they used, at the length of
// the value shown last, but never with fewer digits than the angle's own
// integer part: a short value shown last would turn 135 into 1,4E+0002.
void SaisieVecteur::rappeler_angle(TEdit *champ, const Extended &v)
{
    if (!moment_)
        return;
    // Read first because preparer_affichage sets the length anew for v; the larger of the two is
    // then used.
    const int longueur_derniere = longueur_entiere;
    preparer_affichage(v);
    longueur_entiere = std::max(longueur_entiere, longueur_derniere);
    ecrire(champ, texte_affichage(v));
}

// teta and one transverse component given: the other from tan teta
// (a = c tan teta, c = a / tan teta). On an axis the component across it is 0
// instead: c when teta is 90 or 270, a when it is 0 or 180. A given component
// whose sign teta contradicts refuses teta: no other component fits it.
void SaisieVecteur::calculer_par_teta(bool vers_a)
{
    const bool c_nul = v_.teta == 90 || v_.teta == 270;
    const bool a_nul = v_.teta == 0 || v_.teta == 180;
    const int i_cible = vers_a ? 0 : 2, i_source = vers_a ? 2 : 0;
    const bool source_nulle = vers_a ? c_nul : a_nul;
    const bool source_donnee = !commence_par_lettre(i_source);
    if (source_donnee && !source_nulle
        && (vers_a ? c_contredit_teta(v_.c, v_.teta) : a_contredit_teta(v_.a, v_.teta))) {
        incompatible(c_.teta);
        return;
    }
    Extended &cible = valeur(i_cible), &source = valeur(i_source);
    if (source_nulle) {
        source = 0;
        afficher_champ(composante(i_source), source);
    } else if (source_donnee) {
        cible = vers_a ? v_.c * std::tan(radians(v_.teta)) : v_.a / std::tan(radians(v_.teta));
        afficher_champ(composante(i_cible), cible);
    }
    if (vers_a ? a_nul : c_nul) {
        cible = 0;
        afficher_champ(composante(i_cible), cible);
    }
    rappeler_angle(c_.teta, v_.teta);
}

void SaisieVecteur::calculer_a_par_teta() { calculer_par_teta(true); }
void SaisieVecteur::calculer_c_par_teta() { calculer_par_teta(false); }

bool SaisieVecteur::calculer_norme_par_b()
{
    const bool cos_nul = v_.phi == 90 || v_.phi == 270;
    if (!commence_par_lettre(1) && !cos_nul) {
        const Extended n = v_.b / std::cos(radians(v_.phi));
        // A norm is never negative: b and phi disagree.
        if (n < 0) {
            incompatible(c_.phi);
            return false;
        }
        v_.n = n;
        afficher_champ(c_.n, v_.n);
    }
    if (cos_nul) {
        v_.b = 0;
        afficher_champ(c_.b, v_.b);
    }
    rappeler_angle(c_.phi, v_.phi);
    return true;
}

// The direction across y is known from a and c, the norm gives |b|: b takes
// the positive root, as a or c does when completed from the norm and phi.
bool SaisieVecteur::completer_b_par_norme()
{
    if (!(rempli(c_.n) && v_.n > 0 && !rempli(c_.phi) && inconnue(1) && connue(0) && connue(2)))
        return true;
    const Extended transverse = std::hypot(v_.a, v_.c);
    if (!std::isfinite(transverse) || transverse > v_.n * (1 + 1e-12L))
        return false;
    if (!rempli(c_.teta)) {
        conv_.teta();
        afficher_champ(c_.teta, v_.teta);
    }
    const Extended b = std::sqrt(std::max(Extended(0), v_.n * v_.n - transverse * transverse));
    const Extended p = degres(std::atan2(transverse, b));
    // phi on teta's side of 180.
    v_.phi = v_.teta > 180 && p != 0 ? 360 - p : p;
    afficher_champ(c_.phi, v_.phi);
    b_par_norme_phi();
    return true;
}

// ---- the axis rules ----

void SaisieVecteur::regle_axes_teta()
{
    // The texts are copied first, since the writes below may change either field; each rule then
    // judges the angles as they were on entry. Where the pair puts the vector on an axis, the
    // other two components become 0 and the remaining one is named if it is free.
    const QString t = tx(c_.teta), p = tx(c_.phi);
    auto vaut = [](const QString &s, const char *v) { return s == QLatin1String(v); };
    if (vaut(t, "0") && (vaut(p, "0") || vaut(p, "180"))) {
        zero(0);
        zero(2);
        if (libre(1))
            nommer(1);
    }
    if (vaut(t, "0") && vaut(p, "90")) {
        zero(0);
        zero(1);
        if (libre(2))
            nommer(2);
    }
    // phi at 0 or 180 means the axis of b, which does not go with this teta. The teta just entered
    // is kept and phi is emptied.
    if ((vaut(t, "90") || vaut(t, "180")) && (vaut(p, "0") || vaut(p, "180")))
        ecrire(c_.phi, QString());
    if (vaut(t, "90") && vaut(p, "90")) {
        zero(2);
        zero(1);
        if (libre(0))
            nommer(0);
    }
    if (vaut(t, "180") && vaut(p, "90")) {
        zero(0);
        zero(1);
        if (libre(2))
            nommer(2);
    }
    if (vaut(t, "270") && vaut(p, "180"))
        ecrire(c_.phi, QString());
    if (vaut(t, "270") && vaut(p, "270")) {
        zero(2);
        zero(1);
        if (libre(0))
            nommer(0);
    }
}

void SaisieVecteur::regle_axes_phi()
{
    const QString p = tx(c_.phi), t = tx(c_.teta);
    auto vaut = [](const QString &s, const char *v) { return s == QLatin1String(v); };
    if ((vaut(p, "0") || vaut(p, "180")) && vaut(t, "0")) {
        zero(0);
        zero(2);
        if (libre(1))
            nommer(1);
    }
    // The same conflict seen from phi: phi is kept, and teta goes back to the 0 used on the axis
    // of b.
    if ((vaut(p, "0") || vaut(p, "180")) && (vaut(t, "90") || vaut(t, "180")))
        ecrire(c_.teta, QStringLiteral("0"));
    if (vaut(p, "90") && (vaut(t, "0") || vaut(t, "180"))) {
        zero(0);
        zero(1);
        if (libre(2))
            nommer(2);
    }
    if (vaut(p, "90") && vaut(t, "90")) {
        zero(1);
        zero(2);
        if (libre(0))
            nommer(0);
    }
    if (vaut(p, "270") && vaut(t, "180")) {
        zero(0);
        zero(1);
        if (libre(2))
            nommer(2);
    }
    if (vaut(p, "270") && vaut(t, "270")) {
        zero(2);
        zero(1);
        if (libre(0))
            nommer(0);
    }
}

// ---- Delete ----

void SaisieVecteur::effacer(TEdit *champ)
{
    // As if the user had typed: the Change empties what depended on the field.
    champ->set_modifie(true);
    int i = -1;
    for (int k = 0; k < 3; ++k)
        if (composante(k) == champ)
            i = k;
    // The handler is called directly while the field still holds its text, and the field is
    // emptied afterwards.
    if (i >= 0)
        composante_change(i);
    else
        norme_angle_change(champ);
    ecrire(champ, QString());
    // The components that the norm or the angle fixed become unknowns.
    if (champ == c_.n) {
        nommer(0);
        nommer(1);
        nommer(2);
    } else if (champ == c_.teta) {
        nommer(0);
        nommer(2);
    } else if (champ == c_.phi) {
        nommer(1);
    }
}

// ---- before storing ----

bool SaisieVecteur::completer()
{
    // A norm below a given component is never stored.
    if (norme_trop_petite()) {
        incompatible(c_.n);
        return false;
    }
    if (connue(0) && connue(1) && connue(2)) {
        conv_.norme_angles();
        afficher_champ(c_.n, v_.n);
        afficher_champ(c_.teta, v_.teta);
        afficher_champ(c_.phi, v_.phi);
    }
    if (inconnue(1) && connue(0) && connue(2)) {
        conv_.teta();
        afficher_champ(c_.teta, v_.teta);
    }
    if (!completer_b_par_norme()) {
        incompatible(c_.n);
        return false;
    }
    if (rempli(c_.n) && rempli(c_.teta) && rempli(c_.phi)) {
        conv_.composantes();
        afficher_composantes({0, 1, 2});
    }
    if (!completer_par(true) || !completer_par(false)) {
        incompatible(c_.n);
        return false;
    }
    if (rempli(c_.n) && !rempli(c_.teta) && rempli(c_.phi))
        b_par_norme_phi();
    return true;
}

void SaisieVecteur::nommer_vides()
{
    for (int i = 0; i < 3; ++i)
        if (!rempli(composante(i)))
            nommer(i);
}

bool SaisieVecteur::retirer_norme_inutile()
{
    if (!rempli(c_.n) || (connue(0) && connue(1) && connue(2)))
        return false;
    ecrire(c_.n, QString());
    v_.n = 0;
    return true;
}

void SaisieVecteur::zero_non_donnes()
{
    // The test looks for a name and not for an empty field, so nommer_vides should have run
    // before.
    for (int i = 0; i < 3; ++i)
        if (commence_par_lettre(i))
            valeur(i) = 0;
    // A norm or angle not given is stored as 0, not as a stale value.
    if (!rempli(c_.n))
        v_.n = 0;
    if (!rempli(c_.teta))
        v_.teta = 0;
    if (!rempli(c_.phi))
        v_.phi = 0;
}
