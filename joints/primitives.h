// The small drawing routines of the joint and friction picker: lines, ellipses,
// fills by colour index, turtle paths, the two local frames, arrows, the phi
// glyph and the braces of a wrench matrix, and the highlight frames of the
// cells. Each draws on the canvas it is given (the picker's picture) and leaves
// the pen, brush or font in the state the page drawing relies on.
#pragma once

#include "plateforme/canevas.h"

#include <QRect>
#include <QString>

// Turtle paths: groups "LLL,AAA," of a length in pixels and a direction in
// degrees (0 along +x, 90 up), each one segment from the end of the last.
inline const QString chemin_axe_x = QStringLiteral("045,000,005,135,005,315,005,225");
inline const QString chemin_axe_y = QStringLiteral("045,090,005,315,005,135,005,225");
inline const QString chemin_axe_z = QStringLiteral("045,225,005,000,005,180,005,090");
inline const QString chemin_axe_x_frottement = QStringLiteral("070,000,005,135,005,315,005,225");
inline const QString chemin_axe_y_frottement = QStringLiteral("070,090,005,315,005,135,005,225");
inline const QString chemin_axe_z_frottement = QStringLiteral("075,225,005,000,005,180,005,090");

void trait_modeles(TCanevas &c, int x1, int y1, int x2, int y2);
void ellipse_modeles(TCanevas &c, int x, int y, int rx, int ry);
// The fill stays inside the frame when one is given.
void remplir_zone_modeles(TCanevas &c, int x, int y, int remplissage, int bordure,
                          const QRect &cadre = QRect());
void tracer_chemin(TCanevas &c, const QString &chemin, int x, int y);

// The point letter as the picker draws it: the field's letter, or "O".
QString lettre_affichee(const QString &lettre);
// Writes a text that holds the point letter: when the text built with the
// letter last drawn (lettre_dessinee) differs, that one is first written over
// in the background colour, so that no old letter shows through.
void texte_lettre(TCanevas &c, int x, int y, const QString &ancien, const QString &nouveau,
                  TColor couleur);

// The local frames at (x, y) with the point letter (the text of localisation).
void repere_local(TCanevas &c, int x, int y, const QString &lettre);
// pointille: 1 dots the z axis, 2 the x axis, 3 the y axis.
void repere_local_frottement(TCanevas &c, int x, int y, int pointille, const QString &lettre);

void fleche_modeles(TCanevas &c, int x, int y, int longueur, TColor couleur);
void glyphe_phi_indice(TCanevas &c, int x, int y, TColor couleur, const QString &indice);
void accolades_matrice(TCanevas &c, int x, int y, int h, int w, int decalage);

// Highlight frames through four corners, in drawing order.
void cadre_modeles(TCanevas &c, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
// Corners given bottom-left, bottom-right, top-right, top-left: one pixel inside.
void cadre_interieur_modeles(TCanevas &c, int x1, int y1, int x2, int y2, int x3, int y3, int x4,
                             int y4);
void effacer_cadre_modeles(TCanevas &c, int x1, int y1, int x2, int y2, int x3, int y3, int x4,
                           int y4);
// The frame of a rectangle (left, top)-(right, bottom), corners from the bottom left.
void cadre_rectangle(TCanevas &c, const QRect &r);
void effacer_cadre_rectangle(TCanevas &c, const QRect &r);

// The canvas font in one call.
void police_modeles(TCanevas &c, const char *nom, int taille, TColor couleur, int style = 0);
