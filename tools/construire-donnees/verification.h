// The check of the written files: they are loaded with the program's own
// lookups, and every form meant to be held must give exactly its readings.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "construction.h"
#include "formes.h"

namespace tavlin::construction {

// Reads back every form of `tenues` from mots.dic and every short word from
// dic.dic; a form found with other readings, or a form of the lexicon that
// dic.dic also gives, is reported and clears `correct`. False (with the
// message on the error output) when the program cannot load the files.
bool verifierfichiers(const std::filesystem::path& sortie, const std::map<std::string, std::set<Paire>>& tenues,
                      const MotsCourts& courts, Rapport& rapport, bool& correct);

} // namespace tavlin::construction
