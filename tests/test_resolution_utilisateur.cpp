// A new user's road: a beam typed in the editor, " &Résolution ", the window
// looked at, the study saved and opened again with its solved values.
#include "test_editeur2_support.h"

#include "support/test_main.h"

#include <QDir>

namespace {

class ResolutionUtilisateur : public ValidationTest {
protected:
    // One action typed in: its point, then X, Y, Z (empty: unknown) and a
    // moment of zero.
    void action(const char *lettre, const char *x, const char *X, const char *Y)
    {
        ouvrir_nouvelle_action();
        ASSERT_TRUE(f()->isVisible());
        identifier(lettre, lettre, x, "0", "0");
        saisir(f()->RXT, QString::fromUtf8(X));
        saisir(f()->RYT, QString::fromUtf8(Y));
        saisir(f()->Rzt, QStringLiteral("0"));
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

} // namespace
