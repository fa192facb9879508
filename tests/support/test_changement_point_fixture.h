// The main window driven as a user drives it during a change of reduction
// point: the program started through its start function, a study shown as
// symbols, a right click on a symbol, keys typed into the new point's fields,
// Tab to leave them; every dialog answered through the seam.
#pragma once

#include "editor/Unit2.h"
#include "mainwindow/Unit1.h"
#include "plateforme/plateforme.h"
#include "plateforme/simulation.h"
#include "tests/support/programme_demarre.h"
#include "tests/support/test_main.h"
#include "study/affichage.h"
#include "study/conversions.h"
#include "study/fichiers.h"
#include "study/variables.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

// One action given by its point, its six components (an unknown by its name,
// as the editor writes it) and its norms and angles where they matter.
struct ActionEtude {
    QString point;
    Extended x, y, z;
    std::array<QString, 6> composantes;   // X, Y, Z, L, M, N
};

struct ChangementPointTest : ProgrammeDemarre {
    void SetUp() override
    {
        ProgrammeDemarre::SetUp();
        Form1->resize(1024, 740);
        // The welcome screen's first button, then the editor put away: the
        // study is then filled as the editor's validation fills it.
        scenario.accepter_messages(true);
        Form1->BitBtn5->cliquer();
        if (Form2)
            Form2->cacher();
        Form1->activateWindow();
        lettre_origine = QStringLiteral("O");
        precision_affichage = 1;
        scenario.vider();
    }

    TForm1 *f() const { return Form1; }

    // The study's actions in slots 1..n, each with its texts at the current
    // precision and its unknown flags, then the main window's redisplay.
    void poser_etude(const std::vector<ActionEtude> &actions)
    {
        nb_actions = 0;
        int k = 0;
        for (const ActionEtude &a : actions) {
            ++k;
            lettre_localisation[k] = a.point;
            lettre_point_reduction[k] = a.point;
            nom_dequoi[k] = QStringLiteral("bati");
            nom_surquoi[k] = QStringLiteral("arbre%1").arg(k);
            commentaire_action[k] = QStringLiteral("action %1").arg(k);
            for (int g = 0; g < nb_grandeurs; ++g) {
                textes_action[k][g].clear();
                valeurs_action[k][g] = 0;
            }
            saisie_x = a.x;
            saisie_y = a.y;
            saisie_z = a.z;
            calculer_OM_angles_point();
            const TGrandeur point[6] = {grx, gry, grz, grOM, grTeta, grPhi};
            const Extended vp[6] = {saisie_x, saisie_y, saisie_z, saisie_OM, saisie_teta, saisie_phi};
            for (int i = 0; i < 6; ++i) {
                valeurs_action[k][point[i]] = vp[i];
                textes_action[k][point[i]] = afficher_valeur(vp[i]);
            }
            const TGrandeur comp[6] = {grX, grY, grZ, grL, grM, grN};
            std::array<bool *, 6> drapeaux = {&inconnue_X[k], &inconnue_Y[k], &inconnue_Z[k],
                                              &inconnue_L[k], &inconnue_M[k], &inconnue_N[k]};
            for (int i = 0; i < 6; ++i) {
                const QString t = a.composantes[i];
                Extended v = 0;
                const bool nombre = lire_nombre(t, v);
                textes_action[k][comp[i]] = nombre ? afficher_valeur(v) : t;
                valeurs_action[k][comp[i]] = nombre ? v : 0;
                *drapeaux[i] = !nombre;
            }
        }
        nb_actions = k;
        f()->afficher_etude();
    }

    // The right click on the matrix symbol of action k.
    void clic_droit(int k)
    {
        simulation::cliquer(f()->symboles_composantes[k], QPoint(5, 5), Qt::RightButton);
    }
    // Keys into the focused field; Tab leaves it.
    void taper(const QString &touches) { simulation::taper(touches); }
    void tab() { simulation::tab(); }
    void entree() { simulation::entree(); }
    void echap() { simulation::echap(); }
    // Gives the field the focus as a click would, types, and leaves it with Tab.
    void saisir(TEdit *e, const QString &touches)
    {
        f()->focaliser(e);
        simulation::taper(e, touches);
        tab();
    }
    // The letter of the new point, then Enter (to xpc).
    void lettre(const QString &l)
    {
        f()->focaliser(f()->nouveau_point2);
        simulation::taper(f()->nouveau_point2, l);
        entree();
    }
    QWidget *focus() const { return f()->controle_actif(); }
    Tkinovar2 *symbole_transport() const { return f()->symboles_composantes[emplacement_transport]; }
    QStringList textes() const { return scenario.textes(); }

    // The records of "memo" as they are on disk.
    static std::vector<TFicheAction> memo()
    {
        QByteArray contenu;
        std::vector<TFicheAction> fiches;
        if (lire_fichier(QStringLiteral("memo"), 20000, contenu) == 0)
            decoder_etude(contenu, fiches);
        return fiches;
    }
};
