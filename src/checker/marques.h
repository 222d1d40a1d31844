// The marks the checker writes beside a text, and how the sheet, the help and
// the command-line checker read them back.
//
// Every line of a text has a marks string as long as the line. A mark is two
// characters written at the column of the word it marks; its first
// character c says what it is:
//
//   35 to 78    a spelling mark: the word (c - 34 characters) is in no
//               dictionary; the second character is a blank
//   79 to 119   a rule mark: the word (c - 79 characters) breaks the rule
//               numbered by the second character minus 140
//   120 to 139  a picture mark: picture (c - 120) * 100 + the second
//               character minus 140 is drawn under the word
//
// Any byte below 35 (the blank) marks nothing. Lengths are capped (43
// characters for a spelling mark, 39 for a rule mark): a longer word keeps
// the capped length.
#pragma once

#include "commun/texte.h"

#include <string_view>

namespace tavlin {

// The paragraph mark: the last character of a paragraph's last line.
inline constexpr int marqueparagraphe = 127;

// A rule mark names a rule from 1 to this.
inline constexpr int reglemarquemaximale = 106;

// The two characters of a spelling mark on a word of `longueur` characters,
// of a rule mark, and of a picture mark.
Texte marqueorthographe(int longueur);
Texte marqueregle(int longueur, int regle);
Texte marqueimage(int image);
// Writes a two-character mark at column c (1-based), padding with blanks.
void ecriremarque(Texte& marques, int colonne, std::string_view marque);

// What the mark at a column of a marks string is.
struct Marque {
    enum Sorte { aucune, orthographe, regle, image } sorte = aucune;
    int longueur = 0; // characters underlined
    int valeur = 0;   // rule number or picture number
};
Marque liremarque(std::string_view marques, int colonne);

// A byte of a marks string that starts no mark.
inline bool sansmarque(unsigned char c) { return c < 35; }

// Whether the two characters at column c form a mark the program writes: a
// spelling mark, a rule mark naming a rule 1 to 106, or a picture mark with
// its second character 140 to 239 (marks read from a file are checked so).
bool marquevalide(std::string_view marques, int colonne);

// The word the mark `m` at column c of `ligne` stands on: its length from c,
// and when that length is the cap, on to the end of the word.
Texte motsouslamarque(std::string_view ligne, int colonne, const Marque& m);

} // namespace tavlin
