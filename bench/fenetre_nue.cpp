// The yardstick of the program's start: a bare Qt window with a menu bar,
// shown, and the process ends at the first turn of the event loop.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow fenetre;
    fenetre.menuBar()->addMenu(QStringLiteral("&Fichier"));
    fenetre.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
