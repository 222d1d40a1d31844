#include "sources.h"

#include <algorithm>
#include <cstdlib>

#include "checker/lexique.h"

namespace tavlin::construction {

namespace {

struct LigneOutil {
    std::string mot;  // Windows-1252
    int classe = 0;
    int code = 0;
};

// The lines of mots-outils.txt ("word<TAB>class<TAB>code"); a line that
// cannot be read or is out of bounds is reported and left out.
std::vector<LigneOutil> liremotsoutils(const std::filesystem::path& chemin, Rapport& rapport)
{
    std::vector<LigneOutil> r;
    int numero = 0;
    for (const std::string& ligne : lignesde(lire(chemin))) {
        ++numero;
        if (ligne.empty() || ligne[0] == '#')
            continue;
        auto c = champs(ligne);
        LigneOutil l;
        if (c.size() < 3 || !en1252(c[0], l.mot)) {
            rapport << "mots-outils.txt ligne " << numero << " ignorée\n";
            continue;
        }
        l.classe = std::atoi(c[1].c_str());
        l.code = std::atoi(c[2].c_str());
        if (l.classe < 1 || l.classe > 15 || l.code < 33 || l.code > 255) {
            rapport << "mots-outils.txt ligne " << numero << ": classe ou code hors limites\n";
            continue;
        }
        r.push_back(l);
    }
    return r;
}

// Held sub-dictionaries: common (*), modern spelling (M), 1990 reform (R)
// and the classic spellings (C: "gaîté", "entr'ouvrir", which printed books
// and spelling dictionaries accept). Left out: the annex (A, mostly
// misspellings kept for suggestions) and the contributors' list (X, rare and
// technical). (Measured with C: 2,956 forms more, 11 rare ones pushed out
// of full index windows, "interplanétaire", "flagada".) Its names of
// persons and of towns are held all the same ("Tarascon", "Coudray",
// "Léopoldine"): a name is no misspelling of a common word, and the checker
// reads it with its capital. Not its names of firms and software ("Debian",
// "Vim"), which technical texts write in lower case: the checker would mark
// each for its missing capital.
bool sousdictionnairegarde(const std::string& etiquettes)
{
    size_t barre = etiquettes.rfind('/');
    if (barre == std::string::npos || barre + 1 >= etiquettes.size())
        return true;
    char d = etiquettes[barre + 1];
    if (d == 'X')
        return etiquettes.rfind(":M1:", 0) == 0 || etiquettes.rfind(":M2:", 0) == 0 ||
               (etiquettes.rfind(":MP:", 0) == 0 && etiquettes.find("#C") != std::string::npos);
    return d == '*' || d == 'M' || d == 'R' || d == 'C';
}

// A first name the proper-name list can hold: 2 to 12 letters, a capital
// then lower-case letters.
bool prenomadmis(const std::string& n)
{
    if (n.size() < 2 || n.size() > 12)
        return false;
    if (!(n[0] >= 'A' && n[0] <= 'Z') && std::string("\xC9\xCA\xC8\xC0\xC2\xCE\xD4\xDB\xD9\xC7").find(n[0]) == std::string::npos)
        return false;
    const std::string accents = "\xE0\xE2\xE4\xE9\xE8\xEA\xEB\xEE\xEF\xF4\xF6\xF9\xFB\xFC\xE7";
    for (size_t i = 1; i < n.size(); ++i) {
        char c = n[i];
        if (!(c >= 'a' && c <= 'z') && accents.find(c) == std::string::npos)
            return false;
    }
    return true;
}

} // namespace

TableOutils liretableoutils(const std::filesystem::path& chemin, Rapport& rapport)
{
    TableOutils t;
    for (const LigneOutil& l : liremotsoutils(chemin, rapport)) {
        auto& v = t.lectures[l.mot];
        if (v.empty())
            t.ordre.push_back(l.mot);
        if (std::find(v.begin(), v.end(), Paire{l.classe, l.code}) == v.end())
            v.push_back({l.classe, l.code});
    }
    return t;
}

std::set<std::string> lireexclus(const std::filesystem::path& chemin)
{
    std::set<std::string> r;
    for (const std::string& ligne : lignesde(lire(chemin))) {
        if (ligne.empty() || ligne[0] == '#')
            continue;
        std::string mot = champs(ligne)[0];
        while (!mot.empty() && mot.back() == ' ')
            mot.pop_back();
        std::string w;
        if (!mot.empty() && en1252(mot, w))
            r.insert(w);
    }
    return r;
}

bool lirelexique(const std::filesystem::path& chemin, LexiqueExporte& lexique, Rapport& rapport)
{
    const std::string brut = lire(chemin);
    if (brut.empty())
        return false;
    std::set<std::string> vusm, vusf;
    size_t debut = 0;
    while (debut < brut.size()) {
        size_t fin = brut.find('\n', debut);
        if (fin == std::string::npos)
            fin = brut.size();
        std::string ligne = brut.substr(debut, fin - debut);
        debut = fin + 1;
        if (ligne.empty() || ligne[0] == '#')
            continue;
        auto c = champs(ligne);
        if (c.size() != 3)
            continue;
        const std::string& e = c[2];
        // First names of the common dictionary with a gender.
        if (e.rfind(":M1:", 0) == 0 && e.size() >= 2 && e.substr(e.size() - 2) == "/*") {
            std::string n;
            if (en1252(c[0], n) && prenomadmis(n)) {
                // Names of either gender ("Camille") go in both lists.
                bool epicene = e.find(":e:") != std::string::npos;
                if ((epicene || e.find(":m:") != std::string::npos) && vusm.insert(n).second)
                    lexique.prenoms.masculins.push_back(n);
                if ((epicene || e.find(":f:") != std::string::npos) && vusf.insert(n).second)
                    lexique.prenoms.feminins.push_back(n);
            }
            // The line also goes to the lexicon, which holds proper names.
        }
        if (!sousdictionnairegarde(e))
            continue;
        LigneLexique l;
        if (!en1252(c[0], l.forme) || !en1252(c[1], l.lemme))
            continue;
        l.etiquettes = e;
        lexique.lignes.push_back(std::move(l));
    }
    rapport << "lignes du lexique gardées: " << lexique.lignes.size() << "\n";
    return true;
}

std::vector<Regle> liremessages(const std::filesystem::path& chemin, Rapport& rapport, bool& correct)
{
    // "= N" opens rule N, "titre: " gives its title, and each other line is
    // a line of its statement ("." for an empty one).
    std::vector<Regle> regles;
    int numero = 0;
    for (const std::string& brute : lignesde(lire(chemin))) {
        ++numero;
        if (!brute.empty() && brute[0] == '#')
            continue;
        std::string ligne;
        if (!en1252(brute, ligne)) {
            rapport << "messages.txt ligne " << numero << ": caractère impossible\n";
            correct = false;
            continue;
        }
        if (ligne.rfind("= ", 0) == 0) {
            Regle r;
            r.numero = std::atoi(ligne.c_str() + 2);
            regles.push_back(r);
            continue;
        }
        if (regles.empty())
            continue;
        Regle& r = regles.back();
        if (ligne.rfind("titre: ", 0) == 0) {
            r.titre = ligne.substr(7);
            continue;
        }
        if (ligne.empty() && r.lignes.empty())
            continue;
        if (ligne.empty())
            continue;
        if (ligne == ".")
            ligne.clear();  // an empty display line
        if (ligne.size() > 35 || r.lignes.size() >= 4) {
            rapport << "messages.txt ligne " << numero << ": ligne trop longue ou cinquième ligne\n";
            correct = false;
            continue;
        }
        r.lignes.push_back(ligne);
    }
    return regles;
}

std::string lireniveaux(const std::filesystem::path& chemin, Rapport& rapport, bool& correct)
{
    std::string ages;
    for (const std::string& l : lignesde(lire(chemin)))
        if (!l.empty() && l[0] != '#') {
            ages = l;
            break;
        }
    if (ages.size() != static_cast<size_t>(nombreregles)) {
        rapport << "niveaux.txt: la ligne n'a pas 105 lettres\n";
        correct = false;
        ages = std::string(agespardefaut);
    }
    return ages;
}

Prenoms prenomscourants(const std::filesystem::path& chemin, const Prenoms& dulexique)
{
    std::set<std::string> courants;
    for (const std::string& l : lignesde(lire(chemin))) {
        if (l.empty() || l[0] == '#')
            continue;
        std::string w;
        if (!en1252(l, w))
            continue;
        for (const std::string& n : champs(w, ' '))
            if (!n.empty())
                courants.insert(n);
    }
    auto garder = [&](const std::vector<std::string>& noms) {
        std::vector<std::string> r;
        for (const std::string& n : noms)
            if (courants.count(n))
                r.push_back(n);
        return r;
    };
    return {garder(dulexique.masculins), garder(dulexique.feminins)};
}

} // namespace tavlin::construction
