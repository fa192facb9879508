// Two unknowns of one resultant axis on two actions a and b (the first and the
// last action where that component is unknown): the axis sum with one moment
// equation that holds the pair gives a 2×2 system
//   u_a + u_b = −S_axe,  c_a·u_a + c_b·u_b = −S_moment,
// the lever arms c from the moment equations at the origin
//   L: L + y·Z − z·Y,  M: M + z·X − x·Z,  N: N + x·Y − y·X.
// With both moment equations free of other unknowns, the one left over checks
// the result. Two unknowns on one line parallel to their axis cannot be told
// apart by any of these equations.
#include "solver/modules.h"

#include "solver/liens_directions.h"
#include "solver/regles_communes.h"
#include "solver/systemes_lineaires.h"
#include "statics/inconnues.h"

namespace {

// A moment equation at the origin (m is grL, grM or grN) as a sum over all
// actions, from the solver arrays (the unknowns count 0 there), and the lever
// arm of component g of action k in it (0 when g does not enter it).
Extended bras(TGrandeur m, TGrandeur g, int k)
{
    switch (m) {
    case grL: return g == grY ? -tab_z[k] : g == grZ ? tab_y[k] : 0;
    case grM: return g == grX ? tab_z[k] : g == grZ ? -tab_x[k] : 0;
    default: return g == grX ? -tab_y[k] : g == grY ? tab_x[k] : 0;
    }
}

Extended somme_moment(TGrandeur m)
{
    Extended s = 0;
    for (int k = 1; k <= nombre_actions_etude(); ++k) {
        s += tableau_composante(m)[k];
        for (TGrandeur g : {grX, grY, grZ})
            s += bras(m, g, k) * tableau_composante(g)[k];
    }
    return s;
}

Extended somme_axe(TGrandeur g)
{
    Extended s = 0;
    for (int k = 1; k <= nombre_actions_etude(); ++k)
        s += tableau_composante(g)[k];
    return s;
}

QString lettre(TGrandeur g) { return QString(lettre_composante(g)); }
QString axe(TGrandeur g) { return lettre(g).toLower(); }

struct Paire {
    TGrandeur g;
    int a = 0, b = 0;

    explicit Paire(TGrandeur composante) : g(composante)
    {
        const TInconnuesComposante &inconnue = inconnue_composante(g);
        for (int k = 1; k <= nombre_actions_etude(); ++k)
            if (inconnue[k]) {
                if (a == 0)
                    a = k;
                b = k;
            }
    }
    bool trouvee() const { return a != 0 && b != a; }
};

// The 2×2 of the axis sum and of moment equation m; true when it could be
// solved (the first row's pivot is 1: only the back substitution can fail).
bool systeme(const Paire &p, TGrandeur m)
{
    const double lignes[2][3] = {{1, 1, double(-somme_axe(p.g))},
                                 {double(bras(m, p.g, p.a)), double(bras(m, p.g, p.b)), double(-somme_moment(m))}};
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 2; ++j)
            equations[std::size_t(indice_coefficient(2, i, j))] = lignes[i - 1][j - 1];
        equations[std::size_t(indice_second_membre(2, i))] = lignes[i - 1][2];
    }
    resoudre_systeme_2();
    return solution[3] == 0;
}

// solution[1], solution[2] into the pair's solver array.
void poser_solution(const Paire &p)
{
    tableau_composante(p.g)[p.a] = solution[1];
    tableau_composante(p.g)[p.b] = solution[2];
}

void effacer_solution(const Paire &p)
{
    tableau_composante(p.g)[p.a] = 0;
    tableau_composante(p.g)[p.b] = 0;
}

// Both values recorded, and what follows; false, nothing recorded, when
// either cannot be.
bool enregistrer_paire(const Paire &p)
{
    const Extended va = tableau_composante(p.g)[p.a], vb = tableau_composante(p.g)[p.b];
    if (!valeur_enregistrable(p.a, p.g, va) || !valeur_enregistrable(p.b, p.g, vb))
        return false;
    enregistrer_composante(p.a, p.g, va);
    enregistrer_composante(p.b, p.g, vb);
    terminer_etape({p.a, p.b});
    return true;
}

void echouer(const Paire &p, const QString &ligne)
{
    signaler_echec(ligne);
    effacer_solution(p);
}

// The first action of the pair that its values would take off the line its
// given angles draw, 0 when none.
int action_hors_de_sa_ligne(const Paire &p)
{
    for (int k : {p.a, p.b})
        if (!valeur_sur_sa_ligne(k, p.g, tableau_composante(p.g)[k]))
            return k;
    return 0;
}

QString texte_indeterminee_par(TGrandeur g, TGrandeur m)
{
    return QStringLiteral("Les 2 inconnues en %1 ne peuvent pas être déterminées par les équations en %1 et en %2")
        .arg(lettre(g), lettre(m));
}

QString texte_sur_une_parallele(TGrandeur g)
{
    return QStringLiteral("Les 2 inconnues en %1 sont sur une même parallèle à %2 : elles ne peuvent pas être "
                          "déterminées")
        .arg(lettre(g), axe(g));
}

// The axis sum with moment equation m1, else with m2 (each checked by the
// other), else nothing: both singular means one line parallel to the axis.
void resoudre_paire(TGrandeur g, TGrandeur m1, TGrandeur m2, const QString &ligne_echec)
{
    echec_solveur = false;
    const Paire p(g);
    if (!p.trouvee())
        return;
    for (auto [m, reste] : {std::pair{m1, m2}, std::pair{m2, m1}}) {
        if (!systeme(p, m))
            continue;
        poser_solution(p);
        const int hors_ligne = action_hors_de_sa_ligne(p);
        if (!residu_nul(somme_moment(reste)))
            echouer(p, ligne_echec);
        else if (hors_ligne != 0)
            echouer(p, texte_direction_contredite(hors_ligne));
        else if (!enregistrer_paire(p))
            echouer(p, ligne_echec);
        return;
    }
    echouer(p, texte_sur_une_parallele(g));
}

void resoudre_paire_par(TGrandeur g, TGrandeur m)
{
    echec_solveur = false;
    const Paire p(g);
    if (!p.trouvee())
        return;
    if (!systeme(p, m)) {
        echouer(p, texte_indeterminee_par(g, m));
        return;
    }
    poser_solution(p);
    if (const int hors_ligne = action_hors_de_sa_ligne(p))
        echouer(p, texte_direction_contredite(hors_ligne));
    else if (!enregistrer_paire(p))
        echouer(p, texte_indeterminee_par(g, m));
}

} // namespace

void resoudre_paire_X()
{
    resoudre_paire(grX, grM, grN, QStringLiteral("Equilibre impossible avec les composantes Y,Z,M,N proposées"));
}

void resoudre_paire_Y()
{
    resoudre_paire(grY, grL, grN, QStringLiteral("Equilibre impossible avec les composantes X,Z,L,N proposées"));
}

void resoudre_paire_Z()
{
    resoudre_paire(grZ, grL, grM, QStringLiteral("Equilibre impossible avec les composantes X,Z,M proposées"));
}

void resoudre_paire_X_par_M() { resoudre_paire_par(grX, grM); }
void resoudre_paire_X_par_N() { resoudre_paire_par(grX, grN); }
void resoudre_paire_Y_par_L() { resoudre_paire_par(grY, grL); }
void resoudre_paire_Y_par_N() { resoudre_paire_par(grY, grN); }
void resoudre_paire_Z_par_L() { resoudre_paire_par(grZ, grL); }
void resoudre_paire_Z_par_M() { resoudre_paire_par(grZ, grM); }

void signaler_inconnue_en_trop_X()
{
    signaler_echec(QStringLiteral("une inconnue en trop soit en X , soit en M , soit en N"));
}

void signaler_inconnue_en_trop_Y()
{
    signaler_echec(QStringLiteral("une inconnue en trop soit en Y , soit en L , soit en N"));
}

void signaler_inconnue_en_trop_Z()
{
    signaler_echec(QStringLiteral("une inconnue en trop soit en Z , soit en L , soit en M"));
}

void signaler_deux_inconnues_en_trop_X()
{
    signaler_echec(QStringLiteral("2 inconnues en trop :soit en X , soit une en M + une en N"));
}

void signaler_deux_inconnues_en_trop_Y()
{
    signaler_echec(QStringLiteral("2 inconnues en trop :soit en Y , soit une en L + une en N"));
}

void signaler_deux_inconnues_en_trop_Z()
{
    signaler_echec(QStringLiteral("2 inconnues en trop :soit en Z , soit une en L + une en M"));
}
