/*
 * Lays out the printed report as a run of optional blocks that share one cursor and draw on the
 * same canvas. The entry point sets that cursor from the page size and the two print units, runs
 * the heading, the actions, the matrices and the equations in this order, then finds where the
 * table of norms and the picture fit. Options, units and study values come from shared globals,
 * while hints, captions and the image come through the window interface. The equations and the
 * table do not report their height, so estimates reserve their room and decide on a second page.
 */
#include "report/rapport.h"

#include "plateforme/arrondi.h"
#include "statics/equations.h"
#include "statics/inconnues.h"
#include "study/composantes.h"
#include "study/variables.h"

#include <QStringList>
#include <algorithm>

namespace {

// The page being laid out: the canvas, the two units, the cursor and the
// right edge that the numbers and figures stay left of (the left margin
// again, 2·H from the sheet's edge).
struct Page {
    TCanevasImpression &c;
    int H, V;
    int x, y;
    int droite;

    // Sets size, style and colour together. Code that calls taille or style alone inherits the
    // other two from whatever was drawn last, so the order of the calls matters.
    void police(int taille, int style, TColor couleur)
    {
        c.Font.Size = taille;
        c.Font.Style = style;
        c.Font.Color = couleur;
    }
    void taille(int t) { c.Font.Size = t; }
    void style(int s) { c.Font.Style = s; }
    void trait(int x1, int y1, int x2, int y2)
    {
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    }
};

// A brace of half-height h at (xb, y), its notch (a, b) pointing left for a
// left brace, right for a right one, and its two hooks.
void accolade(TCanevasImpression &c, int xb, int y, int h, int a, int b, bool gauche)
{
    // The height is 2·h + 2·b: a stem, the notch, a second stem. With y = 100, h = 50 and b = 3
    // the notch leaves the stem at 150, has its tip at 153, comes back at 156, and the brace ends
    // at 206.
    c.MoveTo(xb, y);
    c.LineTo(xb, y + h);
    c.LineTo(gauche ? xb - a : xb + a, y + h + b);
    c.LineTo(xb, y + h + 2 * b);
    c.LineTo(xb, y + 2 * h + 2 * b);
    const int yb = y + 2 * h + 4;
    if (gauche) {
        c.Arc(xb, y - 4, xb + 9, y + 5, xb + 4, y - 5, xb - 1, y + 1);
        c.Arc(xb, yb - 4, xb + 9, yb + 5, xb - 1, yb, xb + 5, yb + 4);
    } else {
        c.Arc(xb - 8, y - 4, xb + 1, y + 5, xb, y, xb - 5, y - 4);
        c.Arc(xb - 8, yb - 4, xb + 1, yb + 5, xb - 4, yb + 3, xb, yb - 1);
    }
}

// Moves the cursor down a line, then about two more after each line printed; an empty name, aim or
// system takes no room. Characters count as one column H each and are not measured, so the place
// of the class follows from the length of the name.
void entete(Page &p, const QString &date)
{
    TCanevasImpression &c = p.c;
    const int H = p.H, V = p.V, x = p.x;
    p.y += V;
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    p.style(fsBold | fsItalic);
    c.TextOut(2 * H, p.y, numero_tp);
    p.style(0);
    c.TextOut(40 * H, p.y, date);
    p.y += 2 * V;
    if (!nom_eleve.isEmpty()) {
        const int ln = int(nom_eleve.size());
        // A name of 10 characters and a class of 3 give a frame of 32·H: the class starts at 28·H
        // and takes 3, which leaves one column before the right edge.
        const int w = classe.isEmpty() ? (ln + 7) * H : (ln + int(classe.size()) + 19) * H;
        c.Rectangle(x, p.y, x + w, p.y + arrondi(1.5 * V));
        p.y += arrondi(0.35 * V);
        p.style(fsBold);
        c.TextOut(x + H, p.y, QStringLiteral("Nom :"));
        p.style(0);
        c.TextOut(x + 7 * H, p.y, nom_eleve);
        p.style(fsBold);
        c.TextOut(x + 10 * H + ln * H, p.y, QStringLiteral("Classe :"));
        p.style(0);
        c.TextOut(x + 18 * H + ln * H, p.y, classe);
        p.y += 2 * V;
    }
    const std::pair<QString, QString> lignes[] = {
        {QStringLiteral("Ojectif de l'isolement :"), objectif_isolement},
        {QStringLiteral("Système matériel isolé :"), systeme_isole},
    };
    for (const auto &[titre, texte] : lignes) {
        if (texte.isEmpty())
            continue;
        p.style(fsBold);
        c.TextOut(x + H, p.y, titre);
        p.style(0);
        c.TextOut(x + 23 * H, p.y, texte);
        p.y += 2 * V;
    }
}

void bloc_bilan(Page &p, FenetreRapport &f)
{
    TCanevasImpression &c = p.c;
    const int H = p.H, V = p.V;
    p.police(10, fsItalic, c.Font.Color);
    c.TextOut(2 * H, p.y, f.legende_bilan());
    p.style(0);
    if (option_composantes) {
        p.y += arrondi(1.5 * V);
        c.TextOut(p.x + 5 * H, p.y,
                  QStringLiteral("Les unités utilisées sont : le ") + unite_longueur
                      + QStringLiteral(" pour les distances ,"));
        p.y += V;
        c.TextOut(p.x + 24 * H, p.y,
                  QStringLiteral("le ") + unite_force + QStringLiteral(" pour les composantes de la résultante ,"));
        p.y += V;
        c.TextOut(p.x + 24 * H, p.y,
                  QStringLiteral("le ") + unite_force + QLatin1Char('.') + unite_longueur
                      + QStringLiteral(" pour les composantes des moments."));
    }
    const int n = nombre_actions_etude();
    if (n >= 1)
        p.y += 2 * V;
    for (int k = 1; k <= n; ++k) {
        // The compact symbol's Hint: the two letters, then the two solids
        // that its Tag cuts apart.
        const QString hint = f.hint_bilan(k);
        // The Tag is the index in the Hint where the second solid begins: "ABsolbati" with 5 gives
        // d = "sol" and s = "bati". The lower bound keeps tag - 2 from going negative, since mid
        // takes a length of -1 as the whole rest; a Hint shorter than 2 gives two empty names.
        const int tag = std::clamp(f.tag_bilan(k), 2, int(std::max<qsizetype>(hint.size(), 2)));
        const QString application = hint.mid(0, 1), reduction = hint.mid(1, 1);
        QString d = hint.mid(2, tag - 2), s = hint.mid(tag);
        const QString point = QStringLiteral("définie au point  ") + reduction + QStringLiteral(" ( ")
                              + textes_action[k][grx] + QStringLiteral(" , ") + textes_action[k][gry]
                              + QStringLiteral(" , ") + textes_action[k][grz] + QStringLiteral(" )");
        const int x = 2 * H, h = arrondi(V / 2.0);
        // The point's coordinates stay on the sheet: the names give way.
        p.police(10, 0, clBlack);
        // The width left for both names if the point's text is to end at the right edge. TextWidth
        // measures with the current font, so size 10 has to be selected before. With H = 25, a
        // place of 510 allows 20 characters; a negative place becomes -1, which couper_noms raises
        // to its minimum.
        const int place = p.droite - (x + arrondi(4.5 * H) + 2 * H) - c.TextWidth(point);
        couper_noms(d, s, place >= 0 ? place / H : -1);
        const int ld = int(d.size()), ls = int(s.size());
        const int w = (ld + ls + 6) * H;
        accolade(c, x, p.y, h, 4, 3, true);
        accolade(c, x + w, p.y, h, 3, 2, false);
        p.police(14, 0, clBlack);
        c.TextOut(x + H, p.y - arrondi(V / 6.0), application);
        p.police(8, 0, clBlue);
        c.TextOut(x + arrondi(3.5 * H), p.y + arrondi(V / 6.0), d);
        c.TextOut(x + arrondi(3.5 * H) + arrondi((ld + 1.9) * H), p.y + arrondi(V / 6.0), s);
        p.police(10, 0, clBlack);
        c.TextOut(x + arrondi(4.5 * H) + (ld + ls + 2) * H, p.y, point);
        const int xa = x + arrondi(3.5 * H) + H + arrondi(ld * H / 1.4);
        // The cursor itself goes down to the arrow's line, then two lines further, so an action
        // takes V/1.8 + 2·V: 102 pixels with V = 40.
        p.y += arrondi(V / 1.8);
        const int pointe = xa + arrondi(1.8 * H), b = arrondi(V / 5.0);
        p.trait(xa, p.y, pointe, p.y);
        p.trait(pointe, p.y, pointe - b, p.y - b);
        p.trait(pointe, p.y, pointe - b, p.y + b);
        p.y += 2 * V;
    }
}

// Matrices go three to a row: p.x carries from one to the next and returns to the left at actions
// 4, 7 and 10. The angles follow underneath, teta before phi. With no action, only the legend is
// printed.
void bloc_composantes(Page &p, FenetreRapport &f)
{
    TCanevasImpression &c = p.c;
    const int H = p.H, V = p.V;
    const int n = nombre_actions_etude();
    p.taille(10);
    p.x = 2 * H;
    p.style(fsItalic);
    c.TextOut(p.x, p.y, f.legende_composantes());
    p.style(0);
    p.y += 2 * V;
    for (int k = 1; k <= n; ++k) {
        if (k == 4 || k == 7 || k == 10) {
            p.x = 2 * H;
            p.y += 5 * V;
        }
        p.police(10, 0, c.Font.Color);
        // The matrix symbol's Hint: X/Y/Z/L/M/N, then the point letter.
        const QString hint = f.hint_composantes(k);
        const QString lettre = hint.right(1);
        // The cells are read by fixed index, 0 to 5, so a Hint with too few parts is filled up
        // with empty ones.
        QStringList t = hint.left(hint.size() - 1).split(QLatin1Char('/'));
        while (t.size() < 6)
            t << QString();
        const int r = int(std::max({t[0].size(), t[1].size(), t[2].size()}));
        const int m = int(std::max({t[3].size(), t[4].size(), t[5].size()}));
        // Each column is as wide as its longest text. r = 5 and m = 3 give 12 columns: the first
        // text at 1, the second at 8, and one column free before the right brace.
        const int x = p.x, y = p.y, w = (r + m + 4) * H, h = arrondi(1.25 * V);
        accolade(c, x, y, h, 4, 3, true);
        accolade(c, x + w, y, h, 4, 3, false);
        for (int i = 0; i < 6; ++i) {
            // The cast needs grX and the five values after it to follow the order of the cells: X,
            // Y, Z, then L, M, N.
            c.Font.Color = texte_inconnu(t[i], TGrandeur(grX + i)) ? clRed : clBlue;
            const int xi = i < 3 ? x + H : x + 3 * H + r * H;
            c.TextOut(xi, y + (i % 3) * V, t[i]);
        }
        p.police(8, 0, clBlue);
        c.TextOut(x - arrondi(1.25 * H), y + 2 * h, lettre);
        c.TextOut(x + w + arrondi(H / 2.0), y + 2 * h - 2, QStringLiteral("x,y,z"));
        c.Pen.Color = clBlack;
        const int pas = arrondi(0.92 * H);
        for (int i = 0; i < 3; ++i) {
            const int xk = x + i * pas + w;
            p.trait(xk + arrondi(H / 2.0), y + 2 * h - 1, xk + H, y + 2 * h - 1);
            p.trait(xk + H, y + 2 * h - 1, xk + H - 2, y + 2 * h - 3);
            p.trait(xk + H, y + 2 * h - 1, xk + H - 2, y + 2 * h + 1);
        }
        p.x = x + 3 * pas + w + arrondi(4.5 * H);
    }
    p.y += 3 * V;

    // The angles given for unknown resultant components.
    p.x = 2 * H;
    p.taille(10);
    bool titre = false;
    // Draws one angle at the cursor: its sign, the point's letter in small type, then the value.
    // The title waits for the first angle, so a study without any gets neither title nor gap.
    auto element = [&](int k, const QString &angle, bool teta) {
        if (!titre) {
            titre = true;
            p.y += V;
            p.police(10, fsItalic, clBlack);
            c.TextOut(p.x, p.y, QStringLiteral("Données complémentaires utiles"));
            p.style(0);
            p.y += 2 * V;
        }
        const int x = p.x, y = p.y;
        if (teta) {
            c.Ellipse(x - 10, y - 15, x + 10, y + 15);
            p.trait(x - 10, y, x + 10, y);
        } else {
            c.Ellipse(x - 8, y - 10, x + 8, y + 10);
            p.trait(x - 8, y, x - 8, y + 24);
            c.Arc(x - 16, y - 20, x + 5, y + 8, x - 18, y - 12, x - 2, y + 5);
        }
        p.taille(8);
        c.TextOut(x + (teta ? 12 : 10), y, lettre_point_reduction[k]);
        p.taille(10);
        c.TextOut(x + 10 + H, y - 10, QStringLiteral(" = ") + angle + QStringLiteral("° ;"));
        p.x += 8 * H + int(angle.size()) * H;
        // Tested after the drawing: an angle that starts before 80·H stays whole on its line, and
        // the next one wraps.
        if (p.x > 80 * H) {
            p.y += V;
            p.x = 2 * H;
        }
    };
    // teta directs both X and Z, so either one unknown is enough and the angle is printed once for
    // the two; phi goes with Y alone.
    for (int k = 1; k <= n; ++k)
        if ((inconnue_X[k] || inconnue_Z[k]) && !textes_action[k][grTetaR].isEmpty())
            element(k, textes_action[k][grTetaR], true);
    for (int k = 1; k <= n; ++k)
        if (inconnue_Y[k] && !textes_action[k][grPhiR].isEmpty())
            element(k, textes_action[k][grPhiR], false);
}

// True when it printed something.
bool bloc_equations(Page &p, FenetreRapport &f)
{
    const int H = p.H, V = p.V;
    p.y += 2 * V;
    if (!equations_a_imprimer())
        return false;
    p.taille(10);
    p.x = 2 * H;
    const QString titre = titre_equations();
    f.titre_equations(titre);
    p.style(fsItalic);
    p.c.TextOut(p.x, p.y, titre);
    p.style(0);
    // p.y is passed by value, so the cursor stays on the heading line; the 14·V of place_au_dessus
    // are what carries the next block past the equations.
    imprimer_equations(p.c, 2 * H, p.y, H, V);
    return true;
}

// The room the report keeps for the equations, or for the matrices when the
// equations are not printed.
int place_au_dessus(int V)
{
    if (option_equations)
        return 14 * V;
    if (!option_composantes)
        return 0;
    // The room is 4·V up to 3 actions, 12·V for 4 to 6, 20·V for 7 to 9 and 28·V from 10 on: 8·V
    // more for each further row of matrices.
    const double tiers = nombre_actions_etude() / 3.0;
    int place = 4 * V;
    if (tiers > 3)
        place += 24 * V;
    else if (tiers > 2)
        place += 16 * V;
    else if (tiers > 1)
        place += 8 * V;
    return place;
}

// The room kept under the top of the table of norms: a line per action and
// four more, or down to its bottom line when its rows reach lower (from six
// actions on), so that nothing below covers them.
int place_normes(int V)
{
    const int n = nombre_actions_etude();
    // With V = 40, five actions give 360 on both sides; six give 400 against 420, and the second
    // takes over.
    return std::max((n + 4) * V, arrondi(1.5 * (n + 1) * V));
}

} // namespace

void couper_noms(QString &dequoi, QString &surquoi, int n)
{
    // At least one character for each name, enough for its "…"; this also keeps the loop below
    // from driving a length under 0.
    n = std::max(n, 2);
    int ld = int(dequoi.size()), ls = int(surquoi.size());
    if (ld + ls <= n)
        return;
    // Only the lengths shrink here, the first name giving way on a tie: 10 and 4 with n = 10 end
    // at 6 and 4.
    while (ld + ls > n)
        (ld >= ls ? ld : ls) -= 1;
    auto couper = [](QString &nom, int l) {
        if (l >= nom.size())
            return;
        // The "…" takes one of the l places. Spaces left before it go too, so the result may be
        // shorter than l but not longer.
        nom.truncate(std::max(l - 1, 0));
        while (nom.endsWith(QLatin1Char(' ')))
            nom.chop(1);
        nom += QChar(0x2026);
    };
    couper(dequoi, ld);
    couper(surquoi, ls);
}

bool equations_a_imprimer()
{
    // Has to run first: nb_inconnues is read just below and must match the current study.
    compter_inconnues();
    // Solved values kept out of equilibrium print their sums that are not 0.
    return nb_actions > 1 && (nb_inconnues != 0 || sommes_connues_non_nulles());
}

void imprimer_rapport(imprimante::TImprimante &imprimante, FenetreRapport &f, const QString &date)
{
    TCanevasImpression &c = imprimante.Canvas();
    const int H = facteur_horizontal, V = facteur_vertical;
    const int largeur = imprimante.PageWidth(), hauteur = imprimante.PageHeight();
    Page p{c, H, V, 2 * H, 2 * V, largeur - 2 * H};
    c.Font.Name = QStringLiteral("MS Serif");
    p.police(10, 0, clBlack);
    bool table_page_2 = false, page_2 = false;
    // Whether the first page holds anything: a second page after a blank one
    // is the report's first.
    bool page_1_tenue = option_intitule || option_bilan || option_composantes;

    if (option_intitule)
        entete(p, date);
    if (option_bilan)
        bloc_bilan(p, f);
    if (option_composantes)
        bloc_composantes(p, f);
    if (option_equations && bloc_equations(p, f))
        page_1_tenue = true;
    // A table is drawn after the picture of its page: the figure beside it
    // reaches lower than the room kept for the table, over the picture's
    // blank top.
    int haut_table = -1;
    if (option_normes) {
        p.y += place_au_dessus(V);
        p.x = 2 * H;
        // A table that would pass nine tenths of the height goes to page two and takes the picture
        // with it; otherwise only its top is noted, and it is drawn later.
        if (p.y + place_normes(V) > arrondi(0.9 * hauteur))
            table_page_2 = page_2 = true;
        else
            haut_table = p.y;
    }
    // The picture, stretched to 65 % of the page width, 10 % from its left edge.
    auto image = [&](const QImage &vue) {
        // p is captured by reference, so the same lambda serves both pages at the cursor of the
        // moment. A page 2400 wide gives a picture from 240 to 1800, 1140 high. QRect counts its
        // second corner as inside, hence the - 1.
        const int gauche = arrondi(largeur / 10.0), droite = arrondi(600.0 * largeur / 800);
        const int bas = arrondi(380.0 * largeur / 800 + p.y);
        c.StretchDraw(QRect(QPoint(gauche, p.y), QPoint(droite - 1, bas - 1)), vue);
    };
    QImage vue;
    if (option_graphique) {
        vue = f.image_vue();
        // Steps over the table, or over the equations or matrices when no table was asked for,
        // since that room has not been added yet.
        p.y += option_normes ? place_normes(V) : place_au_dessus(V);
        if (!table_page_2) {
            if (arrondi(380.0 * largeur / 800 + p.y) > arrondi(0.9 * hauteur))
                page_2 = true;
            else {
                image(vue);
                page_1_tenue = true;
            }
        }
    }
    if (haut_table >= 0) {
        imprimer_normes(c, 2 * H, haut_table, H, V, p.droite);
        page_1_tenue = true;
    }
    // From here on, a requested picture has not been drawn yet: either the table took it along or
    // it did not fit itself.
    if (!page_2)
        return;
    // The same document goes on to its second page.
    if (page_1_tenue)
        imprimante.NewPage();
    p.y = arrondi(hauteur / 20.0);
    // Kept before the cursor moves on, because the table is drawn last but sits above the picture.
    haut_table = p.y;
    if (table_page_2)
        p.y += place_normes(V);
    if (option_graphique)
        image(vue);
    if (table_page_2)
        imprimer_normes(c, 2 * H, haut_table, H, V, p.droite);
}
