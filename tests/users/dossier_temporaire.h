// A scratch folder for one test, removed at its end.
#pragma once

#include "shell/texte.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace tavlin::essais {

// Owns one folder under the system temp directory; copying is deleted so that a single destructor
// removes it.
class DossierTemporaire {
public:
    DossierTemporaire()
    {
        std::random_device alea;
        // Two random numbers in the name keep the folders of tests running at once apart.
        chemin_ = std::filesystem::temp_directory_path()
            / ("tavlin-eleves-" + std::to_string(alea()) + "-" + std::to_string(alea()));
        std::filesystem::create_directories(chemin_);
    }
    ~DossierTemporaire()
    {
        // Removal errors are discarded so the destructor never throws.
        std::error_code ignore;
        std::filesystem::remove_all(chemin_, ignore);
    }
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::filesystem::path& chemin() const { return chemin_; }
    // The folder as the program holds it: text ending with the separator.
    Texte texte() const { return chemin_.string() + "/"; }

private:
    std::filesystem::path chemin_;
};

inline void ecrire(const std::filesystem::path& fichier, const std::string& octets)
{
    // Missing parent folders are created first; an existing file is truncated.
    std::filesystem::create_directories(fichier.parent_path());
    std::ofstream f(fichier, std::ios::binary | std::ios::trunc);
    f << octets;
}

inline std::string lire(const std::filesystem::path& fichier)
{
    std::ifstream f(fichier, std::ios::binary);
    // The whole file is read as bytes; a file that does not open gives an empty string.
    return std::string(std::istreambuf_iterator<char>(f), {});
}

} // namespace tavlin::essais
