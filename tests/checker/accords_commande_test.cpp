// The agreement rules through the command-line checker, as teachers and
// scripts run it: tavlin-verifier on the repository's data files, one
// sentence a paragraph, and the rule marks it prints.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path commandeverifier()
{
    // The binary is found under `TAVLIN_TESTS_BIN` when that variable is set, and under the
    // current directory otherwise.
    const char* bin = std::getenv("TAVLIN_TESTS_BIN");
    return fs::path(bin ? bin : ".") / "tools" / "tavlin-verifier" / "tavlin-verifier";
}

// Runs the command on `texte` (UTF-8) and returns, per paragraph, the rule
// marks as "word:rule".
std::map<int, std::vector<std::string>> reglesparparagraphe(const std::string& texte)
{
    // The process id in the file name keeps test processes that run at the same time from sharing
    // one input file.
    const fs::path fichier = fs::temp_directory_path() / ("tavlin-accords-" + std::to_string(::getpid()) + ".txt");
    {
        std::ofstream f(fichier, std::ios::binary);
        f << texte;
    }
    // Each path is wrapped in single quotes for the shell, and anything on stderr is thrown away.
    // Only stdout is parsed below.
    const std::string ligne = "'" + commandeverifier().string() + "' --dossier '" + std::string(TAVLIN_DONNEES_SOURCE)
                              + "' '" + fichier.string() + "' 2>/dev/null";
    std::map<int, std::vector<std::string>> r;
    FILE* p = ::popen(ligne.c_str(), "r");
    // If the command cannot be started, the result is empty, and then only the cases that expect
    // no marks pass.
    if (!p)
        return r;
    std::string sortie;
    std::array<char, 4096> tampon;
    size_t n;
    while ((n = std::fread(tampon.data(), 1, tampon.size(), p)) > 0)
        sortie.append(tampon.data(), n);
    ::pclose(p);
    fs::remove(fichier);
    std::istringstream in(sortie);
    // Each output line is split on tabs and kept only if it has at least five fields with the
    // fourth equal to "règle". For example, the fields "2", …, "parti", "règle", "9" add "parti:9"
    // to paragraph 2.
    for (std::string l; std::getline(in, l);) {
        std::vector<std::string> champs;
        std::istringstream c(l);
        for (std::string x; std::getline(c, x, '\t');)
            champs.push_back(x);
        if (champs.size() >= 5 && champs[3] == "r\xC3\xA8gle")
            r[std::stoi(champs[0])].push_back(champs[2] + ":" + champs[4]);
    }
    return r;
}

TEST(AccordsCommande, PhrasesDesEleves)
{
    // The test is skipped rather than failed when the tool or `mots.dic` has not been built.
    if (!fs::exists(commandeverifier()) || !fs::exists(fs::path(TAVLIN_DONNEES_SOURCE) / "mots.dic"))
        GTEST_SKIP() << "tavlin-verifier or the data files are not built";
    struct Cas {
        const char* phrase; // UTF-8
        std::vector<std::string> regles;
    };
    // Each sentence ends with "\n" below, so it forms its own paragraph, and case k is read back
    // as paragraph k + 1. Several marks on one sentence must appear in output order, as with
    // "Quelques:62" before "plusieurs:62".
    const std::vector<Cas> cas = {
        {"Elle est partie.", {}},
        {"Elle est parti.", {"parti:9"}},
        {"Elle s'est lav\xC3\xA9" "e.", {}},
        {"Les pommes que j'ai mang\xC3\xA9" "es sont bonnes.", {}},
        {"J'ai mang\xC3\xA9s une pomme.", {"mang\xC3\xA9s:8"}},
        {"Je les ai vus.", {}},
        {"Il a fait faire un g\xC3\xA2teau.", {}},
        {"Il a faite faire un g\xC3\xA2teau.", {"faite:86"}},
        {"Il mang\xC3\xA9 une pomme.", {"mang\xC3\xA9:3"}},
        {"Except\xC3\xA9 les enfants, tout le monde dort.", {}},
        {"Except\xC3\xA9s les enfants, tout le monde dort.", {"Except\xC3\xA9s:25"}},
        {"Le pass\xC3\xA9 est loin.", {}},
        {"Les enfant jouent.", {"enfant:11"}},
        {"Le chat dorment.", {"dorment:2"}},
        {"Le maison est grande.", {"Le:23"}},
        {"Une robe brod\xC3\xA9.", {"brod\xC3\xA9:26"}},
        {"Les enfants qui jouent sont contents.", {}},
        {"Les enfants qui joue sont contents.", {"joue:2"}},
        {"J'ai 3 chats.", {}},
        {"J'ai 3 chat.", {"chat:11"}},
        {"Il a manger.", {"manger:12"}},
        {"Vous allez mangez.", {"mangez:3"}},
        {"Mange ta soupe.", {}},
        {"Manges ta soupe.", {"Manges:81"}},
        {"Si je pourrais, je viendrais.", {"pourrais:90"}},
        {"Va-y vite.", {"Va:80"}},
        {"Vas-y vite.", {}},
        {"Il peut \xC3\xAAtre content.", {}},
        {"Un peut de pain.", {"peut:53"}},
        {"J'ai neufs enfants.", {"neufs:68"}},
        {"J'ai des pulls en laines.", {"laines:22"}},
        {"Un verre de lait.", {}},
        {"Une chien aboie.", {"Une:24"}},
        {"Un chienne aboie.", {"chienne:5"}},
        {"Quelques plusieurs enfants jouent.", {"Quelques:62", "plusieurs:62"}},
        {"La plupart des enfants sont partis.", {}},
        {"Ce sont mes amis.", {}},
        {"Il a 3 chats et 1 chat, 1,5 litre.", {}},
        {"Le 6 juillet, il pleut.", {}},
    };
    std::string texte;
    for (const Cas& c : cas)
        texte += std::string(c.phrase) + "\n";
    const auto r = reglesparparagraphe(texte);
    for (size_t k = 0; k < cas.size(); ++k) {
        auto it = r.find(static_cast<int>(k) + 1);
        // A paragraph that got no rule lines counts as having no marks, which is exactly what a
        // correct sentence expects.
        const std::vector<std::string> obtenues = it == r.end() ? std::vector<std::string>{} : it->second;
        EXPECT_EQ(obtenues, cas[k].regles) << cas[k].phrase;
    }
}

} // namespace
