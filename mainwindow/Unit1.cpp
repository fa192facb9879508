// The main window's controls and menus as its layout gives them.
#include "Unit1.h"

#include "images.h"

#include "plateforme/construction.h"
#include "study/variables.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

// The destructor sets this back to null when it points at the window being destroyed, so that no
// dangling pointer is left in it.
TForm1 *Form1 = nullptr;

using namespace construction;

namespace {

QPixmap pixmap(const QImage &i) { return QPixmap::fromImage(i); }

// A picture with a transparent background laid on a colour.
QImage sur_fond(const QImage &i, TColor fond)
{
    // The format has no alpha channel, and a new QImage holds undefined pixels: the fill must come
    // before the picture is painted, or its transparent parts would show garbage.
    QImage r(i.size(), QImage::Format_RGB32);
    r.fill(qcouleur(fond));
    QPainter p(&r);
    p.drawImage(0, 0, i);
    return r;
}

} // namespace

// Builds the whole window in one pass: menus, then the scroll box, then the panels that lie in it,
// then the handlers, and FormCreate at the end. The order of these calls matters, because later
// steps use the controls made by earlier ones.
TForm1::TForm1(QWidget *parent) : TFenetre(parent)
{
    setObjectName(QStringLiteral("Form1"));
    set_legende(QStringLiteral("  KINOVAR 1-54  février 2002"));
    // CustomizeWindowHint switches off the default title bar hints, so what the bar offers is just
    // what is listed: title, system menu, minimize and close, with no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    ::set_bulle(this, QStringLiteral("."));
    set_principale(true);
    // Laid out at (296, 49), 634 x 713, but aligned to the whole screen.
    setGeometry(296, 49, 634, 713);
    // primaryScreen is null when no screen is attached, and the fixed rectangle above then stands.
    // availableGeometry leaves out the space that the desktop reserves for its bars.
    if (QScreen *s = QGuiApplication::primaryScreen())
        setGeometry(s->availableGeometry());

    construire_menus();
    // This creates ScrollBox1, whose content is the parent of the welcome controls, the units
    // panel and the about panel; called after their builders, it would leave them to use a scroll
    // box that does not exist yet.
    construire_zone_dessin();
    construire_accueil();
    construire_panneau_unites();
    construire_panneaux_point();
    construire_choix_point();
    construire_vue_et_impression();
    construire_apropos();
    construire_bulles();
    brancher_changement_point();

    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnClose = [this] { FormClose(); };
    OnKeyPress = [this](QChar &c) { FormKeyPress(c); };
    OnKeyDown = [this](int &k, Qt::KeyboardModifiers e) { FormKeyDown(k, e); };
    // F1 takes one of two ways: to the help page of the focused control, or to FormKeyDown when
    // nothing has the focus, the window itself has it, or the focus lies in another window.
    OnF1 = [this] {
        // A focused control opens its own help page; the window itself, the finder.
        QWidget *w = QApplication::focusWidget();
        if (w && w != this && w->window() == this) {
            // A context of 0 opens no page, and the return below still applies: F1 on such a
            // control does not fall through to the finder.
            if (const int c = contexte_aide_effectif(w))
                aide::contexte(c);
            return;
        }
        int k = VK_F1;
        FormKeyDown(k, Qt::NoModifier);
    };
    // BitBtn4 is made by construire_accueil, so this line cannot move above the builders.
    set_bouton_annuler(BitBtn4);
    // Runs last, when the builders have made their controls and the window's handlers are set.
    FormCreate();
}

// Keeps the drawing area as large as the visible part of the scroll box. The size comes from the
// viewport and not from the scrolled content, and the test on o lets events of other filtered
// objects pass untouched.
bool TForm1::eventFilter(QObject *o, QEvent *e)
{
    if (ScrollBox1 && Image1 && o == ScrollBox1->viewport() && e->type() == QEvent::Resize)
        Image1->resize(ScrollBox1->viewport()->size());
    // The event is passed on even after the resize above: returning true instead would keep it
    // from the viewport, which has to handle its own resize.
    return TFenetre::eventFilter(o, e);
}

// Undoes the construction while the child widgets still exist: Qt deletes them later, in the base
// class destructor. The filter goes first, so that no resize of the viewport reaches this object
// during the teardown, and FormDestroy can still use the controls.
TForm1::~TForm1()
{
    if (ScrollBox1)
        ScrollBox1->viewport()->removeEventFilter(this);
    FormDestroy();
    // The test keeps the pointer intact if it already names another window.
    if (Form1 == this)
        Form1 = nullptr;
}

// Works in three passes: it makes the entries, disables those that must wait for the welcome
// screen, then binds the commands. In the captions the & marks the letter used with Alt.
void TForm1::construire_menus()
{
    Fichier1 = ajouter_menu(QStringLiteral("Fichier1"), QStringLiteral("&Fichier"));
    Nouveau1 = Fichier1->ajouter_commande(QStringLiteral("Nouveau1"), QStringLiteral("&Nouveau"));
    Nouveau1->set_bulle(QStringLiteral("Initialise et vide la mémoire "));
    Ouvrir1 = Fichier1->ajouter_commande(QStringLiteral("Ouvrir1"), QStringLiteral("&Ouvrir"));
    Ouvrir1->set_bulle(QStringLiteral("Appel d'un fichier mémorisé par \"Kinovar\""));
    Fermer1 = Fichier1->ajouter_commande(QStringLiteral("Fermer1"), QStringLiteral("&Fermer"));
    Fermer1->set_bulle(QStringLiteral("Ferme l'application en cours"));
    Fichier1->ajouter_separateur();
    Enregistrer1 = Fichier1->ajouter_commande(QStringLiteral("Enregistrer1"), QStringLiteral("&Enregistrer"));
    Enregistrer1->set_bulle(QStringLiteral("Enregistre les données actuelles dans le répertoire courant"));
    Enregistrer1->set_contexte_aide(4);
    Enregistrersous1 = Fichier1->ajouter_commande(QStringLiteral("Enregistrersous1"), QStringLiteral("Enregistrer sous"));
    Fichier1->ajouter_separateur();
    Imprimer1 = Fichier1->ajouter_commande(QStringLiteral("Imprimer1"), QStringLiteral("&Imprimer"));
    Imprimer1->set_contexte_aide(6);
    Configurationdelimpression1 = Fichier1->ajouter_commande(QStringLiteral("Configurationdelimpression1"),
                                                             QStringLiteral("&Configuration de l'impression..."));
    Fichier1->ajouter_separateur();
    Quitter1 = Fichier1->ajouter_commande(QStringLiteral("Quitter1"), QStringLiteral("&Quitter"));

    NouvelleEtude1 = ajouter_commande(QStringLiteral("NouvelleEtude1"), QStringLiteral("&Nouvelle Etude"));
    NouvelleEtude1->set_bulle(QStringLiteral("Initialise et vide la mémoire"));
    NouvelleEtude1->set_contexte_aide(17);
    Ajouter1 = ajouter_commande(QStringLiteral("Ajouter1"), QStringLiteral(" &Ajouter une action "));
    Modifieruneaction1 = ajouter_commande(QStringLiteral("Modifieruneaction1"), QStringLiteral("&Editer une action"));
    Modifieruneaction1->set_bulle(QStringLiteral("Cliquer ( bouton gauche ) l'action que vous souhaitez modifier"));

    Changer1 = ajouter_menu(QStringLiteral("Changer1"), QStringLiteral("  Changer  "));
    // A menu inside a menu: the four precisions hang from this entry and not from the bar.
    Deprcisiondaffichage1 = Changer1->ajouter_menu(QStringLiteral("Deprcisiondaffichage1"),
                                                   QStringLiteral("de précision d'affichage"));
    ch1 = Deprcisiondaffichage1->ajouter_commande(QStringLiteral("ch1"), QStringLiteral("0.1"));
    ch2 = Deprcisiondaffichage1->ajouter_commande(QStringLiteral("ch2"), QStringLiteral("0.01"));
    ch3 = Deprcisiondaffichage1->ajouter_commande(QStringLiteral("ch3"), QStringLiteral("0.001"));
    ch4 = Deprcisiondaffichage1->ajouter_commande(QStringLiteral("ch4"), QStringLiteral("0.0001"));
    for (TElementMenu *m : {ch1, ch2, ch3, ch4}) {
        m->set_bulle(QStringLiteral("valeurs approchées à"));
        m->set_checked(false);
    }
    // Ticked after the loop, which clears all four, so exactly one entry is checked at the start:
    // 0.01.
    ch2->set_checked(true);
    Depointderductional1 = Changer1->ajouter_commande(QStringLiteral("Depointderductional1"),
                                                      QStringLiteral("de point de réduction"));
    Depointderductional1->set_bulle(QStringLiteral("Cliquer ( bouton droit ) l'action que vous souhaitez modifier"));
    Dunitdistance1 = Changer1->ajouter_menu(QStringLiteral("Dunitdistance1"), QStringLiteral("d'unité distance"));
    distancesur10 = Dunitdistance1->ajouter_commande(QStringLiteral("distancesur10"), QStringLiteral("diviser par 10"));
    distancepar10 = Dunitdistance1->ajouter_commande(QStringLiteral("distancepar10"), QStringLiteral("multiplier par 10"));
    Dunitforce1 = Changer1->ajouter_menu(QStringLiteral("Dunitforce1"), QStringLiteral("d'unité ' force '"));
    forcesur10 = Dunitforce1->ajouter_commande(QStringLiteral("forcesur10"), QStringLiteral("diviser par 10"));
    forcepar10 = Dunitforce1->ajouter_commande(QStringLiteral("forcepar10"), QStringLiteral("multiplier par 10"));

    PFS = ajouter_commande(QStringLiteral("PFS"), QStringLiteral(" Application du P.F.S "));
    PFS->set_bulle(QStringLiteral("Système d'équations obtenu"));
    Rsolution1 = ajouter_commande(QStringLiteral("Rsolution1"), QStringLiteral(" &Résolution "));
    Rsolution1->set_bulle(QStringLiteral("Tente la résolution du système d'équations"));
    Rsolution1->set_contexte_aide(5);
    Regrouper1 = ajouter_commande(QStringLiteral("Regrouper1"), QStringLiteral("Regrouper"));
    Regrouper1->set_bulle(QStringLiteral("Regroupe plusieurs actions connues en un point"));
    Visualiser1 = ajouter_commande(QStringLiteral("Visualiser1"), QStringLiteral("&Visualiser"));
    Visualiser1->set_contexte_aide(7);

    Aide1 = ajouter_menu(QStringLiteral("Aide1"), QStringLiteral("&Aide"));
    Rubriquedaide1 = Aide1->ajouter_commande(QStringLiteral("Rubriquedaide1"), QStringLiteral("&Rubrique d'aide"));
    Rubriquedaide1->set_bulle(QStringLiteral("Touche F1 activée"));
    Aide1->ajouter_separateur();
    Aproposde1 = Aide1->ajouter_commande(QStringLiteral("Aproposde1"), QStringLiteral("A propos de"));
    // Made disabled, as the welcome screen of the first show leaves them: a
    // change on the menu bar once it is shown lays the whole bar out again.
    for (TElementMenu *m : {Fichier1, Ajouter1, NouvelleEtude1, Changer1, Rsolution1, Regrouper1, Modifieruneaction1,
                            PFS, Visualiser1, Imprimer1})
        m->set_enabled(false);

    // A command that starts another task first ends a rescaling that waits,
    // as the units panel's "Valider" does: the study it works on is then in
    // the units shown. The resets end it themselves (NouvelleEtude1Click).
    auto apres_echelle = [this](void (TForm1::*commande)()) {
        // The inner lambda copies this and the member pointer, so it stays valid after
        // construire_menus has returned and apres_echelle itself is gone.
        return [this, commande] {
            // The pending rescaling has to end before the command runs; the other way round,
            // Enregistrer1Click, for one, would start on a study still in the old units.
            finir_echelle_en_attente();
            (this->*commande)();
        };
    };
    Nouveau1->OnClick = [this] { Nouveau1Click(); };
    Ouvrir1->OnClick = [this] { Ouvrir1Click(); };
    Fermer1->OnClick = [this] { Fermer1Click(); };
    Enregistrer1->OnClick = apres_echelle(&TForm1::Enregistrer1Click);
    Enregistrersous1->OnClick = apres_echelle(&TForm1::Enregistrersous1Click);
    Imprimer1->OnClick = apres_echelle(&TForm1::Imprimer1Click);
    Configurationdelimpression1->OnClick = [this] { Configurationdelimpression1Click(); };
    Quitter1->OnClick = [this] { Quitter1Click(); };
    NouvelleEtude1->OnClick = [this] { NouvelleEtude1Click(); };
    Ajouter1->OnClick = apres_echelle(&TForm1::Ajouter1Click);
    ch1->OnClick = [this] { ch1Click(); };
    ch2->OnClick = [this] { ch2Click(); };
    ch3->OnClick = [this] { ch3Click(); };
    ch4->OnClick = [this] { ch4Click(); };
    Depointderductional1->OnClick = [this] { Depointderductional1Click(); };
    // The four unit entries are bound directly: through apres_echelle, each click would first end
    // a rescaling that still waits.
    distancesur10->OnClick = [this] { distancesur10Click(); };
    distancepar10->OnClick = [this] { distancepar10Click(); };
    forcesur10->OnClick = [this] { forcesur10Click(); };
    forcepar10->OnClick = [this] { forcepar10Click(); };
    PFS->OnClick = apres_echelle(&TForm1::PFSClick);
    Rsolution1->OnClick = apres_echelle(&TForm1::Rsolution1Click);
    Regrouper1->OnClick = apres_echelle(&TForm1::Regrouper1Click);
    Visualiser1->OnClick = apres_echelle(&TForm1::Visualiser1Click);
    Rubriquedaide1->OnClick = [this] { Rubriquedaide1Click(); };
    Aproposde1->OnClick = [this] { Aproposde1Click(); };
}

// Makes the scroll box and what lies in it: the drawing image, three hidden labels, twelve pairs
// of symbols, a small panel and the timer. In Qt a sibling made later lies above the earlier ones,
// so the order of creation is also the stacking order.
void TForm1::construire_zone_dessin()
{
    ScrollBox1 = creer<TScrollBox>(client(), QStringLiteral("ScrollBox1"));
    ScrollBox1->set_aligne_client(true);
    ScrollBox1->set_couleur(clWhite);
    ::set_bulle(ScrollBox1, QStringLiteral("."));
    // The controls below take the scrolled content as parent, not the scroll box, so that they
    // move with it.
    QWidget *zone = ScrollBox1->contenu();

    // Made before the labels and the symbols, so that it stays beneath them; made later, it would
    // cover them and take their clicks.
    Image1 = creer<TImage>(zone, QStringLiteral("Image1"));
    ::set_bulle(Image1, QStringLiteral("."));
    // The drawing area covers the scroll box's client area and follows it; its
    // picture only grows, so nothing drawn is lost.
    Image1->setGeometry(0, 0, ScrollBox1->viewport()->width(), ScrollBox1->viewport()->height());
    // Installed once Image1 exists, since the filter resizes it. From here on the image follows
    // the viewport, and the size set just above covers the time before the first resize.
    ScrollBox1->viewport()->installEventFilter(this);
    Image1->OnMouseMove = [this](Qt::KeyboardModifiers e, int x, int y) { Image1MouseMove(e, x, y); };
    // The first argument tells FormMouseDown which control was pressed, so one handler serves the
    // drawing area and the symbols. Unlike theirs, this press is passed on even while a choice is
    // under way.
    Image1->OnMouseDown = [this](TBoutonSouris b, Qt::KeyboardModifiers, int x, int y) {
        FormMouseDown(Image1, b, x, y);
    };
    Image1->OnClick = [this] { Image1Click(); };

    Label2 = etiquette_cachee(zone, QStringLiteral("Label2"), QString(), 20, 8, police(10, clGreen, fsUnderline));
    Label32 = etiquette_cachee(zone, QStringLiteral("Label32"),
                               QStringLiteral("La modélisation par l'outil \" kinovar \" est la suivante :"), 20,
                               100, police(10, clGreen, fsUnderline));
    Label33 = etiquette_cachee(zone, QStringLiteral("Label33"), QString(), 20, 200, police(10, clGreen, fsUnderline));

    // The symbols, above the drawing area.
    for (int k = 1; k <= 12; ++k) {
        // The number is appended to the name: k = 3 gives "kinovar13" and "kinovar23", k = 12
        // gives "kinovar112" and "kinovar212".
        Tkinovar1 *s = creer<Tkinovar1>(zone, QStringLiteral("kinovar1%1").arg(k));
        Tkinovar2 *m = creer<Tkinovar2>(zone, QStringLiteral("kinovar2%1").arg(k));
        // Both symbols of a pair start hidden, so the drawing area begins without any.
        s->hide();
        m->hide();
        // The slots are numbered from 1 like the symbols, so both arrays need an index of 12 and
        // this loop leaves slot 0 alone.
        kinovar1[k] = s;
        kinovar2[k] = m;
        // While a point or a set of actions is being chosen the symbols take
        // no click, as the menus are disabled then.
        if (k <= 10) {
            // k is captured by value: a reference would refer to a loop variable that is gone by
            // the time of the click. Both symbols of a pair report the same number.
            s->OnClick = [this, k] {
                if (!choix_en_cours())
                    symbole_clic(k);
            };
            m->OnClick = [this, k] {
                if (!choix_en_cours())
                    symbole_clic(k);
            };
            // Hovering is not held back by choix_en_cours, so it still works during a choice. The
            // first kind reports its number, the second passes itself.
            s->OnMouseMove = [this, k](Qt::KeyboardModifiers, int, int) { symbole_bilan_survol(k); };
            m->OnMouseMove = [this, m](Qt::KeyboardModifiers, int, int) { symbole_composantes_survol(m); };
        }
        // Bound for all twelve pairs, outside the test on k: symbols 11 and 12 take a press but
        // have neither click nor hover handler.
        s->OnMouseDown = [this, s](TBoutonSouris b, Qt::KeyboardModifiers, int x, int y) {
            if (!choix_en_cours())
                FormMouseDown(s, b, x, y);
        };
        m->OnMouseDown = [this, m](TBoutonSouris b, Qt::KeyboardModifiers, int x, int y) {
            if (!choix_en_cours())
                FormMouseDown(m, b, x, y);
        };
    }
    // Assigned after the loop, when slots 1 to 12 of both arrays are filled.
    symboles_bilan = kinovar1;
    symboles_composantes = kinovar2;

    // Made after the symbols, so it lies above them. It has a mouse handler of its own because,
    // where it covers the drawing area, the moves go to the panel and not to Image1.
    Panel1 = creer<TPanel>(zone, QStringLiteral("Panel1"));
    Panel1->resize(65, 17);
    Panel1->set_police(police(8, clBlack, 0, QStringLiteral("Arial")));
    Panel1->set_couleur(clInfoBk);
    Panel1->set_biseau_exterieur(TBiseau::releve);
    Panel1->set_biseau_interieur(TBiseau::creux);
    Panel1->OnMouseMove = [this](Qt::KeyboardModifiers e, int x, int y) { Panel1MouseMove(e, x, y); };
    // The window is given as the parent, which is why the destructor does not delete the timer.
    // The handler is attached before control returns to the event loop, so no tick can come ahead
    // of it.
    Timer1 = new TTimer(this, 1000);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->OnTimer = [this] { Timer1Timer(); };
}

// Makes the pictures, texts and three buttons of the welcome screen. They share their parent with
// the drawing area and come after it, so they lie above it; most are hidden again at the end.
void TForm1::construire_accueil()
{
    QWidget *zone = ScrollBox1->contenu();
    // The control takes its picture's own width and height, so nothing is scaled and a changed
    // picture needs no new size here. The captures by reference are fine, as the lambda is used
    // only inside this method.
    auto image = [&](const QString &nom, const QImage &i, int x, int y) {
        TImage *im = creer<TImage>(zone, nom);
        im->setGeometry(x, y, i.width(), i.height());
        im->set_image(i);
        im->set_transparent(true);
        return im;
    };
    Image6 = image(QStringLiteral("Image6"), image_accueil(ImageAccueil::poutre), 0, 450);
    Image7 = image(QStringLiteral("Image7"), image_accueil(ImageAccueil::solide_isole), 600, 300);
    Image8 = image(QStringLiteral("Image8"), image_accueil(ImageAccueil::torseur), 300, 200);
    Image9 = image(QStringLiteral("Image9"), image_accueil(ImageAccueil::liaison), 720, 50);
    // Unlike the four above, this picture is first laid on silver, so its transparent parts come
    // out in that colour.
    Image4 = image(QStringLiteral("Image4"), sur_fond(image_dossier(), clSilver), 365, 135);

    Label55 = etiquette(zone, QStringLiteral("Label55"), QStringLiteral("Souhaitez vous :"), 290, 40,
                        police(12, clNavy, fsUnderline));
    Label56 = etiquette(zone, QStringLiteral("Label56"), QString(), 10, 660);
    const TPolice p = police(10, clNavy);
    BitBtn5 = creer<TBouton>(zone, QStringLiteral("BitBtn5"), QStringLiteral("  Débuter une nouvelle étude avec ces unités"));
    BitBtn5->resize(300, 30);
    BitBtn6 = creer<TBouton>(zone, QStringLiteral("BitBtn6"), QStringLiteral(" Appeler un exercice mémorisé"));
    BitBtn6->resize(200, 30);
    BitBtn4 = creer<TBouton>(zone, QStringLiteral("BitBtn4"), QStringLiteral("Quitter"));
    // The constructor later names this button as the window's cancel button, so it must be made
    // here whatever the welcome screen shows.
    BitBtn4->resize(50, 30);
    for (TBouton *b : {BitBtn5, BitBtn6, BitBtn4})
        b->set_police(p);
    // The glyph arrives as a QImage and has to become a QPixmap, which needs a running
    // QGuiApplication.
    BitBtn5->set_glyphe(pixmap(glyphe_nouveau()));
    BitBtn5->OnClick = [this] { BitBtn5Click(); };
    BitBtn6->OnClick = [this] { BitBtn6Click(); };
    BitBtn4->OnClick = [this] { BitBtn4Click(); };
    // The welcome screen shows the others; the small picture beside the stored
    // exercises and the empty label are there from the start.
    for (QWidget *w : std::initializer_list<QWidget *>{Image6, Image7, Image8, Image9, Label55, BitBtn4, BitBtn5, BitBtn6})
        w->hide();
}

// Makes the units panel: three radio groups side by side and a button to confirm. Length and force
// each have a click handler; the angle group has a single entry, so there is no choice to follow.
void TForm1::construire_panneau_unites()
{
    Panel8 = creer<TPanel>(ScrollBox1->contenu(), QStringLiteral("Panel8"));
    Panel8->resize(319, 139);
    Panel8->set_contexte_aide(17);
    Panel8->set_couleur(couleur_saisie);
    Label46 = etiquette(Panel8, QStringLiteral("Label46"), QStringLiteral("Choix des unités"), 110, 4,
                        police(8, clGreen, fsBold | fsUnderline));
    RadioGroup1 = creer<TGroupeRadio>(Panel8, QStringLiteral("RadioGroup1"), QStringLiteral("  Longueur  "));
    // The groups share the panel's 319 pixels: this one ends at 6 + 82 = 88, the next runs from 92
    // to 182 and the third from 186 to 313, which leaves 6 pixels at the right as at the left. A
    // wider group means moving those after it.
    RadioGroup1->setGeometry(6, 22, 82, 80);
    RadioGroup1->set_elements({QStringLiteral("  mm "), QStringLiteral("  cm "), QStringLiteral("  m ")});
    RadioGroup2 = creer<TGroupeRadio>(Panel8, QStringLiteral("RadioGroup2"), QStringLiteral("  Résultante   "));
    RadioGroup2->setGeometry(92, 22, 90, 80);
    RadioGroup2->set_elements({QStringLiteral("  N "), QStringLiteral("  daN "), QStringLiteral("  KN ")});
    RadioGroup3 = creer<TGroupeRadio>(Panel8, QStringLiteral("RadioGroup3"), QStringLiteral("  Angles  "));
    RadioGroup3->setGeometry(186, 22, 127, 80);
    RadioGroup3->set_elements({QStringLiteral("  degré (base 10 ) ")});
    for (TGroupeRadio *g : {RadioGroup1, RadioGroup2, RadioGroup3}) {
        // The first entries, mm, N and degrees, are chosen before the click handlers are attached
        // below, so this choice cannot run RadioGroup1Click or RadioGroup2Click while the window
        // is still being built.
        g->set_index(0);
        g->set_contexte_aide(17);
    }
    RadioGroup1->OnClick = [this] { RadioGroup1Click(); };
    RadioGroup2->OnClick = [this] { RadioGroup2Click(); };
    BitBtn1 = creer<TBouton>(Panel8, QStringLiteral("BitBtn1"), QStringLiteral("Valider"));
    // The button ends at y = 106 + 26 = 132, inside the panel's 139, and starts 4 pixels under the
    // groups, which end at 102.
    BitBtn1->setGeometry(120, 106, 80, 26);
    BitBtn1->set_couleur_police(clTeal);
    BitBtn1->set_glyphe(pixmap(glyphe_valider()));
    BitBtn1->set_contexte_aide(17);
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    Panel8->hide();
}

// Makes just the empty, hidden panel; its picture and texts are left to remplir_apropos, which
// needs the panel as their parent.
void TForm1::construire_apropos()
{
    Panel16 = creer<TPanel>(ScrollBox1->contenu(), QStringLiteral("Panel16"));
    Panel16->setGeometry(400, 210, 278, 179);
    Panel16->OnClick = [this] { Panel16Click(); };
    Panel16->hide();
}

void TForm1::remplir_apropos()
{
    // Image5 doubles as the mark that the panel is filled: it is null until the first call, and
    // later calls return here, so the controls are not made twice.
    if (Image5)
        return;
    Image5 = creer<TImage>(Panel16, QStringLiteral("Image5"));
    Image5->setGeometry(12, 12, 33, 33);
    // The emblem is scaled to the 33 x 33 control, whatever its own size, whereas the welcome
    // pictures set the size of theirs.
    Image5->set_etirer(true);
    // Laid on the button face colour, so that its transparent parts come out in that grey.
    Image5->set_image(sur_fond(image_embleme(), clBtnFace));
    Label34 = etiquette(Panel16, QStringLiteral("Label34"), QStringLiteral("Kinovar"), 60, 10,
                        police(18, clRed, fsBold | fsItalic));
    Label35 = etiquette(Panel16, QStringLiteral("Label35"), QStringLiteral("Version 1.54  ( Février 2002 )"), 60, 46,
                        police(8, clNavy));
    Label36 = etiquette(Panel16, QStringLiteral("Label36"), QStringLiteral("Logiciel d'apprentissage de la statique :"),
                        12, 80);
    Label37 = etiquette(Panel16, QStringLiteral("Label37"),
                        QStringLiteral("torseurs, principe fondamental, résolution."), 12, 98);
    Label38 = etiquette(Panel16, QStringLiteral("Label38"), QStringLiteral("Reconstruit pour Linux avec Qt 6."), 12, 122);
    Label39 = etiquette(Panel16, QStringLiteral("Label39"),
                        QStringLiteral("Libre d'usage et de copie pour l'enseignement."), 12, 146);
    // A click on its texts closes it too.
    Image5->OnClick = [this] { Panel16Click(); };
    // The labels are widgets of their own above the panel and receive the clicks made on them, so
    // each is bound to the panel's handler. A label added to this panel belongs in the list too.
    for (TLabel *l : {Label34, Label35, Label36, Label37, Label38, Label39})
        l->OnClick = [this] { Panel16Click(); };
}
