// Test support: every test process runs in a fresh temporary directory with
// one offscreen QApplication.
#pragma once

#include <QString>

// The temporary directory the test runs in.
QString dossier_de_test();

class QImage;
// A picture saved in the test's directory under this name, and also in the
// directory that KINOVAR_PHOTOS names, if any, to be looked at after the run.
void garder_photo(const QImage &image, const QString &nom);
