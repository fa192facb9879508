// The action editor window: one action is entered or modified in its fields
// (identification, reduction point, resultant, moment, comment), completed
// between components and length with angles, then stored in the study.
#pragma once

#include "study/affichage.h"
#include "study/variables.h"

#include "plateforme/plateforme.h"

#include "editor/saisie_point.h"
#include "editor/saisie_vecteur.h"

#include <QString>
#include <memory>

class TForm2 : public TFenetre, public AvertisseurPlage {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    // ---- controls, named as their objectName (built in Unit2.cpp) ----
    TScrollBox *ScrollBox1;
    TImage *Image1;
    TEdit *localisation, *dequoi, *surquoi, *pointr;
    TPanel *Panel1;
    TEdit *Xpt, *Ypt, *Zpt, *omt, *tetat, *phit;
    TEdit *RXT, *RYT, *Rzt, *Mxt, *Myt, *Mzt;
    TPanel *Panel3, *panel4;
    TEdit *OMRT, *tetaRt, *phiRt, *OMMt, *tetamt, *phimt;
    TEdit *commentaire;
    TBouton *BitBtn1;
    TLabel *Label14, *Label10;
    TLabel *Label15, *Label41, *Label43;
    TPanel *panel2, *Panel13, *Panel12;
    TPanel *Panel5;
    TImage *Image2;
    TBouton *Button1;
    TEdit *alpha, *coef;
    TTimer *Timer1;
    TElementMenu *Quitter1, *Valider1, *Supprimerlaction1, *Changer1, *Aide1;
    TElementMenu *ch11, *ch12, *ch13, *ch14;
    TElementMenu *distance2sur10, *distance2par10, *force2sur10, *force2par10;

    // The letter that names the origin while this action is entered: a point
    // typed at (0, 0, 0) renames it here; the study's lettre_origine follows
    // only when an action is stored.
    QString lettre_origine_saisie;

    // ---- lifecycle (Unit2_fenetre.cpp) ----
    void preparer_saisie();
    void Quitter1Click();
    void FormKeyPress(QChar &key);
    void FormHide();
    void FormActivate();
    void afficher_bulle_aide();
    void Timer1Timer();
    void panel2MouseMove();
    void FormKeyUp(int key);
    // F1: the friction page's context, else the focused control's, else the finder.
    void touche_F1();
    void Aide1Click();
    void FormDestroy();
    void Image1MouseMove();

    // ---- key filters (Unit2_touches.cpp) ----
    void localisationKeyPress(QChar &key);
    void dequoiKeyPress(QChar &key);
    void surquoiKeyPress(QChar &key);
    void commentaireKeyPress(QChar &key);
    // The number fields share one filter, keyed by the field.
    void nombreKeyPress(TEdit *champ, QChar &key);

    // ---- identification (Unit2_identification.cpp) ----
    void pointrKeyPress(QChar &key);
    void pointrExit();
    void reprendre_coordonnees_point();

    // ---- reduction point (Unit2_point.cpp) ----
    void XptChange();
    void YptChange();
    void ZptChange();
    void omtChange();
    void tetatChange();
    void phitChange();
    void XptExit();
    void YptExit();
    void ZptExit();
    void omtExit();
    void tetatExit();
    void phitExit();
    void calculer_x_point();
    void calculer_z_point();
    void calculer_OM_point();
    void noter_lettre_origine();
    void verifier_convention_point(const QString &angle);
    void verifier_convention_resultante(const QString &angle);
    void verifier_convention_moment(const QString &angle);

    // ---- numeric routines of the shared library, as the window's methods (Unit2_point.cpp) ----
    void preparer_affichage(Extended v) { ::preparer_affichage(v); }
    void calculer_OM_angles_point();
    void calculer_teta_point();
    void calculer_coordonnees_point();
    bool completer_point_par_x();
    bool completer_point_par_z();

    // ---- drawing on Image1 (Unit2_croquis.cpp) ----
    void dessiner_schema_angles(int x, int y);

    // ---- resultant (Unit2_resultante.cpp) ----
    void RXTChange();
    void RYTChange();
    void RztChange();
    void OMRTChange();
    void tetaRtChange();
    void phiRtChange();
    void RXTExit();
    void RYTExit();
    void RztExit();
    // Also called by the joint picker after it wrote the fields.
    void OMRTExit();
    void tetaRtExit();
    // Also called by the gear panel after it wrote the fields.
    void phiRtExit();
    void calculer_X_par_teta();
    void calculer_Z_par_teta();
    void calculer_normeR_par_Y();
    void regle_axes_tetaR();
    void regle_axes_phiR();
    void calculer_norme_angles_R();
    void calculer_tetaR();
    void calculer_composantes_R();
    bool completer_R_par_X();
    bool completer_R_par_Z();

    // ---- moment (Unit2_moment.cpp) ----
    void MxtChange();
    void MytChange();
    void MztChange();
    void OMMtChange();
    void tetamtChange();
    void phimtChange();
    void MxtExit();
    void MytExit();
    void MztExit();
    void OMMtExit();
    void tetamtExit();
    void phimtExit();
    void calculer_L_par_teta();
    void calculer_N_par_teta();
    void calculer_normeM_par_M();
    void regle_axes_tetaM();
    void regle_axes_phiM();
    void calculer_norme_angles_M();
    void calculer_tetaM();
    void calculer_composantes_M();
    bool completer_M_par_L();
    bool completer_M_par_N();

    // ---- Delete empties a component, norm or angle field (Unit2_effacement.cpp) ----
    void RXTKeyDown(int key);
    void RYTKeyDown(int key);
    void RztKeyDown(int key);
    void OMRTKeyDown(int key);
    void tetaRtKeyDown(int key);
    void phiRtKeyDown(int key);
    void MxtKeyDown(int key);
    void MytKeyDown(int key);
    void MztKeyDown(int key);
    void OMMtKeyDown(int key);
    void tetamtKeyDown(int key);
    void phimtKeyDown(int key);

    // ---- validation and deletion (Unit2_validation.cpp) ----
    void BitBtn1Click();
    void Valider1Click();
    // False when the values given are inconsistent (the user is told).
    bool completer_action();
    void propager_coordonnees_point();
    void Supprimerlaction1Click();
    void ouvrirClick();
    // A menu command first finishes the entry of the focused field, as leaving
    // it would; false when that entry was refused (the field keeps the focus).
    bool terminer_saisie();

    // ---- precision and unit menus (Unit2_menus.cpp) ----
    void ch11Click();
    void ch12Click();
    void ch13Click();
    void ch14Click();
    void reafficher_saisie();
    void reafficher_action();
    void distance2sur10Click();
    void distance2par10Click();
    void force2sur10Click();
    void force2par10Click();

    // ---- sketches (Unit2_croquis.cpp) ----
    void dessiner_axes_croquis(int x, int y);
    void croquis_point(QChar lettre, Extended x, Extended y, Extended z);
    void croquis_vecteur(QChar lettre_point, QChar lettre_vecteur, Extended x, Extended y,
                         Extended z);
    void Image1Click();
    void Panel1Click();
    void Panel3Click();
    void panel4Click();
    void FormMouseDown(TBoutonSouris bouton);

    // ---- the gear panel (gears/Unit2_engrenages.cpp) ----
    TPanel *panel6, *Panel11;
    TEdit *CT, *beta, *delta;
    TPanel *Panel7, *Panel8, *Panel9, *Panel10;   // the markers 1 to 4
    TLabel *Label53, *Label54, *Label55, *Label56, *Label57, *Label58, *Label59;
    // Image5 .. Image90: the kind, centre, position and strip pictures (null
    // for the numbers that name none).
    TImage *image_engrenage(int n) const;
    void Image5Click();
    void Image15Click();
    void Image16Click();
    void Image35Click();
    void Image45Click();
    void Image46Click();
    void Image47Click();
    void Image48Click();
    void preparer_engrenage();
    void masquer_positions();
    void Panel7MouseMove();
    void Panel8MouseMove();
    void Panel9MouseMove();
    void Panel10MouseMove();
    void annuler_moment();
    void Image67MouseMove(int x, int y);

    // ---- the gear panel's fields (gears/Unit2_engrenages_champs.cpp) ----
    void CTKeyPress(QChar &key);
    void CTExit();
    void betaKeyPress(QChar &key);
    void betaExit();
    void deltaKeyPress(QChar &key);
    void deltaExit();

    // ---- the gear positions (gears/Unit2_positions.cpp) ----
    // The position pictures' handlers: each runs its row of the tables.
    void Image7Click();
    void Image8Click();
    void Image9Click();
    void Image10Click();
    void Image11Click();
    void Image12Click();
    void Image13Click();
    void Image14Click();
    void Image19Click();
    void Image20Click();
    void Image21Click();
    void Image22Click();
    void Image23Click();
    void Image24Click();
    void Image25Click();
    void Image26Click();
    void Image27Click();
    void Image28Click();
    void Image29Click();
    void Image30Click();
    void Image31Click();
    void Image32Click();
    void Image33Click();
    void Image34Click();
    void Image37Click();
    void Image38Click();
    void Image39Click();
    void Image40Click();
    void Image41Click();
    void Image42Click();
    void Image43Click();
    void Image44Click();
    void Image49Click();
    void Image50Click();
    void Image51Click();
    void Image52Click();
    void Image53Click();
    void Image54Click();
    void Image55Click();
    void Image56Click();
    void Image57Click();
    void Image58Click();
    void Image59Click();
    void Image60Click();
    void Image61Click();
    void Image62Click();
    void Image63Click();
    void Image64Click();
    void Image75Click();
    void Image76Click();
    void Image77Click();
    void Image78Click();
    void Image79Click();
    void Image80Click();
    void Image81Click();
    void Image82Click();
    void Image83Click();
    void Image84Click();
    void Image85Click();
    void Image86Click();
    void Image87Click();
    void Image88Click();
    void Image89Click();
    void Image90Click();

    // ---- the joint and friction picker's labels (built in joints/selecteur.cpp) ----
    // The instruction line and the labels of the friction page.
    TLabel *Label52, *Label1, *Label46, *Label47, *Label48, *Label49, *Label50;

    // ---- the picker's pages (joints/pages_liaisons.cpp) ----
    void dessiner_modeles();

    // ---- the picker's clicks (joints/clics_modeles.cpp) ----
    void Image2MouseDown(int x, int y);
    void Image2MouseUp();
    void Button1Click();

    // ---- the friction fields (joints/champs_frottement.cpp) ----
    void alphaKeyPress(QChar &key);
    void coefKeyPress(QChar &key);

    // ---- the window's fields and the display's warning (Unit2_fenetre.cpp) ----
    // The field that shows a quantity (null for grInutilisee).
    TEdit *champ_de(TGrandeur g) const;
    // The range warning of the number display.
    void avertir_plage(GroupePlage groupe, const QString &legende,
                       const std::vector<TGrandeur> &champs) override;

    // ---- shown values (Unit2_point.cpp) ----
    // Shows v in the field: prepared for display, then its display text.
    void afficher(TEdit *champ, const Extended &v);

public:
    // Labels and glyphs of the notation, placed by the preparation.
    TLabel *marche_a_suivre, *titre_dequoi, *titre_surquoi, *titre_point_reduction;
    TLabel *etiquette_X, *etiquette_Y, *etiquette_Z, *etiquette_L, *etiquette_M, *etiquette_N;
    TLabel *composantes_du, *titre_commentaire, *base_xyz;

private:
    void creer_controles();
    void creer_menus();
    void brancher_evenements();
    void placer_etiquettes_identification();
    void dessiner_notation();
    void renouveler_etiquettes_schema(const QString &U);
    void etiquettes_point_generique();
    // The picker's labels and handlers, made with the window.
    void creer_selecteur();
    void brancher_selecteur();

    std::unique_ptr<SaisiePoint> point_;   // the six fields of Panel1
    std::unique_ptr<SaisieVecteur> resultante_;   // RXT .. phiRt
    std::unique_ptr<SaisieVecteur> moment_;       // Mxt .. phimt
    // The handlers of the resultant, the moment, Delete, validation, menus
    // and sketches.
    void brancher_action();
    void brancher_resultante();
    void brancher_moment();
    void brancher_effacement();
    void brancher_validation();
    void brancher_menus();
    void brancher_croquis();
    void changer_precision(int p);
    // The gear panel's controls and handlers.
    void creer_engrenages();
    // The centre and position pictures of the gear panel, made when the editor
    // is first prepared for an action (each is drawn when first shown).
    void creer_images_engrenages();
    void brancher_engrenages();
    void choisir_engrenage(TTypeEngrenage genre);
    void survoler_repere(int repere);
    void brancher_positions();
    void cliquer_position(int image);
    std::array<TImage *, 91> images_engrenage_{};
    // T was typed in CT after the resultant's norm was last written: the
    // spur then takes T from CT, not from the norm.
    bool T_tapee_apres_norme_ = false;
    void changer_echelle(bool longueurs, bool diviser);

    QString lettre_pointr_quittee; // pointr as it was last left or prepared
};

extern TForm2 *Form2;
