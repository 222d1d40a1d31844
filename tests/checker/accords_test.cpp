// The agreement families on sentences of their own kind, with the readings
// that the lexicon gives: each sentence with the rule marks it must get
// ("word:rule"), none for a correct sentence.
#include "accords_essai.h"

#include <gtest/gtest.h>

using namespace tavlin;
using namespace tavlin::essai;

namespace {

struct Cas {
    // The sentence is in Windows-1252, so its accents are single bytes such as \xE9, unlike the
    // UTF-8 of the command-line test.
    const char* texte;                  // Windows-1252, one sentence
    std::vector<std::string> attendues; // "word:rule"
};

void verifiercas(const std::vector<Cas>& cas)
{
    for (const Cas& c : cas) {
        // Each case gets a new `Feuille` with its own vocabulary, so no state from one sentence
        // can reach the next.
        Feuille f;
        vocabulaireaccords(f.dico);
        // The sentence is given as the only line of the text, with a "|" added after it.
        f.texte({std::string(c.texte) + "|"});
        f.corriger();
        // A failure also shows, through `detailsphrase`, the class and code of each word and every
        // mark, which tells a wrong reading apart from a wrong rule.
        EXPECT_EQ(reglesmots(f), c.attendues) << c.texte << "\n  " << detailsphrase(f);
    }
}

} // namespace

// Disagreement between subject and verb marks the verb with rule 2. The subject's number comes
// from the head noun, from joined subjects or from the antecedent of "qui", so "de la cour" and a
// "qui" clause do not change it.
TEST(Accords, SujetEtVerbe)
{
    verifiercas({
        {"Le chat dort.", {}},
        {"Les chats dorment.", {}},
        {"Le chat dorment.", {"dorment:2"}},
        {"Les chats dort.", {"dort:2"}},
        {"Ils mangent.", {}},
        {"Ils mange.", {"mange:2"}},
        {"Tu manges.", {}},
        {"Je manges.", {"manges:2"}},
        {"Nous mangeons.", {}},
        {"Nous mangez.", {"mangez:2"}},
        {"Elle mange.", {}},
        {"On mange.", {}},
        // Joined subjects.
        {"Le chat et la chatte mangent.", {}},
        {"Le chat et la chatte mange.", {"mange:2"}},
        {"Pierre et moi mangeons.", {}},
        {"Pierre et Marie mangent.", {}},
        // The noun group as subject: its head noun.
        {"Le chat de la fille dort.", {}},
        {"Les enfants de la cour jouent.", {}},
        {"Les enfants de la cour joue.", {"joue:2"}},
        // Numbers written in digits, determiners of number.
        {"3 chats dorment.", {}},
        {"Trois chats dorment.", {}},
        {"Le petit chat noir dort.", {}},
        // A "qui" with a plural antecedent.
        {"Les enfants qui jouent dorment.", {}},
        {"Les enfants qui joue dorment.", {"joue:2"}},
        // Imperatives and two verbs in a row.
        {"Mange ta soupe.", {}},
        {"Mangez la soupe.", {}},
        {"Vous allez mangez.", {"mangez:3"}},
        {"Vous allez manger.", {}},
        // An infinitive where a participle was meant.
        {"Il a manger.", {"manger:12"}},
    });
}

// Each kind of participle or attribute error carries its own rule number, for example 9 after
// "être", 10 or 85 after "se" and 26 for an attribute adjective. The correct form of each sentence
// is listed alongside and must get no mark.
TEST(Accords, ParticipesEtAttributs)
{
    verifiercas({
        {"Elle est partie.", {}},
        {"Elle est parti.", {"parti:9"}},
        {"Ils sont partis.", {}},
        {"Elle s'est lav\xE9" "e.", {}},
        {"Elle s'est lav\xE9.", {"lav\xE9:10"}},
        {"Elle s'est enfuie.", {}},
        {"Elle s'est enfui.", {"enfui:85"}},
        {"Les pommes que j'ai mang\xE9" "es.", {}},
        {"J'ai mang\xE9.", {}},
        {"J'ai mang\xE9s.", {"mang\xE9s:8"}},
        {"Je les ai vus.", {}},
        {"Il a fait faire un g\xE2teau.", {}},
        {"Il a faite faire un g\xE2teau.", {"faite:86"}},
        {"Il mang\xE9.", {"mang\xE9:3"}},
        {"Except\xE9 les enfants, tout le monde dort.", {}},
        {"Except\xE9s les enfants, tout le monde dort.", {"Except\xE9s:25"}},
        {"Le pass\xE9 dort.", {}},
        {"Ma m\xE8re est contente.", {}},
        {"Ma m\xE8re est content.", {"content:26"}},
        {"Les enfants sont contents.", {}},
        {"Les filles sont contente.", {"contente:26"}},
        {"Il a \xE9t\xE9 content.", {}},
    });
}

// A determiner whose gender does not match its noun is marked on the determiner (23 or 24). A noun
// whose number does not match its determiner is marked on the noun (11 or 7), and an adjective
// that does not match its noun is marked with 26.
TEST(Accords, GroupeNominal)
{
    verifiercas({
        {"Le maison dort.", {"Le:23"}},
        {"La chien dort.", {"La:24"}},
        {"La maison dort.", {}},
        {"Les chat dorment.", {"chat:11"}},
        {"Un chats dort.", {"chats:7"}},
        {"Les enfant dorment.", {"enfant:11"}},
        {"Une belle maison dort.", {}},
        {"Une belle maisons dort.", {"maisons:7"}},
        {"Les belles maisons dorment.", {}},
        {"Des robes brod\xE9" "es dorment.", {}},
        {"Des robes brod\xE9 dorment.", {"brod\xE9:26"}},
        {"Les chats noirs dorment.", {}},
        {"Les chats noir dorment.", {"noir:26"}},
        {"Le petite chat dort.", {"petite:26"}},
        {"La petit fille dort.", {"petit:26"}},
        {"J'ai 3 chats.", {}},
        {"J'ai 3 chat.", {"chat:11"}},
        {"J'ai 1 chat.", {}},
        {"J'ai deux chat.", {"chat:11"}},
        {"Les petits jouent.", {}},
    });
}
