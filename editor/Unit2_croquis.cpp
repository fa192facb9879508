// The editor's drawings: the help diagram of the angle convention, one of six
// configurations each time it is drawn, and the oblique sketches of the
// reduction point, the resultant and the moment; the clicks that draw them and
// the right click that opens the joint picker. Everything is drawn on the
// editor's own picture Image1, named at each call.
#include "Unit2.h"
#include "Unit2_croquis.h"
#include "Unit2_dessin.h"

#include "plateforme/arrondi.h"
#include "plateforme/champs.h"
#include "study/affichage.h"

#include <cmath>

using namespace champs;

namespace {

// Used for the two angle definitions written beside the diagram; the caption and the letters
// inside it are blue or red.
constexpr TColor couleur_legende = 0xD200D2;

struct Point {
    int x, y;
};

void ligne(TCanevas &c, Point a, Point b)
{
    c.MoveTo(a.x, a.y);
    c.LineTo(b.x, b.y);
}

// A broken line through the points.
void trajet(TCanevas &c, std::initializer_list<Point> points)
{
    // The first point is read without a test, so the list must hold at least one. With exactly
    // one, the pen moves and nothing is drawn.
    auto p = points.begin();
    c.MoveTo(p->x, p->y);
    for (++p; p != points.end(); ++p)
        c.LineTo(p->x, p->y);
}

// Sets colour, style and width together, so a dotted style or a width of 2 left by an earlier step
// cannot carry over. The glyph functions below change the colour alone and take style and width as
// the last call here left them.
void plume(TCanevas &c, TColor couleur, TStylePlume style, int largeur = 1)
{
    c.Pen.Color = couleur;
    c.Pen.Style = style;
    c.Pen.Width = largeur;
}

void texte(TCanevas &c, Point p, const QString &t, TColor couleur)
{
    // The colour stays set after the call, so a later TextOut made directly on the canvas is
    // written in it.
    c.Font.Color = couleur;
    c.TextOut(p.x, p.y, t);
}

// The frame of the drawings, cleared with the brush the fills leave.
void effacer_cadre(TForm2 *f)
{
    // The rectangle's border uses this pen and its inside the current brush. The pen then stays
    // black, solid and one pixel wide, which the axes drawn right after the clearing rely on.
    TCanevas &c = f->Image1->Canvas();
    plume(c, clBlack, psSolid);
    c.Rectangle(185, f->Panel3->y(), 430, 440);
}

// An axis from o to its end, with a 4-pixel head given by its two points.
void axe(TCanevas &c, Point o, Point bout, Point tete1, Point tete2)
{
    ligne(c, o, bout);
    ligne(c, bout, tete1);
    ligne(c, bout, tete2);
}

// What one configuration of the angle diagram draws.
struct Configuration {
    // Points are absolute pixels on the canvas. H is the foot of M in the plane of the x and z
    // axes, so both share the same horizontal position.
    Point H, M;
    // Each inner list must hold at least one point, because the drawing starts from its front
    // element.
    std::vector<std::vector<Point>> construction;   // dotted purple broken lines
    std::vector<Point> cercles;
    bool trait_OH;               // O-H drawn solid
    bool arc_teta;
    // Read when arc_teta is set. It gives the direction in which the arc ends and need not lie on
    // the arc itself.
    Point fin_arc_teta;
    bool arc_phi;
    std::vector<Point> remplissage_aqua, remplissage_pale;
    Point lettre_X, lettre_Y;
    bool avec_Z;
    Point lettre_Z;
    Point lettre_point, lettre_H;
    bool glyphe_teta_arc;
    Point pos_teta_arc;
    bool glyphe_phi_arc;
    Point pos_phi_arc;
    // The caption of the convention: teta glyph, text, phi glyph, text.
    bool legende;
    // Applies to both angles of the caption, which share a single text.
    bool superieur;   // "> 180°" rather than "< 180°"
    Point leg_teta, leg_texte1, leg_phi, leg_texte2;
};

// Fills in one configuration around the origin (X, Y). H is the mark on x plus the offset of the
// mark on z, and M is H moved vertically by the height on y. In case 1, x is 70 and z is (-35,
// +35), so H is (X + 35, Y + 35); a height of 70 puts M at (X + 35, Y - 35). Move one of these
// points and the dotted lines, circles and fill points of that case must follow.
Configuration configuration(int n, int X, int Y)
{
    const Point O{X, Y};
    // Marks on the z axis, which runs down and to the left on screen: P and R are on its positive
    // side, Q on its negative side.
    const Point P{X - 35, Y + 35}, Q{X + 28, Y - 28}, R{X - 28, Y + 28};
    // Value initialisation leaves flags false and lists empty, so a case sets just what it draws.
    Configuration c{};
    // Default place of the caption, read when legende is set; case 6 overrides it.
    c.leg_teta = {X - 90, Y + 85};
    c.leg_texte1 = {X - 80, Y + 80};
    c.leg_phi = {X - 15, Y + 85};
    c.leg_texte2 = {X, Y + 80};
    switch (n) {
    case 1:
        c.H = {X + 35, Y + 35};
        c.M = {X + 35, Y - 35};
        c.construction = {{{X + 70, Y}, c.H, P}, {c.H, c.M, {X, Y - 70}}};
        c.cercles = {{X + 71, Y}, P, {X, Y - 70}, c.H, {X + 35, Y - 34}};
        c.trait_OH = true;
        c.arc_teta = true;
        c.fin_arc_teta = c.H;
        c.arc_phi = true;
        c.remplissage_aqua = {{X, Y + 5}};
        c.remplissage_pale = {{X + 2, Y - 10}};
        c.lettre_X = {X + 70, Y - 15};
        c.lettre_Y = {X + 5, Y - 80};
        c.avec_Z = true;
        c.lettre_Z = {X - 50, Y + 25};
        c.lettre_point = {X + 35, Y - 50};
        c.lettre_H = {X + 37, Y + 35};
        c.glyphe_teta_arc = true;
        c.pos_teta_arc = {X, Y + 27};
        c.glyphe_phi_arc = true;
        c.pos_phi_arc = {X + 12, Y - 40};
        c.legende = true;
        break;
    // M lies below the plane of x and z. This case shows phi alone: it has no arc or glyph for
    // teta and no caption, and O-H appears as a dotted line instead of a solid one.
    case 2:
        c.H = {X + 35, Y + 35};
        c.M = {X + 35, Y + 95};
        c.construction = {{{X + 70, Y}, c.H, P}, {c.H, c.M, {X, Y + 60}, O}, {O, c.H}};
        c.cercles = {{X + 71, Y}, P, {X, Y + 60}, {X + 35, Y + 94}, c.H};
        c.trait_OH = false;
        c.arc_teta = false;
        c.arc_phi = true;
        c.remplissage_pale = {{X + 2, Y - 10}, {X + 10, Y + 5}};
        c.lettre_X = {X + 70, Y - 15};
        c.lettre_Y = {X - 10, Y + 70};
        c.avec_Z = true;
        c.lettre_Z = {X - 50, Y + 25};
        c.lettre_point = {X + 40, Y + 90};
        c.lettre_H = {X + 37, Y + 35};
        c.glyphe_phi_arc = true;
        c.pos_phi_arc = {X + 15, Y - 30};
        break;
    case 3:
    case 4:
        c.H = {X + 78, Y - 28};
        // The two cases share H and differ in the sign of y: 80 pixels up from Y - 28 gives Y -
        // 108, 80 down gives Y + 52. The caption goes with case 3 alone.
        c.M = n == 3 ? Point{X + 78, Y - 108} : Point{X + 78, Y + 52};
        if (n == 3) {
            c.construction = {{{X + 50, Y}, c.H, Q, O}, {c.H, c.M, {X, Y - 80}}, {O, c.H}};
            c.cercles = {{X + 51, Y}, Q, {X, Y - 80}, {X + 78, Y - 107}, c.H};
            c.remplissage_aqua = {{X, Y + 5}, {X + 20, Y - 2}};
            c.remplissage_pale = {{X + 2, Y - 10}};
            c.lettre_Y = {X - 10, Y - 80};
            c.lettre_point = {X + 85, Y - 120};
            c.legende = true;
        } else {
            c.construction = {{{X + 50, Y}, c.H, Q, O}, {c.H, c.M, {X, Y + 80}, O}, {O, c.H}};
            c.cercles = {{X + 51, Y}, Q, {X, Y + 80}, {X + 78, Y + 51}, c.H};
            c.remplissage_aqua = {{X, Y + 5}, {X + 20, Y - 2}, {X + 20, Y + 2}};
            c.remplissage_pale = {{X + 2, Y - 10}, {X + 4, Y - 2}, {X + 4, Y + 2}};
            c.lettre_Y = {X - 15, Y + 80};
            c.lettre_point = {X + 85, Y + 60};
        }
        c.trait_OH = true;
        c.arc_teta = true;
        c.fin_arc_teta = c.H;
        c.arc_phi = true;
        c.lettre_X = {X + 50, Y + 5};
        c.avec_Z = false;
        c.lettre_H = {X + 87, Y - 35};
        c.glyphe_teta_arc = true;
        c.pos_teta_arc = {X + 20, Y + 37};
        c.glyphe_phi_arc = true;
        c.pos_phi_arc = {X + 15, Y - 40};
        break;
    // Here x and z are both negative: H is at -50 + 28 = -22 horizontally and 28 pixels up. Teta
    // exceeds 180°, and the phi arc is left out.
    case 5:
        c.H = {X - 22, Y - 28};
        c.M = {X - 22, Y - 108};
        c.construction = {{{X - 50, Y}, c.H, Q, O}, {c.H, c.M, {X, Y - 80}}, {O, c.H},
                          {O, {X - 50, Y}}};
        c.cercles = {{X - 51, Y}, Q, {X, Y - 80}, {X - 22, Y - 107}, c.H};
        c.trait_OH = true;
        c.arc_teta = true;
        c.fin_arc_teta = c.H;
        c.arc_phi = false;
        c.remplissage_aqua = {{X, Y + 5}, {X + 20, Y - 2}, {X - 2, Y - 15}, {X - 5, Y - 15}};
        c.lettre_X = {X - 55, Y + 10};
        c.lettre_Y = {X + 10, Y - 90};
        c.avec_Z = true;
        c.lettre_Z = {X + 35, Y - 35};
        c.lettre_point = {X - 45, Y - 120};
        c.lettre_H = {X - 37, Y - 35};
        c.glyphe_teta_arc = true;
        c.pos_teta_arc = {X + 20, Y + 37};
        c.legende = true;
        c.superieur = true;
        break;
    // Here x and y are negative and z is positive. The caller clamps the number to 1..6, so this
    // branch receives 6 alone.
    default:   // 6
        c.H = {X - 78, Y + 28};
        c.M = {X - 78, Y + 98};
        c.construction = {{{X - 50, Y}, c.H, R}, {c.H, c.M, {X, Y + 70}}, {O, c.H},
                          {O, {X - 50, Y}}, {O, {X, Y + 70}}};
        c.cercles = {{X - 51, Y}, R, {X, Y + 70}, {X - 78, Y + 97}, c.H};
        c.trait_OH = true;
        c.arc_teta = true;
        c.fin_arc_teta = {X - 63, Y + 28};
        c.arc_phi = true;
        c.remplissage_aqua = {{X, Y + 2}, {X + 30, Y - 2}, {X + 30, Y + 2}, {X - 5, Y - 15}};
        c.remplissage_pale = {{X + 10, Y + 2}, {X + 2, Y - 2}, {X + 2, Y - 25}, {X - 2, Y + 25}};
        c.lettre_X = {X - 55, Y - 15};
        c.lettre_Y = {X + 10, Y + 65};
        c.avec_Z = false;
        c.lettre_point = {X - 65, Y + 95};
        c.lettre_H = {X - 97, Y + 25};
        c.glyphe_phi_arc = true;
        c.pos_phi_arc = {X + 20, Y + 37};
        c.glyphe_teta_arc = true;
        c.pos_teta_arc = {X - 25, Y - 30};
        c.legende = true;
        c.superieur = true;
        // The caption moves to the right because M, at (X - 78, Y + 98), occupies the default
        // place.
        c.leg_teta = {X + 5, Y + 95};
        c.leg_texte1 = {X + 15, Y + 90};
        c.leg_phi = {X + 80, Y + 95};
        c.leg_texte2 = {X + 95, Y + 90};
        break;
    }
    return c;
}

// Leaves the pen purple and dotted, so the caller must set it again before drawing solid lines.
void dessiner_construction(TCanevas &c, const Configuration &k)
{
    plume(c, clPurple, psDot);
    for (const auto &t : k.construction) {
        c.MoveTo(t.front().x, t.front().y);
        for (std::size_t i = 1; i < t.size(); ++i)
            c.LineTo(t[i].x, t[i].y);
    }
}

// With O as origin and M as letter, the text is " = ( Oy , OM )".
QString definition_phi(const QString &O, const QString &lettre)
{
    return QStringLiteral(" = ( ") + O + QStringLiteral("y , ") + O + lettre + QStringLiteral(" )");
}

} // namespace

// ---- glyphs ----

void dessiner_teta_saisie(TCanevas &c, int x, int y, TColor couleur)
{
    // Ellipse also fills its inside with the current brush, and the bar is drawn afterwards so
    // that it stays visible.
    c.Pen.Color = couleur;
    c.Ellipse(x - 3, y - 5, x + 3, y + 5);
    c.MoveTo(x - 3, y);
    c.LineTo(x + 3, y - 1);
}

void dessiner_phi_saisie(TCanevas &c, int x, int y, TColor couleur)
{
    c.Pen.Color = couleur;
    c.Arc(x - 3, y - 5, x + 4, y + 5, x + 2, y - 4, x - 3, y);
    c.MoveTo(x - 3, y - 1);
    c.LineTo(x - 3, y + 6);
    c.Arc(x - 5, y - 10, x + 5, y, x - 2, y - 7, x + 5, y - 2);
    c.MoveTo(x + 2, y - 4);
    c.LineTo(x, y - 7);
    // These two pixels are whitened last so that they overwrite whatever the strokes above left
    // there.
    c.SetPixel(x + 1, y - 6, clWhite);
    c.SetPixel(x + 1, y - 7, clWhite);
}

// ---- the angle diagram ----

void TForm2::dessiner_schema_angles(int X, int Y)
{
    // The counter outlives the call and is advanced before use, so 0 draws configuration 1 and 5
    // draws configuration 6. The clamp keeps the number valid for other values: 255 wraps to 0 and
    // gives 1, and 9 would become 10 and give 6.
    configuration_schema = std::uint8_t(configuration_schema + 1);
    const int n = std::clamp(int(configuration_schema), 1, 6);
    TCanevas &c = Image1->Canvas();
    effacer_cadre(this);

    // left(1) accepts an empty string and then yields an empty letter, where indexing the first
    // character would not be allowed.
    const QString O = lettre_origine_saisie.left(1);
    const Point o{X, Y};
    c.TextOut(X - 15, Y - 10, O);
    axe(c, o, {X + 100, Y}, {X + 96, Y - 4}, {X + 96, Y + 4});
    c.TextOut(X + 100, Y + 5, QStringLiteral("x"));
    axe(c, o, {X, Y - 100}, {X - 4, Y - 96}, {X + 4, Y - 96});
    c.TextOut(X - 15, Y - 100, QStringLiteral("y"));
    axe(c, o, {X - 50, Y + 50}, {X - 50, Y + 46}, {X - 46, Y + 50});
    c.TextOut(X - 45, Y + 50, QStringLiteral("z"));

    const Configuration k = configuration(n, X, Y);
    dessiner_construction(c, k);

    // Needed after the dotted construction; the circles, solid lines and arcs below all use this
    // pen.
    plume(c, clBlack, psSolid);
    for (const Point &p : k.cercles)
        cercle_saisie(c, p.x, p.y, 2);
    ligne(c, o, k.M);
    if (k.trait_OH)
        ligne(c, o, k.H);
    if (n == 6)
        ligne(c, o, {X + 10, Y + 18});
    // The last two points give directions from the centre, not points on the ellipse: (-47, +50)
    // is close to the z axis, and the end point is normally H.
    if (k.arc_teta)
        c.Arc(X - 40, Y - 20, X + 40, Y + 20, X - 47, Y + 50, k.fin_arc_teta.x, k.fin_arc_teta.y);
    // The same scheme for phi, between the direction of M and the upward y axis.
    if (k.arc_phi)
        c.Arc(X - 15, Y - 30, X + 15, Y + 30, k.M.x, k.M.y, X, Y - 50);
    if (n == 1) {
        // Arrowheads on the two arcs.
        ligne(c, {X + 13, Y - 12}, {X + 14, Y - 20});
        ligne(c, {X + 14, Y - 13}, {X + 8, Y - 15});
        ligne(c, {X + 17, Y + 17}, {X + 11, Y + 16});
        ligne(c, {X + 16, Y + 16}, {X + 11, Y + 22});
    }
    // A fill receives just a starting point, so its extent depends on the lines and arcs already
    // on the picture. The outlines must therefore come first, and the letters and glyphs follow so
    // that they do not bound a fill.
    for (const Point &p : k.remplissage_aqua)
        remplir_zone_saisie(c, p.x, p.y, 11, 8);
    for (const Point &p : k.remplissage_pale)
        remplir_zone_saisie(c, p.x, p.y, 21, 8);

    texte(c, k.lettre_X, QStringLiteral("X"), clRed);
    texte(c, k.lettre_Y, QStringLiteral("Y"), clRed);
    if (k.avec_Z)
        texte(c, k.lettre_Z, QStringLiteral("Z"), clRed);
    // The point's own letter is used unless the label is "?", empty or equal to the origin's
    // letter. With origin "O", a label "A" gives A, while "O" gives M, so the diagram does not
    // name two points alike.
    const QString l14 = Label14->legende();
    const bool lettre_propre = l14 != QLatin1String("?") && !l14.isEmpty() && l14 != O;
    const QString lettre = lettre_propre ? l14.left(1) : QStringLiteral("M");
    texte(c, k.lettre_point, lettre, clBlue);
    texte(c, k.lettre_H, QStringLiteral("H"), clBlue);
    if (k.glyphe_teta_arc)
        dessiner_teta_saisie(c, k.pos_teta_arc.x, k.pos_teta_arc.y, clBlue);
    if (k.glyphe_phi_arc)
        dessiner_phi_saisie(c, k.pos_phi_arc.x, k.pos_phi_arc.y, clBlue);
    if (k.legende) {
        const QString sens = k.superieur ? QStringLiteral("> 180°") : QStringLiteral("< 180°");
        dessiner_teta_saisie(c, k.leg_teta.x, k.leg_teta.y, clBlue);
        texte(c, k.leg_texte1, sens + QStringLiteral("  --->"), clBlue);
        dessiner_phi_saisie(c, k.leg_phi.x, k.leg_phi.y, clBlue);
        texte(c, k.leg_texte2, sens, clBlue);
    }
    c.Font.Color = clBlack;
    // Configuration 6 draws its dotted lines again on top of the fills. Restoring the style is
    // enough afterwards, since the next glyph sets its own pen colour.
    if (n == 6) {
        dessiner_construction(c, k);
        c.Pen.Style = psSolid;
    }

    // The definitions of the two angles.
    const int bx = n == 3 ? X - 60 : X + 90, by = Y + 60;
    // The definitions normally start at X + 50, but in configuration 3 they shift to X - 100,
    // because M at (X + 78, Y - 108) would meet them.
    dessiner_teta_saisie(c, bx - 40, by - 160, couleur_legende);
    texte(c, {bx - 30, by - 165},
          QStringLiteral(" = ( ") + O + QStringLiteral("z , ") + O + QStringLiteral("H )"),
          couleur_legende);
    // The arrows sit above the two letter pairs at fixed offsets, not measured from the text, so a
    // change of wording or font size means adjusting them.
    fleche_horizontale_saisie(c, bx - 10, by - 170, 10, couleur_legende);
    fleche_horizontale_saisie(c, bx + 15, by - 170, 10, couleur_legende);
    dessiner_phi_saisie(c, bx - 40, by - 130, couleur_legende);
    // The text is drawn with W and with M in clBtnHighlight before the real letter, at the same
    // place. The coloured version must stay last or it would be covered.
    texte(c, {bx - 30, by - 135}, definition_phi(O, QStringLiteral("W")), clBtnHighlight);
    texte(c, {bx - 30, by - 135}, definition_phi(O, QStringLiteral("M")), clBtnHighlight);
    texte(c, {bx - 30, by - 135}, definition_phi(O, lettre), couleur_legende);
    fleche_horizontale_saisie(c, bx - 10, by - 140, 10, couleur_legende);
    fleche_horizontale_saisie(c, bx + 15, by - 140, 10, couleur_legende);

    c.Font.Color = clBlue;
    // Starts the cycle again, so the next drawing is configuration 1. The test also brings any
    // larger value back into the cycle.
    if (configuration_schema >= 6)
        configuration_schema = 0;
}

// ---- the sketches ----

void TForm2::dessiner_axes_croquis(int X, int Y)
{
    // Clears the frame before drawing the axes, so a sketch must call this first and add its own
    // lines afterwards. The letters take whatever font colour the previous drawing left.
    TCanevas &c = Image1->Canvas();
    effacer_cadre(this);
    const Point o{X, Y};
    axe(c, o, {X + 100, Y}, {X + 96, Y - 4}, {X + 96, Y + 4});
    c.TextOut(X + 100, Y + 5, QStringLiteral("x"));
    axe(c, o, {X, Y - 100}, {X - 4, Y - 96}, {X + 4, Y - 96});
    c.TextOut(X - 15, Y - 100, QStringLiteral("y"));
    axe(c, o, {X - 70, Y + 70}, {X - 70, Y + 66}, {X - 66, Y + 70});
    c.TextOut(X - 65, Y + 70, QStringLiteral("z"));
}

namespace {

// The sketch of a point (vecteur null) or of a vector from the origin, in an
// oblique projection with the origin at (300, 320).
void croquis(TForm2 *f, QChar lettre_point, QChar lettre_vecteur, Extended x, Extended y,
             Extended z)
{
    // A null vector letter selects the sketch of a point; this one flag decides the origin's name,
    // the labels and the final arrow.
    const bool vecteur = !lettre_vecteur.isNull();
    // The largest absolute component sets the scale. When it is zero there is nothing to scale by,
    // and the function returns before touching the picture.
    const Extended m = std::max({std::fabs(x), std::fabs(y), std::fabs(z)});
    if (m == 0 || !std::isfinite(m))
        return;
    f->dessiner_axes_croquis(300, 320);
    TCanevas &c = f->Image1->Canvas();
    const Extended r2 = std::sqrt(2.0L);
    // The largest component always spans 70 pixels. For (100, 50, 100), xs = 70, ys = 35 and zs =
    // 70; z then moves Z about 49.5 pixels left and as many down, 70 divided by the root of 2.
    const int xs = arrondi(70 * x / m), ys = arrondi(70 * y / m), zs = arrondi(70 * z / m);
    // entier_b and entier_d are not locals: each sketch overwrites their shared values.
    entier_b = arrondi(300 - zs / r2);
    entier_d = arrondi(320 + zs / r2);
    const Point o{300, 320}, Z{entier_b, entier_d};
    const Point I{Z.x + xs, Z.y}, M{Z.x + xs, Z.y - ys};

    c.Font.Color = clBlack;
    const QString O = vecteur ? QString(lettre_point) : QStringLiteral("O");
    // The origin's letter goes on the side away from x, and is omitted when x or z is zero.
    if (x > 0 && z != 0)
        c.TextOut(285, 305, O);
    else if (x < 0 && z != 0)
        c.TextOut(315, 305, O);

    // The axes are drawn on their positive side alone, so a negative component gets a dotted
    // extension to its mark.
    plume(c, clGreen, psDot);
    if (zs < 0)
        ligne(c, o, Z);
    if (xs < 0)
        ligne(c, o, {300 + xs, 320});
    if (ys < 0)
        ligne(c, o, {300, 320 - ys});
    trajet(c, {Z, I, {300 + xs, 320}});
    ligne(c, o, M);
    if (zs != 0 && xs != 0)
        c.TextOut(I.x + 5, I.y, QStringLiteral("I"));
    trajet(c, {o, I, M, {300, 320 - ys}});

    if (!vecteur) {
        // The point's letter is dropped when the point lies on the x axis or when one of three
        // distances is under 20 pixels. On the z axis, for example, xs = ys = 0 gives the root of
        // 25 + 225, about 15.8, so no letter is written.
        auto loin = [](int dx, int dy) { return std::sqrt(Extended(dx) * dx + Extended(dy) * dy) >= 20; };
        if (!(ys == 0 && zs == 0) && loin(Z.x - 210, Z.y - ys - 250) && loin(I.x - 200, I.y - 260)
            && loin(xs + 5, ys + 15))
            c.TextOut(M.x + 15, M.y - 30, QString(lettre_point));
    }

    // The values at the precision of their integer part alone.
    auto valeur = [&](Extended v) {
        // longueur_entiere is shared state, not an argument, so the preparation must stay directly
        // before the formatting of the same value.
        preparer_affichage(v);
        return format_general(v, longueur_entiere);
    };
    c.TextOut(300 + xs + 5, 305, valeur(x));
    c.TextOut(305, 320 - ys - 15, valeur(y));
    c.TextOut(Z.x - 25, Z.y, valeur(z));

    plume(c, clBlack, psSolid);
    const bool x_nul = arrondi(x) == 0, y_nul = arrondi(y) == 0, z_nul = arrondi(z) == 0;
    if (!x_nul)
        cercle_saisie(c, 300 + xs, 320, 2);
    if (!y_nul)
        cercle_saisie(c, 300, 320 - ys, 2);
    if (!z_nul)
        cercle_saisie(c, Z.x, Z.y, 2);
    if (!z_nul && !x_nul)
        cercle_saisie(c, I.x, I.y, 2);
    // A point with z null and x or y null too already coincides with a circled mark or the origin.
    // A vector gets no circle at its end.
    if (!vecteur && (!z_nul || (!y_nul && !x_nul)))
        cercle_saisie(c, M.x, M.y, 2);

    // Drawn last so that the thick red line covers the dotted one from the origin to M.
    if (vecteur) {
        plume(c, clRed, psSolid, 2);
        c.Font.Color = clRed;
        c.TextOut(M.x + 25, M.y - 30, QString(lettre_vecteur));
        c.Font.Color = clBlack;
        ligne(c, o, M);
        if (M.x > 300) {
            if (M.y < 320)
                ligne(c, M, {M.x, M.y + 3});
            else
                ligne(c, M, {M.x, M.y - 3});
        }
        // Brings the width back to 1 for later drawing that does not set it.
        plume(c, clBlack, psSolid, 1);
    }
}

// The three numbers of the fields, when they all are numbers.
bool lire_trois(const TEdit *a, const TEdit *b, const TEdit *c, Extended &x, Extended &y,
                Extended &z)
{
    // Reading stops at the first field that is not a number, leaving the remaining outputs unset;
    // callers use x, y and z only when this returns true.
    return lire_nombre(tx(a), x) && lire_nombre(tx(b), y) && lire_nombre(tx(c), z);
}

} // namespace

void TForm2::croquis_point(QChar lettre, Extended x, Extended y, Extended z)
{
    // The null QChar is what tells the shared routine to sketch a point.
    croquis(this, lettre, QChar(), x, y, z);
}

void TForm2::croquis_vecteur(QChar lettre_point, QChar lettre_vecteur, Extended x, Extended y,
                             Extended z)
{
    croquis(this, lettre_point, lettre_vecteur, x, y, z);
}

// ---- handlers ----

void TForm2::Image1Click()
{
    effacer_cadre(this);
    // Each click moves on to the next configuration. The origin is the one the sketches use.
    dessiner_schema_angles(300, 320);
}

void TForm2::Panel1Click()
{
    Extended x, y, z;
    // pointr must be filled before its first character is taken. Nothing is cleared here, so with
    // incomplete fields the previous drawing stays on the picture.
    if (rempli(Xpt) && rempli(Ypt) && rempli(Zpt) && rempli(pointr)
        && lire_trois(Xpt, Ypt, Zpt, x, y, z))
        croquis_point(tx(pointr)[0], x, y, z);
}

namespace {
// lettres must hold one character per field, in field order. A field that starts with its own
// letter, such as X in the first one, holds a symbol instead of a value and cancels the sketch.
void croquis_composantes(TForm2 *f, TEdit *a, TEdit *b, TEdit *c, const char *lettres,
                         QChar vecteur)
{
    const TEdit *champs[3] = {a, b, c};
    for (int i = 0; i < 3; ++i)
        if (!rempli(champs[i]) || tx(champs[i]).startsWith(QLatin1Char(lettres[i])))
            return;
    Extended x, y, z;
    if (rempli(f->pointr) && lire_trois(a, b, c, x, y, z))
        f->croquis_vecteur(tx(f->pointr)[0], vecteur, x, y, z);
}
} // namespace

void TForm2::Panel3Click()
{
    // Clearing comes before the checks, so incomplete or all-zero components leave an empty frame,
    // not an older drawing.
    effacer_cadre(this);
    croquis_composantes(this, RXT, RYT, Rzt, "XYZ", QLatin1Char('F'));
}

void TForm2::panel4Click()
{
    effacer_cadre(this);
    croquis_composantes(this, Mxt, Myt, Mzt, "LMN", QLatin1Char('M'));
}

void TForm2::FormMouseDown(TBoutonSouris bouton)
{
    if (bouton != TBoutonSouris::mbRight)
        return;
    // The gear panels are hidden before the picker's panel is shown and raised, so they do not
    // remain open together; the models are drawn once the panel is up.
    panel6->hide();
    Panel11->hide();
    Panel5->show();
    Panel5->raise();
    dessiner_modeles();
}

void TForm2::brancher_croquis()
{
    Image1->OnClick = [this] { Image1Click(); };
    Panel1->OnClick = [this] { Panel1Click(); };
    Panel3->OnClick = [this] { Panel3Click(); };
    panel4->OnClick = [this] { panel4Click(); };
    // The picture has its own mouse handler besides the window's, so a right click on either opens
    // the picker.
    Image1->OnMouseDown = [this](TBoutonSouris b, Qt::KeyboardModifiers, int, int) {
        FormMouseDown(b);
    };
    OnMouseDown = [this](TBoutonSouris b, Qt::KeyboardModifiers, int, int) { FormMouseDown(b); };
}
