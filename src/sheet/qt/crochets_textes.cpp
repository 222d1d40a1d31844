// Hooks of the texts on disk, called by the main window's menus and by the
// exit sequence.
#include "shell/qt/crochets.h"

#include "shell/qt/mdi1.h"

namespace tavlin {

void nouveautexte(MDI1&) {}

void importer(MDI1&) {}

void exporter(MDI1&) {}

void sauvetexte(MDI1&)
{
    // No text can be open yet: nothing to save.
}

} // namespace tavlin
