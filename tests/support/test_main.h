// Test support: every test process runs in a fresh temporary directory with
// one offscreen QApplication. With KINOVAR_GARDER_DOSSIER set, the directory
// is kept after the run (its path is printed), so that the pictures the tests
// save there can be looked at.
#pragma once

#include <QString>

// The temporary directory the test runs in.
QString dossier_de_test();
// A file of that directory, for the pictures a test saves.
QString image_de_test(const QString &nom);
