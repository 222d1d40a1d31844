/*
 * Finds spelling suggestions for a word in the packed lexicon by two searches. The letter search
 * tries spelling variants of the word's start. For each variant it walks the lexicon window
 * indexed for that variant, rebuilds each form from its stem bytes and model pairs, scores it with
 * comparerlettres and keeps the best ones in seventeen sorted slots. The sound search turns every
 * form of the lexicon into a phonetic key, hashes it into an index built on first use and sorted
 * by hash, then looks up the word's own key and every key one sound away. chercher merges both
 * lists: exact sound matches first, then the rest by edit distance.
 */
#include "help/recherche.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <tuple>
#include <unordered_map>

#include "checker/lexique.h"

namespace tavlin {

namespace {

// Windows-1252 letters used below.
constexpr unsigned char e_aigu = 0xE9, e_grave = 0xE8, e_circ = 0xEA, e_trema = 0xEB;
constexpr unsigned char a_grave = 0xE0, a_circ = 0xE2, i_circ = 0xEE, i_trema = 0xEF;
constexpr unsigned char o_circ = 0xF4, u_grave = 0xF9, u_circ = 0xFB, u_trema = 0xFC;
constexpr unsigned char c_cedille = 0xE7, oe = 0x9C, y_trema = 0xFF;

// The score given to the sound search's words: the same sounds, or one
// sound away (one more).
constexpr int scoresonexact = 6;

// The vowels after which a first-person verb takes "j'".
constexpr std::string_view voyelles = "aeiou\xE9\xE8\xEA";
// The object pronouns after which no subject word is shown.
constexpr std::array<std::string_view, 6> pronomsobjets = {"me", "m'", "te", "t'", "se", "s'"};
// The subject words of a conjugated verb by person (0: "j'" before a vowel).
constexpr std::array<std::string_view, 7> sujets = {"j'", "je ", "tu ", "elle ", "nous ", "vous ", "ils "};

// The partner of a letter that the comparison takes as the same letter:
// a-â, ê-è, i-î, o-ô, u-û.
unsigned char partenaire(unsigned char c)
{
    // The first five letters pair with the last five by position: 'a' (0) gives â (5) and ê (1)
    // gives è (6). Plain 'e' and any other byte get 0, which comparerlettres reads as no partner.
    constexpr std::string_view voyellesaccent = "a\xEAiou\xE2\xE8\xEE\xF4\xFB";
    const size_t p = voyellesaccent.find(static_cast<char>(c));
    if (p == std::string_view::npos)
        return 0;
    return static_cast<unsigned char>(voyellesaccent[p < 5 ? p + 5 : p - 5]);
}

// Any position before 1 or past the end reads as 0, a byte of 14 or less, so the entry walks stop
// there as they would on a class byte.
inline unsigned char octet(std::string_view s, long pos) // 1-based, 0 outside
{
    return pos >= 1 && pos <= static_cast<long>(s.size()) ? static_cast<unsigned char>(s[static_cast<size_t>(pos - 1)])
                                                           : 0;
}

// The class of the entry whose class byte is at q (the real class of a
// class-14 entry from its two extra bytes, kept 14 when they are damaged).
int classeentree(std::string_view lx, long q)
{
    // An entry is stem bytes above 14 followed by a class byte of 14 or less and a model byte.
    // Class 14 also carries two extra bytes at q+2 and q+3.
    const int c = octet(lx, q);
    if (c != 14)
        return c;
    const int b1 = octet(lx, q + 2), b2 = octet(lx, q + 3);
    if (b1 < 33 || b2 < 33)
        return 14;
    // Worked example: b1 = 50 and b2 = 33 give 17·208 + 0 = 3536, so the class is 3536 / 2000 = 1.
    // imageentree looks at the remainder, 1536.
    return ((b1 - 33) * 208 + (b2 - 33)) / 2000;
}

bool imageentree(std::string_view lx, long q)
{
    if (octet(lx, q) != 14)
        return false;
    const int b1 = octet(lx, q + 2), b2 = octet(lx, q + 3);
    // The same combined value as classeentree; a nonzero remainder modulo 2000 means true. Entries
    // other than class 14, and damaged class-14 entries, give false.
    return b1 >= 33 && b2 >= 33 && ((b1 - 33) * 208 + (b2 - 33)) % 2000 > 0;
}

// Walks the entries of the lexicon that start in [debut, fin] (1-based),
// reading them in step from a little before: f(p, q) gets the first stem
// byte p and the class byte q of each.
template <typename F>
void parcourirentrees(std::string_view lx, long debut, long fin, F&& f)
{
    const long taille = static_cast<long>(lx.size());
    fin = std::min(fin, taille);
    long p = 1;
    // Walking from byte 1 every time would be slow, so the walk starts 700 bytes back at the first
    // byte of 14 or less and skips that entry's tail to fall into step. When no such byte comes
    // before debut, the walk starts at 1.
    if (debut > 700) {
        long q = debut - 700;
        while (q < debut && octet(lx, q) > 14)
            ++q;
        if (q < debut)
            p = q + (octet(lx, q) == 14 ? 4 : 2);
    }
    while (p <= fin) {
        long q = p;
        while (q <= taille && octet(lx, q) > 14)
            ++q;
        // The walk stops when the class byte is the last byte or lies past the end, since no model
        // byte could follow it.
        if (q + 1 > taille)
            break;
        // Entries that start before debut are read only to stay in step. q > p leaves out entries
        // with no stem byte.
        if (p >= debut && q > p)
            f(p, q);
        p = q + (octet(lx, q) == 14 ? 4 : 2);
    }
}

// The letters of the stem and ending codes, read once per search.
struct Codes {
    // Bytes 0 to 14 are class bytes, so their stem texts stay empty. fins[e] holds the lexicon's
    // code text e + 26, and modeles[0] stays empty.
    std::array<Texte, 256> stems;     // stem byte b
    std::array<Texte, 256> fins;      // ending code e
    std::array<Texte, 256> modeles;   // model byte m
    explicit Codes(const Lexique& lx)
    {
        for (int b = 15; b < 256; ++b)
            stems[static_cast<size_t>(b)] = lx.textestem(b);
        for (int e = 0; e < 256; ++e)
            fins[static_cast<size_t>(e)] = lx.textecodes(e + 26);
        for (int m = 1; m < 256; ++m)
            modeles[static_cast<size_t>(m)] = lx.modele(m);
    }
    // The stem's text is the concatenation of the stem texts of bytes p to q−1. The class byte at
    // q is not included.
    Texte radical(std::string_view lx, long p, long q) const
    {
        Texte r;
        for (long k = p; k < q; ++k)
            r += stems[octet(lx, k)];
        return r;
    }
};

// The article or subject word of a candidate of class `classe` and code
// `code`; class 5 (proper noun) writes the candidate's capital instead.
Texte articlede(int classe, int code, Texte& candidat, std::string_view motavant)
{
    // The capital is written into the caller's candidate, so the text shown and the duplicate
    // checks both see the capitalised word.
    if (classe == 5) {
        if (!candidat.empty())
            candidat[0] = static_cast<char>(majuscule(static_cast<unsigned char>(candidat[0])));
        return {};
    }
    if (code > 50) {
        // Among the codes above 50, only 93 to 98 in classes 4, 7 or 9 and up get an article: "un
        // " for 93 and 97, "une " for 94, "des " for 95, 96 and 98.
        if (code >= 93 && code <= 98 && (classe == 4 || classe == 7 || classe >= 9)) {
            if (code == 93 || code == 97)
                return "un ";
            if (code == 94)
                return "une ";
            return "des ";
        }
        return {};
    }
    // A conjugated verb: no subject after an object pronoun.
    const Texte avant = minuscules(motavant);
    if (std::find(pronomsobjets.begin(), pronomsobjets.end(), std::string_view(avant)) != pronomsobjets.end())
        return {};
    // Codes up to 50 are verb persons. For example, code 10 gives k = 1 and "tu ", and code 9
    // gives k = 0 and "je ". Codes 0 to 2 give a negative remainder and no subject.
    const int k = (code - 3) % 6;
    if (k < 0)
        return {};
    // Only the first byte of the candidate is tested against the vowel list, so a word starting
    // with "h" keeps "je ".
    if (k == 0 && !candidat.empty() && voyelles.find(candidat[0]) != std::string_view::npos)
        return Texte(sujets[0]);
    return Texte(sujets[static_cast<size_t>(k + 1)]);
}

// The seventeen slots of the letter search.
class Emplacements {
public:
    // Places a candidate by its score; false when its text already stands.
    void placer(const Texte& mot, int score, int classe, int code, std::string_view motavant)
    {
        Texte texte = mot;
        // The text compared is the one shown (a proper noun with its capital).
        Texte article = articlede(classe, code, texte, motavant);
        // g is the first slot with a higher score. Lower scores rank first, and a tie goes after
        // the equal scores already placed.
        int g = 16;
        for (int k = 0; k < 16; ++k)
            if (slots_[static_cast<size_t>(k)].score > score) {
                g = k;
                break;
            }
        // A text already present keeps its place and score, even when the new score is lower.
        for (int k = 0; k < 16; ++k)
            if (!slots_[static_cast<size_t>(k)].mot.empty() && slots_[static_cast<size_t>(k)].mot == texte)
                return;
        // The slots from g onward move down one. What was in slot 16 is dropped.
        for (int k = 16; k > g; --k)
            slots_[static_cast<size_t>(k)] = slots_[static_cast<size_t>(k - 1)];
        slots_[static_cast<size_t>(g)] = Proposition{texte, article, score, false};
    }
    std::vector<Proposition> liste() const
    {
        std::vector<Proposition> r;
        // Stops at the first empty slot or after nombrepropositions entries, whichever comes
        // first.
        for (int k = 0; k < nombrepropositions && !slots_[static_cast<size_t>(k)].mot.empty(); ++k)
            r.push_back(slots_[static_cast<size_t>(k)]);
        return r;
    }

private:
    std::array<Proposition, 17> slots_{};
};

bool rejete(const Comparaison& c)
{
    // Rejected when two or more letters differ, or when one letter differs and two or more letters
    // were skipped.
    return c.reste < -1 || (c.reste == -1 && c.passees + c.reste >= 1);
}

// The search for one variant.
void chercherparvariante(const Lexique& lexique, const Codes& codes, Texte variante, std::string_view motavant,
                         Emplacements& slots)
{
    // Trailing characters before "A" (punctuation, digits) go, one is kept.
    while (variante.size() > 1 && static_cast<unsigned char>(variante.back()) < 'A')
        variante.pop_back();
    // The variant is lowercased after trailing characters below 'A' are trimmed, and at least one
    // character is always kept.
    variante = minuscules(variante);
    const int l = static_cast<int>(variante.size());
    // Only variants of 2 to 24 letters are searched.
    if (l < 2 || l > 24)
        return;
    const std::string_view v = variante;
    const auto trait = [&](bool present, bool debut, size_t n) -> std::string_view {
        if (!present)
            return {};
        return debut ? v.substr(0, n) : v.substr(v.size() - n);
    };
    // An empty piece never matches commence or finit. So a word under 4 letters can earn at most
    // the two-letter start bonus, and one under 8 letters gets no four-letter end bonus.
    const std::string_view premiers2 = trait(l > 1, true, 2), premiers4 = trait(l > 3, true, 4);
    const std::string_view derniers2 = trait(l > 5, false, 2), derniers4 = trait(l >= 8, false, 4);
    // The length tolerance is 3 for words of 8 letters or more, else 2.
    const int t = l >= 8 ? 3 : 2;
    const Terminaison fin = terminaisonmot(v);
    // s is the expected stem length: the word's length minus the length of its recognised ending,
    // raised by one when it falls below 2.
    int s = std::max(0, l - fin.longueur);
    if (s < 2)
        ++s; // the stem is completed with "-"
    const int cellule = lexique.celluleindex(v);
    if (cellule < 1)
        return;
    const auto [debut, longueur] = lexique.fenetrelarge(cellule);
    // A window of 20 bytes or fewer is not searched. The walk below also leaves out the window's
    // last 20 bytes.
    if (longueur <= 20)
        return;
    const std::string_view lx = lexique.lexique();
    const auto commence = [](std::string_view a, std::string_view b) {
        return !b.empty() && a.size() >= b.size() && a.substr(0, b.size()) == b;
    };
    const auto finit = [](std::string_view a, std::string_view b) {
        return !b.empty() && a.size() >= b.size() && a.substr(a.size() - b.size()) == b;
    };
    parcourirentrees(lx, debut, debut + longueur - 1 - 20, [&](long p, long q) {
        const Texte& premier = codes.stems[octet(lx, p)];
        // The first letter must match exactly, with no accent partner. This cheap test runs before
        // the stem is built.
        if (premier.empty() || premier[0] != variante[0])
            return;
        Texte radical = codes.radical(lx, p, q);
        const int h = static_cast<int>(radical.size());
        // For example, with s = 5 and t = 2, only stems of 3 to 7 letters go on.
        if (h < s - t || h > s + t)
            return;
        // The stem is compared first, so entries far from the word are dropped before their forms
        // are built.
        if (rejete(comparerlettres(radical, v)))
            return;
        if (!radical.empty() && radical.back() == '-')
            radical.pop_back();
        const int classe = classeentree(lx, q);
        const std::string_view modele = codes.modeles[octet(lx, q + 1)];
        // A model is a list of byte pairs (ending code, grammar code), and each pair gives one
        // form of the entry.
        for (size_t i = 0; i + 1 < modele.size(); i += 2) {
            const int e = static_cast<unsigned char>(modele[i]);
            const int c = static_cast<unsigned char>(modele[i + 1]);
            const Texte candidat = radical + codes.fins[static_cast<size_t>(e)];
            const int n = static_cast<int>(candidat.size());
            if (n < l - t || n > l + t)
                continue;
            const Comparaison cmp = comparerlettres(candidat, v);
            if (rejete(cmp))
                continue;
            // A lower score is better. For example, an exact 8-letter match has 0 skips and 0
            // misses, giving 4 − 4 = 0. One miss in a 5-letter word gives 0 + 2 + 4 = 6, minus 1
            // for the first two letters and 1 for the first four, so 4, which is kept.
            int score = cmp.passees - 2 * cmp.reste + 4;
            score -= commence(candidat, premiers2) ? 1 : 0;
            score -= commence(candidat, premiers4) ? 1 : 0;
            score -= finit(candidat, derniers2) ? 1 : 0;
            score -= finit(candidat, derniers4) ? 1 : 0;
            // Scores of 6 or more are dropped.
            if (score >= 6)
                continue;
            slots.placer(candidat, score, classe, c, motavant);
        }
    });
}

// --- Sound key ---------------------------------------------------------------

// Letters in lower case without accents (œ as "oe"), anything else dropped;
// é, è, ê and ë become 'E' so that they stay apart from a silent final "e".
Texte lettrespourson(std::string_view mot)
{
    Texte r;
    for (unsigned char c : mot) {
        c = minuscule(c);
        switch (c) {
        // Every accented e becomes 'E' and ç becomes 'C', capitals that no plain letter can
        // produce, so the rules below can tell them apart.
        case e_aigu: case e_grave: case e_circ: case e_trema: r += 'E'; continue;
        case a_grave: case a_circ: r += 'a'; continue;
        case i_circ: case i_trema: r += 'i'; continue;
        case o_circ: r += 'o'; continue;
        case u_grave: case u_circ: case u_trema: r += 'u'; continue;
        case c_cedille: r += 'C'; continue; // always "s"
        case oe: r += '8'; continue;
        case y_trema: r += 'y'; continue;
        default: break;
        }
        // Anything outside a to z is dropped, including apostrophes, hyphens and digits.
        if (c >= 'a' && c <= 'z')
            r += static_cast<char>(c);
    }
    return r;
}

bool voyelle(char c)
{
    // 'y' and 'E' count as vowels here. voyellefrontale also accepts '.', the mark left by a
    // silent final e.
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y' || c == 'E';
}

bool voyellefrontale(char c) // c and g are soft before these ('.': a silent final "e")
{
    return c == 'e' || c == 'i' || c == 'y' || c == 'E' || c == '.';
}

} // namespace

std::vector<Texte> variantesmot(std::string_view mot)
{
    // Slot 0 is unused and v[1] is the word itself. compte holds the last slot filled. For
    // example, a word starting with "en" gets the "e" variants in slots 2 and 3, then three nasal
    // variants in slots 4 to 6, so compte is 6.
    std::vector<Texte> v(8);
    v[1] = Texte(mot);
    int compte = 1;
    const Texte r1 = milieu(mot, 2, 30), r2 = milieu(mot, 3, 30);
    const auto debut = [&](std::string_view d) { return mot.substr(0, std::min(mot.size(), d.size())) == d; };
    // remplacer writes from slot depuis onward and sets compte to the last slot written. The rules
    // that start at 2 overwrite an earlier rule's variants.
    const auto remplacer = [&](std::initializer_list<Texte> textes, int depuis) {
        int k = depuis;
        for (const Texte& t : textes)
            v[static_cast<size_t>(k++)] = t;
        compte = k - 1;
    };
    if (debut("e"))
        remplacer({"\xE9" + r1, "he" + r1}, 2);
    if (debut("i"))
        remplacer({"\xEE" + r1, "hi" + r1}, 2);
    if (debut("a"))
        remplacer({"\xE2" + r1, "ha" + r1}, 2);
    if (debut("u"))
        remplacer({"hu" + r1}, 2);
    if (debut("o"))
        remplacer({"ho" + r1, "au" + r1}, 2);
    if (debut("f"))
        remplacer({"ph" + r1}, 2);
    if (debut("ph"))
        remplacer({"f" + r2}, 2);
    if (debut("ca"))
        remplacer({"qua" + r2}, 2);
    // The nasal rules write after the variants already present instead of replacing them.
    if (debut("am"))
        remplacer({"em" + r2, "en" + r2, "an" + r2}, compte + 1);
    if (debut("an"))
        remplacer({"em" + r2, "en" + r2, "am" + r2}, compte + 1);
    if (debut("em"))
        remplacer({"am" + r2, "en" + r2, "an" + r2}, compte + 1);
    if (debut("en"))
        remplacer({"em" + r2, "am" + r2, "an" + r2}, compte + 1);
    if (debut("ji"))
        remplacer({"gi" + r2}, 2);
    if (debut("je"))
        remplacer({"ge" + r2}, 2);
    if (debut("ce"))
        remplacer({"se" + r2}, 2);
    if (debut("ge"))
        remplacer({"je" + r2}, 2);
    if (debut("se"))
        remplacer({"ce" + r2}, 2);
    if (debut("si"))
        remplacer({"ci" + r2, "sci" + r2}, 2);
    if (debut("ci"))
        remplacer({"si" + r2}, 2);
    // Returns slots 1 to compte, the word first.
    return std::vector<Texte>(v.begin() + 1, v.begin() + 1 + compte);
}

Comparaison comparerlettres(std::string_view t, std::string_view lettres)
{
    // Cells 1..n of the variant; cell 0 and the cells after the last are empty.
    const auto cellule = [&](int i) -> int {
        return i >= 1 && i <= static_cast<int>(lettres.size()) ? static_cast<unsigned char>(lettres[static_cast<size_t>(i - 1)])
                                                                : -1;
    };
    Comparaison c;
    // i walks the variant and j walks t. A match moves both on. A letter of t equal to the
    // previous variant letter is skipped as extra. A mismatch where the next variant letter also
    // fails counts as one miss. Otherwise a letter of the variant is skipped. For example, "chaat"
    // against "chat" gives passees = 1 and reste = 0.
    int i = 1, j = 1;
    const int n = static_cast<int>(t.size());
    // The walk stops when either text runs out, so leftover letters at the end of either text are
    // not counted.
    while (j <= n && cellule(i) >= 0) {
        const int x = static_cast<unsigned char>(t[static_cast<size_t>(j - 1)]);
        const int xp = partenaire(static_cast<unsigned char>(x));
        const auto tient = [&](int k) {
            const int v = cellule(k);
            return v >= 0 && (v == x || (xp != 0 && v == xp));
        };
        if (tient(i)) {
            ++i;
            ++j;
        } else if (tient(i - 1)) {
            ++j;
            ++c.passees;
        } else if (!tient(i + 1)) {
            --c.reste;
            ++i;
            ++j;
        } else {
            ++c.passees;
            ++i;
        }
    }
    return c;
}

std::vector<Proposition> recherchelettres(const Lexique& lexique, std::string_view mot, std::string_view motavant)
{
    Emplacements slots;
    // An empty lexicon, or one with no index, gives no suggestion.
    if (lexique.lexique().empty() || lexique.tailleindex() < 1)
        return {};
    // The code texts are read once per search, then shared by every variant.
    const Codes codes(lexique);
    for (const Texte& variante : variantesmot(mot))
        chercherparvariante(lexique, codes, variante, motavant, slots);
    return slots.liste();
}

Texte clephonetique(std::string_view mot)
{
    Texte w = lettrespourson(mot);
    // Silent endings: a plural "s" or "x", final "e"s (kept as '.', which
    // keeps a consonant before them sounded: "pomme", "porte"), else "er",
    // "ez", "et" at the end of a longer word sound "é", and a final "t",
    // "d", "p", "s", "z" or "x" is silent.
    bool muet = false;
    const auto enleverlese = [&] {
        while (w.size() > 1 && w.back() == 'e') {
            w.pop_back();
            muet = true;
        }
    };
    // Worked example: "pommes" loses its 's', then its 'e' (muet), and becomes "pomm.". Then P, O
    // (the "m" after "o" is followed by 'm', so it is not nasal), M, and the second M is not
    // written. The key is "POM".
    if (w.size() > 2 && (w.back() == 's' || w.back() == 'x'))
        w.pop_back();
    enleverlese();
    if (!muet) {
        // Worked example: "parler" is not muet, so its 'r' goes and the 'e' becomes 'E', giving
        // "parlE".
        if (w.size() > 3 && w[w.size() - 2] == 'e' && (w.back() == 'r' || w.back() == 'z' || w.back() == 't')) {
            w.pop_back();
            w.back() = 'E';
        }
        if (w.size() > 2 && (w.back() == 't' || w.back() == 'd' || w.back() == 'p' || w.back() == 's'
                             || w.back() == 'z' || w.back() == 'x'))
            w.pop_back();
    } else {
        w += '.';
    }
    const size_t n = w.size();
    const auto a = [&](size_t k) -> char { return k < n ? w[k] : '\0'; };
    const auto suit = [&](size_t k, std::string_view s) { return w.compare(k, s.size(), s) == 0 && k + s.size() <= n; };
    // A nasal vowel: "n" or "m" not followed by a vowel nor by n/m.
    const auto nasal = [&](size_t k) { // k: the place of the n/m
        const char c = a(k);
        if (c != 'n' && c != 'm')
            return false;
        const char d = a(k + 1);
        // For example, "ant" or a final "an" is nasal, while "ane" and "anne" are not.
        return d == '\0' || (!voyelle(d) && d != 'n' && d != 'm' && d != 'h' && d != '.');
    };
    Texte r;
    const auto ecrire = [&](char c) {
        // Doubled sounds are written once.
        if (r.empty() || r.back() != c || voyelle(c) || c == 'E')
            r += c;
        else if (r.back() == c && (c == 'A' || c == 'I' || c == 'O' || c == 'U' || c == 'Y'))
            r += c;
    };
    size_t k = 0;
    while (k < n) {
        const char c = w[k];
        const bool apresvoyelle = k > 0 && voyelle(w[k - 1]);
        switch (c) {
        case 'a':
            // nasal(k + 2) tests the n or m that follows "ai".
            if (suit(k, "aim") && nasal(k + 2)) { ecrire('1'); k += 3; continue; }
            if (suit(k, "ain") && nasal(k + 2)) { ecrire('1'); k += 3; continue; }
            if (suit(k, "ai") || suit(k, "ay") || suit(k, "ei")) { ecrire('E'); k += 2; continue; }
            if (suit(k, "au")) { ecrire('O'); k += 2; continue; }
            if (nasal(k + 1)) { ecrire('2'); k += 2; continue; }
            ecrire('A'); ++k; continue;
        case 'e':
            if (suit(k, "eau")) { ecrire('O'); k += 3; continue; }
            if (suit(k, "eu")) { ecrire('8'); k += 2; continue; }
            if (suit(k, "ein") && nasal(k + 2)) { ecrire('1'); k += 3; continue; }
            if (suit(k, "ei")) { ecrire('E'); k += 2; continue; }
            if (nasal(k + 1)) {
                // "ien" sounds "in".
                ecrire(k > 0 && w[k - 1] == 'i' ? '1' : '2');
                k += 2;
                continue;
            }
            ecrire('E'); ++k; continue;
        case 'E':
            ecrire('E'); ++k; continue;
        case '8':
            // '8' stands for œ, and a 'u' after it is taken with it.
            ecrire('8'); k += a(k + 1) == 'u' ? 2 : 1; continue;
        case 'i':
        case 'y':
            if (nasal(k + 1)) { ecrire('1'); k += 2; continue; }
            // An "ill" after a vowel becomes 'Y'; otherwise it becomes 'I' then 'Y'. Because of k
            // > 0, a word-initial "ill" is read letter by letter.
            if (suit(k, "ill") && k > 0) { ecrire(apresvoyelle ? 'Y' : 'I'); if (!apresvoyelle) ecrire('Y'); k += 3; continue; }
            if (c == 'y' && apresvoyelle && voyelle(a(k + 1))) { ecrire('Y'); ++k; continue; }
            ecrire('I'); ++k; continue;
        case 'o':
            if (suit(k, "oin") && nasal(k + 2)) { ecrire('W'); ecrire('1'); k += 3; continue; }
            if (suit(k, "oi") || suit(k, "oy")) { ecrire('W'); ecrire('A'); k += 2; continue; }
            if (suit(k, "oeu")) { ecrire('8'); k += 3; continue; }
            if (suit(k, "ou")) { ecrire('U'); k += 2; continue; }
            if (nasal(k + 1)) { ecrire('3'); k += 2; continue; }
            ecrire('O'); ++k; continue;
        case 'u':
            if (nasal(k + 1)) { ecrire('1'); k += 2; continue; }
            ecrire('Y'); ++k; continue;
        case 'b': ecrire('B'); ++k; continue;
        case 'c':
            if (suit(k, "ch")) { ecrire('X'); k += 2; continue; }
            if (suit(k, "ck")) { ecrire('K'); k += 2; continue; }
            // 'c' is soft before e, i, y, 'E' or the silent-e mark; otherwise it is 'K'.
            if (voyellefrontale(a(k + 1))) { ecrire('S'); ++k; continue; }
            ecrire('K'); ++k; continue;
        case 'C': ecrire('S'); ++k; continue;
        case 'd': ecrire('D'); ++k; continue;
        case 'f': ecrire('F'); ++k; continue;
        case 'g':
            if (suit(k, "gn")) { ecrire('N'); ecrire('Y'); k += 2; continue; }
            // "gu" before a front vowel is a hard G, with the 'u' dropped. "ge" before a, o or u
            // is J, with the 'e' dropped.
            if (suit(k, "gu") && voyellefrontale(a(k + 2))) { ecrire('G'); k += 2; continue; }
            if (suit(k, "ge") && (a(k + 2) == 'a' || a(k + 2) == 'o' || a(k + 2) == 'u')) { ecrire('J'); k += 2; continue; }
            ecrire(voyellefrontale(a(k + 1)) ? 'J' : 'G'); ++k; continue;
        case 'h': ++k; continue;
        case 'j': ecrire('J'); ++k; continue;
        case 'k': ecrire('K'); ++k; continue;
        case 'l':
            // A final 'l' after an 'i' that follows a vowel is read as 'Y'.
            if (c == 'l' && k + 1 == n && k > 0 && w[k - 1] == 'i' && k > 1 && voyelle(w[k - 2])) { ecrire('Y'); ++k; continue; }
            ecrire('L'); ++k; continue;
        case 'm': ecrire('M'); ++k; continue;
        case 'n': ecrire('N'); ++k; continue;
        case 'p':
            if (suit(k, "ph")) { ecrire('F'); k += 2; continue; }
            ecrire('P'); ++k; continue;
        case 'q':
            ecrire('K');
            k += suit(k, "qu") ? 2 : 1;
            continue;
        case 'r': ecrire('R'); ++k; continue;
        case 's':
            if (suit(k, "sch") || suit(k, "sh")) { ecrire('X'); k += suit(k, "sch") ? 3 : 2; continue; }
            if (suit(k, "ss")) { ecrire('S'); k += 2; continue; }
            // A single 's' between vowels, or before the silent-e mark, sounds Z.
            ecrire(apresvoyelle && (voyelle(a(k + 1)) || a(k + 1) == '.') ? 'Z' : 'S'); ++k; continue;
        case 't':
            // Only "ti" is used up here, so the following "on" is read as usual. For example,
            // "nation" gives "NASI3".
            if (suit(k, "tion") && k > 0) { ecrire('S'); ecrire('I'); k += 2; continue; }
            ecrire('T'); ++k; continue;
        case 'v': ecrire('V'); ++k; continue;
        case 'w': ecrire('W'); ++k; continue;
        case 'x': ecrire('K'); ecrire('S'); ++k; continue;
        case 'z': ecrire('Z'); ++k; continue;
        default: ++k; continue;
        }
    }
    // Sounds written twice in a row ("ll", "tt", "aa") once.
    Texte u;
    // Collapses every run of one sound, including the vowel codes that ecrire appends twice.
    for (char c : r)
        if (u.empty() || u.back() != c)
            u += c;
    return u;
}

// --- The sound search --------------------------------------------------------

struct RechercheDictionnaire::IndexSons {
    explicit IndexSons(const Lexique& lx) : codes(lx) {}
    Codes codes;
    struct Forme {
        std::uint64_t cle = 0;   // hash of the sound key
        // position and classebyte together locate the entry again without storing its text. rang
        // picks the model pair, which holds up to 255 pairs.
        std::uint32_t position;  // first stem byte of the entry
        std::uint32_t classe : 8;
        std::uint32_t rang : 8;  // the form's pair in its model
        std::uint32_t image : 1; // the entry has a picture: a common word
        std::uint32_t classebyte : 15; // distance from the stem to its class byte
    };
    std::vector<Forme> formes; // sorted by key
};

namespace {

std::uint64_t hacher(std::string_view s)
{
    // The 64-bit FNV-1a offset basis and prime.
    std::uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

// Edit distance between two texts (a swap of two neighbours counts one).
int distance(std::string_view a, std::string_view b)
{
    const size_t n = a.size(), m = b.size();
    // The 62 × 62 table holds texts of up to 61 letters. Longer texts get the longer length as
    // their distance.
    if (n > 60 || m > 60)
        return static_cast<int>(std::max(n, m));
    std::array<std::array<int, 62>, 62> d{};
    for (size_t i = 0; i <= n; ++i)
        d[i][0] = static_cast<int>(i);
    for (size_t j = 0; j <= m; ++j)
        d[0][j] = static_cast<int>(j);
    for (size_t i = 1; i <= n; ++i)
        for (size_t j = 1; j <= m; ++j) {
            const int cout = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cout});
            // An adjacent swap costs 1 instead of 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[n][m];
}

// The sounds a key can be changed into when one sound is tried in place of
// another, added or left out.
constexpr std::string_view sons = "ABDEFGIJKLMNOPRSTUVWXYZ1238";

} // namespace

RechercheDictionnaire::RechercheDictionnaire(const Lexique& lexique) : lexique_(lexique) {}
RechercheDictionnaire::~RechercheDictionnaire() = default;

void RechercheDictionnaire::preparer() const
{
    // Built only on the first call. Even an empty index is kept, so the build is not tried again.
    if (sons_)
        return;
    auto index = std::make_unique<IndexSons>(lexique_);
    const std::string_view lx = lexique_.lexique();
    if (!lx.empty()) {
        const Codes& codes = index->codes;
        // Every entry of the lexicon is walked, and each of its forms is keyed, so the first sound
        // search pays for the whole index.
        parcourirentrees(lx, 1, static_cast<long>(lx.size()), [&](long p, long q) {
            Texte radical = codes.radical(lx, p, q);
            if (!radical.empty() && radical.back() == '-')
                radical.pop_back();
            const int classe = classeentree(lx, q);
            const bool image = imageentree(lx, q);
            const std::string_view modele = codes.modeles[octet(lx, q + 1)];
            for (size_t i = 0; i + 1 < modele.size() && i / 2 < 255; i += 2) {
                const Texte forme = radical + codes.fins[static_cast<unsigned char>(modele[i])];
                IndexSons::Forme f;
                f.cle = hacher(clephonetique(forme));
                f.position = static_cast<std::uint32_t>(p);
                f.classe = static_cast<std::uint32_t>(classe) & 0xFF;
                f.rang = static_cast<std::uint32_t>(i / 2);
                f.image = image ? 1 : 0;
                // Capped to fit the 15-bit field.
                f.classebyte = static_cast<std::uint32_t>(std::min<long>(q - p, 0x7FFF));
                index->formes.push_back(f);
            }
        });
        // Sorted by hash alone, the same order that equal_range uses below.
        std::sort(index->formes.begin(), index->formes.end(),
                  [](const IndexSons::Forme& x, const IndexSons::Forme& y) { return x.cle < y.cle; });
    }
    sons_ = std::move(index);
}

std::vector<Proposition> RechercheDictionnaire::chercherparleson(std::string_view mot, std::string_view motavant,
                                                                 int nombre,
                                                                 const std::vector<Proposition>& dejavus) const
{
    std::vector<Proposition> r;
    if (nombre <= 0)
        return r;
    const Texte cle = clephonetique(mot);
    // Keys under 2 or over 40 sounds are not searched.
    if (cle.size() < 2 || cle.size() > 40)
        return r;
    preparer();
    const auto& formes = sons_->formes;
    if (formes.empty())
        return r;
    const std::string_view lx = lexique_.lexique();
    const Codes& codes = sons_->codes;
    const Texte ecrit = sansaccents(minuscules(mot));

    // The keys tried: the word's own, then every key one sound away.
    std::vector<std::pair<std::uint64_t, int>> cles{{hacher(cle), 0}};
    // Tier 1 holds every key one sound away: each of the 27 sounds inserted at each of the L + 1
    // places, each place changed to each of the 26 other sounds, and each place deleted. For L = 3
    // that is 108 + 78 + 3 keys, plus the exact key, 190 in all.
    for (size_t i = 0; i <= cle.size(); ++i) {
        for (char s : sons) {
            Texte ajout = cle;
            ajout.insert(ajout.begin() + static_cast<long>(i), s);
            cles.emplace_back(hacher(ajout), 1);
            if (i < cle.size() && cle[i] != s) {
                Texte change = cle;
                change[i] = s;
                cles.emplace_back(hacher(change), 1);
            }
        }
        if (i < cle.size()) {
            Texte moins = cle;
            moins.erase(i, 1);
            cles.emplace_back(hacher(moins), 1);
        }
    }

    struct Trouve {
        Proposition p;
        int palier, ecart, rare, rang, longueur;
    };
    std::vector<Trouve> trouves;
    // Words already in dejavus, or already found, are skipped. Since the exact key comes first, a
    // word found by it keeps tier 0.
    const auto connu = [&](const Texte& t) {
        const auto meme = [&](const Proposition& x) { return x.mot == t; };
        return std::any_of(dejavus.begin(), dejavus.end(), meme)
               || std::any_of(trouves.begin(), trouves.end(), [&](const Trouve& x) { return x.p.mot == t; });
    };
    for (const auto& [h, palier] : cles) {
        IndexSons::Forme cherche;
        cherche.cle = h;
        const auto [premier, dernier] = std::equal_range(
            formes.begin(), formes.end(), cherche,
            [](const IndexSons::Forme& x, const IndexSons::Forme& y) { return x.cle < y.cle; });
        for (auto it = premier; it != dernier; ++it) {
            // The class byte is found again from the stored distance to the stem.
            const long p = it->position, q = p + it->classebyte;
            Texte radical = codes.radical(lx, p, q);
            if (!radical.empty() && radical.back() == '-')
                radical.pop_back();
            const std::string_view modele = codes.modeles[octet(lx, q + 1)];
            const size_t i = static_cast<size_t>(it->rang) * 2;
            // A model with fewer pairs than the stored rank gives no form.
            if (i + 1 >= modele.size())
                continue;
            Texte candidat = radical + codes.fins[static_cast<unsigned char>(modele[i])];
            const int code = static_cast<unsigned char>(modele[i + 1]);
            Texte article = articlede(static_cast<int>(it->classe), code, candidat, motavant);
            // The candidate is compared after articlede may have capitalised it. Only a form
            // exactly equal to the written word is left out.
            if (candidat.empty() || candidat == mot || connu(candidat))
                continue;
            const Texte plie = sansaccents(minuscules(candidat));
            // The score is 6 for the exact key and 7 for a key one sound away. chercher tells
            // exact matches apart by this value.
            Trouve t{Proposition{candidat, article, scoresonexact + palier, true}, palier, distance(ecrit, plie),
                     it->image ? 0 : 1, static_cast<int>(it->rang),
                     std::abs(static_cast<int>(candidat.size()) - static_cast<int>(mot.size()))};
            trouves.push_back(std::move(t));
        }
    }
    // Ranked by tier, then letter distance, then entries with a picture first, then form rank,
    // then length difference, then text, so the order does not depend on hash order.
    std::sort(trouves.begin(), trouves.end(), [](const Trouve& x, const Trouve& y) {
        return std::tie(x.palier, x.ecart, x.rare, x.rang, x.longueur, x.p.mot)
               < std::tie(y.palier, y.ecart, y.rare, y.rang, y.longueur, y.p.mot);
    });
    for (size_t k = 0; k < trouves.size() && static_cast<int>(r.size()) < nombre; ++k)
        r.push_back(trouves[k].p);
    return r;
}

std::vector<Proposition> RechercheDictionnaire::chercher(std::string_view mot, std::string_view motavant) const
{
    // The words that sound exactly like the written one come first; then
    // the letter search's words and those one sound away, the closest in
    // letters first (the letter search's first where they tie, in its order).
    const std::vector<Proposition> lettres = recherchelettres(lexique_, mot, motavant);
    const std::vector<Proposition> sons = chercherparleson(mot, motavant, nombrepropositions);
    std::vector<Proposition> r;
    const auto ajouter = [&](const Proposition& p) {
        // Caps the list at nombrepropositions and skips any text already taken, so the first list
        // to offer a word wins.
        if (static_cast<int>(r.size()) < nombrepropositions
            && std::none_of(r.begin(), r.end(), [&](const Proposition& x) { return x.mot == p.mot; }))
            r.push_back(p);
    };
    for (const Proposition& p : sons)
        if (p.score == scoresonexact)
            ajouter(p);
    const Texte ecrit = sansaccents(minuscules(mot));
    std::vector<std::pair<int, const Proposition*>> reste;
    // The letter search's words are queued first, so the stable sort keeps them ahead of sound
    // words at the same distance, in their own order.
    for (const Proposition& p : lettres)
        reste.emplace_back(distance(ecrit, sansaccents(minuscules(p.mot))), &p);
    for (const Proposition& p : sons)
        if (p.score != scoresonexact)
            reste.emplace_back(distance(ecrit, sansaccents(minuscules(p.mot))), &p);
    std::stable_sort(reste.begin(), reste.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [ecart, p] : reste)
        ajouter(*p);
    return r;
}

} // namespace tavlin
