// The six equations at a point, the relations block and the findings under
// them, read back as text through the recording surface.
#include "tests/support/test_statique_support.h"

#include "statics/equations.h"
#include "statics/inconnues.h"

namespace {

class Equations : public EtudeStatique {
protected:
    SurfaceEnregistree surface;
    QuestionsScriptees questions;
    FenetreTest fenetre;   // left 0, last symbol at 100: first row 197, x of the lines 40

    bool ecrire(const QString &lettre, Extended x, Extended y, Extended z)
    {
        lettre_point_choisi = lettre;
        x_point_choisi = x;
        y_point_choisi = y;
        z_point_choisi = z;
        return ecrire_equations(x, y, z, surface, questions, fenetre);
    }
};

// A (0, 0, 0) with X and Y unknown, B (100, 0, 0) with Y unknown, C (50, 0, 0)
// with Y = −200.
void etude_trois_appuis()
{
    poser_etude({{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0"},
                 {"B", "100", "0", "0", "0", "YB", "0", "0", "0", "0"},
                 {"C", "50", "0", "0", "0", "-200", "0", "0", "0", "0"}});
}

LignesEquations lignes_au_point(Extended x, Extended y, Extended z)
{
    compter_inconnues();
    return composer_equations(x, y, z);
}

} // namespace

TEST_F(Equations, EtudeEcriteEnA)
{
    etude_trois_appuis();
    ASSERT_TRUE(ecrire("A", 0, 0, 0));
    EXPECT_EQ(fenetre.titre,
              QStringLiteral("Le système d'équations correspondant à l'application du principe "
                             "fondamental au point A ( 0 , 0 , 0 ) est le suivant :"));
    EXPECT_EQ(surface.taille_police, 8);
    // x at 197, y 15 lower; z and the moments about x and y are "0 = 0"; the
    // moment about x keeps its room (25 lower), the moment about z 15 under it.
    EXPECT_EQ(surface.rangees(), (std::vector<int>{197, 212, 252}));
    EXPECT_EQ(surface.caracteres(197), QStringLiteral("XA = 0"));
    EXPECT_EQ(surface.caracteres(212), QStringLiteral("YA + YB-200 = 0"));
    EXPECT_EQ(surface.caracteres(252), QStringLiteral(" 100YB-10000 = 0"));
    EXPECT_TRUE(questions.avertissements.isEmpty());
    EXPECT_EQ(nb_erreurs, 0);
    // Nothing follows the last line, after which the colour is black again.
    EXPECT_EQ(surface.couleur_courante, 0u);
}

TEST_F(Equations, PositionsEtCouleursDesCaracteres)
{
    etude_trois_appuis();
    ecrire("A", 0, 0, 0);
    std::vector<const Trace *> ligne;
    for (const Trace &t : surface.traces)
        if (t.y == 212)
            ligne.push_back(&t);
    const QString attendu = QStringLiteral("YA + YB-200 = 0");
    ASSERT_EQ(ligne.size(), size_t(attendu.size()));
    for (size_t i = 0; i < ligne.size(); ++i) {
        EXPECT_EQ(ligne[i]->x, 40 + 8 * int(i));
        const QChar c = attendu[qsizetype(i)];
        const bool bleu = c.isDigit() || QStringLiteral("+,-.=").contains(c);
        EXPECT_EQ(ligne[i]->couleur, bleu ? 0xFF0000u : 0xFF00FFu) << i;
    }
}

TEST_F(Equations, EtudeEcriteEnB)
{
    etude_trois_appuis();
    ecrire("B", 100, 0, 0);
    EXPECT_EQ(surface.caracteres(197), QStringLiteral("XA = 0"));
    EXPECT_EQ(surface.caracteres(252), QStringLiteral(" -100YA +10000 = 0"));
    EXPECT_TRUE(fenetre.titre.contains(QStringLiteral("au point B ( 100 , 0 , 0 ) est")));
}

TEST_F(Equations, UneSeuleAction)
{
    poser_etude({{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0"}});
    EXPECT_FALSE(ecrire("A", 0, 0, 0));
    EXPECT_EQ(questions.avertissements, QStringList{QStringLiteral("impossible avec une seule action !")});
    EXPECT_TRUE(surface.traces.empty());
    EXPECT_TRUE(fenetre.titre.isEmpty());
}

// The forms of the lines, the point P at the origin.
TEST_F(Equations, FormesDesLignes)
{
    struct Cas {
        const char *nom;
        std::vector<ActionTest> actions;
        int ligne;
        QString texte;
        bool somme_seule;
    };
    const auto a = [](QString p, QString x, QString y, QString z, QString X, QString Y, QString Z,
                      QString L) {
        return ActionTest{p, x, y, z, X, Y, Z, L, "0", "0"};
    };
    const Cas cas[] = {
        {"somme negative", {a("A", "0", "0", "0", "XA", "0", "0", "0"), a("B", "0", "0", "0", "XB", "0", "0", "0"), a("C", "0", "0", "0", "-12,5", "0", "0", "0")}, 0, "XA + XB-12,5 = 0", false},
        {"somme positive", {a("A", "0", "0", "0", "XA", "0", "0", "0"), a("B", "0", "0", "0", "XB", "0", "0", "0"), a("C", "0", "0", "0", "12,5", "0", "0", "0")}, 0, "XA + XB + 12,5 = 0", false},
        {"somme seule", {a("A", "0", "0", "0", "4", "0", "0", "0"), a("B", "0", "0", "0", "6", "0", "0", "0")}, 0, "10", true},
        {"forces nulles", {a("A", "0", "0", "0", "4", "0", "0", "0"), a("B", "0", "0", "0", "-4", "0", "0", "0")}, 0, "0 = 0", false},
        {"LA seule", {a("A", "0", "0", "0", "0", "0", "0", "LA"), a("B", "5", "0", "0", "0", "0", "0", "0")}, 3, "LA  = 0", false},
        {"dy 2", {a("A", "0", "0", "0", "0", "0", "0", "LA"), a("B", "0", "2", "0", "0", "0", "ZB", "0")}, 3, "LA + 2ZB = 0", false},
        {"dy 1", {a("A", "0", "0", "0", "0", "0", "0", "LA"), a("B", "0", "1", "0", "0", "0", "ZB", "0")}, 3, "LA +ZB = 0", false},
        {"dy -1", {a("A", "0", "0", "0", "0", "0", "0", "LA"), a("B", "0", "-1", "0", "0", "0", "ZB", "0")}, 3, "LA + -ZB = 0", false},
        {"dz 2", {a("A", "0", "0", "0", "0", "0", "0", "LA"), a("B", "0", "0", "2", "0", "YB", "0", "0")}, 3, "LA -2YB = 0", false},
        {"dz -1", {a("A", "0", "0", "0", "0", "0", "0", "LA"), a("B", "0", "0", "-1", "0", "YB", "0", "0")}, 3, "LA +YB = 0", false},
        {"dz 1", {a("A", "0", "0", "0", "0", "0", "0", "LA"), a("B", "0", "0", "1", "0", "YB", "0", "0")}, 3, "LA -YB = 0", false},
        {"deux L", {a("A", "0", "0", "0", "0", "0", "0", "LA"), a("B", "0", "0", "0", "0", "0", "0", "LB")}, 3, "LA +LB  = 0", false},
        // B at y 10 with Z = 3: the known moment about x is 10·3 = 30.
        {"L et somme +", {a("A", "0", "0", "0", "0", "0", "0", "LA"), a("B", "0", "10", "0", "0", "0", "3", "0")}, 3, "LA +30 = 0", false},
        {"L et somme -", {a("A", "0", "0", "0", "0", "0", "0", "LA"), a("B", "0", "10", "0", "0", "0", "-3", "0")}, 3, "LA -30 = 0", false},
        {"moment seul", {a("A", "0", "0", "0", "0", "0", "0", "0"), a("B", "0", "10", "0", "0", "0", "-3", "0")}, 3, "-30", true},
        // Moment about y: +dz·X then −dx·Z; B at (2, 0, 3) with X and Z unknown.
        {"M deux termes", {a("A", "0", "0", "0", "0", "0", "0", "0"), a("B", "2", "0", "3", "XB", "0", "ZB", "0")}, 4, " 3XB -2ZB = 0", false},
        // Moment about z: +dx·Y then −dy·X; B at (-1, 1, 0) with X and Y unknown.
        {"N deux termes", {a("A", "0", "0", "0", "0", "0", "0", "0"), a("B", "-1", "1", "0", "XB", "YB", "0", "0")}, 5, " -YB -XB = 0", false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        int k = 0;
        for (const ActionTest &act : c.actions)
            poser_action(++k, act);
        nb_actions = std::uint8_t(k);
        const LignesEquations l = lignes_au_point(0, 0, 0);
        EXPECT_EQ(l[c.ligne].texte, c.texte);
        EXPECT_EQ(l[c.ligne].somme_seule, c.somme_seule);
    }
}

// A sum or a lever arm beyond the largest number is never shown as a number:
// the line says that the values are too large.
TEST_F(Equations, SommesHorsLimites)
{
    const QString hors_limites = QStringLiteral("Valeurs trop grandes pour écrire cette équation");
    const auto a = [](QString p, QString x, QString y, QString X, QString Z, QString L) {
        return ActionTest{p, x, y, "0", X, "0", Z, L, "0", "0"};
    };
    const struct {
        const char *nom;
        std::vector<ActionTest> actions;
        Extended y_point;
        int ligne;
    } cas[] = {
        {"somme de X", {a("A", "0", "0", "XA", "0", "0"), a("B", "0", "0", "9E+4931", "0", "0"),
                        a("C", "0", "0", "9E+4931", "0", "0")}, 0, 0},
        {"somme seule de X", {a("B", "0", "0", "9E+4931", "0", "0"), a("C", "0", "0", "9E+4931", "0", "0")}, 0, 0},
        {"bras de levier", {a("A", "0", "0", "0", "0", "LA"), a("B", "0", "9E+4931", "0", "ZB", "0")}, -9e4931L, 3},
        {"somme des moments", {a("A", "0", "0", "0", "0", "LA"), a("B", "0", "9E+4931", "0", "9E+4931", "0")}, 0, 3},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        int k = 0;
        for (const ActionTest &act : c.actions) {
            poser_action(++k, act);
            for (int g = 0; g < nb_grandeurs; ++g)   // beyond a double: the value itself
                if (textes_action[k][g] == QLatin1String("9E+4931"))
                    valeurs_action[k][g] = 9e4931L;
        }
        nb_actions = std::uint8_t(k);
        const LignesEquations l = lignes_au_point(0, c.y_point, 0);
        EXPECT_EQ(l[c.ligne].texte, hors_limites);
        EXPECT_FALSE(l[c.ligne].somme_seule);
    }
}

// A known sum alone carries the remark. The findings of the checks start 30
// pixels under the row of the moment about x, whose room is always taken.
TEST_F(Equations, RemarqueEtConstats)
{
    poser_etude({{"A", "0", "0", "0", "4", "YA", "0", "0", "0", "0"},
                 {"B", "0", "0", "0", "6", "0", "0", "0", "0", "0"}});
    ecrire("A", 0, 0, 0);
    EXPECT_EQ(surface.caracteres(197), QStringLiteral("10"));
    const Trace *remarque = surface.trouver(QStringLiteral("  est différent de zéro !"));
    ASSERT_NE(remarque, nullptr);
    EXPECT_EQ(remarque->x, 40 + 8 * 2 + 15);
    EXPECT_EQ(remarque->y, 197);
    EXPECT_EQ(remarque->couleur, 0u);
    EXPECT_EQ(surface.caracteres(212), QStringLiteral("YA = 0"));
    EXPECT_EQ(surface.textes(267),
              QStringList{QStringLiteral("RESOLUTION IMPOSSIBLE      vérifier avant résolution")});
    EXPECT_EQ(surface.textes(287),
              QStringList{QStringLiteral("La somme des composantes suivant x n'est pas nulle")});
    // Set to 0 again before the moment checks, which find nothing.
    EXPECT_EQ(nb_erreurs, 0);
    EXPECT_TRUE(resolution_impossible);
}

TEST_F(Equations, LigneNulleNonDessinee)
{
    poser_etude({{"A", "0", "0", "0", "4", "YA", "0", "0", "0", "0"},
                 {"B", "0", "0", "0", "-4", "0", "0", "0", "0", "0"}});
    ecrire("A", 0, 0, 0);
    EXPECT_TRUE(surface.caracteres(197).isEmpty());
    EXPECT_EQ(surface.caracteres(212), QStringLiteral("YA = 0"));
    EXPECT_EQ(surface.compter(QStringLiteral("0")), 1);   // only the 0 of "YA = 0"
}

// The relations of a resultant of given angles, with the signs of its
// components: X = R·|sin phi|·sin teta, Y = R·cos phi, Z = R·|sin phi|·cos teta.
TEST_F(Equations, BlocDesRelations)
{
    poser_etude({{"A", "0", "0", "0", "XA", "YA", "ZA", "0", "0", "0", "135", "45"},
                 {"B", "10", "0", "0", "0", "0", "0", "0", "0", "0"}});
    ecrire("A", 0, 0, 0);
    // x 197, y 212, z 227; the moment rows are "0 = 0"; "avec" 30 under 252.
    const Trace *avec = surface.trouver(QStringLiteral("avec"));
    ASSERT_NE(avec, nullptr);
    EXPECT_EQ(avec->x, 40);
    EXPECT_EQ(avec->y, 282);
    EXPECT_EQ(avec->couleur, 0xFF0000u);
    EXPECT_EQ(surface.caracteres(282),
              QStringLiteral("( XA = -ZA )( ZA = -0,71YA )( XA = 0,71YA )"));
    std::vector<const Trace *> car;
    for (const Trace &t : surface.traces)
        if (t.y == 282 && t.texte.size() == 1)
            car.push_back(&t);
    ASSERT_FALSE(car.empty());
    EXPECT_EQ(car.front()->x, 72);
    for (const Trace *t : car) {
        const bool rouge = QStringLiteral("XYZA").contains(t->texte);
        // In the second relation X is neither one of its letters nor a point.
        EXPECT_EQ(t->couleur, rouge ? 0x0000FFu : 0xFF0000u) << qPrintable(t->texte) << t->x;
    }
    EXPECT_EQ(relation_XZ[1], QStringLiteral("( XA = -ZA )"));
    EXPECT_EQ(relation_ZY[1], QStringLiteral("( ZA = -0,71YA )"));
    EXPECT_EQ(relation_XY[1], QStringLiteral("( XA = 0,71YA )"));
}

TEST_F(Equations, FormesDesRelations)
{
    struct Cas {
        const char *nom;
        QString X, Y, Z, teta, phi;
        QStringList relations;
    };
    const Cas cas[] = {
        {"XZ coefficient 1", "XA", "0", "ZA", "45", "", {"( XA = ZA )"}},
        {"XZ coefficient -1", "XA", "0", "ZA", "135", "", {"( XA = -ZA )"}},
        {"XZ teta 90", "XA", "0", "ZA", "90", "", {}},
        {"XZ teta absent", "XA", "0", "ZA", "", "", {}},
        {"YZ X nul", "0", "YA", "ZA", "0", "45", {"( YA = ZA )"}},
        {"YZ X nul teta 180", "0", "YA", "ZA", "180", "45", {"( YA = -ZA )"}},
        {"YZ X nul phi 60", "0", "YA", "ZA", "0", "60", {"( YA = 0,58ZA )"}},
        {"XY Z nul", "XA", "YA", "0", "90", "45", {"( XA = YA )"}},
        {"XY Z nul phi 135", "XA", "YA", "0", "90", "135", {"( XA = -YA )"}},
        {"ZY coefficient 1", "XA", "YA", "ZA", "0", "45", {"( ZA = YA )"}},
        {"teta 315 phi 305", "XA", "YA", "ZA", "315", "305",
         {"( XA = -ZA )", "( ZA = 1,01YA )", "( XA = -1,01YA )"}},
        {"XY coefficient 1", "XA", "YA", "ZA", "60", "49,1066",
         {"( XA = 1,73ZA )", "( ZA = 0,58YA )", "( XA = YA )"}},
        {"phi 90", "0", "YA", "ZA", "0", "90", {}},
    };
    relation_XZ[7] = QStringLiteral("ancienne");
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        poser_action(1, {"A", "0", "0", "0", c.X, c.Y, c.Z, "0", "0", "0", c.teta, c.phi});
        poser_action(2, {"B", "10", "0", "0", "0", "0", "0", "0", "0", "0"});
        nb_actions = 2;
        compter_inconnues();
        composer_relations();
        QStringList obtenues;
        for (const RelationEcrite &r : relations_ecrites())
            obtenues << r.texte;
        EXPECT_EQ(obtenues, c.relations);
        EXPECT_TRUE(relation_XZ[7].isEmpty());
    }
}

// Once a relation ends beyond x 500 the next one starts at x 25, 15 lower.
TEST_F(Equations, RetourALaLigneDesRelations)
{
    const char lettres[] = "ABCDEF";
    int k = 0;
    for (char l : std::string(lettres)) {
        const QString p(QChar::fromLatin1(l));
        poser_action(++k, {p, "0", "0", "0", "X" + p, "0", "Z" + p, "0", "0", "0", "135", ""});
    }
    nb_actions = 6;
    ecrire_memo();
    ecrire("A", 0, 0, 0);
    // x 197, z 212, moments "0 = 0" (x row 237), relations at 267.
    EXPECT_EQ(surface.caracteres(267), QStringLiteral("( XA = -ZA )( XB = -ZB )( XC = -ZC )"
                                                      "( XD = -ZD )( XE = -ZE )"));
    EXPECT_EQ(surface.caracteres(282), QStringLiteral("( XF = -ZF )"));
    const Trace *sixieme = nullptr;
    for (const Trace &t : surface.traces)
        if (t.y == 282 && !sixieme)
            sixieme = &t;
    ASSERT_NE(sixieme, nullptr);
    EXPECT_EQ(sixieme->x, 25);
    EXPECT_EQ(texte_x, 25);   // the checks start their lines at 25
}

// What the writer leaves in the shared data.
TEST_F(Equations, EffetsSurLesDonnees)
{
    etude_trois_appuis();
    valeurs_action[1][grX] = 7;   // an unknown with a stale value
    ecrire_memo();
    relation_XZ[9] = QStringLiteral("ancienne");
    ecrire("B", 100, 0, 0);
    EXPECT_EQ(valeurs_action[1][grX], 0);
    EXPECT_EQ(saisie_x, 100);
    EXPECT_EQ(saisie_y, 0);
    EXPECT_EQ(saisie_L, 0);
    EXPECT_EQ(saisie_M, 0);
    EXPECT_EQ(saisie_N, 10000);   // C at dx = −50 with Y = −200
    EXPECT_TRUE(relation_XZ[9].isEmpty());
}

// A study in space written at P (10, 10, 10), the sums worked by hand: about x
// A 10·0 − 20·5, B 7 + (−10)(−2), C −(−10)(−5), total −123; about y B 30·3 −
// (−20)(−2), C (−10)(−3) − (−10)·2, total 100; about z B −(−10)·3, C 15 +
// (−10)(−5), total 95. The known forces cancel.
TEST_F(Equations, EtudeDansLEspaceEnUnPoint)
{
    poser_etude({{"A", "10", "20", "30", "XA", "5", "ZA", "0", "0", "0"},
                 {"B", "-10", "0", "40", "3", "YB", "-2", "7", "MB", "0"},
                 {"C", "0", "10", "0", "-3", "-5", "2", "0", "0", "15"}});
    ASSERT_TRUE(ecrire("P", 10, 10, 10));
    EXPECT_TRUE(fenetre.titre.contains(QStringLiteral("au point P ( 10 , 10 , 10 ) est")));
    EXPECT_EQ(surface.rangees(), (std::vector<int>{197, 212, 227, 252, 267, 282}));
    const QStringList attendues = {"XA = 0", "YB = 0", "ZA = 0", " 10ZA -30YB-123 = 0",
                                   "MB + 20XA +100 = 0", " -10XA -20YB +95 = 0"};
    const int rangees[] = {197, 212, 227, 252, 267, 282};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(surface.caracteres(rangees[i]), attendues[i]) << i;
    EXPECT_EQ(saisie_L, -123);
    EXPECT_EQ(saisie_M, 100);
    EXPECT_EQ(saisie_N, 95);
    EXPECT_EQ(nb_erreurs, 0);
}
