// Any bytes in a pupil's option file or proper-name file: read without a
// crash, and only sound values taken.
#include "users/options.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    for (bool nomsseulement : {false, true}) {
        tavlin::OptionsEleve options;
        tavlin::decoderoptions(octets, nomsseulement, options);
        if (options.niveaueleve < 1 || options.niveaueleve > 18 || options.prenom.size() > 24
            || options.nom.size() > 24 || (options.graphieeleve != 0 && options.graphieeleve != -1))
            std::abort();
    }
    tavlin::decodernomspropres(octets);
    return 0;
}
