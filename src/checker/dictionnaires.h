// What the checking pass asks of the dictionaries: the three lookups of a
// word, the accent table that decides which bytes are letters, and the two
// tables of the lexicon that some rules read (inflection models, code texts).
//
// The real dictionaries (the lexicon loaded from the data files, with the
// pupil's proper names) answer through `DictionnairesLexique`
// (dictionnaireslexique.h); tests give the checker a small hand-made
// vocabulary through `DictionnairesEssai` (tests/checker) so that every rule
// can be tried without the data files.
#pragma once

#include "commun/texte.h"

#include <string_view>

namespace tavlin {

// What one lookup found: the readings (pairs of class byte, code byte), the
// class and code of the word after the lookup (class 300 when readings of
// different classes were found), the inflection model of the last lexicon
// reading and the picture numbers.
struct Recherche {
    bool trouve = false;
    Texte lectures;
    int classe = 0;
    int code = 0;
    int modele = 0;
    int image = 0;
    int imageverbe = 0;
};

// How the reading of a sentence treats a byte above "z" (other than the
// paragraph mark): a lower-case letter, a capital, or a separator.
struct Accent {
    enum Sorte { separateur, minuscule, majuscule } sorte = separateur;
    unsigned char lettre = 0; // the lower-case letter written into the word
    unsigned char simple = 0; // the plain letter used by the bare-ending test
};

class Dictionnaires {
public:
    virtual ~Dictionnaires() = default;

    // Short words (one to three characters, lower case) in record n (1 to 3)
    // of the short-word dictionary.
    virtual Recherche chercherlecturescourtes(std::string_view mot, int n) const = 0;
    // Words of two characters or more in the lexicon.
    virtual Recherche chercherlectureslexique(std::string_view mot) const = 0;
    // 93 when the word is a masculine proper name of the pupil, 94 when
    // feminine, 0 otherwise.
    virtual int cherchernompropre(std::string_view mot) const = 0;
    // The accent table's verdict on a byte above 122 other than 127.
    virtual Accent accent(unsigned char c) const = 0;
    // Inflection model n (1 to 255) and the text of code k, for the rules
    // that read them; empty when unknown.
    virtual Texte modele(int /*n*/) const { return {}; }
    virtual Texte textecode(int /*k*/) const { return {}; }
};

// The accent verdict that follows Windows-1252 itself (é is a lower-case
// letter, É a capital, « a separator): what the accent table of the data
// files says for the letters it lists.
Accent accentwindows1252(unsigned char c);

} // namespace tavlin
