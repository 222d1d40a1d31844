// Pages, printed lines and pictures on paper, and the word count.
#include "sheet/impression.h"

#include <algorithm>
#include <cmath>

#include "sheet/dessins.h"

namespace tavlin {

namespace {

constexpr char paragraphe = static_cast<char>(marqueparagraphe);

// A page box's number: its digits (anything else is not typed there), 0 when
// there are none; three digits at most.
int numerodepage(std::string_view s)
{
    int n = 0;
    int chiffres = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            continue;
        if (++chiffres > 3)
            break;
        n = n * 10 + (c - '0');
    }
    return n;
}

bool separateur(char c) { return separateurs.find(c) != Texte::npos; }

} // namespace

ChoixImpression choiximpression(bool tout, std::string_view premiere, std::string_view derniere)
{
    ChoixImpression c;
    c.tout = tout;
    int debut = std::max(1, numerodepage(premiere));
    int fin = numerodepage(derniere);
    if (fin < debut)
        std::swap(debut, fin);
    c.pagedebut = static_cast<std::int16_t>(debut);
    c.pagefin = static_cast<std::int16_t>(fin);
    return c;
}

std::vector<PageImprimee> pagesaimprimer(const std::vector<Texte>& lignes, const ChoixImpression& choix,
                                         int lignesparfeuille)
{
    std::vector<PageImprimee> pages;
    if (lignesparfeuille < 1)
        return pages;
    const int total = std::min<int>(nombrelignes, static_cast<int>(lignes.size()) - 1);
    int n = 0;
    for (int i = total; i >= 1; --i) {
        const Texte net = sansblancs(lignes[static_cast<size_t>(i)]);
        if (!net.empty() && net != Texte(1, paragraphe)) {
            n = i;
            break;
        }
    }
    if (n == 0)
        return pages;
    int a = 1;
    if (!choix.tout) {
        a = (choix.pagedebut - 1) * lignesparfeuille + 1;
        if (a < 1 || a > n)
            return pages; // the first line asked for is outside the text
        n = std::min(n, choix.pagefin * lignesparfeuille);
    }
    for (; a <= n; a += lignesparfeuille) {
        PageImprimee p;
        p.premiereligne = a;
        p.numero = (a - 1) / lignesparfeuille + 1;
        p.numerovisible = p.numero >= 2;
        p.nombrelignes = std::max(0, std::min(lignesparfeuille, nombrelignes - a));
        pages.push_back(p);
    }
    return pages;
}

Texte ligneimprimee(const Texte& ligne)
{
    Texte l = ligne;
    if (!l.empty() && l.back() == paragraphe)
        l.pop_back();
    return l;
}

std::vector<ImageImprimee> imagesimprimees(const Texte& ligne, const Texte& marques, const FonctionLargeur& largeur)
{
    // The same walk as on the sheet, with paper's spacing (more than 999
    // twips) and no limit per line.
    std::vector<ImageImprimee> images;
    const FonctionLargeur mesure = largeur ? largeur : FonctionLargeur([](std::string_view) { return 0.0; });
    for (const DessinPlace& d : placerdessins(ligne, marques, mesure, std::nextafter(999.0, 1000.0), 0))
        images.push_back({static_cast<int>(std::lround(d.x + xtexteimprime - 50)), d.image});
    return images;
}

int compterlesmots(const std::vector<Texte>& lignes)
{
    int c = 0;
    const int total = std::min<int>(lignemaximale, static_cast<int>(lignes.size()) - 1);
    for (int n = 1; n <= total; ++n) {
        Texte l = sansblancs(lignes[static_cast<size_t>(n)]);
        if (l.empty())
            break;
        l += ' ';
        for (size_t i = 0; i < l.size();) {
            if (!separateur(l[i])) {
                ++i;
                continue;
            }
            // The run of separators, and the character after it, are passed over.
            while (i < l.size() && separateur(l[i]))
                ++i;
            ++i;
            ++c;
        }
    }
    return c;
}

Texte textenombremots(int nombre)
{
    Texte chiffres = std::to_string(nombre);
    if (nombre > 9999)
        chiffres.insert(chiffres.size() - 3, 1, ' ');
    return " " + chiffres + " mots";
}

} // namespace tavlin
