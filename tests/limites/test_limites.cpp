// The conversions of the angle convention and the number display, run under
// the sanitizer of undefined behaviour (this executable is built with it):
// every input, however odd, has a defined result. A value that is not a
// number or is infinite, a length whose product with a sine falls below the
// smallest number: no signed overflow, no division by zero.
#include "study/affichage.h"
#include "study/conversions.h"
#include "study/variables.h"

#include <gtest/gtest.h>
#include <cfloat>
#include <cmath>
#include <limits>

namespace {

constexpr Extended nan_ = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended inf_ = std::numeric_limits<Extended>::infinity();

struct Vecteur {
    Extended *a, *b, *c, *n, *teta, *phi;
    void (*norme_angles)();
    bool (*par_a)();
    bool (*par_c)();
};
const Vecteur vecteurs[] = {
    {&saisie_x, &saisie_y, &saisie_z, &saisie_OM, &saisie_teta, &saisie_phi, calculer_OM_angles_point,
     completer_point_par_x, completer_point_par_z},
    {&saisie_X, &saisie_Y, &saisie_Z, &saisie_normeR, &saisie_tetaR, &saisie_phiR, calculer_norme_angles_R,
     completer_R_par_X, completer_R_par_Z},
    {&saisie_L, &saisie_M, &saisie_N, &saisie_normeM, &saisie_tetaM, &saisie_phiM, calculer_norme_angles_M,
     completer_M_par_L, completer_M_par_N},
};

// A component that is not a number gives a length that is not one either; an
// infinite one an infinite length; the others as usual.
TEST(Limites, NormeEtAnglesDeComposantesNonFinies)
{
    const struct {
        Extended a, b, c;
        bool longueur_nan;
    } cas[] = {
        {nan_, 1, 1, true}, {1, nan_, 1, true}, {1, 1, nan_, true}, {nan_, nan_, nan_, true},
        {inf_, 1, 1, false}, {1, -inf_, 1, false}, {inf_, nan_, 1, true},
        {LDBL_MAX, LDBL_MAX, -LDBL_MAX, false},
    };
    for (const Vecteur &v : vecteurs)
        for (const auto &c : cas) {
            initialiser_variables();
            *v.a = c.a;
            *v.b = c.b;
            *v.c = c.c;
            v.norme_angles();
            EXPECT_EQ(std::isnan(*v.n), c.longueur_nan) << double(c.a) << " " << double(c.b) << " " << double(c.c);
            if (!c.longueur_nan) {
                EXPECT_GT(*v.n, 0);
            }
        }
}

// n·sin(phi) below the smallest number: the vector lies on its axis. A zero
// transverse component completes it there; another one is inconsistent.
TEST(Limites, CompletionSousLePlusPetitNombre)
{
    for (const Vecteur &v : vecteurs) {
        for (bool par_a : {true, false}) {
            initialiser_variables();
            *v.n = LDBL_TRUE_MIN;
            *v.phi = 1;
            EXPECT_TRUE((par_a ? v.par_a : v.par_c)());
            EXPECT_EQ(*v.a, 0);
            EXPECT_EQ(*v.c, 0);
            EXPECT_EQ(*v.teta, 0);
            EXPECT_EQ(*v.b, LDBL_TRUE_MIN);   // n·cos(1°) rounds to n itself

            initialiser_variables();
            *v.n = LDBL_TRUE_MIN;
            *v.phi = 1;
            *(par_a ? v.a : v.c) = 1;
            EXPECT_FALSE((par_a ? v.par_a : v.par_c)());
        }
    }
}

// The number display of values that are not numbers and of the extremes.
TEST(Limites, AffichageDesExtremes)
{
    for (Extended w : {nan_, -nan_, inf_, -inf_, LDBL_MAX, -LDBL_MAX, LDBL_TRUE_MIN, -LDBL_TRUE_MIN}) {
        initialiser_variables();
        saisie_x = w;
        const QString texte = afficher_valeur(saisie_x);
        if (std::isfinite(w)) {
            Extended relue = 0;
            EXPECT_TRUE(lire_nombre(texte, relue)) << texte.toStdString();
        } else {
            EXPECT_EQ(texte, QStringLiteral("0"));
        }
    }
}

} // namespace
