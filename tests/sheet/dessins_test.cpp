// The pictures under words without display: reading the table of pictures,
// where the pictures of a line go, and the pictures the shipped data gives
// the nouns pupils write.
#include "sheet/dessins.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "checker/lexique.h"
#include "checker/marques.h"

namespace tavlin {
namespace {

const std::filesystem::path donnees{TAVLIN_DONNEES_SOURCE};

TEST(TableDessins, ReadsGoodLinesAndSkipsEveryFault)
{
    struct Cas {
        std::string ligne;
        int image;           // the picture the line names
        std::string attendu; // its emoji after reading, "" when skipped
    };
    const Cas cas[] = {
        {"1\t\xF0\x9F\x90\x88\tchat", 1, "\xF0\x9F\x90\x88"},       // 🐈 with its nouns
        {"1164\t\xE2\x98\x80", 1164, "\xE2\x98\x80"},               // ☀, the last picture
        {"12\t\xF0\x9F\x8D\x8E\r", 12, "\xF0\x9F\x8D\x8E"},         // CR LF end
        {"# 13\t\xF0\x9F\x8D\x8E", 13, ""},                          // a comment
        {"0\t\xF0\x9F\x8D\x8E", 0, ""},                              // no picture 0
        {"1165\t\xF0\x9F\x8D\x8E", 1165, ""},                        // beyond the banks
        {"14 \t\xF0\x9F\x8D\x8E", 14, ""},                           // not a number
        {"15\xF0\x9F\x8D\x8E", 15, ""},                              // no tab
        {"16\t\xF0\x9F\x8D", 16, ""},                                // cut character
        {"17\t\xC0\xAF", 17, ""},                                    // overlong form
        {"18\t\xED\xA0\x80", 18, ""},                                // surrogate
        {"19\t", 19, ""},                                            // empty emoji
        {"20\t\x01", 20, ""},                                        // control character
        {"21\t123456789", 21, ""},                                   // more than 8 characters
        {"99999999999999999999\tx", 0, ""},                          // a huge number
    };
    for (const Cas& c : cas) {
        TableDessins t;
        t.lire(c.ligne + "\n");
        EXPECT_EQ(t.emoji(c.image), c.attendu) << c.ligne;
        EXPECT_EQ(t.nombre(), c.attendu.empty() ? 0 : 1) << c.ligne;
    }
    // A later line for the same number wins; other numbers have nothing.
    TableDessins t;
    t.lire("3\ta\n3\tb\n");
    EXPECT_EQ(t.emoji(3), "b");
    EXPECT_EQ(t.nombre(), 1);
    EXPECT_EQ(t.emoji(4), "");
    EXPECT_EQ(t.emoji(-1), "");
    // A missing file gives an empty table.
    EXPECT_FALSE(t.charger(donnees / "absent"));
    EXPECT_EQ(t.nombre(), 0);
}

// Marks with a picture of number p at column c.
Texte marquesavec(std::initializer_list<std::pair<int, int>> images, size_t longueur)
{
    Texte m(longueur, ' ');
    for (const auto& [c, p] : images)
        ecriremarque(m, c, marqueimage(p));
    return m;
}

TEST(PlacerDessins, KeepsTheSpacingTheLimitAndTheBanks)
{
    const FonctionLargeur largeur = [](std::string_view s) { return 100.0 * static_cast<double>(s.size()); };
    const Texte ligne(120, 'a');
    // Columns 1, 10 (only 900 twips after 1: left out), 14 (1300 after 1),
    // 30 and 50; picture number 1165 names no picture of the banks.
    auto d = placerdessins(ligne, marquesavec({{1, 470}, {10, 471}, {14, 5}, {30, 1164}, {50, 1165}}, 120), largeur,
                           1250, 7);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].colonne, 1);
    EXPECT_EQ(d[0].image, 470);
    EXPECT_DOUBLE_EQ(d[0].x, 0);
    EXPECT_EQ(d[1].image, 5);
    EXPECT_DOUBLE_EQ(d[1].x, 1300);
    EXPECT_EQ(d[2].colonne, 30);
    EXPECT_EQ(d[2].image, 1164);
    // 471, the first picture of the second bank, when far enough.
    d = placerdessins(ligne, marquesavec({{1, 470}, {20, 471}}, 120), largeur, 1250, 7);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[1].image, 471);
    // Seven at most on the sheet; no limit and a smaller spacing on paper.
    std::initializer_list<std::pair<int, int>> dix = {{1, 1},  {14, 2}, {27, 3},  {40, 4},  {53, 5},
                                                      {66, 6}, {79, 7}, {92, 8}, {105, 9}, {118, 10}};
    EXPECT_EQ(placerdessins(ligne, marquesavec(dix, 120), largeur, 1250, 7).size(), 7u);
    EXPECT_EQ(placerdessins(ligne, marquesavec(dix, 120), largeur, 1000, 0).size(), 10u);
    // A rule mark covers its word: a picture byte inside it is text of the
    // mark, not a picture; a spelling mark the same.
    Texte m = marquesavec({}, 40);
    ecriremarque(m, 1, marqueregle(12, 12));
    ecriremarque(m, 20, marqueimage(7));
    auto r = placerdessins(ligne, m, largeur, 1250, 7);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].colonne, 20);
    EXPECT_TRUE(placerdessins("", "", largeur, 1250, 7).empty());
}

TEST(DessinsLivres, CommonNounsHaveTheirPicture)
{
    Lexique lexique;
    ASSERT_TRUE(lexique.charger(donnees));
    TableDessins table;
    ASSERT_TRUE(table.charger(donnees));
    EXPECT_GT(table.nombre(), 800);
    EXPECT_LE(table.nombre(), imagemaximale);
    auto emoji = [&](const Texte& mot) {
        const LecturesMot l = lexique.chercherlectureslexique(mot);
        return table.emoji(l.imagemot);
    };
    // A few known nouns, singular and plural, with the emoji they must get.
    const std::map<Texte, std::string> connus = {
        {"chat", "\xF0\x9F\x90\x88"},    {"chats", "\xF0\x9F\x90\x88"},   {"pomme", "\xF0\x9F\x8D\x8E"},
        {"maison", "\xF0\x9F\x8F\xA0"},  {"maisons", "\xF0\x9F\x8F\xA0"}, {"poisson", "\xF0\x9F\x90\x9F"},
        {"lion", "\xF0\x9F\xA6\x81"},    {"fromage", "\xF0\x9F\xA7\x80"}, {"voiture", "\xF0\x9F\x9A\x97"},
        {"lunettes", "\xF0\x9F\x91\x93"}};
    for (const auto& [mot, e] : connus)
        EXPECT_EQ(emoji(mot), e) << mot;
    // Words that are not nouns have none.
    for (const Texte mot : {"manger", "rapidement", "parce"})
        EXPECT_EQ(emoji(mot), "") << mot;
    // The concrete nouns pupils of 6 to 9 write most: at least 90 % have one.
    std::ifstream liste(donnees.parent_path() / "tests" / "sheet" / "donnees" / "noms-concrets.txt");
    ASSERT_TRUE(liste);
    int noms = 0, illustres = 0;
    std::string manquants;
    for (std::string l; std::getline(liste, l);) {
        if (l.empty() || l[0] == '#')
            continue;
        ++noms;
        const Texte mot = normaliserentree(l);
        if (!emoji(mot).empty())
            ++illustres;
        else
            manquants += " " + l;
    }
    EXPECT_GE(noms, 200);
    EXPECT_GE(illustres * 10, noms * 9) << illustres << " of " << noms << "; without:" << manquants;
}

} // namespace
} // namespace tavlin
