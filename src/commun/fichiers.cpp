#include "commun/fichiers.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "commun/chemins.h"

namespace tavlin {

bool lirefichier(const Texte& chemin, std::string& contenu, std::size_t taillemax)
{
    contenu.clear();
    std::error_code erreur;
    const auto chemindisque = cheminfs(chemin);
    if (std::filesystem::is_directory(chemindisque, erreur))
        return false;
    std::ifstream f(chemindisque, std::ios::binary);
    if (!f.is_open())
        return false;
    char tampon[65536];
    while (f) {
        f.read(tampon, sizeof tampon);
        const auto lus = f.gcount();
        if (lus > 0)
            contenu.append(tampon, static_cast<std::size_t>(lus));
        if (contenu.size() > taillemax) {
            contenu.clear();
            return false;
        }
    }
    if (f.bad()) {
        contenu.clear();
        return false;
    }
    return true;
}

bool fichierlisible(const Texte& chemin)
{
    std::error_code erreur;
    const auto chemindisque = cheminfs(chemin);
    if (std::filesystem::is_directory(chemindisque, erreur))
        return false;
    std::ifstream f(chemindisque, std::ios::binary);
    return f.is_open();
}

bool ecrirefichier(const Texte& chemin, std::string_view contenu)
{
    const auto final = cheminfs(chemin);
    auto provisoire = final;
    provisoire += ".tmp";
    {
        std::ofstream f(provisoire, std::ios::binary | std::ios::trunc);
        if (!f.is_open())
            return false;
        f.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
        f.flush();
        if (!f) {
            f.close();
            std::error_code ignore;
            std::filesystem::remove(provisoire, ignore);
            return false;
        }
    }
    std::error_code erreur;
    std::filesystem::rename(provisoire, final, erreur);
    if (erreur) {
        std::error_code ignore;
        std::filesystem::remove(provisoire, ignore);
        return false;
    }
    return true;
}

} // namespace tavlin
