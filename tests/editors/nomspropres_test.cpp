// The proper-name lists: what a key puts in a list, how a list is saved,
// and the file read back whatever it holds.
#include "editors/nomspropres.h"

#include <gtest/gtest.h>

#include "support/dossier_temporaire.h"

namespace tavlin {
namespace {

TEST(NomsPropres, KeysFollowTheNameRules)
{
    struct Cas {
        int tape, avant;
        int attendu; // -1 refused
    };
    const Cas cas[] = {
        {'j', 0, 'J'},       {'j', ' ', 'J'},       {'p', '-', 'P'},       {'E', 'l', 'e'},
        {0xE9, ' ', 0xC9}, {0xE9, 'r', 0xE9}, {'-', 'n', '-'},       {' ', 'n', ' '},
        {' ', 0, -1},        {' ', ' ', -1},        {' ', '-', -1},        {'3', 'a', -1},
        {'\'', 'a', -1},     {'.', 'a', -1},        {'\x16', 'a', -1},     {0xE7, 'a', 0xE7},
    };
    for (const Cas& c : cas) {
        const std::optional<unsigned char> r = caracterepropre(static_cast<unsigned char>(c.tape), static_cast<unsigned char>(c.avant));
        if (c.attendu < 0)
            EXPECT_FALSE(r.has_value()) << int(c.tape) << " after " << int(c.avant);
        else
            EXPECT_EQ(r.value_or(0), c.attendu) << int(c.tape) << " after " << int(c.avant);
    }
}

TEST(NomsPropres, ListsAreCutSortedAndKeptOnce)
{
    const std::pair<Texte, Texte> cas[] = {
        {"Jean-Pierre Dupont", "Dupont Jean Pierre "},
        {"Zo\xE9 \xC9mile Eric Anne", "Anne \xC9mile Eric Zo\xE9 "},
        {"Luc Lise Luc  Luc", "Lise Luc "},
        {"  -Marc  ", "Marc "},
        {"\xC7" "a\xEF" "d Carl Damien", "Carl \xC7" "a\xEF" "d Damien "},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& [liste, attendu] : cas) {
        bool trop = true;
        EXPECT_EQ(rangerlistepropres(liste, trop), attendu) << liste;
        EXPECT_FALSE(trop);
    }
    // 1000 names pass; the 1001st refuses the save.
    Texte mille;
    for (int i = 0; i < 1000; ++i)
        mille += "Nom" + Texte(1, static_cast<char>('a' + i % 26)) + Texte(1, static_cast<char>('a' + i / 26)) + " ";
    bool trop = true;
    EXPECT_FALSE(rangerlistepropres(mille, trop).empty());
    EXPECT_FALSE(trop);
    EXPECT_TRUE(rangerlistepropres(mille + "Zut", trop).empty());
    EXPECT_TRUE(trop);
}

TEST(NomsPropres, FilesAreReadWhateverTheyHoldAndWrittenWhole)
{
    essais::DossierTemporaire d;
    const Texte chemin = d.texte() + "propre.ind";
    // Missing file: two empty lists.
    EXPECT_EQ(lirelistespropres(chemin), (std::array<Texte, 2>{}));
    // One line only; lines without CR; a very long line is cut.
    d.ecrire("propre.ind", "Luc Paul ");
    EXPECT_EQ(lirelistespropres(chemin), (std::array<Texte, 2>{"Luc Paul ", ""}));
    d.ecrire("propre.ind", "Luc \nLise \nautre\n");
    EXPECT_EQ(lirelistespropres(chemin), (std::array<Texte, 2>{"Luc ", "Lise "}));
    d.ecrire("propre.ind", Texte(30000, 'a') + "\r\n" + Texte(10000, 'b') + "\r\n");
    const auto longues = lirelistespropres(chemin);
    EXPECT_EQ(longues[0].size(), maxlignepropres);
    EXPECT_EQ(longues[1], Texte(10000, 'b'));
    // Written as two CR LF lines, read back the same.
    ASSERT_TRUE(ecrirelistespropres(chemin, {"Dupont Jean ", ""}));
    EXPECT_EQ(d.lire("propre.ind"), "Dupont Jean \r\n\r\n");
    EXPECT_EQ(lirelistespropres(chemin), (std::array<Texte, 2>{"Dupont Jean ", ""}));
    // A file that cannot be written: false, nothing else touched.
    EXPECT_FALSE(ecrirelistespropres(d.texte() + "absent/propre.ind", {"A ", "B "}));
    EXPECT_EQ(d.lire("propre.ind"), "Dupont Jean \r\n\r\n");
}

} // namespace
} // namespace tavlin
