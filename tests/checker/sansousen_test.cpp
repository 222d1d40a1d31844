// "sans" and "s'en" through the whole checking pass, with the small
// vocabulary of the tests (the readings the data gives these words): a
// pupil's "sans" written for "s'en", or "s'en" for "sans", takes rule 57 on
// that word; the right ones take nothing, and an accepted "s'en" goes on as
// the two pronouns "s'" and "en".
#include "checker/correction_essai.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace tavlin;
using namespace tavlin::essai;

namespace {

using Marques = std::vector<std::string>;

void vocabulaire(DictionnairesEssai& d)
{
    d.ajouter("sans", {{1, 187}, {3, 187}});
    d.ajouter("s'en", {{11, 189}}, 1);
    d.ajouter("on", {{11, 135}});
    d.ajouter("est", {{13, 41}, {4, 93}});
    d.ajouter("son", {{2, 138}});
    d.ajouter("sa", {{2, 137}});
    d.ajouter("lui", {{11, 120}});
    d.ajouter("all\xE9" "e", {{12, 70}});
    d.ajouter("moquent", {{12, 38}});
    d.ajouter("souvient", {{12, 35}});
    d.ajouter("boit", {{12, 35}});
    d.ajouter("bu", {{12, 57}});
    d.ajouter("part", {{4, 94}, {12, 35}});
    d.ajouter("manger", {{12, 51}});
    d.ajouter("aller", {{12, 51}});
    d.ajouter("caf\xE9", {{4, 93}});
    d.ajouter("soupe", {{4, 94}});
    d.ajouter("lait", {{7, 93}});
    d.ajouter("sucre", {{4, 93}, {12, 33}, {12, 35}, {12, 91}});
    d.ajouter("doute", {{4, 93}, {12, 33}, {12, 35}, {12, 91}});
    d.ajouter("charge", {{4, 94}, {12, 33}, {12, 35}, {12, 91}});
    // Read as a verb only, as the lexicon gives it: "sans cesse" is right
    // all the same.
    d.ajouter("cesse", {{12, 33}, {12, 35}, {12, 91}});
}

// The rule marks of rules 56 and 57, as "word:rule".
Marques marques(const std::string& phrase)
{
    Feuille f;
    vocabulaire(f.dico);
    f.texte({phrase + "|"});
    f.verifiertout();
    Marques r;
    for (size_t k = 1; k < f.marques.size(); ++k)
        for (int c = 1; c <= static_cast<int>(f.marques[k].size()); ++c) {
            const Marque m = liremarque(f.marques[k], c);
            if (m.sorte != Marque::regle || (m.valeur != 56 && m.valeur != 57))
                continue;
            r.push_back(f.lignes[k].substr(static_cast<size_t>(c - 1), static_cast<size_t>(m.longueur)) + ":" +
                        std::to_string(m.valeur));
        }
    return r;
}

TEST(SansOuSen, LeMotFautifPrendLaRegle57)
{
    const std::vector<std::pair<std::string, Marques>> cas = {
        // "sans" between a subject and its verb.
        {"Il sans va.", {"sans:57"}},
        {"Elle sans est all\xE9" "e.", {"sans:57"}},
        {"Ils ne sans moquent.", {"sans:57"}},
        {"On sans va.", {"sans:57"}},
        // "sans" as a preposition, whatever stands before it.
        {"Il part sans manger.", {}},
        {"Il part sans doute.", {}},
        {"Il boit sans cesse.", {}},
        {"Il part sans lui.", {}},
        {"Sans doute il part.", {}},
        {"Il part avec elle sans lui.", {}},
        // "s'en" before no verb, or after the object of a verb that has
        // its subject.
        {"Il boit son caf\xE9 s'en sucre.", {"s'en:57"}},
        {"Il a bu son caf\xE9 s'en sucre.", {"s'en:57"}},
        {"Il boit sa soupe s'en lait.", {"s'en:57"}},
        // "s'en" before a verb.
        {"Il s'en va.", {}},
        {"Elle s'en est all\xE9" "e.", {}},
        {"Ils s'en moquent.", {}},
        {"On s'en souvient.", {}},
        {"Il veut s'en aller.", {}},
        {"Il part sans s'en aller.", {}},
        {"Son caf\xE9 s'en charge.", {}},
        {"Il dit que son caf\xE9 s'en charge.", {}},
    };
    for (const auto& [phrase, attendu] : cas)
        EXPECT_EQ(marques(phrase), attendu) << phrase;
}

TEST(SansOuSen, LesMotsJustesGardentLeursLecturesOrdinaires)
{
    // The words of each sentence as its check leaves them.
    struct Mot {
        std::string texte;
        int classe, code, colonne;
    };
    std::vector<Mot> mots;
    const auto lire = [&](const std::string& phrase) {
        Feuille f;
        vocabulaire(f.dico);
        f.a.apresphrase = [&](Analyse& x) {
            mots.clear();
            for (int i = 1; i <= x.nombremots; ++i)
                mots.push_back({x.motsligne(i), x.classemot(i), x.codemot(i), x.colonnemot(i)});
        };
        f.texte({phrase + "|"});
        f.verifiertout();
    };
    // "s'en" is cut into the pronouns "se" and "en", the verb after them.
    lire("Il s'en va.");
    ASSERT_EQ(mots.size(), 4u);
    EXPECT_EQ(mots[1].texte, "s'");
    EXPECT_EQ(mots[1].classe, 11);
    EXPECT_EQ(mots[1].code, 119);
    EXPECT_EQ(mots[2].texte, "en");
    EXPECT_EQ(mots[2].code, 116);
    EXPECT_EQ(mots[2].colonne, mots[1].colonne + 2);
    EXPECT_EQ(mots[3].texte, "va");
    // "sans" reads as the invariable word.
    lire("Il part sans manger.");
    ASSERT_EQ(mots.size(), 4u);
    EXPECT_EQ(mots[2].texte, "sans");
    EXPECT_EQ(mots[2].classe, 3);
    EXPECT_EQ(mots[2].code, 105);
}

} // namespace
