// Hooks of the shared dialog `messages`.
#include "shell/qt/crochets.h"

#include "help/qt/messages.h"
#include "sheet/qt/feuille4.h"
#include "shell/qt/mdi1.h"

namespace tavlin {

// The help on a word takes its record, the words around the clicked word
// and the place of the current line from the writing sheet.
void ouvrirmessages(MDI1& mdi)
{
    if (Feuille4* f = Feuille4::trouver(mdi))
        Messages::ouvrir(mdi, f->demandeaide());
    else
        Messages::ouvrir(mdi);
}

} // namespace tavlin
