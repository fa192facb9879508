// Run by the build: draws the four welcome pictures with the main window's own
// drawing code and writes their pixels, as the program's pictures hold them
// (32-bit RGB, rows one after the other), into a file that the program carries
// in its read-only data, with a header of their sizes and places in it.
// Drawing them at start would load a dozen fonts before the first window
// shows; unpacked pixels would be copied into memory that mostly stays unread.
#include "mainwindow/images.h"
#include "plateforme/polices.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The program's application font, from which the pictures' fonts take
    // what they leave unset (no antialiasing, full hinting, no kerning).
    QGuiApplication::setFont(qpolice(QStringLiteral("MS Sans Serif"), 8));
    if (argc != 3) {
        std::fprintf(stderr, "usage: dessiner_accueil HEADER PIXELS\n");
        return 2;
    }
    const ImageAccueil images[] = {ImageAccueil::poutre, ImageAccueil::solide_isole, ImageAccueil::torseur,
                                   ImageAccueil::liaison};
    QByteArray pixels;
    QString texte;
    QTextStream s(&texte);
    s << "// Made by the build (outils/dessiner_accueil.cpp): do not edit.\n"
         "// Each picture: its width, its height and the byte of its first pixel.\n"
         "static constexpr struct { int largeur, hauteur; qsizetype debut; } places_accueil[] = {\n";
    for (ImageAccueil quelle : images) {
        const QImage i = dessiner_image_accueil(quelle).convertToFormat(QImage::Format_RGB32);
        s << "    {" << i.width() << ", " << i.height() << ", " << pixels.size() << "},\n";
        for (int y = 0; y < i.height(); ++y)
            pixels.append(reinterpret_cast<const char *>(i.constScanLine(y)), qsizetype(i.width()) * 4);
    }
    s << "};\n";
    s.flush();
    QFile h(QString::fromLocal8Bit(argv[1])), p(QString::fromLocal8Bit(argv[2]));
    if (!h.open(QIODevice::WriteOnly | QIODevice::Truncate) || h.write(texte.toUtf8()) < 0
        || !p.open(QIODevice::WriteOnly | QIODevice::Truncate) || p.write(pixels) != pixels.size()) {
        std::fprintf(stderr, "dessiner_accueil: cannot write %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
