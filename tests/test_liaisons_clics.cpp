// Presses and releases on the picker's picture: the joint cells write the
// editor's twelve fields (unknown names in red, zeros in blue) and draw their
// frame, which the release erases as it closes the picker; the friction zones
// write the resultant from the friction angle. Expected values worked out by
// hand: X = N |sin phi| sin teta, Y = N cos phi, Z = N |sin phi| cos teta.
#include "tests/support/test_liaisons_fixture.h"

namespace {

// The twelve fields in this order: X Y Z L M N, then R, teta, phi of the
// resultant and of the moment.
QList<TEdit *> douze(TForm2 *f)
{
    return {f->RXT, f->RYT, f->Rzt, f->Mxt, f->Myt, f->Mzt,
            f->OMRT, f->tetaRt, f->phiRt, f->OMMt, f->tetamt, f->phimt};
}

struct Clics : SelecteurTest {
    // Values typed before the picker opens, so that a press shows what it
    // empties: the resultant by its norm and angles, the moment's too.
    void saisir_action_avant()
    {
        saisir(f()->localisation, QStringLiteral("a"));
        saisir(f()->pointr, QStringLiteral("a"));
        saisir(f()->OMRT, QStringLiteral("7"));
        saisir(f()->tetaRt, QStringLiteral("20"));
        saisir(f()->phiRt, QStringLiteral("30"));
        saisir(f()->OMMt, QStringLiteral("5"));
        saisir(f()->tetamt, QStringLiteral("40"));
        saisir(f()->phimt, QStringLiteral("50"));
        ASSERT_NE(saisie_X, 0.0L);
        ASSERT_NE(saisie_normeM, 0.0L);
    }
    QStringList textes_champs() const
    {
        QStringList t;
        for (TEdit *e : douze(f()))
            t << e->text();
        return t;
    }
    // Blue pixels on the top edge and the left edge of a frame.
    int bleus_du_cadre(const QRect &r)
    {
        return compte(r.left() + 1, r.top(), r.right() - 1, r.top(), clBlue)
               + compte(r.left(), r.top() + 1, r.left(), r.bottom() - 1, clBlue);
    }
};

struct CasCellule {
    int page;
    QPoint appui;
    Qt::MouseButton bouton;
    const char *textes[12];
    QRect cadre;   // (left, top)-(right, bottom)
};

QRect cadre(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); }

class CellulesDeLiaison : public Clics, public ::testing::WithParamInterface<CasCellule> {};

TEST_P(CellulesDeLiaison, AppuiPuisRelachement)
{
    const CasCellule &cas = GetParam();
    saisir_action_avant();
    aller_page(cas.page);
    scenario.vider();

    appuyer(cas.appui.x(), cas.appui.y(), cas.bouton);
    QStringList attendus;
    for (const char *t : cas.textes)
        attendus << QString::fromUtf8(t);
    EXPECT_EQ(textes_champs(), attendus);
    // An unknown's name in red, a number in blue.
    for (int i = 0; i < 6; ++i) {
        TEdit *e = douze(f())[i];
        EXPECT_EQ(e->couleur_police(), e->text().startsWith(QLatin1Char("XYZLMN"[i])) ? clRed : clBlue)
            << e->objectName().toStdString();
    }
    // The buffer holds what the fields say: unknowns and zeros are 0, and
    // an angle written is its value.
    for (int g = grX; g <= grPhiM; ++g) {
        if (g == grInutilisee)
            continue;
        Extended v = 0;
        lire_nombre(f()->champ_de(TGrandeur(g))->text(), v);
        EXPECT_EQ(*variable_saisie(TGrandeur(g)), v) << g;
    }
    EXPECT_TRUE(choix_fait);
    EXPECT_GT(bleus_du_cadre(cas.cadre), 40);

    relacher(cas.appui.x(), cas.appui.y());
    EXPECT_EQ(bleus_du_cadre(cas.cadre), 0);
    EXPECT_FALSE(f()->Panel5->isVisible());
    EXPECT_FALSE(choix_fait);
    EXPECT_TRUE(textes().isEmpty());
    // The release only closes: the fields stay as the press left them.
    EXPECT_EQ(textes_champs(), attendus);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, CellulesDeLiaison,
    ::testing::Values(
        // The pivot along x: only L is zero; no phi of 90 beside the unknown M,
        // and no old moment norm or angle beside the new unknowns.
        CasCellule{1, {450, 300}, Qt::LeftButton,
                   {"XA", "YA", "ZA", "0", "MA", "NA", "", "", "", "", "", ""},
                   cadre(360, 210, 485, 372)},
        // (125, 192) is column 2 of row 2: the ball joint, pressed with the right button.
        CasCellule{0, {125, 192}, Qt::RightButton,
                   {"XA", "YA", "ZA", "0", "0", "0", "", "", "", "0", "0", "0"},
                   cadre(40, 220, 270, 337)},
        // The point contact along x; (124, 191) and (120, 100) are still column 1, row 1.
        CasCellule{0, {50, 100}, Qt::MiddleButton,
                   {"XA", "0", "0", "0", "0", "0", "", "", "", "0", "0", "0"},
                   cadre(10, 30, 115, 187)},
        CasCellule{0, {124, 191}, Qt::LeftButton,
                   {"XA", "0", "0", "0", "0", "0", "", "", "", "0", "0", "0"},
                   cadre(10, 30, 115, 187)},
        CasCellule{0, {120, 100}, Qt::LeftButton,
                   {"XA", "0", "0", "0", "0", "0", "", "", "", "0", "0", "0"},
                   cadre(10, 30, 115, 187)},
        // Along z the resultant's phi is 90: Y is zero there.
        CasCellule{0, {300, 100}, Qt::LeftButton,
                   {"0", "0", "ZA", "0", "0", "0", "", "", "90", "0", "0", "0"},
                   cadre(230, 30, 345, 187)},
        CasCellule{0, {600, 300}, Qt::LeftButton,
                   {"0", "0", "ZA", "LA", "0", "0", "", "", "90", "", "", ""},
                   cadre(485, 195, 605, 362)},
        CasCellule{0, {450, 100}, Qt::LeftButton,
                   {"XA", "0", "0", "0", "MA", "0", "", "", "", "", "0", ""},
                   cadre(360, 30, 485, 187)},
        // Plane support, cylindrical joint and slide along x: Y or M unknown,
        // so no phi of 90.
        CasCellule{1, {450, 100}, Qt::LeftButton,
                   {"XA", "0", "0", "0", "MA", "NA", "", "", "", "", "", ""},
                   cadre(360, 30, 485, 187)},
        CasCellule{1, {50, 300}, Qt::LeftButton,
                   {"0", "YA", "ZA", "0", "MA", "NA", "", "", "", "", "", ""},
                   cadre(10, 210, 115, 372)},
        CasCellule{1, {550, 100}, Qt::LeftButton,
                   {"0", "YA", "0", "LA", "0", "NA", "", "0", "", "", "", ""},
                   cadre(485, 30, 605, 187)},
        CasCellule{1, {300, 100}, Qt::LeftButton,
                   {"XA", "YA", "0", "0", "0", "0", "", "", "", "0", "0", "0"},
                   cadre(230, 30, 345, 187)},
        CasCellule{2, {50, 100}, Qt::LeftButton,
                   {"0", "YA", "ZA", "LA", "MA", "NA", "", "", "", "", "", ""},
                   cadre(10, 30, 115, 187)},
        // The helical slide: all six unknown, all in red in the fields.
        CasCellule{2, {500, 100}, Qt::LeftButton,
                   {"XA", "YA", "ZA", "LA", "MA", "NA", "", "", "", "", "", ""},
                   cadre(485, 30, 605, 187)}));

TEST_F(Clics, NomsDesInconnuesParLePointDeReduction)
{
    // The picture names the unknowns by the application point, the fields by
    // the reduction point; without a reduction point, the bare letters.
    saisir(f()->localisation, QStringLiteral("a"));
    saisir(f()->pointr, QStringLiteral("b"));
    ouvrir_selecteur();
    appuyer(50, 100);
    EXPECT_EQ(tx(f()->RXT), QStringLiteral("XB"));
    relacher(50, 100);
    f()->focaliser(f()->pointr);
    simulation::touche(f()->pointr, Qt::Key_Delete);
    ASSERT_EQ(tx(f()->pointr), QString());
    ouvrir_selecteur();
    cliquer_image(450, 300);
    EXPECT_EQ(tx(f()->RYT), QStringLiteral("Y"));
    EXPECT_EQ(tx(f()->Mzt), QStringLiteral("N"));
    EXPECT_EQ(f()->RYT->couleur_police(), clRed);
}

TEST_F(Clics, CaseVideDeLaPage2)
{
    saisir_action_avant();
    const QStringList avant = textes_champs();
    Extended composantes_avant[6];
    for (int i = 0; i < 6; ++i)
        composantes_avant[i] = *variable_saisie(TGrandeur(grX + i));
    aller_page(2);
    const QImage image_avant = f()->Image2->image().copy();
    cliquer_image(200, 300);
    // The norms and angles emptied, their values 0; the components as they
    // were, their values too; no frame, no message, the picker open.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(*variable_saisie(TGrandeur(grX + i)), composantes_avant[i]) << i;
    for (TGrandeur g : {grNormeR, grTetaR, grPhiR, grNormeM, grTetaM, grPhiM})
        EXPECT_EQ(*variable_saisie(g), 0.0L) << g;
    EXPECT_EQ(textes_champs(), (avant.mid(0, 6) << "" << "" << "" << "" << "" << ""));
    EXPECT_EQ(f()->Image2->image(), image_avant);
    EXPECT_TRUE(f()->Panel5->isVisible());
    EXPECT_FALSE(choix_fait);
    EXPECT_TRUE(textes().isEmpty());
}

TEST_F(Clics, LAngleEcritSertALaNormeTapeeEnsuite)
{
    // The point contact along z writes phi 90 with Y = 0: a norm typed then
    // is the contact force along z, not along y.
    saisir_action_avant();
    ouvrir_selecteur();
    cliquer_image(300, 100);
    saisir(f()->OMRT, QStringLiteral("100"));
    EXPECT_EQ(tx(f()->RXT), QStringLiteral("0"));
    EXPECT_EQ(tx(f()->RYT), QStringLiteral("0"));
    EXPECT_EQ(tx(f()->Rzt), QStringLiteral("100"));
    EXPECT_EQ(tx(f()->phiRt), QStringLiteral("90"));
    EXPECT_TRUE(textes().isEmpty());
}

TEST_F(Clics, UnAppuiInterrompuParEchapNeComptePasEnsuite)
{
    // A hit pressed, then Esc before the release: the hidden picture never
    // gets that release. The next press misses, and its release must not
    // close the picker as if it had hit.
    saisir_action_avant();
    aller_page(2);
    appuyer(50, 100);
    echap();
    ASSERT_FALSE(f()->Panel5->isVisible());
    ouvrir_selecteur();
    cliquer_image(200, 300);
    EXPECT_TRUE(f()->Panel5->isVisible());
    EXPECT_TRUE(textes().isEmpty());

    // On the friction page such a miss gets its message and leaves the picker open.
    page_suivante();
    taper(f()->alpha, QStringLiteral("20"));
    appuyer(100, 80);
    echap();
    ASSERT_FALSE(f()->Panel5->isVisible());
    saisir(f()->OMRT, QStringLiteral("100"));
    ouvrir_selecteur();
    taper(f()->alpha, QStringLiteral("20"));
    cliquer_image(90, 100);
    EXPECT_EQ(textes(), QStringList{QStringLiteral("Saisie incorrecte ;  reprendre")});
    EXPECT_TRUE(f()->Panel5->isVisible());
}

// A press that hits nothing, on a joint page or on the friction page: the
// components keep their texts, and the values behind them, so the action
// validated then is the one its fields show. Typed before: R 7, teta 20,
// phi 30, so X = 7·sin 30·sin 20 = 1,19707, Y = 7·cos 30 = 6,06218,
// Z = 7·sin 30·cos 20 = 3,28892; the moment 5, 40, 50: L = 5·sin 50·sin 40
// = 2,46202, M = 5·cos 50 = 3,21394, N = 5·sin 50·cos 40 = 2,93412.
TEST_F(Clics, UnAppuiManqueGardeLesComposantesQuIlLaisse)
{
    const long double d = 3.14159265358979323846L / 180;
    const long double attendu[6] = {7 * std::sin(30 * d) * std::sin(20 * d), 7 * std::cos(30 * d),
                                    7 * std::sin(30 * d) * std::cos(20 * d), 5 * std::sin(50 * d) * std::sin(40 * d),
                                    5 * std::cos(50 * d), 5 * std::sin(50 * d) * std::cos(40 * d)};
    for (int page : {2, 3}) {
        SCOPED_TRACE(page);
        saisir(f()->dequoi, QStringLiteral("sol"));
        saisir(f()->surquoi, QStringLiteral("poutre"));
        saisir(f()->Xpt, QStringLiteral("10"));
        saisir(f()->Ypt, QStringLiteral("0"));
        saisir(f()->Zpt, QString::number(page));
        saisir_action_avant();
        const QStringList avant = textes_champs().mid(0, 6);
        aller_page(page);
        if (page == 3)
            taper(f()->alpha, QStringLiteral("20"));
        scenario.vider();
        // The lower half of page 2 is empty; the lower right of the friction
        // page holds its instructions.
        cliquer_image(650, 300);
        EXPECT_FALSE(choix_fait);
        echap();
        ASSERT_FALSE(f()->Panel5->isVisible());
        EXPECT_EQ(textes_champs().mid(0, 3), avant.mid(0, 3));
        // The norms and angles that the press emptied are worked out again.
        scenario.repondre(dialogues::TReponse::non);
        valider();
        ASSERT_FALSE(f()->isVisible()) << textes().join(" | ").toStdString();
        const int k = nb_actions;
        for (int i = 0; i < 6; ++i) {
            const TGrandeur g = TGrandeur(grX + i);
            if (page == 2 || i < 3) {
                EXPECT_NEAR(double(valeurs_action[k][g]), double(attendu[i]), 1e-9) << g;
            }
            // The texts name the values stored.
            Extended v = 0;
            ASSERT_TRUE(lire_nombre(textes_action[k][g], v)) << g;
            EXPECT_NEAR(double(v), double(valeurs_action[k][g]), 0.006) << g;
        }
        ouvrir_nouvelle_action();
    }
}

// ---- the friction page ----

struct Frottement : Clics {
    void SetUp() override
    {
        Clics::SetUp();
        saisir(f()->localisation, QStringLiteral("a"));
        saisir(f()->pointr, QStringLiteral("a"));
        aller_page(3);
        scenario.vider();
    }
    void angle(const char *a) { simulation::taper(f()->alpha, QString::fromLatin1(a)); }
    void norme_quittee(const char *n) { saisir(f()->OMRT, QString::fromLatin1(n)); }
    void composantes(const char *x, const char *y, const char *z)
    {
        EXPECT_EQ(tx(f()->RXT), QString::fromUtf8(x));
        EXPECT_EQ(tx(f()->RYT), QString::fromUtf8(y));
        EXPECT_EQ(tx(f()->Rzt), QString::fromUtf8(z));
    }
    void angles(const char *teta, const char *phi)
    {
        EXPECT_EQ(tx(f()->tetaRt), QString::fromUtf8(teta));
        EXPECT_EQ(tx(f()->phiRt), QString::fromUtf8(phi));
    }
    // A press in each zone, the picker opened again after each hit, without
    // a norm: the angles written.
    struct AngleDeZone {
        QPoint p;
        const char *teta, *phi;
    };
    template <std::size_t n> void angles_des_zones(const char *alpha, const AngleDeZone (&cas)[n])
    {
        for (const AngleDeZone &c : cas) {
            if (!f()->Panel5->isVisible())
                ouvrir_selecteur();
            angle(alpha);
            cliquer_image(c.p.x(), c.p.y());
            EXPECT_EQ(tx(f()->tetaRt), QString::fromLatin1(c.teta)) << c.p.x() << "," << c.p.y();
            EXPECT_EQ(tx(f()->phiRt), QString::fromLatin1(c.phi)) << c.p.x() << "," << c.p.y();
        }
    }
    void moment_nul()
    {
        for (TEdit *e : {f()->Mxt, f()->Myt, f()->Mzt, f()->OMMt, f()->tetamt, f()->phimt}) {
            EXPECT_EQ(tx(e), QStringLiteral("0")) << e->objectName().toStdString();
            EXPECT_EQ(e->couleur_police(), clBlue);
        }
    }
};

TEST_F(Frottement, ZoneDeDirectionAvecUneNorme)
{
    // 30 degrees from -z towards +y: teta 180, phi 90 - 30 = 60;
    // X = 0, Y = 100 cos 60 = 50, Z = -100 sin 60 = -86,60.
    angle("30");
    norme_quittee("100");
    appuyer(600, 80);
    composantes("0", "50", "-86,6");
    angles("180", "60");
    moment_nul();
    EXPECT_NEAR(double(saisie_Z), -86.6025403784, 1e-9);
    EXPECT_EQ(saisie_tetaR, 180.0L);
    EXPECT_EQ(saisie_phiR, 60.0L);
    relacher(600, 80);
    EXPECT_FALSE(f()->Panel5->isVisible());
    EXPECT_TRUE(textes().isEmpty());
}

TEST_F(Frottement, AngleNulSurLAxeDuCone)
{
    angle("0");
    norme_quittee("100");
    cliquer_image(600, 80);
    composantes("0", "0", "-100");
    angles("180", "90");
}

TEST_F(Frottement, NormeTapeeSansQuitterLeChamp)
{
    // The norm still in its field is taken in first. Zone 4, 30 degrees from
    // -y towards +x: teta 90, phi 150; X = 100 sin 150 = 50, Y = 100 cos 150.
    angle("30");
    taper(f()->OMRT, QStringLiteral("100"));
    ASSERT_EQ(f()->controle_actif(), f()->OMRT);
    appuyer(100, 130);
    composantes("50", "-86,6", "0");
    angles("90", "150");
    EXPECT_EQ(saisie_normeR, 100.0L);
    // Its frame, one pixel inside the quarter (90, 110)-(110, 160).
    EXPECT_GT(compte(91, 159, 109, 159, clBlue), 6);
    EXPECT_GT(compte(109, 111, 109, 159, clBlue), 20);
    relacher(100, 130);
    EXPECT_FALSE(f()->Panel5->isVisible());
}

TEST_F(Frottement, ZoneDuPlanSansNorme)
{
    // No norm: the two components of the plane are unknowns, the third is 0.
    angle("20");
    appuyer(100, 80);
    composantes("XA", "YA", "0");
    EXPECT_EQ(f()->RXT->couleur_police(), clRed);
    EXPECT_EQ(f()->RYT->couleur_police(), clRed);
    EXPECT_EQ(f()->Rzt->couleur_police(), clBlue);
    angles("90", "20");
    moment_nul();
    relacher(100, 80);
    EXPECT_FALSE(f()->Panel5->isVisible());
}

// Zone 1 writes the friction angle by the display rule, as the other zones
// do: "1," typed is the angle 1.
TEST_F(Frottement, ZoneUnEcritLAngleAffiche)
{
    const struct {
        const char *tape, *phi;
    } cas[] = {{"1,", "1"}, {"12,5", "12,5"}, {"7,25", "7,25"}, {"20", "20"}};
    for (const auto &c : cas) {
        if (!f()->Panel5->isVisible())
            ouvrir_selecteur();
        angle(c.tape);
        cliquer_image(100, 80);
        EXPECT_FALSE(f()->Panel5->isVisible()) << c.tape;
        angles("90", c.phi);
        Extended lu = -1;
        ASSERT_TRUE(lire_nombre(tx(f()->phiRt), lu)) << c.tape;
        EXPECT_EQ(lu, saisie_phiR) << c.tape;
    }
    // Stored as shown.
    saisir(f()->dequoi, QStringLiteral("sol"));
    saisir(f()->surquoi, QStringLiteral("bloc"));
    for (TEdit *e : {f()->Xpt, f()->Ypt, f()->Zpt})
        saisir(e, QStringLiteral("0"));
    ouvrir_selecteur();
    angle("1,");
    cliquer_image(100, 80);
    scenario.repondre(dialogues::TReponse::non);
    valider();
    ASSERT_EQ(nb_actions, 1) << textes().join(" | ").toStdString();
    EXPECT_EQ(textes_action[1][grPhiR], QStringLiteral("1"));
    EXPECT_EQ(valeurs_action[1][grPhiR], 1.0L);
}

// Esc during a press closes the picker; the release that ends the press then
// says nothing, whether the press hit or missed, on the friction page or on
// a joint page, and the next press counts on its own.
TEST_F(Frottement, UnAppuiInterrompuParEchapFinitSansMot)
{
    const struct {
        int page;
        QPoint p;
    } cas[] = {{3, {90, 100}}, {3, {100, 80}}, {3, {650, 300}}, {0, {50, 100}}, {2, {200, 300}}};
    norme_quittee("100");
    for (const auto &c : cas) {
        aller_page(c.page);
        if (c.page == 3)
            angle("20");
        appuyer(c.p.x(), c.p.y());
        echap();
        ASSERT_FALSE(f()->Panel5->isVisible());
        relacher(c.p.x(), c.p.y());
        EXPECT_TRUE(textes().isEmpty()) << c.page << " " << textes().join(" | ").toStdString();
        EXPECT_FALSE(f()->Panel5->isVisible());
        EXPECT_FALSE(choix_fait);
        if (c.page == 0) {
            // Its cell's frame is gone when the picker opens again.
            ouvrir_selecteur();
            EXPECT_EQ(bleus_du_cadre(QRect(QPoint(10, 30), QPoint(115, 187))), 0);
            echap();
        }
    }
    // The picker still works: a miss on the friction page gets its message
    // (the joint pages' presses emptied the norm).
    norme_quittee("100");
    aller_page(3);
    angle("20");
    cliquer_image(90, 100);
    EXPECT_EQ(textes(), QStringList{QStringLiteral("Saisie incorrecte ;  reprendre")});
    EXPECT_TRUE(f()->Panel5->isVisible());
}

TEST_F(Frottement, ZoneDuPlanAngleNul)
{
    // Along the cone's axis x: Y is 0 as well.
    angle("0");
    cliquer_image(250, 100);
    composantes("XA", "0", "0");
    angles("90", "90");
    EXPECT_FALSE(f()->Panel5->isVisible());
}

TEST_F(Frottement, BordDeZoneAvecUneNorme)
{
    // X = 90 lies on the border between two quarters: no direction, no action.
    angle("20");
    norme_quittee("100");
    const QString x = tx(f()->RXT);
    appuyer(90, 100);
    relacher(90, 100);
    EXPECT_EQ(textes(), QStringList{QStringLiteral("Saisie incorrecte ;  reprendre")});
    EXPECT_TRUE(f()->Panel5->isVisible());
    EXPECT_EQ(tx(f()->OMRT), QStringLiteral("100"));
    EXPECT_EQ(tx(f()->RXT), x);
    angles("", "");
    moment_nul();
    // Without a norm the same press is in the plane zone, and the picker closes.
    f()->focaliser(f()->OMRT);
    simulation::touche(f()->OMRT, Qt::Key_Delete);
    ASSERT_EQ(tx(f()->OMRT), QString());
    cliquer_image(90, 100);
    composantes("XA", "YA", "0");
    angles("", "");
    EXPECT_FALSE(f()->Panel5->isVisible());
    EXPECT_EQ(textes().size(), 1);
}

TEST_F(Frottement, SansAngleRienNeSePasse)
{
    const QStringList avant = textes_champs();
    cliquer_image(100, 80);
    EXPECT_EQ(textes_champs(), avant);
    EXPECT_TRUE(f()->Panel5->isVisible());
    EXPECT_TRUE(textes().isEmpty());
}

TEST_F(Frottement, LesAnglesDesVingtQuatreZones)
{
    // A press in each quarter with alpha 10 and no norm: teta and phi as the
    // direction at 10 degrees from the cone's axis gives them.
    const AngleDeZone cas[] = {
        {{100, 80}, "90", "10"},   {{80, 80}, "270", "350"},  {{80, 140}, "270", "190"},
        {{100, 140}, "90", "170"}, {{260, 100}, "90", "80"},  {{210, 100}, "270", "280"},
        {{210, 120}, "270", "260"}, {{260, 120}, "90", "100"}, {{450, 70}, "180", "10"},
        {{430, 90}, "0", "10"},    {{430, 140}, "0", "170"},  {{450, 120}, "180", "170"},
        {{600, 80}, "180", "80"},  {{600, 110}, "180", "100"}, {{560, 120}, "0", "80"},
        {{560, 150}, "0", "100"},  {{140, 290}, "100", "90"}, {{70, 290}, "260", "270"},
        {{50, 310}, "280", "270"}, {{110, 310}, "80", "90"},  {{260, 280}, "170", "90"},
        {{230, 280}, "190", "270"}, {{210, 320}, "350", "270"}, {{240, 320}, "10", "90"},
    };
    angles_des_zones("10", cas);
    EXPECT_TRUE(textes().isEmpty());
}

TEST_F(Frottement, AngleNulDansLesZonesParticulieres)
{
    // With alpha 0 the zones whose rule would leave the convention give the
    // cone's axis: +y, -y, +y, -z, +z.
    const AngleDeZone cas[] = {{{80, 80}, "90", "0"},   {{80, 140}, "90", "180"}, {{450, 70}, "0", "0"},
               {{230, 280}, "180", "90"}, {{210, 320}, "0", "90"}};
    angles_des_zones("0", cas);
}

} // namespace
