// The proper-name lists: a file of two lines, the masculine names then the
// feminine names, each name followed by one space. The manager's master
// lists live in the program folder ("propre.ecr") and every new pupil folder
// receives them as its own "propre.ind", which the pupil extends from the
// writing sheet.
#pragma once

#include <array>
#include <optional>

#include "commun/texte.h"

namespace tavlin {

// The most names a list may hold when it is saved.
inline constexpr int maxnomspropres = 1000;
// The longest list line read from a file; the rest of a longer line is
// dropped so that a damaged file cannot fill the screen.
inline constexpr std::size_t maxlignepropres = 20000;

// The two lists of a proper-name file (masculine, feminine), as written. A
// missing file or missing lines give empty lists.
std::array<Texte, 2> lirelistespropres(const Texte& chemin);

// What a key typed in a list puts at the caret, or nothing when the key is
// refused. `avant` is the character before the caret (0 at the start).
// A space only after a letter; letters a to z and the French accented
// letters and the hyphen, in capitals at the start of a name.
std::optional<unsigned char> caracterepropre(unsigned char tape, unsigned char avant);

// A list as it is saved: cut into names at spaces and hyphens, sorted with
// accented first capitals counted as their plain letter, the same name kept
// once, each name followed by one space. Empty when the list holds more than
// `maxnomspropres` names (`trop` then true).
Texte rangerlistepropres(std::string_view liste, bool& trop);

// Writes the two lists as a file of two lines (CR LF), whole or not at all.
bool ecrirelistespropres(const Texte& chemin, const std::array<Texte, 2>& listes);

} // namespace tavlin
