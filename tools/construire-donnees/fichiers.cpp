/*
 * Turns the pair table, models, index, rule texts, short-word records and first names into the
 * bytes of every data file but mots.dic, then writes them into the output directory. Line-based
 * files end each line with CR LF, and donnee.dic keeps fixed line positions, so its stem-byte and
 * model-byte lines sit at known numbers.
 */
#include "fichiers.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "checker/lexique.h"

namespace tavlin::construction {

namespace {

// The accent cells of donnee.dic line 5: 13 lower-case letters, then their
// capitals. Lower case: letter code, plain letter code. Capitals: lower-case
// code minus 32, plain letter code.
std::string tableaccents()
{
    const unsigned char minuscules[13] = {0xE0, 0xE2, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEE, 0xEF, 0xF4, 0xF9, 0xFB, 0x9C};
    const unsigned char majuscules[13] = {0xC0, 0xC2, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCE, 0xCF, 0xD4, 0xD9, 0xDB, 0x8C};
    const char simples[13] = {'a', 'a', 'c', 'e', 'e', 'e', 'e', 'i', 'i', 'o', 'u', 'u', 'o'};
    std::string r;
    char cellule[16];
    for (int i = 0; i < 13; ++i) {
        // Each cell is seven bytes: the raw byte, then two three-digit decimal codes, so a plain
        // 'a' shows as "097".
        std::snprintf(cellule, sizeof cellule, "%c%03d%03d", minuscules[i], minuscules[i], simples[i]);
        r += cellule;
    }
    for (int i = 0; i < 13; ++i) {
        // The plain letter code also drops by 32 here: 'a' (97) gives 65.
        std::snprintf(cellule, sizeof cellule, "%c%03d%03d", majuscules[i], minuscules[i] - 32, simples[i] - 32);
        r += cellule;
    }
    return r;
}

// One line of propre.ecr: the names, each followed by a blank, sorted as the
// proper-name screen sorts them (first letter without accent), as many as
// 5,000 characters take.
std::string listeprenoms(const std::vector<std::string>& noms)
{
    auto cle = [](const std::string& n) {
        std::string k = n;
        const std::string avec = "\xC9\xCA\xC8\xC0\xC2\xCE\xD4\xDB\xD9\xC7", sans = "EEEAAIOUUC";
        // Only the first byte is mapped, so a name with an accented capital sorts among unaccented
        // ones, and the whole name then breaks ties.
        size_t p = avec.find(k[0]);
        if (p != std::string::npos)
            k[0] = sans[p];
        return k;
    };
    std::vector<std::string> tri = noms;
    std::sort(tri.begin(), tri.end(), [&](const std::string& a, const std::string& b) {
        return std::make_pair(cle(a), a) < std::make_pair(cle(b), b);
    });
    std::string ligne;
    for (const std::string& n : tri) {
        // The loop stops at the first name that does not fit, so later, shorter names are not
        // tried; a six-letter name costs seven bytes.
        if (ligne.size() + n.size() + 1 > 5000)
            break;
        ligne += n + " ";
    }
    return ligne;
}

} // namespace

std::string textedonnee(const std::vector<std::string>& paires, const std::vector<std::string>& modeles,
                        const std::string& index)
{
    std::string donnee;
    auto ligne = [&](const std::string& s) { donnee += s + "\r\n"; };
    std::string digr;
    for (const std::string& p : paires)
        digr += p + " ";
    // The pair table: three lines of whole cells (a pair and a blank).
    size_t parligne = (paires.size() + 2) / 3;
    // parligne rounds up: 100 pairs give lines of 34, 34 and 32 cells.
    for (int l = 0; l < 3; ++l) {
        size_t a = std::min(paires.size(), l * parligne), b = std::min(paires.size(), (l + 1) * parligne);
        ligne(digr.substr(a * 3, (b - a) * 3));
    }
    ligne(alphabetlettres);
    ligne(tableaccents());
    ligne("Tavlin: tables du lexique");
    for (int l = 7; l <= 10; ++l)
        ligne("");
    // Lines 11 to 251: what the stem bytes 15 to 255 stand for; lines 252 to
    // 279: the program's endings.
    for (int k = 11; k <= 279; ++k) {
        if (k <= 251) {
            int b = k + 4;
            ligne(b <= 54 ? (b - 15 < static_cast<int>(alphabetlettres.size()) ? std::string(1, alphabetlettres[b - 15]) : "")
                          : (b - 55 < static_cast<int>(paires.size()) ? paires[b - 55] : ""));
        } else {
            static const char* fins[] = {"aient", "\xE8rent", "ions", "ents", "onts", "aits", "iez", "ent", "ait", "ons",
                                         "ont",   "ion",     "ais",  "tes",  "ses",  "ts",   "as",  "ai",  "es",  "ez",
                                         "on",    "te",      "se",   "a",    "e",    "s",    "t",   "x"};
            ligne(fins[k - 252]);
        }
    }
    // Model byte n gets line n of this block, so modeles needs at least 256 entries; entry 0 is
    // never written.
    for (int n = 1; n <= 255; ++n)
        ligne(modeles[static_cast<size_t>(n)]);
    ligne("");
    ligne(index);
    ligne("");
    return donnee;
}

TextesRegles textesregles(const std::vector<Regle>& regles, Rapport& rapport, bool& correct)
{
    // The buffer starts as blanks, so short or missing statements stay blank-padded and the file
    // size is fixed.
    std::string messages(static_cast<size_t>(nombreregles) * longueurenonce, ' ');
    std::map<int, std::string> titres;
    for (const Regle& r : regles) {
        if (r.numero < 1 || r.numero > nombreregles) {
            rapport << "messages.txt: règle " << r.numero << " hors limites\n";
            correct = false;
            continue;
        }
        // replace with the line's own length overwrites in place; line l of rule n begins at (n -
        // 1) slots plus l line lengths.
        for (size_t l = 0; l < r.lignes.size(); ++l)
            messages.replace(static_cast<size_t>(r.numero - 1) * longueurenonce + l * longueurligneenonce,
                             r.lignes[l].size(), r.lignes[l]);
        // The map orders titles by number, and a number given twice keeps the later title.
        if (!r.titre.empty())
            titres[r.numero] = r.titre.substr(0, 80);
    }
    std::string texteregles;
    for (const auto& [n, t] : titres) {
        char tete[8];
        // %3d right-aligns the number: rule 7 gives "  7" before its title.
        std::snprintf(tete, sizeof tete, "%3d", n);
        texteregles += tete + t + "\r\n";
    }
    return {messages, texteregles};
}

std::string textedic(const MotsCourts& courts)
{
    return courts.enregistrements[0] + courts.enregistrements[1] + courts.enregistrements[2];
}

std::string texteprenoms(const Prenoms& prenoms)
{
    return listeprenoms(prenoms.masculins) + "\r\n" + listeprenoms(prenoms.feminins) + "\r\n";
}

bool ecrirefichiers(const std::filesystem::path& sortie, const FichiersDonnees& f)
{
    std::filesystem::create_directories(sortie);
    // && stops at the first failed write, leaving the files after it unwritten.
    return ecrire(sortie / "mots.dic", f.mots) && ecrire(sortie / "donnee.dic", f.donnee) &&
           ecrire(sortie / "dic.dic", f.dic) && ecrire(sortie / "niveaux.ecr", f.niveaux) &&
           ecrire(sortie / "messages.ecr", f.messages) &&
           ecrire(sortie / std::filesystem::path(std::u8string(u8"r\u00e8gles.txt")), f.regles) &&
           ecrire(sortie / "propre.ecr", f.propre);
}

} // namespace tavlin::construction
