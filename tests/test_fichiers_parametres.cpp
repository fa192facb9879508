// "param.dat" and "nom.dat": defaults when missing, the last record read, and
// a file that cannot be read whole rewritten with its defaults.
#include "study/parametres.h"
#include "tests/support/impression.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray hex(const char *h) { return QByteArray::fromHex(QByteArray(h).replace(' ', "")); }
std::string en_hex(const QByteArray &o) { return o.toHex(' ').toUpper().toStdString(); }

// A missing or unopenable file gives a marker text, so a failed comparison tells it apart from an
// empty file, which gives no bytes.
QByteArray contenu(const QString &nom)
{
    QFile f(nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// The assertions return from this helper only; the calling test records the failure and carries
// on.
void ecrire_octets(const QString &nom, const QByteArray &octets)
{
    QFile f(nom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(octets), octets.size());
}

// A record of nom.dat built by hand: a length byte, the characters, padding.
QByteArray fiche_eleve(const QByteArray &nom, const QByteArray &tp, const QByteArray &classe)
{
    QByteArray o;
    // Each text takes 1 + 26 bytes, so a record is 81 bytes. A text must hold at most 26 bytes.
    // The padding is spaces, not zeros, so a reader that ignored the length byte would return
    // trailing blanks.
    for (const QByteArray &t : {nom, tp, classe})
        o += char(t.size()) + t + QByteArray(26 - t.size(), char(0x20));
    return o;
}

// Relative names: SetUp deletes whatever bears them in the current directory.
const QString param = QStringLiteral("param.dat");
const QString nom = QStringLiteral("nom.dat");

class Parametres : public ::testing::Test {
protected:
    void SetUp() override
    {
        initialiser_variables();
        for (const QString &f : {param, nom}) {
            // EcritureImpossibleLeve puts folders under these names, and QFile::remove does not
            // delete a folder, so both kinds of removal are needed.
            QDir(f).removeRecursively();
            QFile::remove(f);
        }
    }
};

TEST_F(Parametres, ParamCreeAvec25Et40)
{
    // Values other than the defaults, so that 25 and 40 can only come from lire_param.
    facteur_horizontal = 7;
    facteur_vertical = 8;
    lire_param();
    EXPECT_EQ(facteur_horizontal, 25);
    EXPECT_EQ(facteur_vertical, 40);
    EXPECT_EQ(en_hex(contenu(param)), "19 00 00 00 28 00 00 00");
}

TEST_F(Parametres, NomCreeAvecTroisTextesVides)
{
    nom_eleve = QStringLiteral("avant");
    lire_nom();
    EXPECT_EQ(nom_eleve, QString());
    EXPECT_EQ(numero_tp, QString());
    EXPECT_EQ(classe, QString());
    EXPECT_EQ(contenu(nom), QByteArray(81, '\0'));
}

TEST_F(Parametres, LaDerniereFicheGagne)
{
    // The accented bytes are Windows-1252: E9 is é, E8 is è, 9C is œ and 80 is €.
    ecrire_octets(nom, fiche_eleve("Martin", "TP 1", "1S1") + fiche_eleve("Durand", "TP 2", "1S2")
                           + fiche_eleve("H\xE9l\xE8ne \x9C\x80", "TP 3", "Terminale STI"));
    lire_nom();
    EXPECT_EQ(nom_eleve, QStringLiteral("Hélène œ€"));
    EXPECT_EQ(numero_tp, QStringLiteral("TP 3"));
    EXPECT_EQ(classe, QStringLiteral("Terminale STI"));

    // Two records of two little-endian 32-bit integers: 10 and 20, then 30 (1E) and -1. The second
    // one wins, and a negative factor is read as it stands.
    ecrire_octets(param, hex("0A 00 00 00 14 00 00 00 1E 00 00 00 FF FF FF FF"));
    lire_param();
    EXPECT_EQ(facteur_horizontal, 30);
    EXPECT_EQ(facteur_vertical, -1);
    EXPECT_EQ(contenu(param).size(), 16);   // a whole file is left as it is
}

TEST_F(Parametres, ParamIllisibleReecritParDefaut)
{
    const struct {
        const char *cas;
        QByteArray octets;
    } cas[] = {
        {"vide", QByteArray()},
        {"5 octets", hex("0A 00 00 00 14")},
        {"12 octets", hex("0A 00 00 00 14 00 00 00 1E 00 00 00")},   // a partial second record
        {"7 octets", hex("0A 00 00 00 14 00 00")},
    };
    // SetUp runs once for the whole table, so each case replaces the file that the previous one
    // left with the defaults.
    for (const auto &c : cas) {
        ecrire_octets(param, c.octets);
        facteur_horizontal = 1;
        facteur_vertical = 2;
        EXPECT_NO_THROW(lire_param()) << c.cas;
        EXPECT_EQ(facteur_horizontal, 25) << c.cas;
        EXPECT_EQ(facteur_vertical, 40) << c.cas;
        EXPECT_EQ(en_hex(contenu(param)), "19 00 00 00 28 00 00 00") << c.cas;
    }
}

TEST_F(Parametres, NomIllisibleReecritParDefaut)
{
    const QByteArray bonne = fiche_eleve("Martin", "TP 1", "1S1");
    QByteArray trop_longue = bonne;
    // Offset 27 follows the first text's 1 + 26 bytes. In the last case this record comes after a
    // good one: the bad length discards the whole file, and "Martin" is not kept.
    trop_longue[27] = char(27);   // numero_tp's length byte above 26
    const struct {
        const char *cas;
        QByteArray octets;
    } cas[] = {
        {"vide", QByteArray()},
        {"80 octets", bonne.left(80)},
        {"82 octets", bonne + 'x'},
        {"longueur 27", bonne + trop_longue},
    };
    for (const auto &c : cas) {
        ecrire_octets(nom, c.octets);
        nom_eleve = numero_tp = classe = QStringLiteral("avant");
        EXPECT_NO_THROW(lire_nom()) << c.cas;
        EXPECT_EQ(nom_eleve, QString()) << c.cas;
        EXPECT_EQ(numero_tp, QString()) << c.cas;
        EXPECT_EQ(classe, QString()) << c.cas;
        EXPECT_EQ(contenu(nom), QByteArray(81, '\0')) << c.cas;
    }
}

TEST_F(Parametres, EcrireEtRelire)
{
    facteur_horizontal = -3;
    facteur_vertical = 1000000;
    ecrire_param();
    // -3 is FFFFFFFD and 1000000 is 000F4240, both stored low byte first.
    EXPECT_EQ(en_hex(contenu(param)), "FD FF FF FF 40 42 0F 00");
    nom_eleve = QStringLiteral("Zoé Lœuvre-Façade de l'€uro, étudiant");   // 38 characters
    numero_tp = QStringLiteral("TP n°4");
    classe = QStringLiteral("BTS CPI");
    ecrire_nom();
    EXPECT_EQ(contenu(nom).size(), 81);
    // Cleared so that the values checked below can only come from the files.
    facteur_horizontal = facteur_vertical = 0;
    nom_eleve = numero_tp = classe = QString();
    lire_param();
    lire_nom();
    EXPECT_EQ(facteur_horizontal, -3);
    EXPECT_EQ(facteur_vertical, 1000000);
    // The cut counts characters as stored, one byte each: é, œ, ç and € take one place apiece, and
    // the 26th is the "r" of "€ur".
    EXPECT_EQ(nom_eleve, QStringLiteral("Zoé Lœuvre-Façade de l'€ur"));   // cut to 26
    EXPECT_EQ(numero_tp, QStringLiteral("TP n°4"));
    EXPECT_EQ(classe, QStringLiteral("BTS CPI"));
}

TEST_F(Parametres, EcritureImpossibleLeve)
{
    // A folder under the file's name makes opening it for writing fail. The two readers raise the
    // error as well, since they find no readable record and must write the defaults.
    ASSERT_TRUE(QDir().mkdir(param));
    ASSERT_TRUE(QDir().mkdir(nom));
    const struct {
        const char *cas;
        void (*routine)();
    } cas[] = {{"ecrire_param", ecrire_param}, {"lire_param", lire_param},
               {"ecrire_nom", ecrire_nom},     {"lire_nom", lire_nom}};
    for (const auto &c : cas) {
        try {
            c.routine();
            // Reached only when the routine returns without throwing; the loop still goes on to
            // the remaining routines.
            ADD_FAILURE() << c.cas;
        } catch (const ErreurES &e) {
            EXPECT_EQ(e.code, es_acces_refuse) << c.cas;
        }
    }
}

} // namespace
