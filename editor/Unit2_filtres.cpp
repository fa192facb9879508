/*
 * Decides what a typed or pasted text may do to an entry field, working on a snapshot and
 * returning a verdict instead of touching the widget. etat_filtre takes the snapshot,
 * filtrer_touche sends it to the number, text or letter rule, and appliquer_verdict carries the
 * result back to the field and the key. Numbers are judged by building the text that would result
 * and passing it to nombre_bien_forme, a test that pastes share through collage_accepte. Each rule
 * starts from a refusal, so an early return refuses the key unless acceptee was set.
 */
#include "Unit2_filtres.h"

#include "plateforme/controles.h"
#include "study/codec.h"

#include <algorithm>

namespace {

// The text that inserting s at the caret, over the selection, would give.
QString texte_insere(const ChampFiltre &champ, const QString &s)
{
    QString t = champ.texte;
    int pos = champ.curseur;
    // A selection takes precedence over the caret: inserting "3" in "12,5" with "2," selected
    // gives "135".
    if (champ.debut_selection >= 0 && champ.longueur_selection > 0) {
        pos = champ.debut_selection;
        t.remove(champ.debut_selection, champ.longueur_selection);
    }
    pos = std::clamp(pos, 0, int(t.size()));
    t.insert(pos, s);
    return t;
}

int longueur_selection(const ChampFiltre &champ)
{
    return champ.debut_selection >= 0 ? champ.longueur_selection : 0;
}

// The starting verdict of every rule: nothing accepted, no flag raised, text unchanged.
ReponseFiltre refus(const ChampFiltre &champ)
{
    ReponseFiltre r;
    r.texte_apres = champ.texte;
    return r;
}

ReponseFiltre filtrer_nombre(bool signe, int limite, const ChampFiltre &champ, QChar c)
{
    ReponseFiltre r = refus(champ);
    // A full field refuses every key with its message; Enter and Esc have already
    // acted, and they do not replace a selection.
    const bool sans_insertion = (c == touche_entree || c == touche_echap);
    // What remains once the selection is replaced. With a limit of 5, "12345" refuses a digit, but
    // with two characters selected 3 remain and the digit can go in.
    const int reste = champ.texte.size() - (sans_insertion ? 0 : longueur_selection(champ));
    if (reste >= limite) {
        r.trop_long = true;
        return r;
    }
    if (sans_insertion)
        return r;
    if (c == QLatin1Char('-')) {
        if (!signe)
            return r;
        // A sign only begins a number: typing it anywhere restarts the field.
        r.acceptee = true;
        r.caractere = c;
        // The old content is dropped, not prefixed: "-" typed in "12" leaves "-", not "-12".
        r.vider_avant = !champ.texte.isEmpty();
        r.texte_apres = QStringLiteral("-");
        return r;
    }
    QChar d = c;
    if (d == QLatin1Char('.'))
        d = QLatin1Char(',');
    if (d != QLatin1Char(',') && !(d >= QLatin1Char('0') && d <= QLatin1Char('9')))
        return r;
    // Testing the resulting text covers every caret position: a second comma in "12,5" fails, and
    // so does a digit typed before the sign of "-5".
    const QString apres = texte_insere(champ, QString(d));
    if (!nombre_bien_forme(apres, signe))
        return r;
    r.acceptee = true;
    r.caractere = d;
    r.texte_apres = apres;
    return r;
}

ReponseFiltre filtrer_texte(int limite, const ChampFiltre &champ, QChar c)
{
    ReponseFiltre r = refus(champ);
    const bool sans_insertion = (c == touche_entree || c == touche_echap);
    const int reste = champ.texte.size() - (sans_insertion ? 0 : longueur_selection(champ));
    // This comes before the Backspace case, so a full text with nothing selected answers Backspace
    // with the length message too.
    if (reste >= limite) {
        r.trop_long = true;
        return r;
    }
    if (c == touche_retour) {
        // Backspace shortens a text that is not full: the field deletes as usual.
        r.acceptee = true;
        r.caractere = c;
        // Works out the resulting text for the verdict alone; the deletion itself is done by the
        // field when it receives the key.
        QString t = champ.texte;
        if (longueur_selection(champ) > 0)
            t.remove(champ.debut_selection, champ.longueur_selection);
        else if (champ.curseur > 0)
            t.remove(champ.curseur - 1, 1);
        r.texte_apres = t;
        return r;
    }
    // Enter and Esc act through the window. Of the other control characters
    // only copy, paste and cut go on to the field (a paste passes its own test).
    if (c.unicode() == 3 || c.unicode() == 22 || c.unicode() == 24) {
        r.acceptee = true;
        r.caractere = c;
        return r;
    }
    if (c.unicode() < 32 || c.unicode() == 127)
        return r;
    // A printable character that cannot be stored raises its own flag, so that the caller can
    // explain the refusal; control characters are refused silently.
    if (!caractere_enregistrable(c)) {
        r.non_enregistrable = true;
        return r;
    }
    r.acceptee = true;
    r.caractere = c;
    r.texte_apres = texte_insere(champ, QString(c));
    return r;
}

// A key that is not a letter leaves the field alone. In a field holding "A", "b" gives "B", while
// "y" is refused and still asks for the field to be emptied.
ReponseFiltre filtrer_lettre(const ChampFiltre &champ, QChar c)
{
    ReponseFiltre r = refus(champ);
    if (!est_lettre(c))
        return r;
    // A letter replaces the one before, a reserved one leaves the field empty.
    r.vider_avant = true;
    r.texte_apres.clear();
    if (lettre_est_reservee(c)) {
        r.lettre_reservee = true;
        return r;
    }
    r.acceptee = true;
    r.caractere = c.toUpper();
    r.texte_apres = QString(r.caractere);
    return r;
}

} // namespace

// Limited to the 26 unaccented letters, where QChar::isLetter would also take "é" or Greek
// letters.
bool est_lettre(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

bool lettre_est_reservee(QChar c)
{
    const ushort u = c.toLower().unicode();
    return u == 'x' || u == 'y' || u == 'z';
}

// Accepts the intermediate stages of typing, so an empty text, "-" and "12," all pass; a caller
// needing a value must check for one separately. A comma requires at least one digit before it,
// but none after.
bool nombre_bien_forme(const QString &texte, bool signe)
{
    int i = 0;
    const int n = texte.size();
    if (signe && i < n && texte[i] == QLatin1Char('-'))
        ++i;
    int chiffres = 0;
    // isDigit also accepts the digits of other scripts; the bound of 128 keeps 0 to 9.
    while (i < n && texte[i].isDigit() && texte[i].unicode() < 128) {
        ++i;
        ++chiffres;
    }
    if (i < n && texte[i] == QLatin1Char(',')) {
        if (chiffres == 0)
            return false;
        ++i;
        while (i < n && texte[i].isDigit() && texte[i].unicode() < 128)
            ++i;
    }
    if (i != n)
        return false;
    return texte != QLatin1String("00");
}

// The limit does not apply to a letter field, whose content is replaced each time.
ReponseFiltre filtrer_touche(GenreFiltre genre, int limite, const ChampFiltre &champ, QChar c)
{
    switch (genre) {
    case GenreFiltre::nombre_signe: return filtrer_nombre(true, limite, champ, c);
    case GenreFiltre::nombre_non_signe: return filtrer_nombre(false, limite, champ, c);
    case GenreFiltre::texte: return filtrer_texte(limite, champ, c);
    case GenreFiltre::lettre: return filtrer_lettre(champ, c);
    }
    return refus(champ);
}

QString collage_enregistrable(const QString &texte_colle, bool &retires)
{
    retires = false;
    QString garde;
    // Composing first turns an "e" followed by a combining accent into a single "é", so the accent
    // is not tested and dropped on its own.
    for (const QChar ch : texte_colle.normalized(QString::NormalizationForm_C)) {
        // A control character still refuses the paste, as before.
        if (ch.unicode() >= 32 && ch.unicode() != 127 && !caractere_enregistrable(ch)) {
            retires = true;
            continue;
        }
        garde.append(ch);
    }
    return garde;
}

// a_inserer is filled before the tests, so it must not be used when the result is false. A pasted
// sign gets no special treatment, unlike a typed one: "-2" pasted after "5" would give "5-2" and
// is refused.
bool collage_accepte(GenreFiltre genre, int limite, const ChampFiltre &champ,
                     const QString &texte_colle, QString *a_inserer)
{
    QString colle = texte_colle;
    if (genre == GenreFiltre::nombre_signe || genre == GenreFiltre::nombre_non_signe)
        colle.replace(QLatin1Char('.'), QLatin1Char(','));
    else if (genre == GenreFiltre::lettre)
        colle = colle.toUpper();
    if (a_inserer)
        *a_inserer = colle;
    if (colle.isEmpty())
        return true;
    for (QChar ch : colle)
        if (ch.unicode() < 32 || ch.unicode() == 127)
            return false;
    switch (genre) {
    case GenreFiltre::lettre:
        // The pasted letter replaces the field's.
        return colle.size() == 1 && est_lettre(colle[0]) && !lettre_est_reservee(colle[0]);
    case GenreFiltre::texte:
        return std::all_of(colle.begin(), colle.end(), caractere_enregistrable)
               && texte_insere(champ, colle).size() <= limite;
    case GenreFiltre::nombre_signe:
    case GenreFiltre::nombre_non_signe: {
        const QString apres = texte_insere(champ, colle);
        return apres.size() <= limite
               && nombre_bien_forme(apres, genre == GenreFiltre::nombre_signe);
    }
    }
    return false;
}

// Without a selection the start stays at -1, the value the filters read as none.
ChampFiltre etat_filtre(const TEdit *e)
{
    ChampFiltre c;
    c.texte = e->text();
    c.curseur = e->cursorPosition();
    if (e->hasSelectedText()) {
        c.debut_selection = e->selectionStart();
        c.longueur_selection = e->selectedText().size();
    }
    return c;
}

// Runs before the field handles the key: the field is emptied here if asked, then inserts the
// character left in key, so "." goes in as ",". A refusal returns before the emptying, so for a
// reserved letter the caller must clear the field itself, as pointrKeyPress does.
void appliquer_verdict(const ReponseFiltre &r, TEdit *champ, QChar &key)
{
    if (!r.acceptee) {
        key = QChar();
        return;
    }
    if (r.vider_avant)
        champ->setText(QString());
    key = r.caractere;
}
