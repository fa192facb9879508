// The joint and friction picker driven as a user drives it: the editor opened
// on a new action, the picker opened by a right click on the editor's drawing,
// presses and releases on its picture, its page button, keys in its fields.
#pragma once

#include "tests/support/test_editeur2_support.h"

#include "tests/support/test_main.h"

#include <QDir>
#include <QImage>

struct SelecteurTest : ValidationTest {
    void SetUp() override
    {
        // As at program start, also when the tests run in one process.
        initialiser_variables();
        ValidationTest::SetUp();
        ouvrir_nouvelle_action();
    }

    TCanevas &image() { return f()->Image2->Canvas(); }
    TColor px(int x, int y) { return image().Pixel(x, y); }
    // The number of pixels of the colour in the box [x1, x2] x [y1, y2].
    int compte(int x1, int y1, int x2, int y2, TColor c)
    {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                n += px(x, y) == c;
        return n;
    }

    // A right click on the editor's drawing opens the picker.
    void ouvrir_selecteur()
    {
        simulation::cliquer(f()->Image1, QPoint(900, 500), Qt::RightButton);
        ASSERT_TRUE(f()->Panel5->isVisible());
    }
    void page_suivante() { simulation::cliquer(f()->Button1); }
    // The picker opened on the page, turned there with its button.
    void aller_page(int page)
    {
        ouvrir_selecteur();
        while (page_modele != page)
            page_suivante();
    }
    void appuyer(int x, int y, Qt::MouseButton b = Qt::LeftButton)
    {
        simulation::appuyer(f()->Image2, QPoint(x, y), b);
    }
    void relacher(int x, int y) { simulation::relacher(f()->Image2, QPoint(x, y)); }
    void cliquer_image(int x, int y)
    {
        appuyer(x, y);
        relacher(x, y);
    }

    // The picture, twice as large (or the widget given, as it stands), in the
    // test's own directory for the eye.
    void sauver(const char *nom, QWidget *w = nullptr)
    {
        const QImage image = w ? w->grab().toImage() : f()->Panel5->grab().scaled(1460, 770).toImage();
        garder_photo(image, QLatin1String(nom) + ".png");
    }
};
