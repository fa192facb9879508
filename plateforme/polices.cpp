/*
 * Builds Qt fonts sized in pixels from descriptions in points: the overload taking a name does the
 * work, and the one taking a TPolice calls it, then lets a nonzero Height, of either sign, replace
 * the size.
 */
#include "polices.h"

int pixels_de_points(int points)
{
    // Round half away from zero, as the platform's own multiply-divide.
    const int n = points * 96;
    // Adding 36, half of 72, rounds to the nearest: 10 points give 996 / 72 = 13. Negatives are
    // mirrored because integer division truncates toward zero.
    return n >= 0 ? (n + 36) / 72 : -((-n + 36) / 72);
}

QFont qpolice(const QString &nom, int taille_points, int style)
{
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
    // Qt refuses a pixel size of 0 or less, hence the floor of 1.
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

QFont qpolice(const TPolice &p)
{
    QFont f = qpolice(p.Name, p.Size, p.Style);
    if (p.Height != 0)
        f.setPixelSize(qMax(1, p.Height < 0 ? -p.Height : p.Height));
    return f;
}
