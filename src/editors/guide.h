// The layout of the printed guide (tavlin.txt): paragraphs ended by CR LF
// cut into lines that fit the page, "_" lines as page breaks, tab stops
// every 1200 twips, blank lines that never sit at the foot or the top of a
// page, and page numbers from page 2. All measures are twips.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "commun/texte.h"

namespace tavlin {

struct MiseEnPageGuide {
    double largeurpage = 11906; // A4
    double hauteurpage = 16838;
    double marge = 1500;        // left and right
    double haut = 900;          // first line
    double hauteurligne = 240;
    double tabulation = 1200;
    // The printed width of a text without tabs.
    std::function<double(std::string_view)> largeur;

    double largeurutile() const { return largeurpage - 2 * marge; }
    double lignenumero() const { return hauteurpage - 1300; }
    double limitebas() const { return lignenumero() - 400; }
};

struct LigneGuide {
    Texte texte;  // may hold tabs
    double y = 0; // top of the line
};

struct PageGuide {
    std::vector<LigneGuide> lignes;
    int numero = 1; // printed at the foot from page 2
};

// The width of a line whose tabs move to the next tab stop.
double largeuravectabs(std::string_view ligne, const MiseEnPageGuide& m);
// The pages of the guide.
std::vector<PageGuide> mettreenpageguide(std::string_view texte, const MiseEnPageGuide& m);

} // namespace tavlin
