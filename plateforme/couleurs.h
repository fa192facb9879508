// Colours as the windows give them: $BBGGRR integers (red $FF, blue $FF0000),
// with the platform's own named colours. System colours are fixed values,
// never the desktop theme.
#pragma once

#include <QColor>
#include <QRgb>

using TColor = int;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

// System colours, fixed.
inline constexpr TColor clBtnFace = 0xC0C0C0;
inline constexpr TColor clBtnHighlight = 0xFFFFFF;
inline constexpr TColor clBtnShadow = 0x808080;
inline constexpr TColor clInfoBk = 0xE1FFFF;   // #FFFFE1
inline constexpr TColor clWindow = 0xFFFFFF;
inline constexpr TColor clWindowText = 0x000000;
inline constexpr TColor clHighlight = 0x800000; // navy
inline constexpr TColor clHighlightText = 0xFFFFFF;

// The pale yellow of the program's edit fields, panels and hint bubble.
inline constexpr TColor couleur_saisie = 0xDCFEFE;

inline constexpr QRgb rgb_de(TColor c)
{
    return 0xFF000000u | (QRgb(c & 0xFF) << 16) | (QRgb((c >> 8) & 0xFF) << 8) | QRgb((c >> 16) & 0xFF);
}
inline QColor qcouleur(TColor c) { return QColor::fromRgb(rgb_de(c)); }
inline constexpr TColor tcouleur_de_rgb(QRgb p)
{
    return TColor(((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF));
}
inline TColor tcouleur(const QColor &q) { return tcouleur_de_rgb(q.rgb()); }
