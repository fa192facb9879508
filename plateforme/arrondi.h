// Rounding of real positions to pixels: half to even, as the program's Round.
#pragma once

#include <cmath>

inline int arrondi(long double v) { return int(std::nearbyintl(v)); }
inline int arrondi(double v) { return int(std::nearbyint(v)); }
