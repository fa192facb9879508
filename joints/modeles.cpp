/*
 * Holds the picker's tables of pixel positions and answers lookups over them by linear scan, first
 * match first. Cells are found by page, row and column, without consulting their frame, while
 * friction zones are found by testing a point against bounds. The figures and the two zone tables
 * describe the same shapes, so moving one means moving the others: figure 1's corners (70, 60) and
 * (110, 160) return as the bounds of plane zone 1, and its cuts at x = 90 and y = 110 bound
 * direction zones 1 to 4. The tables are never modified, and the lookups return pointers into
 * them.
 */
#include "modeles.h"

#include <algorithm>
#include <climits>

namespace {

// Takes two corners, not a corner and a size. QRect counts both corners as inside, so rect(10, 30,
// 115, 187) has right() 115 and width() 106.
QRect rect(int gauche, int haut, int droite, int bas)
{
    return QRect(QPoint(gauche, haut), QPoint(droite, bas));
}

// The moment given as zero: its norm and both angles.
const std::vector<TexteAussi> moment_nul = {
    {grNormeM, "0"}, {grTetaM, "0"}, {grPhiM, "0"}};

// Appends the three zero-moment texts after those of the cell. The list comes by value, so the
// shared moment_nul stays as it is. {{grTetaR, "0"}} becomes four entries: grTetaR, grNormeM,
// grTetaM, grPhiM. moment_nul must stay defined above the cell table, which reads it during its
// own initialisation.
std::vector<TexteAussi> avec_moment_nul(std::vector<TexteAussi> t)
{
    t.insert(t.end(), moment_nul.begin(), moment_nul.end());
    return t;
}

// An angle is written only where it holds whatever the unknowns come out as:
// phi 90 says Y = 0 (or M = 0), so no cell writes it while that component is
// one of the joint's unknowns.
const std::vector<CelluleModele> cellules = {
    // page 0: point contact, ball joint, line contact
    {0, 1, 1, 1, Croquis::ponctuel, axe_x, axe_x, {50, 80}, 32, 130, 41, "X00000", nullptr,
     moment_nul, rect(10, 30, 115, 187), {}},
    {0, 1, 2, 2, Croquis::ponctuel, axe_y, axe_y, {170, 80}, 152, 130, 41, "0Y0000", nullptr,
     avec_moment_nul({{grTetaR, "0"}}), rect(115, 30, 230, 187), {}},
    {0, 1, 3, 3, Croquis::ponctuel, axe_z, axe_z, {290, 80}, 272, 130, 41, "00Z000", nullptr,
     avec_moment_nul({{grPhiR, "90"}}), rect(230, 30, 345, 187), {}},
    {0, 1, 4, 4, Croquis::lineaire_rectiligne, axe_x, axe_z, {420, 80}, 392, 130, 48, "X000M0",
     nullptr, {{grTetaM, "0"}}, rect(360, 30, 485, 187), {}},
    {0, 1, 5, 5, Croquis::lineaire_rectiligne, axe_x, axe_y, {540, 80}, 512, 130, 48, "X0000N",
     nullptr, {{grPhiM, "90"}}, rect(485, 30, 605, 187), {}},
    {0, 1, 6, 6, Croquis::lineaire_rectiligne, axe_y, axe_z, {660, 80}, 632, 130, 48, "0Y0L00",
     nullptr, {{grTetaR, "0"}}, rect(605, 30, 715, 187), {}},
    {0, 2, 1, 3, Croquis::rotule, axe_x, axe_x, {100, 275}, 182, 255, 41, "XYZ000", nullptr,
     moment_nul, rect(40, 220, 270, 337), {}},
    {0, 2, 4, 4, Croquis::lineaire_rectiligne, axe_y, axe_x, {420, 250}, 392, 305, 48, "0Y000N",
     nullptr, {{grTetaR, "0"}, {grPhiM, "90"}}, rect(360, 195, 485, 362), {}},
    {0, 2, 5, 5, Croquis::lineaire_rectiligne, axe_z, axe_y, {540, 250}, 512, 305, 48, "00ZL00",
     nullptr, {{grPhiR, "90"}}, rect(485, 195, 605, 362), {}},
    {0, 2, 6, 6, Croquis::lineaire_rectiligne, axe_z, axe_x, {655, 250}, 632, 305, 48, "00Z0M0",
     nullptr, {{grTetaM, "0"}, {grPhiR, "90"}}, rect(605, 195, 715, 362), {}},
    // page 1: linear annular, plane support, cylindrical joint, pivot
    {1, 1, 1, 1, Croquis::lineaire_annulaire, axe_x, axe_x, {50, 80}, 32, 130, 41, "0YZ000",
     nullptr, moment_nul, rect(10, 30, 115, 187), {}},
    {1, 1, 2, 2, Croquis::lineaire_annulaire, axe_y, axe_y, {170, 80}, 152, 130, 41, "X0Z000",
     nullptr, moment_nul, rect(115, 30, 230, 187), {}},
    {1, 1, 3, 3, Croquis::lineaire_annulaire, axe_z, axe_z, {290, 80}, 272, 130, 41, "XY0000",
     nullptr, moment_nul, rect(230, 30, 345, 187), {}},
    {1, 1, 4, 4, Croquis::appui_plan, axe_x, axe_x, {420, 80}, 392, 130, 48, "X000MN", nullptr,
     {}, rect(360, 30, 485, 187), {}},
    {1, 1, 5, 5, Croquis::appui_plan, axe_y, axe_y, {540, 80}, 512, 130, 48, "0Y0L0N", nullptr,
     {{grTetaR, "0"}}, rect(485, 30, 605, 187), {}},
    {1, 1, 6, 6, Croquis::appui_plan, axe_z, axe_z, {660, 80}, 632, 130, 48, "00ZLM0", nullptr,
     {{grPhiR, "90"}}, rect(605, 30, 715, 187), {}},
    {1, 2, 1, 1, Croquis::pivot_glissant, axe_x, axe_x, {50, 260}, 22, 315, 48, "0YZ0MN",
     nullptr, {}, rect(10, 210, 115, 372), {}},
    {1, 2, 2, 2, Croquis::pivot_glissant, axe_y, axe_y, {170, 260}, 142, 315, 48, "X0ZL0N",
     nullptr, {}, rect(115, 210, 230, 372), {}},
    {1, 2, 3, 3, Croquis::pivot_glissant, axe_z, axe_z, {290, 260}, 262, 315, 48, "XY0LM0",
     nullptr, {}, rect(230, 210, 345, 372), {}},
    {1, 2, 4, 4, Croquis::pivot, axe_x, axe_x, {420, 260}, 392, 315, 48, "XYZ0MN", nullptr, {},
     rect(360, 210, 485, 372), {}},
    {1, 2, 5, 5, Croquis::pivot, axe_y, axe_y, {540, 260}, 512, 315, 48, "XYZL0N", nullptr, {},
     rect(485, 210, 605, 372), {}},
    {1, 2, 6, 6, Croquis::pivot, axe_z, axe_z, {660, 260}, 632, 315, 48, "XYZLM0", nullptr, {},
     rect(605, 210, 715, 372), {}},
    // page 2: slide and helical slide; the lower row is empty
    {2, 1, 1, 1, Croquis::glissiere, axe_x, axe_x, {50, 80}, 22, 130, 48, "0YZLMN", nullptr, {},
     rect(10, 30, 115, 187), {}},
    {2, 1, 2, 2, Croquis::glissiere, axe_y, axe_y, {170, 80}, 142, 130, 48, "X0ZLMN", nullptr, {},
     rect(115, 30, 230, 187), {}},
    {2, 1, 3, 3, Croquis::glissiere, axe_z, axe_z, {290, 80}, 262, 130, 48, "XY0LMN", nullptr, {},
     rect(230, 30, 345, 187), {}},
    {2, 1, 4, 4, Croquis::helicoidale, axe_x, axe_x, {420, 80}, 382, 130, 48, "XYZLMN", "XL", {},
     rect(360, 30, 485, 187), {440, 110}},
    {2, 1, 5, 5, Croquis::helicoidale, axe_y, axe_y, {540, 80}, 502, 130, 48, "XYZLMN", "YM", {},
     rect(485, 30, 605, 187), {560, 130}},
    {2, 1, 6, 6, Croquis::helicoidale, axe_z, axe_z, {660, 80}, 622, 130, 48, "XYZLMN", "ZN", {},
     rect(605, 30, 715, 187), {660, 95}},
};

// Positions are the top-left of each text. Page 3 has no entry, because the friction page writes
// its own titles.
const std::vector<TitreModele> titres = {
    {0, "Contact ponctuel", 10, 10},
    {0, "Contact linéaire rectiligne", 470, 10},
    {0, "Liaison rotule", 10, 195},
    {1, "Liaison linéaire annulaire", 10, 10},
    {1, "Liaison appui plan", 470, 10},
    {1, "Liaison pivot-glissière", 10, 192},
    {1, "Liaison pivot", 375, 192},
    {2, "Liaison glissière", 10, 10},
    {2, "Liaison glissière hélicoïdale", 450, 10},
};

// Quarter corners are listed as their frames are drawn.
const std::vector<FigureFrottement> figures = {
    {1, 1, {90, 110}, true, {{70, 60}, {110, 60}, {110, 160}, {70, 160}},
     {{90, 60}, {90, 160}}, {{100, 40}, {100, 165}},
     {{110, 110}, {70, 110}}, {{120, 115}, {60, 118}},
     {{{70, 160}, {110, 60}}, {{70, 60}, {110, 160}}},
     {{rect(65, 80, 115, 140), {112, 60}, {68, 60}}, {rect(65, 80, 115, 140), {68, 160}, {112, 160}}},
     {{{{90, 110}, {110, 110}, {110, 60}, {90, 60}}, {115, 80}, 14, {92, 90}, 0},
      {{{70, 110}, {90, 110}, {90, 60}, {70, 60}}, {65, 80}, 10, {88, 90}, 0},
      {{{70, 160}, {90, 160}, {90, 110}, {70, 110}}, {65, 145}, 13, {88, 130}, 1},
      {{{90, 160}, {110, 160}, {110, 110}, {90, 110}}, {115, 145}, 11, {92, 130}, 1}}},
    {1, 1, {235, 110}, true, {{185, 90}, {285, 90}, {285, 130}, {185, 130}},
     {{285, 110}, {185, 110}}, {{295, 115}, {175, 118}},
     {{235, 90}, {235, 130}}, {{242, 70}, {242, 135}},
     {{{185, 130}, {285, 90}}, {{185, 90}, {285, 130}}},
     {{rect(205, 85, 265, 135), {285, 130}, {285, 88}}, {rect(205, 85, 265, 135), {185, 90}, {185, 134}}},
     {{{{235, 110}, {285, 110}, {285, 90}, {235, 90}}, {260, 85}, 14, {255, 108}, 0},
      {{{185, 110}, {235, 110}, {235, 90}, {185, 90}}, {210, 85}, 13, {215, 108}, 1},
      {{{185, 130}, {235, 130}, {235, 110}, {185, 110}}, {210, 135}, 10, {215, 112}, 1},
      {{{235, 130}, {285, 130}, {285, 110}, {235, 110}}, {260, 135}, 11, {255, 112}, 0}}},
    {2, 2, {440, 110}, false, {{460, 40}, {420, 80}, {420, 180}, {460, 140}},
     {{440, 60}, {440, 160}}, {{445, 30}, {450, 165}},
     {{460, 90}, {420, 130}}, {{470, 85}, {410, 135}},
     {{{420, 180}, {460, 40}}, {{420, 80}, {460, 140}}},
     {{rect(425, 80, 455, 140), {462, 40}, {418, 80}}, {rect(425, 80, 455, 140), {418, 180}, {462, 140}}},
     {{{{440, 110}, {460, 90}, {460, 40}, {440, 60}}, {465, 65}, 14, {442, 90}, 0},
      {{{420, 130}, {440, 110}, {440, 60}, {420, 80}}, {415, 100}, 10, {438, 90}, 0},
      {{{420, 180}, {440, 160}, {440, 110}, {420, 130}}, {415, 165}, 13, {438, 130}, 1},
      {{{440, 160}, {460, 140}, {460, 90}, {440, 110}}, {465, 125}, 11, {442, 130}, 1}}},
    {2, 2, {585, 110}, false, {{625, 40}, {545, 120}, {545, 180}, {625, 100}},
     {{625, 70}, {545, 150}}, {{635, 65}, {535, 135}},
     {{585, 80}, {585, 140}}, {{590, 50}, {595, 145}},
     {{{545, 180}, {625, 40}}, {{545, 120}, {625, 100}}},
     {{rect(565, 80, 605, 140), {627, 100}, {627, 40}}, {rect(570, 80, 600, 140), {543, 120}, {543, 180}}},
     {{{{585, 110}, {625, 70}, {625, 40}, {585, 80}}, {610, 50}, 13, {595, 98}, 0},
      {{{545, 150}, {585, 110}, {585, 80}, {545, 120}}, {560, 100}, 14, {575, 118}, 1},
      {{{545, 180}, {585, 140}, {585, 110}, {545, 150}}, {565, 165}, 10, {575, 122}, 1},
      {{{585, 140}, {625, 100}, {625, 70}, {585, 110}}, {610, 125}, 11, {595, 102}, 0}}},
    {3, 3, {90, 300}, false, {{160, 280}, {60, 280}, {20, 320}, {120, 320}},
     {{140, 300}, {40, 300}}, {{140, 305}, {25, 293}},
     {{110, 280}, {70, 320}}, {{110, 265}, {70, 325}},
     {{{20, 320}, {160, 280}}, {{60, 280}, {120, 320}}},
     {{rect(65, 285, 115, 315), {120, 320}, {160, 278}}, {rect(65, 285, 115, 315), {60, 280}, {20, 322}}},
     {{{{90, 300}, {140, 300}, {160, 280}, {110, 280}}, {135, 275}, 14, {100, 298}, 0},
      {{{40, 300}, {90, 300}, {110, 280}, {60, 280}}, {75, 275}, 13, {80, 298}, 1},
      {{{20, 320}, {70, 320}, {90, 300}, {40, 300}}, {45, 325}, 10, {80, 302}, 1},
      {{{70, 320}, {120, 320}, {140, 300}, {90, 300}}, {95, 325}, 11, {100, 302}, 0}}},
    {3, 3, {235, 300}, false, {{305, 260}, {245, 260}, {165, 340}, {225, 340}},
     {{275, 260}, {195, 340}}, {{275, 245}, {195, 345}},
     {{265, 300}, {205, 300}}, {{265, 305}, {190, 300}},
     {{{165, 340}, {305, 260}}, {{245, 260}, {225, 340}}},
     {{rect(200, 280, 270, 320), {305, 260}, {245, 260}}, {rect(200, 280, 270, 320), {165, 340}, {227, 340}}},
     {{{{235, 300}, {265, 300}, {305, 260}, {275, 260}}, {300, 280}, 14, {245, 292}, 0},
      {{{205, 300}, {235, 300}, {275, 260}, {245, 260}}, {220, 275}, 10, {245, 283}, 0},
      {{{165, 340}, {195, 340}, {235, 300}, {205, 300}}, {180, 315}, 11, {225, 308}, 1},
      {{{195, 340}, {225, 340}, {265, 300}, {235, 300}}, {245, 325}, 13, {225, 317}, 1}}},
};

// Strict bounds: a < x < b, c < y < d, e < x + y < f (INT_MIN / INT_MAX where
// a zone has no such bound).
struct Bornes {
    int x0 = INT_MIN, x1 = INT_MAX, y0 = INT_MIN, y1 = INT_MAX, s0 = INT_MIN, s1 = INT_MAX;
    // With strict comparisons, two zones that share an edge never both match, and the edge itself
    // belongs to neither. The sum bound follows edges drawn at 45 degrees, along which x + y is
    // constant: the corners (460, 40) and (420, 80) of figure 3 both give 500.
    bool contient(int x, int y) const
    {
        // x is widened before the addition, so where long is wider than int the sum cannot
        // overflow.
        const long s = long(x) + y;
        return x0 < x && x < x1 && y0 < y && y < y1 && s0 < s && s < s1;
    }
};
// Each helper bounds two of the three quantities and leaves the third open: xy for upright
// rectangles, xs for parallelograms with vertical sides, ys for those with horizontal sides. The
// initialisers follow the field order x, y, sum.
Bornes xy(int x0, int x1, int y0, int y1) { return {x0, x1, y0, y1, INT_MIN, INT_MAX}; }
Bornes xs(int x0, int x1, int s0, int s1) { return {x0, x1, INT_MIN, INT_MAX, s0, s1}; }
Bornes ys(int y0, int y1, int s0, int s1) { return {INT_MIN, INT_MAX, y0, y1, s0, s1}; }

// One entry per friction figure, in the order of the figures table. The zones do not overlap, so
// the order of the scan does not matter. The last letter is one of the two unknowns: zone 1 has X
// and Y unknown and Z zero, and at alpha 0 X is zero too, which leaves Y. The two figures of a
// plane name different letters, since their cones stand at right angles.
const struct {
    Bornes ou;
    ZonePlan zone;
} zones_plan[] = {
    {xy(70, 110, 60, 160), {1, "XY", 'Z', 'X'}},
    {xy(185, 285, 90, 130), {2, "XY", 'Z', 'Y'}},
    {xs(420, 460, 500, 600), {3, "YZ", 'X', 'Z'}},
    {xs(545, 625, 665, 725), {4, "YZ", 'X', 'Y'}},
    {ys(280, 320, 340, 440), {5, "XZ", 'Y', 'Z'}},
    {ys(260, 340, 505, 565), {6, "XZ", 'Y', 'X'}},
};

// Each plane zone is cut into four here. With alpha 20, zone 2 gives teta 270 and phi 360 - 20 =
// 340. At alpha 0 it would give phi 360, so its flag is false and the fixed pair 90, 0 applies,
// the same as zone 1 gives at alpha 0. Zones 3, 9, 22 and 23 likewise take the pair of the
// neighbour across the axis. Read the position from its field, not from the number: in figure 4,
// zones 14, 15 and 16 are positions 4, 2 and 3.
const struct {
    Bornes ou;
    ZoneDirection zone;
} zones_direction[] = {
    {xy(90, 110, 60, 110), {1, 1, 1, 90, 0, 0, 1, true, 0, 0}},
    {xy(70, 90, 60, 110), {2, 1, 2, 270, 0, 360, -1, false, 90, 0}},
    {xy(70, 90, 110, 160), {3, 1, 3, 270, 0, 180, 1, false, 90, 180}},
    {xy(90, 110, 110, 160), {4, 1, 4, 90, 0, 180, -1, true, 0, 0}},
    {xy(235, 285, 90, 110), {5, 2, 1, 90, 0, 90, -1, true, 0, 0}},
    {xy(185, 235, 90, 110), {6, 2, 2, 270, 0, 270, 1, true, 0, 0}},
    {xy(185, 235, 110, 130), {7, 2, 3, 270, 0, 270, -1, true, 0, 0}},
    {xy(235, 285, 110, 130), {8, 2, 4, 90, 0, 90, 1, true, 0, 0}},
    {xs(440, 460, 500, 550), {9, 3, 1, 180, 0, 0, 1, false, 0, 0}},
    {xs(420, 440, 500, 550), {10, 3, 2, 0, 0, 0, 1, true, 0, 0}},
    {xs(420, 440, 550, 600), {11, 3, 3, 0, 0, 180, -1, true, 0, 0}},
    {xs(440, 460, 550, 600), {12, 3, 4, 180, 0, 180, -1, true, 0, 0}},
    {xs(585, 625, 665, 695), {13, 4, 1, 180, 0, 90, -1, true, 0, 0}},
    {xs(585, 625, 695, 725), {14, 4, 4, 180, 0, 90, 1, true, 0, 0}},
    {xs(545, 585, 665, 695), {15, 4, 2, 0, 0, 90, -1, true, 0, 0}},
    {xs(545, 585, 695, 725), {16, 4, 3, 0, 0, 90, 1, true, 0, 0}},
    {ys(280, 300, 390, 440), {17, 5, 1, 90, 1, 90, 0, true, 0, 0}},
    {ys(280, 300, 340, 390), {18, 5, 2, 270, -1, 270, 0, true, 0, 0}},
    {ys(300, 320, 340, 390), {19, 5, 3, 270, 1, 270, 0, true, 0, 0}},
    {ys(300, 320, 390, 440), {20, 5, 4, 90, -1, 90, 0, true, 0, 0}},
    {ys(260, 300, 535, 565), {21, 6, 1, 180, -1, 90, 0, true, 0, 0}},
    {ys(260, 300, 505, 535), {22, 6, 2, 180, 1, 270, 0, false, 180, 90}},
    {ys(300, 340, 505, 535), {23, 6, 3, 360, -1, 270, 0, false, 0, 90}},
    {ys(300, 340, 535, 565), {24, 6, 4, 0, 1, 90, 0, true, 0, 0}},
};

} // namespace

// The reference stays valid until the program ends. Static initialisers in other source files must
// not call this, as the table may not be built yet.
const std::vector<CelluleModele> &cellules_modeles() { return cellules; }

// A cell may span several columns: the ball joint covers columns 1 to 3 of page 0's second row, so
// cellule_en(0, 2, 2) returns it. Spans in a row do not overlap, so at most one cell matches. Rows
// and columns count from 1; page 3 and out-of-range values give null. The caller does not own the
// result.
const CelluleModele *cellule_en(int page, int rang, int colonne)
{
    for (const CelluleModele &c : cellules)
        if (c.page == page && c.rang == rang && c.colonne_min <= colonne
            && colonne <= c.colonne_max)
            return &c;
    return nullptr;
}

const std::vector<TitreModele> &titres_modeles() { return titres; }

// Collects 22 frames and keeps 16, in order of first appearance: the six of page 1's upper row
// equal those of page 0. The list is rebuilt at each call and belongs to the caller.
std::vector<QRect> cadres_cellules()
{
    // Pages 0 and 1 hold every frame a cell can draw; page 2's are row 1's.
    std::vector<QRect> r;
    for (const CelluleModele &c : cellules)
        if (c.page < 2)
            r.push_back(c.cadre);
    // A linear search is enough for so few frames, and needs only the equality that QRect
    // provides, not an ordering.
    std::vector<QRect> uniques;
    for (const QRect &q : r)
        if (std::find(uniques.begin(), uniques.end(), q) == uniques.end())
            uniques.push_back(q);
    return uniques;
}

// A direction zone's figure n is element n - 1 here, and its position p is quarts[p - 1]. Zone 14,
// figure 4 position 4, covers figures[3].quarts[3], with x from 585 to 625 and x + y from 695 to
// 725. Reordering figures or quarters breaks that match.
const std::vector<FigureFrottement> &figures_frottement() { return figures; }

// The point is in the same coordinates as the figures. The whole cone area answers, including the
// lines between its quarters: the centre (440, 110) of figure 3 has sum 550, inside 500 to 600,
// and gives zone 3.
const ZonePlan *zone_plan_en(int x, int y)
{
    for (const auto &z : zones_plan)
        if (z.ou.contient(x, y))
            return &z.zone;
    return nullptr;
}

// Can be null where zone_plan_en finds a zone: the centre (440, 110) lies on the borders x = 440
// and x + y = 550, so no quarter holds it. A caller must test each result separately.
const ZoneDirection *zone_direction_en(int x, int y)
{
    for (const auto &z : zones_direction)
        if (z.ou.contient(x, y))
            return &z.zone;
    return nullptr;
}
