// The editor driven as a user drives it: the program started through its start
// function, the editor opened from the main window, keys typed into the
// focused field, Tab to leave it; every dialog answered through the seam.
#pragma once

#include "editor/Unit2.h"
#include "mainwindow/Unit1.h"
#include "plateforme/plateforme.h"
#include "plateforme/simulation.h"
#include "tests/support/programme_demarre.h"
#include "tests/support/test_main.h"
#include "study/variables.h"

#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

struct EditeurTest : ProgrammeDemarre {
    void SetUp() override
    {
        ProgrammeDemarre::SetUp();
        // The size of a usual screen: the editor opens over the main window.
        Form1->resize(1024, 740);
        scenario.accepter_messages(true);
        // A new study begun from the welcome screen opens the editor; the
        // tests open it again themselves, from the main window's menu.
        Form1->BitBtn5->cliquer();
        Form2->cacher();
        scenario.vider();
    }

    TForm2 *f() const { return Form2; }

    // A new action, as " &Ajouter une action " opens it, or, back on the
    // welcome screen, its button that begins a new study.
    void ouvrir_nouvelle_action()
    {
        if (Form1->Ajouter1->enabled())
            Form1->Ajouter1->cliquer();
        else
            ASSERT_TRUE(Form1->BitBtn5->cliquer());
    }

    // Gives the field the focus as a click would, then types the keys.
    void taper(TEdit *e, const QString &touches)
    {
        f()->focaliser(e);
        simulation::taper(e, touches);
    }
    void entree() { simulation::entree(); }
    void echap() { simulation::echap(); }
    // Leaves the focused field with Tab.
    void tab() { simulation::tab(); }
    // Types into a field, then leaves it with Tab.
    void saisir(TEdit *e, const QString &touches)
    {
        taper(e, touches);
        tab();
    }

    // Types the identification and the point of an action.
    void identifier(const char *appl, const char *point, const char *x, const char *y,
                    const char *z)
    {
        saisir(f()->localisation, QString::fromUtf8(appl));
        saisir(f()->dequoi, QStringLiteral("bati"));
        saisir(f()->surquoi, QStringLiteral("poutre"));
        saisir(f()->pointr, QString::fromUtf8(point));
        for (auto [e, t] : {std::pair{f()->Xpt, x}, std::pair{f()->Ypt, y}, std::pair{f()->Zpt, z}})
            if (*t)
                saisir(e, QString::fromUtf8(t));
    }

    QStringList textes() const { return scenario.textes(); }
    QWidget *focus() const { return f()->controle_actif(); }

    // An action of the study, slot k, given by its texts (values read from them).
    static void poser_action(int k, const QString &point, const QString &lettre_appl,
                             const QStringList &textes19)
    {
        lettre_localisation[k] = lettre_appl;
        nom_dequoi[k] = QStringLiteral("sol");
        nom_surquoi[k] = QStringLiteral("poutre");
        lettre_point_reduction[k] = point;
        for (int g = 0; g < nb_grandeurs && g < textes19.size(); ++g) {
            textes_action[k][g] = textes19[g];
            Extended v = 0;
            QString t = textes19[g];
            t.replace(QLatin1Char(','), QLatin1Char('.'));
            bool ok = false;
            const double d = t.toDouble(&ok);
            if (ok)
                v = d;
            valeurs_action[k][g] = v;
        }
        commentaire_action[k] = QStringLiteral("action %1").arg(k);
    }
};
