// A pupil's texts on disk: the text file ".txt" (Windows-1252, paragraphs
// ended by CR LF) and its marks file ".ima", exactly as long as the text and
// byte for byte parallel to it, so that an opened text shows its underlines
// without being checked again. Also the rules for the names texts are saved
// under, the deletion of a text with its companions, and the decoding of a
// text imported from outside (UTF-8, UTF-16 or Windows-1252).
//
// Nothing here shows a message: each routine says what happened and the
// screens decide what the pupil is told.
#pragma once

#include "commun/texte.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavlin {

// The lines the sheet saves: 1 to 1695.
inline constexpr int dernierelignesauvee = 1695;

// A text with its marks, parallel byte for byte.
struct TexteEtMarques {
    Texte texte;
    Texte marques;
};

// --- Building the file's text from the sheet's lines --------------------

// The text and marks of lines 1..1695 (`lignes`[i] is line i, element 0 is
// not used; missing lines count as ""), stopping at the first "" line that is
// followed by "": each paragraph is its lines joined by single spaces and
// ended by CR LF; the last paragraph without a paragraph mark ends with a
// space. The marks follow each piece, cut or padded with blanks; CR holds the
// mark of the paragraph mark's column, LF a blank.
TexteEtMarques construiretexte(std::span<const Texte> lignes, std::span<const Texte> marqueslignes);

// --- Reading a saved text -------------------------------------------------

struct TexteLu {
    bool lu = false;          // false: the text file could not be read
    Texte texte;              // ends with CR LF, trailing CR LF CR LF pairs dropped
    Texte marques;            // as long as the text
    bool averifier = false;   // the marks were missing or damaged: check the whole text
};

// Reads `chemintexte` and the marks file beside it (same path, last three
// characters "ima"). A marks file that is missing, of another length, or that
// holds bytes that are no mark is dropped (blanks) and the text is to be
// checked.
TexteLu liretexte(const std::filesystem::path& chemintexte);

// True when `marques` is a sound marks string for `texte` (same length, every
// mark a known code with a fitting second byte, no mark starting on a line end).
bool marquesvalides(std::string_view texte, std::string_view marques);

// --- Writing -------------------------------------------------------------

enum class Enregistrement {
    reussi,          // the text and its marks are on disk
    marquesperdues,  // the text is on disk, its marks are not (it will be checked when opened)
    echec,           // nothing changed on disk: the previous version is whole
};

// The steps of a save, for tests that make one of them fail.
enum class EtapeEnregistrement {
    ecrituretexte,   // writing the new text beside the old one
    ecrituremarques, // writing the new marks beside the old ones
    retraitmarques,  // taking the old marks away
    remplacementtexte,
    remplacementmarques,
};
// When set and it returns true for a step, that step fails as a full disk would.
using PanneEnregistrement = std::function<bool(EtapeEnregistrement)>;
void definirpanneenregistrement(PanneEnregistrement panne);

// Saves the text as `dossier`/`nom`.txt and its marks as `nom`.ima. Each
// file is first written whole to a temporary file of the same folder, then
// renamed over the old one, so that a failure at any point leaves the
// previous version whole (or, past the text's rename, the new text without
// marks, which is checked again when opened). `nom` must be a name given by
// `nomenregistrement`. An empty `dossier` fails: texts are saved in a
// pupil's folder, never in the current one.
Enregistrement enregistrerfichiers(const std::filesystem::path& dossier, std::string_view nom,
                                   const TexteEtMarques& contenu);

// Writes the text alone at `cible` (export), through a temporary file beside it.
bool exportertexte(const std::filesystem::path& cible, std::string_view texte);

// The file path on disk of a name given in Windows-1252 (names are UTF-8 on disk).
std::filesystem::path chemindansdossier(const std::filesystem::path& dossier, std::string_view nom1252);

// --- Names ----------------------------------------------------------------

// The characters that are never part of a text's name.
bool caractererefuse(unsigned char c);

// The name a save uses for `nomtexte`: cut before its first "." after the
// first character, every refused character (and every control character)
// replaced by a blank, trimmed; a name that still starts with "." or is made
// of dots only gives "". Such a name holds no separator and no "..": the file
// stays in the pupil's folder.
Texte nomenregistrement(std::string_view nomtexte);

// The name of the beginning of a text too long for the sheet: the saved name
// of `nomtexte` followed by " (début)", the name cut first so that the
// whole stays within what `nomenregistrement` keeps.
Texte nomdudebut(std::string_view nomtexte);

// The name proposed for an unnamed text (`nomfichier`): its first real line,
// cut near 50 characters at a space, refused characters blanked, cut before a
// "." and trimmed.
Texte nomfichier(std::span<const Texte> lignes);

// --- Deleting ----------------------------------------------------------------

// Deletes, for each chosen text (a file name such as "conte.txt"), every file
// of `dossier` named as the text before ".txt" followed by "." and an
// extension; the pupil's own "option.ind" and "propre.ind" are never taken.
// A file that cannot be deleted is passed over; an empty `dossier` deletes
// nothing. Gives the number deleted.
int supprimertextes(const std::filesystem::path& dossier, const std::vector<std::filesystem::path>& choisis);

// The texts of a folder: the regular files whose name ends with ".txt"
// (any case), sorted as a pupil reads them.
std::vector<std::filesystem::path> listetextes(const std::filesystem::path& dossier);

// --- Import ---------------------------------------------------------------------

// The stand-in for a character that Windows-1252 cannot hold.
inline constexpr unsigned char remplacantimport = 0xA4; // "¤"

struct TexteImporte {
    Texte texte;       // Windows-1252, paragraphs ended by CR LF, ending with CR LF
    int remplaces = 0; // characters replaced by the stand-in
};

// Decodes a file from outside: UTF-8 with or without its byte-order mark,
// UTF-16 with its mark, otherwise Windows-1252. Typographic apostrophes,
// Unicode spaces and hyphens are made plain; a tab becomes a space; LF, CR LF
// and CR all end a paragraph; other control characters, and characters that
// Windows-1252 cannot hold, become the stand-in.
TexteImporte decoderimport(std::string_view octets);

// Reads a whole file; false when it cannot be read.
bool lirefichier(const std::filesystem::path& chemin, std::string& contenu);

} // namespace tavlin
