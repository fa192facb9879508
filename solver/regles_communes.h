// The rules that every routine of the solver follows: how a solved component
// is recorded (solver array, unknown flag, study tables, display text), what
// follows a solving step ("memo", the solver arrays, the counts), how a
// diagnostic line is drawn under the symbols, and the zero tests of residuals
// and of the sines and cosines of the given angles.
#pragma once

#include "statics/outils.h"
#include "statics/surface.h"
#include "study/variables.h"

#include <QStringList>
#include <initializer_list>
#include <vector>

// Where the diagnostic lines go during a resolution (none: they are dropped).
void definir_surface_solveur(SurfaceTexte *surface);
SurfaceTexte *surface_solveur();
// The surface given for the time of a scope, the previous one back after it.
class SurfaceSolveurPour {
public:
    explicit SurfaceSolveurPour(SurfaceTexte &surface);
    ~SurfaceSolveurPour();
    SurfaceSolveurPour(const SurfaceSolveurPour &) = delete;
    SurfaceSolveurPour &operator=(const SurfaceSolveurPour &) = delete;

private:
    SurfaceTexte *precedente_;
};

// Component g (grX..grN) of action k.
struct Composante {
    int action;
    TGrandeur g;
    bool operator==(const Composante &) const = default;
};
// The components whose unknown flag is set, action by action; with kinds
// given, only those of these kinds.
std::vector<Composante> composantes_inconnues(std::initializer_list<TGrandeur> genres = {});
// The resultant components of action k whose unknown flag is set.
std::vector<Composante> composantes_inconnues_de(int k);

// The solver array, the unknown flags and the unknown count of a component
// X..N (grX..grN).
TTableauCalcul &tableau_composante(TGrandeur g);
TInconnuesComposante &inconnue_composante(TGrandeur g);
int &nb_inconnues_composante(TGrandeur g);

// A value may be recorded as component g of action k: k is one of actions
// 1..nb_actions, the component is still unknown there, and v is a finite
// number. A step that records several components tests them all first, so
// that it records all of them or none.
bool valeur_enregistrable(int k, TGrandeur g, Extended v);

// Records v as component g of action k: the solver array, the unknown flag
// lowered, valeurs_action, and the text as the display shows v (at most 40
// characters). Refused, and nothing changed, when valeur_enregistrable is
// false; true when recorded.
bool enregistrer_composante(int k, TGrandeur g, Extended v);

// What follows the components of one solving step: completer_par_angles for
// each action given (in that order), then "memo" rewritten, the solver arrays
// reloaded and the unknowns counted again.
void terminer_etape(std::initializer_list<int> actions_resultante);
// The end of a step that solved no resultant component.
void terminer_etape();

// A diagnostic line: texte_y moves down 15 pixels and the text is drawn in
// black at (texte_x, texte_y).
void ligne_diagnostic(const QString &texte);
// A failure line about these components (none given: every component still
// unknown): echec_solveur raised, then the line, and the lines after it
// that explain it. While the resolution keeps its lines aside, they wait.
void signaler_echec(const QStringList &lignes, const std::vector<Composante> &concernees = {});
void signaler_echec(const QString &texte, const std::vector<Composante> &concernees = {});

// The resolution keeps the failure lines aside while its steps run: a step
// that a later step makes good leaves nothing, and a line met again is kept
// once. Once the steps are over, those whose components are still unknown,
// some of them at least, are drawn in the order they came (all of them when
// the data were found inconsistent: nothing made them good then), and
// echec_solveur is left raised when a failure line is drawn.
void garder_les_lignes();
// Draws them, and the modules draw their lines at once again; true when a
// line was drawn.
bool tracer_les_lignes_encore_vraies(bool donnees_incoherentes);

// The equations gave component g of action k a value that would take the
// action off the line its given angles draw: the data contradict those
// angles. A step that draws nothing notes the action (the first one stays),
// and the resolution names it once its passes are over.
void noter_direction_contredite(int k);
int direction_contredite();   // 0 when none was noted
void oublier_direction_contredite();
// The line that names such an action.
QString texte_direction_contredite(int k);

// A sum of terms that cancel, s, counts as 0 when it is no more than
// rounding leaves of them: within 1e-12 of the largest term, `ordre`. A
// coefficient made of lever arms and ties is then exactly 0, whatever the
// units, and never taken for a divisor.
Extended zero_d_arrondi(Extended s, Extended ordre);

// A residual counts as 0 when 100·r rounds to 0, halves to even: |100·r| is at
// most 0,5. Never for a huge value or for a value that is not a number.
bool residu_nul(Extended r);
// Whether a sine or cosine of a given angle can be divided by, and the angle in
// radians: angle_utilisable (statics/outils.h) and radians (study/angles.h).
