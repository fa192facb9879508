// The reduction point's two forms completing each other in the editor, the
// angle checks, and the faults mended there. Expected values worked out by
// hand (python3) from the convention, shown at precision "0.01".
#include "tests/support/test_editeur_fixture.h"

#include <cmath>

namespace {

QString tx(const TEdit *e) { return e->text(); }

// Texts as typed and as shown, with a decimal comma. An empty expected text means that the field
// must stay empty, not that it goes unchecked.
struct CasCoordonnees {
    const char *x, *y, *z;
    const char *om, *teta, *phi;
};

// GoogleTest prints the parameter of a failing case with this operator. Without it the structure
// would appear as raw bytes.
std::ostream &operator<<(std::ostream &o, const CasCoordonnees &c)
{
    return o << "(" << c.x << ", " << c.y << ", " << c.z << ")";
}

// The parameter interface is added beside the fixture because EditeurTest already brings the test
// base class; TestWithParam would bring it in a second time.
class Coordonnees : public EditeurTest, public ::testing::WithParamInterface<CasCoordonnees> {};

// Distance and angles follow from OM = sqrt(x² + y² + z²), teta from x and z, and phi from y / OM.
// For (2, 3, -4), OM = sqrt(29) = 5,39, teta = atan2(2, -4) = 153,43 and phi = acos(3 / 5,39) =
// 56,15.
TEST_P(Coordonnees, DonnentDistanceEtAngles)
{
    const CasCoordonnees &c = GetParam();
    ouvrir_nouvelle_action();
    saisir(f()->Xpt, QString::fromUtf8(c.x));
    saisir(f()->Ypt, QString::fromUtf8(c.y));
    saisir(f()->Zpt, QString::fromUtf8(c.z));
    EXPECT_EQ(tx(f()->omt), QString::fromUtf8(c.om));
    EXPECT_EQ(tx(f()->tetat), QString::fromUtf8(c.teta));
    EXPECT_EQ(tx(f()->phit), QString::fromUtf8(c.phi));
    EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
    // The flag has to be down once the completion is over, even though three fields were typed.
    EXPECT_FALSE(saisie_modifiee);
}

// A negative x puts both angles above 180. For (-1, 1, 1), atan2 gives -45, shown as 315, and phi
// becomes 360 - 54,74 = 305,26. The last rows cover a trailing comma read as 1, a missing y that
// still allows teta, and the origin, where both angles are set to 0.
INSTANTIATE_TEST_SUITE_P(Octants, Coordonnees, ::testing::Values(
    CasCoordonnees{"1", "1", "1", "1,73", "45", "54,74"},
    CasCoordonnees{"-1", "1", "1", "1,73", "315", "305,26"},
    CasCoordonnees{"-1", "-1", "1", "1,73", "315", "234,74"},
    CasCoordonnees{"1", "-1", "-1", "1,73", "135", "125,26"},
    CasCoordonnees{"2", "3", "-4", "5,39", "153,43", "56,15"},
    CasCoordonnees{"-3", "-2", "-5", "6,16", "210,96", "251,07"},
    CasCoordonnees{"4", "-2", "3", "5,39", "53,13", "111,8"},
    CasCoordonnees{"-2", "5", "-1", "5,48", "243,43", "335,91"},
    CasCoordonnees{"1,", "0", "0", "1", "90", "90"},
    // a lone "-" in a coordinate is emptied: y is not given
    CasCoordonnees{"0", "-", "-2,5", "", "180", ""},
    CasCoordonnees{"0", "0", "0", "0", "0", "0"}));

// The same six texts the other way round: distance and angles are typed, coordinates expected.
struct CasPolaire {
    const char *om, *teta, *phi;
    const char *x, *y, *z;
};

class Polaire : public EditeurTest, public ::testing::WithParamInterface<CasPolaire> {};

// The coordinates are y = OM cos phi, x = OM |sin phi| sin teta and z = OM |sin phi| cos teta. The
// sine of phi counts without its sign because teta alone carries the side. For 3, 225, 300 this
// gives x = 3 · 0,866 · (-0,707) = -1,84, where a signed sine would give +1,84.
TEST_P(Polaire, DonneLesCoordonnees)
{
    const CasPolaire &c = GetParam();
    ouvrir_nouvelle_action();
    saisir(f()->omt, QString::fromUtf8(c.om));
    saisir(f()->tetat, QString::fromUtf8(c.teta));
    saisir(f()->phit, QString::fromUtf8(c.phi));
    EXPECT_EQ(tx(f()->Xpt), QString::fromUtf8(c.x));
    EXPECT_EQ(tx(f()->Ypt), QString::fromUtf8(c.y));
    EXPECT_EQ(tx(f()->Zpt), QString::fromUtf8(c.z));
    // The computed coordinates keep the distance and the angles.
    EXPECT_EQ(tx(f()->omt), QString::fromUtf8(c.om));
    EXPECT_EQ(tx(f()->tetat), QString::fromUtf8(c.teta));
    EXPECT_EQ(tx(f()->phit), QString::fromUtf8(c.phi));
    EXPECT_TRUE(textes().isEmpty()) << textes().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Octants, Polaire, ::testing::Values(
    CasPolaire{"2", "30", "60", "0,87", "1", "1,5"},
    CasPolaire{"3", "225", "300", "-1,84", "1,5", "-1,84"},
    CasPolaire{"5", "120", "150", "2,17", "-4,33", "-1,25"},
    CasPolaire{"4", "300", "200", "-1,18", "-3,76", "0,68"}));

// Teta depends on x and z alone, so atan(1/1) = 45 appears while y is still empty. The distance
// and phi need y and must stay empty.
TEST_F(EditeurTest, XetZSansYDonnentTeta)
{
    ouvrir_nouvelle_action();
    saisir(f()->Zpt, QStringLiteral("1"));
    saisir(f()->Xpt, QStringLiteral("1"));
    EXPECT_EQ(tx(f()->tetat), QStringLiteral("45"));
    EXPECT_EQ(tx(f()->omt), QString());
    EXPECT_EQ(tx(f()->phit), QString());
}

// The first key in x empties the distance and teta at once, while phi keeps its old value until
// the field is left. All three are then computed again from (2, 1, 1): sqrt(6) = 2,45, atan(2/1) =
// 63,43 and acos(1 / 2,45) = 65,91.
TEST_F(EditeurTest, RetaperXVideOMetTeta)
{
    ouvrir_nouvelle_action();
    saisir(f()->Xpt, QStringLiteral("1"));
    saisir(f()->Ypt, QStringLiteral("1"));
    saisir(f()->Zpt, QStringLiteral("1"));
    taper(f()->Xpt, QStringLiteral("2"));
    EXPECT_EQ(tx(f()->omt), QString());
    EXPECT_EQ(tx(f()->tetat), QString());
    EXPECT_EQ(tx(f()->phit), QStringLiteral("54,74"));
    tab();
    EXPECT_EQ(tx(f()->omt), QStringLiteral("2,45"));
    EXPECT_EQ(tx(f()->tetat), QStringLiteral("63,43"));
    EXPECT_EQ(tx(f()->phit), QStringLiteral("65,91"));
}

// omt 2, phit 90, Xpt 1 and tetat empty: leaving omt or phit completes by x.
TEST_F(EditeurTest, CompletionParX)
{
    // Both orders of entry must give the same point: sin teta = x / (OM sin phi) = 1/2, so teta is
    // 30, z = 2 cos 30 = 1,73 and y = 2 cos 90 = 0.
    for (bool par_phi : {false, true}) {
        SCOPED_TRACE(par_phi ? "phit" : "omt");
        ouvrir_nouvelle_action();
        saisir(f()->Xpt, QStringLiteral("1"));
        if (par_phi) {
            saisir(f()->omt, QStringLiteral("2"));
            saisir(f()->phit, QStringLiteral("90"));
        } else {
            saisir(f()->phit, QStringLiteral("90"));
            saisir(f()->omt, QStringLiteral("2"));
        }
        EXPECT_EQ(tx(f()->tetat), QStringLiteral("30"));
        EXPECT_EQ(tx(f()->Zpt), QStringLiteral("1,73"));
        EXPECT_EQ(tx(f()->Ypt), QStringLiteral("0"));
        EXPECT_EQ(tx(f()->Xpt), QStringLiteral("1"));
        // Closing the form ends this entry, so the second pass does not start from the values
        // completed by the first.
        Form2->Quitter1Click();
    }
}

// A zero distance can only be the origin, so it overrides the 5 already typed in x and sets the
// angles, otherwise undefined there, to 0.
TEST_F(EditeurTest, OMNulMetToutAZero)
{
    ouvrir_nouvelle_action();
    saisir(f()->Xpt, QStringLiteral("5"));
    saisir(f()->omt, QStringLiteral("0"));
    for (TEdit *e : {f()->Xpt, f()->Ypt, f()->Zpt, f()->omt, f()->tetat, f()->phit})
        EXPECT_EQ(tx(e), QStringLiteral("0")) << e->objectName().toStdString();
}

// The text typed, the text left once the field is quitted, and whether a message is expected. A
// refused angle leaves the field empty.
struct CasAngle {
    const char *tape;
    const char *apres;
    bool refuse;
};

class AngleTeta : public EditeurTest, public ::testing::WithParamInterface<CasAngle> {};

// Negative angles are brought into the range by whole turns, so -400 becomes -400 + 720 = 320.
// Angles of 360 or more are refused, not reduced: the field is emptied and keeps the focus.
TEST_P(AngleTeta, RameneEtRefuse)
{
    const CasAngle &c = GetParam();
    ouvrir_nouvelle_action();
    saisir(f()->tetat, QString::fromUtf8(c.tape));
    EXPECT_EQ(tx(f()->tetat), QString::fromUtf8(c.apres));
    if (c.refuse) {
        ASSERT_EQ(scenario.demandes().size(), 1);
        EXPECT_EQ(scenario.demandes()[0].texte, QStringLiteral("Elle doit être inférieure à 360°"));
        EXPECT_EQ(scenario.demandes()[0].legende, QStringLiteral("Vérifier votre valeur !"));
        EXPECT_EQ(scenario.demandes()[0].icone, dialogues::TIcone::attention);
        EXPECT_EQ(focus(), f()->tetat);
    } else {
        EXPECT_TRUE(textes().isEmpty());
    }
}

// The rows sit on the edges: 359,99 passes and 360 does not, a whole number of negative turns
// gives 0, and a lone "-" counts as 0.
INSTANTIATE_TEST_SUITE_P(Cas, AngleTeta, ::testing::Values(
    CasAngle{"-90", "270", false},
    CasAngle{"360", "", true},
    CasAngle{"359,99", "359,99", false},
    CasAngle{"-400", "320", false},
    CasAngle{"-720", "0", false},
    CasAngle{"-", "0", false}));

// Phi follows the same rule as teta: 400 is not turned into 40. One message is shown and the focus
// comes back to the emptied field.
TEST_F(EditeurTest, PhiRefuseA360)
{
    ouvrir_nouvelle_action();
    saisir(f()->phit, QStringLiteral("400"));
    EXPECT_EQ(textes(), QStringList{QStringLiteral("Elle doit être inférieure à 360°")});
    EXPECT_EQ(tx(f()->phit), QString());
    EXPECT_EQ(focus(), f()->phit);
}

// Teta and phi must lie on the same side of 180. When they do not, teta is the one discarded, even
// if phi was typed last. Its buffer goes back to 0 and the focus moves to it.
TEST_F(EditeurTest, ConventionTetaPhi)
{
    ouvrir_nouvelle_action();
    saisir(f()->tetat, QStringLiteral("90"));
    saisir(f()->phit, QStringLiteral("270"));
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_EQ(scenario.demandes()[0].texte,
              QStringLiteral("téta inférieur à 180° ----> phi inférieur à 180°"));
    EXPECT_EQ(scenario.demandes()[0].legende,
              QStringLiteral("Convention utilisée pour les angles téta et phi !"));
    EXPECT_EQ(scenario.demandes()[0].icone, dialogues::TIcone::information);
    EXPECT_EQ(tx(f()->tetat), QString());
    EXPECT_EQ(tx(f()->phit), QStringLiteral("270"));
    EXPECT_EQ(saisie_teta, 0);
    EXPECT_EQ(focus(), f()->tetat);

    scenario.vider();
    // 200 agrees with the 270 still in phi, so no message comes. The conflict arises only when phi
    // then drops to 100.
    saisir(f()->tetat, QStringLiteral("200"));
    EXPECT_TRUE(textes().isEmpty());
    saisir(f()->phit, QStringLiteral("100"));
    EXPECT_EQ(textes(), QStringList{QStringLiteral("téta supérieur à 180° ----> phi supérieur à 180°")});
    EXPECT_EQ(tx(f()->tetat), QString());

    // 180 never breaks the convention.
    scenario.vider();
    saisir(f()->tetat, QStringLiteral("180"));
    saisir(f()->phit, QStringLiteral("270"));
    EXPECT_TRUE(textes().isEmpty());
}

// One wrong angle, one message: the 360 refusal comes before the convention
// check, which would otherwise discard the other angle too.
TEST_F(EditeurTest, RefusDe360AvantLaConvention)
{
    // 400 is also above 180 while phi is below it, so this entry would fail both checks. The
    // single message and the untouched 100 show which one comes first.
    ouvrir_nouvelle_action();
    saisir(f()->phit, QStringLiteral("100"));
    saisir(f()->tetat, QStringLiteral("400"));
    EXPECT_EQ(textes(), QStringList{QStringLiteral("Elle doit être inférieure à 360°")});
    EXPECT_EQ(tx(f()->phit), QStringLiteral("100"));
    EXPECT_EQ(tx(f()->tetat), QString());
}

// Teta at 90 means z = 0, so the angle just typed wins over the 5 entered earlier. It says nothing
// of the size of x, which stays empty.
TEST_F(EditeurTest, TetaQuatreVingtDixEtZ)
{
    ouvrir_nouvelle_action();
    saisir(f()->Zpt, QStringLiteral("5"));
    saisir(f()->tetat, QStringLiteral("90"));
    EXPECT_EQ(tx(f()->Zpt), QStringLiteral("0"));
    EXPECT_EQ(tx(f()->Xpt), QString());
    EXPECT_EQ(tx(f()->tetat), QStringLiteral("90"));
}

// Two values in the plane of x and z are enough to give the third, without waiting for y.
TEST_F(EditeurTest, TetaEtXDonnentZ)
{
    ouvrir_nouvelle_action();
    saisir(f()->Xpt, QStringLiteral("3"));
    saisir(f()->tetat, QStringLiteral("60"));
    // z = x / tan 60 = 1,7320508...
    EXPECT_EQ(tx(f()->Zpt), QStringLiteral("1,73"));
    EXPECT_EQ(tx(f()->tetat), QStringLiteral("60"));
}

// From y = OM cos phi, the distance is 1 / cos 60 = 2.
TEST_F(EditeurTest, PhiEtYDonnentOM)
{
    ouvrir_nouvelle_action();
    saisir(f()->Ypt, QStringLiteral("1"));
    saisir(f()->phit, QStringLiteral("60"));
    EXPECT_EQ(tx(f()->omt), QStringLiteral("2"));
}

// y = 5 and OM = 3 cannot be: no angle, no NaN, the distance asked again.
TEST_F(EditeurTest, RapportImpossibleRedemande)
{
    // Here cos phi would be 5/3, outside the domain of the arc cosine, whose result would be NaN.
    ouvrir_nouvelle_action();
    saisir(f()->Ypt, QStringLiteral("5"));
    saisir(f()->omt, QStringLiteral("3"));
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_TRUE(scenario.demandes()[0].texte.endsWith(QStringLiteral("; reprendre")));
    EXPECT_EQ(scenario.demandes()[0].forme, dialogues::TForme::message);
    EXPECT_EQ(tx(f()->omt), QString());
    EXPECT_EQ(focus(), f()->omt);
    for (TEdit *e : f()->findChildren<TEdit *>())
        EXPECT_FALSE(e->text().contains(QLatin1String("nan"), Qt::CaseInsensitive));
    // The buffer is checked apart from the texts because an empty field could hide a NaN that
    // later completions would pick up.
    EXPECT_TRUE(std::isfinite(saisie_phi));
    EXPECT_EQ(tx(f()->phit), QString());

    // The same for a completion by x: |x| > OM sin phi.
    scenario.vider();
    // With phi at 90, sin teta would be 5/2. The distance is emptied again, x keeps its 5 and no
    // teta is shown.
    ouvrir_nouvelle_action();
    saisir(f()->Xpt, QStringLiteral("5"));
    saisir(f()->phit, QStringLiteral("90"));
    saisir(f()->omt, QStringLiteral("2"));
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_TRUE(scenario.demandes()[0].texte.endsWith(QStringLiteral("; reprendre")));
    EXPECT_EQ(tx(f()->omt), QString());
    EXPECT_EQ(tx(f()->tetat), QString());
    EXPECT_EQ(tx(f()->Xpt), QStringLiteral("5"));
}

// A distance typed after teta and phi: phi comes back on teta's side of 180.
TEST_F(EditeurTest, PhiRecalculeGardeLeCoteDeTeta)
{
    // Once the distance is known, y = 1 and acos(1/2) gives 60. Since teta is above 180, phi has
    // to be 360 - 60 = 300; a plain 60 would break the convention and bring up its message.
    ouvrir_nouvelle_action();
    saisir(f()->tetat, QStringLiteral("200"));
    saisir(f()->phit, QStringLiteral("300"));
    saisir(f()->omt, QStringLiteral("2"));
    EXPECT_EQ(tx(f()->phit), QStringLiteral("300"));
    // y = 2 cos 300 = 1
    EXPECT_EQ(tx(f()->Ypt), QStringLiteral("1"));
    EXPECT_TRUE(textes().isEmpty());
}

// Unlike a refused angle, a coordinate beyond 999 keeps its text after the message, with the focus
// back on the field so that it can be corrected.
TEST_F(EditeurTest, CoordonneeHorsPlage)
{
    ouvrir_nouvelle_action();
    saisir(f()->Xpt, QStringLiteral("1000"));
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_EQ(scenario.demandes()[0].texte, QStringLiteral(" Changez d'unité "));
    EXPECT_EQ(scenario.demandes()[0].legende, QStringLiteral("Valeur maxi autorisée = 999 !"));
    EXPECT_EQ(focus(), f()->Xpt);
    EXPECT_EQ(tx(f()->Xpt), QStringLiteral("1000"));
}

// The point typed at (0, 0, 0) names the origin for this entry only; the
// study's origin letter changes when an action is stored.
TEST_F(EditeurTest, OrigineNoteeSansToucherLEtude)
{
    lettre_origine = QStringLiteral("O");
    ouvrir_nouvelle_action();
    saisir(f()->pointr, QStringLiteral("b"));
    saisir(f()->Xpt, QStringLiteral("0"));
    saisir(f()->Ypt, QStringLiteral("0"));
    saisir(f()->Zpt, QStringLiteral("0"));
    EXPECT_EQ(f()->lettre_origine_saisie, QStringLiteral("B"));
    EXPECT_EQ(lettre_origine, QStringLiteral("O"));
    f()->Quitter1->cliquer();
    EXPECT_EQ(lettre_origine, QStringLiteral("O"));
    // Reopening takes the entry's letter from the study again, so the "B" noted in the abandoned
    // entry is gone.
    ouvrir_nouvelle_action();
    EXPECT_EQ(f()->lettre_origine_saisie, QStringLiteral("O"));
}

// Nothing of the previous action's completions steers the next one.
TEST_F(EditeurTest, GardesBaisseesALaPreparation)
{
    // The last angle is typed but its field is not left, so the form closes in the middle of an
    // entry.
    ouvrir_nouvelle_action();
    saisir(f()->omt, QStringLiteral("2"));
    saisir(f()->tetat, QStringLiteral("30"));
    taper(f()->phit, QStringLiteral("60"));
    f()->Quitter1->cliquer();
    // The guards are raised by hand, since a single entry would not raise all of them. The loop
    // further down must list the same ones: a guard added to one list alone would not have its
    // reset tested.
    coordonnees_point_calculees = point_complete_par_x = point_complete_par_z = true;
    coordonnee_y_calculee = composantes_R_calculees = composante_Y_calculee = true;
    R_complete_par_X = R_complete_par_Z = composantes_M_calculees = true;
    composante_M_calculee = M_complete_par_L = M_complete_par_N = true;
    tetaR_sur_axe = tetaM_sur_axe = true;
    ouvrir_nouvelle_action();
    EXPECT_FALSE(saisie_modifiee);
    for (bool g : {coordonnees_point_calculees, coordonnee_y_calculee, point_complete_par_z,
                   point_complete_par_x, composantes_R_calculees, composante_Y_calculee,
                   R_complete_par_Z, R_complete_par_X, composantes_M_calculees,
                   composante_M_calculee, M_complete_par_N, M_complete_par_L, tetaR_sur_axe,
                   tetaM_sur_axe})
        EXPECT_FALSE(g);
    // Typed x now empties what depended on it, as typing does.
    f()->omt->setText(QStringLiteral("2"));
    // The distance was put there by setText, so the first key in x is what empties it, before the
    // field is left.
    taper(f()->Xpt, QStringLiteral("1"));
    EXPECT_EQ(tx(f()->omt), QString());
}

} // namespace
