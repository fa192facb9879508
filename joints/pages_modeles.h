// The pages of the joint and friction picker, drawn over the picture as it
// stands (only the page button clears it): the header line, the dividing
// lines, the three joint pages and the friction page with its controls.
#pragma once

#include "plateforme/canevas.h"

#include <QString>

class TForm2;

// The point letter of the picture: the first character of localisation.
QString lettre_point_modeles(const TForm2 &f);

void entete_modeles(TCanevas &c, int hx, int hy, const QString &lettre);
void lignes_de_partage(TCanevas &c, int page, int largeur, int hauteur);
void dessiner_page_liaisons(TCanevas &c, int page, const QString &lettre);

// The friction page: its controls placed, emptied and shown (the focus in
// alpha), then its titles and its six cones.
void preparer_controles_frottement(TForm2 &f);
void cacher_controles_frottement(TForm2 &f);
void dessiner_page_frottement(TCanevas &c, const QString &lettre);
// What the friction fields do besides their keys: Delete and paste.
void brancher_champs_frottement(TForm2 &f);
