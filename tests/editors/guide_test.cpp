// The printed guide's layout with letters 100 twips wide on a page 6000
// twips wide (3000 usable, 29 letters a line) and 20 lines high.
#include "editors/guide.h"

#include <gtest/gtest.h>

namespace tavlin {
namespace {

MiseEnPageGuide petitepage()
{
    MiseEnPageGuide m;
    m.largeurpage = 6000;
    m.hauteurpage = 900 + 20 * 240 + 1700; // 20 lines above the bottom limit
    m.largeur = [](std::string_view s) { return 100.0 * static_cast<double>(s.size()); };
    return m;
}

std::vector<Texte> textes(const PageGuide& p)
{
    std::vector<Texte> t;
    for (const auto& l : p.lignes)
        t.push_back(l.texte);
    return t;
}

TEST(Guide, ParagraphsAreCutToTheLineAndPagesBreak)
{
    const MiseEnPageGuide m = petitepage();
    // Short paragraphs each on a line; a long one cut between words; a word
    // wider than the line alone on its own line.
    const Texte mot40(40, 'x');
    auto pages = mettreenpageguide("Un.\r\nDeux.\r\nun deux trois quatre cinq six sept huit\r\n" + mot40 + " fin\r\n", m);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(textes(pages[0]), (std::vector<Texte>{"Un.", "Deux.", "un deux trois quatre cinq six", "sept huit",
                                                    mot40, "fin"}));
    EXPECT_EQ(pages[0].lignes[1].y, 900 + 240);

    // A "_" line starts a new page and is not printed; page numbers follow.
    pages = mettreenpageguide("Page un\r\n  ____\r\nPage deux\r\n_\r\n_\r\nPage trois", m);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(textes(pages[1]), std::vector<Texte>{"Page deux"});
    EXPECT_EQ(pages[1].numero, 2);
    EXPECT_EQ(textes(pages[2]), std::vector<Texte>{"Page trois"});

    // Blank lines: none in the last three line heights (the next page
    // starts), none at the top of page 2.
    Texte long_;
    for (int i = 0; i < 18; ++i)
        long_ += "ligne\r\n";
    pages = mettreenpageguide(long_ + "\r\n\r\nsuite\r\n", m);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].lignes.size(), 18u);
    EXPECT_EQ(textes(pages[1]), std::vector<Texte>{"suite"});
    EXPECT_EQ(pages[1].lignes[0].y, 900);

    // 30 lines: the 22nd goes to page 2 (the position passed the limit).
    Texte trente;
    for (int i = 0; i < 30; ++i)
        trente += "l\r\n";
    pages = mettreenpageguide(trente, m);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].lignes.size(), 21u);
}

TEST(Guide, TabsMoveToTheNextStop)
{
    const MiseEnPageGuide m = petitepage();
    EXPECT_EQ(largeuravectabs("ab", m), 200);
    EXPECT_EQ(largeuravectabs("ab\tc", m), 1300);
    EXPECT_EQ(largeuravectabs("\t\tc", m), 2500);
    EXPECT_EQ(largeuravectabs(Texte(12, 'a') + "\tc", m), 2500);
    const auto pages = mettreenpageguide("a\tb\r\n", m);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].lignes[0].texte, "a\tb");
}

} // namespace
} // namespace tavlin
