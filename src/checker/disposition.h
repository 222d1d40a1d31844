// Laying a text out in lines as the writing sheet holds it, with a fixed
// number of characters standing in for the width of a line when there is no
// display to measure the text with (the command-line checker, the tests):
//
// - each paragraph of the text (ended by CR LF, LF or CR) is cut into lines
//   of at most `largeur` characters, counting the space at which a line is
//   broken or the paragraph mark (byte 127) that ends the paragraph's last
//   line; a line that is not the last of its paragraph ends with exactly
//   one space; the following line's leading spaces are dropped;
// - a word longer than a line keeps a line of its own;
// - blanks at the end of a paragraph are dropped, an empty paragraph is the
//   paragraph mark alone, tabs and other control characters count as spaces;
// - like a text opened or imported on the sheet, the laid-out text ends with
//   one more empty paragraph (a line holding the paragraph mark alone).
//
// The lines are numbered from 1 (element 0 is unused) as the checker reads
// them; for each line the layout also keeps its paragraph (from 1) and the
// 0-based offset of its first character in the paragraph's text, so that a
// column of a line gives back a position in the paragraph.
#pragma once

#include "commun/texte.h"

#include <string_view>
#include <vector>

namespace tavlin {

// 80 characters a line: about what a line of the sheet holds in normal
// letters on a wide screen; the checker reads up to 119 columns of a line.
inline constexpr int largeurdisposition = 80;

struct Disposition {
    std::vector<Texte> lignes;     // [0] unused
    std::vector<int> paragraphe;   // paragraph of each line, from 1
    std::vector<int> decalage;     // offset of the line's first character
    std::vector<Texte> paragraphes; // the paragraphs' texts, [0] unused
    int nombrelignes() const { return static_cast<int>(lignes.size()) - 1; }
};

Disposition disposertexte(std::string_view texte, int largeur = largeurdisposition);

} // namespace tavlin
