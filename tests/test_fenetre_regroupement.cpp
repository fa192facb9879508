// "Regrouper" on the main window: the snapshot, the choice of the known actions,
// the choice of the point, the new action last, and the offer to restore.
#include "tests/support/test_fenetre_statique_support.h"

#include <QFile>

namespace {

using dialogues::TReponse;

class Regroupement : public FenetreStatique {
protected:
    // sol, cable and moteur known on the beam, the support C unknown.
    void quatre_actions()
    {
        etude({{"A", "0", "0", "0", "0", "100", "0", "0", "0", "0", {}, {}, "sol", "poutre"},
               {"B", "100", "0", "0", "0", "-50", "0", "0", "0", "0", {}, {}, "cable", "poutre"},
               {"C", "200", "0", "0", "0", "YC", "0", "0", "0", "0", {}, {}, "appui", "poutre"},
               {"D", "50", "0", "0", "0", "-30", "0", "0", "0", "20", {}, {}, "moteur", "poutre"}});
    }
    // The records of a study file, header included.
    static std::vector<TFicheAction> fiches(const QString &nom)
    {
        QFile f(nom);
        std::vector<TFicheAction> v;
        if (f.open(QIODevice::ReadOnly))
            decoder_etude(f.readAll(), v);
        return v;
    }
    void attendre_composantes(int s, const QStringList &textes)
    {
        const TGrandeur g[6] = {grX, grY, grZ, grL, grM, grN};
        QStringList t;
        for (TGrandeur c : g)
            t << textes_action[s][c];
        EXPECT_EQ(t, textes);
    }
    void regrouper() { ASSERT_TRUE(Form1->Regrouper1->cliquer()); }
    // The letter and the coordinates of "autre point ?", typed in its fields.
    static void taper_point(const char *lettre, const char *x, const char *y, const char *z)
    {
        simulation::cliquer(Form1->nouveau_point2);
        simulation::taper(QString::fromLatin1(lettre));
        for (const auto &[e, t] : {std::pair{Form1->xpc, x}, {Form1->ypc, y}, {Form1->zpc, z}}) {
            simulation::cliquer(e);
            simulation::taper(QString::fromLatin1(t));
        }
    }
};

} // namespace

// sol and moteur at A: R = (0, 100 − 30, 0); about z, the moteur's 20 plus
// AD ∧ R_D = 50·(−30).
TEST_F(Regroupement, EnPartieAuPointDUneAction)
{
    quatre_actions();
    regrouper();
    EXPECT_TRUE(mode_regroupement_actions);
    EXPECT_EQ(fiches(QStringLiteral("sauver.dat")).size(), 5u);
    EXPECT_EQ(Form1->Label47->legende(), QStringLiteral("Quelles actions ?"));
    EXPECT_EQ(cases_montrees(), QStringList({"A sol --> poutre", "B cable --> poutre", "D moteur --> poutre",
                                             "Ensemble des actions *"}));
    EXPECT_TRUE(boutons_montres().isEmpty());
    garder_photo(Form1->grab().toImage(), QStringLiteral("kinovar_regroupement_actions.png"));
    // 20·3 + 110 high; 6·20 + 35 wide ("Ensemble des actions"), right edge at 790.
    EXPECT_EQ(Form1->Panel9->geometry(), QRect(635, 5, 155, 170));
    EXPECT_EQ(Form1->BitBtn2->pos(), QPoint(15, 130));
    EXPECT_EQ(Form1->Box[3]->geometry().left(), 15);
    EXPECT_EQ(Form1->Box[3]->width(), 6 * 19 + 5);
    EXPECT_FALSE(Form1->PFS->enabled());
    for (TElementMenu *m : menus_du_choix())
        EXPECT_FALSE(m->enabled()) << m->objectName().toStdString();

    simulation::cliquer(Form1->Box[4]);
    simulation::cliquer(Form1->Box[1]);
    simulation::cliquer(Form1->Box[3]);
    valider_choix();
    EXPECT_FALSE(mode_regroupement_actions);
    EXPECT_TRUE(mode_regroupement_point);
    EXPECT_TRUE(cases_montrees().isEmpty());
    EXPECT_EQ(Form1->Label47->legende(), QStringLiteral("En quel point ?"));
    EXPECT_EQ(boutons_montres(), QStringList({"A ( 0 , 0 , 0 ) *", "B ( 100 , 0 , 0 )", "C ( 200 , 0 , 0 )",
                                              "D ( 50 , 0 , 0 )", "autre point ?"}));
    EXPECT_EQ(Form1->Panel9->pos(), QPoint(530, 5));
    garder_photo(Form1->grab().toImage(), QStringLiteral("kinovar_regroupement_point.png"));
    EXPECT_EQ(Form1->RadioButton[2]->width(), 6 * 17 + 5);
    EXPECT_FALSE(Form1->PFS->enabled());

    scenario.repondre(TReponse::non);
    valider_choix();
    ASSERT_EQ(scenario.demandes().size(), 1);
    const dialogues::TDemande &d = scenario.demandes()[0];
    EXPECT_EQ(d.texte, QStringLiteral("Restituer les valeurs initiales ?"));
    EXPECT_EQ(d.boutons, QList<TReponse>({TReponse::oui, TReponse::non}));
    EXPECT_EQ(d.position, QPoint(250, haut_dernier() + 100));

    EXPECT_FALSE(Form1->choix_en_cours());
    EXPECT_TRUE(Form1->Panel9->isHidden());
    ASSERT_EQ(nb_actions, 3);
    EXPECT_EQ(nom_dequoi[1], QStringLiteral("cable"));
    EXPECT_EQ(nom_dequoi[2], QStringLiteral("appui"));
    EXPECT_EQ(nom_dequoi[3], QStringLiteral("sol/poutre+moteur/poutre"));
    EXPECT_EQ(nom_surquoi[3], QStringLiteral("Système isolé"));
    EXPECT_EQ(commentaire_action[3], QStringLiteral("Somme d'actions connues au point A"));
    EXPECT_EQ(lettre_localisation[3], QStringLiteral("A"));
    EXPECT_EQ(lettre_point_reduction[3], QStringLiteral("A"));
    attendre_composantes(3, {"0", "70", "0", "0", "0", "-1480"});
    // The study on the window and in "memo"; the snapshot as it was.
    EXPECT_FALSE(Form1->symboles_composantes[3]->isHidden());
    EXPECT_TRUE(Form1->symboles_composantes[4]->isHidden());
    EXPECT_EQ(Form1->symboles_composantes[3]->hint(), QStringLiteral("0/70/0/0/0/-1480A"));
    const auto memo = fiches(QStringLiteral("memo"));
    ASSERT_EQ(memo.size(), 4u);
    EXPECT_EQ(memo[3].dequoi, QStringLiteral("sol/poutre+moteur/poutre"));
    EXPECT_EQ(fiches(QStringLiteral("sauver.dat")).size(), 5u);
    for (TElementMenu *m : menus_du_choix())
        EXPECT_TRUE(m->enabled()) << m->objectName().toStdString();
}

// A and C regrouped at a point typed in, while B has six components "0": the
// study is redrawn as the entry closes, but the question about B comes once
// the regroup has run, so that it is A and C that are regrouped, not A and
// the action that B's deletion would have moved into C's place. At P (10, 0,
// 0): R = (0, 100 + 40, 0), about z −10·100 + 190·40 = 6600.
TEST_F(Regroupement, LesActionsChoisiesAUnAutrePointMalgreUneActionNulle)
{
    scenario.repondre(TReponse::non);   // B is kept as the study is shown
    etude({{"A", "0", "0", "0", "0", "100", "0", "0", "0", "0", {}, {}, "sol", "poutre"},
           {"B", "100", "0", "0", "0", "0", "0", "0", "0", "0", {}, {}, "rien", "poutre"},
           {"C", "200", "0", "0", "0", "40", "0", "0", "0", "0", {}, {}, "cable", "poutre"},
           {"D", "50", "0", "0", "0", "-30", "0", "0", "0", "0", {}, {}, "moteur", "poutre"}});
    regrouper();
    simulation::cliquer(Form1->Box[5]);   // "Ensemble des actions" unchecked
    simulation::cliquer(Form1->Box[1]);
    simulation::cliquer(Form1->Box[3]);
    valider_choix();
    ASSERT_TRUE(mode_regroupement_point);
    simulation::cliquer(Form1->RadioButton[5]);   // "autre point ?"
    valider_choix();
    ASSERT_TRUE(mode_autre_point);
    taper_point("P", "10", "0", "0");
    scenario.vider();
    scenario.repondre(TReponse::oui).repondre(TReponse::non);
    simulation::cliquer(Form1->BitBtn3);
    EXPECT_EQ(scenario.textes(),
              QStringList({"Vous avez un kinovar nul dans votre configuration ! Voulez-vous le supprimer ?",
                           "Restituer les valeurs initiales ?"}));
    ASSERT_EQ(nb_actions, 2);
    EXPECT_EQ(nom_dequoi[1], QStringLiteral("moteur"));
    EXPECT_EQ(nom_dequoi[2], QStringLiteral("sol/poutre+cable/poutre"));
    attendre_composantes(2, {"0", "140", "0", "0", "0", "6600"});
}

// A point typed 12,345 at precision "0.1" shows 12,3; the regroup is at
// 12,345 all the same.
TEST_F(Regroupement, AutrePointALaPrecisionDeSaSaisie)
{
    quatre_actions();
    ASSERT_TRUE(Form1->ch1->cliquer());
    regrouper();
    valider_choix();
    simulation::cliquer(Form1->RadioButton[5]);
    valider_choix();
    taper_point("P", "12,345", "0", "0");
    EXPECT_EQ(Form1->xpc->text(), QStringLiteral("12,3"));
    scenario.repondre(TReponse::non);
    simulation::cliquer(Form1->BitBtn3);
    ASSERT_EQ(nb_actions, 2);
    EXPECT_EQ(valeurs_action[2][grx], 12.345L);
    // About z at P: (0 − 12,345)·100 + (100 − 12,345)·(−50) + 20 + (50 − 12,345)·(−30)
    // = −1234,5 − 4382,75 + 20 − 1129,65 = −6726,9.
    EXPECT_NEAR(double(valeurs_action[2][grN]), -6726.9, 1e-9);
}

// Every known action ("Ensemble des actions") at a point typed in: the sums
// at P (10, 20, 0) are R = (0, 20, 0) and, about z, −10·100 + 90·(−50) + 20 +
// 40·(−30) = −6680.
TEST_F(Regroupement, EnsembleEnUnAutrePoint)
{
    quatre_actions();
    regrouper();
    valider_choix();
    ASSERT_TRUE(mode_regroupement_point);
    simulation::cliquer(Form1->RadioButton[5]);
    valider_choix();
    ASSERT_TRUE(mode_autre_point);
    EXPECT_TRUE(mode_regroupement_point);
    taper_point("P", "10", "20", "0");
    scenario.repondre(TReponse::non);
    simulation::cliquer(Form1->BitBtn3);
    EXPECT_EQ(scenario.textes(), QStringList{QStringLiteral("Restituer les valeurs initiales ?")});
    EXPECT_FALSE(Form1->choix_en_cours());
    EXPECT_TRUE(Form1->Panel4->isHidden());
    ASSERT_EQ(nb_actions, 2);
    EXPECT_EQ(nom_dequoi[1], QStringLiteral("appui"));
    EXPECT_EQ(nom_dequoi[2], QStringLiteral("sol/poutre+cable/poutre+moteur/poutre"));
    EXPECT_EQ(commentaire_action[2], QStringLiteral("Somme d'actions connues au point P"));
    EXPECT_EQ(lettre_point_reduction[2], QStringLiteral("P"));
    attendre_composantes(2, {"0", "20", "0", "0", "0", "-6680"});
    EXPECT_EQ(textes_action[2][grx], QStringLiteral("10"));
    EXPECT_EQ(textes_action[2][gry], QStringLiteral("20"));
    EXPECT_EQ(textes_action[2][grz], QStringLiteral("0"));
    EXPECT_FALSE(Form1->symboles_composantes[2]->isHidden());
}

// Yes brings back the study as it was when "Regrouper" was chosen, under its
// own name (never the snapshot's, which the next regroup rewrites).
TEST_F(Regroupement, Restitution)
{
    quatre_actions();
    const QString nom_avant = nom_fichier_etude;
    regrouper();
    valider_choix();
    scenario.repondre(TReponse::oui);
    valider_choix();
    EXPECT_EQ(scenario.textes(), QStringList{QStringLiteral("Restituer les valeurs initiales ?")});
    ASSERT_EQ(nb_actions, 4);
    const char *solides[] = {"sol", "cable", "appui", "moteur"};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(nom_dequoi[k], QString::fromLatin1(solides[k - 1]));
        EXPECT_FALSE(Form1->symboles_composantes[k]->isHidden());
    }
    attendre_composantes(3, {"0", "YC", "0", "0", "0", "0"});
    attendre_composantes(4, {"0", "-30", "0", "0", "0", "20"});
    EXPECT_TRUE(inconnue_Y[3]);
    EXPECT_EQ(nom_fichier_etude, nom_avant);
    EXPECT_EQ(fiches(QStringLiteral("memo")).size(), 5u);
    EXPECT_FALSE(Form1->choix_en_cours());
}

// Yes, but the snapshot cannot be read: the regrouped study stays, and the
// user is told.
TEST_F(Regroupement, RestitutionSansCopieLisible)
{
    quatre_actions();
    regrouper();
    valider_choix();
    QFile::remove(QStringLiteral("sauver.dat"));
    scenario.repondre(TReponse::oui).ok();
    valider_choix();
    EXPECT_EQ(scenario.textes(),
              QStringList({QStringLiteral("Restituer les valeurs initiales ?"),
                           QStringLiteral("Le fichier \"sauver.dat\" ne peut pas être lu : il n'existe pas")}));
    EXPECT_EQ(nb_actions, 2);
    EXPECT_NE(nom_fichier_etude, QStringLiteral("sauver.dat"));
    EXPECT_FALSE(Form1->choix_en_cours());
}

// Fewer than two actions chosen: the message, and the choice stays open.
TEST_F(Regroupement, ChoixIncomplet)
{
    quatre_actions();
    regrouper();
    simulation::cliquer(Form1->Box[4]);   // "Ensemble des actions" unchecked
    scenario.ok();
    valider_choix();
    simulation::cliquer(Form1->Box[2]);
    scenario.ok();
    valider_choix();
    ASSERT_EQ(scenario.demandes().size(), 2);
    EXPECT_EQ(scenario.demandes()[0].texte, QStringLiteral("Aucune action sélectionnée , reprendre"));
    EXPECT_EQ(scenario.demandes()[1].texte, QStringLiteral("Une seule action sélectionnée , reprendre"));
    for (const dialogues::TDemande &d : scenario.demandes()) {
        EXPECT_EQ(d.boutons, QList<TReponse>{TReponse::ok});
        EXPECT_EQ(d.position, QPoint(635 - 40, 5 + 170 + 50));
    }
    EXPECT_TRUE(mode_regroupement_actions);
    EXPECT_FALSE(Form1->Panel9->isHidden());
    EXPECT_EQ(nb_actions, 4);
    // A second action: on to the point.
    simulation::cliquer(Form1->Box[3]);
    valider_choix();
    EXPECT_TRUE(mode_regroupement_point);
    for (int k : {2, 4})
        EXPECT_TRUE(action_regroupee[k]) << k;
    for (int k : {1, 3})
        EXPECT_FALSE(action_regroupee[k]) << k;
}

// Two opposite forces on one line, regrouped at a point of the list: the new
// action is all zero, and the regroup's own redisplay does not offer to
// delete it; the next redisplay does.
TEST_F(Regroupement, ResultatNul)
{
    etude({{"A", "0", "0", "0", "100", "0", "0", "0", "0", "0", {}, {}, "sol", "poutre"},
           {"B", "100", "0", "0", "-100", "0", "0", "0", "0", "0", {}, {}, "cable", "poutre"},
           {"C", "50", "0", "0", "0", "YC", "0", "0", "0", "0", {}, {}, "appui", "poutre"}});
    regrouper();
    valider_choix();
    scenario.repondre(TReponse::non);
    valider_choix();
    EXPECT_EQ(scenario.textes(), QStringList{QStringLiteral("Restituer les valeurs initiales ?")});
    ASSERT_EQ(nb_actions, 2);
    attendre_composantes(2, {"0", "0", "0", "0", "0", "0"});
    scenario.vider();
    scenario.repondre(TReponse::non);
    Form1->afficher_etude();
    EXPECT_EQ(scenario.textes(),
              QStringList{QStringLiteral("Vous avez un kinovar nul dans votre configuration ! Voulez-vous le supprimer ?")});
}

// Esc while the point is chosen leaves the regroup with the study unchanged.
TEST_F(Regroupement, EchapPendantLeChoixDuPoint)
{
    quatre_actions();
    regrouper();
    valider_choix();
    ASSERT_TRUE(mode_regroupement_point);
    simulation::cliquer(Form1->RadioButton[2]);
    simulation::echap();
    EXPECT_FALSE(Form1->choix_en_cours());
    EXPECT_TRUE(Form1->Panel9->isHidden());
    EXPECT_EQ(nb_actions, 4);
    EXPECT_TRUE(scenario.demandes().isEmpty());
    EXPECT_TRUE(Form1->PFS->enabled());
}
