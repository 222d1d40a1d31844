// The rule files as a teacher's editor or a damaged disk can leave them:
// niveaux.ecr, messages.ecr and règles.txt from any bytes, read through the
// program's own readers (from disk, as at start and at each help request).
// Input: one byte choosing the file, then its bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "checker/lexique.h"

namespace {

const std::filesystem::path& dossier()
{
    static const std::filesystem::path d = [] {
        auto p = std::filesystem::temp_directory_path() / ("tavlin-fuzz-ecr-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return d;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    using namespace tavlin;
    if (taille < 1)
        return 0;
    const std::string_view contenu(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
    static const char* const noms[] = {"niveaux.ecr", "messages.ecr", "r\xC3\xA8gles.txt"};
    const char* nom = noms[donnees[0] % 3];
    const std::filesystem::path chemin = dossier() / std::filesystem::path(std::u8string(
                                                         reinterpret_cast<const char8_t*>(nom)));
    {
        std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
        f.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
    }
    const Texte ages = lireages(dossier());
    if (ages.size() != static_cast<std::size_t>(nombreregles))
        std::abort();
    for (int n : {-1, 0, 1, 52, 105, 106, 1000}) {
        Texte enonce = "avant";
        if (lireenonce(dossier(), n, enonce) && n > 0 && enonce.size() != static_cast<std::size_t>(longueurenonce))
            std::abort();
    }
    const auto titres = liretitres(dossier());
    for (int n : {0, 1, 66, 105})
        if (titreregle(titres, n).size() > 80)
            std::abort();
    std::filesystem::remove(chemin);
    return 0;
}
