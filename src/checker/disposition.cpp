/*
 * Lays a text out into numbered lines. disposertexte first cuts the text into paragraphs at CR LF,
 * LF or CR, turning other control bytes and 127 into spaces. It then has disposerparagraphe break
 * each paragraph into lines, which ajouterligne appends. The vectors lignes, paragraphe and
 * decalage grow together, one entry per line, after a placeholder entry 0.
 */
#include "checker/disposition.h"

#include <algorithm>

namespace tavlin {

namespace {

void ajouterligne(Disposition& d, Texte ligne, int paragraphe, int decalage)
{
    d.lignes.push_back(std::move(ligne));
    d.paragraphe.push_back(paragraphe);
    d.decalage.push_back(decalage);
}

void disposerparagraphe(Disposition& d, const Texte& p, int numero, int largeur)
{
    const char fin = static_cast<char>(127);
    size_t longueur = p.size();
    while (longueur > 0 && p[longueur - 1] == ' ')
        --longueur;
    // A paragraph of blanks only, once its trailing blanks are cut, becomes the paragraph mark
    // alone.
    if (longueur == 0) {
        ajouterligne(d, Texte(1, fin), numero, 0);
        return;
    }
    size_t pos = 0;
    bool premiere = true;
    while (pos < longueur) {
        if (!premiere)
            while (pos < longueur && p[pos] == ' ')
                ++pos;
        premiere = false;
        if (pos >= longueur)
            break;
        const size_t reste = longueur - pos;
        // The +1 counts the paragraph mark, so with width 80 a rest of 79 characters still fits.
        if (reste + 1 <= static_cast<size_t>(largeur)) {
            ajouterligne(d, p.substr(pos, reste) + fin, numero, static_cast<int>(pos));
            return;
        }
        // The last space that leaves the line (with it) within the width.
        size_t limite = pos + static_cast<size_t>(largeur) - 1;
        size_t coupure = Texte::npos;
        for (size_t k = limite; k > pos; --k)
            if (p[k] == ' ') {
                coupure = k;
                break;
            }
        if (coupure == Texte::npos) {
            // A word longer than a line keeps a line of its own.
            coupure = p.find(' ', limite);
            if (coupure == Texte::npos || coupure >= longueur) {
                ajouterligne(d, p.substr(pos, reste) + fin, numero, static_cast<int>(pos));
                return;
            }
        }
        size_t bout = coupure;
        // Blanks before the break are cut, so the line ends with exactly one space.
        while (bout > pos && p[bout - 1] == ' ')
            --bout;
        ajouterligne(d, p.substr(pos, bout - pos) + " ", numero, static_cast<int>(pos));
        pos = coupure + 1;
    }
    // Only blanks were left: the paragraph mark goes at the end of the last line.
    if (!d.lignes.empty() && d.paragraphe.back() == numero) {
        Texte& l = d.lignes.back();
        while (!l.empty() && l.back() == ' ')
            l.pop_back();
        l += fin;
    }
}

} // namespace

Disposition disposertexte(std::string_view texte, int largeur)
{
    // Every line needs room for at least one character plus its mark or break space.
    largeur = std::max(largeur, 2);
    Disposition d;
    d.lignes.emplace_back();
    d.paragraphe.push_back(0);
    d.decalage.push_back(0);
    d.paragraphes.emplace_back();
    // Cut into paragraphs.
    Texte courant;
    bool ouvert = false;
    for (size_t k = 0; k < texte.size(); ++k) {
        unsigned char c = static_cast<unsigned char>(texte[k]);
        if (c == '\r' || c == '\n') {
            // CR LF counts as a single break.
            if (c == '\r' && k + 1 < texte.size() && texte[k + 1] == '\n')
                ++k;
            d.paragraphes.push_back(courant);
            courant.clear();
            ouvert = false;
            continue;
        }
        ouvert = true;
        courant += (c < 32 || c == 127) ? ' ' : static_cast<char>(c);
    }
    // A text that does not end with a line break still yields its last paragraph.
    if (ouvert)
        d.paragraphes.push_back(courant);
    for (size_t n = 1; n < d.paragraphes.size(); ++n)
        disposerparagraphe(d, d.paragraphes[n], static_cast<int>(n), largeur);
    // The empty paragraph that ends an imported text.
    ajouterligne(d, Texte(1, static_cast<char>(127)), static_cast<int>(d.paragraphes.size()), 0);
    return d;
}

} // namespace tavlin
