// The "&Fichier" menu's save and open commands, the welcome button that opens
// a stored exercise, and the restore of the snapshot "sauver.dat". A study
// file is read and checked whole before anything of the current study
// changes; a failed write ends the command with the layer's French error box.
#include "Unit1.h"

#include "study/fichiers.h"
#include "study/ouverture.h"
#include "study/travail.h"
#include "study/variables.h"

namespace {

const QString filtre_etudes = QStringLiteral("Mémorisation d'équilibre du logiciel Kinovar (*.dat)");
const QString titre_ouverture = QStringLiteral("Ouvertue d'un fichier relatif au logiciel  \" Kinovar \"");
const QString titre_enregistrement = QStringLiteral("Enregistrement d'un fichier du logiciel  \" Kinovar \"");

// Raised for the time of the reset that an open runs, whatever happens in it.
struct OuvertureEnCours {
    OuvertureEnCours() { ouverture_en_cours = true; }
    ~OuvertureEnCours() { ouverture_en_cours = false; }
};

void refuser_fichier(const EtudeLue &e, const QString &nom)
{
    const QString texte = e.resultat == fichier_endommage ? texte_fichier_endommage()
                                                          : texte_fichier_illisible(nom, e.code);
    dialogues::boite(texte, legende_operation_impossible(), dialogues::TIcone::information);
}

// A name that exists as something else than a file (a device, a named pipe,
// a folder) is refused with the open's words, never written into.
bool pas_un_fichier(const QString &nom)
{
    if (!autre_chose_qu_un_fichier(nom))
        return false;
    dialogues::boite(texte_fichier_non_enregistrable(nom), legende_operation_impossible(),
                     dialogues::TIcone::information);
    return true;
}

bool sans_action()
{
    if (nb_actions > 0)
        return false;
    dialogues::confirmer(QStringLiteral("Aucune action dans votre étude !"), dialogues::TIcone::attention,
                         {dialogues::TReponse::abandonner}, dialogues::TReponse::abandonner);
    return true;
}

} // namespace

// ---- save under a typed name ----

void TForm1::Enregistrer1Click()
{
    if (Panel10->isVisible())
        Panel10->hide();
    if (sans_action())
        return;
    panel2->show();
    panel2->raise();
    nom_avant_enregistrement_ = nom_fichier_etude;
    nomdufichier->setText(nom_fichier_etude.isEmpty() ? QStringLiteral("essai") : nom_fichier_etude);
    focaliser(nomdufichier);
}

void TForm1::nomdufichierKeyPress(QChar &key)
{
    if (key == QLatin1Char('.')) {
        key = QChar();   // the extension is the program's
        return;
    }
    if (key.unicode() == VK_ESCAPE) {
        key = QChar();
        panel2->hide();   // nothing saved; hiding the field runs no Exit
        return;
    }
    if (key.unicode() == VK_RETURN) {
        key = QChar();
        focaliser(Button1);
    }
}

void TForm1::nomdufichierExit()
{
    nom_fichier_etude = nomdufichier->text();
}

void TForm1::Button1Click()
{
    // The study takes the typed name only once it is written there: a failed
    // write leaves it the name it had, as the dialog's save does.
    QString nom = nom_fichier_etude;
    nom_fichier_etude = nom_avant_enregistrement_;
    completer_nom_etude(nom);
    if (pas_un_fichier(nom))
        return;   // the panel stays for another name
    enregistrer_etude(nom);
    nom_fichier_etude = nom;
    panel2->hide();
}

// ---- save through the dialog ----

void TForm1::Enregistrersous1Click()
{
    if (sans_action())
        return;
    const auto choisi = dialogues::enregistrer_fichier(titre_enregistrement, filtre_etudes,
                                                       nom_dialogue_enregistrement_);
    if (!choisi)
        return;
    nom_dialogue_enregistrement_ = *choisi;
    // The study takes the new name only once it is written there.
    QString nom = *choisi;
    completer_nom_etude(nom);
    if (pas_un_fichier(nom))
        return;
    enregistrer_etude(nom);
    nom_fichier_etude = nom;
}

// ---- open ----

void TForm1::Ouvrir1Click()
{
    ouvrir_etude();
}

bool TForm1::ouvrir_etude()
{
    const auto choisi = dialogues::ouvrir_fichier(titre_ouverture, filtre_etudes, nom_dialogue_ouverture_);
    if (!choisi)
        return false;
    nom_dialogue_ouverture_ = *choisi;
    const QString nom = nom_avec_extension(*choisi);
    // The whole file first: a refused one leaves the study, its display and
    // "memo" as they were.
    const EtudeLue lue = lire_fichier_etude(nom);
    if (lue.resultat != lecture_reussie) {
        refuser_fichier(lue, nom);
        return false;
    }
    {
        OuvertureEnCours ouverture;
        NouvelleEtude1Click();
    }
    nom_fichier_etude = nom;
    charger_etude_lue(lue);
    reformater_valeurs();
    ecrire_memo();
    afficher_etude();
    return true;
}

void TForm1::BitBtn6Click()
{
    // The welcome screen, its menus and its units stay as they are unless a
    // study was opened.
    if (!ouvrir_etude())
        return;
    Fichier1->set_enabled(true);
    Ajouter1->set_enabled(true);
    prendre_unites();
    cacher_accueil();
    attente_premiere_touche = false;
    premier_lancement = false;
    BitBtn1->show();
    Panel8->move(10, 10);
    NouvelleEtude1->set_enabled(true);
}

// ---- restore of the snapshot ----

void TForm1::restituer_valeurs_initiales()
{
    mode_regroupement_point = false;
    mode_regroupement_actions = false;
    const QPoint ou(250, haut_dernier_symbole() + 100);
    if (dialogues::confirmer(QStringLiteral("Restituer les valeurs initiales ?"), dialogues::TIcone::confirmation,
                             {dialogues::TReponse::oui, dialogues::TReponse::non}, dialogues::TReponse::non, ou)
        != dialogues::TReponse::oui)
        return;
    relire_copie();
}

void TForm1::relire_copie()
{
    // The snapshot is read like a study file, but the study keeps its own
    // name: "sauver.dat" is rewritten by the next resolution or regroup.
    const EtudeLue lue = lire_copie();
    if (lue.resultat != lecture_reussie) {
        refuser_fichier(lue, nom_copie);
        return;
    }
    charger_etude_lue(lue);
    reformater_valeurs();
    ecrire_memo();
    afficher_etude();
}
