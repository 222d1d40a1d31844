/*
 * Fills the grammaire, niveau, nompropre and document entries of the main window's table of
 * screens with lambdas that open each editor, passing nompropre its path.
 */
#include "editors/qt/installation_editors.h"

#include "editors/qt/document.h"
#include "editors/qt/grammaire.h"
#include "editors/qt/niveau.h"
#include "editors/qt/nompropre.h"
#include "shell/qt/mdi1.h"

namespace tavlin {

void installereditors(MDI1& mdi)
{
    Ecrans& e = mdi.ecrans();
    e.grammaire = [](MDI1& m) { Grammaire::ouvrir(m); };
    e.niveau = [](MDI1& m) { Niveau::ouvrir(m); };
    e.nompropre = [](MDI1& m, const Texte& chemin) { NomPropre::ouvrir(m, chemin); };
    e.document = [](MDI1& m) { Document::ouvrir(m); };
}

} // namespace tavlin
