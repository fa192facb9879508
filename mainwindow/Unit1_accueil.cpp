// Start of the main window, the two resets of the study, the welcome screen
// with its units panel, and the window's keyboard.
#include "Unit1.h"

#include "editor/Unit2.h"
#include "study/fichiers.h"
#include "study/travail.h"
#include "study/variables.h"

#include <QGuiApplication>
#include <QScreen>

void TForm1::FormCreate()
{
    application().OnHint = [this] { afficher_bulle_aide(); };
    // The clock shows the time from the start, not a second later.
    Timer1Timer();
}

void TForm1::FormShow()
{
    NouvelleEtude1Click();
}

void TForm1::FormActivate()
{
    application().OnHint = [this] { afficher_bulle_aide(); };
    application().set_fichier_aide(QStringLiteral("Aide_de_kinovar.hlp"));
    move(0, 0);
    hauteur_Form1 = height();
    largeur_Form1 = width();
    // The units panel keeps its "Valider" while it waits for a validation.
    if (!Panel8->isVisible() || accueil_affiche())
        BitBtn1->hide();
    Label56->set_couleur(clSilver);
    Label56->move(10, 660);
    Image4->move(BitBtn6->x() - 35, BitBtn4->y() + 5);
    Label32->setVisible(nb_actions > 0);
    Label2->setVisible(nb_actions > 0);
    Panel1->move(ScrollBox1->width() - 70, ScrollBox1->height() - 22);
}

void TForm1::FormDestroy()
{
    aide::commande(aide::HELP_QUIT, 0);
}

bool TForm1::accueil_affiche() const
{
    return BitBtn5->isVisible();
}

void TForm1::montrer_panneau_unites()
{
    BitBtn1->show();
    Panel8->show();
    Panel8->raise();
}

void TForm1::menus_etude(bool oui)
{
    for (TElementMenu *m : {Fichier1, Ajouter1, NouvelleEtude1, Changer1, Rsolution1, Regrouper1,
                            Modifieruneaction1, PFS, Visualiser1})
        m->set_enabled(oui);
}

void TForm1::NouvelleEtude1Click()
{
    // A rescaling that waited is gone with the study it scaled: the units
    // panel no longer holds its groups on it, and a key leaves it again. Its
    // groups show the units in force again, not the ones it proposed.
    const bool echelle_abandonnee = echelle_attendue();
    echelle_en_attente_ = {false, false};
    if (echelle_abandonnee)
        groupes_sur_unites_en_cours();
    // A change of reduction point under way is left first, before the units
    // panel is offered (its Esc would hide the panel again).
    quitter_changement_point();
    // 1. The pale yellow of the fields and panels (the print panel's with its
    // boxes, preparer_impression).
    for (TEdit *e : {xpt, ypt, zpt, ompt, tetapt, phipt, xpc, ypc, zpc, ompc, tetapc, phipc, nouveau_point2})
        e->set_couleur(couleur_saisie);
    for (TPanel *p : {Panel5, Panel1})
        p->set_couleur(couleur_saisie);
    // 2.
    BitBtn1->show();
    // 3.
    application().set_fichier_aide(QStringLiteral("Aide_de_kinovar.hlp"));
    Visualiser1->set_enabled(false);
    // 4, 5.
    if (!premier_lancement && attente_premiere_touche)
        attente_premiere_touche = false;
    if (premier_lancement)
        page_accueil();
    // 6.
    Fichier1->set_enabled(false);
    Ajouter1->set_enabled(false);
    lettre_origine = QStringLiteral("O");
    // 7.
    if (ouverture_en_cours) {
        Fichier1->set_enabled(true);
        Ajouter1->set_enabled(true);
    } else {
        Panel8->set_couleur(couleur_saisie);
        if (!premier_lancement) {
            if (fermeture_demandee) {
                fermeture_demandee = false;
                Fichier1->set_enabled(true);
                Ajouter1->set_enabled(true);
                // No units panel offered: none left on screen either, so that
                // no later "Valider" takes units the study is not in.
                if (Panel8->isVisible()) {
                    groupes_sur_unites_en_cours();
                    Panel8->hide();
                }
            } else {
                // The user validates the units again.
                montrer_panneau_unites();
                focaliser(Panel8);
            }
        }
    }
    initialiser_etude();
}

void TForm1::initialiser_etude()
{
    // Steps 1, 3 and 9 to 18 of the full reset (the full reset ends with them).
    for (TEdit *e : {xpt, ypt, zpt, ompt, tetapt, phipt, xpc, ypc, zpc, ompc, tetapc, phipc, nouveau_point2})
        e->set_couleur(couleur_saisie);
    for (TPanel *p : {Panel5, Panel1})
        p->set_couleur(couleur_saisie);
    application().set_fichier_aide(QStringLiteral("Aide_de_kinovar.hlp"));
    Visualiser1->set_enabled(false);
    // 9, 10.
    systeme_isole.clear();
    objectif_isolement.clear();
    Panel6->move(5, 10);
    if (Panel10->isVisible())
        Panel10->hide();
    // The print panel's fields, Panel7 and its six boxes.
    preparer_impression();
    option_intitule = option_bilan = option_composantes = option_equations = option_normes = true;
    // 11.
    Imprimer1->set_enabled(false);
    Panel6->hide();
    Panel13->set_couleur(0xDCFEFD);
    for (TElementMenu *m : {Modifieruneaction1, Changer1, PFS, Rsolution1})
        m->set_enabled(false);
    // 12.
    if (!premier_lancement)
        effacer_dessin();
    // 13.
    nb_actions = 0;
    action_choisie = 0;
    mode_changement_point = false;
    Regrouper1->set_enabled(false);
    // 14.
    for (QWidget *w : std::initializer_list<QWidget *>{panel2, Label2, Label32, Label33, Panel3, nouveau_point1,
                                                       nouveau_point2, Label12})
        w->hide();
    // 15.
    application().ShowHint = true;
    application().HintPause = 200;
    // 16.
    creer_memo();
    // 17.
    symboles_bilan = kinovar1;
    symboles_composantes = kinovar2;
    for (int k = 1; k <= 12; ++k) {
        symboles_bilan[k]->hide();
        symboles_bilan[k]->Tag = 0;
        symboles_composantes[k]->hide();
        symboles_composantes[k]->Tag = 0;
    }
    // 18.
    premier_lancement = false;
}

void TForm1::Nouveau1Click()
{
    NouvelleEtude1Click();
}

void TForm1::Fermer1Click()
{
    fermeture_demandee = true;
    NouvelleEtude1Click();
}

void TForm1::effacer_dessin()
{
    for (TLabel *l : {Label2, Label32, Label33})
        l->hide();
    TCanevas &c = Image1->Canvas();
    c.Pen.Color = clWhite;
    c.Pen.Style = psSolid;
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    if (!mode_changement_point) {
        // The whole drawing area, wherever the window stands.
        c.Rectangle(0, 0, Image1->image().width(), Image1->image().height());
    } else {
        // The figure of the change of point stays. Its frame's sides cross
        // the navy frame, which is drawn again whole so that the fill does
        // not run in through them.
        const QRect cadre = cadre_changement_point();
        c.Pen.Color = clNavy;
        c.Brush.Style = bsClear;
        c.Rectangle(cadre.left(), cadre.top(), cadre.right(), cadre.bottom());
        c.Brush.Style = bsSolid;
        remplir_zone(5, Panel3->y() - 10, 22, 16);
    }
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
}

void TForm1::page_accueil()
{
    // 1.
    NouvelleEtude1->set_enabled(false);
    hauteur_ScrollBox1 = ScrollBox1->height();
    largeur_ScrollBox1 = ScrollBox1->width();
    // 2.
    for (QWidget *w : std::initializer_list<QWidget *>{Image6, Image7, Image8, Image9, BitBtn4, BitBtn5, BitBtn6,
                                                       Label55})
        w->show();
    // 3. Only "&Aide" stays usable.
    menus_etude(false);
    // 4.
    TCanevas &c = Image1->Canvas();
    c.Brush.Color = clSilver;
    c.Brush.Style = bsSolid;
    c.FillRect(0, 0, Image1->image().width(), Image1->image().height());
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    c.Rectangle(250, 30, 450, 70);
    remplir_zone(260, 40, 21, 8);
    // 5.
    BitBtn5->move(50, 130);
    BitBtn6->move(400, 130);
    BitBtn4->move(650, 130);
    Label55->set_couleur(couleur_saisie);
    Label55->move(290, 40);
    Panel8->move(BitBtn5->x() - 10, 210);
    Panel8->set_couleur(couleur_saisie);
    Panel8->show();
    Panel8->raise();
    // 6. Connectors from the title frame to the buttons and the units panel.
    auto centre = [](const QWidget *b) { return b->x() + b->width() / 2; };
    c.Pen.Color = clBlack;
    c.MoveTo(250, 50);
    c.LineTo(centre(BitBtn5), 50);
    c.LineTo(centre(BitBtn5), BitBtn5->y());
    c.MoveTo(450, 50);
    c.LineTo(centre(BitBtn6), 50);
    c.LineTo(centre(BitBtn6), BitBtn6->y());
    c.MoveTo(centre(BitBtn5), BitBtn5->y() + BitBtn5->height());
    c.LineTo(centre(BitBtn5), Panel8->y());
    c.MoveTo(450, 50);
    c.LineTo(centre(BitBtn4), 50);
    c.LineTo(centre(BitBtn4), BitBtn4->y());
    // 7.
    focaliser(Panel8);
    // 8.
    dessin_accueil();
}

// The welcome screen's line drawing: a lever on its pivot lifting a load,
// held by a spring, with the arcs of its rotation.
void TForm1::dessin_accueil()
{
    TCanevas &c = Image1->Canvas();
    auto trait = [&](int x1, int y1, int x2, int y2) {
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    };
    c.Pen.Width = 1;
    c.Pen.Style = psSolid;
    c.Brush.Style = bsClear;
    // The ground, hatched.
    c.Pen.Color = clBlack;
    trait(350, 680, 730, 680);
    for (int x = 356; x <= 730; x += 16)
        trait(x, 680, x - 10, 692);
    // The pivot's support.
    trait(520, 680, 540, 620);
    trait(560, 680, 540, 620);
    trait(520, 680, 560, 680);
    // The lever.
    c.Pen.Color = clRed;
    trait(380, 640, 720, 590);
    trait(380, 646, 720, 596);
    trait(380, 640, 380, 646);
    trait(720, 590, 720, 596);
    // The load at the left end, hanging.
    c.Pen.Color = clBlack;
    trait(390, 644, 390, 660);
    c.Rectangle(370, 660, 412, 676);
    trait(376, 664, 406, 664);
    // The spring at the right end, up to a fixed hook.
    c.Pen.Color = clFuchsia;
    int y = 592, x = 700;
    for (int i = 0; i < 8; ++i) {
        trait(x, y, x + (i % 2 ? -8 : 8), y - 8);
        x += i % 2 ? -8 : 8;
        y -= 8;
    }
    trait(x, y, 700, 520);
    c.Pen.Color = clBlack;
    trait(680, 520, 720, 520);
    for (int xs = 684; xs <= 720; xs += 8)
        trait(xs, 520, xs - 6, 512);
    // Forces: the load's weight and the spring's pull.
    c.Pen.Color = clRed;
    trait(391, 676, 391, 700);
    trait(391, 700, 387, 694);
    trait(391, 700, 395, 694);
    trait(724, 560, 724, 520);
    trait(724, 520, 720, 526);
    trait(724, 520, 728, 526);
    // Arcs of the pivot and of the lever's rotation.
    c.Pen.Color = clBlack;
    cercle(540, 617, 5);
    for (int r = 10; r <= 30; r += 10)
        arc_ellipse(540, 617, 20, 160, r, r);
    c.Pen.Color = clYellow;
    arc_ellipse(540, 617, 150, 175, 160, 160);
    arc_ellipse(540, 617, 5, 30, 180, 180);
    for (int i = 0; i < 4; ++i)
        arc_ellipse(460 + 60 * i, 500, 0, 180, 20, 10);
    c.Pen.Color = clFuchsia;
    arc_ellipse(540, 617, 0, 90, 60, 40);
    arc_ellipse(540, 617, 90, 180, 60, 40);
    arc_ellipse(540, 617, 180, 270, 44, 30);
    arc_ellipse(540, 617, 270, 0, 44, 30);
    c.Pen.Color = clRed;
    for (int i = 0; i < 6; ++i)
        arc_ellipse(430 + 50 * i, 470, 200, 340, 18, 8);
    c.Pen.Color = clBlack;
    arc_ellipse(391, 668, 0, 180, 10, 4);
    arc_ellipse(700, 600, 180, 360, 10, 5);
    // The frame's axes.
    trait(360, 560, 400, 560);
    trait(400, 560, 396, 556);
    trait(400, 560, 396, 564);
    trait(360, 560, 360, 520);
    trait(360, 520, 356, 524);
    trait(360, 520, 364, 524);
    trait(360, 560, 342, 578);
    c.Brush.Style = bsSolid;
    c.Brush.Color = clBtnHighlight;
}

void TForm1::cacher_accueil()
{
    for (QWidget *w : std::initializer_list<QWidget *>{BitBtn5, BitBtn6, BitBtn4, Label55, Label56, Panel8, Image4,
                                                       Image6, Image7, Image8, Image9})
        w->hide();
}

void TForm1::prendre_unites()
{
    const QString longueurs[3] = {QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("m")};
    const QString forces[3] = {QStringLiteral("N"), QStringLiteral("daN"), QStringLiteral("KN")};
    const int l = RadioGroup1->index(), f = RadioGroup2->index();
    if (l >= 0 && l < 3)
        unite_longueur = longueurs[l];
    if (f >= 0 && f < 3)
        unite_force = forces[f];
    // The editor's unit labels.
    if (Form2) {
        Form2->Label15->set_legende(QStringLiteral("Composantes de la résultante en ") + unite_force);
        Form2->Label41->set_legende(QStringLiteral("moment en ") + unite_force + QStringLiteral(".") + unite_longueur);
        Form2->Label43->set_legende(QStringLiteral("en ") + unite_longueur);
    }
}

void TForm1::BitBtn5Click()
{
    Fichier1->set_enabled(true);
    Ajouter1->set_enabled(true);
    prendre_unites();
    cacher_accueil();
    attente_premiere_touche = false;
    premier_lancement = false;
    NouvelleEtude1->set_enabled(true);
    initialiser_etude();
    Panel8->move(10, 10);
    Ajouter1Click();
}

void TForm1::BitBtn4Click()
{
    if (Panel16->isVisible()) {
        Panel16->hide();
        return;
    }
    if (dialogues::confirmer(QStringLiteral("Voulez-vous quitter ?"), dialogues::TIcone::confirmation,
                             {dialogues::TReponse::oui, dialogues::TReponse::non}, dialogues::TReponse::non)
        == dialogues::TReponse::oui)
        close();
}

void TForm1::Quitter1Click()
{
    close();
}

void TForm1::FormClose()
{
    // The program ends: a "memo" that a command could not write is tried once
    // more, so that the folder keeps the study last shown.
    finir_fichiers_de_travail();
}

void TForm1::envoyer_echap()
{
    QChar echap(27);
    FormKeyPress(echap);
}

void TForm1::FormKeyPress(QChar &key)
{
    const QChar echap(27);
    // 1. The first key clears the welcome drawing and is swallowed; the units
    // panel stays, since the welcome buttons take their units from it.
    if (key != echap && !key.isNull() && attente_premiere_touche) {
        attente_premiere_touche = false;
        effacer_dessin();
        key = QChar();
        return;
    }
    // 2. A key leaves the units panel, unless a rescaling waits for its validation.
    if (Panel8->isVisible() && !echelle_attendue())
        Panel8->hide();
    if (Panel10->isVisible()) {
        Panel10->hide();
        key = QChar();
    }
    // 3.
    if (key != echap)
        return;
    // 4. Esc leaves the mode that is set.
    if (mode_changement_point || mode_autre_point || mode_pfs || mode_regroupement_point
        || mode_regroupement_actions) {
        TCanevas &c = Image1->Canvas();
        if (mode_changement_point) {
            mode_changement_point = false;
            for (QWidget *w : std::initializer_list<QWidget *>{Label31, Label44, Label12, Panel3, Panel4,
                                                               nouveau_point1, nouveau_point2, Panel5,
                                                               symboles_composantes[11]})
                w->hide();
            c.Pen.Color = clBlack;
            c.Brush.Color = clWhite;
            c.Brush.Style = bsSolid;
            c.Rectangle(185, Panel3->y(), 440, 410);
            c.Pen.Color = clWhite;
            c.Rectangle(10, Panel3->y() - 10, Panel4->x() + Panel4->width() + 10, Panel4->y() + Panel4->height() + 10);
            c.Pen.Color = clBlack;
        }
        if (mode_autre_point || mode_pfs || mode_regroupement_point || mode_regroupement_actions) {
            menus_etude(true);
            mode_autre_point = mode_pfs = mode_regroupement_point = false;
            for (QWidget *w : std::initializer_list<QWidget *>{Panel4, Panel9, nouveau_point1, nouveau_point2})
                w->hide();
            if (mode_regroupement_actions)
                for (int i = 1; i <= std::min(int(nb_actions) + 1, 12); ++i)
                    Box[i]->hide();
            mode_regroupement_actions = false;
            BitBtn3->hide();
            c.Pen.Color = clBlack;
            c.Brush.Color = clWhite;
            c.Brush.Style = bsSolid;
            c.Rectangle(100, 5, 500, Panel4->height() + 25);
            c.Pen.Color = clWhite;
            c.Rectangle(100, 5, 500, Panel4->height() + 25);
            c.Pen.Color = clBlack;
        }
        afficher_etude();
        return;
    }
    // 5. Esc with no mode.
    if (Panel9->isVisible()) {
        Panel9->hide();
        return;
    }
    if (dialogues::confirmer(QStringLiteral("Voulez-vous quitter ?"), dialogues::TIcone::confirmation,
                             {dialogues::TReponse::oui, dialogues::TReponse::non}, dialogues::TReponse::non)
        == dialogues::TReponse::oui)
        close();
}

void TForm1::Image1MouseMove(Qt::KeyboardModifiers, int, int)
{
    if (pos() != QPoint(0, 0))
        move(0, 0);
    if (height() < hauteur_Form1 || width() < largeur_Form1)
        if (QScreen *s = QGuiApplication::primaryScreen())
            setGeometry(s->availableGeometry());
    if (ScrollBox1->height() < hauteur_ScrollBox1 || ScrollBox1->width() < largeur_ScrollBox1)
        ScrollBox1->set_aligne_client(true);
    Image1->Canvas().MoveTo(100, 100);
}
