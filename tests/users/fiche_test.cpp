/*
 * Tests the pupil card: the keystroke filter of each field, the filtering of a whole text, the
 * check of each field with its message, the help text of a choice list, and the sorting of a list
 * together with its folders. Expected texts are single-byte strings, with accented capitals as
 * bytes such as 0xC9 for É.
 */
#include "users/fiche.h"

#include <gtest/gtest.h>

using namespace tavlin;

TEST(FicheEleve, FiltreDeFrappe)
{
    // Each row gives the field, the byte typed and the byte kept, where 0 means the key is
    // dropped.
    struct Cas { int champ; unsigned char tape; unsigned char garde; };
    const Cas cas[] = {
        {champprenom, 0xE9, 0xC9},  // é -> É
        {champprenom, 0xE7, 0xC7},  // ç -> Ç
        {champprenom, 0xC9, 0xC9},  // É stays
        {champprenom, 'a', 'A'},
        {champprenom, ',', 0},
        {champprenom, '.', 0},
        {champprenom, '"', 0},
        {champprenom, '/', 0},
        {champprenom, '\\', 0},
        {champprenom, ':', 0},
        {champprenom, '@', 0},
        {champprenom, 0xEB, 0},     // ë has no place in a name
        {champprenom, ' ', ' '},
        {champprenom, '\'', '\''},
        {champprenom, '-', '-'},
        {champprenom, '7', '7'},
        {champprenom, '\r', 0},     // Enter gives nothing
        {champprenom, 8, 8},        // Backspace passes
        {champgroupe, '7', '7'},
        {champgroupe, 'a', 0},
        {champgroupe, ' ', 0},
        {champgroupe, '-', 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(caracterefiche(c.champ, c.tape), c.garde) << c.champ << " " << int(c.tape);
    // Nothing outside capitals, accented capitals, digits, space, ' and - gets in.
    const std::string permis = " '-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC2\xC0\xC9\xC8\xCA\xCE\xD4\xDB\xD9\xC7";
    // Every byte from 32 to 255 is tried on the name field.
    for (int c = 32; c < 256; ++c) {
        unsigned char g = caracterefiche(champnom, static_cast<unsigned char>(c));
        EXPECT_TRUE(g == 0 || permis.find(static_cast<char>(g)) != std::string::npos) << c;
    }
    // Small letters become capitals and ç and é become Ç and É; comma, quotes, CR LF, slash and
    // dots go, so ", \"" leaves the single space between the names.
    EXPECT_EQ(textefiche(champnom, "jean-fran\xE7ois, \"l\xE9o\"\r\n/.."), "JEAN-FRAN\xC7OIS L\xC9O");
    EXPECT_EQ(textefiche(champgroupe, "1a2"), "12");
}

TEST(FicheEleve, ChampsEtNiveaux)
{
    // Fields 0 to 3 are checked by index; an empty answer means accepted, otherwise the message to
    // show.
    EXPECT_EQ(verifierfiche(0, ""), "\xC9" "crire le num\xE9ro du groupe.");
    EXPECT_EQ(verifierfiche(0, "5"), "");
    EXPECT_EQ(verifierfiche(1, "A"), "\xC9" "crire le pr\xE9nom de l'\xE9l\xE8ve.");
    EXPECT_EQ(verifierfiche(1, "AL"), "");
    EXPECT_EQ(verifierfiche(2, "B"), "\xC9" "crire le nom de l'\xE9l\xE8ve.");
    const Texte refus = "\xC9" "crire un num\xE9ro entre 1 et 18.";
    // Field 3 accepts only a number from 1 to 18; blank or out-of-range text is refused.
    for (const char* n : {"0", "19", "", "  ", "99"})
        EXPECT_EQ(verifierfiche(3, n), refus) << n;
    // Surrounding spaces and a leading zero are accepted.
    for (const char* n : {"1", "7", " 18 ", "07"})
        EXPECT_EQ(verifierfiche(3, n), "") << n;
    // A first name is complete from two characters, a group from one digit, even "0".
    EXPECT_FALSE(champcomplet(champprenom, "A"));
    EXPECT_TRUE(champcomplet(champprenom, "AL"));
    EXPECT_FALSE(champcomplet(champgroupe, ""));
    EXPECT_TRUE(champcomplet(champgroupe, "0"));
    EXPECT_EQ(suiteavis(champprenom), "ton pr\xE9nom.");
    EXPECT_EQ(suiteavis(champgroupe), "le num\xE9ro de ton groupe.");
}

TEST(FicheEleve, AvisEtTri)
{
    // The pieces fill the noun ending, the pronoun and the agreement ending, and a non-empty last
    // piece is added as its own paragraph.
    EXPECT_EQ(texteaidechoix(" nom", "le", "", ""),
              "Pour choisir un nom, le pointer avec la souris ou le placer dans la fen\xEAtre et appuyer sur la "
              "barre d'espacement.\r\n\r\nPour annuler un nom d\xE9j\xE0 choisi, le s\xE9lectionner une seconde fois.");
    EXPECT_NE(texteaidechoix("e inscription", "la", "e", "On peut effectuer plusieurs choix.")
                  .find("choisie, la s\xE9lectionner une seconde fois.\r\n\r\nOn peut"),
              std::string::npos);
    std::vector<Texte> cles = {"ZOE A", "\xC9MILE B", "ANNE C", "LEA D"};
    std::vector<Texte> dossiers = {"z", "e", "a", "l"};
    // Only the first 3 entries are sorted, by byte value so that É comes after Z; LEA D stays last
    // and each folder follows its key.
    trierliste(cles, dossiers, 3);
    EXPECT_EQ(cles, (std::vector<Texte>{"ANNE C", "ZOE A", "\xC9MILE B", "LEA D"}));
    EXPECT_EQ(dossiers, (std::vector<Texte>{"a", "z", "e", "l"}));
}
