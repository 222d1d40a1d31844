// A help request: what the writing sheet hands to the help panel when the
// pupil clicks an underlined word, or when the editor reports a record of
// its own (the text is full, a sentence is too long); the sheet builds it
// (sheet/texte_feuille.h, `demandeaide`). The panel shows the
// rule's statement with the pupil's words set in, placed by where the
// current line stands on the page.
#pragma once

#include "commun/texte.h"

#include <cstdint>

namespace tavlin {

// The record, the words around the clicked word, where the click was, and
// where the current line stands on the sheet (the statement stands clear of
// it).
struct DemandeAide {
    std::int16_t numeroregle = 0;
    Texte motavant, mot, motapres;
    std::int16_t xclic = 0; // twips from the start of the clicked line's text
    std::int16_t lignecourante = 1;
    std::int16_t premiereligne = 1;
    std::int16_t lignesparpage = 9;
    // Where the clicked word stands: its line, first column and length (0
    // when the request has no word on the sheet).
    std::int16_t ligne = 0, colonne = 0, longueur = 0;
};

} // namespace tavlin
