// The editor's " &Changer " menu: the precision in step with the main
// window's, the fields shown again from what the user entered, and the
// rescaling by 10 of the action being entered; each command first finishes
// the entry of the focused field.
#include "tests/support/test_editeur2_support.h"

namespace {

class Menus : public ValidationTest {
protected:
    // A new action, the study being empty.
    void nouvelle_action()
    {
        ouvrir_nouvelle_action();
        ASSERT_TRUE(f()->isVisible());
        scenario.vider();
    }
    QList<bool> coches_editeur() const
    {
        return {f()->ch11->checked(), f()->ch12->checked(), f()->ch13->checked(),
                f()->ch14->checked()};
    }
    QList<bool> coches_principale() const
    {
        return {Form1->ch1->checked(), Form1->ch2->checked(), Form1->ch3->checked(),
                Form1->ch4->checked()};
    }
};

TEST_F(Menus, PrecisionDesDeuxMenus)
{
    nouvelle_action();
    saisir(f()->Xpt, QStringLiteral("12.345"));
    EXPECT_EQ(tx(f()->Xpt), QStringLiteral("12,35"));
    f()->ch13->cliquer();
    EXPECT_EQ(precision_affichage, 2);
    EXPECT_EQ(tx(f()->Xpt), QStringLiteral("12,345"));
    EXPECT_EQ(coches_editeur(), QList<bool>({false, false, true, false}));
    EXPECT_EQ(coches_principale(), QList<bool>({false, false, true, false}));
    f()->ch11->cliquer();
    EXPECT_EQ(tx(f()->Xpt), QStringLiteral("12,3"));
    EXPECT_EQ(coches_principale(), QList<bool>({true, false, false, false}));
    // And the main window's menu checks the editor's.
    Form1->ch4Click();
    EXPECT_EQ(coches_editeur(), QList<bool>({false, false, false, true}));
    EXPECT_FALSE(mise_a_jour_auto);
}

// The main window's symbols follow a precision chosen in the editor at once,
// for a new action and for an action being modified.
TEST_F(Menus, LesSymbolesSuiventLaPrecisionDeLEditeur)
{
    etude({{"A", "A", {"0", "0", "0", "12,345", "YA", "0", "0", "0", "1,23456"}}});
    nouvelle_action();
    f()->ch13->cliquer();
    EXPECT_EQ(Form1->symboles_composantes[1]->hint(), QStringLiteral("12,345/YA/0/0/0/1,235A"));
    EXPECT_TRUE(Form1->symboles_composantes[1]->isVisible());
    f()->Quitter1->cliquer();
    ouvrir_action(1);
    f()->ch11->cliquer();
    EXPECT_EQ(Form1->symboles_composantes[1]->hint(), QStringLiteral("12,3/YA/0/0/0/1,2A"));
    EXPECT_TRUE(scenario.demandes().isEmpty());
}

TEST_F(Menus, PrecisionGardeInconnuesEtVides)
{
    nouvelle_action();
    saisir(f()->pointr, QStringLiteral("a"));
    saisir(f()->RXT, QString());
    saisir(f()->RYT, QStringLiteral("1,23456"));
    ASSERT_EQ(tx(f()->RXT), QStringLiteral("XA"));
    f()->ch14->cliquer();
    EXPECT_EQ(tx(f()->RXT), QStringLiteral("XA"));
    EXPECT_EQ(f()->RXT->couleur_police(), clRed);
    EXPECT_EQ(tx(f()->RYT), QStringLiteral("1,2346"));
    EXPECT_EQ(tx(f()->OMRT), QString());
    EXPECT_EQ(tx(f()->Xpt), QString());
}

// A menu command first finishes the entry of the field being typed in.
TEST_F(Menus, PrecisionFinitLaSaisie)
{
    nouvelle_action();
    saisir(f()->Ypt, QStringLiteral("0"));
    saisir(f()->Zpt, QStringLiteral("1"));
    taper(f()->Xpt, QStringLiteral("12,345"));
    f()->ch13->cliquer();
    EXPECT_EQ(saisie_x, 12.345L);
    EXPECT_EQ(tx(f()->Xpt), QStringLiteral("12,345"));
    // Its leaving has completed the point: OM = 12,385, teta = 85,369.
    EXPECT_EQ(tx(f()->omt), QStringLiteral("12,385"));
    EXPECT_EQ(tx(f()->tetat), QStringLiteral("85,369"));
    EXPECT_EQ(focus(), f()->Xpt);
}

// ... and stops when that entry was refused.
TEST_F(Menus, PrecisionArreteSurUnRefus)
{
    nouvelle_action();
    saisir(f()->Xpt, QStringLiteral("12,345"));
    taper(f()->phiRt, QStringLiteral("400"));
    f()->ch13->cliquer();
    EXPECT_EQ(textes(), QStringList{QStringLiteral("Elle doit être inférieure à 360°")});
    EXPECT_EQ(precision_affichage, 1);
    EXPECT_TRUE(f()->ch12->checked());
    EXPECT_EQ(tx(f()->Xpt), QStringLiteral("12,35"));
    EXPECT_EQ(focus(), f()->phiRt);
    // The same for a rescaling.
    scenario.vider();
    taper(f()->phiRt, QStringLiteral("400"));
    f()->distance2sur10->cliquer();
    EXPECT_EQ(textes(), QStringList{QStringLiteral("Elle doit être inférieure à 360°")});
    EXPECT_EQ(saisie_x, 12.345L);
}

// In modify mode the fields show what the user entered, not the stored action;
// the stored texts follow the new precision, and "memo" with them.
TEST_F(Menus, PrecisionEnModificationDepuisLaSaisie)
{
    etude({{"A", "A", {"12,345", "0", "5", "XA", "7", "ZA", "LA", "0", "NA"}},
           {"B", "B", {"1", "2", "3", "1", "2", "3", "LB", "MB", "NB"}}});
    valeurs_action[1][grx] = 12.345L;
    valeurs_action[2][grY] = 2.0625L;
    ecrire_memo();
    ouvrir_action(1);
    EXPECT_EQ(tx(f()->Xpt), QStringLiteral("12,35"));
    saisir(f()->Xpt, QStringLiteral("7,777"));
    EXPECT_EQ(tx(f()->Xpt), QStringLiteral("7,78"));
    f()->ch13->cliquer();
    EXPECT_EQ(tx(f()->Xpt), QStringLiteral("7,777"));
    EXPECT_EQ(saisie_x, 7.777L);
    EXPECT_EQ(tx(f()->RXT), QStringLiteral("XA"));
    // The study at the new precision, in the tables and in "memo".
    EXPECT_EQ(textes_action[1][grx], QStringLiteral("12,345"));
    EXPECT_EQ(textes_action[2][grY], QStringLiteral("2,063"));
    const QByteArray b = memo();
    ASSERT_EQ(b.size(), 3 * 1112);
    EXPECT_EQ(texte_paire(b, 2, 7), QStringLiteral("2,063"));
    // The validation stores the user's text with its own value.
    valider();
    EXPECT_EQ(textes_action[1][grx], QStringLiteral("7,777"));
    EXPECT_EQ(valeurs_action[1][grx], 7.777L);
}

TEST_F(Menus, EchelleDesLongueurs)
{
    nouvelle_action();
    saisir(f()->pointr, QStringLiteral("a"));
    saisir(f()->Xpt, QStringLiteral("250"));
    saisir(f()->Ypt, QStringLiteral("0"));
    saisir(f()->Zpt, QStringLiteral("0"));
    saisir(f()->RXT, QStringLiteral("30"));
    saisir(f()->tetaRt, QStringLiteral("45"));
    saisir(f()->Mxt, QStringLiteral("1000"));
    saisir(f()->Myt, QString());
    saisie_M = 4;
    f()->distance2sur10->cliquer();
    EXPECT_EQ(tx(f()->Xpt), QStringLiteral("25"));
    EXPECT_EQ(saisie_x, 25.0L);
    EXPECT_EQ(tx(f()->omt), QStringLiteral("25"));
    EXPECT_EQ(tx(f()->tetat), QStringLiteral("90"));
    EXPECT_EQ(tx(f()->Mxt), QStringLiteral("100"));
    // Forces, unknowns and angles are left as they were; the unknown's value
    // follows all the same.
    EXPECT_EQ(tx(f()->RXT), QStringLiteral("30"));
    EXPECT_EQ(tx(f()->Myt), QStringLiteral("MA"));
    EXPECT_EQ(saisie_M, 0.4L);
    EXPECT_EQ(tx(f()->tetaRt), QStringLiteral("45"));
    EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
    // The handlers react to typing again.
    EXPECT_FALSE(mise_a_jour_auto);
    taper(f()->Xpt, QStringLiteral("3"));
    EXPECT_EQ(tx(f()->omt), QString());
}

TEST_F(Menus, EchelleDesForces)
{
    nouvelle_action();
    saisir(f()->Xpt, QStringLiteral("2"));
    saisir(f()->RXT, QStringLiteral("30"));
    saisir(f()->RYT, QStringLiteral("40"));
    saisir(f()->Rzt, QStringLiteral("0"));
    saisir(f()->Mxt, QStringLiteral("5"));
    f()->force2par10->cliquer();
    EXPECT_EQ(tx(f()->RXT), QStringLiteral("300"));
    EXPECT_EQ(tx(f()->RYT), QStringLiteral("400"));
    EXPECT_EQ(tx(f()->OMRT), QStringLiteral("500"));
    EXPECT_EQ(tx(f()->tetaRt), QStringLiteral("90"));
    EXPECT_EQ(tx(f()->Mxt), QStringLiteral("50"));
    EXPECT_EQ(tx(f()->Xpt), QStringLiteral("2"));
    // A moment's norm not given stays not given.
    EXPECT_EQ(tx(f()->OMMt), QString());
}

TEST_F(Menus, MultiplierAuDelaDeLaPlage)
{
    nouvelle_action();
    saisir(f()->Xpt, QStringLiteral("150"));
    f()->distance2par10->cliquer();
    EXPECT_EQ(tx(f()->Xpt), QStringLiteral("1500"));
    ASSERT_EQ(textes(), QStringList{QStringLiteral(" Changez d'unité ")});
    EXPECT_EQ(scenario.demandes()[0].legende, QStringLiteral("Valeur maxi autorisée = 999 !"));
    EXPECT_FALSE(mise_a_jour_auto);
}

// A norm that is not given keeps its empty text through a rescaling, and is
// stored with the value 0 whatever the buffer held.
TEST_F(Menus, NormeNonDonneeResteVide)
{
    saisie_normeR = 6;
    saisie_normeM = 9;
    nouvelle_action();
    identifier("a", "a", "1", "2", "3");
    saisir(f()->RXT, QStringLiteral("1"));
    saisir(f()->Mxt, QStringLiteral("2"));
    f()->force2sur10->cliquer();
    EXPECT_EQ(tx(f()->OMRT), QString());
    EXPECT_EQ(tx(f()->OMMt), QString());
    valider();
    ASSERT_EQ(nb_actions, 1);
    EXPECT_EQ(textes_action[1][grNormeR], QString());
    EXPECT_EQ(valeurs_action[1][grNormeR], 0.0L);
    EXPECT_EQ(valeurs_action[1][grNormeM], 0.0L);
    EXPECT_EQ(valeur_paire(memo(), 1, 15), 0.0L);
}

// In modify mode the main window rescales the study (from mm to cm, a ratio
// of 10); the user's entries are finished first and follow the study by the
// same ratio, and "memo" is rewritten at once.
TEST_F(Menus, EchelleEnModification)
{
    ASSERT_EQ(unite_longueur, QStringLiteral("mm"));
    etude({{"A", "A", {"50", "0", "0", "XA", "7", "ZA", "LA", "0", "NA"}},
           {"B", "B", {"20", "2", "3", "1", "2", "3", "LB", "MB", "NB"}}});
    ouvrir_action(1);
    taper(f()->Xpt, QStringLiteral("40"));
    saisir(f()->Mxt, QStringLiteral("300"));
    taper(f()->Mzt, QStringLiteral("12"));
    QFile(QStringLiteral("memo")).remove();
    f()->distance2sur10->cliquer();
    // The study, stored action included.
    EXPECT_EQ(valeurs_action[2][grx], 2.0L);
    EXPECT_EQ(textes_action[2][grx], QStringLiteral("2"));
    EXPECT_EQ(valeurs_action[1][grx], 5.0L);
    EXPECT_TRUE(Form1->Panel8->isVisible());
    // The entries being edited, Mzt's finished before.
    EXPECT_EQ(saisie_x, 4.0L);
    EXPECT_EQ(tx(f()->Xpt), QStringLiteral("4"));
    EXPECT_EQ(tx(f()->Mxt), QStringLiteral("30"));
    EXPECT_EQ(tx(f()->Mzt), QStringLiteral("1,2"));
    EXPECT_EQ(saisie_N, 1.2L);
    EXPECT_FALSE(mise_a_jour_auto);
    EXPECT_TRUE(f()->isVisible());
    EXPECT_TRUE(modification_action);
    // "memo" mirrors the rescaled tables.
    const QByteArray b = memo();
    ASSERT_EQ(b.size(), 3 * 1112);
    EXPECT_EQ(valeur_paire(b, 2, 0), 2.0L);
    EXPECT_EQ(texte_paire(b, 2, 0), QStringLiteral("2"));
    EXPECT_EQ(texte_paire(b, 1, 6), QStringLiteral("XA"));
    // Validated, the action keeps the user's rescaled entries.
    valider();
    EXPECT_EQ(textes_action[1][grx], QStringLiteral("4"));
    EXPECT_EQ(valeurs_action[1][grx], 4.0L);
    EXPECT_EQ(textes_action[1][grL], QStringLiteral("30"));
}

} // namespace

namespace {

// Two rescalings in a row from the editor, on a study that holds no length
// to tell the step by: the entries follow the unit the study goes to each
// time (mm to cm is 10, cm to m is 100).
TEST_F(Menus, DeuxEchellesSansLongueurEnregistree)
{
    ASSERT_EQ(unite_longueur, QStringLiteral("mm"));
    etude({{"A", "A", {"0", "0", "0", "1", "2", "3", "LA", "MA", "NA"}}});
    ouvrir_action(1);
    taper(f()->Xpt, QStringLiteral("50"));
    f()->distance2sur10->cliquer();
    EXPECT_EQ(tx(f()->Xpt), QStringLiteral("5"));
    f()->distance2sur10->cliquer();
    EXPECT_EQ(saisie_x, 0.05L);
    EXPECT_EQ(tx(f()->Xpt), QStringLiteral("0,05"));
    // Beyond the metre the study stays as it is, and so do the entries.
    f()->distance2sur10->cliquer();
    EXPECT_EQ(textes().size(), 1);
    EXPECT_EQ(saisie_x, 0.05L);
}

} // namespace
