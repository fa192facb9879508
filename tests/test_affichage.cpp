// Number display: the general format with a decimal comma, the preparation of
// a value (near-zero cleaning, range warnings, integer-part length) and the
// reading of typed numbers. Expected texts worked out by hand from the exact
// decimal expansion of each long double (python3 with mpmath).
#include "study/affichage.h"
#include "study/variables.h"

#include <gtest/gtest.h>
#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

namespace {

struct Avertissement {
    GroupePlage groupe;
    QString legende;
    std::vector<TGrandeur> champs;
};

class AvertisseurEnregistreur : public AvertisseurPlage {
public:
    std::vector<Avertissement> recus;
    void avertir_plage(GroupePlage groupe, const QString &legende,
                       const std::vector<TGrandeur> &champs) override
    {
        recus.push_back({groupe, legende, champs});
    }
};

class Affichage : public ::testing::Test {
protected:
    AvertisseurEnregistreur avertisseur;
    void SetUp() override
    {
        initialiser_variables();
        precision_affichage = 1;
        definir_avertisseur_plage(&avertisseur);
    }
    void TearDown() override { definir_avertisseur_plage(nullptr); }
};

struct CasFormat {
    Extended valeur;
    int chiffres;
    const char *texte;
};

TEST(FormatGeneral, ArrondiNotationEtChiffres)
{
    const CasFormat cas[] = {
        // half away from zero on the 18-digit writing: 2.675L is 2.67499...9957
        // but is written 2.675 at 18 digits
        {2.675L, 3, "2,68"},
        {0.125L, 2, "0,13"},
        {-0.125L, 2, "-0,13"},
        {12.345L, 4, "12,35"},
        {1234.5L, 4, "1235"},
        {-1234.5L, 4, "-1235"},
        {100.0L, 3, "100"},
        // the notation is judged on the rounded value
        {99.996L, 4, "100"},
        {999.96L, 3, "1E+0003"},
        {9.99996e-6L, 3, "0,00001"},
        {0.00001234L, 4, "0,00001234"},
        {0.000001234L, 4, "1,234E-0006"},
        {5e-7L, 2, "5E-0007"},
        {-5e-7L, 2, "-5E-0007"},
        {1e20L, 8, "1E+0020"},
        {123456789012345678901.0L, 8, "1,2345679E+0020"},
        {1e-4000L, 3, "1E-4000"},
        // at most 18 digits, at least one
        {1.0L / 3, 18, "0,333333333333333333"},
        {1.0L / 3, 30, "0,333333333333333333"},
        {2.0L / 3, 0, "0,7"},
        {0.1L, 18, "0,1"},
        // zeros, and what is not a number, never show a sign or NaN
        {0.0L, 3, "0"},
        {-0.0L, 3, "0"},
        {std::numeric_limits<Extended>::infinity(), 3, "0"},
        {std::numeric_limits<Extended>::quiet_NaN(), 3, "0"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(format_general(c.valeur, c.chiffres), QString::fromLatin1(c.texte))
            << "valeur " << static_cast<double>(c.valeur) << ", " << c.chiffres << " chiffres";
}

struct CasAffichage {
    int precision;
    Extended valeur;
    const char *texte;
    int longueur;
};

TEST_F(Affichage, TexteALaPrecisionChoisie)
{
    const CasAffichage cas[] = {
        {1, 12.345L, "12,35", 3},
        {1, 123.456L, "123,46", 4},
        {1, 0.123L, "0,12", 1},
        {1, -0.123L, "-0,12", 1},
        {1, 0.0123L, "0,012", 1},
        {1, 12.0L, "12", 2},
        {1, 0.0L, "0", 1},
        {0, 12.345L, "12,3", 3},
        {3, 12.345L, "12,345", 3},
        {3, 1.0L / 3, "0,3333", 1},
        {1, 0.5L, "0,5", 1},
        {1, -0.5L, "-0,5", 1},
        {1, -12.3L, "-12,3", 3},
        {1, -5.0L, "-5", 1},
        {1, 0.125L, "0,13", 1},
        {1, 2.675L, "2,68", 2},
        {1, -0.0L, "0", 1},
        {1, 123456.789L, "123456,79", 7},
        {1, 0.00001234L, "0,000012", 1},
        {1, 1e20L, "1E+0020", 7},
    };
    for (const auto &c : cas) {
        precision_affichage = c.precision;
        EXPECT_EQ(afficher_valeur(c.valeur), QString::fromLatin1(c.texte))
            << "valeur " << static_cast<double>(c.valeur) << " precision " << c.precision;
        EXPECT_EQ(longueur_entiere, c.longueur) << "valeur " << static_cast<double>(c.valeur);
    }
    EXPECT_EQ(seuil_zero, 1e-6L);
    EXPECT_EQ(base_maxi, 99999.0L);
    EXPECT_TRUE(avertisseur.recus.empty());
}

TEST_F(Affichage, ProcheDeZeroNettoieLeTampon)
{
    saisie_y = 5e-7L;
    saisie_phiM = 5e-7L;
    saisie_Z = 4e-7L;
    saisie_L = 1e-6L;
    EXPECT_EQ(afficher_valeur(saisie_y), QStringLiteral("0"));
    EXPECT_EQ(saisie_y, 0.0L);
    EXPECT_EQ(saisie_phiM, 0.0L);
    EXPECT_EQ(saisie_Z, 4e-7L);

    // exactly 1e-6 is not below the threshold
    EXPECT_EQ(afficher_valeur(saisie_L), QStringLiteral("1E-0006"));
    EXPECT_EQ(saisie_L, 1e-6L);

    // a table value equal to no buffer variable keeps its value; its integer
    // part counts as that of 0
    valeurs_action[1][grx] = 5e-7L;
    EXPECT_EQ(afficher_valeur(valeurs_action[1][grx]), QStringLiteral("5E-0007"));
    EXPECT_EQ(longueur_entiere, 1);
    EXPECT_EQ(valeurs_action[1][grx], 5e-7L);

    // a table value equal to a buffer variable cleans the buffer only
    saisie_OM = -3e-7L;
    valeurs_action[2][grOM] = -3e-7L;
    EXPECT_EQ(afficher_valeur(valeurs_action[2][grOM]), QStringLiteral("-3E-0007"));
    EXPECT_EQ(saisie_OM, 0.0L);
}

struct CasPlage {
    const char *nom;
    Extended valeur;
    std::vector<TGrandeur> egales;   // buffer variables that hold the value
    std::vector<Avertissement> attendus;
};

TEST_F(Affichage, AvertissementsDePlage)
{
    const QString point = QStringLiteral("Valeur maxi autorisée = 999 !");
    const QString resultante = QStringLiteral("Valeur maxi autorisée = 9999 !");
    const QString moment = QStringLiteral("Valeur maxi autorisée = 999990 !");
    const CasPlage cas[] = {
        {"coordonnee 999.99", 999.99L, {grx}, {}},
        {"coordonnee 1000", 1000.0L, {grx}, {{plage_point, point, {grx}}}},
        {"coordonnee -1000", -1000.0L, {grz}, {{plage_point, point, {grz}}}},
        {"deux coordonnees", 1000.0L, {grx, grz}, {{plage_point, point, {grx, grz}}}},
        {"hors du tampon", 1000.0L, {}, {}},
        {"X et L", 50000.0L, {grX, grL}, {{plage_resultante, resultante, {grX}}}},
        {"y et N", 5000.0L, {gry, grN}, {{plage_point, point, {gry}}}},
        {"resultante 9999.9", 9999.9L, {grY}, {}},
        {"moment 999990", 999990.0L, {grM}, {}},
        {"L et normeR", 1e6L, {grL, grNormeR},
         {{plage_moment, moment, {grL}}, {plage_normes, moment, {grNormeR}}}},
        {"normeM", 2e6L, {grNormeM}, {{plage_normes, moment, {grNormeM}}}},
        {"OM et angles sans limite", 2e6L, {grOM, grTetaR, grPhi}, {}},
    };
    for (const auto &c : cas) {
        initialiser_variables();
        avertisseur.recus.clear();
        for (TGrandeur g : c.egales)
            *variable_saisie(g) = c.valeur;
        preparer_affichage(c.valeur);
        ASSERT_EQ(avertisseur.recus.size(), c.attendus.size()) << c.nom;
        for (std::size_t i = 0; i < c.attendus.size(); ++i) {
            EXPECT_EQ(avertisseur.recus[i].groupe, c.attendus[i].groupe) << c.nom;
            EXPECT_EQ(avertisseur.recus[i].legende, c.attendus[i].legende) << c.nom;
            EXPECT_EQ(avertisseur.recus[i].champs, c.attendus[i].champs) << c.nom;
        }
        // nothing is clamped
        for (TGrandeur g : c.egales)
            EXPECT_EQ(*variable_saisie(g), c.valeur) << c.nom;
    }
    EXPECT_EQ(texte_avertissement_plage(), QStringLiteral(" Changez d'unité "));
}

TEST_F(Affichage, SansAvertisseurLaValeurEstQuandMemeMontree)
{
    definir_avertisseur_plage(nullptr);
    saisie_x = 1000.0L;
    EXPECT_EQ(afficher_valeur(saisie_x), QStringLiteral("1000"));
}

// Every text the formatter writes reads back as a number, at every count of
// digits and over the whole range: the subnormal values, the smallest normal
// one and the largest one (whose text must not round beyond it), and values
// spread over every exponent. The value read back differs from the value
// written by the rounding to those digits only.
TEST(FormatGeneral, ToutTexteSeRelit)
{
    std::vector<Extended> valeurs = {LDBL_TRUE_MIN, 3 * LDBL_TRUE_MIN, 1e-4940L, LDBL_MIN * 0.75L, LDBL_MIN,
                                     LDBL_MAX, std::nextafter(LDBL_MAX, 0.0L), 9.9999999999999999999e4931L};
    for (int e = -4950; e <= 4932; e += 37)
        valeurs.push_back(1.234567890123456789L * std::pow(10.0L, Extended(e)));
    for (Extended v : valeurs)
        for (Extended signe : {1.0L, -1.0L})
            for (int p = 1; p <= 18; ++p) {
                const Extended w = signe * v;
                const QString texte = format_general(w, p);
                Extended relue = 0;
                ASSERT_TRUE(lire_nombre(texte, relue)) << texte.toStdString() << " at " << p << " digits";
                if (std::fabs(w) >= LDBL_MIN) {
                    EXPECT_LE(std::fabs(relue - w), std::fabs(w) * 1.000001L * std::pow(10.0L, Extended(1 - p)))
                        << texte.toStdString();
                }
                EXPECT_TRUE(relue == 0 || std::signbit(relue) == std::signbit(w)) << texte.toStdString();
            }
}

TEST(LireNombre, NombresAcceptes)
{
    const struct {
        const char *texte;
        Extended valeur;
    } cas[] = {
        {"12,5", 12.5L}, {"12.5", 12.5L}, {"-0,5", -0.5L}, {"+3", 3.0L},
        {"  7 ", 7.0L}, {",5", 0.5L}, {"5,", 5.0L}, {"0,1", 0.1L},
        {"5E-0007", 5e-7L}, {"1,5E+0020", 1.5e20L}, {"2e3", 2000.0L},
        {"-0", 0.0L},
    };
    for (const auto &c : cas) {
        Extended v = 99;
        EXPECT_TRUE(lire_nombre(QString::fromLatin1(c.texte), v)) << c.texte;
        EXPECT_EQ(v, c.valeur) << c.texte;
    }
}

TEST(LireNombre, TextesRefuses)
{
    const char *cas[] = {
        "", " ", "-", "+", ",", ".", "-,", "abc", "1,2,3", "1.2.3", "12a", "a12",
        "1e", "1E+", "E5", "inf", "nan", "-inf", "1E99999", "--1", "1 2", "1,5 E3", "0x10",
    };
    for (const char *texte : cas) {
        Extended v = 99;
        EXPECT_FALSE(lire_nombre(QString::fromLatin1(texte), v)) << texte;
        EXPECT_EQ(v, 99.0L) << texte;
    }
}

TEST_F(Affichage, UnTexteAfficheSeRelit)
{
    const Extended valeurs[] = {12.345L, -0.0123L, 123456.789L, 5e-7L, 1e20L};
    for (Extended valeur : valeurs) {
        const QString texte = afficher_valeur(valeur);
        Extended relue = 0;
        ASSERT_TRUE(lire_nombre(texte, relue)) << texte.toStdString();
        EXPECT_EQ(afficher_valeur(relue), texte);
    }
}

} // namespace
