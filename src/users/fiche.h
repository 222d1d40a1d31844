// The fields a pupil or a teacher fills in to name a pupil: what a key may
// put into them, when a field is complete, and the notices about them.
#pragma once

#include "commun/texte.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tavlin {

// The fields of the identification card, in their order on the card.
enum ChampFiche : int { champgroupe = 0, champprenom = 1, champnom = 2 };

// The longest texts of the card's fields.
inline constexpr int longueurgroupe = 2;
inline constexpr int longueurnom = 24;

// What a character typed into a card field becomes: the byte to insert, or 0
// when the character is refused. Enter gives nothing; other control
// characters pass unchanged; the group field takes only digits; in the names
// a lower-case letter becomes its capital ("é" -> "É") and only capitals A to
// Z, the ten accented capitals ÂÀÉÈÊÎÔÛÙÇ, digits, a space, an apostrophe
// and a hyphen are kept.
unsigned char caracterefiche(int champ, unsigned char c);
// A whole text put into a card field at once (pasted, dropped): each
// character through `caracterefiche`, control characters dropped.
Texte textefiche(int champ, std::string_view texte);

// The level field of a new pupil takes digits and Backspace only.
bool caractereniveau(unsigned char c);

// The numeric value of a text as the level field is read: leading blanks
// skipped, then the digits with their sign; 0 when there is none.
long valeurtexte(std::string_view texte);

// Checking one registration field: kind 0 group number, 1 first name,
// 2 last name, 3 grammar level. Gives "" when the field is valid, otherwise
// the notice to show (information icon).
Texte verifierfiche(int type, std::string_view texte);

// Whether an identification card field is complete (`verifierchamp`): the
// group needs one character, each name two; otherwise the hint that follows
// "Écris ".
bool champcomplet(int champ, std::string_view texte);
Texte suiteavis(int champ);

// The notices of the pupils' folders.
Texte textegroupeplein(int numerogroupe);
// A group's folder (`groupe`) or a pupil's folder that is a symbolic link:
// it could lead anywhere on the disk, so it is never entered and is left as
// it is.
Texte textedossierlien(bool groupe, int numerogroupe);
Texte textenomendouble();
Texte texteaidechoix(std::string_view chose, std::string_view pronom, std::string_view accord,
                     std::string_view supplement);

// Sorts the first `nombre` entries of the pupil list by their display keys
// (byte order), moving the folder paths along.
void trierliste(std::vector<Texte>& cles, std::vector<Texte>& dossiers, int nombre);

} // namespace tavlin
