/*
 * Builds the two-character marks written into a line's marks string and reads them back. The three
 * marque functions encode a length, rule or picture number as byte values, and ecriremarque places
 * them at a 1-based column. liremarque and marquevalide decode those byte ranges, and
 * motsouslamarque recovers the marked word from the text line.
 */
#include "checker/marques.h"

#include <algorithm>

namespace tavlin {

namespace {

// Longest length each kind of mark can store; a word this long or longer is read on to its end by
// motsouslamarque.
constexpr int plafondorthographe = 43;
constexpr int plafondregle = 39;

// The characters that end a word after a capped mark: the sentence
// punctuation, the paragraph mark and the double quote, with the blank.
constexpr std::string_view finsdemot = ".,?;:!\x7F\" ";

} // namespace

Texte marqueorthographe(int longueur)
{
    // Length 5 gives first byte 39; any length past 43 is stored as 43, and anything below 1 as 1.
    longueur = std::clamp(longueur, 1, plafondorthographe);
    return Texte{static_cast<char>(34 + longueur), ' '};
}

Texte marqueregle(int longueur, int regle)
{
    // The rule number is clamped to 1..115, so the second byte stays within 141..255.
    longueur = std::clamp(longueur, 1, plafondregle);
    return Texte{static_cast<char>(79 + longueur), static_cast<char>(140 + std::clamp(regle, 1, 115))};
}

Texte marqueimage(int image)
{
    // Picture 305 gives bytes 123 and 145; liremarque returns (123 - 120) * 100 + 145 - 140 = 305.
    return Texte{static_cast<char>(120 + image / 100), static_cast<char>(140 + image % 100)};
}

void ecriremarque(Texte& marques, int colonne, std::string_view marque)
{
    if (colonne < 1)
        return;
    // Column 5 with a two-byte mark needs a string of 6 bytes; a shorter one is padded with blanks
    // first.
    size_t besoin = static_cast<size_t>(colonne) + marque.size() - 1;
    if (marques.size() < besoin)
        marques.resize(besoin, ' ');
    for (size_t k = 0; k < marque.size(); ++k)
        marques[static_cast<size_t>(colonne) - 1 + k] = marque[k];
}

Marque liremarque(std::string_view marques, int colonne)
{
    Marque m;
    // The second byte is used only for rule and picture marks.
    int c = caractere(marques, colonne);
    int d = caractere(marques, colonne + 1);
    if (c >= 35 && c <= 78) {
        m.sorte = Marque::orthographe;
        m.longueur = c - 34;
    } else if (c >= 79 && c <= 119) {
        m.sorte = Marque::regle;
        m.longueur = c - 79;
        m.valeur = d - 140;
    } else if (c >= 120 && c <= 139) {
        m.sorte = Marque::image;
        m.valeur = (c - 120) * 100 + d - 140;
    }
    return m;
}

bool marquevalide(std::string_view marques, int colonne)
{
    // Both bytes of the mark must lie inside the string.
    if (colonne < 1 || colonne + 1 > static_cast<int>(marques.size()))
        return false;
    const Marque m = liremarque(marques, colonne);
    switch (m.sorte) {
    case Marque::orthographe:
        return true;
    case Marque::regle:
        return m.valeur >= 1 && m.valeur <= reglemarquemaximale;
    case Marque::image: {
        // Only the second byte is range-checked here; 140..239 covers the remainders 0..99.
        const int d = caractere(marques, colonne + 1);
        return d >= 140 && d <= 239;
    }
    default:
        return false;
    }
}

Texte motsouslamarque(std::string_view ligne, int colonne, const Marque& m)
{
    Texte mot = milieu(ligne, colonne, m.longueur);
    const bool plafonne =
        m.sorte == Marque::orthographe ? m.longueur >= plafondorthographe : m.longueur >= plafondregle;
    if (plafonne) {
        // A capped mark holds the cap rather than the word's length, so the rest of the word is
        // copied from the line until a zero byte or a character of finsdemot.
        for (int k = colonne + m.longueur;; ++k) {
            const int c = caractere(ligne, k);
            if (c == 0 || finsdemot.find(static_cast<char>(c)) != std::string_view::npos)
                break;
            mot += static_cast<char>(c);
        }
    }
    return mot;
}

} // namespace tavlin
