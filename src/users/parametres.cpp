/*
 * Checks the default level typed on the settings screen and builds the pupils' folder, creating
 * each missing folder along its path. niveautape accepts only one or two digits giving 1 to 18.
 * creerdossiereleves places a relative text inside the program folder and, like dossierpropose,
 * gives a folder ending with the separator.
 */
#include "users/parametres.h"

#include <filesystem>
#include <system_error>

#include "commun/chemins.h"

namespace tavlin {

std::optional<std::int16_t> niveautape(std::string_view texte)
{
    if (texte.empty() || texte.size() > 2)
        return std::nullopt;
    int valeur = 0;
    for (char c : texte) {
        if (c < '0' || c > '9')
            return std::nullopt;
        valeur = valeur * 10 + (c - '0');
    }
    // With at most two digits, valeur stays within 0 to 99, so it cannot overflow; "00" gives 0
    // and "19" gives 19, and both are refused here.
    if (valeur < 1 || valeur > 18)
        return std::nullopt;
    return static_cast<std::int16_t>(valeur);
}

Texte dossierpropose(const Texte& dossierlogiciel)
{
    return avecseparateur(dossierlogiciel) + "eleves" + separateur;
}

std::optional<Texte> creerdossiereleves(std::string_view texte, const Texte& dossierlogiciel)
{
    if (texte.empty())
        return std::nullopt;
    Texte dossier = avecseparateur(Texte(texte));
    if (dossier.find(Texte(2, separateur)) != Texte::npos)
        return std::nullopt;
    // A text such as "eleves/" becomes the program folder, its separator, then "eleves/".
    if (dossier.front() != separateur)
        dossier = avecseparateur(dossierlogiciel) + dossier;
    // Each folder along the path, from the root down, at each separator.
    for (std::size_t fin = dossier.find(separateur, 1); fin != Texte::npos;
         fin = dossier.find(separateur, fin + 1)) {
        // The search starts at 1 so that the root separator makes no empty prefix.
        const std::filesystem::path chemin = cheminfs(dossier.substr(0, fin));
        std::error_code erreur;
        if (std::filesystem::is_directory(chemin, erreur))
            continue;
        // A name already taken by a file makes the result false and the text refused; folders made
        // before it stay.
        if (!std::filesystem::create_directory(chemin, erreur) || erreur)
            return std::nullopt;
    }
    return dossier;
}

} // namespace tavlin
