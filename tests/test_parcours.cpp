// Exercises worked from the welcome screen on, as a teacher prepares them and
// a student works them: every step a key, a click or a menu command, every
// dialog answered through the seam, every value worked out by hand.
#include "tests/support/test_parcours_support.h"

namespace {

// A beam on two supports under a load, in mm and N: A (0, 0, 0) a pivot with
// XA and YA unknown, B (400, 0, 0) a simple support with YB unknown, the load
// C (150, 0, 0) Y = -1000. By the moments at A: 400·YB − 150·1000 = 0, so
// YB = 375, YA = 1000 − 375 = 625, XA = 0.
TEST_F(Parcours, PoutreSurDeuxAppuis)
{
    ASSERT_TRUE(Form1->BitBtn5->isVisible());
    photographier(Form1, "accueil");
    simulation::cliquer(Form1->BitBtn5);
    ASSERT_EQ(unite_longueur, QLatin1String("mm"));
    ASSERT_EQ(unite_force, QLatin1String("N"));
    action("A", "bati", "poutre", "0", "0", "0", {"", "", "0", "0", "0", "0"});
    photographier(e(), "editeur_A");
    valider();
    nouvelle_action();
    action("B", "bati", "poutre", "400", "0", "0", {"0", "", "0", "0", "0", "0"});
    valider();
    nouvelle_action();
    action("C", "charge", "poutre", "150", "0", "0", {"0", "-1000", "0", "0", "0", "0"});
    valider();
    ASSERT_EQ(nb_actions, 3);
    EXPECT_EQ(composantes(1), QStringList({"XA", "YA", "0", "0", "0", "0"}));
    EXPECT_EQ(composantes(2), QStringList({"0", "YB", "0", "0", "0", "0"}));
    photographier(Form1, "etude");

    // The P.F.S at B, a support.
    ASSERT_TRUE(Form1->PFS->cliquer());
    ASSERT_TRUE(Form1->Panel9->isVisible());
    EXPECT_TRUE(Form1->RadioButton[1]->isChecked());
    EXPECT_EQ(Form1->RadioButton[2]->text(), QStringLiteral("B ( 400 , 0 , 0 )"));
    simulation::cliquer(Form1->RadioButton[2]);
    photographier(Form1, "choix_point");
    simulation::cliquer(Form1->BitBtn2);
    EXPECT_EQ(Form1->Label33->text(), QStringLiteral("Le système d'équations correspondant à l'application du "
                                                     "principe fondamental au point B ( 400 , 0 , 0 ) est le suivant :"));
    EXPECT_EQ(lignes(), QStringList({"XA = 0", "YA + YB-1000 = 0", " -400YA +250000 = 0"}));
    photographier(Form1, "pfs");

    // The report printed to PDF, with the equations at B.
    ASSERT_TRUE(Form1->Imprimer1->cliquer());
    ASSERT_TRUE(Form1->Panel6->isVisible());
    EXPECT_TRUE(Form1->CheckBox[4]->isVisible());
    simulation::taper(Form1->Edit1, QStringLiteral("Dupont"));
    simulation::entree();
    simulation::taper(QStringLiteral("TS1"));
    simulation::entree();
    simulation::taper(QStringLiteral("3"));
    simulation::entree();
    simulation::taper(QStringLiteral("la poutre"));
    photographier(Form1, "impression");
    const QString pdf = QDir(dossier_de_test()).filePath(QStringLiteral("poutre.pdf"));
    {
        imprimante::TSortieImpression sortie(pdf);
        scenario.resultat_dialogue(QDialog::Accepted);
        simulation::cliquer(Form1->Button4);
        EXPECT_EQ(sortie.documents_finis, 1);
    }
    EXPECT_FALSE(Form1->Panel6->isVisible());
    const QString texte = pdf_en_texte(pdf);
    pdf_en_images(pdf, QDir(dossier_de_test()).filePath(QStringLiteral("PoutreSurDeuxAppuis_rapport")));
    for (const char *attendu : {"DUPONT", "TS1", "la poutre", "au point B ( 400 , 0 , 0 )", "-1000",
                                "le mm pour les distances", "le N pour les composantes"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu << "\n" << texte.toStdString();

    surface.traces.clear();
    scenario.vider();
    ASSERT_TRUE(Form1->Rsolution1->cliquer());
    EXPECT_TRUE(scenario.textes().isEmpty()) << scenario.textes().join(" | ").toStdString();
    EXPECT_EQ(composantes(1), QStringList({"0", "625", "0", "0", "0", "0"}));
    EXPECT_EQ(composantes(2), QStringList({"0", "375", "0", "0", "0", "0"}));
    EXPECT_EQ(valeurs_action[1][grY], 625);
    EXPECT_EQ(valeurs_action[2][grY], 375);
    photographier(Form1, "resolution");

    // The 3-D view in its four modes, each picture on the clipboard.
    ASSERT_TRUE(Form1->Visualiser1->cliquer());
    ASSERT_TRUE(Form1->Panel10->isVisible());
    QStringList legendes;
    for (int m = 0; m < 4; ++m) {
        photographier(Form1, "vue");
        legendes << Form1->Label48->text();
        EXPECT_EQ(QApplication::clipboard()->image(), Form1->Image2->image().convertToFormat(
                                                          QApplication::clipboard()->image().format()));
        simulation::cliquer(Form1->Image2, QPoint(580, 20));
    }
    // The print left the view on the resultants, under the caption it had.
    EXPECT_EQ(legendes, QStringList({"Points de réduction des actions", "Composantes de moments",
                                     "Ensemble des données", "Points de réduction"}));

    // Saved under the name proposed, the program reset, the study opened again.
    scenario.vider();
    ASSERT_TRUE(Form1->Enregistrer1->cliquer());
    ASSERT_TRUE(Form1->panel2->isVisible());
    simulation::entree();
    simulation::cliquer(Form1->Button1);
    const QString fichier = QDir(dossier_de_test()).filePath(QStringLiteral("essai.dat"));
    ASSERT_TRUE(QFile::exists(fichier));
    ASSERT_TRUE(Form1->Nouveau1->cliquer());
    EXPECT_EQ(nb_actions, 0);
    photographier(Form1, "nouveau");
    // The units offered again, validated as they are.
    ASSERT_TRUE(Form1->Panel8->isVisible());
    simulation::cliquer(Form1->BitBtn1);
    scenario.choisir_fichier(fichier);
    ASSERT_TRUE(Form1->Ouvrir1->cliquer());
    ASSERT_EQ(nb_actions, 3);
    EXPECT_EQ(composantes(1), QStringList({"0", "625", "0", "0", "0", "0"}));
    EXPECT_EQ(composantes(2), QStringList({"0", "375", "0", "0", "0", "0"}));
    EXPECT_EQ(textes_action[3][grx], QLatin1String("150"));
    EXPECT_EQ(nom_fichier_etude, fichier);
    photographier(Form1, "rouverte");
    EXPECT_EQ(scenario.demandes().size(), 1) << scenario.textes().join(" | ").toStdString();
}

// A shaft along x on a ball joint at A (0, 0, 0) and a linear annular joint
// of axis x at B (200, 0, 0), both from the picker; a spur gear at
// C (100, 0, 50), its tangential force T = 100 on y from the gear panel
// (radial force −T·tan 20° = −36,397 on z); the motor's torque LD unknown at
// D (300, 0, 0). By hand, moments at A: about z 200·YB + 100·100 = 0, so
// YB = −50 and YA = −50; about y −200·ZB − 100·(−36,397) = 0, so
// ZB = 18,1985 and ZA = 36,397 − 18,1985 = 18,1985; about x
// LD − 50·100 = 0, so LD = 5000; XA = 0.
TEST_F(Parcours, ArbreSurDeuxPaliersAvecEngrenage)
{
    simulation::cliquer(Form1->BitBtn5);
    // A: the ball joint, the lower left of the picker's first page.
    action("A", "bati", "arbre", "0", "0", "0", {"", "", "", "", "", ""});
    simulation::cliquer(e()->Image1, QPoint(300, 500), Qt::RightButton);
    ASSERT_TRUE(e()->Panel5->isVisible());
    photographier(e(), "selecteur_page0");
    simulation::appuyer(e()->Image2, QPoint(125, 280));
    simulation::relacher(e()->Image2, QPoint(125, 280));
    EXPECT_FALSE(e()->Panel5->isVisible());
    EXPECT_EQ(e()->RXT->text(), QLatin1String("XA"));
    EXPECT_EQ(e()->RYT->text(), QLatin1String("YA"));
    EXPECT_EQ(e()->Rzt->text(), QLatin1String("ZA"));
    EXPECT_EQ(e()->Mxt->text(), QLatin1String("0"));
    photographier(e(), "rotule");
    valider();

    // B: the linear annular joint of axis x, first cell of the second page.
    nouvelle_action();
    action("B", "bati", "arbre", "200", "0", "0", {"", "", "", "", "", ""});
    simulation::cliquer(e()->Image1, QPoint(300, 500), Qt::RightButton);
    ASSERT_TRUE(e()->Panel5->isVisible());
    simulation::cliquer(e()->Button1);
    photographier(e(), "selecteur_page1");
    simulation::appuyer(e()->Image2, QPoint(50, 110));
    simulation::relacher(e()->Image2, QPoint(50, 110));
    EXPECT_EQ(e()->RXT->text(), QLatin1String("0"));
    EXPECT_EQ(e()->RYT->text(), QLatin1String("YB"));
    EXPECT_EQ(e()->Rzt->text(), QLatin1String("ZB"));
    valider();

    // C: the spur gear, T typed and left, the right picture of marker 1.
    nouvelle_action();
    action("C", "pignon", "arbre", "100", "0", "50", {"", "", "", "", "", ""});
    simulation::cliquer(e()->image_engrenage(5));
    ASSERT_TRUE(e()->panel6->isVisible());
    saisir(e()->CT, QStringLiteral("100"));
    simulation::survoler(e()->Panel7);
    ASSERT_TRUE(e()->image_engrenage(8)->isVisible());
    photographier(e(), "engrenage");
    simulation::cliquer(e()->image_engrenage(8));
    EXPECT_FALSE(e()->panel6->isVisible());
    EXPECT_EQ(e()->RXT->text(), QLatin1String("0"));
    EXPECT_EQ(e()->RYT->text(), QLatin1String("100"));
    EXPECT_EQ(e()->Rzt->text(), QLatin1String("-36,4"));
    EXPECT_EQ(e()->Mxt->text(), QLatin1String("0"));
    photographier(e(), "engrenage_rempli");
    valider();

    // D: the motor's torque.
    nouvelle_action();
    action("D", "moteur", "arbre", "300", "0", "0", {"0", "0", "0", "", "0", "0"});
    valider();
    ASSERT_EQ(nb_actions, 4);
    EXPECT_EQ(composantes(1), QStringList({"XA", "YA", "ZA", "0", "0", "0"}));
    EXPECT_EQ(composantes(2), QStringList({"0", "YB", "ZB", "0", "0", "0"}));
    EXPECT_EQ(composantes(3), QStringList({"0", "100", "-36,4", "0", "0", "0"}));
    EXPECT_EQ(composantes(4), QStringList({"0", "0", "0", "LD", "0", "0"}));
    photographier(Form1, "etude");

    ASSERT_TRUE(Form1->Rsolution1->cliquer());
    photographier(Form1, "resolution");
    EXPECT_TRUE(scenario.textes().isEmpty()) << scenario.textes().join(" | ").toStdString();
    EXPECT_EQ(composantes(1), QStringList({"0", "-50", "18,2", "0", "0", "0"}));
    EXPECT_EQ(composantes(2), QStringList({"0", "-50", "18,2", "0", "0", "0"}));
    EXPECT_EQ(composantes(4), QStringList({"0", "0", "0", "5000", "0", "0"}));
    const long double r = 100 * std::tan(20.0L * 3.14159265358979323846L / 180);
    EXPECT_NEAR(double(valeurs_action[3][grZ]), double(-r), 1e-9);
    EXPECT_NEAR(double(valeurs_action[1][grZ]), double(r / 2), 1e-9);
    EXPECT_NEAR(double(valeurs_action[2][grZ]), double(r / 2), 1e-9);
    EXPECT_NEAR(double(valeurs_action[1][grY]), -50, 1e-9);
    EXPECT_NEAR(double(valeurs_action[4][grL]), 5000, 1e-9);
}

// The same shaft with a helical gear of right hand, helix angle 20°, whose
// tangential force is not known: the gear panel gives its direction only
// (case C), and the motor's torque LD = −5000 is known. At C (100, 0, 50) on
// marker 1 the force is λ·(−tan 20°, −1, −tan 20°/cos 20°)·100. By hand,
// moments at A: about x −50·YC − 5000 = 0, YC = −100 (T = 100), so
// XC = −36,397 and ZC = −38,7327; about z 200·YB + 100·YC = 0, YB = 50,
// YA = 50; about y −200·ZB + 50·XC − 100·ZC = 0, ZB = 10,2671,
// ZA = 28,4656; XA = 36,397.
TEST_F(Parcours, ArbreAvecEngrenageHelicoidalDEffortInconnu)
{
    simulation::cliquer(Form1->BitBtn5);
    action("A", "bati", "arbre", "0", "0", "0", {"", "", "", "0", "0", "0"});
    valider();
    nouvelle_action();
    action("B", "bati", "arbre", "200", "0", "0", {"0", "", "", "0", "0", "0"});
    valider();
    nouvelle_action();
    action("C", "roue", "arbre", "100", "0", "50", {"", "", "", "", "", ""});
    simulation::cliquer(e()->image_engrenage(15));
    ASSERT_TRUE(e()->beta->isVisible());
    saisir(e()->beta, QStringLiteral("20"));
    simulation::survoler(e()->Panel7);
    simulation::cliquer(e()->image_engrenage(19));
    EXPECT_EQ(e()->RXT->text(), QLatin1String("XC"));
    EXPECT_EQ(e()->RYT->text(), QLatin1String("YC"));
    EXPECT_EQ(e()->Rzt->text(), QLatin1String("ZC"));
    photographier(e(), "helicoidal");
    valider();
    nouvelle_action();
    action("D", "moteur", "arbre", "300", "0", "0", {"0", "0", "0", "-5000", "0", "0"});
    valider();
    ASSERT_TRUE(Form1->PFS->cliquer());
    simulation::cliquer(Form1->BitBtn2);
    photographier(Form1, "pfs");
    scenario.vider();
    scenario.accepter_messages(true);
    ASSERT_TRUE(Form1->Rsolution1->cliquer());
    photographier(Form1, "resolution");
    EXPECT_TRUE(scenario.textes().isEmpty()) << scenario.textes().join(" | ").toStdString();
    EXPECT_EQ(composantes(1), QStringList({"36,4", "50", "28,47", "0", "0", "0"}));
    EXPECT_EQ(composantes(2), QStringList({"0", "50", "10,27", "0", "0", "0"}));
    EXPECT_EQ(composantes(3), QStringList({"-36,4", "-100", "-38,73", "0", "0", "0"}));
    const long double t = std::tan(20.0L * 3.14159265358979323846L / 180);
    EXPECT_NEAR(double(valeurs_action[3][grX]), double(-100 * t), 1e-9);
    EXPECT_NEAR(double(valeurs_action[3][grZ]), double(-100 * t / std::cos(20.0L * 3.14159265358979323846L / 180)),
                1e-9);
    EXPECT_NEAR(double(valeurs_action[1][grX]), double(100 * t), 1e-9);
    textes_fideles(1);
    fichier_fidele(QStringLiteral("memo"));
}

// A ladder of 500 mm from its foot A (300, 0, 0) on the floor to its top
// B (0, 400, 0) against a smooth wall (XB unknown); its weight 200 N at
// G (150, 200, 0); a person's load YC unknown at C (60, 320, 0), four fifths
// up, that brings the foot to sliding with f = 0,5: the action at A on the
// edge of its cone, +y leaning towards −x, so XA = −0,5·YA. By hand, moments
// at A about z: 30000 + 240·(−YC) − 400·XB = 0, with XB = −XA = 0,5·YA and
// YA = 200 − YC: YC = −250, YA = 450, XA = −225, XB = 225.
TEST_F(Parcours, EchelleContreUnMurAvecFrottement)
{
    simulation::cliquer(Form1->BitBtn5);
    action("A", "sol", "echelle", "300", "0", "0", {"", "", "", "", "", ""});
    simulation::cliquer(e()->Image1, QPoint(300, 500), Qt::RightButton);
    ASSERT_TRUE(e()->Panel5->isVisible());
    while (page_modele != 3)
        simulation::cliquer(e()->Button1);
    simulation::cliquer(e()->coef);
    simulation::taper(e()->coef, QStringLiteral("0,5"));
    EXPECT_EQ(e()->alpha->text(), QLatin1String("26,57"));
    simulation::entree();
    photographier(e(), "frottement");
    simulation::appuyer(e()->Image2, QPoint(80, 80));
    simulation::relacher(e()->Image2, QPoint(80, 80));
    EXPECT_FALSE(e()->Panel5->isVisible()) << scenario.textes().join(" | ").toStdString();
    EXPECT_EQ(e()->RXT->text(), QLatin1String("XA"));
    EXPECT_EQ(e()->RYT->text(), QLatin1String("YA"));
    EXPECT_EQ(e()->Rzt->text(), QLatin1String("0"));
    EXPECT_EQ(e()->tetaRt->text(), QLatin1String("270"));
    EXPECT_EQ(e()->phiRt->text(), QLatin1String("333,43"));
    photographier(e(), "frottement_rempli");
    valider();
    nouvelle_action();
    action("B", "mur", "echelle", "0", "400", "0", {"", "0", "0", "0", "0", "0"});
    valider();
    nouvelle_action();
    action("G", "pesanteur", "echelle", "150", "200", "0", {"0", "-200", "0", "0", "0", "0"});
    valider();
    nouvelle_action();
    action("C", "personne", "echelle", "60", "320", "0", {"0", "", "0", "0", "0", "0"});
    valider();
    ASSERT_EQ(nb_actions, 4);
    EXPECT_EQ(composantes(1), QStringList({"XA", "YA", "0", "0", "0", "0"}));
    EXPECT_EQ(textes_action[1][grTetaR], QLatin1String("270"));
    photographier(Form1, "etude");
    ASSERT_TRUE(Form1->Visualiser1->cliquer());
    simulation::cliquer(Form1->Image2, QPoint(580, 20));
    photographier(Form1, "vue");

    ASSERT_TRUE(Form1->PFS->cliquer());
    simulation::cliquer(Form1->BitBtn2);
    photographier(Form1, "pfs");
    ASSERT_TRUE(Form1->Imprimer1->cliquer());
    const QString pdf = QDir(dossier_de_test()).filePath(QStringLiteral("echelle.pdf"));
    {
        imprimante::TSortieImpression sortie(pdf);
        scenario.resultat_dialogue(QDialog::Accepted);
        simulation::cliquer(Form1->Button4);
    }
    pdf_en_images(pdf, QDir(dossier_de_test()).filePath(QStringLiteral("Echelle_rapport")));
    surface.traces.clear();
    scenario.vider();
    ASSERT_TRUE(Form1->Rsolution1->cliquer());
    photographier(Form1, "resolution");
    EXPECT_TRUE(scenario.textes().isEmpty()) << scenario.textes().join(" | ").toStdString();
    EXPECT_EQ(composantes(1), QStringList({"-225", "450", "0", "0", "0", "0"}));
    EXPECT_EQ(composantes(2), QStringList({"225", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(composantes(4), QStringList({"0", "-250", "0", "0", "0", "0"}));
    EXPECT_NEAR(double(valeurs_action[4][grY]), -250, 1e-6);
    EXPECT_NEAR(double(valeurs_action[1][grX]), -225, 1e-6);
}

// A beam in mm and N: A (0, 0, 0) XA, YA unknown; B (400, 0, 0) YB unknown;
// C (150, 0, 0) Y −1000; D (250, 0, 0) Y −500 with a couple N 20000. The
// lengths then in cm and the forces in daN while the view is shown, the
// precision "0.001" chosen in the editor, C and D regrouped at C, the new
// action moved to E (20, 0, 0), the report printed, the study solved. By hand
// in daN and cm: the regroup at C is Y −150, N 200 + 10·(−50) = −300; at E
// N = −300 + (15 − 20)·(−150) = 450; moments at A: 40·YB − 20·150 + 450 = 0,
// YB = 63,75 and YA = 150 − 63,75 = 86,25.
TEST_F(Parcours, ChangementsDUnitesEnCoursDEtude)
{
    simulation::cliquer(Form1->BitBtn5);
    poutre_ABC("bati");
    nouvelle_action();
    action("D", "moteur", "poutre", "250", "0", "0", {"0", "-500", "0", "0", "0", "20000"});
    valider();
    ASSERT_EQ(nb_actions, 4);
    textes_fideles(1);

    ASSERT_TRUE(Form1->Visualiser1->cliquer());
    ASSERT_TRUE(Form1->distancesur10->cliquer());
    ASSERT_TRUE(Form1->Panel8->isVisible());
    photographier(Form1, "echelle_longueurs");
    simulation::cliquer(Form1->BitBtn1);
    EXPECT_EQ(unite_longueur, QLatin1String("cm"));
    EXPECT_TRUE(Form1->Panel10->isVisible());
    photographier(Form1, "vue_en_cm");
    ASSERT_TRUE(Form1->forcesur10->cliquer());
    simulation::cliquer(Form1->BitBtn1);
    EXPECT_EQ(unite_force, QLatin1String("daN"));
    EXPECT_EQ(textes_action[2][grx], QLatin1String("40"));
    EXPECT_EQ(textes_action[3][grY], QLatin1String("-100"));
    EXPECT_EQ(textes_action[4][grN], QLatin1String("200"));
    textes_fideles(1);
    fichier_fidele(QStringLiteral("memo"));
    photographier(Form1, "vue_en_daN");

    // The precision from the editor, opened on D by its symbol, then left.
    simulation::cliquer(Form1->symboles_composantes[4]);
    ASSERT_TRUE(e()->isVisible());
    EXPECT_EQ(e()->Label43->text(), QStringLiteral("en cm"));
    ASSERT_TRUE(e()->ch13->cliquer());
    EXPECT_EQ(precision_affichage, 2);
    EXPECT_TRUE(Form1->ch3->checked());
    photographier(e(), "editeur_precision");
    scenario.repondre(TReponse::abandonner);
    simulation::echap(e()->Xpt);
    ASSERT_FALSE(e()->isVisible());
    textes_fideles(2);
    fichier_fidele(QStringLiteral("memo"));

    // C and D regrouped at C.
    scenario.vider();
    ASSERT_TRUE(Form1->Regrouper1->cliquer());
    ASSERT_TRUE(Form1->Panel9->isVisible());
    photographier(Form1, "regroupement_actions");
    for (int i = 1; i <= 3; ++i) {
        const QString t = Form1->Box[i]->text();
        if (t.startsWith(QLatin1String("C ")) || t.startsWith(QLatin1String("D ")) || t == QLatin1String("Ensemble des actions"))
            simulation::cliquer(Form1->Box[i]);
    }
    simulation::cliquer(Form1->BitBtn2);
    ASSERT_EQ(Form1->Label47->text(), QStringLiteral("En quel point ?"));
    simulation::cliquer(Form1->RadioButton[3]);
    photographier(Form1, "regroupement_point");
    scenario.repondre(TReponse::non);
    simulation::cliquer(Form1->BitBtn2);
    ASSERT_EQ(nb_actions, 3);
    EXPECT_EQ(composantes(3), QStringList({"0", "-150", "0", "0", "0", "-300"}));
    EXPECT_EQ(textes_action[3][grx], QLatin1String("15"));
    textes_fideles(2);
    photographier(Form1, "regroupe");

    // The new action moved to E (20, 0, 0).
    simulation::cliquer(Form1->symboles_composantes[3], QPoint(-1, -1), Qt::RightButton);
    ASSERT_TRUE(Form1->Panel4->isVisible());
    simulation::taper(QStringLiteral("E"));
    simulation::entree();
    simulation::taper(QStringLiteral("20"));
    simulation::entree();
    simulation::taper(QStringLiteral("0"));
    simulation::entree();
    simulation::taper(QStringLiteral("0"));
    simulation::entree();
    photographier(Form1, "changement_point");
    ASSERT_TRUE(Form1->Button2->isVisible());
    simulation::cliquer(Form1->Button2);
    EXPECT_EQ(lettre_point_reduction[3], QLatin1String("E"));
    EXPECT_EQ(composantes(3), QStringList({"0", "-150", "0", "0", "0", "450"}));
    textes_fideles(2);
    fichier_fidele(QStringLiteral("memo"));

    // The report, in the units of the study.
    ASSERT_TRUE(Form1->Imprimer1->cliquer());
    const QString pdf = QDir(dossier_de_test()).filePath(QStringLiteral("unites.pdf"));
    {
        imprimante::TSortieImpression sortie(pdf);
        scenario.resultat_dialogue(QDialog::Accepted);
        simulation::cliquer(Form1->Button4);
    }
    const QString texte = pdf_en_texte(pdf);
    pdf_en_images(pdf, QDir(dossier_de_test()).filePath(QStringLiteral("ChangementsDUnites_rapport")));
    for (const char *attendu : {"le cm pour les distances", "le daN pour les composantes", "le daN.cm pour",
                                "E ( 20 , 0 , 0 )", "-150", "450"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu << "\n" << texte.toStdString();

    scenario.vider();
    ASSERT_TRUE(Form1->Rsolution1->cliquer());
    photographier(Form1, "resolution");
    EXPECT_TRUE(scenario.textes().isEmpty()) << scenario.textes().join(" | ").toStdString();
    EXPECT_EQ(composantes(1), QStringList({"0", "86,25", "0", "0", "0", "0"}));
    EXPECT_EQ(composantes(2), QStringList({"0", "63,75", "0", "0", "0", "0"}));
    textes_fideles(2);
    fichier_fidele(QStringLiteral("memo"));
}

class ParcoursFichiers : public Parcours {
protected:
    void poutre()
    {
        simulation::cliquer(Form1->BitBtn5);
        poutre_ABC("bâti");
    }
    struct Etat {
        int nb;
        std::array<TTextesAction, nb_emplacements> textes;
        std::array<TValeursAction, nb_emplacements> valeurs;
        QByteArray memo;
        bool operator==(const Etat &) const = default;
    };
    static Etat etat()
    {
        QFile m(QStringLiteral("memo"));
        m.open(QIODevice::ReadOnly);
        return {nb_actions, textes_action, valeurs_action, m.readAll()};
    }
    // The study shown as after a redisplay: every mode left, the menus of a
    // study of three actions enabled.
    void etude_au_repos()
    {
        EXPECT_FALSE(mode_pfs || mode_autre_point || mode_regroupement_actions || mode_regroupement_point
                     || mode_changement_point);
        for (TElementMenu *m : {Form1->Fichier1, Form1->Ajouter1, Form1->NouvelleEtude1, Form1->Changer1,
                                Form1->PFS, Form1->Rsolution1, Form1->Modifieruneaction1, Form1->Visualiser1,
                                Form1->Imprimer1})
            EXPECT_TRUE(m->enabled()) << m->objectName().toStdString();
        for (QWidget *w : std::initializer_list<QWidget *>{Form1->Panel3, Form1->Panel4, Form1->Panel9,
                                                           Form1->Panel6, Form1->panel2, Form1->Panel8,
                                                           Form1->BitBtn3, Form1->nouveau_point2})
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        for (int k = 1; k <= nb_actions; ++k)
            EXPECT_TRUE(Form1->symboles_composantes[k]->isVisible()) << k;
    }
};

// Saved through the dialog into a folder whose path holds accents and
// blanks, the program closed on it, the study opened again from there; then
// a damaged copy of it refused with the study left as it was.
TEST_F(ParcoursFichiers, DossierAccentueEtFichierEndommage)
{
    poutre();
    const QString dossier = QDir(dossier_de_test()).filePath(QStringLiteral("Exercices de mécanique/Séance n°3 – statique"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    const QString fichier = QDir(dossier).filePath(QStringLiteral("poutre équilibrée.dat"));
    scenario.choisir_fichier(fichier);
    ASSERT_TRUE(Form1->Enregistrersous1->cliquer());
    ASSERT_TRUE(QFile::exists(fichier));
    EXPECT_EQ(nom_fichier_etude, fichier);
    const Etat avant = etat();

    ASSERT_TRUE(Form1->Fermer1->cliquer());
    EXPECT_EQ(nb_actions, 0);
    scenario.choisir_fichier(fichier);
    ASSERT_TRUE(Form1->Ouvrir1->cliquer());
    EXPECT_EQ(nom_fichier_etude, fichier);
    ASSERT_EQ(nb_actions, 3);
    EXPECT_EQ(nom_dequoi[1], QStringLiteral("bâti"));
    EXPECT_EQ(composantes(1), QStringList({"XA", "YA", "0", "0", "0", "0"}));
    EXPECT_TRUE(etat() == avant);
    // "&Enregistrer" proposes the file's own name, and writes it again there.
    ASSERT_TRUE(Form1->Enregistrer1->cliquer());
    EXPECT_EQ(Form1->nomdufichier->text(), fichier);
    simulation::entree();
    simulation::cliquer(Form1->Button1);
    EXPECT_FALSE(Form1->panel2->isVisible());
    EXPECT_EQ(QDir(dossier).entryList(QDir::Files), QStringList({"poutre équilibrée.dat"}));
    fichier_fidele(fichier);

    // A copy cut short by a transfer.
    const QString abime = QDir(dossier).filePath(QStringLiteral("poutre abîmée.dat"));
    QFile source(fichier);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QFile copie(abime);
    ASSERT_TRUE(copie.open(QIODevice::WriteOnly));
    copie.write(source.readAll().chopped(300));
    copie.close();
    scenario.vider();
    scenario.choisir_fichier(abime).ok();
    ASSERT_TRUE(Form1->Ouvrir1->cliquer());
    EXPECT_EQ(scenario.textes().last(), QStringLiteral("Fichier non conforme ou endommagé"));
    EXPECT_TRUE(etat() == avant);
    EXPECT_EQ(nom_fichier_etude, fichier);
    etude_au_repos();
    photographier(Form1, "apres_fichier_abime");
}

// Esc in every mode leaves that mode alone, and the study as it was.
TEST_F(ParcoursFichiers, EchapDansChaqueMode)
{
    // On the welcome screen: the question to quit, answered No.
    scenario.repondre(TReponse::non);
    simulation::echap();
    EXPECT_EQ(scenario.textes(), QStringList({"Voulez-vous quitter ?"}));
    EXPECT_TRUE(Form1->isVisible());
    poutre();
    const Etat avant = etat();
    scenario.vider();

    // The editor: Esc asks, No keeps it open; the picker and the gear panel
    // close alone.
    ASSERT_TRUE(Form1->Ajouter1->cliquer());
    scenario.repondre(TReponse::non);
    simulation::echap(e()->localisation);
    EXPECT_TRUE(e()->isVisible());
    simulation::cliquer(e()->Image1, QPoint(300, 500), Qt::RightButton);
    ASSERT_TRUE(e()->Panel5->isVisible());
    simulation::echap();
    EXPECT_FALSE(e()->Panel5->isVisible());
    simulation::cliquer(e()->image_engrenage(5));
    ASSERT_TRUE(e()->panel6->isVisible());
    simulation::cliquer(e()->CT);
    simulation::echap(e()->CT);
    EXPECT_FALSE(e()->panel6->isVisible());
    EXPECT_TRUE(e()->isVisible());
    scenario.repondre(TReponse::abandonner);
    simulation::echap(e()->localisation);
    EXPECT_FALSE(e()->isVisible());
    EXPECT_EQ(scenario.textes(), QStringList({"Abandonner la procédure sans mémoriser ?",
                                              "Abandonner la procédure sans mémoriser ?"}));
    Form1->activer();
    etude_au_repos();
    EXPECT_TRUE(etat() == avant);

    // The P.F.S choice of point, then its other point.
    ASSERT_TRUE(Form1->PFS->cliquer());
    simulation::echap(Form1->RadioButton[1]);
    etude_au_repos();
    ASSERT_TRUE(Form1->PFS->cliquer());
    simulation::cliquer(Form1->RadioButton[4]);
    ASSERT_EQ(Form1->RadioButton[4]->text(), QStringLiteral("autre point ?"));
    simulation::cliquer(Form1->BitBtn2);
    ASSERT_TRUE(Form1->Panel4->isVisible());
    simulation::taper(QStringLiteral("P"));
    simulation::entree();
    simulation::taper(QStringLiteral("12"));
    simulation::echap();
    etude_au_repos();

    // The regroup, at its choice of actions and at its choice of point.
    nouvelle_action();
    action("D", "charge", "poutre", "300", "0", "0", {"0", "-500", "0", "0", "0", "0"});
    valider();
    const Etat quatre = etat();
    ASSERT_TRUE(Form1->Regrouper1->cliquer());
    simulation::echap(Form1->Box[1]);
    etude_au_repos();
    ASSERT_TRUE(Form1->Regrouper1->cliquer());
    simulation::cliquer(Form1->BitBtn2);
    ASSERT_TRUE(mode_regroupement_point);
    simulation::echap(Form1->RadioButton[1]);
    etude_au_repos();
    EXPECT_TRUE(etat() == quatre);

    // The change of reduction point, from its letter and from a coordinate.
    simulation::cliquer(Form1->symboles_composantes[3], QPoint(-1, -1), Qt::RightButton);
    ASSERT_TRUE(mode_changement_point);
    simulation::echap();
    etude_au_repos();
    simulation::cliquer(Form1->symboles_composantes[3], QPoint(-1, -1), Qt::RightButton);
    simulation::taper(QStringLiteral("E"));
    simulation::entree();
    simulation::taper(QStringLiteral("20"));
    simulation::echap();
    etude_au_repos();
    EXPECT_TRUE(etat() == quatre);

    // The print panel, the file-name panel, the 3-D view.
    ASSERT_TRUE(Form1->Imprimer1->cliquer());
    ASSERT_TRUE(Form1->Panel6->isVisible());
    simulation::echap(Form1->Edit1);
    etude_au_repos();
    ASSERT_TRUE(Form1->Enregistrer1->cliquer());
    simulation::echap(Form1->nomdufichier);
    etude_au_repos();
    ASSERT_TRUE(Form1->Visualiser1->cliquer());
    Form1->activer();
    if (QWidget *w = QApplication::focusWidget())
        w->clearFocus();
    simulation::echap(Form1);
    EXPECT_FALSE(Form1->Panel10->isVisible());
    etude_au_repos();

    // A rescaling that waits: Esc leaves the units panel waiting.
    ASSERT_TRUE(Form1->distancesur10->cliquer());
    simulation::echap();
    EXPECT_TRUE(Form1->Panel8->isVisible());
    simulation::cliquer(Form1->BitBtn1);
    etude_au_repos();
    EXPECT_EQ(textes_action[4][grx], QLatin1String("30"));
    EXPECT_TRUE(scenario.textes().size() == 2) << scenario.textes().join(" | ").toStdString();
}

} // namespace

namespace {

// An action whose X, and so its norm, went beyond their ranges by a change
// of the force unit (5000 kN, read in N: 5000000 > 9999,9 and > 999990) raises " Changez d'unité " again when it is opened; the warnings
// move the focus from X to the norm while X still shows the previous
// action's text. The editor must still hold this action's values:
// " &Valider " at once keeps X 5000000 and its angles, not B's −252.
TEST_F(ParcoursFichiers, ActionHorsPlageRouverte)
{
    scenario.accepter_messages(true);
    simulation::cliquer(Form1->BitBtn5);
    action("A", "bâti", "poutre", "0", "0", "0", {"5", "0", "0", "0", "0", "0"});
    valider();
    // 5 N read in kN, then back in N.
    for (TElementMenu *m : {Form1->forcesur10, Form1->forcepar10}) {
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(m->cliquer());
            simulation::cliquer(Form1->BitBtn1);
        }
        if (m == Form1->forcesur10) {
            ASSERT_EQ(valeurs_action[1][grX], 0.005L);
            simulation::cliquer(Form1->symboles_composantes[1]);
            ASSERT_TRUE(e()->isVisible());
            // "0,005" cleared by Delete, "5000" typed in its place.
            simulation::cliquer(e()->RXT);
            simulation::touche(Qt::Key_Delete);
            simulation::taper(e()->RXT, QStringLiteral("5000"));
            simulation::tab();
            // The norm and angles follow the new X: stored as they are.
            scenario.repondre(TReponse::non);
            valider();
        }
    }
    ASSERT_EQ(valeurs_action[1][grX], 5000000);
    nouvelle_action();
    action("B", "bâti", "poutre", "400", "0", "0", {"-252", "0", "0", "0", "0", "0"});
    valider();
    ASSERT_EQ(nb_actions, 2);

    scenario.vider();
    simulation::cliquer(Form1->symboles_composantes[1]);
    ASSERT_TRUE(e()->isVisible());
    EXPECT_TRUE(scenario.textes().contains(QStringLiteral(" Changez d'unité ")))
        << scenario.textes().join(" | ").toStdString();
    valider();
    EXPECT_EQ(textes_action[1][grX], QStringLiteral("5000000"));
    EXPECT_EQ(valeurs_action[1][grX], 5000000);
    // (5000000, 0, 0): teta 90 from z towards x, phi 90 from y.
    EXPECT_EQ(valeurs_action[1][grTetaR], 90);
    EXPECT_EQ(valeurs_action[1][grPhiR], 90);
    EXPECT_EQ(valeurs_action[2][grX], -252);
    textes_fideles(2);
    fichier_fidele(QStringLiteral("memo"));
}

} // namespace

namespace {

// A shaft in space, in mm and N: A (0, 0, 0) XA, YA, ZA unknown; B (200, 0, 0)
// YB, ZB unknown; C (100, 50, 0) Z −300; D (150, 0, 30) Y 500; E (50, 0, 0)
// X 100 with the couple L 30000, N −5000. At O the known actions sum to
// R = (100, 500, −300) and M_O = C (50·(−300), −100·(−300), 0) + D (−30·500,
// 0, 150·500) + E (30000, 0, −5000) = (0, 30000, 70000); every transport
// below is M_P = M_O + PO ∧ R, checked action by action where said.
class Regroupements3D : public Parcours {
protected:
    void arbre()
    {
        simulation::cliquer(Form1->BitBtn5);
        action("A", "bati", "arbre", "0", "0", "0", {"", "", "", "0", "0", "0"});
        valider();
        nouvelle_action();
        action("B", "bati", "arbre", "200", "0", "0", {"0", "", "", "0", "0", "0"});
        valider();
        nouvelle_action();
        action("C", "poids", "arbre", "100", "50", "0", {"0", "0", "-300", "0", "0", "0"});
        valider();
        nouvelle_action();
        action("D", "courroie", "arbre", "150", "0", "30", {"0", "500", "0", "0", "0", "0"});
        valider();
        nouvelle_action();
        action("E", "moteur", "arbre", "50", "0", "0", {"100", "0", "0", "30000", "0", "-5000"});
        valider();
        ASSERT_EQ(nb_actions, 5);
    }
    // "Regrouper": the boxes whose captions begin with the letters given
    // checked alone ("Ensemble des actions" unchecked), or every action.
    void choisir_actions(const QString &lettres)
    {
        ASSERT_TRUE(Form1->Regrouper1->cliquer());
        ASSERT_TRUE(Form1->Panel9->isVisible());
        for (int i = 1; i <= 12; ++i) {
            TCaseACocher *b = Form1->Box[i];
            if (!b->isVisible())
                continue;
            const bool voulue = b->text() == QLatin1String("Ensemble des actions")
                                    ? lettres.isEmpty()
                                    : !lettres.isEmpty() && lettres.contains(b->text().at(0));
            if (b->isChecked() != voulue)
                simulation::cliquer(b);
        }
        simulation::cliquer(Form1->BitBtn2);
        ASSERT_TRUE(mode_regroupement_point);
    }
    // The radio button whose caption begins with the text given, then Valider.
    void choisir_point(const QString &debut)
    {
        for (int i = 1; i <= 12; ++i)
            if (Form1->RadioButton[i]->isVisible() && Form1->RadioButton[i]->text().startsWith(debut)) {
                simulation::cliquer(Form1->RadioButton[i]);
                simulation::cliquer(Form1->BitBtn2);
                return;
            }
        ADD_FAILURE() << debut.toStdString();
    }
    // The letter and the coordinates of a new point, each left with Enter.
    static void taper_point(const char *lettre, const char *x, const char *y, const char *z)
    {
        for (const char *t : {lettre, x, y, z}) {
            simulation::taper(QString::fromUtf8(t));
            simulation::entree();
        }
    }
    // Action k moved to the point typed, and validated.
    void deplacer(int k, const char *lettre, const char *x, const char *y, const char *z)
    {
        simulation::cliquer(Form1->symboles_composantes[k], QPoint(-1, -1), Qt::RightButton);
        ASSERT_TRUE(Form1->Panel4->isVisible());
        taper_point(lettre, x, y, z);
        ASSERT_TRUE(Form1->Button2->isVisible()) << scenario.textes().join(" | ").toStdString();
        photographier(Form1, "changement_point");
        simulation::cliquer(Form1->Button2);
        EXPECT_FALSE(mode_changement_point);
    }
    struct Etude {
        int nb;
        std::vector<QStringList> comps;
        std::vector<QString> points;
        bool operator==(const Etude &) const = default;
    };
    static Etude etude()
    {
        Etude r{nb_actions, {}, {}};
        for (int k = 1; k <= nb_actions; ++k) {
            r.comps.push_back(composantes(k));
            r.points.push_back(lettre_point_reduction[k] + textes_action[k][grx] + QLatin1Char(';')
                               + textes_action[k][gry] + QLatin1Char(';') + textes_action[k][grz]);
        }
        return r;
    }
};

// Every known action at a point typed in, P (10, 20, 30): M_P = (0, 30000,
// 70000) + (−10, −20, −30) ∧ (100, 500, −300) = (0 + 6000 + 15000, 30000 −
// 3000 − 3000, 70000 − 5000 + 2000) = (21000, 24000, 67000). The snapshot
// opened again gives back the five actions. C and D alone at C, restored at
// once by the question. Then C, D, E at D: M_D = M_O + (−150, 0, −30) ∧ R =
// (0 + 15000, 30000 − 3000 − 45000, 70000 − 75000) = (15000, −18000, −5000);
// by action, C (−50, 50, −30) ∧ (0, 0, −300) = (−15000, −15000, 0), E
// (−100, 0, −30) ∧ (100, 0, 0) = (0, −3000, 0) plus its couple: the same.
// Moved to G (100, 100, 100): M_G = M_D + (50, −100, −70) ∧ R = (15000 +
// 30000 + 35000, −18000 − 7000 + 15000, −5000 + 25000 + 10000) = (80000,
// −10000, 30000), and back to D gives M_D again; left at G. The P.F.S at B:
// A gives (−200, 0, 0) ∧ (XA, YA, ZA) = (0, 200·ZA, −200·YA); the new action
// M_B = M_G + (−100, 100, 100) ∧ R = (80000 − 30000 − 50000, −10000 + 10000
// − 30000, 30000 − 50000 − 10000) = (0, −30000, −30000), so ZA = 150 and
// YA = −150; then YB = −500 + 150 = −350, ZB = 300 − 150 = 150, XA = −100.
TEST_F(Regroupements3D, RegrouperDeplacerEcrireResoudreRestituer)
{
    arbre();
    const Etude initiale = etude();
    textes_fideles(2);

    // Unknown actions are not offered.
    ASSERT_TRUE(Form1->Regrouper1->cliquer());
    QStringList cases;
    for (int i = 1; i <= 12; ++i)
        if (Form1->Box[i]->isVisible())
            cases << Form1->Box[i]->text();
    EXPECT_EQ(cases, QStringList({"C poids --> arbre", "D courroie --> arbre", "E moteur --> arbre",
                                  "Ensemble des actions"}));
    photographier(Form1, "quelles_actions");
    simulation::echap(Form1->Box[1]);
    EXPECT_TRUE(etude() == initiale);

    scenario.vider();
    choisir_actions(QString());
    choisir_point(QStringLiteral("autre point ?"));
    ASSERT_TRUE(Form1->Panel4->isVisible());
    simulation::cliquer(Form1->nouveau_point2);
    taper_point("P", "10", "20", "30");
    photographier(Form1, "autre_point");
    scenario.repondre(TReponse::non);
    simulation::cliquer(Form1->BitBtn3);
    EXPECT_EQ(scenario.textes(), QStringList{QStringLiteral("Restituer les valeurs initiales ?")});
    ASSERT_EQ(nb_actions, 3);
    EXPECT_EQ(nom_dequoi[3], QStringLiteral("poids/arbre+courroie/arbre+moteur/arbre"));
    EXPECT_EQ(composantes(3), QStringList({"100", "500", "-300", "21000", "24000", "67000"}));
    EXPECT_EQ(etude().points[2], QStringLiteral("P10;20;30"));
    textes_fideles(2);
    fichier_fidele(QStringLiteral("memo"));
    photographier(Form1, "regroupe_en_P");

    scenario.choisir_fichier(QDir::current().filePath(QStringLiteral("sauver.dat")));
    ASSERT_TRUE(Form1->Ouvrir1->cliquer());
    EXPECT_TRUE(etude() == initiale);
    textes_fideles(2);

    scenario.vider();
    choisir_actions(QStringLiteral("CD"));
    scenario.repondre(TReponse::oui);
    choisir_point(QStringLiteral("C ("));
    EXPECT_EQ(scenario.textes(), QStringList{QStringLiteral("Restituer les valeurs initiales ?")});
    EXPECT_TRUE(etude() == initiale);
    fichier_fidele(QStringLiteral("memo"));

    scenario.vider();
    choisir_actions(QStringLiteral("CDE"));
    scenario.repondre(TReponse::non);
    choisir_point(QStringLiteral("D ("));
    ASSERT_EQ(nb_actions, 3);
    EXPECT_EQ(composantes(3), QStringList({"100", "500", "-300", "15000", "-18000", "-5000"}));
    EXPECT_EQ(etude().points[2], QStringLiteral("D150;0;30"));
    EXPECT_EQ(commentaire_action[3], QStringLiteral("Somme d'actions connues au point D"));
    textes_fideles(2);
    fichier_fidele(QStringLiteral("memo"));

    scenario.vider();
    deplacer(3, "G", "100", "100", "100");
    EXPECT_EQ(composantes(3), QStringList({"100", "500", "-300", "80000", "-10000", "30000"}));
    EXPECT_EQ(etude().points[2], QStringLiteral("G100;100;100"));
    textes_fideles(2);
    fichier_fidele(QStringLiteral("memo"));
    const Etude en_G = etude();
    deplacer(3, "D", "150", "0", "30");
    EXPECT_EQ(composantes(3), QStringList({"100", "500", "-300", "15000", "-18000", "-5000"}));
    EXPECT_EQ(etude().points[2], QStringLiteral("D150;0;30"));
    deplacer(3, "G", "100", "100", "100");
    EXPECT_TRUE(etude() == en_G);
    EXPECT_TRUE(scenario.textes().isEmpty()) << scenario.textes().join(" | ").toStdString();

    ASSERT_TRUE(Form1->PFS->cliquer());
    choisir_point(QStringLiteral("B ("));
    EXPECT_EQ(Form1->Label33->text(), QStringLiteral("Le système d'équations correspondant à l'application du "
                                                     "principe fondamental au point B ( 200 , 0 , 0 ) est le suivant :"));
    photographier(Form1, "pfs_en_B");
    // The moment about x at B is 0 = 0, not drawn.
    EXPECT_EQ(lignes(), QStringList({"XA + 100 = 0", "YA + YB + 500 = 0", "ZA + ZB-300 = 0", " 200ZA-30000 = 0",
                                     " -200YA-30000 = 0"}));

    scenario.vider();
    ASSERT_TRUE(Form1->Rsolution1->cliquer());
    EXPECT_TRUE(scenario.textes().isEmpty()) << scenario.textes().join(" | ").toStdString();
    EXPECT_EQ(composantes(1), QStringList({"-100", "-150", "150", "0", "0", "0"}));
    EXPECT_EQ(composantes(2), QStringList({"0", "-350", "150", "0", "0", "0"}));
    textes_fideles(2);
    fichier_fidele(QStringLiteral("memo"));
    photographier(Form1, "resolu");

    // The snapshot of the resolution is the study at G before it.
    scenario.choisir_fichier(QDir::current().filePath(QStringLiteral("sauver.dat")));
    ASSERT_TRUE(Form1->Ouvrir1->cliquer());
    EXPECT_TRUE(etude() == en_G);
    textes_fideles(2);
    fichier_fidele(QStringLiteral("memo"));
}


// The same shaft in cm and daN (lengths / 10, forces / 10, moments / 100):
// R = (10, 50, −30), M_O = (0, 300, 700). At each precision every known
// action at Q (1,2345; 0; 0,5) typed in: M_Q = M_O + (−1,2345, 0, −0,5) ∧ R
// = (0·(−30) + 0,5·50, 300 − 0,5·10 − 1,2345·30, 700 − 1,2345·50) = (25,
// 257,965, 638,275). Moved to G (1,5; 2,5; 0,5): M_G = M_Q + (−0,2655,
// −2,5, 0) ∧ R = (25 + 75, 257,965 − 7,965, 638,275 − 13,275 + 25) = (100,
// 250, 650), as M_O + (−1,5, −2,5, −0,5) ∧ R gives. Solved: XA = −10,
// YA = −15, ZA = 15, YB = −35, ZB = 15. The snapshot of the regroup then
// brings back the five actions for the next precision.
TEST_F(Regroupements3D, AChaquePrecisionApresUnChangementDUnites)
{
    arbre();
    ASSERT_TRUE(Form1->distancesur10->cliquer());
    simulation::cliquer(Form1->BitBtn1);
    ASSERT_TRUE(Form1->forcesur10->cliquer());
    simulation::cliquer(Form1->BitBtn1);
    ASSERT_EQ(unite_longueur, QLatin1String("cm"));
    ASSERT_EQ(unite_force, QLatin1String("daN"));
    EXPECT_EQ(composantes(5), QStringList({"10", "0", "0", "300", "0", "-50"}));
    const Etude initiale = etude();
    const QString copie = QDir::current().filePath(QStringLiteral("sauver.dat"));
    const QString fichier = QDir(dossier_de_test()).filePath(QStringLiteral("arbre.dat"));
    scenario.choisir_fichier(fichier);
    ASSERT_TRUE(Form1->Enregistrersous1->cliquer());
    TElementMenu *precisions[] = {Form1->ch1, Form1->ch2, Form1->ch3, Form1->ch4};
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(p);
        ASSERT_TRUE(precisions[p]->cliquer());
        ASSERT_EQ(precision_affichage, p);
        textes_fideles(p);
        scenario.vider();
        choisir_actions(QString());
        choisir_point(QStringLiteral("autre point ?"));
        simulation::cliquer(Form1->nouveau_point2);
        taper_point("Q", "1,2345", "0", "0,5");
        scenario.repondre(TReponse::non);
        simulation::cliquer(Form1->BitBtn3);
        ASSERT_EQ(nb_actions, 3);
        const long double attendu_q[] = {10, 50, -30, 25, 257.965L, 638.275L};
        const long double attendu_g[] = {10, 50, -30, 100, 250, 650};
        const TGrandeur g[] = {grX, grY, grZ, grL, grM, grN};
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(double(valeurs_action[3][g[i]]), double(attendu_q[i]), 1e-9) << i;
        EXPECT_NEAR(double(valeurs_action[3][grx]), 1.2345, 1e-12);
        textes_fideles(p);
        fichier_fidele(QStringLiteral("memo"));
        if (p == 3)
            photographier(Form1, "regroupe_en_Q");

        deplacer(3, "G", "1,5", "2,5", "0,5");
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(double(valeurs_action[3][g[i]]), double(attendu_g[i]), 1e-9) << i;
        textes_fideles(p);
        fichier_fidele(QStringLiteral("memo"));
        EXPECT_TRUE(scenario.textes() == QStringList{QStringLiteral("Restituer les valeurs initiales ?")})
            << scenario.textes().join(" | ").toStdString();

        ASSERT_TRUE(Form1->Rsolution1->cliquer());
        EXPECT_EQ(composantes(1), QStringList({"-10", "-15", "15", "0", "0", "0"}));
        EXPECT_EQ(composantes(2), QStringList({"0", "-35", "15", "0", "0", "0"}));
        textes_fideles(p);

        // The resolution's snapshot is the study at G; the saved study is the
        // five actions.
        scenario.choisir_fichier(copie);
        ASSERT_TRUE(Form1->Ouvrir1->cliquer());
        ASSERT_EQ(nb_actions, 3);
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(double(valeurs_action[3][g[i]]), double(attendu_g[i]), 1e-9) << i;
        EXPECT_EQ(etude().points[2], QStringLiteral("G1,5;2,5;0,5"));
        scenario.choisir_fichier(fichier);
        ASSERT_TRUE(Form1->Ouvrir1->cliquer());
        EXPECT_EQ(unite_longueur, QLatin1String("cm"));
        EXPECT_EQ(unite_force, QLatin1String("daN"));
        EXPECT_TRUE(etude() == initiale);
    }
}

// C, D, E regrouped at D in mm and N: M_D = (15000, −18000, −5000). Its move
// to G (100, 100, 100) under way, M_G = (80000, −10000, 30000); the lengths
// then divided by 10, the precision changed, the forces divided by 10, each
// validated on the units panel while the move waits: the move validated
// then is G (10, 10, 10) with M_G = (800, −100, 300) daN·cm, as the moved
// point and moment follow the units.
TEST_F(Regroupements3D, DeplacementQuiSuitLesUnites)
{
    arbre();
    choisir_actions(QStringLiteral("CDE"));
    scenario.repondre(TReponse::non);
    choisir_point(QStringLiteral("D ("));
    ASSERT_EQ(nb_actions, 3);
    simulation::cliquer(Form1->symboles_composantes[3], QPoint(-1, -1), Qt::RightButton);
    ASSERT_TRUE(Form1->Panel4->isVisible());
    taper_point("G", "100", "100", "100");
    ASSERT_TRUE(Form1->Button2->isVisible());
    EXPECT_EQ(Form1->symboles_composantes[emplacement_transport]->hint(),
              QStringLiteral("100/500/-300/80000/-10000/30000G"));
    ASSERT_TRUE(Form1->distancesur10->cliquer());
    simulation::cliquer(Form1->BitBtn1);
    EXPECT_EQ(Form1->xpc->text(), QStringLiteral("10"));
    EXPECT_EQ(Form1->xpt->text(), QStringLiteral("15"));
    ASSERT_TRUE(Form1->ch3->cliquer());
    ASSERT_TRUE(Form1->forcesur10->cliquer());
    simulation::cliquer(Form1->BitBtn1);
    photographier(Form1, "deplacement_en_cm");
    ASSERT_TRUE(mode_changement_point);
    ASSERT_TRUE(Form1->Button2->isVisible());
    EXPECT_EQ(Form1->symboles_composantes[emplacement_transport]->hint(),
              QStringLiteral("10/50/-30/800/-100/300G"));
    simulation::cliquer(Form1->Button2);
    EXPECT_EQ(composantes(3), QStringList({"10", "50", "-30", "800", "-100", "300"}));
    EXPECT_EQ(etude().points[2], QStringLiteral("G10;10;10"));
    textes_fideles(2);
    fichier_fidele(QStringLiteral("memo"));
}

// Actions with unknowns moved: the moment shown by its names, no Valider, and
// Esc leaves the study as it was. A (0, 0, 0) to G (100, 100, 100): GA =
// (−100, −100, −100), GA ∧ (XA, YA, ZA) = (−100·ZA + 100·YA, −100·XA +
// 100·ZA, −100·YA + 100·XA). B (200, 0, 0) to H (200, 10, 0): HB = (0, −10,
// 0), HB ∧ (0, YB, ZB) = (−10·ZB, 0, 0).
TEST_F(Regroupements3D, DeplacementsDInconnues)
{
    arbre();
    const Etude initiale = etude();
    struct Cas {
        int k;
        const char *point[4];
        const char *indice;
    } cas[] = {{1, {"G", "100", "100", "100"}, "XA/YA/ZA/-100ZA+100YA/-100XA+100ZA/-100YA+100XAG"},
               {2, {"H", "200", "10", "0"}, "0/YB/ZB/-10ZB/0/0H"}};
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.k);
        scenario.vider();
        simulation::cliquer(Form1->symboles_composantes[c.k], QPoint(-1, -1), Qt::RightButton);
        ASSERT_TRUE(Form1->Panel4->isVisible());
        taper_point(c.point[0], c.point[1], c.point[2], c.point[3]);
        EXPECT_TRUE(Form1->symboles_composantes[emplacement_transport]->isVisible());
        EXPECT_EQ(Form1->symboles_composantes[emplacement_transport]->hint(), QString::fromUtf8(c.indice));
        EXPECT_FALSE(Form1->Button2->isVisible());
        photographier(Form1, "inconnues_deplacees");
        simulation::echap();
        EXPECT_FALSE(mode_changement_point);
        EXPECT_TRUE(etude() == initiale);
        EXPECT_TRUE(scenario.textes().isEmpty()) << scenario.textes().join(" | ").toStdString();
        fichier_fidele(QStringLiteral("memo"));
    }
}

// The P.F.S at a point typed in, P (10, 20, 30), for the five actions. The
// known ones give M_P = (21000, 24000, 67000) (see above); with PA = (−10,
// −20, −30) and PB = (190, −20, −30): PA ∧ (XA, YA, ZA) = (−20·ZA + 30·YA,
// −30·XA + 10·ZA, −10·YA + 20·XA), PB ∧ (0, YB, ZB) = (−20·ZB + 30·YB,
// −190·ZB, 190·YB). Then C moved to the point named D by its letter alone:
// M_D = (−50, 50, −30) ∧ (0, 0, −300) = (−15000, −15000, 0).
TEST_F(Regroupements3D, EquationsEnUnAutrePointPuisPointConnuParSaLettre)
{
    arbre();
    scenario.vider();
    ASSERT_TRUE(Form1->PFS->cliquer());
    choisir_point(QStringLiteral("autre point ?"));
    ASSERT_TRUE(mode_autre_point);
    simulation::cliquer(Form1->nouveau_point2);
    taper_point("P", "10", "20", "30");
    simulation::cliquer(Form1->BitBtn3);
    EXPECT_FALSE(mode_autre_point || mode_pfs);
    EXPECT_EQ(Form1->Label33->text(), QStringLiteral("Le système d'équations correspondant à l'application du "
                                                     "principe fondamental au point P ( 10 , 20 , 30 ) est le suivant :"));
    EXPECT_EQ(lignes(), QStringList({"XA + 100 = 0", "YA + YB + 500 = 0", "ZA + ZB-300 = 0",
                                     " -20ZA + 30YA -20ZB + 30YB +21000 = 0", " -30XA + 10ZA -190ZB +24000 = 0",
                                     " -10YA + 20XA + 190YB +67000 = 0"}));
    EXPECT_TRUE(scenario.textes().isEmpty()) << scenario.textes().join(" | ").toStdString();
    photographier(Form1, "pfs_en_P");

    simulation::cliquer(Form1->symboles_composantes[3], QPoint(-1, -1), Qt::RightButton);
    ASSERT_TRUE(Form1->Panel4->isVisible());
    simulation::taper(QStringLiteral("D"));
    simulation::entree();
    EXPECT_EQ(Form1->xpc->text(), QStringLiteral("150"));
    EXPECT_EQ(Form1->zpc->text(), QStringLiteral("30"));
    ASSERT_TRUE(Form1->Button2->isVisible());
    simulation::cliquer(Form1->Button2);
    EXPECT_EQ(composantes(3), QStringList({"0", "0", "-300", "-15000", "-15000", "0"}));
    EXPECT_EQ(etude().points[2], QStringLiteral("D150;0;30"));
    textes_fideles(1);
    fichier_fidele(QStringLiteral("memo"));
}

// Ten actions, action k at (10·k, 0, 0) with Y = 10·k, named A to J: the new
// action is built in slot 11. I and J at J: R = (0, 190, 0), M_J = (−10, 0,
// 0) ∧ (0, 90, 0) = (0, 0, −900). Then the nine left at P (5, 0, 0):
// R = (0, 100 + 190 + 10 + … + 80, 0) = (0, 550, 0); about z, Σ (10·k − 5)·
// 10·k for k = 1..8 plus the new action's −900 + (100 − 5)·190, that is
// 100·204 − 50·36 − 900 + 18050 = 35750, as M_O + PO ∧ R = 38500 − 5·550.
TEST_F(Regroupements3D, DixActions)
{
    simulation::cliquer(Form1->BitBtn5);
    for (int k = 1; k <= 10; ++k) {
        if (k > 1)
            nouvelle_action();
        const QByteArray l(1, char('A' + k - 1)), x = QByteArray::number(10 * k), s = "s" + QByteArray::number(k);
        action(l.constData(), s.constData(), "b", x.constData(), "0", "0", {"0", x.constData(), "0", "0", "0", "0"});
        valider();
    }
    ASSERT_EQ(nb_actions, 10);
    scenario.vider();
    scenario.ok();
    ASSERT_TRUE(Form1->Ajouter1->cliquer());
    EXPECT_FALSE(e()->isVisible());
    EXPECT_EQ(scenario.textes(), QStringList{QStringLiteral(
                                     "Utiliser l'option \" Regrouper \" pour en réduire le nombre si vous souhaitez continuer")});
    scenario.vider();
    choisir_actions(QStringLiteral("IJ"));
    scenario.repondre(TReponse::non);
    choisir_point(QStringLiteral("J ("));
    ASSERT_EQ(nb_actions, 9);
    EXPECT_EQ(composantes(9), QStringList({"0", "190", "0", "0", "0", "-900"}));
    EXPECT_EQ(nom_dequoi[9], QStringLiteral("s9/b+s10/b"));
    EXPECT_EQ(etude().points[8], QStringLiteral("J100;0;0"));
    textes_fideles(1);
    fichier_fidele(QStringLiteral("memo"));

    choisir_actions(QString());
    choisir_point(QStringLiteral("autre point ?"));
    simulation::cliquer(Form1->nouveau_point2);
    taper_point("P", "5", "0", "0");
    scenario.repondre(TReponse::non);
    simulation::cliquer(Form1->BitBtn3);
    ASSERT_EQ(nb_actions, 1);
    EXPECT_EQ(composantes(1), QStringList({"0", "550", "0", "0", "0", "35750"}));
    EXPECT_EQ(nom_dequoi[1], QStringLiteral("s1/b+s2/b+s3/b+s4/b+s5/b+s6/b+s7/b+s8/b+"));
    textes_fideles(1);
    fichier_fidele(QStringLiteral("memo"));
    photographier(Form1, "une_action");
    EXPECT_FALSE(Form1->Regrouper1->enabled());
    ASSERT_TRUE(Form1->Ajouter1->cliquer());
    EXPECT_TRUE(e()->isVisible());
}

// A precision chosen while a move waits rewrites the moved action at the new
// precision with its own resultant, not the one the editor last held (E's
// X 100 here), and the study is redrawn round the figure of the change. C (100, 50, 0) to G (100, 100, 100): GC ∧ (0, 0, −300) =
// (0, −50, −100) ∧ (0, 0, −300) = (15000, 0, 0); B to H as above.
TEST_F(Regroupements3D, PrecisionPendantUnDeplacement)
{
    arbre();
    struct Cas {
        int k;
        const char *point[4];
        const char *indice;
        long double X, Y, Z;
    } cas[] = {{3, {"G", "100", "100", "100"}, "0/0/-300/15000/0/0G", 0, 0, -300},
               {2, {"H", "200", "10", "0"}, "0/YB/ZB/-10ZB/0/0H", 0, 0, 0}};
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.k);
        simulation::cliquer(Form1->symboles_composantes[c.k], QPoint(-1, -1), Qt::RightButton);
        taper_point(c.point[0], c.point[1], c.point[2], c.point[3]);
        const Tkinovar2 *t = Form1->symboles_composantes[emplacement_transport];
        ASSERT_EQ(t->hint(), QString::fromUtf8(c.indice));
        ASSERT_EQ(QColor(Form1->Image1->image().pixel(185, 300)), QColor(Qt::black));
        ASSERT_TRUE(Form1->ch3->cliquer());
        ASSERT_TRUE(mode_changement_point);
        EXPECT_TRUE(t->isVisible());
        EXPECT_EQ(t->hint(), QString::fromUtf8(c.indice));
        EXPECT_EQ(valeurs_action[emplacement_transport][grX], c.X);
        EXPECT_EQ(valeurs_action[emplacement_transport][grY], c.Y);
        EXPECT_EQ(valeurs_action[emplacement_transport][grZ], c.Z);
        EXPECT_EQ(Form1->ompc->text(), c.k == 3 ? QStringLiteral("173,205") : QStringLiteral("200,25"));
        // The figure of the change stays: the left side of its frame.
        EXPECT_EQ(QColor(Form1->Image1->image().pixel(185, 300)), QColor(Qt::black));
        photographier(Form1, "precision_pendant_deplacement");
        ASSERT_TRUE(Form1->ch2->cliquer());
        simulation::echap();
    }
}

// B (200, 0, 0) moved to H (200, 10, 0), then the lengths divided by 10: H
// (20, 1, 0), HB = (0, −1, 0), HB ∧ (0, YB, ZB) = (−ZB, 0, 0), written with
// the coefficient −1 as a bare minus sign; the forces divided by 10 then
// leave it so.
TEST_F(Regroupements3D, DeplacementDInconnuesQuiSuitLesUnites)
{
    arbre();
    simulation::cliquer(Form1->symboles_composantes[2], QPoint(-1, -1), Qt::RightButton);
    taper_point("H", "200", "10", "0");
    const Tkinovar2 *t = Form1->symboles_composantes[emplacement_transport];
    ASSERT_EQ(t->hint(), QStringLiteral("0/YB/ZB/-10ZB/0/0H"));
    for (TElementMenu *m : {Form1->distancesur10, Form1->forcesur10}) {
        ASSERT_TRUE(m->cliquer());
        simulation::cliquer(Form1->BitBtn1);
        ASSERT_TRUE(mode_changement_point);
        EXPECT_TRUE(t->isVisible());
        EXPECT_EQ(t->hint(), QStringLiteral("0/YB/ZB/-ZB/0/0H"));
        EXPECT_EQ(Form1->ypc->text(), QStringLiteral("1"));
        EXPECT_FALSE(Form1->Button2->isVisible());
    }
    photographier(Form1, "inconnues_en_cm");
    simulation::echap();
    EXPECT_EQ(composantes(2), QStringList({"0", "YB", "ZB", "0", "0", "0"}));
    EXPECT_EQ(etude().points[1], QStringLiteral("B20;0;0"));
    textes_fideles(1);
    fichier_fidele(QStringLiteral("memo"));
}
} // namespace
