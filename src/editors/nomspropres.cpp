/*
 * Reads, filters, sorts and writes the two proper-name lists of a names file. lirelistespropres
 * splits the file into its first two lines. caracterepropre decides, key by key, what may be typed
 * in a list. rangerlistepropres turns a typed list into its saved form, sorting with clepropre as
 * the key, and ecrirelistespropres writes both lists back as two CR LF lines.
 */
#include "editors/nomspropres.h"

#include <algorithm>
#include <string>
#include <vector>

#include "commun/fichiers.h"

namespace tavlin {

namespace {

constexpr std::string_view lettresaccentuees = "\xE0\xE2\xE4\xE9\xE8\xEA\xEB\xEE\xEF\xF4\xF6\xF9\xFB\xFC\xE7"; // àâäéèêëîïôöùûüç
// Accented capitals sorted with their plain letter.
constexpr std::string_view capitalesaccentuees = "\xC9\xCA\xC8\xC0\xC2\xCE\xD4\xDB\xD9\xC7"; // ÉÊÈÀÂÎÔÛÙÇ
// Matches capitalesaccentuees position by position: the byte at index i of one stands for the
// letter at index i of the other.
constexpr std::string_view capitalessimples = "EEEAAIOUUC";

Texte clepropre(const Texte& nom)
{
    Texte cle = nom;
    if (!cle.empty()) {
        // Only the first byte is folded, so names that differ only by that accent sort together
        // and the sort then breaks the tie on the full names.
        const std::size_t i = capitalesaccentuees.find(cle[0]);
        if (i != std::string_view::npos)
            cle[0] = capitalessimples[i];
    }
    return cle;
}

} // namespace

std::array<Texte, 2> lirelistespropres(const Texte& chemin)
{
    std::array<Texte, 2> listes;
    std::string contenu;
    // When lirefichier fails (its limit here is 1u << 20 = 1,048,576 bytes), both lists stay
    // empty; a file with a single line leaves the second list empty.
    if (!lirefichier(chemin, contenu, 1u << 20))
        return listes;
    std::size_t debut = 0;
    for (Texte& liste : listes) {
        if (debut >= contenu.size())
            break;
        std::size_t fin = contenu.find('\n', debut);
        if (fin == std::string::npos)
            fin = contenu.size();
        liste = contenu.substr(debut, fin - debut);
        if (!liste.empty() && liste.back() == '\r')
            liste.pop_back();
        if (liste.size() > maxlignepropres)
            liste.resize(maxlignepropres);
        debut = fin + 1;
    }
    return listes;
}

std::optional<unsigned char> caracterepropre(unsigned char tape, unsigned char avant)
{
    // A name starts at the beginning of the list or after a space or hyphen; a space there is
    // refused, so no two spaces follow each other, and a letter there becomes a capital.
    const bool debutnom = avant == 0 || avant == ' ' || avant == '-';
    if (tape == ' ') {
        if (debutnom)
            return std::nullopt;
        return tape;
    }
    // The key is lowered first, so a capital typed inside a name is accepted in lower case: 'M'
    // after 'a' gives 'm'.
    const unsigned char c = minuscule(tape);
    const bool accepte = (c >= 'a' && c <= 'z') || c == '-' || lettresaccentuees.find(static_cast<char>(c)) != std::string_view::npos;
    if (!accepte)
        return std::nullopt;
    return debutnom ? majuscule(c) : c;
}

Texte rangerlistepropres(std::string_view liste, bool& trop)
{
    trop = false;
    std::vector<Texte> noms;
    std::size_t i = 0;
    while (i < liste.size()) {
        // Spaces and hyphens both end a name, so "Ab-Cd" is stored as the two names "Ab" and "Cd".
        std::size_t fin = liste.find_first_of(" -", i);
        if (fin == std::string_view::npos)
            fin = liste.size();
        Texte nom = sansblancs(liste.substr(i, fin - i));
        if (!nom.empty()) {
            // The count is checked before each name is added, so the 1000th name is accepted and a
            // 1001st makes the whole list fail.
            if (static_cast<int>(noms.size()) >= maxnomspropres) {
                trop = true;
                return {};
            }
            noms.push_back(std::move(nom));
        }
        i = fin + 1;
    }
    std::stable_sort(noms.begin(), noms.end(), [](const Texte& a, const Texte& b) {
        const Texte ca = clepropre(a), cb = clepropre(b);
        return ca != cb ? ca < cb : a < b;
    });
    Texte resultat;
    for (std::size_t n = 0; n < noms.size(); ++n) {
        // After the sort, equal names are adjacent, so comparing each name with the next keeps one
        // copy.
        if (n + 1 < noms.size() && noms[n] == noms[n + 1])
            continue;
        resultat += noms[n];
        resultat += ' ';
    }
    return resultat;
}

bool ecrirelistespropres(const Texte& chemin, const std::array<Texte, 2>& listes)
{
    return ecrirefichier(chemin, listes[0] + "\r\n" + listes[1] + "\r\n");
}

} // namespace tavlin
