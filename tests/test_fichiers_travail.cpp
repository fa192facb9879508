// The work files as the folder sees them: each command of a user puts "memo"
// in place once at most, by a whole new file, never by writing into it;
// "sauver.dat" once where a resolution or a regroup takes its snapshot. And a
// folder that cannot hold the work files: said once at start, in French, the
// study then kept in memory with no error at any command.
#include "tests/support/test_parcours_support.h"

#include "study/ouverture.h"
#include "study/parametres.h"

#include <QFileInfo>
#include <cerrno>
#include <map>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the kernel saw of the test's folder: for each name, how many times a
// file was put there (created or renamed onto it) and how many times one was
// written into in place.
class Dossier {
public:
    struct Vu {
        int poses = 0;
        int modifications = 0;
    };
    Dossier()
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (fd_ < 0 || ::inotify_add_watch(fd_, QFile::encodeName(dossier_de_test()).constData(),
                                           IN_CREATE | IN_MOVED_TO | IN_MODIFY) < 0)
            ADD_FAILURE() << "inotify: " << errno;
    }
    ~Dossier() { ::close(fd_); }
    // What happened since the last call.
    std::map<QString, Vu> releve()
    {
        std::map<QString, Vu> vus;
        alignas(inotify_event) char tampon[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(fd_, tampon, sizeof tampon);
            if (n <= 0)
                break;
            for (ssize_t i = 0; i < n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(tampon + i);
                if (e->len > 0) {
                    Vu &v = vus[QFile::decodeName(e->name)];
                    if (e->mask & (IN_CREATE | IN_MOVED_TO))
                        ++v.poses;
                    if (e->mask & IN_MODIFY)
                        ++v.modifications;
                }
                i += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
        return vus;
    }

private:
    int fd_;
};

class FichiersDeTravail : public Parcours {
protected:
    // A study of one action opened from a file, then "memo" made a folder and
    // the precision changed to 0.1: that command cannot write "memo".
    void ouvrir_puis_memo_refuse()
    {
        poser_action(1, {"A", "1,24", "0", "0", "XA", "5", "0", "0", "0", "0"});
        nb_actions = 1;
        QFile exercice(QStringLiteral("exercice.dat"));
        ASSERT_TRUE(exercice.open(QIODevice::WriteOnly));
        exercice.write(encoder_etude());
        exercice.close();
        scenario.choisir_fichier(QDir(dossier_de_test()).filePath(QStringLiteral("exercice.dat")));
        simulation::cliquer(Form1->BitBtn6);
        ASSERT_EQ(nb_actions, 1);
        ASSERT_EQ(textes_action[1][grx], QStringLiteral("1,24"));

        ASSERT_TRUE(QFile::remove(QStringLiteral("memo")));
        ASSERT_TRUE(QDir().mkdir(QStringLiteral("memo")));
        scenario.vider();
        scenario.ok();
        ASSERT_TRUE(Form1->ch1->cliquer());   // 0.1
    }
};

// A beam typed in, solved, shown at another precision, saved, opened again,
// then its known actions regrouped: each command puts "memo" in place once
// when it changes the study, never writes into it; the snapshot once per
// resolution or regroup. Before each command, what the typing did is set
// aside.
TEST_F(FichiersDeTravail, UneEcritureParCommande)
{
    simulation::cliquer(Form1->BitBtn5);
    Dossier dossier;
    const QString etude = QDir(dossier_de_test()).filePath(QStringLiteral("poutre.dat"));
    struct Etape {
        const char *nom;
        std::function<void()> avant;   // what leads to the command
        std::function<void()> commande;
        int memo, copie, etude;
    };
    const Etape etapes[] = {
        {"validation de A", [&] { action("A", "sol", "poutre", "0", "0", "0", {"", "", "0", "0", "0", "0"}); },
         [&] { valider(); }, 1, 0, 0},
        {"validation de B",
         [&] {
             nouvelle_action();
             action("B", "sol", "poutre", "400", "0", "0", {"0", "", "0", "0", "0", "0"});
         },
         [&] { valider(); }, 1, 0, 0},
        {"validation de C",
         [&] {
             nouvelle_action();
             action("C", "charge", "poutre", "150", "0", "0", {"0", "-1001", "0", "0", "0", "0"});
         },
         [&] { valider(); }, 1, 0, 0},
        {"résolution", [] {}, [] { ASSERT_TRUE(Form1->Rsolution1->cliquer()); }, 1, 1, 0},
        {"précision 0.001", [] {}, [] { ASSERT_TRUE(Form1->ch3->cliquer()); }, 1, 0, 0},
        {"enregistrer sous", [&] { scenario.choisir_fichier(etude); },
         [] { ASSERT_TRUE(Form1->Enregistrersous1->cliquer()); }, 0, 0, 1},
        {"fermer", [] {}, [] { ASSERT_TRUE(Form1->Fermer1->cliquer()); }, 1, 0, 0},
        {"ouverture", [&] { scenario.choisir_fichier(etude); }, [] { ASSERT_TRUE(Form1->Ouvrir1->cliquer()); },
         1, 0, 0},
        {"regrouper", [] {}, [] { ASSERT_TRUE(Form1->Regrouper1->cliquer()); }, 0, 1, 0},
        {"choix des actions", [] {}, [] { simulation::cliquer(Form1->BitBtn2); }, 0, 0, 0},
        {"choix du point", [&] { scenario.repondre(TReponse::non); },
         [] { simulation::cliquer(Form1->BitBtn2); }, 1, 0, 0},
    };
    for (const Etape &e : etapes) {
        SCOPED_TRACE(e.nom);
        e.avant();
        dossier.releve();
        e.commande();
        auto vus = dossier.releve();
        const QString memo = QStringLiteral("memo"), copie = QStringLiteral("sauver.dat"),
                      poutre = QStringLiteral("poutre.dat");
        EXPECT_EQ(vus[memo].poses, e.memo);
        EXPECT_EQ(vus[copie].poses, e.copie);
        EXPECT_EQ(vus[poutre].poses, e.etude);
        for (const QString &nom : {memo, copie, poutre})
            EXPECT_EQ(vus[nom].modifications, 0) << nom.toStdString();
        // What the next command reads is the study as it stands.
        fichier_fidele(QStringLiteral("memo"));
    }
    // The two file dialogs and the restore offer, nothing else.
    EXPECT_EQ(scenario.reponses_restantes(), 0);
    EXPECT_EQ(scenario.demandes().size(), 3) << scenario.textes().join(" | ").toStdString();
    // The snapshot holds the beam solved: YB = 150·1001 / 400 = 375,375 and
    // YA = 1001 − 375,375 = 625,625. The three actions regrouped at A are one
    // that sums to nothing: R = 625,625 + 375,375 − 1001 = 0 and, about z,
    // 400·375,375 − 150·1001 = 0.
    const EtudeLue copie = lire_fichier_etude(QStringLiteral("sauver.dat"));
    ASSERT_EQ(copie.fiches.size(), 4u);
    EXPECT_EQ(copie.fiches[1].textes[7], QStringLiteral("625,625"));   // pair 7: Y
    EXPECT_EQ(copie.fiches[2].textes[7], QStringLiteral("375,375"));
    ASSERT_EQ(nb_actions, 1);
    EXPECT_EQ(composantes(1), QStringList({"0", "0", "0", "0", "0", "0"}));
}

// The start leaves a "memo" that already holds the blank header as it is:
// no file is put in its place, so the start waits for no disk. One that an
// earlier run left with a study is put back to the blank header, once.
TEST_F(FichiersDeTravail, LeDemarrageNEcritMemoQueSIlChange)
{
    const QString memo = QStringLiteral("memo");
    arreter_programme();
    Dossier dossier;
    demarrer_programme();
    auto vus = dossier.releve();
    EXPECT_EQ(vus[memo].poses, 0);
    EXPECT_EQ(vus[memo].modifications, 0);

    poser_action(1, {"A", "1", "2", "3", "XA", "5", "0", "0", "0", "0"});
    nb_actions = 1;
    ecrire_memo();
    arreter_programme();
    dossier.releve();
    demarrer_programme();
    vus = dossier.releve();
    EXPECT_EQ(vus[memo].poses, 1);
    EXPECT_EQ(vus[memo].modifications, 0);
    QFile f(memo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), encoder_fiche(fiche_entete()));
}

// A print rewrites "param.dat" and "nom.dat" only when what they hold
// changed; the PDF is put in its place whole, never written into.
TEST_F(FichiersDeTravail, UneImpressionNEcritQueCeQuiChange)
{
    simulation::cliquer(Form1->BitBtn5);
    action("A", "sol", "poutre", "0", "0", "0", {"", "", "0", "0", "0", "0"});
    valider();
    const QString pdf = QDir(dossier_de_test()).filePath(QStringLiteral("rapport.pdf"));
    Dossier dossier;
    auto imprimer = [&] {
        ASSERT_TRUE(Form1->Imprimer1->cliquer());
        ASSERT_TRUE(Form1->Panel6->isVisible());
        dossier.releve();
        imprimante::TSortieImpression sortie(pdf);
        scenario.resultat_dialogue(QDialog::Accepted);
        simulation::cliquer(Form1->Button4);
        EXPECT_EQ(sortie.documents_finis, 1);
    };
    const QString param = QStringLiteral("param.dat"), nom = QStringLiteral("nom.dat"),
                  rapport = QStringLiteral("rapport.pdf");
    for (int fois = 0; fois < 2; ++fois) {
        SCOPED_TRACE(fois);
        imprimer();
        auto vus = dossier.releve();
        EXPECT_EQ(vus[param].poses, 0);
        EXPECT_EQ(vus[nom].poses, 0);
        EXPECT_EQ(vus[rapport].poses, 1);
        EXPECT_EQ(vus[rapport].modifications, 0);
    }
    // A name typed: "nom.dat" takes it. The report put in place of the
    // earlier one keeps its permissions.
    ASSERT_EQ(::chmod(QFile::encodeName(pdf).constData(), 0640), 0);
    ASSERT_TRUE(Form1->Imprimer1->cliquer());
    simulation::taper(Form1->Edit1, QStringLiteral("Dupont"));
    dossier.releve();
    {
        imprimante::TSortieImpression sortie(pdf);
        scenario.resultat_dialogue(QDialog::Accepted);
        simulation::cliquer(Form1->Button4);
    }
    auto vus = dossier.releve();
    EXPECT_EQ(vus[param].poses, 0);
    EXPECT_EQ(vus[nom].poses, 1);
    EXPECT_EQ(vus[rapport].poses, 1);
    struct stat etat {};
    ASSERT_EQ(::stat(QFile::encodeName(pdf).constData(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 07777, 0640u);
    TFicheEleve lu;
    QFile f(nom);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(decoder_eleve(f.readAll(), lu));
    EXPECT_EQ(lu.nom_eleve, QStringLiteral("DUPONT"));
    // The three print dialogs, no message.
    EXPECT_EQ(scenario.textes(), QStringList(3, QStringLiteral("Imprimer")));
}

// "memo" that can no longer be written in the middle of a run: the command
// that wrote it says so at its end, as any failed write; the study it left
// stays the one the next commands read, until "memo" can be written again.
TEST_F(FichiersDeTravail, EcritureManqueeGardeLEtudeEnMemoire)
{
    ASSERT_NO_FATAL_FAILURE(ouvrir_puis_memo_refuse());
    EXPECT_EQ(scenario.textes(),
              QStringList({QStringLiteral("Erreur d'E/S 5 sur le fichier \"memo\" : accès refusé.")}));
    EXPECT_EQ(textes_action[1][grx], QStringLiteral("1,2"));

    // The editor opens on the action as the failed command left it.
    simulation::cliquer(Form1->symboles_bilan[1]);
    ASSERT_TRUE(e()->isVisible());
    EXPECT_EQ(e()->Xpt->text(), QStringLiteral("1,2"));
    scenario.repondre(TReponse::abandonner);
    simulation::echap();
    ASSERT_FALSE(e()->isVisible());

    // "memo" can be written again: the next command puts it in place.
    ASSERT_TRUE(QDir().rmdir(QStringLiteral("memo")));
    ASSERT_TRUE(Form1->ch2->cliquer());   // 0.01
    EXPECT_EQ(scenario.demandes().size(), 2) << scenario.textes().join(" | ").toStdString();
    EXPECT_EQ(textes_action[1][grx], QStringLiteral("1,24"));
    fichier_fidele(QStringLiteral("memo"));
}

// "memo" that could not be written, then quitting once it can be again: the
// folder keeps the study last shown, not the one before the failed write.
TEST_F(FichiersDeTravail, QuitterPoseLeMemoGarde)
{
    ASSERT_NO_FATAL_FAILURE(ouvrir_puis_memo_refuse());
    ASSERT_EQ(scenario.demandes().size(), 1);
    ASSERT_EQ(textes_action[1][grx], QStringLiteral("1,2"));
    ASSERT_TRUE(QDir().rmdir(QStringLiteral("memo")));

    ASSERT_TRUE(Form1->Quitter1->cliquer());
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_EQ(scenario.demandes().size(), 1) << scenario.textes().join(" | ").toStdString();
    fichier_fidele(QStringLiteral("memo"));
}

// ---- a folder that cannot hold the work files ----

struct Refus {
    const char *nom;
    void (*preparer)();
};

void PrintTo(const Refus &r, std::ostream *os) { *os << r.nom; }

void tube() { ASSERT_EQ(::mkfifo("memo", 0600), 0); }
void dossier() { ASSERT_TRUE(QDir().mkdir(QStringLiteral("memo"))); }
void lecture_seule() { ASSERT_EQ(::chmod(QFile::encodeName(dossier_de_test()).constData(), 0555), 0); }

class DossierRefuse : public ProgrammeDemarre, public ::testing::WithParamInterface<Refus> {
protected:
    // The program starts in the test, once the folder is prepared.
    void SetUp() override {}
    void TearDown() override
    {
        ::chmod(QFile::encodeName(dossier_de_test()).constData(), 0755);
        ProgrammeDemarre::TearDown();
    }
};

// Said once at start; then a study opened, solved, restored from its
// snapshot and edited again with no other message than the resolution's own:
// "memo" and "sauver.dat" are kept in memory, the folder is left as it was.
TEST_P(DossierRefuse, DitUneFoisPuisGardeLEtudeEnMemoire)
{
    // A at the origin with X 12 and Y unknown, B at (100, 0, 0) with Y -1000:
    // no X is unknown and the known X do not sum to 0.
    poser_action(1, {"A", "0", "0", "0", "12", "YA", "0", "0", "0", "0"});
    poser_action(2, {"B", "100", "0", "0", "0", "-1000", "0", "0", "0", "0"});
    nb_actions = 2;
    QFile exercice(QStringLiteral("exercice.dat"));
    ASSERT_TRUE(exercice.open(QIODevice::WriteOnly));
    exercice.write(encoder_etude());
    exercice.close();
    GetParam().preparer();
    if (GetParam().preparer == lecture_seule && QFile(QStringLiteral("sonde")).open(QIODevice::WriteOnly)) {
        QFile::remove(QStringLiteral("sonde"));
        GTEST_SKIP() << "the folder is still writable for this user";
    }
    const auto etat_du_memo = [] {
        struct stat e {};
        ::lstat("memo", &e);
        return std::pair{e.st_ino, e.st_mode};
    };
    const auto memo_avant = etat_du_memo();

    scenario.ok();
    demarrer_programme();
    ASSERT_EQ(scenario.demandes().size(), 1);
    const dialogues::TDemande d = scenario.demandes()[0];
    EXPECT_EQ(d.texte,
              QStringLiteral("Le dossier de travail \"%1\" ne peut pas recevoir les fichiers de travail du programme "
                             "(\"memo\", \"sauver.dat\", \"param.dat\", \"nom.dat\", \"visu.bmp\") : ils sont gardés en "
                             "mémoire jusqu'à la fin du programme. Pour conserver votre étude, enregistrez-la dans un "
                             "dossier où vous pouvez écrire.")
                  .arg(QDir::currentPath()));
    EXPECT_EQ(d.legende, QStringLiteral(" Fichiers de travail "));
    EXPECT_EQ(d.icone, dialogues::TIcone::attention);
    EXPECT_TRUE(Form1->BitBtn5->isVisible());

    // The exercise's known X do not sum to 0: the resolution says so and
    // offers the snapshot back, read from memory.
    scenario.choisir_fichier(QDir(dossier_de_test()).filePath(QStringLiteral("exercice.dat")));
    simulation::cliquer(Form1->BitBtn6);
    ASSERT_EQ(nb_actions, 2);
    const auto textes = textes_action;
    scenario.vider();
    scenario.ok().repondre(TReponse::oui);
    ASSERT_TRUE(Form1->Rsolution1->cliquer());
    EXPECT_EQ(scenario.textes(),
              QStringList({QStringLiteral("Résolution même partielle impossible ; Simplifier votre modélisation"),
                           QStringLiteral("Résolution de votre équilibre impossible ; choississez l'option \" "
                                          "système d'équations \" pour vérifier sa validité ; Souhaitez vous "
                                          "retrouver votre bilan initial ")}));
    EXPECT_EQ(nb_actions, 2);
    EXPECT_EQ(textes_action, textes);

    // The editor opens on an action from "memo".
    simulation::cliquer(Form1->symboles_bilan[2]);
    ASSERT_TRUE(Form2->isVisible());
    EXPECT_EQ(Form2->localisation->text(), QStringLiteral("B"));
    EXPECT_EQ(Form2->RYT->text(), QStringLiteral("-1000"));
    EXPECT_EQ(scenario.demandes().size(), 2) << scenario.textes().join(" | ").toStdString();

    // The print panel's settings are kept in memory too, and the picture of
    // the view that the report prints.
    ASSERT_TRUE(Form1->Imprimer1->cliquer());
    EXPECT_TRUE(Form1->Panel6->isVisible());
    EXPECT_EQ(scenario.demandes().size(), 2) << scenario.textes().join(" | ").toStdString();
    const QImage vue = Form1->Image2->image().copy();
    scenario.repondre(TReponse::abandonner);
    simulation::echap(Form2);
    ASSERT_FALSE(Form2->isVisible());
    TJournalImpression journal;
    {
        imprimante::TSortieImpression sortie(QString(), &journal);
        scenario.resultat_dialogue(QDialog::Accepted);
        simulation::cliquer(Form1->Button4);
    }
    EXPECT_FALSE(Form1->Panel6->isVisible());
    EXPECT_EQ(scenario.demandes().size(), 4) << scenario.textes().join(" | ").toStdString();
    int images = 0;
    for (const TTraceImpression &t : journal)
        if (t.genre == TTraceImpression::dessin) {
            ++images;
            EXPECT_EQ(t.image, vue);
        }
    EXPECT_EQ(images, 1);

    EXPECT_EQ(etat_du_memo(), memo_avant);
    for (const char *nom : {"sauver.dat", "param.dat", "nom.dat", "visu.bmp"})
        EXPECT_FALSE(QFileInfo::exists(QString::fromLatin1(nom))) << nom;
}

INSTANTIATE_TEST_SUITE_P(Dossiers, DossierRefuse,
                         ::testing::Values(Refus{"tube", tube}, Refus{"dossier", dossier},
                                           Refus{"lecture_seule", lecture_seule}),
                         [](const auto &info) { return std::string(info.param.nom); });

} // namespace
