// An independent check of the solver: each study of etudes_de_reference.h is
// solved as the Résolution menu solves it, and also as one linear system, the
// six equations of equilibrium at the origin and the direction ties of the
// given angles, by a rank-revealing decomposition (Eigen's SVD). Then:
// every component the solver found is determined by that system and has its
// value, and every component it determines is found; inconsistent data never
// end with everything solved and nothing reported; a study solved whole has
// its six sums at 0. Where the angles are typed to a few decimals, the
// values found balance the study on lines within what those decimals allow,
// and stay near the true ones.
#include "tests/support/etudes_de_reference.h"
#include "tests/support/test_solveur_support.h"

#include "solver/resolution.h"
#include "study/affichage.h"
#include "study/composantes.h"

#include <Eigen/Dense>
#include <cmath>
#include <string>

namespace {

using namespace reference;
using Matrice = Eigen::Matrix<long double, Eigen::Dynamic, Eigen::Dynamic>;
using Vecteur = Eigen::Matrix<long double, Eigen::Dynamic, 1>;

// The order counts: index c here matches v[c] of Action, the letter "XYZLMN"[c] and, for rows 0 to
// 5 of the linear system, the equation of the same component.
constexpr TGrandeur composantes[] = {grX, grY, grZ, grL, grM, grN};

// For a whole i from 1 up none of these is 0, so a component vanishes only when the study lists it
// in nulles. Action 1 gets X = 6, Y = −3, Z = 5.5, L = 17, M = −8.5, N = 6.5.
Extended valeur_vraie(int i, TGrandeur g)
{
    switch (g) {
    case grX: return 11 - 5 * i;
    case grY: return -7 + 4 * i;
    case grZ: return 3 + 2.5L * i;
    case grL: return 20 - 3 * i;
    case grM: return -15 + 6.5L * i;
    default: return 9 - 2.5L * i;
    }
}

Extended en_degres(Extended r) { return r * 180 / std::numbers::pi_v<long double>; }

// teta from +z towards +x, phi from +y, on teta's side of 180.
void angles_de(Extended X, Extended Y, Extended Z, Extended &teta, Extended &phi)
{
    // X comes first in atan2 because teta starts at +z. For (−4, 5, 10.5) this gives −20.85,
    // brought to 339.15; phi, 66.01 from acos, then becomes 293.99. The vector must not be null,
    // its length being a divisor.
    teta = en_degres(std::atan2(X, Z));
    if (teta < 0)
        teta += 360;
    phi = en_degres(std::acos(Y / std::sqrt(X * X + Y * Y + Z * Z)));
    if (teta > 180)
        phi = 360 - phi;
}

// v keeps the true value even where inconnue is set; poser() hides it from the tables.
struct Action {
    Extended x, y, z;
    Extended v[6];   // X, Y, Z, L, M, N
    bool inconnue[6];
    Angles angles;
};

bool parmi(const char *lettres, int c) { return std::string(lettres).find("XYZLMN"[c]) != std::string::npos; }

// The study's actions with their true values, K balancing them.
std::vector<Action> construire(const EtudeReference &e)
{
    std::vector<Action> actions;
    Extended somme[6] = {};
    int i = 0;
    for (const ActionReference &a : e.actions) {
        ++i;
        Action b{a.x, a.y, a.z, {}, {}, a.angles};
        for (int c = 0; c < 6; ++c) {
            b.v[c] = parmi(e.nulles, c) || parmi(a.nulles, c) ? 0 : valeur_vraie(i, composantes[c]);
            b.inconnue[c] = parmi(a.inconnues, c);
        }
        if (e.vers_K) {
            const Extended d[3] = {e.point_K[0] - a.x, e.point_K[1] - a.y, e.point_K[2] - a.z};
            const Extended taille = std::sqrt(b.v[0] * b.v[0] + b.v[1] * b.v[1] + b.v[2] * b.v[2]),
                           longueur = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
            for (int c = 0; c < 3; ++c)
                b.v[c] = taille * d[c] / longueur;
        }
        somme[0] += b.v[0];
        somme[1] += b.v[1];
        somme[2] += b.v[2];
        somme[3] += b.v[3] + b.y * b.v[2] - b.z * b.v[1];
        somme[4] += b.v[4] + b.z * b.v[0] - b.x * b.v[2];
        somme[5] += b.v[5] + b.x * b.v[1] - b.y * b.v[0];
        actions.push_back(b);
    }
    Action k{e.point_K[0], e.point_K[1], e.point_K[2], {}, {}, sans_angle};
    k.v[0] = -somme[0];
    k.v[1] = -somme[1];
    k.v[2] = -somme[2];
    k.v[3] = -somme[3] - (k.y * k.v[2] - k.z * k.v[1]);
    k.v[4] = -somme[4] - (k.z * k.v[0] - k.x * k.v[2]);
    k.v[5] = -somme[5] - (k.x * k.v[1] - k.y * k.v[0]);
    for (bool &b : k.inconnue)
        b = false;
    actions.push_back(k);
    if (e.ecart.valeur != 0) {
        Action &f = actions[std::size_t(e.ecart.action == 0 ? int(actions.size()) : e.ecart.action) - 1];
        f.v[e.ecart.composante - grX] += e.ecart.valeur;
    }
    return actions;
}

// The actions in the study tables as the editor leaves them, the given
// angles typed to that many decimals (0: to the last digit).
void poser(const std::vector<Action> &actions, int decimales)
{
    auto saisir = [decimales](Extended angle) {
        if (decimales == 0)
            return angle;
        const Extended p = std::pow(10.0L, decimales);
        return std::round(angle * p) / p;
    };
    int k = 0;
    for (const Action &a : actions) {
        ++k;
        const QString lettre = k == int(actions.size()) ? QStringLiteral("K") : QString(QChar('A' + k - 1));
        ActionTest t{lettre, "0", "0", "0", "0", "0", "0", "0", "0", "0"};
        poser_action(k, t);
        const Extended point[3] = {a.x, a.y, a.z};
        for (int c = 0; c < 3; ++c) {
            valeurs_action[k][grx + c] = point[c];
            textes_action[k][grx + c] = afficher_valeur(point[c]);
        }
        for (int c = 0; c < 6; ++c) {
            const TGrandeur g = composantes[c];
            valeurs_action[k][g] = a.inconnue[c] ? 0 : a.v[c];
            textes_action[k][g] = a.inconnue[c] ? QString(lettre_composante(g)) + lettre : afficher_valeur(a.v[c]);
            inconnue_composante(g)[k] = a.inconnue[c];
        }
        if (a.angles != sans_angle) {
            Extended teta = 0, phi = 0;
            const Extended sens = a.angles == teta_et_phi_opposes ? -1 : 1;
            angles_de(sens * a.v[0], sens * a.v[1], sens * a.v[2], teta, phi);
            teta = saisir(teta);
            phi = saisir(phi);
            valeurs_action[k][grTetaR] = teta;
            textes_action[k][grTetaR] = afficher_valeur(teta);
            if (a.angles != teta_seul) {
                valeurs_action[k][grPhiR] = phi;
                textes_action[k][grPhiR] = afficher_valeur(phi);
            }
        }
    }
    nb_actions = std::uint8_t(k);
    ecrire_memo();
}

// The reference: the unknowns of the tables before the resolution, the
// linear system over them, and what it says.
struct SystemeReference {
    std::vector<std::pair<int, TGrandeur>> inconnues;
    bool coherent = false;
    // Parallel to inconnues, as is valeurs; a value means something only where this is true.
    std::vector<bool> determinee;
    Vecteur valeurs;
};

// The half-unit of an angle typed to that many decimals, in radians.
Extended demi_unite(int decimales)
{
    return 0.5L * std::pow(10.0L, -decimales) * std::numbers::pi_v<long double> / 180;
}

// An angle typed to that many decimals that ends in zeros reads as one typed
// with fewer (90,10 is 90,1): the half-unit of the decimals it keeps, a whole
// value standing for the display's two.
Extended demi_unite(Extended angle, int decimales)
{
    int d = decimales;
    while (d > 1 && std::fabs(angle * std::pow(10.0L, d - 1) - std::round(angle * std::pow(10.0L, d - 1))) < 1e-6L)
        --d;
    if (d == 1 && std::fabs(angle - std::round(angle)) < 1e-6L)
        d = 2;
    return demi_unite(d);
}

SystemeReference resoudre_reference(const EtudeReference &e)
{
    SystemeReference r;
    const int n = nb_actions;
    for (int k = 1; k <= n; ++k)
        for (TGrandeur g : composantes)
            if (inconnue_composante(g)[k])
                r.inconnues.push_back({k, g});
    auto colonne = [&](int k, TGrandeur g) {
        for (std::size_t j = 0; j < r.inconnues.size(); ++j)
            if (r.inconnues[j] == std::pair{k, g})
                return int(j);
        return -1;
    };
    // One row: a sum of terms c·(component g of action k) = 0.
    struct Terme {
        int k;
        TGrandeur g;
        Extended c;
    };
    std::vector<std::vector<Terme>> lignes(6);
    // The ties, row by row: their action and whether phi enters.
    struct Lien {
        int ligne, k;
        bool phi;
    };
    std::vector<Lien> liens;
    for (int k = 1; k <= n; ++k) {
        const Extended x = valeurs_action[k][grx], y = valeurs_action[k][gry], z = valeurs_action[k][grz];
        lignes[0].push_back({k, grX, 1});
        lignes[1].push_back({k, grY, 1});
        lignes[2].push_back({k, grZ, 1});
        lignes[3].insert(lignes[3].end(), {{k, grL, 1}, {k, grZ, y}, {k, grY, -z}});
        lignes[4].insert(lignes[4].end(), {{k, grM, 1}, {k, grX, z}, {k, grZ, -x}});
        lignes[5].insert(lignes[5].end(), {{k, grN, 1}, {k, grY, x}, {k, grX, -y}});
        const bool teta = !textes_action[k][grTetaR].isEmpty(), phi = !textes_action[k][grPhiR].isEmpty();
        if (!teta || !(inconnue_X[k] || inconnue_Y[k] || inconnue_Z[k]))
            continue;
        const Extended t = valeurs_action[k][grTetaR] * std::numbers::pi_v<long double> / 180;
        const Extended p = valeurs_action[k][grPhiR] * std::numbers::pi_v<long double> / 180;
        // X·cos teta − Z·sin teta = 0; with phi, cos phi·(X sin teta + Z cos teta) − |sin phi|·Y = 0.
        liens.push_back({int(lignes.size()), k, false});
        lignes.push_back({{k, grX, std::cos(t)}, {k, grZ, -std::sin(t)}});
        if (phi) {
            liens.push_back({int(lignes.size()), k, true});
            lignes.push_back({{k, grX, std::cos(p) * std::sin(t)},
                              {k, grZ, std::cos(p) * std::cos(t)},
                              {k, grY, -std::fabs(std::sin(p))}});
        }
    }
    const int m = int(lignes.size()), nu = int(r.inconnues.size());
    Matrice A = Matrice::Zero(m, nu);
    Vecteur b = Vecteur::Zero(m);
    for (int i = 0; i < m; ++i)
        for (const Terme &t : lignes[std::size_t(i)]) {
            const int j = colonne(t.k, t.g);
            if (j >= 0)
                A(i, j) += t.c;
            else
                b(i) -= t.c * valeurs_action[t.k][t.g];
        }
    Eigen::JacobiSVD<Matrice> svd(A, Eigen::ComputeFullU | Eigen::ComputeFullV);
    const Vecteur &s = svd.singularValues();
    const long double seuil = 1e-10L * (s.size() > 0 ? std::max(1.0L, s(0)) : 1.0L);
    int rang = 0;
    for (int i = 0; i < s.size(); ++i)
        rang += s(i) > seuil;
    svd.setThreshold(seuil / std::max(1.0L, s.size() > 0 ? s(0) : 1.0L));
    r.valeurs = svd.solve(b);
    const long double residu = (A * r.valeurs - b).cwiseAbs().maxCoeff();
    r.coherent = residu <= 1e-7L * (1 + b.cwiseAbs().maxCoeff());
    // Unknown j is determined when no vector of the null space moves it.
    const Matrice &V = svd.matrixV();
    for (int j = 0; j < nu; ++j) {
        bool libre = false;
        for (int c = rang; c < nu; ++c)
            libre = libre || std::fabs(V(j, c)) > 1e-8L;
        r.determinee.push_back(!libre);
    }
    if (e.decimales == 0)
        return r;
    // Typed angles: the true ones, within half a unit of the last decimal,
    // balance a consistent study. For an inconsistent one, to first order
    // about the values that fit the typed angles best: what the unknowns
    // leave of the residual must come from the angles, and the change of
    // least length (each angle in its own half-units) already exceeds what
    // angles within their bounds can reach, twice over.
    if (e.cas != incoherente) {
        r.coherent = true;
        return r;
    }
    auto valeur = [&](int k, TGrandeur g) {
        const int j = colonne(k, g);
        return j >= 0 ? Extended(r.valeurs(j)) : valeurs_action[k][g];
    };
    Matrice B = Matrice::Zero(m, Eigen::Index(2 * n));
    for (const Lien &l : liens) {
        const int k = l.k;
        const Extended t = valeurs_action[k][grTetaR] * std::numbers::pi_v<long double> / 180;
        const Extended p = valeurs_action[k][grPhiR] * std::numbers::pi_v<long double> / 180;
        const Extended X = valeur(k, grX), Y = valeur(k, grY), Z = valeur(k, grZ);
        const Extended h = demi_unite(valeurs_action[k][grTetaR], e.decimales),
                       hp = demi_unite(valeurs_action[k][grPhiR], e.decimales);
        if (!l.phi) {
            B(l.ligne, 2 * (k - 1)) = (-X * std::sin(t) - Z * std::cos(t)) * h;
            continue;
        }
        const Extended signe = std::sin(p) < 0 ? -1 : 1;
        B(l.ligne, 2 * (k - 1)) = std::cos(p) * (X * std::cos(t) - Z * std::sin(t)) * h;
        B(l.ligne, 2 * (k - 1) + 1) = (-std::sin(p) * (X * std::sin(t) + Z * std::cos(t)) - signe * std::cos(p) * Y) * hp;
    }
    const Vecteur reste = A * r.valeurs - b;
    if (r.coherent)
        return r;
    const Matrice U = svd.matrixU().leftCols(rang);
    const Matrice hors_image = Matrice::Identity(m, m) - U * U.transpose();
    const Matrice M = hors_image * B;
    // What the projection leaves of angles that change nothing is rounding:
    // it counts as 0 against the angles' own effect.
    Eigen::JacobiSVD<Matrice> svd_angles(M, Eigen::ComputeThinU | Eigen::ComputeThinV);
    const Extended plus_grande = svd_angles.singularValues().size() ? svd_angles.singularValues()(0) : 0;
    svd_angles.setThreshold(plus_grande > 0 ? std::min(1.0L, 1e-10L * std::max(plus_grande, B.norm()) / plus_grande)
                                            : 1.0L);
    const Vecteur changement = svd_angles.solve(Vecteur(-reste));
    const bool atteint = (M * changement + reste).cwiseAbs().maxCoeff() <= 1e-9L * (1 + reste.cwiseAbs().maxCoeff());
    int angles = 0;
    for (const Lien &l : liens)
        angles += l.phi ? 2 : 1;
    r.coherent = atteint && changement.norm() <= 2 * std::sqrt(Extended(angles));
    return r;
}

// The line of the resultant (X, Y, Z) of action k lies within half a unit
// of the last decimal of its typed angles, on either sense.
bool sur_une_ligne_saisie(int k, int decimales)
{
    const TValeursAction &v = valeurs_action[k];
    const Extended pi = std::numbers::pi_v<long double>;
    const Extended t = v[grTetaR] * pi / 180, p = v[grPhiR] * pi / 180;
    const Extended dans_le_sens =
        std::fabs(std::sin(p)) * (v[grX] * std::sin(t) + v[grZ] * std::cos(t)) + v[grY] * std::cos(p);
    const Extended sens = dans_le_sens < 0 ? -1 : 1;
    Extended teta = 0, phi = 0;
    angles_de(sens * v[grX], sens * v[grY], sens * v[grZ], teta, phi);
    for (auto [calcule, saisi] : {std::pair{teta, v[grTetaR]}, std::pair{phi, v[grPhiR]}}) {
        const Extended h = demi_unite(saisi, decimales) * 180 / pi;
        Extended ecart = std::fmod(std::fabs(calcule - saisi), 360.0L);
        if (std::min(ecart, 360 - ecart) > h * (1 + 1e-6L))
            return false;
    }
    return true;
}

using ControleReference = EtudeSolveur;

TEST_F(ControleReference, BalayageDesConfigurations)
{
    for (const EtudeReference &e : etudes()) {
        const char *noms_cas[] = {"cohérente", "dégénérée", "incohérente"};
        SCOPED_TRACE(std::string(e.configuration) + " (" + noms_cas[e.cas] + ")");
        reprendre({});
        const std::vector<Action> vraies = construire(e);
        poser(vraies, e.decimales);
        const SystemeReference ref = resoudre_reference(e);
        ASSERT_EQ(ref.coherent, e.cas != incoherente) << "the study is not what its row says";

        // As the menu runs it.
        texte_y = 200;
        passes_de_resolution(surface);
        nettoyer_resultats();
        compter_inconnues();

        EXPECT_EQ(nb_inconnues == 0, e.toutes_trouvees);
        const bool signale = !surface.traces.empty() || resolution_impossible;
        if (!ref.coherent) {
            EXPECT_TRUE(nb_inconnues != 0 || signale) << "inconsistent data solved without a word";
            continue;
        }
        // Typed angles: the true values, to what the angles' decimals allow.
        Extended plus_grande = 1;
        for (const Action &a : vraies)
            for (int c = 0; c < 3; ++c)
                plus_grande = std::max(plus_grande, std::fabs(a.v[c]));
        for (std::size_t j = 0; j < ref.inconnues.size(); ++j) {
            const auto [k, g] = ref.inconnues[j];
            const QString nom = QString(lettre_composante(g)) + lettre_point_reduction[k];
            if (inconnue_composante(g)[k]) {
                EXPECT_TRUE(composante_inconnue(k, g)) << nom.toStdString();
                EXPECT_FALSE(ref.determinee[j]) << nom.toStdString() << " left unknown, but the equations fix it";
                continue;
            }
            EXPECT_TRUE(ref.determinee[j]) << nom.toStdString() << " found, but the equations leave it free";
            if (e.decimales != 0) {
                EXPECT_NEAR(double(valeurs_action[k][g]), double(vraies[std::size_t(k - 1)].v[g - grX]),
                            double(1000 * demi_unite(e.decimales) * plus_grande))
                    << nom.toStdString();
                continue;
            }
            const Extended attendu = ref.valeurs(Eigen::Index(j));
            EXPECT_NEAR(double(valeurs_action[k][g]), double(attendu), 1e-6 * (1 + std::fabs(double(attendu))))
                << nom.toStdString();
        }
        for (int k = 1; k <= nb_actions && e.decimales != 0; ++k) {
            if (!textes_action[k][grPhiR].isEmpty() && !inconnue_X[k] && !inconnue_Y[k] && !inconnue_Z[k]) {
                EXPECT_TRUE(sur_une_ligne_saisie(k, e.decimales)) << "action " << k << " off its typed line";
            }
        }
        if (nb_inconnues != 0)
            continue;
        // Solved whole, and nothing found wrong on the way.
        EXPECT_FALSE(resolution_impossible);
        EXPECT_EQ(surface.trouver(titre_resolution_impossible), nullptr) << "a finding after consistent data";
        // The six sums at 0.
        Extended sommes[6] = {}, echelle = 1;
        for (int k = 1; k <= nb_actions; ++k) {
            const TValeursAction &v = valeurs_action[k];
            const Extended termes[6] = {v[grX], v[grY], v[grZ], v[grL] + v[gry] * v[grZ] - v[grz] * v[grY],
                                        v[grM] + v[grz] * v[grX] - v[grx] * v[grZ],
                                        v[grN] + v[grx] * v[grY] - v[gry] * v[grX]};
            for (int i = 0; i < 6; ++i) {
                sommes[i] += termes[i];
                echelle = std::max(echelle, std::fabs(termes[i]));
            }
        }
        for (int i = 0; i < 6; ++i)
            EXPECT_LE(std::fabs(double(sommes[i])), 1e-6 * double(echelle)) << "sum " << i;
    }
}

} // namespace
