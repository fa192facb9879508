// " &Résolution " on the main window, as the user runs it from the menu: the
// solved values in the tables, the symbols and "memo"; the lines under the
// symbols; the messages with their buttons and places; the restore offer.
// Values worked out by hand from the equations at the origin.
#include "tests/support/test_fenetre_statique_support.h"

#include "statics/inconnues.h"
#include "study/fichiers.h"
#include "study/ouverture.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QFile>

namespace {

using dialogues::TReponse;

class FenetreResolution : public FenetreStatique {
protected:
    void resoudre() { ASSERT_TRUE(Form1->Rsolution1->cliquer()); }
    QString texte(int k, TGrandeur g) const { return textes_action[k][g]; }
    // Pixels drawn on Image1 between these rows: black ones, or all but white.
    int pixels_noirs(int haut, int bas, bool tous = false) const
    {
        const QImage &im = Form1->Image1->image();
        int n = 0;
        for (int y = haut; y < bas && y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                n += tous ? im.pixel(x, y) != qcouleur(clWhite).rgb() : im.pixel(x, y) == qcouleur(clBlack).rgb();
        return n;
    }
    void photo(const QString &nom) const { garder_photo(Form1->grab().toImage(), nom); }
};

// A beam on two supports with a load between them.
TEST_F(FenetreResolution, PoutreSurDeuxAppuis)
{
    etude({{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0"},
           {"B", "100", "0", "0", "0", "YB", "0", "0", "0", "0"},
           {"C", "50", "0", "0", "0", "-200", "0", "0", "0", "0"}});
    resoudre();
    EXPECT_TRUE(scenario.demandes().isEmpty()) << scenario.textes().join(" | ").toStdString();
    EXPECT_EQ(texte(1, grX), QStringLiteral("0"));
    EXPECT_EQ(texte(1, grY), QStringLiteral("100"));
    EXPECT_EQ(texte(2, grY), QStringLiteral("100"));
    EXPECT_EQ(valeurs_action[1][grY], 100);
    EXPECT_EQ(valeurs_action[2][grY], 100);
    EXPECT_FALSE(inconnue_X[1] || inconnue_Y[1] || inconnue_Y[2]);
    // The symbols show the values.
    EXPECT_EQ(Form1->symboles_composantes[1]->hint(), QStringLiteral("0/100/0/0/0/0A"));
    EXPECT_EQ(Form1->symboles_composantes[2]->hint(), QStringLiteral("0/100/0/0/0/0B"));
    // "memo" holds them, and "sauver.dat" the study before.
    lire_memo();
    EXPECT_EQ(texte(2, grY), QStringLiteral("100"));
    EXPECT_FALSE(inconnue_Y[2]);
    ASSERT_TRUE(QFile::exists(QStringLiteral("sauver.dat")));
    const EtudeLue copie = lire_fichier_etude(QStringLiteral("sauver.dat"));
    ASSERT_EQ(copie.resultat, lecture_reussie);
    charger_etude_lue(copie);
    EXPECT_EQ(texte(2, grY), QStringLiteral("YB"));
    photo(QStringLiteral("kinovar_resolution_poutre.png"));
}

// After the equations and the 3-D view: the view's panel and the equations'
// heading go, the equations are wiped, only the solved study is left.
TEST_F(FenetreResolution, ApresLesEquationsEtLaVue)
{
    etude({{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0"},
           {"B", "100", "0", "0", "0", "YB", "0", "0", "0", "0"},
           {"C", "50", "0", "0", "0", "-200", "0", "0", "0", "0"}});
    ASSERT_TRUE(Form1->PFS->cliquer());
    simulation::cliquer(Form1->BitBtn2);
    ASSERT_FALSE(Form1->Label33->isHidden());
    const int t = haut_dernier();
    ASSERT_GT(pixels_noirs(t + 60, t + 200, true), 50);
    ASSERT_TRUE(Form1->Visualiser1->cliquer());
    ASSERT_TRUE(Form1->Panel10->isVisible());
    resoudre();
    EXPECT_TRUE(scenario.demandes().isEmpty()) << scenario.textes().join(" | ").toStdString();
    EXPECT_FALSE(Form1->Panel10->isVisible());
    EXPECT_TRUE(Form1->Label33->isHidden());
    EXPECT_EQ(pixels_noirs(t + 60, t + 200, true), 0);
    EXPECT_EQ(texte(2, grY), QStringLiteral("100"));
}

// A change of reduction point under way is left before the resolution.
TEST_F(FenetreResolution, ChangementDePointQuitteDAbord)
{
    etude({{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0"},
           {"B", "100", "0", "0", "0", "YB", "0", "0", "0", "0"},
           {"C", "50", "0", "0", "0", "-200", "0", "0", "0", "0"}});
    simulation::cliquer(Form1->symboles_composantes[3], QPoint(5, 5), Qt::RightButton);
    ASSERT_TRUE(mode_changement_point);
    resoudre();
    EXPECT_FALSE(mode_changement_point);
    EXPECT_FALSE(Form1->Panel3->isVisible());
    EXPECT_EQ(texte(2, grY), QStringLiteral("100"));
    EXPECT_EQ(texte(3, grx), QStringLiteral("50"));
}

// A built-in support: the six components of A, each alone in its equation.
TEST_F(FenetreResolution, EncastrementMomentsSeuls)
{
    etude({{"A", "0", "0", "0", "XA", "YA", "ZA", "LA", "MA", "NA"},
           {"B", "100", "0", "20", "0", "-50", "0", "0", "0", "0"}});
    resoudre();
    EXPECT_TRUE(scenario.demandes().isEmpty()) << scenario.textes().join(" | ").toStdString();
    // x: LA − 20·(−50) = 0; z: NA + 100·(−50) = 0.
    const QStringList attendu = {"0", "50", "0", "-1000", "0", "5000"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(texte(1, TGrandeur(grX + i)), attendu[i]) << i;
    EXPECT_EQ(nb_inconnues, 0);
}

// Two X on a shaft at z 100 and 400, a load of 90 at z 200: XA + XB = −90,
// 100·XA + 400·XB = −200·90.
TEST_F(FenetreResolution, PaireSurUnAxe)
{
    etude({{"A", "0", "0", "100", "XA", "0", "0", "0", "0", "0"},
           {"B", "0", "0", "400", "XB", "0", "0", "0", "0", "0"},
           {"C", "0", "0", "200", "90", "0", "0", "0", "0", "0"}});
    resoudre();
    EXPECT_TRUE(scenario.demandes().isEmpty()) << scenario.textes().join(" | ").toStdString();
    EXPECT_EQ(texte(1, grX), QStringLiteral("-60"));
    EXPECT_EQ(texte(2, grX), QStringLiteral("-30"));
}

// Two X on one line parallel to x: nothing is recorded, the line says why,
// once, and stays readable under the symbols once the study is shown again.
// C's X off that line cannot be balanced by them (the moments about y want
// XA + XB = 0, the forces along x −100): the offer to go back follows.
TEST_F(FenetreResolution, PaireSurUneDroite)
{
    etude({{"A", "0", "7", "25", "XA", "0", "0", "0", "0", "0"},
           {"B", "4", "7", "25", "XB", "0", "0", "0", "0", "0"},
           {"C", "10", "0", "0", "100", "0", "0", "0", "0", "0"}});
    scenario.ok().repondre(TReponse::non);
    resoudre();
    const QString ligne = QStringLiteral(
        "Les 2 inconnues en X sont sur une même parallèle à x : elles ne peuvent pas être déterminées");
    ASSERT_NE(surface.trouver(ligne), nullptr);
    EXPECT_EQ(surface.compter(ligne), 1);
    const int t = haut_dernier();
    // The checks move 35 then 5 pixels down from t + 25, the lines 15 each.
    EXPECT_EQ(surface.trouver(ligne)->y, t + 25 + 35 + 5 + 15);
    EXPECT_EQ(surface.trouver(ligne)->x, 25);
    ASSERT_EQ(scenario.demandes().size(), 2);
    const dialogues::TDemande &d = scenario.demandes()[0];
    EXPECT_EQ(d.texte, QStringLiteral("Résolution même partielle impossible ; Simplifier votre modélisation"));
    EXPECT_EQ(d.icone, dialogues::TIcone::information);
    EXPECT_EQ(d.boutons, QList<TReponse>({TReponse::ok}));
    EXPECT_EQ(d.position, QPoint(200, texte_y + 70));
    EXPECT_TRUE(scenario.demandes()[1].texte.startsWith(QStringLiteral("Résolution de votre équilibre impossible")));
    EXPECT_EQ(texte(1, grX), QStringLiteral("XA"));
    EXPECT_EQ(texte(2, grX), QStringLiteral("XB"));
    EXPECT_TRUE(inconnue_X[1] && inconnue_X[2]);
    EXPECT_GT(pixels_noirs(t + 80, t + 100), 50);
    photo(QStringLiteral("kinovar_resolution_paire_sur_une_droite.png"));
}

// X of A is found, then the moments about y are not in equilibrium (M of B
// alone): the findings under the symbols, then the offer to go back.
class Incoherente : public FenetreResolution {
protected:
    void SetUp() override
    {
        FenetreResolution::SetUp();
        etude({{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0"},
               {"B", "100", "0", "0", "10", "YB", "0", "0", "50", "0"}});
        nom_fichier_etude = QStringLiteral("poutre.dat");
    }
    void resoudre_et_repondre(TReponse r)
    {
        scenario.repondre(r);
        resoudre();
        ASSERT_EQ(scenario.demandes().size(), 1);
        const dialogues::TDemande &d = scenario.demandes()[0];
        EXPECT_EQ(d.texte, QStringLiteral("Résolution de votre équilibre impossible ; choississez l'option \" "
                                          "système d'équations \" pour vérifier sa validité ; Souhaitez vous "
                                          "retrouver votre bilan initial "));
        EXPECT_EQ(d.icone, dialogues::TIcone::information);
        EXPECT_EQ(d.boutons, QList<TReponse>({TReponse::oui, TReponse::non}));
        EXPECT_EQ(d.position, QPoint(200, haut_dernier() + 167));
        EXPECT_NE(surface.trouver(QStringLiteral("Composantes des moments suivant y à revoir")), nullptr);
    }
};

TEST_F(Incoherente, Restituer)
{
    resoudre_et_repondre(TReponse::oui);
    EXPECT_EQ(texte(1, grX), QStringLiteral("XA"));
    EXPECT_TRUE(inconnue_X[1]);
    EXPECT_EQ(Form1->symboles_composantes[1]->hint(), QStringLiteral("XA/YA/0/0/0/0A"));
    // The study keeps its name: a later save does not go to the snapshot.
    EXPECT_EQ(nom_fichier_etude, QStringLiteral("poutre.dat"));
    lire_memo();
    EXPECT_EQ(texte(1, grX), QStringLiteral("XA"));
}

TEST_F(Incoherente, Garder)
{
    resoudre_et_repondre(TReponse::non);
    EXPECT_EQ(texte(1, grX), QStringLiteral("-10"));
    EXPECT_FALSE(inconnue_X[1]);
    photo(QStringLiteral("kinovar_resolution_incoherente.png"));
}

// The known X do not sum to 0: the resolution ends at the first check,
// nothing is solved, then the restore is offered.
TEST_F(FenetreResolution, SommeDesXNonNulle)
{
    etude({{"A", "0", "0", "0", "10", "YA", "0", "0", "0", "0"},
           {"B", "100", "0", "0", "0", "YB", "0", "0", "0", "0"}});
    scenario.ok().repondre(TReponse::non);
    resoudre();
    EXPECT_EQ(scenario.textes(),
              QStringList({"Résolution même partielle impossible ; Simplifier votre modélisation",
                           "Résolution de votre équilibre impossible ; choississez l'option \" système d'équations \" "
                           "pour vérifier sa validité ; Souhaitez vous retrouver votre bilan initial "}));
    EXPECT_EQ(surface.compter(QStringLiteral("La somme des composantes suivant x n'est pas nulle")), 1);
    EXPECT_EQ(texte(1, grY), QStringLiteral("YA"));
    EXPECT_EQ(texte(2, grY), QStringLiteral("YB"));
}

TEST_F(FenetreResolution, AucuneInconnue)
{
    etude({{"A", "0", "0", "0", "10", "0", "0", "0", "0", "0"},
           {"B", "100", "0", "0", "-10", "0", "0", "0", "0", "0"}});
    QFile::remove(QStringLiteral("sauver.dat"));
    scenario.repondre(TReponse::annuler);
    resoudre();
    ASSERT_EQ(scenario.demandes().size(), 1);
    const dialogues::TDemande &d = scenario.demandes()[0];
    EXPECT_EQ(d.texte, QStringLiteral("Opération impossible, il n'y a aucune inconnue !"));
    EXPECT_EQ(d.boutons, QList<TReponse>({TReponse::annuler}));
    EXPECT_EQ(d.icone, dialogues::TIcone::information);
    EXPECT_EQ(d.position, QPoint(300, haut_dernier() + 167));
    EXPECT_FALSE(QFile::exists(QStringLiteral("sauver.dat")));
    EXPECT_TRUE(surface.traces.empty());
}

} // namespace
