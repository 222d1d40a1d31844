// The pupils' sentences of corpus/homophones.txt checked with the real data
// files: how many of the marked homophone errors get a rule mark on the
// right word (recall), and how many rule marks fall on correct sentences
// (false alarms). Prints the figures and every miss.
#include "corpus_essai.h"
#include "checker/analyse.h"
#include "checker/dictionnaireslexique.h"
#include "checker/disposition.h"
#include "checker/lexique.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tavlin {
namespace {

namespace fs = std::filesystem;

struct Phrase {
    Texte texte;            // without the stars, Windows-1252
    std::set<int> fautes;   // 1-based positions of the faulty words
};

std::vector<Phrase> lirecorpus(const fs::path& chemin)
{
    std::vector<Phrase> phrases;
    std::istringstream flux(corpus::lirefichier(chemin));
    std::string ligne;
    while (std::getline(flux, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        if (ligne.empty() || ligne[0] == '#')
            continue;
        Phrase p;
        for (unsigned char c : normaliserentree(ligne)) {
            if (c == '*')
                p.fautes.insert(static_cast<int>(p.texte.size()) + 1);
            else
                p.texte += static_cast<char>(c);
        }
        phrases.push_back(std::move(p));
    }
    return phrases;
}

// The rules of the homophones and special words.
const std::set<int> reglesfamilles = {13, 16, 17, 18, 19, 20, 21, 29, 30, 31, 32, 33, 34, 35, 36, 37,
                                      38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53,
                                      54, 55, 56, 57, 58, 59, 60, 61, 70, 71, 76, 77, 78, 79, 91, 92,
                                      93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105};

struct Marquesphrase {
    std::set<int> regles;     // positions of rule marks
    std::set<int> reglesfamille; // positions of the marks of the homophone rules
    std::vector<std::string> details;
    int orthographe = 0;
};

Marquesphrase verifierphrase(const Dictionnaires& dico, const Texte& texte)
{
    Marquesphrase r;
    for (const corpus::MarqueCorpus& m : corpus::marquesphrase(dico, texte)) {
        if (m.regle) {
            r.regles.insert(m.position);
            if (reglesfamilles.count(m.numero))
                r.reglesfamille.insert(m.position);
            r.details.push_back(m.mot + ":" + std::to_string(m.numero));
        } else {
            ++r.orthographe;
            r.details.push_back(m.mot + ":?");
        }
    }
    return r;
}

TEST(CorpusHomophones, RappelEtFaussesAlertes)
{
    Lexique lexique;
    if (!corpus::chargerdonnees(lexique))
        GTEST_SKIP() << "data files not built";
    DictionnairesLexique dico(lexique);
    const auto phrases = lirecorpus(fs::path(__FILE__).parent_path() / "corpus" / "homophones.txt");
    ASSERT_GE(phrases.size(), 150u);

    int fautes = 0, trouvees = 0, justes = 0, faussesalertes = 0, phrasesalertes = 0, autres = 0;
    int faussesalertesfamille = 0;
    std::ostringstream rapport;
    for (const Phrase& p : phrases) {
        const Marquesphrase m = verifierphrase(dico, p.texte);
        std::string details;
        for (const std::string& d : m.details)
            details += " " + d;
        if (p.fautes.empty()) {
            ++justes;
            if (!m.regles.empty()) {
                faussesalertes += static_cast<int>(m.regles.size());
                faussesalertesfamille += static_cast<int>(m.reglesfamille.size());
                ++phrasesalertes;
                rapport << "  fausse alerte : " << versutf8(p.texte) << " ->" << details << "\n";
            }
            continue;
        }
        for (int f : p.fautes) {
            ++fautes;
            if (m.regles.count(f))
                ++trouvees;
            else
                rapport << "  manquée : " << versutf8(p.texte) << " (mot " << f << ") ->" << details << "\n";
        }
        for (int r : m.regles)
            if (!p.fautes.count(r)) {
                ++autres;
                rapport << "  marque en trop : " << versutf8(p.texte) << " ->" << details << "\n";
            }
    }
    std::cout << "Corpus des homophones : " << phrases.size() << " phrases, " << fautes << " fautes, "
              << trouvees << " trouvées sur le bon mot (" << (fautes ? 100 * trouvees / fautes : 0) << " %), "
              << justes << " phrases justes, " << faussesalertes << " fausses alertes sur " << phrasesalertes
              << " d'entre elles (" << faussesalertesfamille << " des règles des homophones), " << autres
              << " marques en trop dans les phrases fautives.\n"
              << rapport.str();
    // Targets: nine errors in ten caught on the right word, and no homophone
    // rule on a correct sentence.
    EXPECT_GE(trouvees * 10, fautes * 9);
    EXPECT_EQ(faussesalertesfamille, 0);
}

} // namespace
} // namespace tavlin
