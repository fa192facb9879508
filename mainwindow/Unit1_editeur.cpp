// Opening the action editor over the main window, for a new action or for the
// action whose symbol was clicked. The editor's own preparation comes with it.
#include "Unit1.h"

#include "editor/Unit2.h"
#include "study/composantes.h"
#include "study/affichage.h"
#include "study/variables.h"

#include <vector>

namespace {
void placer_editeur(TForm1 *f)
{
    Form2->setGeometry(-2, -2, f->width() - 4, f->height() - 4);
    Form2->setEnabled(true);
    Form2->montrer();
    // Its clock stands where the main window has its own.
    Form2->panel2->move(f->Panel1->pos());
}
} // namespace

void TForm1::Ajouter1Click()
{
    if (Panel10->isVisible())
        Panel10->hide();
    quitter_changement_point();
    if (nb_actions >= nb_actions_maxi) {
        dialogues::boite(
            QStringLiteral("Utiliser l'option \" Regrouper \" pour en réduire le nombre si vous souhaitez continuer"),
            QStringLiteral("Pas plus de 10 actions !"), dialogues::TIcone::information);
        return;
    }
    placer_editeur(this);
    for (TEdit *e : {Form2->localisation, Form2->dequoi, Form2->surquoi, Form2->pointr,
                     Form2->Xpt, Form2->Ypt, Form2->Zpt, Form2->omt, Form2->tetat, Form2->phit,
                     Form2->RXT, Form2->RYT, Form2->Rzt, Form2->OMRT, Form2->tetaRt,
                     Form2->phiRt, Form2->Mxt, Form2->Myt, Form2->Mzt, Form2->OMMt,
                     Form2->tetamt, Form2->phimt, Form2->commentaire})
        e->setText(QString());
    Form2->commentaire->resize(250, Form2->commentaire->height());
    Form2->preparer_saisie();
}

void TForm1::editer_action()
{
    if (Panel10->isVisible())
        Panel10->hide();
    quitter_changement_point();
    const int k = action_choisie;
    if (k < 1 || k > nb_actions)
        return;
    modification_action = true;
    placer_editeur(this);
    TForm2 *f = Form2;
    f->localisation->setText(lettre_localisation[k]);
    f->dequoi->setText(nom_dequoi[k]);
    f->surquoi->setText(nom_surquoi[k]);
    f->pointr->setText(lettre_point_reduction[k]);
    f->Label14->set_legende(lettre_point_reduction[k]);
    f->Label10->set_legende(lettre_origine + lettre_point_reduction[k] + QStringLiteral(" ="));

    // The buffer first, so that the range warning compares with this action's values.
    for (int g = grx; g <= grPhi; ++g)
        if (g != grInutilisee)
            *variable_saisie(TGrandeur(g)) = valeurs_action[k][g];

    // The range warnings wait until every field shows this action: a warning
    // moves the focus, and a field left while it still showed the previous
    // action would be read into this one's values.
    AvertisseurPlage *const avertisseur = avertisseur_plage();
    definir_avertisseur_plage(nullptr);
    std::vector<TGrandeur> montrees;

    TTextesAction &t = textes_action[k];
    const TValeursAction &v = valeurs_action[k];
    auto montrer_valeur = [&](TGrandeur g) {
        TEdit *e = f->champ_de(g);
        e->setText(afficher_valeur(v[g]));
        t[g] = e->text().left(longueur_texte);
        montrees.push_back(g);
    };
    for (TGrandeur g : {grx, gry, grz, grOM, grTeta, grPhi})
        montrer_valeur(g);

    // A component keeps an unknown's name; a norm or angle not given stays empty.
    auto montrer_vecteur = [&](TGrandeur a, TGrandeur b, TGrandeur c, TGrandeur n, TGrandeur teta,
                               TGrandeur phi) {
        const TGrandeur comp[3] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            const TGrandeur g = comp[i];
            if (texte_inconnu(t[g], g))
                f->champ_de(g)->setText(t[g]);
            else
                montrer_valeur(g);
        }
        for (TGrandeur g : {n, teta, phi}) {
            if (t[g].isEmpty())
                f->champ_de(g)->setText(QString());
            else
                montrer_valeur(g);
        }
        for (int i = 0; i < 3; ++i) {
            TEdit *e = f->champ_de(comp[i]);
            e->set_couleur_police(texte_inconnu(e->text(), comp[i]) ? clRed : clBlue);
        }
    };
    montrer_vecteur(grX, grY, grZ, grNormeR, grTetaR, grPhiR);
    montrer_vecteur(grL, grM, grN, grNormeM, grTetaM, grPhiM);

    f->commentaire->setText(commentaire_action[k]);

    // Filling the fields is no change of the user's; then the warnings, in
    // the fields' order, as the values were shown.
    saisie_modifiee = false;
    definir_avertisseur_plage(avertisseur);
    for (TGrandeur g : montrees)
        preparer_affichage(v[g]);
    f->preparer_saisie();
}
