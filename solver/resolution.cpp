#include "solver/resolution.h"

#include "solver/aiguillage.h"
#include "solver/inconnues_isolees.h"
#include "solver/regles_communes.h"
#include "statics/inconnues.h"
#include "study/composantes.h"
#include "study/conversions.h"
#include "study/fichiers.h"
#include "study/unites.h"

#include <cmath>

namespace {

int somme_des_comptes()
{
    return nb_inconnues_X + nb_inconnues_Y + nb_inconnues_Z + nb_inconnues_L + nb_inconnues_M + nb_inconnues_N;
}

// The unknowns left when each check last ran: a sum that held an unknown then
// was not checked.
int restantes_resultante = 0, restantes_moments = 0;

void verifier_resultante_notee(SurfaceTexte &surface)
{
    verifier_resultante(surface);
    restantes_resultante = nb_inconnues;
}

void verifier_moments_notee(SurfaceTexte &surface)
{
    verifier_moments(surface);
    restantes_moments = nb_inconnues;
}

// Rounds 2 and 3 after their first step: the checks again, each followed by
// its solving step when it found nothing.
void verifier_puis_resoudre(SurfaceTexte &surface)
{
    resolution_impossible = false;
    nb_erreurs = 0;
    verifier_resultante_notee(surface);
    if (nb_erreurs == 0 && nb_inconnues_X + nb_inconnues_Y + nb_inconnues_Z != 0) {
        resoudre_inconnue_seule_resultante();
        compter_inconnues();
    }
    nb_erreurs = 0;
    verifier_moments_notee(surface);
    if (nb_erreurs == 0 && nb_inconnues != 0) {
        aiguiller_resolution();
        compter_inconnues();
    }
}

// One pass; false when the first check found the known forces inconsistent,
// which ends the resolution.
bool une_passe(SurfaceTexte &surface)
{
    // Round 1.
    nb_erreurs = 0;
    verifier_resultante_notee(surface);
    if (nb_erreurs != 0)
        return false;
    resoudre_inconnue_seule_resultante();
    verifier_moments_notee(surface);
    if (nb_erreurs == 0) {
        resoudre_inconnue_seule_moment();
        if (nb_inconnues != 0)
            aiguiller_resolution();
    }
    if (nb_erreurs != 0 || echec_solveur)
        return true;
    // Round 2.
    verifier_puis_resoudre(surface);
    if (somme_des_comptes() == 0)
        return true;
    // Round 3.
    resoudre_inconnue_seule_moment();
    verifier_puis_resoudre(surface);
    if (somme_des_comptes() == 0)
        compter_inconnues();
    return true;
}

// The display text of a value just stored in slot k.
void poser_valeur(int k, TGrandeur g, Extended v)
{
    valeurs_action[k][g] = v;
    reecrire_texte(k, g);
}

void zero_sous_tolerance(int k, TGrandeur g)
{
    valeurs_action[k][g] = 0;
    textes_action[k][g] = QStringLiteral("0");
}

// Steps 2 to 4 of the clean-up for one vector of slot k: a, b, c its
// components (b the one along y), n, teta, phi its norm and angles, with the
// buffer variables and the conversions of that vector.
struct Vecteur {
    TGrandeur a, b, c, n, teta, phi;
    Extended &sa, &sb, &sc, &sn, &steta, &sphi;
    void (*calculer_teta)();
    void (*calculer_norme_angles)();
};

void completer_vecteur(int k, const Vecteur &v)
{
    TTextesAction &t = textes_action[k];
    TValeursAction &val = valeurs_action[k];
    const bool a_connue = !composante_inconnue(k, v.a), b_connue = !composante_inconnue(k, v.b),
               c_connue = !composante_inconnue(k, v.c);
    if (t[v.teta].isEmpty() && !b_connue && a_connue && c_connue) {
        v.sa = val[v.a];
        v.sc = val[v.c];
        v.calculer_teta();
        poser_valeur(k, v.teta, v.steta);
    }
    if (a_connue && b_connue && c_connue && (t[v.n].isEmpty() || t[v.teta].isEmpty() || t[v.phi].isEmpty())) {
        v.sa = val[v.a];
        v.sb = val[v.b];
        v.sc = val[v.c];
        v.calculer_norme_angles();
        poser_valeur(k, v.n, v.sn);
        poser_valeur(k, v.teta, v.steta);
        poser_valeur(k, v.phi, v.sphi);
    }
    for (TGrandeur g : {v.n, v.teta, v.phi})
        if (std::fabs(val[g]) < tolerance && !t[g].isEmpty())
            zero_sous_tolerance(k, g);
}

} // namespace

void passes_de_resolution(SurfaceTexte &surface)
{
    SurfaceSolveurPour lignes(surface);
    // What an earlier P.F.S or resolution found says nothing of this study.
    resolution_impossible = false;
    echec_solveur = false;
    oublier_direction_contredite();
    restantes_resultante = restantes_moments = 0;
    int passes = 0;
    while (passes < 2) {
        if (!une_passe(surface))
            passes = 1;
        ++passes;
        charger_tableaux_calcul();
        compter_inconnues();
        if (nb_inconnues == 0 || echec_solveur)
            passes = 2;
    }
    // The last unknowns found after the checks of their round (a component
    // that the angles derive leaves its axis unchecked): a study solved whole
    // is not left in disequilibrium without a word.
    if (nb_inconnues == 0 && restantes_resultante != 0) {
        nb_erreurs = 0;
        verifier_resultante(surface);
    }
    if (nb_inconnues == 0 && restantes_moments != 0) {
        nb_erreurs = 0;
        verifier_moments(surface);
    }
    // A lone unknown whose value the given angles refused is still unknown:
    // the student reads why.
    const int k = direction_contredite();
    if (k != 0 && (inconnue_X[k] || inconnue_Y[k] || inconnue_Z[k]))
        ligne_diagnostic(texte_direction_contredite(k));
}

void nettoyer_resultats()
{
    const Vecteur resultante{grX, grY, grZ, grNormeR, grTetaR, grPhiR,
                             saisie_X, saisie_Y, saisie_Z, saisie_normeR, saisie_tetaR, saisie_phiR,
                             calculer_tetaR, calculer_norme_angles_R};
    const Vecteur moment{grL, grM, grN, grNormeM, grTetaM, grPhiM,
                         saisie_L, saisie_M, saisie_N, saisie_normeM, saisie_tetaM, saisie_phiM,
                         calculer_tetaM, calculer_norme_angles_M};
    for (int k = 1; k <= nombre_actions_etude(); ++k) {
        for (TGrandeur g : {grX, grY, grZ, grL, grM, grN})
            if (std::fabs(valeurs_action[k][g]) < tolerance && !composante_inconnue(k, g))
                zero_sous_tolerance(k, g);
        completer_vecteur(k, resultante);
        completer_vecteur(k, moment);
    }
    ecrire_memo();
    charger_tableaux_calcul();
}
