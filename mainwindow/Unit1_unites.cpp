// The four rescaling commands of "  Changer  ", the units panel's "Valider"
// and the rewriting of every text of the study. A command moves the length or
// the force unit one step and scales the values by that step's true ratio (10
// or 100); the units panel then shows the unit the values are in and waits
// for its "Valider", which redraws the study.
#include "Unit1.h"

#include "study/affichage.h"
#include "study/unites.h"
#include "study/variables.h"

namespace {
// The radio group of a range.
TGroupeRadio *groupe_de(TForm1 &f, TGenreUnite genre)
{
    return genre == genre_longueur ? f.RadioGroup1 : f.RadioGroup2;
}
} // namespace

void TForm1::distancesur10Click() { changer_unite(genre_longueur, vers_unite_plus_grande); }
void TForm1::distancepar10Click() { changer_unite(genre_longueur, vers_unite_plus_petite); }
void TForm1::forcesur10Click() { changer_unite(genre_force, vers_unite_plus_grande); }
void TForm1::forcepar10Click() { changer_unite(genre_force, vers_unite_plus_petite); }

bool TForm1::echelle_en_attente(TGenreUnite genre) const
{
    return echelle_en_attente_[genre] && Panel8->isVisible();
}

bool TForm1::echelle_attendue() const
{
    return echelle_en_attente(genre_longueur) || echelle_en_attente(genre_force);
}

void TForm1::finir_echelle_en_attente()
{
    if (echelle_attendue())
        BitBtn1Click();
}

void TForm1::finir_echelle_sous_le_clic()
{
    // A deletion would renumber the study under the click; the next
    // redisplay asks.
    struct SansQuestion {
        bool &b;
        explicit SansQuestion(bool &drapeau) : b(drapeau) { b = true; }
        ~SansQuestion() { b = false; }
    } sans_question(sans_question_action_nulle_);
    finir_echelle_en_attente();
}

int TForm1::unite_des_valeurs(TGenreUnite genre)
{
    if (echelle_en_attente(genre))
        return indice_valeurs_[genre];
    const int i = indice_unite(genre, genre == genre_longueur ? unite_longueur : unite_force);
    return i >= 0 ? i : groupe_de(*this, genre)->index();
}

void TForm1::changer_unite(TGenreUnite genre, TSensPas sens)
{
    const PasUnite pas = pas_unite(genre, unite_des_valeurs(genre), sens);
    if (!pas.possible) {
        // No larger (or smaller) unit: a step of 10 would label the values wrongly.
        dialogues::boite(texte_fin_de_gamme(genre, sens), legende_fin_de_gamme(),
                         dialogues::TIcone::information);
        return;
    }
    if (!echelle_sans_debordement(genre, pas)) {
        dialogues::boite(texte_debordement(genre, pas), legende_fin_de_gamme(), dialogues::TIcone::information);
        return;
    }
    const int t = emplacement_transport;
    if (nb_actions > 0) {
        mise_a_jour_auto = true;
        changer_echelle_etude(genre, pas);
    }
    if (genre == genre_longueur) {
        if (mode_changement_point && Panel3->isVisible() && action_choisie >= 1 && action_choisie <= nb_actions) {
            const std::array<TEdit *, 4> champs = {xpt, ypt, zpt, ompt};
            const TGrandeur g[4] = {grx, gry, grz, grOM};
            for (int i = 0; i < 4; ++i)
                champs[i]->setText(textes_action[action_choisie][g[i]]);
        }
        if (mode_changement_point && Panel4->isVisible()) {
            changer_echelle_point_transport(pas);
            const std::array<TEdit *, 4> champs = {xpc, ypc, zpc, ompc};
            const TGrandeur g[4] = {grx, gry, grz, grOM};
            for (int i = 0; i < 4; ++i)
                if (!champs[i]->text().isEmpty())
                    champs[i]->setText(reecrire_texte(t, g[i]));
            noter_coordonnees();
        }
        if (symboles_composantes[t]->isVisible())
            transporter_action();
    } else if (symboles_composantes[t]->isVisible()) {
        symboles_composantes[t]->hide();
        changer_echelle_forces_transport(pas);
        transporter_action();
    }
    // The values and their texts agree again: the editor's fields react to
    // typing. The wait itself is the flag below, until "Valider".
    mise_a_jour_auto = false;
    // The group shows the unit the values are now in, and keeps it until
    // "Valider" (RadioGroup1Click, RadioGroup2Click).
    indice_valeurs_[genre] = pas.arrivee;
    echelle_en_attente_[genre] = true;
    groupe_de(*this, genre)->set_index(pas.arrivee);
    montrer_panneau_unites();
    // The panel takes the focus, as where the reset offers it: the window then
    // knows where the focus is when "Valider" is clicked.
    focaliser(Panel8);
    for (int k = 1; k <= nb_actions && k <= nb_actions_maxi; ++k) {
        symboles_bilan[k]->hide();
        symboles_composantes[k]->hide();
    }
}

void TForm1::garder_unite_des_valeurs(TGenreUnite genre)
{
    // Another unit than the values' own would label them wrongly: while the
    // rescaled values wait for "Valider", their group stays on their unit.
    if (!echelle_en_attente(genre) || nb_actions == 0)
        return;
    TGroupeRadio *g = groupe_de(*this, genre);
    if (g->index() != indice_valeurs_[genre])
        g->set_index(indice_valeurs_[genre]);
}

void TForm1::groupes_sur_unites_en_cours()
{
    for (TGenreUnite genre : {genre_longueur, genre_force}) {
        const int i = indice_unite(genre, genre == genre_longueur ? unite_longueur : unite_force);
        if (i >= 0)
            groupe_de(*this, genre)->set_index(i);
    }
}

void TForm1::RadioGroup1Click() { garder_unite_des_valeurs(genre_longueur); }
void TForm1::RadioGroup2Click() { garder_unite_des_valeurs(genre_force); }

void TForm1::BitBtn1Click()
{
    const bool attente = echelle_attendue();
    echelle_en_attente_ = {false, false};
    Panel8->hide();
    Fichier1->set_enabled(true);
    Ajouter1->set_enabled(true);
    prendre_unites();
    if (attente && nb_actions > 0) {
        afficher_etude();
        if (Panel10->isVisible())
            Visualiser1Click();
    }
}

void TForm1::reformater_valeurs()
{
    mise_a_jour_auto = true;
    reformater_etude();
    const int t = emplacement_transport;
    if (symboles_composantes[t]->isVisible()) {
        reformater_transport();
        transporter_action();
    }
    const TGrandeur point[6] = {grx, gry, grz, grOM, grTeta, grPhi};
    if (mode_changement_point && Panel3->isVisible() && action_choisie >= 1 && action_choisie <= nb_actions) {
        const std::array<TEdit *, 6> champs = {xpt, ypt, zpt, ompt, tetapt, phipt};
        for (int i = 0; i < 6; ++i)
            champs[i]->setText(afficher_valeur(valeurs_action[action_choisie][point[i]]));
    }
    if (mode_changement_point && Panel4->isVisible()) {
        // The buffer holds the new point and the moved moment; the resultant
        // is the action's own, the buffer's is what the editor last held.
        const auto resultante = [](int g) {
            return (g >= grX && g <= grZ) || g == grNormeR || g == grTetaR || g == grPhiR;
        };
        for (int g = 0; g < nb_grandeurs; ++g)
            if (Extended *v = variable_saisie(TGrandeur(g)); v && !resultante(g))
                valeurs_action[t][g] = *v;
        const std::array<TEdit *, 6> champs = {xpc, ypc, zpc, ompc, tetapc, phipc};
        for (int i = 0; i < 6; ++i)
            if (!champs[i]->text().isEmpty())
                champs[i]->setText(reecrire_texte(t, point[i]));
        noter_coordonnees();
    }
    mise_a_jour_auto = false;
}
