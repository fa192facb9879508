// Byte codecs of the work files. Expected bytes worked out by hand and with
// python3 (exact fractions, round half to even on the 64-bit significand).
#include "study/codec.h"
#include "tests/support/impression.h"

#include <gtest/gtest.h>
#include <cfloat>
#include <cmath>

namespace {

QByteArray hex(const char *h) { return QByteArray::fromHex(QByteArray(h).replace(' ', "")); }

std::string en_hex(const QByteArray &o) { return o.toHex(' ').toUpper().toStdString(); }

QByteArray extended(Extended v)
{
    QByteArray o(taille_extended, '\0');
    encoder_extended(v, o.data());
    return o;
}

struct CasExtended {
    Extended valeur;
    const char *octets;
};

TEST(CodecExtended, OctetsDesValeurs)
{
    const CasExtended cas[] = {
        {0.0L, "00 00 00 00 00 00 00 00 00 00"},
        {-0.0L, "00 00 00 00 00 00 00 00 00 80"},
        {1.0L, "00 00 00 00 00 00 00 80 FF 3F"},
        {-2.5L, "00 00 00 00 00 00 00 A0 00 C0"},
        {25.0L, "00 00 00 00 00 00 00 C8 03 40"},
        {0.1L, "CD CC CC CC CC CC CC CC FB 3F"},
        {-1e-6L, "B6 69 6C AF 05 BD 37 86 EB BF"},
        {999.99L, "5C 8F C2 F5 28 5C FF F9 08 40"},
        {3.14159265358979323846264338327950288L, "35 C2 68 21 A2 DA 0F C9 00 40"},
        {LDBL_MAX, "FF FF FF FF FF FF FF FF FE 7F"},
        {LDBL_MIN, "00 00 00 00 00 00 00 80 01 00"},          // smallest normal, 2^-16382
        {LDBL_TRUE_MIN, "01 00 00 00 00 00 00 00 00 00"},     // smallest denormal, 2^-16445
        {-3 * LDBL_TRUE_MIN, "03 00 00 00 00 00 00 00 00 80"},
        {LDBL_MIN / 2, "00 00 00 00 00 00 00 40 00 00"},      // a denormal: no integer bit
    };
    for (const CasExtended &c : cas) {
        EXPECT_EQ(en_hex(extended(c.valeur)), en_hex(hex(c.octets))) << double(c.valeur);
        Extended relu = 12345;
        ASSERT_TRUE(decoder_extended(hex(c.octets).constData(), relu)) << c.octets;
        EXPECT_EQ(relu, c.valeur) << c.octets;
        EXPECT_EQ(std::signbit(relu), std::signbit(c.valeur)) << c.octets;
    }
}

TEST(CodecExtended, AllerRetourExact)
{
    // A spread of significands over nearly the whole range of exponents (up to
    // about 1e4700 and down to its inverse), both signs.
    Extended v = 1.0L / 3.0L;
    for (int i = 0; i < 5500; ++i) {
        for (Extended w : {v, -v, 1 / v, -1 / v}) {
            Extended relu = 0;
            ASSERT_TRUE(decoder_extended(extended(w).constData(), relu));
            EXPECT_EQ(relu, w);
        }
        v *= 7.123456789L;
    }
}

TEST(CodecExtended, RefusDesNombresNonFinis)
{
    const char *cas[] = {
        "00 00 00 00 00 00 00 80 FF 7F",   // +infinity
        "00 00 00 00 00 00 00 80 FF FF",   // -infinity
        "00 00 00 00 00 00 00 C0 FF 7F",   // quiet NaN
        "01 00 00 00 00 00 00 80 FF 7F",   // signalling NaN
        "00 00 00 00 00 00 00 00 FF 7F",   // pseudo-infinity
        "00 00 00 00 00 00 00 40 FF 3F",   // unnormal: exponent of 1.0 without the integer bit
        "00 00 00 00 00 00 00 00 01 00",   // pseudo-zero, exponent 1
    };
    for (const char *c : cas) {
        Extended v = 7;
        EXPECT_FALSE(decoder_extended(hex(c).constData(), v)) << c;
        EXPECT_EQ(v, 7) << c;
    }
}

TEST(CodecExtended, PseudoDenormalLuCommeLePlusPetitNormal)
{
    // Exponent 0 with the integer bit: the x87 reads it with the scale of exponent 1.
    Extended v = 0;
    ASSERT_TRUE(decoder_extended(hex("00 00 00 00 00 00 00 80 00 00").constData(), v));
    EXPECT_EQ(v, LDBL_MIN);
}

struct CasTexte {
    const char16_t *texte;
    const char *octets;
};

TEST(CodecWindows1252, Encodage)
{
    const CasTexte cas[] = {
        {u"Poutre", "50 6F 75 74 72 65"},
        {u"éèàçùÿ", "E9 E8 E0 E7 F9 FF"},
        {u"œŒ€", "9C 8C 80"},
        {u"‚ƒ„…†‡ˆ‰Š‹Ž", "82 83 84 85 86 87 88 89 8A 8B 8E"},
        {u"‘’“”•–—˜™š›žŸ", "91 92 93 94 95 96 97 98 99 9A 9B 9E 9F"},
        {u"°±²µ×÷", "B0 B1 B2 B5 D7 F7"},
        {u"\u00A0", "A0"},
        {u"Ω≤", "3F 3F"},                 // not in the code page
        {u"a😀b", "61 3F 62"},            // one character beyond the BMP, one "?"
        {u"e\u0301", "E9"},               // decomposed é written composed
        {u"\u0080", "3F"},                // a C1 control that the code page replaced by €
        {u"\u0081\u008D\u008F\u0090\u009D", "81 8D 8F 90 9D"},   // the five unused bytes
        {u"", ""},
    };
    for (const CasTexte &c : cas) {
        const QString texte = QString::fromUtf16(c.texte);
        EXPECT_EQ(en_hex(vers_windows1252(texte)), en_hex(hex(c.octets))) << texte.toStdString();
    }
}

TEST(CodecWindows1252, ChaqueOctetRevientTelQuel)
{
    QByteArray tous(256, '\0');
    for (int i = 0; i < 256; ++i)
        tous[i] = char(i);
    const QString texte = depuis_windows1252(tous.constData(), 256);
    EXPECT_EQ(texte.size(), 256);
    EXPECT_EQ(texte.at(0x80), QChar(0x20AC));
    EXPECT_EQ(texte.at(0x9C), QChar(0x0153));
    EXPECT_EQ(texte.at(0xE9), QChar(0x00E9));
    EXPECT_EQ(en_hex(vers_windows1252(texte)), en_hex(tous));
}

struct CasBorne {
    const char16_t *texte;
    int bornes;
    const char16_t *attendu;
};

TEST(CodecChaine, TexteCoupeASaBorne)
{
    const CasBorne cas[] = {
        {u"AB", 1, u"A"},
        {u"", 1, u""},
        {u"Œuvre", 40, u"Œuvre"},
        {u"abcdef", 3, u"abc"},
        {u"😀😀😀", 2, u"😀😀"},        // a character beyond the BMP is one character
        {u"e\u0301te", 2, u"ét"},
    };
    for (const CasBorne &c : cas)
        EXPECT_EQ(borner(QString::fromUtf16(c.texte), c.bornes), QString::fromUtf16(c.attendu));
}

TEST(CodecChaine, OctetBorneEtReste)
{
    QByteArray o(41, char(0x55));
    encoder_chaine(QStringLiteral("Modèle"), 40, o.data());
    QByteArray attendu = hex("06 4D 6F 64 E8 6C 65");
    attendu.append(QByteArray(34, '\0'));
    EXPECT_EQ(en_hex(o), en_hex(attendu));

    encoder_chaine(QString(45, QLatin1Char('a')), 40, o.data());
    EXPECT_EQ(std::uint8_t(o[0]), 40);
    QString relu;
    ASSERT_TRUE(decoder_chaine(o.constData(), 40, relu));
    EXPECT_EQ(relu, QString(40, QLatin1Char('a')));

    o[0] = char(41);
    relu = QStringLiteral("avant");
    EXPECT_FALSE(decoder_chaine(o.constData(), 40, relu));
    EXPECT_EQ(relu, QStringLiteral("avant"));
}

TEST(CodecEntier32, PetitBoutiste)
{
    const struct {
        std::int32_t v;
        const char *octets;
    } cas[] = {
        {25, "19 00 00 00"}, {40, "28 00 00 00"}, {-1, "FF FF FF FF"},
        {0x12345678, "78 56 34 12"}, {INT32_MIN, "00 00 00 80"},
    };
    for (const auto &c : cas) {
        QByteArray o(4, '\0');
        encoder_entier32(c.v, o.data());
        EXPECT_EQ(en_hex(o), en_hex(hex(c.octets)));
        EXPECT_EQ(decoder_entier32(hex(c.octets).constData()), c.v);
    }
}

} // namespace
