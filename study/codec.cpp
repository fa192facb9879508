/*
 * Turns numbers and texts into fixed-layout bytes and back, using shifts and masks so that the
 * host's byte order plays no part. Texts are put in composed form before they are mapped or cut,
 * so borner and encoder_chaine count characters alike. One table, bloc_80_9f, serves both
 * directions of the character mapping. The decoders that can refuse their input test it before
 * assigning the result.
 */
#include "codec.h"

#include <QList>

#include <cfloat>
#include <cmath>
#include <cstring>

// The significand is copied exactly only when long double carries 64 bits of
// it, as the x87 extended does.
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381,
              "long double must be the 80-bit x87 extended");

namespace {

constexpr int biais_exposant = 16383;
constexpr int exposant_maxi = 0x7FFF;
// A denormal (exponent 0) is significand * 2^-(16382 + 63).
constexpr int echelle_denormal = 16382 + 63;
constexpr std::uint64_t bit_entier = std::uint64_t(1) << 63;

// Windows-1252 differs from Latin-1 on 0x80..0x9F only. The five bytes that it
// leaves undefined map to the C1 code of the same value, as Windows does, so
// that any byte reads back to itself.
constexpr char16_t bloc_80_9f[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The "?" returned for a character without a byte looks the same as a real "?", which is why
// caractere_enregistrable tests that one separately.
char octet_windows1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (int i = 0; i < 32; ++i)
        if (bloc_80_9f[i] == c)
            return char(0x80 + i);
    return '?';
}

} // namespace

void encoder_extended(Extended v, char *octets)
{
    std::uint64_t significande = 0;
    // signbit also sees the sign of minus zero, which a comparison with 0 would lose.
    std::uint16_t signe_exposant = std::signbit(v) ? 0x8000 : 0;
    if (std::isnan(v)) {
        significande = bit_entier | (bit_entier >> 1);
        signe_exposant |= exposant_maxi;
    } else if (std::isinf(v)) {
        significande = bit_entier;
        signe_exposant |= exposant_maxi;
    } else if (v != 0) {
        int e = 0;
        const Extended m = std::frexp(std::fabs(v), &e);   // |v| = m 2^e, m in [0.5, 1)
        // frexp gives m in [0.5, 1) but the format counts from [1, 2), hence e - 1. For 1.0, m =
        // 0.5 and e = 1, so the field is 16383 and the significand is bit 63 alone.
        const int exposant = e - 1 + biais_exposant;
        if (exposant >= 1) {
            // m has at most 64 significant bits, so the product is a whole number from 2^63 up to
            // below 2^64: nothing is dropped and the integer bit is set.
            significande = std::uint64_t(std::ldexp(m, 64));
            signe_exposant |= std::uint16_t(exposant);
        } else {
            // Below 2^-16382 the exponent field stays 0, and the scaled value is under 2^63, so
            // the integer bit stays clear.
            significande = std::uint64_t(std::ldexp(std::fabs(v), echelle_denormal));
        }
    }
    for (int i = 0; i < 8; ++i)
        octets[i] = char((significande >> (8 * i)) & 0xFF);
    octets[8] = char(signe_exposant & 0xFF);
    octets[9] = char(signe_exposant >> 8);
}

bool decoder_extended(const char *octets, Extended &v)
{
    std::uint64_t significande = 0;
    // The cast to an unsigned byte keeps a char of 0x80 or more from spreading its sign over the
    // higher bits.
    for (int i = 7; i >= 0; --i)
        significande = (significande << 8) | std::uint8_t(octets[i]);
    const std::uint16_t signe_exposant =
        std::uint16_t(std::uint8_t(octets[8]) | (std::uint8_t(octets[9]) << 8));
    const int exposant = signe_exposant & exposant_maxi;
    if (exposant == exposant_maxi)
        return false;
    if (exposant != 0 && !(significande & bit_entier))
        return false;
    // Exponent 0 (denormal, or pseudo-denormal with the integer bit) has the
    // scale of exponent 1.
    const int echelle = exposant == 0 ? -echelle_denormal : exposant - biais_exposant - 63;
    const Extended r = std::ldexp(Extended(significande), echelle);
    v = (signe_exposant & 0x8000) ? -r : r;
    return true;
}

QByteArray vers_windows1252(const QString &texte)
{
    QByteArray octets;
    // Composing first lets "e" plus a combining acute become the single byte 0xE9; going through
    // UCS-4 makes a surrogate pair one "?" instead of two.
    for (char32_t c : texte.normalized(QString::NormalizationForm_C).toUcs4())
        octets.append(octet_windows1252(c));
    return octets;
}

bool caractere_enregistrable(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || c.isSurrogate())
        return false;
    return u == u'?' || octet_windows1252(u) != '?';
}

QString depuis_windows1252(const char *octets, int taille)
{
    QString texte;
    texte.reserve(taille);
    for (int i = 0; i < taille; ++i) {
        const std::uint8_t o = std::uint8_t(octets[i]);
        texte.append(o >= 0x80 && o <= 0x9F ? QChar(bloc_80_9f[o - 0x80]) : QChar(o));
    }
    return texte;
}

QString borner(const QString &texte, int bornes)
{
    const QString t = texte.normalized(QString::NormalizationForm_C);
    int i = 0;
    // A surrogate pair counts as one character and is never split, matching the single byte it
    // takes when stored.
    for (int n = 0; n < bornes && i < t.size(); ++n)
        i += (t.at(i).isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate()) ? 2 : 1;
    return t.left(i);
}

void encoder_chaine(const QString &texte, int bornes, char *octets)
{
    // The buffer needs bornes + 1 bytes, and bornes must not exceed 255 for the length to fit its
    // byte. With bornes = 5, "Bonjour" is stored as 5 then "Bonjo".
    const QByteArray c = vers_windows1252(texte).left(bornes);
    std::memset(octets, 0, std::size_t(bornes) + 1);
    octets[0] = char(c.size());
    std::memcpy(octets + 1, c.constData(), std::size_t(c.size()));
}

bool decoder_chaine(const char *octets, int bornes, QString &texte)
{
    const int longueur = std::uint8_t(octets[0]);
    if (longueur > bornes)
        return false;
    texte = depuis_windows1252(octets + 1, longueur);
    return true;
}

void encoder_entier32(std::int32_t v, char *octets)
{
    const std::uint32_t u = std::uint32_t(v);
    for (int i = 0; i < 4; ++i)
        octets[i] = char((u >> (8 * i)) & 0xFF);
}

std::int32_t decoder_entier32(const char *octets)
{
    std::uint32_t u = 0;
    for (int i = 3; i >= 0; --i)
        u = (u << 8) | std::uint8_t(octets[i]);
    return std::int32_t(u);
}
