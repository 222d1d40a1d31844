#include "editors/qt/installation_editors.h"

#include "editors/qt/nompropre.h"
#include "shell/qt/mdi1.h"

namespace tavlin {

void installereditors(MDI1& mdi)
{
    Ecrans& e = mdi.ecrans();
    e.nompropre = [](MDI1& m, const Texte& chemin) { NomPropre::ouvrir(m, chemin); };
}

} // namespace tavlin
