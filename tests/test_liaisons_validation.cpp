// Actions filled by the picker and stored by "Valider": the same texts, values
// and unknown flags as an action typed in, in the tables and in "memo", and
// their unknowns counted and solved as any others.
#include "tests/support/test_liaisons_fixture.h"

#include "statics/inconnues.h"

#include <array>

namespace {

struct ValidationSelecteur : SelecteurTest {
    // The identification and the point of an action at (x, 0, 0).
    void identification(const char *lettre, const char *x)
    {
        identifier(lettre, lettre, x, "0", "0");
        scenario.vider();
    }
    void valider_action(int numero)
    {
        valider();
        EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
        ASSERT_EQ(nb_actions, numero);
        EXPECT_FALSE(f()->isVisible());
    }
    // X, Y, Z, L, M, N typed in (empty: unknown).
    void taper_composantes(const std::array<const char *, 6> &textes)
    {
        TEdit *const champs[6] = {f()->RXT, f()->RYT, f()->Rzt, f()->Mxt, f()->Myt, f()->Mzt};
        for (int i = 0; i < 6; ++i)
            saisir(champs[i], QString::fromLatin1(textes[i]));
    }
    static QStringList composantes(int k)
    {
        QStringList t;
        for (int g = grX; g <= grN; ++g)
            t << textes_action[k][g];
        return t;
    }
    static QList<bool> drapeaux(int k)
    {
        return {inconnue_X[k], inconnue_Y[k], inconnue_Z[k],
                inconnue_L[k], inconnue_M[k], inconnue_N[k]};
    }
};

TEST_F(ValidationSelecteur, UneLiaisonEnregistreeCommeUneActionSaisie)
{
    // The pivot along x at A.
    identification("a", "100");
    aller_page(1);
    cliquer_image(450, 300);
    valider_action(1);
    EXPECT_EQ(composantes(1), (QStringList{"XA", "YA", "ZA", "0", "MA", "NA"}));
    EXPECT_EQ(drapeaux(1), (QList<bool>{true, true, true, false, true, true}));
    for (int g = grX; g <= grPhiM; ++g) {
        if (g == grInutilisee)
            continue;
        EXPECT_EQ(valeurs_action[1][g], 0.0L) << g;
    }
    for (TGrandeur g : {grNormeR, grTetaR, grPhiR, grNormeM, grTetaM, grPhiM})
        EXPECT_EQ(textes_action[1][g], QString()) << g;
    EXPECT_EQ(lettre_point_reduction[1], QStringLiteral("A"));
    // In "memo": X at the pair 6, M at 13, L at 12.
    const QByteArray m = memo();
    EXPECT_EQ(texte_paire(m, 1, 6), QStringLiteral("XA"));
    EXPECT_EQ(texte_paire(m, 1, 12), QStringLiteral("0"));
    EXPECT_EQ(texte_paire(m, 1, 13), QStringLiteral("MA"));
    EXPECT_EQ(valeur_paire(m, 1, 13), 0.0L);

    // The same action typed in at another point: the same record.
    ouvrir_nouvelle_action();
    identification("b", "200");
    taper_composantes({"", "", "", "0", "", ""});
    valider_action(2);
    EXPECT_EQ(composantes(2), (QStringList{"XB", "YB", "ZB", "0", "MB", "NB"}));
    EXPECT_EQ(drapeaux(2), drapeaux(1));
    for (int g = grX; g <= grPhiM; ++g)
        EXPECT_EQ(valeurs_action[2][g], valeurs_action[1][g]) << g;
}

TEST_F(ValidationSelecteur, LesInconnuesSontCompteesCommeLesAutres)
{
    // A pivot along x (five unknowns), a friction force with its norm (none),
    // a friction force in a plane without norm (two), a point contact (one).
    identification("a", "100");
    aller_page(1);
    cliquer_image(450, 300);
    valider_action(1);

    ouvrir_nouvelle_action();
    identification("b", "200");
    aller_page(3);
    taper(f()->alpha, QStringLiteral("30"));
    saisir(f()->OMRT, QStringLiteral("100"));
    cliquer_image(600, 80);
    valider_action(2);
    EXPECT_EQ(composantes(2), (QStringList{"0", "50", "-86,6", "0", "0", "0"}));
    EXPECT_EQ(textes_action[2][grTetaR], QStringLiteral("180"));
    EXPECT_EQ(textes_action[2][grPhiR], QStringLiteral("60"));
    EXPECT_NEAR(double(valeurs_action[2][grY]), 50.0, 1e-12);
    EXPECT_NEAR(double(valeurs_action[2][grZ]), -86.6025403784, 1e-9);

    ouvrir_nouvelle_action();
    identification("c", "300");
    ouvrir_selecteur();
    ASSERT_EQ(page_modele, 3);
    taper(f()->alpha, QStringLiteral("20"));
    cliquer_image(100, 80);
    valider_action(3);
    EXPECT_EQ(composantes(3), (QStringList{"XC", "YC", "0", "0", "0", "0"}));
    EXPECT_EQ(valeurs_action[3][grTetaR], 90.0L);
    EXPECT_EQ(valeurs_action[3][grPhiR], 20.0L);

    ouvrir_nouvelle_action();
    identification("d", "400");
    ouvrir_selecteur();
    page_suivante();
    cliquer_image(300, 100);
    valider_action(4);
    EXPECT_EQ(composantes(4), (QStringList{"0", "0", "ZD", "0", "0", "0"}));

    compter_inconnues();
    EXPECT_EQ(nb_inconnues, 8);
    EXPECT_EQ(nb_inconnues_X, 2);
    EXPECT_EQ(nb_inconnues_Y, 2);
    EXPECT_EQ(nb_inconnues_Z, 2);
    EXPECT_EQ(nb_inconnues_L, 0);
    EXPECT_EQ(nb_inconnues_M, 1);
    EXPECT_EQ(nb_inconnues_N, 1);
    // The main window shows them as any unknowns, in the matrix symbols.
    EXPECT_TRUE(Form1->symboles_composantes[4]->isVisible());
    EXPECT_EQ(bulle(Form1->symboles_composantes[1]).left(16), QStringLiteral("XA/YA/ZA/0/MA/NA"));
}

TEST_F(ValidationSelecteur, LaResolutionTrouveLesInconnuesDesLiaisons)
{
    // A shaft on a pivot along z at A (0, 0, 0) and a point contact along y
    // at B (100, 0, 0), loaded by (0, -200, 0) at C (50, 0, 0). By hand, at A:
    // X: XA = 0; Y: YA + YB = 200; Z: ZA = 0; L: LA = 0; M: MA = 0;
    // N: 100 YB - 50 x 200 = 0, so YB = 100 and YA = 100.
    identification("a", "0");
    aller_page(1);
    cliquer_image(660, 300);
    valider_action(1);
    ASSERT_EQ(composantes(1), (QStringList{"XA", "YA", "ZA", "LA", "MA", "0"}));

    ouvrir_nouvelle_action();
    identification("b", "100");
    aller_page(0);
    cliquer_image(170, 100);
    valider_action(2);
    ASSERT_EQ(composantes(2), (QStringList{"0", "YB", "0", "0", "0", "0"}));

    ouvrir_nouvelle_action();
    identification("c", "50");
    taper_composantes({"0", "-200", "0", "0", "0", "0"});
    valider_action(3);

    ASSERT_TRUE(Form1->Rsolution1->cliquer());
    EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
    EXPECT_EQ(composantes(1), (QStringList{"0", "100", "0", "0", "0", "0"}));
    EXPECT_EQ(composantes(2), (QStringList{"0", "100", "0", "0", "0", "0"}));
    EXPECT_EQ(valeurs_action[1][grY], 100.0L);
    EXPECT_EQ(valeurs_action[2][grY], 100.0L);
    EXPECT_EQ(drapeaux(1), (QList<bool>{false, false, false, false, false, false}));
}

// A norm typed beside the cell whose unknown is Y (or the moment's M) is
// taken in: the cell gives the direction along y, the norm |Y|, Y takes the
// positive sense as X and Z do beside their cells: Y = 100, phi 0.
struct CasNormeSurY {
    int page;
    QPoint cellule;
    bool moment;
    std::array<const char *, 6> stockees;
};

std::ostream &operator<<(std::ostream &o, const CasNormeSurY &c)
{
    return o << "page " << c.page << " (" << c.cellule.x() << ", " << c.cellule.y() << ")"
             << (c.moment ? " moment" : "");
}

class NormeSurY : public ValidationSelecteur, public ::testing::WithParamInterface<CasNormeSurY> {};

TEST_P(NormeSurY, LaNormeDonneLaComposante)
{
    const CasNormeSurY &c = GetParam();
    identification("b", "100");
    aller_page(c.page);
    cliquer_image(c.cellule.x(), c.cellule.y());
    TEdit *norme = c.moment ? f()->OMMt : f()->OMRT;
    TEdit *y = c.moment ? f()->Myt : f()->RYT;
    TEdit *phi = c.moment ? f()->phimt : f()->phiRt;
    saisir(norme, QStringLiteral("100"));
    EXPECT_EQ(tx(y), QStringLiteral("100"));
    EXPECT_EQ(y->couleur_police(), clBlue);
    EXPECT_EQ(tx(phi), QStringLiteral("0"));
    scenario.repondre(dialogues::TReponse::non);
    valider_action(1);
    EXPECT_EQ(composantes(1), (QStringList{c.stockees.begin(), c.stockees.end()}));
    const TGrandeur g = c.moment ? grM : grY;
    EXPECT_EQ(valeurs_action[1][g], 100.0L);
    EXPECT_FALSE(c.moment ? inconnue_M[1] : inconnue_Y[1]);
    EXPECT_EQ(textes_action[1][c.moment ? grNormeM : grNormeR], QStringLiteral("100"));
    EXPECT_EQ(textes_action[1][c.moment ? grPhiM : grPhiR], QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(
    Cellules, NormeSurY,
    ::testing::Values(
        // point contact along y, line contact n y (line z), plane support y
        CasNormeSurY{0, {170, 100}, false, {"0", "100", "0", "0", "0", "0"}},
        CasNormeSurY{0, {660, 100}, false, {"0", "100", "0", "LB", "0", "0"}},
        CasNormeSurY{1, {540, 100}, false, {"0", "100", "0", "LB", "0", "NB"}},
        // line contact n x (line z): its moment along y
        CasNormeSurY{0, {420, 100}, true, {"XB", "0", "0", "0", "100", "0"}}));

// The same rule for a Y typed beside X and Z: the norm 13 beside X = ±3 and
// Z = 4 gives Y = sqrt(169 - 25) = 12 and phi = atan(5 / 12) = 22,62 (360
// minus that with teta above 180); a norm below sqrt(3² + 4²) = 5 fits no Y.
TEST_F(ValidationSelecteur, LaNormeDonneYAuprèsDeXEtZ)
{
    const struct {
        const char *X, *norme, *Y, *teta, *phi;
    } cas[] = {{"3", "13", "12", "36,87", "22,62"}, {"-3", "13", "12", "323,13", "337,38"}};
    for (const auto &c : cas) {
        ouvrir_nouvelle_action();
        saisir(f()->RXT, QString::fromLatin1(c.X));
        saisir(f()->Rzt, QStringLiteral("4"));
        saisir(f()->OMRT, QString::fromLatin1(c.norme));
        EXPECT_EQ(tx(f()->RYT), QString::fromLatin1(c.Y)) << c.X;
        EXPECT_EQ(tx(f()->tetaRt), QString::fromLatin1(c.teta)) << c.X;
        EXPECT_EQ(tx(f()->phiRt), QString::fromLatin1(c.phi)) << c.X;
        EXPECT_NEAR(double(saisie_Y), 12, 1e-12) << c.X;
    }
    EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
    ouvrir_nouvelle_action();
    saisir(f()->RXT, QStringLiteral("3"));
    saisir(f()->Rzt, QStringLiteral("4"));
    saisir(f()->OMRT, QStringLiteral("4,5"));
    EXPECT_EQ(textes(), QStringList{QStringLiteral("Valeurs incompatibles entre elles ; reprendre")});
    EXPECT_EQ(tx(f()->OMRT), QString());
    EXPECT_EQ(tx(f()->RYT), QStringLiteral("Y"));
}

// A norm that fixes none of the unknowns beside it (three unknown forces, or
// a slide's three moments) is left out when the action is stored, with a
// word; nothing else changes.
TEST_F(ValidationSelecteur, UneNormeSansEffetEstDite)
{
    identification("a", "0");
    aller_page(0);
    cliquer_image(150, 300);
    saisir(f()->OMRT, QStringLiteral("100"));
    valider();
    EXPECT_EQ(textes(), QStringList{QStringLiteral("La norme de la résultante ne détermine pas ses "
                                                   "composantes inconnues : elle n'est pas enregistrée")});
    ASSERT_EQ(nb_actions, 1);
    EXPECT_EQ(composantes(1), (QStringList{"XA", "YA", "ZA", "0", "0", "0"}));
    EXPECT_EQ(textes_action[1][grNormeR], QString());
    EXPECT_EQ(valeurs_action[1][grNormeR], 0.0L);

    scenario.vider();
    ouvrir_nouvelle_action();
    identification("b", "100");
    aller_page(2);
    cliquer_image(50, 100);
    saisir(f()->OMRT, QStringLiteral("100"));
    saisir(f()->OMMt, QStringLiteral("50"));
    valider();
    EXPECT_EQ(textes(), (QStringList{QStringLiteral("La norme de la résultante ne détermine pas ses "
                                                    "composantes inconnues : elle n'est pas enregistrée"),
                                     QStringLiteral("La norme du moment ne détermine pas ses "
                                                    "composantes inconnues : elle n'est pas enregistrée")}));
    ASSERT_EQ(nb_actions, 2);
    EXPECT_EQ(composantes(2), (QStringList{"0", "YB", "ZB", "LB", "MB", "NB"}));
    EXPECT_EQ(textes_action[2][grNormeR], QString());
    EXPECT_EQ(textes_action[2][grNormeM], QString());
}

// The study of the kind: a shaft on a pivot along z at A (0, 0, 0), a
// point contact along y at B (100, 0, 0) whose norm is typed 100, and a load
// (0, -300, 0) at C (50, 0, 0). Equilibrium would want YB = 300 / 2 = 150: the
// norm typed says 100, so the resolution finds the moments about z out of
// balance (100 x 100 - 50 x 300 = -5000) and leaves B as typed.
TEST_F(ValidationSelecteur, LaResolutionGardeLaNormeTapee)
{
    identification("a", "0");
    aller_page(1);
    cliquer_image(660, 300);
    valider_action(1);

    ouvrir_nouvelle_action();
    identification("b", "100");
    aller_page(0);
    cliquer_image(170, 100);
    saisir(f()->OMRT, QStringLiteral("100"));
    scenario.repondre(dialogues::TReponse::non);
    valider_action(2);
    ASSERT_EQ(composantes(2), (QStringList{"0", "100", "0", "0", "0", "0"}));

    ouvrir_nouvelle_action();
    identification("c", "50");
    taper_composantes({"0", "-300", "0", "0", "0", "0"});
    valider_action(3);

    scenario.repondre(dialogues::TReponse::non);
    ASSERT_TRUE(Form1->Rsolution1->cliquer());
    EXPECT_EQ(textes_action[2][grY], QStringLiteral("100"));
    EXPECT_EQ(textes_action[2][grNormeR], QStringLiteral("100"));
    EXPECT_FALSE(inconnue_Y[2]);
    EXPECT_EQ(valeurs_action[2][grY], 100.0L);
}

TEST_F(ValidationSelecteur, LaResolutionSuitLaDirectionDuFrottement)
{
    // A friction force at A in the plane XOY, 20 degrees from +y towards +x,
    // against a load of -100 along y at A whose X is unknown: by hand
    // YA = 100, XA = 100 tan 20 = 36,397, and the load's X = -36,397.
    identification("a", "0");
    aller_page(3);
    taper(f()->alpha, QStringLiteral("20"));
    cliquer_image(100, 80);
    valider_action(1);
    ASSERT_EQ(composantes(1), (QStringList{"XA", "YA", "0", "0", "0", "0"}));

    ouvrir_nouvelle_action();
    identification("a", "0");
    taper_composantes({"", "-100", "0", "0", "0", "0"});
    valider_action(2);

    ASSERT_TRUE(Form1->Rsolution1->cliquer());
    EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
    EXPECT_EQ(composantes(1), (QStringList{"36,4", "100", "0", "0", "0", "0"}));
    EXPECT_NEAR(double(valeurs_action[1][grX]), 36.3970234266, 1e-9);
    EXPECT_NEAR(double(valeurs_action[2][grX]), -36.3970234266, 1e-9);
}

} // namespace
