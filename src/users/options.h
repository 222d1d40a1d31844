// A pupil's option file "option.ind" and proper-name file "propre.ind".
//
// "option.ind" is a text of 22 lines ending with CR LF:
//   1 first name, 2 last name, 3 letter style (-1 school "a", 0 plain "a"),
//   4 pictures under words, 5 empty, 6 grammar level 1..18, 7 small letters,
//   8 import folder, 9 export folder, 10 0, 11 letter style again, 12 empty,
//   13-17 empty, 18-22 0.
// The two folders are written as the system names them (UTF-8, whatever
// their characters); a folder line that is not UTF-8 comes from an earlier
// version and is read as Windows-1252. The other texts are Windows-1252.
// Numbers are written " 12 ", "-1 ": a sign or a space, the digits, a space.
// "propre.ind" holds the pupil's masculine proper names on its first line and
// the feminine ones on its second.
#pragma once

#include "commun/texte.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace tavlin {

// What an option file holds.
struct OptionsEleve {
    Texte prenom;
    Texte nom;
    std::int16_t graphieeleve = 0;      // flag: school letters
    std::int16_t dessinsvisibles = 0;   // flag: pictures under words
    std::int16_t niveaueleve = 18;      // 1..18
    std::int16_t petitscaracteres = 0;  // flag: small letters on the sheet
    Texte dossierimport;
    Texte dossierexport;
};

// The 22 lines of an option file, byte for byte.
Texte texteoptions(const OptionsEleve& options);

// What reading an option file gave.
enum class LectureOptions {
    lue,     // every value was read and is sound
    courte,  // the file ends early or a value is unsound: the values read
             // and sound were taken, the others kept as they were
    abimee,  // the names cannot be read: the file is damaged
};
// Reads the bytes of an option file into `options`. With `nomsseulement`
// only lines 1 and 2 are read. Names are taken only when both are sound
// (1 to 24 printable characters, no comma or double quote); a level outside
// 1..18, a flag other than -1 or 0 and an over-long folder line are never
// taken. Any bytes are safe.
LectureOptions decoderoptions(std::string_view octets, bool nomsseulement, OptionsEleve& options);

// The two proper-name lists, in lower case (0 masculine, 1 feminine).
using NomsPropres = std::array<Texte, 2>;
// The first two lines of a proper-name file, in lower case; a missing line
// gives an empty list.
NomsPropres decodernomspropres(std::string_view octets);

// Reads the folder's "option.ind" into `options`, then the proper names of
// `fichierpropres` into `nomspropres`. Gives the file-error flag:
//   0  the proper names were read (the options are those that could be read);
//   1  the option file did not open and the proper names could not be read;
//   2  the option file opened but the proper names could not be read, or the
//      option file is damaged (its names are unreadable).
// With `nomsseulement` set and a sound option file, only the names are read
// and the flag is 0; `nomspropres` is untouched.
// `propreslus`, when given, tells whether `nomspropres` was filled.
std::int16_t lireoptions(std::string_view dossier, bool nomsseulement, std::string_view fichierpropres,
                         OptionsEleve& options, NomsPropres& nomspropres, bool* propreslus = nullptr);

// Writes the options into the file at `fichieroptions` (replaced whole), then
// makes sure dossierutilisateur + "propre.ind" exists, copying it from
// dossierlogiciel + "propre.ecr" when it does not (a failed copy is ignored;
// an existing "propre.ind" is never overwritten). When the option file cannot
// be written, `reessayer` is asked (Retry: true, Cancel: false); on Cancel the
// flag is 1. Gives the file-error flag (0 or 1), or nothing when nothing was
// done: an empty path, or an empty first or last name.
std::optional<std::int16_t> ecrireoptions(std::string_view fichieroptions, const OptionsEleve& options,
                                          std::string_view dossierutilisateur,
                                          std::string_view dossierlogiciel,
                                          const std::function<bool()>& reessayer);

// Reads a whole file (at most `limite` bytes); nothing when it does not open
// or is larger.
std::optional<std::string> lirefichier(std::string_view fichier, std::size_t limite = 4u << 20);

} // namespace tavlin
