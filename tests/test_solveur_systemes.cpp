// The linear-system routines: elimination with row exchanges, the retries by
// exchanged columns then rows, the two failure flags and what is left in
// `equations` and `solution`.
#include "solver/systemes_lineaires.h"
#include "study/variables.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Ligne = std::vector<double>;   // n coefficients, then the right-hand side

// The rows in the layout of size n.
void poser_systeme(const std::vector<Ligne> &lignes)
{
    const int n = int(lignes.size());
    for (int i = 1; i <= n; ++i) {
        const Ligne &l = lignes[std::size_t(i - 1)];
        for (int j = 1; j <= n; ++j)
            equations[std::size_t(indice_coefficient(n, i, j))] = l[std::size_t(j - 1)];
        equations[std::size_t(indice_second_membre(n, i))] = l[std::size_t(n)];
    }
}

class SystemesLineaires : public ::testing::Test {
protected:
    void SetUp() override { initialiser_variables(); }
};

struct Cas {
    const char *nom;
    std::vector<Ligne> lignes;
    std::vector<double> attendu;   // solution[1..n]
    double drapeau_remontee, drapeau_pivot;
};

TEST_F(SystemesLineaires, SolutionsEtDrapeaux)
{
    const Cas cas[] = {
        // First pivot 0: rows 1 and 2 exchanged.
        {"pivot nul", {{0, 1, 1, 2}, {1, 1, 0, 2}, {1, 0, 1, 2}}, {1, 1, 1}, 0, 0},
        {"2x2", {{2, 1, 5}, {1, 3, 10}}, {1, 3}, 0, 0},
        {"2x2 sans pivot", {{0, 1, 3}, {0, 2, 5}}, {0, 0}, 0, 1},
        {"2x2 remontee", {{1, 2, 3}, {2, 4, 5}}, {0, 0}, 1, 0},
        // An unknown absent from every equation: the column retries carry the
        // zero column forward until an elimination finds no pivot.
        {"colonne nulle", {{1, 2, 0, 1}, {3, 4, 0, 2}, {5, 7, 0, 3}}, {0, 0, 0}, 0, 1},
        // Every retry fails in the back substitution.
        {"lignes egales", {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 2, 3, 0}}, {0, 0, 0}, 1, 0},
        {"4x4", {{1, 0, 0, 1, 3}, {0, 2, 0, 0, 4}, {0, 0, 1, 1, 5}, {1, 1, 1, 1, 9}}, {2, 2, 4, 1}, 0, 0},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const int n = int(c.lignes.size());
        solution.fill(-7);
        poser_systeme(c.lignes);
        resoudre_systeme(n);
        for (int j = 1; j <= n; ++j)
            EXPECT_DOUBLE_EQ(solution[std::size_t(j)], c.attendu[std::size_t(j - 1)]) << j;
        EXPECT_EQ(solution[std::size_t(n + 1)], c.drapeau_remontee);
        EXPECT_EQ(solution[std::size_t(n + 2)], c.drapeau_pivot);
        // Beyond n + 2, nothing is touched.
        for (int j = n + 3; j <= 11; ++j)
            EXPECT_EQ(solution[std::size_t(j)], -7) << j;
    }
}

// Columns 1 and 2 plus column 2 make column 3 in decimals, not quite in
// binary: the first attempt meets an exact zero in its last pivot, the first
// column exchange a tiny one. The values come back in the caller's columns
// (as the exchanged system, solved at once, gives them) and `equations` stays
// with its columns exchanged.
TEST_F(SystemesLineaires, ReprisesParColonnes)
{
    const std::vector<Ligne> lignes = {{0.3, 0.4, 0.7, 1}, {0.7, 1, 1, 2}, {0.4, 0.6, 0.3, 3}};
    std::vector<Ligne> echangees;
    for (const Ligne &l : lignes)
        echangees.push_back({l[1], l[0], l[2], l[3]});

    poser_systeme(echangees);
    const auto attendu_equations = equations;
    resoudre_systeme_3();
    ASSERT_EQ(solution[4], 0);
    ASSERT_EQ(solution[5], 0);
    const double directe[] = {solution[1], solution[2], solution[3]};

    poser_systeme(lignes);
    resoudre_systeme_3();
    EXPECT_EQ(solution[4], 0);
    EXPECT_EQ(solution[5], 0);
    EXPECT_EQ(ordre_inconnues[1], 2);
    EXPECT_EQ(ordre_inconnues[2], 1);
    EXPECT_EQ(solution[1], directe[1]);
    EXPECT_EQ(solution[2], directe[0]);
    EXPECT_EQ(solution[3], directe[2]);
    EXPECT_EQ(equations, attendu_equations);
}

// Where each entry of a system stands in `equations`, size by size.
TEST_F(SystemesLineaires, DispositionDesEquations)
{
    const struct {
        int n, i, j, coefficient, second_membre;
    } cas[] = {
        {2, 1, 1, 1, 3}, {2, 1, 2, 2, 3}, {2, 2, 1, 4, 6}, {2, 2, 2, 5, 6},
        {3, 1, 1, 1, 10}, {3, 2, 3, 6, 11}, {3, 3, 3, 9, 12},
        {4, 4, 1, 13, 20}, {6, 6, 6, 36, 42}, {9, 1, 9, 9, 82}, {9, 9, 9, 81, 90},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(indice_coefficient(c.n, c.i, c.j), c.coefficient);
        EXPECT_EQ(indice_second_membre(c.n, c.i), c.second_membre);
    }
    // A size without a routine fails as a back substitution would.
    solution.fill(0);
    resoudre_systeme(5);
    EXPECT_EQ(solution[6], 1.0);
}

// A 2x2 leaves `equations` as it was, and the flags of a 9x9 before it.
TEST_F(SystemesLineaires, DeuxApresNeufGardeLaSuite)
{
    std::vector<Ligne> neuf;
    for (int i = 0; i < 9; ++i) {
        Ligne l(10, 0);
        l[std::size_t(i)] = 1;
        l[9] = i + 1;
        neuf.push_back(l);
    }
    poser_systeme(neuf);
    resoudre_systeme_9();
    for (int j = 1; j <= 9; ++j)
        EXPECT_DOUBLE_EQ(solution[std::size_t(j)], j);
    solution[10] = 5;   // as a caller may leave it
    poser_systeme({{1, 2, 3}, {2, 4, 5}});
    const auto avant = equations;
    resoudre_systeme_2();
    EXPECT_EQ(equations, avant);
    EXPECT_EQ(solution[3], 1.0);
    EXPECT_EQ(solution[1], 0);
    for (int j = 5; j <= 9; ++j)
        EXPECT_DOUBLE_EQ(solution[std::size_t(j)], j);
    EXPECT_EQ(solution[10], 5);
    EXPECT_EQ(solution[11], 0);
}

// Every retry fails: n passes of column exchanges, then n passes of row
// exchanges, bring `equations` and the order of the unknowns back as they were.
TEST_F(SystemesLineaires, ReprisesSansSuccesRamenentLeSysteme)
{
    poser_systeme({{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 2, 3, 0}});
    const auto avant = equations;
    resoudre_systeme_3();
    EXPECT_EQ(solution[4], 1.0);
    EXPECT_EQ(equations, avant);
    EXPECT_EQ(ordre_inconnues[1], 1);
    EXPECT_EQ(ordre_inconnues[2], 2);
    EXPECT_EQ(ordre_inconnues[3], 3);
}

// Six equations, a zero pivot on the way mended by a row exchange.
TEST_F(SystemesLineaires, SixEquations)
{
    poser_systeme({{2, 0, 0, 0, 0, 0, 2},
                   {0, 1, 0, 0, 0, 0, 3},
                   {0, 0, 1, 1, 0, 0, 7},
                   {0, 0, 0, 1, 0, 0, 4},
                   {0, 0, 0, 0, 0, 2, 12},
                   {0, 0, 0, 0, 1, 0, 5}});
    resoudre_systeme_6();
    EXPECT_EQ(solution[7], 0);
    EXPECT_EQ(solution[8], 0);
    const double attendu[] = {1, 3, 3, 4, 5, 6};
    for (int j = 1; j <= 6; ++j)
        EXPECT_DOUBLE_EQ(solution[std::size_t(j)], attendu[j - 1]) << j;
}

} // namespace
