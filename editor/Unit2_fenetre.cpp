// The editor window's lifecycle: its preparation before each use, leaving it
// (Annuler, Esc, the title bar), its clock, hint bubble and help.
#include "Unit2.h"
#include "Unit2_filtres.h"

#include "mainwindow/Unit1.h"
#include "plateforme/champs.h"

#include <QCloseEvent>
#include <QDate>
#include <QTime>

using namespace champs;

namespace {

const QString fichier_aide = QStringLiteral("Aide_de_kinovar.hlp");

// The hint to recognise, as UTF-8, and the position where Panel13 shows it.
struct Bulle {
    const char *texte;
    int gauche, haut;
};

// The text is compared exactly, spaces included. The second and third entries differ by a trailing
// space alone, and that space selects (220, 5) instead of (50, 2); trimming either one would send
// both hints to the same place.
const Bulle bulles[] = {
    {"valeurs approchées à", 350, 75},
    {"Initialise et vide la mémoire", 50, 2},
    {"Initialise et vide la mémoire ", 220, 5},
    {"Enregistre les données actuelles dans le répertoire courant", 220, 60},
    {"Ferme l'application en cours", 220, 40},
    {"Cliquer l'action que vous souhaitez modifier", 220, 2},
    {"Appel d'un fichier mémorisé par \"Kinovar\"", 220, 20},
};

} // namespace

// Resets the entry state, places the fields and redraws the notation. The order matters: panels
// and fields go first, then the titles that align on them, then the letter, and the drawing last,
// since it measures all of these.
void TForm2::preparer_saisie()
{
    // The gear panel's pictures are made with the editor's first use, not
    // with the hidden editor at start.
    creer_images_engrenages();
    // Nothing of the previous action may steer this one.
    coordonnees_point_calculees = coordonnee_y_calculee = false;
    point_complete_par_z = point_complete_par_x = false;
    composantes_R_calculees = composante_Y_calculee = false;
    R_complete_par_Z = R_complete_par_X = false;
    composantes_M_calculees = composante_M_calculee = false;
    M_complete_par_N = M_complete_par_L = false;
    tetaR_sur_axe = tetaM_sur_axe = false;
    saisie_modifiee = false;
    // A working copy, because pointrExit may replace the origin letter when a point has
    // coordinates 0, 0, 0.
    lettre_origine_saisie = lettre_origine;
    // Remembering the letter already in the field keeps pointrExit from fetching coordinates again
    // when the field is left unchanged.
    lettre_pointr_quittee = tx(pointr);

    panel2->set_couleur(couleur_saisie);
    for (TEdit *e : {localisation, dequoi, surquoi, pointr, Xpt, Ypt, Zpt, omt, tetat, phit,
                     OMRT, tetaRt, phiRt, Myt, Mxt, Mzt, RXT, RYT, Rzt, OMMt, tetamt, phimt,
                     commentaire, alpha, coef})
        e->set_couleur(couleur_saisie);

    // The vertical arrows of dessiner_notation end just above these panels, so their height must
    // be set before the drawing.
    Panel1->move(Panel1->x(), 194);
    Panel3->move(Panel3->x(), 194);
    panel4->move(panel4->x(), 194);
    Panel5->hide();
    panel6->hide();
    Panel11->hide();

    // A modified action keeps the letter its label shows; a new one starts with "?" until a letter
    // is typed.
    const QString lettre = modification_action ? Label14->legende().left(1) : QStringLiteral("?");

    localisation->setGeometry(145, 105, 22, localisation->height());
    dequoi->move(168, 125);
    surquoi->move(dequoi->x() + dequoi->width() + 20, dequoi->y());
    pointr->move(115, 150);
    placer_etiquettes_identification();
    focaliser(localisation);

    // The letter before the drawing: the first diagram of a new action names
    // its point M, not the previous action's point.
    Label14->set_legende(lettre);
    if (!modification_action)
        Label10->set_legende(lettre_origine_saisie + QStringLiteral("M ="));
    dessiner_notation();
}

// Leaves without asking for confirmation, and goes back to the home page when no action has been
// stored.
void TForm2::Quitter1Click()
{
    hide();
    modification_action = false;
    if (nb_actions == 0 && Form1)
        Form1->page_accueil();
}

// Esc works in two stages: with Panel5 or panel6 open it just closes the panels, and otherwise it
// offers to abandon the entry. The key itself is left unchanged, so the caller decides whether the
// field still sees it.
void TForm2::FormKeyPress(QChar &key)
{
    if (key != touche_echap)
        return;
    if (Panel5->isVisible() || panel6->isVisible()) {
        Panel5->hide();
        panel6->hide();
        Panel11->hide();
        return;
    }
    // The window is hidden on the explicit abandon answer alone; any other result keeps the entry
    // as it is.
    if (dialogues::confirmer(QStringLiteral("Abandonner la procédure sans mémoriser ?"),
                             dialogues::TIcone::attention,
                             {dialogues::TReponse::non, dialogues::TReponse::abandonner},
                             dialogues::TReponse::non)
        == dialogues::TReponse::abandonner) {
        hide();
        if (nb_actions == 0 && Form1)
            Form1->page_accueil();
    }
}

// Ends the modification mode, which the Esc path does not do itself, so that the next entry is not
// taken for a change to an existing action.
void TForm2::FormHide()
{
    modification_action = false;
}

void TForm2::FormActivate()
{
    application().OnHint = [this] { afficher_bulle_aide(); };
    aide::set_fichier(fichier_aide);
    application().set_fichier_aide(fichier_aide);
    if (Form1) {
        Form1->move(0, 0);
        if (hauteur_Form1 > 0 && largeur_Form1 > 0)
            resize(largeur_Form1, hauteur_Form1);
    }
    // Placed after the resize, since the clock is anchored to the bottom right of ScrollBox1.
    panel2->move(ScrollBox1->width() - 70, ScrollBox1->height() - 22);
    // The clock shows the time at once, not a second later.
    Timer1Timer();
}

// Hides the previous bubble first, so a hint that is not in the table shows none.
void TForm2::afficher_bulle_aide()
{
    Panel13->hide();
    const QString h = application().Hint();
    for (const Bulle &b : bulles) {
        const QString t = QString::fromUtf8(b.texte);
        if (h == t) {
            Panel13->set_legende(t);
            // The width allows 5 pixels a character plus 10 of margin: the 20 characters of
            // "valeurs approchées à" give 110. Counting the decoded string matters, as accented
            // letters take two bytes in UTF-8.
            Panel13->setGeometry(b.gauche, b.haut, 5 * t.size() + 10, Panel13->height());
            Panel13->show();
            Panel13->raise();
            return;
        }
    }
}

void TForm2::Timer1Timer()
{
    panel2->set_legende(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

void TForm2::panel2MouseMove()
{
    // The same date and tooltip as the main window's clock.
    TForm1::bulle_date(panel2, Form1 ? Form1->date_du_jour() : QDate::currentDate());
}

// Opens topic 18 while Panel5 shows page 3, and the table of contents otherwise.
void TForm2::FormKeyUp(int key)
{
    if (key != Qt::Key_F1)
        return;
    aide::set_fichier(fichier_aide);
    application().set_fichier_aide(fichier_aide);
    if (page_modele == 3 && Panel5->isVisible())
        aide::contexte(18);
    else
        aide::sommaire();
}

void TForm2::Aide1Click()
{
    aide::set_fichier(fichier_aide);
    application().set_fichier_aide(fichier_aide);
    aide::sommaire();
}

void TForm2::FormDestroy()
{
    aide::quitter();
}

void TForm2::Image1MouseMove()
{
    // Brings a displaced window back to the top left corner as soon as the mouse passes over the
    // picture.
    if (y() != 0 || x() != 0)
        move(0, 0);
    Image1->Canvas().MoveTo(100, 100);
    if (Panel12->isVisible())
        Panel12->hide();
}

void TForm2::touche_F1()
{
    aide::set_fichier(fichier_aide);
    if (page_modele == 3 && Panel5->isVisible()) {
        aide::contexte(18);
        return;
    }
    // No focused control counts as context 0, which falls through to FormKeyUp; as the Panel5 case
    // has already returned, that opens the contents.
    const int c = controle_actif() ? contexte_aide_effectif(controle_actif()) : 0;
    if (c != 0)
        aide::contexte(c);
    else
        FormKeyUp(Qt::Key_F1);
}

// Shows the range warning, then moves the focus to the group's panel and on to the fields
// concerned. Each field takes the focus in turn, so the last one listed keeps it: {grx, gry} ends
// on Ypt.
void TForm2::avertir_plage(GroupePlage groupe, const QString &legende,
                           const std::vector<TGrandeur> &champs)
{
    dialogues::boite(texte_avertissement_plage(), legende, dialogues::TIcone::attention);
    // The focus can only move inside a window that is shown.
    if (!isVisible())
        return;
    switch (groupe) {
    case plage_point: focaliser(Panel1); break;
    case plage_resultante: focaliser(Panel3); break;
    case plage_moment: focaliser(panel4); break;
    case plage_normes: break;
    }
    for (TGrandeur g : champs)
        if (TEdit *c = champ_de(g))
            focaliser(c);
}

// Links a quantity to its edit field, or gives null when it has none, so callers must test the
// result. The switch has no default, which lets a compiler warn when a new quantity is not
// handled.
TEdit *TForm2::champ_de(TGrandeur g) const
{
    switch (g) {
    case grx: return Xpt;
    case gry: return Ypt;
    case grz: return Zpt;
    case grX: return RXT;
    case grY: return RYT;
    case grZ: return Rzt;
    case grL: return Mxt;
    case grM: return Myt;
    case grN: return Mzt;
    case grInutilisee: return nullptr;
    case grNormeR: return OMRT;
    case grTetaR: return tetaRt;
    case grPhiR: return phiRt;
    case grNormeM: return OMMt;
    case grTetaM: return tetamt;
    case grPhiM: return phimt;
    case grOM: return omt;
    case grTeta: return tetat;
    case grPhi: return phit;
    }
    return nullptr;
}
