// The statement of a broken rule with the pupil's words in black and red.
#include "help/enonce.h"

#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// A record of 140 characters from its four lines.
std::string record(std::string a, std::string b = "", std::string c = "", std::string d = "")
{
    std::string r;
    for (auto* l : {&a, &b, &c, &d}) {
        l->resize(35, ' ');
        r += *l;
    }
    return r;
}

std::string lignetexte(const LigneEnonce& l)
{
    std::string s;
    for (auto& m : l)
        s += m.texte;
    return s;
}

} // namespace

TEST(Enonce, TheFourLinesAreThe35CharacterPiecesWithoutTrailingBlanks)
{
    auto l = lignesenonce(record("Le verbe 5", "s'accorde avec", "", "  fin"));
    EXPECT_EQ(l[0], "Le verbe 5");
    EXPECT_EQ(l[1], "s'accorde avec");
    EXPECT_EQ(l[2], "");
    EXPECT_EQ(l[3], "  fin");
    // A short or empty record gives what exists.
    EXPECT_EQ(lignesenonce("abc")[0], "abc");
    EXPECT_EQ(lignesenonce("")[3], "");
}

TEST(Enonce, ThePupilsWordsAreSetIntoTheirPlaces)
{
    struct Cas {
        const char* ligne;
        const char* avant;
        const char* faute;
        const char* apres;
        const char* attendu;
    };
    const Cas cas[] = {
        {"On ecrit 5.", "les", "enfant", "jouent", "On ecrit enfant."},
        {"5 ou 5 ?", "", "a", "", "a ou a ?"},
        {"4 5 6", "", "Les", "enfant", " Les enfant"},          // first word of its sentence
        {"apres 4 vient 5", "x6", "y4", "z", "apres x6 vient y4"}, // inserted words are not searched again
        {"6 6", "", "", "15", "15 15"},
        {"sans chiffre", "a", "b", "c", "sans chiffre"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        EXPECT_EQ(placermots(c.ligne, c.avant, c.faute, c.apres), c.attendu);
    }
    // The text after a replaced digit is kept up to 40 characters.
    std::string longmot(30, 'm');
    EXPECT_EQ(placermots("6 5 et la suite.", "", "X", longmot),
              longmot + " X et la suite.");
    EXPECT_EQ(placermots("5" + std::string(45, 'a'), "", "X", ""), "X" + std::string(40, 'a'));
}

TEST(Enonce, ColourDigitsCutTheLinesIntoBlackAndRedRuns)
{
    auto e = composerenonce(record("Ecris 25 1avec un s", "car 24 2est au", "pluriel.1 Bien 3vu"), 12, "les",
                            "enfant", "jouent");
    ASSERT_EQ(e[0].size(), 3u);
    EXPECT_EQ(e[0][0], (MorceauEnonce{"Ecris ", false}));
    EXPECT_EQ(e[0][1], (MorceauEnonce{" enfant ", true}));
    EXPECT_EQ(e[0][2], (MorceauEnonce{" avec un s", false}));
    // Red carries on to the next line until a "1".
    ASSERT_EQ(e[1].size(), 2u);
    EXPECT_EQ(e[1][0], (MorceauEnonce{"car ", false}));
    EXPECT_EQ(e[1][1], (MorceauEnonce{" les  est au", true}));
    ASSERT_EQ(e[2].size(), 2u);
    EXPECT_EQ(e[2][0], (MorceauEnonce{"pluriel.", true}));
    EXPECT_EQ(e[2][1], (MorceauEnonce{"  Bien  vu", false}));
    EXPECT_TRUE(e[3].empty());

    // "0" is red as well; a pupil's word holding a digit 0 to 4 shows it as a
    // blank and changes the colour.
    auto f = composerenonce(record("0Le mot 5."), 30, "", "a1b", "");
    EXPECT_EQ(lignetexte(f[0]), " Le mot a b.");
    ASSERT_EQ(f[0].size(), 2u);
    EXPECT_TRUE(f[0][0].rouge);
    EXPECT_EQ(f[0][0], (MorceauEnonce{" Le mot a", true}));
    EXPECT_EQ(f[0][1], (MorceauEnonce{" b.", false}));
}

TEST(Enonce, RecordsOfTheEditorsReportsStandAsTheyAre)
{
    for (int n : {enoncetextecomplet, enoncephraselongue}) {
        auto e = composerenonce(record("Plus de 50 mots: 2 fois 5."), n, "a", "b", "c");
        ASSERT_EQ(e[0].size(), 1u);
        EXPECT_EQ(e[0][0], (MorceauEnonce{"Plus de 50 mots: 2 fois 5.", false}));
    }
}

TEST(Enonce, ThePanelStandsAwayFromTheCurrentLine)
{
    // Nine lines a page: lines in the upper part put the panel low.
    EXPECT_EQ(hautenonce(1, 1, 9, 12), 4500);
    EXPECT_EQ(hautenonce(5, 1, 9, 12), 4500);
    EXPECT_EQ(hautenonce(6, 1, 9, 12), 4500);
    EXPECT_EQ(hautenonce(7, 1, 9, 12), 0);
    EXPECT_EQ(hautenonce(30, 20, 9, 12), 0);
    EXPECT_EQ(hautenonce(1, 1, 9, enoncesansbouton), 10);
    EXPECT_EQ(hautenonce(3, 1, 0, 12), 0); // no division by zero
}

TEST(Enonce, TheLevelTableGivesEachLevelItsAge)
{
    auto t = tableniveaux();
    ASSERT_EQ(t.size(), 18u);
    EXPECT_EQ(t[0].numero, "  1) ");
    EXPECT_EQ(t[0].age, " 6 ans");
    EXPECT_EQ(t[1].age, " 6 ans et demi");
    EXPECT_EQ(t[17].numero, "18) ");
    EXPECT_EQ(t[17].age, " 14 ans et demi");
    EXPECT_EQ(t[9].y, 9 * 250 + 450);
    // Level 11 heads the second column.
    EXPECT_EQ(t[10].x, 3600);
    EXPECT_EQ(t[10].y, 450);
}
