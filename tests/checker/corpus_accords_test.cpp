// The pupils' sentences of corpus/accords.txt checked with the real data
// files: how many of the marked agreement errors get a rule mark on the
// right word (recall), and how many rule marks fall on the correct
// sentences (false alarms). Prints the figures and every miss; the targets
// (nine errors in ten found, no false alarm) are asserted.
#include "corpus_essai.h"
#include "checker/analyse.h"
#include "checker/dictionnaireslexique.h"
#include "checker/disposition.h"
#include "checker/lexique.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tavlin {
namespace {

namespace fs = std::filesystem;

struct PhraseAccord {
    Texte texte;                 // without the braces, Windows-1252
    std::map<int, int> fautes;   // 1-based position of a faulty word -> rule (0: any)
};

// "Les enfant{11} jouent." -> the text and the error at "enfant".
std::vector<PhraseAccord> lirecorpusaccords(const fs::path& chemin)
{
    std::vector<PhraseAccord> phrases;
    std::istringstream flux(corpus::lirefichier(chemin));
    std::string ligne;
    while (std::getline(flux, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        if (ligne.empty() || ligne[0] == '#')
            continue;
        PhraseAccord p;
        const Texte t = normaliserentree(ligne);
        int debutmot = 1;
        for (size_t k = 0; k < t.size(); ++k) {
            const char c = t[k];
            if (c == '{') {
                const size_t fin = t.find('}', k);
                const std::string n = t.substr(k + 1, fin == Texte::npos ? 0 : fin - k - 1);
                p.fautes[debutmot] = n.empty() ? 0 : std::stoi(n);
                k = fin == Texte::npos ? t.size() : fin;
                continue;
            }
            if (c == ' ' || c == '\'' || c == '-')
                debutmot = static_cast<int>(p.texte.size()) + 2;
            p.texte += c;
        }
        phrases.push_back(std::move(p));
    }
    return phrases;
}

struct MarquesAccord {
    std::map<int, int> regles; // position -> rule
    std::string details;
};

MarquesAccord verifierphraseaccord(const Dictionnaires& dico, const Texte& texte)
{
    MarquesAccord r;
    for (const corpus::MarqueCorpus& m : corpus::marquesphrase(dico, texte)) {
        if (m.regle)
            r.regles[m.position] = m.numero;
        r.details += " " + m.mot + ":" + (m.regle ? std::to_string(m.numero) : std::string("?"));
    }
    return r;
}

TEST(CorpusAccords, RappelEtFaussesAlertes)
{
    Lexique lexique;
    if (!corpus::chargerdonnees(lexique))
        GTEST_SKIP() << "data files not built";
    DictionnairesLexique dico(lexique);
    const auto phrases = lirecorpusaccords(fs::path(__FILE__).parent_path() / "corpus" / "accords.txt");
    ASSERT_GE(phrases.size(), 150u);

    // The rules of the agreement families: a false alarm of one of them on a
    // correct sentence fails the test; the other families' marks are shown.
    const std::set<int> reglesaccord = {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 22, 23, 24, 25,
                                        26, 27, 28, 62, 68, 80, 81, 85, 86, 87, 90};
    int faussesalertesaccord = 0;
    int fautes = 0, trouvees = 0, bonnesregles = 0, justes = 0, faussesalertes = 0, phrasesalertes = 0, autres = 0;
    std::ostringstream rapport;
    for (const PhraseAccord& p : phrases) {
        const MarquesAccord m = verifierphraseaccord(dico, p.texte);
        if (p.fautes.empty()) {
            ++justes;
            if (!m.regles.empty()) {
                for (auto [pos, regle] : m.regles)
                    faussesalertesaccord += reglesaccord.count(regle) ? 1 : 0;
                faussesalertes += static_cast<int>(m.regles.size());
                ++phrasesalertes;
                rapport << "  fausse alerte : " << versutf8(p.texte) << " ->" << m.details << "\n";
            }
            continue;
        }
        for (auto [pos, regle] : p.fautes) {
            ++fautes;
            auto it = m.regles.find(pos);
            if (it != m.regles.end()) {
                ++trouvees;
                if (regle == 0 || it->second == regle)
                    ++bonnesregles;
                else
                    rapport << "  autre règle : " << versutf8(p.texte) << " (attendue " << regle << ") ->" << m.details << "\n";
            } else {
                rapport << "  manquée : " << versutf8(p.texte) << " ->" << m.details << "\n";
            }
        }
        for (auto [pos, regle] : m.regles)
            if (!p.fautes.count(pos)) {
                ++autres;
                rapport << "  marque en trop : " << versutf8(p.texte) << " ->" << m.details << "\n";
            }
    }
    std::cout << "Corpus des accords : " << phrases.size() << " phrases, " << fautes << " fautes, " << trouvees
              << " trouvées sur le bon mot (" << (fautes ? 100 * trouvees / fautes : 0) << " %), dont " << bonnesregles
              << " avec la règle attendue ; " << justes << " phrases justes, " << faussesalertes
              << " fausses alertes sur " << phrasesalertes << " d'entre elles ; " << autres
              << " marques en trop dans les phrases fautives.\n"
              << rapport.str();
    EXPECT_GE(trouvees * 10, fautes * 9) << "fewer than nine errors in ten found on the right word";
    EXPECT_EQ(faussesalertesaccord, 0) << "an agreement rule marks a correct sentence";
}

} // namespace
} // namespace tavlin
