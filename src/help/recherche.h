// The dictionary search: after a click on a word that no dictionary knows,
// the words of the lexicon that look or sound like it, at most fifteen, each
// with an article (nouns) or a subject word (conjugated verbs).
//
// Two sources, on the lexicon as loaded (no second word list):
// - the letter search: a few spellings that sound alike are tried for the
//   word's beginning ("é" for "e", "ph" for "f", "qua" for "ca" ...), and
//   for each one the stretch of the lexicon around its index cell is
//   scanned; words whose letters differ by at most two substitutions, a
//   doubled letter and an extra letter get a score (lower is better);
// - the sound search, when the letter search finds fewer than fifteen
//   words: every form of the lexicon gets a French sound key (computed once,
//   the first time a search needs it), and the words whose key equals the
//   written word's key, or differs from it by one sound, complete the list.
//   It finds the words whose first letters the pupil got wrong ("kamion",
//   "fotographie", "ansien"), which a scan that starts from the word's
//   beginning cannot reach.
//
// Text is Windows-1252 bytes, like everything in the core.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "commun/texte.h"

namespace tavlin {

class Lexique;

// The most candidates shown.
inline constexpr int nombrepropositions = 15;

// One candidate: the word (a proper noun with its capital), its article or
// subject word ("une ", "j'", "ils ", or empty) and its score (lower is
// better; the sound search's words come after the letter search's).
struct Proposition {
    Texte mot;
    Texte article;
    int score = 10;
    bool parleson = false; // found by the sound search
    friend bool operator==(const Proposition&, const Proposition&) = default;
};

// The written word and its variants for the letter search, in order (one
// to seven texts). Tests are made on the word as typed: a capital gets none.
std::vector<Texte> variantesmot(std::string_view mot);

// Compares a text `t` of the lexicon with the letters of a variant:
// `passees` counts letters passed over (a doubled letter in t, an extra
// letter in the variant), `reste` the substitution budget left (2 at the
// start, one less for each different letter). Letters left over at the end
// of either side do not count. "a", "i", "o", "u" are taken as their
// circumflexed forms, and "ê" as "è".
struct Comparaison {
    int passees = 0;
    int reste = 2;
    friend bool operator==(const Comparaison&, const Comparaison&) = default;
};
Comparaison comparerlettres(std::string_view t, std::string_view lettres);

// The letter search alone: up to fifteen candidates by score. `motavant` is
// the word before the written one (after "me", "te", "se" ... no subject
// word is shown).
std::vector<Proposition> recherchelettres(const Lexique& lexique, std::string_view mot,
                                          std::string_view motavant = {});

// The French sound key of a word (lower or upper case, with or without
// accents): the sounds in order, one character each, silent final letters
// left out, doubled consonants written once. "bateau" and "bato" give "BATO",
// "camion" and "kamion" give "KAMI3".
Texte clephonetique(std::string_view mot);

// The whole search on one lexicon: the letter search, completed by the
// sound search when it finds fewer than fifteen words. The sound keys of
// the lexicon are computed at the first search that needs them (about a
// tenth of a second) or by `preparer`.
class RechercheDictionnaire {
public:
    explicit RechercheDictionnaire(const Lexique& lexique);
    ~RechercheDictionnaire();
    RechercheDictionnaire(const RechercheDictionnaire&) = delete;
    RechercheDictionnaire& operator=(const RechercheDictionnaire&) = delete;

    const Lexique& lexique() const { return lexique_; }
    // Computes the sound keys now.
    void preparer() const;
    // Up to fifteen candidates for `mot` written after `motavant`.
    std::vector<Proposition> chercher(std::string_view mot, std::string_view motavant = {}) const;
    // The sound search alone, up to `nombre` candidates, leaving out the
    // words of `dejavus`.
    std::vector<Proposition> chercherparleson(std::string_view mot, std::string_view motavant, int nombre,
                                              const std::vector<Proposition>& dejavus = {}) const;

private:
    struct IndexSons;
    const Lexique& lexique_;
    mutable std::unique_ptr<IndexSons> sons_;
};

} // namespace tavlin
