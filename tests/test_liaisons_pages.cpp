// The picker's pages as the user sees them.
#include "test_liaisons_fixture.h"

namespace {

TEST_F(SelecteurTest, QuatrePages)
{
    saisir(f()->localisation, QStringLiteral("a"));
    ouvrir_selecteur();
    sauver("page0");
    page_suivante();
    sauver("page1");
    page_suivante();
    sauver("page2");
    page_suivante();
    sauver("page3");
}

} // namespace
