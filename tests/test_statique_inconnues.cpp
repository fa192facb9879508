// Counts of unknowns, solver arrays and the checks of the known sums.
#include "tests/support/test_statique_support.h"

#include "statics/inconnues.h"

namespace {

class Verifications : public EtudeStatique {
protected:
    SurfaceEnregistree surface;
};

// Two actions at the origin whose X components are given; Y and Z known 0.
void deux_forces_x(const QString &x1, const QString &x2)
{
    poser_etude({{"A", "0", "0", "0", x1, "0", "0", "0", "0", "0"},
                 {"B", "0", "0", "0", x2, "0", "0", "0", "0", "0"}});
}

} // namespace

TEST_F(Verifications, CompteParComposante)
{
    poser_etude({{"A", "0", "0", "0", "XA", "0", "0", "0", "0", "0"},
                 {"B", "0", "0", "0", "0", "0", "0", "0", "0", "NB"},
                 {"C", "0", "0", "0", "XC", "0", "0", "0", "0", "0"}});
    // A stale flag beyond the last action is not counted.
    inconnue_Y[4] = true;
    compter_inconnues();
    EXPECT_EQ(nb_inconnues, 3);
    EXPECT_EQ(nb_inconnues_X, 2);
    EXPECT_EQ(nb_inconnues_Y, 0);
    EXPECT_EQ(nb_inconnues_Z, 0);
    EXPECT_EQ(nb_inconnues_L, 0);
    EXPECT_EQ(nb_inconnues_M, 0);
    EXPECT_EQ(nb_inconnues_N, 1);
}

TEST_F(Verifications, TableauxDeCalcul)
{
    poser_etude({{"A", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
                 {"B", "-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9"}});
    valeurs_action[1][grNormeR] = 11;
    valeurs_action[2][grPhiM] = 22;
    for (auto *t : {&tab_x, &tab_N, &tab_phiM})
        t->fill(99);
    valeurs_action[3][grx] = 33;   // a stale slot beyond the last action
    charger_tableaux_calcul();
    EXPECT_EQ(tab_x[1], 1);
    EXPECT_EQ(tab_z[1], 3);
    EXPECT_EQ(tab_Y[2], -5);
    EXPECT_EQ(tab_N[2], -9);
    EXPECT_EQ(tab_normeR[1], 11);
    EXPECT_EQ(tab_phiM[2], 22);
    EXPECT_EQ(tab_x[0], 99);   // slot 0 untouched
    for (int s = 3; s <= 12; ++s) {
        EXPECT_EQ(tab_x[s], 0) << s;
        EXPECT_EQ(tab_N[s], 0) << s;
        EXPECT_EQ(tab_phiM[s], 0) << s;
    }
}

// A force sum is a finding only beyond the tolerance: exactly 1e-6 passes.
TEST_F(Verifications, SeuilDesSommesDeForces)
{
    struct Cas {
        Extended x1, x2;
        bool constat;
    };
    const Cas cas[] = {
        {12.5L, -12.5L, false}, {1e-6L, 0, false}, {-1e-6L, 0, false},
        {2e-6L, 0, true},       {-2e-6L, 0, true}, {10, 0, true},
    };
    for (const Cas &c : cas) {
        deux_forces_x("1", "1");
        valeurs_action[1][grX] = c.x1;
        valeurs_action[2][grX] = c.x2;
        surface.traces.clear();
        nb_erreurs = 0;
        resolution_impossible = false;
        texte_y = 200;
        verifier_resultante(surface);
        SCOPED_TRACE(double(c.x1));
        EXPECT_EQ(texte_x, 25);
        EXPECT_EQ(texte_y_titre, 230);
        if (c.constat) {
            EXPECT_EQ(nb_erreurs, 1);
            EXPECT_TRUE(resolution_impossible);
            ASSERT_EQ(surface.traces.size(), 2u);
            EXPECT_EQ(surface.traces[0].texte,
                      QStringLiteral("RESOLUTION IMPOSSIBLE      vérifier avant résolution"));
            EXPECT_EQ(surface.traces[0].couleur, 0xFF00FFu);
            EXPECT_EQ(surface.traces[0].y, 230);
            EXPECT_EQ(surface.traces[1].texte,
                      QStringLiteral("La somme des composantes suivant x n'est pas nulle"));
            EXPECT_EQ(surface.traces[1].couleur, 0u);
            EXPECT_EQ(surface.traces[1].x, 25);
            EXPECT_EQ(surface.traces[1].y, 250);
            EXPECT_EQ(texte_y, 250);
        } else {
            EXPECT_EQ(nb_erreurs, 0);
            EXPECT_FALSE(resolution_impossible);
            EXPECT_TRUE(surface.traces.empty());
            EXPECT_EQ(texte_y, 235);
        }
    }
}

TEST_F(Verifications, AxeAvecInconnueNonVerifie)
{
    poser_etude({{"A", "0", "0", "0", "XA", "7", "0", "0", "0", "0"},
                 {"B", "0", "0", "0", "500", "0", "0", "0", "0", "0"}});
    texte_y = 0;
    verifier_resultante(surface);
    // x holds an unknown; only y's known sum 7 is a finding.
    ASSERT_EQ(surface.traces.size(), 2u);
    EXPECT_EQ(surface.traces[1].texte,
              QStringLiteral("La somme des composantes suivant y n'est pas nulle"));
    EXPECT_EQ(nb_erreurs, 1);
}

TEST_F(Verifications, TroisSommesDeForcesFausses)
{
    poser_etude({{"A", "0", "0", "0", "1", "2", "3", "0", "0", "0"},
                 {"B", "0", "0", "0", "0", "0", "0", "0", "0", "0"}});
    texte_y = 100;
    verifier_resultante(surface);
    EXPECT_EQ(nb_erreurs, 3);
    EXPECT_EQ(surface.compter(titre_resolution_impossible), 3);
    for (const Trace &t : surface.traces) {
        if (t.texte == titre_resolution_impossible) {
            EXPECT_EQ(t.y, 130);
        }
    }
    const QStringList attendues = {
        QStringLiteral("La somme des composantes suivant x n'est pas nulle"),
        QStringLiteral("La somme des composantes suivant y n'est pas nulle"),
        QStringLiteral("La somme des composantes suivant z n'est pas nulle"),
    };
    for (int i = 0; i < 3; ++i) {
        const Trace *t = surface.trouver(attendues[i]);
        ASSERT_NE(t, nullptr) << i;
        EXPECT_EQ(t->y, 150 + 15 * i);
        EXPECT_EQ(t->couleur, 0u);
    }
    // The counts are fresh after the check.
    EXPECT_EQ(nb_inconnues, 0);
}

// Moments about the origin: A at (0, 10, 0) with Z = 5 gives L sum 50,
// B at (4, 0, 0) with Z = -5 gives M sum 20 (−x·Z), and N sum x·Y = 4·3 = 12
// for C at (4, 0, 0) with Y = 3, Y = -3 at the origin (D).
TEST_F(Verifications, SommesDesMoments)
{
    poser_etude({{"A", "0", "10", "0", "0", "0", "5", "0", "0", "0"},
                 {"B", "4", "0", "0", "0", "0", "-5", "0", "0", "0"},
                 {"C", "4", "0", "0", "0", "3", "0", "0", "0", "0"},
                 {"D", "0", "0", "0", "0", "-3", "0", "0", "0", "0"}});
    texte_y = 100;
    verifier_resultante(surface);
    ASSERT_EQ(nb_erreurs, 0);
    verifier_moments(surface);
    EXPECT_EQ(nb_erreurs, 3);
    EXPECT_TRUE(resolution_impossible);
    EXPECT_EQ(surface.compter(titre_resolution_impossible), 0);
    const char axes[] = "xyz";
    for (int i = 0; i < 3; ++i) {
        const Trace *t = surface.trouver(
            QStringLiteral("Composantes des moments suivant %1 à revoir").arg(QChar(axes[i])));
        ASSERT_NE(t, nullptr) << i;
        EXPECT_EQ(t->y, 140 + 15 * (i + 1));
        EXPECT_EQ(t->x, 25);
        EXPECT_EQ(t->couleur, 0u);
    }
}

// The moment sum about x is checked only when no action has Y, Z or L
// unknown: one unknown Y anywhere suppresses it.
TEST_F(Verifications, MomentSupprimeParUneInconnue)
{
    struct Cas {
        QString y_c;
        bool ligne_x;
    };
    for (const Cas &c : {Cas{"0", true}, Cas{"YC", false}}) {
        poser_etude({{"A", "0", "10", "0", "0", "0", "5", "0", "0", "0"},
                     {"B", "0", "0", "0", "0", "0", "-5", "0", "0", "0"},
                     {"C", "7", "0", "0", "0", c.y_c, "0", "0", "0", "0"}});
        surface.traces.clear();
        nb_erreurs = 0;
        texte_y = 0;
        verifier_resultante(surface);
        verifier_moments(surface);
        EXPECT_EQ(surface.trouver(constat_somme_moments('x')) != nullptr, c.ligne_x) << qPrintable(c.y_c);
        EXPECT_EQ(nb_erreurs, c.ligne_x ? 1 : 0);
    }
}

// Two unknowns of one moment component: the heading alone, no moment sum
// checked in that call, though the sums about y and z are wrong.
TEST_F(Verifications, DeuxInconnuesDeMoment)
{
    poser_etude({{"A", "0", "0", "0", "0", "0", "0", "LA", "0", "0"},
                 {"B", "4", "0", "0", "0", "3", "-5", "LB", "0", "0"},
                 {"C", "0", "0", "0", "0", "-3", "5", "0", "0", "0"}});
    texte_y = 100;
    verifier_resultante(surface);
    ASSERT_TRUE(surface.traces.empty());
    verifier_moments(surface);
    EXPECT_EQ(nb_erreurs, 1);
    EXPECT_TRUE(resolution_impossible);
    ASSERT_EQ(surface.traces.size(), 1u);
    EXPECT_EQ(surface.traces[0].texte, titre_resolution_impossible);
    EXPECT_EQ(surface.traces[0].y, 130);
    EXPECT_EQ(texte_y, 140);
}

// What the caller left in nb_erreurs counts too: no moment sum is checked.
TEST_F(Verifications, ErreursLaisseesParLAppelant)
{
    poser_etude({{"A", "0", "10", "0", "0", "0", "5", "0", "0", "0"},
                 {"B", "0", "0", "0", "0", "0", "-5", "0", "0", "0"}});
    texte_y = 0;
    verifier_resultante(surface);
    nb_erreurs = 1;
    verifier_moments(surface);
    EXPECT_TRUE(surface.traces.empty());
    EXPECT_EQ(nb_erreurs, 1);
    EXPECT_FALSE(resolution_impossible);
}

// A moment sum is a finding only beyond the tolerance too: A at (0, 1, 0)
// with Z = e and B at the origin with Z = −e give the sum 1·e about x alone.
TEST_F(Verifications, SeuilDesSommesDeMoments)
{
    for (const Extended e : {1e-6L, 2e-6L}) {
        SCOPED_TRACE(double(e));
        poser_etude({{"A", "0", "1", "0", "0", "0", "1", "0", "0", "0"},
                     {"B", "0", "0", "0", "0", "0", "-1", "0", "0", "0"}});
        valeurs_action[1][grZ] = e;
        valeurs_action[2][grZ] = -e;
        surface.traces.clear();
        nb_erreurs = 0;
        resolution_impossible = false;
        texte_y = 0;
        verifier_resultante(surface);
        ASSERT_EQ(nb_erreurs, 0);
        verifier_moments(surface);
        const bool constat = e > 1.5e-6L;
        EXPECT_EQ(nb_erreurs, constat ? 1 : 0);
        EXPECT_EQ(resolution_impossible, constat);
        EXPECT_EQ(surface.trouver(constat_somme_moments('x')) != nullptr, constat);
        EXPECT_EQ(surface.traces.size(), constat ? 1u : 0u);
    }
}
