// The symbol controls: what they read from Hint and Tag, where the matrix
// symbol writes its texts, and what they draw.
#include "mainwindow/disposition_symboles.h"

#include <gtest/gtest.h>

namespace {

// The advances the layout was first made for: six pixels a character, the
// digit 1 one pixel narrower, the minus sign two.
int avance_systeme(const QString &t)
{
    int n = 0;
    for (QChar c : t)
        n += c == u'1' ? 5 : c == u'-' ? 4 : 6;
    return n;
}

// A font where every digit has the same advance and the comma is narrow.
int avance_chiffres_egaux(const QString &t)
{
    int n = 0;
    for (QChar c : t)
        n += c == u'-' ? 4 : c == u',' ? 3 : c.isLetter() ? 7 : 6;
    return n;
}

const TexteSymbole *trouver(const std::vector<TexteSymbole> &v, const QString &t)
{
    for (const auto &e : v)
        if (e.texte == t)
            return &e;
    return nullptr;
}

} // namespace

struct CasBilan {
    const char *hint;
    int tag;
    const char *lettre, *de, *sur;
};

class LectureBilan : public ::testing::TestWithParam<CasBilan> {};

TEST_P(LectureBilan, LettreEtSolides)
{
    const CasBilan &c = GetParam();
    const ContenuBilan b = lire_contenu_bilan(QString::fromUtf8(c.hint), c.tag);
    EXPECT_EQ(b.lettre, QString::fromUtf8(c.lettre));
    EXPECT_EQ(b.de, QString::fromUtf8(c.de));
    EXPECT_EQ(b.sur, QString::fromUtf8(c.sur));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LectureBilan,
    ::testing::Values(CasBilan{"ABsolpoutre", 5, "A", "sol", "poutre"},
                      CasBilan{"ABpoutre", 2, "A", "", "poutre"},     // no acting solid
                      CasBilan{"AB", 2, "A", "", ""},
                      CasBilan{"", 0, "", "", ""},                    // empty Hint
                      CasBilan{"ABsol", 40, "A", "sol", ""},          // Tag beyond the text
                      CasBilan{"ABsol", 0, "A", "", "sol"},           // Tag too small
                      CasBilan{"ABcâble", -3, "A", "", "câble"}));

TEST(LectureComposantes, SixTextesEtLettre)
{
    const ContenuComposantes c = lire_contenu_composantes(QStringLiteral("12,5/XA/0/LA/-3/7,25A"));
    const std::array<QString, 6> attendu = {"12,5", "XA", "0", "LA", "-3", "7,25"};
    EXPECT_EQ(c.textes, attendu);
    EXPECT_EQ(c.lettre, QStringLiteral("A"));
}

TEST(LectureComposantes, HintsMalFormes)
{
    // Fewer texts than six: the missing ones are empty.
    ContenuComposantes c = lire_contenu_composantes(QStringLiteral("1/2B"));
    EXPECT_EQ(c.textes[0], QStringLiteral("1"));
    EXPECT_EQ(c.textes[1], QStringLiteral("2"));
    EXPECT_TRUE(c.textes[5].isEmpty());
    EXPECT_EQ(c.lettre, QStringLiteral("B"));
    // A "/" inside a text goes to N.
    c = lire_contenu_composantes(QStringLiteral("1/2/3/4/5/6/7C"));
    EXPECT_EQ(c.textes[5], QStringLiteral("6/7"));
    c = lire_contenu_composantes(QString());
    EXPECT_TRUE(c.lettre.isEmpty());
    c = lire_contenu_composantes(QStringLiteral("/"));
    EXPECT_EQ(c.lettre, QStringLiteral("/"));
    EXPECT_TRUE(c.textes[0].isEmpty());
}

// With the advances the layout was made for, the positions are those of the
// drawing rule as it is written: q counts the 1s and two per minus sign.
TEST(DispositionComposantes, RegleEcriteAvecLesAvancesDOrigine)
{
    ContenuComposantes c;
    c.textes = {"12,5", "-100", "ZA", "0", "1,25", "-7"};
    c.lettre = "A";
    const auto v = disposer_composantes(c, 1, avance_systeme);
    // cR = 4 (-100), u = 4 (ZA unknown), c(X) = 3, c(Y) = 4, c(Z) = 2.
    EXPECT_EQ(trouver(v, "12,5")->x, 10 + 10 + 4 + 1 + 6 * (4 - 3 - 0));
    EXPECT_EQ(trouver(v, "-100")->x, 10 + 10 + 4 + 3 + 6 * (4 - 4 - 1));
    EXPECT_EQ(trouver(v, "ZA")->x, 10 + 10 + 4 + 0 + 6 * (4 - 2 - 1));
    // Moment column: lR = 4, cM = 2; no unknown among L, M, N.
    EXPECT_EQ(trouver(v, "0")->x, 10 + 25 + 0 - 4 + 24 + 6 * (2 - 1 - 0));
    EXPECT_EQ(trouver(v, "1,25")->x, 10 + 25 + 1 + 0 + 24 + 6 * (2 - 2 - 0));
    // The minus sign counts two pixels here too, so that the column lines up.
    EXPECT_EQ(trouver(v, "-7")->x, 10 + 25 + 2 - 4 + 24 + 6 * (2 - 2 - 0));
    EXPECT_EQ(trouver(v, "12,5")->y, 5);
    EXPECT_EQ(trouver(v, "-100")->y, 20);
    EXPECT_EQ(trouver(v, "ZA")->y, 35);
    EXPECT_EQ(trouver(v, "ZA")->couleur, couleur_inconnue);
    EXPECT_EQ(trouver(v, "12,5")->couleur, couleur_connue);
}

// Whatever the font, the commas of a column fall at one x, and a number
// without a comma ends where the commas begin.
TEST(DispositionComposantes, VirgulesAlignees)
{
    for (const AvanceTexte &avance : {AvanceTexte(avance_systeme), AvanceTexte(avance_chiffres_egaux)}) {
        ContenuComposantes c;
        c.textes = {"1,5", "-111,25", "1000", "-0,5", "12,125", "1"};
        c.lettre = "B";
        const auto v = disposer_composantes(c, 2, avance);
        auto virgule = [&](const QString &t) {
            const TexteSymbole *e = trouver(v, t);
            return e->x + avance(t.left(t.indexOf(u',')));
        };
        EXPECT_EQ(virgule("1,5"), virgule("-111,25"));
        EXPECT_EQ(trouver(v, "1000")->x + avance("1000"), virgule("1,5"));
        EXPECT_EQ(virgule("-0,5"), virgule("12,125"));
    }
}

TEST(DispositionComposantes, ColonnesEgalesDecaleesDeSix)
{
    ContenuComposantes c;
    c.textes = {"1,5", "2,5", "3,5", "0", "0", "0"};
    const auto v = disposer_composantes(c, 1, avance_systeme);
    EXPECT_EQ(v[0].x, 10 + 10 + 6 + 1);
    EXPECT_EQ(v[1].x, 10 + 10 + 6);
}

TEST(DispositionComposantes, MomentDeplaceCaractereParCaractere)
{
    ContenuComposantes c;
    c.textes = {"0", "100", "0", "0", "0", "-2XA+5,5"};
    c.lettre = "B";
    const auto v = disposer_composantes(c, 11, avance_systeme);
    std::vector<TexteSymbole> n;
    for (const auto &e : v)
        if (e.y == 35 && e.x > 40)
            n.push_back(e);
    ASSERT_EQ(n.size(), 8u);
    // lR = 3, cM = 7 (the comma of N), c(N) = 7.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(n[k].x, 10 + 18 + 30 + 7 * k);
    EXPECT_EQ(n[0].couleur, couleur_connue);   // -
    EXPECT_EQ(n[2].couleur, couleur_inconnue); // X
    EXPECT_EQ(n[3].couleur, couleur_inconnue); // A
    EXPECT_EQ(n[4].couleur, couleur_connue);   // +
}
