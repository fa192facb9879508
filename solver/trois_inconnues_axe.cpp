// Three unknowns that are the same resultant component of three actions
// (three parallel forces): the force equation along their axis and the two
// moment equations about the other axes, at the origin, as one 3×3 system.
#include "solver/modules.h"

#include "solver/regles_communes.h"
#include "solver/systemes_equilibre.h"
#include "statics/inconnues.h"

namespace {

void resoudre_triplet(TGrandeur g, EquationEquilibre deuxieme, EquationEquilibre troisieme,
                      const QString &message)
{
    echec_solveur = false;
    entier_b = entier_d = entier_f = 0;
    const int n = nombre_actions_etude();
    for (compteur = 1; compteur <= n; ++compteur)
        if (inconnue_composante(g)[compteur]) {
            if (entier_b != 0 && entier_d != 0)
                entier_f = compteur;
            else if (entier_b != 0)
                entier_d = compteur;
            else
                entier_b = compteur;
        }
    if (entier_f == 0)
        return;
    const Inconnues triplet = {{entier_b, g}, {entier_d, g}, {entier_f, g}};
    if (resoudre({somme_axe(g), deuxieme, troisieme}, triplet))
        enregistrer(triplet, {entier_b, entier_d, entier_f});
    else
        signaler_echec(message, composantes_de(triplet));
}

} // namespace

void resoudre_triplet_X()
{
    resoudre_triplet(grX, moment_y, moment_z,
                     QStringLiteral("3 inconnues en X mais 2 équations identiques sur 3"));
}

void resoudre_triplet_Y()
{
    resoudre_triplet(grY, moment_x, moment_z,
                     QStringLiteral("3 inconnues en Y mais 2 équations identiques sur 3"));
}

void resoudre_triplet_Z()
{
    resoudre_triplet(grZ, moment_x, moment_y,
                     QStringLiteral("3 inconnues en Z mais 2 équations identiques sur 3"));
}
