// Settling ambiguous words: one sentence for each family of steps, with the
// reading chosen.
#include "checker/correction_essai.h"

#include <gtest/gtest.h>

using namespace tavlin;
using namespace tavlin::essai;

namespace {

// Reads the sentence and settles it (the rule phase's first departager),
// without the examination that follows.
void lireetdepartager(Feuille& f, const std::string& texte)
{
    f.texte({texte});
    f.a.lignedebut = 1;
    f.a.colonnelecture = 0;
    f.a.lignefin = 1;
    f.a.colonnefin = 1000;
    f.a.verificationcomplete = 0;
    f.a.majusculeattendue = 1;
    ASSERT_TRUE(lirephrase(f.a));
    f.a.remettrephrase();
    f.a.premiermotarevoir = 1;
    f.a.derniermotarevoir = f.a.nombremots;
    f.a.remplirfin();
    departager(f.a);
}

struct Cas {
    const char* texte;
    int mot;
    int classe;
    int code; // -1: not checked
};

TEST(Departager, LectureChoisieParLesVoisins)
{
    const Cas cas[] = {
        // A capitalised word with a proper-noun reading.
        {"Il voit Rose.|", 3, 5, -1},
        // A noun or a verb.
        {"Il va \xE0 la marche.|", 5, 4, 94},
        // At the start, "la marche" may be "la" pronoun and a verb: left
        // for the examination to try the readings in turn.
        {"La marche dort.|", 2, 300, -1},
        {"Il marche.|", 2, 12, -1},
        // Present participle: gerund after "en", noun after a determiner.
        {"Il dort en marchant.|", 4, 12, 52},
        {"Le marchant dort.|", 2, 4, 93},
        // "suis" after "je" is the verb "être".
        {"Je suis.|", 2, 13, -1},
        // "être" and "avoir" after a determiner are nouns; after a pronoun
        // "être" is a verb.
        {"L'\xEAtre dort.|", 2, 4, 93},
        {"Un avoir dort.|", 2, 4, 93},
        {"Il veut \xEAtre.|", 3, 13, -1},
        // "plus" before "de" is a nominal word, at the end an invariable word.
        {"Il a plus de chats.|", 3, 6, 95},
        {"Il dort plus.|", 3, 3, 105},
        // A noun both singular and plural keeps the singular after a
        // singular determiner.
        {"La souris dort.|", 2, 4, 94},
        {"Les souris dorment.|", 2, 4, 96},
        // Only preposition and invariable readings: left undecided.
        {"Il dort avant.|", 3, 300, -1},
        // "le" before a verb is a pronoun, before a noun a determiner.
        {"Il le voit.|", 2, 11, 122},
        {"Le chat dort.|", 1, 2, 128},
    };
    for (const Cas& c : cas) {
        Feuille f;
        f.dico.ajouter("rose", {{4, 94}, {5, 94}});
        f.dico.ajouter("veut", {{12, 35}});
        f.dico.ajouter("avant", {{1, 105}, {3, 105}});
        lireetdepartager(f, c.texte);
        EXPECT_EQ(f.a.classemot(c.mot), c.classe) << c.texte;
        if (c.code >= 0) {
            EXPECT_EQ(f.a.codemot(c.mot), c.code) << c.texte;
        }
    }
}

TEST(Departager, MotToujoursFauxDonneUneRegle)
{
    // "quelque" before a plural noun: class 15, code 107, reported as
    // rule 66 by the word examination.
    Feuille f;
    lireetdepartager(f, "Il a quelque livres.|");
    EXPECT_EQ(f.a.classemot(3), 15);
    EXPECT_EQ(f.a.codemot(3), 107);
    f.corriger();
    EXPECT_EQ(f.toutesmarques(), std::vector<std::string>{"1:6:r66"});
}

TEST(Departager, ParticipeMarque)
{
    // A verb with a participle reading after "être" keeps the participle;
    // the settling never leaves an odd readings string without its marker.
    Feuille f;
    f.dico.ajouter("est", {{13, 41}});
    f.dico.ajouter("parti", {{12, 53}, {4, 93}});
    lireetdepartager(f, "Il est parti.|");
    EXPECT_EQ(f.a.classemot(3), 12);
    EXPECT_EQ(f.a.codemot(3), 53);
}

} // namespace
