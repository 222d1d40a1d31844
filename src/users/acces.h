// Access to the management screens: which level a password proves, whether
// a request may go through, and the characters a password may hold.
#pragma once

#include <cstdint>

#include "commun/texte.h"

namespace tavlin {

struct EtatPartage;

// menudemande of the guide's request.
inline constexpr std::int16_t demandeguide = 99;

// The level the answer of the password prompt proves: 0 none, 1 the
// teacher's password, 2 the manager's (the manager wins when both are the
// same). An empty answer proves nothing.
std::int16_t niveaudonne(const EtatPartage& etat, std::string_view reponse);

// Whether the request may go through: the level asked is 0, or the level
// proved equals it, or the manager's level was proved; for the guide any
// proved level is enough.
bool accesaccorde(std::int16_t niveaurequis, std::int16_t niveauacces, std::int16_t menudemande);

// A typed character of a password field: turned to upper case, and kept
// (non-zero) when it is a digit, a capital "A" to "Z", ":" or "\"; 0 when
// refused.
char caracteremotpasse(char c);
// A whole text through the same filter, cut to the longest password.
Texte filtremotpasse(std::string_view texte);

// The rights screen. Its rows, in order, protect the positions 1 to 4 and 6
// to 9 of the rights string.
inline constexpr int positionsdroits[8] = {1, 2, 3, 4, 6, 7, 8, 9};
// What a password field of the rights screen shows for a stored password:
// twelve "*", which no password can be since the filter refuses "*".
inline constexpr std::string_view marquemotpasse = "************";

// The rights string with each row's choice (0, 1 or 2) at its position;
// the other positions keep their characters (a string shorter than 15 is
// first filled with spaces).
Texte droitschoisis(std::string_view droits, const std::int16_t (&choix)[8]);

// The row a save stops at: a row kept for the teacher while the teacher's
// field is empty, then one kept for the manager while the manager's is.
enum class MotPasseManquant { aucun, enseignant, gestionnaire };
MotPasseManquant motpassemanquant(const std::int16_t (&choix)[8], bool enseignantvide, bool gestionnairevide);

// The stored form a password field gives on saving: the stored form kept
// while the field shows the marker, none when it is empty, else the hash of
// what was typed.
Texte empreintechamp(std::string_view champ, const Texte& empreinteactuelle);

} // namespace tavlin
