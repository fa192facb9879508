// The angle arithmetic of the whole program: pi, degrees and radians, an angle
// brought into [0, 360) and the angle of a cosine. Angles are in degrees
// everywhere but inside the trigonometric functions. The numbers work in
// extended precision; the drawings of the gears work in double, with pi_dessin.
#pragma once

#include "study/variables.h"

#include <algorithm>
#include <cmath>

inline constexpr Extended pi = 3.14159265358979323846264338327950288L;
inline constexpr double pi_dessin = 3.14159265358979323846;

// How far beyond 1 a ratio (a cosine, a sine, a component over its norm) may
// lie through rounding alone and still count as 1.
inline constexpr Extended marge_arrondi = 1e-12L;

inline constexpr Extended radians(Extended angle_degres) { return (angle_degres * pi) / 180; }
inline constexpr Extended degres(Extended angle_radians) { return (angle_radians * 180) / pi; }

// A negative angle is brought into [0, 360), however many turns it makes.
inline Extended angle_positif(Extended a)
{
    if (a >= 0)
        return a;
    Extended r = std::fmod(a, 360.0L);
    if (r < 0)
        r += 360;
    return r == 0 ? 0.0L : r;
}

// The angle in [0, 180] whose cosine is a / n; false when |a / n| exceeds 1
// beyond rounding (no such angle).
inline bool angle_par_cosinus(Extended a, Extended n, Extended &angle)
{
    if (n == 0)
        return false;
    Extended u = a / n;
    if (!std::isfinite(u) || std::fabs(u) > 1 + marge_arrondi)
        return false;
    u = std::clamp(u, -1.0L, 1.0L);
    angle = degres(std::atan2(std::sqrt(1 - u * u), u));
    return true;
}
