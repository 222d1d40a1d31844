// Hooks of the users' screens, called by the main window and the start-up.
#include "shell/qt/crochets.h"

#include "shell/qt/ecrannonconstruit.h"
#include "shell/qt/mdi1.h"

namespace tavlin {

void ouvriridentification(MDI1&)
{
    // The identification screen is not built yet: the main window stays alone.
}

void ouvrirparametre(MDI1& mdi)
{
    ecrannonconstruit(mdi, QStringLiteral("Paramètres de gestion"));
}

void demandermotpasse(MDI1& mdi)
{
    ecrannonconstruit(mdi, QStringLiteral("Mot de passe"));
}

void ouvrirgestion(MDI1& mdi, std::int16_t, std::int16_t)
{
    ecrannonconstruit(mdi, QStringLiteral("Gestionnaire"));
}

void ecrireoptions(MDI1&)
{
    // No option file yet: nothing to save.
}

} // namespace tavlin
