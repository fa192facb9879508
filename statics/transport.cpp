/*
 * Moves an action to another reduction point: the resultant is kept and the moment gains offset ×
 * force, as numbers when everything is known and otherwise as texts such as "L+2Z-15".
 * transporter_action prepares the result in the slot t11, and valider_modification later copies it
 * over the action and calls ecrire_memo. The two are tied by transport_complet_pret and
 * action_transportee, so a symbolic result, or one prepared for another action, cannot be stored.
 */
#include "statics/transport.h"

#include "statics/inconnues.h"
#include "statics/outils.h"
#include "study/affichage.h"
#include "study/conversions.h"
#include "study/fichiers.h"
#include "study/variables.h"

#include <algorithm>

namespace {

constexpr int t11 = emplacement_transport;

// Whether the last move built a complete action, and from which action: the
// validation stores only that.
bool transport_complet_pret = false;
int action_transportee = 0;

bool action_connue_entierement(int k)
{
    for (TGrandeur g : {grX, grY, grZ, grL, grM, grN})
        if (composante_inconnue(k, g))
            return false;
    return true;
}

// The number a display text spells (a coefficient or a known part as the
// user sees it), or v when the text is none.
Extended tel_qu_affiche(const QString &texte, const Extended &v)
{
    // lu is read only when lire_nombre succeeds, so it needs no starting value.
    Extended lu;
    return lire_nombre(texte, lu) ? lu : v;
}

// A term +c·U of a symbolic moment (no blanks).
void terme_positif(QString &t, const Extended &c, const QString &texte_c, const QString &nom)
{
    // A plus is written only between terms; a negative coefficient brings its own minus sign.
    // After "L", c = 2 gives "L+2Z", c = −1 gives "L-Z" and c = 0 adds nothing.
    if (!t.isEmpty() && c > 0)
        t += QLatin1Char('+');
    if (c == 0)
        return;
    if (c == 1)
        t += nom;
    else if (c == -1)
        t += QLatin1Char('-') + nom;
    else
        t += texte_c + nom;
}

// A term −d·U of a symbolic moment.
void terme_negatif(QString &t, const Extended &d, const QString &nom)
{
    // The signs are reversed because d is subtracted: d = 3 appends "-3Y" and d = −2 appends
    // "+2Y".
    if (!t.isEmpty() && d < 0)
        t += QLatin1Char('+');
    if (d == 0)
        return;
    if (d == 1)
        t += QLatin1Char('-') + nom;
    else if (d == -1)
        t += nom;
    else {
        // The coefficient is formatted again from −d, since the text prepared for d carries the
        // opposite sign.
        const Extended moins_d = -d;
        t += afficher_valeur(moins_d) + nom;
    }
}

// The text of one component of the moved moment. For L the terms are +dy·Z and
// −dz·Y; the known part is the buffer's sum.
QString texte_moment(int k, TGrandeur moment, TGrandeur premier, const Extended &a,
                     const QString &texte_a, TGrandeur second, const Extended &b,
                     const QString &texte_b, const Extended &somme)
{
    // The caller has set unknown components to 0, so somme holds the known parts alone and no term
    // is counted twice. With L and Z unknown, dy = 2, dz = 3 and Y = 5, somme is −15 and the text
    // is "L+2Z-15".
    const bool inc_moment = composante_inconnue(k, moment);
    const bool inc_premier = composante_inconnue(k, premier);
    const bool inc_second = composante_inconnue(k, second);
    if (!inc_moment && !inc_premier && !inc_second)
        return afficher_valeur(somme);
    QString t;
    if (inc_moment)
        t = textes_action[k][moment];
    // Coefficients and known part as shown: a rounding residue (1 − 1e-19,
    // 1e-17) is neither a coefficient of its own nor a term.
    if (inc_premier)
        terme_positif(t, tel_qu_affiche(texte_a, a), texte_a, textes_action[k][premier]);
    if (inc_second)
        terme_negatif(t, tel_qu_affiche(texte_b, b), textes_action[k][second]);
    const QString texte_somme = afficher_valeur(somme);
    const Extended somme_vue = tel_qu_affiche(texte_somme, somme);
    if (somme_vue > 0)
        t += QLatin1Char('+');
    if (somme_vue != 0)
        t += texte_somme;
    // Reached when the unknown forces have zero coefficients and the known part shows as 0.
    if (t.isEmpty())
        t = QStringLiteral("0");
    return t;
}

int plus_long(int slot, TGrandeur a, TGrandeur b, TGrandeur c)
{
    const TTextesAction &t = textes_action[slot];
    return int(std::max({t[a].size(), t[b].size(), t[c].size()}));
}

} // namespace

ResultatTransport transporter_action(bool coordonnees_saisies)
{
    // Returns before anything is touched, so a complete transport prepared earlier stays ready.
    if (mode_autre_point)
        return transport_suspendu;
    // Dropped before the inputs are tested, so that an incomplete or symbolic attempt cannot leave
    // an older result open to validation.
    transport_complet_pret = false;
    const int k = action_choisie;
    if (lettre_nouveau_point.isEmpty() || lettre_nouveau_point == QLatin1String("?")
        || !coordonnees_saisies || k < 1 || k > nombre_actions_etude())
        return transport_incomplet;

    // The new point and the unchanged resultant.
    TValeursAction &v11 = valeurs_action[t11];
    TTextesAction &t11_textes = textes_action[t11];
    // saisie_OM, saisie_teta and saisie_phi are taken as they stand, so they must already match
    // saisie_x/y/z.
    v11[grx] = saisie_x;
    v11[gry] = saisie_y;
    v11[grz] = saisie_z;
    v11[grOM] = saisie_OM;
    v11[grTeta] = saisie_teta;
    v11[grPhi] = saisie_phi;
    // Texts are copied along with the values, since an unknown component is carried by its text.
    for (TGrandeur g : {grX, grY, grZ, grNormeR, grTetaR, grPhiR}) {
        v11[g] = valeurs_action[k][g];
        t11_textes[g] = texte_borne(textes_action[k][g]);
    }
    lettre_point_reduction[t11] = lettre_nouveau_point.left(longueur_lettre);

    // The moment at the new point, the unknown components counting for 0.
    TValeursAction &v = valeurs_action[k];
    // v refers to the action's own row in the study, so these zeros remain there after the call.
    for (TGrandeur g : {grX, grY, grZ, grL, grM, grN})
        if (composante_inconnue(k, g))
            v[g] = 0;
    // The offsets run from the new point to the old one. For Y = 10 and N = 5 moved from x = 3 to
    // x = 1, dx is 2 and N becomes 25 when X is 0.
    const Extended dx = v[grx] - saisie_x, dy = v[gry] - saisie_y, dz = v[grz] - saisie_z;
    saisie_L = (dy * v[grZ] + v[grL]) - dz * v[grY];
    saisie_M = (dz * v[grX] + v[grM]) - dx * v[grZ];
    saisie_N = (dx * v[grY] + v[grN]) - dy * v[grX];

    ResultatTransport resultat;
    if (action_connue_entierement(k)) {
        // Works on the saisie_L/M/N just computed, and must come before the loop that turns the
        // norm and angles into text.
        calculer_norme_angles_M();
        // Only texts are set in this loop; the values of the point went into v11 at the start and
        // those of the moment follow below.
        for (auto [g, b] : {std::pair{grx, &saisie_x}, {gry, &saisie_y}, {grz, &saisie_z},
                            {grOM, &saisie_OM}, {grTeta, &saisie_teta}, {grPhi, &saisie_phi},
                            {grL, &saisie_L}, {grM, &saisie_M}, {grN, &saisie_N},
                            {grNormeM, &saisie_normeM}, {grTetaM, &saisie_tetaM},
                            {grPhiM, &saisie_phiM}})
            t11_textes[g] = texte_borne(afficher_valeur(*b));
        v11[grL] = saisie_L;
        v11[grM] = saisie_M;
        v11[grN] = saisie_N;
        v11[grNormeM] = saisie_normeM;
        v11[grTetaM] = saisie_tetaM;
        v11[grPhiM] = saisie_phiM;
        transport_complet_pret = true;
        action_transportee = k;
        resultat = transport_complet;
    } else {
        // transport_complet_pret stays false on this path, so the result can be shown but not
        // validated.
        for (auto [g, b] : {std::pair{grx, &saisie_x}, {gry, &saisie_y}, {grz, &saisie_z},
                            {grOM, &saisie_OM}, {grTeta, &saisie_teta}, {grPhi, &saisie_phi}})
            t11_textes[g] = texte_borne(afficher_valeur(*b));
        const QString texte_dx = afficher_valeur(dx), texte_dy = afficher_valeur(dy),
                      texte_dz = afficher_valeur(dz);
        // The three calls follow one cyclic pattern: L takes +dy·Z and −dz·Y, M takes +dz·X and
        // −dx·Z, N takes +dx·Y and −dy·X. An exchanged pair would reverse signs in the text while
        // the numbers stayed right.
        t11_textes[grL] = texte_borne(texte_moment(k, grL, grZ, dy, texte_dy, grY, dz, texte_dz, saisie_L));
        t11_textes[grM] = texte_borne(texte_moment(k, grM, grX, dz, texte_dz, grZ, dx, texte_dx, saisie_M));
        t11_textes[grN] = texte_borne(texte_moment(k, grN, grY, dx, texte_dx, grX, dy, texte_dy, saisie_N));
        v11[grL] = saisie_L;
        v11[grM] = saisie_M;
        v11[grN] = saisie_N;
        // A symbolic moment has no norm or angles.
        for (TGrandeur g : {grNormeM, grTetaM, grPhiM}) {
            t11_textes[g].clear();
            v11[g] = 0;
        }
        resultat = transport_symbolique;
    }
    // Widths are counted in characters from the texts in the slot, so they are taken once either
    // branch has written them.
    largeur_R = plus_long(t11, grX, grY, grZ);
    largeur_M = plus_long(t11, grL, grM, grN);
    return resultat;
}

// Reads the slot as the last transport left it. The point's letter follows N without a slash, as
// in "10/0/0/0/0/25A".
QString indication_symbole_transport()
{
    const TTextesAction &t = textes_action[t11];
    return t[grX] + QLatin1Char('/') + t[grY] + QLatin1Char('/') + t[grZ] + QLatin1Char('/')
        + t[grL] + QLatin1Char('/') + t[grM] + QLatin1Char('/') + t[grN]
        + lettre_point_reduction[t11];
}

bool valider_modification()
{
    const int k = action_choisie;
    // The selection or the unknowns may have changed since the transport, so both are tested
    // again; on refusal nothing is modified.
    if (!transport_complet_pret || k != action_transportee || k < 1 || k > nombre_actions_etude()
        || !action_connue_entierement(k))
        return false;
    lettre_point_reduction[k] = lettre_point_reduction[t11];
    // The resultant is left out because a change of point does not alter it.
    for (TGrandeur g : {grx, gry, grz, grOM, grTeta, grPhi, grL, grM, grN, grNormeM, grTetaM,
                        grPhiM}) {
        textes_action[k][g] = textes_action[t11][g];
        valeurs_action[k][g] = valeurs_action[t11][g];
    }
    // A prepared transport is stored once; a second call returns false until transporter_action
    // has run again.
    transport_complet_pret = false;
    // Comes after the copies so that it finds the action already at its new point.
    ecrire_memo();
    return true;
}
