// The true ratios between the units, the scaling of the study, of the editing
// buffer and of the moved action, and the rewriting of the texts.
#include "unites.h"

#include "study/affichage.h"
#include "study/fichiers.h"
#include "study/composantes.h"

#include <cmath>
#include <initializer_list>

namespace {

const char *const noms_longueur[nb_unites] = {"mm", "cm", "m"};
const char *const noms_force[nb_unites] = {"N", "daN", "KN"};

// Ratio between unit i and unit i + 1 of either range.
constexpr Extended rapports[nb_unites - 1] = {10.0L, 100.0L};

// An empty text is the mark of a quantity not given; its entry in valeurs_action still holds some
// number, so the value alone cannot tell.
bool texte_donne(int s, TGrandeur g) { return !textes_action[s][g].isEmpty(); }

// Scales one table value; its text is rewritten unless it is an empty norm
// (a quantity not given stays not given).
void echelonner(int s, TGrandeur g, const PasUnite &pas, bool garder_vide)
{
    // The value is scaled first because reecrire_texte formats whatever valeurs_action holds, and
    // because the early return below must still leave the scaled value behind an empty norm.
    valeurs_action[s][g] = appliquer_pas(valeurs_action[s][g], pas);
    if (garder_vide && !texte_donne(s, g))
        return;
    reecrire_texte(s, g);
}

// The quantities of a slot that one step of a range scales.
void echelonner_emplacement(int s, TGenreUnite genre, const PasUnite &pas)
{
    if (genre == genre_longueur) {
        for (TGrandeur g : {grx, gry, grz, grOM})
            echelonner(s, g, pas, false);
    } else {
        // An unknown is skipped whole: rewriting it would replace its text, such as "YA", with a
        // number.
        for (TGrandeur g : {grX, grY, grZ})
            if (!composante_inconnue(s, g))
                echelonner(s, g, pas, false);
        echelonner(s, grNormeR, pas, true);
    }
    // Reached for both kinds of unit, since the moment follows each: 1000 N.mm becomes 100 N.cm on
    // a length step and 100 daN.mm on a force step.
    for (TGrandeur g : {grL, grM, grN})
        if (!composante_inconnue(s, g))
            echelonner(s, g, pas, false);
    echelonner(s, grNormeM, pas, true);
}

void echelonner_saisie(std::initializer_list<TGrandeur> grandeurs, const PasUnite &pas)
{
    for (TGrandeur g : grandeurs) {
        // The lists passed in must not contain grInutilisee, for which variable_saisie returns
        // nullptr.
        Extended *v = variable_saisie(g);
        *v = appliquer_pas(*v, pas);
    }
}

constexpr TGrandeur grandeurs_point[] = {grx, gry, grz, grOM, grTeta, grPhi};
constexpr TGrandeur composantes[] = {grX, grY, grZ, grL, grM, grN};
constexpr TGrandeur normes_angles[] = {grNormeR, grTetaR, grPhiR, grNormeM, grTetaM, grPhiM};

// Values are only read here; what changes is the texts. The flag selects how a component to be
// left alone is recognised: by its own text when true, by composante_inconnue when false.
void reformater_emplacement(int s, bool composantes_si_nombre)
{
    for (TGrandeur g : grandeurs_point)
        reecrire_texte(s, g);
    for (TGrandeur g : composantes) {
        if (composantes_si_nombre ? !texte_est_nombre(textes_action[s][g])
                                  : composante_inconnue(s, g))
            continue;
        reecrire_texte(s, g);
    }
    for (TGrandeur g : normes_angles)
        if (texte_donne(s, g))
            reecrire_texte(s, g);
}

} // namespace

QString nom_unite(TGenreUnite genre, int indice)
{
    if (indice < 0 || indice >= nb_unites)
        return {};
    return QLatin1String(genre == genre_longueur ? noms_longueur[indice] : noms_force[indice]);
}

// The comparison is exact and case-sensitive, so "kN" gives -1 where "KN" gives 2.
int indice_unite(TGenreUnite genre, const QString &nom)
{
    for (int i = 0; i < nb_unites; ++i)
        if (nom == nom_unite(genre, i))
            return i;
    return -1;
}

// The kind of unit is unnamed because both ranges share the ratios 10 then 100. Every early return
// hands back a step that is not possible, with arrivee equal to depart.
PasUnite pas_unite(TGenreUnite, int depart, TSensPas sens)
{
    PasUnite pas;
    pas.depart = depart;
    pas.arrivee = depart;
    if (depart < 0 || depart >= nb_unites)
        return pas;
    if (sens == vers_unite_plus_grande) {
        if (depart + 1 >= nb_unites)
            return pas;
        pas.arrivee = depart + 1;
        // rapports[i] joins units i and i + 1, so a step up reads it at depart: from cm (1) the
        // ratio is rapports[1] = 100, and 250 cm becomes 2.5 m.
        pas.rapport = rapports[depart];
        pas.division = true;
    } else {
        if (depart == 0)
            return pas;
        pas.arrivee = depart - 1;
        // A step down crosses the interval below depart: from m (2) it is again rapports[1] = 100,
        // and 2.5 m returns to 250 cm.
        pas.rapport = rapports[depart - 1];
        pas.division = false;
    }
    pas.possible = true;
    return pas;
}

Extended appliquer_pas(Extended v, const PasUnite &pas)
{
    if (!pas.possible)
        return v;
    return pas.division ? v / pas.rapport : v * pas.rapport;
}

QString texte_fin_de_gamme(TGenreUnite genre, TSensPas sens)
{
    if (genre == genre_longueur)
        return sens == vers_unite_plus_grande
                   ? QStringLiteral("Pas d'unité de longueur plus grande que le m : les valeurs restent en m")
                   : QStringLiteral("Pas d'unité de longueur plus petite que le mm : les valeurs restent en mm");
    return sens == vers_unite_plus_grande
               ? QStringLiteral("Pas d'unité de force plus grande que le KN : les valeurs restent en KN")
               : QStringLiteral("Pas d'unité de force plus petite que le N : les valeurs restent en N");
}

QString legende_fin_de_gamme() { return QStringLiteral(" Changement d'unité impossible "); }

bool texte_est_nombre(const QString &texte)
{
    Extended v = 0;
    return lire_nombre(texte, v);
}

QString reecrire_texte(int s, TGrandeur g)
{
    // Only the text is rounded and cut; the value keeps its full precision, so repeated rewriting
    // loses nothing.
    textes_action[s][g] = afficher_valeur(valeurs_action[s][g]).left(longueur_texte);
    return textes_action[s][g];
}

void changer_echelle_etude(TGenreUnite genre, const PasUnite &pas)
{
    if (!pas.possible)
        return;
    // The second bound keeps the loop out of slots 11 and 12 even if nb_actions were above 10.
    for (int k = 1; k <= nb_actions && k <= nb_actions_maxi; ++k)
        echelonner_emplacement(k, genre, pas);
}

bool echelle_sans_debordement(TGenreUnite genre, const PasUnite &pas)
{
    // Dividing by 10 or 100 only brings values nearer to zero. A step that is not possible also
    // answers true, so the caller has to look at pas.possible separately.
    if (!pas.possible || pas.division)
        return true;
    const TGrandeur propres[4] = {grx, gry, grz, grOM};
    const TGrandeur forces[4] = {grX, grY, grZ, grNormeR};
    const TGrandeur *premieres = genre == genre_longueur ? propres : forces;
    // Norms are tested even when their text is empty, because echelonner scales their value all
    // the same. The limit test is written negated so that a NaN, which fails every comparison,
    // counts as too large.
    for (int k = 1; k <= nb_actions && k <= nb_actions_maxi; ++k)
        for (TGrandeur g : {premieres[0], premieres[1], premieres[2], premieres[3], grL, grM, grN, grNormeM})
            if (!composante_inconnue(k, g)
                && !(std::fabs(appliquer_pas(valeurs_action[k][g], pas)) <= valeur_maxi_etude))
                return false;
    return true;
}

QString texte_debordement(TGenreUnite genre, const PasUnite &pas)
{
    return QStringLiteral("Une valeur de l'étude serait trop grande en %1 : les valeurs restent en %2")
        .arg(nom_unite(genre, pas.arrivee), nom_unite(genre, pas.depart));
}

// Works on bare variables: no text is rewritten and no unknown is skipped.
void changer_echelle_saisie(TGenreUnite genre, const PasUnite &pas)
{
    if (!pas.possible)
        return;
    if (genre == genre_longueur)
        echelonner_saisie({grx, gry, grz, grOM}, pas);
    else
        echelonner_saisie({grX, grY, grZ, grNormeR}, pas);
    echelonner_saisie({grL, grM, grN, grNormeM}, pas);
}

void changer_echelle_point_transport(const PasUnite &pas)
{
    if (!pas.possible)
        return;
    const std::initializer_list<TGrandeur> grandeurs = {grx, gry, grz, grOM, grL, grM, grN, grNormeM};
    echelonner_saisie(grandeurs, pas);
    // Slot 11 takes the scaled buffer values instead of being scaled itself, so the two stay
    // equal. Its texts are not touched here.
    for (TGrandeur g : grandeurs)
        valeurs_action[emplacement_transport][g] = *variable_saisie(g);
}

void changer_echelle_forces_transport(const PasUnite &pas)
{
    if (!pas.possible)
        return;
    const int s = emplacement_transport;
    for (TGrandeur g : {grX, grY, grZ})
        if (!composante_inconnue(s, g))
            echelonner(s, g, pas, false);
    echelonner(s, grNormeR, pas, true);
}

void reformater_etude()
{
    for (int k = 1; k <= nb_actions && k <= nb_actions_maxi; ++k)
        reformater_emplacement(k, false);
}

void reformater_transport() { reformater_emplacement(emplacement_transport, true); }
