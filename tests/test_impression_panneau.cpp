// The print options panel: what "&Imprimer" does before it shows the panel
// ("visu.bmp", the check boxes, the stored details and units), the key rules
// of its five fields, its check boxes and track bars, and what "Lancer
// l'impression" stores before the print dialog.
#include "tests/support/test_fenetre_statique_support.h"

#include "study/parametres.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>

using simulation::taper;

namespace {

const QString limite_caption = QStringLiteral(" Limiter votre texte ");

class Panneau : public FenetreStatique {
protected:
    void SetUp() override
    {
        // The work files of an earlier test of this process.
        for (const char *f : {"nom.dat", "param.dat", "visu.bmp"})
            QFile::remove(QString::fromLatin1(f));
        FenetreStatique::SetUp();
    }
    // A with X and Y unknown, B known.
    void avec_inconnues()
    {
        etude({{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0"},
               {"B", "0", "2", "0", "10", "-5", "0", "0", "0", "0"}});
    }
    // Known values in equilibrium: at A, N = 20 − 2·10 = 0.
    void sans_inconnue()
    {
        etude({{"A", "0", "0", "0", "-10", "5", "0", "0", "0", "20"},
               {"B", "0", "2", "0", "10", "-5", "0", "0", "0", "0"}});
    }
    void ouvrir() { ASSERT_TRUE(Form1->Imprimer1->cliquer()); }
    QWidget *focus() const { return Form1->controle_actif(); }
    static QByteArray octets(const QString &nom)
    {
        QFile f(nom);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The box of a full field, answered.
    void limite_atteinte(int n)
    {
        ASSERT_FALSE(scenario.demandes().isEmpty());
        const dialogues::TDemande &d = scenario.demandes().back();
        EXPECT_EQ(d.texte, QStringLiteral("Pas plus de %1 caractères !").arg(n));
        EXPECT_EQ(d.legende, limite_caption);
        EXPECT_EQ(d.icone, dialogues::TIcone::information);
    }
};

} // namespace

// The panel's opening: the view drawn with everything and saved as
// "visu.bmp" in the current directory, the six boxes ticked, the stored
// details and units shown, the focus in the name.
TEST_F(Panneau, Ouverture)
{
    avec_inconnues();
    Form1->Visualiser1->cliquer();
    ouvrir();
    // The picture of mode 3, 600 × 380, as a Windows bitmap.
    const QString visu = QDir(dossier_de_test()).filePath(QStringLiteral("visu.bmp"));
    EXPECT_EQ(chemin_visu, visu);
    QFile f(visu);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(2), QByteArray("BM"));
    QImage lue(visu, "BMP");
    EXPECT_EQ(lue.size(), QSize(600, 380));
    // Mode 3 draws the coordinates and the unknown arrows: B's Y of −5 in blue.
    int bleus = 0;
    for (int y = 0; y < lue.height(); ++y)
        for (int x = 0; x < lue.width(); ++x)
            bleus += lue.pixel(x, y) == qcouleur(clBlue).rgb();
    EXPECT_GT(bleus, 20);
    // The view is left in mode 1, its caption as it was, its panel hidden.
    EXPECT_EQ(mode_visu, visuResultantes);
    EXPECT_EQ(Form1->Label48->legende(), QStringLiteral("Points de réduction des actions"));
    EXPECT_FALSE(Form1->Panel10->isVisible());
    for (int i = 1; i <= 6; ++i) {
        EXPECT_TRUE(Form1->CheckBox[i]->isChecked()) << i;
        EXPECT_TRUE(Form1->CheckBox[i]->isVisible()) << i;
    }
    EXPECT_TRUE(option_intitule && option_bilan && option_composantes && option_equations && option_normes
                && option_graphique);
    EXPECT_EQ(Form1->CheckBox[4]->y(), 364);
    EXPECT_EQ(Form1->CheckBox[5]->y(), 392);
    EXPECT_EQ(Form1->CheckBox[6]->y(), 420);
    EXPECT_TRUE(Form1->Panel6->isVisible());
    EXPECT_TRUE(Form1->Panel7->isVisible());
    EXPECT_EQ(focus(), Form1->Edit1);
    // Both files made with their defaults.
    EXPECT_EQ(octets(QStringLiteral("param.dat")), encoder_param({25, 40}));
    EXPECT_EQ(octets(QStringLiteral("nom.dat")), encoder_eleve({}));
    EXPECT_EQ(Form1->Panel11->legende(), QStringLiteral("25"));
    EXPECT_EQ(Form1->Panel12->legende(), QStringLiteral("40"));
    EXPECT_EQ(Form1->TrackBar1->value(), 25);
    EXPECT_EQ(Form1->TrackBar2->value(), 40);
    // The panel's bold is only its own: the fields, boxes and the two values
    // are in plain "MS Sans Serif" 8.
    for (QWidget *w : std::initializer_list<QWidget *>{Form1->Panel11, Form1->Panel12, Form1->Edit1, Form1->CheckBox[1],
                                                       Form1->Label41}) {
        EXPECT_FALSE(w->font().bold()) << w->objectName().toStdString();
        EXPECT_EQ(w->font().pixelSize(), qpolice(QStringLiteral("MS Sans Serif"), 8).pixelSize())
            << w->objectName().toStdString();
    }
    EXPECT_TRUE(scenario.demandes().isEmpty());
    Form1->grab().save(QDir(dossier_de_test()).filePath(QStringLiteral("panneau.png")));
}

// With no unknown, the known values in equilibrium, the equations box is
// hidden and unticked, the two below it move up.
TEST_F(Panneau, SansInconnuePasDEquations)
{
    sans_inconnue();
    ouvrir();
    EXPECT_FALSE(Form1->CheckBox[4]->isVisible());
    EXPECT_FALSE(Form1->CheckBox[4]->isChecked());
    EXPECT_FALSE(option_equations);
    EXPECT_EQ(Form1->CheckBox[5]->y(), 364);
    EXPECT_EQ(Form1->CheckBox[6]->y(), 392);
    // The next study with unknowns shows it again.
    simulation::cliquer(Form1->Button5);
    avec_inconnues();
    ouvrir();
    EXPECT_TRUE(Form1->CheckBox[4]->isVisible());
    EXPECT_TRUE(Form1->CheckBox[4]->isChecked());
    EXPECT_EQ(Form1->CheckBox[6]->y(), 420);
}

// The stored files give the fields and the units; values outside the track
// bars take their nearest end.
TEST_F(Panneau, FichiersNomEtParam)
{
    avec_inconnues();
    ecrire_fichier(QStringLiteral("nom.dat"), encoder_eleve({QStringLiteral("DUPONT"), QStringLiteral("TP 4"),
                                                             QStringLiteral("TS2")}));
    ecrire_fichier(QStringLiteral("param.dat"), encoder_param({30, 250}));
    systeme_isole = QStringLiteral("la poutre");
    ouvrir();
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("DUPONT"));
    EXPECT_EQ(Form1->edit2->text(), QStringLiteral("TS2"));
    EXPECT_EQ(Form1->Edit3->text(), QStringLiteral("TP 4"));
    EXPECT_EQ(Form1->Edit4->text(), QStringLiteral("la poutre"));
    EXPECT_EQ(Form1->Edit5->text(), QString());
    EXPECT_EQ(facteur_horizontal, 30);
    EXPECT_EQ(Form1->Panel11->legende(), QStringLiteral("30"));
    EXPECT_EQ(facteur_vertical, 200);
    EXPECT_EQ(Form1->Panel12->legende(), QStringLiteral("200"));
}

// The name takes what names are made of, in capitals; Backspace mends a
// slip; digits and other signs are lost.
TEST_F(Panneau, ChampDuNom)
{
    avec_inconnues();
    ouvrir();
    const std::pair<const char *, const char *> cas[] = {
        {"Hélène", "HÉLÈNE"},
        {"Jean-Luc Martin", "JEAN-LUC MARTIN"},
        {"N'Diaye", "N'DIAYE"},
        {"R2-D2 !", "R-D "},
        {"Zoé\bë", "ZOË"},
    };
    for (const auto &[tape, attendu] : cas) {
        Form1->Edit1->clear();
        taper(Form1->Edit1, QString::fromUtf8(tape));
        EXPECT_EQ(Form1->Edit1->text(), QString::fromUtf8(attendu)) << tape;
    }
    EXPECT_TRUE(scenario.demandes().isEmpty());
    // The class keeps what the teacher types, in its case; Backspace too.
    const std::pair<const char *, const char *> classes[] = {
        {"BTS CPI 1", "BTS CPI 1"}, {"1ère STI2D-A", "1ère STI2D-A"}, {"1ère S-3\b2", "1ère S-2"}};
    for (const auto &[tape, attendu] : classes) {
        Form1->edit2->clear();
        taper(Form1->edit2, QString::fromUtf8(tape));
        EXPECT_EQ(Form1->edit2->text(), QString::fromUtf8(attendu)) << tape;
    }
    EXPECT_TRUE(scenario.demandes().isEmpty());
}

// The name, the class and the practical work's number go to "nom.dat", one
// byte a character: what it cannot hold (Ω, Ł, an arrow; µ, whose capital is
// Greek) is refused as it is typed, with its message, and what it holds
// (œ, €, accented letters) is kept and read back as typed.
TEST_F(Panneau, DetailsQueNomDatEnregistre)
{
    avec_inconnues();
    ouvrir();
    const QString message = QStringLiteral("Ce caractère ne peut pas être enregistré !");
    const struct {
        TEdit *champ;
        const char *tape, *attendu;
        int refuses;
    } cas[] = {{Form1->Edit1, "ΩŁukasz Cœurµ", "UKASZ CŒUR", 3},
               {Form1->edit2, "Ω1ère", "1ère", 1},
               {Form1->Edit3, "TP→4 à 5 €", "TP4 à 5 €", 1}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.champ->objectName().toStdString());
        scenario.vider();
        scenario.accepter_messages(true);
        taper(c.champ, QString::fromUtf8(c.tape));
        scenario.accepter_messages(false);
        EXPECT_EQ(c.champ->text(), QString::fromUtf8(c.attendu));
        EXPECT_EQ(scenario.textes(), QStringList(c.refuses, message));
        for (const dialogues::TDemande &d : scenario.demandes())
            EXPECT_EQ(d.legende, QStringLiteral(" Entrer un autre caractère "));
    }
    scenario.vider();
    scenario.resultat_dialogue(QDialog::Rejected);
    simulation::cliquer(Form1->Button4);
    TFicheEleve lu;
    ASSERT_TRUE(decoder_eleve(octets(QStringLiteral("nom.dat")), lu));
    EXPECT_EQ(lu.nom_eleve, QStringLiteral("UKASZ CŒUR"));
    EXPECT_EQ(lu.classe, QStringLiteral("1ère"));
    EXPECT_EQ(lu.numero_tp, QStringLiteral("TP4 à 5 €"));
}

// Each field at its limit refuses the key with its message; Enter still moves
// on before the message.
TEST_F(Panneau, LimitesDesChamps)
{
    avec_inconnues();
    ouvrir();
    struct Cas {
        TEdit *champ;
        int limite;
        QWidget *suivant;
    } cas[] = {{Form1->Edit1, 20, Form1->edit2},
               {Form1->edit2, 20, Form1->Edit3},
               {Form1->Edit3, 20, Form1->Edit4},
               {Form1->Edit4, 40, Form1->Edit5},
               {Form1->Edit5, 60, Form1->CheckBox[1]}};
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.champ->objectName().toStdString());
        Form1->focaliser(c.champ);
        const QString plein(c.limite, QLatin1Char('A'));
        taper(c.champ, plein);
        ASSERT_EQ(c.champ->text(), plein);
        ASSERT_TRUE(scenario.demandes().isEmpty());
        scenario.ok();
        taper(c.champ, QStringLiteral("B"));
        EXPECT_EQ(c.champ->text(), plein);
        limite_atteinte(c.limite);
        scenario.ok();
        simulation::entree(c.champ);
        EXPECT_EQ(focus(), c.suivant);
        limite_atteinte(c.limite);
        EXPECT_EQ(scenario.reponses_restantes(), 0);
        scenario.vider();
    }
}

// A paste longer than the room left fills the field up to its limit and says
// so once, not once a character; the name field still keeps only what it
// accepts typed.
TEST_F(Panneau, CollageAuDelaDeLaLimite)
{
    avec_inconnues();
    ouvrir();
    const struct {
        TEdit *champ;
        int limite;
    } cas[] = {{Form1->edit2, 20}, {Form1->Edit3, 20}, {Form1->Edit4, 40}, {Form1->Edit5, 60}};
    const QString long_texte(70, QLatin1Char('a'));
    for (const auto &c : cas) {
        SCOPED_TRACE(c.champ->objectName().toStdString());
        QApplication::clipboard()->setText(long_texte);
        Form1->focaliser(c.champ);
        scenario.ok();
        simulation::touche(c.champ, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(c.champ->text().size(), c.limite);
        ASSERT_EQ(scenario.demandes().size(), 1);
        limite_atteinte(c.limite);
        scenario.vider();
    }
    // The name: letters, blanks and hyphens, in capitals; the digits left out.
    QApplication::clipboard()->setText(QStringLiteral("Jean-Luc 2 Martin"));
    Form1->focaliser(Form1->Edit1);
    simulation::touche(Form1->Edit1, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("JEAN-LUC  MARTIN"));
    EXPECT_TRUE(scenario.demandes().isEmpty());
}

// A paste into the details that "nom.dat" stores leaves out what it cannot
// hold and says so once, as typing refuses it; the isolated system, kept in
// memory only, takes it as typing does.
TEST_F(Panneau, CollageDeCaracteresNonEnregistrables)
{
    avec_inconnues();
    ouvrir();
    const QString message = QStringLiteral("Ce caractère ne peut pas être enregistré !");
    const struct {
        TEdit *champ;
        const char *colle, *attendu;
        int refus;
    } cas[] = {{Form1->Edit1, "ΩŁukasz Cœurµ", "UKASZ CŒUR", 1},
               {Form1->edit2, "1ère → STI2D-A", "1ère  STI2D-A", 1},
               {Form1->Edit3, "TP→4 Ω", "TP4 ", 1},
               {Form1->Edit4, "poutre → Ω", "poutre → Ω", 0}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.champ->objectName().toStdString());
        Form1->focaliser(c.champ);
        c.champ->clear();
        scenario.vider();
        for (int i = 0; i < c.refus; ++i)
            scenario.ok();
        QApplication::clipboard()->setText(QString::fromUtf8(c.colle));
        simulation::touche(c.champ, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(c.champ->text(), QString::fromUtf8(c.attendu));
        EXPECT_EQ(scenario.textes(), QStringList(c.refus, message));
    }
}

// Enter walks from the name to the first check box; the fields have no tab
// stops; Esc closes the panel from a field, a check box or the quit button.
TEST_F(Panneau, EntreeEtEchap)
{
    avec_inconnues();
    ouvrir();
    for (QWidget *attendu : std::initializer_list<QWidget *>{Form1->edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5,
                                                             Form1->CheckBox[1]}) {
        simulation::entree();
        EXPECT_EQ(focus(), attendu);
    }
    for (TEdit *e : {Form1->Edit1, Form1->edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5})
        EXPECT_FALSE(e->focusPolicy() & Qt::TabFocus);
    simulation::echap();
    EXPECT_FALSE(Form1->Panel6->isVisible());
    ouvrir();
    simulation::echap(Form1->Edit3);
    EXPECT_FALSE(Form1->Panel6->isVisible());
    // The quit button: Esc closes, another key goes back to the name.
    ouvrir();
    Form1->focaliser(Form1->Button5);
    taper(Form1->Button5, QStringLiteral("x"));
    EXPECT_TRUE(Form1->Panel6->isVisible());
    EXPECT_EQ(focus(), Form1->Edit1);
    Form1->focaliser(Form1->Button5);
    simulation::echap(Form1->Button5);
    EXPECT_FALSE(Form1->Panel6->isVisible());
    EXPECT_TRUE(scenario.demandes().isEmpty());
}

// The boxes mirror the options; with none ticked the report refuses to start
// and the panel stays; the track bars change the units at once.
TEST_F(Panneau, CasesEtReglettes)
{
    avec_inconnues();
    ouvrir();
    const std::array<bool *, 7> options = {nullptr,          &option_intitule, &option_bilan,    &option_composantes,
                                           &option_equations, &option_normes,  &option_graphique};
    for (int i = 1; i <= 6; ++i) {
        simulation::cliquer(Form1->CheckBox[i]);
        EXPECT_FALSE(*options[std::size_t(i)]) << i;
    }
    scenario.ok();
    simulation::cliquer(Form1->Button4);
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_EQ(scenario.demandes()[0].texte, QStringLiteral("Cocher au moins l'une des options !"));
    EXPECT_EQ(scenario.demandes()[0].legende, QStringLiteral("Rien à imprimer"));
    EXPECT_EQ(scenario.demandes()[0].icone, dialogues::TIcone::information);
    EXPECT_TRUE(Form1->Panel6->isVisible());
    // The units: one step right, and the end of the vertical bar.
    simulation::touche(Form1->TrackBar1, Qt::Key_Right);
    simulation::touche(Form1->TrackBar2, Qt::Key_End);
    EXPECT_EQ(Form1->Panel11->legende(), QString::number(facteur_horizontal));
    EXPECT_EQ(Form1->Panel12->legende(), QStringLiteral("200"));
    EXPECT_EQ(facteur_vertical, 200);
    // They reach "param.dat" with the button, before the options are read.
    scenario.ok();
    simulation::cliquer(Form1->Button4);
    EXPECT_EQ(octets(QStringLiteral("param.dat")),
              encoder_param({facteur_horizontal, facteur_vertical}));
}

// "Lancer l'impression" stores the details, then asks the print dialog; a
// cancel closes the panel. The next opening shows what was stored.
TEST_F(Panneau, DetailsMemorisesAvantLeDialogue)
{
    avec_inconnues();
    ouvrir();
    taper(Form1->Edit1, QStringLiteral("Hélène"));
    taper(Form1->edit2, QStringLiteral("TS2"));
    taper(Form1->Edit3, QStringLiteral("TP n°4"));
    taper(Form1->Edit4, QStringLiteral("la poutre"));
    taper(Form1->Edit5, QStringLiteral("trouver les actions en A"));
    scenario.resultat_dialogue(QDialog::Rejected);
    simulation::cliquer(Form1->Button4);
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_EQ(scenario.demandes()[0].forme, dialogues::TForme::autre);
    EXPECT_EQ(scenario.demandes()[0].texte, QStringLiteral("Imprimer"));
    EXPECT_FALSE(Form1->Panel6->isVisible());
    EXPECT_EQ(octets(QStringLiteral("nom.dat")),
              encoder_eleve({QStringLiteral("HÉLÈNE"), QStringLiteral("TP n°4"), QStringLiteral("TS2")}));
    EXPECT_EQ(systeme_isole, QStringLiteral("la poutre"));
    EXPECT_EQ(objectif_isolement, QStringLiteral("trouver les actions en A"));
    // Opened again: the same details, the boxes ticked again.
    simulation::cliquer(Form1->CheckBox[2]);
    simulation::cliquer(Form1->Button5);
    ouvrir();
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("HÉLÈNE"));
    EXPECT_EQ(Form1->Edit5->text(), QStringLiteral("trouver les actions en A"));
    EXPECT_TRUE(Form1->CheckBox[2]->isChecked());
}

// "&Configuration de l'impression..." asks the printer set-up dialog.
TEST_F(Panneau, ConfigurationDeLImpression)
{
    avec_inconnues();
    scenario.resultat_dialogue(QDialog::Accepted);
    ASSERT_TRUE(Form1->Configurationdelimpression1->cliquer());
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_EQ(scenario.demandes()[0].forme, dialogues::TForme::autre);
    EXPECT_EQ(scenario.demandes()[0].texte, QStringLiteral("Configuration de l'impression"));
}
