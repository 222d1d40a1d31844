// From the tags of the exported lexicon to the readings (class, code) that
// the checker's rules test.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

namespace tavlin::construction {

using Paire = std::pair<int, int>;  // class, code

// What the builder knows of a verb from its infinitive's tags.
struct Verbe {
    std::string drapeaux;     // the flags after "V": group, transitivity, pronominal use, auxiliary
    std::string participe;    // masculine singular past participle (Windows-1252)
    int groupe = 0;           // first participle code of the verb's group of four (53, 57, ... 85)
};

// The participle group of a verb (first code of its four), from its flags
// and its masculine singular participle. See the mapping in the .cpp.
int groupeparticipe(const std::string& drapeaux, const std::string& participe, const std::string& lemme);

// The readings that one line of the lexicon gives to its form; empty when
// the line is not held (proper names, symbols, locution parts, ...).
// `verbes` gives the participle group of each verb lemma.
std::set<Paire> lectures(const std::string& forme, const std::string& lemme, const std::string& etiquettes,
                         const std::map<std::string, Verbe>& verbes);

} // namespace tavlin::construction
