// A scratch folder for one test, removed at its end, and whole-file
// helpers for the tests that write fixtures.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace tavlin::essais {

class DossierTemporaire {
public:
    DossierTemporaire()
    {
        // The folder name joins two random numbers, so tests running at the same time get distinct
        // folders.
        std::random_device hasard;
        chemin_ = std::filesystem::temp_directory_path()
            / ("tavlin-essai-" + std::to_string(hasard()) + "-" + std::to_string(hasard()));
        std::filesystem::create_directories(chemin_);
    }
    ~DossierTemporaire()
    {
        // Errors go to an error_code, so a failed removal raises no exception from the destructor.
        std::error_code ignore;
        std::filesystem::remove_all(chemin_, ignore);
    }
    // Copying is deleted, since two copies would remove the same folder.
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::filesystem::path& chemin() const { return chemin_; }
    // The folder as a program path (ASCII here), with its final separator.
    std::string texte() const { return chemin_.string() + "/"; }

    void ecrire(const std::string& nom, const std::string& contenu) const
    {
        // Binary mode keeps CR LF and other bytes exactly. A file that cannot be opened reads back
        // as an empty string.
        std::ofstream f(chemin_ / nom, std::ios::binary);
        f << contenu;
    }
    std::string lire(const std::string& nom) const
    {
        std::ifstream f(chemin_ / nom, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    bool existe(const std::string& nom) const { return std::filesystem::exists(chemin_ / nom); }

private:
    std::filesystem::path chemin_;
};

// Unlike the member, it creates missing parent folders and truncates the file it writes.
inline void ecrire(const std::filesystem::path& fichier, const std::string& octets)
{
    std::filesystem::create_directories(fichier.parent_path());
    std::ofstream f(fichier, std::ios::binary | std::ios::trunc);
    f << octets;
}

inline std::string lire(const std::filesystem::path& fichier)
{
    std::ifstream f(fichier, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

} // namespace tavlin::essais
