// The key filters alone: the verdict on the text as it would be after the key,
// at the caret and over the selection, and the same test for a paste.
#include "editor/Unit2_filtres.h"

#include <gtest/gtest.h>

namespace {

struct CasCurseur {
    GenreFiltre genre;
    int limite;
    const char *texte;
    int curseur;
    int debut_selection;
    int longueur_selection;
    char touche;
    bool acceptee;
    const char *apres;
    bool trop_long;
};

class FiltreAuCurseur : public ::testing::TestWithParam<CasCurseur> {};

TEST_P(FiltreAuCurseur, JugeLeTexteApresLaTouche)
{
    const CasCurseur &c = GetParam();
    ChampFiltre champ{QString::fromUtf8(c.texte), c.curseur, c.debut_selection, c.longueur_selection};
    const ReponseFiltre r = filtrer_touche(c.genre, c.limite, champ, QChar(c.touche));
    EXPECT_EQ(r.acceptee, c.acceptee);
    EXPECT_EQ(r.texte_apres, QString::fromUtf8(c.apres));
    EXPECT_EQ(r.trop_long, c.trop_long);
}

const GenreFiltre S = GenreFiltre::nombre_signe;
const GenreFiltre U = GenreFiltre::nombre_non_signe;
const GenreFiltre T = GenreFiltre::texte;

INSTANTIATE_TEST_SUITE_P(Cas, FiltreAuCurseur, ::testing::Values(
    // a digit before the sign, a comma before the sign or at the start
    CasCurseur{S, 12, "-5", 0, -1, 0, '3', false, "-5", false},
    CasCurseur{S, 12, "-5", 0, -1, 0, ',', false, "-5", false},
    CasCurseur{S, 12, "-5", 1, -1, 0, ',', false, "-5", false},
    CasCurseur{S, 12, "12", 0, -1, 0, '.', false, "12", false},
    CasCurseur{S, 12, "12", 1, -1, 0, '.', true, "1,2", false},
    CasCurseur{S, 12, "1,5", 1, -1, 0, ',', false, "1,5", false},
    // the sign restarts the number wherever the caret is
    CasCurseur{S, 12, "35", 1, -1, 0, '-', true, "-", false},
    CasCurseur{U, 8, "35", 1, -1, 0, '-', false, "35", false},
    // a digit over a selection replaces it
    CasCurseur{S, 12, "12,5", 0, 0, 4, '7', true, "7", false},
    CasCurseur{S, 12, "12,5", 0, 0, 4, ',', false, "12,5", false},
    CasCurseur{S, 12, "0", 0, 0, 1, '0', true, "0", false},
    CasCurseur{S, 12, "0", 1, -1, 0, '0', false, "0", false},
    CasCurseur{S, 12, "5", 0, -1, 0, '0', true, "05", false},
    // a full field: a selection makes room, Enter does not
    CasCurseur{S, 12, "123456789012", 12, -1, 0, '1', false, "123456789012", true},
    CasCurseur{S, 12, "123456789012", 0, 0, 12, '1', true, "1", false},
    CasCurseur{S, 12, "123456789012", 0, 0, 12, '\r', false, "123456789012", true},
    // texts: Backspace shortens a text that is not full, control characters are no text
    CasCurseur{T, 12, "abcdefghijkl", 12, -1, 0, '\b', false, "abcdefghijkl", true},
    CasCurseur{T, 12, "abcdefghijk", 11, -1, 0, '\b', true, "abcdefghij", false},
    CasCurseur{T, 12, "abcdefghijkl", 12, -1, 0, 'm', false, "abcdefghijkl", true},
    CasCurseur{T, 12, "abc", 3, -1, 0, char(1), false, "abc", false},
    CasCurseur{T, 12, "abc", 1, -1, 0, 'X', true, "aXbc", false}));

struct CasCollage {
    GenreFiltre genre;
    int limite;
    const char *texte;
    int curseur;
    const char *colle;
    bool acceptee;
    const char *insere;
};

class Collage : public ::testing::TestWithParam<CasCollage> {};

TEST_P(Collage, PasseLeMemeTest)
{
    const CasCollage &c = GetParam();
    ChampFiltre champ{QString::fromUtf8(c.texte), c.curseur, -1, 0};
    QString insere;
    EXPECT_EQ(collage_accepte(c.genre, c.limite, champ, QString::fromUtf8(c.colle), &insere),
              c.acceptee);
    if (c.acceptee) {
        EXPECT_EQ(insere, QString::fromUtf8(c.insere));
    }
}

INSTANTIATE_TEST_SUITE_P(Cas, Collage, ::testing::Values(
    CasCollage{S, 12, "", 0, "-12.5", true, "-12,5"},
    CasCollage{S, 12, "", 0, "1e5", false, ""},
    CasCollage{S, 12, "-5", 0, "3", false, ""},
    CasCollage{U, 8, "", 0, "-3", false, ""},
    CasCollage{S, 12, "12", 2, "34567890123", false, ""},
    CasCollage{S, 12, "", 0, "nan", false, ""},
    CasCollage{GenreFiltre::lettre, 1, "A", 1, "b", true, "B"},
    CasCollage{GenreFiltre::lettre, 1, "", 0, "y", false, ""},
    CasCollage{GenreFiltre::lettre, 1, "", 0, "AB", false, ""},
    CasCollage{T, 12, "abc", 3, "defghijkl", true, "defghijkl"},
    CasCollage{T, 12, "abc", 3, "defghijklm", false, ""},
    CasCollage{T, 12, "", 0, "ΩAB", false, ""},
    CasCollage{T, 12, "", 0, "œ € é", true, "œ € é"}));

} // namespace
