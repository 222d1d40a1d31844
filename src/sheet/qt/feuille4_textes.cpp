// The writing sheet `feuille4` as the text routines and the shared dialog
// see it: the sheet itself serves them (Feuille4 is a FeuilleTextes: its
// text model, its boxes, its progress panel and the whole-text check with
// its own analysis state).
#include "sheet/qt/textes.h"

#include "sheet/qt/feuille4.h"
#include "shell/qt/mdi1.h"

namespace tavlin {

FeuilleTextes* textesfeuille4(MDI1& mdi)
{
    return Feuille4::trouver(mdi);
}

} // namespace tavlin
