// The homophones and special words through the whole checking pass, with a
// small hand-made vocabulary (the readings the lexicon gives these words), so
// that each case shows its rule on the right word whatever the real lexicon
// holds.
#include "checker/analyse.h"
#include "checker/dictionnaires.h"
#include "checker/disposition.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tavlin {
namespace {

struct L {
    int classe, code;
};

class Vocabulaire : public Dictionnaires {
public:
    Vocabulaire()
    {
        auto mot = [&](const char* utf8, std::initializer_list<L> lectures) {
            Texte l;
            for (const L& x : lectures)
                l += paire(x.classe, x.code);
            mots_[depuisutf8(utf8)] = l;
        };
        // Pronouns, determiners, small words.
        mot("je", {{11, 107}});
        mot("j'", {{11, 107}});
        mot("tu", {{11, 108}});
        mot("il", {{11, 109}});
        mot("elle", {{11, 169}});
        mot("ils", {{11, 114}});
        mot("elles", {{11, 170}});
        mot("nous", {{11, 112}});
        mot("moi", {{11, 107}});
        mot("le", {{2, 128}, {11, 122}});
        mot("l'", {{2, 130}, {11, 124}});
        mot("les", {{2, 140}});
        mot("la", {{2, 142}});
        mot("ma", {{2, 142}});
        mot("ta", {{2, 142}});
        mot("mon", {{2, 142}});
        mot("ton", {{2, 142}});
        mot("mes", {{2, 180}});
        mot("tes", {{2, 140}});
        mot("un", {{2, 128}});
        mot("une", {{2, 129}});
        mot("sa", {{2, 137}});
        mot("ça", {{8, 137}});
        mot("son", {{2, 138}});
        mot("ses", {{2, 151}});
        mot("ces", {{2, 151}});
        mot("ce", {{2, 155}});
        mot("se", {{11, 154}});
        mot("leur", {{2, 176}});
        mot("leurs", {{2, 175}});
        mot("quel", {{2, 171}});
        mot("quelle", {{2, 172}});
        mot("quels", {{2, 173}});
        mot("quelles", {{2, 174}});
        mot("qui", {{11, 177}});
        mot("que", {{3, 178}});
        mot("a", {{12, 133}});
        mot("à", {{1, 134}});
        mot("au", {{2, 163}});
        mot("aux", {{2, 164}});
        mot("on", {{11, 135}});
        mot("ont", {{12, 136}});
        mot("sont", {{13, 139}});
        mot("est", {{13, 41}});
        mot("c'est", {{13, 153}});
        mot("s'est", {{13, 152}});
        mot("t'ont", {{12, 148}});
        mot("m'ont", {{12, 148}});
        mot("l'a", {{12, 147}});
        mot("m'a", {{12, 147}});
        mot("t'a", {{12, 147}});
        mot("n'ont", {{12, 150}});
        mot("non", {{3, 149}});
        mot("n'y", {{3, 192}});
        mot("même", {{2, 165}});
        mot("mais", {{3, 179}});
        mot("ou", {{3, 181}});
        mot("où", {{3, 182}});
        mot("peu", {{3, 183}});
        mot("si", {{3, 190}});
        mot("ni", {{3, 191}});
        mot("quand", {{3, 185}});
        mot("quant", {{3, 186}});
        mot("tout", {{2, 196}});
        mot("toute", {{2, 197}});
        mot("tous", {{2, 198}});
        mot("toutes", {{2, 199}});
        mot("mille", {{2, 201}});
        mot("milles", {{2, 201}});
        mot("deux", {{2, 132}});
        mot("cent", {{2, 156}});
        mot("cents", {{2, 156}});
        mot("euros", {{4, 98}});
        mot("plus", {{3, 105}});
        mot("plutôt", {{3, 184}});
        mot("tôt", {{3, 184}});
        mot("en", {{1, 105}, {11, 116}});
        mot("temps", {{4, 93}, {4, 95}});
        mot("dort", {{12, 35}});
        mot("de", {{1, 249}});
        mot("du", {{2, 128}});
        mot("ne", {{3, 250}});
        mot("pas", {{3, 105}});
        mot("et", {{3, 252}});
        mot("bien", {{3, 105}});
        mot(",", {{3, 105}});
        mot("avec", {{1, 105}});
        mot("dans", {{1, 105}});
        // Nouns and adjectives.
        mot("papa", {{4, 93}});
        mot("chien", {{4, 93}});
        mot("chat", {{4, 93}});
        mot("homme", {{4, 93}});
        mot("hommes", {{4, 95}});
        mot("maison", {{4, 94}});
        mot("école", {{4, 94}});
        mot("livre", {{4, 93}, {4, 94}, {12, 33}, {12, 35}});
        mot("livres", {{4, 95}, {4, 96}, {12, 34}});
        mot("ans", {{4, 95}});
        mot("amis", {{4, 95}});
        mot("fin", {{4, 94}});
        mot("pomme", {{4, 94}});
        mot("frère", {{4, 93}});
        mot("vélo", {{4, 93}});
        mot("trousse", {{4, 94}});
        mot("grand", {{10, 99}});
        mot("grande", {{10, 100}});
        mot("contents", {{10, 101}});
        mot("gentil", {{10, 99}});
        mot("beau", {{10, 99}});
        mot("fort", {{10, 99}});
        mot("petit", {{10, 99}});
        // Verbs.
        mot("mangé", {{12, 57}});
        mot("manger", {{12, 51}});
        mot("mange", {{12, 33}, {12, 35}, {12, 91}});
        mot("vais", {{12, 33}});
        mot("va", {{12, 35}, {12, 91}});
        mot("pense", {{12, 33}, {12, 35}, {12, 91}});
        mot("commence", {{12, 33}, {12, 35}, {12, 91}});
        mot("vu", {{12, 53}});
        mot("dit", {{12, 35}, {12, 77}});
        mot("voit", {{12, 35}});
        mot("parle", {{12, 33}, {12, 35}, {12, 91}});
        mot("parlent", {{12, 38}});
        mot("lavé", {{12, 53}});
        mot("marche", {{4, 94}, {12, 33}, {12, 35}, {12, 91}});
        mot("prend", {{12, 35}});
        mot("prends", {{12, 33}, {12, 34}, {12, 91}});
        mot("viendra", {{12, 35}});
        mot("fais", {{12, 33}, {12, 34}, {12, 91}});
        mot("peut", {{12, 35}});
        mot("venir", {{12, 92}});
        mot("pleut", {{12, 35}});
        mot("reste", {{12, 33}, {12, 35}, {12, 91}});
        mot("jouent", {{12, 38}});
    }

    Recherche chercherlecturescourtes(std::string_view mot, int n) const override
    {
        Texte m(mot);
        if (!m.empty() && static_cast<unsigned char>(m.back()) == 200)
            m.pop_back();
        // Record 1 holds only the whole tokens with an apostrophe.
        if (n == 1 && m.find('\'') == Texte::npos)
            return {};
        return chercher(m, true);
    }
    Recherche chercherlectureslexique(std::string_view mot) const override { return chercher(Texte(mot), false); }
    int cherchernompropre(std::string_view) const override { return 0; }
    Accent accent(unsigned char c) const override { return accentwindows1252(c); }

private:
    Recherche chercher(const Texte& m, bool court) const
    {
        Recherche r;
        auto it = mots_.find(m);
        if (it == mots_.end())
            return r;
        r.trouve = true;
        r.lectures = it->second;
        for (size_t k = 0; k + 1 < r.lectures.size(); k += 2) {
            int c = static_cast<unsigned char>(r.lectures[k]), d = static_cast<unsigned char>(r.lectures[k + 1]);
            if (k == 0) {
                r.classe = c;
                r.code = d;
            } else if (c != r.classe && r.classe != 300) {
                r.classe = 300;
                r.code = court ? 0 : d;
            } else if (!court) {
                r.code = d;
            }
        }
        return r;
    }
    std::map<Texte, Texte> mots_;
};

// The marks that checking the text gives: "word:rule" for a rule mark,
// "word:?" for a spelling mark.
std::vector<std::string> marques(const std::string& utf8, Analyse* garder = nullptr)
{
    static Vocabulaire vocabulaire;
    Disposition d = disposertexte(normaliserentree(utf8));
    std::vector<Texte> lignes = d.lignes;
    std::vector<Texte> marq(lignes.size());
    for (size_t k = 1; k < lignes.size(); ++k)
        marq[k] = Texte(lignes[k].size(), ' ');
    Analyse a(&vocabulaire);
    a.attacher(lignes, marq);
    a.longueurligne = 120;
    a.lignefin = d.nombrelignes();
    if (getenv("HOMOPHONES_DETAILS"))
        a.apresphrase = [](Analyse& x) {
            for (int i = 1; i <= x.nombremots; ++i)
                fprintf(stderr, "  %s %d %d\n", versutf8(x.motsligne(i)).c_str(), x.classemot(i), x.codemot(i));
        };
    if (garder) {
        // The state as the first sentence leaves it.
        auto details = a.apresphrase;
        bool pris = false;
        a.apresphrase = [garder, details, &pris](Analyse& x) {
            if (details)
                details(x);
            if (!pris)
                *garder = x;
            pris = true;
        };
    }
    int premiere = 1;
    verifier(a, premiere, d.nombrelignes());
    // The kept state must not carry the hook above: it refers to this frame.
    if (garder)
        garder->apresphrase = nullptr;
    std::vector<std::string> resultat;
    for (int k = 1; k <= d.nombrelignes(); ++k) {
        const Texte& m = marq[static_cast<size_t>(k)];
        for (int c = 1; c <= static_cast<int>(m.size()); ++c) {
            Marque x = liremarque(m, c);
            if (x.sorte != Marque::orthographe && x.sorte != Marque::regle)
                continue;
            // Only the rules of the homophones and special words: the
            // agreement of this small vocabulary is not what is tested here.
            static const std::set<int> familles = {13, 16, 17, 18, 19, 20, 21, 29, 30, 31, 32, 33, 34, 35, 36, 37,
                                                   38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53,
                                                   54, 55, 56, 57, 58, 59, 60, 61, 70, 71, 76, 77, 78, 79, 91, 92,
                                                   93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105};
            if (x.sorte == Marque::regle && !familles.count(x.valeur))
                continue;
            Texte mot = milieu(lignes[static_cast<size_t>(k)], c, x.longueur);
            resultat.push_back(versutf8(mot) + ":" + (x.sorte == Marque::regle ? std::to_string(x.valeur) : "?"));
        }
    }
    return resultat;
}

using Marques = std::vector<std::string>;

TEST(Homophones, CasDesPupitres)
{
    const std::vector<std::pair<std::string, Marques>> cas = {
        // a / à
        {"Il a mangé.", {}},
        {"Il à mangé.", {"à:29"}},
        {"Je vais à l'école.", {}},
        {"Je commence a manger.", {"a:29"}},
        {"A la fin, il mange.", {}},
        // on / ont
        {"Ils on mangé.", {"on:30"}},
        {"Ils ont mangé.", {}},
        {"On mange.", {}},
        {"Papa on le voit.", {"on:76"}},
        {"Le chien on le voit.", {"on:30"}},
        // ça / sa
        {"Sa maison est grande.", {}},
        {"Ça maison est grande.", {"Ça:71"}},
        {"Ça marche bien.", {}},
        // son / sont
        {"Il prend son vélo.", {}},
        {"Ils son contents.", {"son:31"}},
        {"Ils sont contents.", {}},
        // même, quel
        {"C'est moi même.", {"même:45"}},
        {"Quelle livre !", {"Quelle:18"}},
        {"Quel livre !", {}},
        {"Le quel ?", {"quel:19"}},
        // contractions
        {"Ils t'ont vu.", {}},
        {"Ton livre est beau.", {}},
        {"T'ont livre est beau.", {"T'ont:42"}},
        {"Il l'a mangé.", {}},
        {"Il m'a dit.", {}},
        {"Il ma dit.", {"ma:97"}},
        // leur / leurs
        {"Je leur parle.", {}},
        {"Je leurs parle.", {"leurs:48"}},
        {"Leur livres.", {"Leur:50"}},
        {"Leurs livres.", {}},
        // que il
        {"Je pense que il viendra.", {"que:92"}},
        {"Je pense qu'il viendra.", {}},
        // c'est / s'est
        {"C'est un chat.", {}},
        {"Il s'est lavé.", {}},
        {"Il c'est lavé.", {"c'est:36"}},
        // mais / mes, ou / où, peu / peut, non / n'ont, si
        {"Il est petit mais fort.", {}},
        {"Je prends mais amis.", {"mais:51"}},
        {"Il peu venir.", {"peu:53"}},
        {"Il peut venir.", {}},
        {"Ils non pas mangé.", {"non:34"}},
        {"Ils n'ont pas mangé.", {}},
        {"Si il pleut, je reste.", {"Si:91"}},
        {"Quand il pleut, je reste.", {}},
        {"Quand à moi, je reste.", {"Quand:55"}},
        // tout, mille
        {"Tout les amis jouent.", {"Tout:70"}},
        {"Tous les amis jouent.", {}},
        {"Il a deux milles ans.", {"milles:20"}},
        {"Il a deux mille ans.", {}},
        {"Il va au maison.", {"au:44"}},
        // cent, plutôt, même
        {"Il a deux cents euros.", {}},
        {"Il a deux cent euros.", {"cent:39"}},
        {"Il a cents euros.", {"cents:38"}},
        {"Il dort plus tôt que moi.", {}},
        {"Il mange ou plutôt il dort.", {}},
        {"Il mange plutôt.", {"plutôt:54"}},
        {"Il dort en même temps.", {}},
    };
    for (const auto& [phrase, attendu] : cas)
        EXPECT_EQ(marques(phrase), attendu) << phrase;
}

TEST(Homophones, ContractionCoupeeEnDeuxMots)
{
    Analyse a;
    marques("Ils t'ont vu.", &a);
    ASSERT_EQ(a.nombremots, 4);
    EXPECT_EQ(a.motsligne(2), "t'");
    EXPECT_EQ(a.codemot(2), 118);
    EXPECT_EQ(a.motsligne(3), "ont");
    EXPECT_EQ(a.classemot(3), 12);
    EXPECT_EQ(a.codemot(3), 50);
    EXPECT_EQ(a.colonnemot(3), a.colonnemot(2) + 2);
}

TEST(Homophones, QuiDonneSonAntecedentAuVerbe)
{
    Analyse a;
    marques("L'homme qui parlent.", &a);
    EXPECT_EQ(a.antecedentqui, 93);
    ASSERT_GT(a.verbequi, 0);
    EXPECT_EQ(a.motsligne(a.verbequi), "parlent");
    marques("Les hommes qui parlent.", &a);
    EXPECT_EQ(a.antecedentqui, 95);
}

TEST(Homophones, PhraseRemplieParLesCoupures)
{
    // 48 words with two contracted tokens: the splits make 50 words and
    // more, within the tables' room.
    std::string phrase = "Ils t'ont vu et ils m'ont vu";
    for (int k = 0; k < 40; ++k)
        phrase += " et il";
    phrase += " l'a dit.";
    EXPECT_NO_FATAL_FAILURE(marques(phrase));
}

} // namespace
} // namespace tavlin
