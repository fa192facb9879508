// Controls hidden while they hold the focus, then shown again: the window
// forgets them without Exit, keys go to the window meanwhile, and the first
// click once shown again takes the focus and does its work.
#include "plateforme/plateforme.h"
#include "plateforme/simulation.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Readable lists in the failure messages.
void PrintTo(const QStringList &l, std::ostream *os) { *os << l.join(", ").toStdString(); }

using namespace simulation;

namespace {

struct Genre {
    const char *nom;
    // Makes the control in the parent; its click (when it has one) goes to the journal.
    std::function<QWidget *(QWidget *parent, QStringList &journal)> creer;
    bool a_un_clic;
};

void PrintTo(const Genre &g, std::ostream *os) { *os << g.nom; }

template <class T>
QWidget *bouton_de_genre(QWidget *parent, QStringList &journal)
{
    auto *b = new T(parent, "x");
    b->OnClick = [&journal] { journal << "x:click"; };
    return b;
}

const Genre genres[] = {
    {"bouton", bouton_de_genre<TBouton>, true},
    {"case", bouton_de_genre<TCaseACocher>, true},
    {"radio", bouton_de_genre<TBoutonRadio>, true},
    {"champ", [](QWidget *parent, QStringList &) -> QWidget * { return new TEdit(parent); }, false},
};

struct Masquage : ::testing::TestWithParam<Genre> {
    TFenetre f;
    TPanel *panneau = nullptr;
    QWidget *x = nullptr;
    TEdit *a = nullptr;
    QStringList journal;
    QList<int> touches_fenetre;

    void SetUp() override
    {
        f.resize(300, 200);
        // The only control that takes the focus besides a, which is hidden:
        // Qt has nowhere to pass the focus on to.
        a = new TEdit(f.client());
        a->setObjectName("a");
        a->setGeometry(10, 10, 100, 20);
        panneau = new TPanel(f.client());
        panneau->setGeometry(10, 50, 150, 80);
        x = GetParam().creer(panneau, journal);
        x->setObjectName("x");
        x->setGeometry(10, 10, 100, 25);
        for (TControle *c : {dynamic_cast<TControle *>(x), static_cast<TControle *>(a)}) {
            const QString n = c->comme_widget()->objectName();
            c->OnEnter = [this, n] { journal << n + ":enter"; };
            c->OnExit = [this, n] { journal << n + ":exit"; };
        }
        f.OnKeyDown = [this](int &vk, Qt::KeyboardModifiers) { touches_fenetre << vk; };
        f.montrer();
        a->hide();
        f.focaliser(x);
        journal.clear();
    }

    // On the box of a check box or radio button, where a click does something.
    void cliquer_x() { cliquer(x, QPoint(8, x->height() / 2)); }

    QStringList attendu_du_clic() const
    {
        QStringList l{"x:enter"};
        if (GetParam().a_un_clic)
            l << "x:click";
        return l;
    }
};

TEST_P(Masquage, CacheAvecLeFocusPuisMontreLePremierClicAgit)
{
    x->hide();
    EXPECT_EQ(f.controle_actif(), nullptr);
    EXPECT_NE(QApplication::focusWidget(), x);
    // Meanwhile the keys go to the window, not to the hidden control.
    entree();
    touche(Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_EQ(touches_fenetre, QList<int>({VK_RETURN, VK_SPACE}));
    EXPECT_TRUE(journal.isEmpty());

    x->show();
    cliquer_x();
    EXPECT_EQ(journal, attendu_du_clic());
    EXPECT_EQ(f.controle_actif(), x);
    EXPECT_EQ(QApplication::focusWidget(), x);

    // Now the focused control again: left with its Exit.
    journal.clear();
    a->show();
    f.focaliser(a);
    EXPECT_EQ(journal, QStringList({"x:exit", "a:enter"}));
}

TEST_P(Masquage, PanneauCacheAvecLeFocusPuisMontreLeClicSuitLaSortieDuPrecedent)
{
    panneau->hide();
    EXPECT_EQ(f.controle_actif(), nullptr);
    EXPECT_NE(QApplication::focusWidget(), x);
    EXPECT_TRUE(journal.isEmpty());

    // Shown again with the focus given to a field first, as the windows do.
    panneau->show();
    a->show();
    f.focaliser(a);
    journal.clear();
    cliquer_x();
    QStringList l{"a:exit"};
    l << attendu_du_clic();
    EXPECT_EQ(journal, l);
    EXPECT_EQ(f.controle_actif(), x);
}

TEST_P(Masquage, CacheQuandUnAutreControlePeutLePrendre)
{
    // Qt passes the focus on to a: recorded without Enter, x forgotten without Exit.
    a->show();
    x->hide();
    EXPECT_EQ(QApplication::focusWidget(), a);
    EXPECT_TRUE(journal.isEmpty());
    x->show();
    cliquer_x();
    EXPECT_EQ(journal, attendu_du_clic());
    EXPECT_EQ(f.controle_actif(), x);
}

TEST_P(Masquage, FenetreCacheePuisMontreeLeClicVautUsage)
{
    // Qt gives its focus back to x: recorded without Enter; a click uses it,
    // so leaving it runs its Exit.
    f.hide();
    f.montrer();
    EXPECT_EQ(QApplication::focusWidget(), x);
    cliquer_x();
    QStringList l = attendu_du_clic();
    l.removeAll("x:enter");
    EXPECT_EQ(journal, l);
    journal.clear();
    a->show();
    f.focaliser(a);
    EXPECT_EQ(journal, QStringList({"x:exit", "a:enter"}));
}

INSTANTIATE_TEST_SUITE_P(Genres, Masquage, ::testing::ValuesIn(genres),
                         [](const ::testing::TestParamInfo<Genre> &i) { return std::string(i.param.nom); });

} // namespace
