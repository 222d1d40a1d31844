// The common words of data/sources/mots-courants.txt (forms that pupils and
// everyday texts use) and the words of the function-word table, checked with
// the shipped data files: none may get a spelling mark.
#include "corpus_essai.h"
#include "checker/dictionnaireslexique.h"
#include "checker/lexique.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace tavlin {
namespace {

namespace fs = std::filesystem;

// The first field of each line that is not a comment.
std::vector<std::string> liremots(const fs::path& chemin)
{
    std::vector<std::string> mots;
    std::istringstream flux(corpus::lirefichier(chemin));
    std::string ligne;
    while (std::getline(flux, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        if (ligne.empty() || ligne[0] == '#')
            continue;
        const std::string mot = ligne.substr(0, ligne.find('\t'));
        // Tokens the checking pass cuts ("l'", "t-il", ",") are not words to look up.
        if (mot.find_first_of(" ',.-") == std::string::npos)
            mots.push_back(mot);
    }
    return mots;
}

// The words that get a spelling mark, each checked as a sentence of its own.
std::vector<std::string> motsinconnus(const Dictionnaires& dico, const std::vector<std::string>& mots)
{
    // Many one-word sentences in one text.
    std::string texte;
    for (const std::string& m : mots)
        texte += m + ". ";
    std::vector<std::string> inconnus;
    for (const corpus::MarqueCorpus& marque : corpus::marquesphrase(dico, normaliserentree(texte)))
        if (!marque.regle)
            inconnus.push_back(marque.mot);
    return inconnus;
}

TEST(MotsCourants, TousConnus)
{
    Lexique lexique;
    if (!corpus::chargerdonnees(lexique))
        GTEST_SKIP() << "data files not built";
    DictionnairesLexique dico(lexique);
    const fs::path sources = fs::path(TAVLIN_DONNEES_SOURCE) / "sources";
    const std::vector<std::string> courants = liremots(sources / "mots-courants.txt");
    ASSERT_GE(courants.size(), 3000u);
    for (const fs::path& liste : {sources / "mots-courants.txt", sources / "mots-outils.txt"}) {
        const std::vector<std::string> inconnus = motsinconnus(dico, liremots(liste));
        std::string texte;
        for (const std::string& m : inconnus)
            texte += " " + m;
        EXPECT_TRUE(inconnus.empty()) << liste.filename() << ": " << inconnus.size() << " mots inconnus :" << texte;
    }
}

} // namespace
} // namespace tavlin
