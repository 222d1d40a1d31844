// The teachers' rule editors without their screens: the statement record of
// a rule in messages.ecr (four lines of 35 characters), and the age letter
// of each rule in niveaux.ecr.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "commun/texte.h"

namespace tavlin {

// --- Statements ---------------------------------------------------------
// The 140-character record made of four lines: each without its trailing
// blanks, padded with blanks or cut to 35 characters.
Texte composerenregistrement(const std::array<Texte, 4>& lignes);
// The four lines of a record, without their trailing blanks.
std::array<Texte, 4> decouperenregistrement(std::string_view enregistrement);
// Writes record `numeroregle` (from 1) of the statements file `fichier`,
// the other records unchanged. The whole file is written to a scratch file
// and renamed over the old one, so that a failure leaves it whole. A file
// shorter than the record is first padded with blanks. False when the file
// is missing or cannot be written.
bool ecrireenonce(const Texte& fichier, int numeroregle, std::string_view enregistrement);

// --- Ages ----------------------------------------------------------------
// The age text of a letter: 'A' is "6", 'B' "6+", ... 'R' "14+"; a letter
// outside 'A'..'R' gives "".
Texte textage(unsigned char lettre);
// The letter of an age text: a whole number of years from 6 to 14 (read up
// to its first non-digit after trimming), "+" at the end for the half year;
// nothing when the text is empty or out of range.
std::optional<unsigned char> lettreage(std::string_view age);
// The 105 letters of niveaux.ecr from the ages typed for each listed rule
// (rule number, letter); a rule listed twice takes its last letter, rules
// that no title lists get 'A'.
Texte composerages(const std::vector<std::pair<int, unsigned char>>& ages);
// Writes niveaux.ecr whole (the letters and CR LF), or not at all.
bool ecrireages(const Texte& fichier, std::string_view ages);

} // namespace tavlin
