// Fuzzing the readers of the pupils' texts: any bytes as an imported file
// (UTF-8, UTF-16, Windows-1252), any bytes as a text file with any bytes as
// its marks file, and the names a text may be saved under. No crash, no
// out-of-bounds access; an opened text always ends with CR LF and its marks
// are as long as it; a saved name never leaves the folder.
#include "sheet/fichierstexte.h"
#include "help/enonce.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace tavlin;

namespace {

const std::filesystem::path& dossier()
{
    static const std::filesystem::path d = [] {
        auto p = std::filesystem::temp_directory_path() / ("tavlin-fuzz-textes-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return d;
}

void ecrire(const std::filesystem::path& p, std::string_view s)
{
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(s.data(), static_cast<std::streamsize>(s.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);

    // An import.
    TexteImporte importe = decoderimport(octets);
    if (importe.texte.size() < 2 || importe.texte.compare(importe.texte.size() - 2, 2, "\r\n") != 0)
        std::abort();

    // A text and its marks, cut where the input says.
    const size_t coupe = taille > 0 ? donnees[0] % (taille + 1) : 0;
    ecrire(dossier() / "t.txt", octets.substr(0, coupe));
    ecrire(dossier() / "t.ima", octets.substr(coupe));
    TexteLu lu = liretexte(dossier() / "t.txt");
    if (!lu.lu || lu.marques.size() != lu.texte.size() || lu.texte.size() < 2)
        std::abort();
    if (!lu.averifier && !marquesvalides(lu.texte, lu.marques))
        std::abort();

    // A name.
    Texte nom = nomenregistrement(octets.substr(0, std::min<size_t>(taille, 120)));
    if (nom.find('/') != Texte::npos || nom.find('.') != Texte::npos || nom.size() > 80)
        std::abort();

    // A statement with words set into it.
    const size_t tiers = taille / 3;
    const int regle = taille > 0 ? donnees[0] % 110 : 0;
    composerenonce(octets.substr(0, std::min<size_t>(taille, 140)), regle,
                   octets.substr(0, tiers), octets.substr(tiers, tiers), octets.substr(2 * tiers));
    return 0;
}
