// Every kind of field's key filter, typed into the real editor: the text the
// field ends with and the message shown.
#include "tests/support/test_editeur_fixture.h"

namespace {

// Runs keystrokes and pastes through the filters of the editor's fields and checks the resulting
// text, the message and where the focus ends up. Most cases are rows of one table played by a
// single parameterised test: the field is focused and prefilled, old messages are dropped, then
// the keys are sent. The separate tests cover what a row cannot express, such as a caret inside
// the number, a selection, the clipboard, the width of a field or the title and icon of a message.
struct CasTouches {
    const char *champ;
    const char *avant;     // text written before typing
    const char *touches;   // "\r" Enter, "\x1b" Esc, "\b" Backspace
    const char *apres;
    const char *message;   // "" for none
    const char *focus_apres; // "" when the field keeps it
};

// Names the field, its starting text and the keys in a failure, where GoogleTest would otherwise
// print raw bytes.
std::ostream &operator<<(std::ostream &o, const CasTouches &c)
{
    return o << c.champ << " [" << c.avant << "] + [" << c.touches << "]";
}

class Filtres : public EditeurTest, public ::testing::WithParamInterface<CasTouches> {};

TEST_P(Filtres, TexteEtMessage)
{
    const CasTouches &c = GetParam();
    ouvrir_nouvelle_action();
    // The field is looked up by object name, so a misspelt champ stops at the assertion below
    // instead of dereferencing null.
    TEdit *e = f()->findChild<TEdit *>(QLatin1String(c.champ));
    ASSERT_NE(e, nullptr);
    // Focus comes first, then the text, then the caret at its end: the filter judges a key at the
    // caret, and the rows are written as if the keys were appended.
    f()->focaliser(e);
    e->setText(QString::fromUtf8(c.avant));
    e->setCursorPosition(e->text().size());
    // Anything shown while opening or focusing is dropped, so only messages caused by the keys are
    // compared.
    scenario.vider();
    simulation::taper(e, QString::fromUtf8(c.touches));
    EXPECT_EQ(e->text(), QString::fromUtf8(c.apres));
    const QString message = QString::fromUtf8(c.message);
    if (message.isEmpty())
        EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
    else
        EXPECT_EQ(textes(), QStringList{message});
    const QString attendu = QString::fromUtf8(c.focus_apres);
    ASSERT_NE(focus(), nullptr);
    EXPECT_EQ(focus()->objectName(), attendu.isEmpty() ? QString::fromUtf8(c.champ) : attendu);
}

// A point becomes a comma and needs a digit before it; "-" typed after 12,5 starts the number
// again. The length limit counts the comma: 100,00000000 is 12 characters. On a full field, Enter
// still leaves Xpt but is blocked in dequoi, as is Backspace. In the letter fields a new letter
// replaces the old one, and a reserved letter empties the field.
INSTANTIATE_TEST_SUITE_P(Champs, Filtres, ::testing::Values(
    // numbers
    CasTouches{"Xpt", "", "1.5", "1,5", "", ""},
    CasTouches{"Xpt", "1,5", ",", "1,5", "", ""},
    CasTouches{"Xpt", "", ".", "", "", ""},
    CasTouches{"Xpt", "12,5", "-", "-", "", ""},
    CasTouches{"Xpt", "-", ",", "-", "", ""},
    CasTouches{"Xpt", "-", "0,5", "-0,5", "", ""},
    CasTouches{"Xpt", "", "00", "0", "", ""},
    CasTouches{"Xpt", "", "05", "05", "", ""},
    CasTouches{"Xpt", "12", "\ba", "12", "", ""},
    CasTouches{"Xpt", "123456789012", "3", "123456789012", "Pas plus de 12 chiffres", ""},
    // Enter has moved the focus (Xpt shown again on leaving) before the length message
    CasTouches{"Xpt", "100,00000000", "\r", "100", "Pas plus de 12 chiffres", "Ypt"},
    CasTouches{"Ypt", "5", "\r", "5", "", "Zpt"},
    CasTouches{"Zpt", "", "\r", "", "", "omt"},
    CasTouches{"omt", "", "-", "", "", ""},
    CasTouches{"omt", "12345678", "9", "12345678", "Pas plus de 8 chiffres", ""},
    CasTouches{"tetat", "", "-90", "-90", "", ""},
    CasTouches{"phit", "", "\r", "", "", "RXT"},
    CasTouches{"OMRT", "", "-1", "1", "", ""},
    CasTouches{"tetaRt", "12345678", "1", "12345678", "Pas plus de 8 chiffres", ""},
    // leaving an empty component names it (no reduction point yet: the letter alone)
    CasTouches{"Rzt", "", "\r", "Z", "", "OMRT"},
    CasTouches{"Mzt", "", "\r", "N", "", "OMMt"},
    CasTouches{"phimt", "", "\r", "", "", "commentaire"},
    // components: any key replaces an unknown's name
    CasTouches{"RXT", "XA", "5", "5", "", ""},
    CasTouches{"RXT", "XA", "a", "", "", ""},
    CasTouches{"Myt", "MB", "-2", "-2", "", ""},
    CasTouches{"Mxt", "123456789012", "1", "123456789012", "Pas plus de 12 chiffres", ""},
    // texts
    CasTouches{"dequoi", "", "Bati\r", "bati", "", "surquoi"},
    CasTouches{"surquoi", "", "ROUE\r", "roue", "", "pointr"},
    CasTouches{"dequoi", "abcdefghijkl", "m", "abcdefghijkl", "Pas plus de 12 caractères !", ""},
    CasTouches{"dequoi", "abcdefghijkl", "\r", "abcdefghijkl", "Pas plus de 12 caractères !", ""},
    CasTouches{"dequoi", "abcdefghijkl", "\b", "abcdefghijkl", "Pas plus de 12 caractères !", ""},
    CasTouches{"surquoi", "abc", "\b", "ab", "", ""},
    CasTouches{"commentaire", "Un Commentaire", "\r", "un commentaire", "", "localisation"},
    // only what the study file stores: Ω would come back as "?"
    CasTouches{"dequoi", "", "ΩAB", "AB", "Ce caractère ne peut pas être enregistré !", ""},
    CasTouches{"surquoi", "arbre", "→", "arbre", "Ce caractère ne peut pas être enregistré !", ""},
    CasTouches{"commentaire", "", "œuvre à 5 € « ŒÿŠ »", "œuvre à 5 € « ŒÿŠ »", "", ""},
    // letters
    CasTouches{"localisation", "", "a", "A", "", ""},
    CasTouches{"localisation", "A", "b", "B", "", ""},
    CasTouches{"localisation", "A", "y", "", "Lettres réservées : x y et z !", ""},
    CasTouches{"localisation", "A", "\b1", "A", "", ""},
    CasTouches{"localisation", "A", "\r", "A", "", "dequoi"},
    CasTouches{"pointr", "", "c", "C", "", ""},
    CasTouches{"pointr", "C", "Z", "", "Lettre réservée !", ""},
    CasTouches{"pointr", "C", "\r", "C", "", "Xpt"}));

// A character outside the basic plane comes as one key of two halves: refused
// once, with its message.
TEST_F(EditeurTest, CaractereHorsDuPlanDeBaseRefuse)
{
    ouvrir_nouvelle_action();
    f()->focaliser(f()->commentaire);
    // The key code is 0, so the filter has only the text to judge, and that text is two QChar
    // units long.
    simulation::touche(f()->commentaire, 0, Qt::NoModifier, QString::fromUtf8("😀"));
    EXPECT_EQ(f()->commentaire->text(), QString());
    EXPECT_EQ(textes(), QStringList{QStringLiteral("Ce caractère ne peut pas être enregistré !")});
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_EQ(scenario.demandes()[0].legende, QStringLiteral(" Entrer un autre caractère "));
}

TEST_F(EditeurTest, CommentaireDeQuatreVingtsCaracteres)
{
    ouvrir_nouvelle_action();
    const QString plein(80, QLatin1Char('a'));
    f()->focaliser(f()->commentaire);
    // The 80 characters are written directly, so the one typed afterwards is the first the limit
    // has to refuse.
    f()->commentaire->setText(plein);
    f()->commentaire->setCursorPosition(80);
    simulation::taper(f()->commentaire, QStringLiteral("b"));
    EXPECT_EQ(f()->commentaire->text(), plein);
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_EQ(scenario.demandes()[0].texte, QStringLiteral("Pas plus de 80 caractères !"));
    EXPECT_EQ(scenario.demandes()[0].legende, QStringLiteral(" Limiter votre texte "));
    EXPECT_EQ(scenario.demandes()[0].icone, dialogues::TIcone::information);
}

TEST_F(EditeurTest, CommentaireLongSElargit)
{
    ouvrir_nouvelle_action();
    EXPECT_EQ(f()->commentaire->width(), 250);
    taper(f()->commentaire, QString(40, QLatin1Char('x')));
    // The width is 6 per character without counting the last one typed: 40 characters give 6 × 39
    // = 234, and two more give 6 × 41 = 246.
    EXPECT_EQ(f()->commentaire->width(), 6 * 39);
    taper(f()->commentaire, QStringLiteral("yy"));
    EXPECT_EQ(f()->commentaire->width(), 6 * 41);
}

TEST_F(EditeurTest, MessagesDesNombresSousLeTitre)
{
    ouvrir_nouvelle_action();
    f()->focaliser(f()->Xpt);
    f()->Xpt->setText(QStringLiteral("123456789012"));
    simulation::taper(f()->Xpt, QStringLiteral("1"));
    ASSERT_EQ(scenario.demandes().size(), 1);
    // The length message of a number field uses the plain message form; its wording is checked in
    // the table above.
    EXPECT_EQ(scenario.demandes()[0].forme, dialogues::TForme::message);
}

// A sign or a comma never goes before the number, whatever the caret.
TEST_F(EditeurTest, NombreJugeAuCurseur)
{
    ouvrir_nouvelle_action();
    taper(f()->Xpt, QStringLiteral("-5"));
    // With the caret before the sign, both keys are refused, as 3 would give "3-5".
    f()->Xpt->setCursorPosition(0);
    simulation::taper(f()->Xpt, QStringLiteral("3,"));
    EXPECT_EQ(f()->Xpt->text(), QStringLiteral("-5"));
    // Between the sign and the digit, a comma would give "-,5", with no digit before it.
    f()->Xpt->setCursorPosition(1);
    simulation::taper(f()->Xpt, QStringLiteral(","));
    EXPECT_EQ(f()->Xpt->text(), QStringLiteral("-5"));
    f()->Xpt->setCursorPosition(2);
    simulation::taper(f()->Xpt, QStringLiteral(",2"));
    EXPECT_EQ(f()->Xpt->text(), QStringLiteral("-5,2"));
    // With the whole number selected, the 7 replaces it instead of being added to it.
    f()->Xpt->selectAll();
    simulation::taper(f()->Xpt, QStringLiteral("7"));
    EXPECT_EQ(f()->Xpt->text(), QStringLiteral("7"));
}

TEST_F(EditeurTest, CollerPasseLeFiltre)
{
    ouvrir_nouvelle_action();
    // Shift+Insert pastes from the keyboard, so the text arrives through the field's own key
    // handling and not through setText.
    auto coller = [](TEdit *e, const QString &t) {
        QApplication::clipboard()->setText(t);
        simulation::touche(e, Qt::Key_Insert, Qt::ShiftModifier);
    };
    f()->focaliser(f()->Xpt);
    coller(f()->Xpt, QStringLiteral("12.5"));
    EXPECT_EQ(f()->Xpt->text(), QStringLiteral("12,5"));
    // A pasted "-3" leaves 12,5 untouched, whereas a typed "-" would have restarted the number.
    coller(f()->Xpt, QStringLiteral("-3"));
    EXPECT_EQ(f()->Xpt->text(), QStringLiteral("12,5"));
    f()->focaliser(f()->omt);
    coller(f()->omt, QStringLiteral("abc"));
    EXPECT_EQ(f()->omt->text(), QString());
    f()->focaliser(f()->pointr);
    coller(f()->pointr, QStringLiteral("x"));
    EXPECT_EQ(f()->pointr->text(), QString());
    // The accepted letter is put in capitals, and Label14 must follow it.
    coller(f()->pointr, QStringLiteral("b"));
    EXPECT_EQ(f()->pointr->text(), QStringLiteral("B"));
    EXPECT_EQ(f()->Label14->legende(), QStringLiteral("B"));
    f()->focaliser(f()->RXT);
    // XA is an unknown's name, so the pasted number replaces it whole, as a typed key does.
    f()->RXT->setText(QStringLiteral("XA"));
    coller(f()->RXT, QStringLiteral("-7"));
    EXPECT_EQ(f()->RXT->text(), QStringLiteral("-7"));
    f()->focaliser(f()->dequoi);
    // The pasted text has 26 characters for a limit of 12: it is refused as a whole, not cut to
    // fit.
    coller(f()->dequoi, QStringLiteral("une pièce bien trop longue"));
    EXPECT_EQ(f()->dequoi->text(), QString());
}

// A paste into a name or the comment that holds characters the study file
// cannot store: the others go in at the caret, as typing them would leave
// them, and the refusal is said once for the whole paste.
TEST_F(EditeurTest, CollageDeCaracteresNonEnregistrables)
{
    ouvrir_nouvelle_action();
    const QString refus = QStringLiteral("Ce caractère ne peut pas être enregistré !");
    const QString limite = QStringLiteral("Pas plus de 12 caractères !");
    const struct {
        const char *champ, *avant, *colle, *apres;
        QStringList messages;
    } cas[] = {{"dequoi", "", "ΩarbreΩ", "arbre", {refus}},
               {"surquoi", "roue", " →Ω", "roue ", {refus}},
               {"commentaire", "palier", " à billes → moteur ✓", "palier à billes  moteur ", {refus}},
               // Too long once the refused ones are left out: nothing goes in, and both are said.
               {"dequoi", "bâti", "→ arbre moteur", "bâti", {refus, limite}},
               // Too long with nothing refused: said as typing says it.
               {"surquoi", "roue", " dentée droite", "roue", {limite}}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.champ + std::string(" ") + c.colle);
        TEdit *e = f()->findChild<TEdit *>(QLatin1String(c.champ));
        ASSERT_NE(e, nullptr);
        f()->focaliser(e);
        e->setText(QString::fromUtf8(c.avant));
        e->setCursorPosition(e->text().size());
        scenario.vider();
        QApplication::clipboard()->setText(QString::fromUtf8(c.colle));
        simulation::ctrl(QLatin1Char('v'), e);
        EXPECT_EQ(e->text(), QString::fromUtf8(c.apres));
        EXPECT_EQ(textes(), c.messages);
    }
    // What the file stores goes in without a word.
    f()->focaliser(f()->commentaire);
    f()->commentaire->clear();
    scenario.vider();
    QApplication::clipboard()->setText(QStringLiteral("œuvre à 5 € « Š »"));
    simulation::ctrl(QLatin1Char('v'), f()->commentaire);
    EXPECT_EQ(f()->commentaire->text(), QStringLiteral("œuvre à 5 € « Š »"));
    EXPECT_TRUE(textes().isEmpty());
}

} // namespace
