/*
 * Fills the main window's table of panel factories, keyed by the dialog mode. The rapport, regle,
 * niveaux and silencieux modes share one factory that builds PanneauAide from the help parameters.
 * The dictionary mode gets PanneauDictionnaire instead.
 */
#include "help/qt/installation_help.h"

#include "help/qt/panneauaide.h"
#include "help/qt/panneaudictionnaire.h"
#include "shell/qt/mdi1.h"

namespace tavlin {

void installerhelp(MDI1& mdi)
{
    const FabriquePanneau aide = [](Messages& cadre, ModeMessages mode, const ParametresMessages& parametres) {
        return std::make_unique<PanneauAide>(cadre, mode, parametres.aide);
    };
    for (ModeMessages mode :
         {ModeMessages::rapport, ModeMessages::regle, ModeMessages::niveaux, ModeMessages::silencieux})
        mdi.ecrans().panneaux[mode] = aide;
    mdi.ecrans().panneaux[ModeMessages::dictionnaire] = [](Messages& cadre, ModeMessages, const ParametresMessages& p) {
        return std::make_unique<PanneauDictionnaire>(cadre, p.aide);
    };
}

} // namespace tavlin
