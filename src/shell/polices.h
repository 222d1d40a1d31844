// The writing font. Five faces are tried in a fixed order; each name is
// tried first as it is, then a free face of the same spirit that the set-up
// installs: Andika for the two school faces (its "a" is the rounded school
// letter), Comic Neue for Comic Sans MS, Liberation Sans for Arial, DejaVu
// Sans for MS Sans Serif.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "commun/texte.h"

namespace tavlin {

struct EtatPartage;

inline constexpr int nombrepolices = 5;
extern const char* const nomspolices[nombrepolices];
extern const char* const remplacantspolices[nombrepolices];

// The family to use for index 0..4 among the installed families (compared
// without regard to case): the face's own name, else its stand-in, else ""
// when neither is installed.
Texte policeinstallee(int index, const std::vector<std::string>& installees);

// choisirpolice: `code` 9 asks for the user's style (graphieeleve), 19 for
// the default style (graphiedefaut); with `appliquer` -1 ordinary letters
// start the search at Arial (index 3). Sets policeecriture to the family
// really taken and gives its index (0..4) back in `code`. Index 4 is taken
// without a test; when neither "MS Sans Serif" nor its stand-in is installed
// the name "MS Sans Serif" itself is kept (the toolkit then picks its own
// default face).
void choisirpolice(EtatPartage& etat, std::int16_t& code, std::int16_t appliquer,
                   const std::vector<std::string>& installees);

} // namespace tavlin
