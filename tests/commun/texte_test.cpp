/*
 * Checks the shared text helpers, which are all free functions: 1-based substring and search that
 * tolerate out-of-range positions, case and accent mapping on single Windows-1252 bytes, number
 * padding, Windows-1252 to UTF-8 conversions, cleaning of typed input, and path conversions that
 * must round-trip. Each TEST stands alone, so their order does not matter.
 */
#include "commun/texte.h"
#include "commun/chemins.h"

#include <gtest/gtest.h>

using namespace tavlin;

TEST(Texte, PositionsCommencentAUn)
{
    // Positions count from 1: start 1 with length 3 takes the first three characters, and with no
    // length, start 4 runs to the end.
    EXPECT_EQ(milieu("bonjour", 1, 3), "bon");
    EXPECT_EQ(milieu("bonjour", 4), "jour");
    // A length past the end is cut, so 7 with 5 gives only the last character. A start beyond the
    // end gives empty, and start 0 acts like 1.
    EXPECT_EQ(milieu("bonjour", 7, 5), "r");
    EXPECT_EQ(milieu("bonjour", 8, 1), "");
    EXPECT_EQ(milieu("bonjour", 0, 2), "bo");
    EXPECT_EQ(gauche("abc", 5), "abc");
    EXPECT_EQ(droite("abc", 2), "bc");
    // A negative count gives empty rather than failing.
    EXPECT_EQ(droite("abc", -1), "");
    // Returns the 1-based index of the first match at or after the start, or 0 when there is none.
    // From 2, the next "le" is at 10 because "le chat, " is 9 characters.
    EXPECT_EQ(position(1, "le chat, le chien", "le"), 1);
    EXPECT_EQ(position(2, "le chat, le chien", "le"), 10);
    EXPECT_EQ(position(40, "le chat", "le"), 0);
    EXPECT_EQ(caractere("abc", 3), 'c');
    // Outside 1..size the result is 0, not an error.
    EXPECT_EQ(caractere("abc", 4), 0);
    EXPECT_EQ(caractere("abc", 0), 0);
}

TEST(Texte, CasseEtAccentsEnWindows1252)
{
    EXPECT_EQ(majuscules("\xE9t\xE9 \x9C" "uf"), "\xC9T\xC9 \x8C" "UF"); // été œuf
    EXPECT_EQ(minuscules("\xC0 \xC7" "A"), "\xE0 \xE7" "a");
    EXPECT_EQ(sansaccents("\xE9\xE8\xEA\xE0\xE7\xC9\xEF\xFB"), "eeeacEiu");
    // Bytes without a case pair come back unchanged.
    EXPECT_EQ(majuscule(0xF7), 0xF7); // the division sign is no letter
    EXPECT_TRUE(estlettre(0xE9));
    EXPECT_FALSE(estlettre('\''));
}

TEST(Texte, NombresCommeDansLesFichiers)
{
    // A leading space stands where a minus sign would go, and every number ends with a space, so
    // -1 gives "-1 ".
    EXPECT_EQ(nombretexte(18), " 18 ");
    EXPECT_EQ(nombretexte(0), " 0 ");
    EXPECT_EQ(nombretexte(-1), "-1 ");
}

TEST(Texte, ConversionsUtf8)
{
    EXPECT_EQ(versutf8("\xE9l\xE8ve \x80"), "élève €");
    EXPECT_EQ(depuisutf8("élève €"), "\xE9l\xE8ve \x80");
    int pertes = 0;
    // A character with no Windows-1252 form becomes the given byte, and the loss is counted
    // through the pointer.
    EXPECT_EQ(depuisutf8("a😀b", '?', &pertes), "a?b");
    EXPECT_EQ(pertes, 1);
    // Bytes that are not UTF-8 are kept as Windows-1252.
    EXPECT_EQ(depuisutf8("\xE9t\xE9"), "\xE9t\xE9");
    EXPECT_TRUE(estutf8("élève"));
    EXPECT_FALSE(estutf8("\xE9l\xE8ve"));
    // Pure ASCII is not reported as UTF-8, so only text with valid multi-byte sequences counts.
    EXPECT_FALSE(estutf8("plain"));
    // Every byte value checked here must survive versutf8 followed by depuisutf8 unchanged; the <<
    // c labels a failure with its byte value.
    for (int c = 0; c < 256; ++c) {
        if (c >= 0x80 && c <= 0x9F && (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D))
            continue;
        std::string un(1, static_cast<char>(c));
        EXPECT_EQ(depuisutf8(versutf8(un)), un) << c;
    }
}

TEST(Texte, EntreeDuDehors)
{
    struct Cas { const char* entree; const char* attendu; };
    const Cas cas[] = {
        {"J’ai", "J'ai"},
        {"l‘arbre", "l'arbre"},
        {"c\xCA\xBC" "est", "c'est"},
        {"«\xC2\xA0" "Oui\xE2\x80\xAF" "»", "\xAB Oui \xBB"},
        {"peut\xE2\x80\x91\xC3\xAA" "tre", "peut-\xEAtre"},
        {"dis\xE2\x80\x90moi", "dis-moi"},
        {"\xE9t\xE9", "\xE9t\xE9"}, // already Windows-1252
    };
    // Each typographic variant must become the plain apostrophe, space or hyphen shown in its
    // expected value, and Windows-1252 input is left as it is.
    for (const auto& c : cas)
        EXPECT_EQ(normaliserentree(c.entree), c.attendu) << c.entree;
    int pertes = 0;
    EXPECT_EQ(normaliserentree("un 🐱 chat", '#', &pertes), "un # chat");
    EXPECT_EQ(pertes, 1);
}

TEST(Texte, CheminsSansPerte)
{
    // A path goes from the system into the program and back whole, whatever
    // its characters; those Windows-1252 holds are plain Windows-1252 bytes.
    const std::string cas[] = {"/tmp/\xE6\x97\xA5\xE6\x9C\xAC/x", "/home/\xC3\xA9l\xC3\xA8ve/", "/a/\xF0\x9F\x98\x80 b/",
                               "/simple/", ""};
    // Unlike depuisutf8, nothing may be lost: each path comes back byte for byte through both the
    // UTF-8 string and std::filesystem::path forms, with no '?' substitute.
    for (const std::string& utf8 : cas) {
        const Texte t = depuischeminutf8(utf8);
        EXPECT_EQ(cheminutf8(t), utf8);
        EXPECT_EQ(cheminfs(t).string(), utf8);
        EXPECT_EQ(depuischeminfs(std::filesystem::path(utf8)), t);
        EXPECT_EQ(t.find('?'), Texte::npos);
    }
    EXPECT_EQ(depuischeminutf8("/home/\xC3\xA9l\xC3\xA8ve/"), "/home/\xE9l\xE8ve/");
    // Windows-1252 bytes that are not UTF-8, as older files hold them.
    EXPECT_EQ(depuischeminutf8("/home/\xE9l\xE8ve/"), "/home/\xE9l\xE8ve/");
    EXPECT_EQ(cheminutf8("/home/\xE9l\xE8ve/"), "/home/\xC3\xA9l\xC3\xA8ve/");
    // Whatever bytes a file held, read, written back and read again: the same.
    const std::string octets[] = {"\x81\xC3\xA9", "\x81\xE6\x97\xA5", "\x8D/\x9D", "\x81", "\xE9\x81\x81",
                                  "\x81\xC3\x83\xC2\xA9", "a\xE6\x97", "\xF0\x9F\x98"};
    // The rule is stability after one read: what was read, written back and read again equals the
    // first read, even for truncated or mixed sequences.
    for (const std::string& o : octets) {
        const Texte lu = depuischeminutf8(o);
        EXPECT_EQ(depuischeminutf8(cheminutf8(lu)), lu) << o;
    }
}
