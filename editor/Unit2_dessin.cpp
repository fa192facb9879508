/*
 * Draws the arrows, braces, fills and arcs of the entry sheet as plain functions on a canvas, then
 * combines them in dessiner_notation to lay out the action's notation around the entry fields. The
 * canvas pen is shared state: the black shapes that need it set colour and solid style first, and
 * the coloured arrows put black back when they end. The layout is computed from current widget
 * positions, so fields and panels must be placed beforehand; preparer_saisie does that, then
 * places the titles, and draws last. Some widgets move halfway through the drawing, and later
 * lines measure from their new places.
 */
#include "Unit2_dessin.h"

#include "Unit2.h"

#include "plateforme/remplissage.h"

#include <algorithm>

namespace {

void plume_noire(TCanevas &c)
{
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
}

} // namespace

void remplir_zone_saisie(TCanevas &c, int x, int y, int remplissage, int bordure,
                         const QRect &cadre)
{
    remplir_zone_indexee(c, x, y, remplissage, bordure, cadre);
}

// Takes a centre and a radius and passes on the bounding box; the outline uses whatever pen the
// previous drawing left.
void cercle_saisie(TCanevas &c, int x, int y, int r)
{
    c.Ellipse(x - r, y - r, x + r, y + r);
}

void arc_ellipse_saisie(TCanevas &c, int x, int y, int a, int b, int rx, int ry)
{
    arc_ellipse_canevas(c, x, y, a, b, rx, ry);
}

void fleche_noire_saisie(TCanevas &c, int x, int y, int longueur)
{
    plume_noire(c);
    c.MoveTo(x, y);
    c.LineTo(x + longueur, y);
    c.LineTo(x + longueur - 4, y - 4);
    // The first barb left the pen position at its far end, so it returns to the tip before the
    // second barb.
    c.MoveTo(x + longueur, y);
    c.LineTo(x + longueur - 4, y + 4);
}

void fleche_horizontale_saisie(TCanevas &c, int x, int y, int longueur, TColor couleur)
{
    c.Pen.Color = couleur;
    c.Pen.Style = psSolid;
    c.MoveTo(x, y);
    c.LineTo(x + longueur, y);
    c.LineTo(x + longueur - 3, y - 3);
    c.MoveTo(x + longueur, y);
    c.LineTo(x + longueur - 3, y + 3);
    // Black is restored because cercle_saisie and the arcs do not choose a colour of their own.
    c.Pen.Color = clBlack;
}

// The head points down, with its barbs 3 pixels above the tip, so longueur is expected to be
// positive.
void fleche_verticale_saisie(TCanevas &c, int x, int y, int longueur)
{
    c.Pen.Color = clBlue;
    c.Pen.Style = psSolid;
    c.MoveTo(x, y);
    c.LineTo(x, y + longueur);
    c.LineTo(x - 3, y + longueur - 3);
    c.MoveTo(x, y + longueur);
    c.LineTo(x + 3, y + longueur - 3);
    c.Pen.Color = clBlack;
}

// Draws a pair of braces: x and x + w are the two stems, y their top, and h the length of each
// half. A 4-pixel point, jutting 2 pixels outwards, joins the halves, so a stem is 2 * h + 4 high:
// with y = 100 and h = 20 it runs from 100 to 144 with its point at 122.
void accolades_saisie(TCanevas &c, int x, int y, int h, int w)
{
    plume_noire(c);
    c.MoveTo(x, y);
    c.LineTo(x, y + h);
    c.LineTo(x - 2, y + h + 2);
    c.LineTo(x, y + h + 4);
    c.LineTo(x, y + 2 * h + 4);
    arc_ellipse_saisie(c, x + 3, y, 90, 180, 3, 3);
    arc_ellipse_saisie(c, x + 3, y + 2 * h + 4, 180, 270, 3, 3);
    c.MoveTo(x + w, y);
    c.LineTo(x + w, y + h);
    c.LineTo(x + w + 2, y + h + 2);
    c.LineTo(x + w, y + h + 4);
    c.LineTo(x + w, y + 2 * h + 4);
    arc_ellipse_saisie(c, x + w - 3, y, 0, 90, 3, 3);
    arc_ellipse_saisie(c, x + w - 3, y + 2 * h + 4, 270, 0, 3, 3);
}

// Goes horizontally at y1 as far as x2, then vertically to y2. The barbs sit above the tip, so y2
// must lie below y1 on the screen for the head to point the right way.
void fleche_coudee_saisie(TCanevas &c, int x1, int y1, int x2, int y2)
{
    plume_noire(c);
    c.MoveTo(x1, y1);
    c.LineTo(x2, y1);
    c.LineTo(x2, y2);
    c.LineTo(x2 - 4, y2 - 4);
    c.MoveTo(x2, y2);
    c.LineTo(x2 + 4, y2 - 4);
}

// ---- the notation around the fields, drawn by the preparation ----

void TForm2::placer_etiquettes_identification()
{
    titre_dequoi->move(dequoi->x(), 30);
    titre_surquoi->move(surquoi->x(), 60);
    marche_a_suivre->move(40, 50);
    titre_point_reduction->move(20, 115);
}

// Everything to the right of the solids' fields is placed from E, the right edge of surquoi, so a
// wider field shifts the whole notation.
void TForm2::dessiner_notation()
{
    TCanevas &c = Image1->Canvas();
    auto droite = [](QWidget *w) { return w->x() + w->width(); };
    auto milieu = [](QWidget *w) { return w->x() + w->width() / 2; };
    const int E = droite(surquoi);

    // preparer_saisie leaves 20 pixels between dequoi and surquoi; starting 2 pixels in with a
    // length of 15, the arrow stops 3 pixels short of surquoi.
    fleche_noire_saisie(c, droite(dequoi) + 2, dequoi->y() + dequoi->height() / 2, 15);
    accolades_saisie(c, 140, 100, 20, E - 137);

    plume_noire(c);
    c.Rectangle(185, Panel1->y(), 430, 440);
    // The two strokes of the equals sign, at 120 and 124, straddle 122, the height of the points
    // of both pairs of braces (100 + 20 + 2 and 80 + 40 + 2).
    c.MoveTo(E + 38, 120);
    c.LineTo(E + 58, 120);
    c.MoveTo(E + 38, 124);
    c.LineTo(E + 58, 124);
    fleche_coudee_saisie(c, 40, 65, milieu(localisation), localisation->y() - 2);
    fleche_coudee_saisie(c, droite(titre_dequoi), titre_dequoi->y() + 15, dequoi->x(),
                         dequoi->y() - 2);
    fleche_coudee_saisie(c, droite(titre_surquoi), titre_surquoi->y() + 15, surquoi->x(),
                         surquoi->y() - 2);
    fleche_coudee_saisie(c, droite(titre_point_reduction), titre_point_reduction->y() + 15,
                         milieu(pointr), pointr->y() - 2);

    dessiner_schema_angles(300, 320);
    const int bas_pointr = pointr->y() + pointr->height();
    // The length is worked back from the tip, 2 pixels above Panel1. With a field 22 high at y =
    // 150 and the panel at 194, the arrow goes from 174 to 192.
    fleche_verticale_saisie(c, milieu(pointr), bas_pointr + 2, Panel1->y() - 2 - (bas_pointr + 2));

    // The widest field of each column sets its width, so the braces and the second column leave
    // room for all three rows.
    largeur_R = std::max({RXT->width(), RYT->width(), Rzt->width()});
    largeur_M = std::max({Mxt->width(), Myt->width(), Mzt->width()});

    accolades_saisie(c, E + 93, 80, 40, largeur_R + largeur_M + 120);
    etiquette_X->move(E + 103, 80);
    etiquette_Y->move(E + 103, 115);
    etiquette_Z->move(E + 103, 150);
    RXT->move(E + 123, 75);
    RYT->move(E + 123, 110);
    Rzt->move(E + 123, 145);
    const int gauche_L = etiquette_X->x() + largeur_R + 60;
    etiquette_L->move(gauche_L, 80);
    etiquette_M->move(gauche_L, 115);
    etiquette_N->move(gauche_L, 150);
    Mxt->move(gauche_L + 20, 75);
    Myt->move(gauche_L + 20, 110);
    Mzt->move(gauche_L + 20, 145);

    // Each heading begins at the middle of its field, so the bent arrow starting at its right edge
    // runs back beneath the text before turning down.
    Label15->move(milieu(RXT), Label15->y());
    composantes_du->move(milieu(Mxt), composantes_du->y());
    Label41->move(droite(composantes_du) + 5, composantes_du->y());
    fleche_coudee_saisie(c, droite(Label15), Label15->y() + 17, milieu(RXT), RXT->y() - 2);
    fleche_coudee_saisie(c, droite(Label41), Label41->y() + 17, milieu(Mxt), Mxt->y() - 2);

    // The right brace stands at E + 93 + largeur_R + largeur_M + 120, so this text begins 10
    // pixels beyond it.
    const int xb = E + largeur_R + largeur_M + 223;
    c.Font.Color = clBlue;
    c.TextOut(xb, 160, QStringLiteral("x , y , z"));
    for (int d : {0, 13, 28})
        fleche_horizontale_saisie(c, xb + d, 158, 5, clBlue);
    Label14->move(E + 74, 160);
    plume_noire(c);
    // The frame of the gear pictures' row.
    c.Rectangle(545, 525, 1007, 600);

    // Panel3 is centred under its column first, because panel4 is kept at least 10 pixels to its
    // right, even if that takes it off its own centre.
    Panel3->move(RXT->x() + largeur_R / 2 - Panel3->width() / 2, Panel3->y());
    panel4->move(std::max(Mxt->x() + largeur_M / 2 - panel4->width() / 2, droite(Panel3) + 10),
                 panel4->y());
    fleche_verticale_saisie(c, milieu(Rzt), Rzt->y() + 22, Panel3->y() - Rzt->y() - 25);
    fleche_verticale_saisie(c, milieu(Mzt), Mzt->y() + 22, panel4->y() - Mzt->y() - 25);

    titre_commentaire->move(Panel3->x(), titre_commentaire->y());
    commentaire->move(Panel3->x(), commentaire->y());
    BitBtn1->move(Panel3->x(), BitBtn1->y());
}
