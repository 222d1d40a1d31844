// Word examination: elided words, "là", class 15 words, the place of
// personal pronouns, and the order in which readings are tried.
#include "checker/correction_essai.h"

#include <gtest/gtest.h>

using namespace tavlin;
using namespace tavlin::essai;
using Marques = std::vector<std::string>;

namespace {

struct Cas {
    const char* texte;
    Marques marques;
};

void verifiercas(std::initializer_list<Cas> cas)
{
    for (const Cas& c : cas) {
        Feuille f;
        f.texte({c.texte});
        f.corriger();
        EXPECT_EQ(f.toutesmarques(), c.marques) << c.texte;
    }
}

TEST(Examinermot, MotsElides)
{
    verifiercas({
        {"Il dort presqu'\xEEle.|", {}},
        {"Il dort presqu'elle.|", {"1:9:r82"}},
        {"Il dort puisqu'il dort.|", {}},
        {"Il dort puisqu'un chat dort.|", {}},
        {"Il dort puisqu'arbre.|", {"1:9:r82"}},
    });
}

TEST(Examinermot, LaApresUnNom)
{
    verifiercas({
        {"Ce jour-l\xE0 il dort.|", {}},
        {"Ce jour l\xE0 il dort.|", {"1:9:r77"}},
        {"Il dort l\xE0.|", {}},
    });
    // At the start of a line, after a noun on the line above.
    Feuille f;
    f.texte({"Ce jour ", "l\xE0 il dort.|"});
    f.corriger();
    EXPECT_EQ(f.toutesmarques(), Marques{"2:1:r77"});
}

TEST(Examinermot, PlaceDesPronoms)
{
    verifiercas({
        {"Le chat il dort.|", {"1:9:r76"}},
        {"Il dort.|", {}},
        {"Viens tu ?|", {"1:7:r1"}},
        {"Viens-tu ?|", {}},
        {"Va-t-il ?|", {}},
        {"Prend-t-il ?|", {"1:7:r69"}},
        // An inverted pronoun after a hyphen that does not match the
        // person of the verb before it.
        {"Ils dorment-il ?|", {"1:13:r84"}},
    });
}

// The pronoun block alone, with the person of the verb before it as the
// verb block leaves it.
TEST(Examinermot, PronomInverseSelonLaPersonneDuVerbe)
{
    struct {
        const char* texte;
        int pronom;    // index of the pronoun
        int personne;  // personneverbe left by the verb
        int issue;     // outcome
        int regle;
    } cas[] = {
        {"Mange-il ?|", 3, 3, issue::signale, 4},
        {"Mange-t-il ?|", 3, 3, issue::accepte, 0},
        {"Il dort-il ?|", 4, 3, issue::accepte, 0},
        {"Il dort-ils ?|", 4, 3, issue::signale, 84},
        {"Ils dorment-ils ?|", 4, 6, issue::accepte, 0},
    };
    for (auto& c : cas) {
        Feuille f;
        f.texte({c.texte});
        f.corriger();
        ASSERT_GE(f.a.nombremots, c.pronom) << c.texte;
        f.a.motcourant = c.pronom - 1;
        f.a.personneverbe = c.personne;
        f.a.reprise = entree::nouveaumot;
        examinermot(f.a);
        EXPECT_EQ(f.a.reprise, c.issue) << c.texte;
        EXPECT_EQ(f.a.numeroregle, c.regle) << c.texte;
    }
}

TEST(Examinermot, UnMotSeulEtLesMotsToujoursFaux)
{
    // A one-word sentence that is no verb is accepted at once, even a word
    // that is always wrong; in a sentence it is reported.
    verifiercas({
        {"Parmis.|", {}},
        {"Il dort parmis.|", {"1:9:r70"}},
    });
}

TEST(Examinermot, OrdreDesLectures)
{
    // Readings of one class in ascending code order; readings of several
    // classes by descending class, the lexicon order kept within a class.
    Feuille f;
    f.dico.ajouter("marche", {{4, 94}, {12, 35}, {12, 33}, {1, 200}});
    f.dico.ajouter("souris", {{4, 96}, {4, 94}});
    f.texte({"Il marche souris.|"});
    f.corriger();
    // After the examination the class 300 word was tried from its verb
    // readings; the single-class word ends in ascending order.
    EXPECT_EQ(f.a.classemot(2), 12);
    EXPECT_EQ(f.a.lecturesessai(3).substr(0, 4), paire(4, 94) + paire(4, 96));
}

} // namespace

namespace {

void lire(Feuille& f, const std::string& texte)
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
    f.a.remplirfin();
}

TEST(Examinermot, LecturesEssayeesTourATour)
{
    // A word with three readings: each rejection (entry 6) tries the next;
    // when all are rejected the last rule is reported.
    Feuille f;
    f.dico.ajouter("trois", {{4, 93}, {4, 95}, {4, 97}});
    lire(f, "Il dort trois.|");
    f.a.motcourant = 2;
    f.a.reprise = entree::nouveaumot;
    examinermot(f.a);
    EXPECT_EQ(f.a.reprise, issue::accepte);
    EXPECT_EQ(f.a.codemot(3), 93);
    for (int attendu : {95, 97}) {
        f.a.numeroregle = 11;
        f.a.reprise = entree::lecturesuivante;
        examinermot(f.a);
        EXPECT_EQ(f.a.reprise, issue::accepte);
        EXPECT_EQ(f.a.codemot(3), attendu);
    }
    f.a.numeroregle = 7;
    f.a.reprise = entree::lecturesuivante;
    examinermot(f.a);
    EXPECT_EQ(f.a.reprise, issue::signale);
    EXPECT_EQ(f.a.numeroregle, 7);
    // Past the last word: the sentence is done.
    f.a.motcourant = 3;
    f.a.reprise = entree::nouveaumot;
    examinermot(f.a);
    EXPECT_EQ(f.a.reprise, issue::fini);
}

TEST(Examinermot, EntreesDeReprise)
{
    Feuille f;
    lire(f, "Le chat dort.|");
    f.a.motcourant = 2;
    f.a.classeresolue = 8;
    f.a.coderesolu = 97;
    f.a.reprise = entree::resolu;
    examinermot(f.a);
    EXPECT_EQ(f.a.reprise, issue::accepte);
    EXPECT_EQ(f.a.classemot(2), 8);
    EXPECT_EQ(f.a.codemot(2), 97);
    // A special word goes to examinerspecial with its code.
    f.dico.ajouter("donc", {{3, 190}});
    lire(f, "Il dort donc.|");
    f.a.motcourant = 2;
    f.a.reprise = entree::nouveaumot;
    examinermot(f.a);
    EXPECT_EQ(f.a.reprise, 190);
}

TEST(Revoirlecture, ResserreLesLecturesOuDonneLeSujet)
{
    // A noun that may be a verb, reported: only its verb readings are kept
    // and the examination goes back two words.
    Feuille f;
    lire(f, "Il voit la marche.|");
    f.a.motcourant = 4;
    f.a.classemot(4) = 4;
    f.a.codemot(4) = 94;
    f.a.numeroregle = 11;
    chargermot(f.a);
    revoirlecture(f.a);
    EXPECT_EQ(f.a.motcourant, 2);
    EXPECT_EQ(f.a.dernierrelu, 4);
    EXPECT_EQ(f.a.classerelue, 12);
    EXPECT_EQ(f.a.lecturesmot(4), paire(12, 33) + paire(12, 35) + paire(12, 91));
    // A conjugated verb reported: the subject's number for the summary.
    lire(f, "Ils dorment.|");
    f.a.motcourant = 2;
    f.a.numeroregle = 2;
    chargermot(f.a);
    revoirlecture(f.a);
    EXPECT_EQ(f.a.sujettrouve, 98);
    EXPECT_EQ(f.a.etatdemande, 5);
    EXPECT_EQ(f.a.relecturesuivants, 1);
}

TEST(Chercherverbe, DeuxiemeVerbeApresLeMot)
{
    Feuille f;
    lire(f, "Le chat que je vois dort et mange.|");
    f.a.motcourant = 3;
    f.a.verbesuivant = 0;
    f.dico.ajouter("vois", {{12, 33}});
    lire(f, "Le chat que je vois dort et mange.|");
    f.a.motcourant = 3;
    chercherverbe(f.a);
    EXPECT_EQ(f.a.verbesuivant, 6);
    // No second verb: unchanged.
    f.a.verbesuivant = 42;
    f.a.motcourant = 6;
    chercherverbe(f.a);
    EXPECT_EQ(f.a.verbesuivant, 42);
}

} // namespace
