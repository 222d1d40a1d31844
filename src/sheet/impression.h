// Printing the writing sheet's text and counting its words, without the
// printer: which pages and lines are printed, where the pictures under words
// go on paper, the word rule and how the count is written.
#pragma once

#include "sheet/texte_feuille.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tavlin {

// --- Printing ----------------------------------------------------------------

// Places on paper, in twips from the printable area's corner.
inline constexpr int xtexteimprime = 1450;   // the left of every printed line
inline constexpr int ytexteimprime = 1300;   // the top of the first line of a page
inline constexpr int basnumeropage = 1600;   // the page number, above the bottom of the page
inline constexpr int largeurimageimprimee = 1000;
inline constexpr int hauteurimageimprimee = 920;

// What the print panel hands to the printing: the whole text, or pages
// `pagedebut` to `pagefin`.
struct ChoixImpression {
    bool tout = true;
    std::int16_t pagedebut = 1;
    std::int16_t pagefin = 1;
};

// The click on "Imprimer": the two page boxes as typed (digits only; an
// empty first box counts as page 1, an empty second one as page 0); the
// pages are put in order.
ChoixImpression choiximpression(bool tout, std::string_view premiere, std::string_view derniere);

// One sheet of paper: the text's page `numero`, its lines from `premiereligne`
// on (one per printed line: `lignesparfeuille` of them, fewer at line 1699).
struct PageImprimee {
    int numero = 1;
    int premiereligne = 1;
    int nombrelignes = 0;
    bool numerovisible = false; // the number is printed from the text's second page on
};

// The pages to print: from the first page asked for (page p holds lines
// (p - 1) * lignesparfeuille + 1 to p * lignesparfeuille) while its first
// line is not past the text's last printed line (the last line that holds
// more than blanks and a paragraph mark). Nothing when the text is empty or
// the first page asked for is outside the text.
std::vector<PageImprimee> pagesaimprimer(const std::vector<Texte>& lignes, const ChoixImpression& choix,
                                         int lignesparfeuille);

// A line as printed: without its paragraph mark.
Texte ligneimprimee(const Texte& ligne);

// A picture printed under a word: its x in twips from the printable area's
// corner and its number in the picture banks.
struct ImageImprimee {
    int x = 0;
    int numero = 0;
};
// The pictures of one printed line: each picture pair of its marks at the
// x of its word (measured by `largeur`, twips, in the printed font), left out
// when less than 1000 twips right of the previous picture, or when its
// number is outside the banks.
std::vector<ImageImprimee> imagesimprimees(const Texte& ligne, const Texte& marques, const FonctionLargeur& largeur);

// --- Counting words ------------------------------------------------------------

// The words of lines 1 to 1000, up to the first empty line: a word is a run
// of characters that are not separators (" ,:;!.?", the paragraph mark, the
// double quote) followed by at least one separator; an apostrophe or a
// hyphen does not end a word, and an empty paragraph counts as one.
int compterlesmots(const std::vector<Texte>& lignes);

// The count as shown: " 3 mots", " 12 345 mots" (a space before the last
// three digits above 9999).
Texte textenombremots(int nombre);

} // namespace tavlin
