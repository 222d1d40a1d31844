// Paths: the program keeps them as Windows-1252 texts ending with the
// platform separator for folders; they become UTF-8 file names only here,
// when a file is opened.
//
// A character of a file name that Windows-1252 cannot hold (日本) is kept in
// the program path as the byte 0x81, which Windows-1252 leaves undefined (no
// character of a path can give it), followed by the character's UTF-8 bytes:
// the path goes back to the disk exactly as the system named it. A byte 0x81
// that is no character (a name that is not UTF-8) is kept as 0x81 twice, and
// the other undefined bytes as they stand, so that a path read from a file,
// written back and read again is the same.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "commun/texte.h"

namespace tavlin {

// The separator that ends a folder path.
inline constexpr char separateur = '/';

// The byte that opens a character kept in UTF-8 inside a program path.
inline constexpr char echappementchemin = '\x81';

// The file-system path of a program path.
std::filesystem::path cheminfs(const Texte& chemin);
// A file-system path as a program path (nothing lost).
Texte depuischeminfs(const std::filesystem::path& chemin);
// The same two on the UTF-8 bytes of a path, as the system names it (the
// form paths take in the settings and option files). Bytes that are not
// UTF-8 are taken as Windows-1252, as older files hold them.
std::string cheminutf8(std::string_view chemin);
Texte depuischeminutf8(std::string_view utf8);
// The folder path with its final separator added when it lacks one.
Texte avecseparateur(Texte dossier);

} // namespace tavlin
