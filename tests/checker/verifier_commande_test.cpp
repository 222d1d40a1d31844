// The command-line checker as users run it: the built tavlin-verifier on
// the data files of the repository, its output lines and exit status.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Resultat {
    int statut = -1;
    std::vector<std::string> lignes;
};

fs::path commande()
{
    const char* bin = std::getenv("TAVLIN_TESTS_BIN");
    return fs::path(bin ? bin : ".") / "tools" / "tavlin-verifier" / "tavlin-verifier";
}

fs::path donnees() { return fs::path(TAVLIN_DONNEES_SOURCE); }

std::string guillemets(const std::string& s)
{
    std::string r = "'";
    for (char c : s)
        r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

// Runs the command with `arguments` on a file holding `texte` (bytes as
// given) and returns its output lines and exit status.
Resultat lancer(const std::string& texte, const std::string& arguments = "", bool avecfichier = true)
{
    fs::path fichier = fs::temp_directory_path() / ("tavlin-verifier-essai-" + std::to_string(::getpid()) + ".txt");
    {
        std::ofstream f(fichier, std::ios::binary);
        f << texte;
    }
    std::string ligne = guillemets(commande().string()) + " --dossier " + guillemets(donnees().string()) + " " +
                        arguments + (avecfichier ? " " + guillemets(fichier.string()) : "") + " 2>/dev/null";
    Resultat r;
    FILE* p = ::popen(ligne.c_str(), "r");
    if (!p)
        return r;
    std::string sortie;
    std::array<char, 4096> tampon;
    size_t n;
    while ((n = std::fread(tampon.data(), 1, tampon.size(), p)) > 0)
        sortie.append(tampon.data(), n);
    int s = ::pclose(p);
    r.statut = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    std::istringstream in(sortie);
    for (std::string l; std::getline(in, l);)
        r.lignes.push_back(l);
    fs::remove(fichier);
    return r;
}

class Commande : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!fs::exists(commande()))
            GTEST_SKIP() << "tavlin-verifier is not built";
        if (!fs::exists(donnees() / "mots.dic"))
            GTEST_SKIP() << "no data files";
    }
};

// The marks of a text, as "paragraph position word kind rule" (the title
// left out).
std::vector<std::string> marques(const Resultat& r)
{
    std::vector<std::string> m;
    for (const std::string& l : r.lignes) {
        if (!l.empty() && l[0] == '#')
            continue;
        std::vector<std::string> champs;
        std::istringstream in(l);
        for (std::string c; std::getline(in, c, '\t');)
            champs.push_back(c);
        while (champs.size() < 6)
            champs.emplace_back();
        m.push_back(champs[0] + " " + champs[1] + " " + champs[2] + " " + champs[3] + " " + champs[4]);
    }
    return m;
}

using Lignes = std::vector<std::string>;

TEST_F(Commande, MarquesDesCasConnus)
{
    const std::string longmot(44, 'z');
    struct {
        std::string texte;
        Lignes attendu;
    } cas[] = {
        {"Le chat dort.\n", {}},
        {"Le chat dort. le chien dort.\n", {"1 15 le règle 73"}},
        {"Le chat dort : le chien dort.\n", {}},
        {"Le chat b dort. Le chat y dort. Il a a) un chat.\n", {"1 9 b orthographe "}},
        {"Le chat " + longmot + " dort.\n", {"1 9 " + longmot + " orthographe "}},
        {"L’arbre et l'arbre.\n", {}},
        {"Il a 3 chats et 1 chat, 1,5 litre.\n", {}},
        {"Ce jour-là il dort. Ce jour là il dort.\n", {"1 29 là règle 77"}},
        {"Le chat il dort.\n", {"1 9 il règle 76"}},
        {"Viens-tu ? Viens tu ?\n", {"1 18 tu règle 1"}},
        {"Il dort presqu'île.\n", {}},
        {"Il est parti puisqu'il dort.\n", {}},
        {"Aujourd'hui il dort. Quelqu'un dort. Qu'il dorme !\n", {}},
        {"Va-t-il dormir ? Dis-moi la vérité.\n", {}},
        {"3 chats dorment. Il a 3e place.\n", {}},
        {"Prend-t-il le train ?\n", {"1 7 t-il règle 69"}},
        // "en" before a noun is the preposition, before a verb the pronoun.
        {"Les feuilles tombent en automne. J'en veux encore.\n", {}},
        {"Ils rient tous ensemble. Nous irons tous au musée.\n", {}},
    };
    for (auto& c : cas) {
        Resultat r = lancer(c.texte);
        EXPECT_EQ(marques(r), c.attendu) << c.texte;
        EXPECT_EQ(r.statut, c.attendu.empty() ? 0 : 1) << c.texte;
    }
}

TEST_F(Commande, MotsElides)
{
    // Rule 82 on "presqu'" before anything but "île".
    Resultat r = lancer("Il dort presqu'elle.\n");
    ASSERT_FALSE(marques(r).empty());
    EXPECT_EQ(marques(r)[0], "1 9 presqu' règle 82");
}

TEST_F(Commande, PhraseDePlusDeCinquanteMots)
{
    // The whole-text check reads the first 50 words of a long sentence and
    // goes on after its end.
    std::string texte = "Le";
    for (int k = 0; k < 55; ++k)
        texte += k == 10 ? " zorglu" : " chat";
    texte += ". Le chat zorglu.\n";
    Resultat r = lancer(texte);
    Lignes m = marques(r);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0], "1 54 zorglu orthographe ");
    EXPECT_EQ(m[1].substr(m[1].find(' ', 2)), " zorglu orthographe ");
}

TEST_F(Commande, TitreDeLaRegleEtParagraphes)
{
    Resultat r = lancer("Le chat dort.\n\nle chien dort.\n");
    ASSERT_EQ(r.lignes.size(), 1u);
    EXPECT_EQ(r.lignes[0], "3\t1\tle\trègle\t73\tLa phrase commence par une majuscule");
}

TEST_F(Commande, Windows1252Reconnu)
{
    // "zorgluté" written in Windows-1252 comes out in UTF-8.
    Resultat r = lancer("Le chat zorglut\xE9 dort.\r\n");
    EXPECT_EQ(marques(r), Lignes{"1 9 zorgluté orthographe "});
    Resultat u = lancer("Le chat zorgluté dort.\r\n");
    EXPECT_EQ(marques(u), Lignes{"1 9 zorgluté orthographe "});
}

TEST_F(Commande, NiveauDeLEleve)
{
    // Rule 73 applies from the age of its letter: a pupil of level 1 (A)
    // sees it only when its letter is A.
    std::ifstream f(donnees() / "niveaux.ecr", std::ios::binary);
    std::string ages;
    std::getline(f, ages);
    if (ages.size() < 105)
        ages = "KFHKGGBLJQBHKMAMMMMMMKBBRDMMFHFKIMJJJMMKHHHDMMMLIGGLKMMOOQQOOMMKOINEKKIABAAKIJMRKOAFQQMMAKKKMMMHHHHKKKMKK";
    const char lettre = ages[72];
    const std::string texte = "Le chat dort. le chat zorglu.\n";
    Resultat tous = lancer(texte, "--niveau 18");
    EXPECT_EQ(marques(tous), (Lignes{"1 15 le règle 73", "1 23 zorglu orthographe "}));
    Resultat debutant = lancer(texte, "--niveau 1");
    if (lettre == 'A')
        EXPECT_EQ(marques(debutant).size(), 2u);
    else
        EXPECT_EQ(marques(debutant), Lignes{"1 23 zorglu orthographe "});
    Resultat juste = lancer(texte, "--niveau " + std::to_string(lettre - 'A' + 1));
    EXPECT_EQ(marques(juste).size(), 2u);
}

TEST_F(Commande, DetailsDesMots)
{
    Resultat r = lancer("L'arbre dort.\n", "--details");
    ASSERT_GE(r.lignes.size(), 3u);
    EXPECT_EQ(r.lignes[0].rfind("#\tl'\t", 0), 0u) << r.lignes[0];
    EXPECT_EQ(r.lignes[1].rfind("#\tarbre\t4\t", 0), 0u) << r.lignes[1];
    EXPECT_EQ(r.statut, 0);
}

TEST_F(Commande, NomsPropresEtPlusieursFichiers)
{
    fs::path noms = fs::temp_directory_path() / "tavlin-verifier-noms.ecr";
    {
        std::ofstream f(noms, std::ios::binary);
        f << "zorglub \r\nzorglubette \r\n";
    }
    Resultat r = lancer("Zorglub dort. Il voit zorglubette.\n", "--noms " + guillemets(noms.string()));
    EXPECT_EQ(marques(r), Lignes{"1 23 zorglubette règle 15"});
    fs::remove(noms);
    // Two files: each line starts with the file's name.
    Resultat deux = lancer("Le chat b dort.\n", guillemets((donnees() / "propre.ecr").string()) + " ");
    EXPECT_EQ(deux.statut, 1);
    ASSERT_FALSE(deux.lignes.empty());
    EXPECT_NE(deux.lignes.back().find("tavlin-verifier-essai-"), std::string::npos);
}

TEST_F(Commande, ErreursDUsage)
{
    EXPECT_EQ(lancer("x", "--niveau 0").statut, 2);
    EXPECT_EQ(lancer("x", "--niveau 19").statut, 2);
    EXPECT_EQ(lancer("x", "--inconnue").statut, 2);
    EXPECT_EQ(lancer("x", "/nonexistent/texte.txt", false).statut, 2);
    EXPECT_EQ(lancer("x", "--noms /nonexistent/noms.ecr").statut, 2);
    EXPECT_EQ(lancer("x", "--dossier /nonexistent").statut, 2);
}

TEST_F(Commande, CeQuiNEstPasUnFichierOrdinaireEstRefuse)
{
    // A folder, a named pipe nobody writes to, a device: refused at once
    // (exit 2), never read without end nor waited on.
    const fs::path tube = fs::temp_directory_path() / ("tavlin-verifier-tube-" + std::to_string(::getpid()));
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    for (const std::string& chemin : {fs::temp_directory_path().string(), tube.string(), std::string("/dev/zero")})
        EXPECT_EQ(lancer("x", guillemets(chemin), false).statut, 2) << chemin;
    fs::remove(tube);
    // Standard input without a line end stops at the paragraph limit.
    const std::string ligne = "head -c 20000000 /dev/zero | " + guillemets(commande().string()) + " --dossier " +
                              guillemets(donnees().string()) + " 2>/dev/null";
    const int s = std::system(ligne.c_str());
    EXPECT_EQ(WIFEXITED(s) ? WEXITSTATUS(s) : -1, 2);
}

// Runs a shell command line (the checker's path and data folder given as
// $V and $D) with at most 200 MB of address space, so that a reader that
// grew with its input fails; gives the output lines and exit status.
Resultat lancershell(const std::string& script)
{
    const std::string ligne = "V=" + guillemets(commande().string()) + "; D=" + guillemets(donnees().string()) +
                              "; ulimit -v 200000; " + script;
    Resultat r;
    FILE* p = ::popen(("bash -c " + guillemets(ligne) + " 2>/dev/null").c_str(), "r");
    if (!p)
        return r;
    std::string sortie;
    std::array<char, 4096> tampon;
    size_t n;
    while ((n = std::fread(tampon.data(), 1, tampon.size(), p)) > 0)
        sortie.append(tampon.data(), n);
    const int s = ::pclose(p);
    r.statut = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    std::istringstream in(sortie);
    for (std::string l; std::getline(in, l);)
        r.lignes.push_back(l);
    return r;
}

TEST_F(Commande, UnTexteDeToutesLongueursEnMemoireBornee)
{
    // Endless input without a line end: refused once a paragraph passes
    // 1 MB, without growing (the address space is bounded).
    EXPECT_EQ(lancershell("\"$V\" --dossier \"$D\" < /dev/zero").statut, 2);

    // Longer than any whole-text limit (17 million paragraphs): read piece by
    // piece, and the paragraphs are numbered across the whole text.
    Resultat long_ = lancershell("{ head -c 17000000 /dev/zero | tr '\\0' '\\n'; printf 'Les chat mange.\\n'; } | "
                                 "\"$V\" --dossier \"$D\"");
    EXPECT_EQ(long_.statut, 1);
    ASSERT_EQ(long_.lignes.size(), 1u);
    EXPECT_EQ(long_.lignes[0].rfind("17000001\t5\tchat\tr\xC3\xA8gle\t11\t", 0), 0u) << long_.lignes[0];

    // A paragraph over the limit after others: their marks first, then exit 2.
    Resultat trop = lancershell("{ printf 'Les chat mange.\\n'; head -c 1100000 /dev/zero | tr '\\0' 'a'; } | "
                                "\"$V\" --dossier \"$D\"");
    EXPECT_EQ(trop.statut, 2);
    ASSERT_EQ(trop.lignes.size(), 1u);
    EXPECT_EQ(trop.lignes[0].rfind("1\t5\tchat\t", 0), 0u);

    // Paragraphs are checked in batches; a sentence after a ';' that ends a
    // paragraph reads on into the next one, which needs no capital: across
    // every batch boundary of this megabyte, no mark at all.
    std::string suite = "Le chat dort ;\n";
    for (int i = 0; i < 80000; ++i)
        suite += "le chat dort ;\n";
    Resultat r = lancer(suite);
    EXPECT_EQ(r.statut, 0);
    EXPECT_TRUE(r.lignes.empty()) << r.lignes.front();
}

TEST_F(Commande, EntreeStandard)
{
    std::string ligne = "printf 'le chat dort.\\n' | " + guillemets(commande().string()) + " --dossier " +
                        guillemets(donnees().string());
    FILE* p = ::popen(ligne.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char tampon[512] = {};
    size_t n = std::fread(tampon, 1, sizeof tampon - 1, p);
    int s = ::pclose(p);
    EXPECT_EQ(std::string(tampon, n).rfind("1\t1\tle\trègle\t73", 0), 0u);
    EXPECT_EQ(WEXITSTATUS(s), 1);
}

} // namespace
