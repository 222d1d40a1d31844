// Paths: the program keeps them as Windows-1252 texts ending with the
// platform separator for folders; they become UTF-8 file names only here,
// when a file is opened.
#pragma once

#include <filesystem>

#include "commun/texte.h"

namespace tavlin {

// The separator that ends a folder path.
inline constexpr char separateur = '/';

// The file-system path of a program path.
std::filesystem::path cheminfs(const Texte& chemin);
// A file-system path as a program path (characters that Windows-1252 cannot
// hold become '?').
Texte depuischeminfs(const std::filesystem::path& chemin);
// The folder path with its final separator added when it lacks one.
Texte avecseparateur(Texte dossier);

} // namespace tavlin
