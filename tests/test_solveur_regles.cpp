// The shared rules of the solver: recording a solved component, the
// diagnostic lines, the zero tests of residuals and angles, what a typed
// angle stands for, and the completion of a resultant by its given angles.
#include "tests/support/test_solveur_support.h"

#include "solver/coherence.h"
#include "solver/completion_angles.h"

#include <cmath>
#include <limits>

namespace {

using ReglesSolveur = EtudeSolveur;

constexpr Extended nan_ = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended infini = std::numeric_limits<Extended>::infinity();

TEST_F(ReglesSolveur, EnregistrementDUneComposante)
{
    etude({{"A", "0", "0", "0", "10", "0", "0", "0", "0", "0"},
           {"B", "10", "0", "0", "XB", "YB", "0", "0", "0", "0"}});
    ASSERT_TRUE(enregistrer_composante(2, grX, 12.3456L));
    EXPECT_FALSE(inconnue_X[2]);
    EXPECT_EQ(valeurs_action[2][grX], 12.3456L);
    EXPECT_EQ(tab_X[2], 12.3456L);
    // Precision "0.01": the integer part and its comma, 3, plus 1 digits.
    EXPECT_EQ(textes_action[2][grX], QStringLiteral("12,35"));
    // The others stay as they were.
    EXPECT_TRUE(inconnue_Y[2]);
    EXPECT_EQ(textes_action[2][grY], QStringLiteral("YB"));

    // Never the header's slot, a slot past the actions, a known component
    // or a value that is not a number.
    const struct {
        int k;
        TGrandeur g;
        Extended v;
    } refus[] = {{0, grY, 1}, {3, grY, 1}, {1, grX, 1}, {2, grX, 5}, {2, grY, nan_}, {2, grY, infini}};
    for (const auto &r : refus) {
        EXPECT_FALSE(valeur_enregistrable(r.k, r.g, r.v)) << r.k << ' ' << r.g;
        EXPECT_FALSE(enregistrer_composante(r.k, r.g, r.v)) << r.k << ' ' << r.g;
    }
    EXPECT_TRUE(inconnue_Y[2]);
    EXPECT_EQ(textes_action[2][grY], QStringLiteral("YB"));
    EXPECT_EQ(textes_action[1][grX], QStringLiteral("10"));
    EXPECT_EQ(valeurs_action[2][grX], 12.3456L);
    EXPECT_EQ(valeurs_action[0][grY], 0);
}

// A step ends with "memo" written, the arrays reloaded and the counts anew.
TEST_F(ReglesSolveur, FinDEtape)
{
    etude({{"A", "0", "0", "0", "XA", "0", "0", "0", "0", "0"},
           {"B", "10", "0", "0", "5", "0", "0", "0", "0", "0"}});
    ASSERT_EQ(nb_inconnues, 1);
    enregistrer_composante(1, grX, -5);
    tab_Y[2] = 99;   // a stale array value
    terminer_etape({1});
    EXPECT_EQ(nb_inconnues, 0);
    EXPECT_EQ(tab_Y[2], 0);
    valeurs_action[1][grX] = 0;
    lire_memo();
    EXPECT_EQ(valeurs_action[1][grX], -5);
    EXPECT_EQ(textes_action[1][grX], QStringLiteral("-5"));
}

TEST_F(ReglesSolveur, LignesDeDiagnostic)
{
    texte_y = 200;
    echec_solveur = false;
    ligne_diagnostic(QStringLiteral("première"));
    EXPECT_FALSE(echec_solveur);
    signaler_echec(QStringLiteral("seconde"));
    EXPECT_TRUE(echec_solveur);
    ASSERT_EQ(surface.traces.size(), 2u);
    EXPECT_EQ(surface.traces[0].y, 215);
    EXPECT_EQ(surface.traces[1].y, 230);
    for (const Trace &t : surface.traces) {
        EXPECT_EQ(t.x, 25);
        EXPECT_EQ(t.couleur, couleur_noire);
    }
    EXPECT_EQ(surface.traces[1].texte, QStringLiteral("seconde"));
    EXPECT_EQ(texte_y, 230);
}

TEST_F(ReglesSolveur, TestsDeZero)
{
    EXPECT_TRUE(residu_nul(0));
    EXPECT_TRUE(residu_nul(0.004L));
    EXPECT_TRUE(residu_nul(-0.0049L));
    EXPECT_FALSE(residu_nul(0.006L));
    EXPECT_FALSE(residu_nul(-0.006L));
    // Defined for every value: a huge residual or NaN is never 0.
    EXPECT_FALSE(residu_nul(1e300L));
    EXPECT_FALSE(residu_nul(1e4000L));
    EXPECT_FALSE(residu_nul(infini));
    EXPECT_FALSE(residu_nul(nan_));

    EXPECT_FALSE(angle_utilisable(0.005L));
    EXPECT_FALSE(angle_utilisable(-0.005L));
    EXPECT_TRUE(angle_utilisable(0.0051L));
    EXPECT_TRUE(angle_utilisable(-1));
    EXPECT_FALSE(angle_utilisable(std::cos(radians(90))));
    EXPECT_TRUE(angle_utilisable(1e4000L));
    EXPECT_FALSE(angle_utilisable(nan_));
}

// What a given angle stands for: every angle within half a unit of the last
// decimal it was typed with. The decimals its value carries tell; a whole
// value shows the same typed with or without decimals, and a value with more
// than nine was computed: the decimals of the text then, never fewer than
// the display's (two at "0.01", four at "0.0001"), unless the study's other
// angles tell how the whole one was typed.
TEST_F(ReglesSolveur, DemiUniteDesAngles)
{
    const struct {
        const char *texte;
        int precision;
        Extended demi;
    } cas[] = {
        {"21,610381", 1, 0.0000005L}, {"175,65676", 1, 0.000005L}, {"21,61", 1, 0.005L}, {"21,6", 1, 0.05L},
        {"21,61", 3, 0.005L},         {"90", 1, 0.005L},           {"90", 3, 0.00005L},  {"324,735610317245", 1, 5e-13L},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.texte);
        reprendre({{"A", "0", "0", "0", "XA", "0", "0", "0", "0", "0", c.texte}});
        precision_affichage = c.precision;
        EXPECT_NEAR(double(demi_unite_angle(1, grTetaR)), double(c.demi), double(c.demi) * 1e-9);
    }
    // A whole value among angles typed to some decimals was typed to as many
    // ("206,0" shows "206"), the most of them; among whole ones only, those
    // of the display.
    const struct {
        const char *autres[2];
        Extended demi;
    } voisins[] = {{{"221,9", ""}, 0.05L}, {{"21,9", "28,880629"}, 0.0000005L}, {{"45", "90"}, 0.005L}};
    for (const auto &c : voisins) {
        SCOPED_TRACE(c.autres[0]);
        reprendre({{"A", "0", "0", "0", "XA", "0", "0", "0", "0", "0", "206"},
                   {"B", "1", "0", "0", "XB", "0", "0", "0", "0", "0", c.autres[0], c.autres[1]}});
        precision_affichage = 1;
        EXPECT_NEAR(double(demi_unite_angle(1, grTetaR)), double(c.demi), double(c.demi) * 1e-9);
    }
}

// One action whose resultant is completed by its angles. "?" marks an
// unknown; every other text is a number, angles empty when not given.
struct CasCompletion {
    const char *nom;
    const char *X, *Y, *Z, *teta, *phi;
    // Expected values, NaN for a component that stays unknown.
    Extended X_attendu, Y_attendu, Z_attendu;
};

TEST_F(ReglesSolveur, CompletionParLesAngles)
{
    const Extended r3 = std::sqrt(3.0L);
    const Extended reste = nan_;
    const CasCompletion cas[] = {
        // phi alone: the sign of Y by phi, from the length in the (z, x) plane.
        {"A phi 90", "3", "?", "4", "", "90", 3, reste, 4},
        {"A phi 120", "3", "?", "4", "", "120", 3, -5 / r3, 4},
        // teta alone.
        {"B1", "1", "0", "?", "30", "", 1, 0, r3},
        {"B2", "?", "0", "1", "60", "", r3, 0, 1},
        // Both angles: the components along (|sin phi| sin teta, cos phi,
        // |sin phi| cos teta), their common factor from a known one.
        {"C1", "1", "?", "?", "30", "60", 1, 1 / r3 * 2, r3},
        {"C1 sans sin teta", "1", "?", "?", "0", "60", 1, reste, reste},
        {"C2", "?", "5", "?", "210", "300", -r3 / 4 * 10, 5, -7.5L},
        {"C2'", "?", "2", "?", "90", "45", 2, 2, reste},
        {"C3", "?", "?", "-7,5", "210", "300", -2.5L * r3, 5, -7.5L},
        // Z says nothing of Y when cos teta is 0.
        {"C3' teta 90", "?", "?", "0", "90", "45", reste, reste, 0},
        {"C4", "1", "2", "?", "30", "60", 1, 2, r3},
        {"C4' teta 0", "0", "-4", "?", "0", "45", 0, -4, -4},
        {"C4' teta 180", "0", "-4", "?", "180", "45", 0, -4, 4},
        // Just below 360, cos teta is 1: Z follows Y's sign as at teta 0.
        {"C4' teta 359,9", "0", "-4", "?", "359,9", "315", 0, -4, -4 * std::cos(radians(359.9L))},
        // A negative factor keeps the force on its line: X found -30 on a line
        // at 45° from y gives Y = -30, not 30.
        {"C5 facteur negatif", "-30", "?", "0", "90", "45", -30, -30, 0},
        {"C5 teta 225", "-1,224744871391589", "?", "-1,224744871391589", "225", "300", -1.224744871391589L, 1,
         -1.224744871391589L},
        {"C5 nul", "0", "?", "0", "30", "60", 0, reste, 0},
        {"C6", "?", "1", "1", "30", "60", 1 / r3, 1, 1},
        {"C6'", "?", "2", "0", "90", "45", 2, 2, 0},
        {"rien de donne", "1", "?", "?", "", "", 1, reste, reste},
    };
    for (const CasCompletion &c : cas) {
        SCOPED_TRACE(c.nom);
        auto texte = [](const char *t, const char *nom) {
            return QString::fromUtf8(t) == QLatin1String("?") ? QString::fromLatin1(nom) : QString::fromUtf8(t);
        };
        ActionTest a{"A", "10", "0", "0", texte(c.X, "XA"), texte(c.Y, "YA"), texte(c.Z, "ZA"), "0", "0", "0",
                     QString::fromUtf8(c.teta), QString::fromUtf8(c.phi)};
        reprendre({a});
        completer_par_angles(1);
        const struct {
            TGrandeur g;
            Extended attendu;
            const TInconnuesComposante &drapeau;
        } composantes[] = {{grX, c.X_attendu, inconnue_X}, {grY, c.Y_attendu, inconnue_Y},
                           {grZ, c.Z_attendu, inconnue_Z}};
        for (const auto &k : composantes) {
            if (std::isnan(k.attendu)) {
                EXPECT_TRUE(k.drapeau[1]) << k.g;
                EXPECT_TRUE(composante_inconnue(1, k.g)) << k.g;
                continue;
            }
            EXPECT_FALSE(k.drapeau[1]) << k.g;
            EXPECT_NEAR(double(valeurs_action[1][k.g]), double(k.attendu), 1e-9) << k.g;
            EXPECT_NEAR(double(tableau_composante(k.g)[1]), double(k.attendu), 1e-9) << k.g;
        }
    }
}

// The completion writes the display text of what it finds.
TEST_F(ReglesSolveur, CompletionEcritLesTextes)
{
    etude({{"A", "10", "0", "0", "1", "YA", "ZA", "0", "0", "0", "30", "60"}});
    completer_par_angles(1);
    EXPECT_EQ(textes_action[1][grZ], QStringLiteral("1,73"));
    EXPECT_EQ(textes_action[1][grY], QStringLiteral("1,15"));
}

} // namespace
