// Whole-file reading and writing for the program's files.
//
// Reading takes regular files only (a folder, a pipe or a device is refused
// before anything is read) and never more than a bound given per file.
// Writing never follows a link nor reuses a name that is already there: the
// contents go into a fresh scratch file of the same folder, forced to the
// disk, then renamed over the file in one step, so that a failure part-way
// leaves the previous file as it was, and a link placed under the file's name
// is replaced, never written through.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "commun/texte.h"

namespace tavlin {

// Who may read a file the program writes. A pupil's texts and options and
// the school's settings and passwords are the owner's only; a file written
// somewhere the user chose (an export) is readable by all.
enum class Acces { proprietaire, tous };

// Reads the whole regular file at `chemin` into `contenu`. False (and
// `contenu` empty) when it is missing, is not a regular file, cannot be read,
// or is larger than `taillemax` bytes.
bool lirefichierdisque(const std::filesystem::path& chemin, std::string& contenu,
                       std::size_t taillemax = 64u << 20);
// The same for a program path.
bool lirefichier(const Texte& chemin, std::string& contenu, std::size_t taillemax = 64u << 20);
// True when the path names a regular file that opens for reading and holds
// at most `taillemax` bytes.
bool fichierlisibledisque(const std::filesystem::path& chemin, std::size_t taillemax = static_cast<std::size_t>(-1));
bool fichierlisible(const Texte& chemin, std::size_t taillemax = static_cast<std::size_t>(-1));
// Opens a regular file to be read in pieces (a text of any length in bounded
// memory): a folder, a pipe or a device is refused without being waited on.
// Gives the open descriptor, which the caller closes, or -1.
int ouvrirfichierordinaire(const std::filesystem::path& chemin);

// Writes `contenu` into a fresh scratch file in the folder of `final`
// (created exclusively: never an existing name, never through a link) and
// forces it to the disk. Gives the scratch file's path, or an empty path when
// it could not be written whole (nothing is left behind then).
std::filesystem::path ecrireprovisoire(const std::filesystem::path& final, std::string_view contenu,
                                       Acces acces = Acces::proprietaire);
// Forces a folder's entries (renames) to the disk; failures are ignored.
void synchroniserdossier(const std::filesystem::path& dossier);

// Writes the file whole through a scratch file renamed over it.
bool ecrirefichierdisque(const std::filesystem::path& chemin, std::string_view contenu,
                         Acces acces = Acces::proprietaire);
bool ecrirefichier(const Texte& chemin, std::string_view contenu, Acces acces = Acces::proprietaire);

} // namespace tavlin
