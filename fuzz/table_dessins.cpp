// The table of pictures (dessins.tab) read from any bytes: never a crash,
// never more than the banks' pictures, and every emoji kept well formed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "sheet/dessins.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const std::string_view contenu(reinterpret_cast<const char*>(donnees), taille);
    tavlin::TableDessins table;
    table.lire(contenu);
    if (table.nombre() < 0 || table.nombre() > tavlin::imagemaximale)
        std::abort();
    int trouves = 0;
    for (int p = 0; p <= tavlin::imagemaximale + 1; ++p) {
        const std::string& e = table.emoji(p);
        if (e.empty())
            continue;
        ++trouves;
        if (p < 1 || p > tavlin::imagemaximale || e.size() > 40 || e.find('\t') != std::string::npos
            || e.find('\n') != std::string::npos)
            std::abort();
    }
    if (trouves != table.nombre())
        std::abort();
    return 0;
}
