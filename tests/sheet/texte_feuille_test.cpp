// The sheet's text model without a display: a fixed-width font (100 twips a
// character) and a line narrower than 1000 twips, so a line holds at most
// nine visible characters. In the tables "#" stands for the paragraph mark.
#include "sheet/correcteur_factice.h"
#include "sheet/texte_feuille.h"
#include "sheet/paragraphes_essai.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavlin {
namespace {

using essai::lisible;
using essai::P;
using essai::visible;

// Every rule of the text, checked after each step.
void invariants(const TexteFeuille& t, const std::string& etape)
{
    // Each message below names the step it comes from. Every line must have one mark per
    // character. No text may follow the first empty line. A paragraph mark may only be the last
    // character. A line that carries on a paragraph must not start with a space. A line broken
    // before the next non-empty line must keep its break space.
    SCOPED_TRACE(etape);
    bool fin = false;
    for (int n = 1; n <= nombrelignes; ++n) {
        const Texte& l = t.lignes[n];
        ASSERT_EQ(t.marqueslignes[n].size(), l.size()) << "marks of line " << n << " \"" << lisible(l) << "\"";
        if (l.empty()) {
            fin = true;
            continue;
        }
        ASSERT_FALSE(fin) << "text after the end, line " << n;
        // find returns the first mark, so requiring it to be last also means a line never holds
        // two marks.
        size_t p = l.find(P);
        if (p != Texte::npos) {
            ASSERT_EQ(p, l.size() - 1) << "paragraph mark not last, line " << n;
        }
        // A line continues a paragraph when the line above is non-empty and has no paragraph mark.
        bool suite = n > 1 && !t.lignes[n - 1].empty() && t.lignes[n - 1].find(P) == Texte::npos;
        if (suite) {
            ASSERT_NE(l.front(), ' ') << "continuation line starts with a space, line " << n;
        }
        // The index is clamped for the last line of the table. There the non-empty line checks
        // itself, so an unmarked line in that slot must end with a space.
        if (p == Texte::npos && !t.lignes[n + 1 > nombrelignes ? n : n + 1].empty()) {
            ASSERT_EQ(l.back(), ' ') << "broken line without its space, line " << n;
        }
    }
}

// Lines from 1 up to the first empty one, in the readable form the tables use.
std::vector<std::string> lignes(const TexteFeuille& t)
{
    std::vector<std::string> v;
    for (int n = 1; n <= nombrelignes && !t.lignes[n].empty(); ++n)
        v.push_back(lisible(t.lignes[n]));
    return v;
}

// The fixture keeps the caret column itself, because the model hands it back in each Effet rather
// than storing it.
struct Feuille : ::testing::Test {
    TexteFeuille t;
    int16_t caret = 0;
    void SetUp() override
    {
        // Under 1000 twips at 100 a character, a line holds at most nine visible characters.
        t.largeurligne = 1000;
        t.lignesparpage = 9;
    }
    void poser(const std::vector<std::string>& l)
    {
        // The text is emptied first, so lines from an earlier case never remain below the new
        // ones.
        t.vider();
        for (size_t i = 0; i < l.size(); ++i) {
            t.lignes[i + 1] = visible(l[i]);
            // Marks start blank, one per character, as the invariants require.
            t.marqueslignes[i + 1] = Texte(l[i].size(), ' ');
        }
        // Recomputed so that derniereligne matches the lines just set by hand.
        t.chercherderniereligne();
    }
    void taper(const std::string& s)
    {
        for (char c : s) {
            // Enter is sent as code 13. The caret always takes the column the model returns.
            Effet e = t.touche(static_cast<unsigned char>(c == '\n' ? 13 : c), caret);
            caret = e.colonnecurseur;
            invariants(t, std::string("after typing '") + c + "'");
        }
    }
    void aller(int ligne, int colonne)
    {
        // Only the caret moves; the text and its marks stay as they are.
        t.lignecourante = static_cast<int16_t>(ligne);
        caret = static_cast<int16_t>(colonne);
    }
};

TEST_F(Feuille, TypingFromNothingWrapsWordByWord)
{
    taper("Les enfants jouent dans la cour.");
    // "Les enfants" needs 11 columns and "dans la cour." needs 13, so each overflowing word goes
    // down a line. No paragraph mark appears because Enter was never typed.
    EXPECT_EQ(lignes(t), (std::vector<std::string>{"Les ", "enfants ", "jouent ", "dans la ", "cour."}));
    EXPECT_EQ(t.lignecourante, 5);
    EXPECT_EQ(caret, 5);
    EXPECT_EQ(t.derniereligne, 5);
}

// One edit in an existing text: where the caret was, what is typed, the lines
// after, and where the caret ends.
struct CasEdition {
    // A name shown by SCOPED_TRACE when a case fails.
    const char* nom;
    std::vector<std::string> avant;
    int ligne, colonne;
    std::string touches; // "\b" Backspace, "\x7f" stands for Delete here
    std::vector<std::string> apres;
    int lignefinale, caretfinal;
};

TEST_F(Feuille, EditsAcrossLinesAndParagraphs)
{
    const std::vector<CasEdition> cas = {
        {"letters in the middle of a full line re-wrap the paragraph",
         {"le chat ", "dort la ", "cour.#"}, 1, 3, "gros ",
         {"le gros ", "chat dort ", "la cour.#"}, 2, 0},
        {"letter at the end of a full line takes the word down, caret included",
         {"le petit ", "dort#"}, 1, 8, "sx",
         {"le ", "petitsx ", "dort#"}, 2, 7},
        {"Enter splits a paragraph",
         {"le chat ", "dort la ", "cour.#"}, 2, 5, "\n",
         {"le chat ", "dort #", "la cour.#"}, 3, 0},
        {"a letter after a line's break space stays a word of its own, on that line",
         {"le chat ", "dort#"}, 1, 8, "Y",
         {"le chat Y ", "dort#"}, 1, 9},
        {"a letter after a full line's break space goes down as a word of its own",
         {"le petit ", "chat ", "dort#"}, 1, 9, "Y",
         {"le petit ", "Y chat ", "dort#"}, 2, 1},
        {"a word typed after a break space stays apart from both neighbours",
         {"le chat ", "dort#"}, 1, 8, "un",
         {"le chat ", "un dort#"}, 2, 2},
        {"Enter after a line's break space adds an empty paragraph",
         {"le chat ", "dort#"}, 1, 8, "\n",
         {"le chat #", "#", "dort#"}, 2, 0},
        {"Enter before the paragraph mark adds an empty paragraph",
         {"le chat#"}, 1, 7, "\n",
         {"le chat#", "#"}, 2, 0},
        {"Enter at the end of a text typed from nothing",
         {"le chat"}, 1, 7, "\n",
         {"le chat#", "#"}, 2, 0},
        {"Backspace at a paragraph's second line removes the break space and joins the words",
         {"le chat ", "dort#"}, 2, 0, "\b",
         {"le ", "chatdort#"}, 2, 4},
        {"Backspace at a paragraph's start joins it to the one above",
         {"le#", "chat#"}, 2, 0, "\b",
         {"lechat#"}, 1, 2},
        {"Backspace in a word pulls the next word up",
         {"le chats ", "a#"}, 1, 8, "\b",
         {"le chat a#"}, 1, 7},
        {"Backspace on the first column of the text does nothing",
         {"le#"}, 1, 0, "\b",
         {"le#"}, 1, 0},
        {"Delete of the paragraph mark joins two paragraphs",
         {"le#", "chat#"}, 1, 2, "\x7f",
         {"lechat#"}, 1, 2},
        {"Delete at the end of a non-last line removes the next line's first letter",
         {"le chat ", "xdort#"}, 1, 7, "\x7f",
         {"le chat ", "dort#"}, 1, 7},
        {"a word wider than a line stays whole on its own line",
         {"le#"}, 1, 2, " anticonstitutionnel",
         {"le ", "anticonstitutionnel#"}, 2, 19},
        {"Delete of the last letter of the text empties its line",
         {"le ", "a"}, 2, 0, "\x7f",
         {"le "}, 2, 0},
    };
    // poser resets the whole text, so each case starts alone whatever the one before left.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        poser(c.avant);
        invariants(t, "set");
        aller(c.ligne, c.colonne);
        for (char k : c.touches) {
            Effet e;
            // Delete goes to supprimer, because touche with code 127 is swallowed, as
            // SwallowedKeysChangeNothing shows.
            if (k == '\x7f')
                e = t.supprimer(caret);
            else
                e = t.touche(k == '\n' ? 13 : static_cast<unsigned char>(k), caret);
            // The returned column is carried into the next key of the same case.
            caret = e.colonnecurseur;
            invariants(t, "after a key");
        }
        EXPECT_EQ(lignes(t), c.apres);
        EXPECT_EQ(t.lignecourante, c.lignefinale);
        EXPECT_EQ(caret, c.caretfinal);
    }
}

TEST_F(Feuille, MarksMoveWithTheirWords)
{
    poser({"le chat ", "dort#"});
    // The mark sits at column 3, the first letter of "chat".
    t.marqueslignes[1] = Texte("   ") + static_cast<char>(38) + "    "; // "chat" unknown
    aller(1, 0);
    taper("gros ");
    EXPECT_EQ(lignes(t), (std::vector<std::string>{"gros le ", "chat dort#"}));
    EXPECT_EQ(t.marqueslignes[2][0], static_cast<char>(38));
}

TEST_F(Feuille, TheThousandthLineStopsTyping)
{
    for (int n = 1; n <= 1000; ++n) {
        // Each full line holds nine characters ending in its break space, which satisfies the
        // invariants.
        t.lignes[n] = "motmotmo ";
        t.marqueslignes[n] = "         ";
    }
    t.lignes[1000] = visible("mot#");
    t.marqueslignes[1000] = "    ";
    aller(1000, 1);
    // Every key press, Tab and the control keys included.
    for (int code : {97, 13, 8, 9, 1, 27, 127, 160}) {
        // Every code, including ones otherwise swallowed, is refused with message mode 1 and rule
        // 74, and the line is left unchanged.
        Effet e = t.touche(code, caret);
        EXPECT_EQ(e.modemessages, 1);
        EXPECT_EQ(e.numeroregle, 74);
        EXPECT_EQ(lisible(t.lignes[1000]), "mot#");
        invariants(t, "refused key");
    }
    // Delete is still allowed on a full text. It removes the "o" at column 1 without raising a
    // message.
    Effet e = t.supprimer(1);
    EXPECT_EQ(e.modemessages, 0);
    EXPECT_EQ(lisible(t.lignes[1000]), "mt#");
    invariants(t, "delete when full");
    // Once line 1000 is empty again typing goes on.
    t.lignes[1000].clear();
    t.marqueslignes[1000].clear();
    aller(999, 0);
    EXPECT_EQ(t.touche('x', 0).modemessages, 0);
}

TEST_F(Feuille, SwallowedKeysChangeNothing)
{
    poser({"le#"});
    aller(1, 1);
    // Tab, two control codes, 127 and 160 neither insert anything nor move the caret.
    for (int code : {9, 1, 26, 127, 160}) {
        Effet e = t.touche(code, caret);
        EXPECT_EQ(e.colonnecurseur, 1);
        EXPECT_EQ(lisible(t.lignes[1]), "le#");
    }
}

TEST(Partition, WrapsParagraphsWithTheirMarks)
{
    struct Cas {
        const char* nom;
        std::string texte;
        std::vector<std::string> lignes;
    };
    const std::vector<Cas> cas = {
        {"a text ending with CR LF gets an empty paragraph", "le chat dort\r\n", {"le chat ", "dort#", "#"}},
        {"a text without an end gets its paragraph mark", "le chat", {"le chat#"}},
        {"two spaces at the end become the paragraph end", "le chat  ", {"le chat#"}},
        {"a line of spaces becomes the mark alone", "le\r\n    \r\nchat", {"le#", "#", "chat#"}},
        {"continuation lines lose their leading blanks", "abcdefgh    ijk", {"abcdefgh ", "ijk#"}},
        {"an overlong word keeps its own line", "a anticonstitutionnel b", {"a ", "anticonstitutionnel ", "b#"}},
        {"a lone LF ends a paragraph too", "le\nchat", {"le#", "chat#"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        TexteFeuille t;
        t.largeurligne = 1000;
        int16_t d = 1;
        // One mark per source character, all blank.
        Texte marques(c.texte.size(), ' ');
        // false writes over the lines from d down. The insertion test passes true to push existing
        // lines down.
        t.partition(d, c.texte, marques, false);
        invariants(t, c.nom);
        EXPECT_EQ(lignes(t), c.lignes);
        EXPECT_EQ(d, static_cast<int16_t>(c.lignes.size()));
    }
}

TEST(Partition, InsertionPushesLinesDownAndMarksFollow)
{
    TexteFeuille t;
    t.largeurligne = 1000;
    t.lignes[1] = visible("un#");
    t.lignes[2] = visible("deux#");
    t.marqueslignes[1] = "   ";
    t.marqueslignes[2] = "     ";
    int16_t d = 2;
    Texte texte = "le chat dort";
    Texte marques = Texte("   ") + static_cast<char>(38) + "        ";
    t.partition(d, texte, marques, true);
    invariants(t, "insertion");
    EXPECT_EQ(lignes(t), (std::vector<std::string>{"un#", "le chat ", "dort#", "deux#"}));
    EXPECT_EQ(d, 3);
    EXPECT_EQ(t.marqueslignes[2][3], static_cast<char>(38));
}

TEST(Partition, LongTextIsCutAndReportsProgress)
{
    TexteFeuille t;
    t.largeurligne = 1000;
    Texte texte;
    // About 6,400 repetitions of "le chat dort. " wrap to two lines each, more than the table is
    // allowed to take.
    while (texte.size() < 90000)
        texte += "le chat dort. ";
    std::vector<int> vus;
    int16_t d = 1;
    t.partition(d, texte, Texte(texte.size(), ' '), false, [&](int p) { vus.push_back(p); });
    invariants(t, "long text");
    // The cut leaves at least five lines free at the end of the table.
    EXPECT_LE(d, nombrelignes - 5);
    EXPECT_FALSE(vus.empty());
    for (int p : vus)
        EXPECT_TRUE(p == 1 || p % 10 == 0);
}

TEST(Paragraphes, SetAndReadBackWithMarks)
{
    TexteFeuille t;
    t.largeurligne = 1000;
    // Paragraphs are given without marks; an empty string becomes a line holding the mark alone.
    std::vector<Texte> p = {"Les enfant jouent dans la cour.", "", "Fin"};
    // 4 + 2 + 25 gives 31 marks, the length of the first paragraph. The two non-blank ones sit on
    // "en" of "enfant".
    std::vector<Texte> m = {Texte(4, ' ') + static_cast<char>(85) + static_cast<char>(146) + Texte(25, ' '), "", "   "};
    t.definirparagraphes(p, m);
    invariants(t, "set");
    EXPECT_EQ(lignes(t), (std::vector<std::string>{"Les ", "enfant ", "jouent ", "dans la ", "cour.#", "#", "Fin#"}));
    EXPECT_EQ(t.marqueslignes[2].substr(0, 2), Texte() + static_cast<char>(85) + static_cast<char>(146));
    std::vector<Texte> p2, m2;
    t.lireparagraphes(p2, m2);
    // Reading back strips wrapping and marks and returns exactly the vectors that were given.
    EXPECT_EQ(p2, p);
    EXPECT_EQ(m2, m);
}

TEST_F(Feuille, RewrapForANewWidthKeepsMarksOnTheirWords)
{
    poser({"le ", "chat ", "dort ", "la#", "fin"});
    t.marqueslignes[2] = Texte() + static_cast<char>(38) + "    ";
    // Under 2000 twips, 19 characters fit, so "le chat dort la#" joins on one line.
    t.largeurligne = 2000;
    t.rewrappertout();
    invariants(t, "rewrap");
    // The unmarked last line "fin" gains its paragraph mark from the rewrap.
    EXPECT_EQ(lignes(t), (std::vector<std::string>{"le chat dort la#", "fin#"}));
    EXPECT_EQ(t.marqueslignes[1][3], static_cast<char>(38));
    // Under 600 twips, at most five characters fit, so each word returns to a line of its own.
    t.largeurligne = 600;
    t.rewrappertout();
    invariants(t, "rewrap narrow");
    EXPECT_EQ(lignes(t), (std::vector<std::string>{"le ", "chat ", "dort ", "la#", "fin#"}));
    EXPECT_EQ(t.marqueslignes[2][0], static_cast<char>(38));
}

TEST(MiseEnPage, ThreeLayoutsAndPrintedLines)
{
    struct Cas {
        bool petits, dessins;
        int lpp, interligne, imprime, a4, sansimprimante;
    };
    const std::vector<Cas> cas = {
        {false, false, 9, 520, 468, 29, 27},
        {true, false, 14, 345, 279, 49, 46},
        {false, true, 2, 1770, 1434, 9, 8},
        {true, true, 2, 1770, 1291, 10, 9},
    };
    for (const auto& c : cas) {
        // Rows are in order: plain, small letters, pictures, then small letters with pictures.
        MiseEnPage m = calculermiseenpage(c.petits, c.dessins, 16838);
        EXPECT_EQ(m.lignesparpage, c.lpp);
        EXPECT_EQ(m.interligne, c.interligne);
        EXPECT_EQ(m.interligneimprime, c.imprime);
        EXPECT_EQ(m.lignesparfeuille, c.a4);
        // A zero paper height gives the counts in the sansimprimante column.
        EXPECT_EQ(calculermiseenpage(c.petits, c.dessins, 0).lignesparfeuille, c.sansimprimante);
        // In every layout the underline sits 20 below the box height.
        EXPECT_EQ(m.decalagesoulignement, m.hauteurboite + 20);
    }
}

TEST_F(Feuille, CheckTriggerHandsOverTheSentenceAroundTheCaret)
{
    essai::CorrecteurFactice correcteur;
    t.correction = [&](TexteFeuille& x, const EtendueVerification& e) { return correcteur(x, e); };
    t.largeurligne = 5000;
    taper("les enfant");
    // A letter alone does not check; the word is checked once a space follows.
    EXPECT_EQ(correcteur.appels.size(), 1u); // the space after "les"
    taper(" ");
    ASSERT_EQ(correcteur.appels.size(), 2u);
    EXPECT_EQ(correcteur.appels.back().lignedebut, 1);
    // The check reads from the sentence start, column 0, and expects a capital there.
    EXPECT_EQ(correcteur.appels.back().colonnelecture, 0);
    EXPECT_EQ(correcteur.appels.back().majusculeattendue, 1);
    // Rule 73 on "les", a spelling mark of 6 letters on "enfant".
    EXPECT_EQ(static_cast<unsigned char>(t.marqueslignes[1][0]), 79 + 3);
    EXPECT_EQ(static_cast<unsigned char>(t.marqueslignes[1][1]), 140 + 73);
    EXPECT_EQ(static_cast<unsigned char>(t.marqueslignes[1][4]), 34 + 6);
    EXPECT_FALSE(t.lignetapee);
    // After a check, the typed-line flag is cleared and colonnefin returns to -1.
    EXPECT_EQ(t.colonnefin, -1);
    // A full stop checks the sentence up to it; nothing follows it yet.
    taper("jouent.");
    ASSERT_EQ(correcteur.appels.size(), 3u);
    EXPECT_EQ(correcteur.appels[2].colonnelecture, 0);
    // "les enfant jouent." is 18 characters long, so 18 is the column just past the full stop.
    EXPECT_EQ(correcteur.appels[2].colonnefin, 18);
    // The next sentence starts after the full stop.
    taper(" Le ");
    ASSERT_EQ(correcteur.appels.size(), 4u);
    EXPECT_EQ(correcteur.appels[3].colonnelecture, 18);
    // A word typed without a space after it waits for the mouse or a move.
    taper("chat");
    // lignefin is set by hand to the line with the unchecked word, as the caller would set it.
    t.lignefin = 1;
    // "chat" has no space after it, so its check stays pending until verifierenattente runs.
    EXPECT_TRUE(t.verificationenattente());
    t.verifierenattente();
    // The pending check starts at column 18, where the second sentence begins.
    EXPECT_EQ(correcteur.appels.back().colonnelecture, 18);
    invariants(t, "checked");
}

TEST_F(Feuille, BackspaceChecksTheSentenceOfTheCharacterAfterTheCaret)
{
    essai::CorrecteurFactice correcteur;
    t.correction = [&](TexteFeuille& x, const EtendueVerification& e) { return correcteur(x, e); };
    t.largeurligne = 5000;
    // textemodifie is set so that the Backspace below triggers a check.
    poser({"Il.xLe chat#"});
    t.textemodifie = true;
    aller(1, 4);
    // Backspace at column 4 removes the "x" and leaves the caret at 3.
    Effet e = t.touche(8, caret);
    EXPECT_EQ(lisible(t.lignes[1]), "Il.Le chat#");
    EXPECT_EQ(e.colonnecurseur, 3);
    // The sentence after the full stop, where the letter went, not the one
    // before it.
    ASSERT_FALSE(correcteur.appels.empty());
    // Column 3 is the start of "Le chat", the sentence after the full stop.
    EXPECT_EQ(correcteur.appels.back().colonnelecture, 3);
    invariants(t, "backspace");
}

TEST_F(Feuille, CheckAcrossLinesBlanksTheMiddleLines)
{
    essai::CorrecteurFactice correcteur;
    t.correction = [&](TexteFeuille& x, const EtendueVerification& e) { return correcteur(x, e); };
    poser({"Le xx ", "yy zz ", "ww."});
    for (int n = 1; n <= 3; ++n)
        t.marqueslignes[n] = Texte(t.lignes[n].size(), '#');
    t.textemodifie = true;
    t.lignecourante = 3;
    t.lignefin = 3;
    t.colonnefin = 1;
    t.verificationattendue = 1;
    t.declencheurverification(0);
    ASSERT_EQ(correcteur.appels.size(), 1u);
    EXPECT_EQ(correcteur.appels[0].lignedebut, 1);
    EXPECT_EQ(correcteur.appels[0].lignefin, 3);
    // The end grows from column 1 to 3, just past the full stop of "ww.".
    EXPECT_EQ(correcteur.appels[0].colonnefin, 3);
    // Every old mark of the stretch was blanked, new ones written.
    EXPECT_EQ(t.marqueslignes[1].substr(0, 3), "   ");
    EXPECT_EQ(static_cast<unsigned char>(t.marqueslignes[2][0]), 36);
    invariants(t, "multi-line");
}

TEST_F(Feuille, SentenceOfMoreThanFiftyWordsIsReported)
{
    essai::CorrecteurFactice correcteur;
    t.correction = [&](TexteFeuille& x, const EtendueVerification& e) { return correcteur(x, e); };
    // A width of 100000 keeps every word on one line.
    t.largeurligne = 100000;
    Texte phrase;
    for (int i = 0; i < 51; ++i)
        phrase += "le ";
    // The trailing space is dropped so that the full stop follows the 51st word directly.
    phrase.pop_back();
    taper(phrase);
    Effet e = t.touche('.', caret);
    // Closing a sentence of 51 words reports rule 83 with message mode 1.
    EXPECT_EQ(e.modemessages, 1);
    EXPECT_EQ(e.numeroregle, 83);
    invariants(t, "83");
}

TEST_F(Feuille, ANumberStillBeingTypedIsNotMarked)
{
    essai::CorrecteurFactice correcteur;
    t.correction = [&](TexteFeuille& x, const EtendueVerification& e) { return correcteur(x, e); };
    t.largeurligne = 100000;
    taper("Le chat 12");
    t.lignefin = 1;
    t.verifierenattente();
    // Columns 8 and 9 hold "12", and they stay blank after the pending check.
    EXPECT_EQ(t.marqueslignes[1].substr(8, 2), "  ");
    invariants(t, "number");
}

TEST_F(Feuille, HelpClickFindsTheMarkAndTheWordsAround)
{
    poser({"Le chat ", "mnge la pomme#"});
    // Both tables have 105 entries. The second one differs only at entry 72, and that entry makes
    // the rule 73 click below unusable at level 3.
    const Correcteur ages(Texte(105, 'A'));
    Texte agesrouge(105, 'A');
    agesrouge[72] = 'J';
    const Correcteur agesrouges(agesrouge);
    // "mnge" unknown, "la" breaks rule 73 (for the test).
    t.marqueslignes[2] = Texte() + static_cast<char>(38) + "    " + static_cast<char>(81) + static_cast<char>(213) + "       ";
    // The resize keeps the marks the same size as the line.
    t.marqueslignes[2].resize(t.lignes[2].size(), ' ');
    struct Cas {
        double x;
        bool droit;
        const Correcteur& ages;
        int mode;
        std::string mot, avant, apres;
    };
    // x is in twips, so 150 falls on column 1 ("mnge"), 550 on column 5 ("la") and 1000 on column
    // 10 (in "pomme", which has no mark). A spelling mark gives mode 8, a rule mark mode 10, a
    // right click on an unusable rule mode 9, a left click mode 0, and a click on an unmarked word
    // mode 9.
    const std::vector<Cas> cas = {
        {150, true, ages, 8, "mnge", "chat", "la"},
        {550, true, ages, 10, "la", "mnge", "pomme"},
        {550, true, agesrouges, 9, "", "", ""},   // rule above the pupil's level: not clickable
        {550, false, agesrouges, 0, "", "", ""},
        {1000, true, ages, 9, "", "", ""},
    };
    for (const auto& c : cas) {
        ClicAide r = t.cliqueraide(2, c.x, c.droit, c.ages, 3);
        EXPECT_EQ(r.modemessages, c.mode) << c.x;
        EXPECT_EQ(r.mot, c.mot);
        EXPECT_EQ(r.motavant, c.avant);
        EXPECT_EQ(r.motapres, c.apres);
    }
    EXPECT_EQ(t.cliqueraide(2, 550, true, ages, 3).numeroregle, 73);
    // After a paragraph end, no word before.
    poser({"Fin.#", "mnge#"});
    t.marqueslignes[2] = Texte() + static_cast<char>(38) + "    ";
    EXPECT_EQ(t.cliqueraide(2, 50, true, ages, 3).motavant, "");
}

TEST_F(Feuille, PageKeysAndArrowsMoveThroughTheText)
{
    std::vector<std::string> l;
    for (int i = 0; i < 30; ++i)
        l.push_back("ligne ");
    l.back() = "fin#";
    poser(l);
    aller(1, 0);
    // With nine lines a page, the first visible line moves from 1 to 10.
    Effet e = t.pagesuivante(0);
    EXPECT_EQ(t.premiereligne, 10);
    EXPECT_EQ(t.lignecourante, 10);
    for (int k = 0; k < 5 && !e.bip; ++k)
        e = t.pagesuivante(0);
    EXPECT_TRUE(e.bip);
    EXPECT_EQ(t.lignecourante, 30);
    // Column 3 is the end of "fin", just before its mark.
    EXPECT_EQ(e.colonnecurseur, 3);
    e = t.bas(0);
    EXPECT_TRUE(e.bip);
    EXPECT_EQ(t.lignecourante, 30);
    e = t.pageprecedente(0);
    // Going back a page from the end brings the first visible line above 22.
    EXPECT_LT(t.premiereligne, 22);
    t.premiereligne = 1;
    t.lignecourante = 1;
    e = t.pageprecedente(0);
    EXPECT_TRUE(e.bip);
    e = t.gauche(0);
    EXPECT_TRUE(e.bip);
    t.lignecourante = 2;
    e = t.gauche(0);
    EXPECT_EQ(t.lignecourante, 1);
    EXPECT_EQ(e.colonnecurseur, 6);
    invariants(t, "moves");
}

TEST_F(Feuille, DropAfterTheParagraphMark)
{
    poser({"le#xyz"});
    t.marqueslignes[1] = "      ";
    // Everything after the mark at column 2 is dropped, and the call returns 2.
    EXPECT_EQ(t.couperapresfin(1, 5), 2);
    EXPECT_EQ(lisible(t.lignes[1]), "le#");
    invariants(t, "cut");
}

} // namespace
} // namespace tavlin

namespace tavlin {
namespace {

// Letters (not spaces, not paragraph marks) of the whole text.
int lettres(const TexteFeuille& t)
{
    // Lines after the first empty one are empty by the invariants, so scanning the whole table
    // adds nothing for them.
    int n = 0;
    for (int k = 1; k <= nombrelignes; ++k)
        for (char c : t.lignes[k])
            n += c != ' ' && c != P;
    return n;
}

TEST_F(Feuille, ManyEditsInALongParagraphLoseNoLetterAndKeepEveryRule)
{
    // Words follow the cycle "le", "chat", "chat" for 60 words, then a short second paragraph; the
    // marks vector is left empty.
    std::vector<Texte> p = {""};
    for (int i = 0; i < 60; ++i)
        p[0] += (i % 3 ? "chat " : "le ");
    p.push_back("fin");
    t.definirparagraphes(p, {});
    invariants(t, "start");
    unsigned graine = 777;
    auto hasard = [&](unsigned n) {
        // This is a linear congruential step with a fixed seed, so every run repeats the same 3000
        // steps. The shift by 8 drops the low bits, which repeat on short cycles.
        graine = graine * 1103515245u + 12345u;
        return (graine >> 8) % n;
    };
    for (int pas = 0; pas < 3000; ++pas) {
        t.chercherderniereligne();
        // hasard(n) gives 0 to n - 1, so the line is between 1 and derniereligne.
        t.lignecourante = static_cast<int16_t>(1 + hasard(t.derniereligne));
        const Texte& l = t.lignes[t.lignecourante];
        size_t fin = l.find(P);
        // The column runs from 0 up to the mark column, or up to the line length when there is no
        // mark, both ends included.
        int16_t c = static_cast<int16_t>(hasard(static_cast<unsigned>((fin == Texte::npos ? l.size() : fin) + 1)));
        const int avant = lettres(t);
        int attendu = avant;
        const std::vector<std::string> lignesavant = lignes(t);
        const int lignecaret = t.lignecourante;
        const int caretavant = c;
        // The split is: 5 in 10 a letter, 2 a space, 1 Enter, 1 Backspace, 1 Delete.
        const unsigned choix = hasard(10);
        std::string quoi;
        if (choix < 5) {
            const char lettre = static_cast<char>('a' + hasard(26));
            t.taper(static_cast<unsigned char>(lettre), c);
            attendu = avant + 1;
            quoi = std::string("letter ") + lettre;
        } else if (choix < 7) {
            t.taper(' ', c);
            quoi = "space";
        } else if (choix < 8) {
            t.entree(c);
            quoi = "Enter";
        } else if (choix < 9) {
            unsigned char ote = 0;
            // The removed character is read before the edit: the one before the caret, or the last
            // one of the line above at column 0. Only a letter lowers the count.
            if (c > 0)
                ote = static_cast<unsigned char>(l[c - 1]);
            else if (t.lignecourante > 1 && !t.lignes[t.lignecourante - 1].empty())
                ote = static_cast<unsigned char>(t.lignes[t.lignecourante - 1].back());
            t.retourarriere(c);
            attendu = avant - (ote != 0 && ote != ' ' && ote != P ? 1 : 0);
            quoi = "Backspace";
        } else {
            Texte copie = l;
            int taille = static_cast<int>(copie.size());
            unsigned char ote = 0;
            // A caret just before the final break space counts as the line's end. Delete then
            // takes the next line's first character, as in the Delete case of the table.
            if (taille == c + 1 && copie.back() == ' ')
                --taille;
            if (taille < c + 1)
                ote = t.lignecourante < nombrelignes && !t.lignes[t.lignecourante + 1].empty()
                          ? static_cast<unsigned char>(t.lignes[t.lignecourante + 1][0])
                          : 0;
            else
                ote = static_cast<unsigned char>(copie[c]);
            t.supprimer(c);
            attendu = avant - (ote != 0 && ote != ' ' && ote != P ? 1 : 0);
            quoi = "Delete";
        }
        invariants(t, "step " + std::to_string(pas) + " " + quoi);
        // On any failure the lines before the step and the first 40 after it are printed, together
        // with the caret's line and column.
        if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) {
            std::string avantdump;
            for (size_t k = 0; k < lignesavant.size(); ++k)
                avantdump += std::to_string(k + 1) + ": [" + lignesavant[k] + "]\n";
            for (int k = 1; k <= 40; ++k)
                avantdump += "after " + std::to_string(k) + ": [" + lisible(t.lignes[k]) + "]\n";
            FAIL() << "line " << lignecaret << " caret " << caretavant << "\n" << avantdump;
        }
        ASSERT_EQ(lettres(t), attendu) << "step " << pas << " " << quoi;
        // Every line with more than one word fits.
        for (int k = 1; k <= t.derniereligne; ++k) {
            Texte v = t.lignes[k];
            if (!v.empty() && (v.back() == P || v.back() == ' '))
                v.pop_back();
            while (!v.empty() && v.back() == ' ')
                v.pop_back();
            if (v.find(' ') != Texte::npos) {
                // With a width of 1000, 100 twips a character and 200 of slack, a line with more
                // than one word may have up to 11 characters.
                ASSERT_LT(v.size() * 100.0, t.largeurligne + 100 * 2) << "line " << k << " step " << pas;
            }
        }
    }
}

} // namespace
} // namespace tavlin
