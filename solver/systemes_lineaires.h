// The small dense systems that the case modules build from the six equations
// of equilibrium: n = 2, 3, 4, 6 or 9 equations A·x = b in as many unknowns,
// in double precision, by Gaussian elimination without scaling and back
// substitution. The caller fills `equations` (n = 2: two augmented rows
// a11 a12 b1 a21 a22 b2; otherwise row i, column j at (i − 1)·n + j, then the
// n right-hand sides) and reads `solution`: solution[1..n] the unknowns by the
// caller's columns, solution[n + 1] = 1 when the back substitution met a zero
// diagonal element, solution[n + 2] = 1 when the elimination found no pivot.
// Entries past n + 2 are left as they were.
#pragma once

#include "study/variables.h"

// Where row i (1..n), column j (1..n) of a system of size n stands in
// `equations`, and where the right-hand side of row i stands.
int indice_coefficient(int n, int i, int j);
int indice_second_membre(int n, int i);

// The routine of size n below (2, 3, 4, 6 or 9); any other size is reported
// as a failed back substitution, solution[n + 1] = 1.
void resoudre_systeme(int n);

// No retry, and `equations` is left as it was.
void resoudre_systeme_2();
// When the back substitution fails, these try again with the columns, then
// the rows, of `equations` exchanged; they may leave it exchanged.
void resoudre_systeme_3();
void resoudre_systeme_4();
void resoudre_systeme_6();
void resoudre_systeme_9();

// The steps, on the working arrays of variables.h.
// Elimination with a row exchange when a pivot is 0; false when a column has
// no non-zero pivot (that column is then left as it is). A[n][n] is not looked at.
bool trianguler(TMatrice9 &A, TVecteur9 &b, int n);
// False when a diagonal element is 0 (that x[i] is then not written).
bool remonter(const TMatrice9 &A, const TVecteur9 &b, TVecteur9 &x, int n);
// One attempt on `equations` as it stands, of size `dimension`: echec_remontee
// is 1 when the elimination succeeded and the back substitution did not.
void tenter_resolution();
void permuter_colonnes();
void permuter_lignes();
