// The edit field and the focus record of the windows, driven by events.
#include "plateforme/plateforme.h"
#include "plateforme/simulation.h"

#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

using namespace simulation;

namespace {

struct Fenetre : ::testing::Test {
    TFenetre f;
    TEdit *a = nullptr, *b = nullptr, *c = nullptr;
    TPanel *panneau = nullptr;
    TBouton *bouton = nullptr;
    QStringList journal;
    dialogues::TScenario scenario{[](const QString &m) { ADD_FAILURE() << m.toStdString(); }};

    void SetUp() override
    {
        f.resize(400, 300);
        a = new TEdit(f.client());
        a->setObjectName("a");
        a->setGeometry(10, 10, 100, 20);
        b = new TEdit(f.client());
        b->setObjectName("b");
        b->setGeometry(10, 40, 100, 20);
        panneau = new TPanel(f.client());
        panneau->setObjectName("panneau");
        panneau->setGeometry(150, 10, 100, 60);
        c = new TEdit(panneau);
        c->setObjectName("c");
        c->setGeometry(5, 5, 80, 20);
        bouton = new TBouton(f.client(), "&Valider");
        bouton->setGeometry(10, 100, 80, 25);
        for (TEdit *e : {a, b, c}) {
            e->OnChange = [this, e] { journal << e->objectName() + ":change:" + e->text() + (e->modifie() ? "*" : ""); };
            e->OnExit = [this, e] { journal << e->objectName() + ":exit"; };
            e->OnEnter = [this, e] { journal << e->objectName() + ":enter"; };
        }
        panneau->OnEnter = [this] { journal << "panneau:enter"; };
        panneau->OnExit = [this] { journal << "panneau:exit"; };
        bouton->OnExit = [this] { journal << "bouton:exit"; };
        bouton->OnClick = [this] { journal << "bouton:click"; };
        f.montrer();
        f.focaliser(a);
        journal.clear();
    }
};

TEST_F(Fenetre, ChangeSurEcritureDuProgrammeEtPasSurLeMemeTexte)
{
    a->setText("12");
    a->setText("12");
    a->setText("");
    EXPECT_EQ(journal, QStringList({"a:change:12", "a:change:"}));
}

TEST_F(Fenetre, DrapeauModifie)
{
    taper("5");
    EXPECT_EQ(journal, QStringList({"a:change:5*"}));
    EXPECT_TRUE(a->modifie());
    a->setText("7");
    EXPECT_FALSE(a->modifie());
    EXPECT_EQ(journal.last(), "a:change:7");
    a->set_modifie(true);
    a->setText("7");   // same text: nothing runs, the flag stays
    EXPECT_TRUE(a->modifie());
}

TEST_F(Fenetre, SortieSeulementSurDeplacementDuFocus)
{
    tab();
    EXPECT_EQ(journal, QStringList({"a:exit", "b:enter"}));
    EXPECT_EQ(f.controle_actif(), b);
}

} // namespace
