/*
 * Carries the calculation routines' texts to a picture's canvas, and their questions to modal
 * dialogs whose answer comes back as a bool.
 */
#include "surface_fenetre.h"

#include "disposition_symboles.h"

#include "plateforme/plateforme.h"

// Neither pointer is owned: the picture and the copy must outlive this object.
SurfaceImage::SurfaceImage(TImage *image, SurfaceTexte *copie) : image_(image), copie_(copie) {}

void SurfaceImage::ecrire(int x, int y, const QString &texte, std::uint32_t couleur)
{
    TCanevas &c = image_->Canvas();
    c.Font.Color = TColor(couleur);
    // The equations write their signs one at a time: a lone "-" is a minus.
    c.TextOut(x, y, texte == QLatin1String("-") ? texte_dessine(texte) : texte);
    // The copy receives the text as given, with its plain "-", not the drawn form.
    if (copie_)
        copie_->ecrire(x, y, texte, couleur);
}

void SurfaceImage::choisir_couleur(std::uint32_t couleur)
{
    image_->Canvas().Font.Color = TColor(couleur);
    if (copie_)
        copie_->choisir_couleur(couleur);
}

void SurfaceImage::police(int taille)
{
    TPolice &f = image_->Canvas().Font;
    f.Size = taille;
    // Clears any height and style left by earlier drawing, so that the size alone counts.
    f.Height = 0;
    f.Style = 0;
    if (copie_)
        copie_->police(taille);
}

bool QuestionsFenetre::demander(const QString &question)
{
    using dialogues::TReponse;
    // Any answer other than oui counts as a refusal.
    return dialogues::confirmer(question, dialogues::TIcone::confirmation, {TReponse::oui, TReponse::non},
                                TReponse::non, position_)
           == TReponse::oui;
}

void QuestionsFenetre::avertir(const QString &texte)
{
    using dialogues::TReponse;
    // The answer is dropped: the caller goes on after the warning.
    dialogues::confirmer(texte, dialogues::TIcone::attention, {TReponse::abandonner}, TReponse::abandonner);
}
