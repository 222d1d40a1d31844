#include "commun/chemins.h"

namespace tavlin {

std::filesystem::path cheminfs(const Texte& chemin)
{
    return std::filesystem::path(versutf8(chemin));
}

Texte depuischeminfs(const std::filesystem::path& chemin)
{
    return depuisutf8(chemin.string());
}

Texte avecseparateur(Texte dossier)
{
    if (dossier.empty() || dossier.back() != separateur)
        dossier += separateur;
    return dossier;
}

} // namespace tavlin
