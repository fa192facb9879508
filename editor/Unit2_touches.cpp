// The key handlers of the fields: each typed character passes its field's
// filter; Enter moves to the next field, Esc goes to the window.
#include "Unit2.h"
#include "Unit2_filtres.h"

#include "mainwindow/Unit1.h"
#include "plateforme/champs.h"
#include "plateforme/messages.h"

using namespace champs;

namespace {

// One row of the keyboard table. Fields are held as pointers to members, so the constant table
// needs no form and is resolved with this->* at each key.
struct ChampNombre {
    TEdit *TForm2::*champ;
    // Given to the filter as its limit and quoted in the refusal message.
    int limite;
    bool signe;
    TPanel *TForm2::*panneau;   // the panel Enter passes through, or none
    TEdit *TForm2::*suivant;
};

// The rows follow the Enter path: point, resultant, moment, then the comment. Only the three norms
// refuse a sign. A field without a row is ignored by nombreKeyPress.
const ChampNombre champs_nombre[] = {
    {&TForm2::Xpt, 12, true, nullptr, &TForm2::Ypt},
    {&TForm2::Ypt, 12, true, nullptr, &TForm2::Zpt},
    {&TForm2::Zpt, 12, true, nullptr, &TForm2::omt},
    {&TForm2::omt, 8, false, nullptr, &TForm2::tetat},
    {&TForm2::tetat, 8, true, nullptr, &TForm2::phit},
    {&TForm2::phit, 8, true, nullptr, &TForm2::RXT},
    {&TForm2::RXT, 12, true, nullptr, &TForm2::RYT},
    {&TForm2::RYT, 12, true, nullptr, &TForm2::Rzt},
    {&TForm2::Rzt, 12, true, &TForm2::Panel3, &TForm2::OMRT},
    {&TForm2::OMRT, 8, false, nullptr, &TForm2::tetaRt},
    {&TForm2::tetaRt, 8, true, nullptr, &TForm2::phiRt},
    {&TForm2::phiRt, 8, true, nullptr, &TForm2::Mxt},
    {&TForm2::Mxt, 12, true, nullptr, &TForm2::Myt},
    {&TForm2::Myt, 12, true, nullptr, &TForm2::Mzt},
    {&TForm2::Mzt, 12, true, &TForm2::panel4, &TForm2::OMMt},
    {&TForm2::OMMt, 8, false, nullptr, &TForm2::tetamt},
    {&TForm2::tetamt, 8, true, nullptr, &TForm2::phimt},
    {&TForm2::phimt, 8, true, nullptr, &TForm2::commentaire},
};

// The letter of the unknown a component field names, or none.
QChar lettre_composante(TForm2 *f, TEdit *champ)
{
    // These must stay the letters given to SaisieVecteur, "XYZ" and "LMN", or an unknown's name
    // would no longer be recognised here.
    if (champ == f->RXT) return QLatin1Char('X');
    if (champ == f->RYT) return QLatin1Char('Y');
    if (champ == f->Rzt) return QLatin1Char('Z');
    if (champ == f->Mxt) return QLatin1Char('L');
    if (champ == f->Myt) return QLatin1Char('M');
    if (champ == f->Mzt) return QLatin1Char('N');
    return QChar();
}

} // namespace

void TForm2::nombreKeyPress(TEdit *champ, QChar &key)
{
    const ChampNombre *d = nullptr;
    for (const ChampNombre &c : champs_nombre)
        if (this->*c.champ == champ)
            d = &c;
    if (!d)
        return;
    const QChar lettre = lettre_composante(this, champ);
    if (!lettre.isNull()) {
        // Whatever is typed replaces an unknown's name.
        couleur_texte(champ, clBlue);
        // With "XA" in RXT, typing 5 empties the field first, so the filter judges an empty text;
        // "12" does not start with X and stays.
        if (tx(champ).startsWith(lettre))
            ecrire(champ, QString());
    }
    // The length is judged on the text as it was before Enter moved the focus.
    const ChampFiltre etat = etat_filtre(champ);
    // FormKeyPress takes its key by reference, so it gets a copy: the filter and the tests below
    // still need the key as typed.
    if (key == touche_echap) {
        QChar copie = key;
        FormKeyPress(copie);
    } else if (key == touche_entree) {
        if (d->panneau)
            focaliser(this->*d->panneau);
        focaliser(this->*d->suivant);
    }
    // Enter and Esc do not return early; they reach the filter too, with the state read before the
    // focus moved.
    const ReponseFiltre r = filtrer_touche(
        d->signe ? GenreFiltre::nombre_signe : GenreFiltre::nombre_non_signe, d->limite, etat, key);
    // After Esc the message appears only if the window is still visible.
    if (r.trop_long && (key != touche_echap || isVisible()))
        dialogues::message(QStringLiteral("Pas plus de %1 chiffres").arg(d->limite));
    appliquer_verdict(r, champ, key);
}

void TForm2::localisationKeyPress(QChar &key)
{
    if (key == touche_echap) {
        QChar copie = key;
        FormKeyPress(copie);
    }
    const ReponseFiltre r = filtrer_touche(GenreFiltre::lettre, 1, etat_filtre(localisation), key);
    if (r.vider_avant)
        ecrire(localisation, QString());
    // Tested before the refusals, so Enter leaves the field without a message about the letter.
    if (key == touche_entree) {
        key = QChar();
        focaliser(Panel1);
        focaliser(dequoi);
        return;
    }
    if (r.lettre_reservee) {
        key = QChar();
        dialogues::boite(QStringLiteral("Lettres réservées : x y et z !"),
                         QStringLiteral(" Entrer une autre lettre "), dialogues::TIcone::attention);
        return;
    }
    if (!r.acceptee) {
        key = QChar();
        return;
    }
    // The filter's character is used, which need not be the key typed.
    key = r.caractere;
    if (Panel5->isVisible()) {
        // The picker shows the joint at the new letter at once.
        ecrire(localisation, QString(r.caractere));
        // The letter has just been written by hand; leaving the key would enter it a second time.
        key = QChar();
        dessiner_modeles();
    }
}

namespace {

void touche_texte(TForm2 *f, TEdit *champ, int limite, QWidget *suivant, QChar &key)
{
    const ChampFiltre etat = etat_filtre(champ);
    if (key == touche_echap) {
        QChar copie = key;
        f->FormKeyPress(copie);
    }
    const ReponseFiltre r = filtrer_touche(GenreFiltre::texte, limite, etat, key);
    // Refusals empty the key before the message, which is skipped when the window is hidden, as it
    // may be after Esc.
    if (r.trop_long) {
        key = QChar();
        if (f->isVisible())
            messages::texte_limite(limite);
        return;
    }
    if (r.non_enregistrable) {
        // The study file would keep "?" in its place.
        key = QChar();
        if (f->isVisible())
            messages::caractere_non_enregistrable();
        return;
    }
    // The new character is not in the text yet: with 31 present, the next one sets the width to 6
    // * 31 = 186. Growth stops once the right edge comes within 20 of the scroll box's width.
    if (champ == f->commentaire && r.acceptee && tx(champ).size() > 30
        && champ->x() + champ->width() < f->ScrollBox1->width() - 20)
        champ->resize(6 * tx(champ).size(), champ->height());
    if (key == touche_entree) {
        key = QChar();
        // Lower case is applied on Enter only, to the whole text, and before the focus leaves:
        // "Sol" becomes "sol".
        if (rempli(champ))
            ecrire(champ, tx(champ).toLower());
        f->focaliser(f->Panel1);
        f->focaliser(suivant);
        return;
    }
    if (!r.acceptee)
        key = QChar();
    else
        key = r.caractere;
}

} // namespace

// With localisation leading to dequoi, Enter runs dequoi, surquoi, pointr; the comment, reached
// from phimt, leads back to localisation.
void TForm2::dequoiKeyPress(QChar &key) { touche_texte(this, dequoi, 12, surquoi, key); }
void TForm2::surquoiKeyPress(QChar &key) { touche_texte(this, surquoi, 12, pointr, key); }
void TForm2::commentaireKeyPress(QChar &key) { touche_texte(this, commentaire, 80, localisation, key); }
