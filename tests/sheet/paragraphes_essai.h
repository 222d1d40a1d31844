// Test tables of the sheet's text write "#" for the paragraph mark, which is
// not a printable character: these turn one into the other.
#pragma once

#include <string>

#include "commun/texte.h"
#include "sheet/texte_feuille.h"

namespace tavlin::essai {

inline constexpr char P = static_cast<char>(marqueparagraphe);

// "#" becomes the paragraph mark.
inline Texte visible(Texte s)
{
    for (auto& c : s)
        if (c == '#')
            c = P;
    return s;
}

// The paragraph mark becomes "#".
inline std::string lisible(Texte s)
{
    for (auto& c : s)
        if (c == P)
            c = '#';
    return s;
}

} // namespace tavlin::essai
