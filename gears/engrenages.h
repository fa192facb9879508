// The forces at the mesh of the gear panel's gears, and the tables that the
// panel, its clicks and its pictures read: the kinds with their pictures, the
// 64 position pictures with their signed components and the angles of their
// force, and the hit rectangles of the formula strips. No widget here.
//
// The tooth force has a tangential part T, an axial part A along the gear's
// axis x and a radial part R, towards the axis; the pressure angle is 20°
// (t = tan 20°). With the angles in degrees:
//   spur            A = 0                    R = T t
//   helical         A = T tan β              R = T t / cos β
//   bevel           A = T t sin δ            R = T t cos δ    (δ typed in beta)
//   worm            A = T / tan β            R = T t / sin β  (β its lead angle)
//   helical bevel   pair 1: A = T (t sin δ / cos β + tan β cos δ)
//                           R = T (t cos δ / cos β − tan β sin δ)
//                   pair 2: A = T (tan β cos δ − t sin δ / cos β)
//                           R = T (t cos δ / cos β + tan β sin δ)
// The helical bevel's magnitudes keep their sign, so that a picture's arrows,
// and the signs its texts write, turn with the force when an angle makes one
// of them change sign.
#pragma once

#include "study/angles.h"
#include "study/variables.h"

#include <QString>
#include <span>

namespace engrenages {

inline constexpr Extended angle_pression = 20;   // degrees

enum class Grandeur : std::uint8_t { nulle, T, A, R };

// One component of a picture's force: +T, −R, 0...
struct Terme {
    int signe;
    Grandeur grandeur;
};

// An angle of case C, base + signe · variable (degrees); the helical bevel's
// come from its force by the angle convention.
enum class Variable : std::uint8_t { aucune, u, v, angle, p, q, convention };
struct Angle {
    Extended base;
    int signe;
    Variable variable;
};

enum class Cote : std::uint8_t { gauche, droite };

struct Position {
    int image;              // the picture's number, Image7 .. Image90
    TTypeEngrenage genre;
    int repere;             // the marker that shows it, 1 to 4
    Cote cote;              // where it stands in the panel
    int gauche, haut;       // its place in the panel
    int paire;              // helical bevel: the pair of magnitudes (1 or 2), else 0
    Terme X, Y, Z;
    Angle teta, phi;        // written in case C (the spur's, always)
};

// The 64 rows, in the order of the pictures.
std::span<const Position> positions();
// The row of a picture, or null.
const Position *position(int image);
// The pair of a marker for a kind: the first picture named (the one the
// hover tests) and the other.
struct Paire {
    const Position *premiere, *seconde;
};
Paire paire(TTypeEngrenage genre, int repere);

struct Grandeurs {
    Extended T, A, R;
};
// The magnitudes of the picture's force from T and the two angles (degrees;
// beta holds δ for the bevel gear, delta serves the helical bevel only).
Grandeurs grandeurs(const Position &p, Extended T, Extended beta, Extended delta);
Extended valeur(const Terme &t, const Grandeurs &g);

struct Force {
    Extended X, Y, Z;
};
Force force(const Position &p, const Grandeurs &g);
// The component that carries ±T: 1 for Y (markers 1 and 3), 2 for Z.
int indice_tangentielle(const Position &p);

struct Angles {
    Extended teta, phi;
};
// The angles of case C, which do not depend on T: from the kind's own
// formulas, or for the helical bevel from its force for T = 1.
Angles angles_cas_C(const Position &p, Extended beta, Extended delta);

// ---- the kinds ----

struct Genre {
    TTypeEngrenage genre;
    int image_genre;        // the kind picture of the editor
    const char *bulle;      // its hint
    int image_centre;       // the centre picture of the panel
    int bandeau;            // the formula strip beside the panel
    const char *question;   // the question over beta, or null (beta hidden)
};
const Genre &genre(TTypeEngrenage g);   // engDroit .. engConiqueHelicoidalGauche
inline constexpr int nb_genres = 8;
// The wide panel serves kinds 1 to 6, the narrow one the helical bevel.
bool conique_helicoidal(TTypeEngrenage g);
// The place (left, top) of marker m (1 to 4) in the panel for the kind; the
// markers are 17 pixels square.
struct Place {
    int gauche, haut;
};
Place place_repere(TTypeEngrenage g, int repere);
inline constexpr int cote_repere = 17;

// ---- the formula strips ----

// The text of the strip's rectangle that holds the pixel (x, y) for the kind,
// bounds included; empty when none does.
QString texte_bandeau(TTypeEngrenage genre, int x, int y);
struct Zone {
    unsigned genres;        // bit k: kind k
    int x1, x2, y1, y2;
    const char *texte;
};
std::span<const Zone> zones_bandeaux();

} // namespace engrenages
