// The units panel's validation and the rewriting of every text of the study.
// The four rescaling commands come with the units.
#include "Unit1.h"

#include "study/affichage.h"
#include "study/variables.h"

void TForm1::distancesur10Click()
{
    // The length rescaling comes with the units.
}

void TForm1::distancepar10Click()
{
    // The length rescaling comes with the units.
}

void TForm1::forcesur10Click()
{
    // The force rescaling comes with the units.
}

void TForm1::forcepar10Click()
{
    // The force rescaling comes with the units.
}

void TForm1::BitBtn1Click()
{
    Panel8->hide();
    Fichier1->set_enabled(true);
    Ajouter1->set_enabled(true);
    prendre_unites();
    if (mise_a_jour_auto) {
        mise_a_jour_auto = false;
        afficher_etude();
        if (Panel10->isVisible())
            Visualiser1Click();
    }
}

namespace {
void reecrire(int s, TGrandeur g)
{
    textes_action[s][g] = afficher_valeur(valeurs_action[s][g]).left(longueur_texte);
}
} // namespace

void TForm1::reformater_valeurs()
{
    mise_a_jour_auto = true;
    const TGrandeur point[6] = {grx, gry, grz, grOM, grTeta, grPhi};
    const TGrandeur composantes[6] = {grX, grY, grZ, grL, grM, grN};
    const QChar lettres[6] = {u'X', u'Y', u'Z', u'L', u'M', u'N'};
    const TGrandeur normes[6] = {grNormeR, grTetaR, grPhiR, grNormeM, grTetaM, grPhiM};
    for (int k = 1; k <= nb_actions; ++k) {
        for (TGrandeur g : point)
            reecrire(k, g);
        for (int i = 0; i < 6; ++i)
            if (!textes_action[k][composantes[i]].startsWith(lettres[i]))
                reecrire(k, composantes[i]);
        // A norm or angle that is not given stays empty.
        for (TGrandeur g : normes)
            if (!textes_action[k][g].isEmpty())
                reecrire(k, g);
    }
    const int t = emplacement_transport;
    if (symboles_composantes[t]->isVisible()) {
        for (TGrandeur g : point)
            reecrire(t, g);
        for (TGrandeur g : composantes)
            if (est_un_nombre(textes_action[t][g]))
                reecrire(t, g);
        for (TGrandeur g : normes)
            if (!textes_action[t][g].isEmpty())
                reecrire(t, g);
        transporter_action();
    }
    if (mode_changement_point && Panel3->isVisible() && action_choisie >= 1 && action_choisie <= nb_actions) {
        const std::array<TEdit *, 6> champs = {xpt, ypt, zpt, ompt, tetapt, phipt};
        for (int i = 0; i < 6; ++i)
            champs[i]->setText(afficher_valeur(valeurs_action[action_choisie][point[i]]));
    }
    if (mode_changement_point && Panel4->isVisible()) {
        for (int g = 0; g < nb_grandeurs; ++g)
            if (Extended *v = variable_saisie(TGrandeur(g)))
                valeurs_action[t][g] = *v;
        const std::array<TEdit *, 6> champs = {xpc, ypc, zpc, ompc, tetapc, phipc};
        for (int i = 0; i < 6; ++i)
            if (!champs[i]->text().isEmpty()) {
                reecrire(t, point[i]);
                champs[i]->setText(textes_action[t][point[i]]);
            }
    }
    mise_a_jour_auto = false;
}
