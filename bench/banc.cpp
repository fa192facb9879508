// The benchmark behind scripts/bench.sh (not a test). It prints, side by side
// in one run:
// - the start of the program against a bare Qt window with a menu bar
//   (fenetre_nue), each process quitting at its first event-loop turn: the
//   median over paired runs of the time and of the peak memory of each;
// - the time of each command on a study of 10 actions, the main window at
//   1920 x 1080: the first one after the program starts (median over fresh
//   processes) and the median of the later ones.
// The program is driven as the tests drive it: its start function, its
// menus and buttons, every dialog answered through the platform's seam.
#include "editor/Unit2.h"
#include "mainwindow/Unit1.h"
#include "mainwindow/programme.h"
#include "plateforme/plateforme.h"
#include "plateforme/simulation.h"
#include "study/fichiers.h"
#include "study/variables.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// Measures two programs by running them as child processes and turning their figures into two
// printed tables. main picks one of three roles from the first argument: with demarrer or
// commandes the process is a child that starts the program inside a QApplication, otherwise it is
// the parent, which opens no window itself. The parent's work is in banc, which runs the children
// one at a time through lancer. The commandes child clicks through the real windows and prints one
// tab-separated line per command, which banc parses, so the printing and the parsing must change
// together.
extern char **environ;

namespace {

// ---- processes -------------------------------------------------------------

struct Processus {
    // The value -1 marks a run without a result: lancer hands back these defaults when it cannot
    // start the child, and banc tests for failure before it uses the figures.
    double ms = -1;       // wall time, from the spawn to the end
    double cpu_ms = -1;   // user + system
    long kib = -1;        // peak resident memory
    std::string sortie;   // what it printed
    // The raw status from wait4, not the exit code: 0 is a normal exit with code 0, while an exit
    // with code 2 appears as 512.
    int etat = -1;
};

// Runs argv with the environment given (none: this one's), in the directory
// given, its output kept, its errors thrown away.
Processus lancer(const std::vector<std::string> &args, const std::vector<std::string> &env, const std::string &dossier)
{
    Processus p;
    std::vector<char *> argv, envp;
    // The arrays hold pointers into the caller's strings, not copies, so args and env must stay
    // unchanged until the spawn. Both arrays end with a null pointer, as exec requires.
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string &e : env)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);
    // The output goes to a file and not to a pipe because the parent reads it only after the child
    // has ended: a full pipe would block the child while wait4 waits for it.
    char modele[] = "/tmp/kinovar_banc_XXXXXX";
    const int sortie = mkstemp(modele);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, sortie, 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string cd = dossier;
    char ancien[4096];
    // A spawned child inherits the working directory, so the parent moves to dossier for the spawn
    // and notes where it was.
    const bool garde = getcwd(ancien, sizeof ancien) != nullptr;
    if (chdir(cd.c_str()) != 0)
        return p;
    // The clock starts after the temporary file and the directory change, so their cost stays out
    // of the measure.
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // No search through PATH takes place, and the directory has already changed: a relative
    // argv[0] is looked up from dossier.
    const int e = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.empty() ? environ : envp.data());
    // The child has its own working directory by now, so the parent can go back while it runs.
    if (garde && chdir(ancien) != 0)
        return p;
    posix_spawn_file_actions_destroy(&actions);
    if (e != 0) {
        close(sortie);
        unlink(modele);
        return p;
    }
    int etat = 0;
    rusage r{};
    // wait4 gives the usage of this one child. getrusage with RUSAGE_CHILDREN would add up the
    // children of earlier runs and keep the largest memory peak among them.
    wait4(pid, &etat, 0, &r);
    const auto t1 = std::chrono::steady_clock::now();
    p.ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
    // Seconds times 1000 plus microseconds over 1000: 1 s and 250000 µs give 1250 ms.
    p.cpu_ms = double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
    // Linux counts ru_maxrss in KiB; banc divides by 1024 to print MiB.
    p.kib = r.ru_maxrss;
    p.etat = etat;
    // The child wrote through a duplicate of this descriptor, which shares its file offset. The
    // offset is therefore at the end of the output, and without the rewind the loop would read
    // nothing.
    lseek(sortie, 0, SEEK_SET);
    char tampon[4096];
    ssize_t n;
    while ((n = read(sortie, tampon, sizeof tampon)) > 0)
        p.sortie.append(tampon, size_t(n));
    close(sortie);
    unlink(modele);
    return p;
}

// The text padded with blanks to n characters (not bytes: the names are French).
std::string colonne(const std::string &texte, int n)
{
    // A printf width counts bytes, which would shift accented rows. "fenêtre nue" is 12 bytes but
    // 11 characters, so a width of 14 adds 3 blanks. A text longer than n comes back whole.
    const int l = int(QString::fromStdString(texte).size());
    return texte + std::string(size_t(std::max(0, n - l)), ' ');
}

// Takes a copy because it sorts. 3, 1, 2 give 2; with an even count the two middle values are
// averaged, so 4, 1, 3, 2 give 2.5. An empty list gives 0.
double mediane(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// Copies this process's environment with the Qt platform replaced. The old entry is dropped first,
// since with two entries of the same name the child could read the wrong one.
std::vector<std::string> environnement(const std::string &plateforme)
{
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            env.emplace_back(*e);
    env.push_back("QT_QPA_PLATFORM=" + plateforme);
    return env;
}

// ---- the study of 10 actions -----------------------------------------------

// A beam along x: a pin at A (XA, YA unknown), a roller at B (YB unknown)
// and eight known loads between them.
QByteArray etude_de_dix_actions()
{
    // Starts from the header record and fills in one action. The same letter serves as
    // localisation and pointr, so the action is reduced at its own point.
    auto fiche = [](const char *lettre, const char *de, int x, const char *X, const char *Y, bool x_inconnu,
                    bool y_inconnu) {
        TFicheAction f = fiche_entete();
        f.localisation = f.pointr = QString::fromLatin1(lettre);
        f.dequoi = QString::fromUtf8(de);
        f.surquoi = QStringLiteral("poutre");
        const QString xs = QString::number(x);
        const std::pair<TGrandeur, QString> textes[] = {
            {grx, xs}, {gry, QStringLiteral("0")}, {grz, QStringLiteral("0")},
            {grX, QString::fromLatin1(X)}, {grY, QString::fromLatin1(Y)}, {grZ, QStringLiteral("0")},
            {grL, QStringLiteral("0")}, {grM, QStringLiteral("0")}, {grN, QStringLiteral("0")}};
        // Texts are placed by quantity, not by position: each one goes to the slots where
        // ordre_fiche names its quantity, so this code does not depend on the record's order.
        for (const auto &[g, t] : textes)
            for (int p = 0; p < nb_paires_fiche; ++p)
                if (ordre_fiche[std::size_t(p)] == g) {
                    f.textes[std::size_t(p)] = t;
                    // A text that begins with a letter names an unknown and gets the value 0,
                    // while "-250" gives -250. front() needs a text that is not empty.
                    f.valeurs[std::size_t(p)] = t.front().isLetter() ? 0 : t.toDouble();
                }
        f.inconnues = {x_inconnu, y_inconnu, false, false, false, false};
        return f;
    };
    // The header record comes first, then the ten actions: A, B and the eight loads. commandes
    // checks for that count of 10 after opening the file.
    QByteArray o = encoder_fiche(fiche_entete());
    o += encoder_fiche(fiche("A", "sol", 0, "XA", "YA", true, true));
    o += encoder_fiche(fiche("B", "appui", 1000, "0", "YB", false, true));
    const char *lettres[] = {"C", "D", "E", "F", "G", "H", "I", "J"};
    const char *charges[] = {"-100", "-250", "-50", "-300", "-150", "-200", "-75", "-125"};
    // The loads stand at x = 100 to 800, between A at 0 and B at 1000. They add up to 1250, so
    // equilibrium gives YB = 542.5 and YA = 707.5: three unknowns for the three equations of the
    // plane.
    for (int k = 0; k < 8; ++k)
        o += encoder_fiche(fiche(lettres[k], "charge", 100 * (k + 1), "0", charges[k], false, false));
    return o;
}

// ---- the commands, in one process ------------------------------------------

// The time of a command and the processor time its thread spent on it (the
// rest is waiting: the disk syncs of the work files, the other processes).
struct Duree {
    double ms, cpu_ms;
};

// Counts the calling thread alone; work done on other threads appears in the wall time only.
double temps_cpu_ms()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

Duree chrono(const std::function<void()> &f)
{
    QElapsedTimer t;
    const double cpu = temps_cpu_ms();
    t.start();
    f();
    // What the command leaves to draw is drawn before the user sees it.
    QApplication::processEvents();
    // The braces evaluate from left to right, so the wall time is read before the processor time.
    return {double(t.nsecsElapsed()) / 1e6, temps_cpu_ms() - cpu};
}

// Returns 0 on success, 1 if the study could not be written or opened, 2 if a dialog came up that
// the scenario did not expect. banc stops on anything but 0.
int commandes(int repetitions)
{
    QTemporaryDir dossier;
    // Files the program writes under a relative name land in this directory, which is deleted when
    // the function ends.
    QDir::setCurrent(dossier.path());
    const QString dix = QDir(dossier.path()).filePath(QStringLiteral("dix.dat"));
    {
        // The inner block closes the file, and so flushes it, before the program opens it.
        QFile f(dix);
        if (!f.open(QIODevice::WriteOnly) || f.write(etude_de_dix_actions()) < 0)
            return 1;
    }
    int imprevus = 0;
    dialogues::TScenario scenario{[&](const QString &m) {
        ++imprevus;
        // Under banc the child's errors go to /dev/null and only the exit status gets through; run
        // the commandes mode by hand to read this message.
        std::fprintf(stderr, "dialogue imprévu : %s\n", qPrintable(m));
    }};
    aide::TJournal aides;
    std::map<std::string, std::vector<Duree>> temps;
    // The map sorts by name, so ordre keeps the order in which the commands were first timed,
    // which is also the order of printing.
    std::vector<std::string> ordre;
    auto noter = [&](const std::string &nom, Duree d) {
        if (!temps.count(nom))
            ordre.push_back(nom);
        temps[nom].push_back(d);
    };

    kinovar_demarrer();
    // Handles what the start left pending, so that the first timed command does not pay for it.
    QApplication::processEvents();
    TForm1 *f1 = Form1;
    auto ouvrir = [&] {
        // The file is chosen before the click, because the dialog asks for it while the click is
        // still running.
        scenario.choisir_fichier(dix);
        f1->Ouvrir1->cliquer();
    };
    // The first open, from the welcome screen.
    noter("ouvrir (l'étude de 10 actions)", chrono([&] {
              scenario.choisir_fichier(dix);
              simulation::cliquer(f1->BitBtn6);
          }));
    if (nb_actions != 10) {
        std::fprintf(stderr, "l'étude n'a pas été ouverte\n");
        return 1;
    }
    const QString pdf = QDir(dossier.path()).filePath(QStringLiteral("rapport.pdf"));
    for (int r = 0; r < repetitions; ++r) {
        // Round 0 uses the open already timed from the welcome screen, so this command also gets
        // one value per round: with 10 repetitions, 1 before the loop and 9 inside it.
        if (r > 0)
            noter("ouvrir (l'étude de 10 actions)", chrono(ouvrir));
        noter("P.F.S en un point", chrono([&] {
                  f1->PFS->cliquer();
                  simulation::cliquer(f1->BitBtn2);
              }));
        noter(" &Résolution ", chrono([&] { f1->Rsolution1->cliquer(); }));
        // Untimed reload: the grouping below starts again from the ten actions of the file.
        ouvrir();
        noter("regrouper deux actions en A", chrono([&] {
                  f1->Regrouper1->cliquer();
                  int cochees = 0;
                  // Ticks the first two boxes that are shown, counting from Box[1]. isHidden looks
                  // at the box's own state, so a hidden parent does not matter.
                  for (int i = 1; i <= 12 && cochees < 2; ++i)
                      if (!f1->Box[i]->isHidden()) {
                          simulation::cliquer(f1->Box[i]);
                          ++cochees;
                      }
                  simulation::cliquer(f1->BitBtn2);
                  // Set between the two clicks, so that the answer is ready for the question of
                  // the second one.
                  scenario.repondre(dialogues::TReponse::non);
                  simulation::cliquer(f1->BitBtn2);
              }));
        ouvrir();
        noter("&Visualiser (la vue 3-D)", chrono([&] { f1->Visualiser1->cliquer(); }));
        // A key hides the view again.
        simulation::touche(f1, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        noter("&Imprimer (le panneau)", chrono([&] { f1->Imprimer1->cliquer(); }));
        noter("Lancer l'impression (rapport PDF)", chrono([&] {
                  // The output lives inside the timed function, so setting up and finishing the
                  // PDF count in the measure.
                  imprimante::TSortieImpression sortie(pdf);
                  scenario.resultat_dialogue(QDialog::Accepted);
                  simulation::cliquer(f1->Button4);
              }));
        // The editor on the first action, its joint picker, then its gear panel.
        noter("éditer une action (clic sur son symbole)",
              chrono([&] { simulation::cliquer(f1->symboles_composantes[1]); }));
        TForm2 *f2 = Form2;
        noter("le sélecteur (clic droit)",
              chrono([&] { simulation::cliquer(f2->Image1, QPoint(900, 120), Qt::RightButton); }));
        // Four values per round share one name: 10 rounds give 40, of which banc takes the first
        // as the first use and 39 as later ones.
        for (int p = 0; p < 4; ++p)
            noter("le sélecteur : Page suivante", chrono([&] { simulation::cliquer(f2->Button1); }));
        simulation::echap(f2);
        noter("le panneau des engrenages", chrono([&] { simulation::cliquer(f2->image_engrenage(5)); }));
        noter("un repère des engrenages survolé", chrono([&] { simulation::survoler(f2->Panel7); }));
        simulation::echap(f2);
        scenario.repondre(dialogues::TReponse::abandonner);
        simulation::echap(f2);
        ouvrir();
    }
    // This line has no tab, which is how banc tells it from the commands. Those read as the name,
    // a tab, then pairs of wall and processor times.
    std::printf("taille %d %d\n", f1->width(), f1->height());
    for (const std::string &nom : ordre) {
        std::printf("%s\t", nom.c_str());
        for (const Duree &d : temps[nom])
            std::printf(" %.3f %.3f", d.ms, d.cpu_ms);
        std::printf("\n");
    }
    return imprevus == 0 ? 0 : 2;
}

// ---- the whole benchmark ---------------------------------------------------

int banc(const std::string &moi, const std::string &nue, int paires, int processus, int repetitions)
{
    QTemporaryDir dossier;
    const std::string ici = dossier.path().toStdString();
    // The start, offscreen, each process in turn.
    const std::vector<std::string> hors_ecran = environnement("offscreen");
    // The first letter is the measure (t wall time, c processor time, r memory), the second the
    // program (n the bare window, k kinovar).
    std::vector<double> tn, tk, rn, rk, cn, ck, ratios, ratios_cpu;
    for (int i = 0; i < paires; ++i) {
        // Each in turn first, so that neither always finds the caches warmer.
        Processus a, b;
        if (i % 2 == 0) {
            a = lancer({nue}, hors_ecran, ici);
            b = lancer({moi, "demarrer"}, hors_ecran, ici);
        } else {
            b = lancer({moi, "demarrer"}, hors_ecran, ici);
            a = lancer({nue}, hors_ecran, ici);
        }
        if (a.ms < 0 || b.ms < 0 || a.etat != 0 || b.etat != 0) {
            std::fprintf(stderr, "un démarrage a échoué\n");
            return 1;
        }
        tn.push_back(a.ms);
        tk.push_back(b.ms);
        cn.push_back(a.cpu_ms);
        ck.push_back(b.cpu_ms);
        rn.push_back(double(a.kib) / 1024);
        rk.push_back(double(b.kib) / 1024);
        // Ratios are taken pair by pair, so a slow moment of the machine weighs on both sides.
        // Pairs 100/200 and 200/300 give 2 and 1.5, median 1.75, whereas the ratio of the medians
        // would be 1.67.
        ratios.push_back(b.ms / a.ms);
        ratios_cpu.push_back(b.cpu_ms / a.cpu_ms);
    }
    std::printf("Démarrage, offscreen, médiane de %d paires\n", paires);
    std::printf("  %s %9s %9s %13s\n", colonne("", 14).c_str(), "temps", "CPU", colonne("mémoire max", 13).c_str());
    std::printf("  %s %6.1f ms %6.1f ms %9.1f MiB\n", colonne("fenêtre nue", 14).c_str(), mediane(tn), mediane(cn),
                mediane(rn));
    std::printf("  %s %6.1f ms %6.1f ms %9.1f MiB\n", colonne("kinovar", 14).c_str(), mediane(tk), mediane(ck),
                mediane(rk));
    // The extra memory is a difference of two medians, unlike the ratios, which are medians over
    // the pairs.
    std::printf("  rapport des temps (médiane des paires) : %.2f   (du temps CPU : %.2f)   mémoire en plus : %+.1f MiB\n\n",
                mediane(ratios), mediane(ratios_cpu), mediane(rk) - mediane(rn));

    // The commands, the screen 1920 x 1080.
    const std::string ecran = ici + "/ecran.json";
    if (FILE *f = std::fopen(ecran.c_str(), "w")) {
        std::fprintf(f, "{ \"screens\": [ { \"name\": \"banc\", \"x\": 0, \"y\": 0, \"width\": 1920, \"height\": 1080, "
                        "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }\n");
        std::fclose(f);
    }
    const std::vector<std::string> grand = environnement("offscreen:configfile=" + ecran);
    // A first use happens once per process, so 5 processes of 10 repetitions give 5 first values
    // and 45 later ones for a command timed once a round.
    std::map<std::string, std::vector<double>> premiers, suivants, suivants_cpu;
    std::vector<std::string> ordre;
    std::string taille;
    for (int k = 0; k < processus; ++k) {
        const Processus p = lancer({moi, "commandes", std::to_string(repetitions)}, grand, ici);
        if (p.etat != 0) {
            std::fprintf(stderr, "les commandes ont échoué (état %d)\n", p.etat);
            return 1;
        }
        std::istringstream lignes(p.sortie);
        std::string ligne;
        while (std::getline(lignes, ligne)) {
            if (ligne.rfind("taille ", 0) == 0)
                taille = ligne.substr(7);
            const size_t tab = ligne.find('\t');
            if (tab == std::string::npos)
                continue;
            const std::string nom = ligne.substr(0, tab);
            std::istringstream valeurs(ligne.substr(tab + 1));
            double v, cpu;
            bool premier = true;
            // premiers gains the name as soon as a value is read below, so later processes do not
            // list the command again.
            if (!premiers.count(nom))
                ordre.push_back(nom);
            while (valeurs >> v >> cpu) {
                if (premier) {
                    premiers[nom].push_back(v);
                } else {
                    suivants[nom].push_back(v);
                    suivants_cpu[nom].push_back(cpu);
                }
                premier = false;
            }
        }
    }
    const size_t blanc = taille.find(' ');
    std::printf("Commandes, étude de 10 actions, fenêtre principale %s x %s (%d processus, %d fois)\n",
                taille.substr(0, blanc).c_str(), blanc == std::string::npos ? "?" : taille.substr(blanc + 1).c_str(),
                processus, repetitions);
    std::printf("  %s %s %s %s\n", colonne("", 42).c_str(), colonne(" la première", 12).c_str(),
                colonne("    médiane", 12).c_str(), colonne(" (dont CPU)", 12).c_str());
    for (const std::string &nom : ordre) {
        // With one repetition a command may have no later value; the first one then stands in for
        // the median and the processor column shows 0.
        const bool seul = suivants[nom].empty();
        std::printf("  %s %9.2f ms %9.2f ms %9.2f ms\n", colonne(nom, 42).c_str(), mediane(premiers[nom]),
                    mediane(seul ? premiers[nom] : suivants[nom]), seul ? 0.0 : mediane(suivants_cpu[nom]));
    }
    std::printf("  (le reste de la médiane est l'attente : les écritures sûres des fichiers de travail sur le disque,\n"
                "  les autres processus de la machine)\n");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "demarrer") == 0) {
        QApplication app(argc, argv);
        kinovar_demarrer();
        // Queued before exec because a quit called outside the event loop would have no effect;
        // the zero timer fires once the loop runs.
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
        return app.exec();
    }
    if (argc >= 2 && std::strcmp(argv[1], "commandes") == 0) {
        QApplication app(argc, argv);
        // atoi gives 0 for a text that is not a number, and max raises it to one repetition.
        return commandes(argc >= 3 ? std::max(1, std::atoi(argv[2])) : 10);
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: kinovar_banc FENETRE_NUE [PAIRES [PROCESSUS [REPETITIONS]]]\n");
        return 2;
    }
    char chemin[4096];
    // readlink adds no final zero, hence the byte kept free for it. The path is absolute, so it
    // still holds after lancer changes directory.
    const ssize_t n = readlink("/proc/self/exe", chemin, sizeof chemin - 1);
    if (n <= 0)
        return 1;
    chemin[n] = 0;
    return banc(chemin, argv[1], argc >= 3 ? std::atoi(argv[2]) : 30, argc >= 4 ? std::atoi(argv[3]) : 5,
                argc >= 5 ? std::atoi(argv[4]) : 10);
}
