// The program from its welcome screen on, for exercises worked as a user
// works them: actions typed into the editor, the report printed to PDF and
// read back with pdftotext, pictures of the windows kept.
#pragma once

#include "tests/support/test_statique_support.h"

#include "editor/Unit2.h"
#include "mainwindow/Unit1.h"
#include "plateforme/plateforme.h"
#include "plateforme/simulation.h"
#include "study/affichage.h"
#include "study/fichiers.h"
#include "study/variables.h"
#include "tests/support/programme_demarre.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <array>
#include <cmath>

using dialogues::TReponse;

// Every known quantity's text names its value at the display precision, and
// the symbols show the texts.
inline void textes_fideles(int precision)
{
    const long double ecart = 0.51L * std::pow(10.0L, -(precision + 1)) + 1e-12L;
    for (int k = 1; k <= nb_actions; ++k) {
        for (int g = 0; g < nb_grandeurs; ++g) {
            if (g == grInutilisee)
                continue;
            const QString &t = textes_action[k][g];
            if (t.isEmpty() || (g >= grX && g <= grN && t.startsWith(QLatin1Char("XYZLMN"[g - grX]))))
                continue;
            Extended v = 0;
            ASSERT_TRUE(lire_nombre(t, v)) << k << " " << g << " " << t.toStdString();
            const long double m = std::max(1.0L, std::fabs(valeurs_action[k][g]));
            EXPECT_LE(std::fabs(v - valeurs_action[k][g]), ecart * std::pow(10.0L, std::floor(std::log10(m))))
                << "action " << k << ", grandeur " << g << " : " << t.toStdString() << " pour "
                << double(valeurs_action[k][g]);
        }
        const TTextesAction &t = textes_action[k];
        EXPECT_EQ(Form1->symboles_composantes[k]->hint(),
                  QStringList({t[grX], t[grY], t[grZ], t[grL], t[grM], t[grN]}).join(QLatin1Char('/'))
                      + lettre_point_reduction[k]);
    }
}

// The study on disk ("memo", or a saved file) is the study in the tables.
inline void fichier_fidele(const QString &nom)
{
    QFile f(nom);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nom.toStdString();
    std::vector<TFicheAction> fiches;
    ASSERT_TRUE(decoder_etude(f.readAll(), fiches));
    ASSERT_EQ(int(fiches.size()), nb_actions + 1);
    for (int k = 1; k <= nb_actions; ++k)
        for (int p = 0; p < nb_paires_fiche; ++p) {
            const TGrandeur g = ordre_fiche[std::size_t(p)];
            EXPECT_EQ(fiches[std::size_t(k)].textes[std::size_t(p)], textes_action[k][g]) << k << " " << g;
            EXPECT_EQ(fiches[std::size_t(k)].valeurs[std::size_t(p)], valeurs_action[k][g]) << k << " " << g;
        }
}

class Parcours : public ProgrammeDemarre {
protected:
    SurfaceEnregistree surface;
    int photo = 0;

    void SetUp() override
    {
        ProgrammeDemarre::SetUp();
        Form1->resize(1024, 740);
        Form1->copie_des_textes = &surface;
    }
    TForm2 *e() const { return Form2; }

    void photographier(TFenetre *f, const char *quoi)
    {
        garder_photo(f->grab().toImage(), QStringLiteral("%1_%2_%3.png")
                                              .arg(QString::fromUtf8(::testing::UnitTest::GetInstance()
                                                                         ->current_test_info()
                                                                         ->name()))
                                              .arg(++photo, 2, 10, QLatin1Char('0'))
                                              .arg(QString::fromUtf8(quoi)));
    }

    // Gives a field the focus as a click would, types, leaves it with Tab.
    void saisir(TEdit *champ, const QString &touches)
    {
        simulation::cliquer(champ);
        simulation::taper(champ, touches);
        simulation::tab();
    }
    // One action typed into the open editor: its letters, its point, its six
    // components (an empty text: an unknown), then " &Valider ".
    void action(const char *lettre, const char *de, const char *sur, const char *x, const char *y, const char *z,
                std::array<const char *, 6> comps)
    {
        ASSERT_TRUE(e()->isVisible());
        saisir(e()->localisation, QString::fromUtf8(lettre));
        saisir(e()->dequoi, QString::fromUtf8(de));
        saisir(e()->surquoi, QString::fromUtf8(sur));
        saisir(e()->pointr, QString::fromUtf8(lettre));
        // A point already in the study comes with its coordinates.
        for (auto [champ, c] : {std::pair{e()->Xpt, x}, std::pair{e()->Ypt, y}, std::pair{e()->Zpt, z}})
            if (*c)
                saisir(champ, QString::fromUtf8(c));
        TEdit *champs[] = {e()->RXT, e()->RYT, e()->Rzt, e()->Mxt, e()->Myt, e()->Mzt};
        for (int i = 0; i < 6; ++i)
            if (*comps[std::size_t(i)])
                saisir(champs[i], QString::fromUtf8(comps[std::size_t(i)]));
    }
    void valider()
    {
        simulation::cliquer(e()->BitBtn1);
        ASSERT_FALSE(e()->isVisible()) << scenario.textes().join(" | ").toStdString();
    }
    void nouvelle_action()
    {
        ASSERT_TRUE(Form1->Ajouter1->cliquer());
        ASSERT_TRUE(e()->isVisible());
    }
    // The beam typed into the open editor: A (0, 0, 0) XA, YA unknown, B
    // (400, 0, 0) YB unknown, C (150, 0, 0) Y −1000.
    void poutre_ABC(const char *bati)
    {
        action("A", bati, "poutre", "0", "0", "0", {"", "", "0", "0", "0", "0"});
        valider();
        nouvelle_action();
        action("B", bati, "poutre", "400", "0", "0", {"0", "", "0", "0", "0", "0"});
        valider();
        nouvelle_action();
        action("C", "charge", "poutre", "150", "0", "0", {"0", "-1000", "0", "0", "0", "0"});
        valider();
        ASSERT_EQ(nb_actions, 3);
    }

    static QStringList composantes(int k)
    {
        const TTextesAction &t = textes_action[k];
        return {t[grX], t[grY], t[grZ], t[grL], t[grM], t[grN]};
    }
    // The lines drawn one character at a time (equations), top to bottom.
    QStringList lignes() const
    {
        QStringList l;
        for (int y : surface.rangees()) {
            const QString s = surface.caracteres(y);
            if (!s.isEmpty())
                l << s;
        }
        return l;
    }
    // Every longer text drawn (findings, diagnostics).
    QStringList messages() const
    {
        QStringList l;
        for (const Trace &t : surface.traces)
            if (t.texte.size() > 1)
                l << t.texte;
        return l;
    }

    static QString pdf_en_texte(const QString &pdf)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                              QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        if (!p.waitForFinished(20000))
            return QString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    static void pdf_en_images(const QString &pdf, const QString &prefixe)
    {
        // Pictures of the printed pages only when they are kept.
        const QString garde = qEnvironmentVariable("KINOVAR_PHOTOS");
        if (garde.isEmpty())
            return;
        QProcess p;
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                             pdf, prefixe});
        p.waitForFinished(20000);
        const QFileInfo fi(prefixe);
        for (const QFileInfo &png : QDir(fi.absolutePath()).entryInfoList({fi.fileName() + QStringLiteral("*.png")}))
            QFile::copy(png.absoluteFilePath(), QDir(garde).filePath(png.fileName()));
    }
};
