// A click on a position picture of the gear panel: the resultant of the
// action is written from the mesh force of the picture's row, as far as the
// inputs go, and the moment is set to zero.
//   A  T and the angles known: the three components, then norm and angles;
//   B  only T: the tangential component, the other two unknown;
//   C  only the angles: their direction, and the components from the norm
//      when it is given, else unknown;
//   D  nothing: three unknowns.
// The helical bevels need δ besides β for cases A and C: with β alone no case
// applies. The spur gear, with no angle to give, always writes its direction
// and takes T from the norm when the norm is given, unless T was typed after
// the norm was written.
#include "editor/Unit2.h"
#include "plateforme/champs.h"
#include "study/angles.h"

#include "gears/engrenages.h"

#include <cmath>

using namespace champs;
using namespace engrenages;

namespace {

// The component fields and their buffer values, X, Y, Z.
struct Composante {
    TEdit *champ;
    Extended &valeur;
    QChar lettre;
};

} // namespace

void TForm2::Image7Click() { cliquer_position(7); }
void TForm2::Image8Click() { cliquer_position(8); }
void TForm2::Image9Click() { cliquer_position(9); }
void TForm2::Image10Click() { cliquer_position(10); }
void TForm2::Image11Click() { cliquer_position(11); }
void TForm2::Image12Click() { cliquer_position(12); }
void TForm2::Image13Click() { cliquer_position(13); }
void TForm2::Image14Click() { cliquer_position(14); }
void TForm2::Image19Click() { cliquer_position(19); }
void TForm2::Image20Click() { cliquer_position(20); }
void TForm2::Image21Click() { cliquer_position(21); }
void TForm2::Image22Click() { cliquer_position(22); }
void TForm2::Image23Click() { cliquer_position(23); }
void TForm2::Image24Click() { cliquer_position(24); }
void TForm2::Image25Click() { cliquer_position(25); }
void TForm2::Image26Click() { cliquer_position(26); }
void TForm2::Image27Click() { cliquer_position(27); }
void TForm2::Image28Click() { cliquer_position(28); }
void TForm2::Image29Click() { cliquer_position(29); }
void TForm2::Image30Click() { cliquer_position(30); }
void TForm2::Image31Click() { cliquer_position(31); }
void TForm2::Image32Click() { cliquer_position(32); }
void TForm2::Image33Click() { cliquer_position(33); }
void TForm2::Image34Click() { cliquer_position(34); }
void TForm2::Image37Click() { cliquer_position(37); }
void TForm2::Image38Click() { cliquer_position(38); }
void TForm2::Image39Click() { cliquer_position(39); }
void TForm2::Image40Click() { cliquer_position(40); }
void TForm2::Image41Click() { cliquer_position(41); }
void TForm2::Image42Click() { cliquer_position(42); }
void TForm2::Image43Click() { cliquer_position(43); }
void TForm2::Image44Click() { cliquer_position(44); }
void TForm2::Image49Click() { cliquer_position(49); }
void TForm2::Image50Click() { cliquer_position(50); }
void TForm2::Image51Click() { cliquer_position(51); }
void TForm2::Image52Click() { cliquer_position(52); }
void TForm2::Image53Click() { cliquer_position(53); }
void TForm2::Image54Click() { cliquer_position(54); }
void TForm2::Image55Click() { cliquer_position(55); }
void TForm2::Image56Click() { cliquer_position(56); }
void TForm2::Image57Click() { cliquer_position(57); }
void TForm2::Image58Click() { cliquer_position(58); }
void TForm2::Image59Click() { cliquer_position(59); }
void TForm2::Image60Click() { cliquer_position(60); }
void TForm2::Image61Click() { cliquer_position(61); }
void TForm2::Image62Click() { cliquer_position(62); }
void TForm2::Image63Click() { cliquer_position(63); }
void TForm2::Image64Click() { cliquer_position(64); }
void TForm2::Image75Click() { cliquer_position(75); }
void TForm2::Image76Click() { cliquer_position(76); }
void TForm2::Image77Click() { cliquer_position(77); }
void TForm2::Image78Click() { cliquer_position(78); }
void TForm2::Image79Click() { cliquer_position(79); }
void TForm2::Image80Click() { cliquer_position(80); }
void TForm2::Image81Click() { cliquer_position(81); }
void TForm2::Image82Click() { cliquer_position(82); }
void TForm2::Image83Click() { cliquer_position(83); }
void TForm2::Image84Click() { cliquer_position(84); }
void TForm2::Image85Click() { cliquer_position(85); }
void TForm2::Image86Click() { cliquer_position(86); }
void TForm2::Image87Click() { cliquer_position(87); }
void TForm2::Image88Click() { cliquer_position(88); }
void TForm2::Image89Click() { cliquer_position(89); }
void TForm2::Image90Click() { cliquer_position(90); }

void TForm2::brancher_positions()
{
    struct Gestionnaire {
        int image;
        void (TForm2::*clic)();
    };
    static const Gestionnaire gestionnaires[] = {
        {7, &TForm2::Image7Click}, {8, &TForm2::Image8Click}, {9, &TForm2::Image9Click},
        {10, &TForm2::Image10Click}, {11, &TForm2::Image11Click}, {12, &TForm2::Image12Click},
        {13, &TForm2::Image13Click}, {14, &TForm2::Image14Click}, {19, &TForm2::Image19Click},
        {20, &TForm2::Image20Click}, {21, &TForm2::Image21Click}, {22, &TForm2::Image22Click},
        {23, &TForm2::Image23Click}, {24, &TForm2::Image24Click}, {25, &TForm2::Image25Click},
        {26, &TForm2::Image26Click}, {27, &TForm2::Image27Click}, {28, &TForm2::Image28Click},
        {29, &TForm2::Image29Click}, {30, &TForm2::Image30Click}, {31, &TForm2::Image31Click},
        {32, &TForm2::Image32Click}, {33, &TForm2::Image33Click}, {34, &TForm2::Image34Click},
        {37, &TForm2::Image37Click}, {38, &TForm2::Image38Click}, {39, &TForm2::Image39Click},
        {40, &TForm2::Image40Click}, {41, &TForm2::Image41Click}, {42, &TForm2::Image42Click},
        {43, &TForm2::Image43Click}, {44, &TForm2::Image44Click}, {49, &TForm2::Image49Click},
        {50, &TForm2::Image50Click}, {51, &TForm2::Image51Click}, {52, &TForm2::Image52Click},
        {53, &TForm2::Image53Click}, {54, &TForm2::Image54Click}, {55, &TForm2::Image55Click},
        {56, &TForm2::Image56Click}, {57, &TForm2::Image57Click}, {58, &TForm2::Image58Click},
        {59, &TForm2::Image59Click}, {60, &TForm2::Image60Click}, {61, &TForm2::Image61Click},
        {62, &TForm2::Image62Click}, {63, &TForm2::Image63Click}, {64, &TForm2::Image64Click},
        {75, &TForm2::Image75Click}, {76, &TForm2::Image76Click}, {77, &TForm2::Image77Click},
        {78, &TForm2::Image78Click}, {79, &TForm2::Image79Click}, {80, &TForm2::Image80Click},
        {81, &TForm2::Image81Click}, {82, &TForm2::Image82Click}, {83, &TForm2::Image83Click},
        {84, &TForm2::Image84Click}, {85, &TForm2::Image85Click}, {86, &TForm2::Image86Click},
        {87, &TForm2::Image87Click}, {88, &TForm2::Image88Click}, {89, &TForm2::Image89Click},
        {90, &TForm2::Image90Click},
    };
    for (const Gestionnaire &g : gestionnaires)
        image_engrenage(g.image)->OnClick = [this, h = g.clic] { (this->*h)(); };
}

void TForm2::cliquer_position(int image)
{
    const Position *p = position(image);
    if (!p)
        return;
    // The field being typed in is left first, as a click elsewhere would: the
    // click works from what the fields show; a refused entry stops it.
    if (!terminer_saisie())
        return;
    panel6->hide();
    Panel11->hide();

    Composante c[3] = {{RXT, saisie_X, QLatin1Char('X')},
                       {RYT, saisie_Y, QLatin1Char('Y')},
                       {Rzt, saisie_Z, QLatin1Char('Z')}};
    auto connue = [&](int i, Extended v) {
        couleur_texte(c[i].champ, clBlue);
        c[i].valeur = v;
        afficher(c[i].champ, c[i].valeur);
    };
    auto inconnue = [&](int i) {
        couleur_texte(c[i].champ, clRed);
        c[i].valeur = 0;
        ecrire(c[i].champ, QString(c[i].lettre) + tx(pointr));
    };
    auto sans_norme = [&] {
        saisie_normeR = 0;
        for (TEdit *e : {OMRT, tetaRt, phiRt})
            ecrire(e, QString());
    };

    const Extended t20 = std::tan(radians(angle_pression));
    const Terme termes[3] = {p->X, p->Y, p->Z};
    if (p->genre == engDroit) {
        saisie_tetaR = p->teta.base;
        afficher(tetaRt, saisie_tetaR);
        saisie_phiR = p->phi.base;
        afficher(phiRt, saisie_phiR);
        // T comes from the norm, unless the student typed T after the norm
        // was written: the force follows what the fields show last.
        if (rempli(OMRT) && !(rempli(CT) && T_tapee_apres_norme_)) {
            composante_T = saisie_normeR * std::cos(radians(angle_pression));
            composante_radiale = composante_T * t20;
            // At the length noted when phi was shown.
            ecrire(CT, format_general(composante_T, longueur_entiere + precision_affichage));
        }
        if (!rempli(CT)) {
            connue(0, 0);
            inconnue(1);
            inconnue(2);
            saisie_normeR = 0;
            ecrire(OMRT, QString());
        } else {
            const Grandeurs g{composante_T, 0, composante_radiale};
            for (int i = 0; i < 3; ++i)
                connue(i, valeur(termes[i], g));
            saisie_normeR = std::sqrt(saisie_Z * saisie_Z + saisie_Y * saisie_Y + saisie_X * saisie_X);
            afficher(OMRT, saisie_normeR);
        }
    } else {
        const bool T_connue = rempli(CT), angle_connu = rempli(beta);
        // The helical bevels need δ besides β.
        const bool angles = angle_connu && (!conique_helicoidal(p->genre) || rempli(delta));
        if (T_connue && angles) {
            const Grandeurs g = grandeurs(*p, composante_T, angle_beta, angle_delta);
            for (int i = 0; i < 3; ++i)
                connue(i, valeur(termes[i], g));
            calculer_norme_angles_R();
            afficher(OMRT, saisie_normeR);
            afficher(tetaRt, saisie_tetaR);
            afficher(phiRt, saisie_phiR);
        } else if (T_connue && !angle_connu) {
            const int t = indice_tangentielle(*p);
            connue(t, termes[t].signe * composante_T);
            for (int i = 0; i < 3; ++i)
                if (i != t)
                    inconnue(i);
            sans_norme();
        } else if (!T_connue && angles) {
            const Angles a = angles_cas_C(*p, angle_beta, angle_delta);
            saisie_tetaR = a.teta;
            afficher(tetaRt, saisie_tetaR);
            saisie_phiR = a.phi;
            afficher(phiRt, saisie_phiR);
            if (rempli(OMRT)) {
                calculer_composantes_R();
                for (int i = 0; i < 3; ++i)
                    connue(i, c[i].valeur);
            } else {
                for (int i = 0; i < 3; ++i)
                    inconnue(i);
            }
            // The angles are the click's own, not typed: nothing waits to be
            // taken in, so leaving phi must not read them back rounded.
            saisie_modifiee = false;
            phiRtExit();
        } else if (!T_connue && !angle_connu) {
            for (int i = 0; i < 3; ++i)
                inconnue(i);
            sans_norme();
        }
    }
    annuler_moment();
    focaliser(commentaire);
}
