// Cutting, copying and pasting on the writing sheet's text model.
#include "sheet/pressepapiers.h"

#include "sheet/fichierstexte.h"

#include <algorithm>

namespace tavlin {

namespace {

constexpr char paragraphe = static_cast<char>(marqueparagraphe);

bool aparagraphe(const Texte& l) { return l.find(paragraphe) != Texte::npos; }

// The last line among 1700 down to 1 that is not "", 0 when none.
int dernierenonvide(const TexteFeuille& t)
{
    for (int n = nombrelignes; n >= 1; --n)
        if (!t.ligne(n).empty())
            return n;
    return 0;
}

// The characters that wrapping never moves nor changes: everything but
// blanks, line ends and paragraph marks. Their number before and after a
// wrap tells whether anything was left out.
size_t porteurs(std::string_view s)
{
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) {
        return c != ' ' && c != '\r' && c != '\n' && c != paragraphe;
    }));
}

size_t porteurs(const TexteFeuille& t, int premiere, int derniere)
{
    size_t n = 0;
    for (int i = std::max(1, premiere); i <= derniere && i <= nombrelignes; ++i)
        n += porteurs(t.ligne(i));
    return n;
}

// The caret's box after a cut or a paste: up past the empty boxes (not above
// box 1); the current line follows it.
std::int16_t placercaret(TexteFeuille& t, int boite)
{
    boite = std::clamp(boite, 1, t.lignesparpage + 1);
    while (boite > 1 && t.ligne(t.premiereligne + boite - 1).empty())
        --boite;
    t.lignecourante = static_cast<std::int16_t>(t.premiereligne + boite - 1);
    return static_cast<std::int16_t>(boite);
}

} // namespace

std::pair<int, int> paragraphecourant(const TexteFeuille& t)
{
    const int courante = std::clamp<int>(t.lignecourante, 1, nombrelignes);
    int c = 1;
    for (int k = courante - 1; k >= 1; --k)
        if (aparagraphe(t.ligne(k))) {
            c = k + 1;
            break;
        }
    int n = nombrelignes;
    for (int k = courante; k <= nombrelignes; ++k) {
        if (t.ligne(k).empty()) {
            n = k - 1;
            break;
        }
        if (aparagraphe(t.ligne(k))) {
            n = k;
            break;
        }
    }
    return {c, n};
}

Prise prendretexte(TexteFeuille& t, ArticleEdition article, std::int16_t boite)
{
    Prise r;
    r.boite = boite;
    const bool tout = article == ArticleEdition::coupertout || article == ArticleEdition::copiertout;
    int c = 1;
    int n = 0;
    if (tout) {
        n = dernierenonvide(t);
        if (n < 2)
            return r; // a single line is neither copied nor cut as a whole
    } else {
        std::tie(c, n) = paragraphecourant(t);
        if (n < c)
            return r;
    }
    for (int k = c; k <= n; ++k) {
        Texte piece = droitesansblancs(t.ligne(k));
        Texte marques = t.marques(k);
        // A continuation line loses its leading blanks, and its marks as many
        // characters at the front.
        const Texte& avant = t.ligne(k - 1);
        if (k > 1 && !avant.empty() && !aparagraphe(avant)) {
            const size_t debut = std::min(piece.find_first_not_of(' '), piece.size());
            piece.erase(0, debut);
            marques.erase(0, std::min(debut, marques.size()));
        }
        const size_t p = piece.find(paragraphe);
        if (p != Texte::npos) {
            piece.resize(p);
            piece += "\r\n";
        } else {
            piece += ' ';
        }
        marques.resize(piece.size(), ' ');
        r.copie.texte += piece;
        r.copie.marques += marques;
    }
    r.prise = true;
    if (article == ArticleEdition::copierparagraphe || article == ArticleEdition::copiertout)
        return r;

    r.coupe = true;
    if (article == ArticleEdition::coupertout) {
        t.vider();
        r.boite = 1;
        return r;
    }
    // The paragraph's k lines go: the lines below move up by k.
    const int k = n - c + 1;
    for (int i = c; i <= nombrelignes; ++i) {
        const int source = i + k;
        t.lignes[static_cast<size_t>(i)] = source <= nombrelignes ? t.lignes[static_cast<size_t>(source)] : Texte();
        t.marqueslignes[static_cast<size_t>(i)] =
            source <= nombrelignes ? t.marqueslignes[static_cast<size_t>(source)] : Texte();
    }
    if (t.ligne(t.lignecourante).empty()) {
        // The last paragraph went: the caret goes to the last line left.
        t.lignecourante = static_cast<std::int16_t>(std::max(1, dernierenonvide(t)));
        t.derniereligne = t.lignecourante;
        t.premiereligne = static_cast<std::int16_t>(std::max(1, t.lignecourante - t.lignesparpage));
        r.boite = static_cast<std::int16_t>(t.lignesparpage + 1);
    }
    r.boite = placercaret(t, r.boite);
    return r;
}

ACopier textepourcoller(std::string_view utf8, const TexteCopie& dernierecopie)
{
    ACopier r;
    if (!dernierecopie.texte.empty() && dernierecopie.marques.size() == dernierecopie.texte.size()
        && versutf8(dernierecopie.texte) == utf8) {
        r.copie = dernierecopie;
        r.averifier = false;
        return r;
    }
    const TexteImporte importe = decoderimport(utf8);
    r.copie.texte = importe.texte;
    r.copie.marques = Texte(importe.texte.size(), ' ');
    r.remplaces = importe.remplaces;
    return r;
}

Collage coller(TexteFeuille& t, TexteCopie copie, std::int16_t boite, const std::function<void(int)>& progression)
{
    Collage r;
    r.boite = boite;
    if (porteurs(copie.texte) == 0 && copie.texte.find('\n') == Texte::npos)
        return r; // nothing to paste
    // Every paste ends with its paragraph's end, so that an empty paragraph
    // follows it (a copied last paragraph that had no mark yet included).
    if (copie.texte.size() < 2 || copie.texte.compare(copie.texte.size() - 2, 2, "\r\n") != 0) {
        const size_t fin = copie.texte.find_last_not_of(' ');
        copie.texte.resize(fin == Texte::npos ? 0 : fin + 1);
        copie.texte += "\r\n";
    }
    copie.marques.resize(copie.texte.size(), ' ');
    const size_t colles = porteurs(copie.texte);

    const int d = paragraphecourant(t).first;
    const std::vector<Texte> avantlignes = t.lignes;
    const std::vector<Texte> avantmarques = t.marqueslignes;
    const size_t avant = porteurs(t, 1, nombrelignes);
    std::int16_t fin = static_cast<std::int16_t>(d);
    t.partition(fin, std::move(copie.texte), std::move(copie.marques), true, progression);
    // What was on the sheet must all still be within the lines it shows.
    const size_t garde = porteurs(t, 1, d - 1) + porteurs(t, fin + 1, lignemaximale);
    if (garde < avant) {
        t.lignes = avantlignes;
        t.marqueslignes = avantmarques;
        t.chercherderniereligne();
        r.troplong = true;
        return r;
    }
    r.colle = true;
    r.tronque = porteurs(t, d, fin) < colles;
    r.lignedebut = static_cast<std::int16_t>(d);
    r.lignefin = fin;
    t.chercherderniereligne();
    r.boite = placercaret(t, boite);
    return r;
}

} // namespace tavlin
