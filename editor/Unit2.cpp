// The editor window's controls: every field, panel, label and menu item with
// its name, caption, position and colour, and the handlers they call.
#include "Unit2.h"
#include "Unit2_filtres.h"

#include "plateforme/messages.h"

// Builds the editor window in code and ties its controls to their handlers. The constructor runs
// in a fixed order: the controls first, then the point helper that receives pointers to six of
// them, then the menus, and only then the wiring, which dereferences all of these. Typing and
// pasting take separate paths into a field: keys go to a handler for the field, while a paste goes
// through one shared function that checks the whole text before letting it in. The window also
// registers itself as the range warner and withdraws in its destructor.
TForm2 *Form2 = nullptr;

namespace {

constexpr int hauteur_champ = 21;

// Gives the input fields one height and one look; a caller that wants another colour sets it
// afterwards. The parent widget owns the field and deletes it. The name is read as Latin-1, so it
// must stay plain ASCII in this source.
TEdit *champ(QWidget *parent, const char *nom, int x, int y, int largeur, int limite,
             TCasse casse, int contexte)
{
    auto *e = new TEdit(parent);
    e->setObjectName(QLatin1String(nom));
    e->setGeometry(x, y, largeur, hauteur_champ);
    e->set_limite(limite);
    e->set_casse(casse);
    e->set_contexte_aide(contexte);
    e->set_couleur(couleur_saisie);
    e->set_couleur_police(clNavy);
    return e;
}

// The caption is a QString, unlike the name, because captions carry accents. Callers may drop the
// returned pointer: the label belongs to its parent.
TLabel *etiquette(QWidget *parent, const char *nom, const QString &legende, int x, int y,
                  TColor couleur = clBlack)
{
    auto *l = new TLabel(parent, legende);
    l->setObjectName(QLatin1String(nom));
    l->move(x, y);
    l->set_couleur_police(couleur);
    return l;
}

// Children of the panel are placed from its own corner: Xpt at (40, 30) in Panel1, itself at (10,
// 194), appears at (50, 224) in the scrolled area.
TPanel *panneau(QWidget *parent, const char *nom, int x, int y, int largeur, int hauteur,
                TColor couleur)
{
    auto *p = new TPanel(parent);
    p->setObjectName(QLatin1String(nom));
    p->setGeometry(x, y, largeur, hauteur);
    p->set_couleur(couleur);
    return p;
}

} // namespace

TForm2::TForm2(QWidget *parent) : TFenetre(parent)
{
    setObjectName(QStringLiteral("Form2"));
    // A single border with only the system menu.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    set_legende(QStringLiteral("  Ajouter ou modifier une action mécanique"));
    resize(1020, 740);
    lettre_dessinee.clear();
    // Must come before the lines below: SaisiePoint copies the field pointers as they are at that
    // moment, and the wiring functions use the controls.
    creer_controles();
    point_ = std::make_unique<SaisiePoint>(
        this, SaisiePoint::Champs{Xpt, Ypt, Zpt, omt, tetat, phit, Panel1});
    point_->avant_z = [this] { noter_lettre_origine(); };
    // The menu items must exist before brancher_evenements, which sets OnClick on two of them.
    creer_menus();
    brancher_evenements();
    brancher_action();
    creer_selecteur();
    brancher_selecteur();
    brancher_engrenages();
    // Registers this window as the range warner, in a setting that lives outside the object; the
    // destructor has to take it back.
    definir_avertisseur_plage(this);
}

// The body runs while the controls still exist, since Qt deletes the child widgets later, in the
// base class destructor. FormDestroy can therefore still reach them.
TForm2::~TForm2()
{
    FormDestroy();
    // Withdraws only its own registration: if another window has registered since, clearing it
    // here would leave that one without effect.
    if (avertisseur_plage() == this)
        definir_avertisseur_plage(nullptr);
}

// The order of creation matters twice. Qt builds the default Tab order from it, and among widgets
// of one parent a later one lies above an earlier one. Moving a line can change both.
void TForm2::creer_controles()
{
    ScrollBox1 = new TScrollBox(client());
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->set_aligne_client(true);
    ScrollBox1->set_barres(false);
    ScrollBox1->set_couleur(clBtnHighlight);
    // The top-level controls are children of this content widget, not of the window, so their
    // coordinates are measured inside the scroll area.
    QWidget *z = ScrollBox1->contenu();

    // Made first, so the fields, labels and panels that follow lie above the drawing.
    Image1 = new TImage(z);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The drawing fills the box, however large the screen.
    Image1->setGeometry(0, 0, 1280, 1024);

    // Identification, in the order Tab and Enter follow.
    marche_a_suivre = etiquette(z, "marche_a_suivre", QStringLiteral(" Marche à suivre :"), 40, 50);
    titre_dequoi = etiquette(z, "titre_dequoi", QStringLiteral(" Action de quel solide ?"), 168, 30);
    titre_surquoi = etiquette(z, "titre_surquoi", QStringLiteral(" Sur quel solide ?"), 278, 60);
    titre_point_reduction =
        etiquette(z, "titre_point_reduction", QStringLiteral(" Point de réduction"), 20, 115);
    // The arguments after the name are x, y, width, the character limit, the letter case and the
    // help context. The limits of these four fields, 1 and 12, are repeated in the coller calls of
    // brancher_evenements and must stay equal to them.
    localisation = champ(z, "localisation", 145, 105, 22, 1, TCasse::majuscules, 20);
    dequoi = champ(z, "dequoi", 168, 125, 90, 12, TCasse::normale, 15);
    surquoi = champ(z, "surquoi", 278, 125, 90, 12, TCasse::normale, 15);
    pointr = champ(z, "pointr", 115, 150, 22, 1, TCasse::majuscules, 9);
    // champ has just made them navy; these four name things, and are set apart in black from the
    // fields for numbers.
    for (TEdit *e : {localisation, dequoi, surquoi, pointr})
        e->set_couleur_police(clBlack);

    // The reduction point.
    Panel1 = panneau(z, "Panel1", 10, 194, 170, 246, couleur_saisie);
    Panel1->set_contexte_aide(9);
    // The result is not kept because nothing here needs the label again; Panel1 owns it. Labels
    // stored in members remain within reach of other methods.
    etiquette(Panel1, "titre_point", QStringLiteral("Coordonnées du point"), 8, 6, clNavy);
    Label43 = etiquette(Panel1, "Label43", QStringLiteral("en mm"), 120, 6, clNavy);
    etiquette(Panel1, "etiquette_x", QStringLiteral("x ="), 12, 33);
    etiquette(Panel1, "etiquette_y", QStringLiteral("y ="), 12, 58);
    etiquette(Panel1, "etiquette_z", QStringLiteral("z ="), 12, 83);
    // Six fields describe the same point in two ways: x, y, z here, and the distance OM with two
    // angles further down. The constructor hands all six to SaisiePoint.
    Xpt = champ(Panel1, "Xpt", 40, 30, 110, 12, TCasse::minuscules, 9);
    Ypt = champ(Panel1, "Ypt", 40, 55, 110, 12, TCasse::minuscules, 9);
    Zpt = champ(Panel1, "Zpt", 40, 80, 110, 12, TCasse::minuscules, 9);
    {
        TLabel *etou = etiquette(Panel1, "et_ou", QStringLiteral("et , ou"), 62, 110, clRed);
        TPolice p;
        p.Style = fsUnderline;
        p.Color = clRed;
        etou->set_police(p);
    }
    Label10 = etiquette(Panel1, "Label10", QStringLiteral("OM = "), 12, 138);
    etiquette(Panel1, "etiquette_teta", QStringLiteral("téta ="), 12, 163);
    etiquette(Panel1, "etiquette_phi", QStringLiteral("phi  = "), 12, 188);
    omt = champ(Panel1, "omt", 60, 135, 90, 9, TCasse::minuscules, 9);
    tetat = champ(Panel1, "tetat", 60, 160, 90, 9, TCasse::minuscules, 11);
    phit = champ(Panel1, "phit", 60, 185, 90, 9, TCasse::minuscules, 11);

    // The resultant and the moment; the preparation places them.
    Label15 = etiquette(z, "Label15", QStringLiteral("Composantes de la résultante en N"), 541, 15, clNavy);
    composantes_du = etiquette(z, "composantes_du", QStringLiteral("Composantes du"), 701, 45, clNavy);
    Label41 = etiquette(z, "Label41", QStringLiteral("moment en N.mm"), 780, 45, clNavy);
    etiquette_X = etiquette(z, "etiquette_X", QStringLiteral("X = "), 471, 80);
    etiquette_Y = etiquette(z, "etiquette_Y", QStringLiteral("Y = "), 471, 115);
    etiquette_Z = etiquette(z, "etiquette_Z", QStringLiteral("Z = "), 471, 150);
    // The components are in capitals because they hold either a number or the name of an unknown,
    // such as XA. The paste code recognises such a name by its first letter, X here.
    RXT = champ(z, "RXT", 491, 75, 100, 16, TCasse::majuscules, 10);
    RYT = champ(z, "RYT", 491, 110, 100, 16, TCasse::majuscules, 10);
    Rzt = champ(z, "Rzt", 491, 145, 100, 16, TCasse::majuscules, 10);

    Panel3 = panneau(z, "Panel3", 466, 194, 150, 100, couleur_saisie);
    etiquette(Panel3, "etiquette_normeR", QStringLiteral("R = "), 12, 11);
    etiquette(Panel3, "etiquette_tetaR", QStringLiteral("téta ="), 12, 41);
    etiquette(Panel3, "etiquette_phiR", QStringLiteral("phi  ="), 12, 71);
    OMRT = champ(Panel3, "OMRT", 55, 8, 85, 9, TCasse::minuscules, 10);
    tetaRt = champ(Panel3, "tetaRt", 55, 38, 85, 9, TCasse::minuscules, 11);
    phiRt = champ(Panel3, "phiRt", 55, 68, 85, 9, TCasse::minuscules, 11);

    // Tab goes through the resultant, its norm and angles, then the moment.
    etiquette_L = etiquette(z, "etiquette_L", QStringLiteral("L= "), 631, 80);
    etiquette_M = etiquette(z, "etiquette_M", QStringLiteral("M = "), 631, 115);
    etiquette_N = etiquette(z, "etiquette_N", QStringLiteral("N = "), 631, 150);
    Mxt = champ(z, "Mxt", 651, 75, 100, 16, TCasse::majuscules, 10);
    Myt = champ(z, "Myt", 651, 110, 100, 16, TCasse::majuscules, 10);
    Mzt = champ(z, "Mzt", 651, 145, 100, 16, TCasse::majuscules, 10);

    panel4 = panneau(z, "panel4", 626, 194, 150, 100, couleur_saisie);
    etiquette(panel4, "etiquette_normeM", QStringLiteral("M = "), 12, 11);
    etiquette(panel4, "etiquette_tetaM", QStringLiteral("téta ="), 12, 41);
    etiquette(panel4, "etiquette_phiM", QStringLiteral("phi  ="), 12, 71);
    OMMt = champ(panel4, "OMMt", 55, 8, 85, 9, TCasse::minuscules, 10);
    tetamt = champ(panel4, "tetamt", 55, 38, 85, 9, TCasse::minuscules, 11);
    phimt = champ(panel4, "phimt", 55, 68, 85, 9, TCasse::minuscules, 11);

    titre_commentaire = etiquette(z, "titre_commentaire",
                                  QStringLiteral("Ajouter un commentaire éventuel pour cette action :"),
                                  466, 320, clNavy);
    // The limit of 80 is repeated for pastes in brancher_evenements; a change has to reach both
    // places.
    commentaire = champ(z, "commentaire", 466, 340, 250, 80, TCasse::normale, 16);
    commentaire->set_couleur_police(clBlack);
    BitBtn1 = new TBouton(z, QStringLiteral("Valider"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(466, 372, 90, 27);

    Label14 = etiquette(z, "Label14", QStringLiteral("?"), 442, 160, clBlue);
    {
        TPolice p;
        p.Style = fsBold;
        p.Color = clBlue;
        Label14->set_police(p);
    }

    // The clock and the two bubbles.
    panel2 = panneau(z, "panel2", 940, 670, 65, 17, clInfoBk);
    panel2->set_biseau_interieur(TBiseau::creux);
    {
        TPolice p;
        p.Name = QStringLiteral("Arial");
        panel2->set_police(p);
    }
    // The bubbles start hidden at the corner (0, 0), so they need a position before they are
    // shown.
    Panel13 = panneau(z, "Panel13", 0, 0, 100, 17, clLime);
    Panel13->set_biseau_exterieur(TBiseau::aucun);
    Panel13->set_bordure_simple(true);
    Panel13->hide();
    Panel12 = panneau(z, "Panel12", 0, 0, 100, 17, clAqua);
    Panel12->set_biseau_exterieur(TBiseau::aucun);
    Panel12->set_bordure_simple(true);
    Panel12->hide();

    // The joint picker, with its friction fields.
    Panel5 = panneau(z, "Panel5", 5, 300, 730, 385, clBtnHighlight);
    // Hidden before its texts are made: they are measured when it first shows.
    Panel5->hide();
    // Fills the whole panel and is made first in it, so the button and the two fields stay on top.
    // Panel5 itself spans x from 5 to 735 and y from 300 to 685: when shown, it covers the comment
    // field and the bottom of Panel1, which were made before it.
    Image2 = new TImage(Panel5);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(0, 0, 730, 385);
    Button1 = new TBouton(Panel5, QStringLiteral("Page suivante"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(635, 5, 85, 25);
    alpha = champ(Panel5, "alpha", 550, 230, 70, 9, TCasse::minuscules, 18);
    coef = champ(Panel5, "coef", 550, 270, 70, 9, TCasse::minuscules, 18);
    // Hidden in their own right, not just through the panel: showing Panel5 does not bring them
    // up, they need a show of their own.
    alpha->hide();
    coef->hide();

    // The gear panel and its formula strip, with the kind pictures.
    creer_engrenages();

    // Its OnTimer is set in brancher_evenements, so a tick has no handler before that.
    Timer1 = new TTimer(this, 1000);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

// The order of the calls is the order of the items. The entries of a submenu are added to the
// element that ajouter_menu returns, which is why precision, distance and force need only local
// names.
void TForm2::creer_menus()
{
    Quitter1 = ajouter_commande(QStringLiteral("Quitter1"), QStringLiteral("&Annuler"));
    Valider1 = ajouter_commande(QStringLiteral("Valider1"), QStringLiteral(" &Valider "));
    Supprimerlaction1 = ajouter_commande(QStringLiteral("Supprimerlaction1"),
                                         QStringLiteral(" &Supprimer l'action "));
    Changer1 = ajouter_menu(QStringLiteral("Changer1"), QStringLiteral(" &Changer "));
    TElementMenu *precision = Changer1->ajouter_menu(QStringLiteral("deprecisiondaffichage1"),
                                                     QStringLiteral("de précision d'affichage"));
    ch11 = precision->ajouter_commande(QStringLiteral("ch11"), QStringLiteral("0.1"));
    ch12 = precision->ajouter_commande(QStringLiteral("ch12"), QStringLiteral("0.01"));
    ch13 = precision->ajouter_commande(QStringLiteral("ch13"), QStringLiteral("0.001"));
    ch14 = precision->ajouter_commande(QStringLiteral("ch14"), QStringLiteral("0.0001"));
    for (TElementMenu *m : {ch11, ch12, ch13, ch14})
        m->set_bulle(QStringLiteral("valeurs approchées à"));
    // ch12, for 0.01, carries the mark when the window is built. A different starting precision
    // would have to move this mark too.
    ch12->set_checked(true);
    TElementMenu *distance = Changer1->ajouter_menu(QStringLiteral("dunitedistance1"),
                                                    QStringLiteral("d'unité distance"));
    distance2sur10 = distance->ajouter_commande(QStringLiteral("distance2sur10"),
                                                QStringLiteral("diviser par 10"));
    distance2par10 = distance->ajouter_commande(QStringLiteral("distance2par10"),
                                                QStringLiteral("multiplier par 10"));
    TElementMenu *force = Changer1->ajouter_menu(QStringLiteral("dunitforce1"),
                                                 QStringLiteral("d'unité ' force '"));
    force2sur10 = force->ajouter_commande(QStringLiteral("force2sur10"), QStringLiteral("diviser par 10"));
    force2par10 = force->ajouter_commande(QStringLiteral("force2par10"),
                                          QStringLiteral("multiplier par 10"));
    Aide1 = ajouter_commande(QStringLiteral("Aide1"), QStringLiteral("&Aide"));
}

// The handlers capture this without owning it, which holds because the controls are children of
// the window and do not outlive it. An event keeps a single handler: assigning it again replaces
// the first.
void TForm2::brancher_evenements()
{
    Quitter1->OnClick = [this] { Quitter1Click(); };
    Aide1->OnClick = [this] { Aide1Click(); };

    OnKeyPress = [this](QChar &k) { FormKeyPress(k); };
    OnHide = [this] { FormHide(); };
    OnActivate = [this] { FormActivate(); };
    OnF1 = [this] { touche_F1(); };
    OnCloseQuery = [this](bool &peut_fermer) {
        // The title bar's close is "&Annuler".
        peut_fermer = true;
        // A window that is already hidden has nothing left to cancel, so a close request reaching
        // it then does not run Quitter1Click again.
        if (isVisible())
            Quitter1Click();
    };
    Timer1->OnTimer = [this] { Timer1Timer(); };
    panel2->OnMouseMove = [this](Qt::KeyboardModifiers, int, int) { panel2MouseMove(); };
    Image1->OnMouseMove = [this](Qt::KeyboardModifiers, int, int) { Image1MouseMove(); };
    // While the button has the focus it receives the keys, so it passes them to the same handler
    // as the window.
    Button1->OnKeyPress = [this](QChar &k) { FormKeyPress(k); };

    localisation->OnKeyPress = [this](QChar &k) { localisationKeyPress(k); };
    pointr->OnKeyPress = [this](QChar &k) { pointrKeyPress(k); };
    dequoi->OnKeyPress = [this](QChar &k) { dequoiKeyPress(k); };
    surquoi->OnKeyPress = [this](QChar &k) { surquoiKeyPress(k); };
    commentaire->OnKeyPress = [this](QChar &k) { commentaireKeyPress(k); };
    pointr->OnExit = [this] { pointrExit(); };

    // These 18 fields share one handler, which is told which field the key came from. The pointer
    // e is captured by value: a reference to the loop variable would dangle once the loop is over.
    for (TEdit *e : {Xpt, Ypt, Zpt, omt, tetat, phit, RXT, RYT, Rzt, OMRT, tetaRt, phiRt,
                     Mxt, Myt, Mzt, OMMt, tetamt, phimt})
        e->OnKeyPress = [this, e](QChar &k) { nombreKeyPress(e, k); };

    // A paste passes the field's filter whole, or is refused; a name or the
    // comment first loses what its file cannot store.
    auto coller = [this](TEdit *e, GenreFiltre genre, int limite) {
        // Everything is captured by value because the handler runs long after this function has
        // returned. It may rewrite texte: true lets the rewritten text go in, false stops the
        // paste.
        e->OnColler = [this, e, genre, limite](QString &texte) {
            // As typing does, a paste replaces an unknown's name.
            const QString lettres = QStringLiteral("XYZLMN");
            // Runs in parallel with lettres: X goes with RXT, Y with RYT, and so on to N with Mzt.
            // The two orders must stay the same.
            const TEdit *composantes[] = {RXT, RYT, Rzt, Mxt, Myt, Mzt};
            // Comes before etat_filtre reads the field. If RXT holds "XA" and 250 is pasted, the
            // field is emptied first and the number is judged against an empty field, not against
            // "XA". A name starting with another component's letter is left alone.
            for (int i = 0; i < 6; ++i)
                if (e == composantes[i] && e->text().startsWith(lettres[i]))
                    e->setText(QString());
            if (genre == GenreFiltre::texte) {
                // What the file cannot store is left out and said once, not
                // once a character.
                bool retires = false;
                // Done before the length is checked, so only what can be stored counts: 13
                // characters, one of which cannot be stored, count as 12.
                texte = collage_enregistrable(texte, retires);
                if (retires)
                    messages::caractere_non_enregistrable();
            }
            QString insere;
            // Read after the field may have been emptied above; it holds the text and the
            // selection that the paste would replace.
            const ChampFiltre etat = etat_filtre(e);
            if (!collage_accepte(genre, limite, etat, texte, &insere)) {
                // A name or comment too long is refused whole, but said as typing says it.
                const int selection = etat.debut_selection >= 0 ? etat.longueur_selection : 0;
                // The selected part is about to be replaced, so it does not count. With a limit of
                // 12, a text of 10 with 4 selected and a paste of 7 make 13, and the message
                // appears; a paste of 6 makes 12 and does not trigger it.
                if (genre == GenreFiltre::texte && etat.texte.size() - selection + texte.size() > limite)
                    messages::texte_limite(limite);
                return false;
            }
            if (genre == GenreFiltre::lettre) {
                // As if the letter were typed.
                if (!insere.isEmpty())
                    e->frapper(insere[0]);
                // The letter has already gone in through frapper; returning true would insert it a
                // second time.
                return false;
            }
            texte = insere;
            return true;
        };
    };
    // The limits passed to coller are separate from those given to champ. They agree for letters,
    // names and the comment, but not everywhere for numbers: an angle field has 9 and passes 8, a
    // force component has 16 and passes 12.
    coller(localisation, GenreFiltre::lettre, 1);
    coller(pointr, GenreFiltre::lettre, 1);
    coller(dequoi, GenreFiltre::texte, 12);
    coller(surquoi, GenreFiltre::texte, 12);
    coller(commentaire, GenreFiltre::texte, 80);
    // Signed numbers: the nine coordinates and components get a limit of 12, the six angles 8.
    for (TEdit *e : {Xpt, Ypt, Zpt, tetat, phit, RXT, RYT, Rzt, tetaRt, phiRt, Mxt, Myt, Mzt,
                     tetamt, phimt})
        coller(e, GenreFiltre::nombre_signe, e == Xpt || e == Ypt || e == Zpt || e == RXT
                                                      || e == RYT || e == Rzt || e == Mxt
                                                      || e == Myt || e == Mzt
                                                  ? 12
                                                  : 8);
    // The three norms take no sign, since the length of a vector cannot be negative.
    for (TEdit *e : {omt, OMRT, OMMt})
        coller(e, GenreFiltre::nombre_non_signe, 8);

    // OnChange follows the text as it changes, OnExit comes when the field is left. Both are set
    // for the six fields of the point, so whichever of its two forms is edited has its own
    // handlers.
    Xpt->OnChange = [this] { XptChange(); };
    Ypt->OnChange = [this] { YptChange(); };
    Zpt->OnChange = [this] { ZptChange(); };
    omt->OnChange = [this] { omtChange(); };
    tetat->OnChange = [this] { tetatChange(); };
    phit->OnChange = [this] { phitChange(); };
    Xpt->OnExit = [this] { XptExit(); };
    Ypt->OnExit = [this] { YptExit(); };
    Zpt->OnExit = [this] { ZptExit(); };
    omt->OnExit = [this] { omtExit(); };
    tetat->OnExit = [this] { tetatExit(); };
    phit->OnExit = [this] { phitExit(); };
}
