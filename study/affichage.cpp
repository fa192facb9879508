// Number display with a decimal comma, written without printf or the locale:
// the value's exact 18-digit decimal writing is rounded by hand, so that what
// the user sees does not depend on the machine's settings.
#include "affichage.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace {

AvertisseurPlage *g_avertisseur = nullptr;

constexpr Extended seuil_zero_affichage = 1e-6L;
constexpr Extended base_maxi_affichage = 99999.0L;
constexpr Extended limite_point = 999.99L;
constexpr Extended limite_resultante = 9999.9L;
constexpr Extended limite_moment = 999990.0L;
constexpr Extended limite_normes = 999990.0L;
static_assert(base_maxi_affichage / 100 == limite_point);
static_assert(base_maxi_affichage / 10 == limite_resultante);
static_assert(base_maxi_affichage * 10 == limite_moment);

constexpr int chiffres_maxi = 18;

// A finite non-zero value as sign, significant digits d0 d1 ... and the
// exponent of d0: value = d0,d1d2... × 10^exposant.
struct Decimale {
    bool negative = false;
    std::string chiffres;
    int exposant = 0;
};

Decimale ecrire_18_chiffres(Extended v)
{
    char tampon[64];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, v,
                                 std::chars_format::scientific, chiffres_maxi - 1);
    const std::string texte(tampon, r.ptr);   // "-d.ddddde+XX"
    Decimale d;
    std::size_t i = 0;
    if (texte[i] == '-') {
        d.negative = true;
        ++i;
    }
    const std::size_t e = texte.find('e', i);
    for (; i < e; ++i)
        if (texte[i] != '.')
            d.chiffres += texte[i];
    d.exposant = std::stoi(texte.substr(e + 1));
    return d;
}

// Rounds the digits to n of them, half away from zero (the sign is apart).
void arrondir(Decimale &d, int n)
{
    if (static_cast<int>(d.chiffres.size()) <= n)
        return;
    const bool vers_le_haut = d.chiffres[n] >= '5';
    d.chiffres.resize(n);
    if (!vers_le_haut)
        return;
    int i = n - 1;
    while (i >= 0 && d.chiffres[i] == '9') {
        d.chiffres[i] = '0';
        --i;
    }
    if (i >= 0) {
        ++d.chiffres[i];
    } else {
        d.chiffres.insert(d.chiffres.begin(), '1');
        d.chiffres.pop_back();
        ++d.exposant;
    }
}

// True when the rounded decimal lies beyond the largest long double, so that
// its text would not read back: only values next to the largest round so far.
bool au_dela_du_plus_grand(const Decimale &d)
{
    if (d.exposant < std::numeric_limits<Extended>::max_exponent10)
        return false;
    const std::string t = d.chiffres.substr(0, 1) + '.' + d.chiffres.substr(1) + 'e' + std::to_string(d.exposant);
    Extended v = 0;
    return std::from_chars(t.data(), t.data() + t.size(), v).ec == std::errc::result_out_of_range;
}

// One unit less in the last digit.
void diminuer(Decimale &d)
{
    int i = static_cast<int>(d.chiffres.size()) - 1;
    while (i > 0 && d.chiffres[i] == '0')
        d.chiffres[i--] = '9';
    --d.chiffres[i];
    if (d.chiffres[0] == '0') {
        if (d.chiffres.size() > 1)
            d.chiffres.erase(0, 1);
        else
            d.chiffres = "9";
        --d.exposant;
    }
}

// The values of the buffer in the order of TGrandeur, grInutilisee left out.
constexpr TGrandeur grandeurs_saisie[] = {
    grx, gry, grz, grX, grY, grZ, grL, grM, grN,
    grNormeR, grTetaR, grPhiR, grNormeM, grTetaM, grPhiM, grOM, grTeta, grPhi,
};

void verifier_plage(Extended v, GroupePlage groupe, std::initializer_list<TGrandeur> champs_groupe,
                    Extended limite, const char *legende)
{
    std::vector<TGrandeur> champs;
    for (TGrandeur g : champs_groupe)
        if (*variable_saisie(g) == v)
            champs.push_back(g);
    if (champs.empty() || std::fabs(v) <= limite)
        return;
    if (g_avertisseur)
        g_avertisseur->avertir_plage(groupe, QString::fromUtf8(legende), champs);
}

} // namespace

void definir_avertisseur_plage(AvertisseurPlage *a) { g_avertisseur = a; }
AvertisseurPlage *avertisseur_plage() { return g_avertisseur; }

QString texte_avertissement_plage() { return QStringLiteral(" Changez d'unité "); }

QString format_general(Extended v, int chiffres)
{
    if (!std::isfinite(v) || v == 0)
        return QStringLiteral("0");
    const int p = std::clamp(chiffres, 1, chiffres_maxi);
    Decimale d = ecrire_18_chiffres(v);
    arrondir(d, p);
    // Next to the largest value, rounding up would name a number beyond it.
    while (au_dela_du_plus_grand(d))
        diminuer(d);
    while (d.chiffres.size() > 1 && d.chiffres.back() == '0')
        d.chiffres.pop_back();

    std::string texte = d.negative ? "-" : "";
    const int n = static_cast<int>(d.chiffres.size());
    if (d.exposant < p && d.exposant >= -5) {
        if (d.exposant >= 0) {
            const int entiers = d.exposant + 1;
            texte += d.chiffres.substr(0, entiers);
            if (n < entiers)
                texte.append(entiers - n, '0');
            else if (n > entiers)
                texte += ',' + d.chiffres.substr(entiers);
        } else {
            texte += "0,";
            texte.append(-d.exposant - 1, '0');
            texte += d.chiffres;
        }
    } else {
        texte += d.chiffres[0];
        if (n > 1)
            texte += ',' + d.chiffres.substr(1);
        texte += 'E';
        texte += d.exposant < 0 ? '-' : '+';
        std::string e = std::to_string(std::abs(d.exposant));
        if (e.size() < 4)
            e.insert(0, 4 - e.size(), '0');
        texte += e;
    }
    return QString::fromLatin1(texte);
}

void preparer_affichage(Extended v)
{
    seuil_zero = seuil_zero_affichage;
    base_maxi = base_maxi_affichage;

    if (std::fabs(v) < seuil_zero_affichage) {
        for (TGrandeur g : grandeurs_saisie) {
            Extended *variable = variable_saisie(g);
            if (*variable == v)
                *variable = 0;
        }
        v = 0;
    }

    verifier_plage(v, plage_point, {grx, gry, grz}, limite_point,
                   "Valeur maxi autorisée = 999 !");
    verifier_plage(v, plage_resultante, {grX, grY, grZ}, limite_resultante,
                   "Valeur maxi autorisée = 9999 !");
    verifier_plage(v, plage_moment, {grL, grM, grN}, limite_moment,
                   "Valeur maxi autorisée = 999990 !");
    verifier_plage(v, plage_normes, {grNormeR, grNormeM}, limite_normes,
                   "Valeur maxi autorisée = 999990 !");

    // Length of the integer part with its separator, as written at full
    // precision: a leading 0 or minus sign is not counted.
    const QString ecrit = format_general(v, chiffres_maxi);
    const qsizetype separateur = ecrit.indexOf(QLatin1Char(','));
    const QString tete = separateur < 0 ? ecrit : ecrit.left(separateur + 1);
    int longueur = static_cast<int>(tete.size());
    if (longueur > 1) {
        if (tete.startsWith(QLatin1Char('0')))
            --longueur;
        if (tete.startsWith(QLatin1Char('-'))) {
            --longueur;
            if (tete.startsWith(QLatin1String("-0")))
                --longueur;
        }
    }
    longueur_entiere = longueur;
}

QString texte_affichage(Extended w)
{
    return format_general(w, longueur_entiere + precision_affichage);
}

QString afficher_valeur(const Extended &v)
{
    preparer_affichage(v);
    return texte_affichage(v);
}

bool lire_nombre(const QString &texte, Extended &v)
{
    const QString t = texte.trimmed();
    std::string chiffres;
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        if (t[i] == QLatin1Char('-'))
            chiffres += '-';
        ++i;
    }
    int nb_chiffres = 0;
    auto lire_chiffres = [&](int &compte) {
        while (i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9')) {
            chiffres += static_cast<char>(t[i].unicode());
            ++compte;
            ++i;
        }
    };
    lire_chiffres(nb_chiffres);
    if (i < n && (t[i] == QLatin1Char(',') || t[i] == QLatin1Char('.'))) {
        chiffres += '.';
        ++i;
        lire_chiffres(nb_chiffres);
    }
    if (nb_chiffres == 0)
        return false;
    if (i < n && (t[i] == QLatin1Char('E') || t[i] == QLatin1Char('e'))) {
        chiffres += 'e';
        ++i;
        if (i < n && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
            chiffres += static_cast<char>(t[i].unicode());
            ++i;
        }
        int nb_exposant = 0;
        lire_chiffres(nb_exposant);
        if (nb_exposant == 0)
            return false;
    }
    if (i != n)
        return false;

    Extended lu = 0;
    const char *debut = chiffres.data();
    const char *fin = debut + chiffres.size();
    const auto r = std::from_chars(debut, fin, lu);
    if (r.ec == std::errc::result_out_of_range) {
        // from_chars gives up below the smallest normal value too; the C
        // library reads the subnormal value (or 0) that the text stands for,
        // and infinity for a text beyond the largest, which is refused.
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
        lu = strtold_l(chiffres.c_str(), nullptr, c);
    } else if (r.ec != std::errc{} || r.ptr != fin) {
        return false;
    }
    if (!std::isfinite(lu))
        return false;
    v = lu;
    return true;
}
