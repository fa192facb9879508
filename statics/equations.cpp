/*
 * Writes the six equilibrium equations at a point as text, unknowns as symbols and known terms
 * summed into one number, then the relations that given angles impose between unknown components,
 * and draws both. ecrire_equations composes all the lines before drawing, then runs the two
 * checks. The force equations skip unknowns by their flags, while the moment sums take every
 * action, so the values of unknown components are set to 0 between the two. The sums stay in
 * saisie_L, saisie_M and saisie_N, and the drawing position moves through the shared texte_x and
 * texte_y.
 */
#include "statics/equations.h"

#include "statics/inconnues.h"
#include "statics/outils.h"
#include "study/affichage.h"
#include "study/fichiers.h"

#include <cmath>
#include <numbers>

const QString remarque_somme_non_nulle = QStringLiteral("  est différent de zéro !");

namespace {

const QString egal_zero = QStringLiteral(" = 0");

// A sum or a lever arm beyond the largest number is no number to show: the
// line says so instead (a study file holds no such values; the line is the
// last guard).
LigneEquation ligne_hors_limites()
{
    LigneEquation ligne;
    ligne.texte = QStringLiteral("Valeurs trop grandes pour écrire cette équation");
    return ligne;
}

// Force equation along one axis: the unknowns by their flags, the known values
// summed.
LigneEquation equation_force(const TInconnuesComposante &inconnue, TGrandeur g)
{
    const int n = nombre_actions_etude();
    Extended somme = 0;
    for (int k = 1; k <= n; ++k)
        if (!inconnue[k])
            somme += valeurs_action[k][g];
    if (!std::isfinite(somme))
        return ligne_hors_limites();
    // A rounding remainder below the tolerance counts as 0; otherwise a balanced sum with no
    // unknown would be flagged as different from zero.
    if (std::fabs(somme) < tolerance)
        somme = 0;
    QString s = afficher_valeur(somme);

    QString u;
    for (int k = 1; k <= n; ++k) {
        if (!inconnue[k])
            continue;
        u += textes_action[k][g];
        // The plus is written only if a later action is also unknown, so the text never ends with
        // one; the first such action settles it.
        for (int j = k + 1; j <= n; ++j)
            if (inconnue[j]) {
                u += QStringLiteral(" + ");
                break;
            }
    }
    // Only a positive sum needs a sign added, as a negative one brings its own: an unknown U with
    // 5 gives "U + 5 = 0", with -5 "U-5 = 0".
    if (!u.isEmpty() && somme > 0)
        s = QStringLiteral(" + ") + s;

    LigneEquation ligne;
    ligne.texte = s == QLatin1String("0") ? u : u + s;
    // Without unknowns, a zero sum reads "0 = 0", while a non-zero one stands alone and is flagged
    // so that the drawing adds the remark.
    if (u.isEmpty() && somme == 0)
        ligne.texte = QStringLiteral("0");
    if (u.isEmpty() && somme != 0)
        ligne.somme_seule = true;
    else
        ligne.texte += egal_zero;
    return ligne;
}

// A term +c·U of a moment equation (c a distance).
void terme_positif(QString &u, const Extended &c, const QString &texte_c, const QString &nom)
{
    // No second plus after an unknown moment, which already left one: "L +" with c = 3 gives "L +
    // 3Z", while "2Z" with c = 3 gives "2Z + 3Z".
    if (!u.isEmpty() && c > 0 && !u.endsWith(QLatin1Char('+')))
        u += QStringLiteral(" +");
    if (c == 0)
        return;
    if (c == 1)
        u += nom;
    else if (c == -1)
        u += QStringLiteral(" -") + nom;
    else
        u += QLatin1Char(' ') + texte_c + nom;
}

// A term −d·U of a moment equation (d a distance).
void terme_negatif(QString &u, const Extended &d, const QString &nom)
{
    if (!u.isEmpty() && d < 0 && !u.endsWith(QLatin1Char('+')))
        u += QStringLiteral(" +");
    // The minus replaces the space and plus left by an unknown moment: "L +" with d = 2 gives "L
    // -2Y". With d = -2 the plus stays and the opposite of d is written, "L + 2Y".
    if (!u.isEmpty() && d > 0 && u.endsWith(QLatin1Char('+')))
        u.chop(2);
    if (d == 0)
        return;
    if (d == 1)
        u += QStringLiteral(" -") + nom;
    else if (d == -1)
        u += nom;
    else {
        const Extended moins_d = -d;
        u += QLatin1Char(' ') + afficher_valeur(moins_d) + nom;
    }
}

// Moment equation about one axis through P. For the moment about x the unknown
// moment is L, the first term +dy·Z and the second −dz·Y; the other two follow
// by the circular order of the axes.
struct AxeMoment {
    TGrandeur moment, premier, second;   // U1 with +a·U1, U2 with −b·U2
    int a, b;                            // index of the distances: 0 dx, 1 dy, 2 dz
    Extended *somme;
};

LigneEquation equation_moment(const AxeMoment &axe, Extended x, Extended y, Extended z)
{
    const int n = nombre_actions_etude();
    saisie_x = x;
    saisie_y = y;
    saisie_z = z;
    // A reference to the shared sum, so the total remains there after the return, even when the
    // line says that the values are too large.
    Extended &c = *axe.somme;
    c = 0;
    bool fini = true;
    for (int k = 1; k <= n; ++k) {
        const TValeursAction &v = valeurs_action[k];
        const Extended d[3] = {v[grx] - x, v[gry] - y, v[grz] - z};
        // Flags are not consulted here: a value left in an unknown component would enter the sum.
        // About x, with L = 5, dy = 2, Z = 10, dz = 1 and Y = 4, the action adds 5 + 20 - 4 = 21.
        c = (d[axe.a] * v[axe.premier] + (c + v[axe.moment])) - d[axe.b] * v[axe.second];
        fini = fini && std::isfinite(d[axe.a]) && std::isfinite(d[axe.b]);
    }
    if (!fini || !std::isfinite(c))
        return ligne_hors_limites();
    if (std::fabs(c) < tolerance)
        c = 0;

    QString u;
    // Unknown moments have no lever arm and come first, each leaving a trailing " +" that the next
    // term builds on or that is taken off at the end.
    for (int k = 1; k <= n; ++k)
        if (composante_inconnue(k, axe.moment))
            u += textes_action[k][axe.moment] + QStringLiteral(" +");
    for (int k = 1; k <= n; ++k) {
        const TValeursAction &v = valeurs_action[k];
        const Extended d[3] = {v[grx] - x, v[gry] - y, v[grz] - z};
        const QString texte_d[3] = {afficher_valeur(d[0]), afficher_valeur(d[1]), afficher_valeur(d[2])};
        if (composante_inconnue(k, axe.premier))
            terme_positif(u, d[axe.a], texte_d[axe.a], textes_action[k][axe.premier]);
        if (composante_inconnue(k, axe.second))
            terme_negatif(u, d[axe.b], textes_action[k][axe.second]);
    }

    // This looks at the text, not at the flags: an unknown force whose lever arm is 0 writes
    // nothing, so the line may count as having no unknown.
    const bool sans_inconnue = u.isEmpty();
    // A positive constant needs exactly one plus before it; a negative one brings its minus and a
    // zero is not written, so the pending plus goes: "L +" with c = -5 ends as "L -5 = 0".
    if (c > 0 && !u.isEmpty() && !u.endsWith(QLatin1Char('+')))
        u += QStringLiteral(" +");
    if (c <= 0 && !u.isEmpty() && u.endsWith(QLatin1Char('+')))
        u.chop(1);
    if (c != 0)
        u += afficher_valeur(c);

    LigneEquation ligne;
    ligne.texte = u;
    if (sans_inconnue && c != 0) {
        ligne.somme_seule = true;
    } else {
        ligne.texte += egal_zero;
        if (ligne.texte == egal_zero)
            ligne.texte = QStringLiteral("0 = 0");
    }
    return ligne;
}

// The coefficient of a relation: "-1" is written "-" and "1" nothing.
QString coefficient(Extended c)
{
    // The displayed text is compared, not the number, so a ratio that rounding leaves just off 1
    // is still omitted when it displays as 1.
    const QString t = afficher_valeur(c);
    if (t == QLatin1String("-1"))
        return QStringLiteral("-");
    if (t == QLatin1String("1"))
        return QString();
    return t;
}

// Entry i here goes with entry i of lettres_relations. relations_ecrites walks both with one index
// up to a fixed 5, so a new table must be added in all three places.
std::array<QString, nb_emplacements> *const tableaux_relations[] = {
    &relation_XZ, &relation_ZY, &relation_XY, &relation_YZ_X_nul, &relation_XY_Z_nul,
};
const char lettres_relations[][2] = {{'X', 'Z'}, {'Z', 'Y'}, {'X', 'Y'}, {'Y', 'Z'}, {'X', 'Y'}};

} // namespace

LignesEquations composer_equations(Extended x, Extended y, Extended z)
{
    LignesEquations lignes;
    lignes[0] = equation_force(inconnue_X, grX);
    lignes[1] = equation_force(inconnue_Y, grY);
    lignes[2] = equation_force(inconnue_Z, grZ);

    const int n = nombre_actions_etude();
    // This changes the shared action data, not a copy: earlier values of the unknown components
    // are gone for later readers too.
    for (int k = 1; k <= n; ++k)
        for (TGrandeur g : {grX, grY, grZ, grL, grM, grN})
            if (composante_inconnue(k, g))
                valeurs_action[k][g] = 0;

    // The three lines are L + dy·Z − dz·Y, M + dz·X − dx·Z and N + dx·Y − dy·X; exchanging two
    // entries of a row would change a sign or an arm.
    lignes[3] = equation_moment({grL, grZ, grY, 1, 2, &saisie_L}, x, y, z);
    lignes[4] = equation_moment({grM, grX, grZ, 2, 0, &saisie_M}, x, y, z);
    lignes[5] = equation_moment({grN, grY, grX, 0, 1, &saisie_N}, x, y, z);
    return lignes;
}

void composer_relations()
{
    // Every slot is cleared, not just those of the current actions, so that relations from a study
    // with more actions do not reappear.
    for (auto *tableau : tableaux_relations)
        for (int s = 1; s < nb_emplacements; ++s)
            (*tableau)[s].clear();

    const int n = nombre_actions_etude();
    for (int k = 1; k <= n; ++k) {
        const TTextesAction &t = textes_action[k];
        const QString p = lettre_point_reduction[k];
        const bool inc_X = composante_inconnue(k, grX);
        const bool inc_Y = composante_inconnue(k, grY);
        const bool inc_Z = composante_inconnue(k, grZ);
        // An angle is given when its text is not empty; testing the value would lose a given angle
        // of 0.
        const bool teta_donne = !t[grTetaR].isEmpty();
        const bool phi_donne = !t[grPhiR].isEmpty();
        const Extended teta = valeurs_action[k][grTetaR];
        const Extended phi = valeurs_action[k][grPhiR];
        const Extended sin_t = std::sin(radians(teta)), cos_t = std::cos(radians(teta));
        const Extended sin_p = std::sin(radians(phi)), cos_p = std::cos(radians(phi));
        const bool x_nul = t[grX] == QLatin1String("0");
        const bool z_nul = t[grZ] == QLatin1String("0");

        // For X and Z at point A, a coefficient of -1 gives "( XA = -ZA )".
        auto relation = [&](char a, Extended c, char b) {
            return QStringLiteral("( ") + QChar(a) + p + QStringLiteral(" = ") + coefficient(c)
                + QChar(b) + p + QStringLiteral(" )");
        };

        // X / Z is tan teta, whatever phi is, since R·|sin phi| cancels; the cosine is checked
        // because it divides.
        if (nb_inconnues_X > 0 && nb_inconnues_Z > 0 && inc_X && inc_Z && teta_donne
            && angle_utilisable(cos_t) && angle_utilisable(sin_t))
            relation_XZ[k] = relation('X', sin_t / cos_t, 'Z');

        // Z / Y and X / Y from the components of a resultant of given angles:
        // X = R·|sin phi|·sin teta, Y = R·cos phi, Z = R·|sin phi|·cos teta.
        if (nb_inconnues_Y > 0 && nb_inconnues_Z > 0 && !x_nul && inc_Y && inc_Z && teta_donne
            && phi_donne && angle_utilisable(cos_t) && angle_utilisable(cos_p)
            && angle_utilisable(sin_p))
            relation_ZY[k] = relation('Z', std::fabs(sin_p) * cos_t / cos_p, 'Y');

        // With teta = 30 and phi = 45, sin phi and cos phi cancel and X = 0.5·Y.
        if (nb_inconnues_X > 0 && nb_inconnues_Y > 0 && !z_nul && inc_X && inc_Y && teta_donne
            && phi_donne && angle_utilisable(cos_t) && angle_utilisable(sin_t)
            && angle_utilisable(cos_p) && angle_utilisable(sin_p))
            relation_XY[k] = relation('X', std::fabs(sin_p) * sin_t / cos_p, 'Y');

        if (nb_inconnues_Y > 0 && nb_inconnues_Z > 0 && x_nul && inc_Y && inc_Z && phi_donne
            && angle_utilisable(cos_p) && angle_utilisable(sin_p)) {
            const Extended tan_p = sin_p / cos_p;
            // At phi = 45 this gives Y = Z. At teta = 180, cos teta is -1 and Z changes sign,
            // hence Y = -Z.
            relation_YZ_X_nul[k] = relation('Y', teta == 180 ? -1 / tan_p : 1 / tan_p, 'Z');
        }

        // With Z at 0, teta is not used and the sign of phi gives the side of X, so the sine keeps
        // its sign: phi = -45 gives X = -Y.
        if (nb_inconnues_X > 0 && nb_inconnues_Y > 0 && z_nul && inc_X && inc_Y && phi_donne
            && angle_utilisable(cos_p) && angle_utilisable(sin_p))
            relation_XY_Z_nul[k] = relation('X', sin_p / cos_p, 'Y');
    }
}

std::vector<RelationEcrite> relations_ecrites()
{
    std::vector<RelationEcrite> r;
    const int n = nombre_actions_etude();
    for (int i = 0; i < 5; ++i)
        for (int k = 1; k <= n; ++k)
            if (!(*tableaux_relations[i])[k].isEmpty())
                r.push_back({(*tableaux_relations[i])[k], QChar(lettres_relations[i][0]),
                             QChar(lettres_relations[i][1])});
    return r;
}

std::uint32_t couleur_caractere_equation(QChar c)
{
    // Each character is judged alone, so a digit inside the name of an unknown takes the colour of
    // the numbers.
    if (c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char(',') || c == QLatin1Char('-')
        || c == QLatin1Char('.') || c == QLatin1Char('='))
        return couleur_bleue;
    return couleur_fuchsia;
}

std::uint32_t couleur_caractere_relation(QChar c, const RelationEcrite &r)
{
    if (c == r.lettre_1 || c == r.lettre_2)
        return couleur_rouge;
    const int n = nombre_actions_etude();
    // The points of all actions are compared, not just the one in this relation; a name of several
    // characters never equals a single one.
    for (int k = 1; k <= n; ++k)
        if (lettre_point_reduction[k] == QString(c))
            return couleur_rouge;
    return couleur_bleue;
}

void dessiner_ligne_equation(SurfaceTexte &surface, const LigneEquation &ligne)
{
    if (!ligne.dessinee())
        return;
    const QString &t = ligne.texte;
    // Characters are placed one by one, 8 apart, so each can have its colour. The remark relies on
    // the same step: after 4 characters it starts at texte_x + 72.
    for (int i = 0; i < t.size(); ++i)
        surface.ecrire(texte_x + 25 + 8 * i, texte_y, QString(t[i]), couleur_caractere_equation(t[i]));
    surface.choisir_couleur(couleur_noire);
    if (ligne.somme_seule)
        surface.ecrire(texte_x + 25 + 8 * int(t.size()) + 15, texte_y, remarque_somme_non_nulle,
                       couleur_noire);
}

void dessiner_relations(SurfaceTexte &surface)
{
    const std::vector<RelationEcrite> relations = relations_ecrites();
    if (relations.empty())
        return;
    texte_y += 30;
    surface.ecrire(texte_x + 25, texte_y, QStringLiteral("avec"), couleur_bleue);
    // texte_x is not set back afterwards, so the relations must come after the equation lines,
    // which all start from it.
    texte_x += 57;
    for (const RelationEcrite &r : relations) {
        for (QChar c : r.texte) {
            surface.ecrire(texte_x, texte_y, QString(c), couleur_caractere_relation(c, r));
            texte_x += 8;
        }
        // Tested only after a whole relation, so none is split between two lines, though one may
        // run past 500.
        if (texte_x > 500) {
            texte_y += 15;
            texte_x = 25;
        }
    }
}

QString titre_equations()
{
    return QStringLiteral("Le système d'équations correspondant à l'application du principe "
                          "fondamental au point ")
        + (lettre_point_choisi.isEmpty() ? lettre_origine : lettre_point_choisi) + QStringLiteral(" ( ") + afficher_valeur(x_point_choisi)
        + QStringLiteral(" , ") + afficher_valeur(y_point_choisi) + QStringLiteral(" , ")
        + afficher_valeur(z_point_choisi) + QStringLiteral(" ) est le suivant :");
}

bool ecrire_equations(Extended x, Extended y, Extended z, SurfaceTexte &surface,
                      QuestionsUtilisateur &questions, FenetreEquations &fenetre)
{
    compter_inconnues();
    if (nb_actions < 2) {
        questions.avertir(QStringLiteral("impossible avec une seule action !"));
        return false;
    }
    lire_memo();
    fenetre.montrer_titre(titre_equations());
    texte_x = fenetre.gauche_fenetre() + 15;
    texte_y = fenetre.haut_dernier_symbole() + 67;
    surface.choisir_couleur(couleur_noire);
    surface.police(8);

    const LignesEquations lignes = composer_equations(x, y, z);
    // Fills the tables that dessiner_relations reads below; without this call it would draw the
    // relations of an earlier one.
    composer_relations();

    texte_y += 30;
    dessiner_ligne_equation(surface, lignes[0]);
    // The position moves down only for a line that is drawn, so a skipped one leaves no gap.
    for (int i : {1, 2})
        if (lignes[i].dessinee()) {
            texte_y += 15;
            dessiner_ligne_equation(surface, lignes[i]);
        }
    texte_y += 25;
    dessiner_ligne_equation(surface, lignes[3]);
    for (int i : {4, 5})
        if (lignes[i].dessinee()) {
            texte_y += 15;
            dessiner_ligne_equation(surface, lignes[i]);
        }
    dessiner_relations(surface);

    nb_erreurs = 0;
    verifier_resultante(surface);
    // Reset again so that what the first check counted does not carry over into the second.
    nb_erreurs = 0;
    verifier_moments(surface);
    return true;
}
