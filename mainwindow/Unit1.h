// The main window: the welcome screen with its units panel, the menus, the
// study drawn as two rows of symbols on the drawing area Image1, the bubbles,
// the clock, the help and the About panel, and the panels of the features
// (change of point, choice of point, file name, print options, 3-D view).
// Every control carries its name as its objectName.
#pragma once

#include "mainwindow/kvar.h"
#include "mainwindow/kvar2.h"

#include "plateforme/plateforme.h"
#include "study/unites.h"
#include "study/variables.h"

#include <QDate>
#include <array>
#include <functional>
#include <memory>

class SaisiePoint;

class SurfaceTexte;

class TForm1 : public TFenetre {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // ---- menus (built in Unit1.cpp) ----
    TElementMenu *Fichier1, *Nouveau1, *Ouvrir1, *Fermer1, *Enregistrer1, *Enregistrersous1, *Imprimer1,
        *Configurationdelimpression1, *Quitter1;
    TElementMenu *NouvelleEtude1, *Ajouter1, *Modifieruneaction1;
    TElementMenu *Changer1, *Deprcisiondaffichage1, *ch1, *ch2, *ch3, *ch4, *Depointderductional1,
        *Dunitdistance1, *distancesur10, *distancepar10, *Dunitforce1, *forcesur10, *forcepar10;
    TElementMenu *PFS, *Rsolution1, *Regrouper1, *Visualiser1;
    TElementMenu *Aide1, *Rubriquedaide1, *Aproposde1;

    // ---- drawing area and its labels (built in Unit1.cpp) ----
    TScrollBox *ScrollBox1 = nullptr;
    TImage *Image1 = nullptr;
    TLabel *Label2, *Label32, *Label33;
    TPanel *Panel1;     // the clock
    TTimer *Timer1;
    TPanel *Panel13, *Panel14;   // the comment (and hint) bubble, the description bubble

    // ---- symbols: element k for action k, 11 the moved action (built in Unit1.cpp) ----
    std::array<Tkinovar1 *, 13> symboles_bilan{};
    std::array<Tkinovar2 *, 13> symboles_composantes{};
    std::array<Tkinovar1 *, 13> kinovar1{};   // kinovar11 .. kinovar112 as laid out
    std::array<Tkinovar2 *, 13> kinovar2{};   // kinovar21 .. kinovar212

    // ---- welcome screen (built in Unit1.cpp) ----
    TLabel *Label55, *Label56;
    TBouton *BitBtn4, *BitBtn5, *BitBtn6;
    TImage *Image4, *Image6, *Image7, *Image8, *Image9;

    // ---- units panel (built in Unit1.cpp) ----
    TPanel *Panel8;
    TLabel *Label46;
    TGroupeRadio *RadioGroup1, *RadioGroup2, *RadioGroup3;
    TBouton *BitBtn1;

    // ---- About (built in Unit1.cpp; its content at its first opening) ----
    TPanel *Panel16;
    TImage *Image5 = nullptr;
    TLabel *Label34 = nullptr, *Label35 = nullptr, *Label36 = nullptr, *Label37 = nullptr, *Label38 = nullptr,
           *Label39 = nullptr;

    // ---- file name (built in Unit1_panneaux.cpp) ----
    TPanel *panel2;
    TLabel *Label1;
    TEdit *nomdufichier;
    TBouton *Button1;

    // ---- change of reduction point and entry of another point (built in Unit1_panneaux.cpp) ----
    TPanel *Panel3;
    TEdit *xpt, *ypt, *zpt, *ompt, *tetapt, *phipt;
    TLabel *Label16, *Label8, *Label10, *Label17, *Label18, *Label19, *Label20;
    TPanel *Panel4;
    TEdit *xpc, *ypc, *zpc, *ompc, *tetapc, *phipc;
    TLabel *Label31, *Label22, *Label23, *Label24, *Label25, *Label26, *Label27;
    TLabel *nouveau_point1;
    TEdit *nouveau_point2;
    TLabel *Label44, *Label12;
    TPanel *Panel5;
    TBouton *Button2, *Button3;

    // ---- choice of point, choice of actions (built in Unit1_panneaux.cpp) ----
    TPanel *Panel9;
    TLabel *Label47;
    TBouton *BitBtn2, *BitBtn3;
    std::array<TBoutonRadio *, 13> RadioButton{};   // RadioButton1 .. RadioButton12
    std::array<TCaseACocher *, 13> Box{};           // Box1 .. Box12
    std::array<TBoutonRadio *, 13> boutons_point{};
    std::array<TCaseACocher *, 13> cases_actions{};

    // ---- 3-D view (built in Unit1_panneaux.cpp; its content at its first opening) ----
    TPanel *Panel10;
    TImage *Image2 = nullptr, *Image3 = nullptr;
    TLabel *Label48 = nullptr, *Label51 = nullptr;

    // ---- print options (built in Unit1_panneaux.cpp; its texts, scales and track bars at its first opening) ----
    TPanel *Panel6;
    TLabel *Label40 = nullptr, *Label53 = nullptr, *Label41 = nullptr, *Label42 = nullptr, *Label43 = nullptr,
           *Label45 = nullptr, *Label50 = nullptr, *Label49 = nullptr, *Label54 = nullptr, *Label57 = nullptr,
           *Label58 = nullptr, *Label60 = nullptr, *Label59 = nullptr, *Label62 = nullptr;
    TEdit *Edit1 = nullptr, *edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
    std::array<TCaseACocher *, 7> CheckBox{};   // CheckBox1 .. CheckBox6
    TPanel *Panel7 = nullptr, *Panel11 = nullptr, *Panel12 = nullptr;
    TBouton *Button4 = nullptr, *Button5 = nullptr;
    TReglette *TrackBar1 = nullptr, *TrackBar2 = nullptr;

    // Today, for the clock's date (tests give their own).
    std::function<QDate()> date_du_jour = [] { return QDate::currentDate(); };

    // ---- start, resets, welcome screen, keys (Unit1_accueil.cpp) ----
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormClose();
    void FormDestroy();
    void NouvelleEtude1Click();
    void Nouveau1Click();
    void Fermer1Click();
    void initialiser_etude();
    void effacer_dessin();
    void page_accueil();
    void FormKeyPress(QChar &key);
    void Quitter1Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void Image1MouseMove(Qt::KeyboardModifiers etat, int x, int y);
    // The units of the two radio groups, and the editor's unit labels.
    void prendre_unites();
    // Shows the units panel waiting for its "Valider".
    void montrer_panneau_unites();
    // The welcome screen is up (its buttons are shown).
    bool accueil_affiche() const;

    // ---- study display (Unit1_affichage.cpp) ----
    void afficher_etude();
    // The symbols of every action laid out from the study's texts (steps 3
    // and 4 of the redisplay).
    void placer_symboles();
    // The symbols drawn again after a change of precision in the editor:
    // neither "memo" nor the all-zero question, which the editor's own
    // validation brings.
    void redessiner_symboles();
    void placer_symbole_bilan(int k);
    void placer_symbole_composantes(int k);
    void verifier_action_nulle();
    void afficher_bulle_aide();
    void bulle_commentaire();
    void bulle_description();
    void symbole_clic(int n);
    void symbole_bilan_survol(int n);
    void symbole_composantes_survol(Tkinovar2 *m);
    // The Hint and Tag of the two symbols of slot k.
    static QString hint_bilan(int k);
    static int tag_bilan(int k);
    static QString hint_composantes(int k);
    // A component text of the moved action that is a number.
    static bool est_un_nombre(const QString &t);

    // ---- drawing routines on Image1 (Unit1_affichage.cpp) ----
    // The fill stays inside cadre when one is given.
    void remplir_zone(int x, int y, int remplissage, int bordure, const QRect &cadre = QRect());
    void cercle(int x, int y, int r);
    void arc_ellipse(int x, int y, int a, int b, int rx, int ry);
    void glyphe_teta(int x, int y, TColor couleur);
    void glyphe_phi(int x, int y, TColor couleur);
    void fleche(int x, int y, int l, TColor couleur);

    // ---- precision (Unit1_precision.cpp) ----
    void ch1Click();
    void ch2Click();
    void ch3Click();
    void ch4Click();
    void choisir_precision(int p);

    // ---- clock, help (F1 included), About (Unit1_horloge.cpp) ----
    void Timer1Timer();
    void FormKeyDown(int &key, Qt::KeyboardModifiers etat);
    void Panel1MouseMove(Qt::KeyboardModifiers etat, int x, int y);
    void Rubriquedaide1Click();
    void Aproposde1Click();
    void Panel16Click();
    static QString texte_date(const QDate &d);
    // A clock's hint and tooltip: the date in French (both windows' clocks).
    static void bulle_date(TPanel *horloge, const QDate &d);

    // ---- units, the rescaling commands with them (Unit1_unites.cpp) ----
    void distancesur10Click();
    void distancepar10Click();
    void forcesur10Click();
    void forcepar10Click();
    void BitBtn1Click();
    void RadioGroup1Click();
    void RadioGroup2Click();
    void reformater_valeurs();
    // The unit the values are in (the one a rescaling waits on, if any).
    int unite_des_valeurs(TGenreUnite genre);

    // ---- file commands, the welcome screen's exercise button (Unit1_fichiers.cpp) ----
    void BitBtn6Click();
    void Ouvrir1Click();
    void Enregistrer1Click();
    void Enregistrersous1Click();
    void nomdufichierKeyPress(QChar &key);
    void nomdufichierExit();
    void Button1Click();
    void restituer_valeurs_initiales();
    // "sauver.dat" read back into the study, shown again; the study keeps its
    // file name.
    void relire_copie();
    // The open dialog and the reading: true when a study was opened.
    bool ouvrir_etude();

    // ---- the editor's opening (Unit1_editeur.cpp) ----
    void Ajouter1Click();
    void editer_action();

    // ---- P.F.S, its choice of point and another point (Unit1_pfs.cpp) ----
    void PFSClick();
    void BitBtn2Click();
    void BitBtn3Click();
    void saisir_autre_point();
    // The equations of the P.F.S at the chosen point, under the symbols.
    void ecrire_equations(Extended x, Extended y, Extended z);
    // A point or a set of actions is being chosen: the symbols take no click.
    bool choix_en_cours() const;
    // Tests: every text drawn on Image1 by the statics goes here too.
    SurfaceTexte *copie_des_textes = nullptr;

    // ---- resolution and the count of unknowns (Unit1_resolution.cpp) ----
    void Rsolution1Click();
    void resoudre();
    void compter_inconnues();
    // Top of the matrix symbol of the last action (of the first when there is
    // none), under which the equations and the solver's lines hang.
    int haut_dernier_symbole() const;
    // The drawing area under the symbols made white again, and its title
    // hidden, for the solver's lines or the 3-D view.
    void effacer_sous_symboles();

    // ---- regroup (Unit1_regroupement.cpp) ----
    void Regrouper1Click();
    // The regroup at the chosen point, its redisplay and the restore offer.
    void regrouper_au_point(Extended x, Extended y, Extended z);
    // "Valider" of the choice of the actions of a regroup.
    void valider_choix_actions();

    // ---- change of reduction point (Unit1_changement_point.cpp) ----
    void FormMouseDown(QObject *sender, TBoutonSouris bouton, int x, int y);
    void debuter_changement_point();
    QRect cadre_changement_point() const;
    void Depointderductional1Click();
    void transporter_action();
    void Button2Click();
    void Button3Click();

    // ---- the new point's fields, change of point and another point (Unit1_changement_point.cpp) ----
    void nouveau_point2KeyPress(QChar &key);
    void nouveau_point2KeyDown(int &key, Qt::KeyboardModifiers etat);
    void nouveau_point2Change();
    void nouveau_point2Exit();
    void xpcKeyPress(QChar &key);
    void ypcKeyPress(QChar &key);
    void zpcKeyPress(QChar &key);
    void ompcKeyPress(QChar &key);
    void tetapcKeyPress(QChar &key);
    void phipcKeyPress(QChar &key);
    void xpcKeyDown(int &key, Qt::KeyboardModifiers etat);
    void ypcKeyDown(int &key, Qt::KeyboardModifiers etat);
    void zpcKeyDown(int &key, Qt::KeyboardModifiers etat);
    void ompcKeyDown(int &key, Qt::KeyboardModifiers etat);
    void tetapcKeyDown(int &key, Qt::KeyboardModifiers etat);
    void phipcKeyDown(int &key, Qt::KeyboardModifiers etat);
    void xpcChange();
    void ypcChange();
    void zpcChange();
    void ompcChange();
    void tetapcChange();
    void phipcChange();
    void xpcExit();
    void ypcExit();
    void zpcExit();
    void ompcExit();
    void tetapcExit();
    void phipcExit();
    void reprendre_point_connu();
    void refuser_point_actuel();
    void noter_lettre_origine();
    void reconnaitre_point_connu();
    void calculer_x_nouveau_point();
    void calculer_z_nouveau_point();
    void calculer_OM_nouveau_point();
    // True when the convention was broken (the other angle is then discarded).
    bool verifier_convention_nouveau_point(const QString &angle);

    // ---- figures of the change of point and of another point (Unit1_figures.cpp) ----
    void Image1Click();
    void dessiner_figure_spherique(int x0, int y0);
    void dessiner_axes_croquis(int x0, int y0);
    void croquis_point(QChar lettre, long double x, long double y, long double z);
    void Panel3Click();
    void Panel4Click();

    // ---- printing and 3-D view (Unit1_impression.cpp) ----
    void Visualiser1Click();
    void Imprimer1Click();
    void Configurationdelimpression1Click();
    void Image2Click();
    void Button4Click();
    void Button5Click();
    void Button5KeyPress(QChar &key);
    void Edit1KeyPress(QChar &key);
    void edit2KeyPress(QChar &key);
    void Edit3KeyPress(QChar &key);
    void Edit4KeyPress(QChar &key);
    void Edit5KeyPress(QChar &key);
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void CheckBox5Click();
    void CheckBox6Click();
    void CheckBox1KeyPress(QChar &key);
    void CheckBox2KeyPress(QChar &key);
    void CheckBox3KeyPress(QChar &key);
    void CheckBox4KeyPress(QChar &key);
    void CheckBox5KeyPress(QChar &key);
    void CheckBox6KeyPress(QChar &key);
    // What the six share: box i mirrored in its option; Esc closes the panel.
    void CheckBoxClick(int i);
    void CheckBoxKeyPress(QChar &key);
    void TrackBar1Change();
    void TrackBar2Change();
    // "visu.bmp" read back into Image2 for the report; the picture to print.
    QImage relire_visu();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void construire_menus();
    void construire_zone_dessin();
    void construire_accueil();
    void construire_panneau_unites();
    void construire_apropos();
    void construire_panneaux_point();
    void construire_choix_point();
    void construire_vue_et_impression();
    // The content of the About and 3-D view panels and the texts, scales and
    // track bars of the print panel, made when each first opens: hidden at
    // start, most runs never show them.
    void remplir_apropos();
    void remplir_vue();
    void remplir_impression();
    // What every reset of the study gives the print panel's content.
    void preparer_impression();
    void construire_bulles();
    void dessin_accueil();
    void cacher_accueil();
    void menus_etude(bool oui);
    // Esc sent to the key handler by other commands.
    void envoyer_echap();
    void quitter_changement_point();
    void sortir_par_echap_du_point();
    // The handlers of the new point's fields and of the two point panels.
    void brancher_changement_point();
    // The key filter of the new point's number fields, and Esc from them.
    void touche_nombre_point(TEdit *champ, QChar &key);
    void echap_nombre_point(int &key);
    // The letter of the new point written at its place on the spherical
    // figure, and the generic letter M back in its place.
    void lettre_figure(const QString &lettre);
    void lettre_figure_generique();
    // The edge of the figure being drawn: (300, 320), or (180, 130) for another point.
    QPoint origine_figure(int x0, int y0) const;
    QRect cadre_figure() const;
    // The new point's entry: its six fields completed one form from the other.
    std::shared_ptr<SaisiePoint> nouveau_point_;
    // The new point as the entry last left it, field by field (x, y, z, OM,
    // teta, phi): the text shown and the value behind it, at the precision it
    // was typed or computed.
    struct CoordonneeNotee {
        QString texte;
        Extended valeur = 0;
    };
    std::array<CoordonneeNotee, 6> coordonnees_notees_{};
    void noter_coordonnees();
    // The value a field gives (0 .. 5 for x .. phi): the value noted when its
    // text is still the one noted, else the number its text reads. False
    // when no number.
    bool coordonnee_du_champ(int i, Extended &v) const;
    // The editing buffer takes back the point the fields show: other commands
    // use the buffer while the entry is closed and its fields keep their texts.
    void reprendre_point_des_champs();

    // The moved action's symbol was shown when the redisplay hid all symbols.
    bool transport_a_replacer_ = false;
    // The redisplay does not offer to delete an all-zero action (a regroup
    // waits to run on the actions chosen by their numbers).
    bool sans_question_action_nulle_ = false;

    // Rescaling: one step of unit, the values' unit while they wait for
    // "Valider" (indexed by TGenreUnite).
    void changer_unite(TGenreUnite genre, TSensPas sens);
    bool echelle_en_attente(TGenreUnite genre) const;
    // A rescaling of either range waits for "Valider".
    bool echelle_attendue() const;
    // A command that starts another task ends the wait first, as "Valider".
    void finir_echelle_en_attente();
    // The same for a click on a symbol, which names its action by its number:
    // the redisplay does not offer to delete an all-zero action then.
    void finir_echelle_sous_le_clic();
    void garder_unite_des_valeurs(TGenreUnite genre);
    // The two radio groups on unite_longueur and unite_force.
    void groupes_sur_unites_en_cours();
    std::array<bool, 2> echelle_en_attente_{};
    std::array<int, 2> indice_valeurs_{};
    // The file dialogs keep the last name chosen in them.
    QString nom_dialogue_ouverture_, nom_dialogue_enregistrement_;
    // The study's name when the file-name panel opened, kept by a failed save.
    QString nom_avant_enregistrement_;
    // The print panel's key rule: Enter to the next control, Esc closes the
    // panel, a full field refuses the key with its message.
    void touche_impression(TEdit *champ, QChar &key, QWidget *suivant, int limite);
    // A paste into a print panel field goes in as typed, up to its limit;
    // each refusal is said once for the whole paste.
    void collage_impression(TEdit *champ, const QString &texte, int limite);
    // The picture of the 3-D view drawn when the print panel opened: the
    // report prints it, whatever "visu.bmp" holds.
    QImage image_rapport_;
    bool visu_ecrite_ = false;
};

extern TForm1 *Form1;
