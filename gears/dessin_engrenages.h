// The pictures of the gear panel, drawn in code on the layer's canvas: the
// kind pictures of the editor, the centre picture of each kind, the 64
// position pictures and the formula strips. One renderer draws every position
// picture from its row of the tables (kind, marker, sense, the signed
// components), so that its arrows, and the signs of the components it names
// under them, always show the force its click writes.
#pragma once

#include "gears/engrenages.h"
#include "plateforme/canevas.h"

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <array>
#include <vector>

namespace engrenages {

inline constexpr int cote_image = 260;   // centre and position pictures
inline constexpr int cote_genre = 40;    // kind pictures
inline constexpr int hauteur_bandeau = 310;
// The colours of the components: tangential, radial (drawn as N), axial.
inline constexpr TColor couleur_T = clRed;
inline constexpr TColor couleur_N = clBlue;
inline constexpr TColor couleur_A = clGreen;
// The pictures' background, shown through by the panel (transparent pixels).
inline constexpr TColor fond_images = clBtnHighlight;

// A component arrow of a position picture, as drawn: its tip pixel bears the
// arrow's colour.
struct Fleche {
    int axe;              // 0 x, 1 y, 2 z
    int signe;            // the direction along the axis, as the click writes it
    Grandeur grandeur;
    QPoint depart, bout;
    TColor couleur;
};
// The helix and cone angles a helical bevel's picture is drawn for: a sign
// of its force turns with them, and its arrows with the sign. The other
// kinds' arrows do not depend on their angle.
struct AnglesDessin {
    Extended beta = 25, delta = 35;
};
// The arrows of the picture's force components (none for a zero component).
std::vector<Fleche> fleches(const Position &p, AnglesDessin angles = {});

// The letters of the force's parts (T, A, N), F and the label of the sense of
// rotation of a position picture, where they are drawn.
struct Texte {
    QString texte;
    QRectF cadre;
};
std::vector<Texte> textes_position(const Position &p, AnglesDessin angles = {});

void dessiner_genre(TCanevas &c, TTypeEngrenage g);
void dessiner_centre(TCanevas &c, TTypeEngrenage g);
// Gives where it wrote the names of the axes x, y and z.
std::array<QRect, 3> dessiner_position(TCanevas &c, const Position &p, AnglesDessin angles = {});
// The strip of Image67, Image68, Image69, Image70 or Image73.
void dessiner_bandeau(TCanevas &c, int bandeau, int largeur);

} // namespace engrenages
