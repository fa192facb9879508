// The picker's drawing sequence and its three joint pages: each cell with its
// local frame, sketch, wrench matrix and point letter.
#include "pages_modeles.h"

#include "joints/croquis_liaisons.h"
#include "joints/modeles.h"
#include "joints/primitives.h"

#include "editor/Unit2.h"
#include "plateforme/champs.h"

using namespace champs;

// An empty field gives an empty string here, not "O". The frames and the header turn it into "O"
// through lettre_affichee, while nom_inconnue appends it as it stands, so an unknown then reads
// "X" alone.
QString lettre_point_modeles(const TForm2 &f) { return tx(f.localisation).left(1); }

void entete_modeles(TCanevas &c, int hx, int hy, const QString &lettre)
{
    police_modeles(c, "MS Sans Serif", 8, clRed);
    // The letter that follows stands 220 pixels on: the text keeps the
    // 5 pixels a character of the old face.
    c.Font.Height = 10;
    c.TextOut(hx, hy, QStringLiteral("Composantes exprimées dans le repère local ( "));
    c.Font.Height = 0;
    texte_lettre(c, hx + 220, hy, lettre_affichee(lettre_dessinee), lettre_affichee(lettre), clRed);
    police_modeles(c, "MS Serif", 8, clRed);
    const struct {
        const char *lettre;
        int dx, dxi, dyi;
    } base[] = {{"x", 230, 235, 6}, {"y", 240, 245, 5}, {"z", 250, 255, 6}};
    for (const auto &b : base) {
        c.Font.Size = 8;
        c.TextOut(hx + b.dx, hy, QString::fromLatin1(b.lettre));
        c.Font.Size = 6;
        c.TextOut(hx + b.dxi, hy + b.dyi, QStringLiteral("i"));
    }
    c.Font.Size = 8;
    // The arrows repeat the dx of the table, 230, 240 and 250: a base letter moved there needs
    // this step changed as well.
    for (int k = 0; k < 3; ++k)
        fleche_modeles(c, hx + 230 + 10 * k, hy, 5, clRed);
    police_modeles(c, "MS Sans Serif", 8, clRed);
    c.TextOut(hx + 263, hy, QStringLiteral(")"));
}

void lignes_de_partage(TCanevas &c, int page, int largeur, int hauteur)
{
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    c.Pen.Width = 1;
    trait_modeles(c, 350, 15, 350, hauteur);
    // On page 0 the horizontal line stops at the vertical one, so the right half stays one tall
    // cell; the other pages are cut into four.
    trait_modeles(c, 0, 190, page == 0 ? 350 : largeur, 190);
}

namespace {

// The order carries meaning: an index i below 3 is a force and i + 3 the moment about the same
// axis. matrice and relation_helicoidale both rely on it.
const char lettres_composantes[] = "XYZLMN";

QString nom_inconnue(int i, const QString &lettre)
{
    return QString(QLatin1Char(lettres_composantes[i])) + lettre;
}

void matrice(TCanevas &c, const CelluleModele &cell, const QString &lettre)
{
    accolades_matrice(c, cell.mx, cell.my, 18, cell.largeur, cell.largeur == 48 ? 9 : 0);
    texte_lettre(c, cell.mx - 12, cell.my + 40, lettre_affichee(lettre_dessinee),
                 lettre_affichee(lettre), clBlue);
    for (int i = 0; i < 6; ++i) {
        // Two columns of three rows: i = 4, the M unknown, lands at mx + 28, my + 15, on the row
        // of Y at mx + 8.
        const int x = cell.mx + (i < 3 ? 8 : 28);
        const int y = cell.my + 15 * (i % 3);
        if (cell.composantes[i] == '0') {
            c.Font.Color = clBlue;
            c.TextOut(x, y, QStringLiteral("0"));
            continue;
        }
        // A null list makes all the unknowns red; otherwise just those it names, so "XL" paints X
        // and L red and the rest blue.
        const bool rouge =
            !cell.rouges || QByteArray(cell.rouges).contains(lettres_composantes[i]);
        texte_lettre(c, x, y, nom_inconnue(i, lettre_dessinee), nom_inconnue(i, lettre),
                     rouge ? clRed : clBlue);
    }
}

// "XA = K.LA": the axial force and moment of a helical slide are bound.
QString relation_helicoidale(const CelluleModele &cell, const QString &lettre)
{
    // axe must be 0, 1 or 2, since i + 3 also indexes the six letters. With axe = 1 and the letter
    // A the text is "YA = K.MA".
    const int i = cell.axe;
    return nom_inconnue(i, lettre) + QStringLiteral(" = K.") + nom_inconnue(i + 3, lettre);
}

void dessiner_cellule(TCanevas &c, const CelluleModele &cell, const QString &lettre)
{
    repere_local(c, cell.origine.x(), cell.origine.y(), lettre);
    // The sketch starts with the black solid pen that repere_local leaves.
    dessiner_croquis(c, cell);
    matrice(c, cell, lettre);
    // isNull holds for the point (0, 0), which therefore stands for a cell without a relation.
    if (!cell.avec.isNull()) {
        police_modeles(c, "MS Sans Serif", 8, clFuchsia);
        c.TextOut(cell.avec.x(), cell.avec.y(), QStringLiteral("Avec"));
        texte_lettre(c, cell.avec.x(), cell.avec.y() + 15, relation_helicoidale(cell, lettre_dessinee),
                     relation_helicoidale(cell, lettre), clFuchsia);
    }
}

} // namespace

void dessiner_page_liaisons(TCanevas &c, int page, const QString &lettre)
{
    for (const TitreModele &t : titres_modeles())
        if (t.page == page) {
            police_modeles(c, "MS Sans Serif", 10, clBlue, fsUnderline);
            c.TextOut(t.x, t.y, QString::fromUtf8(t.texte));
        }
    for (const CelluleModele &cell : cellules_modeles())
        if (cell.page == page)
            dessiner_cellule(c, cell, lettre);
}

void TForm2::dessiner_modeles()
{
    if (Panel5->isVisible()) {
        // The size comes first, since lignes_de_partage is given the panel's width and height.
        Panel5->setGeometry(5, 300, 730, 385);
        Button1->move(Panel5->width() - 95, 5);
        TCanevas &c = Image2->Canvas();
        const QString lettre = lettre_point_modeles(*this);
        const int page = page_modele;
        if (page < 3) {
            entete_modeles(c, 170, 2, lettre);
            lignes_de_partage(c, page, Panel5->width(), Panel5->height());
            dessiner_page_liaisons(c, page, lettre);
            if (page == 0) {
                Label52->move(10, 360);
                Label52->show();
            }
            cacher_controles_frottement(*this);
        } else {
            entete_modeles(c, 370, 360, lettre);
            // Each pass here empties both fields and zeroes the stored angle and coefficient, so a
            // redraw of this page drops what was typed.
            preparer_controles_frottement(*this);
            lignes_de_partage(c, page, Panel5->width(), Panel5->height());
            dessiner_page_frottement(c, lettre);
        }
    }
    // Set after the drawing: texte_lettre needs the previous letter to write over it, and with the
    // new one stored first the old text would show through.
    lettre_dessinee = lettre_point_modeles(*this);
}
