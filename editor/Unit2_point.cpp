// The reduction point: coordinates x, y, z or distance OM with the angles teta
// and phi. Each form is completed from the other as soon as enough is known;
// a Change handler discards what depended on the old value unless the program
// itself is writing (mise_a_jour_auto or a completion guard).
#include "Unit2.h"
#include "Unit2_outils.h"

#include "study/conversions.h"

#include <cmath>

using namespace outils_saisie;

namespace {

const QString texte_incompatible =
    QStringLiteral("Valeurs incompatibles entre elles ; reprendre");

} // namespace

// ---- the window's numeric routines ----

void TForm2::calculer_OM_angles_point() { ::calculer_OM_angles_point(); }
void TForm2::calculer_teta_point() { ::calculer_teta_point(); }
void TForm2::calculer_coordonnees_point() { ::calculer_coordonnees_point(); }
bool TForm2::completer_point_par_x() { return ::completer_point_par_x(); }
bool TForm2::completer_point_par_z() { return ::completer_point_par_z(); }

void TForm2::afficher(TEdit *champ, const Extended &v)
{
    // v is read again after the preparation: a buffer variable cleaned to 0 shows "0".
    ecrire(champ, afficher_valeur(v));
}

// ---- Change ----

void TForm2::XptChange()
{
    if (!mise_a_jour_auto)
        saisie_modifiee = true;
    if (!(coordonnees_point_calculees || point_complete_par_z || point_complete_par_x
          || mise_a_jour_auto)) {
        ecrire(omt, QString());
        ecrire(tetat, QString());
    }
}

void TForm2::YptChange()
{
    if (!mise_a_jour_auto)
        saisie_modifiee = true;
    if (!(coordonnees_point_calculees || coordonnee_y_calculee || point_complete_par_z
          || point_complete_par_x || mise_a_jour_auto)) {
        ecrire(omt, QString());
        ecrire(phit, QString());
    }
    coordonnee_y_calculee = false;
}

void TForm2::ZptChange()
{
    if (!mise_a_jour_auto)
        saisie_modifiee = true;
    if (!(coordonnees_point_calculees || point_complete_par_x || point_complete_par_z
          || mise_a_jour_auto)) {
        ecrire(omt, QString());
        ecrire(tetat, QString());
    }
    // Every computation writes z last or next to last: its guards end here.
    coordonnees_point_calculees = false;
    point_complete_par_x = false;
    point_complete_par_z = false;
}

void TForm2::omtChange()
{
    if (!mise_a_jour_auto)
        saisie_modifiee = true;
}

void TForm2::tetatChange()
{
    if (!mise_a_jour_auto)
        saisie_modifiee = true;
}

void TForm2::phitChange()
{
    if (!mise_a_jour_auto)
        saisie_modifiee = true;
}

// ---- Exit of the coordinates ----

namespace {

// Reads the field into v and shows it again; a text that is no number (which
// the filters do not let through) is emptied rather than read as anything.
void relire(TForm2 *f, TEdit *champ, Extended &v)
{
    if (!rempli(champ))
        return;
    Extended lu;
    if (!lire_nombre(tx(champ), lu)) {
        ecrire(champ, QString());
        return;
    }
    v = lu;
    f->afficher(champ, v);
}

} // namespace

void TForm2::XptExit()
{
    if (saisie_modifiee) {
        if (tx(Xpt) == QLatin1String("-"))
            ecrire(Xpt, QString());
        relire(this, Xpt, saisie_x);
        if (rempli(Xpt) && rempli(Ypt) && rempli(Zpt)) {
            calculer_OM_angles_point();
            afficher(omt, saisie_OM);
            afficher(tetat, saisie_teta);
            afficher(phit, saisie_phi);
        } else if (!rempli(Ypt) && rempli(Xpt) && rempli(Zpt)) {
            calculer_teta_point();
            afficher(tetat, saisie_teta);
        }
    }
    saisie_modifiee = false;
}

void TForm2::YptExit()
{
    if (saisie_modifiee) {
        if (tx(Ypt) == QLatin1String("-"))
            ecrire(Ypt, QString());
        relire(this, Ypt, saisie_y);
        if (rempli(Xpt) && rempli(Ypt) && rempli(Zpt)) {
            calculer_OM_angles_point();
            afficher(omt, saisie_OM);
            afficher(tetat, saisie_teta);
            afficher(phit, saisie_phi);
        } else if (!rempli(Ypt) && rempli(Xpt) && rempli(Zpt)) {
            calculer_teta_point();
            afficher(tetat, saisie_teta);
        }
    }
    saisie_modifiee = false;
}

void TForm2::ZptExit()
{
    noter_lettre_origine();
    if (saisie_modifiee) {
        if (tx(Zpt) == QLatin1String("-"))
            ecrire(Zpt, QString());
        relire(this, Zpt, saisie_z);
    }
    // Leaving z completes the other form even when nothing was typed.
    if (rempli(Xpt) && rempli(Ypt) && rempli(Zpt)) {
        calculer_OM_angles_point();
        afficher(omt, saisie_OM);
        afficher(tetat, saisie_teta);
        afficher(phit, saisie_phi);
    } else if (!rempli(Ypt) && rempli(Xpt) && rempli(Zpt)) {
        calculer_teta_point();
        afficher(tetat, saisie_teta);
    }
    saisie_modifiee = false;
}

void TForm2::noter_lettre_origine()
{
    // The study's own origin letter changes only when the action is stored.
    if (tx(Xpt) == QLatin1String("0") && tx(Ypt) == QLatin1String("0")
        && tx(Zpt) == QLatin1String("0") && rempli(pointr))
        lettre_origine_saisie = tx(pointr).left(1);
}

// ---- Exit of the distance and the angles ----

void TForm2::incompatible(TEdit *champ, TPanel *panneau)
{
    message_simple(texte_incompatible);
    ecrire(champ, QString());
    focaliser(panneau);
    focaliser(champ);
}

namespace {

void y_par_OM_phi(TForm2 *f)
{
    saisie_y = saisie_OM * cosl(en_radians_saisie(saisie_phi));
    coordonnee_y_calculee = true;
    f->afficher(f->Ypt, saisie_y);
}

} // namespace

void TForm2::omtExit()
{
    if (!saisie_modifiee)
        return;
    if (tx(omt) == QLatin1String("-"))
        ecrire(omt, QStringLiteral("0"));
    const bool phi_donne = rempli(phit);
    const Extended phi_avant = saisie_phi;
    relire(this, omt, saisie_OM);
    if (rempli(omt) && rempli(tetat) && rempli(phit)) {
        calculer_coordonnees_point();
        afficher(Xpt, saisie_x);
        afficher(Ypt, saisie_y);
        afficher(Zpt, saisie_z);
    }
    if (rempli(omt) && !rempli(tetat) && rempli(phit))
        y_par_OM_phi(this);
    if (rempli(omt) && tx(omt) != QLatin1String("0") && rempli(Ypt)) {
        Extended p;
        if (!angle_par_cosinus(saisie_y, saisie_OM, p)) {
            incompatible(omt, Panel1);
            saisie_modifiee = false;
            return;
        }
        // phi stays on the side of 180 that teta (or the phi given) has.
        const bool au_dela = rempli(tetat) ? saisie_teta > 180 : (phi_donne && phi_avant > 180);
        saisie_phi = au_dela && p != 0 ? 360 - p : p;
        afficher(phit, saisie_phi);
    }
    if (rempli(omt) && rempli(phit) && rempli(Xpt) && !rempli(tetat)) {
        if (!completer_point_par_x()) {
            incompatible(omt, Panel1);
            saisie_modifiee = false;
            return;
        }
        afficher(Xpt, saisie_x);
        afficher(Ypt, saisie_y);
        afficher(Zpt, saisie_z);
        afficher(tetat, saisie_teta);
    }
    if (rempli(omt) && rempli(phit) && rempli(Zpt) && !rempli(tetat)) {
        if (!completer_point_par_z()) {
            incompatible(omt, Panel1);
            saisie_modifiee = false;
            return;
        }
        afficher(Ypt, saisie_y);
        afficher(Xpt, saisie_x);
        afficher(Zpt, saisie_z);
        afficher(tetat, saisie_teta);
    }
    if (rempli(omt) && saisie_OM == 0) {
        ecrire(Xpt, QStringLiteral("0"));
        ecrire(Ypt, QStringLiteral("0"));
        ecrire(Zpt, QStringLiteral("0"));
        ecrire(omt, QStringLiteral("0"));
        saisie_x = saisie_y = saisie_z = saisie_teta = saisie_phi = 0;
        ecrire(tetat, QStringLiteral("0"));
        ecrire(phit, QStringLiteral("0"));
    }
    saisie_modifiee = false;
}

bool TForm2::angle_refuse(TEdit *champ, TPanel *panneau)
{
    Extended v;
    if (tx(champ).size() > 2 && lire_nombre(tx(champ), v) && v >= 360) {
        message_boite(QStringLiteral("Elle doit être inférieure à 360°"),
                      QStringLiteral("Vérifier votre valeur !"), Icone::attention);
        ecrire(champ, QString());
        focaliser(panneau);
        focaliser(champ);
        return true;
    }
    return false;
}

void TForm2::exit_angle_point(bool teta)
{
    TEdit *champ = teta ? tetat : phit;
    Extended &v = teta ? saisie_teta : saisie_phi;
    if (tx(champ) == QLatin1String("-"))
        ecrire(champ, QStringLiteral("0"));
    if (rempli(champ)) {
        Extended lu;
        if (lire_nombre(tx(champ), lu)) {
            v = angle_positif(lu);
            afficher(champ, v);
        } else {
            ecrire(champ, QString());
        }
    }
    // One wrong angle, one message: the 360 refusal empties the field, so the
    // convention check does not discard the other angle for it.
    if (!angle_refuse(champ, Panel1))
        verifier_convention_point(teta ? QStringLiteral("teta") : QStringLiteral("phi"));
}

void TForm2::tetatExit()
{
    if (!saisie_modifiee)
        return;
    exit_angle_point(true);
    if (rempli(Xpt) && rempli(tetat) && !rempli(omt) && !rempli(Zpt))
        calculer_z_point();
    if (rempli(Zpt) && rempli(tetat) && !rempli(omt) && !rempli(Xpt))
        calculer_x_point();
    if (rempli(omt) && rempli(tetat) && rempli(phit)) {
        calculer_coordonnees_point();
        afficher(Xpt, saisie_x);
        afficher(Ypt, saisie_y);
        afficher(Zpt, saisie_z);
    }
    if (rempli(omt) && !rempli(tetat) && rempli(phit))
        y_par_OM_phi(this);
    saisie_modifiee = false;
}

void TForm2::phitExit()
{
    if (!saisie_modifiee)
        return;
    exit_angle_point(false);
    if (rempli(Ypt) && rempli(phit) && !rempli(omt))
        calculer_OM_point();
    if (rempli(omt) && rempli(tetat) && rempli(phit)) {
        calculer_coordonnees_point();
        afficher(Xpt, saisie_x);
        afficher(Ypt, saisie_y);
        afficher(Zpt, saisie_z);
    }
    if (rempli(omt) && rempli(phit) && rempli(Xpt) && !rempli(tetat)) {
        if (!completer_point_par_x()) {
            incompatible(phit, Panel1);
            saisie_modifiee = false;
            return;
        }
        afficher(Xpt, saisie_x);
        afficher(Ypt, saisie_y);
        afficher(Zpt, saisie_z);
        afficher(tetat, saisie_teta);
    }
    if (rempli(omt) && rempli(phit) && rempli(Zpt) && !rempli(tetat)) {
        if (!completer_point_par_z()) {
            incompatible(phit, Panel1);
            saisie_modifiee = false;
            return;
        }
        afficher(Ypt, saisie_y);
        afficher(Xpt, saisie_x);
        afficher(Zpt, saisie_z);
        afficher(tetat, saisie_teta);
    }
    if (rempli(omt) && !rempli(tetat) && rempli(phit))
        y_par_OM_phi(this);
    saisie_modifiee = false;
}

// ---- completions from one coordinate and one angle ----

void TForm2::calculer_x_point()
{
    const Extended t = en_radians_saisie(saisie_teta);
    if (saisie_teta == 90 || saisie_teta == 270) {
        saisie_z = 0;
        afficher(Zpt, saisie_z);
    } else {
        saisie_x = saisie_z * tanl(t);
        afficher(Xpt, saisie_x);
    }
    if (saisie_teta == 0 || saisie_teta == 180) {
        saisie_x = 0;
        afficher(Xpt, saisie_x);
    }
    afficher(tetat, saisie_teta);
}

void TForm2::calculer_z_point()
{
    const Extended t = en_radians_saisie(saisie_teta);
    if (saisie_teta == 0 || saisie_teta == 180) {
        saisie_x = 0;
        afficher(Xpt, saisie_x);
    } else {
        saisie_z = saisie_x / tanl(t);
        afficher(Zpt, saisie_z);
    }
    if (saisie_teta == 90 || saisie_teta == 270) {
        saisie_z = 0;
        afficher(Zpt, saisie_z);
    }
    afficher(tetat, saisie_teta);
}

void TForm2::calculer_OM_point()
{
    if (saisie_phi == 90 || saisie_phi == 270) {
        saisie_y = 0;
        afficher(Ypt, saisie_y);
    } else {
        const Extended om = saisie_y / cosl(en_radians_saisie(saisie_phi));
        // A distance is never negative: y and phi disagree.
        if (om < 0) {
            incompatible(phit, Panel1);
            return;
        }
        saisie_OM = om;
        afficher(omt, saisie_OM);
    }
    afficher(phit, saisie_phi);
}

// ---- the convention teta / phi ----

void TForm2::verifier_convention(TEdit *teta, TEdit *phi, Extended &vteta, Extended &vphi,
                                 const QString &angle)
{
    if (!rempli(teta) || !rempli(phi))
        return;
    Extended t, p;
    if (!lire_nombre(tx(teta), t) || !lire_nombre(tx(phi), p))
        return;
    QString texte;
    if (t < 180 && p > 180)
        texte = QStringLiteral("téta inférieur à 180° ----> phi inférieur à 180°");
    else if (t > 180 && p < 180)
        texte = QStringLiteral("téta supérieur à 180° ----> phi supérieur à 180°");
    if (texte.isEmpty())
        return;
    message_boite(texte, QStringLiteral("Convention utilisée pour les angles téta et phi !"),
                  Icone::information);
    if (angle == QLatin1String("teta")) {
        ecrire(phi, QString());
        vphi = 0;
    } else {
        ecrire(teta, QString());
        vteta = 0;
    }
    focaliser(teta);
}

void TForm2::verifier_convention_point(const QString &angle)
{
    verifier_convention(tetat, phit, saisie_teta, saisie_phi, angle);
}

void TForm2::verifier_convention_resultante(const QString &angle)
{
    verifier_convention(tetaRt, phiRt, saisie_tetaR, saisie_phiR, angle);
}

void TForm2::verifier_convention_moment(const QString &angle)
{
    verifier_convention(tetamt, phimt, saisie_tetaM, saisie_phiM, angle);
}
