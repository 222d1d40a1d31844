// Hooks of the users' screens, called by the main window and the start-up.
#include "shell/qt/crochets.h"

#include "shell/qt/ecrannonconstruit.h"
#include "shell/qt/mdi1.h"
#include "users/identification.h"
#include "users/qt/feuille1.h"

namespace tavlin {

void ouvriridentification(MDI1& mdi)
{
    mdi.decharger(QStringLiteral("Feuille1"));
    auto* feuille = new Feuille1(mdi);
    mdi.afficherenfant(feuille, Feuille1::largeurtwips, Feuille1::hauteurtwips);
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

void ecrireoptions(MDI1& mdi)
{
    EtatPartage& etat = mdi.etat();
    // The Retry/Cancel question is asked with this window each time writing the option file fails.
    ecrireoptions(etat, etat.fichieroptions, [&mdi] { return reessayerecriture(&mdi); });
}

} // namespace tavlin
