// The file commands of the main window, driven through its menus, buttons and
// keys, every dialog answered by the test: open from the welcome screen and
// from the menu, save under a typed name ("essai" by default) and through the
// dialog, with the bytes of the written files checked against values worked
// out by hand; refused files and cancelled dialogs that change nothing; the
// restore of "sauver.dat"; failed writes reported in French.
#include "tests/support/etude_de_test.h"

#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace simulation;
using namespace etude_de_test;
using dialogues::TForme;
using dialogues::TReponse;

namespace {

const QString titre_ouverture = QStringLiteral("Ouvertue d'un fichier relatif au logiciel  \" Kinovar \"");
const QString titre_enregistrement = QStringLiteral("Enregistrement d'un fichier du logiciel  \" Kinovar \"");
const QString filtre = QStringLiteral("Mémorisation d'équilibre du logiciel Kinovar (*.dat)");

QByteArray hex(const char *h) { return QByteArray::fromHex(QByteArray(h).replace(' ', "")); }

// Bytes of a record field: record r, then the offset inside it.
QByteArray champ(const QByteArray &o, int r, int decalage, int taille)
{
    return o.mid(r * taille_fiche_action + decalage, taille);
}
// The text of pair p of record r, its length byte first.
QByteArray texte_paire(const QByteArray &o, int r, int p, int n)
{
    return champ(o, r, 86 + 52 * p, n + 1);
}
QByteArray valeur_paire(const QByteArray &o, int r, int p) { return champ(o, r, 86 + 52 * p + 42, 10); }

// The study as the tables hold it, to see that a refused command left it.
struct Instantane {
    std::array<TTextesAction, nb_emplacements> textes;
    std::array<TValeursAction, nb_emplacements> valeurs;
    int nb;
    QString nom;
    QByteArray memo;
    bool operator==(const Instantane &) const = default;
};
Instantane instantane()
{
    return {textes_action, valeurs_action, nb_actions, nom_fichier_etude, lire_octets(QStringLiteral("memo"))};
}

struct CommandesFichiers : Programme {};

TEST_F(CommandesFichiers, AppelerUnExerciceDepuisLAccueil)
{
    ecrire_etude(chemin(QStringLiteral("exercice.dat")), deux_actions());
    // The name typed without its extension: the dialog's default one.
    appeler_exercice(chemin(QStringLiteral("exercice")));
    const auto &d = scenario.demandes();
    ASSERT_EQ(d.size(), 1);
    EXPECT_EQ(d[0].forme, TForme::ouvrir_fichier);
    EXPECT_EQ(d[0].legende, titre_ouverture);
    EXPECT_EQ(d[0].filtre, filtre);

    EXPECT_EQ(nb_actions, 2);
    EXPECT_EQ(nom_fichier_etude, chemin(QStringLiteral("exercice.dat")));
    EXPECT_EQ(unite_longueur, QLatin1String("mm"));
    EXPECT_EQ(unite_force, QLatin1String("N"));
    // Every text at the current precision (0.01); unknowns and norms not given kept.
    EXPECT_EQ(textes_action[1][grX], QLatin1String("12,35"));
    EXPECT_EQ(textes_action[1][grY], QLatin1String("YA"));
    EXPECT_TRUE(textes_action[1][grNormeR].isEmpty());
    EXPECT_EQ(textes_action[2][grOM], QLatin1String("111,8"));
    EXPECT_EQ(textes_action[2][grPhi], QLatin1String("63,43"));
    EXPECT_EQ(textes_action[2][grY], QLatin1String("-1000,5"));
    // The welcome screen gone, the study drawn, its menus enabled.
    EXPECT_FALSE(f().BitBtn5->isVisible());
    EXPECT_FALSE(f().Panel8->isVisible());
    EXPECT_TRUE(symboles_visibles());
    EXPECT_TRUE(f().Fichier1->enabled());
    EXPECT_TRUE(f().Changer1->enabled());
    EXPECT_TRUE(f().PFS->enabled());
    EXPECT_FALSE(attente_premiere_touche);
    // "memo" holds the study with its new texts.
    const QByteArray memo = lire_octets(QStringLiteral("memo"));
    ASSERT_EQ(memo.size(), 3 * taille_fiche_action);
    EXPECT_EQ(texte_paire(memo, 1, 6, 5), hex("05") + "12,35");
}

// The dialog lists every file: one without extension, chosen there, opens.
TEST_F(CommandesFichiers, FichierSansExtension)
{
    ecrire_etude(chemin(QStringLiteral("exercice")), deux_actions());
    appeler_exercice(chemin(QStringLiteral("exercice")));
    EXPECT_EQ(scenario.demandes().size(), 1);   // the dialog alone
    EXPECT_EQ(nb_actions, 2);
    EXPECT_EQ(nom_fichier_etude, chemin(QStringLiteral("exercice")));
}

// A file of the header alone: an empty study, the menus that need an action off.
TEST_F(CommandesFichiers, FichierDeLEnteteSeul)
{
    ecrire_etude(chemin(QStringLiteral("entete.dat")), {});
    appeler_exercice(chemin(QStringLiteral("entete.dat")));
    EXPECT_EQ(scenario.demandes().size(), 1);
    EXPECT_EQ(nb_actions, 0);
    EXPECT_FALSE(f().BitBtn5->isVisible());
    EXPECT_TRUE(f().Fichier1->enabled());
    EXPECT_TRUE(f().Ajouter1->enabled());
    for (TElementMenu *m : {f().Changer1, f().PFS, f().Rsolution1, f().Regrouper1, f().Modifieruneaction1,
                            f().Imprimer1, f().Visualiser1})
        EXPECT_FALSE(m->enabled()) << m->objectName().toStdString();
    EXPECT_EQ(lire_octets(QStringLiteral("memo")), encoder_fiche(fiche_entete()));
}

TEST_F(CommandesFichiers, OuvertureAnnuleeALAccueilNeChangeRien)
{
    scenario.annuler_fichier();
    cliquer(f().BitBtn6);
    EXPECT_TRUE(f().BitBtn5->isVisible());
    EXPECT_TRUE(f().BitBtn6->isVisible());
    EXPECT_TRUE(f().Panel8->isVisible());
    // Neither the menus nor the units were taken.
    EXPECT_FALSE(f().Fichier1->enabled());
    EXPECT_FALSE(f().Ajouter1->enabled());
    EXPECT_TRUE(unite_longueur.isEmpty());
    EXPECT_TRUE(attente_premiere_touche);
    EXPECT_EQ(nb_actions, 0);
}

TEST_F(CommandesFichiers, OuvertureAnnuleeDansUneEtudeNeChangeRien)
{
    ouvrir_deux_actions();
    const Instantane avant = instantane();
    scenario.annuler_fichier();
    ASSERT_TRUE(f().Ouvrir1->cliquer());
    EXPECT_TRUE(instantane() == avant);
    EXPECT_TRUE(symboles_visibles());
    EXPECT_TRUE(f().Changer1->enabled());
}

// A partial record, 0 bytes, 12 records, a length byte beyond its field, a
// file that does not exist, and what is not a regular file (a named pipe that
// nobody writes to, a folder, a device, a link to itself): refused at once,
// with the study, its display and "memo" as they were.
TEST_F(CommandesFichiers, FichierRefuseLaisseLEtude)
{
    const QByteArray bon = octets_etude(deux_actions());
    QByteArray longueur = bon;
    longueur[taille_fiche_action + 2] = char(41);   // the acting solid holds 40 at most
    const QByteArray douze = bon + bon + bon + bon;
    ASSERT_EQ(douze.size(), 12 * taille_fiche_action);
    struct Cas {
        const char *nom;
        QByteArray octets;
        bool ecrire;
        QString message;
    };
    const QString endommage = QStringLiteral("Fichier non conforme ou endommagé");
    const Cas cas[] = {
        {"partiel.dat", bon.left(bon.size() - 100), true, endommage},
        {"vide.dat", QByteArray(), true, endommage},
        {"douze.dat", douze, true, endommage},
        {"longueur.dat", longueur, true, endommage},
        {"absent.dat", QByteArray(), false,
         QStringLiteral("Le fichier \"absent.dat\" ne peut pas être lu : il n'existe pas")},
        {"tube.dat", QByteArray(), false,
         QStringLiteral("Le fichier \"tube.dat\" ne peut pas être lu : ce n'est pas un fichier")},
        {"dossier.dat", QByteArray(), false,
         QStringLiteral("Le fichier \"dossier.dat\" ne peut pas être lu : ce n'est pas un fichier")},
        {"/dev/zero", QByteArray(), false,
         QStringLiteral("Le fichier \"zero\" ne peut pas être lu : ce n'est pas un fichier")},
        {"boucle.dat", QByteArray(), false,
         QStringLiteral("Le fichier \"boucle.dat\" ne peut pas être lu : ce n'est pas un fichier")},
    };
    ASSERT_EQ(::mkfifo(QFile::encodeName(chemin(QStringLiteral("tube.dat"))).constData(), 0600), 0);
    // A symbolic link that leads back to itself.
    ASSERT_EQ(::symlink("boucle.dat", QFile::encodeName(chemin(QStringLiteral("boucle.dat"))).constData()), 0);
    ASSERT_TRUE(QDir(dossier_de_test()).mkdir(QStringLiteral("dossier.dat")));
    ouvrir_deux_actions();
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const QString nom = c.nom[0] == '/' ? QString::fromLatin1(c.nom) : chemin(QLatin1String(c.nom));
        if (c.ecrire) {
            QFile fichier(nom);
            ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
            fichier.write(c.octets);
        }
        const Instantane avant = instantane();
        scenario.vider();
        scenario.choisir_fichier(nom).ok();
        ASSERT_TRUE(f().Ouvrir1->cliquer());
        ASSERT_EQ(scenario.demandes().size(), 2);
        EXPECT_EQ(scenario.demandes()[1].forme, TForme::boite);
        EXPECT_EQ(scenario.demandes()[1].texte, c.message);
        EXPECT_EQ(scenario.demandes()[1].legende, QStringLiteral(" Opération impossible "));
        EXPECT_EQ(scenario.demandes()[1].icone, dialogues::TIcone::information);
        EXPECT_TRUE(instantane() == avant);
        EXPECT_TRUE(symboles_visibles());
        EXPECT_TRUE(f().Changer1->enabled());
    }
}

// A value beyond 1E+100, the largest a study file may hold, makes the file a
// damaged one whatever quantity holds it (the sums of the equations would
// overflow); 1E+100 itself is opened.
TEST_F(CommandesFichiers, ValeursAuDelaDesLimitesRefusees)
{
    const struct {
        const char *nom;
        TGrandeur g;
        Extended v;
        bool refuse;
    } cas[] = {
        {"x.dat", grx, 1.0000001e100L, true},
        {"X.dat", grX, -1.18e4932L, true},
        {"phiM.dat", grPhiM, 1e300L, true},
        {"limite.dat", gry, -1e100L, false},
    };
    ouvrir_deux_actions();
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        auto e = deux_actions();
        e[1].poser(c.g, c.v, "1");
        ecrire_etude(chemin(QLatin1String(c.nom)), e);
        const Instantane avant = instantane();
        scenario.vider();
        scenario.choisir_fichier(chemin(QLatin1String(c.nom)));
        if (c.refuse)
            scenario.ok();
        ASSERT_TRUE(f().Ouvrir1->cliquer());
        EXPECT_EQ(scenario.reponses_restantes(), 0);
        if (c.refuse) {
            EXPECT_EQ(scenario.textes().last(), QStringLiteral("Fichier non conforme ou endommagé"));
            EXPECT_TRUE(instantane() == avant);
        } else {
            EXPECT_EQ(scenario.demandes().size(), 1);
            EXPECT_EQ(valeurs_action[2][c.g], c.v);
            EXPECT_EQ(nom_fichier_etude, chemin(QLatin1String(c.nom)));
        }
    }
}

// "memo" holds what the program wrote; one that says more than a study file
// may hold (a value beyond 1E+100) is refused when it is read back, as the open
// refuses such a file: the symbol's click says so and changes nothing.
TEST_F(CommandesFichiers, MemoAuDelaDesLimitesRefuse)
{
    ouvrir_deux_actions();
    for (const Extended v : {1.0000001e100L, -1.18e4932L}) {
        SCOPED_TRACE(double(v));
        auto e = deux_actions();
        e[0].poser(grx, v, "250");
        ecrire_etude(QStringLiteral("memo"), e);
        const Instantane avant = instantane();
        scenario.vider();
        scenario.ok();
        cliquer(f().symboles_bilan[1]);
        ASSERT_EQ(scenario.demandes().size(), 1);
        EXPECT_EQ(scenario.demandes()[0].texte,
                  QStringLiteral("Erreur d'E/S 106 sur le fichier \"memo\" : contenu non conforme ou endommagé."));
        EXPECT_TRUE(instantane() == avant);
        EXPECT_FALSE(Form2->isVisible());
    }
}

// The flag bytes of a study file that contradict its texts: the texts say
// which component is unknown, in memory as in "memo". Three known actions whose
// flags are all set can be regrouped; an unknown whose flag is clear is one.
TEST_F(CommandesFichiers, DrapeauxDesInconnuesSuiventLesTextes)
{
    Fiche a("A", "sol", "poutre"), b("B", "sol", "poutre"), c("C", "charge", "poutre"), d("D", "appui", "poutre");
    a.poser(grX, 5, "5").poser(grY, 10, "10");
    b.poser(grx, 100, "100").poser(grY, -3, "-3");
    c.poser(grx, 50, "50").poser(grY, -7, "-7");
    d.poser(grx, 20, "20").poser(grX, 0, "XD");
    for (Fiche *connue : {&a, &b, &c})
        connue->f.inconnues = {true, true, true, true, true, true};
    d.f.inconnues = {};
    ecrire_etude(chemin(QStringLiteral("drapeaux.dat")), {a, b, c, d});
    appeler_exercice(chemin(QStringLiteral("drapeaux.dat")));
    ASSERT_EQ(nb_actions, 4);
    EXPECT_TRUE(f().Regrouper1->enabled());
    const QByteArray memo = lire_octets(QStringLiteral("memo"));
    ASSERT_EQ(memo.size(), 5 * taille_fiche_action);
    const TInconnuesComposante *drapeaux[] = {&inconnue_X, &inconnue_Y, &inconnue_Z,
                                              &inconnue_L, &inconnue_M, &inconnue_N};
    for (int k = 1; k <= 4; ++k)
        for (int i = 0; i < 6; ++i) {
            const bool attendu = k == 4 && i == 0;   // XD alone
            EXPECT_EQ((*drapeaux[i])[k], attendu) << k << " " << i;
            EXPECT_EQ(memo[k * taille_fiche_action + 1105 + i], char(attendu)) << k << " " << i;
        }
}

TEST_F(CommandesFichiers, FichierRefuseALAccueilLaisseLAccueil)
{
    QFile vide(chemin(QStringLiteral("vide.dat")));
    ASSERT_TRUE(vide.open(QIODevice::WriteOnly));
    vide.close();
    scenario.choisir_fichier(chemin(QStringLiteral("vide.dat"))).ok();
    cliquer(f().BitBtn6);
    EXPECT_EQ(scenario.textes().last(), QStringLiteral("Fichier non conforme ou endommagé"));
    EXPECT_TRUE(f().BitBtn5->isVisible());
    EXPECT_FALSE(f().Fichier1->enabled());
    EXPECT_EQ(nb_actions, 0);
}

TEST_F(CommandesFichiers, EnregistrerSousEssaiParDefaut)
{
    ouvrir_deux_actions();
    nom_fichier_etude.clear();   // as for a study entered by hand
    ASSERT_TRUE(f().Enregistrer1->cliquer());
    EXPECT_TRUE(f().panel2->isVisible());
    EXPECT_EQ(f().nomdufichier->text(), QLatin1String("essai"));
    EXPECT_EQ(f().controle_actif(), f().nomdufichier);
    garder_photo(f().grab().toImage(), QStringLiteral("kinovar_enregistrer.png"));
    entree();
    EXPECT_EQ(f().controle_actif(), f().Button1);
    EXPECT_EQ(nom_fichier_etude, QLatin1String("essai"));
    cliquer(f().Button1);
    EXPECT_FALSE(f().panel2->isVisible());
    EXPECT_EQ(nom_fichier_etude, QLatin1String("essai.dat"));

    // The file in the current directory, byte by byte.
    const QByteArray o = lire_octets(chemin(QStringLiteral("essai.dat")));
    ASSERT_EQ(o.size(), 3 * taille_fiche_action);
    EXPECT_EQ(champ(o, 0, 0, 2), hex("01") + ".");                     // the header
    EXPECT_EQ(champ(o, 0, 84, 2), hex("01") + ".");
    EXPECT_EQ(champ(o, 1, 0, 2), hex("01") + "A");
    EXPECT_EQ(champ(o, 1, 2, 4), hex("03") + "sol");
    EXPECT_EQ(champ(o, 1, 43, 7), hex("06") + "poutre");
    EXPECT_EQ(texte_paire(o, 1, 0, 3), hex("03") + "250");               // x
    EXPECT_EQ(valeur_paire(o, 1, 0), hex("00 00 00 00 00 00 00 FA 06 40"));   // 250
    EXPECT_EQ(texte_paire(o, 1, 6, 5), hex("05") + "12,35");             // X
    EXPECT_EQ(texte_paire(o, 1, 7, 2), hex("02") + "YA");                // Y unknown
    EXPECT_EQ(champ(o, 1, 86 + 52 * 9, 1), hex("00"));                   // normeR not given
    EXPECT_EQ(champ(o, 1, 1105, 6), hex("00 01 00 00 00 01"));           // Y and N unknown
    EXPECT_EQ(champ(o, 2, 2, 6), hex("05") + "c\xE2" "ble");             // Windows-1252
    EXPECT_EQ(valeur_paire(o, 2, 2), hex("00 00 00 00 00 00 00 C8 04 C0"));   // z = -50
    EXPECT_EQ(texte_paire(o, 2, 7, 7), hex("07") + "-1000,5");
    EXPECT_EQ(champ(o, 2, 1105, 6), hex("00 00 00 00 00 00"));
    // What was saved is the study of "memo".
    EXPECT_EQ(o, lire_octets(QStringLiteral("memo")));

    // Saving again proposes the name the study now has.
    ASSERT_TRUE(f().Enregistrer1->cliquer());
    EXPECT_EQ(f().nomdufichier->text(), QLatin1String("essai.dat"));
}

TEST_F(CommandesFichiers, NomTapeEtEchap)
{
    ouvrir_deux_actions();
    // An opened study proposes its file's full name.
    ASSERT_TRUE(f().Enregistrer1->cliquer());
    EXPECT_EQ(f().nomdufichier->text(), chemin(QStringLiteral("exercice.dat")));
    // Esc closes the panel, nothing saved, the name unchanged.
    taper(QStringLiteral("autre"));
    echap();
    EXPECT_FALSE(f().panel2->isVisible());
    EXPECT_EQ(nom_fichier_etude, chemin(QStringLiteral("exercice.dat")));
    EXPECT_FALSE(QFile::exists(chemin(QStringLiteral("autre.dat"))));

    // A typed name replaces the selected one; its "." is refused.
    ASSERT_TRUE(f().Enregistrer1->cliquer());
    taper(QStringLiteral("pont.v2"));
    EXPECT_EQ(f().nomdufichier->text(), QLatin1String("pontv2"));
    entree();
    cliquer(f().Button1);
    EXPECT_EQ(nom_fichier_etude, QLatin1String("pontv2.dat"));
    EXPECT_EQ(lire_octets(chemin(QStringLiteral("pontv2.dat"))), lire_octets(QStringLiteral("memo")));
}

TEST_F(CommandesFichiers, EnregistrerSousParLeDialogue)
{
    ouvrir_deux_actions();
    const QString avant = nom_fichier_etude;
    // Cancelled: nothing written, nothing renamed.
    scenario.annuler_fichier();
    ASSERT_TRUE(f().Enregistrersous1->cliquer());
    EXPECT_EQ(nom_fichier_etude, avant);
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_EQ(scenario.demandes()[0].forme, TForme::enregistrer_fichier);
    EXPECT_EQ(scenario.demandes()[0].legende, titre_enregistrement);
    EXPECT_EQ(scenario.demandes()[0].filtre, filtre);

    scenario.choisir_fichier(chemin(QStringLiteral("copie")));
    ASSERT_TRUE(f().Enregistrersous1->cliquer());
    EXPECT_EQ(nom_fichier_etude, chemin(QStringLiteral("copie.dat")));
    EXPECT_EQ(lire_octets(chemin(QStringLiteral("copie.dat"))), lire_octets(QStringLiteral("memo")));

    // The copy opens back to the same study.
    const auto textes = textes_action;
    scenario.choisir_fichier(chemin(QStringLiteral("copie.dat")));
    ASSERT_TRUE(f().Ouvrir1->cliquer());
    EXPECT_EQ(nb_actions, 2);
    for (int k = 1; k <= 2; ++k)
        EXPECT_EQ(textes_action[k], textes[k]) << k;
}

// A save to a name that is not a regular file (a named pipe, here read by the
// test, a device, a folder, a link to itself), through the dialog or the
// typed name, is refused with the open's words and writes nothing there; the
// study keeps its name, the typed name's panel stays for another one.
TEST_F(CommandesFichiers, EnregistrementDansAutreChoseQuUnFichierRefuse)
{
    ouvrir_deux_actions();
    const QString avant = nom_fichier_etude;
    const QString tube = chemin(QStringLiteral("tube.dat"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    const int lecteur = ::open(QFile::encodeName(tube).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(lecteur, 0);
    ASSERT_EQ(::symlink("/dev/null", QFile::encodeName(chemin(QStringLiteral("peripherique.dat"))).constData()), 0);
    ASSERT_TRUE(QDir(dossier_de_test()).mkdir(QStringLiteral("dossier.dat")));
    ASSERT_EQ(::symlink("boucle.dat", QFile::encodeName(chemin(QStringLiteral("boucle.dat"))).constData()), 0);
    const struct {
        const char *nom;   // chosen in the dialog, or typed ("tube")
        const char *fichier;
    } cas[] = {
        {"tube.dat", "tube.dat"}, {"peripherique", "peripherique.dat"}, {"dossier.dat", "dossier.dat"},
        {"boucle.dat", "boucle.dat"}, {"tube", "tube.dat"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        scenario.vider();
        const bool tape = QLatin1String(c.nom) == QLatin1String("tube");
        if (tape) {
            ASSERT_TRUE(f().Enregistrer1->cliquer());
            f().nomdufichier->selectAll();
            taper(QString::fromLatin1(c.nom));
            scenario.ok();
            cliquer(f().Button1);
        } else {
            scenario.choisir_fichier(chemin(QLatin1String(c.nom))).ok();
            ASSERT_TRUE(f().Enregistrersous1->cliquer());
        }
        ASSERT_EQ(scenario.reponses_restantes(), 0);
        const dialogues::TDemande &d = scenario.demandes().last();
        EXPECT_EQ(d.texte, QStringLiteral("Le fichier \"%1\" ne peut pas être enregistré : ce n'est pas un fichier")
                               .arg(QLatin1String(c.fichier)));
        EXPECT_EQ(d.legende, QStringLiteral(" Opération impossible "));
        EXPECT_EQ(d.icone, dialogues::TIcone::information);
        EXPECT_EQ(nom_fichier_etude, avant);
        EXPECT_EQ(f().panel2->isVisible(), tape);
        char octet;
        EXPECT_LE(::read(lecteur, &octet, 1), 0);   // nothing came down the pipe
        EXPECT_TRUE(QFileInfo(chemin(QStringLiteral("dossier.dat"))).isDir());
    }
    ::close(lecteur);
}

TEST_F(CommandesFichiers, SansActionRienAEnregistrer)
{
    ouvrir_deux_actions();
    ASSERT_TRUE(f().Fermer1->cliquer());
    ASSERT_EQ(nb_actions, 0);
    for (TElementMenu *m : {f().Enregistrer1, f().Enregistrersous1}) {
        scenario.vider();
        scenario.repondre(TReponse::abandonner);
        ASSERT_TRUE(m->cliquer());
        ASSERT_EQ(scenario.demandes().size(), 1);
        EXPECT_EQ(scenario.demandes()[0].texte, QStringLiteral("Aucune action dans votre étude !"));
        EXPECT_EQ(scenario.demandes()[0].boutons, QList<TReponse>{TReponse::abandonner});
        EXPECT_FALSE(f().panel2->isVisible());
    }
}

// Another study in "sauver.dat": one action C.
std::vector<Fiche> une_action()
{
    Fiche c("C", "moteur", "arbre");
    c.poser(grx, 12.5L, "12,5000").poser(grX, 7, "7").poser(grY, 0, "YC");
    return {c};
}

TEST_F(CommandesFichiers, RestitutionGardeLeNomDeLEtude)
{
    ouvrir_deux_actions();
    const QString nom = nom_fichier_etude;
    const QByteArray copie = ecrire_etude(QStringLiteral("sauver.dat"), une_action());

    // No: nothing changes.
    mode_regroupement_point = true;
    const Instantane avant = instantane();
    scenario.repondre(TReponse::non);
    f().restituer_valeurs_initiales();
    EXPECT_FALSE(mode_regroupement_point);
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_EQ(scenario.demandes()[0].texte, QStringLiteral("Restituer les valeurs initiales ?"));
    EXPECT_EQ(scenario.demandes()[0].position,
              QPoint(250, f().symboles_composantes[2]->y() + 100));
    EXPECT_TRUE(instantane() == avant);

    scenario.repondre(TReponse::oui);
    f().restituer_valeurs_initiales();
    EXPECT_EQ(nb_actions, 1);
    EXPECT_EQ(textes_action[1][grx], QLatin1String("12,5"));
    EXPECT_EQ(textes_action[1][grY], QLatin1String("YC"));
    EXPECT_TRUE(textes_action[1][grNormeR].isEmpty());
    EXPECT_EQ(nom_fichier_etude, nom);
    EXPECT_EQ(lire_octets(QStringLiteral("memo")).size(), 2 * taille_fiche_action);
    EXPECT_TRUE(f().symboles_composantes[1]->isVisible());
    EXPECT_FALSE(f().symboles_composantes[2]->isVisible());
    EXPECT_EQ(lire_octets(QStringLiteral("sauver.dat")), copie);   // read, not rewritten

    // "&Enregistrer" then proposes the study's name, never "sauver.dat".
    ASSERT_TRUE(f().Enregistrer1->cliquer());
    EXPECT_EQ(f().nomdufichier->text(), nom);
}

TEST_F(CommandesFichiers, RestitutionDUneCopieEndommagee)
{
    ouvrir_deux_actions();
    QFile copie(QStringLiteral("sauver.dat"));
    ASSERT_TRUE(copie.open(QIODevice::WriteOnly));
    copie.write(QByteArray(500, '\0'));
    copie.close();
    const Instantane avant = instantane();
    scenario.repondre(TReponse::oui).ok();
    f().restituer_valeurs_initiales();
    EXPECT_EQ(scenario.textes().last(), QStringLiteral("Fichier non conforme ou endommagé"));
    EXPECT_TRUE(instantane() == avant);
    EXPECT_TRUE(symboles_visibles());

    QFile::remove(QStringLiteral("sauver.dat"));
    scenario.repondre(TReponse::oui).ok();
    f().restituer_valeurs_initiales();
    EXPECT_EQ(scenario.textes().last(),
              QStringLiteral("Le fichier \"sauver.dat\" ne peut pas être lu : il n'existe pas"));
    EXPECT_TRUE(instantane() == avant);
}

TEST_F(CommandesFichiers, EcrituresManqueesSignaleesEnFrancais)
{
    ouvrir_deux_actions();
    const QString avant = nom_fichier_etude;
    // A study file in a folder that does not exist.
    scenario.choisir_fichier(chemin(QStringLiteral("absent/copie.dat"))).ok();
    ASSERT_TRUE(f().Enregistrersous1->cliquer());
    ASSERT_EQ(scenario.demandes().size(), 2);
    EXPECT_EQ(scenario.demandes()[1].forme, TForme::boite);
    EXPECT_TRUE(scenario.demandes()[1].texte.startsWith(QStringLiteral("Erreur d'E/S")))
        << scenario.demandes()[1].texte.toStdString();
    EXPECT_TRUE(scenario.demandes()[1].texte.contains(QStringLiteral("copie.dat")));
    EXPECT_EQ(nom_fichier_etude, avant);

    // A named pipe that nobody reads: refused at once, not a program that waits.
    scenario.vider();
    const QString tube = chemin(QStringLiteral("tube_lu_par_personne.dat"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    scenario.choisir_fichier(tube).ok();
    ASSERT_TRUE(f().Enregistrersous1->cliquer());
    ASSERT_EQ(scenario.demandes().size(), 2);
    EXPECT_EQ(scenario.demandes()[1].texte,
              QStringLiteral("Le fichier \"tube_lu_par_personne.dat\" ne peut pas être enregistré : "
                             "ce n'est pas un fichier"));
    EXPECT_EQ(nom_fichier_etude, avant);

    // "memo" that cannot be written: the redisplay of a change of precision.
    scenario.vider();
    ASSERT_TRUE(QFile::remove(QStringLiteral("memo")));
    ASSERT_TRUE(QDir(dossier_de_test()).mkdir(QStringLiteral("memo")));
    scenario.ok();
    ASSERT_TRUE(f().ch3->cliquer());
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_TRUE(scenario.demandes()[0].texte.startsWith(QStringLiteral("Erreur d'E/S")));
    EXPECT_TRUE(scenario.demandes()[0].texte.contains(QStringLiteral("memo")));

    // The typed name's save: the study keeps its name, as with the dialog.
    scenario.vider();
    ASSERT_TRUE(f().Enregistrer1->cliquer());
    f().nomdufichier->setText(chemin(QStringLiteral("absent/essai")));
    scenario.ok();
    cliquer(f().Button1);
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_TRUE(scenario.demandes()[0].texte.startsWith(QStringLiteral("Erreur d'E/S")));
    EXPECT_TRUE(f().panel2->isVisible());   // the panel stays for another name
    EXPECT_EQ(nom_fichier_etude, avant);
    // Another name, and the study takes it once written there.
    cliquer(f().nomdufichier);
    f().nomdufichier->selectAll();
    taper(QStringLiteral("pont"));
    cliquer(f().Button1);
    EXPECT_FALSE(f().panel2->isVisible());
    EXPECT_EQ(nom_fichier_etude, QLatin1String("pont.dat"));
    EXPECT_EQ(lire_octets(chemin(QStringLiteral("pont.dat"))).size(), 3 * taille_fiche_action);
}

TEST_F(CommandesFichiers, CopieDeSauvegardeManqueeSignalee)
{
    // Two known actions: "Regrouper" writes "sauver.dat" first.
    Fiche c("C", "moteur", "arbre"), d("D", "sol", "arbre");
    c.poser(grX, 7, "7");
    d.poser(grx, 10, "10").poser(grY, -3, "-3");
    ecrire_etude(chemin(QStringLiteral("connues.dat")), {c, d});
    appeler_exercice(chemin(QStringLiteral("connues.dat")));
    ASSERT_TRUE(f().Regrouper1->enabled());
    ASSERT_TRUE(QDir(dossier_de_test()).mkdir(QStringLiteral("sauver.dat")));
    scenario.vider();
    scenario.ok();
    ASSERT_TRUE(f().Regrouper1->cliquer());
    ASSERT_EQ(scenario.demandes().size(), 1);
    EXPECT_TRUE(scenario.demandes()[0].texte.startsWith(QStringLiteral("Erreur d'E/S")));
    EXPECT_TRUE(scenario.demandes()[0].texte.contains(QStringLiteral("sauver.dat")));
    EXPECT_FALSE(mode_regroupement_actions);   // the command ended there
}

} // namespace
