// The equations of the P.F.S as the report prints them: the texts of the main
// window's composer, drawn one character at a time 1.3·H apart.
#include "report/rapport.h"

#include "plateforme/arrondi.h"
#include "statics/equations.h"
#include "statics/inconnues.h"
#include "study/fichiers.h"
#include "study/variables.h"

namespace {

// The pitch is the double nearest 1.3, a hair above it, taken in extended
// precision: 1,3·25 is then a little more than 32,5 and rounds to 33.
constexpr long double pas = 1.3;

void ligne(TCanevasImpression &c, const LigneEquation &l, int xt, int y, int H, int decalage_remarque)
{
    if (!l.dessinee())
        return;
    const QString &t = l.texte;
    for (int i = 0; i < t.size(); ++i) {
        c.Font.Color = TColor(couleur_caractere_equation(t[i]));
        c.TextOut(xt + arrondi(pas * H * i), y, QString(t[i]));
    }
    c.Font.Color = clBlack;
    // After the whole sum, at the pitch it was printed with.
    if (l.somme_seule)
        c.TextOut(xt + arrondi(pas * H * (int(t.size()) + 1)) + decalage_remarque, y, remarque_somme_non_nulle);
}

} // namespace

void imprimer_equations(TCanevasImpression &c, int X0, int Y0, int H, int V)
{
    compter_inconnues();
    if (nb_actions < 2)
        return;
    lire_memo();
    c.Font.Color = clBlack;
    c.Font.Size = 10;
    c.Font.Style = 0;
    const LignesEquations lignes = composer_equations(x_point_choisi, y_point_choisi, z_point_choisi);
    composer_relations();

    const int xt = X0 + 2 * H;
    int y = Y0 + 2 * V;
    ligne(c, lignes[0], xt, y, H, 0);
    for (int i : {1, 2})
        if (lignes[i].dessinee()) {
            y += V;
            ligne(c, lignes[i], xt, y, H, i == 2 ? 15 : 0);
        }
    y += 2 * V;
    ligne(c, lignes[3], xt, y, H, 0);
    for (int i : {4, 5})
        if (lignes[i].dessinee()) {
            y += V;
            ligne(c, lignes[i], xt, y, H, 0);
        }
    y += V;

    const std::vector<RelationEcrite> relations = relations_ecrites();
    if (relations.empty())
        return;
    y += V;
    c.Font.Color = TColor(couleur_bleue);
    c.TextOut(X0 + 2 * H, y, QStringLiteral("avec"));
    int x = X0 + 2 * H + arrondi(5.2 * H);
    for (const RelationEcrite &r : relations) {
        for (QChar car : r.texte) {
            c.Font.Color = TColor(couleur_caractere_relation(car, r));
            c.TextOut(x, y, QString(car));
            x += arrondi(pas * H);
        }
        if (x > 80 * H) {
            y += V;
            x = 2 * H;
        }
    }
}
