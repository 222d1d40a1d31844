// The core of the management settings screen: the level check, the pupils'
// folder rule and the folder the first run proposes. No message is shown
// here; the screen says what went wrong.
#pragma once

#include <cstdint>
#include <optional>

#include "commun/texte.h"

namespace tavlin {

struct EtatPartage;

// The default level typed in the level field: its number when it is 1 to
// 18, nothing otherwise (empty, too large, not a number).
std::optional<std::int16_t> niveautape(std::string_view texte);

// The pupils' folder a first run proposes: the folder "eleves" inside the
// program folder, ending with the separator.
Texte dossierpropose(const Texte& dossierlogiciel);

// The folder rule of the settings screen on the folder text (already
// trimmed): the separator added at the end when missing, then every folder
// along the path created in turn (one that already exists is no fault). A
// relative path is taken inside the program folder. Gives the folder,
// ending with the separator, or nothing when the text is empty, holds an
// empty folder name (two separators in a row) or a folder cannot be made.
std::optional<Texte> creerdossiereleves(std::string_view texte, const Texte& dossierlogiciel);

} // namespace tavlin
