#include "test_main.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>

static QString g_dossier;

QString dossier_de_test() { return g_dossier; }

QString image_de_test(const QString &nom) { return QDir(g_dossier).filePath(nom); }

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
    if (!qEnvironmentVariableIsEmpty("KINOVAR_GARDER_DOSSIER")) {
        dossier.setAutoRemove(false);
        std::fprintf(stderr, "%s\n", qPrintable(g_dossier));
    }
    QDir::setCurrent(g_dossier);
    return RUN_ALL_TESTS();
}
