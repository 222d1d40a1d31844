// Cutting, copying and pasting on the text model, printing's pages and the
// word count, without a display: a fixed-width font (100 twips a character)
// and a line narrower than 1000 twips. In the tables "#" stands for the
// paragraph mark.
#include "checker/marques.h"
#include "sheet/impression.h"
#include "sheet/pressepapiers.h"
#include "sheet/paragraphes_essai.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavlin {
namespace {

using essai::lisible;
using essai::P;
using essai::visible;

// A text model holding these display lines ("#" the paragraph mark), with
// blank marks.
TexteFeuille modele(const std::vector<std::string>& lignes)
{
    TexteFeuille t;
    t.largeur = [](std::string_view s) { return 100.0 * static_cast<double>(s.size()); };
    t.largeurligne = 1000;
    t.lignesparpage = 3;
    for (size_t i = 0; i < lignes.size(); ++i) {
        t.lignes[i + 1] = visible(lignes[i]);
        t.marqueslignes[i + 1] = Texte(lignes[i].size(), ' ');
    }
    t.chercherderniereligne();
    return t;
}

std::vector<std::string> texte(const TexteFeuille& t)
{
    std::vector<std::string> v;
    for (int n = 1; n <= nombrelignes && !t.ligne(n).empty(); ++n)
        v.push_back(lisible(t.ligne(n)));
    return v;
}

TEST(PressePapiers, CopiesAndCutsLayTheTextOutAsTheTextFileDoes)
{
    // Two paragraphs, the first on two lines; the last one has no mark yet.
    const std::vector<std::string> depart = {"le chat ", "dort.#", "#", "il joue"};
    struct Cas {
        ArticleEdition article;
        int courante;
        std::string presse;               // the clipboard's text
        std::vector<std::string> apres;   // the sheet afterwards
        int lignecourante;
    };
    const std::vector<Cas> cas = {
        {ArticleEdition::copierparagraphe, 2, "le chat dort.\r\n", depart, 2},
        {ArticleEdition::copierparagraphe, 4, "il joue ", depart, 4},
        {ArticleEdition::copiertout, 1, "le chat dort.\r\n\r\nil joue ", depart, 1},
        {ArticleEdition::couperparagraphe, 1, "le chat dort.\r\n", {"#", "il joue"}, 1},
        {ArticleEdition::couperparagraphe, 3, "\r\n", {"le chat ", "dort.#", "il joue"}, 3},
        // The last paragraph cut: the caret goes to the last line left.
        {ArticleEdition::couperparagraphe, 4, "il joue ", {"le chat ", "dort.#", "#"}, 3},
        {ArticleEdition::coupertout, 2, "le chat dort.\r\n\r\nil joue ", {}, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.article) * 10 + c.courante);
        TexteFeuille t = modele(depart);
        t.lignecourante = static_cast<int16_t>(c.courante);
        const Prise p = prendretexte(t, c.article, static_cast<int16_t>(c.courante));
        ASSERT_TRUE(p.prise);
        EXPECT_EQ(p.copie.texte, c.presse);
        EXPECT_EQ(p.copie.marques.size(), p.copie.texte.size());
        EXPECT_EQ(texte(t), c.apres);
        EXPECT_EQ(t.lignecourante, c.lignecourante);
        EXPECT_EQ(p.boite, t.lignecourante - t.premiereligne + 1);
    }
    // A whole text of a single line, and an empty sheet, give nothing.
    for (const auto& lignes : {std::vector<std::string>{"il joue"}, std::vector<std::string>{}}) {
        TexteFeuille t = modele(lignes);
        EXPECT_FALSE(prendretexte(t, ArticleEdition::copiertout, 1).prise);
        EXPECT_FALSE(prendretexte(t, ArticleEdition::coupertout, 1).prise);
        EXPECT_EQ(texte(t).size(), lignes.size());
    }
    TexteFeuille vide = modele({});
    EXPECT_FALSE(prendretexte(vide, ArticleEdition::copierparagraphe, 1).prise);
}

TEST(PressePapiers, MarksFollowTheirCharactersIntoTheCopy)
{
    // A continuation line that starts with blanks loses them and the marks
    // under them; the marks of each piece are cut or padded to it.
    TexteFeuille t = modele({"un chta ", "  xyz.#"});
    ecriremarque(t.marqueslignes[1], 4, marqueorthographe(4));
    t.marqueslignes[2] = "  " + marqueorthographe(3) + "   ";
    t.lignecourante = 1;
    const Prise p = prendretexte(t, ArticleEdition::copierparagraphe, 1);
    ASSERT_TRUE(p.prise);
    EXPECT_EQ(p.copie.texte, "un chta xyz.\r\n");
    Texte attendu = Texte(14, ' ');
    ecriremarque(attendu, 4, marqueorthographe(4));
    ecriremarque(attendu, 9, marqueorthographe(3));
    EXPECT_EQ(p.copie.marques, attendu);
}

TEST(PressePapiers, PastingGoesBeforeTheParagraphWithAnEmptyParagraphAfter)
{
    struct Cas {
        std::vector<std::string> depart;
        int courante;
        Texte colle;
        std::vector<std::string> apres;
    };
    const std::vector<Cas> cas = {
        {{"il joue.#"}, 1, "le chat.\r\n", {"le chat.#", "#", "il joue.#"}},
        {{"un.#", "il joue ", "bien.#"}, 3, "le chat.\r\n", {"un.#", "le chat.#", "#", "il joue ", "bien.#"}},
        // A paragraph copied without its mark still ends as a paragraph.
        {{"un.#"}, 1, "le chat ", {"le chat#", "#", "un.#"}},
        {{}, 1, "le chat dort bien.\r\n", {"le chat ", "dort ", "bien.#", "#"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.colle);
        TexteFeuille t = modele(c.depart);
        t.lignecourante = static_cast<int16_t>(c.courante);
        const Collage r = coller(t, {c.colle, Texte(c.colle.size(), ' ')}, static_cast<int16_t>(c.courante));
        ASSERT_TRUE(r.colle);
        EXPECT_FALSE(r.tronque);
        EXPECT_EQ(texte(t), c.apres);
        for (int n = 1; n <= nombrelignes; ++n)
            ASSERT_EQ(t.marques(n).size(), t.ligne(n).size()) << n;
    }
    // Copied marks come back with their text.
    TexteFeuille t = modele({"il joue.#"});
    Texte marques(10, ' ');
    ecriremarque(marques, 4, marqueorthographe(4));
    const Collage r = coller(t, {"le chta.\r\n", marques}, 1);
    ASSERT_TRUE(r.colle);
    EXPECT_EQ(r.lignedebut, 1);
    EXPECT_EQ(r.lignefin, 2);
    EXPECT_EQ(liremarque(t.marques(1), 4).sorte, Marque::orthographe);
}

TEST(PressePapiers, APasteNeverPushesTheTextPastLineOneThousand)
{
    // 990 lines of text, the caret on the first: 20 more lines would push
    // the last ones past line 1000, so nothing is pasted.
    std::vector<std::string> lignes(990, "mot.#");
    TexteFeuille t = modele(lignes);
    t.lignecourante = 1;
    Texte long_;
    for (int i = 0; i < 20; ++i)
        long_ += "chat.\r\n";
    Collage r = coller(t, {long_, Texte(long_.size(), ' ')}, 1);
    EXPECT_TRUE(r.troplong);
    EXPECT_FALSE(r.colle);
    EXPECT_EQ(texte(t), lignes);
    // At the end of the text, the paste stops at line 1000.
    t.lignecourante = 991;
    r = coller(t, {long_, Texte(long_.size(), ' ')}, 1);
    EXPECT_TRUE(r.colle);
    EXPECT_TRUE(r.tronque);
    EXPECT_EQ(t.ligne(1000), "chat." + Texte(1, P));
    EXPECT_TRUE(t.ligne(1001).empty());
}

TEST(PressePapiers, TheSheetsOwnCopyKeepsItsMarksAndTextFromElsewhereIsConverted)
{
    Texte marques(15, ' ');
    ecriremarque(marques, 4, marqueorthographe(4));
    const TexteCopie copie{"Le chta dort.\r\n", marques};
    ACopier a = textepourcoller("Le chta dort.\r\n", copie);
    EXPECT_FALSE(a.averifier);
    EXPECT_EQ(a.copie.marques, marques);
    // Same length, other text: blank marks, checked.
    a = textepourcoller("Le chat dort.\r\n", copie);
    EXPECT_TRUE(a.averifier);
    EXPECT_EQ(a.copie.marques, Texte(a.copie.texte.size(), ' '));
    // The typographic apostrophe, a non-breaking space, a lone LF, a
    // character Windows-1252 cannot hold.
    a = textepourcoller("J\xE2\x80\x99" "ai\xC2\xA0" "faim\n\xE6\x97\xA5", copie);
    EXPECT_TRUE(a.averifier);
    EXPECT_EQ(a.copie.texte, "J'ai faim\r\n\xA4\r\n");
    EXPECT_EQ(a.remplaces, 1);
}

TEST(Impression, PagesOfTheTextAndOfARange)
{
    // 30 lines and an empty paragraph at the end, 27 lines a page.
    std::vector<Texte> lignes(nombrelignes + 1);
    for (int i = 1; i <= 30; ++i)
        lignes[static_cast<size_t>(i)] = "ligne " + std::to_string(i) + (i == 30 ? Texte(1, P) : Texte(" "));
    lignes[31] = Texte(1, P);
    struct Cas {
        bool tout;
        const char *debut, *fin;
        std::vector<int> premieres; // first line of each printed page
        std::vector<int> numeros;   // numbers printed
    };
    const std::vector<Cas> cas = {
        {true, "", "", {1, 28}, {2}},
        {false, "2", "2", {28}, {2}},
        {false, "2", "1", {1, 28}, {2}},  // the pages are put in order
        {false, "", "1", {1}, {}},        // an empty first box is page 1
        {false, "3", "4", {}, {}},        // past the text
        {false, "2", "", {}, {}},         // an empty last box goes first: page 0
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.debut) + "-" + c.fin);
        const auto pages = pagesaimprimer(lignes, choiximpression(c.tout, c.debut, c.fin), 27);
        std::vector<int> premieres, numeros;
        for (const auto& p : pages) {
            premieres.push_back(p.premiereligne);
            EXPECT_EQ(p.nombrelignes, 27);
            if (p.numerovisible)
                numeros.push_back(p.numero);
        }
        EXPECT_EQ(premieres, c.premieres);
        EXPECT_EQ(numeros, c.numeros);
    }
    // A range that starts at page 3 shows 3 on its first page.
    std::vector<Texte> longues(nombrelignes + 1);
    for (int i = 1; i <= 100; ++i)
        longues[static_cast<size_t>(i)] = "mot ";
    const auto pages = pagesaimprimer(longues, choiximpression(false, "3", "9"), 27);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].numero, 3);
    EXPECT_TRUE(pages[0].numerovisible);
    // Nothing to print: no text, or only empty paragraphs.
    std::vector<Texte> vides(nombrelignes + 1);
    vides[1] = Texte(1, P);
    vides[2] = "  " + Texte(1, P);
    EXPECT_TRUE(pagesaimprimer(vides, {}, 27).empty());
    EXPECT_EQ(lisible(ligneimprimee(visible("la fin.#"))), "la fin.");
}

TEST(Impression, PicturesUnderWordsAreLeftOutWhenTooClose)
{
    const FonctionLargeur largeur = [](std::string_view s) { return 100.0 * static_cast<double>(s.size()); };
    // Pictures at columns 1, 5 (400 twips further: left out), 12 and 30.
    const Texte ligne(40, 'a');
    Texte marques(40, ' ');
    ecriremarque(marques, 1, marqueimage(3));
    ecriremarque(marques, 5, marqueimage(4));
    ecriremarque(marques, 12, marqueimage(205));
    ecriremarque(marques, 30, marqueimage(1163));
    ecriremarque(marques, 20, marqueorthographe(3));
    const auto images = imagesimprimees(ligne, marques, largeur);
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0].x, 1400);
    EXPECT_EQ(images[0].numero, 3);
    EXPECT_EQ(images[1].x, 1100 + 1400);
    EXPECT_EQ(images[1].numero, 205);
    EXPECT_EQ(images[2].numero, 1163);
}

TEST(ComptageMots, TheWordRuleAndHowTheCountIsWritten)
{
    struct Cas {
        std::vector<std::string> lignes;
        int mots;
    };
    const std::vector<Cas> cas = {
        {{"Le chat dort.#"}, 3},
        {{"Aujourd'hui, c'est-\xE0-dire demain !#"}, 3},
        {{"chat"}, 1},
        {{"chat#", "#"}, 2},
        {{"#"}, 1},
        {{"le chat ", "dort#", "", "loin de tout#"}, 3}, // the count stops at the first empty line
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.lignes.front());
        std::vector<Texte> lignes(nombrelignes + 1);
        for (size_t i = 0; i < c.lignes.size(); ++i)
            lignes[i + 1] = visible(c.lignes[i]);
        EXPECT_EQ(compterlesmots(lignes), c.mots);
    }
    EXPECT_EQ(textenombremots(3), " 3 mots");
    EXPECT_EQ(textenombremots(9999), " 9999 mots");
    EXPECT_EQ(textenombremots(12345), " 12 345 mots");
    EXPECT_EQ(textenombremots(123456), " 123 456 mots");
}

} // namespace
} // namespace tavlin
