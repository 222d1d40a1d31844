// The rule editors' records: statements written in place and whole, age
// texts and letters, the ages file.
#include "editors/regles.h"

#include <gtest/gtest.h>

#include "support/dossier_temporaire.h"

namespace tavlin {
namespace {

TEST(EditeursRegles, StatementRecordsAreFourLinesOf35AndWrittenInPlace)
{
    const Texte trente5(35, 'x');
    const Texte r = composerenregistrement({"Une ligne   ", "", trente5 + "yz", ""});
    ASSERT_EQ(r.size(), 140u);
    EXPECT_EQ(r.substr(0, 35), "Une ligne" + Texte(26, ' '));
    EXPECT_EQ(r.substr(35, 35), Texte(35, ' '));
    EXPECT_EQ(r.substr(70, 35), trente5);
    EXPECT_EQ(decouperenregistrement(r), (std::array<Texte, 4>{"Une ligne", "", trente5, ""}));
    // A short record read back gives what exists.
    EXPECT_EQ(decouperenregistrement("abc"), (std::array<Texte, 4>{"abc", "", "", ""}));

    essais::DossierTemporaire d;
    const Texte f = d.texte() + "messages.ecr";
    d.ecrire("messages.ecr", Texte(140, 'a') + Texte(140, 'b') + Texte(140, 'c'));
    ASSERT_TRUE(ecrireenonce(f, 2, r));
    EXPECT_EQ(d.lire("messages.ecr"), Texte(140, 'a') + r + Texte(140, 'c'));
    // A file shorter than the record is padded first.
    d.ecrire("messages.ecr", Texte(100, 'a'));
    ASSERT_TRUE(ecrireenonce(f, 3, r));
    EXPECT_EQ(d.lire("messages.ecr"), Texte(100, 'a') + Texte(180, ' ') + r);
    // Rule 0, a wrong length, a missing file: nothing written.
    EXPECT_FALSE(ecrireenonce(f, 0, r));
    EXPECT_FALSE(ecrireenonce(f, 1, "court"));
    EXPECT_FALSE(ecrireenonce(d.texte() + "absent.ecr", 1, r));
    EXPECT_EQ(d.lire("messages.ecr").size(), 420u);
}

TEST(EditeursRegles, AgesAreLettersFromAToR)
{
    const std::pair<const char*, int> cas[] = {
        {"6", 'A'}, {"6+", 'B'}, {"7", 'C'}, {" 9+ ", 'H'}, {"14", 'Q'}, {"14+", 'R'}, {"10", 'I'},
        {"5", -1},  {"15", -1},  {"", -1},   {"+", -1},     {"  ", -1},  {"999999", -1},
    };
    for (const auto& [texte, lettre] : cas) {
        const auto l = lettreage(texte);
        if (lettre < 0)
            EXPECT_FALSE(l.has_value()) << texte;
        else
            EXPECT_EQ(l.value_or(0), lettre) << texte;
    }
    for (unsigned char c = 'A'; c <= 'R'; ++c)
        EXPECT_EQ(lettreage(textage(c)).value_or(0), c);
    EXPECT_EQ(textage('Z'), "");
    EXPECT_EQ(textage(0), "");

    // Rules no title lists get 'A'; a rule listed twice takes its last age.
    const Texte ages = composerages({{2, 'C'}, {105, 'R'}, {2, 'D'}, {0, 'Q'}, {200, 'Q'}});
    ASSERT_EQ(ages.size(), 105u);
    EXPECT_EQ(ages, "AD" + Texte(102, 'A') + "R");

    essais::DossierTemporaire d;
    ASSERT_TRUE(ecrireages(d.texte() + "niveaux.ecr", ages));
    EXPECT_EQ(d.lire("niveaux.ecr"), ages + "\r\n");
    EXPECT_FALSE(ecrireages(d.texte() + "absent/niveaux.ecr", ages));
}

} // namespace
} // namespace tavlin
