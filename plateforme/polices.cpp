/*
 * Turns a font name, point size and style bits into a QFont, building each distinct combination
 * once and keeping it in a list for the life of the program. The TPolice overload goes through
 * that same list, then applies a pixel height to its own copy.
 */
#include "polices.h"

#include <vector>

int pixels_de_points(int points)
{
    // Round half away from zero, as the platform's own multiply-divide.
    const int n = points * 96;
    // Adding half the divisor before the truncating division rounds to nearest: 8 points give 768,
    // then 804 / 72 = 11 pixels, and -8 gives -11.
    return n >= 0 ? (n + 36) / 72 : -((-n + 36) / 72);
}

static QFont construire_police(const QString &nom, int taille_points, int style)
{
    // Matching ignores case and outer blanks; a name not listed goes to Qt exactly as received.
    QString famille = nom;
    const QString n = nom.trimmed().toLower();
    if (n.isEmpty() || n == QLatin1String("arial") || n == QLatin1String("ms sans serif")
        || n == QLatin1String("ms serif") || n == QLatin1String("small fonts")
        || n == QLatin1String("system"))
        famille = QStringLiteral("Liberation Sans");
    else if (n == QLatin1String("times new roman"))
        famille = QStringLiteral("Liberation Serif");
    else if (n == QLatin1String("courier new") || n == QLatin1String("courier"))
        famille = QStringLiteral("Liberation Mono");
    QFont f(famille);
    // Qt refuses a pixel size of zero or less, hence the floor of 1.
    f.setPixelSize(qMax(1, pixels_de_points(taille_points)));
    f.setBold(style & fsBold);
    f.setItalic(style & fsItalic);
    f.setUnderline(style & fsUnderline);
    f.setStrikeOut(style & fsStrikeOut);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setKerning(false);
    return f;
}

QFont qpolice(const QString &nom, int taille_points, int style)
{
    // The drawings ask for a font at every text they write: each one is built
    // once. A program uses a score of them.
    struct Connue {
        QString nom;
        int taille, style;
        QFont police;
    };
    static std::vector<Connue> connues;
    for (const Connue &c : connues)
        if (c.taille == taille_points && c.style == style && c.nom == nom)
            return c.police;
    connues.push_back({nom, taille_points, style, construire_police(nom, taille_points, style)});
    return connues.back().police;
}

QFont qpolice(const TPolice &p)
{
    QFont f = qpolice(p.Name, p.Size, p.Style);
    // The sign of Height is dropped, so -13 and 13 both give 13 pixels. The cached font keeps its
    // size.
    if (p.Height != 0)
        f.setPixelSize(qMax(1, p.Height < 0 ? -p.Height : p.Height));
    return f;
}
