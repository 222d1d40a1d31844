/*
 * Checks the enabled state that etatmenus gives each menu item and title for a screen. The helper
 * flattens the returned settings into a map keyed by (array, index), with menu titles under 100
 * plus the menu number and index -1, and t() and m() build the keys to look up. A key that is
 * absent means the screen leaves that entry alone, which count() tests without at() throwing.
 */
#include "shell/menus.h"

#include <gtest/gtest.h>

#include <map>

#include "shell/etat_partage.h"

using namespace tavlin;

namespace {

// The table row as a map: (array, index) -> enabled; titles under index -1.
std::map<std::pair<int, int>, bool> articles(const EtatMenus& e)
{
    std::map<std::pair<int, int>, bool> m;
    for (const ReglageMenu& r : e.reglages) {
        // Titles and items share one map; the 100 offset here must match m() below or title
        // lookups miss.
        if (r.titre)
            m[{100 + static_cast<int>(r.menu), -1}] = r.actif;
        else
            m[{static_cast<int>(r.tableau), r.index}] = r.actif;
    }
    return m;
}

int t(Tableau x) { return static_cast<int>(x); }
int m(Menu x) { return 100 + static_cast<int>(x); }

} // namespace

TEST(Menus, FeuilleDecriture)
{
    EtatPartage etat;
    auto a = articles(etatmenus(EcranMenus::feuille4, etat, false));
    for (int i : {0, 1, 2, 3, 5, 6, 8})
        EXPECT_TRUE(a.at({t(Tableau::quitter), i})) << i;
    EXPECT_FALSE(a.count({t(Tableau::quitter), 10}));  // never touched
    EXPECT_FALSE(a.at({t(Tableau::edition), 6}));       // empty clipboard
    EXPECT_FALSE(a.at({m(Menu::gestionnaire), -1}));
    EXPECT_FALSE(a.at({t(Tableau::infor), 1}));
    EXPECT_FALSE(a.count({t(Tableau::infor), 0}));
    EXPECT_TRUE(a.at({m(Menu::aide), -1}));
    // The same call gives totalvisible 1 here, while the management screen below gives -1.
    EXPECT_EQ(etatmenus(EcranMenus::feuille4, etat, false).totalvisible, 1);

    etat.importpermis = 0;
    etat.exportpermis = 0;
    a = articles(etatmenus(EcranMenus::feuille4, etat, true));
    EXPECT_FALSE(a.at({t(Tableau::quitter), 5}));
    EXPECT_FALSE(a.at({t(Tableau::quitter), 6}));
    EXPECT_TRUE(a.at({t(Tableau::edition), 6}));
}

TEST(Menus, AutresEcrans)
{
    EtatPartage etat;
    auto a = articles(etatmenus(EcranMenus::parametre, etat, false));
    EXPECT_TRUE(a.at({m(Menu::quitte), -1}));
    EXPECT_FALSE(a.at({t(Tableau::quitter), 0}));
    EXPECT_FALSE(a.at({m(Menu::aide), -1}));
    a = articles(etatmenus(EcranMenus::nompropre, etat, false));
    EXPECT_EQ(a.size(), 1u);
    EXPECT_FALSE(a.at({m(Menu::aide), -1}));
    const EtatMenus g = etatmenus(EcranMenus::gestion, etat, false);
    EXPECT_EQ(g.totalvisible, -1);
    a = articles(g);
    EXPECT_FALSE(a.at({m(Menu::quitte), -1}));
    EXPECT_FALSE(a.at({m(Menu::gestionnaire), -1}));
}
