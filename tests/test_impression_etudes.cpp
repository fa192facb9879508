// Demanding studies typed as a user types them, printed to PDF and read back
// with pdftotext, and shown in the 3-D view in its four modes: ten actions,
// accented names and comments at their limits, values near the input limits,
// every precision, every unit, a point of the P.F.S typed, a solved study.
#include "tests/support/test_parcours_support.h"

#include <QRegularExpression>
#include <vector>

namespace {

class Etudes : public Parcours {
protected:
    void SetUp() override
    {
        Parcours::SetUp();
        for (const char *f : {"nom.dat", "param.dat", "visu.bmp"})
            QFile::remove(QString::fromLatin1(f));
        Form1->date_du_jour = [] { return QDate(2002, 2, 14); };
    }
    static QString sans_blancs(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }

    // The report of the study with every option the panel offers, to a PDF
    // file, as many range warnings answered; its text as pdftotext reads it.
    QString imprimer(const QString &nom, int avertissements = 0)
    {
        if (!Form1->Imprimer1->cliquer())
            return QString();
        const QString pdf = QDir(dossier_de_test()).filePath(nom + QStringLiteral(".pdf"));
        {
            imprimante::TSortieImpression sortie(pdf);
            scenario.resultat_dialogue(QDialog::Accepted);
            for (int i = 0; i < avertissements; ++i)
                scenario.ok();
            simulation::cliquer(Form1->Button4);
            EXPECT_EQ(sortie.documents_finis, 1) << nom.toStdString();
        }
        EXPECT_FALSE(Form1->Panel6->isVisible());
        pdf_en_images(pdf, QDir(dossier_de_test()).filePath(nom));
        return pdf_en_texte(pdf);
    }
    // The view in its four modes, one click each: four different pictures.
    void quatre_vues(const char *nom)
    {
        ASSERT_TRUE(Form1->Visualiser1->cliquer());
        std::vector<QImage> vues;
        for (int m = 0; m < 4; ++m) {
            vues.push_back(Form1->Image2->image().copy());
            garder_photo(vues.back(), QStringLiteral("%1_vue_%2.png").arg(QString::fromUtf8(nom)).arg(m));
            simulation::cliquer(Form1->Image2, QPoint(580, 20));
        }
        for (std::size_t i = 0; i < 4; ++i)
            for (std::size_t j = i + 1; j < 4; ++j)
                EXPECT_NE(vues[i], vues[j]) << nom << " " << i << " " << j;
    }
};

// Ten actions typed in mm and N, every one with an accented comment of 80
// characters (the field's limit) and names of 12 (theirs): unknowns and known
// values mixed, values near the input limits, small and negative ones, many
// decimals. The known sums worked out by hand in decimals: at A (0, 0, 0)
// X 123,456656, Y 8877,5451, Z 5554,5601, L 4978,792825, M 121,000575599,
// N 1340266,83246; at P (−12,345; 0,0001; 987) L 8767115,25106899,
// M −190301,763330901, N 1449860,13906527.
TEST_F(Etudes, DixActionsAChaquePrecision)
{
    simulation::cliquer(Form1->BitBtn5);
    struct A { const char *l, *x, *y, *z; std::array<const char *, 6> c; };
    const A actions[] = {
        {"A", "0", "0", "0", {"", "", "", "0", "0", "0"}},
        {"B", "-250", "75,5", "-30", {"0", "", "", "0", "0", "0"}},
        {"C", "123,678", "0,000123", "-0,5", {"-0,000123", "9876,54", "0", "0", "0", "0"}},
        {"D", "999", "-999", "1", {"123,456789", "-0,0049", "0,0051", "0", "0", "-4567,89"}},
        {"E", "0,001", "0", "0", {"0", "0", "0", "", "0", "0"}},
        {"F", "1,23456", "-7,654321", "3,14159", {"-1", "1", "-1", "1", "-1", "1"}},
        {"G", "100", "200", "300", {"0", "0", "0", "0", "", ""}},
        {"H", "-0,001", "0,009", "-0,0099", {"0,99999", "-999,99", "5555,555", "0", "0", "0"}},
        {"I", "50", "50", "50", {"", "0", "", "0", "0", "0"}},
        {"J", "-50", "-50", "-50", {"0", "", "0", "0", "0", "0"}},
    };
    const QString note = QStringLiteral("Réaction accentuée : é è à ç ° — palier à roulement sur l'arbre n°3, côté moteur");
    ASSERT_EQ(note.size(), 80);
    for (const A &a : actions) {
        if (nb_actions > 0)
            nouvelle_action();
        action(a.l, "bâti forgé°", "levier coudé", a.x, a.y, a.z, a.c);
        saisir(e()->commentaire, note);
        valider();
    }
    ASSERT_EQ(nb_actions, 10);
    EXPECT_TRUE(scenario.textes().isEmpty()) << scenario.textes().join(" | ").toStdString();
    EXPECT_EQ(commentaire_action[10], note);
    photographier(Form1, "etude");

    // The sums at p + 1 decimals, trailing zeros dropped.
    const char *const sommes[4][5] = {
        {"XA+XI+123,5=0", "YA+YB+YJ+8877,5=0", "ZA+ZB+ZI+5554,6=0", "+4978,8=0", "+1340266,8=0"},
        {"XA+XI+123,46=0", "YA+YB+YJ+8877,55=0", "ZA+ZB+ZI+5554,56=0", "+4978,79=0", "+1340266,83=0"},
        {"XA+XI+123,457=0", "YA+YB+YJ+8877,545=0", "ZA+ZB+ZI+5554,56=0", "+4978,793=0", "+1340266,832=0"},
        {"XA+XI+123,4567=0", "YA+YB+YJ+8877,5451=0", "ZA+ZB+ZI+5554,5601=0", "+4978,7928=0", "+1340266,8325=0"},
    };
    TElementMenu *precisions[] = {Form1->ch1, Form1->ch2, Form1->ch3, Form1->ch4};
    for (int p = 0; p < 4; ++p) {
        ASSERT_TRUE(precisions[p]->cliquer());
        // The N sum passes 999990: its warning, then the line as computed.
        scenario.vider();
        const QString t = imprimer(QStringLiteral("dix_p%1").arg(p), 1);
        EXPECT_EQ(scenario.textes(), QStringList({"Imprimer", " Changez d'unité "}));
        EXPECT_EQ(t.count(QLatin1Char('\f')), 2) << "the table and the picture on the second page";
        const QString s = sans_blancs(t);
        for (const char *attendu : sommes[p])
            EXPECT_TRUE(s.contains(QString::fromUtf8(attendu))) << p << " " << attendu << "\n" << t.toStdString();
        for (const A &a : actions)
            EXPECT_TRUE(s.contains(QStringLiteral("définieaupoint%1(").arg(QLatin1String(a.l)))) << a.l;
        EXPECT_EQ(s.count(QStringLiteral("x,y,z")), 10);
        EXPECT_EQ(s.count(QStringLiteral("bâtiforgé°")), 20) << "list and table";
        EXPECT_FALSE(t.contains(QStringLiteral("nan"), Qt::CaseInsensitive) || t.contains(QStringLiteral("inf"))
                     || t.contains(QStringLiteral("E+")) || t.contains(QStringLiteral("e+")));
        quatre_vues(QStringLiteral("dix_p%1").arg(p).toUtf8().constData());
    }

    // The P.F.S at another point, typed.
    ASSERT_TRUE(Form1->PFS->cliquer());
    for (int i = 1; i <= 12; ++i)
        if (Form1->RadioButton[i]->isVisible() && Form1->RadioButton[i]->text() == QStringLiteral("autre point ?"))
            simulation::cliquer(Form1->RadioButton[i]);
    simulation::cliquer(Form1->BitBtn2);
    ASSERT_TRUE(Form1->Panel4->isVisible());
    saisir(Form1->nouveau_point2, QStringLiteral("P"));
    saisir(Form1->xpc, QStringLiteral("-12,345"));
    saisir(Form1->ypc, QStringLiteral("0,0001"));
    saisir(Form1->zpc, QStringLiteral("987"));
    scenario.vider();
    scenario.ok();
    scenario.ok();
    simulation::cliquer(Form1->BitBtn3);
    photographier(Form1, "pfs");
    scenario.vider();
    const QString t = imprimer(QStringLiteral("dix_pfs"), 2);
    EXPECT_EQ(scenario.textes(), QStringList({"Imprimer", " Changez d'unité ", " Changez d'unité "}));
    const QString s = sans_blancs(t);
    for (const char *attendu : {"aupointP(-12,345,0,0001,987)estlesuivant:", "XA+XI+123,4567=0",
                                "-190301,7633=0", "+1449860,1391=0"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(attendu))) << attendu << "\n" << t.toStdString();
    // The L line, 8767115,2511 at its end, runs past the page's right edge
    // and is cut there, as any line longer than the page.
    EXPECT_TRUE(s.contains(QStringLiteral("LE+-0,0001ZA+987YA+")));
}

// Every unit, its texts in the report; the study solved, then printed.
TEST_F(Etudes, UnitesEtEtudeResolue)
{
    simulation::cliquer(Form1->BitBtn5);
    poutre_ABC("bâti");
    struct Pas { TElementMenu *menu; const char *longueur, *force, *x_B; };
    const Pas pas[] = {{Form1->distancesur10, "cm", "N", "40"},   {Form1->distancesur10, "m", "N", "0,4"},
                       {Form1->forcesur10, "m", "daN", "0,4"},    {Form1->forcesur10, "m", "KN", "0,4"},
                       {Form1->distancepar10, "cm", "KN", "40"}, {Form1->forcepar10, "cm", "daN", "40"}};
    for (const Pas &u : pas) {
        ASSERT_TRUE(u.menu->cliquer());
        simulation::cliquer(Form1->BitBtn1);
        const QString nom = QStringLiteral("%1_%2").arg(QLatin1String(u.longueur), QLatin1String(u.force));
        const QString s = sans_blancs(imprimer(nom));
        const QString l = QLatin1String(u.longueur), f = QLatin1String(u.force);
        for (const QString &attendu : {QStringLiteral("le%1pourlesdistances,").arg(l),
                                       QStringLiteral("le%1pourlescomposantesdelarésultante,").arg(f),
                                       QStringLiteral("le%1.%2pourlescomposantesdesmoments.").arg(f, l),
                                       QStringLiteral("définieaupointB(%1,0,0)").arg(QLatin1String(u.x_B))})
            EXPECT_TRUE(s.contains(attendu)) << attendu.toStdString() << "\n" << s.toStdString();
        quatre_vues(nom.toUtf8().constData());
    }
    // In daN and cm: YB = 100·15/40 = 37,5, YA = 100 − 37,5 = 62,5.
    scenario.vider();
    ASSERT_TRUE(Form1->Rsolution1->cliquer());
    EXPECT_TRUE(scenario.textes().isEmpty()) << scenario.textes().join(" | ").toStdString();
    ASSERT_TRUE(Form1->Imprimer1->cliquer());
    EXPECT_FALSE(Form1->CheckBox[4]->isVisible()) << "no unknown left";
    simulation::cliquer(Form1->Button5);
    const QString s = sans_blancs(imprimer(QStringLiteral("resolue")));
    for (const char *attendu : {"62,5", "37,5", "-100", "Normes"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(attendu))) << attendu << "\n" << s.toStdString();
    EXPECT_FALSE(s.contains(QStringLiteral("Inconnu")));
    quatre_vues("resolue");
}

// A new study without actions: neither the print nor the view can be asked.
TEST_F(Etudes, EtudeVide)
{
    simulation::cliquer(Form1->BitBtn5);
    ASSERT_TRUE(e()->isVisible());
    scenario.repondre(dialogues::TReponse::abandonner);
    simulation::echap(e()->localisation);
    ASSERT_FALSE(e()->isVisible());
    ASSERT_EQ(nb_actions, 0);
    EXPECT_FALSE(Form1->Imprimer1->cliquer());
    EXPECT_FALSE(Form1->Visualiser1->cliquer());
    EXPECT_FALSE(Form1->Panel6->isVisible());
    EXPECT_FALSE(Form1->Panel10->isVisible());
    EXPECT_FALSE(QFile::exists(QStringLiteral("visu.bmp")));
}

} // namespace
