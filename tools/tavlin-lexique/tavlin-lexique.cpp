// tavlin-lexique [--dossier DIR] [--decoder] MOT...
// tavlin-lexique [--dossier DIR] --chercher MOT [--avant MOT] [--lettres|--sons]
//
// Prints, for each word, the readings that the checker's lookups give it,
// one line a reading, tab-separated:
//   word  source  class  code  model  picture  verb-picture  emoji
// (the emoji that draws the picture, or the verb's picture, after the table
// dessins.tab; empty when the word has no picture)
// (source: "courts1".."courts3" for the short-word records, "lexique" for
// mots.dic). A word found nowhere prints one line with "inconnu".
// --decoder also lists the entries of the index cell the word falls in.
// --chercher prints the dictionary search's proposals for MOT (written after
// the word given by --avant), in order, one a line: the word, a tab, its
// article or subject word (empty when none). --lettres limits it to the
// letter search, --sons to the sound search (for measuring each).
// The data files are read from DIR, else from the current directory when it
// holds them, else from ~/.local/share/tavlin/.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "checker/lexique.h"
#include "help/recherche.h"
#include "sheet/dessins.h"
#include "commun/texte.h"

namespace fs = std::filesystem;
using namespace tavlin;

namespace {

const char* const usage = "usage: tavlin-lexique [--dossier DIR] [--decoder] MOT...\n"
                          "       tavlin-lexique [--dossier DIR] --chercher MOT [--avant MOT] [--lettres|--sons]\n";

fs::path dossierpardefaut()
{
    if (fs::exists("mots.dic"))
        return fs::current_path();
    if (const char* home = std::getenv("HOME"))
        return fs::path(home) / ".local" / "share" / "tavlin";
    return fs::current_path();
}

struct Resultat {
    std::string source;
    LecturesMot lectures;
};

// The lookups in the order the checking pass makes them.
Resultat chercher(const Lexique& lx, const Texte& mot)
{
    Resultat r;
    const size_t n = mot.size();
    if (n >= 3 && (mot[1] == '\'' || (mot[0] == 't' && mot[1] == '-'))) {
        if (lx.chercherlecturescourtes(mot, 1, r.lectures)) {
            r.source = "courts1";
            return r;
        }
    }
    if (n == 1) {
        if (mot == "a" || mot == "\xE0" || mot == ",") {
            lx.chercherlecturescourtes(mot + "\xC8", 2, r.lectures);
            r.source = "courts2";
        }
        return r;
    }
    if (n <= 3 && lx.chercherlecturescourtes(mot, static_cast<int>(n), r.lectures)) {
        r.source = "courts" + std::to_string(n);
        return r;
    }
    if (lx.chercherlectureslexique(mot, r.lectures))
        r.source = "lexique";
    else if (int g = lx.cherchernompropre(mot)) {
        r.lectures.lecturesessai = std::string{5, static_cast<char>(g)};
        r.source = "nompropre";
    }
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    fs::path dossier;
    bool decoder = false;
    bool chercher_ = false;
    std::string cherche, avant;
    enum class Source { tout, lettres, sons } source = Source::tout;
    std::vector<std::string> mots;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--dossier" && i + 1 < argc)
            dossier = argv[++i];
        else if (a == "--decoder")
            decoder = true;
        else if (a == "--chercher" && i + 1 < argc) {
            chercher_ = true;
            cherche = argv[++i];
        } else if (a == "--avant" && i + 1 < argc)
            avant = argv[++i];
        else if (a == "--lettres")
            source = Source::lettres;
        else if (a == "--sons")
            source = Source::sons;
        else if (a == "--help" || a == "-h") {
            std::cout << usage;
            return 0;
        } else
            mots.push_back(a);
    }
    if (mots.empty() == !chercher_ || (chercher_ && (decoder || cherche.empty()))) {
        std::cerr << usage;
        return 2;
    }
    if (dossier.empty())
        dossier = dossierpardefaut();
    Lexique lx;
    if (!lx.charger(dossier)) {
        std::cerr << lx.messageerreur() << "\n";
        return 1;
    }
    if (chercher_) {
        const Texte mot = normaliserentree(cherche);
        const Texte motavant = normaliserentree(avant);
        RechercheDictionnaire recherche(lx);
        std::vector<Proposition> propositions;
        if (source == Source::lettres)
            propositions = recherchelettres(lx, mot, motavant);
        else if (source == Source::sons)
            propositions = recherche.chercherparleson(mot, motavant, nombrepropositions);
        else
            propositions = recherche.chercher(mot, motavant);
        for (const Proposition& p : propositions)
            std::cout << versutf8(p.mot) << '\t' << versutf8(p.article) << '\n';
        return 0;
    }
    TableDessins dessins;
    dessins.charger(dossier);
    int inconnus = 0;
    for (const std::string& brut : mots) {
        Texte mot = minuscules(normaliserentree(brut));
        while (mot.size() > 1 && mot.back() == '.')
            mot.pop_back();
        Resultat r = chercher(lx, mot);
        const std::string affiche = versutf8(mot);
        auto lectures = r.lectures.lectures();
        if (lectures.empty()) {
            std::cout << affiche << "\tinconnu\n";
            ++inconnus;
        }
        const std::string& emoji =
            dessins.emoji(r.lectures.imagemot != 0 ? r.lectures.imagemot : r.lectures.imageverbe);
        for (const Lecture& l : lectures)
            std::cout << affiche << '\t' << r.source << '\t' << l.classe << '\t' << l.code << '\t'
                      << r.lectures.modelemot << '\t' << r.lectures.imagemot << '\t' << r.lectures.imageverbe << '\t'
                      << emoji << '\n';
        if (decoder && mot.size() >= 2) {
            int j = lx.celluleindex(mot);
            auto [debut, longueur] = lx.fenetre(j);
            std::cout << "# cellule " << j << " \"" << versutf8(lx.indexlexique().substr(static_cast<size_t>(j - 1) * 6, 6))
                      << "\", octets " << debut << " à " << debut + longueur - 1 << " de mots.dic\n";
            for (const EntreeLexique& e : lx.decodercellule(j)) {
                std::cout << "#\t" << e.position << '\t' << versutf8(e.radical) << '\t' << e.classereelle << '\t' << e.modele;
                for (const auto& f : e.formes)
                    std::cout << '\t' << versutf8(f.mot) << ' ' << f.lecture.classe << '/' << f.lecture.code;
                std::cout << '\n';
            }
        }
    }
    return inconnus == 0 ? 0 : 3;
}
