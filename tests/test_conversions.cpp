// The angle convention on the three vectors of the editing buffer. Expected
// values worked out independently with python3 and mpmath from the convention
// itself (teta = atan2(a, c) in [0, 360), phi = acos(b / n), written 360 minus
// it when teta > 180, teta 0 on the b axis), not from the routines' steps.
#include "study/conversions.h"
#include "study/affichage.h"
#include "study/variables.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

// Both tolerances are absolute: one for angles in degrees, the other for the lengths and
// components of the tables, which do not exceed 7 in magnitude. Larger vectors need a relative
// comparison instead.
constexpr Extended tol_angle = 1e-13L;
constexpr Extended tol_longueur = 1e-14L;

// One vector of the editing buffer seen through pointers to its globals and its routines, so that
// the same cases run on the point, the resultant and the moment.
struct Famille {
    const char *nom;
    // b is the axis phi is measured from; a and c are the two transverse components, with teta = 0
    // towards +c and 90 towards +a. For the point, a, b, c are therefore x, y, z in that order.
    Extended *a, *b, *c, *n, *teta, *phi;
    void (*norme_angles)();
    void (*teta_seul)();
    void (*composantes)();
    // These two complete the vector from n, phi and one transverse component, a or c. They return
    // false when that component is too large for the given length and phi.
    bool (*par_a)();
    bool (*par_c)();
    // Flags raised by the routines themselves: the first by composantes(), the other two by a
    // completion that succeeds. A refused completion must leave its flag down.
    bool *garde_composantes, *garde_a, *garde_c;
};

// Entries are matched to Famille by position, and many share the same pointer type, so two swapped
// entries would still compile. Keep the order of the fields when adding or editing a row.
const Famille familles[] = {
    {"point", &saisie_x, &saisie_y, &saisie_z, &saisie_OM, &saisie_teta, &saisie_phi,
     calculer_OM_angles_point, calculer_teta_point, calculer_coordonnees_point,
     completer_point_par_x, completer_point_par_z,
     &coordonnees_point_calculees, &point_complete_par_x, &point_complete_par_z},
    {"resultante", &saisie_X, &saisie_Y, &saisie_Z, &saisie_normeR, &saisie_tetaR, &saisie_phiR,
     calculer_norme_angles_R, calculer_tetaR, calculer_composantes_R,
     completer_R_par_X, completer_R_par_Z,
     &composantes_R_calculees, &R_complete_par_X, &R_complete_par_Z},
    {"moment", &saisie_L, &saisie_M, &saisie_N, &saisie_normeM, &saisie_tetaM, &saisie_phiM,
     calculer_norme_angles_M, calculer_tetaM, calculer_composantes_M,
     completer_M_par_L, completer_M_par_N,
     &composantes_M_calculees, &M_complete_par_L, &M_complete_par_N},
};

// A vector and its length and angles by the convention.
struct Polaire {
    // For (-2, 3, 6), n = 7, atan2(-2, 6) = -18.43 becomes teta = 341.57, and acos(3/7) = 64.62
    // becomes phi = 360 - 64.62 = 295.38 because teta is above 180.
    Extended a, b, c, n, teta, phi;
};

// The reflection of phi needs teta strictly above 180: (0, 0, -1) has teta = 180 exactly and keeps
// phi = 90, not 270.
const Polaire vecteurs[] = {
    // the eight octants
    {2, 3, 6, 7.0L, 18.4349488229220106484L, 64.6230664748476974854L},
    {2, 3, -6, 7.0L, 161.565051177077989352L, 64.6230664748476974854L},
    {2, -3, 6, 7.0L, 18.4349488229220106484L, 115.376933525152302515L},
    {2, -3, -6, 7.0L, 161.565051177077989352L, 115.376933525152302515L},
    {-2, 3, 6, 7.0L, 341.565051177077989352L, 295.376933525152302515L},
    {-2, 3, -6, 7.0L, 198.434948822922010648L, 295.376933525152302515L},
    {-2, -3, 6, 7.0L, 341.565051177077989352L, 244.623066474847697485L},
    {-2, -3, -6, 7.0L, 198.434948822922010648L, 244.623066474847697485L},
    // the axes and zero
    {1, 0, 0, 1.0L, 90.0L, 90.0L},
    {-1, 0, 0, 1.0L, 270.0L, 270.0L},
    {0, 1, 0, 1.0L, 0.0L, 0.0L},
    {0, -1, 0, 1.0L, 0.0L, 180.0L},
    {0, 0, 1, 1.0L, 0.0L, 90.0L},
    {0, 0, -1, 1.0L, 180.0L, 90.0L},
    {0, 0, 0, 0.0L, 0.0L, 0.0L},
    // diagonals, and vectors in the planes of two axes
    {1, 1, 1, 1.73205080756887729353L, 45.0L, 54.7356103172453456846L},
    {-1, 1, 1, 1.73205080756887729353L, 315.0L, 305.264389682754654315L},
    {-1, -1, 1, 1.73205080756887729353L, 315.0L, 234.735610317245345685L},
    {1, -1, -1, 1.73205080756887729353L, 135.0L, 125.264389682754654315L},
    {-4, 0, 3, 5.0L, 306.869897645844021297L, 270.0L},
    {4, 0, -3, 5.0L, 126.869897645844021297L, 90.0L},
    {0, 0, 5, 5.0L, 0.0L, 90.0L},
    {0, 2, -2, 2.8284271247461900976L, 180.0L, 45.0L},
};

// Builds the label printed with a failed check; the narrowing to double affects this text only,
// not the values compared.
std::string decrire(const Famille &f, Extended a, Extended b, Extended c)
{
    return std::string(f.nom) + " (" + std::to_string(static_cast<double>(a)) + ", " +
           std::to_string(static_cast<double>(b)) + ", " + std::to_string(static_cast<double>(c)) + ")";
}

// Puts one value in all six numbers of the vector. The tests use 99, which is no expected result,
// so a number left unwritten, or wrongly overwritten, shows up.
void remplir(const Famille &f, Extended valeur)
{
    *f.a = *f.b = *f.c = *f.n = *f.teta = *f.phi = valeur;
}

class Conversions : public ::testing::Test {
protected:
    // The buffer and its flags are globals that outlive a test, so they are reset before each one
    // and the tests do not depend on their order.
    void SetUp() override { initialiser_variables(); }
};

TEST_F(Conversions, NormeEtAnglesPuisRetourAuxComposantes)
{
    for (const Famille &f : familles)
        for (const Polaire &v : vecteurs) {
            const std::string nom = decrire(f, v.a, v.b, v.c);
            remplir(f, 99);
            *f.a = v.a;
            *f.b = v.b;
            *f.c = v.c;
            *f.garde_composantes = false;
            // The norm routine reads the components and must not raise the flag, which stands for
            // components computed from the length and angles. It is lowered just above so that a
            // stray raise is seen.
            f.norme_angles();
            EXPECT_NEAR(*f.n, v.n, tol_longueur) << nom;
            EXPECT_NEAR(*f.teta, v.teta, tol_angle) << nom;
            EXPECT_NEAR(*f.phi, v.phi, tol_angle) << nom;
            EXPECT_EQ(*f.a, v.a) << nom;
            EXPECT_FALSE(*f.garde_composantes) << nom;

            // The way back starts from the n, teta and phi just computed, not from the table, so
            // an error in either direction breaks the round trip. Here the flag must go up.
            f.composantes();
            EXPECT_NEAR(*f.a, v.a, tol_longueur) << nom;
            EXPECT_NEAR(*f.b, v.b, tol_longueur) << nom;
            EXPECT_NEAR(*f.c, v.c, tol_longueur) << nom;
            EXPECT_TRUE(*f.garde_composantes) << nom;
        }
}

TEST_F(Conversions, TetaSeul)
{
    for (const Famille &f : familles)
        for (const Polaire &v : vecteurs) {
            // The zero vector is not skipped: with a = c = 0 the routine must still write 0 over
            // the 99.
            if (v.b != 0 && v.a == 0 && v.c == 0)
                continue;   // on the b axis teta is 0 by the norm routine alone
            const std::string nom = decrire(f, v.a, v.b, v.c);
            remplir(f, 99);
            *f.a = v.a;
            *f.c = v.c;
            // b, n and phi hold 99, which does not fit the vector: teta has to come from a and c
            // alone, and the other three must stay as they were.
            f.teta_seul();
            EXPECT_NEAR(*f.teta, v.teta, tol_angle) << nom;
            EXPECT_EQ(*f.n, 99.0L) << nom;
            EXPECT_EQ(*f.phi, 99.0L) << nom;
            EXPECT_EQ(*f.b, 99.0L) << nom;
        }
}

TEST_F(Conversions, ComposantesDepuisLaNormeEtLesAngles)
{
    // The convention gives a = n |sin phi| sin teta, b = n cos phi and c = n |sin phi| cos teta.
    // The absolute value matters on the side above 180: with n = 7, teta = 341.57 and phi = 295.38
    // both sines are negative, and their plain product would give a = +2 instead of -2.
    for (const Famille &f : familles)
        for (const Polaire &v : vecteurs) {
            const std::string nom = decrire(f, v.a, v.b, v.c);
            for (Extended signe : {1.0L, -1.0L}) {
                // a negative norm gives the opposite vector, all three components
                remplir(f, 99);
                *f.n = signe * v.n;
                *f.teta = v.teta;
                *f.phi = v.phi;
                // The components hold 99 before this call, so unlike in the round trip a routine
                // that wrote nothing would fail here.
                f.composantes();
                EXPECT_NEAR(*f.a, signe * v.a, tol_longueur) << nom << " signe " << double(signe);
                EXPECT_NEAR(*f.b, signe * v.b, tol_longueur) << nom << " signe " << double(signe);
                EXPECT_NEAR(*f.c, signe * v.c, tol_longueur) << nom << " signe " << double(signe);
            }
        }
}

TEST_F(Conversions, ComposantesSurUnAxeSontMontreesNulles)
{
    saisie_normeR = 2;
    saisie_tetaR = 90;
    saisie_phiR = 90;
    // In floating point the cosine of 90 degrees is generally a tiny residue, not 0, since pi is
    // rounded. Y and Z may keep that residue in the buffer, but their displayed text must be a
    // plain "0", without exponent or minus sign.
    calculer_composantes_R();
    EXPECT_NEAR(saisie_X, 2.0L, 1e-18L);
    EXPECT_LT(std::fabs(saisie_Y), 1e-15L);
    EXPECT_LT(std::fabs(saisie_Z), 1e-15L);
    EXPECT_EQ(afficher_valeur(saisie_X), QStringLiteral("2"));
    EXPECT_EQ(afficher_valeur(saisie_Y), QStringLiteral("0"));
    EXPECT_EQ(afficher_valeur(saisie_Z), QStringLiteral("0"));
}

// n, phi and the given transverse component; the computed teta and other
// transverse component, and b.
struct Completion {
    // The first three are the input of a completion, the last three its expected result. phi is
    // the value as entered; the routine may replace it by 360 - phi.
    Extended n, phi, donnee, teta, autre, b;
};

// A given a leaves two directions, since teta and 180 - teta have the same sine. The sign of n sin
// phi decides: the computed c takes that sign. With n = 2 and a = 1, phi = 90 gives teta = 30 and
// c = 1.73, while phi = 270 gives teta = 150 and c = -1.73.
const Completion par_a[] = {
    {7.0L, 64.6230664748476974854L, 2, 18.4349488229220106484L, 6.0L, 3.0L},
    {7.0L, 115.376933525152302515L, 2, 18.4349488229220106484L, 6.0L, -3.0L},
    {7.0L, 295.376933525152302515L, -2, 198.434948822922010648L, -6.0L, 3.0L},
    {7.0L, 244.623066474847697485L, -2, 198.434948822922010648L, -6.0L, -3.0L},
    {1.0L, 90.0L, 1, 90.0L, 0.0L, 0.0L},
    {1.0L, 270.0L, -1, 270.0L, 0.0L, 0.0L},
    {1.0L, 90.0L, 0, 0.0L, 1.0L, 0.0L},
    {5.0L, 270.0L, -4, 233.130102354155978703L, -3.0L, 0.0L},
    {5.0L, 90.0L, 4, 53.1301023541559787031L, 3.0L, 0.0L},
    {1.73205080756887729353L, 125.264389682754654315L, 1, 45.0L, 1.0L, -1.0L},
    {2, 90, 1, 30.0L, 1.73205080756887729353L, 0},
    // a negative ratio gives the convention's teta, not -30
    {2, 90, -1, 330.0L, 1.73205080756887729353L, 0},
    // phi above 180 with a positive a: the sine is negative
    {2, 270, 1, 150.0L, -1.73205080756887729353L, 0},
    {2, 270, -1, 210.0L, -1.73205080756887729353L, 0},
    // a negative norm: teta is that of the opposite vector
    {-2, 90, 1, 330.0L, -1.73205080756887729353L, 0},
};

// A given c leaves teta or 360 - teta, which have the same cosine, and the side of 180 on which
// phi lies picks one. With n = 2 and c = 1, phi = 90 gives 60 and phi = 270 gives 300. For n = -2
// the cosine is -1/2, hence 120.
const Completion par_c[] = {
    {7.0L, 64.6230664748476974854L, 6, 18.4349488229220106484L, 2.0L, 3.0L},
    {7.0L, 64.6230664748476974854L, -6, 161.565051177077989352L, 2.0L, 3.0L},
    {7.0L, 115.376933525152302515L, 6, 18.4349488229220106484L, 2.0L, -3.0L},
    {7.0L, 115.376933525152302515L, -6, 161.565051177077989352L, 2.0L, -3.0L},
    {7.0L, 295.376933525152302515L, 6, 341.565051177077989352L, -2.0L, 3.0L},
    {7.0L, 295.376933525152302515L, -6, 198.434948822922010648L, -2.0L, 3.0L},
    {7.0L, 244.623066474847697485L, 6, 341.565051177077989352L, -2.0L, -3.0L},
    {7.0L, 244.623066474847697485L, -6, 198.434948822922010648L, -2.0L, -3.0L},
    {1.0L, 90.0L, 0, 90.0L, 1.0L, 0.0L},
    {1.0L, 270.0L, 0, 270.0L, -1.0L, 0.0L},
    {1.0L, 90.0L, 1, 0.0L, 0.0L, 0.0L},
    {1.0L, 90.0L, -1, 180.0L, 0.0L, 0.0L},
    {5.0L, 270.0L, 3, 306.869897645844021297L, -4.0L, 0.0L},
    {5.0L, 90.0L, -3, 126.869897645844021297L, 4.0L, 0.0L},
    {1.73205080756887729353L, 125.264389682754654315L, -1, 135.0L, 1.0L, -1.0L},
    {2, 90, 1, 60.0L, 1.73205080756887729353L, 0},
    // phi above 180: the arccosine's 120 is not the convention's teta
    {2, 270, 1, 300.0L, -1.73205080756887729353L, 0},
    {2, 270, -1, 240.0L, -1.73205080756887729353L, 0},
    {-2, 90, 1, 120.0L, -1.73205080756887729353L, 0},
};

// Runs one completion, checks it, then converts back from (n, teta, phi): the
// same vector must come out.
void verifier_completion(const Famille &f, const Completion &k, bool par_le_premier)
{
    const std::string nom = std::string(f.nom) + (par_le_premier ? " par a" : " par c") +
                            " n " + std::to_string(double(k.n)) + " phi " + std::to_string(double(k.phi)) +
                            " donnee " + std::to_string(double(k.donnee));
    // References into the buffer: writing donnee enters the given component, and autre is read
    // after the call to see the one that was computed.
    Extended &donnee = par_le_premier ? *f.a : *f.c;
    Extended &autre = par_le_premier ? *f.c : *f.a;
    bool &garde = par_le_premier ? *f.garde_a : *f.garde_c;
    remplir(f, 99);
    *f.n = k.n;
    *f.phi = k.phi;
    donnee = k.donnee;
    garde = false;
    // A fatal failure here returns from this helper only, so the caller's loops go on with the
    // next case.
    ASSERT_TRUE(par_le_premier ? f.par_a() : f.par_c()) << nom;
    EXPECT_TRUE(garde) << nom;
    EXPECT_EQ(donnee, k.donnee) << nom;
    EXPECT_EQ(*f.n, k.n) << nom;
    // phi keeps its cosine and |sine| and goes to teta's side of 180.
    EXPECT_TRUE(*f.phi == k.phi || *f.phi == 360 - k.phi) << nom;
    EXPECT_NEAR(*f.teta, k.teta, tol_angle) << nom;
    // Both angles must end on the same side of 180, as the convention requires. For n = 2, phi =
    // 270 and a = 1, teta comes out as 150, so phi has to be rewritten as 90. On the b axis and at
    // zero length teta is simply 0, hence the guard.
    if (k.phi != 0 && k.phi != 180 && k.n != 0) {
        EXPECT_EQ(*f.teta > 180, *f.phi > 180) << nom;
    }
    EXPECT_NEAR(autre, k.autre, tol_longueur) << nom;
    EXPECT_NEAR(*f.b, k.b, tol_longueur) << nom;

    // Copied first because composantes() overwrites all three. If phi was reflected, this also
    // shows that the new phi still describes the same vector.
    const Extended a = *f.a, b = *f.b, c = *f.c;
    f.composantes();
    EXPECT_NEAR(*f.a, a, tol_longueur) << nom << " retour";
    EXPECT_NEAR(*f.b, b, tol_longueur) << nom << " retour";
    EXPECT_NEAR(*f.c, c, tol_longueur) << nom << " retour";
}

TEST_F(Conversions, CompletionParLePremierTransverse)
{
    for (const Famille &f : familles)
        for (const Completion &k : par_a)
            verifier_completion(f, k, true);
}

TEST_F(Conversions, CompletionParLeSecondTransverse)
{
    for (const Famille &f : familles)
        for (const Completion &k : par_c)
            verifier_completion(f, k, false);
}

TEST_F(Conversions, CompletionsSurLAxeEtAZero)
{
    // With sin phi = 0 or n = 0 there is no ratio to form, yet the completion must succeed: the
    // entered transverse component is replaced by 0. For n = 5, phi = 180 and 3 entered, the
    // result is (0, -5, 0).
    struct {
        Extended n, phi, donnee, b;
    } cas[] = {
        {0, 37, 3, 0},     // zero length: all five values, phi included, are 0
        {5, 180, 3, -5},   // on the b axis, whatever the transverse component
        {5, 0, -2, 5},
    };
    for (const Famille &f : familles)
        for (bool par_le_premier : {true, false})
            for (const auto &k : cas) {
                const std::string nom = std::string(f.nom) + " n " + std::to_string(double(k.n)) +
                                        " phi " + std::to_string(double(k.phi));
                remplir(f, 99);
                *f.n = k.n;
                *f.phi = k.phi;
                (par_le_premier ? *f.a : *f.c) = k.donnee;
                bool &garde = par_le_premier ? *f.garde_a : *f.garde_c;
                garde = false;
                EXPECT_TRUE(par_le_premier ? f.par_a() : f.par_c()) << nom;
                EXPECT_TRUE(garde) << nom;
                // Exact comparisons: a residue from the sine of 180 degrees must not remain in the
                // transverse components or give an arbitrary teta.
                EXPECT_EQ(*f.a, 0.0L) << nom;
                EXPECT_EQ(*f.c, 0.0L) << nom;
                EXPECT_EQ(*f.teta, 0.0L) << nom;
                EXPECT_EQ(*f.b, k.b) << nom;
                EXPECT_EQ(*f.phi, k.n == 0 ? 0.0L : k.phi) << nom;
            }
}

TEST_F(Conversions, RapportHorsDeMinusUnAUnRefuse)
{
    // The given component is compared with n |sin phi|. For n = 2 and phi = 30 the limit is 1, so
    // 1.5 is refused although it is less than the length.
    struct {
        Extended n, phi, donnee;
    } cas[] = {
        {2, 90, 3},
        {2, 90, -2.1L},
        {2, 30, 1.5L},                 // n sin phi = 1
        {2, 270, 2 * (1 + 2e-12L)},    // beyond the rounding margin
    };
    for (const Famille &f : familles)
        for (bool par_le_premier : {true, false})
            for (const auto &k : cas) {
                const std::string nom = std::string(f.nom) + " donnee " + std::to_string(double(k.donnee));
                remplir(f, 99);
                *f.n = k.n;
                *f.phi = k.phi;
                (par_le_premier ? *f.a : *f.c) = k.donnee;
                bool &garde = par_le_premier ? *f.garde_a : *f.garde_c;
                garde = false;
                EXPECT_FALSE(par_le_premier ? f.par_a() : f.par_c()) << nom;
                EXPECT_FALSE(garde) << nom;
                EXPECT_EQ(*f.n, k.n) << nom;
                EXPECT_EQ(*f.phi, k.phi) << nom;
                EXPECT_EQ(par_le_premier ? *f.a : *f.c, k.donnee) << nom;
                // b = n cos phi does not depend on the refused component, yet it must not be
                // written either: a refusal leaves the whole vector as it was entered.
                EXPECT_EQ(*f.b, 99.0L) << nom;
                EXPECT_EQ(*f.teta, 99.0L) << nom;
                EXPECT_EQ(par_le_premier ? *f.c : *f.a, 99.0L) << nom;
            }
}

TEST_F(Conversions, RapportAuDelaDeUnParArrondiBorne)
{
    // a ratio beyond 1 by less than the margin counts as 1 (or -1)
    struct {
        // Together with the excess of 2e-12 refused in the previous test, the 5e-13 accepted here
        // brackets the rounding margin. A change of that margin must stay between the two.
        bool par_le_premier;
        Extended phi, donnee, teta;
    } cas[] = {
        {true, 90, 2 * (1 + 1e-13L), 90},
        {true, 90, -2 * (1 + 1e-13L), 270},
        {false, 90, 2 * (1 + 5e-13L), 0},
        {false, 270, -2 * (1 + 5e-13L), 180},
    };
    for (const Famille &f : familles)
        for (const auto &k : cas) {
            const std::string nom = std::string(f.nom) + " donnee " + std::to_string(double(k.donnee));
            remplir(f, 99);
            *f.n = 2;
            *f.phi = k.phi;
            (k.par_le_premier ? *f.a : *f.c) = k.donnee;
            ASSERT_TRUE(k.par_le_premier ? f.par_a() : f.par_c()) << nom;
            EXPECT_NEAR(*f.teta, k.teta, tol_angle) << nom;
            // Once the ratio counts as 1 or -1 the other transverse component is 0 up to rounding.
            // Without that bound, an arcsine or arccosine of a number beyond 1 would be NaN.
            EXPECT_LT(std::fabs(k.par_le_premier ? *f.c : *f.a), 1e-15L) << nom;
        }
}

TEST_F(Conversions, GrandesComposantesSansDebordement)
{
    // Components whose squares overflow the extended range still give their
    // length and angles (python3 with mpmath), never an infinite length.
    const Polaire cas[] = {
        {3e3000L, 4e3000L, 0, 5e3000L, 90.0L, 36.8698976458440212969L},
        {-6e4000L, 0, 8e4000L, 1e4001L, 323.130102354155978703L, 270.0L},
        {3e3000L, -12e3000L, 4e3000L, 13e3000L, 36.8698976458440212969L, 157.380135051959573827L},
    };
    for (const Famille &f : familles)
        for (const Polaire &v : cas) {
            remplir(f, 99);
            *f.a = v.a;
            *f.b = v.b;
            *f.c = v.c;
            f.norme_angles();
            // Squaring 3e3000 would need 9e6000, beyond the extended range, which ends near
            // 1.19e4932. The length itself, 5e3000, fits, so the routine has to avoid the plain
            // sum of squares.
            ASSERT_TRUE(std::isfinite(*f.n)) << f.nom;
            // Compared as a ratio, since an absolute tolerance has no meaning for a length of
            // 5e3000.
            EXPECT_NEAR(*f.n / v.n, 1.0L, 1e-17L) << f.nom;
            EXPECT_NEAR(*f.teta, v.teta, tol_angle) << f.nom;
            EXPECT_NEAR(*f.phi, v.phi, tol_angle) << f.nom;
        }
}

TEST_F(Conversions, AngleArrondiA360DevientZero)
{
    for (const Famille &f : familles) {
        // phi 360 minus a sliver rounds to 360: the vector is on +b
        remplir(f, 99);
        *f.a = -1e-30L;
        *f.b = 1;
        *f.c = 0;
        // Taken literally, a slightly negative a with c = 0 gives teta = 270, and phi = 360. Once
        // phi wraps to 0 the vector counts as lying on the b axis, so teta must become 0 as well.
        f.norme_angles();
        EXPECT_EQ(*f.phi, 0.0L) << f.nom;
        EXPECT_EQ(*f.teta, 0.0L) << f.nom;

        // teta 360 minus a sliver rounds to 360: it is 0
        remplir(f, 99);
        *f.a = -1e-30L;
        *f.b = 0;
        *f.c = 1;
        // Wrapping teta must come before choosing the side of phi: a teta still at 360 would count
        // as above 180 and turn phi into 270 instead of 90.
        f.norme_angles();
        EXPECT_EQ(*f.teta, 0.0L) << f.nom;
        EXPECT_EQ(*f.phi, 90.0L) << f.nom;
        *f.teta = 99;
        // The routine for teta alone must wrap in the same way, or the two would disagree on the
        // same vector.
        f.teta_seul();
        EXPECT_EQ(*f.teta, 0.0L) << f.nom;
    }
}

} // namespace
