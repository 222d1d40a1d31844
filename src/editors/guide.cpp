#include "editors/guide.h"

#include <cmath>

namespace tavlin {

double largeuravectabs(std::string_view ligne, const MiseEnPageGuide& m)
{
    double x = 0;
    std::size_t debut = 0;
    while (true) {
        const std::size_t tab = ligne.find('\t', debut);
        x += m.largeur(ligne.substr(debut, tab == std::string_view::npos ? std::string_view::npos : tab - debut));
        if (tab == std::string_view::npos)
            return x;
        x = (std::floor(x / m.tabulation) + 1) * m.tabulation;
        debut = tab + 1;
    }
}

namespace {

// The lines of one paragraph: words (each with the spaces that follow it)
// added while the line stays narrower than the usable width; a word wider
// than the whole line gets a line of its own.
std::vector<Texte> couperparagraphe(std::string_view paragraphe, const MiseEnPageGuide& m)
{
    std::vector<Texte> lignes;
    Texte ligne;
    std::size_t i = 0;
    while (i < paragraphe.size()) {
        std::size_t fin = paragraphe.find(' ', i);
        fin = fin == std::string_view::npos ? paragraphe.size() : paragraphe.find_first_not_of(' ', fin);
        if (fin == std::string_view::npos)
            fin = paragraphe.size();
        const std::string_view mot = paragraphe.substr(i, fin - i);
        if (!ligne.empty() && largeuravectabs(droitesansblancs(ligne + Texte(mot)), m) >= m.largeurutile()) {
            lignes.push_back(droitesansblancs(ligne));
            // A line ended by the width drops its leading spaces.
            ligne = Texte(mot.substr(std::min(mot.find_first_not_of(' '), mot.size())));
        } else {
            ligne += mot;
        }
        i = fin;
    }
    lignes.push_back(droitesansblancs(ligne));
    return lignes;
}

} // namespace

std::vector<PageGuide> mettreenpageguide(std::string_view texte, const MiseEnPageGuide& m)
{
    std::vector<PageGuide> pages(1);
    double y = m.haut;
    auto nouvellepage = [&] {
        PageGuide p;
        p.numero = pages.back().numero + 1;
        pages.push_back(std::move(p));
        y = m.haut;
    };
    std::size_t debut = 0;
    while (debut <= texte.size()) {
        std::size_t fin = texte.find('\n', debut);
        if (fin == std::string_view::npos)
            fin = texte.size();
        std::string_view paragraphe = texte.substr(debut, fin - debut);
        if (!paragraphe.empty() && paragraphe.back() == '\r')
            paragraphe.remove_suffix(1);
        const bool dernier = fin >= texte.size();
        debut = fin + 1;
        if (dernier && paragraphe.empty())
            break;
        const std::size_t premier = paragraphe.find_first_not_of(" \t");
        if (premier != std::string_view::npos && paragraphe[premier] == '_') {
            // A page break: never printed, and never an empty page.
            if (!pages.back().lignes.empty())
                nouvellepage();
            continue;
        }
        if (premier == std::string_view::npos) {
            // A blank line: none at the top of a page, none in the last
            // three line heights (the next page starts instead).
            if (y > m.limitebas() - 3 * m.hauteurligne) {
                nouvellepage();
                continue;
            }
            if (y == m.haut && pages.size() > 1)
                continue;
            pages.back().lignes.push_back({Texte(), y});
            y += m.hauteurligne;
            continue;
        }
        for (Texte& ligne : couperparagraphe(paragraphe, m)) {
            if (y > m.limitebas())
                nouvellepage();
            pages.back().lignes.push_back({std::move(ligne), y});
            y += m.hauteurligne;
        }
    }
    return pages;
}

} // namespace tavlin
