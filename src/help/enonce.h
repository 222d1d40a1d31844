// The statement of a broken rule as the help panel draws it: the four
// 35-character lines of the rule's record with the pupil's own words set in
// place of "4", "5" and "6", cut into runs of black and red text by the
// colour digits. Also where the panel stands on the screen, and the table of
// grammar levels with their ages.
#pragma once

#include "commun/texte.h"

#include <array>
#include <vector>

namespace tavlin {

// One run of text in one colour.
struct MorceauEnonce {
    Texte texte;
    bool rouge = false;
    bool operator==(const MorceauEnonce&) const = default;
};

using LigneEnonce = std::vector<MorceauEnonce>;

// Records printed as they stand, without words set in and without colours:
// the text is full (74), a sentence of more than 50 words (83).
inline constexpr int enoncetextecomplet = 74;
inline constexpr int enoncephraselongue = 83;
// The record shown without its "Continuer" button.
inline constexpr int enoncesansbouton = 85;

// The four lines of `enonceregle` (characters 1, 36, 71, 106 on, 35 each,
// trailing blanks removed).
std::array<Texte, 4> lignesenonce(std::string_view enonceregle);

// Puts the words into one line: every "6" written in the statement becomes
// `apres`, then every "5" `faute`, then every "4" `avant`; the words put in
// are not searched again, and the text after a replaced digit is kept up to
// 40 characters.
Texte placermots(std::string_view ligne, std::string_view avant, std::string_view faute, std::string_view apres);

// The lines as they are drawn: words put in (not for records 74 and 83),
// then each "0" to "4" drawn as a blank that sets the colour of what follows
// ("0" and "2" red, "1" black, "3" and "4" leave it), the colour carrying on
// to the next lines. Records 74 and 83 are all black, digits as they stand.
std::array<LigneEnonce, 4> composerenonce(std::string_view enonceregle, int numeroregle, std::string_view avant,
                                           std::string_view faute, std::string_view apres);

// Top of the panel in design twips: in the lower part of the screen (4500)
// when the current line stands in the upper part of the sheet, otherwise at
// the top (0); 10 for record 85.
int hautenonce(int lignecourante, int premiereligne, int lignesparpage, int numeroregle);

// One line of the table of grammar levels: at (x, y) design twips, the
// number ("  1) ") in white, then the age (" 6 ans", " 6 ans et demi") in grey.
struct LigneNiveau {
    int niveau = 0;
    int x = 0, y = 0;
    Texte numero;
    Texte age;
};
std::vector<LigneNiveau> tableniveaux();

} // namespace tavlin
