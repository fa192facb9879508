// The program started as main() starts it, for the tests that drive its
// windows: every datum as at a start, the two windows made anew and the loop
// run once; every dialog answered through the seam (one with no answer
// scripted fails the test) and the help requests recorded, not shown. The
// windows are deleted after the test.
#pragma once

#include "editor/Unit2.h"
#include "mainwindow/Unit1.h"
#include "mainwindow/programme.h"
#include "plateforme/plateforme.h"
#include "plateforme/simulation.h"
#include "study/variables.h"

#include <QApplication>
#include <gtest/gtest.h>

inline void demarrer_programme()
{
    initialiser_variables();
    kinovar_demarrer();
    QApplication::processEvents();
}

inline void arreter_programme()
{
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    Form1 = nullptr;
}

struct ProgrammeDemarre : ::testing::Test {
    dialogues::TScenario scenario{[](const QString &m) { ADD_FAILURE() << m.toStdString(); }};
    aide::TJournal aides;

    void SetUp() override { demarrer_programme(); }
    void TearDown() override { arreter_programme(); }
};
