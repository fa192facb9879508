// Identification of the action: the application point letter, the two solids
// and the reduction point letter, which names the unknowns (XA), the labels of
// the point panel and of the angle diagram, and brings the coordinates of a
// point that another action already uses.
#include "Unit2.h"
#include "Unit2_filtres.h"
#include "Unit2_outils.h"

#include "plateforme/champs.h"

using namespace outils_saisie;
using namespace champs;

namespace {

// Where the angle diagram writes the point's letter, per configuration.
const int position_lettre[6][2] = {
    {235, 415}, {335, 270}, {340, 410}, {385, 200}, {385, 380}, {255, 200},
};

QString definition_phi(const QString &O, const QString &lettre)
{
    return QStringLiteral(" = ( ") + O + QStringLiteral("y , ") + O + lettre + QStringLiteral(" )");
}

} // namespace

void TForm2::etiquettes_point_generique()
{
    const QString &O = lettre_origine_saisie;
    Label10->set_legende(O + QStringLiteral("M ="));
    Label14->set_legende(QStringLiteral("?"));
    texte_image(Image1, 360, 245, definition_phi(O, QStringLiteral("M")), couleur_violet);
    texte_image(Image1, 335, 270, QStringLiteral("M"), clBlue);
}

void TForm2::renouveler_etiquettes_schema(const QString &U)
{
    const QString &O = lettre_origine_saisie;
    if (O.isEmpty())
        return;
    const int s = configuration_schema == 3 ? 150 : 0;
    // Erase what the labels said, writing it again in the background colour;
    // "W" is wide enough to cover any letter.
    texte_image(Image1, 335, 270, QStringLiteral("W"), clBtnHighlight);
    texte_image(Image1, 335, 270, QStringLiteral("M"), clBtnHighlight);
    texte_image(Image1, 360 - s, 245, definition_phi(O, QStringLiteral("W")), clBtnHighlight);
    texte_image(Image1, 360 - s, 245, definition_phi(O, QStringLiteral("M")), clBtnHighlight);
    const bool autre = U != O;
    if (autre) {
        const int c = std::clamp(int(configuration_schema), 0, 5);
        texte_image(Image1, position_lettre[c][0], position_lettre[c][1], QStringLiteral("W"),
                    clBtnHighlight);
        texte_image(Image1, position_lettre[c][0], position_lettre[c][1], U, clBlue);
    } else {
        texte_image(Image1, 335, 270, QStringLiteral("M"), clBlue);
    }
    texte_image(Image1, 360 - s, 245, definition_phi(O, autre ? U : QStringLiteral("M")),
                couleur_violet);
    Label10->set_legende(O + (autre ? U : QStringLiteral("M")) + QStringLiteral(" ="));
}

void TForm2::pointrKeyPress(QChar &key)
{
    if (key == touche_echap) {
        QChar copie = key;
        FormKeyPress(copie);
    }
    const ReponseFiltre r = filtrer_touche(GenreFiltre::lettre, 1, etat_filtre(pointr), key);
    if (r.vider_avant) {
        ecrire(pointr, QString());
        Label14->set_legende(QString());
    }
    if (key == touche_entree) {
        key = QChar();
        focaliser(Xpt);
        return;
    }
    if (r.lettre_reservee) {
        key = QChar();
        etiquettes_point_generique();
        dialogues::boite(QStringLiteral("Lettre réservée !"), QStringLiteral(" Entrer une autre lettre "),
                         dialogues::TIcone::information);
        return;
    }
    if (!r.acceptee) {
        key = QChar();
        return;
    }
    const QString U(r.caractere);
    key = r.caractere;
    Label14->set_legende(U);
    renouveler_etiquettes_schema(U);
    // The unknowns follow the reduction point: XA becomes XB.
    const struct { TEdit *champ; const char *lettre; } composantes[] = {
        {RXT, "X"}, {RYT, "Y"}, {Rzt, "Z"}, {Mxt, "L"}, {Myt, "M"}, {Mzt, "N"},
    };
    for (const auto &c : composantes) {
        const QString l = QLatin1String(c.lettre);
        if (tx(c.champ).startsWith(l)) {
            ecrire(c.champ, l + U);
            couleur_texte(c.champ, clRed);
        }
    }
}

void TForm2::pointrExit()
{
    if (!rempli(pointr))
        etiquettes_point_generique();
    // Only a new letter brings the point of another action.
    if (tx(pointr) != lettre_pointr_quittee)
        reprendre_coordonnees_point();
    if (tx(Xpt) == QLatin1String("0") && tx(Ypt) == QLatin1String("0")
        && tx(Zpt) == QLatin1String("0") && rempli(pointr)) {
        lettre_origine_saisie = tx(pointr).left(1);
        dessiner_schema_angles(300, 320);
    }
    lettre_pointr_quittee = tx(pointr);
}

void TForm2::reprendre_coordonnees_point()
{
    if (!rempli(pointr))
        return;
    for (int k = 1; k <= nb_actions; ++k) {
        // The action being modified is not another action.
        if (modification_action && k == action_choisie)
            continue;
        if (lettre_point_reduction[k] != tx(pointr))
            continue;
        const TTextesAction &t = textes_action[k];
        const TValeursAction &v = valeurs_action[k];
        ecrire(Xpt, t[grx]);
        ecrire(Ypt, t[gry]);
        ecrire(Zpt, t[grz]);
        ecrire(omt, t[grOM]);
        ecrire(tetat, t[grTeta]);
        ecrire(phit, t[grPhi]);
        saisie_x = v[grx];
        saisie_y = v[gry];
        saisie_z = v[grz];
        saisie_OM = v[grOM];
        saisie_teta = v[grTeta];
        saisie_phi = v[grPhi];
    }
}
