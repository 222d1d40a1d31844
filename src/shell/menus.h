// Which menus of the main window a screen leaves usable. Each screen applies
// its row in its Load (MDI1::appliquermenus); the table is here so that it
// can be checked without a display.
#pragma once

#include <vector>

namespace tavlin {

struct EtatPartage;

// The menu titles of the main window's menu bar.
enum class Menu { quitte, editeur, affiche, gestionnaire, info, aide, bonjour, total };
// The item arrays under the menus (quitter under quitte, edition under
// editeur, affichage under affiche, gestion under gestionnaire, infor under
// info, texte under bonjour).
enum class Tableau { quitter, edition, affichage, gestion, infor, texte };

// The screens that set the menus.
enum class EcranMenus {
    identification,  // Feuille1
    feuille4,        // the writing sheet
    gestion,         // any screen opened by ouvrirgestion
    parametre,       // the management settings
    editeurregles,   // the rule-statement and rule-age editors
    nompropre,       // the proper-names editor
};

struct ReglageMenu {
    bool titre = false;          // true: the menu title `menu`; false: item `index` of `tableau`
    Menu menu = Menu::quitte;
    Tableau tableau = Tableau::quitter;
    int index = 0;
    bool actif = false;
};

struct EtatMenus {
    std::vector<ReglageMenu> reglages;  // what changes; the rest stays as it was
    int totalvisible = -1;               // -1 unchanged, 0 hidden, 1 shown
};

// The row of the table for a screen. `pressepapiertexte`: the clipboard holds
// text (only the writing sheet looks at it, for "Co&ller").
EtatMenus etatmenus(EcranMenus ecran, const EtatPartage& etat, bool pressepapiertexte);

} // namespace tavlin
