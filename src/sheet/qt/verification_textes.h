// The whole-text check over the sheet's lines, kept apart from the sheet's
// own headers.
#pragma once

#include <functional>
#include <vector>

#include "shell/texte.h"

namespace tavlin {

class Lexique;

// Runs the checking pass from line `debut` to line `fin` of `lignes`, writing
// `marqueslignes`; `progression` gets 0 when the panel should appear, each
// tenth, and -1 at the end.
void verifierlignes(const Lexique& lexique, std::vector<Texte>& lignes, std::vector<Texte>& marqueslignes,
                    int longueurligne, int debut, int fin, const std::function<void(int)>& progression);

} // namespace tavlin
