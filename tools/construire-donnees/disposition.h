// The layout of mots.dic and of its index (the last line of donnee.dic).
// Cell j (1-based) of the index is read by the lookup for every folded stem
// s with cell(j) <= s < cell(j + 1), and the lookup then reads bytes
// 292 j - 457 to 292 j + 192 of mots.dic. Entries are laid out in the order
// of their folded stems; a new cell may only begin where a six-character
// cell can separate two stems (stems that share their first six letters stay
// in one cell: a "unit"). A cell is closed once its content reaches the
// earliest start of the next cell's window, and filler is added before a unit
// that would not fit, so that every unit lies inside its cell's window.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "construction.h"
#include "modeles.h"

namespace tavlin::construction {

struct Disposition {
    std::string lexique;            // the bytes of mots.dic
    std::string index;              // six characters a cell, the last above every stem
    long bourrage = 0;              // bytes of filler
    std::set<CleRadical> ecartes;   // stems and classes left out (too many for a window)
};

// Lays out the entries (sorted by folded stem) with filler where needed;
// stems left out because a window cannot take them are reported and listed
// in `ecartes`. Filler entries repeat the letter code `codebourrage` and
// name the empty model, so that they never give a reading.
Disposition disposer(const std::vector<Entree>& entrees, int codebourrage, Rapport& rapport);

} // namespace tavlin::construction
