// Whole-file reading and writing for the program's small files.
#pragma once

#include <cstddef>
#include <string>

#include "commun/texte.h"

namespace tavlin {

// Reads the whole file at the program path into `contenu`. False when it
// cannot be opened or read, or when it is larger than `taillemax` bytes.
bool lirefichier(const Texte& chemin, std::string& contenu, std::size_t taillemax = 64u << 20);
// True when the file can be opened for reading.
bool fichierlisible(const Texte& chemin);
// Writes the file whole: first into a scratch file beside it, then renamed
// over it, so that a failure part-way leaves the previous file as it was.
bool ecrirefichier(const Texte& chemin, std::string_view contenu);

} // namespace tavlin
