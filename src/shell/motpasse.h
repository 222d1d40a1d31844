// The password file "motpasse" in the program folder: three lines ending
// with CR LF: the rights string (15 digits, one per protected menu item),
// then the teacher's and the manager's passwords in their stored form.
//
// A password is never kept, written, shown or logged in the clear: its
// stored form is a salted, slow hash (libsodium's crypto_pwhash_str,
// Argon2id), which begins with "$" and is checked against what is typed.
// An empty line is no password.
//
// Files written by earlier versions hold each password scrambled instead, a
// reversible shift: character k (from 1) moved up by k * pas + decalage,
// with a key set by the school in "motpasse.cle" (two numbers, the step and
// the offset, one a line; without it a step of 2 and an offset of 7). Such a
// file is still read: its passwords are hashed at once in memory and the
// file is written again in the hashed form. A scrambled password never
// begins with "$" (the allowed characters are digits, capitals, ":" and
// "\", and the shift only moves them up), which is how the two forms are
// told apart.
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

// The stored form of a password typed in the clear: a fresh salt each
// time, so two hashes of one password differ. "" for "" (no password), and
// "" when the hashing library cannot run.
Texte empreintemotpasse(std::string_view clair);
// True when `clair` is the password whose stored form is `empreinte`.
// Never true for an empty password or an empty stored form.
bool verifiermotpasse(std::string_view empreinte, std::string_view clair);

// liremotpasse: erreurfichier 0, droitsmenus fifteen "0", both passwords
// empty, then reads the file named by fichiermotpasse into droitsmenus and
// the stored forms motpasseenseignant and motpassegestionnaire. A file of
// the scrambled form is unscrambled with etat.clebrouillage, hashed, and
// written again hashed. Any failure: erreurfichier 1 and the defaults stand
// (everything open, no password).
void liremotpasse(EtatPartage& etat);

// The same on the file's content already in memory; gives true when the
// content was of the old scrambled form with some password in it (the file
// is then to be written again).
bool liremotpassecontenu(EtatPartage& etat, std::string_view contenu);

// The file's content for a rights string and two stored forms.
Texte textemotpasse(std::string_view droits, std::string_view empreinteenseignant,
                    std::string_view empreintegestionnaire);

// Writes the file named by fichiermotpasse (whole, atomically) from the
// state's rights string and stored passwords, readable by its owner only.
// False when it could not be written.
bool ecriremotpasse(const EtatPartage& etat);
// The same for the file at `chemin` with these values.
bool ecrirefichiermotpasse(const Texte& chemin, std::string_view droits, std::string_view empreinteenseignant,
                           std::string_view empreintegestionnaire);

} // namespace tavlin
