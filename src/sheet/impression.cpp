// Pages, printed lines and pictures on paper, and the word count.
#include "sheet/impression.h"

#include <algorithm>
#include <cmath>

namespace tavlin {

namespace {

constexpr char paragraphe = static_cast<char>(marqueparagraphe);
constexpr int nombreimages = 1164; // pictures of the banks: 0 to 1163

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
    std::vector<ImageImprimee> images;
    bool premiere = true;
    int derniere = 0;
    const int taille = static_cast<int>(marques.size());
    for (int s = 1; s <= taille;) {
        const Marque m = liremarque(marques, s);
        if (m.sorte != Marque::image) {
            ++s;
            continue;
        }
        const double avant = largeur ? largeur(std::string_view(ligne).substr(0, std::min<size_t>(s - 1, ligne.size()))) : 0;
        const int t = static_cast<int>(std::lround(avant + xtexteimprime - 50));
        if (premiere || t - derniere > 999) {
            if (m.valeur >= 0 && m.valeur < nombreimages)
                images.push_back({t, m.valeur});
            derniere = t;
            premiere = false;
        }
        s += 2;
    }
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
