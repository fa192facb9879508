// The printed report, from "Lancer l'impression": every drawing call recorded
// by the printer's seam (positions, colours, pages), the equations and the
// relations, the table of norms and angles with its figure, the page layout,
// a report printed to PDF and read back with pdftotext, and the failures of
// the printer and of the files met during a job.
#include "tests/support/test_fenetre_statique_support.h"

#include "tests/support/test_main.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <csignal>
#include <map>
#include <sys/resource.h>

namespace {

using imprimante::TSortieImpression;

// The default units on A4 at 300 dpi.
constexpr int H = 25, V = 40;

class Rapport : public FenetreStatique {
protected:
    TJournalImpression journal;

    void SetUp() override
    {
        for (const char *f : {"nom.dat", "param.dat", "visu.bmp"})
            QFile::remove(QString::fromLatin1(f));
        FenetreStatique::SetUp();
        Form1->date_du_jour = [] { return QDate(2002, 2, 14); };
    }

    // A (0, 0, 0) with X, Y and N unknown; B (0, 2, 0) with X 10, Y −5.
    void etude_travaillee()
    {
        etude({{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "NA"},
               {"B", "0", "2", "0", "10", "-5", "0", "0", "0", "0", {}, {}, QStringLiteral("câble")}});
    }
    // n actions A, B... along x, A's X unknown, the others' X 1.
    void actions_le_long_de_x(int n)
    {
        for (int k = 0; k < n; ++k)
            poser_action(k + 1, {QString(QChar(u'A' + k)), QString::number(k), "0", "0", k == 0 ? "XA" : "1", "0",
                                 "0", "0", "0", "0"});
        nb_actions = std::uint8_t(n);
        ecrire_memo();
        Form1->afficher_etude();
    }
    void dix_actions() { actions_le_long_de_x(10); }
    void unite_verticale(int v)
    {
        simulation::touche(Form1->TrackBar2, Qt::Key_Home);
        for (int u = 10; u < v; u += 5)
            simulation::touche(Form1->TrackBar2, Qt::Key_PageUp);
        ASSERT_EQ(facteur_vertical, v);
    }
    // " Application du P.F.S " at the point checked first (the action at the
    // origin, else the origin).
    void pfs()
    {
        ASSERT_TRUE(Form1->PFS->cliquer());
        simulation::cliquer(Form1->BitBtn2);
    }
    void ouvrir() { ASSERT_TRUE(Form1->Imprimer1->cliquer()); }
    // Only these boxes stay ticked.
    void seulement(std::initializer_list<int> cases)
    {
        for (int i = 1; i <= 6; ++i)
            if (Form1->CheckBox[i]->isVisible()
                && Form1->CheckBox[i]->isChecked() != (std::find(cases.begin(), cases.end(), i) != cases.end()))
                simulation::cliquer(Form1->CheckBox[i]);
    }
    // "Lancer l'impression", the print dialog accepted, then as many messages
    // answered; recorded only, or also written to a PDF file.
    void lancer(const QString &pdf = QString(), int messages = 0)
    {
        TSortieImpression sortie(pdf, &journal);
        scenario.resultat_dialogue(QDialog::Accepted);
        for (int i = 0; i < messages; ++i)
            scenario.ok();
        simulation::cliquer(Form1->Button4);
        commences = sortie.documents_commences;
        finis = sortie.documents_finis;
    }
    int commences = 0, finis = 0;

    std::vector<const TTraceImpression *> textes(int page = 1) const
    {
        std::vector<const TTraceImpression *> t;
        for (const TTraceImpression &r : journal)
            if (r.genre == TTraceImpression::ecrit && r.page == page)
                t.push_back(&r);
        return t;
    }
    // The characters printed one by one on row y, in x order.
    QString rangee(int y, int page = 1) const
    {
        std::vector<const TTraceImpression *> t;
        for (const TTraceImpression *r : textes(page))
            if (r->p1.y() == y && r->texte.size() == 1)
                t.push_back(r);
        std::stable_sort(t.begin(), t.end(), [](auto a, auto b) { return a->p1.x() < b->p1.x(); });
        QString s;
        for (const TTraceImpression *r : t)
            s += r->texte;
        return s;
    }
    // The rows that hold characters printed one by one.
    std::vector<int> rangees() const
    {
        std::vector<int> r;
        for (const TTraceImpression *t : textes())
            if (t->texte.size() == 1 && std::find(r.begin(), r.end(), t->p1.y()) == r.end())
                r.push_back(t->p1.y());
        std::sort(r.begin(), r.end());
        return r;
    }
    const TTraceImpression *trace(const QString &texte, int page = 1) const
    {
        for (const TTraceImpression *t : textes(page))
            if (t->texte == texte)
                return t;
        return nullptr;
    }
    std::vector<const TTraceImpression *> lignes(int page = 1) const
    {
        std::vector<const TTraceImpression *> l;
        for (const TTraceImpression &r : journal)
            if (r.genre == TTraceImpression::ligne && r.page == page)
                l.push_back(&r);
        return l;
    }
    bool ligne(QPoint a, QPoint b, TColor couleur = clBlack, int page = 1) const
    {
        for (const TTraceImpression *l : lignes(page))
            if (l->p1 == a && l->p2 == b && l->plume.Color == couleur)
                return true;
        return false;
    }
    const TTraceImpression *image_imprimee() const
    {
        for (const TTraceImpression &r : journal)
            if (r.genre == TTraceImpression::dessin)
                return &r;
        return nullptr;
    }
    bool nouvelle_page() const
    {
        return std::any_of(journal.begin(), journal.end(),
                           [](const TTraceImpression &t) { return t.genre == TTraceImpression::nouvelle_page; });
    }
    static QString pdf(const QString &nom) { return QDir(dossier_de_test()).filePath(nom); }
    // The text of a PDF file as pdftotext reads it, laid out as on the page.
    static QString texte_pdf(const QString &fichier)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                              QStringLiteral("UTF-8"), fichier, QStringLiteral("-")});
        if (!p.waitForFinished(20000) || p.exitCode() != 0)
            ADD_FAILURE() << "pdftotext: " << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    static QString sans_blancs(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }
    // A zone of the first page, in device pixels at 300 dpi, as pdftoppm
    // renders it at 600 dpi.
    static QImage zone_pdf(const QString &fichier, const QRect &zone)
    {
        const QString sortie = QDir(dossier_de_test()).filePath(QStringLiteral("zone"));
        QProcess p;
        p.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-f"), QStringLiteral("1"),
                 QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-x"), QString::number(2 * zone.x()),
                 QStringLiteral("-y"), QString::number(2 * zone.y()), QStringLiteral("-W"),
                 QString::number(2 * zone.width()), QStringLiteral("-H"), QString::number(2 * zone.height()),
                 QStringLiteral("-png"), QStringLiteral("-singlefile"), fichier, sortie});
        if (!p.waitForFinished(20000) || p.exitCode() != 0)
            ADD_FAILURE() << "pdftoppm: " << p.readAllStandardError().toStdString();
        return QImage(sortie + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    }
    // The words of the first page as pdftotext places them, in device
    // pixels at 300 dpi.
    static std::vector<std::pair<QString, QRect>> mots_pdf(const QString &fichier)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                              QStringLiteral("-l"), QStringLiteral("1"), fichier,
                                              QStringLiteral("-")});
        if (!p.waitForFinished(20000) || p.exitCode() != 0)
            ADD_FAILURE() << "pdftotext: " << p.readAllStandardError().toStdString();
        const QString html = QString::fromUtf8(p.readAllStandardOutput());
        static const QRegularExpression mot(QStringLiteral(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        std::vector<std::pair<QString, QRect>> mots;
        const double px = 300.0 / 72;
        for (auto it = mot.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            const QPoint a(qRound(m.captured(1).toDouble() * px), qRound(m.captured(2).toDouble() * px));
            const QPoint b(qRound(m.captured(3).toDouble() * px), qRound(m.captured(4).toDouble() * px));
            mots.emplace_back(m.captured(5), QRect(a, b));
        }
        return mots;
    }
    // The pages of a PDF as pictures, kept when the run keeps its pictures.
    static void garder_photo_pdf(const QString &fichier, const QString &nom)
    {
        const QString garde = qEnvironmentVariable("KINOVAR_PHOTOS");
        if (garde.isEmpty())
            return;
        QProcess p;
        p.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"), fichier, QDir(garde).filePath(nom)});
        p.waitForFinished(20000);
    }
    // Pixels of a zone that are dark, and that are blue.
    static std::pair<int, int> sombres_et_bleus(const QImage &im)
    {
        int sombres = 0, bleus = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) {
                const QColor c = im.pixelColor(x, y);
                sombres += std::max({c.red(), c.green(), c.blue()}) < 100;
                bleus += c.blue() - c.red() > 60;
            }
        return {sombres, bleus};
    }
};

// The x of the i-th character of an equation (from 0), 1.3·H apart from 4·H.
// The factor is the double nearest 1.3, a hair above it: at H = 25 the odd
// multiples of 32,5 round up, 32,5·i to (65·i + 1) / 2.
int colonne(int i) { return 4 * H + (65 * i + 1) / 2; }

} // namespace

// At A: the force lines and the moment line about z, character by character
// in their colours; the lines "0 = 0" are not printed; no relation.
TEST_F(Rapport, EquationsDUneEtudeTravaillee)
{
    etude_travaillee();
    pfs();
    ouvrir();
    seulement({4});
    lancer();
    EXPECT_EQ(commences, 1);
    EXPECT_EQ(finis, 1);
    // The heading at 2·V + 2·V, in italic.
    const TTraceImpression *titre = trace(QStringLiteral(
        "Le système d'équations correspondant à l'application du principe fondamental au point A ( 0 , 0 , 0 ) "
        "est le suivant :"));
    ASSERT_TRUE(titre);
    EXPECT_EQ(titre->p1, QPoint(2 * H, 4 * V));
    EXPECT_EQ(titre->police.Style, int(fsItalic));
    EXPECT_EQ(Form1->Label33->legende(), titre->texte);
    // X at +2·V, Y one line lower, no Z; L 2·V lower is "0 = 0", so is M;
    // N one line under L's place.
    EXPECT_EQ(rangees(), std::vector<int>({6 * V, 7 * V, 10 * V}));
    EXPECT_EQ(rangee(6 * V), QStringLiteral("XA + 10 = 0"));
    EXPECT_EQ(rangee(7 * V), QStringLiteral("YA-5 = 0"));
    EXPECT_EQ(rangee(10 * V), QStringLiteral("NA -20 = 0"));
    EXPECT_FALSE(trace(QStringLiteral("avec")));
    // Character 3 of "XA + 10 = 0" is "+" at 4·H + round(97.5), in blue; the
    // letters and blanks in fuchsia.
    std::map<int, std::pair<QString, TColor>> x_ligne;
    for (const TTraceImpression *t : textes())
        if (t->p1.y() == 6 * V)
            x_ligne[t->p1.x()] = {t->texte, t->police.Color};
    const QString attendu = QStringLiteral("XA + 10 = 0");
    for (int i = 0; i < attendu.size(); ++i) {
        ASSERT_TRUE(x_ligne.count(colonne(i))) << i;
        EXPECT_EQ(x_ligne[colonne(i)].first, QString(attendu[i]));
        const bool bleu = attendu[i].isDigit() || attendu[i] == u'+' || attendu[i] == u'=';
        EXPECT_EQ(x_ligne[colonne(i)].second, bleu ? clBlue : clFuchsia) << i;
    }
    EXPECT_EQ(colonne(1), 4 * H + 33);
    EXPECT_EQ(colonne(3), 4 * H + 98);
    EXPECT_EQ(colonne(5), 4 * H + 163);
    EXPECT_EQ(textes().front()->police.Size, 10);
}

// The relations come from the main window's composer, |sin phi| and all:
// teta 135 and phi 45 give X = −Z, Z = −0,71·Y and X = 0,71·Y, written after
// "avec" 5.2·H right of the equations, 1.3·H a character.
TEST_F(Rapport, RelationsDesInconnues)
{
    ActionTest a{"A", "0", "0", "0", "XA", "YA", "ZA", "0", "0", "0"};
    a.tetaR = QStringLiteral("135");
    a.phiR = QStringLiteral("45");
    etude({a, {"B", "0", "2", "0", "10", "-5", "3", "0", "0", "0"}});
    pfs();
    ouvrir();
    seulement({4});
    lancer();
    const TTraceImpression *avec = trace(QStringLiteral("avec"));
    ASSERT_TRUE(avec);
    EXPECT_EQ(avec->police.Color, clBlue);
    EXPECT_EQ(avec->p1.x(), 4 * H);
    EXPECT_EQ(rangee(avec->p1.y()), QStringLiteral("( XA = -ZA )( ZA = -0,71YA )( XA = 0,71YA )"));
    // The first character 5.2·H right of "avec", the next ones 1.3·H = 32,5 and
    // a hair apart, so 33.
    std::vector<int> xs;
    for (const TTraceImpression *t : textes())
        if (t->p1.y() == avec->p1.y() && t->texte.size() == 1)
            xs.push_back(t->p1.x());
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs[0], 4 * H + 130);
    for (std::size_t i = 1; i < xs.size(); ++i)
        EXPECT_EQ(xs[i] - xs[i - 1], 33) << i;
    // The letters of the components and of the points in red, the rest blue.
    for (const TTraceImpression *t : textes()) {
        if (t->p1.y() == avec->p1.y() && t->texte.size() == 1) {
            EXPECT_EQ(t->police.Color, QStringLiteral("XYZA").contains(t->texte) ? clRed : clBlue)
                << t->texte.toStdString();
        }
    }
}

// A known sum alone is followed by the remark after its last character, at
// the pitch it was printed with; on the Z line 15 further.
TEST_F(Rapport, RemarqueApresLaSomme)
{
    etude({{"A", "0", "0", "0", "10", "YA", "3", "0", "0", "0"}, {"B", "0", "2", "0", "0", "-5", "0", "0", "0", "0"}});
    pfs();
    ouvrir();
    seulement({4});
    lancer();
    EXPECT_EQ(rangee(6 * V), QStringLiteral("10"));
    const TTraceImpression *x = nullptr, *z = nullptr;
    for (const TTraceImpression *t : textes()) {
        if (t->texte == QStringLiteral("  est différent de zéro !"))
            (t->p1.y() == 6 * V ? x : z) = t;
    }
    ASSERT_TRUE(x);
    ASSERT_TRUE(z);
    // "10": 2 characters, the remark at 4·H + round(1.3·25·3).
    EXPECT_EQ(x->p1.x(), 4 * H + 98);
    EXPECT_EQ(x->police.Color, clBlack);
    // Y printed one line lower, then Z "3" alone: round(1.3·25·2) + 15.
    EXPECT_EQ(z->p1.y(), 8 * V);
    EXPECT_EQ(z->p1.x(), 4 * H + 65 + 15);
}

// Before any P.F.S the equations are written at the origin, named by its
// letter.
TEST_F(Rapport, PointParDefautLOrigine)
{
    etude({{"A", "10", "0", "0", "XA", "YA", "0", "0", "0", "0"}, {"B", "0", "2", "0", "10", "-5", "0", "0", "0", "0"}});
    ASSERT_EQ(lettre_origine, QStringLiteral("O"));
    ouvrir();
    seulement({4});
    lancer();
    EXPECT_TRUE(trace(QStringLiteral(
        "Le système d'équations correspondant à l'application du principe fondamental au point O ( 0 , 0 , 0 ) "
        "est le suivant :")));
    EXPECT_EQ(rangee(6 * V), QStringLiteral("XA + 10 = 0"));
}

// The equations alone of a study of one action print nothing: the report says
// so as with no option ticked, starts no document and keeps the panel open.
TEST_F(Rapport, EquationsSeulesDUneActionRienAImprimer)
{
    etude({{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0"}});
    ouvrir();
    ASSERT_TRUE(Form1->CheckBox[4]->isVisible());
    seulement({4});
    const QString fichier = pdf(QStringLiteral("rien.pdf"));
    {
        TSortieImpression sortie(fichier, &journal);
        scenario.ok();
        simulation::cliquer(Form1->Button4);
        EXPECT_EQ(sortie.documents_commences, 0);
    }
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_EQ(scenario.demandes()[0].texte, QStringLiteral("Cocher au moins l'une des options !"));
    EXPECT_EQ(scenario.demandes()[0].legende, QStringLiteral("Rien à imprimer"));
    EXPECT_TRUE(Form1->Panel6->isVisible());
    EXPECT_FALSE(QFile::exists(fichier));
    // With the matrices ticked too, the page holds them.
    simulation::cliquer(Form1->CheckBox[3]);
    lancer(fichier);
    EXPECT_EQ(finis, 1);
    EXPECT_TRUE(sans_blancs(texte_pdf(fichier)).contains(QStringLiteral("x,y,z")));
}

// The table: the columns from the longest texts (7 at least), the headers in
// blue, "Inconnu" in green, the angles with "°"; the figure 12·H right of the
// table and 4·V below its top.
TEST_F(Rapport, TableDesNormesEtFigure)
{
    etude_travaillee();
    textes_action[2][grNormeR] = QStringLiteral("11,18");
    textes_action[2][grTetaR] = QStringLiteral("90");
    textes_action[2][grPhiR] = QStringLiteral("116,57");
    ecrire_memo();
    ouvrir();
    seulement({5});
    lancer();
    // sol + poutre 9, câble + poutre 11: c1 = 2·H + 16·H.
    const int Y0 = 2 * V, c0 = 2 * H, c1 = c0 + 16 * H, c2 = c1 + 9 * H, c3 = c2 + 9 * H, c4 = c3 + 9 * H;
    EXPECT_TRUE(ligne({c1, Y0}, {c4, Y0}));
    EXPECT_TRUE(ligne({c0, Y0 + 60}, {c4, Y0 + 60}));
    EXPECT_TRUE(ligne({c0, Y0 + 60}, {c0, Y0 + 180}));
    for (int x : {c1, c2, c3, c4})
        EXPECT_TRUE(ligne({x, Y0}, {x, Y0 + 180})) << x;
    EXPECT_TRUE(ligne({c0, Y0 + 120}, {c4, Y0 + 120}));
    EXPECT_TRUE(ligne({c0, Y0 + 180}, {c4, Y0 + 180}));
    for (const auto &[texte, x] : {std::pair{"Normes", c1}, std::pair{"Téta", c2}, std::pair{"Phi", c3}}) {
        const TTraceImpression *t = trace(QString::fromUtf8(texte));
        ASSERT_TRUE(t) << texte;
        EXPECT_EQ(t->p1, QPoint(x + H, Y0 + 10));
        EXPECT_EQ(t->police.Color, clBlue);
    }
    // Row 1, A: its three cells unknown, in green; the solids in blue with an arrow.
    int inconnus = 0;
    for (const TTraceImpression *t : textes())
        if (t->texte == QStringLiteral("Inconnu")) {
            ++inconnus;
            EXPECT_EQ(t->p1.y(), Y0 + 70);
            EXPECT_EQ(t->police.Color, clGreen);
        }
    EXPECT_EQ(inconnus, 3);
    ASSERT_TRUE(trace(QStringLiteral("sol")));
    EXPECT_EQ(trace(QStringLiteral("sol"))->p1, QPoint(c0 + H, Y0 + 70));
    EXPECT_EQ(trace(QStringLiteral("sol"))->police.Color, clBlue);
    EXPECT_TRUE(ligne({c0 + H + 68, Y0 + 90}, {c0 + H + 135, Y0 + 90}, clBlue));
    // Row 2, B: its texts in black.
    for (const auto &[texte, x] : {std::pair{"11,18", c1}, std::pair{"90°", c2}, std::pair{"116,57°", c3}}) {
        const TTraceImpression *t = trace(QString::fromUtf8(texte));
        ASSERT_TRUE(t) << texte;
        EXPECT_EQ(t->p1, QPoint(x + H, Y0 + 130));
        EXPECT_EQ(t->police.Color, clBlack);
    }
    // The figure at O = (c4 + 12·H, Y0 + 4·V): the origin's letter, the x axis
    // 8·H long, the dotted construction lines in purple.
    const QPoint O(c4 + 12 * H, Y0 + 4 * V);
    ASSERT_TRUE(trace(QStringLiteral("A")));
    EXPECT_EQ(trace(QStringLiteral("A"))->p1, QPoint(O.x() - 38, O.y() - 13 - 10));
    EXPECT_EQ(trace(QStringLiteral("A"))->police.Size, 8);
    EXPECT_TRUE(ligne(O, {O.x() + 200, O.y()}));
    EXPECT_TRUE(ligne(O, {O.x(), O.y() - 140}));
    EXPECT_TRUE(ligne(O, {O.x() - 100, O.y() + 100}));
    // Q 2·V along z: (O.x − 57, O.y + 57); H 6·H right of it.
    EXPECT_TRUE(ligne(O, {O.x() - 57 + 150, O.y() + 57}));
    bool pointille = false;
    for (const TTraceImpression *l : lignes())
        pointille = pointille || (l->plume.Style == psDot && l->plume.Color == clPurple);
    EXPECT_TRUE(pointille);
}

// Only the picture: stretched from 10 % of the page width, 65 % of it wide,
// from y = 2·V.
TEST_F(Rapport, PageDeLImageSeule)
{
    etude_travaillee();
    ouvrir();
    seulement({6});
    lancer();
    const TTraceImpression *im = image_imprimee();
    ASSERT_TRUE(im);
    EXPECT_EQ(im->p1, QPoint(248, 80));
    EXPECT_EQ(im->p2, QPoint(1860, 1258));
    EXPECT_EQ(im->image.size(), QSize(600, 380));
    EXPECT_FALSE(nouvelle_page());
    EXPECT_EQ(imprimante::Printer().PageWidth(), 2480);
    EXPECT_EQ(imprimante::Printer().PageHeight(), 3508);
}

// Ten actions with V = 200: the table would pass nine tenths of the page and
// goes to the second page of the same document, at a twentieth of its height;
// the heading stays on the first.
TEST_F(Rapport, TableSurLaDeuxiemePage)
{
    dix_actions();
    ouvrir();
    seulement({1, 5});
    simulation::touche(Form1->TrackBar2, Qt::Key_End);
    ASSERT_EQ(facteur_vertical, 200);
    lancer();
    EXPECT_EQ(commences, 1);
    EXPECT_EQ(finis, 1);
    EXPECT_TRUE(nouvelle_page());
    EXPECT_FALSE(trace(QStringLiteral("Normes"), 1));
    EXPECT_TRUE(trace(QStringLiteral("Jeudi 14 Février 2002"), 1));
    const TTraceImpression *t = trace(QStringLiteral("Normes"), 2);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->p1.y(), 175 + 50);
}

// A picture that alone does not fit goes alone to the second page.
// The picture under the table of norms covers none of it: from six actions on
// the rows, 1,5·V each under a header as high, reach lower than the n + 4
// lines kept for them, and the picture starts under the table's bottom line;
// with fewer the picture keeps its place and the figure beside the table,
// which reaches lower than its rows, is drawn over the picture's blank top.
TEST_F(Rapport, ImageSousLaTable)
{
    // Number of actions, top of the picture under the table's top 2·V.
    const std::pair<int, int> cas[] = {{2, 6 * V}, {5, 9 * V}, {6, 21 * V / 2}, {7, 12 * V}};
    for (const auto &[n, haut] : cas) {
        SCOPED_TRACE(n);
        journal.clear();
        actions_le_long_de_x(n);
        ouvrir();
        seulement({5, 6});
        lancer();
        const TTraceImpression *im = image_imprimee();
        ASSERT_TRUE(im);
        EXPECT_EQ(im->page, 1);
        EXPECT_EQ(im->p1.y(), 2 * V + haut);
        // Whatever reaches the picture's top is drawn after it, the figure's
        // "z" among them.
        const auto position = [&](const TTraceImpression *t) { return t - journal.data(); };
        for (const TTraceImpression &t : journal) {
            if (t.genre != TTraceImpression::dessin && std::max(t.p1.y(), t.p2.y()) >= im->p1.y()) {
                EXPECT_GT(position(&t), position(im)) << t.texte.toStdString() << " " << t.p1.y();
            }
        }
    }
}

// Ten actions whose rows would pass the sheet's bottom although their n + 4
// lines fit within nine tenths of it: the table goes to the second page.
TEST_F(Rapport, TableTropHautePourLaPage)
{
    dix_actions();
    ouvrir();
    seulement({5});
    unite_verticale(195);
    // 2·V + 14·V = 3120 fits within 3157, the bottom line 2·V + round(16,5·V) = 3608 not.
    // Nothing else is printed: the table starts the one page, at a twentieth
    // of its height, with no blank page before it.
    const QString fichier = pdf(QStringLiteral("table_seule.pdf"));
    lancer(fichier);
    EXPECT_FALSE(nouvelle_page());
    const TTraceImpression *normes = trace(QStringLiteral("Normes"), 1);
    ASSERT_TRUE(normes);
    EXPECT_EQ(normes->p1.y(), 175 + 49);
    for (const TTraceImpression *l : lignes(1))
        EXPECT_LE(std::max(l->p1.y(), l->p2.y()), imprimante::Printer().PageHeight());
    const QString t = texte_pdf(fichier);
    EXPECT_EQ(t.count(QLatin1Char('\f')), 1) << t.toStdString();
    EXPECT_TRUE(t.section(QLatin1Char('\f'), 0, 0).contains(QStringLiteral("Normes")));
}

// The table and the picture, both moved past the first page while nothing
// else is printed, make a report of one page, not a blank page and theirs.
TEST_F(Rapport, PasDePageBlancheAvantLaTableEtLImage)
{
    dix_actions();
    ouvrir();
    seulement({5, 6});
    unite_verticale(200);
    // 2·V + 14·V = 3200 passes 3157: the table goes on the page after.
    const QString fichier = pdf(QStringLiteral("table_et_image.pdf"));
    lancer(fichier);
    EXPECT_EQ(finis, 1);
    EXPECT_FALSE(nouvelle_page());
    ASSERT_TRUE(trace(QStringLiteral("Normes"), 1));
    const TTraceImpression *im = image_imprimee();
    ASSERT_TRUE(im);
    EXPECT_EQ(im->page, 1);
    // Under the table's eleven rows of 1,5·V.
    EXPECT_EQ(im->p1, QPoint(248, 175 + 3300));
    const QString t = texte_pdf(fichier);
    EXPECT_EQ(t.count(QLatin1Char('\f')), 1) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Normes")));
}

TEST_F(Rapport, ImageSeuleSurLaDeuxiemePage)
{
    dix_actions();
    ouvrir();
    seulement({5, 6});
    unite_verticale(150);
    lancer();
    // The table at 2·V: 300 + 14·150 fits in 3157; the picture from there would end past it.
    ASSERT_TRUE(trace(QStringLiteral("Normes"), 1));
    const TTraceImpression *im = image_imprimee();
    ASSERT_TRUE(im);
    EXPECT_EQ(im->page, 2);
    EXPECT_EQ(im->p1, QPoint(248, 175));
    EXPECT_EQ(im->p2, QPoint(1860, 175 + 1178));
}

// The heading: the number of the practical work and the date, the box of the
// name and class, the objective and the isolated system.
TEST_F(Rapport, Intitule)
{
    etude_travaillee();
    ouvrir();
    seulement({1});
    simulation::taper(Form1->Edit1, QStringLiteral("Hélène"));
    simulation::taper(Form1->edit2, QStringLiteral("TS2"));
    simulation::taper(Form1->Edit3, QStringLiteral("TP 4"));
    simulation::taper(Form1->Edit4, QStringLiteral("la poutre"));
    lancer();
    const int y = 3 * V;
    ASSERT_TRUE(trace(QStringLiteral("TP 4")));
    EXPECT_EQ(trace(QStringLiteral("TP 4"))->p1, QPoint(2 * H, y));
    EXPECT_EQ(trace(QStringLiteral("TP 4"))->police.Style, int(fsBold | fsItalic));
    ASSERT_TRUE(trace(QStringLiteral("Jeudi 14 Février 2002")));
    EXPECT_EQ(trace(QStringLiteral("Jeudi 14 Février 2002"))->p1, QPoint(40 * H, y));
    // The box: (6 + 3 + 19)·H wide, 1.5·V high.
    bool boite = false;
    for (const TTraceImpression &r : journal)
        boite = boite
                || (r.genre == TTraceImpression::rectangle && r.p1 == QPoint(2 * H, y + 2 * V)
                    && r.p2 == QPoint(2 * H + 28 * H, y + 2 * V + 60));
    EXPECT_TRUE(boite);
    const int yn = y + 2 * V + 14;
    EXPECT_EQ(trace(QStringLiteral("Nom :"))->p1, QPoint(3 * H, yn));
    EXPECT_EQ(trace(QStringLiteral("HÉLÈNE"))->p1, QPoint(9 * H, yn));
    EXPECT_EQ(trace(QStringLiteral("Classe :"))->p1, QPoint(2 * H + 16 * H, yn));
    EXPECT_EQ(trace(QStringLiteral("TS2"))->p1, QPoint(2 * H + 24 * H, yn));
    EXPECT_FALSE(trace(QStringLiteral("Ojectif de l'isolement :")));
    const TTraceImpression *s = trace(QStringLiteral("Système matériel isolé :"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->p1, QPoint(3 * H, yn + 2 * V));
    EXPECT_EQ(s->police.Style, int(fsBold));
    EXPECT_EQ(trace(QStringLiteral("la poutre"))->p1, QPoint(25 * H, yn + 2 * V));
}

// The whole report of the worked study to a PDF file, read back.
TEST_F(Rapport, RapportEnPdf)
{
    etude_travaillee();
    textes_action[2][grNormeR] = QStringLiteral("11,18");
    textes_action[2][grTetaR] = QStringLiteral("90");
    textes_action[2][grPhiR] = QStringLiteral("116,57");
    ecrire_memo();
    pfs();
    ouvrir();
    simulation::taper(Form1->Edit1, QStringLiteral("Jean-Luc Martin"));
    simulation::taper(Form1->edit2, QStringLiteral("TS2"));
    simulation::taper(Form1->Edit3, QStringLiteral("TP 4"));
    simulation::taper(Form1->Edit4, QStringLiteral("la poutre"));
    simulation::taper(Form1->Edit5, QStringLiteral("trouver les actions en A"));
    const QString fichier = pdf(QStringLiteral("rapport.pdf"));
    lancer(fichier);
    EXPECT_FALSE(Form1->Panel6->isVisible());
    EXPECT_EQ(finis, 1);
    const QString t = texte_pdf(fichier);
    EXPECT_EQ(t.count(QLatin1Char('\f')), 1) << "one page";
    const QString s = sans_blancs(t);
    for (const char *attendu :
         {"TP4", "Jeudi14Février2002", "Nom:", "JEAN-LUCMARTIN", "Classe:", "TS2", "Ojectifdel'isolement:",
          "trouverlesactionsenA", "Systèmematérielisolé:", "lapoutre",
          "Lesystèmematérielproposéestsollicitépar2actionsmécaniques", "Lesunitésutiliséessont:lemmpourlesdistances,",
          "leNpourlescomposantesdelarésultante,", "leN.mmpourlescomposantesdesmoments.", "définieaupointA(0,0,0)",
          "définieaupointB(0,2,0)", "câble", "Lamodélisationparl'outil\"kinovar\"estlasuivante:", "x,y,z",
          "aupointA(0,0,0)estlesuivant:", "XA+10=0", "YA-5=0", "NA-20=0", "Normes", "Téta", "Phi", "Inconnu",
          "11,18", "90°", "116,57°"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(attendu))) << attendu << "\n" << t.toStdString();
    Form1->grab().save(QDir(dossier_de_test()).filePath(QStringLiteral("apres_impression.png")));
}

// A second page is a page of the same document: one PDF with two pages.
TEST_F(Rapport, DeuxPagesDansUnSeulDocument)
{
    dix_actions();
    ouvrir();
    seulement({5, 6});
    unite_verticale(150);
    const QString fichier = pdf(QStringLiteral("deux_pages.pdf"));
    lancer(fichier);
    EXPECT_EQ(commences, 1);
    EXPECT_EQ(finis, 1);
    const QString t = texte_pdf(fichier);
    EXPECT_EQ(t.count(QLatin1Char('\f')), 2);
    EXPECT_TRUE(t.section(QLatin1Char('\f'), 0, 0).contains(QStringLiteral("Normes")));
}

// The report prints the picture of this study drawn when the panel opened,
// whatever became of "visu.bmp" since; a file that cannot be read back is said.
TEST_F(Rapport, ImageDeLEtudeEnCours)
{
    etude_travaillee();
    ouvrir();
    const QImage dessinee(QStringLiteral("visu.bmp"), "BMP");
    ASSERT_EQ(dessinee.size(), QSize(600, 380));
    QImage autre(600, 380, QImage::Format_RGB32);
    autre.fill(Qt::red);
    ASSERT_TRUE(autre.save(QStringLiteral("visu.bmp"), "BMP"));
    seulement({6});
    lancer();
    ASSERT_TRUE(image_imprimee());
    EXPECT_EQ(image_imprimee()->image.convertToFormat(QImage::Format_RGB32), dessinee);
    // Removed before the printing: said, and the picture printed all the same.
    journal.clear();
    ouvrir();
    seulement({6});
    ASSERT_TRUE(QFile::remove(QStringLiteral("visu.bmp")));
    scenario.vider();
    lancer(QString(), 1);
    ASSERT_EQ(scenario.demandes().size(), 2);
    EXPECT_EQ(scenario.demandes()[1].texte,
              QStringLiteral("Le fichier \"%1\" ne peut pas être lu ; le rapport imprime la vue de l'étude en cours.")
                  .arg(QDir(dossier_de_test()).filePath(QStringLiteral("visu.bmp"))));
    ASSERT_TRUE(image_imprimee());
    EXPECT_EQ(image_imprimee()->image.convertToFormat(QImage::Format_RGB32), dessinee);
}

// "visu.bmp" that cannot be written is said when the panel opens.
TEST_F(Rapport, VisuNonEcrite)
{
    etude_travaillee();
    ASSERT_TRUE(QDir(dossier_de_test()).mkdir(QStringLiteral("visu.bmp")));
    scenario.ok();
    ouvrir();
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_EQ(scenario.demandes()[0].texte,
              QStringLiteral("Le fichier \"%1\" ne peut pas être écrit ; le rapport imprimera la vue de l'étude en "
                             "cours.")
                  .arg(QDir(dossier_de_test()).filePath(QStringLiteral("visu.bmp"))));
    EXPECT_TRUE(Form1->Panel6->isVisible());
    seulement({6});
    lancer();
    ASSERT_TRUE(image_imprimee());
    EXPECT_EQ(image_imprimee()->image.size(), QSize(600, 380));
    // Only the print dialog more: the file is not read back.
    EXPECT_EQ(scenario.demandes().size(), 2);
    QDir(dossier_de_test()).rmdir(QStringLiteral("visu.bmp"));
}

// A document that cannot start is said in French; the panel and the study stay.
TEST_F(Rapport, ImprimanteQuiNeDemarrePas)
{
    etude_travaillee();
    ouvrir();
    const QByteArray memo = [] {
        QFile f(QStringLiteral("memo"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const QString fichier = pdf(QStringLiteral("absent/rapport.pdf"));
    lancer(fichier, 1);
    EXPECT_EQ(commences, 0);
    ASSERT_EQ(scenario.demandes().size(), 2);
    EXPECT_EQ(scenario.demandes()[1].texte,
              QStringLiteral("L'impression ne peut pas commencer : le fichier \"%1\" ne peut pas être écrit.").arg(fichier));
    EXPECT_EQ(scenario.demandes()[1].icone, dialogues::TIcone::erreur);
    EXPECT_TRUE(Form1->Panel6->isVisible());
    EXPECT_FALSE(imprimante::Printer().Printing());
    EXPECT_EQ(nb_actions, 2);
    QFile f(QStringLiteral("memo"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), memo);
}

// The working file gone in the middle of a job: the document is dropped, the
// error is said, the study stays in memory as it was.
TEST_F(Rapport, MemoIllisiblePendantLImpression)
{
    etude_travaillee();
    ouvrir();
    const auto textes_avant = textes_action;
    ASSERT_TRUE(QFile::remove(QStringLiteral("memo")));
    const QString fichier = pdf(QStringLiteral("interrompu.pdf"));
    lancer(fichier, 1);
    EXPECT_EQ(commences, 1);
    EXPECT_EQ(finis, 0);
    EXPECT_FALSE(imprimante::Printer().Printing());
    EXPECT_FALSE(QFile::exists(fichier));
    ASSERT_EQ(scenario.demandes().size(), 2);
    EXPECT_EQ(scenario.demandes()[1].texte,
              QStringLiteral("Erreur d'E/S 2 sur le fichier \"memo\" : fichier introuvable."));
    EXPECT_EQ(nb_actions, 2);
    EXPECT_EQ(textes_action, textes_avant);
    EXPECT_TRUE(Form1->Panel6->isVisible());
}

// A range warning shown while the document is open does not break the job.
TEST_F(Rapport, AvertissementDePlagePendantLImpression)
{
    etude({{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "NA"}, {"B", "500", "0", "0", "0", "5000", "0", "0", "0", "0"}});
    ouvrir();
    seulement({4, 5});
    const QString fichier = pdf(QStringLiteral("avertissement.pdf"));
    lancer(fichier, 1);
    ASSERT_EQ(scenario.demandes().size(), 2);
    EXPECT_EQ(scenario.demandes()[1].texte, QStringLiteral(" Changez d'unité "));
    EXPECT_EQ(scenario.demandes()[1].legende, QStringLiteral("Valeur maxi autorisée = 999990 !"));
    EXPECT_EQ(finis, 1);
    EXPECT_EQ(rangee(10 * V), QStringLiteral("NA +2500000 = 0"));
    const QString s = sans_blancs(texte_pdf(fichier));
    EXPECT_TRUE(s.contains(QStringLiteral("NA+2500000=0")));
    EXPECT_TRUE(s.contains(QStringLiteral("Normes")));
}

// The room kept above the table for the blocks that do not say where they
// stop: 14·V for the equations (even with one action, which prints none),
// else 4·V for the matrices plus 8·V a row of three after the first.
TEST_F(Rapport, PlaceAuDessusDeLaTable)
{
    struct Cas {
        const char *nom;
        std::function<void()> etude;
        std::initializer_list<int> cases;
        int haut_table;
    };
    const Cas cas[] = {
        {"table seule", [this] { etude_travaillee(); }, {5}, 2 * V},
        {"une action et les équations",
         [] { poser_etude({{"A", "0", "0", "0", "XA", "0", "0", "0", "0", "0"}}); },
         {4, 5},
         4 * V + 14 * V},
        {"dix actions et leurs composantes", [this] { dix_actions(); }, {3, 5},
         // Caption, 2·V; three more rows of 5·V; 3·V; then 4·V + 24·V.
         2 * V + 2 * V + 15 * V + 3 * V + 28 * V},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        journal.clear();
        c.etude();
        Form1->afficher_etude();
        ouvrir();
        seulement(c.cases);
        lancer();
        const TTraceImpression *t = trace(QStringLiteral("Normes"));
        ASSERT_TRUE(t);
        EXPECT_EQ(t->p1.y(), c.haut_table + 10);
    }
}

// The angles given for unknown resultant components, under the matrices: teta
// for an unknown X or Z, phi for an unknown Y; nothing without such an angle.
TEST_F(Rapport, DonneesComplementaires)
{
    ActionTest a{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0"};
    a.tetaR = QStringLiteral("30");
    a.phiR = QStringLiteral("60");
    etude({a, {"B", "0", "2", "0", "10", "-5", "0", "0", "0", "0"}});
    ouvrir();
    seulement({3});
    lancer();
    // Caption, 2·V; the matrices, 3·V; one line: the heading.
    const int y = 2 * V + 2 * V + 3 * V + V;
    const TTraceImpression *titre = trace(QStringLiteral("Données complémentaires utiles"));
    ASSERT_TRUE(titre);
    EXPECT_EQ(titre->p1, QPoint(2 * H, y));
    EXPECT_EQ(titre->police.Style, int(fsItalic));
    const TTraceImpression *teta = trace(QStringLiteral(" = 30° ;"));
    ASSERT_TRUE(teta);
    EXPECT_EQ(teta->p1, QPoint(2 * H + 10 + H, y + 2 * V - 10));
    // The phi item 8·H + 2·H further.
    const TTraceImpression *phi = trace(QStringLiteral(" = 60° ;"));
    ASSERT_TRUE(phi);
    EXPECT_EQ(phi->p1, QPoint(2 * H + 10 * H + 10 + H, y + 2 * V - 10));
    // Without angles given, no heading.
    journal.clear();
    etude_travaillee();
    ouvrir();
    seulement({3});
    lancer();
    EXPECT_FALSE(trace(QStringLiteral("Données complémentaires utiles")));
}


// Every job starts from the same canvas: black font without style, black
// solid pen of one pixel, whatever the job before left (the table's figure
// ends blue). Seen on the calls recorded and on the pages: the date, the
// list's caption and the units sentence print black, the first brace is a
// full pixel wide, in the first job as in the next one.
TEST_F(Rapport, ChaqueImpressionPartDuMemeEtat)
{
    etude_travaillee();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        journal.clear();
        ouvrir();
        const QString fichier = pdf(QStringLiteral("etat_%1.pdf").arg(i));
        lancer(fichier);
        ASSERT_EQ(finis, 1);
        for (const char *texte : {"Jeudi 14 Février 2002", "Le système matériel proposé est sollicité par 2 actions "
                                  "mécaniques", "Les unités utilisées sont : le mm pour les distances ,"}) {
            SCOPED_TRACE(texte);
            const TTraceImpression *t = trace(QString::fromUtf8(texte));
            ASSERT_TRUE(t);
            EXPECT_EQ(t->police.Color, clBlack);
            const auto [sombres, bleus] = sombres_et_bleus(zone_pdf(fichier, QRect(t->p1, QSize(300, 40))));
            EXPECT_GT(sombres, 50);
            EXPECT_EQ(bleus, 0);
        }
        // The first line of the job: the first action's left brace, from
        // (2·H, y) down by round(V/2).
        const TTraceImpression *accolade = lignes().front();
        EXPECT_EQ(accolade->p1.x(), 2 * H);
        EXPECT_EQ(accolade->p2 - accolade->p1, QPoint(0, V / 2));
        EXPECT_EQ(accolade->plume.Color, clBlack);
        EXPECT_EQ(accolade->plume.Style, psSolid);
        EXPECT_EQ(accolade->plume.Width, 1);
        // One pixel at 300 dpi is two at 600: a column of black, not a
        // light grey hairline.
        const QImage trait = zone_pdf(fichier, QRect(accolade->p1 + QPoint(-3, 5), QSize(7, 10)));
        int plus_sombre = 255;
        for (int y = 0; y < trait.height(); ++y)
            for (int x = 0; x < trait.width(); ++x)
                plus_sombre = std::min(plus_sombre, qGray(trait.pixel(x, y)));
        EXPECT_LT(plus_sombre, 80);
        EXPECT_EQ(sombres_et_bleus(trait).second, 0);
    }
}

// The largest file the process may write while it lives (what a full disk
// does to a file): a longer write fails instead of ending the process.
class TailleMaximale {
public:
    explicit TailleMaximale(rlim_t octets)
    {
        getrlimit(RLIMIT_FSIZE, &avant_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = avant_;
        r.rlim_cur = octets;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~TailleMaximale()
    {
        setrlimit(RLIMIT_FSIZE, &avant_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit avant_{};
    void (*signal_)(int) = nullptr;
};

// The file set in the print dialog cannot be written whole: /dev/full, as a
// full disk or a pulled stick would do, or a file past the size the system
// allows. The failure is said in French, the panel stays for another try,
// nothing of the document is left, an earlier report of that name is kept
// as it was and a device stays a device.
TEST_F(Rapport, PdfQuiNePeutPasEtreEcrit)
{
    etude_travaillee();
    const QString ancien = pdf(QStringLiteral("ancien.pdf")), nouveau = pdf(QStringLiteral("nouveau.pdf"));
    {
        QFile f(ancien);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("le rapport de la veille");
    }
    const std::pair<QString, rlim_t> cas[] = {
        {QStringLiteral("/dev/full"), RLIM_INFINITY}, {ancien, 4096}, {nouveau, 4096}};
    for (const auto &[cible, limite] : cas) {
        SCOPED_TRACE(cible.toStdString());
        ouvrir();
        scenario.vider();
        scenario.resultat_dialogue(QDialog::Accepted, [cible = cible](QDialog &d) {
            static_cast<QPrintDialog &>(d).printer()->setOutputFileName(cible);
        });
        scenario.ok();
        {
            TailleMaximale taille(limite);
            simulation::cliquer(Form1->Button4);
        }
        ASSERT_EQ(scenario.demandes().size(), 2);
        EXPECT_EQ(scenario.demandes()[1].texte,
                  QStringLiteral("L'impression n'a pas pu être terminée : le fichier \"%1\" n'a pas pu être écrit en "
                                 "entier (disque plein ou retiré ?) ; il n'en reste rien.")
                      .arg(cible));
        EXPECT_EQ(scenario.demandes()[1].icone, dialogues::TIcone::erreur);
        EXPECT_TRUE(Form1->Panel6->isVisible());
        EXPECT_FALSE(imprimante::Printer().Printing());
        simulation::cliquer(Form1->Button5);
    }
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("/dev/full")));
    EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/full")).isFile());
    QFile f(ancien);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("le rapport de la veille"));
    EXPECT_FALSE(QFile::exists(nouveau));
    const QStringList pdfs = QDir(dossier_de_test()).entryList({QStringLiteral("*.pdf*")}, QDir::Files);
    EXPECT_EQ(pdfs, QStringList{QStringLiteral("ancien.pdf")});
    // Room again: the same report is written whole.
    ouvrir();
    scenario.vider();
    scenario.resultat_dialogue(QDialog::Accepted, [&](QDialog &d) {
        static_cast<QPrintDialog &>(d).printer()->setOutputFileName(nouveau);
    });
    simulation::cliquer(Form1->Button4);
    EXPECT_FALSE(Form1->Panel6->isVisible());
    EXPECT_TRUE(sans_blancs(texte_pdf(nouveau)).contains(QStringLiteral("Jeudi14Février2002")));
}

// The print dialog proposes the study's own name with ".pdf", in the current
// folder, whatever file the report before went to; a study not yet saved is
// "essai", the name its save proposes.
TEST_F(Rapport, NomProposeParLeDialogue)
{
    etude_travaillee();
    ASSERT_TRUE(QDir(dossier_de_test()).mkpath(QStringLiteral("etudes")));
    const QString courant = QDir::currentPath();
    QString document, propose;
    auto regarder = [&](QDialog &d) {
        QPrinter *p = static_cast<QPrintDialog &>(d).printer();
        document = p->docName();
        propose = p->outputFormat() == QPrinter::PdfFormat ? p->outputFileName() : QString();
    };
    // A first report, to a file of the user's choice elsewhere.
    ouvrir();
    scenario.resultat_dialogue(QDialog::Accepted, [&](QDialog &d) {
        regarder(d);
        QPrinter *p = static_cast<QPrintDialog &>(d).printer();
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(QDir(dossier_de_test()).filePath(QStringLiteral("etudes/ailleurs.pdf")));
    });
    simulation::cliquer(Form1->Button4);
    ASSERT_FALSE(Form1->Panel6->isVisible());
    EXPECT_EQ(document, QStringLiteral("essai"));
    if (!propose.isEmpty()) {
        EXPECT_EQ(propose, QDir(courant).filePath(QStringLiteral("essai.pdf")));
    }
    EXPECT_TRUE(QFile::exists(QDir(dossier_de_test()).filePath(QStringLiteral("etudes/ailleurs.pdf"))));
    // Saved as "poutre" in another folder, then printed again.
    scenario.choisir_fichier(QDir(dossier_de_test()).filePath(QStringLiteral("etudes/poutre.dat")));
    ASSERT_TRUE(Form1->Enregistrersous1->cliquer());
    ouvrir();
    scenario.resultat_dialogue(QDialog::Rejected, regarder);
    simulation::cliquer(Form1->Button4);
    EXPECT_EQ(document, QStringLiteral("poutre"));
    EXPECT_EQ(propose, QDir(courant).filePath(QStringLiteral("poutre.pdf")));
}

// The class prints as the teacher typed it, blanks, hyphens and case kept,
// and the name's box holds it: (length of the name + of the class + 19)·H.
// The print dialog shows in its file field the name it proposes, at every
// print: the study's name with ".pdf" in the current folder.
TEST_F(Rapport, LeDialogueMontreLeNomPropose)
{
    etude_travaillee();
    const QString courant = QDir::currentPath();
    QString montre;
    auto regarder = [&](QDialog &d) {
        const auto *champ = d.findChild<QLineEdit *>(QStringLiteral("filename"));
        montre = champ ? champ->text() : QString();
    };
    ouvrir();
    scenario.resultat_dialogue(QDialog::Accepted, [&](QDialog &d) {
        regarder(d);
        static_cast<QPrintDialog &>(d).printer()->setOutputFileName(pdf(QStringLiteral("essai.pdf")));
    });
    simulation::cliquer(Form1->Button4);
    ASSERT_FALSE(Form1->Panel6->isVisible());
    EXPECT_EQ(montre, QDir(courant).filePath(QStringLiteral("essai.pdf")));

    scenario.choisir_fichier(QDir(dossier_de_test()).filePath(QStringLiteral("poutre.dat")));
    ASSERT_TRUE(Form1->Enregistrersous1->cliquer());
    for (int fois = 0; fois < 2; ++fois) {
        SCOPED_TRACE(fois);
        ouvrir();
        montre.clear();
        scenario.resultat_dialogue(fois == 0 ? QDialog::Accepted : QDialog::Rejected, [&](QDialog &d) {
            regarder(d);
            static_cast<QPrintDialog &>(d).printer()->setOutputFileName(pdf(QStringLiteral("poutre.pdf")));
        });
        simulation::cliquer(Form1->Button4);
        EXPECT_EQ(montre, QDir(courant).filePath(QStringLiteral("poutre.pdf")));
    }
}

TEST_F(Rapport, ClasseCommeTapee)
{
    etude_travaillee();
    for (const char *classe : {"BTS CPI 1", "1ère STI2D-A"}) {
        SCOPED_TRACE(classe);
        journal.clear();
        ouvrir();
        seulement({1});
        Form1->Edit1->clear();
        Form1->edit2->clear();
        simulation::taper(Form1->Edit1, QStringLiteral("Martin"));
        simulation::taper(Form1->edit2, QString::fromUtf8(classe));
        const QString fichier = pdf(QStringLiteral("classe.pdf"));
        lancer(fichier);
        const QString attendu = QString::fromUtf8(classe);
        const int y = 5 * V;
        const TTraceImpression *t = trace(attendu);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->p1, QPoint(2 * H + 18 * H + 6 * H, y + 14));
        bool boite = false;
        for (const TTraceImpression &r : journal)
            boite = boite
                    || (r.genre == TTraceImpression::rectangle && r.p1 == QPoint(2 * H, y)
                        && r.p2 == QPoint(2 * H + (6 + int(attendu.size()) + 19) * H, y + 60));
        EXPECT_TRUE(boite);
        EXPECT_TRUE(texte_pdf(fichier).contains(QStringLiteral("Classe : ") + attendu));
    }
}

// A study the resolution found out of equilibrium, kept as it was solved
// (the restore answered Non): its unknowns have values, its sums do not
// hold. The equations box stays offered and ticked, and the report writes
// each sum that is not 0 with its remark. By hand, XA = −10 and YA = 5 from
// the forces; at the origin, A, M = 50 and N = 100·(−5) = −500.
TEST_F(Rapport, EquilibreImpossibleGarde)
{
    etude({{"A", "0", "0", "0", "XA", "YA", "0", "0", "0", "0"},
           {"B", "100", "0", "0", "10", "-5", "0", "0", "50", "0"}});
    scenario.accepter_messages(true);
    scenario.repondre(dialogues::TReponse::non);
    ASSERT_TRUE(Form1->Rsolution1->cliquer());
    scenario.accepter_messages(false);
    ASSERT_EQ(scenario.textes().size(), 1);
    EXPECT_TRUE(scenario.textes()[0].startsWith(QStringLiteral("Résolution de votre équilibre impossible")));
    ASSERT_EQ(Form1->symboles_composantes[1]->hint(), QStringLiteral("-10/5/0/0/0/0A"));
    ouvrir();
    EXPECT_TRUE(Form1->CheckBox[4]->isVisible());
    EXPECT_TRUE(Form1->CheckBox[4]->isChecked());
    EXPECT_EQ(Form1->CheckBox[5]->y(), 392);
    EXPECT_EQ(Form1->CheckBox[6]->y(), 420);
    // The equations alone are something to print.
    seulement({4});
    const QString fichier = pdf(QStringLiteral("hors_equilibre.pdf"));
    lancer(fichier);
    ASSERT_EQ(finis, 1);
    const QString s = sans_blancs(texte_pdf(fichier));
    for (const char *attendu :
         {"duprincipefondamentalaupointA(0,0,0)estlesuivant:", "50estdifférentdezéro!", "-500estdifférentdezéro!"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(attendu))) << attendu << "\n" << s.toStdString();
    EXPECT_EQ(s.count(QStringLiteral("estdifférentdezéro!")), 2);
}

// Names of 25 to 40 characters, as a study file may hold them. A name that
// would push a number or the figure past the report's right margin (2·H,
// as on the left) is cut with "…", no more than it must: one character more
// would pass the margin. Names that fit print whole, where they always did.
TEST_F(Rapport, NomsLongsCoupes)
{
    const QString d1 = QStringLiteral("palier à roulement côté moteur gauche n1"),
                  s1 = QStringLiteral("arbre intermédiaire du réducteur étage 2"),
                  d2 = QStringLiteral("ressort de rappel du levier"), s2 = QStringLiteral("bielle de commande");
    ASSERT_EQ(d1.size(), 40);
    ASSERT_EQ(s1.size(), 40);
    ASSERT_EQ(d2.size(), 27);
    ActionTest a{"A", "100", "-250,5", "33,25", "XA", "YA", "ZA", "0", "0", "0"};
    a.dequoi = d1;
    a.surquoi = s1;
    ActionTest b{"B", "-120,75", "20", "-300,5", "10", "-5", "3", "0", "0", "0"};
    b.dequoi = d2;
    b.surquoi = s2;
    poser_etude({a, b, {"C", "50", "0", "0", "-10", "0", "0", "0", "0", "0"}});
    for (const auto &[g, t] : {std::pair{grNormeR, "11,58"}, std::pair{grTetaR, "73,3"}, std::pair{grPhiR, "115,6"}}) {
        textes_action[2][g] = QString::fromLatin1(t);
        valeurs_action[2][g] = nombre_test(textes_action[2][g]);
    }
    // The study as a file, opened as the student opens it.
    const QString etude = pdf(QStringLiteral("noms_longs.dat"));
    ecrire_fichier(etude, encoder_etude());
    scenario.choisir_fichier(etude);
    ASSERT_TRUE(Form1->Ouvrir1->cliquer());
    ASSERT_EQ(nb_actions, 3);
    ASSERT_EQ(nom_dequoi[1], d1);
    ouvrir();
    const QString fichier = pdf(QStringLiteral("noms_longs.pdf"));
    lancer(fichier);
    ASSERT_EQ(finis, 1);
    const int droite = imprimante::Printer().PageWidth() - 2 * H;

    // Every word of the page left of the margin, the numbers among them.
    const auto mots = mots_pdf(fichier);
    ASSERT_FALSE(mots.empty());
    for (const auto &[mot, boite] : mots)
        EXPECT_LE(boite.right(), droite + 1) << mot.toStdString();
    const QString texte = sans_blancs(texte_pdf(fichier));
    for (const char *attendu : {"définieaupointA(100,-250,5,33,25)", "définieaupointB(-120,75,20,-300,5)",
                                "définieaupointC(50,0,0)", "11,58", "73,3°", "115,6°", "Phi"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu << "\n" << texte.toStdString();
    // The right end of a printed text, as the PDF holds it.
    auto bout = [&](const TTraceImpression *t) {
        int r = 0;
        for (const auto &[mot, boite] : mots)
            if (std::abs(boite.top() - t->p1.y()) < 15 && boite.left() >= t->p1.x() - 2)
                r = std::max(r, boite.right());
        return r;
    };
    // A cut name is the name's beginning and "…".
    auto coupe = [](const QString &imprime, const QString &nom) {
        return imprime.endsWith(QChar(0x2026)) && imprime.size() < nom.size() && nom.startsWith(imprime.chopped(1));
    };

    // The list: the solids in size 8 after the point letter, then the point's
    // coordinates from x = 2·H + round(4,5·H) + (ld + ls + 2)·H.
    std::vector<const TTraceImpression *> lignes_bilan, noms_bilan;
    for (const TTraceImpression *t : textes())
        if (t->texte.startsWith(QStringLiteral("définie au point")))
            lignes_bilan.push_back(t);
        else if (t->police.Size == 8 && t->police.Color == clBlue && t->p1.x() >= 138 && t->p1.y() < 700)
            noms_bilan.push_back(t);
    ASSERT_EQ(lignes_bilan.size(), 3u);
    ASSERT_EQ(noms_bilan.size(), 6u);
    const QString noms[3][2] = {{d1, s1}, {d2, s2}, {QStringLiteral("sol"), QStringLiteral("poutre")}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k + 1);
        const QString dk = noms_bilan[std::size_t(2 * k)]->texte, sk = noms_bilan[std::size_t(2 * k + 1)]->texte;
        const int x = 2 * H + 112 + int(dk.size() + sk.size() + 2) * H;
        EXPECT_EQ(lignes_bilan[std::size_t(k)]->p1.x(), x);
        const int r = bout(lignes_bilan[std::size_t(k)]);
        EXPECT_LE(r, droite);
        if (k == 0) {
            EXPECT_TRUE(coupe(dk, d1)) << dk.toStdString();
            EXPECT_TRUE(coupe(sk, s1)) << sk.toStdString();
            EXPECT_LE(std::abs(int(dk.size()) - int(sk.size())), 1);
            EXPECT_GT(r + H, droite) << "cut no more than it must";
        } else {
            EXPECT_EQ(dk, noms[k][0]);
            EXPECT_EQ(sk, noms[k][1]);
        }
    }
    // C's names fit: where the rule puts them, 3,5·H and 3,5·H + 4,9·H in.
    EXPECT_EQ(noms_bilan[4]->p1.x(), 2 * H + 88);
    EXPECT_EQ(noms_bilan[5]->p1.x(), 2 * H + 88 + 123);

    // The table: the name column is (wN + 5)·H wide, the three others 9·H;
    // the figure's "x" 12·H + 8·H right of the table's right edge.
    const TTraceImpression *normes = trace(QStringLiteral("Normes")), *x = trace(QStringLiteral("x"));
    ASSERT_TRUE(normes && x);
    const int c1 = normes->p1.x() - H, c4 = c1 + 27 * H;
    EXPECT_EQ(x->p1.x(), c4 + 20 * H);
    const int rx = bout(x);
    EXPECT_LE(rx, droite);
    EXPECT_GT(rx + H, droite) << "cut no more than it must";
    for (const TTraceImpression &t : journal) {
        if (t.genre != TTraceImpression::ecrit) {
            EXPECT_LE(std::max(t.p1.x(), t.p2.x()), droite);
        }
    }
    const int wN = (c1 - 2 * H) / H - 5;
    std::vector<const TTraceImpression *> noms_table;
    for (const TTraceImpression *t : textes())
        if (t->p1.x() >= 3 * H && t->p1.x() < c1 && t->p1.y() > normes->p1.y())
            noms_table.push_back(t);
    ASSERT_EQ(noms_table.size(), 6u);
    int plus_long = 0;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k + 1);
        const QString dk = noms_table[std::size_t(2 * k)]->texte, sk = noms_table[std::size_t(2 * k + 1)]->texte;
        plus_long = std::max(plus_long, int(dk.size() + sk.size()));
        if (k == 2) {
            EXPECT_EQ(dk + sk, QStringLiteral("solpoutre"));
        } else {
            // A blank before "…" is left out.
            EXPECT_LE(int(dk.size() + sk.size()), wN);
            EXPECT_TRUE(coupe(dk, noms[k][0]) || dk == noms[k][0]) << dk.toStdString();
            EXPECT_TRUE(coupe(sk, noms[k][1]) || sk == noms[k][1]) << sk.toStdString();
        }
    }
    EXPECT_EQ(plus_long, wN);
    EXPECT_EQ(noms_table[3]->texte, s2) << "the shorter name of B stays whole";
    garder_photo_pdf(fichier, QStringLiteral("noms_longs"));
}
