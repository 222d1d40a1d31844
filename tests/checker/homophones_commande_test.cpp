// The homophones through tavlin-verifier, as teachers and scripts run it, on
// the data files of the repository: each sentence is a paragraph, each
// expected mark "paragraph position word rule".
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path commandeverifier()
{
    const char* bin = std::getenv("TAVLIN_TESTS_BIN");
    return fs::path(bin ? bin : ".") / "tools" / "tavlin-verifier" / "tavlin-verifier";
}

// Runs tavlin-verifier on a file holding `texte`; returns the rule marks as
// "paragraph position word rule".
std::vector<std::string> reglesverifiees(const std::string& texte)
{
    fs::path fichier = fs::temp_directory_path() / ("tavlin-homophones-" + std::to_string(::getpid()) + ".txt");
    {
        std::ofstream f(fichier, std::ios::binary);
        f << texte;
    }
    std::string ligne = "'" + commandeverifier().string() + "' --dossier '" + std::string(TAVLIN_DONNEES_SOURCE) +
                        "' '" + fichier.string() + "' 2>/dev/null";
    std::string sortie;
    if (FILE* p = ::popen(ligne.c_str(), "r")) {
        std::array<char, 4096> tampon;
        size_t n;
        while ((n = std::fread(tampon.data(), 1, tampon.size(), p)) > 0)
            sortie.append(tampon.data(), n);
        ::pclose(p);
    }
    fs::remove(fichier);
    std::vector<std::string> m;
    std::istringstream in(sortie);
    for (std::string l; std::getline(in, l);) {
        std::vector<std::string> champs;
        std::istringstream c(l);
        for (std::string x; std::getline(c, x, '\t');)
            champs.push_back(x);
        // Only the rules of the homophones and special words, and rule 2
        // (the verb after "qui" agrees with the antecedent "qui" hands on).
        static const std::vector<int> familles = {2, 13, 16, 17, 18, 19, 20, 21, 29, 30, 31, 32, 33, 34, 35, 36, 37,
                                                  38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53,
                                                  54, 55, 56, 57, 58, 59, 60, 61, 70, 71, 76, 77, 78, 79, 91, 92,
                                                  93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105};
        if (champs.size() >= 5 && champs[3] != "orthographe"
            && std::find(familles.begin(), familles.end(), std::atoi(champs[4].c_str())) != familles.end())
            m.push_back(champs[0] + " " + champs[1] + " " + champs[2] + " " + champs[4]);
    }
    return m;
}

TEST(CommandeHomophones, MarquesSurLeBonMot)
{
    if (!fs::exists(commandeverifier()))
        GTEST_SKIP() << "tavlin-verifier is not built";
    if (!fs::exists(fs::path(TAVLIN_DONNEES_SOURCE) / "mots.dic"))
        GTEST_SKIP() << "no data files";
    const std::string texte = "Il a mangé.\n"                       // 1
                              "Il à mangé.\n"                       // 2
                              "Je vais à l'école.\n"                // 3
                              "Je commence a manger.\n"             // 4
                              "A la fin, il dort.\n"                // 5
                              "Ils on mangé.\n"                     // 6
                              "On mange.\n"                         // 7
                              "Papa on le voit.\n"                  // 8
                              "Le chien on le voit.\n"              // 9
                              "Sa maison est belle.\n"              // 10
                              "Ça maison.\n"                        // 11
                              "Ça marche.\n"                        // 12
                              "C'est moi même.\n"                   // 13
                              "Quelle jour sommes-nous ?\n"         // 14
                              "Le quel veux-tu ?\n"                 // 15
                              "Ils t'ont vu.\n"                     // 16
                              "Ton livre est beau.\n"               // 17
                              "T'ont vélo.\n"                       // 18
                              "Je leurs parle.\n"                   // 19
                              "Je leur parle.\n"                    // 20
                              "Leur livres sont beaux.\n"           // 21
                              "L'homme qui parlent est grand.\n"    // 22
                              "Les hommes qui parlent sont grands.\n" // 23
                              "Je pense que il viendra.\n"          // 24
                              "Il s'est lavé. C'est un chat.\n"     // 25
                              "Il c'est lavé.\n"                    // 26
                              "Tous les enfants jouent. Tout les enfants jouent.\n" // 27
                              "Il a quatre-vingts billes.\n"        // 28
                              "Il a quatre-vingt billes.\n";        // 29
    const std::vector<std::string> attendu = {
        "2 4 à 29",      "4 13 a 29",     "6 5 on 30",       "8 6 on 76",       "9 10 on 30",
        "11 1 Ça 71",    "13 11 même 45", "14 1 Quelle 18",  "15 4 quel 19",    "18 1 T'ont 42",
        "19 4 leurs 48", "21 1 Leur 50",  "22 13 parlent 2", "24 10 que 92",  "26 4 c'est 36", "27 26 Tout 70", "29 6 quatre-vingt 39",
    };
    EXPECT_EQ(reglesverifiees(texte), attendu);
}

} // namespace
