// The real dictionaries for the checking pass: the lexicon, the short words
// and the pupil's proper names, all held by a loaded `Lexique`.
#pragma once

#include "checker/dictionnaires.h"
#include "checker/lexique.h"

#include <string>
#include <unordered_map>

namespace tavlin {

class DictionnairesLexique : public Dictionnaires {
public:
    explicit DictionnairesLexique(const Lexique& lexique) : lexique_(lexique) {}

    Recherche chercherlecturescourtes(std::string_view mot, int n) const override;
    Recherche chercherlectureslexique(std::string_view mot) const override;
    int cherchernompropre(std::string_view mot) const override;
    Accent accent(unsigned char c) const override;
    Texte modele(int n) const override { return lexique_.modele(n); }
    Texte textecode(int k) const override { return lexique_.textecodes(k); }

private:
    const Lexique& lexique_;
    // The answers already given, by word: a text asks for the same words
    // again and again, and a lookup is a search through the lexicon's
    // entries. The lexicon never changes under them; the cache is emptied
    // when it grows past a bound.
    mutable std::unordered_map<std::string, Recherche> lexique_cache_;
    mutable std::unordered_map<std::string, Recherche> courts_cache_;
    mutable std::unordered_map<std::string, int> noms_cache_;
};

} // namespace tavlin
