// The dictionary search: the variants of the written word, the letter
// comparison and its budget, the sound key, and the whole search on the
// shipped lexicon (order, articles and subject words, words of every
// length and odd bytes, an empty lexicon).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>

#include "checker/lexique.h"
#include "help/recherche.h"

using namespace tavlin;

namespace {

// Windows-1252 from the UTF-8 of the test's source.
Texte w(std::string_view utf8)
{
    return normaliserentree(utf8);
}

const Lexique& lexiqueexpedie()
{
    static const Lexique lexique = [] {
        Lexique l;
        EXPECT_TRUE(l.charger(std::filesystem::path(TAVLIN_DONNEES_SOURCE)));
        return l;
    }();
    return lexique;
}

const RechercheDictionnaire& recherche()
{
    static const RechercheDictionnaire r(lexiqueexpedie());
    return r;
}

const Proposition* trouver(const std::vector<Proposition>& p, std::string_view utf8)
{
    const Texte m = w(utf8);
    auto it = std::find_if(p.begin(), p.end(), [&](const Proposition& x) { return x.mot == m; });
    return it == p.end() ? nullptr : &*it;
}

} // namespace

TEST(Variantes, ChaqueRegleDuDebutDuMot)
{
    struct Cas {
        const char* mot;
        std::vector<const char*> variantes;
    };
    const std::vector<Cas> cas = {
        {"ecole", {"ecole", "école", "hecole"}},
        {"iver", {"iver", "îver", "hiver"}},
        {"abit", {"abit", "âbit", "habit"}},
        {"uile", {"uile", "huile"}},
        {"otel", {"otel", "hotel", "autel"}},
        {"fare", {"fare", "phare"}},
        {"phusée", {"phusée", "fusée"}},
        {"carré", {"carré", "quarré"}},
        {"ampoule", {"ampoule", "âmpoule", "hampoule", "empoule", "enpoule", "anpoule"}},
        {"anfant", {"anfant", "ânfant", "hanfant", "emfant", "enfant", "amfant"}},
        {"empereur", {"empereur", "émpereur", "hempereur", "ampereur", "enpereur", "anpereur"}},
        {"enfan", {"enfan", "énfan", "henfan", "emfan", "amfan", "anfan"}},
        {"jirafe", {"jirafe", "girafe"}},
        {"jeant", {"jeant", "geant"}},
        {"cerf", {"cerf", "serf"}},
        {"geudi", {"geudi", "jeudi"}},
        {"sel", {"sel", "cel"}},
        {"sience", {"sience", "cience", "science"}},
        {"cinge", {"cinge", "singe"}},
        {"bato", {"bato"}},
        {"Ecole", {"Ecole"}}, // a capital gets no variant
        {"", {""}},
    };
    for (const Cas& c : cas) {
        std::vector<Texte> attendu;
        for (const char* v : c.variantes)
            attendu.push_back(w(v));
        EXPECT_EQ(variantesmot(w(c.mot)), attendu) << c.mot;
    }
}

TEST(ComparerLettres, PassagesEtBudget)
{
    struct Cas {
        const char* t;
        const char* variante;
        Comparaison attendu;
    };
    const std::vector<Cas> cas = {
        {"maison", "maison", {0, 2}},
        {"pomme", "pome", {1, 2}},       // a doubled letter in the lexicon's word
        {"pome", "pomme", {1, 2}},       // an extra letter in the variant
        {"bateau", "bato", {0, 1}},      // one different letter, the rest left over
        {"camion", "kamion", {0, 1}},
        {"gâteau", "gateau", {0, 2}},    // â is taken as a
        {"tête", "tète", {0, 2}},        // ê is taken as è
        {"tete", "tête", {0, 1}},        // but e is not ê
        {"abc", "xyz", {0, -1}},         // three substitutions
        {"maisonnette", "mais", {0, 2}}, // letters left over are not counted
        {"", "mot", {0, 2}},
        {"mot", "", {0, 2}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(comparerlettres(w(c.t), w(c.variante)), c.attendu) << c.t << " / " << c.variante;
}

TEST(CleSonore, LesEcrituresQuiSonnentPareil)
{
    const std::vector<std::vector<const char*>> groupes = {
        {"bateau", "bato", "batau", "bateaux"},
        {"camion", "kamion", "quamion"},
        {"éléphant", "éléfan", "elefant", "éléphants"},
        {"maison", "mézon", "maizon", "mèson"},
        {"pomme", "pome", "pommes"},
        {"rose", "roze", "roses"},
        {"chevaux", "chevau", "chevo"},
        {"garçon", "garson", "garssont"},
        {"girafe", "jirafe", "girraffe"},
        {"photographie", "fotografie", "fotographi"},
        {"oiseau", "oizo", "oiso"},
        {"jardin", "jardain", "jardein"},
        {"poisson", "poissons", "poissont"},
    };
    for (const auto& g : groupes) {
        const Texte cle = clephonetique(w(g[0]));
        EXPECT_FALSE(cle.empty());
        for (const char* m : g)
            EXPECT_EQ(clephonetique(w(m)), cle) << m;
    }
    // Sounds that differ keep different keys.
    EXPECT_NE(clephonetique(w("poison")), clephonetique(w("poisson")));
    EXPECT_NE(clephonetique(w("bon")), clephonetique(w("bonne")));
    EXPECT_NE(clephonetique(w("porte")), clephonetique(w("pore")));
}

TEST(RechercheLettres, ScoresArticlesEtSujets)
{
    const Lexique& lx = lexiqueexpedie();
    const auto chevaus = recherchelettres(lx, w("chevaus"));
    ASSERT_FALSE(chevaus.empty());
    EXPECT_LE(chevaus.size(), 15u);
    EXPECT_TRUE(std::is_sorted(chevaus.begin(), chevaus.end(),
                               [](const Proposition& a, const Proposition& b) { return a.score < b.score; }));
    const Proposition* chevaux = trouver(chevaus, "chevaux");
    ASSERT_NE(chevaux, nullptr);
    EXPECT_EQ(chevaux->article, "des ");
    ASSERT_NE(trouver(chevaus, "cheval"), nullptr);
    EXPECT_EQ(trouver(chevaus, "cheval")->article, "un ");
    // A feminine noun after "une " (found by the sound search).
    const auto mezon = recherche().chercher(w("mézon"));
    ASSERT_NE(trouver(mezon, "maison"), nullptr);
    EXPECT_EQ(trouver(mezon, "maison")->article, "une ");
    // A conjugated verb after its subject word, none after an object pronoun.
    const auto aimes = recherche().chercher(w("èmmes"));
    ASSERT_NE(trouver(aimes, "aimes"), nullptr);
    EXPECT_EQ(trouver(aimes, "aimes")->article, "tu ");
    const auto aimesme = recherche().chercher(w("èmmes"), "te");
    ASSERT_NE(trouver(aimesme, "aimes"), nullptr);
    EXPECT_EQ(trouver(aimesme, "aimes")->article, "");
    // A first-person verb that begins with a vowel takes "j'".
    const auto aime = recherchelettres(lx, w("aimme"));
    bool japostrophe = std::any_of(aime.begin(), aime.end(), [](const Proposition& p) { return p.article == "j'"; });
    EXPECT_TRUE(japostrophe);
    // No candidate twice, no score of 6 or more.
    for (const auto& liste : {chevaus, mezon, aimes, aime}) {
        std::set<Texte> vus;
        for (const auto& p : liste) {
            EXPECT_TRUE(vus.insert(p.mot).second) << p.mot;
            EXPECT_TRUE(p.parleson || p.score < 6);
        }
    }
}

TEST(RechercheDictionnaire, LesFautesDesEnfants)
{
    struct Cas {
        const char* faute;
        const char* voulu;
        bool premier;
    };
    const std::vector<Cas> cas = {
        {"kamion", "camion", true},      // the first letter is wrong
        {"fotografie", "photographie", true},
        {"éléfan", "éléphant", true},
        {"bato", "bateau", false},
        {"chevaus", "chevaux", true},
        {"jirafe", "girafe", true},
        {"Kamion", "camion", true}, // written with a capital
    };
    for (const Cas& c : cas) {
        const auto p = recherche().chercher(w(c.faute));
        ASSERT_FALSE(p.empty()) << c.faute;
        EXPECT_LE(p.size(), 15u);
        EXPECT_NE(trouver(p, c.voulu), nullptr) << c.faute;
        if (c.premier) {
            EXPECT_EQ(p.front().mot, w(c.voulu)) << c.faute;
        }
        std::set<Texte> vus;
        for (const auto& x : p)
            EXPECT_TRUE(vus.insert(x.mot).second) << c.faute << ": " << x.mot;
    }
}

TEST(RechercheDictionnaire, MotsDeToutesLongueursEtOctetsQuelconques)
{
    // One letter, two letters, forty letters, punctuation only: candidates or
    // none, never more than fifteen.
    for (const char* m : {"a", "z", "é", "ui", "xq", "'", "...", "-"})
        EXPECT_LE(recherche().chercher(w(m)).size(), 15u) << m;
    const Texte quarante(40, 'a');
    EXPECT_LE(recherche().chercher(quarante).size(), 15u);
    EXPECT_TRUE(recherchelettres(lexiqueexpedie(), quarante).empty()); // longer than 24 letters
    const Texte long40 = w("anticonstitutionnellementanticonstitutio");
    ASSERT_EQ(long40.size(), 40u);
    EXPECT_LE(recherche().chercher(long40).size(), 15u);
    std::mt19937 alea(16);
    for (int essai = 0; essai < 300; ++essai) {
        Texte octets(static_cast<size_t>(alea() % 50), '\0');
        for (char& c : octets)
            c = static_cast<char>(alea() % 256);
        const auto p = recherche().chercher(octets, octets);
        EXPECT_LE(p.size(), 15u);
    }
}

TEST(RechercheDictionnaire, LexiqueVideOuAbime)
{
    Lexique vide;
    EXPECT_TRUE(recherchelettres(vide, w("bato")).empty());
    RechercheDictionnaire r(vide);
    EXPECT_TRUE(r.chercher(w("bato")).empty());
    // A lexicon of random bytes with the real tables.
    Lexique abime;
    std::mt19937 alea(7);
    std::string octets(20000, '\0');
    for (char& c : octets)
        c = static_cast<char>(alea() % 256);
    abime.lirelexique(octets);
    EXPECT_LE(RechercheDictionnaire(abime).chercher(w("bato")).size(), 15u);
}
