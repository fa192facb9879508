// Stand-ins for the number display, the conversions and the study files while
// those are not on this branch yet; they follow the program's rules closely
// enough for these tests. Remove once the real ones are merged.
#pragma once

#include "study/affichage.h"
#include "study/conversions.h"
#include "study/fichiers.h"
#include "study/variables.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>

QString format_general(Extended v, int chiffres)
{
    if (v == 0)
        return QStringLiteral("0");
    char tampon[80];
    std::snprintf(tampon, sizeof tampon, "%.*Le", chiffres - 1, v);
    QString s = QString::fromLatin1(tampon);
    const bool negatif = s.startsWith(QLatin1Char('-'));
    if (negatif)
        s.remove(0, 1);
    const int e_pos = int(s.indexOf(QLatin1Char('e')));
    const int exposant = s.mid(e_pos + 1).toInt();
    QString chiffres_txt = s.left(e_pos);
    chiffres_txt.remove(QLatin1Char('.'));
    QString r;
    if (exposant < chiffres && std::fabs(v) >= 0.00001L) {
        QString entier, fraction;
        if (exposant >= 0) {
            entier = chiffres_txt.left(exposant + 1);
            fraction = chiffres_txt.mid(exposant + 1);
        } else {
            entier = QStringLiteral("0");
            fraction = QString(-exposant - 1, QLatin1Char('0')) + chiffres_txt;
        }
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        r = fraction.isEmpty() ? entier : entier + QLatin1Char(',') + fraction;
    } else {
        QString fraction = chiffres_txt.mid(1);
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        r = chiffres_txt.left(1) + (fraction.isEmpty() ? QString() : QLatin1Char(',') + fraction)
            + QLatin1Char('E') + (exposant < 0 ? QLatin1Char('-') : QLatin1Char('+'))
            + QStringLiteral("%1").arg(std::abs(exposant), 4, 10, QLatin1Char('0'));
    }
    return negatif ? QLatin1Char('-') + r : r;
}

void preparer_affichage(Extended v)
{
    seuil_zero = 1e-6L;
    base_maxi = 99999;
    if (std::fabs(v) < 1e-6L) {
        for (int g = 0; g < nb_grandeurs; ++g)
            if (Extended *b = variable_saisie(TGrandeur(g)); b && *b == v)
                *b = 0;
        v = 0;
    }
    const QString d = format_general(v, 18);
    const int sep = int(d.indexOf(QRegularExpression(QStringLiteral("[,.]"))));
    const QString t = sep < 0 ? d : d.left(sep + 1);
    longueur_entiere = int(t.size());
    if (longueur_entiere > 1) {
        if (t.startsWith(QLatin1Char('0')))
            --longueur_entiere;
        if (t.startsWith(QLatin1Char('-')))
            --longueur_entiere;
        if (t.startsWith(QLatin1String("-0")))
            --longueur_entiere;
    }
}

QString texte_affichage(Extended w)
{
    return format_general(w, longueur_entiere + precision_affichage);
}

QString afficher_valeur(Extended v)
{
    preparer_affichage(v);
    return texte_affichage(v);
}

namespace provisoire {

inline Extended degres(Extended r) { return r * 180 / std::numbers::pi_v<long double>; }

inline Extended angle_plan(Extended a, Extended c)
{
    if (c == 0)
        return a > 0 ? 90 : a < 0 ? 270 : 0;
    const Extended t = degres(std::atan(std::fabs(a / c)));
    if (a > 0)
        return c > 0 ? t : 180 - t;
    if (a < 0)
        return c < 0 ? 180 + t : 360 - t;
    return c > 0 ? 0 : 180;
}

inline void norme_angles(Extended a, Extended b, Extended c, Extended &n, Extended &teta,
                         Extended &phi)
{
    n = std::sqrt(a * a + b * b + c * c);
    if (n == 0) {
        teta = phi = 0;
        return;
    }
    teta = angle_plan(a, c);
    if (b == 0)
        phi = teta <= 180 ? 90 : 270;
    else {
        const Extended p = degres(std::atan(std::sqrt(a * a + c * c) / std::fabs(b)));
        if (teta <= 180)
            phi = b > 0 ? p : 180 - p;
        else
            phi = b > 0 ? 360 - p : 180 + p;
    }
    if (a == 0 && c != 0)
        teta = c > 0 ? 0 : 180;
    if (phi == 0 || phi == 180)
        teta = 0;
}

struct Tables {
    std::array<QString, nb_emplacements> localisation, dequoi, surquoi, point, commentaire;
    std::array<TTextesAction, nb_emplacements> textes;
    std::array<TValeursAction, nb_emplacements> valeurs;
    std::array<TInconnuesComposante, 6> inconnues;
    std::uint8_t nombre = 0;
};

inline Tables prendre()
{
    Tables t;
    t.localisation = lettre_localisation;
    t.dequoi = nom_dequoi;
    t.surquoi = nom_surquoi;
    t.point = lettre_point_reduction;
    t.commentaire = commentaire_action;
    t.textes = textes_action;
    t.valeurs = valeurs_action;
    t.inconnues = {inconnue_X, inconnue_Y, inconnue_Z, inconnue_L, inconnue_M, inconnue_N};
    t.nombre = nb_actions;
    return t;
}

inline void rendre(const Tables &t)
{
    lettre_localisation = t.localisation;
    nom_dequoi = t.dequoi;
    nom_surquoi = t.surquoi;
    lettre_point_reduction = t.point;
    commentaire_action = t.commentaire;
    textes_action = t.textes;
    valeurs_action = t.valeurs;
    inconnue_X = t.inconnues[0];
    inconnue_Y = t.inconnues[1];
    inconnue_Z = t.inconnues[2];
    inconnue_L = t.inconnues[3];
    inconnue_M = t.inconnues[4];
    inconnue_N = t.inconnues[5];
    nb_actions = t.nombre;
}

inline std::optional<Tables> memo, copie;

} // namespace provisoire

void calculer_OM_angles_point()
{
    provisoire::norme_angles(saisie_x, saisie_y, saisie_z, saisie_OM, saisie_teta, saisie_phi);
}
void calculer_norme_angles_R()
{
    provisoire::norme_angles(saisie_X, saisie_Y, saisie_Z, saisie_normeR, saisie_tetaR,
                             saisie_phiR);
}
void calculer_norme_angles_M()
{
    provisoire::norme_angles(saisie_L, saisie_M, saisie_N, saisie_normeM, saisie_tetaM,
                             saisie_phiM);
}

void creer_memo()
{
    provisoire::memo = provisoire::prendre();
    provisoire::memo->nombre = 0;
}
void ecrire_memo() { provisoire::memo = provisoire::prendre(); }
void lire_memo()
{
    if (!provisoire::memo)
        throw ErreurES(es_fichier_introuvable, QStringLiteral("memo"));
    provisoire::rendre(*provisoire::memo);
}
void sauver_copie() { provisoire::copie = provisoire::prendre(); }
ResultatLecture lire_etude(const QString &nom)
{
    if (nom != QLatin1String("sauver.dat") || !provisoire::copie)
        return fichier_illisible;
    provisoire::rendre(*provisoire::copie);
    return lecture_reussie;
}
