// The conversions of the angle convention, on the editing buffer, in extended
// precision. The three vectors (point, resultant, moment) share one algorithm
// per family through a view of their six buffer variables.
#include "conversions.h"

#include "affichage.h"
#include "angles.h"
#include "variables.h"

#include <algorithm>
#include <cmath>

namespace {

struct Vecteur {
    Extended &a, &b, &c, &n, &teta, &phi;
};

Vecteur point() { return {saisie_x, saisie_y, saisie_z, saisie_OM, saisie_teta, saisie_phi}; }
Vecteur resultante()
{
    return {saisie_X, saisie_Y, saisie_Z, saisie_normeR, saisie_tetaR, saisie_phiR};
}
Vecteur moment()
{
    return {saisie_L, saisie_M, saisie_N, saisie_normeM, saisie_tetaM, saisie_phiM};
}

// An angle just below 360 that the display writes as 360 (three integer
// digits and the separator, plus the precision's decimals).
bool affiche_360(Extended angle)
{
    return angle > 359 && format_general(angle, 4 + precision_affichage) == QLatin1String("360");
}

// teta of the projection (a, c), from +c towards +a, in [0, 360). An angle
// just below 360 that rounds to 360, or that the display would write so, is
// 0: the same direction as far as the angle shows it.
Extended angle_plan(Extended a, Extended c)
{
    Extended teta = 0;
    if (c == 0) {
        teta = a > 0 ? 90 : (a < 0 ? 270 : 0);
    } else {
        const Extended t = degres(std::atan(std::fabs(a / c)));
        if (a > 0)
            teta = c > 0 ? t : 180 - t;
        else if (a < 0)
            teta = c < 0 ? 180 + t : 360 - t;
        else
            teta = c > 0 ? 0 : 180;
    }
    return teta >= 360 || affiche_360(teta) ? 0 : teta;
}

void norme_angles(Vecteur v)
{
    Extended a = v.a, b = v.b, c = v.c;
    // Finite components whose squares overflow are scaled by a power of two
    // (exact, the angles do not change) so that the length stays finite. A
    // component that is not a number, or is infinite, gives such a length.
    int echelle = 0;
    if (!std::isfinite(a * a + b * b + c * c) && std::isfinite(a) && std::isfinite(b) && std::isfinite(c)) {
        echelle = std::ilogb(std::max({std::fabs(a), std::fabs(b), std::fabs(c)}));
        a = std::ldexp(a, -echelle);
        b = std::ldexp(b, -echelle);
        c = std::ldexp(c, -echelle);
    }
    v.n = std::ldexp(std::sqrt(a * a + b * b + c * c), echelle);
    if (v.n == 0) {
        v.teta = 0;
        v.phi = 0;
        return;
    }
    Extended teta = angle_plan(a, c);
    Extended phi;
    if (b == 0) {
        phi = teta <= 180 ? 90 : 270;
    } else {
        const Extended p = degres(std::atan(std::sqrt(a * a + c * c) / std::fabs(b)));
        if (teta <= 180)
            phi = b > 0 ? p : 180 - p;
        else
            phi = b > 0 ? 360 - p : 180 + p;
    }
    if (phi >= 360)
        phi = 0;
    if (phi == 0 || phi == 180)
        teta = 0;
    v.teta = teta;
    v.phi = phi;
}

// The signs of a and c follow teta; a negative norm stands for the opposite
// vector, so it turns all three components.
void composantes(Vecteur v, bool &garde)
{
    const Extended t = radians(v.teta);
    const Extended p = radians(v.phi);
    Extended a = std::fabs(v.n * std::sin(p) * std::sin(t));
    if (v.teta > 180)
        a = -a;
    Extended c = std::fabs(v.n * std::sin(p) * std::cos(t));
    if (v.teta > 90 && v.teta < 270)
        c = -c;
    if (v.n < 0) {
        a = -a;
        c = -c;
    }
    v.a = a;
    v.c = c;
    v.b = v.n * std::cos(p);
    garde = true;
}

// The zero cases shared by both completions; true when they settled the vector.
bool completer_cas_nuls(Vecteur v)
{
    if (v.n == 0) {
        v.a = v.b = v.c = v.teta = v.phi = 0;
        return true;
    }
    if (v.phi == 0 || v.phi == 180) {
        v.b = v.phi == 0 ? v.n : -v.n;
        v.teta = v.c = v.a = 0;
        return true;
    }
    return false;
}

// The ratio of a completion, clamped to [-1, 1] when it lies beyond only by
// rounding; false when it lies beyond for real.
bool rapport_admis(Extended &u)
{
    if (!std::isfinite(u) || std::fabs(u) > 1 + marge_arrondi)
        return false;
    u = std::clamp(u, Extended(-1), Extended(1));
    return true;
}

// teta of the completed vector by the convention, so that the components
// computed back from (n, teta, phi) are (a, b, c) again; with a negative norm
// they are read as the opposite vector.
Extended teta_convention(const Vecteur &v)
{
    return v.n < 0 ? angle_plan(-v.a, -v.c) : angle_plan(v.a, v.c);
}

// teta and phi on the same side of 180, as the convention wants: 360 - phi
// has the same cosine and the same |sine|, so the vector does not change.
void ranger_phi(Vecteur v)
{
    if ((v.teta > 180) != (v.phi > 180))
        v.phi = 360 - v.phi;
}

// n·sin(phi) below the smallest number: the vector lies on its axis, where
// only a zero transverse component is consistent; the other one is 0 then.
bool completer_sur_l_axe(Vecteur v, const Extended &donnee, Extended &autre, bool &garde)
{
    if (donnee != 0)
        return false;
    garde = true;
    autre = 0;
    v.b = v.n * std::cos(radians(v.phi));
    v.teta = teta_convention(v);
    ranger_phi(v);
    return true;
}

// The completion from the transverse component given, a (par_a) or c: u is
// its ratio to n sin phi, the sine of teta when a is given, its cosine when c
// is; the other component follows from teta.
bool completer_par(Vecteur v, bool par_a, bool &garde)
{
    if (completer_cas_nuls(v)) {
        garde = true;
        return true;
    }
    Extended &donnee = par_a ? v.a : v.c;
    Extended &autre = par_a ? v.c : v.a;
    const Extended p = radians(v.phi);
    const Extended s = v.n * std::sin(p);
    if (s == 0)
        return completer_sur_l_axe(v, donnee, autre, garde);
    Extended u = donnee / s;
    if (!rapport_admis(u))
        return false;
    garde = true;
    const Extended r = std::sqrt(std::max(Extended(0), 1 - u * u));
    const Extended teta = degres(par_a ? std::atan2(u, r) : std::atan2(r, u));
    autre = s * (par_a ? std::cos(radians(teta)) : std::sin(radians(teta)));
    v.b = v.n * std::cos(p);
    v.teta = teta_convention(v);
    ranger_phi(v);
    return true;
}

} // namespace

void calculer_OM_angles_point() { norme_angles(point()); }
void calculer_norme_angles_R() { norme_angles(resultante()); }
void calculer_norme_angles_M() { norme_angles(moment()); }

void calculer_norme_angles(Extended a, Extended b, Extended c, Extended &n, Extended &teta,
                           Extended &phi)
{
    norme_angles({a, b, c, n, teta, phi});
}

void calculer_teta_point() { saisie_teta = angle_plan(saisie_x, saisie_z); }
void calculer_tetaR() { saisie_tetaR = angle_plan(saisie_X, saisie_Z); }
void calculer_tetaM() { saisie_tetaM = angle_plan(saisie_L, saisie_N); }

void calculer_coordonnees_point() { composantes(point(), coordonnees_point_calculees); }
void calculer_composantes_R() { composantes(resultante(), composantes_R_calculees); }
void calculer_composantes_M() { composantes(moment(), composantes_M_calculees); }

bool completer_point_par_x() { return completer_par(point(), true, point_complete_par_x); }
bool completer_point_par_z() { return completer_par(point(), false, point_complete_par_z); }
bool completer_R_par_X() { return completer_par(resultante(), true, R_complete_par_X); }
bool completer_R_par_Z() { return completer_par(resultante(), false, R_complete_par_Z); }
bool completer_M_par_L() { return completer_par(moment(), true, M_complete_par_L); }
bool completer_M_par_N() { return completer_par(moment(), false, M_complete_par_N); }
