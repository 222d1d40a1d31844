// A help click on the sheet: which mark lies under the mouse, and the words
// before and after the clicked word (the help sets them into the rule's
// statement).
#include "sheet/texte_feuille.h"

#include <cmath>

namespace tavlin {

namespace {

// Reads words backwards from column `depuis` (1-based) of `l`: word characters
// are gathered; the first other character stops the reading once something
// other than "" or "'" was gathered, and is skipped before.
Texte lireavant(const Texte& l, int depuis, bool& arrete)
{
    Texte mot;
    arrete = false;
    for (int k = depuis; k >= 1; --k) {
        unsigned char c = caractere(l, k);
        if (c == marqueparagraphe) {
            arrete = true;
            break;
        }
        if (caracteremot(c)) {
            mot.insert(mot.begin(), static_cast<char>(c));
        } else if (!mot.empty() && mot != "'") {
            arrete = true;
            break;
        }
    }
    if (!mot.empty() && mot != "'")
        arrete = true;
    return mot;
}

Texte lireapres(const Texte& l, int depuis, bool& arrete)
{
    Texte mot;
    arrete = false;
    for (int k = depuis; k <= static_cast<int>(l.size()); ++k) {
        unsigned char c = caractere(l, k);
        if (c == marqueparagraphe) {
            arrete = true;
            break;
        }
        if (caracteremot(c)) {
            mot += static_cast<char>(c);
        } else if (!mot.empty() && mot != "'") {
            arrete = true;
            break;
        }
    }
    if (!mot.empty() && mot != "'")
        arrete = true;
    return mot;
}

} // namespace

int16_t TexteFeuille::colonnesous(int n, double x) const
{
    const Texte& l = ligne(n);
    for (int k = 1; k <= static_cast<int>(l.size()); ++k)
        if (mesurer(std::string_view(l).substr(0, k)) >= x)
            return static_cast<int16_t>(k - 1);
    return static_cast<int16_t>(std::max(0, static_cast<int>(l.size()) - 1));
}

ClicAide TexteFeuille::cliqueraide(int n, double x, bool boutondroit, const Correcteur& correcteur,
                                   int niveau) const
{
    ClicAide r;
    r.ligne = static_cast<int16_t>(n);
    r.positionretour = colonnesous(n, x);
    const Texte& l = ligne(n);
    const Texte& m = marques(n);
    int s = 1;
    while (s <= static_cast<int>(m.size())) {
        const Marque marque = liremarque(m, s);
        if (marque.sorte != Marque::orthographe && marque.sorte != Marque::regle) {
            ++s;
            continue;
        }
        const int longueur = marque.longueur;
        const int regle = marque.sorte == Marque::regle ? marque.valeur : 0;
        if (!correcteur.marquevisible(marque, niveau)) {
            s += std::max(1, longueur);
            continue;
        }
        double avant = std::round(mesurer(std::string_view(l).substr(0, std::min<size_t>(l.size(), s - 1))));
        double x2 = std::round(mesurer(milieu(l, s, longueur))) + avant;
        if (longueur > 0 && x >= avant && x <= x2) {
            r.colonne = static_cast<int16_t>(s);
            r.longueur = static_cast<int16_t>(longueur);
            r.mot = milieu(l, s, longueur);
            r.numeroregle = static_cast<int16_t>(regle);
            r.modemessages = regle > 0 ? 10 : 8;
            // The word before: on this line, else at the end of the line above.
            bool arrete = false;
            if (s >= 3)
                r.motavant = lireavant(l, s - 1, arrete);
            if ((r.motavant.empty() && !arrete) || s < 3) {
                if (n > 1) {
                    bool a2 = false;
                    r.motavant = lireavant(ligne(n - 1), static_cast<int>(ligne(n - 1).size()), a2);
                }
            }
            // The word after: on this line, else at the start of the next one.
            r.motapres = lireapres(l, s + longueur, arrete);
            if (r.motapres.empty() && !arrete && !ligne(n + 1).empty()) {
                bool a2 = false;
                r.motapres = lireapres(ligne(n + 1), 1, a2);
            }
            return r;
        }
        s += std::max(1, longueur);
    }
    r.modemessages = boutondroit ? 9 : 0;
    return r;
}

DemandeAide demandeaide(const TexteFeuille& texte, const ClicAide& clic, std::int16_t numeroregle,
                        std::int16_t xclic)
{
    DemandeAide d;
    d.numeroregle = numeroregle;
    d.xclic = xclic;
    d.motavant = clic.motavant;
    d.mot = clic.mot;
    d.motapres = clic.motapres;
    d.lignecourante = texte.lignecourante;
    d.premiereligne = texte.premiereligne;
    d.lignesparpage = texte.lignesparpage;
    d.ligne = clic.ligne;
    d.colonne = clic.colonne;
    d.longueur = clic.longueur;
    return d;
}

} // namespace tavlin
