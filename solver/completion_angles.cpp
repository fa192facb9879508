#include "solver/completion_angles.h"

#include "solver/liens_directions.h"
#include "solver/regles_communes.h"
#include "statics/inconnues.h"

#include <cmath>

namespace {

// The direction of the resultant of action k as its angles give it.
struct Direction {
    Extended s_teta, c_teta, s_phi, c_phi;
    bool st, ct, sp, cp;   // usable, by angle_utilisable

    Direction(Extended teta, Extended phi)
        : s_teta(std::sin(radians(teta))), c_teta(std::cos(radians(teta))), s_phi(std::sin(radians(phi))),
          c_phi(std::cos(radians(phi))), st(angle_utilisable(s_teta)), ct(angle_utilisable(c_teta)),
          sp(angle_utilisable(s_phi)), cp(angle_utilisable(c_phi))
    {
    }
    Extended tan_teta() const { return s_teta / c_teta; }
    Extended tan_phi() const { return s_phi / c_phi; }
    // With both angles: the resultant is rho·(sin teta, cos phi / |sin phi|,
    // cos teta), rho = R·|sin phi| its signed part in the (z, x) plane. A
    // negative R keeps the force on its line: the signs follow rho.
    Extended rho_par_Y(Extended Y) const { return Y * std::fabs(s_phi) / c_phi; }
    Extended Y_par_rho(Extended rho) const { return rho * c_phi / std::fabs(s_phi); }
};

// The value computed as an absolute value, negative when 90 < phi < 270.
Extended signe_par_phi(Extended v, Extended phi)
{
    const Extended a = std::fabs(v);
    return phi > 90 && phi < 270 ? -a : a;
}

} // namespace

void completer_par_angles(int k)
{
    if (k < 1 || k > nombre_actions_etude())
        return;
    const bool avec_teta = teta_donne(k), avec_phi = phi_donne(k);
    if (!avec_teta && !avec_phi)
        return;
    const Extended teta = tab_tetaR[k], phi = tab_phiR[k];
    const Direction d(teta, phi);
    auto inconnue = [k](TGrandeur g) { return composante_inconnue(k, g); };
    auto connue = [k](TGrandeur g) { return !composante_inconnue(k, g); };
    auto X = [k] { return tab_X[k]; };
    auto Y = [k] { return tab_Y[k]; };
    auto Z = [k] { return tab_Z[k]; };
    auto poser = [k](TGrandeur g, Extended v) { return enregistrer_composante(k, g, v); };

    if (!avec_teta) {
        // A: phi alone tells no side in the (z, x) plane; Y takes the sign of phi.
        if (connue(grX) && inconnue(grY) && connue(grZ) && d.cp && d.sp)
            poser(grY, signe_par_phi(std::sqrt(X() * X() + Z() * Z()) / d.tan_phi(), phi));
        return;
    }
    if (!avec_phi) {
        // B1, B2.
        if (connue(grX) && inconnue(grZ) && d.ct && d.st)
            poser(grZ, X() / d.tan_teta());
        if (connue(grZ) && inconnue(grX) && d.ct)
            poser(grX, Z() * d.tan_teta());
        return;
    }

    // C1.
    if (connue(grX) && inconnue(grY) && inconnue(grZ) && d.ct && d.st) {
        const Extended rho = X() / d.s_teta;
        if (poser(grZ, rho * d.c_teta) && d.cp && d.sp)
            poser(grY, d.Y_par_rho(rho));
    }
    // C2, C2'.
    if (inconnue(grX) && connue(grY) && inconnue(grZ) && d.cp) {
        const Extended rho = d.rho_par_Y(Y());
        if (d.ct) {
            if (poser(grZ, rho * d.c_teta))
                poser(grX, rho * d.s_teta);
        } else {
            poser(grX, rho * d.s_teta);
        }
    }
    // C3; without a usable cos teta (C3') Z says nothing of Y: nothing then.
    if (inconnue(grX) && inconnue(grY) && connue(grZ) && d.ct) {
        const Extended rho = Z() / d.c_teta;
        if (poser(grX, rho * d.s_teta) && d.cp && d.sp)
            poser(grY, d.Y_par_rho(rho));
    }
    // C4, C4'.
    if (connue(grX) && connue(grY) && inconnue(grZ)) {
        if (d.ct && d.st)
            poser(grZ, X() / d.tan_teta());
        else if (d.ct && d.cp)
            poser(grZ, d.rho_par_Y(Y()) * d.c_teta);
    }
    // C5.
    if (connue(grX) && inconnue(grY) && connue(grZ) && d.cp && d.sp && !(X() == 0 && Z() == 0))
        poser(grY, d.Y_par_rho(X() * d.s_teta + Z() * d.c_teta));
    // C6, C6'.
    if (inconnue(grX) && connue(grY) && connue(grZ)) {
        if (d.ct)
            poser(grX, Z() * d.tan_teta());
        else if (d.cp)
            poser(grX, d.rho_par_Y(Y()) * d.s_teta);
    }
}
