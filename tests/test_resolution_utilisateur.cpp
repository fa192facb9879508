// A new user's road: a beam typed in the editor, " &Résolution ", the window
// looked at, the study saved and opened again with its solved values.
#include "tests/support/test_editeur2_support.h"

#include "tests/support/test_main.h"

#include <QDir>

namespace {

class ResolutionUtilisateur : public ValidationTest {
protected:
    // One action typed in: its point, then X, Y, Z (empty: unknown) and a
    // moment of zero.
    void action(const char *lettre, const char *x, const char *X, const char *Y, const char *y = "0")
    {
        ouvrir_nouvelle_action();
        ASSERT_TRUE(f()->isVisible());
        identifier(lettre, lettre, x, y, "0");
        saisir(f()->RXT, QString::fromUtf8(X));
        saisir(f()->RYT, QString::fromUtf8(Y));
        saisir(f()->Rzt, QStringLiteral("0"));
        for (TEdit *e : {f()->Mxt, f()->Myt, f()->Mzt})
            saisir(e, QStringLiteral("0"));
        valider();
        ASSERT_FALSE(f()->isVisible());
    }
    // A strut of the tripod: its foot, and its direction as the user types
    // it, the components left unknown.
    void jambe(const char *lettre, const char *x, const char *z, const char *teta, const char *phi)
    {
        ouvrir_nouvelle_action();
        ASSERT_TRUE(f()->isVisible());
        identifier(lettre, lettre, x, "0", z);
        for (TEdit *e : {f()->RXT, f()->RYT, f()->Rzt}) {
            f()->focaliser(e);
            tab();
        }
        saisir(f()->tetaRt, QString::fromUtf8(teta));
        saisir(f()->phiRt, QString::fromUtf8(phi));
        for (TEdit *e : {f()->Mxt, f()->Myt, f()->Mzt})
            saisir(e, QStringLiteral("0"));
        valider();
        ASSERT_FALSE(f()->isVisible());
    }
    QStringList composantes(int k) const
    {
        const TTextesAction &t = textes_action[k];
        return {t[grX], t[grY], t[grZ], t[grL], t[grM], t[grN]};
    }
};

TEST_F(ResolutionUtilisateur, PoutreSaisieResolueEnregistreeRelue)
{
    action("A", "0", "", "");
    action("B", "100", "0", "");
    action("C", "50", "0", "-200");
    ASSERT_EQ(nb_actions, 3);
    ASSERT_EQ(composantes(1), QStringList({"XA", "YA", "0", "0", "0", "0"}));
    scenario.vider();

    ASSERT_TRUE(Form1->Rsolution1->cliquer());
    EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
    EXPECT_EQ(composantes(1), QStringList({"0", "100", "0", "0", "0", "0"}));
    EXPECT_EQ(composantes(2), QStringList({"0", "100", "0", "0", "0", "0"}));
    EXPECT_EQ(Form1->symboles_composantes[1]->hint(), QStringLiteral("0/100/0/0/0/0A"));
    garder_photo(Form1->grab().toImage(), QStringLiteral("kinovar_resolution_saisie.png"));

    // "&Enregistrer" under the name it proposes.
    ASSERT_TRUE(Form1->Enregistrer1->cliquer());
    ASSERT_EQ(Form1->controle_actif(), Form1->nomdufichier);
    entree();
    simulation::cliquer(Form1->Button1);
    const QString fichier = QDir(dossier_de_test()).filePath(QStringLiteral("essai.dat"));
    ASSERT_TRUE(QFile::exists(fichier));

    // The study closed, then opened again.
    ASSERT_TRUE(Form1->Fermer1->cliquer());
    ASSERT_EQ(nb_actions, 0);
    scenario.vider();
    scenario.choisir_fichier(fichier);
    ASSERT_TRUE(Form1->Ouvrir1->cliquer());
    ASSERT_EQ(nb_actions, 3);
    EXPECT_EQ(composantes(1), QStringList({"0", "100", "0", "0", "0", "0"}));
    EXPECT_EQ(composantes(2), QStringList({"0", "100", "0", "0", "0", "0"}));
    EXPECT_FALSE(inconnue_X[1] || inconnue_Y[1] || inconnue_Y[2]);
    EXPECT_EQ(valeurs_action[2][grY], 100);
    EXPECT_EQ(Form1->symboles_composantes[2]->hint(), QStringLiteral("0/100/0/0/0/0B"));
}

// A tripod typed as a student types it: three struts from feet at y = 0 to
// the apex (0, 4, 0), which carries (1, −12, 0). The struts run along
// (−1, 2, −1), (2, 4, −1) and (−1, 4, 3), whose angles the student rounds to
// the display's two decimals; they take 2, 1 and 1 of these. The lines so
// rounded no longer meet exactly at the apex: the resolution still balances
// the study, and says nothing.
TEST_F(ResolutionUtilisateur, TrepiedAuxAnglesArrondis)
{
    jambe("A", "2", "2", "225", "324,74");
    jambe("B", "-2", "1", "116,57", "29,21");
    jambe("C", "1", "-3", "341,57", "321,67");
    action("S", "0", "1", "-12", "4");
    ASSERT_EQ(nb_actions, 4);
    scenario.vider();

    ASSERT_TRUE(Form1->Rsolution1->cliquer());
    EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
    EXPECT_EQ(composantes(1).mid(0, 3), QStringList({"-2", "4", "-2"}));
    EXPECT_EQ(composantes(2).mid(0, 3), QStringList({"2", "4", "-1"}));
    EXPECT_EQ(composantes(3).mid(0, 3), QStringList({"-1", "4", "3"}));
    garder_photo(Form1->grab().toImage(), QStringLiteral("kinovar_trepied_saisi.png"));
}

} // namespace
