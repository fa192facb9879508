// The program starts through its own start function.
#include "mainwindow/programme.h"
#include "study/variables.h"

#include <QApplication>
#include <gtest/gtest.h>

TEST(Demarrage, PremieresValeurs)
{
    kinovar_demarrer();
    EXPECT_EQ(precision_affichage, 1);
    EXPECT_EQ(tolerance, 1e-6L);
    // The first show ran the first reset: the first run is over, the first key
    // still awaited.
    EXPECT_FALSE(premier_lancement);
    EXPECT_TRUE(attente_premiere_touche);
    EXPECT_FALSE(QApplication::topLevelWidgets().isEmpty());
}
