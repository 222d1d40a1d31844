// The writing sheet and the clipboard: the text is exchanged by paragraph or
// by whole text, never by selection. The clipboard holds plain text
// (paragraphs ended by CR LF, the lines of a paragraph joined by single
// spaces); the sheet keeps the marks of the text it last copied, so that
// pasting that text back restores its underlines without checking it, while
// a text from another program is converted as an import and checked.
//
// No clipboard here: the screen puts and gets the text (sheet/qt).
#pragma once

#include "sheet/texte_feuille.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

namespace tavlin {

// The Edition items that reach the sheet, by their index in the menu.
enum class ArticleEdition : std::int16_t {
    couperparagraphe = 0,
    copierparagraphe = 1,
    coupertout = 3,
    copiertout = 4,
    coller = 6,
};

// A text with its marks, parallel byte for byte; paragraphs end with CR LF.
struct TexteCopie {
    Texte texte;
    Texte marques;
};

// The current paragraph: from the line after the nearest line above the
// current line that holds a paragraph mark (or line 1) down to the first line
// from the current line on that holds one (or the line before the first ""
// line). `second` < `first` when there is none.
std::pair<int, int> paragraphecourant(const TexteFeuille& t);

// What a cut or a copy did.
struct Prise {
    bool prise = false;      // false: nothing was taken (the clipboard stays as it was)
    TexteCopie copie;        // the text for the clipboard and its marks
    bool coupe = false;      // the lines were taken out of the sheet
    std::int16_t boite = 1;  // the line box that gets the caret (at its start) after a cut
};

// Items 0, 1, 3 and 4: the current paragraph or the whole text laid out for
// the clipboard. A cut also takes its lines out of the sheet and sets the
// first shown line and the current line; `boite` is the current box (1 for
// the first shown line). A whole text of a single line is neither copied
// nor cut.
Prise prendretexte(TexteFeuille& t, ArticleEdition article, std::int16_t boite);

// What a paste takes from the clipboard's text (UTF-8): the text the sheet
// copied last, when the clipboard still holds exactly it, with its marks and
// nothing to check; otherwise the text converted as an import (typographic
// apostrophes, Unicode spaces and hyphens made plain, line ends made CR LF,
// characters Windows-1252 cannot hold replaced by the stand-in and counted),
// with blank marks, to be checked.
struct ACopier {
    TexteCopie copie;
    bool averifier = true;
    int remplaces = 0;
};
ACopier textepourcoller(std::string_view utf8, const TexteCopie& dernierecopie);

// What a paste did.
struct Collage {
    bool colle = false;       // the text went in
    bool tronque = false;     // only its beginning went in: the sheet stops at line 1000
    bool troplong = false;    // nothing went in: the text below would have been pushed past line 1000
    std::int16_t lignedebut = 0; // the first line written and the last one
    std::int16_t lignefin = 0;
    std::int16_t boite = 1;   // the line box that gets the caret (at its start)
};

// Item 6: `copie` goes in before the current paragraph, followed by an empty
// paragraph, and never past line 1000; the text already on the sheet is
// never pushed past it (then nothing is pasted). `boite` is the current box.
// `progression` (may be empty) gets the percentage of a long text's wrap.
Collage coller(TexteFeuille& t, TexteCopie copie, std::int16_t boite,
               const std::function<void(int)>& progression = {});

} // namespace tavlin
