// Run by the build: draws the four welcome pictures with the main window's own
// drawing code and writes them, as runs of pixels, into the header that
// mainwindow/images_accueil.cpp unpacks at start (drawing them there would
// load a dozen fonts before the first window shows).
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: dessiner_accueil HEADER\n");
        return 2;
    }
    const struct {
        const char *nom;
        QImage image;
    } images[] = {{"poutre", dessiner_image_accueil(ImageAccueil::poutre)},
                  {"solide_isole", dessiner_image_accueil(ImageAccueil::solide_isole)},
                  {"torseur", dessiner_image_accueil(ImageAccueil::torseur)},
                  {"liaison", dessiner_image_accueil(ImageAccueil::liaison)}};
    QString texte;
    QTextStream s(&texte);
    s << "// Made by the build (outils/dessiner_accueil.cpp): do not edit.\n"
         "// Each word is a run: its count in the top byte, its colour (RGB) below.\n";
    for (const auto &[nom, image] : images) {
        const QImage i = image.convertToFormat(QImage::Format_RGB32);
        s << "static const quint32 runs_" << nom << "[] = {";
        int n = 0;
        QRgb couleur = 0;
        int compte = 0;
        auto ecrire = [&] {
            s << (n++ % 8 ? " " : "\n    ") << "0x" << Qt::hex
              << ((quint32(compte) << 24) | (couleur & 0xFFFFFFu)) << Qt::dec << "u,";
        };
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x) {
                const QRgb c = i.pixel(x, y) & 0xFFFFFFu;
                if (compte && c == couleur && compte < 255) {
                    ++compte;
                    continue;
                }
                if (compte)
                    ecrire();
                couleur = c;
                compte = 1;
            }
        ecrire();
        s << "\n};\n";
        s << "static constexpr int largeur_" << nom << " = " << i.width() << ", hauteur_" << nom << " = "
          << i.height() << ";\n";
    }
    s.flush();
    QFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(texte.toUtf8()) < 0) {
        std::fprintf(stderr, "dessiner_accueil: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
