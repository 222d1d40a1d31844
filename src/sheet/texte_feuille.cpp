// The text model of the writing sheet: layout values, wrapping (partition),
// joining and re-splitting a paragraph, reading the text back.
#include "sheet/texte_feuille.h"

#include <algorithm>
#include <cmath>

namespace tavlin {

// Word separators: blank, the listed punctuation, the paragraph mark and the double quote.
const Texte separateurs = Texte(" ,:;!.?") + static_cast<char>(marqueparagraphe) + '"';
const Texte ponctuations = Texte(".,?;:!") + static_cast<char>(marqueparagraphe) + '"';
// "àâéÉèêëîïôùûç'" in Windows-1252.
const Texte lettresaccentuees = "\xE0\xE2\xE9\xC9\xE8\xEA\xEB\xEE\xEF\xF4\xF9\xFB\xE7'";

namespace {

// Returned by ligne and marques for numbers out of range, so callers always get a reference.
const Texte vide;

// Drops trailing spaces only; leading ones stay.
Texte droitenettoye(std::string_view s)
{
    size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ')
        --n;
    return Texte(s.substr(0, n));
}

bool finitparespace(std::string_view s) { return !s.empty() && s.back() == ' '; }

size_t positionparagraphe(std::string_view s)
{
    return s.find(static_cast<char>(marqueparagraphe));
}

// Rounding of the layout: to the nearest integer, a half to the even one.
int16_t arrondipair(double v) { return static_cast<int16_t>(std::nearbyint(v)); }

} // namespace

// Starts from MiseEnPage's defaults. Small characters and visible drawings each override part of
// it, in that order. The printed line spacing is derived from the screen spacing, and the lines
// per printed sheet from the page height.
MiseEnPage calculermiseenpage(bool petitscaracteres, bool dessinsvisibles, int hauteurpage)
{
    MiseEnPage m;
    if (petitscaracteres) {
        m.lignesparpage = 14;
        m.interligne = 345;
        m.hauteurboite = 285;
        m.taillelettres = 12;
        m.longueurligne = 155;
        m.lignesparfeuille = 40;
    }
    if (dessinsvisibles) {
        m.lignesparpage = 2;
        m.interligne = 1770;
        m.lignesparfeuille = 8;
    }
    // The page height minus 3000, or 12840 when no height is given.
    int hauteur = hauteurpage > 0 ? hauteurpage - 3000 : 12840;
    // Small characters: 345*0.9 = 310.5, which rounds to 310 (half to even). Fourteen lines per
    // page then gives 310*0.9 = 279, and 12840/279 gives 46 lines per sheet.
    m.interligneimprime = arrondipair(m.interligne * 0.9);
    if (m.lignesparpage == 14)
        m.interligneimprime = arrondipair(m.interligneimprime * 0.9);
    // With drawings: 1770*0.9 = 1593, then 1433.7, which rounds to 1434. Small characters take it
    // once more, to 1291. With 12840 this gives 8 lines per sheet.
    if (m.lignesparpage == 2) {
        m.interligneimprime = arrondipair(m.interligneimprime * 0.9);
        if (petitscaracteres)
            m.interligneimprime = arrondipair(m.interligneimprime * 0.9);
    }
    // A result of three lines or fewer keeps the value set above.
    if (m.interligneimprime > 0) {
        int n = hauteur / m.interligneimprime;
        if (n > 3)
            m.lignesparfeuille = static_cast<int16_t>(n);
    }
    m.decalagesoulignement = static_cast<int16_t>(m.hauteurboite + 20);
    return m;
}

// One element more than nombrelignes, so lines are numbered from 1 and element 0 stays unused.
TexteFeuille::TexteFeuille()
    : lignes(nombrelignes + 1), marqueslignes(nombrelignes + 1)
{
    // Default width: 100 per byte, so a 12-byte string measures 1200.
    largeur = [](std::string_view s) { return 100.0 * static_cast<double>(s.size()); };
}

const Texte& TexteFeuille::ligne(int n) const
{
    return n >= 1 && n <= nombrelignes ? lignes[n] : vide;
}

const Texte& TexteFeuille::marques(int n) const
{
    return n >= 1 && n <= nombrelignes ? marqueslignes[n] : vide;
}

double TexteFeuille::mesurer(std::string_view s) const
{
    if (s.empty())
        return 0;
    // The same rule applies when no width function is set.
    return largeur ? largeur(s) : 100.0 * static_cast<double>(s.size());
}

void TexteFeuille::ajustermarques(int n)
{
    if (n < 1 || n > nombrelignes)
        return;
    // Marks are padded with blanks, or cut, to the line's length.
    marqueslignes[n].resize(lignes[n].size(), ' ');
}

void TexteFeuille::ajustertoutesmarques()
{
    for (int n = 1; n <= nombrelignes; ++n)
        ajustermarques(n);
}

void TexteFeuille::vider()
{
    for (auto& l : lignes)
        l.clear();
    for (auto& m : marqueslignes)
        m.clear();
    premiereligne = 1;
    lignecourante = 1;
    derniereligne = 1;
    lignetapee = false;
    verificationattendue = 0;
    lignefin = 0;
    colonnefin = -1;
}

void TexteFeuille::chercherderniereligne()
{
    // Scans down from lignemaximale. When every line is empty, derniereligne keeps its previous
    // value.
    for (int n = lignemaximale; n >= 1; --n)
        if (!lignes[n].empty()) {
            derniereligne = static_cast<int16_t>(n);
            return;
        }
}

int16_t TexteFeuille::couperapresfin(int n, int16_t caret)
{
    if (n < 1 || n > nombrelignes)
        return caret;
    // Drops everything after the paragraph mark and keeps the caret no further than the mark. For
    // example, a mark at 5 and a caret at 9 gives a caret of 5.
    size_t p = positionparagraphe(lignes[n]);
    if (p == Texte::npos)
        return caret;
    lignes[n].resize(p + 1);
    ajustermarques(n);
    if (caret > static_cast<int16_t>(p))
        caret = static_cast<int16_t>(p);
    return caret;
}

void TexteFeuille::insererligne(int n)
{
    if (n < 1 || n > nombrelignes)
        return;
    // Shifts every line from n down by one and empties line n. The last line's previous content is
    // overwritten.
    for (int k = nombrelignes; k > n; --k) {
        lignes[k] = std::move(lignes[k - 1]);
        marqueslignes[k] = std::move(marqueslignes[k - 1]);
    }
    lignes[n].clear();
    marqueslignes[n].clear();
}

void TexteFeuille::supprimerligne(int n)
{
    if (n < 1 || n > nombrelignes)
        return;
    // Pulls the following lines up by one and empties the last line.
    for (int k = n; k < nombrelignes; ++k) {
        lignes[k] = std::move(lignes[k + 1]);
        marqueslignes[k] = std::move(marqueslignes[k + 1]);
    }
    lignes[nombrelignes].clear();
    marqueslignes[nombrelignes].clear();
}

// Where the line that starts at `pos` ends (exclusive): the longest run of
// whole words, broken after a space, whose text (trailing spaces aside) stays
// narrower than the line; a paragraph mark always ends it; a word wider than
// a line keeps a line of its own.
size_t TexteFeuille::finligne(const Texte& texte, size_t pos) const
{
    const char paragraphe = static_cast<char>(marqueparagraphe);
    // pris marks the end of the last whole word that fit, just after its break space.
    size_t pris = pos;
    size_t i = pos;
    std::string_view t(texte);
    for (;;) {
        // Next place where a line may break: a blank or the paragraph mark.
        size_t k = t.find_first_of(Texte(" ") + paragraphe, i);
        if (k == Texte::npos) {
            // At the end of the text, takes all the rest if nothing was taken yet or the rest
            // fits.
            if (pris == pos || mesurer(droitenettoye(t.substr(pos))) < largeurligne)
                return t.size();
            return pris;
        }
        double w = mesurer(droitenettoye(t.substr(pos, k - pos)));
        if (t[k] == paragraphe)
            return (pris == pos || w < largeurligne) ? k + 1 : pris;
        if (w >= largeurligne)
            return pris == pos ? k + 1 : pris;
        pris = k + 1;
        i = k + 1;
    }
}

std::vector<TexteFeuille::Morceau> TexteFeuille::decouper(const Texte& texte, const Texte& marques,
                                                         bool continuation, size_t limite,
                                                         const std::function<bool(size_t)>& arret) const
{
    // Pieces come out in text order, each with the offsets it covers. There are at most limite of
    // them, and arret may stop the cut before any piece but the first.
    std::vector<Morceau> morceaux;
    size_t pos = 0;
    const size_t n = texte.size();
    while (pos < n && morceaux.size() < limite) {
        // Continuation pieces lose their leading blanks. A piece after a paragraph mark keeps
        // them.
        if (continuation)
            while (pos < n && texte[pos] == ' ')
                ++pos;
        if (pos >= n)
            break;
        if (arret && !morceaux.empty() && arret(pos))
            break;
        size_t fin = finligne(texte, pos);
        // Moves on by at least one character, so the loop always progresses.
        if (fin <= pos)
            fin = pos + 1;
        Morceau m;
        m.debut = pos;
        m.fin = fin;
        std::string_view piece(texte.data() + pos, fin - pos);
        bool paragraphe = !piece.empty() && static_cast<unsigned char>(piece.back()) == marqueparagraphe;
        if (paragraphe) {
            std::string_view avant = piece.substr(0, piece.size() - 1);
            // A paragraph of blanks only becomes the mark alone, with one blank mark.
            if (droitenettoye(avant).empty()) {
                m.texte = Texte(1, static_cast<char>(marqueparagraphe));
                m.marques = " ";
            } else {
                m.texte = Texte(piece);
                m.marques = milieu(marques, static_cast<int>(pos) + 1, static_cast<int>(piece.size()));
            }
        } else {
            Texte net = droitenettoye(piece);
            if (net.empty()) { // blanks at the very end of the text
                pos = fin;
                continue;
            }
            // Trailing blanks are reduced to one break space.
            m.texte = net + (finitparespace(piece) ? " " : "");
            m.marques = milieu(marques, static_cast<int>(pos) + 1, static_cast<int>(m.texte.size()));
        }
        // The marks always match the piece's length.
        m.marques.resize(m.texte.size(), ' ');
        continuation = !paragraphe;
        morceaux.push_back(std::move(m));
        pos = fin;
    }
    return morceaux;
}

// Joins the lines of a paragraph from `debut`: each line right-trimmed and
// followed by one space when it ended with one (its break space), leading
// blanks of continuation lines dropped, marks cut alike. Stops after the line
// holding the paragraph mark or before an empty line.
int TexteFeuille::joindre(int debut, Texte& texte, Texte& marques, std::vector<size_t>& departs,
                          std::vector<size_t>* debutspieces) const
{
    texte.clear();
    marques.clear();
    departs.clear();
    if (debutspieces)
        debutspieces->clear();
    // Lines are numbered from debut. The return value e is the last line used.
    int e = debut;
    for (int j = debut; j <= nombrelignes; ++j) {
        const Texte& l = lignes[j];
        // An empty line ends the text, unless text follows it (a paragraph
        // mark was just deleted): then it is passed over and goes.
        if (l.empty() && j > debut && (j == nombrelignes || lignes[j + 1].empty()))
            break;
        Texte m = marqueslignes[j];
        m.resize(l.size(), ' ');
        size_t p = positionparagraphe(l);
        Texte piece;
        Texte mpiece;
        size_t gauchecoupe = 0;
        if (p != Texte::npos) {
            piece = l.substr(0, p + 1);
            mpiece = m.substr(0, p + 1);
        } else {
            // Without a mark, the line is trimmed and keeps one break space if it had any.
            piece = droitenettoye(l);
            if (!piece.empty() && finitparespace(l))
                piece += ' ';
            mpiece = m.substr(0, std::min(m.size(), piece.size()));
            mpiece.resize(piece.size(), ' ');
        }
        if (j > debut) { // a continuation line
            while (gauchecoupe < piece.size() && piece[gauchecoupe] == ' ')
                ++gauchecoupe;
            piece.erase(0, gauchecoupe);
            mpiece.erase(0, std::min(gauchecoupe, mpiece.size()));
        }
        // Offset of the line's column 1 in the joined text (columns dropped at
        // the front map before it).
        departs.push_back(texte.size() - std::min(texte.size(), gauchecoupe));
        if (debutspieces)
            debutspieces->push_back(texte.size());
        texte += piece;
        marques += mpiece;
        e = j;
        // The line that holds the paragraph mark is the last one joined.
        if (p != Texte::npos)
            break;
    }
    return e;
}

// Rewraps the paragraph at line debut after an edit. It moves the caret, line and column, to where
// the same character now lies.
void TexteFeuille::rewrapper(int debut, int16_t& lignecaret, int16_t& caret)
{
    if (debut < 1 || debut > nombrelignes)
        return;
    Texte texte, marques;
    std::vector<size_t> departs, debuts;
    int e = joindre(debut, texte, marques, departs, &debuts);
    long cible = -1;
    if (lignecaret >= debut && lignecaret <= e) {
        size_t idx = static_cast<size_t>(lignecaret - debut);
        // The caret line's depart plus the caret's column gives its offset in the joined text,
        // clamped to that line's span.
        long depart = static_cast<long>(departs[idx]);
        long fin = idx + 1 < departs.size() ? static_cast<long>(departs[idx + 1]) : static_cast<long>(texte.size());
        cible = std::clamp(depart + caret, depart, std::max(depart, fin));
        // Stay before a paragraph mark.
        if (cible > 0 && cible <= static_cast<long>(texte.size())
            && static_cast<unsigned char>(texte[cible - 1]) == marqueparagraphe)
            --cible;
    }
    // Once a new line starts where an old line started, two lines or more
    // past the caret's line (the lines an edit may touch), the rest of the
    // paragraph is already wrapped: it stays as it is.
    size_t garde = Texte::npos;
    std::function<bool(size_t)> arret;
    if (cible >= 0) {
        // Line starts before the caret line + 2 never stop the cut.
        const size_t premieregardee = static_cast<size_t>(lignecaret - debut) + 2;
        arret = [&](size_t pos) {
            // debuts grows in text order, so a binary search finds whether pos is an old line
            // start.
            auto it = std::lower_bound(debuts.begin() + std::min(premieregardee, debuts.size()), debuts.end(), pos);
            if (it != debuts.end() && *it == pos) {
                garde = static_cast<size_t>(it - debuts.begin());
                return true;
            }
            return false;
        };
    }
    bool continuation = false; // the first line keeps its leading blanks
    std::vector<Morceau> morceaux = decouper(texte, marques, continuation, nombrelignes, arret);
    // When the cut stopped early, only the first garde old lines are replaced, and the rest stay
    // as they are.
    int anciennes = garde != Texte::npos ? static_cast<int>(garde) : e - debut + 1;
    e = debut + anciennes - 1;
    int nouvelles = static_cast<int>(morceaux.size());
    // Inserts lines after the replaced block, or removes lines just past the new ones, so the
    // lines below move into place.
    for (int k = anciennes; k < nouvelles; ++k)
        insererligne(e + 1);
    for (int k = nouvelles; k < anciennes; ++k)
        supprimerligne(debut + nouvelles);
    for (int k = 0; k < nouvelles && debut + k <= nombrelignes; ++k) {
        lignes[debut + k] = std::move(morceaux[k].texte);
        marqueslignes[debut + k] = std::move(morceaux[k].marques);
    }
    if (cible >= 0) {
        // An edit that leaves nothing puts the caret at the end of the previous line, before its
        // mark, or at column 0 when debut is 1.
        if (nouvelles == 0) {
            lignecaret = static_cast<int16_t>(std::max(1, debut - 1));
            caret = static_cast<int16_t>(lignes[lignecaret].size());
            if (positionparagraphe(lignes[lignecaret]) != Texte::npos)
                caret = static_cast<int16_t>(positionparagraphe(lignes[lignecaret]));
            if (debut == 1)
                caret = 0;
            return;
        }
        int q = nouvelles - 1;
        // The caret goes to the first new piece that ends past its offset, or to the last piece.
        for (int k = 0; k < nouvelles; ++k)
            if (cible < static_cast<long>(morceaux[k].fin)) {
                q = k;
                break;
            }
        const Texte& l = lignes[debut + q];
        long maxi = static_cast<long>(l.size());
        size_t p = positionparagraphe(l);
        if (p != Texte::npos)
            maxi = static_cast<long>(p);
        lignecaret = static_cast<int16_t>(debut + q);
        // The column is measured within that piece, no further than its mark.
        caret = static_cast<int16_t>(std::clamp(cible - static_cast<long>(morceaux[q].debut), 0L, maxi));
    }
}

// Wraps texte into the lines from d and gives back in d the last line written.
void TexteFeuille::partition(int16_t& d, Texte texte, Texte marques, bool insertion,
                             const std::function<void(int)>& progression)
{
    if (d < 1)
        d = 1;
    // Anything past longueurpartition bytes is dropped before wrapping.
    if (texte.size() > static_cast<size_t>(longueurpartition))
        texte.resize(longueurpartition);
    // Insertion may push lines down to lignemaximale. Writing over stops 5 lines short of the end.
    const int derniere = insertion ? lignemaximale : nombrelignes - 5;
    // Line ends: CR LF (or a lone CR or LF) become the paragraph mark; the
    // marks keep one character for it.
    auto finparagraphe = [](const Texte& t) {
        return t.size() >= 2 && t[t.size() - 2] == '\r' && t[t.size() - 1] == '\n';
    };
    // A text that already ends in CR LF gets another one, so an empty final paragraph follows. Two
    // final blanks become the end instead, and any other text gets one added. For example,
    // "abc\r\n" becomes "abc\r\n\r\n".
    if (finparagraphe(texte)) {
        texte += "\r\n";
        marques += "  ";
    } else if (texte.size() >= 2 && texte.compare(texte.size() - 2, 2, "  ") == 0) {
        texte.replace(texte.size() - 2, 2, "\r\n");
    } else {
        texte += "\r\n";
        marques += "  ";
    }
    // Marks are padded so every byte of the text has one.
    marques.resize(std::max(marques.size(), texte.size()), ' ');
    Texte t, m;
    t.reserve(texte.size());
    m.reserve(texte.size());
    for (size_t i = 0; i < texte.size(); ++i) {
        char c = texte[i];
        if (c == '\r' || c == '\n') {
            t += static_cast<char>(marqueparagraphe);
            m += marques[i];
            // CR LF becomes a single mark, which keeps the mark of the CR.
            if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n')
                ++i;
        } else {
            t += c;
            m += marques[i];
        }
    }
    const size_t n = t.size();
    // After an unfinished paragraph on line d-1, the first piece is a continuation and loses its
    // leading blanks.
    bool suite = d > 1 && positionparagraphe(ligne(d - 1)) == Texte::npos && !ligne(d - 1).empty();
    size_t pos = 0;
    int montre = 0;
    int16_t ecrite = d;
    int16_t ligneecrite = static_cast<int16_t>(d - 1);
    while (pos < n && ecrite <= derniere) {
        if (suite)
            while (pos < n && t[pos] == ' ')
                ++pos;
        if (pos >= n)
            break;
        size_t fin = finligne(t, pos);
        if (fin <= pos)
            fin = pos + 1;
        std::string_view piece(t.data() + pos, fin - pos);
        Texte l, ml;
        bool paragraphe = static_cast<unsigned char>(piece.back()) == marqueparagraphe;
        if (paragraphe) {
            if (droitenettoye(piece.substr(0, piece.size() - 1)).empty()) {
                l = Texte(1, static_cast<char>(marqueparagraphe));
                ml = " ";
            } else {
                l = Texte(piece);
                ml = m.substr(pos, piece.size());
            }
        } else {
            // A piece without a mark always ends with exactly one break space.
            l = droitenettoye(piece) + " ";
            ml = milieu(m, static_cast<int>(pos) + 1, static_cast<int>(l.size()));
        }
        ml.resize(l.size(), ' ');
        pos = fin;
        // Progress is reported only for texts over 10000 bytes: 1 first, then each multiple of 10
        // once. For example, n=20000 and pos=200 give 1.
        if (progression && n > 10000) {
            int p = static_cast<int>(std::lround(100.0 - static_cast<double>(n - pos) / n * 100.0));
            if (p > montre && (p == 1 || p % 10 == 0)) {
                montre = p;
                progression(p);
            }
        }
        if (insertion)
            insererligne(ecrite);
        lignes[ecrite] = std::move(l);
        marqueslignes[ecrite] = std::move(ml);
        ligneecrite = ecrite;
        suite = !paragraphe;
        ++ecrite;
    }
    // At least 1, even when nothing was written.
    d = std::max<int16_t>(1, ligneecrite);
    chercherderniereligne();
}

void TexteFeuille::definirparagraphes(const std::vector<Texte>& paragraphes,
                                      const std::vector<Texte>& marques)
{
    vider();
    Texte texte, m;
    for (size_t i = 0; i < paragraphes.size(); ++i) {
        Texte p = paragraphes[i];
        Texte mp = i < marques.size() ? marques[i] : Texte();
        mp.resize(p.size(), ' ');
        texte += p;
        texte += "\r\n";
        m += mp;
        m += "  ";
    }
    // An empty list of paragraphs leaves the sheet empty.
    if (texte.empty())
        return;
    int16_t d = 1;
    // The text already ends with its paragraph end: wrap it without the
    // extra empty paragraph that opened files get.
    texte.resize(texte.size() - 2);
    m.resize(m.size() - 2);
    partition(d, texte, m, false);
}

void TexteFeuille::lireparagraphes(std::vector<Texte>& paragraphes, std::vector<Texte>& marques) const
{
    paragraphes.clear();
    marques.clear();
    Texte p, mp;
    bool encours = false;
    for (int n = 1; n <= nombrelignes; ++n) {
        const Texte& l = lignes[n];
        if (l.empty()) {
            // An empty line ends the text unless more text follows it.
            if (n < nombrelignes && !lignes[n + 1].empty())
                continue;
            break;
        }
        Texte ml = marqueslignes[n];
        ml.resize(l.size(), ' ');
        size_t fin = positionparagraphe(l);
        if (fin == Texte::npos) {
            p += l;
            mp += ml;
            encours = true;
        } else {
            // The paragraph mark, and anything after it on the line, is left out.
            p += l.substr(0, fin);
            mp += ml.substr(0, fin);
            paragraphes.push_back(std::move(p));
            marques.push_back(std::move(mp));
            p.clear();
            mp.clear();
            encours = false;
        }
    }
    // An unfinished last paragraph is kept, without its trailing blanks.
    if (encours) {
        size_t k = p.size();
        while (k > 0 && p[k - 1] == ' ')
            --k;
        p.resize(k);
        mp.resize(k);
        paragraphes.push_back(std::move(p));
        marques.push_back(std::move(mp));
    }
}

void TexteFeuille::rewrappertout()
{
    Texte texte, m;
    // Only lines up to nombrelignes - 5 are read, the same limit that decouper gets below.
    for (int n = 1; n <= nombrelignes - 5; ++n) {
        const Texte& l = lignes[n];
        if (l.empty()) {
            if (n < nombrelignes && !lignes[n + 1].empty())
                continue;
            break;
        }
        Texte ml = marqueslignes[n];
        ml.resize(l.size(), ' ');
        // A line after one with no paragraph mark continues a paragraph, and its leading blanks
        // go.
        bool suite = n > 1 && !lignes[n - 1].empty() && positionparagraphe(lignes[n - 1]) == Texte::npos;
        size_t p = positionparagraphe(l);
        Texte piece = p != Texte::npos ? l.substr(0, p + 1) : droitenettoye(l);
        Texte mpiece = ml.substr(0, std::min(ml.size(), piece.size()));
        if (suite) {
            size_t k = 0;
            while (k < piece.size() && piece[k] == ' ')
                ++k;
            piece.erase(0, k);
            mpiece.erase(0, std::min(k, mpiece.size()));
        }
        // The break space is added back after the leading blanks are removed.
        if (p == Texte::npos && finitparespace(l))
            piece += ' ';
        mpiece.resize(piece.size(), ' ');
        texte += piece;
        m += mpiece;
    }
    for (int n = 1; n <= nombrelignes; ++n) {
        lignes[n].clear();
        marqueslignes[n].clear();
    }
    premiereligne = 1;
    lignecourante = 1;
    if (texte.empty()) {
        derniereligne = 1;
        return;
    }
    // The whole text ends with a paragraph mark: a final space becomes the
    // mark, otherwise the mark is added.
    if (static_cast<unsigned char>(texte.back()) != marqueparagraphe) {
        if (texte.back() == ' ') {
            texte.back() = static_cast<char>(marqueparagraphe);
        } else {
            texte += static_cast<char>(marqueparagraphe);
            m += ' ';
        }
    }
    m.resize(texte.size(), ' ');
    // At most nombrelignes - 5 pieces are written back, and any rest of the text is not stored.
    std::vector<Morceau> morceaux = decouper(texte, m, false, nombrelignes - 5);
    for (size_t k = 0; k < morceaux.size(); ++k) {
        lignes[k + 1] = std::move(morceaux[k].texte);
        marqueslignes[k + 1] = std::move(morceaux[k].marques);
    }
    // Reset first, because chercherderniereligne keeps the old value when no line is filled.
    derniereligne = 1;
    chercherderniereligne();
}

// Word characters: the apostrophe, ASCII letters, every byte from 192 up, and the bytes listed
// below.
bool caracteremot(unsigned char c)
{
    if (c == '\'' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 192)
        return true;
    switch (c) {
    case 0x8A: case 0x9A: case 0x8C: case 0x9C: case 0x8E: case 0x9E: case 0x9F: case 0x83:
    case 0x80: case 0x82: case 0x84: case 0x85: case 0x86: case 0x87: case 0x88: case 0x89:
    case 0x8B: case 0x91: case 0x92: case 0x93: case 0x94: case 0x95: case 0x96: case 0x97:
    case 0x98: case 0x99: case 0x9B:
        return true;
    default:
        return false;
    }
}

} // namespace tavlin
