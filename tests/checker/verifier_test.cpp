// Checking a whole text: every sentence, the progress panel, the layout of
// a text into lines.
#include "checker/correction_essai.h"

#include <gtest/gtest.h>

using namespace tavlin;
using namespace tavlin::essai;
using Marques = std::vector<std::string>;

namespace {

TEST(Verifier, ChaquePhraseDuTexte)
{
    Feuille f;
    f.texte({"Le chat dort. le chien zorglu ! Il dort ; le chat ", "dort. Le chat zorglu.|", "|", "le chien dort.|", "|"});
    f.verifiertout();
    EXPECT_EQ(f.toutesmarques(), (Marques{"1:15:r73", "1:24:o", "2:15:o", "4:1:r73"}));
    EXPECT_EQ(f.a.verificationcomplete, 0);
}

TEST(Verifier, PlusieursPhrasesSurLaDerniereLigne)
{
    // The last line is checked to its end, even without the empty
    // paragraph that ends an imported text.
    Feuille f;
    f.texte({"Le chat zorglu. Le chien zorglu.|"});
    f.verifiertout();
    EXPECT_EQ(f.toutesmarques(), (Marques{"1:9:o", "1:26:o"}));
}

TEST(Verifier, PanneauDeProgression)
{
    for (int lignes : {20, 21}) {
        Feuille f;
        std::string texte;
        for (int k = 0; k < lignes; ++k)
            texte += "Le chat dort.\n";
        f.paragraphes(texte);
        // The empty paragraph at the end is one more line.
        const int derniere = static_cast<int>(f.lignes.size()) - 2;
        ASSERT_EQ(derniere, lignes);
        std::vector<int> vus;
        f.a.progression = [&](int p) { vus.push_back(p); };
        int premiere = 1;
        f.a.lignefin = derniere;
        verifier(f.a, premiere, derniere);
        if (lignes == 20) {
            EXPECT_TRUE(vus.empty());
        } else {
            ASSERT_GE(vus.size(), 3u);
            EXPECT_EQ(vus.front(), 0);
            EXPECT_EQ(vus.back(), -1);
            EXPECT_GE(vus[vus.size() - 2], 90);
            for (size_t k = 1; k + 1 < vus.size(); ++k)
                EXPECT_EQ(vus[k] % 10, 0);
        }
    }
}

TEST(Verifier, DispositionDuTexte)
{
    Disposition d = disposertexte("Le chat dort sur le lit.\r\n\r\n  Un   deux trois quatre\ncinq", 12);
    const std::vector<Texte> attendu = {
        "", "Le chat ", "dort sur le ", "lit.\x7F", "\x7F", "  Un   deux ", "trois ", "quatre\x7F", "cinq\x7F", "\x7F",
    };
    EXPECT_EQ(d.lignes, attendu);
    EXPECT_EQ(d.paragraphe, (std::vector<int>{0, 1, 1, 1, 2, 3, 3, 3, 4, 5}));
    EXPECT_EQ(d.decalage, (std::vector<int>{0, 0, 8, 20, 0, 0, 12, 18, 0, 0}));
    // A word longer than a line keeps its own line.
    Disposition l = disposertexte("a " + std::string(30, 'x') + " b", 10);
    EXPECT_EQ(l.lignes[2], std::string(30, 'x') + " ");
    // Nothing at all: the empty paragraph alone.
    EXPECT_EQ(disposertexte("").lignes, (std::vector<Texte>{"", "\x7F"}));
}

} // namespace
