#include "solver/resolution.h"

#include "solver/aiguillage.h"
#include "solver/coherence.h"
#include "solver/completion_angles.h"
#include "solver/inconnues_isolees.h"
#include "solver/regles_communes.h"
#include "statics/inconnues.h"
#include "study/composantes.h"
#include "study/conversions.h"
#include "study/fichiers.h"
#include "study/unites.h"

#include <algorithm>
#include <cmath>

namespace {

int somme_des_comptes()
{
    return nb_inconnues_X + nb_inconnues_Y + nb_inconnues_Z + nb_inconnues_L + nb_inconnues_M + nb_inconnues_N;
}

// The unknowns left when each check last ran: a sum that held an unknown then
// was not checked.
int restantes_resultante = 0, restantes_moments = 0;

// The study as the student gave it: every component unknown at the start of
// the resolution (those found since included), its six equations and the
// ties of its given directions.
std::vector<Composante> g_depart;

// The study judged, its values balanced when it is consistent (below).
Jugement juger_l_etude(bool jusqu_au_bout);

// The checks of the known sums, on the values as the judgement leaves them.
void verifier_resultante_notee(SurfaceTexte &surface)
{
    juger_l_etude(false);
    verifier_resultante(surface);
    restantes_resultante = nb_inconnues;
}

void verifier_moments_notee(SurfaceTexte &surface)
{
    juger_l_etude(false);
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

// The study judged once (coherence.h). Consistent data: the components found
// so far take the values that balance the study at the angles found (the
// same, unless angles typed to a few decimals had to move within their
// bounds), so that the checks of the known sums agree with the judgement;
// with `jusqu_au_bout`, those still unknown that the equations and ties
// determine are recorded too. Nothing is recorded from data found
// inconsistent.
Jugement juger_l_etude(bool jusqu_au_bout)
{
    charger_tableaux_calcul();
    compter_inconnues();
    Jugement rien;
    rien.coherent = true;
    const bool une_trouvee = std::any_of(g_depart.begin(), g_depart.end(), [](const Composante &c) {
        return !inconnue_composante(c.g)[c.action];
    });
    if (g_depart.empty() || (!jusqu_au_bout && !une_trouvee))
        return rien;
    const std::vector<EquationEquilibre> six = {somme_X, somme_Y, somme_Z, moment_x, moment_y, moment_z};
    std::vector<Extended> valeurs;
    for (const Composante &c : g_depart)
        valeurs.push_back(inconnue_composante(c.g)[c.action] ? 0 : tableau_composante(c.g)[c.action]);
    Jugement j = juger(six, g_depart, valeurs);
    if (!j.coherent)
        return j;
    // The clean-up after the resolution shows a value below tolerance as 0,
    // and a lever arm would make what it drops count in a moment: such values
    // are held at 0 and the study balanced with them so, when it can be.
    std::vector<bool> nulles(g_depart.size(), false);
    bool une_nulle = false;
    for (std::size_t i = 0; i < g_depart.size(); ++i)
        if (j.determinee[i] && j.valeurs[i] != 0 && std::fabs(j.valeurs[i]) < tolerance) {
            nulles[i] = une_nulle = true;
            valeurs[i] = 0;
        }
    if (une_nulle) {
        for (std::size_t i = 0; i < g_depart.size(); ++i)
            if (!nulles[i])
                valeurs[i] = j.valeurs[i];
        const Jugement avec_zeros = juger(six, g_depart, valeurs, Directions::liees, nulles);
        if (avec_zeros.coherent)
            j = avec_zeros;
    }
    std::vector<int> completees;
    bool change = false;
    for (std::size_t i = 0; i < g_depart.size(); ++i) {
        const auto [k, g] = g_depart[i];
        const Extended v = j.valeurs[i];
        if (!j.determinee[i] || !std::isfinite(v))
            continue;
        if (!inconnue_composante(g)[k]) {
            if (valeurs_action[k][g] != v) {
                tableau_composante(g)[k] = v;
                poser_valeur(k, g, v);
                change = true;
            }
        } else if (jusqu_au_bout) {
            change = enregistrer_composante(k, g, v) || change;
            if (g <= grZ)
                completees.push_back(k);
        }
    }
    if (change) {
        for (int k : completees)
            completer_par_angles(k);
        terminer_etape();
    }
    return j;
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
    garder_les_lignes();
    g_depart = composantes_inconnues();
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
    // The last step: what the equations and ties determine among the
    // unknowns left.
    const Jugement j = juger_l_etude(true);
    // A lone unknown whose value the given angles refused and that is still
    // unknown: the student reads why.
    if (const int k = direction_contredite(); !composantes_inconnues_de(k).empty())
        signaler_echec(texte_direction_contredite(k), composantes_inconnues_de(k));
    const bool lignes_tracees = tracer_les_lignes_encore_vraies(!j.coherent);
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
    // Data that nothing balances end with the offer to go back, and with the
    // angles they contradict when nothing else said why.
    if (!j.coherent) {
        if (!lignes_tracees && !resolution_impossible && j.action_contredite != 0)
            ligne_diagnostic(texte_direction_contredite(j.action_contredite));
        resolution_impossible = true;
    }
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
