// What the two corpus tests share: the shipped data files loaded with the
// shipped proper names, and the marks that a whole check gives one
// sentence, each with its position in the sentence.
#pragma once

#include "checker/analyse.h"
#include "checker/dictionnaireslexique.h"
#include "checker/disposition.h"
#include "checker/lexique.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tavlin::corpus {

inline std::string lirefichier(const std::filesystem::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

// The data files of the repository, with the first names of propre.ecr as
// the pupil's proper names; false when they are not built.
inline bool chargerdonnees(Lexique& lexique)
{
    const std::filesystem::path donnees = TAVLIN_DONNEES_SOURCE;
    if (!std::filesystem::exists(donnees / "mots.dic") || !lexique.charger(donnees))
        return false;
    std::istringstream noms(lirefichier(donnees / "propre.ecr"));
    std::string m, f;
    std::getline(noms, m);
    std::getline(noms, f);
    for (std::string* s : {&m, &f})
        if (!s->empty() && s->back() == '\r')
            s->pop_back();
    lexique.chargernomspropres(m, f);
    return true;
}

struct MarqueCorpus {
    int position = 0;     // 1-based position of the word's first character
    bool regle = false;   // a rule mark (otherwise a spelling mark)
    int numero = 0;       // the rule
    std::string mot;      // the word marked, UTF-8
};

// Checks one sentence as the sheet checks a whole text, on wide lines.
inline std::vector<MarqueCorpus> marquesphrase(const Dictionnaires& dico, const Texte& texte)
{
    Disposition d = disposertexte(texte, 200);
    std::vector<Texte> lignes = d.lignes;
    std::vector<Texte> marques(lignes.size());
    for (size_t k = 1; k < lignes.size(); ++k)
        marques[k] = Texte(lignes[k].size(), ' ');
    Analyse a(&dico);
    a.attacher(lignes, marques);
    a.longueurligne = 220;
    a.lignefin = d.nombrelignes();
    int premiere = 1;
    verifier(a, premiere, d.nombrelignes());
    std::vector<MarqueCorpus> trouvees;
    for (int k = 1; k <= d.nombrelignes(); ++k) {
        const Texte& m = marques[static_cast<size_t>(k)];
        for (int c = 1; c <= static_cast<int>(m.size()); ++c) {
            Marque x = liremarque(m, c);
            if (x.sorte != Marque::regle && x.sorte != Marque::orthographe)
                continue;
            trouvees.push_back({d.decalage[static_cast<size_t>(k)] + c, x.sorte == Marque::regle, x.valeur,
                                versutf8(milieu(lignes[static_cast<size_t>(k)], c, x.longueur))});
        }
    }
    return trouvees;
}

} // namespace tavlin::corpus
