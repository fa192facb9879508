// What the picker does with the mouse and its page button: a press on a joint
// cell or a friction zone writes the editor's components, names and angles
// (program writes: the fields only recolour themselves), the release that
// follows a hit closes the picker, and "Page suivante" turns the page. The
// action is stored only by the editor's "Valider".
#include "pages_modeles.h"

#include "joints/modeles.h"
#include "joints/primitives.h"

#include "editor/Unit2.h"
#include "editor/saisie_point.h"
#include "plateforme/champs.h"

using namespace champs;

namespace {

TEdit *composante(TForm2 &f, int i)
{
    TEdit *const champs[6] = {f.RXT, f.RYT, f.Rzt, f.Mxt, f.Myt, f.Mzt};
    return champs[i];
}

void ecrire_zero(TEdit *e)
{
    couleur_texte(e, clBlue);
    ecrire(e, QStringLiteral("0"));
}

// The unknown's name: its letter and the reduction point's.
void ecrire_inconnue(TForm2 &f, TEdit *e, char lettre)
{
    couleur_texte(e, clRed);
    ecrire(e, QString(QLatin1Char(lettre)) + tx(f.pointr));
}

void appui_liaison(TForm2 &f, int x, int y)
{
    for (TGrandeur g : {grNormeR, grTetaR, grPhiR, grNormeM, grTetaM, grPhiM})
        *variable_saisie(g) = 0;
    // The moment's norm and angles go as the resultant's do: the moment's
    // unknowns are 0 in the buffer now, and an old text beside them would lie.
    for (TEdit *e : {f.tetaRt, f.phiRt, f.OMRT, f.OMMt, f.tetamt, f.phimt})
        ecrire(e, QString());

    const int colonne = std::min(x / 125 + 1, 6);
    const int rang = std::min(y / (f.Panel5->height() / 2) + 1, 2);
    const CelluleModele *cell = cellule_en(page_modele, rang, colonne);
    // A press beside the cells leaves the components' texts, and so the
    // values behind them: "Valider" stores what the fields show.
    if (!cell)
        return;
    for (int g = grX; g <= grN; ++g)
        *variable_saisie(TGrandeur(g)) = 0;
    for (int i = 0; i < 6; ++i) {
        if (cell->composantes[i] == '0')
            ecrire_zero(composante(f, i));
        else
            ecrire_inconnue(f, composante(f, i), cell->composantes[i]);
    }
    for (const TexteAussi &a : cell->aussi) {
        ecrire(f.champ_de(a.grandeur), QString::fromLatin1(a.texte));
        // The buffer holds what the text says, for the completions to come.
        lire_nombre(QString::fromLatin1(a.texte), *variable_saisie(a.grandeur));
    }
    cadre_rectangle(f.Image2->Canvas(), cell->cadre);
    choix_fait = true;
}

void plan_frottement(TForm2 &f, const ZonePlan &z)
{
    for (int i = 0; i < 3; ++i) {
        const char lettre = "XYZ"[i];
        const bool inconnue = QByteArray(z.inconnues).contains(lettre)
                              && !(angle_frottement == 0 && lettre == z.zero_si_alpha_nul);
        if (inconnue)
            ecrire_inconnue(f, composante(f, i), lettre);
        else
            ecrire_zero(composante(f, i));
    }
    choix_fait = true;
}

void direction_frottement(TForm2 &f, const ZoneDirection &z)
{
    const Extended a = angle_frottement;
    const bool angles_du_nul = a == 0 && !z.regle_alpha_nul;
    const bool teta_fixe = angles_du_nul || z.kt == 0;
    const bool phi_fixe = angles_du_nul || z.kp == 0;
    saisie_tetaR = angles_du_nul ? z.teta_nul : z.teta0 + z.kt * a;
    saisie_phiR = angles_du_nul ? z.phi_nul : z.phi0 + z.kp * a;
    if (teta_fixe)
        ecrire(f.tetaRt, QString::number(int(saisie_tetaR)));
    else
        afficher_champ(f.tetaRt, saisie_tetaR);
    if (phi_fixe)
        ecrire(f.phiRt, QString::number(int(saisie_phiR)));
    else
        afficher_champ(f.phiRt, saisie_phiR);

    const Quart &q = figures_frottement()[std::size_t(z.figure - 1)].quarts[z.position - 1];
    TCanevas &c = f.Image2->Canvas();
    const QPoint *p = q.coins;
    if (z.numero <= 8)
        cadre_interieur_modeles(c, p[0].x(), p[0].y(), p[1].x(), p[1].y(), p[2].x(), p[2].y(),
                                p[3].x(), p[3].y());
    else
        cadre_modeles(c, p[0].x(), p[0].y(), p[1].x(), p[1].y(), p[2].x(), p[2].y(), p[3].x(),
                      p[3].y());
}

void appui_frottement(TForm2 &f, int x, int y)
{
    if (!rempli(f.alpha))
        return;
    // A norm typed and not yet left is taken in first, completed from the
    // components as the fields show them.
    if (rempli(f.OMRT) && f.controle_actif() == f.OMRT)
        f.OMRTExit();
    // A press in no zone leaves the resultant's components as they are shown.
    const Extended avant[3] = {saisie_X, saisie_Y, saisie_Z};
    saisie_X = saisie_Y = saisie_Z = saisie_L = saisie_M = saisie_N = 0;
    saisie_tetaR = saisie_phiR = saisie_normeM = saisie_tetaM = saisie_phiM = 0;
    for (TEdit *e : {f.Mxt, f.Myt, f.Mzt, f.OMMt, f.tetamt, f.phimt})
        ecrire_zero(e);
    ecrire(f.tetaRt, QString());
    ecrire(f.phiRt, QString());

    if (!rempli(f.OMRT))
        if (const ZonePlan *z = zone_plan_en(x, y))
            plan_frottement(f, *z);
    if (const ZoneDirection *z = zone_direction_en(x, y))
        direction_frottement(f, *z);
    if (rempli(f.OMRT) && rempli(f.tetaRt) && rempli(f.phiRt)) {
        f.calculer_composantes_R();
        choix_fait = true;
        for (int i = 0; i < 3; ++i)
            couleur_texte(composante(f, i), clBlue);
        afficher_champ(f.RXT, saisie_X);
        afficher_champ(f.RYT, saisie_Y);
        afficher_champ(f.Rzt, saisie_Z);
    }
    if (!choix_fait) {
        saisie_X = avant[0];
        saisie_Y = avant[1];
        saisie_Z = avant[2];
    }
}

} // namespace

void TForm2::Image2MouseDown(int x, int y)
{
    // Only this press's hit counts at its release: a press cut short by Esc
    // never got its release, and its hit must not close the picker later.
    choix_fait = false;
    if (page_modele < 3)
        appui_liaison(*this, x, y);
    else
        appui_frottement(*this, x, y);
}

void TForm2::Image2MouseUp()
{
    // A press cut short by Esc (the picker closed already) ends silently:
    // no message, only its frame erased.
    if (page_modele == 3 && rempli(alpha) && Panel5->isVisible()) {
        if (choix_fait) {
            Panel5->hide();
            choix_fait = false;
        } else {
            dialogues::message(QStringLiteral("Saisie incorrecte ;  reprendre"));
        }
    }
    if (page_modele < 3 && choix_fait) {
        TCanevas &c = Image2->Canvas();
        for (const QRect &r : cadres_cellules())
            effacer_cadre_rectangle(c, r);
        Panel5->hide();
        choix_fait = false;
    }
    if (!Panel5->isVisible())
        choix_fait = false;
}

void TForm2::Button1Click()
{
    if (!Panel5->isVisible())
        return;
    page_modele = std::uint8_t(page_modele + 1 > 3 ? 0 : page_modele + 1);
    if (Label52->isVisible())
        Label52->hide();
    TCanevas &c = Image2->Canvas();
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    c.Rectangle(0, 0, Panel5->width(), Panel5->height());
    c.Pen.Color = clWhite;
    c.Rectangle(0, 0, Panel5->width(), Panel5->height());
    dessiner_modeles();
}
