// Validation and deletion of the action being edited: "Valider" completes the
// action, checks that it is whole and that its reduction point agrees with
// the other actions, names the missing components as unknowns and stores it
// as a new action or over the one being modified; " &Supprimer l'action "
// removes the action and closes the gap in the study tables.
#include "Unit2.h"

#include "mainwindow/Unit1.h"
#include "plateforme/champs.h"
#include "plateforme/messages.h"
#include "study/fichiers.h"

using namespace champs;

void TForm2::brancher_action()
{
    brancher_resultante();
    brancher_moment();
    brancher_effacement();
    brancher_validation();
    brancher_menus();
    brancher_croquis();
}

void TForm2::brancher_validation()
{
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    Valider1->OnClick = [this] { Valider1Click(); };
    Supprimerlaction1->OnClick = [this] { Supprimerlaction1Click(); };
}

bool TForm2::terminer_saisie()
{
    // A menu command takes no focus, so the field being typed in has not been
    // left: it is left now as a click elsewhere would, then entered again.
    auto *champ = qobject_cast<TEdit *>(controle_actif());
    if (!champ || !champ->OnExit || !isVisible())
        return true;
    if (!saisie_modifiee && !champ->modifie())
        return true;
    // A focus move made inside the Exit (a refusal giving the field back,
    // a range warning) wins over this one.
    if (!focaliser(Panel1))
        return false;
    focaliser(champ);
    return true;
}

void TForm2::Valider1Click()
{
    if (!terminer_saisie())
        return;
    BitBtn1Click();
}

bool TForm2::completer_action()
{
    return resultante_->completer() && moment_->completer();
}

namespace {

ChampsEditeur champs_editeur(const TForm2 *f)
{
    ChampsEditeur c;
    c.localisation = tx(f->localisation);
    c.dequoi = tx(f->dequoi);
    c.surquoi = tx(f->surquoi);
    c.pointr = tx(f->pointr);
    for (int g = 0; g < nb_grandeurs; ++g)
        if (const TEdit *e = f->champ_de(TGrandeur(g)))
            c.textes[g] = tx(e);
    c.commentaire = tx(f->commentaire);
    return c;
}

bool memes_coordonnees(const TForm2 *f, int k)
{
    const TTextesAction &t = textes_action[k];
    return t[grx] == tx(f->Xpt) && t[gry] == tx(f->Ypt) && t[grz] == tx(f->Zpt);
}

void norme_non_retenue(const QString &norme)
{
    dialogues::boite(norme + QStringLiteral(" ne détermine pas ses composantes inconnues : elle n'est "
                                            "pas enregistrée"),
                     QStringLiteral(" Norme non retenue "), dialogues::TIcone::information);
}

void coordonnees_deja_prises()
{
    dialogues::boite(QStringLiteral("Vous avez déja utilisé ces coordonnées pour un autre point !"),
                     QStringLiteral(" Point de réduction à modifier "), dialogues::TIcone::information);
}

} // namespace

void TForm2::BitBtn1Click()
{
    // 1. Everything that can be derived, and whether that changed a field.
    valeur_changee = false;
    if (!completer_action())
        return;
    if (valeur_changee
        && dialogues::confirmer(QStringLiteral("Modifier les valeurs enregistrées ?"),
                                dialogues::TIcone::attention,
                                {dialogues::TReponse::oui, dialogues::TReponse::non},
                                dialogues::TReponse::oui)
               == dialogues::TReponse::oui)
        return;

    // 2. The identification and the point are required.
    TEdit *manquant = nullptr;
    for (TEdit *e : {localisation, dequoi, surquoi, pointr, Xpt, Ypt, Zpt})
        if (!rempli(e)) {
            manquant = e;
            break;
        }
    if (manquant) {
        focaliser(manquant);
        if (dialogues::confirmer(QStringLiteral("Données incomplètes ! Compléter vos données ou "
                                                "quitter la procédure de saisie "),
                                 dialogues::TIcone::attention,
                                 {dialogues::TReponse::oui, dialogues::TReponse::abandonner},
                                 dialogues::TReponse::oui)
            == dialogues::TReponse::abandonner) {
            hide();
            if (nb_actions == 0 && Form1)
                Form1->page_accueil();
        }
        return;
    }

    // The stored point's distance and angles are those of its coordinates.
    point_->completer_polaire();

    // 3. The missing components are unknowns, stored with the value 0 (the
    // solver sums them); a norm or angle not given is stored as 0 too.
    resultante_->nommer_vides();
    moment_->nommer_vides();
    // A norm that fixes none of its vector's unknowns is not stored: the
    // student is told, rather than finding it replaced after a resolution.
    if (resultante_->retirer_norme_inutile())
        norme_non_retenue(QStringLiteral("La norme de la résultante"));
    if (moment_->retirer_norme_inutile())
        norme_non_retenue(QStringLiteral("La norme du moment"));
    resultante_->zero_non_donnes();
    moment_->zero_non_donnes();

    if (!modification_action) {
        // 4. A new action's point agrees with the other actions.
        bool autres_coordonnees = false, coordonnees_prises = false;
        for (int k = 1; k <= nb_actions; ++k) {
            const bool meme_lettre = lettre_point_reduction[k] == tx(pointr);
            if (meme_lettre && !memes_coordonnees(this, k))
                autres_coordonnees = true;
            if (!meme_lettre && memes_coordonnees(this, k))
                coordonnees_prises = true;
        }
        if (autres_coordonnees)
            messages::point_deja_utilise();
        if (coordonnees_prises)
            coordonnees_deja_prises();
        if (autres_coordonnees || coordonnees_prises)
            return;
        if (!ajouter_action(champs_editeur(this))) {
            dialogues::boite(QStringLiteral("Utiliser l'option \" Regrouper \" pour en réduire le "
                                            "nombre si vous souhaitez continuer"),
                             QStringLiteral("Pas plus de 10 actions !"), dialogues::TIcone::information);
            return;
        }
    } else {
        // 5. A modified action may not take another point's coordinates;
        // the actions that share its letter follow it only once it is stored.
        for (int k = 1; k <= nb_actions; ++k)
            if (k != action_choisie && lettre_point_reduction[k] != tx(pointr)
                && memes_coordonnees(this, k)) {
                coordonnees_deja_prises();
                return;
            }
        propager_coordonnees_point();
        if (!remplacer_action(champs_editeur(this))) {
            dialogues::boite(QStringLiteral("L'action modifiée n'est plus dans l'étude : rien n'est "
                                            "enregistré"),
                             QStringLiteral(" Valeurs à modifier "), dialogues::TIcone::information);
            return;
        }
    }
    lettre_origine = lettre_origine_saisie;
    ecrire_memo();
    lire_memo();
    hide();
    modification_action = false;
    if (Form1)
        Form1->afficher_etude();
}

void TForm2::propager_coordonnees_point()
{
    if (nb_actions <= 1)
        return;
    const struct {
        TGrandeur g;
        TEdit *champ;
        Extended valeur;
    } point[] = {
        {grx, Xpt, saisie_x},     {gry, Ypt, saisie_y},       {grz, Zpt, saisie_z},
        {grOM, omt, saisie_OM},   {grTeta, tetat, saisie_teta}, {grPhi, phit, saisie_phi},
    };
    for (int k = 1; k <= nb_actions; ++k) {
        if (k == action_choisie || lettre_point_reduction[k] != tx(pointr))
            continue;
        for (const auto &p : point) {
            textes_action[k][p.g] = tx(p.champ).left(longueur_texte);
            valeurs_action[k][p.g] = p.valeur;
        }
    }
}

void TForm2::Supprimerlaction1Click()
{
    const int k = action_choisie;
    if (modification_action && k >= 1 && k <= nb_actions) {
        // The actions after it move down one slot.
        for (int j = k; j < nb_actions; ++j) {
            lettre_localisation[j] = lettre_localisation[j + 1];
            lettre_point_reduction[j] = lettre_point_reduction[j + 1];
            nom_dequoi[j] = nom_dequoi[j + 1];
            nom_surquoi[j] = nom_surquoi[j + 1];
            for (int g = 0; g < nb_grandeurs; ++g) {
                if (g == grInutilisee)
                    continue;
                textes_action[j][g] = textes_action[j + 1][g];
                valeurs_action[j][g] = valeurs_action[j + 1][g];
            }
            commentaire_action[j] = commentaire_action[j + 1];
            for (TInconnuesComposante *d : {&inconnue_X, &inconnue_Y, &inconnue_Z, &inconnue_L,
                                            &inconnue_M, &inconnue_N})
                (*d)[j] = (*d)[j + 1];
        }
        if (Form1) {
            Form1->symboles_bilan[nb_actions]->hide();
            Form1->symboles_composantes[nb_actions]->hide();
        }
        nb_actions = std::uint8_t(nb_actions - 1);
        // "memo" mirrors the tables, also when no action is left.
        ecrire_memo();
        hide();
        if (Form1) {
            if (nb_actions > 0)
                Form1->afficher_etude();
            else
                Form1->page_accueil();
        }
    } else {
        // A new action is only given up.
        hide();
        if (nb_actions == 0 && Form1)
            Form1->page_accueil();
    }
    modification_action = false;
}

void TForm2::ouvrirClick()
{
    lire_memo();
}
