// "Valider" and " &Supprimer l'action " driven as the user drives them: an
// action typed in and stored with its texts, values and flags, "memo" read
// back byte by byte; each refusal with its message and what it leaves; the
// modified action and the propagation of its point; the deletion of the last
// and of a middle action. Values worked out by hand (python3 for the roots
// and arctangents), at precision "0.01".
#include "tests/support/test_editeur2_support.h"

namespace {

class Validation : public ValidationTest {
protected:
    // A new action, the study being empty.
    void nouvelle_etude()
    {
        ouvrir_nouvelle_action();
        ASSERT_TRUE(f()->isVisible());
        scenario.vider();
    }
    // The components of a whole action: X and Z unknown, Y given; L and N
    // zero, M unknown.
    void composantes()
    {
        saisir(f()->RXT, QString());
        saisir(f()->RYT, QStringLiteral("12,5"));
        saisir(f()->Rzt, QString());
        saisir(f()->Mxt, QStringLiteral("0"));
        saisir(f()->Myt, QString());
        saisir(f()->Mzt, QStringLiteral("0"));
    }
};

const std::vector<ActionEtude> quatre_actions = {
    {"C", "C", {"1", "2", "3", "1", "2", "3", "4", "5", "6"}},
    {"A", "A", {"10", "0", "5", "XA", "7", "ZA", "LA", "0", "NA"}},
    {"B", "B", {"4", "4", "4", "-1", "-1", "-1", "LB", "MB", "NB"}},
    {"A", "D", {"10", "0", "5", "0", "8", "0", "2", "2", "2"}},
};

TEST_F(Validation, ActionEntiereEnregistree)
{
    // What the entry before left in the buffer must not be stored.
    saisie_X = 7;
    saisie_M = 3;
    saisie_normeR = 42;
    saisie_tetaR = 33;
    saisie_phiM = 12;
    nouvelle_etude();
    identifier("a", "a", "10", "0", "5");
    EXPECT_EQ(tx(f()->omt), QStringLiteral("11,18"));
    composantes();
    saisir(f()->commentaire, QStringLiteral("appui simple"));
    valider();
    EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();

    ASSERT_EQ(nb_actions, 1);
    EXPECT_FALSE(f()->isVisible());
    EXPECT_FALSE(modification_action);
    EXPECT_TRUE(Form1->symboles_bilan[1]->isVisible());
    EXPECT_TRUE(Form1->symboles_composantes[1]->isVisible());

    // The tables.
    EXPECT_EQ(lettre_localisation[1], QStringLiteral("A"));
    EXPECT_EQ(nom_dequoi[1], QStringLiteral("bati"));
    EXPECT_EQ(lettre_point_reduction[1], QStringLiteral("A"));
    const TTextesAction &t = textes_action[1];
    const TValeursAction &v = valeurs_action[1];
    EXPECT_EQ(QStringList({t[grx], t[gry], t[grz], t[grOM], t[grTeta], t[grPhi]}),
              QStringList({"10", "0", "5", "11,18", "63,43", "90"}));
    EXPECT_EQ(QStringList({t[grX], t[grY], t[grZ], t[grL], t[grM], t[grN]}),
              QStringList({"XA", "12,5", "ZA", "0", "MA", "0"}));
    EXPECT_EQ(QStringList({t[grNormeR], t[grTetaR], t[grPhiR], t[grNormeM], t[grTetaM], t[grPhiM]}),
              QStringList({"", "", "", "", "0", ""}));
    EXPECT_EQ(v[grx], 10.0L);
    EXPECT_NEAR(double(v[grOM]), 11.180339887498949, 1e-12);
    EXPECT_NEAR(double(v[grTeta]), 63.43494882292201, 1e-12);
    // Unknowns, and norms and angles not given, are stored as 0.
    for (TGrandeur g : {grX, grZ, grM, grNormeR, grTetaR, grPhiM})
        EXPECT_EQ(v[g], 0.0L) << g;
    EXPECT_EQ(v[grY], 12.5L);
    EXPECT_TRUE(inconnue_X[1]);
    EXPECT_FALSE(inconnue_Y[1]);
    EXPECT_TRUE(inconnue_Z[1]);
    EXPECT_FALSE(inconnue_L[1]);
    EXPECT_TRUE(inconnue_M[1]);
    EXPECT_FALSE(inconnue_N[1]);
    EXPECT_EQ(commentaire_action[1], QStringLiteral("appui simple"));

    // "memo": the header, then the action.
    const QByteArray b = memo();
    ASSERT_EQ(b.size(), 2 * 1112);
    EXPECT_EQ(texte_fiche(b, 0), QStringLiteral("."));
    EXPECT_EQ(texte_fiche(b, 84), QStringLiteral("."));
    const int r = 1112;
    EXPECT_EQ(texte_fiche(b, r + 0), QStringLiteral("A"));
    EXPECT_EQ(texte_fiche(b, r + 2), QStringLiteral("bati"));
    EXPECT_EQ(texte_fiche(b, r + 43), QStringLiteral("poutre"));
    EXPECT_EQ(texte_fiche(b, r + 84), QStringLiteral("A"));
    const struct {
        int paire;
        const char *texte;
        long double valeur;
    } paires[] = {
        {0, "10", 10}, {1, "0", 0}, {2, "5", 5}, {4, "63,43", 63.43494882292201L}, {5, "90", 90},
        {6, "XA", 0}, {7, "12,5", 12.5L}, {8, "ZA", 0}, {9, "", 0}, {10, "", 0},
        {12, "0", 0}, {13, "MA", 0}, {14, "0", 0}, {16, "0", 0}, {17, "", 0},
    };
    for (const auto &p : paires) {
        EXPECT_EQ(texte_paire(b, 1, p.paire), QString::fromUtf8(p.texte)) << p.paire;
        EXPECT_NEAR(double(valeur_paire(b, 1, p.paire)), double(p.valeur), 1e-12) << p.paire;
    }
    EXPECT_NEAR(double(valeur_paire(b, 1, 3)), 11.180339887498949, 1e-12);
    EXPECT_EQ(texte_fiche(b, r + 1022), QStringLiteral("appui simple"));
    EXPECT_EQ(b.mid(r + 1105, 6), QByteArray::fromHex("010001000100"));
}

TEST_F(Validation, DonneesIncompletes)
{
    nouvelle_etude();
    identifier("a", "a", "10", "", "5");
    scenario.accepter_messages(false);
    scenario.repondre(dialogues::TReponse::oui);
    valider();
    const QString texte = QStringLiteral(
        "Données incomplètes ! Compléter vos données ou quitter la procédure de saisie ");
    ASSERT_EQ(textes(), QStringList{texte});
    const auto &d = scenario.demandes()[0];
    EXPECT_EQ(d.icone, dialogues::TIcone::attention);
    EXPECT_EQ(d.boutons, QList<dialogues::TReponse>({dialogues::TReponse::oui,
                                                    dialogues::TReponse::abandonner}));
    // Yes: the editor stays open, the focus on the first empty field.
    EXPECT_TRUE(f()->isVisible());
    EXPECT_EQ(focus(), f()->Ypt);
    EXPECT_EQ(nb_actions, 0);
    EXPECT_EQ(tx(f()->RXT), QString());   // nothing named before the check passed
    EXPECT_EQ(memo().size(), 1112);
    // Abort leaves the editor; without any action, the welcome screen.
    scenario.vider();
    scenario.repondre(dialogues::TReponse::abandonner);
    valider();
    EXPECT_EQ(textes(), QStringList{texte});
    EXPECT_FALSE(f()->isVisible());
    EXPECT_TRUE(Form1->accueil_affiche());
    EXPECT_EQ(nb_actions, 0);
}

TEST_F(Validation, ChampsRequis)
{
    // The first empty field of the required ones takes the focus.
    const struct {
        const char *appl, *point, *x, *y, *z;
        TEdit *TForm2::*premier;
    } cas[] = {
        {"", "a", "1", "2", "3", &TForm2::localisation},
        {"b", "", "1", "2", "3", &TForm2::pointr},
        {"b", "a", "", "2", "3", &TForm2::Xpt},
        {"b", "a", "1", "2", "", &TForm2::Zpt},
    };
    nouvelle_etude();
    for (const auto &c : cas) {
        SCOPED_TRACE((f()->*c.premier)->objectName().toStdString());
        Form1->Ajouter1Click();
        identifier(c.appl, c.point, c.x, c.y, c.z);
        scenario.vider();
        scenario.repondre(dialogues::TReponse::oui);
        valider();
        EXPECT_EQ(textes().size(), 1);
        EXPECT_EQ(focus(), f()->*c.premier);
        EXPECT_EQ(nb_actions, 0);
    }
}

// A new action at a point already used: the same letter with other
// coordinates, or the same coordinates under another letter.
TEST_F(Validation, PointDejaUtilise)
{
    etude({{"A", "A", {"10", "0", "0", "1", "1", "1", "1", "1", "1"}},
           {"A", "B", {"10", "0", "0", "2", "2", "2", "2", "2", "2"}}});
    const struct {
        const char *point, *z;
        const char *texte, *legende;
    } cas[] = {
        {"a", "5", "Votre point de réduction est déja utilisé avec d'autres coordonnées !",
         " Valeurs à modifier "},
        {"b", "0", "Vous avez déja utilisé ces coordonnées pour un autre point !",
         " Point de réduction à modifier "},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.point);
        Form1->Ajouter1Click();
        identifier("e", c.point, "10", "0", c.z);
        composantes();
        scenario.vider();
        valider();
        // One message, whatever the number of actions at that point.
        ASSERT_EQ(textes(), QStringList{QString::fromUtf8(c.texte)});
        EXPECT_EQ(scenario.demandes()[0].legende, QString::fromUtf8(c.legende));
        EXPECT_EQ(scenario.demandes()[0].icone, dialogues::TIcone::information);
        EXPECT_TRUE(f()->isVisible());
        EXPECT_EQ(nb_actions, 2);
        EXPECT_EQ(memo().size(), 3 * 1112);
        // The unknowns were named all the same.
        EXPECT_EQ(tx(f()->RXT), QString::fromUtf8(c.point).toUpper().prepend(QLatin1Char('X')));
    }
}

// The completion changed a field: the user is asked before going on.
TEST_F(Validation, ModifierLesValeursEnregistrees)
{
    for (auto reponse : {dialogues::TReponse::oui, dialogues::TReponse::non}) {
        SCOPED_TRACE(reponse == dialogues::TReponse::oui ? "oui" : "non");
        nouvelle_etude();
        identifier("a", "a", "1", "2", "3");
        saisir(f()->OMRT, QStringLiteral("10"));
        saisir(f()->tetaRt, QStringLiteral("30"));
        saisir(f()->phiRt, QStringLiteral("60"));
        // X cleared by Delete (the guard keeps the norm and teta), named on leaving.
        f()->focaliser(f()->RXT);
        simulation::touche(f()->RXT, Qt::Key_Delete);
        tab();
        ASSERT_EQ(tx(f()->RXT), QStringLiteral("XA"));
        scenario.accepter_messages(false);
        scenario.repondre(reponse);
        valider();
        ASSERT_EQ(textes(), QStringList{QStringLiteral("Modifier les valeurs enregistrées ?")});
        EXPECT_EQ(scenario.demandes()[0].boutons,
                  QList<dialogues::TReponse>({dialogues::TReponse::oui, dialogues::TReponse::non}));
        // The completion has replaced the name by the value.
        EXPECT_EQ(tx(f()->RXT), QStringLiteral("4,33"));
        if (reponse == dialogues::TReponse::oui) {
            EXPECT_TRUE(f()->isVisible());
            EXPECT_EQ(nb_actions, 0);
        } else {
            EXPECT_FALSE(f()->isVisible());
            ASSERT_EQ(nb_actions, 1);
            EXPECT_EQ(textes_action[1][grX], QStringLiteral("4,33"));
            EXPECT_FALSE(inconnue_X[1]);
        }
        scenario.accepter_messages(true);
        scenario.vider();
        if (f()->isVisible())
            f()->Quitter1->cliquer();
    }
}

// A modified action takes its new point to the other actions at its letter.
TEST_F(Validation, ActionModifieePropageSonPoint)
{
    etude(quatre_actions);
    ouvrir_action(2);
    EXPECT_EQ(tx(f()->Xpt), QStringLiteral("10"));
    saisir(f()->Xpt, QStringLiteral("20"));
    EXPECT_EQ(tx(f()->omt), QStringLiteral("20,62"));
    valider();
    EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
    EXPECT_FALSE(f()->isVisible());
    EXPECT_FALSE(modification_action);
    ASSERT_EQ(nb_actions, 4);
    for (int k : {2, 4}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(textes_action[k][grx], QStringLiteral("20"));
        EXPECT_EQ(valeurs_action[k][grx], 20.0L);
        EXPECT_EQ(textes_action[k][grOM], QStringLiteral("20,62"));
        EXPECT_EQ(textes_action[k][grTeta], QStringLiteral("75,96"));
    }
    // Action 4 keeps its own components and letters.
    EXPECT_EQ(lettre_localisation[4], QStringLiteral("D"));
    EXPECT_EQ(textes_action[4][grY], QStringLiteral("8"));
    EXPECT_EQ(textes_action[1][grx], QStringLiteral("1"));
    const QByteArray b = memo();
    ASSERT_EQ(b.size(), 5 * 1112);
    EXPECT_EQ(texte_paire(b, 4, 0), QStringLiteral("20"));
    EXPECT_EQ(valeur_paire(b, 4, 0), 20.0L);
    EXPECT_EQ(texte_paire(b, 2, 6), QStringLiteral("XA"));
}

// A refused validation of a modified action changes nothing, in the tables
// and in "memo": the actions sharing its letter keep their point.
TEST_F(Validation, RefusDUneActionModifieeNeChangeRien)
{
    etude(quatre_actions);
    const QByteArray avant = memo();
    ouvrir_action(2);
    saisir(f()->Xpt, QStringLiteral("4"));
    saisir(f()->Ypt, QStringLiteral("4"));
    saisir(f()->Zpt, QStringLiteral("4"));
    valider();
    ASSERT_EQ(textes(), QStringList{QStringLiteral("Vous avez déja utilisé ces coordonnées pour un "
                                                   "autre point !")});
    EXPECT_EQ(scenario.demandes()[0].legende, QStringLiteral(" Point de réduction à modifier "));
    EXPECT_TRUE(f()->isVisible());
    EXPECT_TRUE(modification_action);
    for (int k : {2, 4}) {
        EXPECT_EQ(textes_action[k][grx], QStringLiteral("10")) << k;
        EXPECT_EQ(valeurs_action[k][grx], 10.0L) << k;
    }
    EXPECT_EQ(memo(), avant);
}

TEST_F(Validation, SuppressionDUneActionDuMilieu)
{
    etude(quatre_actions);
    ouvrir_action(2);
    f()->Supprimerlaction1->cliquer();
    EXPECT_FALSE(f()->isVisible());
    EXPECT_FALSE(modification_action);
    ASSERT_EQ(nb_actions, 3);
    // Actions 3 and 4 become 2 and 3, all of their data with them.
    EXPECT_EQ(lettre_point_reduction[2], QStringLiteral("B"));
    EXPECT_EQ(lettre_localisation[3], QStringLiteral("D"));
    EXPECT_EQ(textes_action[2][grL], QStringLiteral("LB"));
    EXPECT_EQ(valeurs_action[2][grX], -1.0L);
    EXPECT_TRUE(inconnue_L[2]);
    EXPECT_FALSE(inconnue_L[3]);
    EXPECT_EQ(textes_action[3][grY], QStringLiteral("8"));
    EXPECT_EQ(commentaire_action[3], QStringLiteral("action 4"));
    EXPECT_EQ(textes_action[1][grx], QStringLiteral("1"));
    // The fourth symbols are hidden, "memo" holds three actions.
    EXPECT_FALSE(Form1->symboles_bilan[4]->isVisible());
    EXPECT_FALSE(Form1->symboles_composantes[4]->isVisible());
    EXPECT_TRUE(Form1->symboles_composantes[3]->isVisible());
    const QByteArray b = memo();
    ASSERT_EQ(b.size(), 4 * 1112);
    EXPECT_EQ(texte_fiche(b, 2 * 1112 + 84), QStringLiteral("B"));
    EXPECT_EQ(texte_fiche(b, 3 * 1112 + 0), QStringLiteral("D"));
}

TEST_F(Validation, SuppressionDeLaDerniereAction)
{
    etude(quatre_actions);
    ouvrir_action(4);
    f()->Supprimerlaction1->cliquer();
    ASSERT_EQ(nb_actions, 3);
    EXPECT_EQ(lettre_point_reduction[3], QStringLiteral("B"));
    EXPECT_FALSE(Form1->symboles_composantes[4]->isVisible());
    EXPECT_EQ(memo().size(), 4 * 1112);
    EXPECT_FALSE(f()->isVisible());
}

TEST_F(Validation, SuppressionDeLaSeuleAction)
{
    etude({quatre_actions[0]});
    ouvrir_action(1);
    f()->Supprimerlaction1->cliquer();
    EXPECT_EQ(nb_actions, 0);
    EXPECT_FALSE(f()->isVisible());
    EXPECT_TRUE(Form1->accueil_affiche());
    EXPECT_FALSE(Form1->symboles_composantes[1]->isVisible());
    // "memo" mirrors the empty study.
    EXPECT_EQ(memo().size(), 1112);
}

TEST_F(Validation, SuppressionDUneNouvelleAction)
{
    etude({quatre_actions[0]});
    const QByteArray avant = memo();
    Form1->Ajouter1Click();
    identifier("a", "a", "1", "2", "3");
    f()->Supprimerlaction1->cliquer();
    EXPECT_FALSE(f()->isVisible());
    EXPECT_EQ(nb_actions, 1);
    EXPECT_EQ(memo(), avant);
    EXPECT_FALSE(Form1->accueil_affiche());
}

// The menu " &Valider " first finishes the entry of the field being typed
// in: the text is stored with its own value.
TEST_F(Validation, MenuValiderFinitLaSaisie)
{
    saisie_Y = 3;
    nouvelle_etude();
    identifier("a", "a", "1", "2", "3");
    composantes();
    taper(f()->RYT, QStringLiteral("7"));
    ASSERT_EQ(focus(), f()->RYT);
    f()->Valider1->cliquer();
    ASSERT_EQ(nb_actions, 1);
    EXPECT_EQ(textes_action[1][grY], QStringLiteral("7"));
    EXPECT_EQ(valeurs_action[1][grY], 7.0L);
    EXPECT_FALSE(f()->isVisible());
}

// ... and stops when leaving that field raised a refusal, as the button does.
TEST_F(Validation, ValiderArreteSurUnRefus)
{
    for (bool menu : {true, false}) {
        SCOPED_TRACE(menu ? "menu" : "bouton");
        nouvelle_etude();
        identifier("a", "a", "1", "2", "3");
        composantes();
        taper(f()->tetaRt, QStringLiteral("400"));
        scenario.vider();
        if (menu)
            f()->Valider1->cliquer();
        else
            valider();
        EXPECT_EQ(textes(), QStringList{QStringLiteral("Elle doit être inférieure à 360°")});
        EXPECT_TRUE(f()->isVisible());
        EXPECT_EQ(focus(), f()->tetaRt);
        EXPECT_EQ(nb_actions, 0);
        EXPECT_EQ(memo().size(), 1112);
        f()->Quitter1->cliquer();
    }
}

// A point at the origin names the origin once the action is stored.
TEST_F(Validation, LettreDeLOrigine)
{
    nouvelle_etude();
    identifier("a", "c", "0", "0", "0");
    composantes();
    EXPECT_EQ(lettre_origine, QStringLiteral("O"));
    valider();
    ASSERT_EQ(nb_actions, 1);
    EXPECT_EQ(lettre_origine, QStringLiteral("C"));
}

// C typed at (0, 0, 0), then z changed to 5: the origin does not keep C's
// letter, in the entry nor in the study once the action is stored.
TEST_F(Validation, LOrigineNeGardePasLaLettreDUnPointDeplace)
{
    nouvelle_etude();
    identifier("a", "c", "0", "0", "0");
    EXPECT_EQ(f()->lettre_origine_saisie, QStringLiteral("C"));
    saisir(f()->Zpt, QStringLiteral("5"));
    EXPECT_EQ(f()->lettre_origine_saisie, QStringLiteral("O"));
    composantes();
    valider();
    ASSERT_EQ(nb_actions, 1);
    EXPECT_EQ(lettre_origine, QStringLiteral("O"));
}

} // namespace
