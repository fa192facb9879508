/*
 * Turns the picker's frames, glyphs, braces and lettering into plain canvas calls. A local frame
 * passes through axes, which walks one turtle path per axis and labels it, then through
 * fin_repere, which writes the point letter and sets the pen back to black and solid. Text that
 * holds the point letter goes through texte_lettre, and the frames take the old letter from the
 * shared lettre_dessinee, which must still hold the letter of the last drawing. Pen and font are
 * not saved, so what one routine leaves is what the next starts with.
 */
#include "primitives.h"

#include "editor/Unit2_dessin.h"
#include "plateforme/arrondi.h"
#include "plateforme/remplissage.h"
#include "study/angles.h"
#include "study/variables.h"

#include <cmath>

// All five properties are set, so nothing of the previous font remains: the default style drops a
// title's underline, and Height 0 cancels an explicit height such as the header's.
void police_modeles(TCanevas &c, const char *nom, int taille, TColor couleur, int style)
{
    c.Font.Name = QString::fromLatin1(nom);
    c.Font.Size = taille;
    c.Font.Color = couleur;
    c.Font.Style = style;
    c.Font.Height = 0;
}

void trait_modeles(TCanevas &c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void ellipse_modeles(TCanevas &c, int x, int y, int rx, int ry)
{
    c.Ellipse(x - rx, y - ry, x + rx, y + ry);
}

void remplir_zone_modeles(TCanevas &c, int x, int y, int remplissage, int bordure,
                          const QRect &cadre)
{
    remplir_zone_indexee(c, x, y, remplissage, bordure, cadre);
}

void tracer_chemin(TCanevas &c, const QString &chemin, int x, int y)
{
    c.MoveTo(x, y);
    // A group takes 8 characters with its comma, and the last one may go without. "045,225," moves
    // 32 pixels left and 32 down, as 45 times the cosine is -31.8. Each step is rounded by itself,
    // so in a head the strokes 135 and 315 cancel exactly and the third stroke starts from the tip
    // again.
    for (int i = 0; i < chemin.size(); i += 8) {
        const int longueur = chemin.mid(i, 3).toInt();
        const int angle = chemin.mid(i + 4, 3).toInt();
        const int dx = arrondi(std::cos(radians(angle)) * longueur);
        const int dy = arrondi(std::sin(radians(angle)) * longueur);
        x += dx;
        // Angles count upwards while the canvas's y grows downwards, hence the minus.
        y -= dy;
        c.LineTo(x, y);
    }
}

QString lettre_affichee(const QString &lettre)
{
    return lettre.isEmpty() ? QStringLiteral("O") : lettre.left(1);
}

void texte_lettre(TCanevas &c, int x, int y, const QString &ancien, const QString &nouveau,
                  TColor couleur)
{
    // The old text is covered only if it is written in the same font at the same place, so the
    // caller sets the font before the call.
    if (ancien != nouveau) {
        c.Font.Color = clBtnHighlight;
        c.TextOut(x, y, ancien);
    }
    c.Font.Color = couleur;
    c.TextOut(x, y, nouveau);
}

namespace {

// A letter with its index "i" in the small size, as the frames label their axes.
void lettre_indicee(TCanevas &c, int x, int y, const char *lettre, int xi, int yi)
{
    c.Font.Size = 8;
    c.TextOut(x, y, QString::fromLatin1(lettre));
    c.Font.Size = 6;
    c.TextOut(xi, yi, QStringLiteral("i"));
    // fin_repere writes the point letter next without setting a size, so 8 has to be back.
    c.Font.Size = 8;
}

struct Axe {
    const QString &chemin;
    const char *lettre;
    int lx, ly, ix, iy;   // offsets of the letter and of its index
};

void axes(TCanevas &c, int x, int y, const Axe (&a)[3], int pointille)
{
    // The codes name the axes z, x, y in this order.
    const int code[3] = {2, 3, 1};
    for (int k = 0; k < 3; ++k) {
        // With pointille = 2 the first path, x, is dotted together with its head; 0 matches no
        // code and leaves all three axes solid.
        c.Pen.Style = pointille == code[k] ? psDot : psSolid;
        tracer_chemin(c, a[k].chemin, x, y);
        lettre_indicee(c, x + a[k].lx, y + a[k].ly, a[k].lettre, x + a[k].ix, y + a[k].iy);
    }
}

void fin_repere(TCanevas &c, int x, int y, const QString &lettre)
{
    c.Font.Color = clBlue;
    texte_lettre(c, x, y, lettre_affichee(lettre_dessinee), lettre_affichee(lettre), clBlue);
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    // Changed after the letter is written: the old and the new letter both need the MS Serif face
    // of the frame.
    c.Font.Name = QStringLiteral("MS Sans Serif");
}

} // namespace

void repere_local(TCanevas &c, int x, int y, const QString &lettre)
{
    c.Pen.Color = clFuchsia;
    c.Pen.Style = psSolid;
    police_modeles(c, "MS Serif", 8, clFuchsia);
    const Axe a[3] = {{chemin_axe_x, "x", 45, 0, 50, 5},
                      {chemin_axe_y, "y", -13, -53, -8, -48},
                      {chemin_axe_z, "z", -35, 33, -30, 38}};
    axes(c, x, y, a, 0);
    fin_repere(c, x - 35, y - 5, lettre);
}

void repere_local_frottement(TCanevas &c, int x, int y, int pointille, const QString &lettre)
{
    c.Pen.Color = clGray;
    c.Pen.Style = psSolid;
    police_modeles(c, "MS Serif", 8, clFuchsia);
    // The offsets follow the longer paths: the x axis is 70 long here instead of 45, and its
    // letter stands at 75.
    const Axe a[3] = {{chemin_axe_x_frottement, "x", 75, 0, 80, 5},
                      {chemin_axe_y_frottement, "y", -13, -83, -8, -78},
                      {chemin_axe_z_frottement, "z", -55, 58, -50, 63}};
    axes(c, x, y, a, pointille);
    fin_repere(c, x - 45, y - 15, lettre);
}

void fleche_modeles(TCanevas &c, int x, int y, int longueur, TColor couleur)
{
    fleche_horizontale_saisie(c, x, y, longueur, couleur);
}

void glyphe_phi_indice(TCanevas &c, int x, int y, TColor couleur, const QString &indice)
{
    c.Pen.Color = couleur;
    c.Arc(x - 3, y - 5, x + 4, y + 5, x + 2, y - 4, x - 3, y);
    trait_modeles(c, x - 3, y, x - 3, y + 6);
    c.Arc(x - 5, y - 10, x + 5, y, x - 2, y - 7, x + 5, y - 2);
    c.SetPixel(x + 2, y - 3, couleur);
    police_modeles(c, "small Fonts", 6, couleur);
    c.TextOut(x, y, indice);
    // The font is left at MS Serif 8 in the glyph's colour, and the pen keeps that colour too.
    police_modeles(c, "MS Serif", 8, couleur);
}

void accolades_matrice(TCanevas &c, int x, int y, int h, int w, int decalage)
{
    accolades_saisie(c, x, y, h, w);
    police_modeles(c, "MS Serif", 8, clBlue);
    // The base letters stand at bx, bx + 10 and bx + 20, and the arrows below use the same step.
    // With x = 100 and decalage = 9 they start at 153.
    const int bx = x + decalage + 44;
    lettre_indicee(c, bx, y + 40, "x", bx + 5, y + 46);
    lettre_indicee(c, bx + 10, y + 40, "y", bx + 15, y + 45);
    lettre_indicee(c, bx + 20, y + 40, "z", bx + 25, y + 46);
    police_modeles(c, "MS Sans Serif", 8, clBlue);
    for (int k = 0; k < 3; ++k)
        fleche_modeles(c, bx + 10 * k, y + 40, 5, clBlue);
}

namespace {
// The pen colour is left to the caller, so that drawing and erasing run over the same path.
void chemin_cadre(TCanevas &c, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    c.Pen.Style = psDot;
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
    c.LineTo(x3, y3);
    c.LineTo(x4, y4);
    c.LineTo(x1, y1);
    c.Pen.Style = psSolid;
}
} // namespace

void cadre_modeles(TCanevas &c, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    c.Pen.Color = clBlue;
    chemin_cadre(c, x1, y1, x2, y2, x3, y3, x4, y4);
}

void cadre_interieur_modeles(TCanevas &c, int x1, int y1, int x2, int y2, int x3, int y3, int x4,
                             int y4)
{
    // The y signs assume the bottom corners first: (10,50) (90,50) (90,20) (10,20) becomes (11,49)
    // (89,49) (89,21) (11,21). In another order the frame would not shrink evenly.
    cadre_modeles(c, x1 + 1, y1 - 1, x2 - 1, y2 - 1, x3 - 1, y3 + 1, x4 + 1, y4 + 1);
}

void effacer_cadre_modeles(TCanevas &c, int x1, int y1, int x2, int y2, int x3, int y3, int x4,
                           int y4)
{
    c.Pen.Color = clBtnHighlight;
    // This covers a frame only when it gets the corners that frame was drawn with.
    chemin_cadre(c, x1, y1, x2, y2, x3, y3, x4, y4);
    c.Pen.Color = clBlue;
}

void cadre_rectangle(TCanevas &c, const QRect &r)
{
    // QRect's right and bottom are the last pixels inside: a rectangle at (10, 20) of 30 x 40
    // gives 39 and 59.
    cadre_modeles(c, r.left(), r.bottom(), r.right(), r.bottom(), r.right(), r.top(), r.left(),
                  r.top());
}

void effacer_cadre_rectangle(TCanevas &c, const QRect &r)
{
    // The corners come in the order of cadre_rectangle, so the dots start from the same corner and
    // fall on those already drawn.
    effacer_cadre_modeles(c, r.left(), r.bottom(), r.right(), r.bottom(), r.right(), r.top(),
                          r.left(), r.top());
}
