// The six equations of the P.F.S at a point, with the relations that the
// given angles of a resultant impose between two of its unknown components.
// The composer builds the texts (the printed report reuses it); the writer
// draws them on the main window's drawing area character by character.
#pragma once

#include "statics/surface.h"
#include "study/variables.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// One equation as the rules build it.
struct LigneEquation {
    QString texte;
    // No unknown and a known sum that is not 0: the line is the sum alone and
    // the remark follows it.
    bool somme_seule = false;
    // A line "0 = 0" is never drawn.
    bool dessinee() const { return texte != QLatin1String("0 = 0"); }
};

// The force equations along x, y, z, then the moment equations about the axes
// through the point, in that order.
using LignesEquations = std::array<LigneEquation, 6>;

// The remark after a known sum that is not 0.
extern const QString remarque_somme_non_nulle;   // "  est différent de zéro !"

// The six lines at P = (x, y, z). Expects fresh counts of unknowns. Leaves, as
// the equation writer must: every component whose text begins with its own
// letter valued 0 in valeurs_action, saisie_x/y/z = P and saisie_L/M/N = the
// three known moment sums.
LignesEquations composer_equations(Extended x, Extended y, Extended z);

// Rebuilds the five relation arrays: slots 1..12 emptied, slots 1..nb_actions
// filled where the action's unknowns and given angles allow it. Expects fresh
// counts of unknowns.
void composer_relations();

// A relation to write, with the two component letters of its kind.
struct RelationEcrite {
    QString texte;
    QChar lettre_1, lettre_2;
};
// The non-empty relations of actions 1..nb_actions in the order they are
// written: every slot of relation_XZ, then relation_ZY, relation_XY,
// relation_YZ_X_nul, relation_XY_Z_nul.
std::vector<RelationEcrite> relations_ecrites();

// Colour of a character of an equation: blue for "+ , - ." digits and "=",
// fuchsia for the others (names of unknowns, blanks).
std::uint32_t couleur_caractere_equation(QChar c);
// Colour of a character of a relation: red for the two component letters of its
// kind and the reduction point letters of the actions, blue for the others.
std::uint32_t couleur_caractere_relation(QChar c, const RelationEcrite &r);

// Draws one line at the text cursor (texte_x, texte_y): character i at
// texte_x + 25 + 8·(i − 1); the colour then goes back to black, and the remark
// follows when the line is a known sum alone. A line "0 = 0" is not drawn. The
// cursor does not move.
void dessiner_ligne_equation(SurfaceTexte &surface, const LigneEquation &ligne);

// Draws the "avec" block under the cursor when some relation is built, moving
// texte_x and texte_y as the relations go (a new line at x 25 once a relation
// ends beyond x 500).
void dessiner_relations(SurfaceTexte &surface);

// What the equation writer needs of the main window besides its drawing area.
class FenetreEquations {
public:
    virtual ~FenetreEquations() = default;
    // The window's left edge (Form1.Left).
    virtual int gauche_fenetre() const = 0;
    // Top of the matrix symbol of the last action.
    virtual int haut_dernier_symbole() const = 0;
    // The heading label Label33: this caption, left 20, top haut_dernier_symbole() + 70, shown.
    virtual void montrer_titre(const QString &titre) = 0;
};

// The heading of the equations at the chosen point (lettre_point_choisi and
// x/y/z_point_choisi); before any choice the point is the origin, named by
// lettre_origine.
QString titre_equations();

// The P.F.S at P = (x, y, z): counts the unknowns; with fewer than two
// actions warns "impossible avec une seule action !" and writes nothing
// (false). Otherwise reloads the study from "memo", shows the heading, writes
// the six lines, the relations and the findings of the checks of the known
// sums (true).
bool ecrire_equations(Extended x, Extended y, Extended z, SurfaceTexte &surface,
                      QuestionsUtilisateur &questions, FenetreEquations &fenetre);
