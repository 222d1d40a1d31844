// Words of the shipped lexicon. The proper names (places, countries, first names,
// surnames): known with their capital, marked for the missing capital in
// lower case, never in place of a common word spelt alike, and giving way to
// the pupil's own lists, which carry the name's gender.
#include "corpus_essai.h"
#include "checker/codes.h"
#include "checker/dictionnaireslexique.h"
#include "checker/lexique.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavlin {
namespace {

// "word:rule" for each mark of a sentence (rule 0 for a spelling mark).
std::string marques(const Dictionnaires& dico, const std::string& phrase)
{
    std::string r;
    for (const corpus::MarqueCorpus& m : corpus::marquesphrase(dico, normaliserentree(phrase)))
        r += (r.empty() ? "" : " ") + m.mot + ":" + std::to_string(m.regle ? m.numero : 0);
    return r;
}

TEST(NomsPropresLexique, MajusculeEtListesDeLEleve)
{
    Lexique lexique;
    if (!corpus::chargerdonnees(lexique))
        GTEST_SKIP() << "data files not built";
    DictionnairesLexique dico(lexique);

    const std::string capitale = ":" + std::to_string(regle::nompropre);
    struct Cas {
        const char* phrase;
        std::string attendu;
    };
    const std::vector<Cas> cas = {
        {"Nous sommes allés à Rouen.", ""},
        {"La France est un pays d'Europe.", ""},
        {"Guy a vécu en Normandie.", ""},
        {"Nous sommes allés à rouen.", "rouen" + capitale},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(marques(dico, c.phrase), c.attendu) << c.phrase;

    // A common word spelt like a town ("Orange", "Tours") stays the common word.
    for (const char* mot : {"orange", "tours"}) {
        const Recherche r = dico.chercherlectureslexique(mot);
        ASSERT_TRUE(r.trouve) << mot;
        for (size_t k = 0; k + 1 < r.lectures.size(); k += 2)
            EXPECT_NE(static_cast<unsigned char>(r.lectures[k]), classe::nompropre) << mot;
    }
    // The lexicon reads the name as a proper noun...
    EXPECT_TRUE(dico.chercherlectureslexique("rouen").trouve);
    EXPECT_EQ(dico.chercherlectureslexique("rouen").classe, classe::nompropre);
    // ...until the pupil's lists hold it: they give its gender ("Lucie" is
    // in the shipped lists, which the data loading above took).
    EXPECT_FALSE(dico.chercherlectureslexique("lucie").trouve);
    lexique.chargernomspropres("", "");
    ASSERT_TRUE(dico.chercherlectureslexique("lucie").trouve);
    EXPECT_EQ(dico.cherchernompropre("lucie"), 0);
    lexique.chargernomspropres("", "Lucie ");
    EXPECT_FALSE(dico.chercherlectureslexique("lucie").trouve);
    EXPECT_EQ(dico.cherchernompropre("lucie"), 94);
    EXPECT_TRUE(dico.chercherlectureslexique("rouen").trouve);
}

// Each sentence checked with the real data files gives the marks expected
// ("word:rule", rule 0 for an unknown word, space-separated).
struct CasPhrase {
    const char* phrase;
    const char* attendu;
};
void verifierphrases(const std::vector<CasPhrase>& cas)
{
    Lexique lexique;
    if (!corpus::chargerdonnees(lexique))
        GTEST_SKIP() << "data files not built";
    DictionnairesLexique dico(lexique);
    for (const CasPhrase& c : cas)
        EXPECT_EQ(marques(dico, c.phrase), c.attendu) << c.phrase;
}

// Words of written prose that the lexicon holds: titles' abbreviations (the
// plural ones read as plurals), Roman numerals and ordinals, the imperfect
// subjunctive in every person, names of places and persons whatever their
// ending, those of the lexicon's contributors' list among them ("Tarascon",
// "Coudray", "Léopoldine"), a name's plural ("les Stuarts"), the
// interjection "ô" and an initial kept back by an ellipsis; and
// the abbreviations and numerals left out because they would hide a pupil's
// slip ("pre" for "pré", "vi" for "vis").
TEST(NomsPropresLexique, MotsDeLaProseEcrite)
{
    verifierphrases({
        {"Mme Forestier et Mlle Mathilde attendaient Mgr Richard.", ""},
        {"MM. Durand et Martin sont venus ; Mmes Durand et Martin arrivèrent.", ""},
        {"Antoinette, Denise et Hortense allèrent à Dreux, à Aix et à Mulhouse.", ""},
        {"Tartarin de Tarascon partit pour Trieste ; Léopoldine vit Coudray.", ""},
        {"Les Stuarts et les Bourbons régnaient.", ""},
        {"Louis XIV régna ; au XIXe siècle, François Ier.", ""},
        {"Il eût fallu qu'ils fussent là et que j'eusse vu la mer.", ""},
        {"Ils eurent peur, bien qu'ils vinssent de loin.", ""},
        {"Ô mon Dieu ! Le docteur V… arriva.", ""},
        {"Nous allâmes à Lyon, puis à Poitiers, à Orléans et à Bordeaux.", ""},
        {"Il est allé dans le pre.", "pre:0"},
        {"Je vi un chat.", "vi:0"},
    });
}

// Words that are no French word but that pupils write often: the lexicon
// knows them as always wrong, with the rule whose statement tells the fault.
TEST(NomsPropresLexique, MotsToujoursFaux)
{
    verifierphrases({
        {"Ca va bien.", "Ca:72"},
        {"Ça va bien.", ""},
        {"Jai un chat et demain jirai le voir.", "Jai:75 jirai:75"},
        {"J'ai un chat.", ""},
        {"Ilya un chat, mais ilnya pas de chien.", "Ilya:89 ilnya:89"},
        {"Il y a un chat.", ""},
    });
}

} // namespace
} // namespace tavlin
