// The editor's menu " &Changer ": the display precision, shared with the main
// window's twin menu, and the rescaling of lengths or forces by 10. A command
// first finishes the entry of the focused field, so that what is shown again
// is what the user typed.
#include "Unit2.h"

#include "mainwindow/Unit1.h"
#include "plateforme/champs.h"
#include "study/affichage.h"
#include "study/fichiers.h"
#include "study/unites.h"

#include <cmath>

using namespace champs;

namespace {

// The eighteen value fields in their display order.
constexpr TGrandeur ordre_affichage[] = {
    grx, gry, grz, grOM, grTeta, grPhi,
    grX, grY, grZ, grNormeR, grTetaR, grPhiR,
    grL, grM, grN, grNormeM, grTetaM, grPhiM,
};

// The letter of an unknown component, or none.
QChar lettre_inconnue(TGrandeur g)
{
    switch (g) {
    case grX: return QLatin1Char('X');
    case grY: return QLatin1Char('Y');
    case grZ: return QLatin1Char('Z');
    case grL: return QLatin1Char('L');
    case grM: return QLatin1Char('M');
    case grN: return QLatin1Char('N');
    default: return QChar();
    }
}

bool nomme_une_inconnue(const TEdit *e, TGrandeur g)
{
    const QChar l = lettre_inconnue(g);
    return !l.isNull() && tx(e).startsWith(l);
}

} // namespace

void TForm2::brancher_menus()
{
    ch11->OnClick = [this] { ch11Click(); };
    ch12->OnClick = [this] { ch12Click(); };
    ch13->OnClick = [this] { ch13Click(); };
    ch14->OnClick = [this] { ch14Click(); };
    distance2sur10->OnClick = [this] { distance2sur10Click(); };
    distance2par10->OnClick = [this] { distance2par10Click(); };
    force2sur10->OnClick = [this] { force2sur10Click(); };
    force2par10->OnClick = [this] { force2par10Click(); };
}

void TForm2::ch11Click() { changer_precision(0); }
void TForm2::ch12Click() { changer_precision(1); }
void TForm2::ch13Click() { changer_precision(2); }
void TForm2::ch14Click() { changer_precision(3); }

void TForm2::changer_precision(int p)
{
    if (!terminer_saisie())
        return;
    TElementMenu *ici[4] = {ch11, ch12, ch13, ch14};
    for (int i = 0; i < 4; ++i)
        ici[i]->set_checked(i == p);
    if (Form1) {
        TElementMenu *la[4] = {Form1->ch1, Form1->ch2, Form1->ch3, Form1->ch4};
        for (int i = 0; i < 4; ++i)
            la[i]->set_checked(i == p);
    }
    precision_affichage = p;
    if (modification_action) {
        reafficher_action();
    } else {
        reafficher_saisie();
        // The stored actions follow the precision the menus now show.
        if (nb_actions > 0 && Form1) {
            Form1->reformater_valeurs();
            ecrire_memo();
        }
    }
    // And so do the symbols under the editor.
    if (Form1)
        Form1->redessiner_symboles();
}

void TForm2::reafficher_saisie()
{
    mise_a_jour_auto = true;
    for (TGrandeur g : ordre_affichage) {
        TEdit *e = champ_de(g);
        if (rempli(e) && !nomme_une_inconnue(e, g))
            afficher_champ(e, *variable_saisie(g));
    }
    mise_a_jour_auto = false;
}

// In modify mode the fields show the user's entries, which the editing buffer
// holds, and not the stored action: validation stores the texts with the
// buffer's values, and both must be the same numbers.
void TForm2::reafficher_action()
{
    reafficher_saisie();
    if (Form1)
        Form1->reformater_valeurs();
    ecrire_memo();
}

void TForm2::distance2sur10Click() { changer_echelle(true, true); }
void TForm2::distance2par10Click() { changer_echelle(true, false); }
void TForm2::force2sur10Click() { changer_echelle(false, true); }
void TForm2::force2par10Click() { changer_echelle(false, false); }

namespace {

// The quantities a rescaling of lengths or of forces changes.
std::vector<TGrandeur> grandeurs_echelle(bool longueurs)
{
    std::vector<TGrandeur> g;
    if (longueurs)
        g = {grx, gry, grz, grOM};
    else
        g = {grX, grY, grZ, grNormeR};
    for (TGrandeur m : {grL, grM, grN, grNormeM})
        g.push_back(m);
    return g;
}

// A stored quantity that holds a given number (not an unknown, not empty).
bool valeur_donnee(int k, TGrandeur g)
{
    const QString &t = textes_action[k][g];
    const QChar l = lettre_inconnue(g);
    return !t.isEmpty() && !(!l.isNull() && t.startsWith(l)) && valeurs_action[k][g] != 0;
}

} // namespace

void TForm2::changer_echelle(bool longueurs, bool diviser)
{
    if (!terminer_saisie())
        return;
    const std::vector<TGrandeur> grandeurs = grandeurs_echelle(longueurs);
    // v becomes v * multiple / diviseur, so that 250 / 10 is 25 exactly.
    Extended multiple = diviser ? 1 : 10, diviseur = diviser ? 10 : 1;
    if (modification_action && Form1) {
        // The main window rescales the whole study, the stored action
        // included; "memo" follows at once, whatever the units panel does.
        // The entries being edited follow the study by the factor it got.
        int k_ref = 0;
        TGrandeur g_ref = grx;
        Extended avant = 0;
        for (int k = 1; k <= nb_actions && k_ref == 0; ++k)
            for (TGrandeur g : grandeurs)
                if (valeur_donnee(k, g)) {
                    k_ref = k;
                    g_ref = g;
                    avant = valeurs_action[k][g];
                    break;
                }
        const TGenreUnite genre = longueurs ? genre_longueur : genre_force;
        // The unit the study is in now, a rescaling waiting or not.
        const int unite_avant = Form1->unite_des_valeurs(genre);
        if (longueurs)
            diviser ? Form1->distancesur10Click() : Form1->distancepar10Click();
        else
            diviser ? Form1->forcesur10Click() : Form1->forcepar10Click();
        ecrire_memo();
        if (k_ref == 0) {
            // No stored number to tell: the step the study took from its unit.
            if (unite_avant >= 0) {
                const PasUnite pas = pas_unite(genre, unite_avant,
                                               diviser ? vers_unite_plus_grande : vers_unite_plus_petite);
                multiple = !pas.possible || pas.division ? 1 : pas.rapport;
                diviseur = pas.possible && pas.division ? pas.rapport : 1;
            }
        } else {
            const Extended r = valeurs_action[k_ref][g_ref] / avant;
            auto entier_proche = [](Extended v) {
                const Extended e = std::nearbyint(v);
                return std::fabs(v - e) <= 1e-9L * v ? e : v;
            };
            multiple = r >= 1 ? entier_proche(r) : 1;
            diviseur = r >= 1 ? 1 : entier_proche(1 / r);
        }
    }
    // The buffer values, also where the field is empty or holds an unknown,
    // and the fields that show a value. Angles do not change.
    mise_a_jour_auto = true;
    for (TGrandeur g : grandeurs)
        *variable_saisie(g) = *variable_saisie(g) * multiple / diviseur;
    for (TGrandeur g : grandeurs) {
        TEdit *e = champ_de(g);
        if (rempli(e) && !nomme_une_inconnue(e, g))
            afficher_champ(e, *variable_saisie(g));
    }
    mise_a_jour_auto = false;
}
