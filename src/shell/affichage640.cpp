/*
 * Helpers for switching the screen to 640 pixels wide: a marker-file test, a width and
 * pixel-factor test, and a parser of xrandr query output that finds the first connected output and
 * whether it lists a wanted mode.
 */
#include "shell/affichage640.h"

#include <sstream>

#include "commun/fichiers.h"

namespace tavlin {

bool tail640present(const Texte& dossierlogiciel)
{
    // Only opened, never read; a named pipe is not waited on.
    return fichierlisible(dossierlogiciel + "Tail640.oui");
}

bool doitchangerresolution(int largeurecran, float facteurpixel)
{
    // Both must hold: a 640-wide screen, or any scaling other than exactly 1.0, gives false.
    return largeurecran > 640 && facteurpixel == 1.0f;
}

SortieEcran lirexrandr(const std::string& sortiequery, int largeur, int hauteur)
{
    SortieEcran resultat;
    const std::string mode = std::to_string(largeur) + "x" + std::to_string(hauteur);
    std::istringstream lignes(sortiequery);
    std::string ligne;
    bool danssortie = false;
    while (std::getline(lignes, ligne)) {
        // An unindented line is an output header such as "NAME connected ..."; its second word
        // decides whether the indented mode lines after it count.
        if (!ligne.empty() && ligne[0] != ' ' && ligne[0] != '\t') {
            if (!resultat.nom.empty())
                break;  // only the first connected output
            std::istringstream mots(ligne);
            std::string nom, etat;
            mots >> nom >> etat;
            danssortie = (etat == "connected");
            if (danssortie)
                resultat.nom = nom;
            continue;
        }
        if (!danssortie)
            continue;
        std::istringstream mots(ligne);
        std::string premier;
        // The first word of a mode line is its size, e.g. "640x480" for largeur 640 and hauteur
        // 480.
        mots >> premier;
        if (premier == mode)
            resultat.modeoffert = true;
    }
    return resultat;
}

} // namespace tavlin
