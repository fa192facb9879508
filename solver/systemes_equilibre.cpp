#include "solver/systemes_equilibre.h"

#include "solver/coherence.h"
#include "solver/completion_angles.h"
#include "solver/liens_directions.h"
#include "solver/regles_communes.h"
#include "solver/systemes_lineaires.h"
#include "statics/inconnues.h"

#include <algorithm>
#include <cmath>

EquationEquilibre somme_axe(TGrandeur g)
{
    return g == grX ? somme_X : g == grY ? somme_Y : somme_Z;
}

Extended bras_de_levier(EquationEquilibre e, int k, TGrandeur g)
{
    const Extended x = tab_x[k], y = tab_y[k], z = tab_z[k];
    switch (e) {
    case somme_X: return g == grX ? 1 : 0;
    case somme_Y: return g == grY ? 1 : 0;
    case somme_Z: return g == grZ ? 1 : 0;
    case moment_x: return g == grL ? 1 : g == grZ ? y : g == grY ? -z : 0;
    case moment_y: return g == grM ? 1 : g == grX ? z : g == grZ ? -x : 0;
    case moment_z: return g == grN ? 1 : g == grY ? x : g == grX ? -y : 0;
    }
    return 0;
}

Extended somme_connue(EquationEquilibre e)
{
    Extended s = 0;
    const int n = nombre_actions_etude();
    for (int k = 1; k <= n; ++k)
        for (int c = grX; c <= grN; ++c) {
            const TGrandeur g = TGrandeur(c);
            if (!inconnue_composante(g)[k])
                s += bras_de_levier(e, k, g) * tableau_composante(g)[k];
        }
    return s;
}

Extended coefficient(EquationEquilibre e, const Inconnue &u)
{
    Extended c = bras_de_levier(e, u.action, u.composante), ordre = std::fabs(c);
    for (const Lien &l : u.liens) {
        const Extended terme = l.facteur * bras_de_levier(e, u.action, l.composante);
        c += terme;
        ordre = std::max(ordre, std::fabs(terme));
    }
    // The tied terms of a line that meets the equation's axis cancel.
    return zero_d_arrondi(c, ordre);
}

void remettre_a_zero(const Inconnues &inconnues)
{
    for (const Inconnue &u : inconnues) {
        tableau_composante(u.composante)[u.action] = 0;
        for (const Lien &l : u.liens)
            tableau_composante(l.composante)[u.action] = 0;
    }
}

namespace {

using Matrice = std::vector<std::vector<Extended>>;

Matrice matrice(const std::vector<EquationEquilibre> &equations_du_systeme, const Inconnues &inconnues)
{
    Matrice a;
    for (EquationEquilibre e : equations_du_systeme) {
        std::vector<Extended> ligne;
        for (const Inconnue &u : inconnues)
            ligne.push_back(coefficient(e, u));
        a.push_back(ligne);
    }
    return a;
}

// How independent the equations of a square system are, whatever the units:
// each row, then each column, scaled to length 1, an elimination with full
// pivoting, and its smallest pivot over its largest. 0 when they depend on
// one another; rounding leaves far less than the threshold then. Given a
// right-hand side, the same elimination solves the system into it.
constexpr Extended independance_minimale = 1e-10L;

Extended eliminer(Matrice a, std::vector<Extended> *b = nullptr)
{
    const std::size_t n = a.size();
    std::vector<Extended> echelle_colonne(n, 1);
    auto normer = [&](bool lignes) {
        for (std::size_t i = 0; i < n; ++i) {
            Extended l = 0;
            for (std::size_t j = 0; j < n; ++j)
                l += lignes ? a[i][j] * a[i][j] : a[j][i] * a[j][i];
            if (l == 0)
                return false;
            l = std::sqrt(l);
            for (std::size_t j = 0; j < n; ++j)
                (lignes ? a[i][j] : a[j][i]) /= l;
            if (!lignes)
                echelle_colonne[i] = l;
            else if (b)
                (*b)[i] /= l;
        }
        return true;
    };
    if (!normer(true) || !normer(false))
        return 0;
    std::vector<std::size_t> colonne(n);
    for (std::size_t j = 0; j < n; ++j)
        colonne[j] = j;
    Extended premier = 0, dernier = 0;
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t pi = k, pj = k;
        for (std::size_t i = k; i < n; ++i)
            for (std::size_t j = k; j < n; ++j)
                if (std::fabs(a[i][j]) > std::fabs(a[pi][pj])) {
                    pi = i;
                    pj = j;
                }
        std::swap(a[pi], a[k]);
        if (b)
            std::swap((*b)[pi], (*b)[k]);
        for (auto &ligne : a)
            std::swap(ligne[pj], ligne[k]);
        std::swap(colonne[pj], colonne[k]);
        const Extended pivot = a[k][k];
        if (pivot == 0)
            return 0;
        if (k == 0)
            premier = std::fabs(pivot);
        dernier = std::fabs(pivot);
        for (std::size_t i = k + 1; i < n; ++i) {
            const Extended f = a[i][k] / pivot;
            for (std::size_t j = k; j < n; ++j)
                a[i][j] -= f * a[k][j];
            if (b)
                (*b)[i] -= f * (*b)[k];
        }
    }
    if (b) {
        std::vector<Extended> x(n);
        for (std::size_t i = n; i-- > 0;) {
            Extended s = (*b)[i];
            for (std::size_t j = i + 1; j < n; ++j)
                s -= a[i][j] * x[j];
            x[i] = s / a[i][i];
        }
        for (std::size_t j = 0; j < n; ++j)
            (*b)[colonne[j]] = x[j] / echelle_colonne[colonne[j]];
    }
    return dernier / premier;
}

Extended independance(const Matrice &a) { return eliminer(a); }

// Whether the values satisfy each equation of the system, up to what the
// arithmetic in double leaves of its terms.
bool verifie(const Matrice &a, const std::vector<Extended> &b, const std::vector<Extended> &v)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        Extended r = -b[i], ordre = std::fabs(b[i]);
        for (std::size_t j = 0; j < v.size(); ++j) {
            r += a[i][j] * v[j];
            ordre += std::fabs(a[i][j] * v[j]);
        }
        if (!(std::fabs(r) <= 1e-8L * ordre))
            return false;
    }
    return true;
}

// The values the solution of the unknowns gives their components.
std::vector<Extended> valeurs_des_composantes(const Inconnues &inconnues, const std::vector<Extended> &v)
{
    std::vector<Extended> c;
    for (std::size_t j = 0; j < inconnues.size(); ++j) {
        c.push_back(v[j]);
        for (const Lien &l : inconnues[j].liens)
            c.push_back(l.facteur * v[j]);
    }
    return c;
}

// The square system of these equations solved in double by the routine of
// its size; false, v untouched, when it leaves its unknowns free or cannot
// be solved.
bool resoudre_carre(const std::vector<EquationEquilibre> &equations_du_systeme, const Inconnues &inconnues,
                    std::vector<Extended> &v)
{
    const int n = int(inconnues.size());
    const Matrice a = matrice(equations_du_systeme, inconnues);
    // A system whose equations depend on one another leaves its unknowns
    // free: the elimination in double may still find a pivot made of
    // rounding, and would give one of its solutions as the solution.
    if (independance(a) < independance_minimale)
        return false;
    std::vector<Extended> b;
    for (EquationEquilibre e : equations_du_systeme)
        b.push_back(-somme_connue(e));
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j)
            equations[std::size_t(indice_coefficient(n, i, j))] = double(a[std::size_t(i - 1)][std::size_t(j - 1)]);
        equations[std::size_t(indice_second_membre(n, i))] = double(b[std::size_t(i - 1)]);
    }
    resoudre_systeme(n);
    std::vector<Extended> x(inconnues.size());
    for (int j = 1; j <= n; ++j)
        x[std::size_t(j - 1)] = solution[std::size_t(j)];
    bool resolu = solution[std::size_t(n + 1)] == 0.0 && solution[std::size_t(n + 2)] == 0.0;
    // The elimination without pivoting may also divide by what rounding left
    // of a zero in the middle of a sound system: its values then miss some
    // of the equations, and the system is solved again with full pivoting.
    if (resolu && !verifie(a, b, x)) {
        x = b;
        eliminer(a, &x);
        resolu = verifie(a, b, x);
    }
    if (resolu)
        v = x;
    return resolu;
}

// The values of a square solve judged with every equation of the step and
// the directions of its actions: put into the solver arrays when the data
// are consistent (coherence.h) and every value may be recorded.
bool garder_si_coherent(const std::vector<EquationEquilibre> &equations_du_systeme, const Inconnues &inconnues,
                        const std::vector<Extended> &v)
{
    const std::vector<Composante> composantes = composantes_de(inconnues);
    const Jugement j = juger(equations_du_systeme, composantes, valeurs_des_composantes(inconnues, v));
    bool enregistrables = j.coherent;
    for (std::size_t c = 0; enregistrables && c < composantes.size(); ++c)
        enregistrables = valeur_enregistrable(composantes[c].action, composantes[c].g, j.valeurs[c]);
    if (!enregistrables) {
        remettre_a_zero(inconnues);
        return false;
    }
    for (std::size_t c = 0; c < composantes.size(); ++c)
        tableau_composante(composantes[c].g)[composantes[c].action] = j.valeurs[c];
    return true;
}

} // namespace

std::vector<Composante> composantes_de(const Inconnues &inconnues)
{
    std::vector<Composante> c;
    for (const Inconnue &u : inconnues) {
        c.push_back({u.action, u.composante});
        for (const Lien &l : u.liens)
            c.push_back({u.action, l.composante});
    }
    return c;
}

bool resoudre(const std::vector<EquationEquilibre> &equations_du_systeme, const Inconnues &inconnues)
{
    std::vector<Extended> v;
    if (!resoudre_carre(equations_du_systeme, inconnues, v)) {
        remettre_a_zero(inconnues);
        return false;
    }
    return garder_si_coherent(equations_du_systeme, inconnues, v);
}

bool resoudre_surdetermine(const std::vector<EquationEquilibre> &equations_du_systeme,
                           const Inconnues &inconnues)
{
    const std::size_t m = equations_du_systeme.size(), n = inconnues.size();
    // Every choice of n equations among m, by a mask: the most independent.
    std::vector<EquationEquilibre> meilleur;
    Extended meilleure_independance = 0;
    for (unsigned masque = 0; masque < (1u << m); ++masque) {
        std::vector<EquationEquilibre> choix;
        for (std::size_t i = 0; i < m; ++i)
            if (masque & (1u << i))
                choix.push_back(equations_du_systeme[i]);
        if (choix.size() != n)
            continue;
        const Extended independance_choix = independance(matrice(choix, inconnues));
        if (independance_choix > meilleure_independance) {
            meilleure_independance = independance_choix;
            meilleur = choix;
        }
    }
    std::vector<Extended> v;
    if (meilleur.empty() || !resoudre_carre(meilleur, inconnues, v)) {
        remettre_a_zero(inconnues);
        return false;
    }
    // Every equation of the step must then hold, the directions within what
    // their angles say.
    return garder_si_coherent(equations_du_systeme, inconnues, v);
}

void enregistrer(const Inconnues &inconnues, std::initializer_list<int> actions_a_completer)
{
    for (const Inconnue &u : inconnues) {
        enregistrer_composante(u.action, u.composante, tableau_composante(u.composante)[u.action]);
        for (const Lien &l : u.liens)
            enregistrer_composante(u.action, l.composante, tableau_composante(l.composante)[u.action]);
    }
    for (int k : actions_a_completer)
        completer_par_angles(k);
    terminer_etape();
}

void remplir_liste(TListeActions &liste, TGrandeur g)
{
    const int n = nombre_actions_etude();
    for (int k = 1; k <= n; ++k)
        liste[std::size_t(k)] = inconnue_composante(g)[k] ? k : 0;
}

int prendre(TListeActions &liste)
{
    const int n = nombre_actions_etude();
    for (int k = 1; k <= n; ++k)
        if (liste[std::size_t(k)] != 0) {
            const int a = liste[std::size_t(k)];
            liste[std::size_t(k)] = 0;
            return a;
        }
    return 0;
}

std::vector<int> actions_inconnues(TGrandeur g)
{
    std::vector<int> a;
    const int n = nombre_actions_etude();
    for (int k = 1; k <= n; ++k)
        if (inconnue_composante(g)[k])
            a.push_back(k);
    return a;
}

bool meme_plan(const TTableauCalcul &coordonnee, const TTableauCalcul &normale)
{
    Extended somme = 0;
    bool plan = true;
    const int n = nombre_actions_etude();
    for (int k = 1; k <= n; ++k) {
        somme += normale[std::size_t(k)];
        plan = plan && coordonnee[std::size_t(k)] == coordonnee[2];
    }
    return somme == 0 && plan;
}
