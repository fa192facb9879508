// The reduction point panel: its six fields are one point entry (coordinates,
// or distance and angles, each form completed from the other); the editor adds
// the origin's letter noted when z is left.
#include "Unit2.h"

#include "plateforme/champs.h"
#include "statics/outils.h"
#include "study/conversions.h"

using namespace champs;

void TForm2::calculer_OM_angles_point() { ::calculer_OM_angles_point(); }
void TForm2::calculer_teta_point() { ::calculer_teta_point(); }
void TForm2::calculer_coordonnees_point() { ::calculer_coordonnees_point(); }
bool TForm2::completer_point_par_x() { return ::completer_point_par_x(); }
bool TForm2::completer_point_par_z() { return ::completer_point_par_z(); }

void TForm2::afficher(TEdit *champ, const Extended &v) { afficher_champ(champ, v); }

void TForm2::XptChange() { point_->x_change(); }
void TForm2::YptChange() { point_->y_change(); }
void TForm2::ZptChange() { point_->z_change(); }
void TForm2::omtChange() { point_->om_change(); }
void TForm2::tetatChange() { point_->teta_change(); }
void TForm2::phitChange() { point_->phi_change(); }
void TForm2::XptExit() { point_->x_exit(); }
void TForm2::YptExit() { point_->y_exit(); }
void TForm2::ZptExit() { point_->z_exit(); }
void TForm2::omtExit() { point_->om_exit(); }
void TForm2::tetatExit() { point_->teta_exit(); }
void TForm2::phitExit() { point_->phi_exit(); }
void TForm2::calculer_x_point() { point_->calculer_x(); }
void TForm2::calculer_z_point() { point_->calculer_z(); }
void TForm2::calculer_OM_point() { point_->calculer_OM(); }

void TForm2::noter_lettre_origine()
{
    // The study's own origin letter changes only when the action is stored.
    // A point moved away from (0, 0, 0) gives the origin back to the study.
    if (tx(Xpt) == QLatin1String("0") && tx(Ypt) == QLatin1String("0")
        && tx(Zpt) == QLatin1String("0") && rempli(pointr))
        lettre_origine_saisie = tx(pointr).left(1);
    else
        lettre_origine_saisie = lettre_origine_etude(modification_action ? action_choisie : 0);
}

void TForm2::verifier_convention_point(const QString &angle)
{
    verifier_convention_angles(this, tetat, phit, saisie_teta, saisie_phi, angle);
}

void TForm2::verifier_convention_resultante(const QString &angle)
{
    verifier_convention_angles(this, tetaRt, phiRt, saisie_tetaR, saisie_phiR, angle);
}

void TForm2::verifier_convention_moment(const QString &angle)
{
    verifier_convention_angles(this, tetamt, phimt, saisie_tetaM, saisie_phiM, angle);
}
