// Exercises worked from the welcome screen on, as a teacher prepares them and
// a student works them: every step a key, a click or a menu command, every
// dialog answered through the seam, every value worked out by hand.
#include "test_parcours_support.h"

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
