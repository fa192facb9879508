// " Application du P.F.S " on the main window: the choice of point on Panel9,
// the entry of another point, the equations drawn under the symbols, and what
// the window refuses while a point is being chosen.
#include "tests/support/test_fenetre_statique_support.h"

namespace {

using dialogues::TReponse;

class PFS : public FenetreStatique {
protected:
    // A (0, 0, 0) with X and Y unknown, B (100, 0, 0) with Y unknown,
    // C (50, 0, 0) with Y = −200.
    void trois_appuis()
    {
        etude({{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0"},
               {"B", "100", "0", "0", "0", "YB", "0", "0", "0", "0"},
               {"C", "50", "0", "0", "0", "-200", "0", "0", "0", "0"}});
    }
    // Two actions away from the origin: A (100, 0, 0) with Y unknown,
    // B (200, 0, 0) with Y = −50.
    void deux_appuis_loin()
    {
        etude({{"A", "100", "0", "0", "0", "YA", "0", "0", "0", "0"},
               {"B", "200", "0", "0", "0", "-50", "0", "0", "0", "0"}});
    }
    // Rows of the equations: x 97 under the last symbol's top, y 15 lower,
    // the moment about x 25 under the last force line drawn.
    int rangee_x() const { return haut_dernier() + 67 + 30; }

    void ouvrir_pfs() { ASSERT_TRUE(Form1->PFS->cliquer()); }
    // The menus are back; "Regrouper" as the study allows it (one known
    // action here).
    void menus_apres_le_choix()
    {
        for (TElementMenu *m : menus_du_choix())
            EXPECT_EQ(m->enabled(), m != Form1->Regrouper1) << m->objectName().toStdString();
        EXPECT_TRUE(Form1->PFS->enabled());
    }
    void taper_dans(TEdit *e, const QString &t)
    {
        simulation::cliquer(e);
        simulation::taper(e, t);
    }
};

} // namespace

TEST_F(PFS, ChoixDuPointAvecUneActionALOrigine)
{
    trois_appuis();
    ouvrir_pfs();
    EXPECT_TRUE(mode_pfs);
    EXPECT_FALSE(Form1->Panel9->isHidden());
    EXPECT_EQ(Form1->Label47->legende(), QStringLiteral("En quel point ?"));
    // One button per action, A checked at the origin, no "O" button.
    EXPECT_EQ(boutons_montres(), QStringList({"A ( 0 , 0 , 0 ) *", "B ( 100 , 0 , 0 )", "C ( 50 , 0 , 0 )",
                                              "autre point ?"}));
    // 20·3 + 110 high, 6·17 + 30 wide (the longest caption has 17 characters).
    EXPECT_EQ(Form1->Panel9->geometry(), QRect(400, 5, 132, 170));
    EXPECT_EQ(Form1->BitBtn2->pos(), QPoint(15, 130));
    EXPECT_EQ(Form1->Panel9->couleur(), clSilver);
    garder_photo(Form1->grab().toImage(), QStringLiteral("kinovar_pfs_choix.png"));
    for (TElementMenu *m : menus_du_choix())
        EXPECT_FALSE(m->enabled()) << m->objectName().toStdString();
    EXPECT_TRUE(Form1->PFS->enabled());
    EXPECT_TRUE(scenario.demandes().isEmpty());
}

TEST_F(PFS, ChoixDuPointSansActionALOrigine)
{
    deux_appuis_loin();
    ouvrir_pfs();
    EXPECT_EQ(boutons_montres(), QStringList({"A ( 100 , 0 , 0 )", "B ( 200 , 0 , 0 )", "O ( 0 , 0 , 0 ) *",
                                              "autre point ?"}));
    EXPECT_EQ(Form1->Panel9->height(), 150);
}

// Written at A as the user asks it: the heading, then the lines of the worked
// study at their rows, character by character from x 40, 8 pixels apart.
TEST_F(PFS, EquationsEnA)
{
    trois_appuis();
    ouvrir_pfs();
    valider_choix();
    EXPECT_FALSE(mode_pfs);
    EXPECT_TRUE(Form1->Panel9->isHidden());
    menus_apres_le_choix();
    EXPECT_EQ(Form1->Label33->legende(),
              QStringLiteral("Le système d'équations correspondant à l'application du principe fondamental au point A "
                             "( 0 , 0 , 0 ) est le suivant :"));
    EXPECT_FALSE(Form1->Label33->isHidden());
    EXPECT_EQ(Form1->Label33->pos(), QPoint(20, haut_dernier() + 70));
    const int y = rangee_x();
    EXPECT_EQ(surface.rangees(), (std::vector<int>{y, y + 15, y + 55}));
    EXPECT_EQ(surface.caracteres(y), QStringLiteral("XA = 0"));
    EXPECT_EQ(surface.caracteres(y + 15), QStringLiteral("YA + YB-200 = 0"));
    EXPECT_EQ(surface.caracteres(y + 55), QStringLiteral(" 100YB-10000 = 0"));
    EXPECT_EQ(surface.trouver("X")->x, 40);
    EXPECT_EQ(surface.trouver("A")->x, 48);

    // On the picture: the unknown's letter fuchsia, the "=" blue.
    EXPECT_GT(pixels(40, y, clFuchsia), 10);
    EXPECT_EQ(pixels(40, y, clBlue), 0);
    EXPECT_GT(pixels(40 + 8 * 3, y, clBlue), 5);
    EXPECT_EQ(pixels(40 + 8 * 3, y, clFuchsia), 0);
    // "-200": the minus sign and the digits blue; the minus signs a dash
    // that reads as one (five pixels at mid-height), not a dot.
    for (int i = 7; i <= 10; ++i)
        EXPECT_GT(pixels(40 + 8 * i, y + 15, clBlue), 0) << i;
    const QRgb bleu = qcouleur(clBlue).rgb();
    EXPECT_GE(plus_longue_ligne(Form1->Image1->image(), QRect(40 + 8 * 7, y + 15 + 5, 8, 3), bleu), 5);
    EXPECT_GE(plus_longue_ligne(Form1->Image1->image(), QRect(40 + 8 * 6, y + 55 + 5, 8, 3), bleu), 5);
    garder_photo(Form1->grab().toImage(), QStringLiteral("kinovar_pfs_equations_A.png"));
}

TEST_F(PFS, EquationsEnB)
{
    trois_appuis();
    ouvrir_pfs();
    simulation::cliquer(Form1->RadioButton[2]);
    EXPECT_TRUE(Form1->RadioButton[2]->isChecked());
    valider_choix();
    EXPECT_TRUE(Form1->Label33->legende().contains(QStringLiteral("au point B ( 100 , 0 , 0 ) est")));
    EXPECT_EQ(surface.caracteres(rangee_x() + 55), QStringLiteral(" -100YA +10000 = 0"));
}

// The findings of the checks follow the equations on the picture: a known X
// sum of 10 with no X unknown.
TEST_F(PFS, ConstatsSousLesEquations)
{
    etude({{"A", "0", "0", "0", "10", "YA", "0", "0", "0", "0"},
           {"B", "100", "0", "0", "0", "YB", "0", "0", "0", "0"}});
    ouvrir_pfs();
    valider_choix();
    const int y = rangee_x();
    EXPECT_EQ(surface.caracteres(y), QStringLiteral("10"));
    EXPECT_EQ(surface.textes(y), QStringList{QStringLiteral("  est différent de zéro !")});
    const Trace *titre = surface.trouver(QStringLiteral("RESOLUTION IMPOSSIBLE      vérifier avant résolution"));
    const Trace *ligne = surface.trouver(QStringLiteral("La somme des composantes suivant x n'est pas nulle"));
    ASSERT_TRUE(titre && ligne);
    EXPECT_EQ(titre->couleur, 0xFF00FFu);
    EXPECT_EQ(ligne->couleur, 0x000000u);
    EXPECT_EQ(ligne->y, titre->y + 20);
    EXPECT_GT(pixels(titre->x, titre->y, clFuchsia, 60), 20);
    EXPECT_GT(pixels(ligne->x, ligne->y, clBlack, 60), 20);
    EXPECT_TRUE(resolution_impossible);
}

// The origin's button writes at (0, 0, 0) whatever letter names the origin.
TEST_F(PFS, OrigineConnueParSaPlace)
{
    for (const char *lettre : {"O", "A"}) {
        SCOPED_TRACE(lettre);
        surface.traces.clear();
        deux_appuis_loin();
        // "A" as a letter left over from an action once at the origin.
        lettre_origine = QString::fromLatin1(lettre);
        ouvrir_pfs();
        valider_choix();
        EXPECT_TRUE(Form1->Label33->legende().contains(QStringLiteral(" ( 0 , 0 , 0 ) est le suivant :")));
        EXPECT_EQ(lettre_point_choisi, QString::fromLatin1(lettre));
        // About z at the origin: 100·YA + 200·(−50).
        EXPECT_EQ(surface.caracteres(rangee_x() + 55), QStringLiteral(" 100YA-10000 = 0"));
    }
}

// Without an unknown: the message, no panel, and nothing left being chosen, so
// that a regroup shows its check boxes alone.
TEST_F(PFS, SansInconnue)
{
    etude({{"A", "0", "0", "0", "0", "100", "0", "0", "0", "0"},
           {"B", "100", "0", "0", "0", "-100", "0", "0", "0", "0"}});
    scenario.ok();
    ouvrir_pfs();
    ASSERT_EQ(scenario.demandes().size(), 1);
    const dialogues::TDemande &d = scenario.demandes()[0];
    EXPECT_EQ(d.texte, QStringLiteral("Votre équilibre ne comporte aucune inconnue"));
    EXPECT_EQ(d.legende, QStringLiteral("Opération sans intérét !"));
    EXPECT_EQ(d.icone, dialogues::TIcone::information);
    EXPECT_TRUE(Form1->Panel9->isHidden());
    EXPECT_FALSE(mode_pfs);
    EXPECT_TRUE(Form1->Regrouper1->cliquer());
    EXPECT_TRUE(boutons_montres().isEmpty());
    EXPECT_EQ(cases_montrees().size(), 3);
}

// Esc leaves the choice; a regroup's choice of actions left with Esc gives the
// next P.F.S panel its own title.
TEST_F(PFS, Echap)
{
    trois_appuis();
    ouvrir_pfs();
    simulation::cliquer(Form1->RadioButton[2]);
    simulation::echap();
    EXPECT_FALSE(mode_pfs);
    EXPECT_TRUE(Form1->Panel9->isHidden());
    menus_apres_le_choix();
    EXPECT_TRUE(surface.traces.empty());

    etude({{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0"},
           {"B", "100", "0", "0", "0", "-50", "0", "0", "0", "0"},
           {"C", "50", "0", "0", "0", "-200", "0", "0", "0", "0"}});
    ASSERT_TRUE(Form1->Regrouper1->cliquer());
    EXPECT_EQ(Form1->Label47->legende(), QStringLiteral("Quelles actions ?"));
    simulation::cliquer(Form1->Box[1]);
    simulation::echap();
    EXPECT_FALSE(mode_regroupement_actions);
    EXPECT_TRUE(Form1->Box[1]->isHidden());
    ouvrir_pfs();
    EXPECT_EQ(Form1->Label47->legende(), QStringLiteral("En quel point ?"));
    EXPECT_TRUE(cases_montrees().isEmpty());
}

// "autre point ?": the point is read from its fields at "Valider", whatever
// the editing buffer holds then.
TEST_F(PFS, AutrePoint)
{
    trois_appuis();
    ouvrir_pfs();
    simulation::cliquer(Form1->RadioButton[4]);
    valider_choix();
    EXPECT_TRUE(mode_autre_point);
    EXPECT_FALSE(mode_pfs);
    EXPECT_FALSE(Form1->Panel4->isHidden());
    EXPECT_EQ(Form1->Panel4->pos(), QPoint(490 - Form1->Panel4->width(), 15));
    EXPECT_EQ(Form1->nouveau_point2->pos(), QPoint(250, 250));
    EXPECT_EQ(Form1->BitBtn3->pos(), QPoint(170, 300));
    EXPECT_FALSE(Form1->BitBtn3->isHidden());
    EXPECT_EQ(Form1->Label31->legende(), QStringLiteral("?"));
    EXPECT_TRUE(Form1->symboles_composantes[1]->isHidden());
    EXPECT_TRUE(Form1->symboles_bilan[3]->isHidden());
    EXPECT_FALSE(Form1->PFS->enabled());
    for (TElementMenu *m : menus_du_choix())
        EXPECT_FALSE(m->enabled()) << m->objectName().toStdString();

    taper_dans(Form1->nouveau_point2, QStringLiteral("P"));
    taper_dans(Form1->xpc, QStringLiteral("0"));
    taper_dans(Form1->ypc, QStringLiteral("50"));
    taper_dans(Form1->zpc, QStringLiteral("0"));
    Form1->focaliser(Form1->Panel4);
    garder_photo(Form1->grab().toImage(), QStringLiteral("kinovar_pfs_autre_point.png"));
    // Another command has used the buffer since.
    saisie_x = saisie_y = saisie_z = 999;
    simulation::cliquer(Form1->BitBtn3);

    EXPECT_FALSE(mode_autre_point);
    EXPECT_FALSE(mode_pfs);
    EXPECT_TRUE(Form1->Panel4->isHidden());
    EXPECT_TRUE(Form1->BitBtn3->isHidden());
    EXPECT_FALSE(Form1->symboles_composantes[1]->isHidden());
    EXPECT_TRUE(Form1->Label33->legende().contains(QStringLiteral("au point P ( 0 , 50 , 0 ) est")));
    const int y = rangee_x();
    EXPECT_EQ(surface.caracteres(y + 15), QStringLiteral("YA + YB-200 = 0"));
    // About z at P: −(−50)·XA + 100·YB + 50·(−200).
    EXPECT_EQ(surface.caracteres(y + 55), QStringLiteral(" 50XA + 100YB-10000 = 0"));
}

// Another point given by OM 100, teta 30, phi 60 is at x = 100 sin 60 sin 30 =
// 43,30127..., y = 100 cos 60 = 50, z = 100 sin 60 cos 30 = 75: the equations
// are written there, not at the 43,3 its field shows.
TEST_F(PFS, AutrePointALaPrecisionDeSaSaisie)
{
    trois_appuis();
    ouvrir_pfs();
    simulation::cliquer(Form1->RadioButton[4]);
    valider_choix();
    // Enter after each: the letter goes on to x, OM to teta, teta to phi.
    taper_dans(Form1->nouveau_point2, QStringLiteral("P\r"));
    simulation::cliquer(Form1->ompc);
    simulation::taper(QStringLiteral("100\r30\r60\r"));
    ASSERT_EQ(Form1->xpc->text(), QStringLiteral("43,3"));
    simulation::cliquer(Form1->BitBtn3);
    ASSERT_FALSE(mode_autre_point);
    const long double d = 3.14159265358979323846264338327950288L / 180;
    EXPECT_NEAR(double(x_point_choisi), double(100 * std::sin(60 * d) * std::sin(30 * d)), 1e-12);
    EXPECT_NEAR(double(y_point_choisi), 50, 1e-12);
    EXPECT_NEAR(double(z_point_choisi), 75, 1e-12);
    EXPECT_NE(double(x_point_choisi), 43.3);
}

// "Valider" of another point clicked while the letter field has the focus
// acts at the first click: with the point complete, the equations are
// written; with the letter alone, or no letter at all, the entry says it is
// incomplete.
TEST_F(PFS, ValiderDepuisLeChampDeLaLettre)
{
    trois_appuis();
    for (const char *cas : {"sans lettre", "lettre seule", "complet"}) {
        SCOPED_TRACE(cas);
        const bool complet = cas[0] == 'c', lettre = cas[0] != 's';
        ouvrir_pfs();
        simulation::cliquer(Form1->RadioButton[4]);
        valider_choix();
        ASSERT_TRUE(mode_autre_point);
        ASSERT_EQ(Form1->controle_actif(), Form1->nouveau_point2);
        if (lettre)
            simulation::taper(QStringLiteral("P"));
        if (complet) {
            taper_dans(Form1->xpc, QStringLiteral("0"));
            taper_dans(Form1->ypc, QStringLiteral("50"));
            taper_dans(Form1->zpc, QStringLiteral("0"));
            simulation::cliquer(Form1->nouveau_point2);
        }
        ASSERT_EQ(Form1->controle_actif(), Form1->nouveau_point2);
        scenario.vider();
        scenario.accepter_messages(true);
        simulation::cliquer(Form1->BitBtn3);
        scenario.accepter_messages(false);
        if (complet) {
            EXPECT_TRUE(scenario.demandes().isEmpty());
            EXPECT_FALSE(mode_autre_point);
            EXPECT_TRUE(Form1->Label33->legende().contains(QStringLiteral("au point P ( 0 , 50 , 0 ) est")));
        } else {
            EXPECT_EQ(scenario.textes(),
                      QStringList({"Le point ainsi que ses coordonnées x,y et z doivent être précisés"}));
            EXPECT_TRUE(mode_autre_point);
            simulation::cliquer(Form1->xpc);
            simulation::echap();
            ASSERT_FALSE(mode_autre_point);
        }
    }
}

// "autre point ?" opened again after equations at one of the study's points
// works at the point its fields still show, D (50, 50, 0), not at the point
// just used: the equations there, and a regroup of B and C there (R = (0,
// −250, 0), about z (100 − 50)·(−50) + (50 − 50)·(−200) = −2500; at A it
// would be −15000). Passing through z completes OM from that point too
// (50·√2 = 70,71).
TEST_F(PFS, AutrePointRouvertAuPointQueMontrentSesChamps)
{
    struct Cas {
        int entre_deux;        // the P.F.S between the two entries: at A or at B
        bool regroupement;     // the second entry serves a regroup
        bool par_z;            // z clicked and left unchanged before "Valider"
    };
    for (const Cas c : {Cas{1, false, false}, Cas{2, false, false}, Cas{1, true, false}, Cas{2, true, true},
                        Cas{1, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.entre_deux << (c.regroupement ? " regroupement" : " pfs")
                                        << (c.par_z ? " par z" : ""));
        surface.traces.clear();
        etude({{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0"},
               {"B", "100", "0", "0", "0", "-50", "0", "0", "0", "0"},
               {"C", "50", "0", "0", "0", "-200", "0", "0", "0", "0"}});
        ouvrir_pfs();
        simulation::cliquer(Form1->RadioButton[4]);
        valider_choix();
        taper_dans(Form1->nouveau_point2, QStringLiteral("D"));
        taper_dans(Form1->xpc, QStringLiteral("50"));
        taper_dans(Form1->ypc, QStringLiteral("50"));
        taper_dans(Form1->zpc, QStringLiteral("0"));
        simulation::cliquer(Form1->BitBtn3);
        ASSERT_FALSE(mode_autre_point);
        ASSERT_TRUE(Form1->Label33->legende().contains(QStringLiteral("au point D ( 50 , 50 , 0 ) est")));
        ouvrir_pfs();
        simulation::cliquer(Form1->RadioButton[c.entre_deux]);
        valider_choix();
        ASSERT_TRUE(Form1->Label33->legende().contains(c.entre_deux == 1 ? QStringLiteral("au point A ( 0 , 0 , 0 ) est")
                                                                         : QStringLiteral("au point B ( 100 , 0 , 0 ) est")));
        if (c.regroupement) {
            ASSERT_TRUE(Form1->Regrouper1->cliquer());
            valider_choix();   // "Ensemble des actions": B and C
            ASSERT_TRUE(mode_regroupement_point);
        } else {
            ouvrir_pfs();
        }
        simulation::cliquer(Form1->RadioButton[4]);
        valider_choix();
        ASSERT_TRUE(mode_autre_point);
        EXPECT_EQ(Form1->nouveau_point2->text(), QStringLiteral("D"));
        EXPECT_EQ(Form1->xpc->text() + Form1->ypc->text() + Form1->zpc->text(), QStringLiteral("50500"));
        if (c.par_z) {
            simulation::cliquer(Form1->zpc);
            simulation::cliquer(Form1->nouveau_point2);
            EXPECT_EQ(Form1->ompc->text(), QStringLiteral("70,71"));
        }
        surface.traces.clear();
        if (c.regroupement)
            scenario.repondre(TReponse::non);   // the regroup kept
        simulation::cliquer(Form1->BitBtn3);
        ASSERT_FALSE(mode_autre_point);
        EXPECT_EQ(x_point_choisi, 50.0L);
        EXPECT_EQ(y_point_choisi, 50.0L);
        EXPECT_EQ(z_point_choisi, 0.0L);
        if (c.regroupement) {
            ASSERT_EQ(nb_actions, 2);
            EXPECT_EQ(lettre_point_reduction[2], QStringLiteral("D"));
            EXPECT_EQ(valeurs_action[2][grx], 50.0L);
            EXPECT_EQ(valeurs_action[2][gry], 50.0L);
            EXPECT_EQ(valeurs_action[2][grz], 0.0L);
            EXPECT_EQ(valeurs_action[2][grY], -250.0L);
            EXPECT_EQ(valeurs_action[2][grN], -2500.0L);
        } else {
            EXPECT_TRUE(Form1->Label33->legende().contains(QStringLiteral("au point D ( 50 , 50 , 0 ) est")));
            // About z at D: A (−50)·YA − (−50)·XA, B 50·(−50), C 0.
            EXPECT_EQ(surface.caracteres(rangee_x() + 55), QStringLiteral(" -50YA + 50XA-2500 = 0"));
        }
    }
}

struct CasIncomplet {
    const char *nom, *lettre, *x, *y, *z;
};

class AutrePointIncomplet : public PFS, public ::testing::WithParamInterface<CasIncomplet> {};

TEST_P(AutrePointIncomplet, ResteOuvert)
{
    const CasIncomplet &c = GetParam();
    trois_appuis();
    ouvrir_pfs();
    simulation::cliquer(Form1->RadioButton[4]);
    valider_choix();
    ASSERT_TRUE(mode_autre_point);
    // The letter as the field holds it (a "?" is left there by a change of
    // point abandoned), then the coordinates typed.
    Form1->nouveau_point2->setText(QString::fromLatin1(c.lettre));
    taper_dans(Form1->xpc, QString::fromLatin1(c.x));
    taper_dans(Form1->ypc, QString::fromLatin1(c.y));
    taper_dans(Form1->zpc, QString::fromLatin1(c.z));
    scenario.accepter_messages(true);
    simulation::cliquer(Form1->BitBtn3);
    ASSERT_FALSE(scenario.demandes().isEmpty());
    EXPECT_EQ(scenario.demandes().back().texte,
              QStringLiteral("Le point ainsi que ses coordonnées x,y et z doivent être précisés"));
    EXPECT_EQ(scenario.demandes().back().legende, QStringLiteral("Données incomplètes !"));
    EXPECT_TRUE(mode_autre_point);
    EXPECT_FALSE(Form1->Panel4->isHidden());
    EXPECT_TRUE(surface.traces.empty());
}

INSTANTIATE_TEST_SUITE_P(Cas, AutrePointIncomplet,
                         ::testing::Values(CasIncomplet{"LettreInconnue", "?", "1", "2", "3"},
                                           CasIncomplet{"ChampVide", "P", "1", "", "3"},
                                           CasIncomplet{"SigneSeul", "P", "-", "2", "3"}),
                         [](const auto &i) { return std::string(i.param.nom); });

// While a point or a set of actions is being chosen, a click on a symbol
// neither opens the editor nor starts a change of reduction point.
TEST_F(PFS, SymbolesInertesPendantUnChoix)
{
    struct Cas {
        const char *nom;
        std::function<void()> ouvrir;
    };
    const Cas cas[] = {
        {"pfs", [&] { ouvrir_pfs(); }},
        {"regroupement_actions", [&] { Form1->Regrouper1->cliquer(); }},
        {"regroupement_point",
         [&] {
             Form1->Regrouper1->cliquer();
             valider_choix();
         }},
        {"autre_point",
         [&] {
             ouvrir_pfs();
             simulation::cliquer(Form1->RadioButton[4]);
             valider_choix();
         }},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // Two known actions and one with an unknown: every command is open.
        etude({{"A", "0", "0", "0", "0", "100", "0", "0", "0", "0"},
               {"B", "100", "0", "0", "0", "-50", "0", "0", "0", "0"},
               {"C", "50", "0", "0", "0", "YC", "0", "0", "0", "0"}});
        c.ouvrir();
        ASSERT_TRUE(Form1->choix_en_cours());
        action_choisie = 0;
        modification_action = false;
        for (int k = 1; k <= 3; ++k) {
            for (QWidget *s : {static_cast<QWidget *>(Form1->symboles_bilan[k]),
                               static_cast<QWidget *>(Form1->symboles_composantes[k])}) {
                simulation::cliquer(s);
                simulation::cliquer(s, QPoint(-1, -1), Qt::RightButton);
            }
        }
        EXPECT_EQ(action_choisie, 0);
        EXPECT_FALSE(modification_action);
        EXPECT_FALSE(mode_changement_point);
        EXPECT_TRUE(!Form2 || Form2->isHidden());
        simulation::echap();
        EXPECT_FALSE(Form1->choix_en_cours());
    }
    // Once the choice is left, a click opens the action again.
    simulation::cliquer(Form1->symboles_composantes[2]);
    EXPECT_EQ(action_choisie, 2);
}

// The "avec" block under the equations: a resultant of given angles (teta
// 135, phi 45) whose three components are unknown.
TEST_F(PFS, BlocDesRelations)
{
    etude({{"A", "0", "0", "0", "XA", "YA", "ZA", "0", "0", "0", "135", "45"},
           {"B", "100", "0", "0", "0", "-100", "0", "0", "0", "0"}});
    ouvrir_pfs();
    valider_choix();
    const int y = rangee_x();
    EXPECT_EQ(surface.caracteres(y), QStringLiteral("XA = 0"));
    EXPECT_EQ(surface.caracteres(y + 15), QStringLiteral("YA-100 = 0"));
    EXPECT_EQ(surface.caracteres(y + 30), QStringLiteral("ZA = 0"));
    EXPECT_EQ(surface.caracteres(y + 70), QStringLiteral("-10000"));
    const int r = y + 100;
    ASSERT_EQ(surface.textes(r), QStringList{QStringLiteral("avec")});
    EXPECT_EQ(surface.trouver(QStringLiteral("avec"))->x, 40);
    EXPECT_EQ(surface.caracteres(r), QStringLiteral("( XA = -ZA )( ZA = -0,71YA )( XA = 0,71YA )"));
    // From x 72, 8 pixels a character: the letters of the components red.
    EXPECT_GT(pixels(72 + 8 * 2, r, clRed), 5);
    EXPECT_EQ(pixels(72 + 8 * 2, r, clBlue), 0);
    EXPECT_GT(pixels(72, r, clBlue), 3);
    garder_photo(Form1->grab().toImage(), QStringLiteral("kinovar_pfs_relations.png"));
}

// " Application du P.F.S " during a change of reduction point: the change is
// left and the choice of point opens in the same click.
TEST_F(PFS, PendantUnChangementDePoint)
{
    trois_appuis();
    simulation::cliquer(Form1->symboles_composantes[2], QPoint(5, 5), Qt::RightButton);
    ASSERT_TRUE(mode_changement_point);
    ASSERT_FALSE(Form1->Panel4->isHidden());
    ouvrir_pfs();
    EXPECT_FALSE(mode_changement_point);
    EXPECT_TRUE(mode_pfs);
    EXPECT_TRUE(Form1->Panel4->isHidden());
    EXPECT_FALSE(Form1->Panel9->isHidden());
    EXPECT_EQ(boutons_montres(), QStringList({"A ( 0 , 0 , 0 ) *", "B ( 100 , 0 , 0 )", "C ( 50 , 0 , 0 )",
                                              "autre point ?"}));
    valider_choix();
    EXPECT_EQ(surface.caracteres(rangee_x() + 55), QStringLiteral(" 100YB-10000 = 0"));
}
