#include "solver/coherence.h"

#include "solver/liens_directions.h"
#include "statics/inconnues.h"
#include "statics/outils.h"

#include <algorithm>
#include <cmath>

namespace {

using Vecteur = std::vector<Extended>;
using Matrice = std::vector<Vecteur>;

// ---- A singular value decomposition, one-sided Jacobi: a = u·diag(s)·vᵀ ----

struct Decomposition {
    Matrice u;   // m × n, columns of length 1 (or 0)
    Vecteur s;   // n values
    Matrice v;   // n × n
    Extended seuil = 0;   // values at most this count as 0

    std::size_t lignes() const { return u.size(); }
    std::size_t colonnes() const { return s.size(); }
    bool nulle(std::size_t j) const { return !(s[j] > seuil); }

    // The least-squares solution of a·x = b of least length.
    Vecteur resoudre(const Vecteur &b) const
    {
        Vecteur x(colonnes(), 0);
        for (std::size_t j = 0; j < colonnes(); ++j) {
            if (nulle(j))
                continue;
            Extended p = 0;
            for (std::size_t i = 0; i < lignes(); ++i)
                p += u[i][j] * b[i];
            p /= s[j];
            for (std::size_t l = 0; l < colonnes(); ++l)
                x[l] += v[l][j] * p;
        }
        return x;
    }
    // What of b lies outside the range of a.
    Vecteur hors_image(Vecteur b) const
    {
        for (std::size_t j = 0; j < colonnes(); ++j) {
            if (nulle(j))
                continue;
            Extended p = 0;
            for (std::size_t i = 0; i < lignes(); ++i)
                p += u[i][j] * b[i];
            for (std::size_t i = 0; i < lignes(); ++i)
                b[i] -= u[i][j] * p;
        }
        return b;
    }
    // Whether x_l is the same in every solution: no vector of the null space moves it.
    bool fixee(std::size_t l) const
    {
        for (std::size_t j = 0; j < colonnes(); ++j)
            if (nulle(j) && std::fabs(v[l][j]) > 1e-8L)
                return false;
        return true;
    }
};

// Values below 1e-10 of the largest, or of `reference` when that is larger,
// count as 0: the coefficients are lever arms and sines, exact but for
// rounding, and the rows are scaled to length 1 by the caller.
Decomposition decomposer(const Matrice &a, std::size_t n, Extended reference = 0)
{
    Decomposition d;
    d.u = a;
    const std::size_t m = a.size();
    d.v.assign(n, Vecteur(n, 0));
    for (std::size_t j = 0; j < n; ++j)
        d.v[j][j] = 1;
    // A column that rounding alone leaves (below 1e-16 of the whole, where a
    // value counts as 0 far above, at 1e-10) is turned no more: with more
    // columns than rows, those beyond the rank never become orthogonal to
    // the others, each turn leaving as much rounding as it takes away, and
    // the sweeps would run to their bound for nothing.
    Extended total = 0;
    for (const Vecteur &ligne : a)
        for (std::size_t j = 0; j < n; ++j)
            total += ligne[j] * ligne[j];
    const Extended arrondi_seul = 1e-32L * total;
    for (int balayage = 0; balayage < 100; ++balayage) {
        bool tourne = false;
        for (std::size_t p = 0; p + 1 < n; ++p)
            for (std::size_t q = p + 1; q < n; ++q) {
                Extended alpha = 0, beta = 0, gamma = 0;
                for (std::size_t i = 0; i < m; ++i) {
                    alpha += d.u[i][p] * d.u[i][p];
                    beta += d.u[i][q] * d.u[i][q];
                    gamma += d.u[i][p] * d.u[i][q];
                }
                if (gamma == 0 || std::fabs(gamma) <= 1e-18L * std::sqrt(alpha * beta) || alpha <= arrondi_seul
                    || beta <= arrondi_seul)
                    continue;
                tourne = true;
                const Extended zeta = (beta - alpha) / (2 * gamma);
                const Extended t = std::copysign(1.0L, zeta) / (std::fabs(zeta) + std::sqrt(1 + zeta * zeta));
                const Extended c = 1 / std::sqrt(1 + t * t), s = c * t;
                for (std::size_t i = 0; i < m; ++i) {
                    const Extended up = d.u[i][p], uq = d.u[i][q];
                    d.u[i][p] = c * up - s * uq;
                    d.u[i][q] = s * up + c * uq;
                }
                for (std::size_t i = 0; i < n; ++i) {
                    const Extended vp = d.v[i][p], vq = d.v[i][q];
                    d.v[i][p] = c * vp - s * vq;
                    d.v[i][q] = s * vp + c * vq;
                }
            }
        if (!tourne)
            break;
    }
    d.s.assign(n, 0);
    Extended plus_grande = 0;
    for (std::size_t j = 0; j < n; ++j) {
        Extended l = 0;
        for (std::size_t i = 0; i < m; ++i)
            l += d.u[i][j] * d.u[i][j];
        d.s[j] = std::sqrt(l);
        plus_grande = std::max(plus_grande, d.s[j]);
        if (d.s[j] > 0)
            for (std::size_t i = 0; i < m; ++i)
                d.u[i][j] /= d.s[j];
    }
    d.seuil = 1e-10L * std::max(plus_grande, reference);
    return d;
}

// ---- The rows of a step: its equations and the ties of its directions ----

// A tie of the direction of action k, by the angle convention
// X = R·|sin phi|·sin teta, Y = R·cos phi, Z = R·|sin phi|·cos teta:
//   teta: X·cos teta − Z·sin teta = 0;
//   phi, with teta: cos phi·(X·sin teta + Z·cos teta) − |sin phi|·Y = 0;
//   phi alone along an axis: the components it leaves at 0 (a force along y,
//   or one in the plane y = 0 when phi is 90 or 270).
// No tangent is taken: a line along an axis ties the other components to 0.
enum class Sorte { equation, lien_teta, lien_phi, composante_nulle };

struct Ligne {
    Sorte sorte = Sorte::equation;
    EquationEquilibre equation = somme_X;
    int action = 0;
    TGrandeur nulle = grX;
    int teta = -1, phi = -1;   // indices of the angles
    Extended signe_phi = 1;    // |sin phi| = signe_phi·sin phi about the typed phi
};

struct Angle {
    int action;
    Extended depart, demi;   // radians
};

struct Probleme {
    std::vector<Composante> colonnes;   // the step's unknowns, then the free ones of the ties
    std::size_t rendues = 0;
    std::vector<bool> tenues;           // columns held at the value proposed
    std::vector<Ligne> lignes;
    std::vector<Angle> angles;

    int colonne(int k, TGrandeur g) const
    {
        for (std::size_t j = 0; j < colonnes.size(); ++j)
            if (colonnes[j].action == k && colonnes[j].g == g)
                return int(j);
        return -1;
    }
    // Component g of action k: the column's value, 0 for another unknown
    // (in an equation only the step's own unknowns count), else the solver
    // array's.
    Extended valeur(int k, TGrandeur g, const Vecteur &u, bool dans_un_lien) const
    {
        const int j = colonne(k, g);
        if (j >= 0 && (dans_un_lien || std::size_t(j) < rendues))
            return u[std::size_t(j)];
        if (inconnue_composante(g)[k] || j >= 0)
            return 0;
        return tableau_composante(g)[k];
    }
};

Probleme construire(const std::vector<EquationEquilibre> &equations, const std::vector<Composante> &inconnues,
                    Directions directions)
{
    Probleme p;
    p.colonnes = inconnues;
    p.rendues = inconnues.size();
    p.tenues.assign(inconnues.size(), false);
    for (EquationEquilibre e : equations)
        p.lignes.push_back({Sorte::equation, e});
    if (directions == Directions::ignorees)
        return p;
    std::vector<int> actions;
    for (const Composante &c : inconnues)
        if (c.g >= grX && c.g <= grZ && std::find(actions.begin(), actions.end(), c.action) == actions.end())
            actions.push_back(c.action);
    for (int k : actions) {
        const bool teta = teta_donne(k), phi = phi_donne(k);
        const Extended p0 = radians(tab_phiR[k]);
        std::vector<Ligne> liens;
        if (teta) {
            p.angles.push_back({k, radians(tab_tetaR[k]), radians(demi_unite_angle(k, grTetaR))});
            Ligne l{Sorte::lien_teta};
            l.action = k;
            l.teta = int(p.angles.size()) - 1;
            liens.push_back(l);
            if (phi) {
                p.angles.push_back({k, p0, radians(demi_unite_angle(k, grPhiR))});
                l.sorte = Sorte::lien_phi;
                l.phi = int(p.angles.size()) - 1;
                l.signe_phi = std::sin(p0) < 0 ? -1 : 1;
                liens.push_back(l);
            }
        } else if (phi) {
            auto nulle = [&](TGrandeur g) {
                Ligne l{Sorte::composante_nulle};
                l.action = k;
                l.nulle = g;
                liens.push_back(l);
            };
            // An angle on an axis: its sine or cosine is 0 but for rounding.
            if (zero_d_arrondi(std::sin(p0), 1) == 0) {
                nulle(grX);
                nulle(grZ);
            }
            if (zero_d_arrondi(std::cos(p0), 1) == 0)
                nulle(grY);
        }
        if (liens.empty())
            continue;
        p.lignes.insert(p.lignes.end(), liens.begin(), liens.end());
        for (TGrandeur g : {grX, grY, grZ})
            if (inconnue_composante(g)[k] && p.colonne(k, g) < 0) {
                p.colonnes.push_back({k, g});
                p.tenues.push_back(false);
            }
    }
    return p;
}

// The rows at the components u and the angles moved by s (in half-units):
// their values r, their coefficients a in the components and b in s.
struct Evaluation {
    Vecteur r;
    Matrice a, b;
    Vecteur force;     // for a tie, the size of its action's resultant
    Vecteur echelle;   // the length of each row's coefficients, known components included
    Extended deplacement = 0;   // the largest change of an angle from its typed value, radians
};

Evaluation evaluer(const Probleme &p, const Vecteur &u, const Vecteur &s)
{
    const std::size_t m = p.lignes.size(), n = p.colonnes.size(), na = p.angles.size();
    Evaluation ev{Vecteur(m, 0), Matrice(m, Vecteur(n, 0)), Matrice(m, Vecteur(na, 0)), Vecteur(m, 0),
                  Vecteur(m, 1)};
    for (std::size_t j = 0; j < na; ++j)
        ev.deplacement = std::max(ev.deplacement, std::fabs(s[j] * p.angles[j].demi));
    const int nb = nombre_actions_etude();
    for (std::size_t i = 0; i < m; ++i) {
        const Ligne &l = p.lignes[i];
        if (l.sorte == Sorte::equation) {
            Extended longueur = 0;
            for (int k = 1; k <= nb; ++k)
                for (int c = grX; c <= grN; ++c) {
                    const TGrandeur g = TGrandeur(c);
                    const Extended bras = bras_de_levier(l.equation, k, g);
                    if (bras == 0)
                        continue;
                    longueur += bras * bras;
                    ev.r[i] += bras * p.valeur(k, g, u, false);
                    const int j = p.colonne(k, g);
                    if (j >= 0 && std::size_t(j) < p.rendues && !p.tenues[std::size_t(j)])
                        ev.a[i][std::size_t(j)] += bras;
                }
            if (longueur > 0)
                ev.echelle[i] = std::sqrt(longueur);
            continue;
        }
        const int k = l.action;
        const Extended X = p.valeur(k, grX, u, true), Y = p.valeur(k, grY, u, true), Z = p.valeur(k, grZ, u, true);
        ev.force[i] = std::sqrt(X * X + Y * Y + Z * Z);
        auto coefficient = [&](TGrandeur g, Extended c) {
            const int j = p.colonne(k, g);
            if (j >= 0 && !p.tenues[std::size_t(j)])
                ev.a[i][std::size_t(j)] += c;
        };
        if (l.sorte == Sorte::composante_nulle) {
            ev.r[i] = p.valeur(k, l.nulle, u, true);
            coefficient(l.nulle, 1);
            continue;
        }
        const Angle &at = p.angles[std::size_t(l.teta)];
        const Extended t = at.depart + at.demi * s[std::size_t(l.teta)];
        const Extended st = std::sin(t), ct = std::cos(t);
        if (l.sorte == Sorte::lien_teta) {
            ev.r[i] = X * ct - Z * st;
            coefficient(grX, ct);
            coefficient(grZ, -st);
            ev.b[i][std::size_t(l.teta)] = (-X * st - Z * ct) * at.demi;
            continue;
        }
        const Angle &ap = p.angles[std::size_t(l.phi)];
        const Extended f = ap.depart + ap.demi * s[std::size_t(l.phi)];
        const Extended sf = std::sin(f), cf = std::cos(f), sg = l.signe_phi;
        ev.r[i] = cf * (X * st + Z * ct) - sg * sf * Y;
        coefficient(grX, cf * st);
        coefficient(grZ, cf * ct);
        coefficient(grY, -sg * sf);
        ev.b[i][std::size_t(l.teta)] = cf * (X * ct - Z * st) * at.demi;
        ev.b[i][std::size_t(l.phi)] = (-sf * (X * st + Z * ct) - sg * cf * Y) * ap.demi;
    }
    return ev;
}

// The coefficients in the components, each row divided by the length of all
// its coefficients, those of known components included (a tie is of length
// 1 already): what rounding leaves of a zero stays negligible. Decomposed,
// what the angles' own change makes of a zero (a tie's sine, say, of an angle
// typed on an axis) counting as 0 as well: it ties no component to another.
struct Systeme {
    Vecteur echelle_ligne;
    Decomposition d;
};

Systeme decomposer_composantes(const Evaluation &ev, Extended variation)
{
    const std::size_t m = ev.a.size(), n = m ? ev.a[0].size() : 0;
    Systeme sy{Vecteur(m, 1), {}};
    Matrice a(m, Vecteur(n, 0));
    for (std::size_t i = 0; i < m; ++i) {
        sy.echelle_ligne[i] = 1 / ev.echelle[i];
        for (std::size_t j = 0; j < n; ++j)
            a[i][j] = ev.a[i][j] * sy.echelle_ligne[i];
    }
    sy.d = decomposer(a, n);
    Extended plus_grande = 0;
    for (Extended v : sy.d.s)
        plus_grande = std::max(plus_grande, v);
    sy.d.seuil = std::max(sy.d.seuil, variation * plus_grande);
    return sy;
}

// What the angles' change so far may make of a zero, with a margin.
Systeme decomposer_composantes(const Evaluation &ev)
{
    return decomposer_composantes(ev, 10 * ev.deplacement);
}

// One Gauss-Newton step from (u, s), ev the rows there: the rows
// linearised, the least change of the free angles (in half-units) that lets
// the components satisfy them, then the components. The angles that are not
// free keep their value.
void pas_de_gauss_newton(const Evaluation &ev, Vecteur &u, Vecteur &s, const std::vector<bool> &libres)
{
    const Systeme sy = decomposer_composantes(ev);
    const std::size_t m = ev.r.size();
    std::vector<std::size_t> indices;
    for (std::size_t j = 0; j < s.size(); ++j)
        if (libres[j])
            indices.push_back(j);
    Vecteur r(m);
    Matrice b(m, Vecteur(indices.size(), 0));
    for (std::size_t i = 0; i < m; ++i) {
        r[i] = ev.r[i] * sy.echelle_ligne[i];
        for (std::size_t c = 0; c < indices.size(); ++c)
            b[i][c] = ev.b[i][indices[c]] * sy.echelle_ligne[i];
    }
    // What the components cannot absorb the angles must:
    // hors_image(b)·s' = hors_image(b·s − r), s' of least length.
    Vecteur ds(indices.size(), 0);
    if (!indices.empty()) {
        Matrice pb(m, Vecteur(indices.size(), 0));
        Extended reference = 0;
        for (std::size_t c = 0; c < indices.size(); ++c) {
            Vecteur colonne(m);
            Extended longueur = 0;
            for (std::size_t i = 0; i < m; ++i) {
                colonne[i] = b[i][c];
                longueur += colonne[i] * colonne[i];
            }
            reference = std::max(reference, std::sqrt(longueur));
            colonne = sy.d.hors_image(colonne);
            for (std::size_t i = 0; i < m; ++i)
                pb[i][c] = colonne[i];
        }
        Vecteur cible(m, 0);
        for (std::size_t i = 0; i < m; ++i) {
            cible[i] = -r[i];
            for (std::size_t c = 0; c < indices.size(); ++c)
                cible[i] += b[i][c] * s[indices[c]];
        }
        // What the projection leaves of an angle that changes nothing is
        // rounding: it counts as 0 against the angles' own effect.
        const Vecteur nouveau = decomposer(pb, indices.size(), reference).resoudre(sy.d.hors_image(cible));
        for (std::size_t c = 0; c < indices.size(); ++c) {
            ds[c] = nouveau[c] - s[indices[c]];
            s[indices[c]] = nouveau[c];
        }
    }
    Vecteur reste(m);
    for (std::size_t i = 0; i < m; ++i) {
        reste[i] = -r[i];
        for (std::size_t c = 0; c < indices.size(); ++c)
            reste[i] -= b[i][c] * ds[c];
    }
    const Vecteur du = sy.d.resoudre(reste);
    for (std::size_t j = 0; j < u.size(); ++j)
        u[j] += du[j];
}

// The free components of the ties fitted to the step's own values, the
// angles as they stand.
void ajuster_libres(const Probleme &p, Vecteur &u, Vecteur &s)
{
    const std::vector<bool> figees(s.size(), false);
    for (int passe = 0; passe < 2; ++passe) {
        Evaluation ev = evaluer(p, u, s);
        for (Vecteur &ligne : ev.a)
            for (std::size_t c = 0; c < p.rendues; ++c)
                ligne[c] = 0;
        pas_de_gauss_newton(ev, u, s, figees);
    }
}

// The rows of the linear model at ev, once the components move by du and
// the angles to s (ev taken with the angles at 0): what they would leave.
Vecteur reste_du_modele(const Evaluation &ev, const Vecteur &du, const Vecteur &s)
{
    Vecteur r = ev.r;
    for (std::size_t i = 0; i < r.size(); ++i) {
        for (std::size_t j = 0; j < du.size(); ++j)
            r[i] += ev.a[i][j] * du[j];
        for (std::size_t j = 0; j < s.size(); ++j)
            r[i] += ev.b[i][j] * s[j];
    }
    return r;
}

// Each row holds: an equation to within the checks' zero, a tie to within
// what rounding leaves of its action's resultant.
bool lignes_tenues(const Probleme &p, const Vecteur &r, const Vecteur &force)
{
    for (std::size_t i = 0; i < p.lignes.size(); ++i) {
        const Extended borne = p.lignes[i].sorte == Sorte::equation ? tolerance : 1e-9L * force[i] + 1e-12L;
        if (!(std::fabs(r[i]) <= borne))
            return false;
    }
    return true;
}

// The change of angles, to first order about the angles typed and the
// components that fit them best (ev, the angles at 0): the least change
// that lets the components satisfy every row, each angle within its bounds
// (those that would leave them held at their bound, the others sought
// again). False when no such change exists: a change of angles that would
// only balance the data far from the angles typed, by forces that grow
// without end on a line brought near a point, is not one of them. plus_loin:
// the angle that wanted to go furthest beyond its bounds, -1 when none did.
bool premier_ordre(const Probleme &p, const Evaluation &ev, Vecteur &u, Vecteur &s, std::vector<bool> &libres,
                   int &plus_loin)
{
    const std::size_t na = s.size();
    Vecteur du(u.size(), 0);
    for (std::size_t tour = 0; tour <= na; ++tour) {
        // The angles held at their bound count as data.
        Evaluation e = ev;
        for (std::size_t i = 0; i < e.r.size(); ++i)
            for (std::size_t j = 0; j < na; ++j)
                if (!libres[j])
                    e.r[i] += ev.b[i][j] * s[j];
        Vecteur v(u.size(), 0), t = s;
        for (std::size_t j = 0; j < na; ++j)
            if (libres[j])
                t[j] = 0;
        pas_de_gauss_newton(e, v, t, libres);
        int depasse = -1;
        for (std::size_t j = 0; j < na; ++j)
            if (libres[j] && std::fabs(t[j]) > 1 && (depasse < 0 || std::fabs(t[j]) > std::fabs(t[std::size_t(depasse)])))
                depasse = int(j);
        s = t;
        du = v;
        if (depasse < 0)
            break;
        if (plus_loin < 0)
            plus_loin = depasse;
        for (std::size_t j = 0; j < na; ++j)
            if (libres[j] && std::fabs(s[j]) > 1) {
                s[j] = std::copysign(1.0L, s[j]);
                libres[j] = false;
            }
    }
    for (std::size_t j = 0; j < na; ++j)
        if (std::fabs(s[j]) > 1)
            return false;
    if (!lignes_tenues(p, reste_du_modele(ev, du, s), ev.force))
        return false;
    for (std::size_t j = 0; j < u.size(); ++j)
        u[j] += du[j];
    return true;
}

// Gauss-Newton steps from there, the angles held at their bound kept: the
// rows then hold exactly, not only to first order. An angle that a step
// takes beyond its bounds (the least change of the angles is of least
// length, not of least size of each) is held at its bound as well, and the
// others sought again by the next steps. The steps end when they move the
// components by rounding only and the angles by less than 1e-14 rad: a tie
// then holds the same far within its own zero (1e-9 of the force), and the
// further steps, which would only move along angles that the rows cannot
// tell apart, would run to their bound.
void affiner(const Probleme &p, Vecteur &u, Vecteur &s, std::vector<bool> &libres)
{
    for (int pas = 0; pas < 30; ++pas) {
        const Vecteur u0 = u, s0 = s;
        pas_de_gauss_newton(evaluer(p, u, s), u, s, libres);
        bool retenu = false;
        for (std::size_t j = 0; j < s.size(); ++j)
            if (libres[j] && std::fabs(s[j]) > 1 + 1e-3L) {
                s[j] = std::copysign(1.0L, s[j]);
                libres[j] = false;
                retenu = true;
            }
        if (retenu)
            continue;
        Extended ecart = 0, taille = 1, ecart_angles = 0;
        for (std::size_t j = 0; j < u.size(); ++j) {
            ecart = std::max(ecart, std::fabs(u[j] - u0[j]));
            taille = std::max(taille, std::fabs(u[j]));
        }
        for (std::size_t j = 0; j < s.size(); ++j)
            ecart_angles = std::max(ecart_angles, std::fabs(s[j] - s0[j]) * p.angles[j].demi);
        if (ecart <= 1e-15L * taille && ecart_angles <= 1e-14L)
            return;
    }
}

// Which components the rows fix is read at the angles typed, and what any
// change of angles within their bounds could make of a zero counts as 0: a
// component is not given a value that digits beyond those typed decide.
Jugement conclure(const Probleme &p, const Vecteur &u, bool coherent)
{
    Jugement j;
    j.coherent = coherent;
    j.valeurs.assign(u.begin(), u.begin() + std::ptrdiff_t(p.rendues));
    Extended demi = 0;
    for (const Angle &a : p.angles)
        demi = std::max(demi, a.demi);
    const Systeme sy = decomposer_composantes(evaluer(p, u, Vecteur(p.angles.size(), 0)), demi);
    for (std::size_t c = 0; c < p.rendues; ++c)
        j.determinee.push_back(p.tenues[c] || sy.d.fixee(c));
    return j;
}

// The decimals a typed value carries (21,610381 six of them, whatever the
// display shows); 0 for a whole value, -1 for one that carries more than
// nine (one the program computed).
int decimales_portees(Extended v)
{
    Extended puissance = 10;
    for (int d = 1; d <= 9; ++d, puissance *= 10) {
        const Extended x = v * puissance;
        if (std::fabs(x - std::round(x)) <= 1e-6L && std::fabs(v * puissance / 10 - std::round(v * puissance / 10)) > 1e-6L)
            return d;
    }
    return std::fabs(v - std::round(v)) <= 1e-6L ? 0 : -1;
}

// Half a unit of the last of d decimals (d > 0).
Extended demi_unite_de(int d)
{
    Extended puissance = 1;
    for (int i = 0; i < d; ++i)
        puissance *= 10;
    return 0.5L / puissance;
}

} // namespace

Extended demi_unite_angle(int k, TGrandeur angle)
{
    const int d = decimales_portees(valeurs_action[k][angle]);
    if (d > 0)
        return demi_unite_de(d);
    if (d == 0) {
        int plus = 0;
        for (int j = 1; j <= nombre_actions_etude(); ++j)
            for (TGrandeur g : {grTetaR, grPhiR})
                if (!textes_action[j][g].isEmpty())
                    plus = std::max(plus, decimales_portees(valeurs_action[j][g]));
        if (plus > 0)
            return demi_unite_de(plus);
    }
    const QString &t = textes_action[k][angle];
    int decimales = 0;
    const int virgule = int(std::max(t.indexOf(QLatin1Char(',')), t.indexOf(QLatin1Char('.'))));
    if (virgule >= 0 && !t.contains(QLatin1Char('E'), Qt::CaseInsensitive))
        decimales = int(t.size()) - virgule - 1;
    decimales = std::max(decimales, int(precision_affichage) + 1);
    return 0.5L * std::pow(10.0L, -decimales);
}

Jugement juger(const std::vector<EquationEquilibre> &equations, const std::vector<Composante> &inconnues,
               const std::vector<Extended> &proposees, Directions directions, const std::vector<bool> &tenues)
{
    Probleme p = construire(equations, inconnues, directions);
    for (std::size_t j = 0; j < tenues.size() && j < p.rendues; ++j)
        p.tenues[j] = tenues[j];
    const std::size_t na = p.angles.size();
    Vecteur u(p.colonnes.size(), 0), s(na, 0);
    for (std::size_t j = 0; j < p.rendues && j < proposees.size(); ++j)
        u[j] = proposees[j];
    // The values proposed, when they hold every row at the angles typed.
    Vecteur essai = u;
    ajuster_libres(p, essai, s);
    const Evaluation tel_quel = evaluer(p, essai, s);
    if (lignes_tenues(p, tel_quel.r, tel_quel.force))
        return conclure(p, u, true);
    // The components that fit the angles typed best, then the angles.
    const std::vector<bool> figees(na, false);
    for (int passe = 0; passe < 2; ++passe)
        pas_de_gauss_newton(evaluer(p, u, s), u, s, figees);
    std::vector<bool> libres(na, true);
    int plus_loin = -1;
    bool coherent = premier_ordre(p, evaluer(p, u, s), u, s, libres, plus_loin);
    if (coherent) {
        affiner(p, u, s, libres);
        for (std::size_t a = 0; a < na; ++a)
            coherent = coherent && std::fabs(s[a]) <= 1 + 1e-3L;
    }
    const Evaluation ev = evaluer(p, u, s);
    Jugement j = conclure(p, u, coherent && lignes_tenues(p, ev.r, ev.force));
    if (!j.coherent && plus_loin >= 0)
        j.action_contredite = p.angles[std::size_t(plus_loin)].action;
    return j;
}
