// Units and rescaling of the numbers: the true ratio of each step (10 between
// mm and cm or N and daN, 100 between cm and m or daN and KN), what a step
// scales in the study, in the editing buffer and in the moved action, and the
// rewriting of every text at each precision. Expected values and texts are
// worked out by hand (every scaled value below is exact in binary).
#include "study/affichage.h"
#include "study/unites.h"
#include "study/variables.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the warner that the range checks call. It keeps only the group of each warning and
// drops the title and the quantities, so a test can count warnings and see which range raised
// them.
class AvertisseurCompteur : public AvertisseurPlage {
public:
    // One entry per call, in order of arrival, so the size is the number of warnings. GoogleTest
    // builds a new fixture object for each test, so the list starts empty every time.
    std::vector<GroupePlage> groupes;
    void avertir_plage(GroupePlage groupe, const QString &, const std::vector<TGrandeur> &) override
    {
        groupes.push_back(groupe);
    }
};

// Sets the value and the text of one quantity separately and does not check that they agree. Tests
// use this on purpose: a value behind "YA" or behind an empty text shows whether the code under
// test goes by the text or by the number. The unknown-component flags are left as they are.
void poser(int s, TGrandeur g, Extended v, const char *texte)
{
    valeurs_action[s][g] = v;
    textes_action[s][g] = QString::fromUtf8(texte);
}

// The study, the editing buffer and the precision are global data, so each test starts from a full
// reset. The tests that need a filled study then call etude_de_deux_actions() themselves.
class Unites : public ::testing::Test {
protected:
    AvertisseurCompteur avertisseur;
    void SetUp() override
    {
        initialiser_variables();
        // Precision 1 shows two decimals for ordinary numbers, and the expected texts depend on
        // it: 0.625 must read "0,63" and -0.125 must read "-0,13".
        precision_affichage = 1;
        // Has to be in place before a test changes a scale, since the step may raise a warning.
        // The pointer refers to a member of this fixture.
        definir_avertisseur_plage(&avertisseur);
    }
    // The warner dies with the fixture, so the global pointer is cleared first. Otherwise the next
    // range check in another test would call a destroyed object.
    void TearDown() override { definir_avertisseur_plage(nullptr); }

    // Action 1 at A, with unknowns YA and MA and the moment's norm not given;
    // action 2 all known, its resultant's norm not given.
    void etude_de_deux_actions()
    {
        // Only slots 1 to nb_actions count as the study. Setting the number again here also lets a
        // loop call this method to undo everything the previous case scaled or overwrote.
        nb_actions = 2;
        poser(1, grx, 250, "250");
        poser(1, gry, 40, "40");
        poser(1, grz, -12.5L, "-12,5");
        poser(1, grOM, 254, "254");
        poser(1, grTeta, 93.25L, "93,25");
        poser(1, grPhi, 80.5L, "80,5");
        poser(1, grX, 120, "120");
        // An unknown is a value of 0 with a text that names it. A step must keep this text and not
        // replace it with "0".
        poser(1, grY, 0, "YA");
        poser(1, grZ, -35, "-35");
        poser(1, grL, 1000, "1000");
        poser(1, grM, 0, "MA");
        poser(1, grN, 62.5L, "62,5");
        poser(1, grNormeR, 130, "130");
        poser(1, grTetaR, 106.5L, "106,5");
        poser(1, grPhiR, 90, "90");
        // An empty text means that the quantity was not given, which differs from a known "0".
        // Action 2 has the opposite pattern: its moment's norm is known and its resultant's norm
        // is empty.
        poser(1, grNormeM, 0, "");
        poser(1, grTetaM, 0, "");
        poser(1, grPhiM, 0, "");
        for (TGrandeur g : {grx, gry, grz, grOM, grTeta, grPhi})
            poser(2, g, 0, "0");
        poser(2, grX, 8, "8");
        poser(2, grY, 0, "0");
        poser(2, grZ, 0, "0");
        poser(2, grL, 0, "0");
        poser(2, grM, 20, "20");
        poser(2, grN, 0, "0");
        poser(2, grNormeR, 0, "");
        poser(2, grNormeM, 20, "20");
        poser(2, grTetaM, 0, "0");
        poser(2, grPhiM, 0, "0");
    }
};

// One row of the step table: the input (genre, depart, sens), then the expected step. When no step
// is possible, arrivee repeats depart.
struct CasPas {
    TGenreUnite genre;
    int depart;
    TSensPas sens;
    bool possible;
    int arrivee;
    // The ratio is never below 1; the direction of the change is in division alone. So cm to m is
    // 100 with division true, and m to cm is 100 with division false.
    Extended rapport;
    bool division;
};

TEST(PasUnite, RapportsVraisEtFinsDeGamme)
{
    const CasPas cas[] = {
        {genre_longueur, 0, vers_unite_plus_grande, true, 1, 10, true},     // mm -> cm
        {genre_longueur, 1, vers_unite_plus_grande, true, 2, 100, true},    // cm -> m
        {genre_longueur, 2, vers_unite_plus_grande, false, 2, 1, false},    // m: none larger
        {genre_longueur, 0, vers_unite_plus_petite, false, 0, 1, false},    // mm: none smaller
        {genre_longueur, 1, vers_unite_plus_petite, true, 0, 10, false},    // cm -> mm
        {genre_longueur, 2, vers_unite_plus_petite, true, 1, 100, false},   // m -> cm
        {genre_force, 0, vers_unite_plus_grande, true, 1, 10, true},        // N -> daN
        {genre_force, 1, vers_unite_plus_grande, true, 2, 100, true},       // daN -> KN
        {genre_force, 2, vers_unite_plus_grande, false, 2, 1, false},
        {genre_force, 0, vers_unite_plus_petite, false, 0, 1, false},
        {genre_force, 1, vers_unite_plus_petite, true, 0, 10, false},       // daN -> N
        {genre_force, 2, vers_unite_plus_petite, true, 1, 100, false},      // KN -> daN
    };
    for (const CasPas &c : cas) {
        SCOPED_TRACE(testing::Message() << c.genre << " " << c.depart << " " << c.sens);
        const PasUnite p = pas_unite(c.genre, c.depart, c.sens);
        EXPECT_EQ(p.possible, c.possible);
        EXPECT_EQ(p.depart, c.depart);
        EXPECT_EQ(p.arrivee, c.arrivee);
        // For a refused step, the 1 and false in the table are mere fillers and are not compared.
        if (c.possible) {
            EXPECT_EQ(p.rapport, c.rapport);
            EXPECT_EQ(p.division, c.division);
        }
        // Applies the step to a plain number: 250 becomes 25 from mm to cm, 2.5 from cm to m and
        // 25000 from m to cm. A step that is not possible must give back 250 unchanged, so a
        // caller may apply it without testing it first.
        EXPECT_EQ(appliquer_pas(250, p), !c.possible ? 250 : c.division ? 250 / c.rapport : 250 * c.rapport);
    }
}

TEST(PasUnite, NomsEtIndices)
{
    const char *longueurs[] = {"mm", "cm", "m"};
    const char *forces[] = {"N", "daN", "KN"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(nom_unite(genre_longueur, i), QLatin1String(longueurs[i]));
        EXPECT_EQ(nom_unite(genre_force, i), QLatin1String(forces[i]));
        EXPECT_EQ(indice_unite(genre_longueur, QLatin1String(longueurs[i])), i);
        EXPECT_EQ(indice_unite(genre_force, QLatin1String(forces[i])), i);
    }
    // A name that is not found gives -1. The comparison is case-sensitive, as "KN" is index 2 but
    // "kN" is refused.
    EXPECT_EQ(indice_unite(genre_longueur, QString()), -1);
    EXPECT_EQ(indice_unite(genre_force, QStringLiteral("kN")), -1);
    EXPECT_TRUE(nom_unite(genre_force, 3).isEmpty());
    // A start index of -1 is what indice_unite returns for an unknown name, so that result can go
    // straight into pas_unite and simply yields no step.
    EXPECT_FALSE(pas_unite(genre_longueur, -1, vers_unite_plus_grande).possible);
}

// One step of each command from each unit where there is a step.
struct CasEchelle {
    // The genre also decides which quantities v1, v2 and v3 stand for, so the table can hold
    // lengths and forces in the same columns.
    TGenreUnite genre;
    int depart;
    TSensPas sens;
    bool division;
    Extended rapport;
    // x, z, OM of action 1 (lengths) or X, Z, normeR (forces), then L and N
    Extended v1, v2, v3, L, N;
    // Texts expected at precision 1. They may be rounded where the values are not: z from cm to m
    // holds -0.125 but reads "-0,13".
    const char *t1, *t2, *t3, *tL, *tN;
};

TEST_F(Unites, ChaqueCommandeDansChaqueUnite)
{
    const CasEchelle cas[] = {
        // lengths: x 250, z -12,5, OM 254, L 1000, N 62,5
        {genre_longueur, 0, vers_unite_plus_grande, true, 10, 25, -1.25L, 25.4L, 100, 6.25L,
         "25", "-1,25", "25,4", "100", "6,25"},                            // mm -> cm
        {genre_longueur, 1, vers_unite_plus_grande, true, 100, 2.5L, -0.125L, 2.54L, 10, 0.625L,
         "2,5", "-0,13", "2,54", "10", "0,63"},                           // cm -> m
        {genre_longueur, 1, vers_unite_plus_petite, false, 10, 2500, -125, 2540, 10000, 625,
         "2500", "-125", "2540", "10000", "625"},                         // cm -> mm
        {genre_longueur, 2, vers_unite_plus_petite, false, 100, 25000, -1250, 25400, 100000, 6250,
         "25000", "-1250", "25400", "100000", "6250"},                    // m -> cm
        // forces: X 120, Z -35, normeR 130, L 1000, N 62,5
        {genre_force, 0, vers_unite_plus_grande, true, 10, 12, -3.5L, 13, 100, 6.25L,
         "12", "-3,5", "13", "100", "6,25"},                              // N -> daN
        {genre_force, 1, vers_unite_plus_grande, true, 100, 1.2L, -0.35L, 1.3L, 10, 0.625L,
         "1,2", "-0,35", "1,3", "10", "0,63"},                            // daN -> KN
        {genre_force, 1, vers_unite_plus_petite, false, 10, 1200, -350, 1300, 10000, 625,
         "1200", "-350", "1300", "10000", "625"},                         // daN -> N
        {genre_force, 2, vers_unite_plus_petite, false, 100, 12000, -3500, 13000, 100000, 6250,
         "12000", "-3500", "13000", "100000", "6250"},                    // KN -> daN
    };
    for (const CasEchelle &c : cas) {
        SCOPED_TRACE(testing::Message() << c.genre << " " << c.depart << " " << c.sens);
        // Every case starts again from the same two actions; without this, each step would be
        // applied on top of the one before.
        etude_de_deux_actions();
        // State before the step, used as the reference for everything that the step has to leave
        // alone.
        const auto textes_avant = textes_action;
        const auto valeurs_avant = valeurs_action;
        changer_echelle_etude(c.genre, pas_unite(c.genre, c.depart, c.sens));

        const bool longueurs = c.genre == genre_longueur;
        const TGrandeur g1 = longueurs ? grx : grX, g2 = longueurs ? grz : grZ;
        const TGrandeur g3 = longueurs ? grOM : grNormeR;
        // Values are compared exactly, without a tolerance. This is why a step carries a division
        // flag: 254 / 10 gives the representable number nearest to 25.4, the same as the literal,
        // while multiplying by 0.1 could round differently.
        EXPECT_EQ(valeurs_action[1][g1], c.v1);
        EXPECT_EQ(valeurs_action[1][g2], c.v2);
        EXPECT_EQ(valeurs_action[1][g3], c.v3);
        // A moment is a force times a length, so L and N are scaled by both genres: 1000 becomes
        // 100 from mm to cm and also from N to daN.
        EXPECT_EQ(valeurs_action[1][grL], c.L);
        EXPECT_EQ(valeurs_action[1][grN], c.N);
        EXPECT_EQ(textes_action[1][g1], QLatin1String(c.t1));
        EXPECT_EQ(textes_action[1][g2], QLatin1String(c.t2));
        EXPECT_EQ(textes_action[1][g3], QLatin1String(c.t3));
        EXPECT_EQ(textes_action[1][grL], QLatin1String(c.tL));
        EXPECT_EQ(textes_action[1][grN], QLatin1String(c.tN));

        // What the step does not touch: the other range, unknowns, angles.
        const std::vector<TGrandeur> intactes =
            longueurs ? std::vector<TGrandeur>{grX, grZ, grNormeR, grY, grM, grTeta, grPhi,
                                               grTetaR, grPhiR, grTetaM, grPhiM}
                      : std::vector<TGrandeur>{grx, gry, grz, grOM, grY, grM, grTeta, grPhi,
                                               grTetaR, grPhiR, grTetaM, grPhiM};
        // Y and M are in both lists because they are unknowns here. M would otherwise follow
        // either genre, so it shows that the text "MA" takes it out of the scaling.
        for (TGrandeur g : intactes) {
            EXPECT_EQ(textes_action[1][g], textes_avant[1][g]) << g;
            EXPECT_EQ(valeurs_action[1][g], valeurs_avant[1][g]) << g;
        }
        EXPECT_EQ(textes_action[1][grY], QLatin1String("YA"));
        EXPECT_EQ(textes_action[1][grM], QLatin1String("MA"));
        // Norms not given stay not given.
        EXPECT_TRUE(textes_action[1][grNormeM].isEmpty());
        EXPECT_TRUE(textes_action[2][grNormeR].isEmpty());

        // Action 2: its moment M 20 and norm 20 follow both ranges.
        auto pas = [&](Extended v) { return c.division ? v / c.rapport : v * c.rapport; };
        // From mm to cm, M goes from 20 to 2; from KN to daN, it goes to 2000. Action 2 proves
        // that the loop over the actions goes beyond the first.
        EXPECT_EQ(valeurs_action[2][grM], pas(20));
        EXPECT_EQ(valeurs_action[2][grNormeM], pas(20));
        // A force ignores a change of length unit, so X stays 8 there and is scaled only by a
        // force step.
        EXPECT_EQ(valeurs_action[2][grX], longueurs ? 8 : pas(8));
    }
}

TEST_F(Unites, FinDeGammeNeChangeRien)
{
    etude_de_deux_actions();
    const auto textes_avant = textes_action;
    const auto valeurs_avant = valeurs_action;
    for (TGenreUnite genre : {genre_longueur, genre_force}) {
        // Asks for a unit above the largest (index 2), then below the smallest (index 0). Both
        // steps come back as not possible, and applying them must leave every text and value as it
        // was.
        changer_echelle_etude(genre, pas_unite(genre, 2, vers_unite_plus_grande));
        changer_echelle_etude(genre, pas_unite(genre, 0, vers_unite_plus_petite));
    }
    EXPECT_EQ(textes_action, textes_avant);
    EXPECT_EQ(valeurs_action, valeurs_avant);
    EXPECT_FALSE(texte_fin_de_gamme(genre_longueur, vers_unite_plus_grande).isEmpty());
    // The message depends on the direction, since one end of the range has no larger unit and the
    // other no smaller one.
    EXPECT_NE(texte_fin_de_gamme(genre_force, vers_unite_plus_grande),
              texte_fin_de_gamme(genre_force, vers_unite_plus_petite));
}

// A study file holds no value beyond 1E+100: a step that would go beyond it
// is refused, whatever quantity of either range it would reach.
TEST_F(Unites, DebordementRefuse)
{
    struct Cas {
        TGenreUnite genre;
        int depart;
        TSensPas sens;
        // The quantity of action 2 that is overwritten with v and texte before the check.
        TGrandeur g;
        const char *texte;
        Extended v;
        bool possible;
    };
    const Cas cas[] = {
        {genre_longueur, 2, vers_unite_plus_petite, gry, "1", 1e99L, false},     // x 100
        {genre_longueur, 1, vers_unite_plus_petite, gry, "1", 1e99L, true},      // x 10: 1E+100
        {genre_longueur, 1, vers_unite_plus_petite, gry, "1", 2e99L, false},     // x 10: 2E+100
        {genre_longueur, 1, vers_unite_plus_petite, grNormeM, "", 1e100L, false},// a norm not given too
        {genre_longueur, 0, vers_unite_plus_grande, gry, "1", 1e100L, true},     // a division
        {genre_force, 2, vers_unite_plus_petite, grL, "1", 1e99L, false},        // the moment follows forces
        {genre_force, 2, vers_unite_plus_petite, grX, "XB", 1e99L, true},        // an unknown is not scaled
        {genre_force, 2, vers_unite_plus_petite, gry, "1", 1e99L, true},         // a length
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(testing::Message() << c.genre << " " << c.g);
        // Rebuilds the study so that the huge value of the previous case does not decide this one.
        etude_de_deux_actions();
        poser(2, c.g, c.v, c.texte);
        const PasUnite pas = pas_unite(c.genre, c.depart, c.sens);
        // Only asks whether the step would fit; nothing is scaled. The limit itself is allowed:
        // 1E+99 times 10 passes and 2E+99 times 10 does not. The text matters as well: a value
        // behind "XB" is skipped as an unknown, while one behind an empty norm still counts.
        EXPECT_EQ(echelle_sans_debordement(c.genre, pas), c.possible);
    }
    // The message names the unit that was refused (cm) and the one that stays in use (m).
    EXPECT_EQ(texte_debordement(genre_longueur, pas_unite(genre_longueur, 2, vers_unite_plus_petite)),
              QString::fromUtf8("Une valeur de l'étude serait trop grande en cm : les valeurs restent en m"));
}

TEST_F(Unites, DeuxPasDeSuiteVontDuMmAuM)
{
    etude_de_deux_actions();
    PasUnite p = pas_unite(genre_longueur, 0, vers_unite_plus_grande);
    changer_echelle_etude(genre_longueur, p);
    // The second step must start from the arrival of the first. Starting from mm again would
    // divide by 10 twice and give 2.5 instead of 0.25.
    p = pas_unite(genre_longueur, p.arrivee, vers_unite_plus_grande);
    changer_echelle_etude(genre_longueur, p);
    EXPECT_EQ(p.arrivee, 2);
    // 250 mm is 0,25 m: a factor of 1000 over the two steps, not 100.
    EXPECT_EQ(valeurs_action[1][grx], 0.25L);
    EXPECT_EQ(textes_action[1][grx], QLatin1String("0,25"));
    EXPECT_EQ(valeurs_action[1][grL], 1);   // 1000 N.mm = 1 N.m
}

TEST_F(Unites, SansActionRienNEstTouche)
{
    etude_de_deux_actions();
    // The slots still hold their numbers, but the study now counts no action, so the step must not
    // reach them.
    nb_actions = 0;
    const auto valeurs_avant = valeurs_action;
    changer_echelle_etude(genre_longueur, pas_unite(genre_longueur, 0, vers_unite_plus_grande));
    EXPECT_EQ(valeurs_action, valeurs_avant);
}

// A value out of range raises a warning but does not stop the step. From cm to mm, x goes from 250
// to 2500, and the new text is written in spite of the warning.
TEST_F(Unites, ValeurHorsPlageAvertitUneFois)
{
    etude_de_deux_actions();
    saisie_x = 2500;   // the editor holds the value that the step reaches
    changer_echelle_etude(genre_longueur, pas_unite(genre_longueur, 1, vers_unite_plus_petite));
    // A single warning is expected although the whole study is rescaled, so the user is not shown
    // one message per quantity.
    ASSERT_EQ(avertisseur.groupes.size(), 1u);
    EXPECT_EQ(avertisseur.groupes[0], plage_point);
    EXPECT_EQ(textes_action[1][grx], QLatin1String("2500"));   // shown all the same
}

TEST_F(Unites, TamponDeSaisie)
{
    struct Cas {
        TGenreUnite genre;
        // The quantities that the genre must scale; all others must keep their value. The moment
        // components and their norm appear in both lists.
        std::vector<TGrandeur> echelonnees;
    };
    const Cas cas[] = {
        {genre_longueur, {grx, gry, grz, grOM, grL, grM, grN, grNormeM}},
        {genre_force, {grX, grY, grZ, grNormeR, grL, grM, grN, grNormeM}},
    };
    const TGrandeur toutes[] = {grx, gry, grz, grX, grY, grZ, grL, grM, grN, grNormeR,
                                grTetaR, grPhiR, grNormeM, grTetaM, grPhiM, grOM, grTeta, grPhi};
    for (const Cas &c : cas) {
        // Each variable gets its own multiple of 100, so a scaling applied to the wrong one shows
        // up. The step used below divides by 100 for either genre: the third variable goes from
        // 300 to 3 if it is scaled and stays 300 if not.
        for (int i = 0; i < 18; ++i)
            *variable_saisie(toutes[i]) = 100 * (i + 1);
        changer_echelle_saisie(c.genre, pas_unite(c.genre, 1, vers_unite_plus_grande));
        for (int i = 0; i < 18; ++i) {
            // The buffer is checked on numbers alone: there are no texts here that could mark a
            // component as unknown.
            const bool echelonnee = std::find(c.echelonnees.begin(), c.echelonnees.end(),
                                              toutes[i]) != c.echelonnees.end();
            EXPECT_EQ(*variable_saisie(toutes[i]), echelonnee ? (i + 1) : 100 * (i + 1))
                << c.genre << " " << toutes[i];
        }
    }
}

// The moved action exists twice, as numbers in the editing buffer and as a slot of the study
// arrays. The first half changes the length unit from the buffer, the second the force unit in the
// slot.
TEST_F(Unites, ActionDeplacee)
{
    const int t = emplacement_transport;
    saisie_x = 40;
    saisie_y = 20;
    saisie_z = 10;
    saisie_OM = 45;
    saisie_teta = 76;
    saisie_L = 0;
    saisie_M = -2500;
    saisie_N = 200;
    saisie_normeM = 2508;
    saisie_X = 100;
    // Scales the buffer by 1/10 and also puts the results into the transport slot, which this test
    // has not filled: x 40 becomes 4 in both places, and the norm 2508 becomes 250.8.
    changer_echelle_point_transport(pas_unite(genre_longueur, 0, vers_unite_plus_grande));
    const Extended attendus[] = {4, 2, 1, 4.5L, 0, -250, 20, 250.8L};
    const TGrandeur grandeurs[] = {grx, gry, grz, grOM, grL, grM, grN, grNormeM};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(*variable_saisie(grandeurs[i]), attendus[i]) << grandeurs[i];
        EXPECT_EQ(valeurs_action[t][grandeurs[i]], attendus[i]) << grandeurs[i];
    }
    EXPECT_EQ(saisie_teta, 76);
    EXPECT_EQ(saisie_X, 100);
    // The angle is not copied with the lengths: the buffer holds 76 and the slot still has 0.
    EXPECT_EQ(valeurs_action[t][grTeta], 0);

    poser(t, grX, 100, "100");
    poser(t, grY, 0, "YA");
    poser(t, grZ, -50, "-50");
    poser(t, grNormeR, 0, "");
    // A marker value. If the force step scaled moments as it does in the study, the 7 would become
    // 700.
    poser(t, grL, 7, "7");
    // From KN to daN the known forces are multiplied by 100, so -50 becomes -5000. The unknown Y
    // and the empty norm keep their texts.
    changer_echelle_forces_transport(pas_unite(genre_force, 2, vers_unite_plus_petite));
    EXPECT_EQ(textes_action[t][grX], QLatin1String("10000"));
    EXPECT_EQ(textes_action[t][grY], QLatin1String("YA"));
    EXPECT_EQ(textes_action[t][grZ], QLatin1String("-5000"));
    EXPECT_TRUE(textes_action[t][grNormeR].isEmpty());
    EXPECT_EQ(valeurs_action[t][grL], 7);   // the moment comes from the move itself
}

// Every text at each precision, worked out by hand from the number display's
// rule: 12,345 reads 12,3 at "0.1" and 12,35 at "0.01", -0,123 reads -0,12.
TEST_F(Unites, ReformaterAChaquePrecision)
{
    struct Cas {
        // Ordinary numbers show at most precision + 1 decimals, without trailing zeros: 1234,5
        // reads the same in all four rows. The small z gets one decimal more, 0,01 at precision 0
        // and 0,012 at precision 1, so that it does not vanish.
        int precision;
        const char *x, *y, *z, *teta, *X, *normeM;
    };
    // x 12.345, y -0.123, z 0.0123, teta 33.3333..., X 1234.5, normeM 7
    const Cas cas[] = {
        {0, "12,3", "-0,1", "0,01", "33,3", "1234,5", "7"},
        {1, "12,35", "-0,12", "0,012", "33,33", "1234,5", "7"},
        {2, "12,345", "-0,123", "0,0123", "33,333", "1234,5", "7"},
        {3, "12,345", "-0,123", "0,0123", "33,3333", "1234,5", "7"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.precision);
        // Resets everything for each precision, since the previous round has replaced the "?"
        // texts. The precision is set after this call so that the reset cannot undo it.
        initialiser_variables();
        nb_actions = 1;
        // "?" is a text that no formatting would produce. If it is gone afterwards, the new text
        // was built from the value.
        poser(1, grx, 12.345L, "?");
        poser(1, gry, -0.123L, "?");
        poser(1, grz, 0.0123L, "?");
        poser(1, grOM, 0, "?");
        poser(1, grTeta, 100.0L / 3, "?");
        poser(1, grPhi, 0, "?");
        poser(1, grX, 1234.5L, "?");
        poser(1, grY, 0, "YA");
        poser(1, grZ, 0, "ZA");
        poser(1, grL, 0, "?");
        poser(1, grM, 0, "MA");
        poser(1, grN, 0, "?");
        // The values 55, 12 and 30 lie behind empty texts. They must not appear, because an empty
        // text means not given whatever the number is.
        poser(1, grNormeR, 55, "");
        poser(1, grTetaR, 12, "");
        poser(1, grPhiR, 30, "");
        poser(1, grNormeM, 7, "?");
        // Empty beside a known norm and a known phiM: each text is judged by itself, not by its
        // group.
        poser(1, grTetaM, 0, "");
        poser(1, grPhiM, 90.25L, "?");
        precision_affichage = c.precision;
        reformater_etude();
        const auto &t = textes_action[1];
        EXPECT_EQ(t[grx], QLatin1String(c.x));
        EXPECT_EQ(t[gry], QLatin1String(c.y));
        EXPECT_EQ(t[grz], QLatin1String(c.z));
        EXPECT_EQ(t[grTeta], QLatin1String(c.teta));
        EXPECT_EQ(t[grX], QLatin1String(c.X));
        EXPECT_EQ(t[grNormeM], QLatin1String(c.normeM));
        EXPECT_EQ(t[grOM], QLatin1String("0"));
        EXPECT_EQ(t[grL], QLatin1String("0"));
        EXPECT_EQ(t[grY], QLatin1String("YA"));
        EXPECT_EQ(t[grZ], QLatin1String("ZA"));
        EXPECT_EQ(t[grM], QLatin1String("MA"));
        EXPECT_TRUE(t[grNormeR].isEmpty());
        EXPECT_TRUE(t[grTetaR].isEmpty());
        EXPECT_TRUE(t[grPhiR].isEmpty());
        EXPECT_TRUE(t[grTetaM].isEmpty());
        // 90.25 lies exactly halfway at one decimal and is rounded up to 90,3; from precision 1 on
        // it fits as it is.
        EXPECT_EQ(t[grPhiM], QLatin1String(c.precision == 0 ? "90,3" : "90,25"));
        // Only the texts are rewritten. The value keeps all its digits, so a return to a finer
        // precision can show them again.
        EXPECT_EQ(valeurs_action[1][grx], 12.345L);
    }
}

TEST_F(Unites, ReformaterLActionDeplacee)
{
    const int t = emplacement_transport;
    // The transport slot lies outside the counted actions, so it has to be rewritten even when the
    // study is empty.
    nb_actions = 0;
    poser(t, grx, 10.4567L, "10,4567");
    poser(t, grX, 10.4567L, "10,4567");
    poser(t, grY, 0, "YA");
    // The value -3 behind an expression is there to be ignored: the text decides, and "ZA+2YA"
    // must not turn into "-3".
    poser(t, grL, -3, "ZA+2YA");
    poser(t, grM, -2500.126L, "-2500,126");
    poser(t, grN, 0, "-YA-XA");
    poser(t, grNormeM, 0, "");
    reformater_transport();
    EXPECT_EQ(textes_action[t][grx], QLatin1String("10,46"));
    EXPECT_EQ(textes_action[t][grX], QLatin1String("10,46"));   // a number with a 0 digit
    EXPECT_EQ(textes_action[t][grY], QLatin1String("YA"));
    EXPECT_EQ(textes_action[t][grL], QLatin1String("ZA+2YA"));
    EXPECT_EQ(textes_action[t][grM], QLatin1String("-2500,13"));
    EXPECT_EQ(textes_action[t][grN], QLatin1String("-YA-XA"));
    EXPECT_TRUE(textes_action[t][grNormeM].isEmpty());
}

// Tells a number from a symbolic text. Comma and point are both accepted, as is an exponent, but
// an empty text or a lone sign is not a number. A leading digit is not enough either: "2YA" is an
// expression.
TEST(TexteNombre, NombresEtExpressions)
{
    const std::pair<const char *, bool> cas[] = {
        {"0", true},        {"10,5", true},   {"-0,25", true},   {"12.5", true},
        {"5E-0007", true},  {"", false},      {"-", false},      {"XA", false},
        {"ZA+2YA", false},  {"-2XA+ZA", false}, {"2YA", false},
    };
    for (const auto &[texte, nombre] : cas)
        EXPECT_EQ(texte_est_nombre(QString::fromLatin1(texte)), nombre) << texte;
}

} // namespace
