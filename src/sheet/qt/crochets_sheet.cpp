// Hooks of the writing sheet, called by the main window's menus.
#include "shell/qt/crochets.h"

#include "sheet/qt/feuille4.h"
#include "shell/qt/mdi1.h"

namespace tavlin {

void ouvrirfeuille4(MDI1& mdi)
{
    Feuille4::ouvrir(mdi);
}

// Clipboard operations belong to their own part of the sheet.
void copier_coller(MDI1&, std::int16_t) {}

void boutonoutil(MDI1& mdi, std::int16_t outil)
{
    if (Feuille4* f = Feuille4::trouver(mdi))
        f->actionoutil(outil, true);
}

void cacherprogression(MDI1& mdi)
{
    if (Feuille4* f = Feuille4::trouver(mdi))
        f->cacherprogression();
}

void activerfeuille4(MDI1& mdi, bool actif)
{
    if (Feuille4* f = Feuille4::trouver(mdi))
        f->setEnabled(actif);
}

} // namespace tavlin
