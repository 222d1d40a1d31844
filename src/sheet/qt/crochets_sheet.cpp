// Hooks of the writing sheet, called by the main window's menus.
#include "shell/qt/crochets.h"

#include "shell/qt/ecrannonconstruit.h"
#include "shell/qt/mdi1.h"

namespace tavlin {

void ouvrirfeuille4(MDI1& mdi)
{
    ecrannonconstruit(mdi, QStringLiteral("Feuille d'écriture"));
}

void copier_coller(MDI1&, std::int16_t) {}

void boutonoutil(MDI1&, std::int16_t) {}

void cacherprogression(MDI1&) {}

void activerfeuille4(MDI1&, bool) {}

} // namespace tavlin
