/*
 * Runs the tests under one QApplication and moves the process into a new subdirectory of a
 * temporary root as each test starts. The listener stores that path in a global, which the picture
 * helper reads when it saves. Pictures are therefore filed under the test that is running.
 */
#include "test_main.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstring>

static QString g_dossier;

QString dossier_de_test() { return g_dossier; }

void garder_photo(const QImage &image, const QString &nom)
{
    image.save(QDir(g_dossier).filePath(nom));
    const QString garde = qEnvironmentVariable("KINOVAR_PHOTOS");
    if (!garde.isEmpty())
        image.save(QDir(garde).filePath(nom));
}

namespace {

// Each test works in a directory of its own, also when a whole executable runs
// in one process: the work files ("memo", "sauver.dat", "nom.dat"...) of one
// test are never those of the next.
class DossierParTest : public ::testing::EmptyTestEventListener {
public:
    explicit DossierParTest(const QString &racine) : racine_(racine) {}
    void OnTestStart(const ::testing::TestInfo &t) override
    {
        QString nom = QString::fromUtf8(t.test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(t.name());
        // Parameterised names contain slashes: "A/B.c/0" becomes "A_B.c_0", one flat directory
        // instead of nested ones.
        nom.replace(QLatin1Char('/'), QLatin1Char('_'));
        const QDir racine(racine_);
        racine.mkpath(nom);
        g_dossier = racine.filePath(nom);
        QDir::setCurrent(g_dossier);
    }

private:
    QString racine_;
};

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    bool liste = false;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0)
            liste = true;
    if (liste)
        return RUN_ALL_TESTS();
    // Must precede the QApplication, whose constructor picks the platform plugin; a value already
    // set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Its destructor deletes the whole tree when main returns, so only the KINOVAR_PHOTOS copies
    // can outlast the run.
    QTemporaryDir dossier;
    if (!dossier.isValid())
        return 2;
    g_dossier = dossier.path();
    QDir::setCurrent(g_dossier);
    ::testing::UnitTest::GetInstance()->listeners().Append(new DossierParTest(dossier.path()));
    return RUN_ALL_TESTS();
}
