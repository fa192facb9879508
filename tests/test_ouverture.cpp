// Opening a study file: read and decoded whole before anything changes, then
// put in the tables; the default extension of the dialogs; the messages. The
// refused files are tested at the codec and through the window.
#include "study/fichiers.h"
#include "study/ouverture.h"
#include "study/variables.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

void ecrire(const QString &nom, const QByteArray &octets)
{
    QFile f(nom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(octets);
}

// A study of two actions, as bytes.
QByteArray etude_de_deux_actions()
{
    initialiser_variables();
    nb_actions = 2;
    for (int s = 1; s <= 2; ++s) {
        lettre_localisation[s] = QString(QChar('A' + s - 1));
        lettre_point_reduction[s] = lettre_localisation[s];
        nom_dequoi[s] = QStringLiteral("sol");
        nom_surquoi[s] = QStringLiteral("poutre");
        valeurs_action[s][grx] = 100 * s;
        textes_action[s][grx] = QString::number(100 * s);
        textes_action[s][grY] = QStringLiteral("Y") + lettre_point_reduction[s];
    }
    const QByteArray o = encoder_etude();
    initialiser_variables();
    return o;
}

TEST(Ouverture, LectureEntiereEtChargement)
{
    ecrire(QStringLiteral("deux.dat"), etude_de_deux_actions());
    textes_action[5][grx] = QStringLiteral("garde");
    const EtudeLue e = lire_fichier_etude(QStringLiteral("deux.dat"));
    ASSERT_EQ(e.resultat, lecture_reussie);
    ASSERT_EQ(e.fiches.size(), 3u);
    EXPECT_EQ(nb_actions, 0);   // nothing is loaded by the reading
    EXPECT_TRUE(textes_action[2][grx].isEmpty());

    charger_etude_lue(e);
    EXPECT_EQ(nb_actions, 2);
    EXPECT_EQ(lettre_localisation[0], QLatin1String("."));
    EXPECT_EQ(textes_action[2][grx], QLatin1String("200"));
    EXPECT_EQ(valeurs_action[2][grx], 200);
    EXPECT_TRUE(inconnue_Y[2]);
    EXPECT_EQ(textes_action[5][grx], QLatin1String("garde"));   // beyond the records
}

TEST(Ouverture, ExtensionParDefautEtMessages)
{
    // A full path in the test's own directory, where nothing named essai lies.
    const QString essai = QDir::current().filePath(QStringLiteral("essai"));
    EXPECT_EQ(nom_avec_extension(essai), essai + QStringLiteral(".dat"));
    EXPECT_EQ(nom_avec_extension(essai + QStringLiteral(".dat")), essai + QStringLiteral(".dat"));
    EXPECT_EQ(nom_avec_extension(QStringLiteral("a.DAT")), QLatin1String("a.DAT"));
    // A file without extension, chosen in the dialog, is opened as it is;
    // with a ".dat" beside it, that one is.
    ecrire(QStringLiteral("brut"), QByteArray("x"));
    EXPECT_EQ(nom_avec_extension(QStringLiteral("brut")), QLatin1String("brut"));
    ecrire(QStringLiteral("brut.dat"), QByteArray("x"));
    EXPECT_EQ(nom_avec_extension(QStringLiteral("brut")), QLatin1String("brut.dat"));
    EXPECT_EQ(texte_fichier_endommage(), QString::fromUtf8("Fichier non conforme ou endommagé"));
    EXPECT_EQ(legende_operation_impossible(), QString::fromUtf8(" Opération impossible "));
    EXPECT_EQ(texte_fichier_illisible(QStringLiteral("/x/absent.dat"), es_fichier_introuvable),
              QString::fromUtf8("Le fichier \"absent.dat\" ne peut pas être lu : il n'existe pas"));
}

} // namespace
