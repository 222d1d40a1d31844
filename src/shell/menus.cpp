/*
 * Builds, for each screen, the list of menu titles and items whose enabled state changes. The
 * three helpers each make ReglageMenu entries, which etatmenus appends in order to the row picked
 * by the screen. Entries not in a row are left as they were. Only importpermis, exportpermis and
 * the clipboard flag make a row vary.
 */
#include "shell/menus.h"

#include "shell/etat_partage.h"

namespace tavlin {
namespace {

// A title entry; tableau and index keep their defaults, which are ignored when titre is true.
ReglageMenu titre(Menu menu, bool actif)
{
    ReglageMenu r;
    r.titre = true;
    r.menu = menu;
    r.actif = actif;
    return r;
}

// An item entry; menu keeps its default.
ReglageMenu article(Tableau tableau, int index, bool actif)
{
    ReglageMenu r;
    r.tableau = tableau;
    r.index = index;
    r.actif = actif;
    return r;
}

// One entry for each index, in the order given, all with the same state.
void articles(EtatMenus& e, Tableau tableau, std::initializer_list<int> indexes, bool actif)
{
    for (int i : indexes)
        e.reglages.push_back(article(tableau, i, actif));
}

} // namespace

EtatMenus etatmenus(EcranMenus ecran, const EtatPartage& etat, bool pressepapiertexte)
{
    EtatMenus e;
    switch (ecran) {
    // Identification: the quitte title stays usable while the listed items are off; quitter items
    // 4 and 7 are not listed and so keep their state. Infor item 1 stays usable, and the total is
    // hidden.
    case EcranMenus::identification:
        e.reglages.push_back(titre(Menu::quitte, true));
        articles(e, Tableau::quitter, {0, 1, 2, 3, 5, 6, 8}, false);
        articles(e, Tableau::edition, {0, 1, 3, 4, 6, 8}, false);
        articles(e, Tableau::affichage, {0, 1, 3}, false);
        e.reglages.push_back(titre(Menu::gestionnaire, true));
        e.reglages.push_back(article(Tableau::infor, 1, true));
        e.reglages.push_back(titre(Menu::aide, true));
        e.totalvisible = 0;
        break;
    // Writing sheet: import (quitter 5) and export (quitter 6) follow their flags, where any
    // nonzero value, -1 included, enables them. Paste (edition 6) follows the clipboard, and the
    // total is shown.
    case EcranMenus::feuille4:
        articles(e, Tableau::quitter, {0, 1, 2, 3, 8}, true);
        e.reglages.push_back(article(Tableau::quitter, 5, etat.importpermis != 0));
        e.reglages.push_back(article(Tableau::quitter, 6, etat.exportpermis != 0));
        articles(e, Tableau::edition, {0, 1, 3, 4, 8}, true);
        e.reglages.push_back(article(Tableau::edition, 6, pressepapiertexte));
        articles(e, Tableau::affichage, {0, 1, 3}, true);
        e.reglages.push_back(titre(Menu::gestionnaire, false));
        e.reglages.push_back(article(Tableau::infor, 1, false));
        e.reglages.push_back(titre(Menu::aide, true));
        e.totalvisible = 1;
        break;
    // Both screens share one row that disables all four entries; totalvisible stays -1, so the
    // total is not touched.
    case EcranMenus::gestion:
    case EcranMenus::editeurregles:
        e.reglages.push_back(titre(Menu::quitte, false));
        e.reglages.push_back(titre(Menu::gestionnaire, false));
        e.reglages.push_back(article(Tableau::infor, 1, false));
        e.reglages.push_back(titre(Menu::aide, false));
        break;
    // The quitte title is usable, but its item 0 is not.
    case EcranMenus::parametre:
        e.reglages.push_back(titre(Menu::quitte, true));
        e.reglages.push_back(article(Tableau::quitter, 0, false));
        e.reglages.push_back(titre(Menu::gestionnaire, false));
        e.reglages.push_back(article(Tableau::infor, 1, false));
        e.reglages.push_back(titre(Menu::aide, false));
        break;
    // Only the aide title is disabled.
    case EcranMenus::nompropre:
        e.reglages.push_back(titre(Menu::aide, false));
        break;
    }
    return e;
}

} // namespace tavlin
