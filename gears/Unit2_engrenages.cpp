// The gear panel of the action editor: the row of kind pictures, the panel
// with its centre picture, its four markers and their position pictures, the
// fields of the tangential force and the angles, and the formula strip beside
// it. A kind picture sets the panel up; hovering a marker shows its pair of
// position pictures, and a click on one fills the resultant (positions.cpp).
#include "editor/Unit2.h"
#include "plateforme/champs.h"

#include "gears/dessin_engrenages.h"
#include "gears/engrenages.h"
#include "plateforme/construction.h"

using namespace champs;
using namespace engrenages;
using construction::creer;

namespace {

// Numbers of the formula strips, used both in the picture names and as indices in
// images_engrenage_. Strip 73 is the wide one.
constexpr int bandeaux[] = {67, 68, 69, 70, 73};
constexpr int hauteur_panneau = 310;

// The starting text is a placeholder: preparer_engrenage empties the field before the panel is
// shown.
TEdit *champ_engrenage(QWidget *parent, const QString &nom, int x, int y, int largeur,
                       int limite, TCasse casse, int contexte, const QString &texte)
{
    TEdit *e = creer<TEdit>(parent, nom);
    e->setGeometry(x, y, largeur, 21);
    e->set_limite(limite);
    e->set_casse(casse);
    e->set_contexte_aide(contexte);
    e->set_couleur(clInfoBk);
    e->set_couleur_police(clNavy);
    e->setText(texte);
    return e;
}

// Created at (0, 0); the caller or preparer_engrenage gives the label its place.
TLabel *etiquette_engrenage(QWidget *parent, const QString &nom, const QString &legende,
                            TColor couleur)
{
    TPolice p;
    p.Color = couleur;
    return construction::etiquette(parent, nom, legende, 0, 0, p);
}

TImage *image(QWidget *parent, int n, int largeur, int hauteur)
{
    TImage *i = creer<TImage>(parent, QStringLiteral("Image%1").arg(n));
    i->setGeometry(0, 0, largeur, hauteur);
    return i;
}

// The helical bevels' pictures in view drawn again for the angles typed (the
// drawing's own while one is missing): a sign of their force turns with β
// and δ, and their arrows must turn with it.
void redessiner_coniques_helicoidaux(TForm2 *f)
{
    AnglesDessin a;
    if (rempli(f->beta) && rempli(f->delta))
        a = {angle_beta, angle_delta};
    for (const Position &p : positions())
        if (conique_helicoidal(p.genre))
            if (TImage *i = f->image_engrenage(p.image); i && !i->isHidden())
                dessiner_position(i->Canvas(), p, a);
}

} // namespace

TImage *TForm2::image_engrenage(int n) const
{
    // Gives null for a number out of range or a slot not yet filled. The callers here use the
    // result without a test, so creer_engrenages has to run before them.
    return n >= 0 && n < int(images_engrenage_.size()) ? images_engrenage_[n] : nullptr;
}

void TForm2::creer_engrenages()
{
    QWidget *z = ScrollBox1->contenu();

    // The kind pictures, always in view under their caption.
    Label57 = etiquette_engrenage(
        z, QStringLiteral("Label57"),
        QStringLiteral("Aide à l'indication des angles ' téta ' et ' phi ' pour une transmission par"),
        clBlack);
    Label57->move(560, 528);
    static constexpr int gauches[nb_genres] = {552, 608, 664, 720, 768, 840, 904, 960};
    for (int k = 1; k <= nb_genres; ++k) {
        const Genre &g = genre(TTypeEngrenage(k));
        TImage *i = image(z, g.image_genre, cote_genre, cote_genre);
        i->move(gauches[k - 1], 552);
        i->set_dessin([k = g.genre](TCanevas &c) { dessiner_genre(c, k); });
        i->set_bulle(QString::fromUtf8(g.bulle));
        i->set_montre_bulle(true);
        images_engrenage_[g.image_genre] = i;
    }

    panel6 = creer<TPanel>(z, QStringLiteral("panel6"));
    panel6->setGeometry(5, 193, 800, hauteur_panneau);
    panel6->set_couleur(clBtnHighlight);
    panel6->set_biseau_interieur(TBiseau::releve);
    panel6->set_biseau_exterieur(TBiseau::creux);
    panel6->set_bordure_simple(true);
    // Hidden before its texts are made: they are measured when it first shows.
    panel6->hide();

    // Bottom to top: the centre and position pictures (creer_images_engrenages,
    // when the editor is first prepared), the texts, the fields and the markers.
    Label53 = etiquette_engrenage(panel6, QStringLiteral("Label53"), QString(), clBlack);
    Label53->set_taille_auto(false);
    Label53->setWordWrap(true);
    Label54 = etiquette_engrenage(panel6, QStringLiteral("Label54"),
                                  QStringLiteral("La composante tangentielle T est'elle connue ?"),
                                  clBlue);
    Label55 = etiquette_engrenage(panel6, QStringLiteral("Label55"), QString(), clBlue);
    Label56 = etiquette_engrenage(panel6, QStringLiteral("Label56"),
                                  QStringLiteral(" ECHAP  pour quitter"), clFuchsia);
    Label58 = etiquette_engrenage(
        panel6, QStringLiteral("Label58"),
        QStringLiteral("Le sens précisé est celui de la composante tangentielle"), clRed);
    Label58->move(8, 56);
    Label59 = etiquette_engrenage(panel6, QStringLiteral("Label59"),
                                  QStringLiteral("L'angle delta est'il connu ?"), clBlue);

    CT = champ_engrenage(panel6, QStringLiteral("CT"), 240, 280, 100, 16, TCasse::majuscules, 10,
                         QStringLiteral("CT"));
    CT->set_bulle(QStringLiteral("Valider aprés saisie"));
    beta = champ_engrenage(panel6, QStringLiteral("beta"), 600, 280, 70, 9, TCasse::minuscules, 18,
                           QStringLiteral("beta"));
    delta = champ_engrenage(panel6, QStringLiteral("delta"), 600, 250, 70, 9, TCasse::minuscules,
                            18, QStringLiteral("delta"));
    for (TEdit *e : {CT, beta, delta})
        e->set_montre_bulle(true);
    for (TEdit *e : {beta, delta}) {
        e->set_bulle(QStringLiteral("Valeur généralement comprise entre 20° et 30°"));
        e->hide();
    }

    TPanel **reperes[4] = {&Panel7, &Panel8, &Panel9, &Panel10};
    for (int m = 0; m < 4; ++m) {
        TPanel *r = creer<TPanel>(panel6, QStringLiteral("Panel%1").arg(7 + m));
        r->resize(cote_repere, cote_repere);
        r->set_legende(QString::number(m + 1));
        r->set_biseau_interieur(TBiseau::creux);
        r->set_couleur(clInfoBk);
        r->set_couleur_police(clBlue);
        *reperes[m] = r;
    }

    Panel11 = creer<TPanel>(z, QStringLiteral("Panel11"));
    Panel11->setGeometry(817, 194, 185, hauteur_panneau);
    Panel11->set_couleur(clBtnHighlight);
    Panel11->set_biseau_interieur(TBiseau::creux);
    for (int n : bandeaux) {
        const int largeur = n == 73 ? 240 : 185;
        TImage *i = image(Panel11, n, largeur, hauteur_bandeau);
        i->set_dessin([n, largeur](TCanevas &c) { dessiner_bandeau(c, n, largeur); });
        images_engrenage_[n] = i;
    }
    Panel11->hide();
}

void TForm2::creer_images_engrenages()
{
    if (image_engrenage(genre(engDroit).image_centre))
        return;
    // The 72 pictures the panel shows three at a time, each drawn when first
    // shown (or read). Bottom to top: the centre pictures, then the position
    // pictures, which let the panel show through where they draw nothing;
    // all under the panel's texts, fields and markers.
    std::vector<TImage *> images;
    for (int k = 1; k <= nb_genres; ++k) {
        const Genre &g = genre(TTypeEngrenage(k));
        TImage *i = image(panel6, g.image_centre, cote_image, cote_image);
        i->set_dessin([k = g.genre](TCanevas &c) { dessiner_centre(c, k); });
        i->set_transparent(true);
        images_engrenage_[g.image_centre] = i;
        images.push_back(i);
    }
    for (const Position &p : positions()) {
        TImage *i = image(panel6, p.image, cote_image, cote_image);
        i->set_dessin([q = &p](TCanevas &c) { dessiner_position(c, *q); });
        i->set_transparent(true);
        images_engrenage_[p.image] = i;
        images.push_back(i);
    }
    // Hidden as every set-up of the panel hides them (it shows the panel
    // first): a picture is drawn only when a kind or a marker shows it.
    for (auto i = images.rbegin(); i != images.rend(); ++i) {
        (*i)->hide();
        (*i)->lower();
    }
    brancher_positions();
}

void TForm2::brancher_engrenages()
{
    void (TForm2::*const genres_clic[nb_genres])() = {
        &TForm2::Image5Click,  &TForm2::Image15Click, &TForm2::Image16Click, &TForm2::Image35Click,
        &TForm2::Image45Click, &TForm2::Image46Click, &TForm2::Image47Click, &TForm2::Image48Click};
    for (int k = 1; k <= nb_genres; ++k)
        image_engrenage(genre(TTypeEngrenage(k)).image_genre)->OnClick =
            [this, h = genres_clic[k - 1]] { (this->*h)(); };
    Panel7->OnMouseMove = [this](Qt::KeyboardModifiers, int, int) { Panel7MouseMove(); };
    Panel8->OnMouseMove = [this](Qt::KeyboardModifiers, int, int) { Panel8MouseMove(); };
    Panel9->OnMouseMove = [this](Qt::KeyboardModifiers, int, int) { Panel9MouseMove(); };
    Panel10->OnMouseMove = [this](Qt::KeyboardModifiers, int, int) { Panel10MouseMove(); };
    CT->OnKeyPress = [this](QChar &k) { CTKeyPress(k); };
    CT->OnChange = [this] {
        if (CT->modifie())
            T_tapee_apres_norme_ = true;
    };
    CT->OnExit = [this] { CTExit(); };
    beta->OnKeyPress = [this](QChar &k) { betaKeyPress(k); };
    beta->OnExit = [this] { betaExit(); };
    delta->OnKeyPress = [this](QChar &k) { deltaKeyPress(k); };
    delta->OnExit = [this] { deltaExit(); };
    for (TEdit *e : {beta, delta})
        e->OnChange = [this] { redessiner_coniques_helicoidaux(this); };
    for (int n : bandeaux)
        image_engrenage(n)->OnMouseMove = [this](Qt::KeyboardModifiers, int x, int y) {
            Image67MouseMove(x, y);
        };
}

// ---- choosing a kind ----

void TForm2::Image5Click() { choisir_engrenage(engDroit); }
void TForm2::Image15Click() { choisir_engrenage(engHelicoidalDroite); }
void TForm2::Image16Click() { choisir_engrenage(engHelicoidalGauche); }
void TForm2::Image35Click() { choisir_engrenage(engConique); }
void TForm2::Image45Click() { choisir_engrenage(engVisDroite); }
void TForm2::Image46Click() { choisir_engrenage(engVisGauche); }
void TForm2::Image47Click() { choisir_engrenage(engConiqueHelicoidalDroite); }
void TForm2::Image48Click() { choisir_engrenage(engConiqueHelicoidalGauche); }

void TForm2::choisir_engrenage(TTypeEngrenage g)
{
    // Stored before preparer_engrenage, which reads it to choose the widths, the marker places and
    // the instruction.
    type_engrenage = g;
    preparer_engrenage();
    const Genre &d = genre(g);
    // Shown after preparer_engrenage has hidden the strips and centre pictures, so those of the
    // kind chosen before do not stay on view.
    image_engrenage(d.bandeau)->show();
    // A kind without a question leaves beta and its label hidden, as preparer_engrenage left them.
    if (d.question) {
        Label55->set_legende(QString::fromUtf8(d.question));
        Label55->show();
        beta->show();
    }
    image_engrenage(d.image_centre)->show();
}

void TForm2::preparer_engrenage()
{
    creer_images_engrenages();
    const bool etroit = conique_helicoidal(type_engrenage);
    Panel5->hide();
    Label58->show();
    for (int n : {67, 68, 69, 70})
        image_engrenage(n)->hide();

    panel6->setGeometry(5, 193, etroit ? 750 : 800, hauteur_panneau);
    panel6->show();
    panel6->raise();
    Panel11->setGeometry(panel6->x() + panel6->width() + 12, Panel3->y(), etroit ? 240 : 185,
                         panel6->height());
    Panel11->show();
    Panel11->raise();
    Panel12->move(Panel11->x() - 20, Panel11->y() - 20);
    Panel12->hide();

    for (int k = 1; k <= nb_genres; ++k) {
        TImage *i = image_engrenage(genre(TTypeEngrenage(k)).image_centre);
        i->move(265, 20);
        i->hide();
    }
    for (const Position &p : positions()) {
        TImage *i = image_engrenage(p.image);
        i->move(p.gauche, p.haut);
        i->hide();
    }
    image_engrenage(73)->hide();

    TPanel *reperes[4] = {Panel7, Panel8, Panel9, Panel10};
    for (int m = 0; m < 4; ++m) {
        const Place pl = place_repere(type_engrenage, m + 1);
        reperes[m]->move(pl.gauche, pl.haut);
        reperes[m]->set_couleur_police(clBlue);
        reperes[m]->set_couleur(clInfoBk);
    }

    CT->move(240, 280);
    ecrire(CT, QString());
    CT->show();
    Label54->move(10, 280);
    Label54->show();
    beta->move(600, 280);
    ecrire(beta, QString());
    beta->hide();
    Label55->move(440, 280);
    Label55->hide();
    if (etroit)
        Label56->move(panel6->width() / 2 - 40, panel6->height() - 45);
    else
        Label56->move(680, 280);
    Label56->show();
    Label53->set_legende(
        etroit ? QStringLiteral("Placer votre pointeur sur le repère (  1 ou 2 ) correspondant à la "
                                "position particulière de votre action puis cliquer gauche ou "
                                "droit pour insérer ces valeurs.")
               : QStringLiteral("Placer votre pointeur sur le repère (  1 , 2 , 3 ou 4 ) qui "
                                "correspond à la position particulière de votre action puis "
                                "cliquer le côté gauche ou droit pour insérer ces valeurs."));
    Label53->setGeometry(8, 5, panel6->width() - 16, 28);
    Label59->move(Label55->x(), Label55->y() - 30);
    delta->move(beta->x(), beta->y() - 30);
    ecrire(delta, QString());
    if (etroit) {
        Label59->show();
        delta->show();
    } else {
        Label59->hide();
        delta->hide();
        Panel9->show();
        Panel10->show();
    }
}

void TForm2::masquer_positions()
{
    creer_images_engrenages();
    for (const Position &p : positions())
        image_engrenage(p.image)->hide();
    Label58->hide();
    for (TPanel *r : {Panel7, Panel8, Panel9, Panel10}) {
        r->set_couleur_police(clBlue);
        r->set_couleur(clInfoBk);
    }
}

// ---- the markers ----

void TForm2::Panel7MouseMove() { survoler_repere(1); }
void TForm2::Panel8MouseMove() { survoler_repere(2); }
void TForm2::Panel9MouseMove() { survoler_repere(3); }
void TForm2::Panel10MouseMove() { survoler_repere(4); }

void TForm2::survoler_repere(int repere)
{
    if (type_engrenage == engAucun)
        return;
    creer_images_engrenages();
    const Paire pp = paire(type_engrenage, repere);
    TImage *p = image_engrenage(pp.premiere->image), *q = image_engrenage(pp.seconde->image);
    if (p->isVisible())
        return;
    masquer_positions();
    p->show();
    q->show();
    redessiner_coniques_helicoidaux(this);
    TPanel *r = repere == 1 ? Panel7 : repere == 2 ? Panel8 : repere == 3 ? Panel9 : Panel10;
    r->set_couleur_police(clRed);
    r->set_couleur(clAqua);
}

// ---- the moment of a gear's action is zero ----

void TForm2::annuler_moment()
{
    // Ties each field to its buffer value so that the text and the number are zeroed together. The
    // loop copies the pointers, and its writes still reach the original variables.
    const std::pair<TEdit *, Extended *> moment[] = {
        {Mxt, &saisie_L},      {Myt, &saisie_M},        {Mzt, &saisie_N},
        {OMMt, &saisie_normeM}, {tetamt, &saisie_tetaM}, {phimt, &saisie_phiM}};
    // The program's own writes: nothing typed waits to be taken in, so the
    // next field left does not read its rounded text back (nor warn again of
    // a value out of range).
    const bool avant = mise_a_jour_auto;
    mise_a_jour_auto = true;
    for (auto [champ, valeur] : moment) {
        ecrire(champ, QStringLiteral("0"));
        *valeur = 0;
    }
    // Puts the former state back instead of false, so a caller already inside an automatic update
    // stays in it.
    mise_a_jour_auto = avant;
}

// ---- the formula strip's bubble ----

void TForm2::Image67MouseMove(int x, int y)
{
    const QString t = texte_bandeau(type_engrenage, x, y);
    // No text at this point of the strip, so a bubble left from the previous point is removed.
    if (t.isEmpty()) {
        Panel12->hide();
        return;
    }
    Panel12->set_legende(t);
    // Counted in characters: an accented letter is one.
    Panel12->resize(5 * int(t.size()) + 20, Panel12->height());
    Panel12->show();
    Panel12->raise();
    // Keeps the bubble inside the form. If largeur_Form1 were 1000, a text of 30 characters would
    // give a width of 170; at x = 850 the sum is 1030, so the bubble moves to 1000 - 170 - 20 =
    // 810. The width must be set before this test.
    if (Panel12->x() + Panel12->width() + 10 > largeur_Form1)
        Panel12->move(largeur_Form1 - Panel12->width() - 20, Panel12->y());
}
