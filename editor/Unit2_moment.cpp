// The moment's six fields, the resultant's twins: components L, M, N and the
// norm with its two angles, each form completed from the other as the user
// leaves a field, the empty components named as unknowns (LA at point A). Its
// norm and angles mark the entry on every change, the program's own included.
#include "Unit2.h"

#include "study/conversions.h"

void TForm2::calculer_norme_angles_M() { ::calculer_norme_angles_M(); }
void TForm2::calculer_tetaM() { ::calculer_tetaM(); }
void TForm2::calculer_composantes_M() { ::calculer_composantes_M(); }
bool TForm2::completer_M_par_L() { return ::completer_M_par_L(); }
bool TForm2::completer_M_par_N() { return ::completer_M_par_N(); }

void TForm2::brancher_moment()
{
    moment_ = std::make_unique<SaisieVecteur>(
        this, pointr, SaisieVecteur::Champs{Mxt, Myt, Mzt, OMMt, tetamt, phimt, panel4},
        QStringLiteral("LMN"),
        SaisieVecteur::Valeurs{saisie_L, saisie_M, saisie_N, saisie_normeM, saisie_tetaM,
                               saisie_phiM},
        SaisieVecteur::Gardes{composantes_M_calculees, composante_M_calculee, M_complete_par_L,
                              M_complete_par_N, tetaM_sur_axe},
        SaisieVecteur::Conversions{::calculer_norme_angles_M, ::calculer_tetaM,
                                   ::calculer_composantes_M, ::completer_M_par_L,
                                   ::completer_M_par_N},
        true);
    Mxt->OnChange = [this] { MxtChange(); };
    Myt->OnChange = [this] { MytChange(); };
    Mzt->OnChange = [this] { MztChange(); };
    OMMt->OnChange = [this] { OMMtChange(); };
    tetamt->OnChange = [this] { tetamtChange(); };
    phimt->OnChange = [this] { phimtChange(); };
    Mxt->OnExit = [this] { MxtExit(); };
    Myt->OnExit = [this] { MytExit(); };
    Mzt->OnExit = [this] { MztExit(); };
    OMMt->OnExit = [this] { OMMtExit(); };
    tetamt->OnExit = [this] { tetamtExit(); };
    phimt->OnExit = [this] { phimtExit(); };
}

void TForm2::MxtChange() { moment_->composante_change(0); }
void TForm2::MytChange() { moment_->composante_change(1); }
void TForm2::MztChange() { moment_->composante_change(2); }
void TForm2::OMMtChange() { moment_->norme_angle_change(OMMt); }
void TForm2::tetamtChange() { moment_->norme_angle_change(tetamt); }
void TForm2::phimtChange() { moment_->norme_angle_change(phimt); }
void TForm2::MxtExit() { moment_->composante_exit(0); }
void TForm2::MytExit() { moment_->composante_exit(1); }
void TForm2::MztExit() { moment_->composante_exit(2); }
void TForm2::OMMtExit() { moment_->norme_exit(); }
void TForm2::tetamtExit() { moment_->teta_exit(); }
void TForm2::phimtExit() { moment_->phi_exit(); }
void TForm2::calculer_L_par_teta() { moment_->calculer_a_par_teta(); }
void TForm2::calculer_N_par_teta() { moment_->calculer_c_par_teta(); }
void TForm2::calculer_normeM_par_M() { moment_->calculer_norme_par_b(); }
void TForm2::regle_axes_tetaM() { moment_->regle_axes_teta(); }
void TForm2::regle_axes_phiM() { moment_->regle_axes_phi(); }
