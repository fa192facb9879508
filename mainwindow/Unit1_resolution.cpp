// " &Résolution ": the snapshot, the solver's passes with their lines under
// the symbols, the clean-up of the results, the study shown again with its
// solved values, and the restore offered when the known sums are
// inconsistent. Also the unknown count of the main window. The P.F.S and the
// regroup are in Unit1_pfs.cpp and Unit1_regroupement.cpp.
#include "Unit1.h"

#include "surface_fenetre.h"

#include "solver/resolution.h"
#include "statics/inconnues.h"
#include "study/fichiers.h"
#include "study/variables.h"

#include <algorithm>

namespace {

const QString texte_restitution =
    QStringLiteral("Résolution de votre équilibre impossible ; choississez l'option \" système d'équations \" "
                   "pour vérifier sa validité ; Souhaitez vous retrouver votre bilan initial ");

dialogues::TReponse informer(const QString &texte, const QList<dialogues::TReponse> &boutons,
                             dialogues::TReponse defaut, QPoint ou)
{
    return dialogues::confirmer(texte, dialogues::TIcone::information, boutons, defaut, ou);
}

} // namespace

int TForm1::haut_dernier_symbole() const
{
    return symboles_composantes[std::clamp(int(nb_actions), 1, nb_actions_maxi)]->y();
}

void TForm1::effacer_sous_symboles()
{
    Label33->hide();
    TCanevas &c = Image1->Canvas();
    c.Pen.Color = clWhite;
    c.Pen.Style = psSolid;
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    c.Rectangle(0, haut_dernier_symbole() + 10, Image1->image().width(), Image1->image().height());
    c.Pen.Color = clBlack;
}

void TForm1::Rsolution1Click()
{
    using dialogues::TReponse;
    // 1, 2.
    if (Panel10->isVisible())
        Panel10->hide();
    quitter_changement_point();
    // 3.
    compter_inconnues();
    if (nb_inconnues == 0) {
        informer(QStringLiteral("Opération impossible, il n'y a aucune inconnue !"), {TReponse::annuler},
                 TReponse::annuler, QPoint(300, haut_dernier_symbole() + 167));
        return;
    }
    // 4, 5.
    const int avant = nb_inconnues;
    resoudre();
    nettoyer_resultats();
    compter_inconnues();
    if (nb_inconnues == avant)
        informer(QStringLiteral("Résolution même partielle impossible ; Simplifier votre modélisation"),
                 {TReponse::ok}, TReponse::ok, QPoint(200, texte_y + 70));
    // 6. The redisplay starts on a clean area: the lines under the symbols
    // are put back under the symbols as they now stand, to be read.
    const int haut = haut_dernier_symbole() + 10;
    const QImage &image = Image1->image();
    const QImage lignes = image.copy(0, haut, image.width(), image.height() - haut);
    lire_memo();
    afficher_etude();
    Image1->Canvas().Draw(0, haut_dernier_symbole() + 10, lignes);
    // 7.
    if (resolution_impossible
        && informer(texte_restitution, {TReponse::oui, TReponse::non}, TReponse::non,
                    QPoint(200, haut_dernier_symbole() + 167))
               == TReponse::oui)
        relire_copie();
}

void TForm1::resoudre()
{
    sauver_copie();
    effacer_sous_symboles();
    texte_y = haut_dernier_symbole() + 25;
    SurfaceImage surface(Image1, copie_des_textes);
    passes_de_resolution(surface);
}

void TForm1::compter_inconnues()
{
    ::compter_inconnues();
}
