/*
 * Creates the QApplication before any widget, calls kinovar_demarrer, then runs the event loop.
 */
#include "mainwindow/programme.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    kinovar_demarrer();
    return app.exec();
}
