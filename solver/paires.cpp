// Two unknowns of one resultant axis on two actions a and b (the first and the
// last action where that component is unknown): the axis sum with one moment
// equation that holds the pair gives a 2×2 system
//   u_a + u_b = −S_axe,  c_a·u_a + c_b·u_b = −S_moment,
// the lever arms c from the moment equations at the origin
//   L: L + y·Z − z·Y,  M: M + z·X − x·Z,  N: N + x·Y − y·X.
// With both moment equations free of other unknowns, the one left over checks
// the result, by the one judgement of consistency (coherence.h). Two unknowns on one line parallel to their axis cannot be told
// apart by any of these equations.
#include "solver/modules.h"

#include "solver/coherence.h"
#include "solver/regles_communes.h"
#include "solver/systemes_equilibre.h"
#include "solver/systemes_lineaires.h"
#include "statics/inconnues.h"

namespace {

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

// A moment equation at the origin, m being grL, grM or grN.
EquationEquilibre equation_moment(TGrandeur m) { return m == grL ? moment_x : m == grM ? moment_y : moment_z; }

// The 2×2 of the axis sum and of moment equation m; true when it could be
// solved (the first row's pivot is 1: only the back substitution can fail).
bool systeme(const Paire &p, TGrandeur m)
{
    const EquationEquilibre e = equation_moment(m);
    const double lignes[2][3] = {{1, 1, double(-somme_connue(somme_axe(p.g)))},
                                 {double(bras_de_levier(e, p.a, p.g)), double(bras_de_levier(e, p.b, p.g)),
                                  double(-somme_connue(e))}};
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 2; ++j)
            equations[std::size_t(indice_coefficient(2, i, j))] = lignes[i - 1][j - 1];
        equations[std::size_t(indice_second_membre(2, i))] = lignes[i - 1][2];
    }
    resoudre_systeme_2();
    return solution[3] == 0;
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

std::vector<Composante> composantes(const Paire &p) { return {{p.a, p.g}, {p.b, p.g}}; }

void echouer(const Paire &p, const QString &ligne)
{
    signaler_echec(ligne, composantes(p));
    tableau_composante(p.g)[p.a] = 0;
    tableau_composante(p.g)[p.b] = 0;
}

// The 2×2's values judged with these equations (coherence.h): first the
// equations alone, then with the given directions of the pair's actions.
// The values to record are put into the pair's solver array; otherwise the
// line that says why (ligne_echec for the equations, the angles of the
// action they contradict for a direction), the pair's values back to 0.
bool garder_si_coherente(const Paire &p, const std::vector<EquationEquilibre> &equations,
                         const QString &ligne_echec)
{
    const std::vector<Extended> proposees = {solution[1], solution[2]};
    const Jugement seules = juger(equations, composantes(p), proposees, Directions::ignorees);
    if (!seules.coherent) {
        echouer(p, ligne_echec);
        return false;
    }
    const Jugement j = juger(equations, composantes(p), seules.valeurs);
    if (!j.coherent) {
        echouer(p, texte_direction_contredite(j.action_contredite ? j.action_contredite : p.a));
        return false;
    }
    tableau_composante(p.g)[p.a] = j.valeurs[0];
    tableau_composante(p.g)[p.b] = j.valeurs[1];
    return true;
}

// The axis sum with moment equation m1, else with m2 (each checked by the
// other), else nothing: both singular means one line parallel to the axis.
void resoudre_paire(TGrandeur g, TGrandeur m1, TGrandeur m2, const QString &ligne_echec)
{
    echec_solveur = false;
    const Paire p(g);
    if (!p.trouvee())
        return;
    const std::vector<EquationEquilibre> equations = {somme_axe(g), equation_moment(m1),
                                                      equation_moment(m2)};
    for (TGrandeur m : {m1, m2}) {
        if (!systeme(p, m))
            continue;
        if (garder_si_coherente(p, equations, ligne_echec) && !enregistrer_paire(p))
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
    if (garder_si_coherente(p, {somme_axe(g), equation_moment(m)}, texte_indeterminee_par(g, m))
        && !enregistrer_paire(p))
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
    signaler_echec(QStringLiteral("une inconnue en trop soit en X , soit en M , soit en N"),
                   composantes_inconnues({grX, grM, grN}));
}

void signaler_inconnue_en_trop_Y()
{
    signaler_echec(QStringLiteral("une inconnue en trop soit en Y , soit en L , soit en N"),
                   composantes_inconnues({grY, grL, grN}));
}

void signaler_inconnue_en_trop_Z()
{
    signaler_echec(QStringLiteral("une inconnue en trop soit en Z , soit en L , soit en M"),
                   composantes_inconnues({grZ, grL, grM}));
}

void signaler_deux_inconnues_en_trop_X()
{
    signaler_echec(QStringLiteral("2 inconnues en trop :soit en X , soit une en M + une en N"),
                   composantes_inconnues({grX, grM, grN}));
}

void signaler_deux_inconnues_en_trop_Y()
{
    signaler_echec(QStringLiteral("2 inconnues en trop :soit en Y , soit une en L + une en N"),
                   composantes_inconnues({grY, grL, grN}));
}

void signaler_deux_inconnues_en_trop_Z()
{
    signaler_echec(QStringLiteral("2 inconnues en trop :soit en Z , soit une en L + une en M"),
                   composantes_inconnues({grZ, grL, grM}));
}
