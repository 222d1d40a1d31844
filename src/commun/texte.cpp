/*
 * Converts and slices Windows-1252 text: 1-based substring and search helpers, case and accent
 * folding byte by byte, and conversion between these single bytes and UTF-8. The anonymous helpers
 * carry the encoding. versunicode and versoctet map one byte to or from a code point through the
 * shared zone80 table for bytes 0x80..0x9F, and lireutf8 decodes one sequence. versutf8 goes byte
 * by byte through versunicode and ajouterutf8, and depuisutf8 goes sequence by sequence through
 * lireutf8 and versoctet. normaliserentree folds typographic characters first and then hands its
 * result to depuisutf8.
 */
#include "commun/texte.h"

#include <array>

namespace tavlin {

namespace {

// Unicode code points of bytes 0x80..0x9F in Windows-1252 (0 = undefined).
constexpr std::array<char32_t, 32> zone80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Outside 0x80..0x9F a byte equals its code point, so 0xE9 gives U+00E9; inside that range the
// table gives it, and a zero entry becomes U+FFFD.
char32_t versunicode(unsigned char c)
{
    if (c >= 0x80 && c <= 0x9F) {
        char32_t u = zone80[c - 0x80];
        return u ? u : 0xFFFD;
    }
    return c;
}

// The Windows-1252 byte of a code point, or -1.
int versoctet(char32_t u)
{
    // Code points below 0x80 and from 0xA0 to 0xFF map to the same byte; U+0080..U+009F are not in
    // this test, so they go on to the table search.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<int>(u);
    // The search can only return a byte from 0x80..0x9F, and a zero entry never matches, so an
    // undefined byte is never produced.
    for (int i = 0; i < 32; ++i)
        if (zone80[i] == u && u != 0)
            return 0x80 + i;
    return -1;
}

// Decodes one UTF-8 sequence at s[i]; gives its length, or 0 when invalid.
int lireutf8(std::string_view s, size_t i, char32_t& u)
{
    auto octet = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = octet(i);
    // The lead byte gives the length: 0xxxxxxx is 1, 110xxxxx 2, 1110xxxx 3, 11110xxx 4; a
    // continuation byte or 0xF8..0xFF gives 0, and so does a sequence that would run past the end.
    int longueur = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (longueur == 0 || i + longueur > s.size())
        return 0;
    if (longueur == 1) {
        u = c;
        return 1;
    }
    // The lead byte keeps its low 7 - longueur bits: for 0xC3 (length 2) the mask 0x1F leaves
    // 0x03.
    u = c & (0x7F >> longueur);
    for (int k = 1; k < longueur; ++k) {
        unsigned char suite = octet(i + k);
        if ((suite & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: 0xC3 0xA9 gives (0x03 << 6) | 0x29 = 0xE9.
        u = (u << 6) | (suite & 0x3F);
    }
    static constexpr char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    // Overlong forms (0xC0 0x80 is below the 0x80 minimum of length 2), values past U+10FFFF and
    // surrogate halves are refused, so callers treat those bytes as not UTF-8.
    if (u < minimum[longueur] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF))
        return 0;
    return longueur;
}

} // namespace

// The branch is chosen by magnitude: U+00E9 is below 0x800, so it gives 0xC0 | 0x03 = 0xC3, then
// 0x80 | 0x29 = 0xA9.
void ajouterutf8(std::string& sortie, char32_t u)
{
    if (u < 0x80) {
        sortie += static_cast<char>(u);
    } else if (u < 0x800) {
        sortie += static_cast<char>(0xC0 | (u >> 6));
        sortie += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        sortie += static_cast<char>(0xE0 | (u >> 12));
        sortie += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        sortie += static_cast<char>(0xF0 | (u >> 18));
        sortie += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        sortie += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (u & 0x3F));
    }
}

// A start below 1 moves to 1 without shortening the length, so milieu("abc", 0, 2) gives "ab"; a
// start past the end or a zero length gives an empty text.
Texte milieu(std::string_view s, int debut, int longueur)
{
    if (debut < 1)
        debut = 1;
    if (static_cast<size_t>(debut) > s.size() || longueur == 0)
        return {};
    // reste counts from debut to the end: for "abcdef" and debut 3 it is 4, so milieu(s, 3, 10)
    // gives "cdef".
    size_t reste = s.size() - (debut - 1);
    size_t n = longueur < 0 ? reste : std::min<size_t>(reste, static_cast<size_t>(longueur));
    return Texte(s.substr(debut - 1, n));
}

Texte gauche(std::string_view s, int longueur)
{
    if (longueur <= 0)
        return {};
    // A length beyond the text is clamped to its size, so gauche("abc", 5) gives "abc".
    return Texte(s.substr(0, std::min<size_t>(s.size(), longueur)));
}

Texte droite(std::string_view s, int longueur)
{
    if (longueur <= 0)
        return {};
    size_t n = std::min<size_t>(s.size(), longueur);
    // droite("abcdef", 2) takes n = 2 and starts at index 4, giving "ef".
    return Texte(s.substr(s.size() - n));
}

int position(int debut, std::string_view s, std::string_view cherche)
{
    if (debut < 1)
        debut = 1;
    // debut may be one past the last character, so an empty cherche is still found at the end; any
    // later start gives 0.
    if (static_cast<size_t>(debut) > s.size() + 1)
        return 0;
    size_t p = s.find(cherche, debut - 1);
    // find's 0-based index becomes 1-based, which leaves 0 free to mean not found.
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

unsigned char majuscule(unsigned char c)
{
    // Besides a..z, lower-case letters 0xE0..0xFE sit 32 above their capitals, except 0xF7, which
    // estlettre does not count as a letter; the four pairs below lie outside that block.
    if (c >= 'a' && c <= 'z')
        return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 32;
    if (c == 0x9C) return 0x8C; // œ
    if (c == 0x9A) return 0x8A; // š
    if (c == 0x9E) return 0x8E; // ž
    if (c == 0xFF) return 0x9F; // ÿ
    return c;
}

unsigned char minuscule(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 32;
    if (c == 0x8C) return 0x9C;
    if (c == 0x8A) return 0x9A;
    if (c == 0x8E) return 0x9E;
    if (c == 0x9F) return 0xFF;
    return c;
}

Texte majuscules(std::string_view s)
{
    Texte r(s);
    for (auto& c : r)
        c = static_cast<char>(majuscule(static_cast<unsigned char>(c)));
    return r;
}

Texte minuscules(std::string_view s)
{
    // One table look-up a character (the checker lowers every word it reads).
    static const auto table = [] {
        // The table is built once, on the first call, from minuscule itself, so the two give the
        // same result for every byte.
        std::array<char, 256> t{};
        for (int c = 0; c < 256; ++c)
            t[static_cast<size_t>(c)] = static_cast<char>(minuscule(static_cast<unsigned char>(c)));
        return t;
    }();
    Texte r(s);
    for (auto& c : r)
        c = table[static_cast<unsigned char>(c)];
    return r;
}

unsigned char sansaccent(unsigned char c)
{
    // Rows 0xC0..0xFF of Windows-1252 folded to their base letter.
    static constexpr char base[] =
        "AAAAAAACEEEEIIII" "DNOOOOO\xD7OUUUUYTs"
        "aaaaaaaceeeeiiii" "dnooooo\xF7ouuuuyty";
    // Bytes from 0xC0 index the 64-character base string directly: 0xE9 is entry 0x29, the tenth
    // of the third row, 'e'.
    if (c >= 0xC0) {
        unsigned char b = static_cast<unsigned char>(base[c - 0xC0]);
        // Æ, æ, Þ, þ, ß keep their own byte: they are not accented letters.
        if (c == 0xC6 || c == 0xE6 || c == 0xDE || c == 0xFE || c == 0xDF)
            return c;
        return b;
    }
    // The caron letters and Ÿ below 0xC0 are handled one by one; every other byte, ASCII included,
    // comes back unchanged.
    if (c == 0x8A) return 'S';
    if (c == 0x9A) return 's';
    if (c == 0x8E) return 'Z';
    if (c == 0x9E) return 'z';
    if (c == 0x9F) return 'Y';
    return c;
}

Texte sansaccents(std::string_view s)
{
    Texte r(s);
    for (auto& c : r)
        c = static_cast<char>(sansaccent(static_cast<unsigned char>(c)));
    return r;
}

bool estlettre(unsigned char c)
{
    // From 0xC0 every byte counts except 0xD7 and 0xF7, the same two the case functions skip; in
    // 0x80..0x9F only the bytes that majuscule and minuscule pair count.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7) || c == 0x8A || c == 0x8C ||
           c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
}

Texte nombretexte(long valeur)
{
    // A negative number gets no leading space because its minus sign takes that place, so 18 and
    // -18 both take four characters.
    return (valeur < 0 ? "" : " ") + std::to_string(valeur) + " ";
}

std::string versutf8(std::string_view s)
{
    std::string sortie;
    // One extra byte per eight input bytes is reserved; bytes from 0x80 grow to two or three
    // bytes, and the string grows past the reserve when needed.
    sortie.reserve(s.size() + s.size() / 8);
    for (unsigned char c : s)
        ajouterutf8(sortie, versunicode(c));
    return sortie;
}

Texte depuisutf8(std::string_view s, unsigned char remplacant, int* pertes)
{
    Texte sortie;
    sortie.reserve(s.size());
    int perdus = 0;
    for (size_t i = 0; i < s.size();) {
        char32_t u = 0;
        int n = lireutf8(s, i, u);
        if (n == 0) { // not UTF-8: keep the byte as Windows-1252
            sortie += s[i];
            ++i;
            continue;
        }
        // A valid sequence that Windows-1252 cannot hold, such as the three bytes of U+4E2D, costs
        // one replacement byte.
        int b = versoctet(u);
        if (b < 0) {
            sortie += static_cast<char>(remplacant);
            ++perdus;
        } else {
            sortie += static_cast<char>(b);
        }
        i += n;
    }
    // *pertes is set, not added to, so a caller's counter is overwritten on each call.
    if (pertes)
        *pertes = perdus;
    return sortie;
}

bool estutf8(std::string_view s)
{
    bool multi = false;
    for (size_t i = 0; i < s.size();) {
        char32_t u = 0;
        int n = lireutf8(s, i, u);
        if (n == 0)
            return false;
        // multi records whether any sequence was longer than one byte, so pure ASCII and the empty
        // text give false.
        multi = multi || n > 1;
        i += n;
    }
    return multi;
}

Texte normaliserentree(std::string_view utf8, unsigned char remplacant, int* pertes)
{
    std::string simple;
    simple.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t u = 0;
        int n = lireutf8(utf8, i, u);
        if (n <= 1) { // ASCII, or a byte that is not UTF-8 (kept as it is)
            simple += utf8[i];
            ++i;
            continue;
        }
        // Only multi-byte sequences reach the switch; listed punctuation becomes one ASCII byte,
        // and anything else is copied as its UTF-8 bytes for depuisutf8 to convert.
        switch (u) {
        case 0x2019: case 0x2018: case 0x02BC: case 0x2032: case 0x00B4:
            simple += '\'';
            break;
        case 0x00A0: case 0x202F: case 0x2007: case 0x2009: case 0x200A:
        case 0x2002: case 0x2003: case 0x2004: case 0x2005: case 0x2006:
            simple += ' ';
            break;
        case 0x2010: case 0x2011: case 0x2212: case 0x00AD:
            simple += '-';
            break;
        default:
            simple.append(utf8.substr(i, n));
        }
        i += n;
    }
    // Apart from the invalid bytes kept as they were, the folded text is still UTF-8; depuisutf8
    // converts it and fills *pertes.
    return depuisutf8(simple, remplacant, pertes);
}

Texte droitesansblancs(std::string_view s)
{
    // An empty or all-space text gives npos and so an empty result; only spaces are removed, and
    // tabs and line ends stay.
    size_t fin = s.find_last_not_of(' ');
    return fin == std::string_view::npos ? Texte{} : Texte(s.substr(0, fin + 1));
}

Texte sansblancs(std::string_view s)
{
    // The left side is trimmed here, and droitesansblancs then trims the right.
    size_t debut = s.find_first_not_of(' ');
    return debut == std::string_view::npos ? Texte{} : droitesansblancs(s.substr(debut));
}

} // namespace tavlin
