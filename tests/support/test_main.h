// Test support: every test process runs in a fresh temporary directory with
// one offscreen QApplication.
#pragma once

#include <QString>

// The temporary directory the test runs in.
QString dossier_de_test();
