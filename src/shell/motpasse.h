// The password file "motpasse" in the program folder: three lines ending
// with CR LF: the rights string (15 digits, one per protected menu item),
// the teacher's password and the manager's password, both scrambled.
//
// The scramble only keeps the passwords from being read at a glance: it is
// reversible by anyone who has the program. Character k (from 1) is moved
// up by k * pasbrouillage + decalagebrouillage; for the allowed password
// characters (digits, capitals, ":" and "\") the result stays printable and
// is never a comma or a double quote.
#pragma once

#include "shell/texte.h"

namespace tavlin {

struct EtatPartage;

inline constexpr int pasbrouillage = 2;
inline constexpr int decalagebrouillage = 7;
inline constexpr int longueurmotpasse = 12;

Texte brouiller(std::string_view motpasse);
Texte debrouiller(std::string_view brouille);

// liremotpasse: erreurfichier 0, droitsmenus fifteen "0", then reads the
// file named by fichiermotpasse and appends the two unscrambled passwords to
// motpasseenseignant and motpassegestionnaire. Any failure: erreurfichier 1
// and the defaults stand (everything open, no password).
void liremotpasse(EtatPartage& etat);

// The same on the file's content already in memory.
void liremotpassecontenu(EtatPartage& etat, std::string_view contenu);

// The file's content for a rights string and two passwords in clear.
Texte textemotpasse(std::string_view droits, std::string_view enseignant, std::string_view gestionnaire);

} // namespace tavlin
