// A small study written to a file by the test, and the program started on its
// welcome screen, for the tests of the file commands and of the units.
#pragma once

#include "mainwindow/Unit1.h"
#include "editor/Unit2.h"
#include "study/fichiers.h"
#include "study/variables.h"
#include "tests/support/programme_demarre.h"
#include "tests/support/test_main.h"

#include "plateforme/plateforme.h"
#include "plateforme/simulation.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace etude_de_test {

// One record built by the test, without the study tables.
struct Fiche {
    TFicheAction f = fiche_entete();
    Fiche(const char *lettre, const char *de, const char *sur, const char *commentaire = "")
    {
        f.localisation = f.pointr = QString::fromUtf8(lettre);
        f.dequoi = QString::fromUtf8(de);
        f.surquoi = QString::fromUtf8(sur);
        f.commentaire = QString::fromUtf8(commentaire);
    }
    Fiche &poser(TGrandeur g, Extended v, const char *texte)
    {
        for (int p = 0; p < nb_paires_fiche; ++p)
            if (ordre_fiche[std::size_t(p)] == g) {
                f.valeurs[std::size_t(p)] = v;
                f.textes[std::size_t(p)] = QString::fromUtf8(texte);
            }
        if (g >= grX && g <= grN)
            f.inconnues[std::size_t(g - grX)] = texte[0] == "XYZLMN"[g - grX];
        return *this;
    }
};

// Two actions, texts as an earlier run left them (four decimals):
// A at (250, 0, 0): X 12,345, Y and N unknown, the norms and angles not given;
// B at (0, 100, -50): Y -1000,5 with its norm and angles, a moment L 1000.
inline std::vector<Fiche> deux_actions()
{
    Fiche a("A", "sol", "poutre", "Appui");
    a.poser(grx, 250, "250").poser(gry, 0, "0").poser(grz, 0, "0");
    a.poser(grOM, 250, "250").poser(grTeta, 90, "90").poser(grPhi, 90, "90");
    a.poser(grX, 12.345L, "12,3450").poser(grY, 0, "YA").poser(grZ, 0, "0");
    a.poser(grL, 0, "0").poser(grM, 0, "0").poser(grN, 0, "NA");
    Fiche b("B", "câble", "poutre");
    b.poser(grx, 0, "0").poser(gry, 100, "100").poser(grz, -50, "-50");
    b.poser(grOM, 111.8034L, "111,8034").poser(grTeta, 180, "180").poser(grPhi, 63.4349L, "63,4349");
    b.poser(grX, 0, "0").poser(grY, -1000.5L, "-1000,5").poser(grZ, 0, "0");
    b.poser(grL, 1000, "1000").poser(grM, 0, "0").poser(grN, 0, "0");
    b.poser(grNormeR, 1000.5L, "1000,5").poser(grTetaR, 0, "0").poser(grPhiR, 180, "180");
    b.poser(grNormeM, 1000, "1000").poser(grTetaM, 90, "90").poser(grPhiM, 90, "90");
    return {a, b};
}

// The bytes of a study file: the header, then the records.
inline QByteArray octets_etude(const std::vector<Fiche> &fiches)
{
    QByteArray o = encoder_fiche(fiche_entete());
    for (const Fiche &f : fiches)
        o += encoder_fiche(f.f);
    return o;
}

inline QByteArray ecrire_etude(const QString &nom, const std::vector<Fiche> &fiches)
{
    const QByteArray octets = octets_etude(fiches);
    QFile f(nom);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size())
        ADD_FAILURE() << "cannot write " << nom.toStdString();
    return octets;
}

inline QByteArray lire_octets(const QString &nom)
{
    QFile f(nom);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

inline QString chemin(const QString &nom) { return QDir(dossier_de_test()).filePath(nom); }

struct Programme : ProgrammeDemarre {
    TForm1 &f() { return *Form1; }

    // " Appeler un exercice mémorisé" on the welcome screen, the dialog
    // answered with the given file.
    void appeler_exercice(const QString &nom)
    {
        scenario.choisir_fichier(nom);
        simulation::cliquer(f().BitBtn6);
        ASSERT_EQ(scenario.reponses_restantes(), 0);
    }
    // The two actions written to "exercice.dat" and opened from the welcome
    // screen in the units of the radio groups.
    void ouvrir_deux_actions()
    {
        ecrire_etude(chemin(QStringLiteral("exercice.dat")), deux_actions());
        appeler_exercice(chemin(QStringLiteral("exercice.dat")));
        ASSERT_EQ(nb_actions, 2);
        scenario.vider();
    }
    bool symboles_visibles() const
    {
        for (int k = 1; k <= 2; ++k)
            if (!Form1->symboles_bilan[k]->isVisible() || !Form1->symboles_composantes[k]->isVisible())
                return false;
        return true;
    }
};

} // namespace etude_de_test
