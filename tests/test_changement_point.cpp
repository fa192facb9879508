// The change of reduction point driven from the main window: the right click,
// the new point typed by its letter and its coordinates, the moved action shown
// as kinovar211, "Valider la modification", "quitter la procédure" and Esc.
#include "tests/support/test_changement_point_fixture.h"

namespace {

QString tx(const TEdit *e) { return e->text(); }

// The texts of the moved symbol's Hint: X/Y/Z/L/M/N then the letter.
QStringList textes_hint(const Tkinovar2 *t)
{
    QString h = t->hint();
    const QString lettre = h.right(1);
    h.chop(1);
    QStringList l = h.split(QLatin1Char('/'));
    l << lettre;
    return l;
}

const ActionEtude action_A = {"A", 10, 20, 0, {"100", "0", "-50", "0", "0", "200"}};

} // namespace

class Transport : public ChangementPointTest {
protected:
    // Action 1 moved to the point typed as letter, x, y, z.
    void deplacer(const QString &l, const QString &x, const QString &y, const QString &z)
    {
        clic_droit(1);
        lettre(l);
        saisir(f()->xpc, x);
        saisir(f()->ypc, y);
        saisir(f()->zpc, z);
    }
};

// The new point given by OM 100, teta 30, phi 60 is at x = 43,30127..., not
// at the 43,3 its field shows, and the moved action is stored there.
TEST_F(Transport, NouveauPointALaPrecisionDeSaSaisie)
{
    poser_etude({action_A});
    clic_droit(1);
    lettre(QStringLiteral("b"));
    saisir(f()->ompc, QStringLiteral("100"));
    saisir(f()->tetapc, QStringLiteral("30"));
    saisir(f()->phipc, QStringLiteral("60"));
    ASSERT_EQ(tx(f()->xpc), QStringLiteral("43,3"));
    ASSERT_TRUE(f()->Button2->isVisible());
    simulation::cliquer(f()->Button2);
    const long double d = 3.14159265358979323846264338327950288L / 180;
    const long double x = 100 * std::sin(60 * d) * std::sin(30 * d);
    EXPECT_NEAR(double(valeurs_action[1][grx]), double(x), 1e-12);
    EXPECT_NEAR(double(valeurs_action[1][gry]), 50, 1e-12);
    EXPECT_NEAR(double(valeurs_action[1][grz]), 75, 1e-12);
    // About z: M' = 200 + (10 − x)·0 − (20 − 50)·100 = 3200.
    EXPECT_NEAR(double(valeurs_action[1][grN]), 3200, 1e-9);
}

TEST_F(Transport, ActionConnueDeplaceeEnB)
{
    // A (10, 20, 0), R = (100, 0, -50), M = (0, 0, 200), moved to B (40, 20, 10):
    // P'A = (-30, 0, -10), M' = M + P'A ∧ R = (0, -2500, 200).
    poser_etude({action_A});
    clic_droit(1);
    ASSERT_TRUE(mode_changement_point);
    EXPECT_EQ(action_choisie, 1);
    EXPECT_TRUE(f()->Panel3->isVisible());
    EXPECT_TRUE(f()->Panel4->isVisible());
    EXPECT_TRUE(f()->Label12->isVisible());
    EXPECT_EQ(focus(), f()->nouveau_point2);
    EXPECT_EQ(f()->Label16->legende(), QStringLiteral("A"));
    EXPECT_EQ(tx(f()->xpt), QStringLiteral("10"));
    EXPECT_EQ(tx(f()->ypt), QStringLiteral("20"));
    EXPECT_EQ(tx(f()->zpt), QStringLiteral("0"));
    EXPECT_EQ(tx(f()->ompt), QStringLiteral("22,36"));

    lettre(QStringLiteral("b"));
    EXPECT_EQ(tx(f()->nouveau_point2), QStringLiteral("B"));
    EXPECT_EQ(focus(), f()->xpc);
    saisir(f()->xpc, QStringLiteral("40"));
    saisir(f()->ypc, QStringLiteral("20"));
    EXPECT_FALSE(symbole_transport()->isVisible());
    saisir(f()->zpc, QStringLiteral("10"));

    ASSERT_TRUE(symbole_transport()->isVisible());
    EXPECT_EQ(symbole_transport()->Tag, 11);
    EXPECT_EQ(textes_hint(symbole_transport()), QStringList({"100", "0", "-50", "0", "-2500", "200", "B"}));
    EXPECT_EQ(textes_action[11][grNormeM], QStringLiteral("2507,99"));
    EXPECT_EQ(textes_action[11][grPhiM], QStringLiteral("175,43"));
    EXPECT_EQ(textes_action[11][grTetaM], QStringLiteral("0"));
    // OM of B = √(40² + 20² + 10²) = 45,83, completed when zpc is left.
    EXPECT_EQ(tx(f()->ompc), QStringLiteral("45,83"));
    EXPECT_TRUE(f()->Panel5->isVisible());
    EXPECT_EQ(f()->Panel5->x(), f()->Panel3->x() + f()->Panel3->width() + 3);
    // Width from the longest texts (3 and 5 characters), centred between the panels.
    const int largeur = 7 * (3 + 5) + 78;
    EXPECT_EQ(symbole_transport()->width(), largeur);
    const int r = f()->Panel3->x() + f()->Panel3->width();
    EXPECT_EQ(symbole_transport()->x(), r + (f()->Panel4->x() - r - largeur) / 2);
    EXPECT_EQ(symbole_transport()->y(), f()->nouveau_point1->y() + 33);
    EXPECT_TRUE(textes().isEmpty()) << textes().join(QLatin1Char('|')).toStdString();
}

// Once the moved action can be validated, the title "Changement de point de
// réduction" is still read whole above the validation panel, and its buttons
// are not covered by it.
TEST_F(Transport, TitreLisibleAuDessusDeLaValidation)
{
    poser_etude({{"A", 0, 0, 0, {"0", "100", "0", "0", "0", "0"}}});
    deplacer(QStringLiteral("b"), QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("0"));
    ASSERT_TRUE(f()->Panel5->isVisible());
    ASSERT_TRUE(f()->Label12->isVisible());
    QApplication::processEvents();
    const QImage im = f()->grab().toImage();
    const QPoint haut_gauche = f()->Label12->mapTo(f(), QPoint(0, 0));
    const QRect titre(haut_gauche, f()->Label12->size());
    // Red in each fifth of the title's width.
    const QRgb rouge = qRgb(255, 0, 0);
    for (int i = 0; i < 5; ++i) {
        int n = 0;
        for (int x = titre.left() + i * titre.width() / 5; x < titre.left() + (i + 1) * titre.width() / 5; ++x)
            for (int y = titre.top(); y <= titre.bottom(); ++y)
                n += im.pixel(x, y) == rouge;
        EXPECT_GT(n, 5) << i;
    }
    for (TBouton *b : {f()->Button2, f()->Button3}) {
        const QRect r(b->mapTo(f(), QPoint(0, 0)), b->size());
        EXPECT_FALSE(r.intersects(titre)) << b->objectName().toStdString();
    }
    garder_photo(im, QStringLiteral("changement_point_validation.png"));
}

TEST_F(Transport, ForcePureVersB)
{
    // A (0, 0, 0), R = (0, 100, 0), no moment; B (100, 0, 0): N' = (0 - 100)·100 = -10000,
    // a moment along -z: norm 10000, teta 180, phi 90.
    poser_etude({{"A", 0, 0, 0, {"0", "100", "0", "0", "0", "0"}}});
    deplacer(QStringLiteral("b"), QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("0"));
    ASSERT_TRUE(f()->Panel5->isVisible());
    EXPECT_EQ(textes_hint(symbole_transport()), QStringList({"0", "100", "0", "0", "0", "-10000", "B"}));
    EXPECT_EQ(textes_action[11][grNormeM], QStringLiteral("10000"));
    EXPECT_EQ(textes_action[11][grTetaM], QStringLiteral("180"));
    EXPECT_EQ(textes_action[11][grPhiM], QStringLiteral("90"));

    simulation::cliquer(f()->Button2);
    EXPECT_FALSE(mode_changement_point);
    EXPECT_EQ(lettre_point_reduction[1], QStringLiteral("B"));
    EXPECT_EQ(valeurs_action[1][grN], -10000.0L);
    EXPECT_EQ(valeurs_action[1][grNormeM], 10000.0L);
    EXPECT_EQ(textes_action[1][grTetaM], QStringLiteral("180"));
    EXPECT_EQ(valeurs_action[1][grx], 100.0L);
}

TEST_F(Transport, ComposantesInconnuesEnTextesSymboliques)
{
    // A (0, 0, 0), X, Y, Z unknown, to (1, -1, 2): dx = -1, dy = 1, dz = -2;
    // L' = dy·Z - dz·Y, M' = dz·X - dx·Z, N' = dx·Y - dy·X.
    poser_etude({{"A", 0, 0, 0, {"XA", "YA", "ZA", "0", "0", "0"}}});
    deplacer(QStringLiteral("b"), QStringLiteral("1"), QStringLiteral("-1"), QStringLiteral("2"));
    ASSERT_TRUE(symbole_transport()->isVisible());
    EXPECT_EQ(textes_hint(symbole_transport()),
              QStringList({"XA", "YA", "ZA", "ZA+2YA", "-2XA+ZA", "-YA-XA", "B"}));
    // Nothing to validate while a component is unknown.
    EXPECT_FALSE(f()->Panel5->isVisible());
    EXPECT_EQ(symbole_transport()->width(), 7 * (2 + 7) + 78);
}

TEST_F(Transport, SeuleXInconnueDeuxPlusHaut)
{
    // X unknown, Y = 10, N = 5; the new point 2 above (dy = -2):
    // N' = 2·XA + 5, the coefficient written before the name.
    poser_etude({{"A", 0, 0, 0, {"XA", "10", "0", "0", "0", "5"}}});
    deplacer(QStringLiteral("b"), QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("0"));
    EXPECT_EQ(textes_action[11][grN], QStringLiteral("2XA+5"));
    EXPECT_EQ(textes_action[11][grL], QStringLiteral("0"));
    EXPECT_FALSE(f()->Panel5->isVisible());
}

TEST_F(Transport, CoefficientsEtPartieConnueTelsQuAffiches)
{
    struct Cas {
        const char *nom;
        ActionEtude action;
        const char *x, *y, *z;
        QString L, M, N;
    };
    const Cas cas[] = {
        // dy = -7,9 - (-8,9) = 1 (1 - 4e-19 in long double): L' = 1·ZA.
        {"dy un", {"A", 0, -7.9L, 0, {"0", "0", "ZA", "0", "0", "0"}}, "0", "-8,9", "0", "ZA", "0", "0"},
        // dy = -0,3, dz = -0,7: L' = 0,9 - 0,3·3 + 0,7·YA = 0,7YA (0,9 - 0,9 leaves
        // a residue in long double); M' = -0,7·1; N' = 0,3·1, "+" before it as
        // the known part always has.
        {"residu", {"A", 0, 0.1L, 0, {"1", "YA", "3", "0,9", "0", "0"}}, "0", "0,4", "0,7", "0,7YA", "-0,7",
         "+0,3"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        poser_etude({c.action});
        deplacer(QStringLiteral("b"), QString::fromLatin1(c.x), QString::fromLatin1(c.y), QString::fromLatin1(c.z));
        ASSERT_TRUE(symbole_transport()->isVisible());
        EXPECT_EQ(textes_action[11][grL], c.L);
        EXPECT_EQ(textes_action[11][grM], c.M);
        EXPECT_EQ(textes_action[11][grN], c.N);
        echap();
    }
}

TEST_F(Transport, ZpcVideCacheLeSymbole)
{
    poser_etude({action_A});
    deplacer(QStringLiteral("b"), QStringLiteral("40"), QStringLiteral("20"), QStringLiteral("10"));
    ASSERT_TRUE(symbole_transport()->isVisible());
    f()->focaliser(f()->zpc);
    f()->zpc->selectAll();
    simulation::touche(Qt::Key_Delete);
    ASSERT_TRUE(tx(f()->zpc).isEmpty());
    tab();
    EXPECT_FALSE(symbole_transport()->isVisible());
    EXPECT_FALSE(f()->Panel5->isVisible());
}

TEST_F(Transport, LaPrecisionSuitLeSymbole)
{
    poser_etude({action_A});
    deplacer(QStringLiteral("b"), QStringLiteral("40"), QStringLiteral("20"), QStringLiteral("10"));
    f()->ch3->cliquer();   // "0.001"
    EXPECT_TRUE(symbole_transport()->isVisible());
    // √6290000 = 2507,98724...
    EXPECT_EQ(textes_action[11][grNormeM], QStringLiteral("2507,987"));
    EXPECT_TRUE(f()->Panel5->isVisible());
}

class Validation : public ChangementPointTest {};

TEST_F(Validation, LePointEtLeMomentRemplaces)
{
    poser_etude({action_A, {"C", 5, 5, 5, {"XC", "1", "2", "3", "4", "5"}}});
    commentaire_action[1] = QStringLiteral("appui");
    clic_droit(1);
    lettre(QStringLiteral("b"));
    saisir(f()->xpc, QStringLiteral("40"));
    saisir(f()->ypc, QStringLiteral("20"));
    saisir(f()->zpc, QStringLiteral("10"));
    ASSERT_TRUE(f()->Panel5->isVisible());
    simulation::cliquer(f()->Button2);

    // The point and the moment of B; the resultant, the solids, the comment and
    // the flags kept; the other action untouched.
    EXPECT_FALSE(mode_changement_point);
    EXPECT_EQ(lettre_point_reduction[1], QStringLiteral("B"));
    EXPECT_EQ(lettre_localisation[1], QStringLiteral("A"));
    EXPECT_EQ(valeurs_action[1][grx], 40.0L);
    EXPECT_EQ(valeurs_action[1][grz], 10.0L);
    EXPECT_EQ(textes_action[1][grOM], QStringLiteral("45,83"));
    EXPECT_EQ(valeurs_action[1][grM], -2500.0L);
    EXPECT_EQ(valeurs_action[1][grN], 200.0L);
    EXPECT_EQ(textes_action[1][grNormeM], QStringLiteral("2507,99"));
    EXPECT_EQ(textes_action[1][grX], QStringLiteral("100"));
    EXPECT_EQ(textes_action[1][grZ], QStringLiteral("-50"));
    EXPECT_EQ(nom_surquoi[1], QStringLiteral("arbre1"));
    EXPECT_EQ(commentaire_action[1], QStringLiteral("appui"));
    EXPECT_EQ(lettre_point_reduction[2], QStringLiteral("C"));
    EXPECT_EQ(textes_action[2][grX], QStringLiteral("XC"));
    EXPECT_EQ(f()->symboles_bilan[1]->hint(), QStringLiteral("ABbatiarbre1"));

    // "memo" holds the study as it now stands.
    const auto fiches = memo();
    ASSERT_EQ(fiches.size(), 3u);
    EXPECT_EQ(fiches[1].pointr, QStringLiteral("B"));
    EXPECT_EQ(fiches[1].valeurs[0], 40.0L);    // x
    EXPECT_EQ(fiches[1].valeurs[13], -2500.0L); // M
    EXPECT_EQ(fiches[1].textes[15], QStringLiteral("2507,99"));
    EXPECT_EQ(fiches[1].textes[6], QStringLiteral("100"));
    EXPECT_EQ(fiches[2].pointr, QStringLiteral("C"));

    // The change is over: panels and moved symbol hidden, the study redrawn.
    for (QWidget *w : std::initializer_list<QWidget *>{f()->Panel3, f()->Panel4, f()->Panel5, f()->nouveau_point2,
                                                       f()->Label12, symbole_transport()})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(f()->symboles_composantes[1]->isVisible());
    EXPECT_TRUE(f()->symboles_composantes[1]->hint().endsWith(QStringLiteral("-2500/200B")));
}

// The letter of another action's point, at other coordinates: two points B
// would make the unknowns' names ambiguous. Refused as the editor refuses it;
// at B's own coordinates the move is stored.
TEST_F(Validation, LettreDUnAutrePointAvecDAutresCoordonnees)
{
    poser_etude({action_A, {"B", 40, 20, 10, {"0", "YB", "0", "0", "0", "0"}}});
    clic_droit(1);
    lettre(QStringLiteral("b"));
    EXPECT_EQ(tx(f()->xpc), QStringLiteral("40"));   // B's point, brought by its letter
    saisir(f()->xpc, QStringLiteral("50"));
    ASSERT_TRUE(f()->Panel5->isVisible());
    simulation::cliquer(f()->Button2);
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_EQ(scenario.demandes()[0].texte,
              QString::fromUtf8("Votre point de réduction est déja utilisé avec d'autres coordonnées !"));
    EXPECT_EQ(scenario.demandes()[0].legende, QStringLiteral(" Valeurs à modifier "));
    EXPECT_EQ(scenario.demandes()[0].icone, dialogues::TIcone::information);
    EXPECT_TRUE(mode_changement_point);
    EXPECT_EQ(lettre_point_reduction[1], QStringLiteral("A"));
    EXPECT_EQ(valeurs_action[1][grx], 10);
    EXPECT_EQ(memo()[1].pointr, QStringLiteral("A"));
    scenario.vider();
    saisir(f()->xpc, QStringLiteral("40"));
    simulation::cliquer(f()->Button2);
    EXPECT_TRUE(textes().isEmpty()) << textes().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(mode_changement_point);
    EXPECT_EQ(lettre_point_reduction[1], QStringLiteral("B"));
    EXPECT_EQ(valeurs_action[1][grx], 40);
    EXPECT_EQ(valeurs_action[1][grz], 10);
}

TEST_F(Validation, RienDansUneActionQuiNExistePlus)
{
    poser_etude({action_A});
    clic_droit(1);
    lettre(QStringLiteral("b"));
    saisir(f()->xpc, QStringLiteral("40"));
    saisir(f()->ypc, QStringLiteral("20"));
    saisir(f()->zpc, QStringLiteral("10"));
    ASSERT_TRUE(f()->Panel5->isVisible());
    // The action is gone from the study while the button is still offered.
    f()->focaliser(f()->Button2);
    ASSERT_TRUE(f()->Panel5->isVisible());
    nb_actions = 0;
    simulation::cliquer(f()->Button2);
    EXPECT_FALSE(mode_changement_point);
    EXPECT_EQ(lettre_point_reduction[1], QStringLiteral("A"));
    EXPECT_EQ(valeurs_action[1][grx], 10.0L);
    EXPECT_EQ(valeurs_action[1][grM], 0.0L);
}

// The two buttons act at the first click while the letter field has the
// focus (clicked again once the point is typed): the move to B (40, 20, 10)
// is stored (M' = (0, −2500, 200)) or left. A letter emptied (Home, Delete)
// leaves nothing to move to: "Valider la modification" says the point is
// incomplete and the change stays open; the action's own letter is refused
// as its point ("C'est votre point de calcul !!"); "quitter la procédure"
// leaves in every case.
TEST_F(Validation, BoutonsAuPremierClicDepuisLaLettre)
{
    const QString incomplet = QStringLiteral("Le point ainsi que ses coordonnées x,y et z doivent être précisés");
    struct Cas {
        const char *nom;
        const char *lettre_ensuite;   // typed in the letter field once the move is offered; "" empties it
        bool valider;                 // Button2, else Button3
        QStringList messages;
        bool deplacee;
    };
    const Cas cas[] = {
        {"valider", nullptr, true, {}, true},
        {"quitter", nullptr, false, {}, false},
        {"lettre vide valider", "", true, {incomplet}, false},
        {"lettre vide quitter", "", false, {}, false},
        {"lettre de son point valider", "a", true, {QStringLiteral("C'est votre point de calcul !!")}, false},
        {"lettre de son point quitter", "a", false, {}, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        poser_etude({action_A});
        clic_droit(1);
        lettre(QStringLiteral("b"));
        saisir(f()->xpc, QStringLiteral("40"));
        saisir(f()->ypc, QStringLiteral("20"));
        saisir(f()->zpc, QStringLiteral("10"));
        simulation::cliquer(f()->nouveau_point2);
        ASSERT_EQ(focus(), f()->nouveau_point2);
        ASSERT_TRUE(f()->Panel5->isVisible());
        if (c.lettre_ensuite) {
            if (*c.lettre_ensuite)
                taper(QString::fromLatin1(c.lettre_ensuite));
            else {
                simulation::touche(Qt::Key_Home);
                simulation::touche(Qt::Key_Delete);
                ASSERT_TRUE(tx(f()->nouveau_point2).isEmpty());
            }
            ASSERT_EQ(focus(), f()->nouveau_point2);
        }
        scenario.vider();
        scenario.accepter_messages(true);
        if (c.messages.contains(QStringLiteral("C'est votre point de calcul !!")))
            scenario.repondre(dialogues::TReponse::oui);
        simulation::cliquer(c.valider ? f()->Button2 : f()->Button3);
        scenario.accepter_messages(false);
        EXPECT_EQ(textes(), c.messages);
        EXPECT_EQ(mode_changement_point, !c.messages.isEmpty());
        EXPECT_EQ(lettre_point_reduction[1], c.deplacee ? QStringLiteral("B") : QStringLiteral("A"));
        EXPECT_EQ(valeurs_action[1][grx], c.deplacee ? 40.0L : 10.0L);
        EXPECT_EQ(valeurs_action[1][grz], c.deplacee ? 10.0L : 0.0L);
        EXPECT_EQ(valeurs_action[1][grM], c.deplacee ? -2500.0L : 0.0L);
        EXPECT_EQ(valeurs_action[1][grN], 200.0L);
        if (mode_changement_point) {
            // Nothing offered to validate; the letter is asked again.
            EXPECT_FALSE(f()->Panel5->isVisible());
            EXPECT_EQ(focus(), f()->nouveau_point2);
            echap();
        }
        ASSERT_FALSE(mode_changement_point);
    }
}

class Sortie : public ChangementPointTest {
protected:
    void SetUp() override
    {
        ChangementPointTest::SetUp();
        poser_etude({action_A});
        clic_droit(1);
        lettre(QStringLiteral("b"));
        saisir(f()->xpc, QStringLiteral("40"));
        saisir(f()->ypc, QStringLiteral("20"));
        saisir(f()->zpc, QStringLiteral("10"));
    }
    void verifier_sortie()
    {
        EXPECT_FALSE(mode_changement_point);
        for (QWidget *w : std::initializer_list<QWidget *>{f()->Panel3, f()->Panel4, f()->Panel5, f()->nouveau_point1,
                                                           f()->nouveau_point2, f()->Label12, symbole_transport()})
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        // Nothing stored.
        EXPECT_EQ(lettre_point_reduction[1], QStringLiteral("A"));
        EXPECT_EQ(valeurs_action[1][grM], 0.0L);
        EXPECT_TRUE(f()->symboles_composantes[1]->isVisible());
        EXPECT_TRUE(textes().isEmpty()) << textes().join(QLatin1Char('|')).toStdString();
    }
};

TEST_F(Sortie, EchapDansUnChamp)
{
    f()->focaliser(f()->ypc);
    echap();
    verifier_sortie();
}

TEST_F(Sortie, EchapDansLaLettre)
{
    f()->focaliser(f()->nouveau_point2);
    echap();
    verifier_sortie();
}

TEST_F(Sortie, QuitterLaProcedure)
{
    simulation::cliquer(f()->Button3);
    verifier_sortie();
}

TEST_F(Sortie, UnNouveauChangementRepartDeZero)
{
    echap();
    clic_droit(1);
    EXPECT_TRUE(mode_changement_point);
    for (TEdit *e : {f()->xpc, f()->ypc, f()->zpc, f()->ompc, f()->tetapc, f()->phipc, f()->nouveau_point2})
        EXPECT_TRUE(tx(e).isEmpty()) << e->objectName().toStdString();
    EXPECT_FALSE(symbole_transport()->isVisible());
    EXPECT_EQ(f()->Label31->legende(), QStringLiteral("?"));
}

class Debut : public ChangementPointTest {};

TEST_F(Debut, ClicDroitHorsDesSymboles)
{
    poser_etude({action_A});
    action_choisie = 1;
    simulation::cliquer(f()->Image1, QPoint(600, 500), Qt::RightButton);
    EXPECT_EQ(action_choisie, 0);
    EXPECT_FALSE(mode_changement_point);
    EXPECT_FALSE(f()->Panel3->isVisible());
}

TEST_F(Debut, ClicDroitSurLeSymboleDuBilan)
{
    poser_etude({action_A, {"C", 5, 5, 5, {"1", "2", "3", "4", "5", "6"}}});
    simulation::cliquer(f()->symboles_bilan[2], QPoint(5, 5), Qt::RightButton);
    EXPECT_TRUE(mode_changement_point);
    EXPECT_EQ(action_choisie, 2);
    EXPECT_EQ(f()->Label16->legende(), QStringLiteral("C"));
    // A second right click during the change does nothing.
    clic_droit(1);
    EXPECT_EQ(action_choisie, 2);
    EXPECT_EQ(f()->Label16->legende(), QStringLiteral("C"));
}

TEST_F(Debut, PasPendantLeChoixDUnAutrePoint)
{
    poser_etude({action_A});
    mode_autre_point = true;
    clic_droit(1);
    EXPECT_FALSE(mode_changement_point);
    mode_autre_point = false;
}

TEST_F(Debut, LeMenuDitCommentFaire)
{
    poser_etude({action_A});
    f()->Panel10->show();
    f()->Depointderductional1->cliquer();
    EXPECT_EQ(textes(), QStringList({"Cliquer ( bouton droit ) l'action que vous souhaitez modifier"}));
    EXPECT_FALSE(f()->Panel10->isVisible());
    EXPECT_FALSE(mode_changement_point);
}
