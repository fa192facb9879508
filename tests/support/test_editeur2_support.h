// What the tests of the editor's validation and menus share: a study set in
// the tables and in "memo", shown on the main window, whose actions the user
// opens by clicking their symbols; an action typed in as the user types it;
// and the bytes of "memo" read back without the program's own codec.
#pragma once

#include "tests/support/test_editeur_fixture.h"

#include "study/fichiers.h"

#include <QFile>
#include <cmath>
#include <cstring>

inline QString tx(const TEdit *e) { return e->text(); }

// One action of a study: its letters and its nine texts of x..N (values read
// from them); norms and angles not given.
struct ActionEtude {
    const char *point, *lettre;
    QStringList composantes;   // x, y, z, X, Y, Z, L, M, N
};

struct ValidationTest : EditeurTest {
    void SetUp() override
    {
        EditeurTest::SetUp();
        precision_affichage = 1;
    }

    // The study of these actions, in the tables and in "memo", shown on the
    // main window.
    void etude(const std::vector<ActionEtude> &actions)
    {
        nb_actions = std::uint8_t(actions.size());
        for (std::size_t i = 0; i < actions.size(); ++i) {
            const int k = int(i) + 1;
            QStringList t = actions[i].composantes;
            while (t.size() < nb_grandeurs)
                t << QString();
            poser_action(k, QString::fromUtf8(actions[i].point),
                         QString::fromUtf8(actions[i].lettre), t);
            const char lettres[] = "XYZLMN";
            TInconnuesComposante *d[6] = {&inconnue_X, &inconnue_Y, &inconnue_Z,
                                          &inconnue_L, &inconnue_M, &inconnue_N};
            for (int c = 0; c < 6; ++c)
                (*d[c])[k] = textes_action[k][grX + c].startsWith(QLatin1Char(lettres[c]));
        }
        ecrire_memo();
        Form1->afficher_etude();
        scenario.vider();
    }

    // The user clicks the matrix symbol of action k: the editor opens on it.
    void ouvrir_action(int k)
    {
        simulation::cliquer(Form1->symboles_composantes[k]);
        ASSERT_TRUE(f()->isVisible());
        ASSERT_TRUE(modification_action);
        ASSERT_EQ(action_choisie, k);
    }

    void valider() { simulation::cliquer(f()->BitBtn1); }

    static QByteArray memo()
    {
        QFile f(QStringLiteral("memo"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// ---- reading a record of 1112 bytes by hand ----

// A length-prefixed text of Windows-1252 characters at the offset.
inline QString texte_fiche(const QByteArray &b, int position)
{
    const int n = static_cast<unsigned char>(b[position]);
    QString s;
    for (int i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(b[position + 1 + i]);
        s += QChar(c);   // the tests' texts are ASCII or Latin-1
    }
    return s;
}

// An 80-bit extended value at the offset: 64-bit significand with its explicit
// integer bit, then sign and exponent biased by 16383.
inline long double valeur_fiche(const QByteArray &b, int position)
{
    quint64 m = 0;
    for (int i = 7; i >= 0; --i)
        m = (m << 8) | static_cast<unsigned char>(b[position + i]);
    const int se = static_cast<unsigned char>(b[position + 8])
                   | (static_cast<unsigned char>(b[position + 9]) << 8);
    const int e = se & 0x7FFF;
    if (e == 0 && m == 0)
        return (se & 0x8000) ? -0.0L : 0.0L;
    const long double v = std::ldexp(static_cast<long double>(m), e - 16383 - 63);
    return (se & 0x8000) ? -v : v;
}

// The pair of quantity p (0..17 in the file's order: x, y, z, OM, teta, phi,
// X, Y, Z, normeR, tetaR, phiR, L, M, N, normeM, tetaM, phiM) of record r.
inline QString texte_paire(const QByteArray &b, int r, int p)
{
    return texte_fiche(b, r * 1112 + 86 + 52 * p);
}
inline long double valeur_paire(const QByteArray &b, int r, int p)
{
    return valeur_fiche(b, r * 1112 + 86 + 52 * p + 42);
}
