// The school's scramble key (motpasse.cle) and the password file from any
// bytes: a key always within its bounds, and passwords scrambled and
// unscrambled with it. Input: a byte splitting the key file from the password file.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "shell/etat_partage.h"
#include "shell/motpasse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    using namespace tavlin;
    if (taille < 1)
        return 0;
    std::string_view in(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
    const std::size_t coupe = std::min<std::size_t>(donnees[0], in.size());
    const CleBrouillage cle = lirecontenucle(in.substr(0, coupe));
    if (cle.pas < 0 || cle.decalage < 0 || 12 * cle.pas + cle.decalage > decalagemaximal)
        std::abort();
    debrouiller(brouiller(in.substr(coupe, longueurmotpasse), cle), cle);
    EtatPartage etat;
    etat.clebrouillage = cle;
    liremotpassecontenu(etat, in.substr(coupe));
    return 0;
}
