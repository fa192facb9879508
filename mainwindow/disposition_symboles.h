// What the two symbol controls read from their Hint and Tag, and where the
// matrix symbol writes its texts. Kept apart from the painting so that the
// rules can be checked as numbers: every index into a Hint that may come from
// a study file is guarded.
#pragma once

#include "plateforme/couleurs.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

// Compact symbol: Hint = point letter, reduction letter, acting solid,
// receiving solid; Tag = length of the first three.
struct ContenuBilan {
    QString lettre;   // the point of application (empty for an empty Hint)
    QString de;       // the acting solid, at most 40 characters
    QString sur;      // the receiving solid, at most 40 characters
};
ContenuBilan lire_contenu_bilan(const QString &hint, int tag);

// Matrix symbol: Hint = X/Y/Z/L/M/N then the reduction letter.
struct ContenuComposantes {
    std::array<QString, 6> textes;   // X, Y, Z, L, M, N
    QString lettre;
};
ContenuComposantes lire_contenu_composantes(const QString &hint);

// One text of the matrix symbol, placed by its top-left corner.
struct TexteSymbole {
    QString texte;
    int x = 0;
    int y = 0;
    TColor couleur = clBlue;
};

// Pixel advance of a text in the symbols' 8-point font.
using AvanceTexte = std::function<int(const QString &)>;

// The texts of the two columns of a matrix symbol of the given Tag, in the
// control's pixels. Six pixels stand for a character; the narrower glyphs of
// the font are made up from their real advances, so that the commas of a
// column fall at one x whatever the digits.
std::vector<TexteSymbole> disposer_composantes(const ContenuComposantes &contenu, int tag,
                                               const AvanceTexte &avance);

// A number's text as the symbols and the equations draw it: its minus signs
// are the font's own minus sign, a dash as wide as a digit; at 8 points the
// hyphen is a stroke of three pixels that reads as a dot.
QString texte_dessine(const QString &texte);

// Blue for numbers, red for unknowns.
inline constexpr TColor couleur_connue = clBlue;
inline constexpr TColor couleur_inconnue = clRed;
