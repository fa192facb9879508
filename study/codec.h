// Byte codecs of the work files, written out field by field so that nothing
// depends on how the compiler lays out a struct: the 80-bit x87 extended, the
// length-prefixed short strings in Windows-1252, little-endian 32-bit integers.
#pragma once

#include "study/variables.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

constexpr int taille_extended = 10;

// The 10 bytes of v: 64-bit significand with its explicit integer bit in bytes
// 0-7, sign and 15-bit exponent (biased by 16383) in bytes 8-9.
void encoder_extended(Extended v, char *octets);
// False, v unchanged, when the bytes are not a finite number (infinity, NaN,
// or an unnormal: a non-zero exponent without the integer bit).
bool decoder_extended(const char *octets, Extended &v);

// Windows-1252: one byte per character; a character it cannot hold becomes "?".
QByteArray vers_windows1252(const QString &texte);
// A printable character that a study file stores as itself (not as "?").
bool caractere_enregistrable(QChar c);
QString depuis_windows1252(const char *octets, int taille);

// The first `bornes` characters of a text, as a text is cut when it is stored.
QString borner(const QString &texte, int bornes);

// A short string of at most `bornes` characters at octets[0..bornes]: the
// length byte, then the characters; the bytes after them are zero.
void encoder_chaine(const QString &texte, int bornes, char *octets);
// False, texte unchanged, when the length byte exceeds `bornes`.
bool decoder_chaine(const char *octets, int bornes, QString &texte);

void encoder_entier32(std::int32_t v, char *octets);
std::int32_t decoder_entier32(const char *octets);
