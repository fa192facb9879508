// What the statics routines draw and ask, on the main window: the texts go on
// a picture's canvas (its font colour, then TextOut), the questions are the
// platform's dialogs.
#pragma once

#include "statics/surface.h"

#include <QPoint>

class TImage;

// The canvas of a picture as a text surface. Each text written also goes to
// the copy, when one is given (the tests read the lines through it).
class SurfaceImage : public SurfaceTexte {
public:
    explicit SurfaceImage(TImage *image, SurfaceTexte *copie = nullptr);
    void ecrire(int x, int y, const QString &texte, std::uint32_t couleur) override;
    void choisir_couleur(std::uint32_t couleur) override;
    void police(int taille) override;

private:
    TImage *image_;
    SurfaceTexte *copie_;
};

// Yes/No confirmations at a screen place (the platform's default place when
// none is given); warnings with the single button Abort.
class QuestionsFenetre : public QuestionsUtilisateur {
public:
    explicit QuestionsFenetre(QPoint position = QPoint(-1, -1)) : position_(position) {}
    bool demander(const QString &question) override;
    void avertir(const QString &texte) override;

private:
    QPoint position_;
};
