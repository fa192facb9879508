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

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    bool liste = false;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0)
            liste = true;
    if (liste)
        return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dossier;
    if (!dossier.isValid())
        return 2;
    g_dossier = dossier.path();
    QDir::setCurrent(g_dossier);
    return RUN_ALL_TESTS();
}
