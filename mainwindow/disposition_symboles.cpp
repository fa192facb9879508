/*
 * Splits the packed Hint strings of the two symbols into separate texts, then works out where the
 * matrix symbol writes its own, without painting anything. The result of lire_contenu_composantes
 * is what disposer_composantes takes; it returns texts with pixel positions and colours, and the
 * glyph widths reach it through the avance callback. The functions keep no state between calls.
 */
#include "disposition_symboles.h"

#include "study/composantes.h"

#include <algorithm>

namespace {

constexpr int longueur_solide = 40;
constexpr int X0 = 10;
constexpr int Y0 = 5;

// Position (from 1) of the comma, or the length when there is none.
int position_virgule(const QString &t)
{
    const int i = t.indexOf(u',');
    return i < 0 ? int(t.size()) : i + 1;
}

bool a_virgule(const QString &t)
{
    // A comma in last place counts as none: "12," gives position 3 for a length of 3.
    return position_virgule(t) < t.size();
}

// How many pixels the characters before the comma (the whole text when it has
// none) fall short of six per character.
int correction(const QString &t, const AvanceTexte &avance)
{
    const int c = position_virgule(t);
    const QString avant = a_virgule(t) ? t.left(c - 1) : t;
    return 6 * int(avant.size()) - avance(avant);
}

bool chiffre_ou_signe(QChar ch)
{
    return (ch >= u'0' && ch <= u'9') || ch == u'+' || ch == u',' || ch == u'-' || ch == u'.';
}

} // namespace

QString texte_dessine(const QString &texte)
{
    QString t = texte;
    return t.replace(u'-', QChar(0x2212));
}

ContenuBilan lire_contenu_bilan(const QString &hint, int tag)
{
    ContenuBilan c;
    c.lettre = hint.left(1);
    if (tag >= 3 && hint.size() > 2)
        c.de = hint.mid(2, tag - 2).left(longueur_solide);
    // A Tag below 2 still skips the two letters. For "ABsolpoutre" and Tag 5, de is "sol" and sur
    // is "poutre".
    const int debut_sur = std::max(tag, 2);
    if (debut_sur < hint.size())
        c.sur = hint.mid(debut_sur).left(longueur_solide);
    return c;
}

ContenuComposantes lire_contenu_composantes(const QString &hint)
{
    ContenuComposantes c;
    if (hint.isEmpty())
        return c;
    c.lettre = hint.right(1);
    const QString corps = hint.chopped(1);
    qsizetype pos = 0;
    // A Hint with too few slashes leaves the later texts empty: "4/5A" gives X "4", Y "5" and the
    // letter A.
    for (int i = 0; i < 5; ++i) {
        if (pos >= corps.size())
            return c;
        const qsizetype barre = corps.indexOf(u'/', pos);
        if (barre < 0) {
            c.textes[i] = corps.mid(pos);
            return c;
        }
        c.textes[i] = corps.mid(pos, barre - pos);
        pos = barre + 1;
    }
    // Whatever follows the fifth "/" is N, a stray "/" included.
    c.textes[5] = corps.mid(pos);
    return c;
}

std::vector<TexteSymbole> disposer_composantes(const ContenuComposantes &contenu, int tag,
                                               const AvanceTexte &avance)
{
    const auto &t = contenu.textes;
    auto inconnue = [&](int i) { return texte_inconnu(t[i], TGrandeur(grX + i)); };
    int cR = 0, cM = 0, lR = 0;
    for (int i = 0; i < 3; ++i) {
        cR = std::max(cR, position_virgule(t[i]));
        cM = std::max(cM, position_virgule(t[i + 3]));
        lR = std::max(lR, int(t[i].size()));
    }
    std::vector<TexteSymbole> sortie;

    // Resultant column.
    int u = (inconnue(0) || inconnue(1) || inconnue(2)) ? 4 : 0;
    if (position_virgule(t[0]) == cR && position_virgule(t[1]) == cR && position_virgule(t[2]) == cR)
        u += 6;
    for (int i = 0; i < 3; ++i) {
        if (t[i].isEmpty())
            continue;
        const int c = position_virgule(t[i]);
        const int f = (inconnue(i) || !a_virgule(t[i])) ? 1 : 0;
        // With "12,5", "3,25" and "100", cR is 3 and u is 0. The first two commas land at x = 32,
        // and f moves "100" one character left so that it ends at 32 too.
        const int x = X0 + 10 + u + correction(t[i], avance) + 6 * (cR - c - f);
        sortie.push_back({t[i], x, Y0 + 15 * i, inconnue(i) ? couleur_inconnue : couleur_connue});
    }

    // Moment column.
    const bool moment_inconnu = inconnue(3) || inconnue(4) || inconnue(5);
    for (int i = 3; i < 6; ++i) {
        if (t[i].isEmpty())
            continue;
        const int c = position_virgule(t[i]);
        const int y = Y0 + 15 * (i - 3);
        if (tag == 11) {
            // The moved action's moment may be an expression: one character at a
            // time, so that its letters stand out in red.
            for (int k = 0; k < t[i].size(); ++k) {
                // Digits are told by the ASCII hyphen, so the texts must not have gone through
                // texte_dessine first: its wider minus would come out red.
                const QChar ch = t[i][k];
                const int x = X0 + 6 * lR + 30 + 7 * k + 6 * (cM - c);
                sortie.push_back({QString(ch), x, y, chiffre_ou_signe(ch) ? couleur_connue : couleur_inconnue});
            }
            continue;
        }
        const int f = inconnue(i) ? 1 : 0;
        // A single unknown moves the whole moment column to +4, which also replaces the -4 of the
        // known integers.
        int v = (!a_virgule(t[i]) && !inconnue(i)) ? -4 : 0;
        if (moment_inconnu)
            v = 4;
        const int x = X0 + 25 + correction(t[i], avance) + v + 6 * lR + 6 * (cM - c - f);
        sortie.push_back({t[i], x, y, inconnue(i) ? couleur_inconnue : couleur_connue});
    }
    return sortie;
}
