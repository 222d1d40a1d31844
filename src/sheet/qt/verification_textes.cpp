/*
 * Runs the checker over a range of sheet lines. A dictionary view of the lexicon feeds an analysis
 * bound to the lines and marks, and verifier walks that analysis from debut to fin.
 */
#include "sheet/qt/verification_textes.h"

#include "checker/analyse.h"
#include "checker/dictionnaireslexique.h"
#include "checker/lexique.h"

namespace tavlin {

void verifierlignes(const Lexique& lexique, std::vector<Texte>& lignes, std::vector<Texte>& marqueslignes,
                    int longueurligne, int debut, int fin, const std::function<void(int)>& progression)
{
    DictionnairesLexique dictionnaires(lexique);
    Analyse analyse(&dictionnaires);
    analyse.attacher(lignes, marqueslignes);
    analyse.longueurligne = longueurligne;
    analyse.lignefin = fin;
    analyse.progression = progression;
    int premiere = debut;
    verifier(analyse, premiere, fin);
}

} // namespace tavlin
