// The study on the main window: the two rows of symbols, the menus that
// follow the study, the all-zero question, the bubbles, and the small drawing
// routines of the drawing area.
#include "Unit1.h"

#include "disposition_symboles.h"

#include "editor/Unit2.h"
#include "plateforme/remplissage.h"
#include "statics/outils.h"
#include "study/affichage.h"
#include "study/fichiers.h"
#include "study/variables.h"

#include <algorithm>
#include <cmath>

namespace {

// Lays the study out as two rows of symbols and keeps the menus, bubbles and zero question in step
// with it. A full redisplay runs through afficher_etude, which places the symbols before it
// searches for an all-zero action. Placement packs each symbol's data into its hint and Tag, and
// the hover bubbles read them back, so both sides must agree on the layout. Symbols and actions
// are counted from 1. The small drawing routines at the end work on the canvas of Image1 and share
// its pen.
constexpr int longueur_solide = 40;
const TGrandeur composantes[6] = {grX, grY, grZ, grL, grM, grN};

// A letter of a symbol's Hint: its first character, a blank when empty, so
// that the Hint's layout holds whatever a study file gave.
QString lettre_hint(const QString &l)
{
    // The blank keeps one position per letter: without it an empty letter would shift everything
    // after it in the hint.
    return l.isEmpty() ? QStringLiteral(" ") : l.left(1);
}

// Measures the displayed texts, not the values, because the symbol's width depends on what is
// written in it.
int plus_longue(int s, TGrandeur a, TGrandeur b, TGrandeur c)
{
    return int(std::max({textes_action[s][a].size(), textes_action[s][b].size(), textes_action[s][c].size()}));
}

} // namespace

QString TForm1::hint_bilan(int k)
{
    return lettre_hint(lettre_localisation[k]) + lettre_hint(lettre_point_reduction[k])
           + nom_dequoi[k].left(longueur_solide) + nom_surquoi[k].left(longueur_solide);
}

// Position in the hint where the second name starts: two letters come first, then the cut first
// name. With "sol" it is 2 + 3 = 5. The cut must be the same as in hint_bilan, or the split falls
// in the wrong place.
int TForm1::tag_bilan(int k)
{
    return 2 + int(nom_dequoi[k].left(longueur_solide).size());
}

QString TForm1::hint_composantes(int k)
{
    QStringList t;
    for (TGrandeur g : composantes)
        t << textes_action[k][g];
    // The letter follows the last component with no slash: six texts ending in N and the letter A
    // give ".../NA".
    return t.join(QLatin1Char('/')) + lettre_hint(lettre_point_reduction[k]);
}

// Looks at the characters only, not at their order, which is enough to tell a written value from
// an unknown's name such as "X".
bool TForm1::est_un_nombre(const QString &t)
{
    // The loop alone would accept an empty text.
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (!((c >= u'0' && c <= u'9') || c == u',' || c == u'.' || c == u'-'))
            return false;
    return true;
}

void TForm1::afficher_etude()
{
    // 1.
    ecrire_memo();
    // 2. The last action at the origin names it; with none it is O again: a
    // letter left by a point that was moved or abandoned names no origin.
    lettre_origine = lettre_origine_etude();
    // 3, 4.
    placer_symboles();
    // 5.
    int connues = 0;
    // An action counts as known only when none of its six components is an unknown; one unknown is
    // enough to leave it out.
    for (int k = 1; k <= nb_actions; ++k)
        if (!inconnue_X[k] && !inconnue_Y[k] && !inconnue_Z[k] && !inconnue_L[k] && !inconnue_M[k] && !inconnue_N[k])
            ++connues;
    Regrouper1->set_enabled(connues >= 2);
    for (TElementMenu *m : {Modifieruneaction1, Changer1, Imprimer1, Visualiser1})
        m->set_enabled(nb_actions >= 1);
    PFS->set_enabled(nb_actions >= 2);
    Rsolution1->set_enabled(nb_actions >= 2);
    // 6.
    verifier_action_nulle();
}

void TForm1::placer_symboles()
{
    // 3. The moved action's symbol, when shown, is laid out again below.
    transport_a_replacer_ = symboles_composantes[11]->isVisible();
    // Hiding makes isVisible false, so the flag above has to be read first. All twelve slots are
    // hidden, not just nb_actions, since the study may have shrunk.
    for (int k = 1; k <= 12; ++k) {
        symboles_bilan[k]->hide();
        symboles_composantes[k]->hide();
    }
    // 4. Each redisplay starts on a clean drawing area, cleared once for all
    // the symbols (nothing is drawn on it between one symbol and the next).
    if (nb_actions >= 1)
        effacer_dessin();
    for (int k = 1; k <= nb_actions; ++k)
        placer_symbole_bilan(k);
    // A second loop is needed: the lower row starts under the last symbol of the upper row, whose
    // place is known only once the first loop has ended.
    for (int k = 1; k <= nb_actions; ++k)
        placer_symbole_composantes(k);
    // The flag holds for this pass only.
    transport_a_replacer_ = false;
}

void TForm1::redessiner_symboles()
{
    // While a rescaling waits the symbols stay hidden: its "Valider" redraws.
    if (echelle_attendue() || nb_actions == 0)
        return;
    // Only the symbols are placed again; the memo, the menus and the zero question are left alone,
    // unlike in afficher_etude.
    placer_symboles();
}

// Call in increasing k: each symbol takes its place from the one before it.
void TForm1::placer_symbole_bilan(int k)
{
    Tkinovar1 *s = symboles_bilan[k];
    Label2->set_legende(QStringLiteral("Le système matériel proposé est sollicité par ")
                        + (nb_actions == 1 ? QStringLiteral("une seule action mécanique")
                                           : QString::number(nb_actions) + QStringLiteral(" actions mécaniques")));
    Label2->move(20, 8);
    Label2->show();
    s->set_hint(hint_bilan(k));
    s->Tag = tag_bilan(k);
    // Five pixels per character plus 80 fixed: "sol" and "table" give 5 * 8 + 80 = 120.
    const int largeur = 5 * int(nom_dequoi[k].left(longueur_solide).size() + nom_surquoi[k].left(longueur_solide).size())
                        + 80;
    s->resize(largeur, s->height());
    if (k == 1) {
        s->move(5, 25);
    } else {
        const Tkinovar1 *p = symboles_bilan[k - 1];
        const int gauche = p->x() + p->width() + 5;
        if (gauche + s->width() + 5 < x() + width())
            s->move(gauche, p->y());
        else
            s->move(5, p->y() + 30);   // a new row
    }
    s->show();
    // The label goes under the last row, so only the last symbol can place it. With that row at y
    // = 55 it lands at 95, and the lower symbols start at 120.
    if (k == nb_actions) {
        Label32->move(20, s->y() + 40);
        Label32->show();
    }
}

void TForm1::placer_symbole_composantes(int k)
{
    Tkinovar2 *m = symboles_composantes[k];
    m->Tag = k;
    // These widths are members and keep their last values after the call; the moved action below
    // overwrites them with its own.
    largeur_R = plus_longue(k, grX, grY, grZ);
    largeur_M = plus_longue(k, grL, grM, grN);
    m->resize(6 * (largeur_R + largeur_M) + 78, m->height());
    m->set_hint(hint_composantes(k));
    if (k == 1) {
        m->move(5, symboles_bilan[nb_actions]->y() + 65);
    } else {
        const Tkinovar2 *p = symboles_composantes[k - 1];
        const int gauche = p->x() + p->width() + 15;
        if (gauche + m->width() + 15 >= x() + width())
            m->move(5, p->y() + 65);   // a new row
        else
            m->move(gauche, p->y());
    }
    m->show();

    // The action moved to a new reduction point, shown between the two panels.
    Tkinovar2 *t = symboles_composantes[emplacement_transport];
    // Done once, after the last action. The flag stands in for visibility when placer_symboles has
    // just hidden the symbol.
    if (k != nb_actions || !(t->isVisible() || transport_a_replacer_))
        return;
    t->hide();
    const int s = emplacement_transport;
    // Must precede set_hint, since hint_composantes reads this letter.
    lettre_point_reduction[s] = lettre_nouveau_point;
    for (TGrandeur g : {grx, gry, grz, grOM, grTeta, grPhi, grNormeR, grTetaR, grPhiR, grNormeM, grTetaM, grPhiM})
        textes_action[s][g] = afficher_valeur(valeurs_action[s][g]).left(longueur_texte);
    // Only numeric texts are rewritten from the values; the name of an unknown stays as it is.
    for (TGrandeur g : composantes)
        if (est_un_nombre(textes_action[s][g]))
            textes_action[s][g] = afficher_valeur(valeurs_action[s][g]).left(longueur_texte);
    t->Tag = emplacement_transport;
    largeur_R = plus_longue(s, grX, grY, grZ);
    largeur_M = plus_longue(s, grL, grM, grN);
    t->resize(7 * (largeur_R + largeur_M) + 78, t->height());
    t->set_hint(hint_composantes(s));
    const int r = Panel3->x() + Panel3->width();
    // Centres the symbol in the gap between the panels: with r = 220, Panel4 at 485 and a width of
    // 127, the left edge is 220 + (485 - 220 - 127) / 2 = 289. The absolute value keeps the result
    // from being negative.
    t->move(std::abs(r + (Panel4->x() - r - t->width()) / 2), nouveau_point1->y() + 33);
    t->show();
}

void TForm1::verifier_action_nulle()
{
    if (mode_regroupement_point || sans_question_action_nulle_)
        return;
    for (int k = 1; k <= nb_actions; ++k) {
        bool nulle = true;
        // Compares the displayed text with exactly "0", so an unknown's name keeps the action from
        // counting as zero.
        for (TGrandeur g : composantes)
            nulle = nulle && textes_action[k][g] == QLatin1String("0");
        if (!nulle)
            continue;
        // Set before the question because the deletion acts on it; it stays set after a "non", and
        // the loop goes on to the next action.
        action_choisie = k;
        const QPoint position(250, symboles_composantes[nb_actions]->y() + 100);
        if (dialogues::confirmer(
                QStringLiteral("Vous avez un kinovar nul dans votre configuration ! Voulez-vous le supprimer ?"),
                dialogues::TIcone::confirmation, {dialogues::TReponse::oui, dialogues::TReponse::non},
                dialogues::TReponse::non, position)
            == dialogues::TReponse::oui) {
            modification_action = true;
            // The editor's deletion of action_choisie, which redisplays the study
            // and so checks the remaining actions again.
            if (Form2)
                Form2->Supprimerlaction1Click();
            modification_action = false;
            // The deletion has already redisplayed the study, so going on would use numbers from
            // the old list.
            return;
        }
    }
}

void TForm1::afficher_bulle_aide()
{
    struct Place {
        const char *texte;
        int gauche, haut;
    };
    // The key is the exact text: "Initialise et vide la mémoire" appears twice, and only the
    // trailing blank selects the second position.
    static const Place places[] = {
        {"Touche F1 activée", 550, 10},
        {"Cliquer ( bouton gauche ) l'action que vous souhaitez modifier", 220, 2},
        {"Tente la résolution du système d'équations", 425, 2},
        {"Regroupe plusieurs actions connues en un point", 425, 2},
        {"Système d'équations obtenu", 375, 2},
        {"Initialise et vide la mémoire", 50, 2},
        {"valeurs approchées à", 478, 80},
        {"Appel d'un fichier mémorisé par \"Kinovar\"", 220, 20},
        {"Cliquer ( bouton droit ) l'action que vous souhaitez modifier", 220, 100},
        {"Ferme l'application en cours", 220, 40},
        {"Initialise et vide la mémoire ", 220, 5},
        {"Enregistre les données actuelles dans le répertoire courant", 220, 60},
        {".", 1, 1},
    };
    // Hidden first, so that a hint missing from the table leaves no old bubble behind.
    Panel13->hide();
    Panel14->hide();
    const QString h = application().Hint();
    for (const Place &p : places) {
        if (h != QString::fromUtf8(p.texte))
            continue;
        Panel13->set_couleur(couleur_saisie);
        Panel13->set_legende(h);
        Panel13->setGeometry(p.gauche, p.haut, 5 * int(h.size()) + 10, Panel13->height());
        // The "." entry prepares the panel but leaves it hidden.
        if (h != QLatin1String(".")) {
            Panel13->show();
            Panel13->raise();
        }
        return;
    }
}

void TForm1::bulle_commentaire()
{
    const int n = action_survolee;
    if (n < 1 || n > 12)
        return;
    const Tkinovar1 *s = symboles_bilan[n];
    const QString c = commentaire_action[n];
    const int w = 6 * int(c.size());
    const int droite = x() + width();
    int gauche = s->x() + s->width() / 2;
    // Shifts the bubble left to end 20 pixels before the limit: with droite = 800, gauche = 700
    // and w = 150, it moves to 630 and ends at 780.
    if (gauche + w > droite - 20)
        gauche = droite - w - 20;
    Panel13->setGeometry(gauche, s->y() + 40, w, Panel13->height());
    Panel13->set_legende(c);
    Panel13->show();
    Panel13->raise();
}

void TForm1::bulle_description()
{
    const int n = action_survolee;
    if (n < 1 || n > 12)
        return;
    const Tkinovar1 *b = symboles_bilan[n];
    const Tkinovar2 *m = symboles_composantes[n];
    const QString h = b->hint();
    // The Tag written by tag_bilan says where to cut the two names; the letters are read directly
    // at positions 0 and 1.
    const ContenuBilan contenu = lire_contenu_bilan(h, b->Tag);
    const QString legende = QStringLiteral("Action  ") + h.mid(0, 1) + QStringLiteral("  de  ") + contenu.de
                            + QStringLiteral("  sur  ") + contenu.sur + QStringLiteral("  en  ") + h.mid(1, 1)
                            + QStringLiteral(" ( ") + textes_action[n][grx] + QStringLiteral(" , ")
                            + textes_action[n][gry] + QStringLiteral(" , ") + textes_action[n][grz]
                            + QStringLiteral(" )");
    const int w = 6 * int(legende.size());
    const int droite = x() + width();
    int gauche = m->x() + m->width() / 2;
    if (gauche + w > droite - 20)
        gauche = droite - w - 20;
    Panel14->set_legende(legende);
    Panel14->setGeometry(gauche, m->y() + 70, w, Panel14->height());
    Panel14->show();
    Panel14->raise();
}

void TForm1::symbole_clic(int n)
{
    finir_echelle_sous_le_clic();
    // editer_action takes no argument, so the choice reaches it through this member.
    action_choisie = n;
    lire_memo();
    editer_action();
}

void TForm1::symbole_bilan_survol(int n)
{
    action_survolee = n;
    bulle_commentaire();
}

void TForm1::symbole_composantes_survol(Tkinovar2 *m)
{
    // Relies on the Tag set at placement, which is the symbol's own slot number.
    action_survolee = m->Tag;
    bulle_description();
}

// ---- drawing routines ------------------------------------------------------

void TForm1::remplir_zone(int x, int y, int remplissage, int bordure, const QRect &cadre)
{
    remplir_zone_indexee(Image1->Canvas(), x, y, remplissage, bordure, cadre);
}

void TForm1::cercle(int x, int y, int r)
{
    Image1->Canvas().Ellipse(x - r, y - r, x + r, y + r);
}

void TForm1::arc_ellipse(int x, int y, int a, int b, int rx, int ry)
{
    arc_ellipse_canevas(Image1->Canvas(), x, y, a, b, rx, ry);
}

// Leaves the pen in the given colour, as glyphe_phi does; fleche puts it back to black.
void TForm1::glyphe_teta(int x, int y, TColor couleur)
{
    TCanevas &c = Image1->Canvas();
    c.Pen.Color = couleur;
    c.Ellipse(x - 3, y - 5, x + 3, y + 5);
    c.MoveTo(x - 3, y);
    c.LineTo(x + 3, y - 1);
}

void TForm1::glyphe_phi(int x, int y, TColor couleur)
{
    TCanevas &c = Image1->Canvas();
    c.Pen.Color = couleur;
    c.Arc(x - 3, y - 5, x + 4, y + 5, x + 2, y - 4, x - 3, y);
    c.MoveTo(x - 3, y);
    c.LineTo(x - 3, y + 6);
    c.Arc(x - 5, y - 10, x + 5, y, x - 2, y - 7, x + 5, y - 2);
    c.SetPixel(x + 2, y - 3, couleur);
}

void TForm1::fleche(int x, int y, int l, TColor couleur)
{
    TCanevas &c = Image1->Canvas();
    c.Pen.Color = couleur;
    c.Pen.Style = psSolid;
    c.MoveTo(x, y);
    c.LineTo(x + l, y);
    // Each barb starts from the tip again, because LineTo moves the pen. For x = 10, y = 50, l =
    // 20 the tip is (30, 50) and the barbs go to (27, 47) and (27, 53).
    c.MoveTo(x + l, y);
    c.LineTo(x + l - 3, y - 3);
    c.MoveTo(x + l, y);
    c.LineTo(x + l - 3, y + 3);
    c.Pen.Color = clBlack;
}
