// The Edition menu's clipboard items on the writing sheet, through the
// system clipboard: cut or copy the current paragraph, cut or copy the whole
// text, paste before the current paragraph.
#pragma once

#include <cstdint>

namespace tavlin {

class Feuille4;

// `article`: the Edition item's index (0, 1, 3, 4 or 6).
void copier_coller(Feuille4& feuille, std::int16_t article);

} // namespace tavlin
