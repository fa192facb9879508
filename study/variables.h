// The data that the two windows and the solver share: the study tables, the
// editing buffer, the display settings, the flags and modes, the units, the
// file names and the print fields. Every datum is a plain global that lives for
// the whole run, under its own name; nothing owns the study.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

using Extended = long double;

// The 19 quantities of an action, in this order.
enum TGrandeur : int {
    grx, gry, grz,
    grX, grY, grZ,
    grL, grM, grN,
    grInutilisee,
    grNormeR, grTetaR, grPhiR,
    grNormeM, grTetaM, grPhiM,
    grOM, grTeta, grPhi,
};
constexpr int nb_grandeurs = 19;

// Bounds of the texts, in characters.
constexpr int longueur_lettre = 1;
constexpr int longueur_nom = 40;
constexpr int longueur_texte = 40;
constexpr int longueur_commentaire = 82;
constexpr int longueur_eleve = 26;
constexpr int longueur_intitule = 62;

constexpr int nb_emplacements = 13;      // slots 0..12
constexpr int nb_actions_maxi = 10;
constexpr int emplacement_transport = 11; // the action moved to a new point

using TTextesAction = std::array<QString, nb_grandeurs>;
using TValeursAction = std::array<Extended, nb_grandeurs>;
using TInconnuesComposante = std::array<bool, nb_emplacements>;
using TTableauCalcul = std::array<Extended, nb_emplacements>;
using TListeActions = std::array<int, nb_emplacements>;
// Indexed 1..12; element 0 is unused.
using TSelectionActions = std::array<bool, nb_emplacements>;

// The gear kind of the gear panel, none until one is chosen.
enum TTypeEngrenage : std::uint8_t {
    engAucun, engDroit, engHelicoidalDroite, engHelicoidalGauche, engConique,
    engVisDroite, engVisGauche, engConiqueHelicoidalDroite, engConiqueHelicoidalGauche,
};
enum TModeVisu : std::uint8_t { visuPoints, visuResultantes, visuMoments, visuEnsemble };

// ---- study tables ----
extern std::array<QString, nb_emplacements> lettre_localisation;
extern std::array<QString, nb_emplacements> nom_dequoi;
extern std::array<QString, nb_emplacements> nom_surquoi;
extern std::array<QString, nb_emplacements> lettre_point_reduction;
extern std::array<TTextesAction, nb_emplacements> textes_action;
extern std::array<TValeursAction, nb_emplacements> valeurs_action;
extern std::array<QString, nb_emplacements> commentaire_action;
extern TInconnuesComposante inconnue_X, inconnue_Y, inconnue_Z;
extern TInconnuesComposante inconnue_L, inconnue_M, inconnue_N;

// ---- counts and choice ----
extern std::uint8_t nb_actions;
extern int action_choisie;
extern int action_survolee;
extern int nb_inconnues;
extern int nb_inconnues_X, nb_inconnues_Y, nb_inconnues_Z;
extern int nb_inconnues_L, nb_inconnues_M, nb_inconnues_N;

// ---- editing buffer ----
extern Extended saisie_x, saisie_y, saisie_z;
extern Extended saisie_X, saisie_Y, saisie_Z;
extern Extended saisie_L, saisie_M, saisie_N;
extern Extended saisie_normeR, saisie_tetaR, saisie_phiR;
extern Extended saisie_normeM, saisie_tetaM, saisie_phiM;
extern Extended saisie_OM, saisie_teta, saisie_phi;
// The buffer variable of a quantity (nullptr for grInutilisee).
Extended *variable_saisie(TGrandeur g);

// ---- display settings ----
extern int precision_affichage;
extern int longueur_entiere;
extern Extended seuil_zero;
extern Extended base_maxi;
extern Extended tolerance;

// ---- main window state ----
extern int texte_x, texte_y, texte_y_titre;
extern QString lettre_origine;
extern Extended x_point_choisi, y_point_choisi, z_point_choisi;
extern QString lettre_point_choisi;
extern QString lettre_nouveau_point;
extern int largeur_R, largeur_M;
extern int hauteur_Form1, largeur_Form1;
extern int hauteur_ScrollBox1, largeur_ScrollBox1;

// ---- flags and modes ----
extern bool modification_action;
extern bool saisie_modifiee;
extern bool valeur_changee;
extern bool attente_premiere_touche;
extern bool premier_lancement;
extern bool ouverture_en_cours;
extern bool fermeture_demandee;
extern bool mode_pfs;
extern bool mode_regroupement_actions;
extern bool mode_regroupement_point;
extern bool mode_autre_point;
extern bool mode_changement_point;
extern bool mise_a_jour_auto;
extern bool coordonnees_point_calculees, coordonnee_y_calculee;
extern bool point_complete_par_z, point_complete_par_x;
extern bool composantes_R_calculees, composante_Y_calculee;
extern bool R_complete_par_Z, R_complete_par_X;
extern bool composantes_M_calculees, composante_M_calculee;
extern bool M_complete_par_N, M_complete_par_L;
extern bool tetaR_sur_axe, tetaM_sur_axe;
extern bool resolution_impossible, echec_solveur;
extern bool option_intitule, option_bilan, option_composantes;
extern bool option_equations, option_normes, option_graphique;
extern TModeVisu mode_visu;

// ---- units and files ----
extern QString unite_longueur;
extern QString unite_force;
extern QString nom_fichier_etude;
extern QString chemin_visu;

// ---- print fields ----
extern QString nom_eleve, numero_tp, classe;
extern QString systeme_isole, objectif_isolement;
extern std::int32_t facteur_horizontal, facteur_vertical;

// ---- data of the editor's aids ----
extern Extended coef_frottement, angle_frottement;
extern std::uint8_t page_modele;
extern bool choix_fait;
extern QString lettre_dessinee;
extern Extended composante_T, composante_radiale, angle_beta, angle_delta;
extern TTypeEngrenage type_engrenage;
extern std::uint8_t configuration_schema;

// ---- solver data ----
extern TTableauCalcul tab_x, tab_y, tab_z;
extern TTableauCalcul tab_X, tab_Y, tab_Z;
extern TTableauCalcul tab_L, tab_M, tab_N;
extern TTableauCalcul tab_normeR, tab_tetaR, tab_phiR;
extern TTableauCalcul tab_normeM, tab_tetaM, tab_phiM;
extern TListeActions liste_a, liste_b, liste_c;
extern TSelectionActions action_connue, action_regroupee;
extern int nb_erreurs;
extern std::array<QString, nb_emplacements> relation_XZ, relation_ZY, relation_XY;
extern std::array<QString, nb_emplacements> relation_YZ_X_nul, relation_XY_Z_nul;
extern std::array<double, 91> equations;   // indexed 1..90
extern std::array<double, 12> solution;    // indexed 1..11
// Work data of the linear-system routines, in double precision; the matrix is
// indexed [row][column] from 1 to 9, the vectors from 1 to 9 (element 0 unused).
using TVecteur9 = std::array<double, 10>;
using TMatrice9 = std::array<TVecteur9, 10>;
extern int dimension;
extern TMatrice9 matrice_A;
extern TVecteur9 vecteur_b, vecteur_x;
extern std::array<int, 10> ordre_inconnues;   // indexed 1..9
extern int echec_remontee;                    // 0 or 1

// French names of the days of the week, 1..7 from Sunday (element 0 unused),
// and of the months, 1..12 (element 0 unused): the clocks' date hints.
extern const std::array<QString, 8> jours;
extern const std::array<QString, 13> mois;

// Scratch counters: nothing passes through them from one routine to another.
extern int compteur, entier_a, entier_b, entier_c, entier_d, entier_e, entier_f;

// Every datum back to zero, empty or False, as at program start before the
// windows set their own first values (used by the start and by tests).
void initialiser_variables();
