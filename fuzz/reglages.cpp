// The settings file and the password file read from any bytes: values or
// defaults, never a crash, and flags and level always within their ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shell/etat_partage.h"
#include "shell/motpasse.h"
#include "shell/reglages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const std::string_view contenu(reinterpret_cast<const char*>(donnees), taille);
    tavlin::EtatPartage etat;
    tavlin::liredefautcontenu(etat, contenu);
    if (etat.niveaudefaut < 1 || etat.niveaudefaut > 18)
        std::abort();
    for (std::int16_t drapeau : {etat.inscriptionfermee, etat.importpermis, etat.aideboutondroit,
                                 etat.exportpermis, etat.graphiedefaut})
        if (drapeau != 0 && drapeau != -1)
            std::abort();
    // What was read is written back and read again to the same values.
    tavlin::EtatPartage relu;
    tavlin::liredefautcontenu(relu, tavlin::textereglages(etat));
    if (etat.erreurfichier == 0 && etat.dossiereleves.find_first_of(",\r\n\"") == std::string::npos
        && etat.dossiereleves.find_first_not_of(" \t") == 0
        && (relu.erreurfichier != 0 || relu.dossiereleves != etat.dossiereleves
            || relu.niveaudefaut != etat.niveaudefaut))
        std::abort();
    tavlin::liremotpassecontenu(etat, contenu);
    return 0;
}
