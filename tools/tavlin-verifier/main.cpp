// tavlin-verifier: checks French texts as the writing sheet does and prints
// one line per mark.
//
//   tavlin-verifier [--dossier DIR] [--niveau N] [--noms FICHIER] [--details] [FICHIER...]
//
// Each file (standard input when none) is read as UTF-8 or Windows-1252
// (recognised), laid out in lines of 80 characters (the width that stands in
// for the sheet's font; see checker/disposition.h) and checked sentence by
// sentence. Output, tab-separated, one line per mark:
//
//   paragraph (from 1)  position of the word in the paragraph (from 1)
//   word as written     "orthographe" or "règle"
//   rule number (empty for orthographe)   rule title from règles.txt
//
// With several files, each line starts with the file's name and a tab.
// --dossier: the folder holding the data files (default: the current folder
// when it has them). --niveau N (1 to 18, default 18): leaves out the rule
// marks that the sheet would not draw for a pupil of that level. --noms: a
// proper-name file in the option-file format (two lines: masculine names,
// feminine names; default: propre.ecr of the data folder). --details: also
// prints, before each paragraph's marks, every word of each sentence with
// its class and code, on lines starting with "#".
//
// Only regular files and standard input are read, each of at most 16 MB
// (taillemaxtexte): the whole text is held while it is checked.
//
// Exit status: 0 no mark, 1 marks, 2 usage error, unreadable file, a path
// that is not a regular file, or a text over the size limit.
#include "checker/correcteur.h"
#include "checker/disposition.h"
#include "checker/lexique.h"
#include "commun/fichiers.h"
#include "commun/texte.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace tavlin;

namespace {

constexpr int largeurlecture = 120; // columns the checker reads in a line

void usage()
{
    std::cerr << "usage : tavlin-verifier [--dossier DOSSIER] [--niveau N] [--noms FICHIER] [--details] [FICHIER...]\n"
                 "  --dossier DOSSIER  dossier des fichiers de données (mots.dic, donnee.dic, dic.dic, ...)\n"
                 "  --niveau N         niveau de grammaire de 1 à 18 (18 par défaut)\n"
                 "  --noms FICHIER     liste de noms propres (propre.ecr du dossier par défaut)\n"
                 "  --details          affiche aussi chaque mot avec sa classe et son code\n";
}

// The largest text checked, from a file or standard input.
constexpr std::size_t taillemaxtexte = 16u << 20;

// Standard input read up to the limit; false when it is longer or fails.
bool lireentree(std::string& contenu)
{
    contenu.clear();
    char tampon[65536];
    while (std::cin.read(tampon, sizeof tampon) || std::cin.gcount() > 0) {
        contenu.append(tampon, static_cast<std::size_t>(std::cin.gcount()));
        if (contenu.size() > taillemaxtexte)
            return false;
    }
    return !std::cin.bad();
}

bool estutf8valide(std::string_view s)
{
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size())
            return false;
        for (int k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += n;
    }
    return true;
}

// Text from outside, UTF-8 or Windows-1252, into the checker's bytes.
Texte texteentrant(std::string brut)
{
    if (brut.size() >= 3 && brut.compare(0, 3, "\xEF\xBB\xBF") == 0)
        brut.erase(0, 3);
    if (estutf8valide(brut))
        return normaliserentree(brut);
    return normaliserentree(versutf8(brut));
}

struct Options {
    fs::path dossier;
    bool dossierdonne = false;
    int niveau = 18;
    fs::path noms;
    bool details = false;
    std::vector<std::string> fichiers;
};

bool dossieravecdonnees(const fs::path& d)
{
    std::error_code e;
    return fs::exists(d / "mots.dic", e) && fs::exists(d / "dic.dic", e);
}

fs::path dossierpardefaut()
{
    if (dossieravecdonnees(fs::current_path()))
        return fs::current_path();
    if (const char* home = std::getenv("HOME")) {
        fs::path d = fs::path(home) / ".local/share/tavlin";
        if (dossieravecdonnees(d))
            return d;
    }
#ifdef TAVLIN_DONNEES_SOURCE
    if (dossieravecdonnees(TAVLIN_DONNEES_SOURCE))
        return TAVLIN_DONNEES_SOURCE;
#endif
    return fs::current_path();
}

struct Sortie {
    int marques = 0;
};

// Checks one text and prints its marks.
void verifiertexte(const Texte& texte, const Options& o, const Lexique& lexique,
                   const std::vector<TitreRegle>& titres, const std::string& prefixe, Sortie& sortie)
{
    Disposition d = disposertexte(texte);
    std::vector<Texte> lignes = d.lignes;
    std::vector<Texte> marques(lignes.size());
    for (size_t k = 1; k < lignes.size(); ++k)
        marques[k] = Texte(lignes[k].size(), ' ');

    // Words of each paragraph, for --details.
    std::map<int, std::vector<std::string>> details;
    Correcteur correcteur(lexique);
    SuiviVerification suivi;
    if (o.details) {
        suivi.apresphrase = [&](const PhraseLue& phrase) {
            for (int i = 1; i <= phrase.nombremots() && i < PhraseLue::places; ++i) {
                int ligne = phrase.ligne(i);
                int par = (ligne >= 1 && ligne < static_cast<int>(d.paragraphe.size())) ? d.paragraphe[ligne] : 0;
                std::string l = "#\t" + versutf8(phrase.mot(i)) + "\t" + std::to_string(phrase.classe(i)) + "\t" +
                                std::to_string(phrase.code(i));
                details[par].push_back(std::move(l));
            }
        };
    }
    const int derniere = d.nombrelignes();
    if (derniere >= 1)
        correcteur.verifier(lignes, marques, 1, derniere, largeurlecture, suivi);

    // Marks, paragraph by paragraph.
    std::map<int, std::vector<std::string>> parparagraphe;
    for (int k = 1; k <= derniere; ++k) {
        const Texte& m = marques[static_cast<size_t>(k)];
        for (int c = 1; c <= static_cast<int>(m.size()); ++c) {
            const Marque x = liremarque(m, c);
            if (!correcteur.marquevisible(x, o.niveau))
                continue;
            Texte mot = motsouslamarque(lignes[static_cast<size_t>(k)], c, x);
            int par = d.paragraphe[static_cast<size_t>(k)];
            int pos = d.decalage[static_cast<size_t>(k)] + c;
            std::string ligne = prefixe + std::to_string(par) + "\t" + std::to_string(pos) + "\t" + versutf8(mot) + "\t";
            if (x.sorte == Marque::orthographe) {
                ligne += "orthographe\t\t";
            } else {
                ligne += "r\xC3\xA8gle\t" + std::to_string(x.valeur) + "\t" + versutf8(titreregle(titres, x.valeur));
            }
            parparagraphe[par].push_back(std::move(ligne));
        }
    }
    std::vector<int> numeros;
    for (auto& [p, _] : details)
        numeros.push_back(p);
    for (auto& [p, _] : parparagraphe)
        numeros.push_back(p);
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    for (int p : numeros) {
        for (const std::string& l : details[p])
            std::cout << prefixe << l << '\n';
        for (const std::string& l : parparagraphe[p]) {
            std::cout << l << '\n';
            ++sortie.marques;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    for (int k = 1; k < argc; ++k) {
        std::string arg = argv[k];
        auto valeur = [&](std::string& v) {
            if (k + 1 >= argc) {
                std::cerr << "tavlin-verifier : l'option " << arg << " attend une valeur.\n";
                return false;
            }
            v = argv[++k];
            return true;
        };
        std::string v;
        if (arg == "--dossier") {
            if (!valeur(v))
                return usage(), 2;
            o.dossier = fs::u8path(v);
            o.dossierdonne = true;
        } else if (arg == "--niveau") {
            if (!valeur(v))
                return usage(), 2;
            char* fin = nullptr;
            long n = std::strtol(v.c_str(), &fin, 10);
            if (v.empty() || *fin != '\0' || n < 1 || n > 18) {
                std::cerr << "tavlin-verifier : le niveau doit être un nombre de 1 à 18.\n";
                return 2;
            }
            o.niveau = static_cast<int>(n);
        } else if (arg == "--noms") {
            if (!valeur(v))
                return usage(), 2;
            o.noms = fs::u8path(v);
        } else if (arg == "--details") {
            o.details = true;
        } else if (arg == "--help" || arg == "-h") {
            usage();
            return 0;
        } else if (arg == "-") {
            o.fichiers.push_back(arg);
        } else if (arg.size() > 1 && arg[0] == '-') {
            std::cerr << "tavlin-verifier : option inconnue " << arg << "\n";
            usage();
            return 2;
        } else {
            o.fichiers.push_back(arg);
        }
    }
    if (!o.dossierdonne)
        o.dossier = dossierpardefaut();

    Lexique lexique;
    if (!lexique.charger(o.dossier)) {
        std::cerr << "tavlin-verifier : " << lexique.messageerreur() << "\n";
        return 2;
    }
    fs::path noms = o.noms.empty() ? o.dossier / "propre.ecr" : o.noms;
    {
        std::string contenu;
        if (lirefichierdisque(noms, contenu, 1u << 20)) {
            Texte t = texteentrant(contenu);
            size_t fin1 = t.find_first_of("\r\n");
            Texte l1 = t.substr(0, fin1);
            Texte l2;
            if (fin1 != Texte::npos) {
                size_t debut2 = fin1 + ((t[fin1] == '\r' && fin1 + 1 < t.size() && t[fin1 + 1] == '\n') ? 2 : 1);
                size_t fin2 = t.find_first_of("\r\n", debut2);
                l2 = t.substr(debut2, fin2 == Texte::npos ? Texte::npos : fin2 - debut2);
            }
            lexique.chargernomspropres(l1, l2);
        } else if (!o.noms.empty()) {
            std::cerr << "tavlin-verifier : impossible de lire la liste de noms « " << o.noms.string() << " ».\n";
            return 2;
        }
    }
    const std::vector<TitreRegle> titres = liretitres(o.dossier);

    // Every file is read before any is checked, so that an unreadable file
    // stops the command before it prints anything.
    if (o.fichiers.empty())
        o.fichiers.push_back("-");
    std::vector<Texte> textes;
    for (const std::string& nom : o.fichiers) {
        std::string contenu;
        if (nom == "-") {
            if (!lireentree(contenu)) {
                std::cerr << "tavlin-verifier : l'entrée standard ne peut être lue ou dépasse 16 Mo.\n";
                return 2;
            }
        } else if (!lirefichierdisque(fs::u8path(nom), contenu, taillemaxtexte)) {
            std::error_code e;
            const fs::file_status etat = fs::status(fs::u8path(nom), e);
            if (fs::exists(etat) && !fs::is_regular_file(etat))
                std::cerr << "tavlin-verifier : « " << nom << " » n'est pas un fichier ordinaire.\n";
            else if (fs::is_regular_file(etat) && fs::file_size(fs::u8path(nom), e) > taillemaxtexte)
                std::cerr << "tavlin-verifier : le fichier « " << nom << " » dépasse 16 Mo.\n";
            else
                std::cerr << "tavlin-verifier : impossible de lire le fichier « " << nom << " ».\n";
            return 2;
        }
        textes.push_back(texteentrant(std::move(contenu)));
    }
    Sortie sortie;
    const bool plusieurs = o.fichiers.size() > 1;
    for (size_t k = 0; k < textes.size(); ++k)
        verifiertexte(textes[k], o, lexique, titres, plusieurs ? o.fichiers[k] + "\t" : "", sortie);
    std::cout.flush();
    return sortie.marques > 0 ? 1 : 0;
}
