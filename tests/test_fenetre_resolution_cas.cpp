// " &Résolution " from the menu on studies that the lone unknowns cannot
// start: every moment equation holds two unknowns or more, so the dispatcher
// hands them to the case modules. Values worked out by hand from the six
// equations at the origin, or, for the tripod, from the struts' directions.
#include "tests/support/test_fenetre_statique_support.h"

#include "statics/inconnues.h"
#include "study/fichiers.h"
#include "tests/support/test_main.h"

#include <QDir>

namespace {

using dialogues::TReponse;

class ResolutionDesCas : public FenetreStatique {
protected:
    void resoudre() { ASSERT_TRUE(Form1->Rsolution1->cliquer()); }

    // The study solved whole, without a message.
    void tout_resolu()
    {
        EXPECT_TRUE(scenario.demandes().isEmpty()) << scenario.textes().join(" | ").toStdString();
        EXPECT_EQ(nb_inconnues, 0);
    }
    void attendre(int k, TGrandeur g, Extended v, Extended ecart = 1e-6L) const
    {
        EXPECT_FALSE(inconnue_composante_etude(k, g)) << k << ' ' << int(g);
        EXPECT_NEAR(double(valeurs_action[k][g]), double(v), double(ecart)) << k << ' ' << int(g);
    }
    static bool inconnue_composante_etude(int k, TGrandeur g)
    {
        const TInconnuesComposante *f[] = {&inconnue_X, &inconnue_Y, &inconnue_Z,
                                           &inconnue_L, &inconnue_M, &inconnue_N};
        return (*f[g - grX])[k];
    }
    QStringList lignes_noires() const
    {
        QStringList l;
        for (const Trace &t : surface.traces)
            if (t.couleur == couleur_noire)
                l << t.texte;
        return l;
    }
    void photo(const QString &nom) const
    {
        Form1->grab().toImage().save(QDir(dossier_de_test()).filePath(nom));
        const QString garde = qEnvironmentVariable("KINOVAR_PHOTOS");
        if (!garde.isEmpty())
            Form1->grab().toImage().save(QDir(garde).filePath(nom));
    }
};

// Three parallel X at points off both axes, against −4 at (0; 2,25; 1,25):
// sum 4, moments about y 5 and about z 9 give 2, −1 and 3.
TEST_F(ResolutionDesCas, TroisForcesParalleles)
{
    etude({{"A", "0", "1", "1", "XA", "0", "0", "0", "0", "0"},
           {"B", "0", "2", "3", "XB", "0", "0", "0", "0", "0"},
           {"C", "0", "3", "2", "XC", "0", "0", "0", "0", "0"},
           {"D", "0", "2,25", "1,25", "-4", "0", "0", "0", "0", "0"}});
    resoudre();
    tout_resolu();
    EXPECT_EQ(textes_action[1][grX], QStringLiteral("2"));
    EXPECT_EQ(textes_action[2][grX], QStringLiteral("-1"));
    EXPECT_EQ(textes_action[3][grX], QStringLiteral("3"));
    EXPECT_EQ(Form1->symboles_composantes[3]->hint(), QStringLiteral("3/0/0/0/0/0C"));
}

// Two X at y = 1 and 2 (z = 1) against 6 at the origin, M unknown at C: the
// moments about z give XB = 6, XA = −12; then M + z·X over all: M = 6.
TEST_F(ResolutionDesCas, PaireEtMoment)
{
    etude({{"A", "0", "1", "1", "XA", "0", "0", "0", "0", "0"},
           {"B", "0", "2", "1", "XB", "0", "0", "0", "0", "0"},
           {"C", "5", "0", "0", "0", "0", "0", "0", "MC", "0"},
           {"D", "0", "0", "0", "6", "0", "0", "0", "0", "0"}});
    resoudre();
    tout_resolu();
    attendre(1, grX, -12);
    attendre(2, grX, 6);
    attendre(3, grM, 6);
}

// Two supports at the same height (y = 1, z = 1) along lines at 45° and 135°
// in the plane y = 1, a load of 30 along −z midway; two equal forces along y
// at y = 5 keep the study off that plane. Each support takes 15 along z.
TEST_F(ResolutionDesCas, DeuxAppuisDeDirectionsDonnees)
{
    etude({{"A", "0", "1", "1", "XA", "0", "ZA", "0", "0", "0", "45", "90"},
           {"B", "4", "1", "1", "XB", "0", "ZB", "0", "0", "0", "135", "90"},
           {"D", "2", "1", "1", "0", "0", "-30", "0", "0", "0"},
           {"E", "0", "5", "0", "0", "10", "0", "0", "0", "0"},
           {"F", "0", "5", "0", "0", "-10", "0", "0", "0", "0"}});
    resoudre();
    tout_resolu();
    attendre(1, grX, 15);
    attendre(1, grZ, 15);
    attendre(2, grX, -15);
    attendre(2, grZ, 15);
    EXPECT_FALSE(resolution_impossible);
    EXPECT_TRUE(surface.traces.empty()) << lignes_noires().join(" | ").toStdString();
    photo(QStringLiteral("kinovar_cas_deux_appuis.png"));
}

// The same with the load at x = 1: no forces along the two lines balance it.
// Nothing is solved: the line, then the message.
TEST_F(ResolutionDesCas, DirectionsContraires)
{
    etude({{"A", "0", "1", "1", "XA", "0", "ZA", "0", "0", "0", "45", "90"},
           {"B", "4", "1", "1", "XB", "0", "ZB", "0", "0", "0", "135", "90"},
           {"D", "1", "1", "1", "0", "0", "-30", "0", "0", "0"},
           {"E", "0", "5", "0", "0", "10", "0", "0", "0", "0"},
           {"F", "0", "5", "0", "0", "-10", "0", "0", "0", "0"}});
    scenario.ok();
    resoudre();
    EXPECT_EQ(lignes_noires(),
              QStringList({"Revoir les composantes des moments suivant y ou les valeurs de téta"}));
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_EQ(scenario.demandes()[0].texte,
              QStringLiteral("Résolution même partielle impossible ; Simplifier votre modélisation"));
    EXPECT_EQ(textes_action[1][grX], QStringLiteral("XA"));
    EXPECT_EQ(textes_action[2][grZ], QStringLiteral("ZB"));
    EXPECT_EQ(nb_inconnues, 4);
    photo(QStringLiteral("kinovar_cas_refus.png"));
}

// A tripod: struts from three feet at y = 0 to the apex (0, 4, 0), which
// carries (1, −12, 0); the feet (2, 0, 2), (−2, 0, 1), (1, 0, −3), the struts
// along (−1, 2, −1), (2, 4, −1), (−1, 4, 3), taking 2, 1 and 1 of these.
// Two of them have teta above 180 (225 and 341,57).
TEST_F(ResolutionDesCas, Trepied)
{
    etude({{"A", "2", "0", "2", "XA", "YA", "ZA", "0", "0", "0", "225", "324,735610317245"},
           {"B", "-2", "0", "1", "XB", "YB", "ZB", "0", "0", "0", "116,565051177078", "29,205932247399"},
           {"C", "1", "0", "-3", "XC", "YC", "ZC", "0", "0", "0", "341,565051177078", "321,671181898544"},
           {"S", "0", "4", "0", "1", "-12", "0", "0", "0", "0"}});
    resoudre();
    tout_resolu();
    const Extended attendu[3][3] = {{-2, 4, -2}, {2, 4, -1}, {-1, 4, 3}};
    for (int k = 1; k <= 3; ++k)
        for (int c = 0; c < 3; ++c)
            attendre(k, TGrandeur(grX + c), attendu[k - 1][c], 1e-5L);
    EXPECT_FALSE(resolution_impossible);
    photo(QStringLiteral("kinovar_cas_trepied.png"));
}

// Three struts in the plane y = 0 at 45°, 135° and along x, a load of 30
// along −z at x = 1: the moments about y give 7,5 on B.
TEST_F(ResolutionDesCas, TroisDirectionsDansUnPlan)
{
    etude({{"A", "0", "0", "0", "XA", "0", "ZA", "0", "0", "0", "45", "90"},
           {"B", "4", "0", "0", "XB", "0", "ZB", "0", "0", "0", "135", "90"},
           {"C", "2", "0", "0", "XC", "0", "ZC", "0", "0", "0", "90", "90"},
           {"D", "1", "0", "0", "0", "0", "-30", "0", "0", "0"}});
    resoudre();
    tout_resolu();
    attendre(1, grX, 22.5L);
    attendre(1, grZ, 22.5L);
    attendre(2, grX, -7.5L);
    attendre(2, grZ, 7.5L);
    attendre(3, grX, -15);
    EXPECT_EQ(textes_action[3][grZ], QStringLiteral("0"));
}

// Two unknowns on each axis at points off the axes, against (6, −12, 18) and
// L = 6 at (1, 1, 1).
TEST_F(ResolutionDesCas, DeuxInconnuesParAxe)
{
    etude({{"A", "0", "1", "2", "XA", "0", "0", "0", "0", "0"},
           {"B", "0", "2", "1", "XB", "0", "0", "0", "0", "0"},
           {"C", "1", "0", "2", "0", "YC", "0", "0", "0", "0"},
           {"D", "2", "0", "1", "0", "YD", "0", "0", "0", "0"},
           {"E", "1", "2", "0", "0", "0", "ZE", "0", "0", "0"},
           {"F", "2", "1", "0", "0", "0", "ZF", "0", "0", "0"},
           {"G", "1", "1", "1", "6", "-12", "18", "6", "0", "0"}});
    resoudre();
    tout_resolu();
    attendre(1, grX, -15);
    attendre(2, grX, 9);
    attendre(3, grY, 3);
    attendre(4, grY, 9);
    attendre(5, grZ, -3);
    attendre(6, grZ, -15);
}

// Three Y and two Z, against (−12, −8) along (y, z) at (2, 1, 2): the pair
// from the forces along z and the moments about y, then the three Y; 4 each.
TEST_F(ResolutionDesCas, CinqInconnues)
{
    etude({{"A", "1", "1", "1", "0", "0", "ZA", "0", "0", "0"},
           {"B", "3", "1", "1", "0", "0", "ZB", "0", "0", "0"},
           {"C", "1", "0", "1", "0", "YC", "0", "0", "0", "0"},
           {"D", "2", "0", "3", "0", "YD", "0", "0", "0", "0"},
           {"E", "3", "0", "2", "0", "YE", "0", "0", "0", "0"},
           {"G", "2", "1", "2", "0", "-12", "-8", "0", "0", "0"}});
    resoudre();
    tout_resolu();
    for (auto [k, g] : {std::pair{1, grZ}, {2, grZ}, {3, grY}, {4, grY}, {5, grY}})
        attendre(k, g, 4);
}

// The same with D and E on one line parallel to y: the pair is solved, the
// triple is not, and the line says so; the rest stays unknown.
TEST_F(ResolutionDesCas, CinqInconnuesEnPartie)
{
    etude({{"A", "1", "1", "1", "0", "0", "ZA", "0", "0", "0"},
           {"B", "3", "1", "1", "0", "0", "ZB", "0", "0", "0"},
           {"C", "1", "0", "1", "0", "YC", "0", "0", "0", "0"},
           {"D", "2", "0", "3", "0", "YD", "0", "0", "0", "0"},
           {"E", "2", "1", "3", "0", "YE", "0", "0", "0", "0"},
           {"G", "2", "1", "2", "0", "-12", "-8", "0", "0", "0"}});
    resoudre();
    EXPECT_TRUE(scenario.demandes().isEmpty()) << scenario.textes().join(" | ").toStdString();
    attendre(1, grZ, 4);
    attendre(2, grZ, 4);
    EXPECT_TRUE(lignes_noires().contains(QStringLiteral("Revoir les composantes des moments suivant x et z")));
    EXPECT_EQ(nb_inconnues, 3);
    EXPECT_EQ(textes_action[4][grY], QStringLiteral("YD"));
    photo(QStringLiteral("kinovar_cas_en_partie.png"));
}

// Three Z and two X, every action at y = 1: the X pair is singular; both pair
// actions carry Z with their teta, X = tan teta·Z, and with a third Z at
// x = 1 they balance −30 at x = 3.
TEST_F(ResolutionDesCas, CinqInconnuesLieesParTeta)
{
    etude({{"A", "0", "1", "0", "XA", "0", "ZA", "0", "0", "0", "45", "90"},
           {"B", "4", "1", "0", "XB", "0", "ZB", "0", "0", "0", "135", "90"},
           {"C", "1", "1", "0", "0", "0", "ZC", "0", "0", "0"},
           {"D", "3", "1", "0", "0", "0", "-30", "0", "0", "0"}});
    resoudre();
    tout_resolu();
    attendre(1, grX, 30);
    attendre(1, grZ, 30);
    attendre(2, grX, -30);
    attendre(2, grZ, 30);
    attendre(3, grZ, -30);
}

// In the plane z = 0, A carries X and Y with its direction (X = Y), B an X,
// C a Y: the forces along x and y and the moments about z.
TEST_F(ResolutionDesCas, DeuxPairesDansUnPlan)
{
    etude({{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0", "90", "45"},
           {"B", "4", "1", "0", "XB", "0", "0", "0", "0", "0"},
           {"C", "2", "0", "0", "0", "YC", "0", "0", "0", "0"},
           {"D", "3", "1", "0", "6", "-20", "0", "0", "0", "0"}});
    resoudre();
    tout_resolu();
    attendre(1, grX, -20);
    attendre(1, grY, -20);
    attendre(2, grX, 14);
    attendre(3, grY, 40);
}

// In the plane x = 0, Y and Z of two actions tied by their directions
// (Z = Y at A, Z = −Y at B, teta 180), the load where the moments about x
// balance.
TEST_F(ResolutionDesCas, DeuxPairesYZDansUnPlan)
{
    etude({{"A", "0", "1", "0", "0", "YA", "ZA", "0", "0", "0", "0", "45"},
           {"B", "0", "1", "4", "0", "YB", "ZB", "0", "0", "0", "180", "45"},
           {"D", "0", "1", "2,6", "0", "-20", "6", "0", "0", "0"}});
    resoudre();
    tout_resolu();
    attendre(1, grY, 7);
    attendre(1, grZ, 7);
    attendre(2, grY, 13);
    attendre(2, grZ, -13);
    EXPECT_FALSE(resolution_impossible);
}

} // namespace
