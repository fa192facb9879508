// The main window's panels of the later features, laid out and hidden: the
// change of reduction point, the choice of point, the file name, the 3-D view,
// the print options, and the two bubbles.
#include "Unit1.h"

#include "images.h"

#include "plateforme/construction.h"

#include <QPixmap>
#include <QPointer>

using namespace construction;

namespace {

// Gives each field a height of 21, so callers choose only place, width and limit. The field is not
// hidden here: inside a hidden panel that does not matter, but one placed straight on the window,
// like nouveau_point2, has to be hidden by its caller.
TEdit *champ(QWidget *parent, const QString &nom, int x, int y, int l, int limite = 0)
{
    TEdit *e = creer<TEdit>(parent, nom);
    e->setGeometry(x, y, l, 21);
    e->set_limite(limite);
    return e;
}

// A label of the window made under its name.
struct EtiquetteNommee {
    // Address of the window's own pointer, which champs_point fills with the label it makes. It is
    // written through without a test, so it must not be null.
    TLabel **membre;
    QString nom;
};

// The six point fields of the panels of the current and of the new point,
// with their labels: the two title lines, then OM, teta and phi.
void champs_point(QWidget *p, const QString &suffixe, std::array<TEdit **, 6> champs,
                  const std::array<EtiquetteNommee, 5> &etiquettes, const QString &titre2, TLabel **lettre,
                  const QString &nom_lettre)
{
    *etiquettes[0].membre = etiquette(p, etiquettes[0].nom, QStringLiteral("Coordonnées ( X , Y , Z ) "), 6, 4,
                                      police(8, clNavy));
    *etiquettes[1].membre = etiquette(p, etiquettes[1].nom, titre2, 6, 18, police(8, clNavy));
    *lettre = etiquette(p, nom_lettre, QStringLiteral("O"), 140, 10, police(10, clRed, fsBold));
    const char *lettres[3] = {"x =", "y =", "z ="};
    const char *noms[6] = {"x", "y", "z", "om", "teta", "phi"};
    // Rows are 24 apart, with each label 3 lower than its field to line up with the text: the
    // fields stand at 39, 63 and 87, the labels at 42, 66 and 90. The order of champs must be x,
    // y, z, om, teta, phi, since the object name comes from the same index: index 0 with the
    // suffix "pc" makes "xpc".
    for (int i = 0; i < 3; ++i) {
        etiquette(p, QString(), QString::fromLatin1(lettres[i]), 10, 42 + 24 * i);
        *champs[i] = champ(p, QString::fromLatin1(noms[i]) + suffixe, 40, 39 + 24 * i, 110, 12);
    }
    // The panel of the new point has one more line, Label25, between z and OM, so its last three
    // rows start 8 lower. They then stand at 122, 146 and 170, and the last one ends at 191, still
    // inside the panel's 200.
    const int haut = suffixe == QLatin1String("pc") ? 122 : 114;
    // "téta" is not plain ASCII, so these texts are read with fromUtf8; fromLatin1, enough for the
    // letters above, would show the accent as two characters.
    const char *angles[3] = {"OM = ", "téta =", "phi  = "};
    for (int i = 0; i < 3; ++i) {
        *etiquettes[2 + i].membre =
            etiquette(p, etiquettes[2 + i].nom, QString::fromUtf8(angles[i]), 10, haut + 3 + 24 * i);
        *champs[3 + i] = champ(p, QString::fromLatin1(noms[3 + i]) + suffixe, 55, haut + 24 * i, 80, 8);
    }
}

} // namespace

// Makes the widgets for changing the reduction point, and the file name panel, all hidden. Panel3
// and Panel4 get the same six fields from champs_point: those of Panel3 can only be read, those of
// Panel4 are for typing.
void TForm1::construire_panneaux_point()
{
    QWidget *zone = ScrollBox1->contenu();
    // Each panel is hidden before its texts are made: they are measured when
    // it first shows.
    Panel3 = creer<TPanel>(zone, QStringLiteral("Panel3"));
    Panel3->setGeometry(20, 194, 165, 200);
    Panel3->hide();
    champs_point(Panel3, QStringLiteral("pt"), {&xpt, &ypt, &zpt, &ompt, &tetapt, &phipt},
                 {{{&Label17, QStringLiteral("Label17")},
                   {&Label18, QStringLiteral("Label18")},
                   {&Label8, QStringLiteral("Label8")},
                   {&Label19, QStringLiteral("Label19")},
                   {&Label10, QStringLiteral("Label10")}}},
                 QStringLiteral("du point actuel :"), &Label16, QStringLiteral("Label16"));
    // No widget is made for Label20: it is null after this call, so code that uses it must test it
    // first.
    Label20 = nullptr;
    // The current point is for reading only. With ClickFocus a click still reaches a field, to
    // select its text for instance, but the Tab key passes over it.
    for (TEdit *e : {xpt, ypt, zpt, ompt, tetapt, phipt}) {
        e->set_lecture_seule(true);
        e->setFocusPolicy(Qt::ClickFocus);
    }

    Panel4 = creer<TPanel>(zone, QStringLiteral("Panel4"));
    Panel4->setGeometry(450, 194, 165, 200);
    Panel4->hide();
    champs_point(Panel4, QStringLiteral("pc"), {&xpc, &ypc, &zpc, &ompc, &tetapc, &phipc},
                 {{{&Label23, QStringLiteral("Label23")},
                   {&Label24, QStringLiteral("Label24")},
                   {&Label22, QStringLiteral("Label22")},
                   {&Label26, QStringLiteral("Label26")},
                   {&Label27, QStringLiteral("Label27")}}},
                 QStringLiteral("du nouveau point :"), &Label31, QStringLiteral("Label31"));
    // Fills the gap that champs_point leaves for the suffix "pc": the z field ends at 87 + 21 =
    // 108 and OM starts at 122. Moving one of them means moving the others.
    Label25 = etiquette(Panel4, QStringLiteral("Label25"), QStringLiteral("et , ou"), 60, 106,
                        police(8, clRed, fsUnderline));
    for (TEdit *e : {xpc, ypc, zpc, ompc, tetapc, phipc}) {
        e->set_casse(TCasse::minuscules);
        e->set_couleur_police(clNavy);
    }
    // OM shares the help page of the coordinates; the two angles have their own.
    for (TEdit *e : {xpc, ypc, zpc, ompc})
        e->set_contexte_aide(9);
    for (TEdit *e : {tetapc, phipc})
        e->set_contexte_aide(11);

    // This label, its field and the title Label12 are children of the scrolled area and not of a
    // panel, so hiding Panel3, Panel4 or Panel5 leaves them as they are. Each must be shown and
    // hidden by itself.
    nouveau_point1 = etiquette_cachee(zone, QStringLiteral("nouveau_point1"), QStringLiteral("Nouveau point ?"), 225,
                                      415, police(10, clGreen, fsUnderline));
    nouveau_point2 = champ(zone, QStringLiteral("nouveau_point2"), 340, 415, 30, 12);
    nouveau_point2->set_casse(TCasse::majuscules);
    nouveau_point2->set_police(police(10, clBlack, 0, QStringLiteral("Arial")));
    nouveau_point2->hide();
    Label44 = etiquette_cachee(zone, QStringLiteral("Label44"), QStringLiteral("?"), 0, 0);
    Label12 = etiquette_cachee(zone, QStringLiteral("Label12"), QStringLiteral("Changement de point de réduction"), 195,
                               360, police(10, clRed, fsBold));

    // The title Label12 stands 15 pixels under the panel's top and 7 right of
    // its left edge, and is drawn over it: the buttons sit side by side under
    // the title, so that both read whole.
    Panel5 = creer<TPanel>(zone, QStringLiteral("Panel5"));
    // The width is used up exactly: 3 + 120 for the first button, a gap of 4, then 120 more and a
    // margin of 3 make 250. A longer caption needs a wider panel too.
    Panel5->setGeometry(188, 334, 250, 60);
    Button2 = creer<TBouton>(Panel5, QStringLiteral("Button2"), QStringLiteral("Valider la modification"));
    Button2->setGeometry(3, 33, 120, 24);
    Button3 = creer<TBouton>(Panel5, QStringLiteral("Button3"), QStringLiteral("quitter la procédure"));
    Button3->setGeometry(127, 33, 120, 24);
    Button2->OnClick = [this] { Button2Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    Panel5->hide();

    // The file name panel.
    panel2 = creer<TPanel>(zone, QStringLiteral("panel2"));
    panel2->setGeometry(200, 60, 283, 117);
    panel2->hide();
    Label1 = etiquette(panel2, QStringLiteral("Label1"), QStringLiteral("Préciser un nom de fichier sans extension :"),
                       12, 12, police(8, clNavy));
    nomdufichier = champ(panel2, QStringLiteral("nomdufichier"), 12, 40, 258, 40);
    nomdufichier->set_couleur(clInfoBk);
    nomdufichier->set_couleur_police(clNavy);
    nomdufichier->set_contexte_aide(4);
    // The same word stands in nom_du_rapport, which names the report of an unsaved study. Change
    // both together, or the report and the proposed file will no longer share a name.
    nomdufichier->setText(QStringLiteral("essai"));
    nomdufichier->OnKeyPress = [this](QChar &c) { nomdufichierKeyPress(c); };
    nomdufichier->OnExit = [this] { nomdufichierExit(); };
    Button1 = creer<TBouton>(panel2, QStringLiteral("Button1"), QStringLiteral("Valider"));
    Button1->setGeometry(100, 78, 80, 25);
    Button1->OnClick = [this] { Button1Click(); };
}

// Prepares twelve rows, each with a radio button and a check box, and leaves them all hidden:
// whoever opens the choice shows the rows it needs. BitBtn3 is a second confirm button, outside
// Panel9, with its own handler.
void TForm1::construire_choix_point()
{
    QWidget *zone = ScrollBox1->contenu();
    Panel9 = creer<TPanel>(zone, QStringLiteral("Panel9"));
    Panel9->setGeometry(400, 5, 200, 150);
    Panel9->set_couleur(clSilver);
    Panel9->hide();
    Label47 = etiquette(Panel9, QStringLiteral("Label47"), QStringLiteral("En quel point ?"), 15, 10,
                        police(8, clGreen, fsBold | fsUnderline));
    BitBtn2 = creer<TBouton>(Panel9, QStringLiteral("BitBtn2"), QStringLiteral("Valider"));
    BitBtn2->setGeometry(15, 110, 75, 25);
    BitBtn2->set_glyphe(QPixmap::fromImage(glyphe_valider()));
    BitBtn2->OnClick = [this] { BitBtn2Click(); };
    // Esc leaves the choice from its button too.
    BitBtn2->OnKeyPress = [this](QChar &c) { FormKeyPress(c); };
    // Index 0 is a filler, so that a row's number is its index. The steps are not even (18 mostly,
    // 16 before rows 8 and 10, 20 before row 12), hence a table and not a formula. In a panel 150
    // high only rows 1 to 6 fit, and rows 5 and 6 meet BitBtn2, which covers 110 to 135: a longer
    // choice needs a taller panel and a lower button.
    const int hauts[13] = {0, 36, 54, 72, 90, 108, 126, 144, 160, 178, 194, 212, 232};
    for (int i = 1; i <= 12; ++i) {
        RadioButton[i] = creer<TBoutonRadio>(Panel9, QStringLiteral("RadioButton%1").arg(i));
        RadioButton[i]->setGeometry(15, hauts[i], 100, 17);
        // The key goes to the widget that has the focus, so each choice hands it on to the
        // window's own key handler.
        RadioButton[i]->OnKeyPress = [this](QChar &c) { FormKeyPress(c); };
        RadioButton[i]->hide();
        Box[i] = creer<TCaseACocher>(Panel9, QStringLiteral("Box%1").arg(i));
        Box[i]->setGeometry(60, hauts[i], 100, 17);
        Box[i]->OnKeyPress = [this](QChar &c) { FormKeyPress(c); };
        Box[i]->hide();
    }
    // A child of the scrolled area, not of Panel9: showing or hiding that panel does not touch it.
    BitBtn3 = creer<TBouton>(zone, QStringLiteral("BitBtn3"), QStringLiteral("Valider"));
    BitBtn3->setGeometry(170, 300, 75, 25);
    BitBtn3->set_glyphe(QPixmap::fromImage(glyphe_valider()));
    BitBtn3->OnClick = [this] { BitBtn3Click(); };
    BitBtn3->OnKeyPress = [this](QChar &c) { FormKeyPress(c); };
    BitBtn3->hide();
}

// Builds the two panels in their first state. Panel10 stays empty until remplir_vue, and Panel6
// lacks its labels, scale values and track bars until remplir_impression; their pointers must not
// be used before those calls. The fields, boxes and buttons made here can be used at once, which
// preparer_impression relies on.
void TForm1::construire_vue_et_impression()
{
    // The 3-D view's content comes at its first opening (remplir_vue).
    QWidget *zone = ScrollBox1->contenu();
    Panel10 = creer<TPanel>(zone, QStringLiteral("Panel10"));
    // Only a starting place: Visualiser1Click sets the geometry again each time it opens the
    // panel, 90 below the last symbol. The size is the same in both, and is that of Image2.
    Panel10->setGeometry(10, 100, 600, 380);
    Panel10->set_couleur(clBtnHighlight);
    Panel10->set_biseau_interieur(TBiseau::releve);
    Panel10->set_biseau_exterieur(TBiseau::creux);
    Panel10->set_bordure_simple(true);
    Panel10->set_contexte_aide(7);
    Panel10->hide();

    Panel6 = creer<TPanel>(zone, QStringLiteral("Panel6"));
    Panel6->setGeometry(18, 16, 543, 601);
    Panel6->set_couleur(clBtnHighlight);
    Panel6->set_biseau_interieur(TBiseau::releve);
    Panel6->set_biseau_exterieur(TBiseau::creux);
    Panel6->set_bordure_simple(true);
    Panel6->set_contexte_aide(6);
    Panel6->set_police(police(8, clBlack, fsBold));
    // The fields, boxes and buttons that every reset prepares are made with
    // it; the texts, scales and track bars at its first opening.
    struct C {
        // Address of the window's pointer, filled in the loop below. The handlers are attached
        // after that loop because they are set through these pointers.
        TEdit **e;
        const char *nom;
        // The field's own limit is a little above the one its key handler applies (26 against 20,
        // 42 against 40, 62 against 60), so the handler is the first to stop the typing, with its
        // message.
        int x, y, l, limite;
        // The case also decides what may be stored: for an upper case field nom_dat_enregistre
        // tests the capital, so an "é" typed in Edit1 is judged as "É".
        bool majuscules;
    } champs[5] = {{&Edit1, "Edit1", 83, 53, 174, 26, true},  {&edit2, "edit2", 349, 53, 170, 26, false},
                   {&Edit3, "Edit3", 83, 85, 172, 26, false}, {&Edit4, "Edit4", 233, 127, 284, 42, false},
                   {&Edit5, "Edit5", 14, 201, 503, 62, false}};
    for (const C &c : champs) {
        TEdit *f = champ(Panel6, QString::fromLatin1(c.nom), c.x, c.y, c.l, c.limite);
        f->set_couleur(clInfoBk);
        f->set_couleur_police(clNavy);
        f->setFont(qpolice(QStringLiteral("MS Sans Serif"), 8));
        if (c.majuscules)
            f->set_casse(TCasse::majuscules);
        // Tab does not walk through these fields. Enter does, through touche_impression: Edit1,
        // edit2, Edit3, Edit4, Edit5, then the first check box.
        f->setFocusPolicy(Qt::ClickFocus);
        *c.e = f;
    }
    Edit1->OnKeyPress = [this](QChar &k) { Edit1KeyPress(k); };
    edit2->OnKeyPress = [this](QChar &k) { edit2KeyPress(k); };
    Edit3->OnKeyPress = [this](QChar &k) { Edit3KeyPress(k); };
    Edit4->OnKeyPress = [this](QChar &k) { Edit4KeyPress(k); };
    Edit5->OnKeyPress = [this](QChar &k) { Edit5KeyPress(k); };
    // These limits must equal those given to touche_impression for the same fields. A paste is
    // typed one character at a time and stops when its own limit is met; with 26 here and 20
    // there, a long paste into Edit1 would go on past 20 and bring up the message again for each
    // further character.
    const std::pair<TEdit *, int> limites[] = {{Edit1, 20}, {edit2, 20}, {Edit3, 20}, {Edit4, 40}, {Edit5, 60}};
    // The pair's names are copied into the lambda under the same names, because C++17 does not let
    // a lambda capture a structured binding directly. Within this loop champ is the field and
    // hides the helper function of that name.
    for (const auto &[champ, limite] : limites)
        champ->OnColler = [this, champ = champ, limite = limite](QString &t) {
            collage_impression(champ, t, limite);
            // The characters were already typed in by collage_impression, so there is no text left
            // to insert.
            return false;
        };
    // Entry 0 is a filler, so that entry i describes CheckBox[i]. The order must stay that of
    // option_impression, or a box would switch another part of the report. The heights of rows 4
    // to 6 are provisional: Imprimer1Click puts rows 5 and 6 at 392 and 420, or at 364 and 392
    // when the equations row is hidden.
    struct K {
        const char *legende;
        int x, y, l;
    } cases[7] = {{nullptr, 0, 0, 0},
                  {"L'intitulé ci dessus", 50, 278, 117},
                  {"Le bilan des actions mécaniques", 52, 308, 191},
                  {"Les composantes de ces actions", 50, 336, 187},
                  {"Le système d'équations relatif à l'application du P.F.S", 50, 364, 275},
                  {"Les normes et angles caractéristiques de ces actions", 50, 392, 311},
                  {"La représentation graphique de ces actions", 50, 424, 311}};
    for (int i = 1; i <= 6; ++i) {
        CheckBox[i] = creer<TCaseACocher>(Panel6, QStringLiteral("CheckBox%1").arg(i), QString::fromUtf8(cases[i].legende));
        CheckBox[i]->setGeometry(cases[i].x, cases[i].y, cases[i].l + 40, 17);
        CheckBox[i]->set_couleur_police(clNavy);
        CheckBox[i]->setFont(qpolice(QStringLiteral("MS Sans Serif"), 8));
        // Ticked before OnClick is attached further down, so building the panel cannot run
        // CheckBoxClick and write the print options.
        CheckBox[i]->setChecked(true);
    }
    // One method for each box, at the box's number. Entry 0 is null and must never be called; the
    // loop that attaches them starts at 1.
    const std::array<void (TForm1::*)(), 7> clics = {nullptr,
                                                     &TForm1::CheckBox1Click,
                                                     &TForm1::CheckBox2Click,
                                                     &TForm1::CheckBox3Click,
                                                     &TForm1::CheckBox4Click,
                                                     &TForm1::CheckBox5Click,
                                                     &TForm1::CheckBox6Click};
    const std::array<void (TForm1::*)(QChar &), 7> touches = {nullptr,
                                                               &TForm1::CheckBox1KeyPress,
                                                               &TForm1::CheckBox2KeyPress,
                                                               &TForm1::CheckBox3KeyPress,
                                                               &TForm1::CheckBox4KeyPress,
                                                               &TForm1::CheckBox5KeyPress,
                                                               &TForm1::CheckBox6KeyPress};
    for (int i = 1; i <= 6; ++i) {
        // The method pointer is copied into the lambda as f. A reference to the table would be
        // left dangling, since clics and touches end with this function while the handlers live
        // on.
        CheckBox[i]->OnClick = [this, f = clics[std::size_t(i)]] { (this->*f)(); };
        CheckBox[i]->OnKeyPress = [this, f = touches[std::size_t(i)]](QChar &k) { (this->*f)(k); };
    }
    // Panel7 is inside Panel6 and vanishes with it, but as it is also hidden by itself below,
    // showing Panel6 does not bring it back: Imprimer1Click shows both.
    Panel7 = creer<TPanel>(Panel6, QStringLiteral("Panel7"));
    Panel7->setGeometry(264, 320, 257, 33);
    Panel7->set_biseau_interieur(TBiseau::creux);
    Panel7->set_couleur(clInfoBk);
    Panel7->setFont(qpolice(QStringLiteral("Arial"), 8));
    Button4 = creer<TBouton>(Panel7, QStringLiteral("Button4"), QStringLiteral("Lancer l'impression"));
    Button4->setGeometry(10, 4, 125, 25);
    Button4->set_couleur_police(clTeal);
    Button5 = creer<TBouton>(Panel7, QStringLiteral("Button5"), QStringLiteral("quitter la procédure"));
    Button5->setGeometry(138, 4, 113, 25);
    Button5->set_couleur_police(clPurple);
    Button4->OnClick = [this] { Button4Click(); };
    Button5->OnClick = [this] { Button5Click(); };
    // Esc closes the panel, Enter is left to the button, and any other key sends the focus back to
    // the name field.
    Button5->OnKeyPress = [this](QChar &k) { Button5KeyPress(k); };
    Panel7->hide();
    Panel6->hide();
}

// Fills Panel10 once. Visualiser1Click calls it first each time, and since Imprimer1Click goes
// through that method, Image2 also exists by the time the report reads the view back.
void TForm1::remplir_vue()
{
    // Image2 is the mark that the work is done; it must start as null, and a second pass would
    // pile new widgets on the old ones.
    if (Image2)
        return;
    Image2 = creer<TImage>(Panel10, QStringLiteral("Image2"));
    // The picture fills the panel: its 600 × 380 are those of "visu.bmp".
    Image2->setGeometry(0, 0, 600, 380);
    ::set_bulle(Image2, QStringLiteral("Copié dans le presse papier"));
    // A click goes to the next drawing mode, then draws again and copies the new picture to the
    // clipboard.
    Image2->OnClick = [this] { Image2Click(); };
    // This label, Label51 and Image3 must be made after Image2: it covers the whole panel, and Qt
    // puts a new child above its older siblings.
    Label48 = etiquette(Panel10, QStringLiteral("Label48"), QStringLiteral("Points de réduction des actions"), 36, 10,
                        police(8, clNavy));
    Label51 = etiquette(Panel10, QStringLiteral("Label51"), QStringLiteral("Copie réalisée dans le presse papier"), 430,
                        360, police(7, clGray, 0, QStringLiteral("Small Fonts")));
    Image3 = creer<TImage>(Panel10, QStringLiteral("Image3"));
    Image3->setGeometry(6, 8, 27, 27);
    Image3->set_image(image_axes_vue());
}

// Completes Panel6 once. Imprimer1Click must call it before anything else, since it goes on to use
// Panel11, Panel12 and both track bars, which do not exist until then.
void TForm1::remplir_impression()
{
    // Label40 is the first widget made here, so it tells whether the rest was made too.
    if (Label40)
        return;
    // The printer too is made while the student fills the panel, rather than
    // under "Lancer l'impression".
    imprimante::Printer();
    auto e = [&](const QString &nom, const QString &l, int x, int y, TColor c, int taille = 8, int style = 0,
                 const QString &fonte = QStringLiteral("MS Sans Serif")) {
        return etiquette(Panel6, nom, l, x, y, police(taille, c, style, fonte));
    };
    Label40 = e(QStringLiteral("Label40"), QStringLiteral("Demande de données complémentaires"), 10, 10, clGreen, 10,
                fsUnderline);
    Label53 = e(QStringLiteral("Label53"), QStringLiteral("\" facultatif \""), 275, 8, clRed, 12, fsBold);
    Label41 = e(QStringLiteral("Label41"), QStringLiteral("Votre nom :"), 10, 56, clNavy);
    Label42 = e(QStringLiteral("Label42"), QStringLiteral("Votre classe :"), 274, 58, clNavy);
    Label43 = e(QStringLiteral("Label43"), QStringLiteral("Le N° du TP :"), 10, 90, clNavy);
    Label45 = e(QStringLiteral("Label45"), QStringLiteral("Quel est le système matériel isolé :"), 10, 128, clRed, 10);
    Label50 = e(QStringLiteral("Label50"), QStringLiteral("Quel est l'objectif de votre isolement :"), 11, 172, clRed,
                10);
    Label49 = e(QStringLiteral("Label49"), QStringLiteral("Que souhaitez-vous imprimer :"), 12, 244, clGreen, 10,
                fsUnderline);
    Label54 = e(QStringLiteral("Label54"), QStringLiteral("Sortie format A4 ( portrait ) "), 410, 394, clSilver, 7, 0,
                QStringLiteral("Small Fonts"));
    Label57 = e(QStringLiteral("Label57"), QStringLiteral("Paramétrage de la sortie imprimante :"), 20, 460, clGreen, 10,
                fsUnderline);
    ::set_bulle(Label57, QStringLiteral("Facteurs d'échelle x,y fonction de votre iprimante"));
    Label58 = e(QStringLiteral("Label58"), QStringLiteral("Facteur d'échelle horizontal"), 32, 496, clNavy);
    ::set_bulle(Label58, QStringLiteral("modifie le pas d'écriture"));
    // The scale is plain text, spaced by hand to match the bar: this one goes with the range 10 to
    // 100 of TrackBar1, Label62 with the 10 to 200 of TrackBar2. A change of range, bar width or
    // font calls for a new text.
    Label60 = e(QStringLiteral("Label60"),
                QStringLiteral("10....20....30....40.....50.....60....70.....80....90....100"), 280, 464, clNavy);
    Label59 = e(QStringLiteral("Label59"), QStringLiteral("Facteur d'échelle vertical ( interligne )"), 32, 544, clNavy);
    ::set_bulle(Label59, QStringLiteral("modifie l'interligne"));
    Label62 = e(QStringLiteral("Label62"),
                QStringLiteral("10............50..............100...............150...............200"), 280, 528,
                clNavy);
    // Under the panel's other controls, as when they were made first.
    TLabel *const etiquettes[] = {Label40, Label53, Label41, Label42, Label43, Label45, Label50,
                                  Label49, Label54, Label57, Label58, Label60, Label59, Label62};
    // lower() sends a widget beneath all its siblings, so the list is taken backwards to keep its
    // order: for A, B, C, lowering C, then B, then A leaves A at the bottom and C highest of the
    // three. Taken forwards, the order would be reversed.
    for (auto l = std::rbegin(etiquettes); l != std::rend(etiquettes); ++l)
        (*l)->lower();
    Panel11 = creer<TPanel>(Panel6, QStringLiteral("Panel11"));
    Panel11->setGeometry(216, 488, 33, 25);
    // The starting value 25 is written here, in the tooltip and in the track bar, and must agree
    // in all three. Imprimer1Click then replaces it on screen with the stored factor.
    Panel11->set_legende(QStringLiteral("25"));
    Panel11->set_police(police(8, clNavy));
    ::set_bulle(Panel11, QStringLiteral("valeur d'initialisation 25"));
    Panel12 = creer<TPanel>(Panel6, QStringLiteral("Panel12"));
    Panel12->setGeometry(216, 536, 33, 25);
    Panel12->set_legende(QStringLiteral("40"));
    Panel12->set_police(police(8, clNavy));
    ::set_bulle(Panel12, QStringLiteral("valeur d'initialisation 40"));
    TrackBar1 = creer<TReglette>(Panel6, QStringLiteral("TrackBar1"));
    TrackBar1->setGeometry(272, 480, 257, 45);
    // The range comes before the value because a slider holds its value within the range it has at
    // that moment. It also bounds the stored factor: a 5 read by lire_param is held at 10, and
    // TrackBar1Change copies that 10 back into facteur_horizontal.
    TrackBar1->setRange(10, 100);
    TrackBar1->setValue(25);
    TrackBar1->setTickInterval(10);
    TrackBar1->setTickPosition(QSlider::TicksAbove);
    TrackBar1->setPageStep(5);
    // Attached after setValue, so that making the bar does not write 25 over facteur_horizontal.
    TrackBar1->OnChange = [this] { TrackBar1Change(); };
    TrackBar2 = creer<TReglette>(Panel6, QStringLiteral("TrackBar2"));
    TrackBar2->setGeometry(272, 544, 257, 45);
    TrackBar2->setRange(10, 200);
    TrackBar2->setValue(40);
    TrackBar2->setTickInterval(20);
    TrackBar2->setTickPosition(QSlider::TicksAbove);
    TrackBar2->setPageStep(5);
    // Last here too, so that the initial 40 does not reach facteur_vertical.
    TrackBar2->OnChange = [this] { TrackBar2Change(); };
}

// Brings the fields and Panel7 to the current input colour, in place of the one they were built
// with, and ticks the boxes again. It uses nothing made by remplir_impression, so it can run
// before the panel was ever opened.
void TForm1::preparer_impression()
{
    for (TEdit *e : {Edit1, Edit3, Edit4, Edit5, edit2})
        e->set_couleur(couleur_saisie);
    Panel7->set_couleur(couleur_saisie);
    // A tick does not show a box: if Imprimer1Click hid CheckBox[4] for want of equations, it
    // stays hidden until the next call of that method decides again.
    for (int i = 1; i <= 6; ++i)
        CheckBox[i]->setChecked(true);
}

// Makes two small panels of the same look, hidden in the corner of the scrolled area with filler
// captions; place, size and text are only starting values.
void TForm1::construire_bulles()
{
    QWidget *zone = ScrollBox1->contenu();
    // Returns the panel already hidden, so nothing flashes in the corner while the window is
    // built.
    auto bulle = [&](const QString &nom, const QString &legende) {
        TPanel *p = creer<TPanel>(zone, nom);
        p->setGeometry(0, 0, 80, 17);
        p->set_biseau_exterieur(TBiseau::aucun);
        p->set_biseau_interieur(TBiseau::aucun);
        p->set_bordure_simple(true);
        p->set_police(police(8, clBlack, 0, QStringLiteral("Arial")));
        p->set_couleur(clInfoBk);
        p->set_legende(legende);
        p->hide();
        return p;
    };
    Panel13 = bulle(QStringLiteral("Panel13"), QStringLiteral("commentaire1"));
    Panel14 = bulle(QStringLiteral("Panel14"), QStringLiteral("commentaire2"));
}
