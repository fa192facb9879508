// The picker's data, read by its drawing and by its clicks alike: the joint
// cells of pages 0 to 2 (which joint, its frame, sketch, wrench matrix and
// highlight frame, what a press writes) and the friction figures and zones of
// page 3 (each cone in its plane, its four direction quarters with the angles
// teta and phi they give, at alpha from the cone's axis).
#pragma once

#include "study/variables.h"

#include <QPoint>
#include <QRect>
#include <vector>

// ---- joint pages ----

enum class Croquis {
    ponctuel, lineaire_rectiligne, rotule, lineaire_annulaire, appui_plan,
    pivot_glissant, pivot, glissiere, helicoidale,
};
enum Axe : int { axe_x, axe_y, axe_z };

// A text a press writes besides the components, with the buffer value it stands for.
struct TexteAussi {
    TGrandeur grandeur;
    const char *texte;
};

struct CelluleModele {
    int page, rang, colonne_min, colonne_max;
    Croquis croquis;
    Axe axe;     // the joint's axis, or the contact normal
    Axe ligne;   // the contact line of a line contact
    QPoint origine;   // of the local frame
    int mx, my, largeur;   // the wrench matrix: top-left corner and width
    // X Y Z L M N: a letter is an unknown, '0' a zero.
    const char *composantes;
    // The unknowns the picture shows in red (all of them when null).
    const char *rouges;
    std::vector<TexteAussi> aussi;
    QRect cadre;   // the highlight frame, (left, top)-(right, bottom)
    // The helical relation: "Avec" and the relation below it (none when null).
    QPoint avec;
};

const std::vector<CelluleModele> &cellules_modeles();
// The cell under a press, or null (page 2's lower row, outside the grid).
const CelluleModele *cellule_en(int page, int rang, int colonne);

struct TitreModele {
    int page;
    const char *texte;
    int x, y;
};
const std::vector<TitreModele> &titres_modeles();

// The sixteen frames a cell can draw, erased at the release.
std::vector<QRect> cadres_cellules();

// ---- friction page ----

struct Arc {
    QRect boite;   // the ellipse's box, (x1, y1)-(x2, y2) as the canvas takes it
    QPoint de, vers;
};

struct Quart {
    QPoint coins[4];   // in the order the frame is drawn
    QPoint phi;        // the glyph
    int couleur;       // fill index of its wedge
    QPoint remplissage;
    int arc;           // the arc that closes its wedge, 0 or 1
};

struct FigureFrottement {
    // 1: XOY, 2: YOZ, 3: ZOX; the axis code dotted in its frame.
    int plan, pointille;
    QPoint centre;
    bool rectangle;
    QPoint zone[4];   // the corners of the pale zone
    QPoint N[2], etiquettes_N[2], T[2], etiquettes_T[2];
    QPoint cones[2][2];
    Arc arcs[2];
    Quart quarts[4];   // positions 1 to 4
};
const std::vector<FigureFrottement> &figures_frottement();

// Plane zones (one per figure) and direction zones (four per figure), with
// strict bounds: a point on a border lies in no zone.
struct ZonePlan {
    int numero;
    const char *inconnues;   // the two components in the plane ("XY")
    char zero;               // the third
    char zero_si_alpha_nul;  // the component across the cone's axis
};
struct ZoneDirection {
    int numero;
    int figure, position;    // the quarter it is (figure 1..6, position 1..4)
    // teta = teta0 + kt alpha, phi = phi0 + kp alpha; a zero k is a fixed angle.
    int teta0, kt, phi0, kp;
    bool regle_alpha_nul;    // false: alpha 0 gives the fixed angles below
    int teta_nul, phi_nul;
};
// The zone under (x, y), or null.
const ZonePlan *zone_plan_en(int x, int y);
const ZoneDirection *zone_direction_en(int x, int y);
