// The editor window: its controls, leaving it (Annuler, Esc, the title bar),
// help, hint bubble, clock; and a picture of it.
#include "tests/support/test_editeur_fixture.h"

#include <QDate>
#include <QRegularExpression>

namespace {

// Drives the editor window as a user would and compares its widgets, the study's globals and two
// records kept by the fixture: the dialogs in scenario and the help requests in journal_aide. Each
// test starts from what SetUp leaves, an editor already opened once and hidden again, and calls
// ouvrir_nouvelle_action() before it works on the fields. Both records grow during a test, so a
// count or an index 0 depends on what ran before it or on a scenario.vider(). State is often
// forced by hand first (a panel shown, modification_action set) so that the check proves the
// editor changed it.
TEST_F(EditeurTest, ControlesNommes)
{
    ouvrir_nouvelle_action();
    EXPECT_EQ(f()->windowTitle(), QStringLiteral("  Ajouter ou modifier une action mécanique"));
    // findChild matches the object name and the type, and gives null when either differs. The
    // names cover several widget classes, hence the common base QWidget; the streamed name tells
    // which one is missing.
    for (const char *nom :
         {"ScrollBox1", "Image1", "localisation", "dequoi", "surquoi", "pointr", "Panel1", "Xpt",
          "Ypt", "Zpt", "omt", "tetat", "phit", "RXT", "RYT", "Rzt", "Mxt", "Myt", "Mzt", "Panel3",
          "panel4", "OMRT", "tetaRt", "phiRt", "OMMt", "tetamt", "phimt", "commentaire", "BitBtn1",
          "Label14", "Label10", "Label15", "Label41", "Label43", "panel2", "Panel13", "Panel12",
          "Panel5", "panel6", "Panel11", "Image2", "Button1", "alpha", "coef", "CT", "beta", "delta"})
        EXPECT_NE(f()->findChild<QWidget *>(QLatin1String(nom)), nullptr) << nom;
    // Menu entries are looked up as TElementMenu, separately from the widgets above, because the
    // type is part of the match.
    for (const char *nom : {"Quitter1", "Valider1", "Supprimerlaction1", "Changer1", "Aide1",
                            "ch11", "ch12", "ch13", "ch14", "distance2sur10", "distance2par10",
                            "force2sur10", "force2par10"})
        EXPECT_NE(f()->findChild<TElementMenu *>(QLatin1String(nom)), nullptr) << nom;
    EXPECT_EQ(f()->Quitter1->legende(), QStringLiteral("&Annuler"));
    EXPECT_EQ(f()->Valider1->legende(), QStringLiteral(" &Valider "));
    EXPECT_EQ(f()->Supprimerlaction1->legende(), QStringLiteral(" &Supprimer l'action "));
    EXPECT_EQ(f()->Changer1->legende(), QStringLiteral(" &Changer "));
    EXPECT_TRUE(f()->ch12->checked());
    EXPECT_EQ(f()->ch11->bulle(), QStringLiteral("valeurs approchées à"));

    // The preparation's layout.
    EXPECT_EQ(f()->localisation->geometry(), QRect(145, 105, 22, f()->localisation->height()));
    EXPECT_EQ(f()->dequoi->pos(), QPoint(168, 125));
    // The expected x uses the real width of dequoi, so the gap of 20 is tested whatever that width
    // is.
    EXPECT_EQ(f()->surquoi->x(), f()->dequoi->x() + f()->dequoi->width() + 20);
    EXPECT_EQ(f()->pointr->pos(), QPoint(115, 150));
    // A braced list in a range-for needs one element type, hence the casts.
    for (QWidget *p : {static_cast<QWidget *>(f()->Panel1), static_cast<QWidget *>(f()->Panel3),
                       static_cast<QWidget *>(f()->panel4)})
        EXPECT_EQ(p->y(), 194);
    // Right edge of surquoi, from which the columns of unknowns are measured. With E = 400, RXT
    // would be expected at x = 523 and Label14 at x = 474.
    const int E = f()->surquoi->x() + f()->surquoi->width();
    EXPECT_EQ(f()->RXT->pos(), QPoint(E + 123, 75));
    EXPECT_EQ(f()->Mzt->pos(), QPoint(E + 103 + largeur_R + 60 + 20, 145));
    EXPECT_EQ(f()->Label14->pos(), QPoint(E + 74, 160));
    // Only a minimum gap of 10 is required between the two panels, not an exact position.
    EXPECT_GE(f()->panel4->x(), f()->Panel3->x() + f()->Panel3->width() + 10);
    EXPECT_EQ(f()->commentaire->x(), f()->Panel3->x());
    EXPECT_EQ(f()->BitBtn1->x(), f()->Panel3->x());
    for (QWidget *p : {static_cast<QWidget *>(f()->Panel5), static_cast<QWidget *>(f()->panel6),
                       static_cast<QWidget *>(f()->Panel11), static_cast<QWidget *>(f()->Panel12),
                       static_cast<QWidget *>(f()->Panel13)})
        EXPECT_FALSE(p->isVisible()) << p->objectName().toStdString();
    for (TEdit *e : {f()->localisation, f()->Xpt, f()->RXT, f()->phimt, f()->commentaire,
                     f()->alpha, f()->coef})
        EXPECT_EQ(e->couleur(), couleur_saisie) << e->objectName().toStdString();
    EXPECT_EQ(f()->Label14->legende(), QStringLiteral("?"));
    EXPECT_EQ(focus(), f()->localisation);
}

TEST_F(EditeurTest, ContextesDAide)
{
    ouvrir_nouvelle_action();
    const struct { TEdit *champ; int contexte; } cas[] = {
        {f()->pointr, 9},  {f()->Xpt, 9},      {f()->omt, 9},     {f()->RXT, 10},
        {f()->Mzt, 10},    {f()->OMRT, 10},    {f()->OMMt, 10},   {f()->tetat, 11},
        {f()->phit, 11},   {f()->tetaRt, 11},  {f()->phimt, 11},  {f()->dequoi, 15},
        {f()->surquoi, 15}, {f()->commentaire, 16}, {f()->localisation, 20},
    };
    for (const auto &c : cas) {
        f()->focaliser(c.champ);
        simulation::touche(c.champ, Qt::Key_F1);
    }
    QList<int> attendus;
    for (const auto &c : cas)
        attendus << c.contexte;
    EXPECT_EQ(aides.contextes(), attendus);
    EXPECT_EQ(contexte_aide(f()->CT), 10);
    for (QObject *o : {static_cast<QObject *>(f()->alpha), static_cast<QObject *>(f()->coef),
                       static_cast<QObject *>(f()->beta), static_cast<QObject *>(f()->delta)})
        EXPECT_EQ(contexte_aide(o), 18);
    EXPECT_EQ(contexte_aide(f()->Panel1), 9);
}

TEST_F(EditeurTest, F1SurLaPageDuFrottement)
{
    ouvrir_nouvelle_action();
    f()->Panel5->show();
    page_modele = 3;
    f()->focaliser(f()->Button1);
    simulation::touche(f()->Button1, Qt::Key_F1);
    EXPECT_EQ(aides.contextes(), QList<int>{18});
    // Elsewhere, without a context, the finder.
    page_modele = 0;
    f()->Panel5->hide();
    f()->focaliser(f()->BitBtn1);
    simulation::touche(f()->BitBtn1, Qt::Key_F1);
    EXPECT_EQ(aides.nombre(aide::TJournal::Demande::sommaire), 1);
    f()->Aide1->cliquer();
    EXPECT_EQ(aides.nombre(aide::TJournal::Demande::sommaire), 2);
    EXPECT_EQ(aide::fichier(), QStringLiteral("Aide_de_kinovar.hlp"));
}

TEST_F(EditeurTest, AnnulerSansActionRevientALAccueil)
{
    ouvrir_nouvelle_action();
    ASSERT_TRUE(f()->isVisible());
    // Forced to true so that the false read after the click proves that cancelling resets it.
    modification_action = true;
    EXPECT_FALSE(Form1->BitBtn5->isVisible());
    f()->Quitter1->cliquer();
    EXPECT_FALSE(f()->isVisible());
    EXPECT_FALSE(modification_action);
    // Quitter1 leaves without asking anything, unlike Esc in EchapDemandeAbandon.
    EXPECT_TRUE(textes().isEmpty());
    // The study has no action: the welcome screen again.
    EXPECT_TRUE(Form1->BitBtn5->isVisible());
    EXPECT_FALSE(Form1->Ajouter1->enabled());
}

// QWidget::close() stands for the title bar's button; the outcome must match Quitter1: editor
// hidden, modification mode off, welcome button back.
TEST_F(EditeurTest, FermerParLaBarreDeTitreCommeAnnuler)
{
    ouvrir_nouvelle_action();
    modification_action = true;
    f()->close();
    EXPECT_FALSE(f()->isVisible());
    EXPECT_FALSE(modification_action);
    EXPECT_TRUE(Form1->BitBtn5->isVisible());
}

TEST_F(EditeurTest, EchapDemandeAbandon)
{
    ouvrir_nouvelle_action();
    scenario.accepter_messages(false);
    // The answer is prepared before the key, because the question is asked and answered inside
    // echap().
    scenario.repondre(dialogues::TReponse::non);
    taper(f()->Xpt, QStringLiteral("12"));
    echap();
    // ASSERT rather than EXPECT: the next line reads element 0, which must exist.
    ASSERT_EQ(scenario.demandes().size(), 1);
    const dialogues::TDemande &d = scenario.demandes()[0];
    EXPECT_EQ(d.texte, QStringLiteral("Abandonner la procédure sans mémoriser ?"));
    EXPECT_EQ(d.icone, dialogues::TIcone::attention);
    // The list comparison fixes the order of the buttons as well as their presence, with "non"
    // first and also the default.
    EXPECT_EQ(d.boutons, (QList<dialogues::TReponse>{dialogues::TReponse::non,
                                                      dialogues::TReponse::abandonner}));
    EXPECT_EQ(d.defaut, dialogues::TReponse::non);
    // No: everything as it was.
    EXPECT_TRUE(f()->isVisible());
    EXPECT_EQ(f()->Xpt->text(), QStringLiteral("12"));
    EXPECT_EQ(focus(), f()->Xpt);

    EXPECT_FALSE(Form1->BitBtn5->isVisible());
    // Same key, other answer: this time the editor closes and, with no action in the study, the
    // welcome button returns.
    scenario.repondre(dialogues::TReponse::abandonner);
    echap();
    EXPECT_FALSE(f()->isVisible());
    EXPECT_TRUE(Form1->BitBtn5->isVisible());
}

TEST_F(EditeurTest, EchapFermeDAbordLesAides)
{
    ouvrir_nouvelle_action();
    // Each turn shows one of the two panels together with Panel11. A single Esc must hide them all
    // and stop there: the editor stays open and no question is asked.
    for (QWidget *p : {static_cast<QWidget *>(f()->Panel5), static_cast<QWidget *>(f()->panel6)}) {
        SCOPED_TRACE(p->objectName().toStdString());
        p->show();
        f()->Panel11->show();
        // Character 27 is Esc, typed here into a given field, which taper() focuses first.
        taper(f()->dequoi, QString(QChar(27)));
        EXPECT_FALSE(f()->Panel5->isVisible());
        EXPECT_FALSE(f()->panel6->isVisible());
        EXPECT_FALSE(f()->Panel11->isVisible());
        EXPECT_TRUE(f()->isVisible());
        EXPECT_TRUE(textes().isEmpty());
    }
    // Esc typed in an aid's field reaches the window too.
    f()->panel6->show();
    f()->CT->show();
    taper(f()->CT, QString(QChar(27)));
    EXPECT_FALSE(f()->panel6->isVisible());
}

TEST_F(EditeurTest, BulleDesMenus)
{
    ouvrir_nouvelle_action();
    f()->FormActivate();
    // The hint's text decides where Panel13 appears: this one at (350, 75), the next at (220, 40),
    // while a text it does not know hides it.
    application().set_hint(QStringLiteral("valeurs approchées à"));
    EXPECT_TRUE(f()->Panel13->isVisible());
    EXPECT_EQ(f()->Panel13->legende(), QStringLiteral("valeurs approchées à"));
    // The width follows the text: 20 characters at 5 pixels each, plus 10, make 110.
    EXPECT_EQ(f()->Panel13->geometry(), QRect(350, 75, 5 * 20 + 10, 17));
    application().set_hint(QStringLiteral("Ferme l'application en cours"));
    EXPECT_EQ(f()->Panel13->pos(), QPoint(220, 40));
    application().set_hint(QStringLiteral("autre chose"));
    EXPECT_FALSE(f()->Panel13->isVisible());
}

TEST_F(EditeurTest, Horloge)
{
    ouvrir_nouvelle_action();
    // Fires the timer at once instead of waiting for it. The time itself cannot be predicted, so
    // only its hh:mm:ss shape is checked.
    f()->Timer1->declencher();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"))
                    .match(f()->panel2->legende())
                    .hasMatch())
        << f()->panel2->legende().toStdString();
    simulation::survoler(f()->panel2);
    const QString h = f()->panel2->bulle();
    const QDate d = QDate::currentDate();
    EXPECT_TRUE(h.endsWith(QString::number(d.year()))) << h.toStdString();
    // The spaces around the day keep a 2 from being found inside 12 or inside the year.
    EXPECT_TRUE(h.contains(QStringLiteral(" %1 ").arg(d.day()))) << h.toStdString();
    const QStringList jours{"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, while the list starts at 0.
    EXPECT_TRUE(h.startsWith(jours[d.dayOfWeek() - 1])) << h.toStdString();
    // Its date is its tooltip too, as the main window's clock shows it.
    EXPECT_EQ(f()->panel2->toolTip(), h);
    // A fixed date makes the whole text predictable, month name included; the panel is hovered
    // again so that it takes the new date.
    Form1->date_du_jour = [] { return QDate(2026, 12, 21); };
    simulation::survoler(f()->panel2);
    EXPECT_EQ(f()->panel2->toolTip(), QString::fromUtf8("Lundi 21 Décembre 2026"));
    EXPECT_EQ(f()->panel2->bulle(), QString::fromUtf8("Lundi 21 Décembre 2026"));
}

TEST_F(EditeurTest, TabSuitLOrdreDesChamps)
{
    ouvrir_nouvelle_action();
    QStringList ordre;
    for (int i = 0; i < 24; ++i) {
        // The name is noted before Tab, so the first entry is the field focused on opening and the
        // 24th is BitBtn1. Where the last Tab leads is not checked.
        ordre << focus()->objectName();
        tab();
    }
    EXPECT_EQ(ordre, QString("localisation dequoi surquoi pointr Xpt Ypt Zpt omt tetat phit RXT RYT "
                             "Rzt OMRT tetaRt phiRt Mxt Myt Mzt OMMt tetamt phimt commentaire BitBtn1")
                         .split(' '));
}

TEST_F(EditeurTest, SourisSurLeDessin)
{
    ouvrir_nouvelle_action();
    // Shown first, so that the hover has something to hide.
    f()->Panel12->show();
    simulation::survoler(f()->Image1, QPoint(600, 650));
    EXPECT_FALSE(f()->Panel12->isVisible());
    // The pen is expected at (100, 100), not under the mouse at (600, 650).
    EXPECT_EQ(f()->Image1->Canvas().PenPos(), QPoint(100, 100));
}

// The range warning while the editor is hidden: shown, without focus moves.
TEST_F(EditeurTest, AvertissementEditeurCache)
{
    ASSERT_FALSE(f()->isVisible());
    // Above the limit of 999990 named in the warning.
    saisie_L = 2000000;
    preparer_affichage(saisie_L);
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_EQ(scenario.demandes()[0].texte, QStringLiteral(" Changez d'unité "));
    EXPECT_EQ(scenario.demandes()[0].legende, QStringLiteral("Valeur maxi autorisée = 999990 !"));
    EXPECT_EQ(scenario.demandes()[0].icone, dialogues::TIcone::attention);
    EXPECT_FALSE(f()->isVisible());
    // Shown, the editor gives the focus to the field.
    ouvrir_nouvelle_action();
    // The first warning is still recorded; without this, textes() would hold two entries.
    scenario.vider();
    preparer_affichage(saisie_L);
    EXPECT_EQ(textes(), QStringList{QStringLiteral(" Changez d'unité ")});
    // The value out of range is saisie_L, whose field is Mxt.
    EXPECT_EQ(focus(), f()->Mxt);
}

TEST_F(EditeurTest, PasPlusDeDixActions)
{
    // Only the count is raised; no slot is filled. At 10 the editor refuses to open, while 9 still
    // leaves room for a tenth.
    nb_actions = 10;
    ouvrir_nouvelle_action();
    EXPECT_FALSE(f()->isVisible());
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_EQ(scenario.demandes()[0].legende, QStringLiteral("Pas plus de 10 actions !"));
    EXPECT_EQ(scenario.demandes()[0].texte,
              QStringLiteral("Utiliser l'option \" Regrouper \" pour en réduire le nombre si vous "
                             "souhaitez continuer"));
    EXPECT_EQ(scenario.demandes()[0].icone, dialogues::TIcone::information);
    nb_actions = 9;
    ouvrir_nouvelle_action();
    EXPECT_TRUE(f()->isVisible());
}

TEST_F(EditeurTest, Image)
{
    ouvrir_nouvelle_action();
    // saisir() leaves each field with Tab, so the reactions to leaving run as in real use.
    saisir(f()->localisation, QStringLiteral("a"));
    saisir(f()->dequoi, QStringLiteral("bati"));
    saisir(f()->surquoi, QStringLiteral("arbre"));
    saisir(f()->pointr, QStringLiteral("b"));
    saisir(f()->Xpt, QStringLiteral("1"));
    saisir(f()->Ypt, QStringLiteral("1"));
    saisir(f()->Zpt, QStringLiteral("-1"));
    // Written directly, without keys, so the colour is set by hand too: red for an unknown, blue
    // for a known value.
    f()->RXT->setText(QStringLiteral("XB"));
    f()->RXT->set_couleur_police(clRed);
    f()->RYT->setText(QStringLiteral("120"));
    f()->RYT->set_couleur_police(clBlue);
    garder_photo(f()->grab().toImage(), QStringLiteral("editeur.png"));
}

} // namespace
