// The real dictionaries for the checking pass: the lexicon, the short words
// and the pupil's proper names, all held by a loaded `Lexique`.
#pragma once

#include "checker/dictionnaires.h"
#include "checker/lexique.h"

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
};

} // namespace tavlin
