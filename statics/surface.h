// What the statics routines need of the windows: a text surface for the main
// window's drawing area, and the questions put to the user. The windows
// implement them; tests record through them.
#pragma once

#include <QString>
#include <cstdint>

// Colours as the platform's colour values, written $BBGGRR.
constexpr std::uint32_t couleur_noire = 0x000000;
constexpr std::uint32_t couleur_bleue = 0xFF0000;
constexpr std::uint32_t couleur_fuchsia = 0xFF00FF;
constexpr std::uint32_t couleur_rouge = 0x0000FF;

// The drawing area on which the equations, the findings of the checks and the
// diagnostics are written, one TextOut at a time.
class SurfaceTexte {
public:
    virtual ~SurfaceTexte() = default;
    // A text whose top-left corner is at (x, y), in the given colour; that
    // colour stays the surface's font colour afterwards.
    virtual void ecrire(int x, int y, const QString &texte, std::uint32_t couleur) = 0;
    // Font colour of the texts that follow, without writing anything.
    virtual void choisir_couleur(std::uint32_t couleur) = 0;
    // Font of the texts that follow: this size, no style; the typeface stays.
    virtual void police(int taille) = 0;
};

// The dialogs of the statics routines, placed by the window that shows them.
class QuestionsUtilisateur {
public:
    virtual ~QuestionsUtilisateur() = default;
    // A Yes/No confirmation; true for Yes.
    virtual bool demander(const QString &question) = 0;
    // A warning with the single button Abort.
    virtual void avertir(const QString &texte) = 0;
};
