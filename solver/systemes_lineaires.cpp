#include "solver/systemes_lineaires.h"

#include <utility>

namespace {

// Indices of `equations` for the size in use.
double &coefficient(int ligne, int colonne)
{
    return equations[std::size_t(indice_coefficient(dimension, ligne, colonne))];
}
double &second_membre(int ligne) { return equations[std::size_t(indice_second_membre(dimension, ligne))]; }

void charger_systeme()
{
    const int n = dimension;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j)
            matrice_A[i][j] = coefficient(i, j);
        vecteur_b[i] = second_membre(i);
    }
}

void effacer_solution(int n)
{
    for (int i = 1; i <= n + 2; ++i)
        solution[i] = 0;
}

// One attempt, then while the back substitution fails, up to n passes of n − 1
// attempts, each after exchanging neighbours i and i + 1 (i = 1 .. n − 1): n
// passes bring them back to where they were.
template <typename Echange>
void reprendre_en_echangeant(Echange echanger)
{
    // A pass carries the first row or column to the end: with n = 3, the order 1 2 3 becomes 2 1
    // 3, then 2 3 1.
    const int n = dimension;
    tenter_resolution();
    for (int passe = 1; passe <= n && echec_remontee == 1; ++passe)
        for (int i = 1; i <= n - 1 && echec_remontee == 1; ++i) {
            echanger(i);
            tenter_resolution();
        }
}

// The entries for n = 3, 4, 6 and 9.
void resoudre_avec_reprises(int n)
{
    dimension = n;
    effacer_solution(n);
    for (int i = 1; i <= n; ++i)
        ordre_inconnues[i] = i;
    permuter_colonnes();
    // Still 1 only after all the column passes, so the rows are exchanged with the columns back in
    // their starting order.
    if (echec_remontee == 1)
        permuter_lignes();
    // The last attempt's arrays once more: already eliminated, so only a
    // column without a pivot changes the outcome.
    if (!trianguler(matrice_A, vecteur_b, n)) {
        solution[n + 2] = 1.0;
        return;
    }
    if (!remonter(matrice_A, vecteur_b, vecteur_x, n)) {
        solution[n + 1] = 1.0;
        return;
    }
    // Place i holds the unknown numbered ordre_inconnues[i]: after one exchange of columns 1 and
    // 2, vecteur_x[1] goes to solution[2].
    for (int i = 1; i <= n; ++i)
        solution[ordre_inconnues[i]] = vecteur_x[i];
}

} // namespace

// n = 2: two augmented rows a11 a12 b1 a21 a22 b2; otherwise the n·n
// coefficients row by row, then the n right-hand sides.
int indice_coefficient(int n, int i, int j) { return n == 2 ? (i - 1) * 3 + j : (i - 1) * n + j; }
int indice_second_membre(int n, int i) { return n == 2 ? i * 3 : n * n + i; }

void resoudre_systeme(int n)
{
    switch (n) {
    case 2: resoudre_systeme_2(); break;
    case 3: resoudre_systeme_3(); break;
    case 4: resoudre_systeme_4(); break;
    case 6: resoudre_systeme_6(); break;
    case 9: resoudre_systeme_9(); break;
    default:
        if (n >= 1 && n + 1 < int(solution.size()))
            solution[n + 1] = 1.0;
        break;
    }
}

bool trianguler(TMatrice9 &A, TVecteur9 &b, int n)
{
    bool resultat = true;
    for (int k = 1; k <= n - 1; ++k) {
        if (A[k][k] == 0.0) {
            int j = k + 1;
            while (j <= n && A[j][k] == 0.0)
                ++j;
            if (j > n) {
                resultat = false;
                continue;
            }
            for (int c = k; c <= n; ++c)
                std::swap(A[k][c], A[j][c]);
            std::swap(b[k], b[j]);
        }
        for (int r = k + 1; r <= n; ++r) {
            const double f = A[r][k] / A[k][k];
            // Exact zeros are written rather than computed, so no rounding stays below the
            // diagonal. f is taken first because this loop overwrites A[r][k].
            for (int c = 1; c <= k; ++c)
                A[r][c] = 0.0;
            for (int c = k + 1; c <= n; ++c)
                A[r][c] = A[r][c] - f * A[k][c];
            b[r] = b[r] - f * b[k];
        }
    }
    return resultat;
}

bool remonter(const TMatrice9 &A, const TVecteur9 &b, TVecteur9 &x, int n)
{
    bool resultat = true;
    for (int i = n; i >= 1; --i) {
        double s = 0.0;
        for (int c = n; c >= i + 1; --c)
            s = s - x[c] * A[i][c];
        // The rows above then compute with the earlier content of x[i], so x means nothing once
        // false is returned.
        if (A[i][i] == 0.0)
            resultat = false;
        else
            x[i] = (b[i] + s) / A[i][i];
    }
    return resultat;
}

void tenter_resolution()
{
    // A failed elimination leaves this at 0 too, which ends the exchanges: they go on only after a
    // zero diagonal.
    echec_remontee = 0;
    charger_systeme();
    if (trianguler(matrice_A, vecteur_b, dimension))
        echec_remontee = remonter(matrice_A, vecteur_b, vecteur_x, dimension) ? 0 : 1;
}

void permuter_colonnes()
{
    reprendre_en_echangeant([](int c) {
        for (int i = 1; i <= dimension; ++i)
            std::swap(coefficient(i, c), coefficient(i, c + 1));
        std::swap(ordre_inconnues[c], ordre_inconnues[c + 1]);
    });
}

void permuter_lignes()
{
    // The order of the unknowns stays: rows are equations.
    reprendre_en_echangeant([](int r) {
        for (int j = 1; j <= dimension; ++j)
            std::swap(coefficient(r, j), coefficient(r + 1, j));
        std::swap(second_membre(r), second_membre(r + 1));
    });
}

void resoudre_systeme_2()
{
    dimension = 2;
    effacer_solution(2);
    charger_systeme();
    if (!trianguler(matrice_A, vecteur_b, 2)) {
        solution[4] = 1.0;
        return;
    }
    if (!remonter(matrice_A, vecteur_b, vecteur_x, 2)) {
        solution[3] = 1.0;
        return;
    }
    solution[1] = vecteur_x[1];
    solution[2] = vecteur_x[2];
}

void resoudre_systeme_3() { resoudre_avec_reprises(3); }
void resoudre_systeme_4() { resoudre_avec_reprises(4); }
void resoudre_systeme_6() { resoudre_avec_reprises(6); }
void resoudre_systeme_9() { resoudre_avec_reprises(9); }
