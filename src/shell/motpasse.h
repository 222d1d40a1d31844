// The password file "motpasse" in the program folder: three lines ending
// with CR LF: the rights string (15 digits, one per protected menu item),
// the teacher's password and the manager's password, both scrambled.
//
// The scramble only keeps the passwords from being read at a glance: it is
// reversible by anyone who has the key. Character k (from 1) is moved up by
// k * pas + decalage. The key is a setting, not a constant of the program: a
// school sets its own in the file "motpasse.cle" of the program folder (two
// numbers, the step and the offset, one a line); without that file the key
// is a step of 2 and an offset of 7, which reads the password files already written. For
// the allowed password characters (digits, capitals, ":" and "\") and the
// keys accepted (12 × step + offset at most 34) the result stays printable
// ASCII and is never a comma or a double quote.
#pragma once

#include "commun/texte.h"

namespace tavlin {

struct EtatPartage;

inline constexpr int longueurmotpasse = 12;
// The largest shift a key may give to the last of 12 characters ("\" + 34 is "~").
inline constexpr int decalagemaximal = 34;

struct CleBrouillage {
    int pas = 2;
    int decalage = 7;
};

Texte brouiller(std::string_view motpasse, const CleBrouillage& cle);
Texte debrouiller(std::string_view brouille, const CleBrouillage& cle);

// The key in "motpasse.cle" of the program folder; the default key when the
// file is missing or does not hold two numbers in the accepted ranges.
CleBrouillage lirecle(std::string_view dossierlogiciel);
CleBrouillage lirecontenucle(std::string_view contenu);

// liremotpasse: erreurfichier 0, droitsmenus fifteen "0", then reads the
// file named by fichiermotpasse and appends the two passwords, unscrambled
// with etat.clebrouillage, to
// motpasseenseignant and motpassegestionnaire. Any failure: erreurfichier 1
// and the defaults stand (everything open, no password).
void liremotpasse(EtatPartage& etat);

// The same on the file's content already in memory.
void liremotpassecontenu(EtatPartage& etat, std::string_view contenu);

// The file's content for a rights string and two passwords in clear.
Texte textemotpasse(std::string_view droits, std::string_view enseignant, std::string_view gestionnaire,
                    const CleBrouillage& cle);

} // namespace tavlin
