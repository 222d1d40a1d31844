// Text inside the core: bytes of Windows-1252, one byte a character, with
// 1-based positions where the program counts so. These helpers are the only
// place that does index arithmetic on such text; use them instead of ad-hoc
// substr calls. Conversion to and from UTF-8 happens only at the edges
// (screens, file names on disk, command-line output).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavlin {

// A text of Windows-1252 bytes.
using Texte = std::string;

// CR LF, the line end of files and messages.
inline constexpr std::string_view finligne = "\r\n";

// The `longueur` characters of s from position `debut` (1-based); the parts
// outside the text give what exists. longueur < 0 means "to the end".
Texte milieu(std::string_view s, int debut, int longueur = -1);
// The first and the last `longueur` characters of s.
Texte gauche(std::string_view s, int longueur);
Texte droite(std::string_view s, int longueur);
// The 1-based position of the first occurrence of `cherche` at or
// after debut, 0 when absent (or when debut is past the end).
int position(int debut, std::string_view s, std::string_view cherche);
// The 1-based character at pos, or 0 when pos is outside the text.
inline unsigned char caractere(std::string_view s, int pos)
{
    if (pos < 1 || static_cast<size_t>(pos) > s.size())
        return 0;
    return static_cast<unsigned char>(s[static_cast<size_t>(pos) - 1]);
}

// Case change on Windows-1252 letters, accented ones included (é <-> É, œ <-> Œ, ÿ <-> Ÿ).
unsigned char majuscule(unsigned char c);
unsigned char minuscule(unsigned char c);
Texte majuscules(std::string_view s);
Texte minuscules(std::string_view s);
// The letter without its accent (é -> e, Ç -> C); other bytes unchanged.
unsigned char sansaccent(unsigned char c);
Texte sansaccents(std::string_view s);
bool estlettre(unsigned char c);
// The text without its blanks (spaces) at the end, and at both ends.
Texte droitesansblancs(std::string_view s);
Texte sansblancs(std::string_view s);

// A number as the program writes it in text files: one leading space when not
// negative, one trailing space (18 -> " 18 ", -1 -> "-1 ").
Texte nombretexte(long valeur);

// Windows-1252 to UTF-8 (the five undefined bytes become U+FFFD).
std::string versutf8(std::string_view s);
// UTF-8 to Windows-1252. A character that Windows-1252 cannot hold becomes
// `remplacant`; *pertes (when given) counts them. Bytes that are not valid
// UTF-8 are taken as Windows-1252 bytes as they stand.
Texte depuisutf8(std::string_view s, unsigned char remplacant = '?', int* pertes = nullptr);
// Appends the UTF-8 bytes of one code point.
void ajouterutf8(std::string& sortie, char32_t u);
// True when the bytes are valid UTF-8 holding at least one multi-byte character.
bool estutf8(std::string_view s);

} // namespace tavlin

namespace tavlin {

// Text entering Tavlin from outside (the command-line checker, imports, the
// clipboard), given as UTF-8: typographic apostrophes (’ ‘ ʼ ′) become "'",
// non-breaking and other Unicode spaces a plain space, Unicode hyphens and
// the minus sign "-", so that "J’ai" is read as "J'ai". Then the text goes to
// Windows-1252; a character it cannot hold becomes `remplacant`, counted in
// *pertes. Line ends are left as they are.
Texte normaliserentree(std::string_view utf8, unsigned char remplacant = '?', int* pertes = nullptr);

} // namespace tavlin
