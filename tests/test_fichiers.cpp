// Study files: the record layout, the flags written from the texts, the file
// names, write then read, the refusal of damaged files, and the single-action
// writers. Offsets and bytes come from the record table worked out by hand.
#include "study/fichiers.h"
#include "study/ouverture.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <functional>
#include <sys/stat.h>

namespace {

// Blanks are dropped before decoding, so the expected bytes below can be written in groups as they
// appear in the record table. en_hex goes the other way, with a space between bytes and upper
// case, so that a failed comparison shows which byte differs.
QByteArray hex(const char *h) { return QByteArray::fromHex(QByteArray(h).replace(' ', "")); }
std::string en_hex(const QByteArray &o) { return o.toHex(' ').toUpper().toStdString(); }

// A file that cannot be opened gives the marker text and not an empty array, so a missing file is
// not taken for an existing empty one when contents or sizes are compared.
QByteArray contenu(const QString &nom)
{
    QFile f(nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// The helper returns void because gtest's ASSERT macros need it. A failed ASSERT here leaves this
// helper alone: the calling test is marked failed but goes on running.
void ecrire_octets(const QString &nom, const QByteArray &octets)
{
    QFile f(nom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(octets), octets.size());
}

// This array, drapeaux and the letters "XYZLMN" are parallel: index i means the same component in
// each, and it is also the offset of its flag byte from 1105 in a record. Change the order in one
// place and it must change in the others.
const TGrandeur composantes[6] = {grX, grY, grZ, grL, grM, grN};
TInconnuesComposante *drapeaux[6] = {&inconnue_X, &inconnue_Y, &inconnue_Z,
                                     &inconnue_L, &inconnue_M, &inconnue_N};

// Action number s, all different, with accents, œ and €, unknowns named by
// their letter and awkward values (denormal, minus zero, the largest allowed).
void remplir_action(int s)
{
    // The letter follows the slot number, so slot 1 gives "B" and slot 10 gives "K". It also ends
    // the name of the unknowns of that slot, as in "ZB".
    const QString point = QString(QChar(u'A' + s));
    lettre_localisation[s] = s % 2 ? QStringLiteral("é") : point;
    nom_dequoi[s] = QStringLiteral("Bâti n°%1 œuvre à 12 €").arg(s);
    // Padded to exactly 40 characters, the bound of this field, so a full-length text has to come
    // back whole.
    nom_surquoi[s] = QStringLiteral("Pièce «%1» Œil — ‘ç’").arg(s).leftJustified(40, QLatin1Char('x'));
    lettre_point_reduction[s] = point;
    for (TGrandeur g : ordre_fiche) {
        textes_action[s][g] = QStringLiteral("%1,%2").arg(s * 19 + g).arg(g);
        // The value is deliberately not the number in the text. For s = 1 and g = 2 the text is
        // "21,2" and the value is 2.1 - 7 + 0.2 = -4.7, so a value rebuilt from its text, or taken
        // from a neighbouring quantity, would be noticed.
        valeurs_action[s][g] = (s * 19 + g) * 0.1L - 7 + 1.0L / (3 + g);
    }
    // Two components out of six become unknown in each slot. For s = 1 they are i = 2 and i = 5,
    // giving "ZB" and "NB" with value 0. EcrireEtRelireRendTout uses the same formula to know
    // which flags to expect.
    for (int i = 0; i < 6; ++i)
        if ((s + i) % 3 == 0) {
            textes_action[s][composantes[i]] = QString(QLatin1Char("XYZLMN"[i])) + point;
            valeurs_action[s][composantes[i]] = 0;
        }
    // The value set in the loop stays, so an empty text goes with a nonzero value: text and value
    // have to be stored independently.
    textes_action[s][grTetaR] = QString();   // a norm or angle not given
    textes_action[s][grOM] = QStringLiteral("-0,00001");
    commentaire_action[s] = QStringLiteral("Commentaire %1 : l'effort « Œ » vaut 5 € ; ").arg(s)
                                .leftJustified(82, QChar(u'é'));
    for (TInconnuesComposante *d : drapeaux)
        (*d)[s] = false;   // the writers take the flags from the texts
}

// A study file read and put in the tables, as the open command does.
ResultatLecture lire(const QString &nom)
{
    // The loading call is made whatever the result was, so a caller has to check the returned
    // result before it relies on the tables.
    const EtudeLue e = lire_fichier_etude(nom);
    charger_etude_lue(e);
    return e.resultat;
}

// Fills slots 1 to n and leaves slot 0 and those above n as they were, so a second call with a
// smaller n keeps the old contents beyond it. The special values are set after the loop because
// remplir_action would overwrite them.
void remplir_etude(int n)
{
    for (int s = 1; s <= n; ++s)
        remplir_action(s);
    valeurs_action[1][grx] = LDBL_TRUE_MIN;
    if (n >= 2)
        valeurs_action[2][grY] = -0.0L;
    // This can fall on an unknown component. With n = 10, (10 + 5) % 3 is 0, so N has the text
    // "NK" and its value 0 is replaced here. The value must survive the round trip even though the
    // component is flagged unknown.
    valeurs_action[n][grN] = -valeur_maxi_etude;   // the largest a study file may hold
    valeurs_action[n][grPhiM] = 5e-7L;
    nb_actions = std::uint8_t(n);
}

// Every table of the study, to show that a refused reading changes nothing.
struct Etude {
    // A snapshot by copy. The order of the members must match the initialiser list in actuelle(),
    // and a table added to the study has to be added in both places, or a change to it would go
    // unnoticed.
    std::array<QString, nb_emplacements> loc, deq, surq, pr, com;
    std::array<TTextesAction, nb_emplacements> textes;
    std::array<TValeursAction, nb_emplacements> valeurs;
    std::array<TInconnuesComposante, 6> inc;
    int nb;
    static Etude actuelle()
    {
        return {lettre_localisation, nom_dequoi, nom_surquoi, lettre_point_reduction, commentaire_action,
                textes_action, valeurs_action,
                {inconnue_X, inconnue_Y, inconnue_Z, inconnue_L, inconnue_M, inconnue_N}, nb_actions};
    }
    // Compares member by member with the == of each type. For floating-point values that makes
    // -0.0 equal to 0.0, which is why the round-trip test also compares sign bits.
    bool operator==(const Etude &) const = default;
};

// Gives each test freshly initialised tables and an emptied folder. The tests use relative names
// such as "memo", so the cleaning covers their files only if dossier_de_test() is the current
// directory.
class Fichiers : public ::testing::Test {
protected:
    void SetUp() override
    {
        initialiser_variables();
        QDir ici(dossier_de_test());
        // QDir::System is needed to list what some tests leave behind and a plain listing would
        // miss: the pipe "tube.dat", and links whose target is not an ordinary file. A leftover
        // would make the next mkfifo or link call fail.
        for (const QString &f : ici.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
            QFileInfo info(ici.filePath(f));
            // isDir() follows symbolic links. Without the second condition, a link to a folder
            // would have the contents of its target deleted; with it, the link itself is removed.
            if (info.isDir() && !info.isSymLink())
                QDir(info.filePath()).removeRecursively();
            else
                QFile::remove(info.filePath());
        }
    }
};

// ---- the record layout ----

QByteArray entete_attendu()
{
    // Record 0 holds no action. It has "." as localisation (length at 0, character at 1) and as
    // point of reduction (length at 84, character at 85), and zeros elsewhere. The files written
    // below start with it.
    QByteArray o(taille_fiche_action, '\0');
    o[0] = 1;
    o[1] = '.';
    o[84] = 1;
    o[85] = '.';
    return o;
}

TEST_F(Fichiers, EtudeVideEstLEnteteSeul)
{
    nb_actions = 0;
    remplir_action(1);   // slots above nb_actions are not actions
    // Shared by reference with the last lambda. It is empty when enregistrer_etude gets it, which
    // selects the default name "essai.dat".
    QString nom;
    const struct {
        std::function<void()> ecrire;
        QString fichier;
    } cas[] = {
        {creer_memo, QStringLiteral("memo")},
        {ecrire_memo, QStringLiteral("memo")},
        {sauver_copie, QStringLiteral("sauver.dat")},
        {[&] { enregistrer_etude(nom); }, QStringLiteral("essai.dat")},
    };
    for (const auto &c : cas) {
        // creer_memo and ecrire_memo write the same file. Without this removal the second case
        // could pass on the bytes left by the first.
        QFile::remove(c.fichier);
        c.ecrire();
        EXPECT_EQ(en_hex(contenu(c.fichier)), en_hex(entete_attendu())) << c.fichier.toStdString();
    }
    // A count different from the file's, so that the 0 checked below has to come from the reading.
    nb_actions = 5;
    ASSERT_EQ(lire(QStringLiteral("essai.dat")), lecture_reussie);
    EXPECT_EQ(nb_actions, 0);
    EXPECT_EQ(lettre_localisation[0], QStringLiteral("."));
    EXPECT_EQ(lettre_point_reduction[0], QStringLiteral("."));
    EXPECT_EQ(nom_dequoi[1], QStringLiteral("Bâti n°1 œuvre à 12 €"));   // left as it was
}

TEST_F(Fichiers, OctetsDUneAction)
{
    // The offsets in the table below were worked out for this order. Pair k starts at 86 + 52k and
    // its value 42 bytes further: pair 0 has its value at 128, pair 6 its text at 398 and its
    // value at 440. If the order changed, the table would be wrong, so the test stops here.
    ASSERT_EQ(ordre_fiche[0], grx);   // the value at offset 128 of a record
    ASSERT_EQ(ordre_fiche[6], grX);   // the value at offset 440
    lettre_localisation[1] = QStringLiteral("A");
    nom_dequoi[1] = QStringLiteral("sol");
    nom_surquoi[1] = QStringLiteral("poutre");
    lettre_point_reduction[1] = QStringLiteral("B");
    textes_action[1][grx] = QStringLiteral("1");
    valeurs_action[1][grx] = 1.0L;
    textes_action[1][grX] = QStringLiteral("-2,5");
    valeurs_action[1][grX] = -2.5L;
    textes_action[1][grY] = QStringLiteral("YB");
    textes_action[1][grPhiM] = QStringLiteral("éœ€");
    valeurs_action[1][grPhiM] = 0.1L;
    commentaire_action[1] = QStringLiteral("ok");
    nb_actions = 1;
    ecrire_memo();
    const QByteArray fichier = contenu(QStringLiteral("memo"));
    ASSERT_EQ(fichier.size(), 2 * taille_fiche_action);
    EXPECT_EQ(en_hex(fichier.left(taille_fiche_action)), en_hex(entete_attendu()));
    const QByteArray fiche = fichier.mid(taille_fiche_action);
    EXPECT_EQ(en_hex(fiche), en_hex(encoder_emplacement(1)));

    // A text is a length byte followed by one byte per character, in a field of fixed size. A pair
    // takes 52 bytes: 1 + 40 for the text, one pad byte, then 10 for the value, an 80-bit extended
    // number with its low byte first. Eighteen pairs from 86 end at 1022, where the comment
    // begins.
    const struct {
        int position;
        const char *octets;
    } champs[] = {
        {0, "01 41"},                                     // localisation "A"
        {2, "03 73 6F 6C"},                               // dequoi "sol"
        {43, "06 70 6F 75 74 72 65"},                     // surquoi "poutre"
        {84, "01 42"},                                    // pointr "B"
        {86, "01 31"},                                    // pair 0 (x): text "1"
        {127, "00"},                                      // its pad byte
        {128, "00 00 00 00 00 00 00 80 FF 3F"},           // x = 1.0
        {138, "00"},                                      // pair 1 (y): empty text
        {180, "00 00 00 00 00 00 00 00 00 00"},           // y = 0
        {398, "04 2D 32 2C 35"},                          // pair 6 (X): text "-2,5"
        {440, "00 00 00 00 00 00 00 A0 00 C0"},           // X = -2.5
        {450, "02 59 42"},                                // pair 7 (Y): "YB"
        {86 + 52 * 17, "03 E9 9C 80"},                    // pair 17 (phiM): "éœ€"
        {86 + 52 * 17 + 42, "CD CC CC CC CC CC CC CC FB 3F"},   // phiM = 0.1
        {1022, "02 6F 6B"},                               // commentaire "ok"
        {1105, "00 01 00 00 00 00"},                      // flags X Y Z L M N
    };
    for (const auto &c : champs) {
        const QByteArray attendu = hex(c.octets);
        EXPECT_EQ(en_hex(fiche.mid(c.position, attendu.size())), en_hex(attendu)) << c.position;
    }
    // Nothing else is written: the rest of the record is zero.
    QByteArray reste = fiche;
    // Blanks the fields already checked, then expects zeros everywhere. This catches stray bytes
    // in the padding, in the unused end of a text or after the last flag.
    for (const auto &c : champs)
        reste.replace(c.position, hex(c.octets).size(), QByteArray(hex(c.octets).size(), '\0'));
    EXPECT_EQ(reste, QByteArray(taille_fiche_action, '\0'));
}

TEST_F(Fichiers, DrapeauxEcritsDApresLesTextes)
{
    // A component counts as unknown when its text begins with its own letter in upper case. "Mxyz"
    // is unknown for M, while "xa" and "YA" are not for X, and an empty text is not either.
    const struct {
        int composante;   // 0..5 for X, Y, Z, L, M, N
        const char *texte;
        bool inconnue;
    } cas[] = {
        {0, "XA", true}, {0, "X", true}, {0, "-3,5", false}, {0, "0", false}, {0, "", false},
        {0, "xa", false}, {0, "YA", false}, {1, "YB", true}, {1, "XB", false}, {2, "ZC", true},
        {3, "LA", true}, {3, "-0,01", false}, {4, "MZ", true}, {4, "M", true}, {4, "Mxyz", true},
        {4, "NA", false}, {5, "NA", true}, {5, "12", false},
    };
    for (const auto &c : cas) {
        // All six components are reset for each case, since the previous one may have left an
        // unknown in another component. The flags in memory are set to the opposite of the
        // expected result, so a writer that copied them would fail.
        for (int i = 0; i < 6; ++i) {
            textes_action[1][composantes[i]] = QStringLiteral("1,5");
            (*drapeaux[i])[1] = !c.inconnue;   // not consulted by the writers
        }
        textes_action[1][composantes[c.composante]] = QString::fromUtf8(c.texte);
        const QByteArray fiche = encoder_emplacement(1);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(fiche[1105 + i], (i == c.composante && c.inconnue) ? 1 : 0)
                << c.texte << " component " << i;
        EXPECT_EQ((*drapeaux[c.composante])[1], !c.inconnue) << "in-memory flag changed";
    }
}

TEST_F(Fichiers, NomsDesFichiersEnregistres)
{
    // The folder must exist beforehand for the "sous/d" case: a missing folder is an error, as
    // EcrituresQuiEchouentLevent shows.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("sous")));
    remplir_etude(2);
    // ".dat" is added unless the name already ends with it in lower case: "A.DAT" becomes
    // "A.DAT.dat" and "dat" becomes "dat.dat", but ".dat" stays. The final name is put back in the
    // caller's variable, which is then used to open the file.
    const struct {
        const char *nom;
        const char *final;
    } cas[] = {
        {"", "essai.dat"},       {"essai", "essai.dat"},   {"A.DAT", "A.DAT.dat"},
        {"b.dat", "b.dat"},      {"c.Dat", "c.Dat.dat"},   {"dat", "dat.dat"},
        {".dat", ".dat"},        {"x.dat.bak", "x.dat.bak.dat"}, {"sous/d", "sous/d.dat"},
        {"été", "été.dat"},
    };
    for (const auto &c : cas) {
        QString nom = QString::fromUtf8(c.nom);
        enregistrer_etude(nom);
        EXPECT_EQ(nom, QString::fromUtf8(c.final));
        EXPECT_EQ(contenu(nom).size(), 3 * taille_fiche_action) << c.final;
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral("A.DAT")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("essai")));
}

// ---- write then read ----

TEST_F(Fichiers, EcrireEtRelireRendTout)
{
    remplir_etude(nb_actions_maxi);
    // A text beyond its bound is cut when stored; a character outside the code
    // page comes back as "?".
    nom_dequoi[3] = QString(45, QLatin1Char('d'));
    textes_action[4][grL] = QStringLiteral("Ω");
    const Etude ecrite = Etude::actuelle();
    QString nom = QStringLiteral("etude");
    enregistrer_etude(nom);

    // Other tables in memory, then the reading.
    for (int s = 0; s < nb_emplacements; ++s) {
        remplir_action(12 - s);
        textes_action[s][grInutilisee] = QStringLiteral("libre");
    }
    nb_actions = 3;
    ASSERT_EQ(lire(nom), lecture_reussie);

    EXPECT_EQ(nb_actions, nb_actions_maxi);
    // Slot 0 was filled like an action just before the reading, so these values show that the
    // header record is loaded as well.
    EXPECT_EQ(lettre_localisation[0], QStringLiteral("."));
    EXPECT_EQ(nom_dequoi[0], QString());
    EXPECT_EQ(valeurs_action[0][grX], 0);
    for (int s = 1; s <= nb_actions_maxi; ++s) {
        EXPECT_EQ(lettre_localisation[s], ecrite.loc[s]) << s;
        EXPECT_EQ(nom_surquoi[s], ecrite.surq[s]) << s;
        EXPECT_EQ(lettre_point_reduction[s], ecrite.pr[s]) << s;
        EXPECT_EQ(commentaire_action[s], ecrite.com[s]) << s;
        // The two texts altered on purpose, the name in slot 3 and the L text in slot 4, cannot
        // equal the snapshot. They are checked against their stored form after the loop.
        if (s != 3) {
            EXPECT_EQ(nom_dequoi[s], ecrite.deq[s]) << s;
        }
        for (TGrandeur g : ordre_fiche) {
            if (s != 4 || g != grL) {
                EXPECT_EQ(textes_action[s][g], ecrite.textes[s][g]) << s << " " << g;
            }
            EXPECT_EQ(valeurs_action[s][g], ecrite.valeurs[s][g]) << s << " " << g;
            // Needed for the -0.0 put in slot 2, which the == above cannot tell from 0.0.
            EXPECT_EQ(std::signbit(valeurs_action[s][g]), std::signbit(ecrite.valeurs[s][g]));
        }
        // The flags in memory were all false both when writing and before reading, so a true one
        // can only come from the written texts.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ((*drapeaux[i])[s], (s + i) % 3 == 0) << s << " flag " << i;
    }
    EXPECT_EQ(nom_dequoi[3], QString(40, QLatin1Char('d')));
    EXPECT_EQ(textes_action[4][grL], QStringLiteral("?"));
    EXPECT_EQ(valeurs_action[1][grx], LDBL_TRUE_MIN);
    EXPECT_EQ(valeurs_action[10][grN], -valeur_maxi_etude);
    EXPECT_EQ(valeurs_action[10][grPhiM], 5e-7L);
    // grInutilisee is not stored: the slot keeps its own, and so do slots 11, 12.
    EXPECT_EQ(textes_action[5][grInutilisee], QStringLiteral("libre"));
    EXPECT_EQ(nom_dequoi[11], QStringLiteral("Bâti n°11 œuvre à 12 €"));
}

TEST_F(Fichiers, LireMemoRendLEtudeEcrite)
{
    remplir_etude(4);
    const Etude ecrite = Etude::actuelle();
    ecrire_memo();
    for (int s = 1; s <= 4; ++s)
        remplir_action(5 - s);
    nb_actions = 0;
    lire_memo();
    EXPECT_EQ(nb_actions, 4);
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(nom_dequoi[s], ecrite.deq[s]);
        EXPECT_EQ(textes_action[s], ecrite.textes[s]);
        EXPECT_EQ(valeurs_action[s], ecrite.valeurs[s]);
    }
}

// Slots beyond the file's count are not cleared by a reading. After a file of two actions, slots 3
// and up keep the old texts, and nb_actions alone tells which slots are actions.
TEST_F(Fichiers, UnFichierPlusCourtNeChangeQueSesEmplacements)
{
    remplir_etude(2);
    sauver_copie();
    remplir_etude(6);
    const Etude avant = Etude::actuelle();
    ASSERT_EQ(lire(QStringLiteral("sauver.dat")), lecture_reussie);
    EXPECT_EQ(nb_actions, 2);
    for (int s = 3; s < nb_emplacements; ++s) {
        EXPECT_EQ(nom_dequoi[s], avant.deq[s]);
        EXPECT_EQ(valeurs_action[s], avant.valeurs[s]);
    }
}

// ---- damaged files ----

struct CasEndommage {
    const char *nom;
    std::function<QByteArray(QByteArray)> abimer;   // from a valid file of 3 records
    int code_memo;                                  // what lire_memo throws
};

// gtest finds this function through the namespace of its argument and prints the case name with
// it. Otherwise it would show the raw bytes of the structure.
void PrintTo(const CasEndommage &c, std::ostream *os) { *os << c.nom; }

// Overwrites bytes in place at an absolute offset, so the size of the file stays the same and the
// case damages the contents alone.
QByteArray poser(QByteArray o, int position, const char *octets)
{
    const QByteArray b = hex(octets);
    o.replace(position, b.size(), b);
    return o;
}

// Start of records 1 and 2, record 0 being the header. F2 + 440, for example, is the X value of
// the second action.
const int F1 = taille_fiche_action, F2 = 2 * taille_fiche_action;

// Two kinds of damage, two codes. An empty file or a size that is not a whole number of records
// gives es_lecture_au_dela_fin. Whole records that are too many or hold a bad field give
// es_format_invalide. The lengths used are just above the bounds (2 for 1, 41 for 40, 83 for 82),
// except 255. Offsets 84 and 128 without F1 or F2 lie in the header, which is checked too.
const CasEndommage cas_endommages[] = {
    {"vide", [](QByteArray) { return QByteArray(); }, es_lecture_au_dela_fin},
    {"1111 octets", [](QByteArray o) { return o.left(F1 - 1); }, es_lecture_au_dela_fin},
    {"fiche partielle", [](QByteArray o) { return o.left(F2 + 500); }, es_lecture_au_dela_fin},
    {"un octet de trop", [](QByteArray o) { return o + '\0'; }, es_lecture_au_dela_fin},
    {"12 fiches", [](QByteArray o) { return o + o + o + o.left(F2 + F1); }, es_format_invalide},
    {"13 fiches", [](QByteArray o) { return o + o + o + o + o.left(F1); }, es_format_invalide},
    {"localisation de 2", [](QByteArray o) { return poser(o, F1 + 0, "02"); }, es_format_invalide},
    {"dequoi de 41", [](QByteArray o) { return poser(o, F1 + 2, "29"); }, es_format_invalide},
    {"surquoi de 41", [](QByteArray o) { return poser(o, F2 + 43, "29"); }, es_format_invalide},
    {"pointr de 2", [](QByteArray o) { return poser(o, 84, "02"); }, es_format_invalide},
    {"texte de 41", [](QByteArray o) { return poser(o, F1 + 86 + 52 * 5, "29"); }, es_format_invalide},
    {"texte de 255", [](QByteArray o) { return poser(o, F2 + 86 + 52 * 17, "FF"); }, es_format_invalide},
    {"commentaire de 83", [](QByteArray o) { return poser(o, F2 + 1022, "53"); }, es_format_invalide},
    {"valeur infinie", [](QByteArray o) { return poser(o, F2 + 440, "00 00 00 00 00 00 00 80 FF 7F"); },
     es_format_invalide},
    {"valeur NaN", [](QByteArray o) { return poser(o, 128, "00 00 00 00 00 00 00 C0 FF FF"); },
     es_format_invalide},
    {"valeur non normalisee",
     [](QByteArray o) { return poser(o, F1 + 86 + 52 * 12 + 42, "00 00 00 00 00 00 00 40 FF 3F"); },
     es_format_invalide},
};

class FichiersEndommages : public Fichiers, public ::testing::WithParamInterface<CasEndommage> {};

// The codec refuses the damaged bytes whole; the open command's refusal of
// such a file, with its message, is tested through the window.
TEST_P(FichiersEndommages, DecodageRefuse)
{
    remplir_etude(2);
    const QByteArray abime = GetParam().abimer(encoder_etude());
    // The tables now differ from the encoded study in their count, 5 against 2, and in the N and
    // phiM values of slot 2, so loading the damaged bytes would show in the comparison.
    remplir_etude(5);
    const Etude avant = Etude::actuelle();
    std::vector<TFicheAction> fiches(1);
    EXPECT_FALSE(decoder_etude(abime, fiches));
    EXPECT_TRUE(Etude::actuelle() == avant);
}

TEST_P(FichiersEndommages, LireMemoLeveSansRienChanger)
{
    remplir_etude(2);
    ecrire_memo();
    const QByteArray abime = GetParam().abimer(contenu(QStringLiteral("memo")));
    remplir_etude(5);
    const Etude avant = Etude::actuelle();
    ecrire_octets(QStringLiteral("memo"), abime);
    // A try block and not EXPECT_THROW, because the code and the file name carried by the
    // exception are checked. ADD_FAILURE covers the case where nothing is thrown.
    try {
        lire_memo();
        ADD_FAILURE() << "no error";
    } catch (const ErreurES &e) {
        EXPECT_EQ(e.code, GetParam().code_memo);
        EXPECT_EQ(e.fichier, QStringLiteral("memo"));
    }
    EXPECT_TRUE(Etude::actuelle() == avant);
}

INSTANTIATE_TEST_SUITE_P(Refus, FichiersEndommages, ::testing::ValuesIn(cas_endommages),
                         [](const auto &info) {
                             // gtest accepts only letters, digits and underscores in a test name,
                             // so "1111 octets" becomes "1111_octets". Names must stay distinct
                             // after this replacement. The cast keeps isalnum from getting a
                             // negative char, which is undefined.
                             std::string n;
                             for (const char *c = info.param.nom; *c; ++c)
                                 n += std::isalnum(std::uint8_t(*c)) ? *c : '_';
                             return n;
                         });

TEST_F(Fichiers, FichierIllisible)
{
    remplir_etude(3);
    ecrire_memo();
    const Etude avant = Etude::actuelle();
    const QByteArray memo = contenu(QStringLiteral("memo"));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("dossier.dat")));
    // Opening a pipe for reading normally blocks until a writer appears, so a reader that opened
    // it before checking the kind of file could hang the test here.
    ASSERT_EQ(::mkfifo("tube.dat", 0600), 0);
    const struct {
        const char *nom;
        int code;
    } cas[] = {
        {"absent.dat", es_fichier_introuvable},
        {"nulle_part/absent.dat", es_chemin_introuvable},
        {"dossier.dat", es_acces_refuse},   // not a regular file: refused at once
        {"tube.dat", es_acces_refuse},      // a pipe nobody writes to, never waited for
        {"/dev/zero", es_acces_refuse},     // a device, never read
    };
    for (const auto &c : cas) {
        // Calls the reader directly and not through lire(), so this checks that reading by itself
        // leaves the tables and memo alone.
        const EtudeLue e = lire_fichier_etude(QString::fromUtf8(c.nom));
        EXPECT_EQ(e.resultat, fichier_illisible) << c.nom;
        EXPECT_EQ(e.code, c.code) << c.nom;
        EXPECT_TRUE(Etude::actuelle() == avant) << c.nom;
        EXPECT_EQ(contenu(QStringLiteral("memo")), memo);
    }
}

TEST_F(Fichiers, OnzeFichesSontAcceptees)
{
    // The maximum of ten actions plus the header makes eleven records, the largest file accepted.
    // The "12 fiches" case above is the first size refused.
    remplir_etude(nb_actions_maxi);
    sauver_copie();
    EXPECT_EQ(contenu(QStringLiteral("sauver.dat")).size(), 11 * taille_fiche_action);
    nb_actions = 0;
    EXPECT_EQ(lire(QStringLiteral("sauver.dat")), lecture_reussie);
    EXPECT_EQ(nb_actions, nb_actions_maxi);
}

TEST_F(Fichiers, LireMemoAbsentLeve)
{
    try {
        lire_memo();
        ADD_FAILURE() << "no error";
    } catch (const ErreurES &e) {
        EXPECT_EQ(e.code, es_fichier_introuvable);
    }
}

// ---- writers that fail ----

TEST_F(Fichiers, EcrituresQuiEchouentLevent)
{
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("rep.dat")));
    // The link is made where /dev/full exists. Elsewhere plein is false and the loop skips that
    // case, so the test still runs on such systems.
    const bool plein = QFile::exists(QStringLiteral("/dev/full"))
                       && QFile::link(QStringLiteral("/dev/full"), QStringLiteral("plein.dat"));
    remplir_etude(2);
    const struct {
        const char *nom;
        int code;
    } cas[] = {
        {"absent/x", es_chemin_introuvable},
        {"rep", es_acces_refuse},          // "rep.dat" is a directory
        {"plein.dat", es_acces_refuse},    // a device: refused, never written into
    };
    for (const auto &c : cas) {
        if (!plein && QLatin1String(c.nom) == QLatin1String("plein.dat"))
            continue;
        QString nom = QString::fromUtf8(c.nom);
        try {
            enregistrer_etude(nom);
            ADD_FAILURE() << c.nom;
        } catch (const ErreurES &e) {
            EXPECT_EQ(e.code, c.code) << c.nom;
            // nom is read after the call, when it holds the completed name: for "rep" the
            // exception names "rep.dat", the path that was refused.
            EXPECT_EQ(e.fichier, nom);
            EXPECT_FALSE(e.message().isEmpty());
        }
    }
    // A folder with the name of the working file makes it impossible to open for writing, so both
    // memo writers have to throw.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("memo")));
    EXPECT_THROW(ecrire_memo(), ErreurES);
    EXPECT_THROW(creer_memo(), ErreurES);
}

// ---- the single-action writers ----

ChampsEditeur champs_editeur()
{
    // Besides returning the fields, this sets the global saisie_ variables, from which the writers
    // take the values. It must therefore run before the writer, as it does when passed directly as
    // its argument. The texts do not match these values: x has 1.5 whatever its text says.
    ChampsEditeur c;
    c.localisation = QStringLiteral("AB");   // only the first character is kept
    c.dequoi = QStringLiteral("Bâti ").leftJustified(45, QChar(u'œ'));
    c.surquoi = QStringLiteral("Arbre €");
    c.pointr = QStringLiteral("C");
    for (TGrandeur g : ordre_fiche)
        c.textes[g] = QStringLiteral("%1,5").arg(int(g));
    // Put there to show that this text is not copied: verifier_emplacement_editeur expects the
    // slot's own to be empty.
    c.textes[grInutilisee] = QStringLiteral("jamais");
    c.textes[grY] = QStringLiteral("YC");
    c.textes[grN] = QStringLiteral("NC");
    c.textes[grL] = QStringLiteral("-12");
    c.commentaire = QString(90, QChar(u'é'));
    saisie_x = 1.5L;
    saisie_y = -2.25L;
    saisie_X = 1e-7L;
    saisie_phiM = 359.99L;
    return c;
}

void verifier_emplacement_editeur(int s)
{
    EXPECT_EQ(lettre_localisation[s], QStringLiteral("A"));
    EXPECT_EQ(nom_dequoi[s], QStringLiteral("Bâti ").leftJustified(40, QChar(u'œ')));
    EXPECT_EQ(nom_surquoi[s], QStringLiteral("Arbre €"));
    EXPECT_EQ(lettre_point_reduction[s], QStringLiteral("C"));
    EXPECT_EQ(commentaire_action[s], QString(82, QChar(u'é')));
    EXPECT_EQ(textes_action[s][grY], QStringLiteral("YC"));
    EXPECT_EQ(textes_action[s][grz], QStringLiteral("2,5"));
    // Reads the saisie_ variables again, so they must not change between the call to the writer
    // and this check.
    for (TGrandeur g : ordre_fiche)
        EXPECT_EQ(valeurs_action[s][g], *variable_saisie(g)) << g;
    EXPECT_EQ(textes_action[s][grInutilisee], QString());
    // In the order X Y Z L M N: "YC" and "NC" are unknown, "-12" for L is not. Unlike the
    // whole-study writers, the single-action writers also update the flags in memory.
    const bool attendu[6] = {false, true, false, false, false, true};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ((*drapeaux[i])[s], attendu[i]) << i;
}

TEST_F(Fichiers, AjouterUneAction)
{
    remplir_etude(2);
    // The memo must already hold the two actions. The new one then goes to record 3, at three
    // times the record size, which makes four records with the header.
    ecrire_memo();
    const ChampsEditeur c = champs_editeur();
    ASSERT_TRUE(ajouter_action(c));
    EXPECT_EQ(nb_actions, 3);
    verifier_emplacement_editeur(3);
    const QByteArray memo = contenu(QStringLiteral("memo"));
    ASSERT_EQ(memo.size(), 4 * taille_fiche_action);
    EXPECT_EQ(en_hex(memo.mid(3 * taille_fiche_action)), en_hex(encoder_emplacement(3)));
    EXPECT_EQ(en_hex(memo.mid(3 * taille_fiche_action + 1105, 6)), "00 01 00 00 00 01");
}

TEST_F(Fichiers, PasDeOnziemeAction)
{
    remplir_etude(nb_actions_maxi);
    ecrire_memo();
    const Etude avant = Etude::actuelle();
    const QByteArray memo = contenu(QStringLiteral("memo"));
    // champs_editeur() changes the saisie_ variables, but they are not part of Etude, so the
    // snapshot taken before it remains a fair comparison.
    EXPECT_FALSE(ajouter_action(champs_editeur()));
    EXPECT_TRUE(Etude::actuelle() == avant);
    EXPECT_EQ(contenu(QStringLiteral("memo")), memo);
}

TEST_F(Fichiers, RemplacerUneAction)
{
    remplir_etude(3);
    ecrire_memo();
    const QByteArray memo = contenu(QStringLiteral("memo"));
    // The global that tells remplacer_action which slot to overwrite. The checks below cut memo in
    // three: the header and action 1 unchanged, record 2 rewritten, action 3 unchanged.
    action_choisie = 2;
    ASSERT_TRUE(remplacer_action(champs_editeur()));
    EXPECT_EQ(nb_actions, 3);
    verifier_emplacement_editeur(2);
    const QByteArray apres = contenu(QStringLiteral("memo"));
    ASSERT_EQ(apres.size(), memo.size());
    EXPECT_EQ(apres.left(F2), memo.left(F2));
    EXPECT_EQ(en_hex(apres.mid(F2, F1)), en_hex(encoder_emplacement(2)));
    EXPECT_EQ(apres.mid(3 * F1), memo.mid(3 * F1));
}

TEST_F(Fichiers, RemplacerHorsDesActionsRefuse)
{
    remplir_etude(3);
    ecrire_memo();
    const Etude avant = Etude::actuelle();
    const QByteArray memo = contenu(QStringLiteral("memo"));
    // With three actions the valid choices are 1 to 3. 0 is the header's slot, 4 is just past the
    // last action, and 11 and 12 are slots of the tables that cannot hold an action of the study.
    for (int k : {0, -1, 4, 11, 12}) {
        action_choisie = k;
        EXPECT_FALSE(remplacer_action(champs_editeur())) << k;
        EXPECT_TRUE(Etude::actuelle() == avant) << k;
        EXPECT_EQ(contenu(QStringLiteral("memo")), memo) << k;
    }
}

} // namespace
