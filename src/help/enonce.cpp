/*
 * Turns a rule's 140-character record into what the help panel draws. It cuts the record into four
 * lines, puts the pupil's words in place of the digit marks, then splits each line into coloured
 * runs. It also works out where the panel stands and lays out the table of grammar levels.
 */
#include "help/enonce.h"

#include <algorithm>

namespace tavlin {

std::array<Texte, 4> lignesenonce(std::string_view enonceregle)
{
    std::array<Texte, 4> lignes;
    for (int k = 0; k < 4; ++k) {
        Texte l = milieu(enonceregle, 35 * k + 1, 35);
        // Only trailing blanks are removed; leading blanks keep the statement's indentation.
        while (!l.empty() && l.back() == ' ')
            l.pop_back();
        lignes[static_cast<size_t>(k)] = std::move(l);
    }
    return lignes;
}

Texte placermots(std::string_view ligne, std::string_view avant, std::string_view faute, std::string_view apres)
{
    // `origine` marks which characters were written in the statement, so
    // that a digit inside a pupil's word is never replaced.
    Texte texte(ligne);
    std::string origine(texte.size(), 1);
    const std::pair<char, std::string_view> remplacements[] = {{'6', apres}, {'5', faute}, {'4', avant}};
    // The digits are handled in the order 6, 5, 4. Each inserted word is marked 0 in origine, so a
    // digit inside a word already put in is skipped by the later passes.
    for (const auto& [chiffre, mot] : remplacements) {
        size_t p = 0;
        while (p < texte.size()) {
            if (texte[p] != chiffre || !origine[p]) {
                ++p;
                continue;
            }
            // Only 40 characters after the digit are kept, so a longer tail of the line is
            // dropped. With "le 5 est" and faute "chat", the result is "le chat est", and p then
            // skips past "chat".
            Texte suite = texte.substr(p + 1, 40);
            std::string suiteorigine = origine.substr(p + 1, 40);
            texte = texte.substr(0, p) + Texte(mot) + suite;
            origine = origine.substr(0, p) + std::string(mot.size(), 0) + suiteorigine;
            p += mot.size();
        }
    }
    return texte;
}

std::array<LigneEnonce, 4> composerenonce(std::string_view enonceregle, int numeroregle, std::string_view avant,
                                           std::string_view faute, std::string_view apres)
{
    const bool telquel = numeroregle == enoncetextecomplet || numeroregle == enoncephraselongue;
    auto lignes = lignesenonce(enonceregle);
    std::array<LigneEnonce, 4> resultat;
    // rouge is declared outside the line loop, so a colour set on one line carries on into the
    // next.
    bool rouge = false;
    for (size_t k = 0; k < 4; ++k) {
        Texte ligne = telquel ? lignes[k] : placermots(lignes[k], avant, faute, apres);
        LigneEnonce& sortie = resultat[k];
        auto ajouter = [&](char c) {
            // A new run starts only when the colour changes, so consecutive characters of one
            // colour build a single run.
            if (sortie.empty() || sortie.back().rouge != rouge)
                sortie.push_back({Texte(), rouge});
            sortie.back().texte += c;
        };
        for (char c : ligne) {
            if (!telquel && c >= '0' && c <= '4') {
                if (c == '0' || c == '2')
                    rouge = true;
                else if (c == '1')
                    rouge = false;
                ajouter(' ');
            } else {
                ajouter(c);
            }
        }
    }
    return resultat;
}

int hautenonce(int lignecourante, int premiereligne, int lignesparpage, int numeroregle)
{
    if (numeroregle == enoncesansbouton)
        return 10;
    int r = lignecourante - premiereligne - 1;
    int parpage = std::max(1, lignesparpage);
    return (r * 2) / parpage < 1 ? 4500 : 0;
}

std::vector<LigneNiveau> tableniveaux()
{
    std::vector<LigneNiveau> table;
    for (int n = 1; n <= 18; ++n) {
        int k = n - 1;
        LigneNiveau l;
        l.niveau = n;
        // Levels 1 to 10 fill the first column and 11 to 18 the second. Level 11 has k = 10, so x
        // = 3600 and y = 450.
        l.x = (k / 10) * 3500 + 100;
        l.y = (k % 10) * 250 + 450;
        l.numero = (n < 10 ? "  " : "") + std::to_string(n) + ") ";
        // Each year takes two levels: level 1 is " 6 ans", level 2 " 6 ans et demi", and level 18
        // " 14 ans et demi".
        l.age = " " + std::to_string(k / 2 + 6) + " ans" + (k % 2 ? " et demi" : "");
        table.push_back(std::move(l));
    }
    return table;
}

} // namespace tavlin
