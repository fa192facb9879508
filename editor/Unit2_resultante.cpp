// The resultant's six fields: components X, Y, Z and the norm with its two
// angles, each form completed from the other as the user leaves a field; the
// empty components named as unknowns (XA at point A).
#include "Unit2.h"

#include "study/conversions.h"

// The leading :: is needed in these five: without it each member would find its own name first and
// call itself without end.
void TForm2::calculer_norme_angles_R() { ::calculer_norme_angles_R(); }
void TForm2::calculer_tetaR() { ::calculer_tetaR(); }
void TForm2::calculer_composantes_R() { ::calculer_composantes_R(); }
bool TForm2::completer_R_par_X() { return ::completer_R_par_X(); }
bool TForm2::completer_R_par_Z() { return ::completer_R_par_Z(); }

void TForm2::brancher_resultante()
{
    // The lists are positional: X, Y, Z, norm, teta, phi, then the panel for the fields. The final
    // argument is where the two vectors differ, since the moment passes true. The object must
    // exist before a handler below runs or completer_action is called, as they use it without a
    // test.
    resultante_ = std::make_unique<SaisieVecteur>(
        this, pointr, SaisieVecteur::Champs{RXT, RYT, Rzt, OMRT, tetaRt, phiRt, Panel3},
        QStringLiteral("XYZ"),
        SaisieVecteur::Valeurs{saisie_X, saisie_Y, saisie_Z, saisie_normeR, saisie_tetaR,
                               saisie_phiR},
        SaisieVecteur::Gardes{composantes_R_calculees, composante_Y_calculee, R_complete_par_X,
                              R_complete_par_Z, tetaR_sur_axe},
        SaisieVecteur::Conversions{::calculer_norme_angles_R, ::calculer_tetaR,
                                   ::calculer_composantes_R, ::completer_R_par_X,
                                   ::completer_R_par_Z},
        false);
    // Events go through the form's named methods, not straight to resultante_, so that OMRTChange
    // can add its own step.
    RXT->OnChange = [this] { RXTChange(); };
    RYT->OnChange = [this] { RYTChange(); };
    Rzt->OnChange = [this] { RztChange(); };
    OMRT->OnChange = [this] { OMRTChange(); };
    tetaRt->OnChange = [this] { tetaRtChange(); };
    phiRt->OnChange = [this] { phiRtChange(); };
    // terminer_saisie relies on these: a focused field with no OnExit counts as finished, and a
    // menu command would go ahead without completing the vector.
    RXT->OnExit = [this] { RXTExit(); };
    RYT->OnExit = [this] { RYTExit(); };
    Rzt->OnExit = [this] { RztExit(); };
    OMRT->OnExit = [this] { OMRTExit(); };
    tetaRt->OnExit = [this] { tetaRtExit(); };
    phiRt->OnExit = [this] { phiRtExit(); };
}

// The index is the field's rank in Champs above: 0 for RXT, 1 for RYT, 2 for Rzt.
void TForm2::RXTChange() { resultante_->composante_change(0); }
void TForm2::RYTChange() { resultante_->composante_change(1); }
void TForm2::RztChange() { resultante_->composante_change(2); }
void TForm2::OMRTChange()
{
    // A norm written after T was typed is the newer of the two (the spur).
    T_tapee_apres_norme_ = false;
    resultante_->norme_angle_change(OMRT);
}
void TForm2::tetaRtChange() { resultante_->norme_angle_change(tetaRt); }
void TForm2::phiRtChange() { resultante_->norme_angle_change(phiRt); }
void TForm2::RXTExit() { resultante_->composante_exit(0); }
void TForm2::RYTExit() { resultante_->composante_exit(1); }
void TForm2::RztExit() { resultante_->composante_exit(2); }
void TForm2::OMRTExit() { resultante_->norme_exit(); }
void TForm2::tetaRtExit() { resultante_->teta_exit(); }
void TForm2::phiRtExit() { resultante_->phi_exit(); }
// In the shared class a, b and c stand for the three components in order, here X, Y and Z, and L,
// M and N for the moment.
void TForm2::calculer_X_par_teta() { resultante_->calculer_a_par_teta(); }
void TForm2::calculer_Z_par_teta() { resultante_->calculer_c_par_teta(); }
void TForm2::calculer_normeR_par_Y() { resultante_->calculer_norme_par_b(); }
void TForm2::regle_axes_tetaR() { resultante_->regle_axes_teta(); }
void TForm2::regle_axes_phiR() { resultante_->regle_axes_phi(); }
