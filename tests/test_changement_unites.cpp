// The rescaling commands of "  Changer  " on a study opened from a file, driven
// through the menus and the units panel: each command from each unit, with
// the true ratio of its step (10 between mm and cm or N and daN, 100 between
// cm and m or daN and KN), what scales and what does not (unknowns, angles,
// norms not given, the moment with both units), the radio groups, the end of
// a range; and every text rewritten by the precision menu. Expected values and
// texts worked out by hand.
#include "tests/support/etude_de_test.h"

#include <cmath>

using namespace simulation;
using namespace etude_de_test;
using dialogues::TForme;
using dialogues::TReponse;

namespace {

struct UnitesFenetre : Programme {
    void SetUp() override
    {
        Programme::SetUp();
        ouvrir_deux_actions();   // in mm and N
    }
};

struct Etape {
    const char *commande;
    int groupe;   // the group's item after the command
    bool fin_de_gamme;
    // lengths: A x, B z, B OM; forces: A X, B Y, B normeR; both: B L (and normeM)
    Extended v1, v2, v3, L;
    const char *t1, *t2, *t3, *tL;
};

void verifier_proche(Extended v, Extended attendu, const char *quoi)
{
    EXPECT_LE(std::fabs(v - attendu), 1e-12L * std::fabs(attendu)) << quoi << " " << double(v);
}

void parcourir(UnitesFenetre &u, TGroupeRadio *groupe, bool longueurs, const std::vector<Etape> &etapes)
{
    const auto a_garder = textes_action;
    for (const Etape &e : etapes) {
        SCOPED_TRACE(testing::Message() << e.commande << " -> " << e.t1);
        const auto textes_avant = textes_action;
        const auto valeurs_avant = valeurs_action;
        u.scenario.vider();
        if (e.fin_de_gamme)
            u.scenario.ok();
        ASSERT_TRUE(u.f().findChild<TElementMenu *>(QLatin1String(e.commande))->cliquer());
        EXPECT_EQ(groupe->index(), e.groupe);
        if (e.fin_de_gamme) {
            ASSERT_EQ(u.scenario.demandes().size(), 1);
            EXPECT_EQ(u.scenario.demandes()[0].legende, QStringLiteral(" Changement d'unité impossible "));
            EXPECT_EQ(textes_action, textes_avant);
            EXPECT_EQ(valeurs_action, valeurs_avant);
            continue;
        }
        EXPECT_TRUE(u.scenario.demandes().isEmpty());
        const TGrandeur g1 = longueurs ? grx : grX;
        const TGrandeur g2 = longueurs ? grz : grY;
        const TGrandeur g3 = longueurs ? grOM : grNormeR;
        verifier_proche(valeurs_action[1][g1], e.v1, "1");
        verifier_proche(valeurs_action[2][g2], e.v2, "2");
        verifier_proche(valeurs_action[2][g3], e.v3, "3");
        verifier_proche(valeurs_action[2][grL], e.L, "L");
        verifier_proche(valeurs_action[2][grNormeM], e.L, "normeM");
        EXPECT_EQ(textes_action[1][g1], QString::fromUtf8(e.t1));
        EXPECT_EQ(textes_action[2][g2], QString::fromUtf8(e.t2));
        EXPECT_EQ(textes_action[2][g3], QString::fromUtf8(e.t3));
        EXPECT_EQ(textes_action[2][grL], QString::fromUtf8(e.tL));
        EXPECT_EQ(textes_action[2][grNormeM], QString::fromUtf8(e.tL));
        // What the step leaves: the other range, the unknowns, the angles and
        // the norms that were not given.
        const std::vector<TGrandeur> autres =
            longueurs ? std::vector<TGrandeur>{grX, grY, grZ, grNormeR}
                      : std::vector<TGrandeur>{grx, gry, grz, grOM};
        for (int k = 1; k <= 2; ++k) {
            for (TGrandeur g : autres)
                EXPECT_EQ(textes_action[k][g], a_garder[k][g]) << k << " " << g;
            for (TGrandeur g : {grTeta, grPhi, grTetaR, grPhiR, grTetaM, grPhiM})
                EXPECT_EQ(textes_action[k][g], a_garder[k][g]) << k << " " << g;
        }
        EXPECT_EQ(textes_action[1][grY], QLatin1String("YA"));
        EXPECT_EQ(textes_action[1][grN], QLatin1String("NA"));
        EXPECT_TRUE(textes_action[1][grNormeR].isEmpty());
        EXPECT_TRUE(textes_action[1][grNormeM].isEmpty());
        // The units panel waits for "Valider", the symbols hidden.
        EXPECT_TRUE(u.f().Panel8->isVisible());
        EXPECT_TRUE(u.f().BitBtn1->isVisible());
        EXPECT_FALSE(u.f().symboles_composantes[1]->isVisible());
        EXPECT_FALSE(u.f().symboles_bilan[2]->isVisible());
        // The values and texts agree: the editor's fields react to typing.
        EXPECT_FALSE(mise_a_jour_auto);
    }
}

TEST_F(UnitesFenetre, LongueursDuMmAuMEtRetour)
{
    parcourir(*this, f().RadioGroup1, true, {
        // A x 250, B z -50, B OM 111,8034, B L and normeM 1000
        {"distancesur10", 1, false, 25, -5, 11.18034L, 100, "25", "-5", "11,18", "100"},           // mm -> cm
        {"distancesur10", 2, false, 0.25L, -0.05L, 0.1118034L, 1, "0,25", "-0,05", "0,11", "1"},   // cm -> m
        {"distancesur10", 2, true, 0, 0, 0, 0, "", "", "", ""},                                   // no larger
        {"distancepar10", 1, false, 25, -5, 11.18034L, 100, "25", "-5", "11,18", "100"},           // m -> cm
        {"distancepar10", 0, false, 250, -50, 111.8034L, 1000, "250", "-50", "111,8", "1000"},     // cm -> mm
        {"distancepar10", 0, true, 0, 0, 0, 0, "", "", "", ""},                                   // no smaller
    });
    EXPECT_EQ(f().RadioGroup2->index(), 0);
}

TEST_F(UnitesFenetre, ForcesDuNAuKNEtRetour)
{
    parcourir(*this, f().RadioGroup2, false, {
        // A X 12,345, B Y -1000,5, B normeR 1000,5, B L and normeM 1000
        {"forcesur10", 1, false, 1.2345L, -100.05L, 100.05L, 100, "1,23", "-100,05", "100,05", "100"},  // N -> daN
        {"forcesur10", 2, false, 0.012345L, -1.0005L, 1.0005L, 1, "0,012", "-1", "1", "1"},             // daN -> KN
        {"forcesur10", 2, true, 0, 0, 0, 0, "", "", "", ""},
        {"forcepar10", 1, false, 1.2345L, -100.05L, 100.05L, 100, "1,23", "-100,05", "100,05", "100"},  // KN -> daN
        {"forcepar10", 0, false, 12.345L, -1000.5L, 1000.5L, 1000, "12,35", "-1000,5", "1000,5", "1000"},
        {"forcepar10", 0, true, 0, 0, 0, 0, "", "", "", ""},
    });
    EXPECT_EQ(f().RadioGroup1->index(), 0);
}

TEST_F(UnitesFenetre, ValiderPrendLUniteDesValeursEtRedessine)
{
    ASSERT_TRUE(f().distancesur10->cliquer());
    ASSERT_TRUE(f().forcesur10->cliquer());
    garder_photo(f().grab().toImage(), QStringLiteral("kinovar_unites_en_attente.png"));
    // While the values wait, their groups stay on their units.
    EXPECT_TRUE(f().RadioGroup1->cliquer(0));
    EXPECT_EQ(f().RadioGroup1->index(), 1);
    EXPECT_TRUE(f().RadioGroup2->cliquer(2));
    EXPECT_EQ(f().RadioGroup2->index(), 1);
    cliquer(f().BitBtn1);
    EXPECT_FALSE(f().Panel8->isVisible());
    EXPECT_FALSE(mise_a_jour_auto);
    EXPECT_EQ(unite_longueur, QLatin1String("cm"));
    EXPECT_EQ(unite_force, QLatin1String("daN"));
    EXPECT_TRUE(symboles_visibles());
    garder_photo(f().grab().toImage(), QStringLiteral("kinovar_unites_validees.png"));
    // "memo" holds the rescaled study: B's L 1000 N.mm is 10 daN.cm.
    std::vector<TFicheAction> fiches;
    ASSERT_TRUE(decoder_etude(lire_octets(QStringLiteral("memo")), fiches));
    ASSERT_EQ(fiches.size(), 3u);
    EXPECT_EQ(fiches[2].textes[12], QLatin1String("10"));   // pair 12 is L
    EXPECT_EQ(fiches[2].valeurs[12], 10);
    EXPECT_EQ(fiches[1].textes[0], QLatin1String("25"));    // A's x 250 mm

    // The next command steps from the unit now in force: cm -> m, by 100.
    ASSERT_TRUE(f().distancesur10->cliquer());
    EXPECT_EQ(f().RadioGroup1->index(), 2);
    EXPECT_EQ(valeurs_action[1][grx], 0.25L);
    cliquer(f().BitBtn1);
    EXPECT_EQ(unite_longueur, QLatin1String("m"));
    // At the end of the range nothing changes and no panel is offered.
    scenario.ok();
    ASSERT_TRUE(f().distancesur10->cliquer());
    EXPECT_EQ(scenario.demandes().last().texte,
              QStringLiteral("Pas d'unité de longueur plus grande que le m : les valeurs restent en m"));
    EXPECT_FALSE(f().Panel8->isVisible());
    EXPECT_TRUE(symboles_visibles());
    EXPECT_EQ(valeurs_action[1][grx], 0.25L);
}

// A study in m whose value is near the largest number: multiplying its
// lengths by 100 would make it infinite, show it as 0 and leave a "memo" that
// cannot be read back. The step is refused and nothing changes.
// A file opened while a rescaling waits: its values were not scaled, so the
// units panel lets the user pick their unit again.
TEST_F(UnitesFenetre, OuvertureEnAttenteDeValider)
{
    ASSERT_TRUE(f().distancesur10->cliquer());
    ASSERT_EQ(f().RadioGroup1->index(), 1);
    scenario.choisir_fichier(chemin(QStringLiteral("exercice.dat")));
    ASSERT_TRUE(f().Ouvrir1->cliquer());
    EXPECT_EQ(valeurs_action[1][grx], 250);
    EXPECT_TRUE(f().RadioGroup1->cliquer(0));
    EXPECT_EQ(f().RadioGroup1->index(), 0);
    cliquer(f().BitBtn1);
    EXPECT_EQ(unite_longueur, QLatin1String("mm"));
    EXPECT_EQ(textes_action[1][grx], QLatin1String("250"));
}

struct UnitesDebordement : Programme {};

TEST_F(UnitesDebordement, PasRefuseEtudeIntacte)
{
    auto e = deux_actions();
    e[1].poser(gry, 1e99L, "1E+0099");
    ecrire_etude(chemin(QStringLiteral("grand.dat")), e);
    ASSERT_TRUE(f().RadioGroup1->cliquer(2));
    appeler_exercice(chemin(QStringLiteral("grand.dat")));
    ASSERT_EQ(unite_longueur, QLatin1String("m"));
    scenario.vider();
    const auto textes = textes_action;
    const auto valeurs = valeurs_action;
    const QByteArray memo = lire_octets(QStringLiteral("memo"));
    scenario.ok();
    ASSERT_TRUE(f().distancepar10->cliquer());
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_EQ(scenario.demandes()[0].texte,
              QString::fromUtf8("Une valeur de l'étude serait trop grande en cm : les valeurs restent en m"));
    EXPECT_EQ(scenario.demandes()[0].legende, QStringLiteral(" Changement d'unité impossible "));
    EXPECT_EQ(textes_action, textes);
    EXPECT_EQ(valeurs_action, valeurs);
    EXPECT_EQ(f().RadioGroup1->index(), 2);
    EXPECT_FALSE(f().Panel8->isVisible());
    EXPECT_TRUE(symboles_visibles());
    EXPECT_EQ(lire_octets(QStringLiteral("memo")), memo);
}

// The keys a user types while a rescaling waits leave its panel: a letter and
// Esc where the command left the focus, and, after a change of precision, the
// Esc of the new point's letter field, which reaches the window's key handler
// and leaves the change of point. "Valider" then takes the unit of the values.
TEST_F(UnitesFenetre, UneToucheNeFermePasLePanneauEnAttente)
{
    cliquer(f().symboles_composantes[1], QPoint(5, 5), Qt::RightButton);
    ASSERT_TRUE(mode_changement_point);
    ASSERT_TRUE(f().forcesur10->cliquer());
    taper(QStringLiteral("a"));
    echap();
    EXPECT_TRUE(f().Panel8->isVisible());
    ASSERT_TRUE(f().ch3->cliquer());
    cliquer(f().nouveau_point2);
    echap();
    EXPECT_FALSE(mode_changement_point);
    EXPECT_TRUE(f().Panel8->isVisible());
    EXPECT_EQ(f().RadioGroup2->index(), 1);
    cliquer(f().BitBtn1);
    EXPECT_FALSE(f().Panel8->isVisible());
    EXPECT_EQ(unite_force, QLatin1String("daN"));
    // 12,345 N is 1,2345 daN, shown at the precision chosen during the wait.
    EXPECT_EQ(textes_action[1][grX], QLatin1String("1,235"));
    EXPECT_TRUE(symboles_visibles());
    EXPECT_TRUE(scenario.demandes().isEmpty());
}

// In the editor opened: the action C at (40, 10, 0), X 40, N 7, validated.
void saisir_action_c(UnitesFenetre &u)
{
    auto saisir = [](TEdit *e, const char *t) {
        Form2->focaliser(e);
        taper(e, QString::fromUtf8(t));
        tab();
    };
    saisir(Form2->localisation, "c");
    saisir(Form2->dequoi, "bati");
    saisir(Form2->surquoi, "poutre");
    saisir(Form2->pointr, "c");
    saisir(Form2->Xpt, "40");
    saisir(Form2->Ypt, "10");
    saisir(Form2->Zpt, "0");
    saisir(Form2->RXT, "40");
    saisir(Form2->Mzt, "7");
    EXPECT_EQ(Form2->omt->text(), QLatin1String("41,23"));   // √(40² + 10²)
    u.scenario.accepter_messages(true);
    cliquer(Form2->BitBtn1);
    u.scenario.accepter_messages(false);
}

// While a rescaling waits, a command that starts another task first ends the
// wait as "Valider" does, and the editor it opens takes what is typed: the
// action is stored with the values of its texts. "&Fermer" drops the wait
// with the study; the editor then works in the units in force.
void ajouter_pendant_l_attente(UnitesFenetre &u, bool fermer)
{
    ASSERT_TRUE(u.f().distancesur10->cliquer());
    ASSERT_TRUE(u.f().Panel8->isVisible());
    const int k = fermer ? 1 : 3;
    if (fermer) {
        ASSERT_TRUE(u.f().Fermer1->cliquer());
    }
    ASSERT_TRUE(u.f().Ajouter1->cliquer());
    ASSERT_TRUE(Form2->isVisible());
    EXPECT_EQ(unite_longueur, QLatin1String(fermer ? "mm" : "cm"));
    EXPECT_EQ(Form2->Label43->legende(), QLatin1String(fermer ? "en mm" : "en cm"));
    if (!fermer) {
        EXPECT_FALSE(u.f().Panel8->isVisible());
        EXPECT_EQ(textes_action[1][grx], QLatin1String("25"));
    }
    saisir_action_c(u);
    ASSERT_FALSE(Form2->isVisible());
    ASSERT_EQ(nb_actions, k);
    EXPECT_EQ(textes_action[k][grX], QLatin1String("40"));
    EXPECT_EQ(valeurs_action[k][grX], 40);
    EXPECT_EQ(valeurs_action[k][grx], 40);
    EXPECT_EQ(valeurs_action[k][grN], 7);
    std::vector<TFicheAction> fiches;
    ASSERT_TRUE(decoder_etude(lire_octets(QStringLiteral("memo")), fiches));
    ASSERT_EQ(int(fiches.size()), k + 1);
    EXPECT_EQ(fiches[std::size_t(k)].valeurs[6], 40);   // pair 6 is X
    EXPECT_EQ(fiches[std::size_t(k)].textes[6], QLatin1String("40"));
}

TEST_F(UnitesFenetre, UneActionAjouteePendantLAttenteGardeSesValeurs)
{
    ajouter_pendant_l_attente(*this, false);
}

TEST_F(UnitesFenetre, UneActionAjouteeApresFermerGardeSesValeurs)
{
    ajouter_pendant_l_attente(*this, true);
}

// "&Fermer", "&Nouveau" and "&Nouvelle Etude" while a rescaling of the forces
// waits drop it with the study it scaled: the groups come back to the units
// in force (mm, N); "&Fermer" offers no units panel, the two others offer it
// for the new study. An action typed 40 N is then 40 N, and a later rescaling
// makes it 4 daN.
struct UnitesRemiseAZero : UnitesFenetre, ::testing::WithParamInterface<const char *> {};

TEST_P(UnitesRemiseAZero, AbandonneLEchelleEnAttente)
{
    const bool fermer = QLatin1String(GetParam()) == QLatin1String("Fermer1");
    ASSERT_TRUE(f().forcesur10->cliquer());
    ASSERT_EQ(f().RadioGroup2->index(), 1);
    ASSERT_TRUE(f().findChild<TElementMenu *>(QLatin1String(GetParam()))->cliquer());
    EXPECT_EQ(nb_actions, 0);
    garder_photo(f().grab().toImage(), QStringLiteral("kinovar_unites_apres_%1.png").arg(GetParam()));
    EXPECT_EQ(f().Panel8->isVisible(), !fermer);
    EXPECT_EQ(f().RadioGroup1->index(), 0);
    EXPECT_EQ(f().RadioGroup2->index(), 0);
    EXPECT_EQ(unite_force, QLatin1String("N"));
    EXPECT_EQ(f().Ajouter1->enabled(), fermer);
    if (!fermer)
        cliquer(f().BitBtn1);
    ASSERT_FALSE(f().Panel8->isVisible());
    EXPECT_EQ(unite_force, QLatin1String("N"));
    ASSERT_TRUE(f().Ajouter1->cliquer());
    ASSERT_TRUE(Form2->isVisible());
    EXPECT_EQ(Form2->Label15->legende(), QStringLiteral("Composantes de la résultante en N"));
    saisir_action_c(*this);
    ASSERT_EQ(nb_actions, 1);
    EXPECT_EQ(textes_action[1][grX], QLatin1String("40"));
    EXPECT_EQ(valeurs_action[1][grX], 40);
    EXPECT_FALSE(f().Panel8->isVisible());

    ASSERT_TRUE(f().forcesur10->cliquer());
    EXPECT_EQ(f().RadioGroup2->index(), 1);
    cliquer(f().BitBtn1);
    EXPECT_EQ(unite_force, QLatin1String("daN"));
    EXPECT_EQ(textes_action[1][grX], QLatin1String("4"));
    EXPECT_EQ(valeurs_action[1][grX], 4);
    EXPECT_EQ(valeurs_action[1][grN], 0.7L);   // 7 N.mm = 0,7 daN.mm
    EXPECT_TRUE(scenario.demandes().isEmpty()) << scenario.textes().join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Commandes, UnitesRemiseAZero, ::testing::Values("Fermer1", "Nouveau1", "NouvelleEtude1"),
                         [](const auto &i) { return std::string(i.param); });

// A click on a symbol while a rescaling waits ends the wait, and works on the
// action clicked: the redisplay of that end does not delete the all-zero
// action kept before it (which would renumber the study under the click); the
// next redisplay asks. The symbols are shown during the wait by a change of
// precision. Left click: the editor on B; right click: B's change of point.
struct UnitesEtActionNulle : Programme {};

TEST_F(UnitesEtActionNulle, UnClicSurUnSymboleEnAttenteVaAuSymboleClique)
{
    const QString question =
        QStringLiteral("Vous avez un kinovar nul dans votre configuration ! Voulez-vous le supprimer ?");
    Fiche nulle("N", "rien", "poutre");
    nulle.poser(grx, 50, "50").poser(gry, 0, "0").poser(grz, 0, "0");
    for (TGrandeur g : {grX, grY, grZ, grL, grM, grN})
        nulle.poser(g, 0, "0");
    auto e = deux_actions();
    e.insert(e.begin(), nulle);
    ecrire_etude(chemin(QStringLiteral("nulle.dat")), e);
    scenario.choisir_fichier(chemin(QStringLiteral("nulle.dat")));
    scenario.repondre(TReponse::non);
    cliquer(f().BitBtn6);
    ASSERT_EQ(nb_actions, 3);
    for (bool droit : {false, true}) {
        SCOPED_TRACE(droit ? "clic droit" : "clic gauche");
        scenario.vider();
        ASSERT_TRUE(f().distancesur10->cliquer());
        scenario.repondre(TReponse::non);
        ASSERT_TRUE((droit ? f().ch3 : f().ch2)->cliquer());
        ASSERT_EQ(scenario.textes(), QStringList{question});
        ASSERT_TRUE(f().symboles_composantes[3]->isVisible());
        ASSERT_TRUE(f().Panel8->isVisible());
        scenario.vider();
        cliquer(f().symboles_composantes[3], QPoint(5, 5), droit ? Qt::RightButton : Qt::LeftButton);
        EXPECT_TRUE(scenario.demandes().isEmpty()) << scenario.textes().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(f().Panel8->isVisible());
        EXPECT_EQ(nb_actions, 3);
        EXPECT_EQ(action_choisie, 3);
        if (droit) {
            ASSERT_TRUE(mode_changement_point);
            EXPECT_EQ(f().Label16->legende(), QLatin1String("B"));
            scenario.repondre(TReponse::non);
            cliquer(f().nouveau_point2);
            echap();
            EXPECT_FALSE(mode_changement_point);
        } else {
            ASSERT_TRUE(Form2->isVisible());
            EXPECT_EQ(Form2->pointr->text(), QLatin1String("B"));
            EXPECT_EQ(Form2->surquoi->text(), QLatin1String("poutre"));
            EXPECT_EQ(Form2->dequoi->text(), QString::fromUtf8("câble"));
            Form2->Quitter1->cliquer();
        }
    }
    // The next redisplay asks, once the change of point is left.
    EXPECT_EQ(scenario.textes(), QStringList{question});
    EXPECT_EQ(scenario.reponses_restantes(), 0);
}

// Every text at each precision of the menu; norms and angles not given stay
// empty, unknowns keep their names.
TEST_F(UnitesFenetre, PrecisionsDuMenu)
{
    struct Cas {
        const char *menu;
        const char *X, *OM, *phi, *Y;
    };
    const Cas cas[] = {
        {"ch1", "12,3", "111,8", "63,4", "-1000,5"},
        {"ch2", "12,35", "111,8", "63,43", "-1000,5"},
        {"ch3", "12,345", "111,803", "63,435", "-1000,5"},
        {"ch4", "12,345", "111,8034", "63,4349", "-1000,5"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.menu);
        ASSERT_TRUE(f().findChild<TElementMenu *>(QLatin1String(c.menu))->cliquer());
        EXPECT_EQ(textes_action[1][grX], QLatin1String(c.X));
        EXPECT_EQ(textes_action[2][grOM], QLatin1String(c.OM));
        EXPECT_EQ(textes_action[2][grPhi], QLatin1String(c.phi));
        EXPECT_EQ(textes_action[2][grY], QLatin1String(c.Y));
        EXPECT_EQ(textes_action[1][grY], QLatin1String("YA"));
        for (TGrandeur g : {grNormeR, grTetaR, grPhiR, grNormeM, grTetaM, grPhiM})
            EXPECT_TRUE(textes_action[1][g].isEmpty()) << g;
        EXPECT_EQ(textes_action[2][grNormeR], QLatin1String("1000,5"));
        EXPECT_FALSE(mise_a_jour_auto);
        EXPECT_TRUE(symboles_visibles());
        std::vector<TFicheAction> fiches;
        ASSERT_TRUE(decoder_etude(lire_octets(QStringLiteral("memo")), fiches));
        EXPECT_EQ(fiches[1].textes[6], QLatin1String(c.X));   // pair 6 is X
    }
}

} // namespace
