/*
 * Shared helpers for the builder: whole-file binary input and output, cutting text into lines and
 * fields, Windows-1252 conversion through the common text code, and the bytes a held stem may use.
 */
#include "construction.h"

#include <fstream>

#include "commun/texte.h"

namespace tavlin::construction {

std::string lire(const std::filesystem::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

bool ecrire(const std::filesystem::path& chemin, const std::string& contenu)
{
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
    return static_cast<bool>(f);
}

std::vector<std::string> lignesde(const std::string& texte)
{
    std::vector<std::string> lignes;
    std::string courant;
    for (char c : texte) {
        if (c == '\n') {
            // Only a CR right before LF is dropped: "a\r\nb" gives "a" and "b", while a lone CR
            // elsewhere stays.
            if (!courant.empty() && courant.back() == '\r')
                courant.pop_back();
            lignes.push_back(courant);
            courant.clear();
        } else {
            courant += c;
        }
    }
    // A final LF adds no empty line, and empty lines inside the text are kept.
    if (!courant.empty())
        lignes.push_back(courant);
    return lignes;
}

std::vector<std::string> champs(const std::string& ligne, char sep)
{
    std::vector<std::string> r;
    std::string courant;
    for (char c : ligne) {
        if (c == sep) {
            r.push_back(courant);
            courant.clear();
        } else {
            courant += c;
        }
    }
    // The last field is always pushed: "a\t\tb" gives three fields, and an empty line gives one
    // empty field.
    r.push_back(courant);
    return r;
}

std::string utf8(const std::string& w1252) { return versutf8(w1252); }

bool en1252(const std::string& s, std::string& sortie)
{
    int pertes = 0;
    // Characters that cannot be held become '?' and are counted; one loss makes the result false.
    sortie = normaliserentree(s, '?', &pertes);
    return pertes == 0;
}

// donnee.dic maps stem byte 15 + i to the i-th of these 40 bytes, so their order is part of the
// file format.
const std::string alphabetlettres = std::string("abcdefghijklmnopqrstuvwxyz-'") +
                                    "\xE0\xE2\xE7\xE8\xE9\xEA\xEB\xEE\xEF\xF4\xFB\x9C";
const std::string lettrespaires = "\xF9";  // ù

bool lettreadmise(unsigned char c)
{
    return alphabetlettres.find(static_cast<char>(c)) != std::string::npos ||
           lettrespaires.find(static_cast<char>(c)) != std::string::npos;
}

} // namespace tavlin::construction
