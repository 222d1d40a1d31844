/*
 * Converts the rule editors' data to and from their file forms. A statement record is four
 * fixed-width lines joined with no separator. Each rule's age is one letter, with two letters per
 * year from 6. ecrireenonce reads the whole statements file, patches one record in memory and
 * writes it all back. ecrireages writes the letters that composerages builds.
 */
#include "editors/regles.h"

#include <string>

#include "checker/lexique.h"
#include "commun/fichiers.h"

namespace tavlin {

Texte composerenregistrement(const std::array<Texte, 4>& lignes)
{
    Texte enregistrement;
    for (const Texte& ligne : lignes) {
        Texte l = droitesansblancs(ligne);
        // resize pads a short line with blanks and cuts a long one, so every line takes exactly
        // longueurligneenonce characters and the record keeps a fixed length.
        l.resize(longueurligneenonce, ' ');
        enregistrement += l;
    }
    return enregistrement;
}

std::array<Texte, 4> decouperenregistrement(std::string_view enregistrement)
{
    std::array<Texte, 4> lignes;
    for (int i = 0; i < 4; ++i)
        lignes[static_cast<size_t>(i)] =
            droitesansblancs(milieu(enregistrement, longueurligneenonce * i + 1, longueurligneenonce));
    return lignes;
}

bool ecrireenonce(const Texte& fichier, int numeroregle, std::string_view enregistrement)
{
    if (numeroregle <= 0 || enregistrement.size() != static_cast<size_t>(longueurenonce))
        return false;
    std::string contenu;
    if (!lirefichier(fichier, contenu))
        return false;
    // Records are stored back to back, so rule 3 starts at 2 × longueurenonce.
    const size_t debut = static_cast<size_t>(numeroregle - 1) * longueurenonce;
    if (contenu.size() < debut + longueurenonce)
        contenu.resize(debut + longueurenonce, ' ');
    contenu.replace(debut, longueurenonce, enregistrement);
    return ecrirefichier(fichier, contenu);
}

Texte textage(unsigned char lettre)
{
    if (lettre < 'A' || lettre > 'R')
        return {};
    // 'A' gives c = 2, so "6" with no '+'. 'B' gives c = 3, so 3 / 2 + 5 = 6 and the odd c adds
    // '+', giving "6+".
    const int c = lettre - 63;
    Texte t = std::to_string(c / 2 + 5);
    if (c % 2 == 1)
        t += '+';
    return t;
}

std::optional<unsigned char> lettreage(std::string_view age)
{
    const Texte t = sansblancs(age);
    size_t n = 0;
    int valeur = 0;
    // Reading stops once the value reaches 100, which keeps a long run of digits from overflowing.
    while (n < t.size() && t[n] >= '0' && t[n] <= '9' && valeur < 100)
        valeur = valeur * 10 + (t[n++] - '0');
    if (n == 0 || valeur < 6 || valeur > 14)
        return std::nullopt;
    // 7 gives 7 × 2 + 53 = 68, which is 'D', and "7+" gives 'E'. The '+' test looks at the last
    // character of the whole trimmed text, not only the character after the digits.
    return static_cast<unsigned char>(valeur * 2 + 53 + (t.back() == '+' ? 1 : 0));
}

Texte composerages(const std::vector<std::pair<int, unsigned char>>& ages)
{
    Texte lettres(nombreregles, 'A');
    for (const auto& [regle, lettre] : ages)
        if (regle >= 1 && regle <= nombreregles)
            lettres[static_cast<size_t>(regle - 1)] = static_cast<char>(lettre);
    return lettres;
}

bool ecrireages(const Texte& fichier, std::string_view ages)
{
    return ecrirefichier(fichier, Texte(ages) + "\r\n");
}

} // namespace tavlin
