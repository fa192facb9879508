// " Application du P.F.S ": the choice of point on Panel9 (one radio button per
// action, the origin, "autre point ?"), the entry of another point on Panel4,
// and the six equations written under the symbols. The same panel and point
// entry serve the regroup (Unit1_regroupement.cpp).
#include "Unit1.h"

#include "surface_fenetre.h"

#include "statics/equations.h"
#include "study/affichage.h"
#include "study/variables.h"

#include <algorithm>

namespace {

const QString autre_point = QStringLiteral("autre point ?");
const QString titre_point = QStringLiteral("En quel point ?");

// The main window as the equation writer sees it.
class FenetreForm1 : public FenetreEquations {
public:
    explicit FenetreForm1(TForm1 &f) : f_(f) {}
    // The window fills the screen from its left edge.
    int gauche_fenetre() const override { return 0; }
    int haut_dernier_symbole() const override { return f_.haut_dernier_symbole(); }
    void montrer_titre(const QString &titre) override
    {
        f_.Label33->set_legende(titre);
        f_.Label33->move(20, haut_dernier_symbole() + 70);
        f_.Label33->show();
    }

private:
    TForm1 &f_;
};

// A radio button of an exclusive set cannot be unchecked as it stands.
void decocher(TBoutonRadio *b)
{
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(true);
}

bool au_point_origine(int k)
{
    return textes_action[k][grx] == QLatin1String("0") && textes_action[k][gry] == QLatin1String("0")
           && textes_action[k][grz] == QLatin1String("0");
}

} // namespace

bool TForm1::choix_en_cours() const
{
    return mode_pfs || mode_regroupement_actions || mode_regroupement_point || mode_autre_point;
}

void TForm1::PFSClick()
{
    // 1.
    if (Panel10->isVisible())
        Panel10->hide();
    // 2. A change of reduction point is left first.
    quitter_changement_point();
    // 3.
    if (!mode_regroupement_point && !mode_regroupement_actions)
        mode_pfs = true;
    // 4.
    for (int i = 1; i <= 12; ++i) {
        boutons_point[i] = RadioButton[i];
        boutons_point[i]->hide();
        decocher(boutons_point[i]);
    }
    const int n = std::clamp(int(nb_actions), 0, nb_actions_maxi);
    const QList<TElementMenu *> menus = {Fichier1, Ajouter1, NouvelleEtude1, Changer1, Rsolution1,
                                         Regrouper1, Modifieruneaction1, Visualiser1};

    if (mode_regroupement_actions) {
        // 7. The choice of the actions.
        Label47->set_legende(QStringLiteral("Quelles actions ?"));
        for (int i = 1; i <= 12; ++i) {
            cases_actions[i] = Box[i];
            action_connue[i] = false;
            cases_actions[i]->setChecked(false);
            cases_actions[i]->setProperty("Tag", 0);
        }
        Panel9->move(Panel9->x(), 5);
        Panel9->set_couleur(clSilver);
        for (int k = 1; k <= n; ++k)
            action_connue[k] = !inconnue_X[k] && !inconnue_Y[k] && !inconnue_Z[k] && !inconnue_L[k]
                               && !inconnue_M[k] && !inconnue_N[k];
        int j = 0;
        int plus_longue = int(Label47->legende().size());
        auto montrer_case = [&](TCaseACocher *b, const QString &legende) {
            b->set_legende(legende);
            b->setGeometry(15, b->y(), 6 * int(legende.size()) + 5, b->height());
            b->show();
            plus_longue = std::max(plus_longue, int(legende.size()));
        };
        for (int k = 1; k <= n; ++k) {
            if (!action_connue[k])
                continue;
            ++j;
            cases_actions[j]->setProperty("Tag", k);
            montrer_case(cases_actions[j], lettre_localisation[k] + QLatin1Char(' ') + nom_dequoi[k]
                                               + QStringLiteral(" --> ") + nom_surquoi[k]);
        }
        if (j + 1 <= 12) {
            montrer_case(cases_actions[j + 1], QStringLiteral("Ensemble des actions"));
            cases_actions[j + 1]->setChecked(true);
        }
        const int hauteur = 20 * j + 110, largeur = 6 * plus_longue + 35;
        Panel9->setGeometry(std::max(790 - largeur, 530), 5, largeur, hauteur);
        BitBtn2->move(15, hauteur - 40);
        Panel9->show();
        Panel9->raise();
        for (TElementMenu *m : menus)
            m->set_enabled(false);
        PFS->set_enabled(false);
        return;
    }

    // 5. The choice of the point of the equations: not without an unknown.
    if (mode_pfs) {
        compter_inconnues();
        if (nb_inconnues == 0) {
            dialogues::boite(QStringLiteral("Votre équilibre ne comporte aucune inconnue"),
                             QStringLiteral("Opération sans intérét !"), dialogues::TIcone::information);
            // No panel is open: nothing is being chosen.
            mode_pfs = false;
            return;
        }
    }
    // 5 and 6: the choice of a point, for the equations or for the regroup.
    Label47->set_legende(titre_point);
    Panel9->move(mode_regroupement_point ? 530 : 400, 5);
    Panel9->set_couleur(clSilver);
    int plus_longue = 0;
    bool origine_dans_l_etude = false;
    for (int k = 1; k <= n; ++k) {
        TBoutonRadio *b = boutons_point[k];
        const QString legende = lettre_point_reduction[k] + QStringLiteral(" ( ") + textes_action[k][grx]
                                + QStringLiteral(" , ") + textes_action[k][gry] + QStringLiteral(" , ")
                                + textes_action[k][grz] + QStringLiteral(" )");
        b->set_legende(legende);
        if (mode_regroupement_point)
            b->resize(6 * int(legende.size()) + 5, b->height());
        b->show();
        plus_longue = std::max(plus_longue, int(legende.size()));
    }
    for (int k = 1; k <= n; ++k)
        if (au_point_origine(k)) {
            boutons_point[k]->setChecked(true);
            origine_dans_l_etude = true;
        }
    if (origine_dans_l_etude) {
        boutons_point[n + 1]->set_legende(autre_point);
    } else {
        boutons_point[n + 1]->set_legende(QStringLiteral("O ( 0 , 0 , 0 )"));
        boutons_point[n + 1]->show();
        boutons_point[n + 1]->setChecked(true);
        boutons_point[n + 2]->set_legende(autre_point);
        boutons_point[n + 2]->show();
    }
    boutons_point[n + 1]->show();
    plus_longue = std::max(plus_longue, int(Label47->legende().size()));
    const int hauteur = 20 * n + 110;
    Panel9->resize(6 * plus_longue + 30, hauteur);
    BitBtn2->move(15, hauteur - 40);
    Panel9->show();
    Panel9->raise();
    for (TElementMenu *m : menus)
        m->set_enabled(false);
    if (mode_regroupement_point)
        PFS->set_enabled(false);
}

void TForm1::BitBtn2Click()
{
    if (mode_regroupement_actions) {
        valider_choix_actions();
        return;
    }
    if (!mode_regroupement_point && !mode_pfs)
        return;
    const int n = std::clamp(int(nb_actions), 0, nb_actions_maxi);
    // The point chosen, noted before the redisplay (which may offer to delete
    // an action and so renumber the list).
    int k = 0;
    for (int i = 1; i <= n; ++i)
        if (boutons_point[i]->isChecked())
            k = i;
    // The origin's button is the one after the actions when no action lies
    // at the origin, whatever its caption says.
    bool origine_offerte = true;
    for (int i = 1; i <= n; ++i)
        origine_offerte = origine_offerte && !au_point_origine(i);
    const bool origine = k == 0 && origine_offerte && boutons_point[n + 1]->isChecked();
    const bool autre = k == 0 && boutons_point[origine_offerte ? n + 2 : n + 1]->isChecked();
    Extended x = 0, y = 0, z = 0;
    if (k != 0) {
        lettre_point_choisi = lettre_point_reduction[k];
        x = valeurs_action[k][grx];
        y = valeurs_action[k][gry];
        z = valeurs_action[k][grz];
    } else if (origine) {
        lettre_point_choisi = lettre_origine;
    }
    if (k != 0 || origine) {
        x_point_choisi = x;
        y_point_choisi = y;
        z_point_choisi = z;
    }

    for (TElementMenu *m : {Fichier1, Ajouter1, NouvelleEtude1, Changer1, Rsolution1, Regrouper1,
                            Modifieruneaction1, PFS, Visualiser1})
        m->set_enabled(true);
    Panel9->hide();
    // The redisplay clears the drawing area (the study has actions).
    afficher_etude();
    mode_pfs = false;

    if (k != 0 || origine) {
        if (mode_regroupement_point)
            regrouper_au_point(x, y, z);
        else
            ecrire_equations(x, y, z);
    } else if (autre) {
        saisir_autre_point();
    } else {
        // Nothing chosen: nothing is under way any more.
        mode_regroupement_point = false;
    }
}

void TForm1::saisir_autre_point()
{
    // 1.
    mode_autre_point = true;
    for (TLabel *l : {Label2, Label32, Label33})
        l->hide();
    for (int k = 1; k <= std::clamp(int(nb_actions), 0, nb_actions_maxi); ++k) {
        symboles_bilan[k]->hide();
        symboles_composantes[k]->hide();
    }
    // 2.
    for (TElementMenu *m : {Fichier1, Ajouter1, NouvelleEtude1, Changer1, Rsolution1, Regrouper1,
                            Modifieruneaction1, PFS, Visualiser1})
        m->set_enabled(false);
    // 3. The frame of the entry, with the figure of the coordinates.
    TCanevas &c = Image1->Canvas();
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    c.Rectangle(100, 5, 500, Panel4->height() + 25);
    dessiner_figure_spherique(180, 130);
    // 4.
    Panel4->move(490 - Panel4->width(), 15);
    Panel4->show();
    Panel4->raise();
    nouveau_point1->move(125, 250);
    nouveau_point1->show();
    nouveau_point2->move(250, 250);
    nouveau_point2->show();
    Label31->set_legende(QStringLiteral("?"));
    // The fields keep the point last typed there: the entry goes on from it.
    reprendre_point_des_champs();
    BitBtn3->move(170, 300);
    BitBtn3->show();
    focaliser(nouveau_point2);
}

void TForm1::BitBtn3Click()
{
    // The point as its fields give it now (the editing buffer may have served
    // another command since they were left), at the precision it was entered
    // and not at the one its fields show.
    const QString lettre = nouveau_point2->text();
    Extended x = 0, y = 0, z = 0;
    const bool complet = !lettre.isEmpty() && lettre[0] >= u'A' && lettre[0] <= u'Z'
                         && coordonnee_du_champ(0, x) && coordonnee_du_champ(1, y)
                         && coordonnee_du_champ(2, z);
    if (!complet) {
        dialogues::boite(QStringLiteral("Le point ainsi que ses coordonnées x,y et z doivent être précisés"),
                         QStringLiteral("Données incomplètes !"), dialogues::TIcone::information);
        return;
    }
    lettre_point_choisi = lettre.left(1);
    x_point_choisi = x;
    y_point_choisi = y;
    z_point_choisi = z;
    const bool regroupement = mode_regroupement_point;
    // The chosen actions are known by their numbers until the regroup has
    // run: an all-zero action deleted by the Esc's redisplay would renumber
    // them. The question comes with the regroup's own redisplay.
    sans_question_action_nulle_ = regroupement;
    envoyer_echap();
    sans_question_action_nulle_ = false;
    mode_autre_point = false;
    mode_pfs = false;
    if (regroupement) {
        regrouper_au_point(x, y, z);
        mode_regroupement_point = false;
    } else {
        afficher_etude();
        ecrire_equations(x, y, z);
    }
}

void TForm1::ecrire_equations(Extended x, Extended y, Extended z)
{
    SurfaceImage surface(Image1, copie_des_textes);
    QuestionsFenetre questions;
    FenetreForm1 fenetre(*this);
    ::ecrire_equations(x, y, z, surface, questions, fenetre);
}
