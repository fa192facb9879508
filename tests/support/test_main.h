// Test support: every test runs in a fresh temporary directory of its own, and
// every test process has one offscreen QApplication; failures print Qt strings
// as text.
#pragma once

#include "tests/support/impression.h"

#include <QString>

// The temporary directory the test runs in (the current directory).
QString dossier_de_test();

class QImage;
// A picture saved in the test's directory under this name, and also in the
// directory that KINOVAR_PHOTOS names, if any, to be looked at after the run.
void garder_photo(const QImage &image, const QString &nom);
