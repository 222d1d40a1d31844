// The lookups on a small hand-made lexicon, where every byte is known: the
// ending rules, the stem encoding, the reading scan of the models, the
// short-word records and the proper names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checker/lexique.h"

using namespace tavlin;

namespace {

constexpr char lettres[] = "abcdefghijklmnopqrstuvwxyz-'";

// The byte of a letter: 14 + its place in the alphabet.
char c(char lettre)
{
    return static_cast<char>(14 + std::string(lettres).find(lettre) + 1);
}

std::string modele(std::initializer_list<std::pair<int, int>> paires)
{
    std::string m;
    for (auto [fin, code] : paires) {
        m += static_cast<char>(fin);
        m += static_cast<char>(code);
    }
    return m;
}

// donnee.dic with no letter pairs, the plain alphabet, the given models and
// a one-cell index.
std::string donnees(const std::vector<std::pair<int, std::string>>& modeles)
{
    std::vector<std::string> lignes(537);
    lignes[4 - 1] = lettres;
    lignes[5 - 1] = "\xE9" "233101" "\xE8" "232101";  // é, è
    for (auto& [n, m] : modeles)
        lignes[static_cast<size_t>(n + 279 - 1)] = m;
    lignes[536 - 1] = "-     ";
    std::string r;
    for (auto& l : lignes)
        r += l + "\r\n";
    return r;
}

std::string entree(std::string cle, int classe, int modele)
{
    return cle + static_cast<char>(classe) + static_cast<char>(modele);
}

class Petitlexique : public ::testing::Test {
protected:
    void SetUp() override
    {
        lx.liredonnees(donnees({
            {20, modele({{226, 50}})},                        // aient
            {21, modele({{239, 40}})},                        // es
            {22, modele({{244, 156}})},                       // ces
            {23, modele({{250, 33}, {250, 35}, {250, 91}})},  // mange: three readings of one class
            {24, modele({{250, 33}, {250, 35}})},             // borde, the verb
            {25, modele({{250, 94}})},                        // borde, the noun (class 10 entry)
            {26, modele({{250, 97}, {250, 103}})},            // rouge: noun and adjective
            {27, modele({{252, 93}})},                        // chat, with a picture
            {28, modele({{244, 34}, {250, 244}})},            // a feature byte equal to an ending code
        }));
        const int v = 4 * 2000 + 731;  // real class 4, picture 731
        std::string image{static_cast<char>(33 + v / 208), static_cast<char>(33 + v % 208)};
        lx.lirelexique(entree({c('-')}, 12, 20) + entree({c('-')}, 13, 21) + entree({c('c'), c('-')}, 2, 22) +
                       entree({c('c'), c('h'), c('a')}, 14, 27) + image +
                       entree({c('m'), c('a'), c('n'), c('g')}, 12, 23) + entree({c('b'), c('o'), c('r'), c('d')}, 12, 24) +
                       entree({c('b'), c('o'), c('r'), c('d')}, 10, 25) + entree({c('r'), c('o'), c('u'), c('g')}, 10, 26) +
                       entree({c('v'), c('o'), c('l')}, 12, 28));
    }
    Lexique lx;
};

std::vector<Lecture> L(std::initializer_list<std::pair<int, int>> v)
{
    std::vector<Lecture> r;
    for (auto [a, b] : v)
        r.push_back({a, b});
    return r;
}

} // namespace

TEST(Terminaisons, ListesDansLOrdre)
{
    struct Cas {
        const char* mot;
        int code, longueur;
    } cas[] = {
        {"aient", 226, 5}, {"mang\xE8rent", 227, 5}, {"mangions", 228, 4}, {"es", 239, 2}, {"ces", 244, 2},
        {"mangeait", 234, 3}, {"chats", 241, 2}, {"chat", 252, 1}, {"animaux", 253, 1}, {"manger", 254, 0},
        {"ta", 249, 1}, {"e", 247, 1},  // a lone "e" matches inside "te "
    };
    for (const Cas& k : cas) {
        Terminaison t = terminaisonmot(k.mot);
        EXPECT_EQ(t.code, k.code) << k.mot;
        EXPECT_EQ(t.longueur, k.longueur) << k.mot;
    }
}

TEST(Terminaisons, PliageDesAccents)
{
    EXPECT_EQ(plierindex("\xE9\xE8\xEB\xEA\xE0\xE2\xE4\xF9\xFB\xFC\xEE\xEF\xF4\xF6\xE7z"), "eeeeaaauuuiiooc" "z");
    EXPECT_EQ(plierindex("\x9C" "uf"), "\x9C" "uf");  // œ stays
}

TEST_F(Petitlexique, CasLimitesDesTerminaisons)
{
    // "aient" alone: stem "-", ending 226; "es": found inside "tes " -> 239, stem "-".
    EXPECT_EQ(lx.chercherlectureslexique("aient").lectures(), L({{12, 50}}));
    EXPECT_EQ(lx.chercherlectureslexique("es").lectures(), L({{13, 40}}));
    // "ces": ending 244, the stem "c" completed to "c-".
    EXPECT_EQ(lx.chercherlectureslexique("ces").lectures(), L({{2, 156}}));
    EXPECT_EQ(lx.encoderradical("c-"), std::string({c('c'), c('-')}));
}

TEST_F(Petitlexique, LecturesDUneMemeClasseEtDeClassesDifferentes)
{
    LecturesMot m = lx.chercherlectureslexique("mange");
    EXPECT_EQ(m.lectures(), L({{12, 33}, {12, 35}, {12, 91}}));
    EXPECT_EQ(m.classemot, 12);
    EXPECT_EQ(m.codemot, 91);
    EXPECT_EQ(m.modelemot, 23);

    m = lx.chercherlectureslexique("borde");
    EXPECT_EQ(m.lectures(), L({{12, 33}, {12, 35}, {4, 94}}));  // class 10 with 93..98 reads as a noun
    EXPECT_EQ(m.classemot, classeindecise);
    EXPECT_EQ(m.codemot, 94);  // the last reading's code
    EXPECT_EQ(m.modelemot, 25);

    m = lx.chercherlectureslexique("rouge");
    EXPECT_EQ(m.lectures(), L({{4, 97}, {10, 103}}));
    EXPECT_EQ(m.classemot, classeindecise);
}

TEST_F(Petitlexique, EntreeAvecClasseEtImage)
{
    LecturesMot m = lx.chercherlectureslexique("chat");
    EXPECT_EQ(m.lectures(), L({{4, 93}}));
    EXPECT_EQ(m.imagemot, 731);
    EXPECT_EQ(m.imageverbe, 0);
    // The entry after the two extra bytes is still found.
    EXPECT_EQ(lx.chercherlectureslexique("manges").lectures().size(), 0u);  // ending 244 is not in its model
    EXPECT_EQ(lx.chercherlectureslexique("mange").lectures().size(), 3u);
}

TEST_F(Petitlexique, LeParcoursDuModeleSArreteSurUnCodeEnPlacePaire)
{
    // Model 28 holds 244 as a reading and 244 as a feature byte after 250:
    // "vole" (250) finds its reading at the odd place, "voles" (244) too.
    EXPECT_EQ(lx.chercherlectureslexique("voles").lectures(), L({{12, 34}}));
    EXPECT_EQ(lx.chercherlectureslexique("vole").lectures(), L({{12, 244}}));
}

TEST_F(Petitlexique, MotsAbsentsEtMotsTropCourts)
{
    for (const char* mot : {"x", "", "zzzz", "mangez", "ang", "orde", "chats"})
        EXPECT_TRUE(lx.chercherlectureslexique(mot).lectures().empty()) << mot;
    // A stem found inside another one is not an entry start.
    EXPECT_TRUE(lx.chercherlectureslexique("ange").lectures().empty());
}

TEST_F(Petitlexique, DecodageDesEntrees)
{
    auto entrees = lx.decodercellule(1);
    ASSERT_EQ(entrees.size(), 9u);
    EXPECT_EQ(entrees[3].classe, 14);
    EXPECT_EQ(entrees[3].classereelle, 4);
    EXPECT_EQ(entrees[3].image, 731);
}

TEST(MotsCourts, LecturesImagesEtClasse300)
{
    Lexique lx;
    std::string r1(210, ' ');
    std::string r2 = std::string("le") + '\x02' + '\x80' + "le" + '\x0B' + '\x7A' + '\x7A' + "a\xC8" + '\x0C' +
                     '\x85' + "xy" + '\x0B' + 'a' + 'a' + "zz" + '\x0B' + 'f' + 'f';
    r2.resize(210, ' ');
    std::string r3 = std::string("les") + '\x02' + '\x83' + "mes" + '\x02' + '\x83' + "ses" + '\x02' + '\x9D';
    r3.resize(210, ' ');
    lx.liremotscourts(r1 + r2 + r3);

    LecturesMot m = lx.chercherlecturescourtes("le", 2);
    EXPECT_EQ(m.lectures(), L({{2, 128}, {11, 122}}));
    EXPECT_EQ(m.classemot, classeindecise);
    EXPECT_EQ(m.codemot, 0);  // short words of mixed classes: code 0

    EXPECT_EQ(lx.chercherlecturescourtes("a\xC8", 2).lectures(), L({{12, 133}}));
    // Class 11 with a code of 104 or less: a noun, or an adjective above 98.
    EXPECT_EQ(lx.chercherlecturescourtes("xy", 2).lectures(), L({{4, 97}}));
    EXPECT_EQ(lx.chercherlecturescourtes("zz", 2).lectures(), L({{10, 102}}));

    // Pictures of the first places of record 3.
    EXPECT_EQ(lx.chercherlecturescourtes("les", 3).imagemot, 731);
    EXPECT_EQ(lx.chercherlecturescourtes("mes", 3).imagemot, 649);
    EXPECT_EQ(lx.chercherlecturescourtes("ses", 3).imagemot, 825);

    // Not an entry: a word that is not there, or a record that does not exist.
    for (auto [mot, n] : std::vector<std::pair<const char*, int>>{{"y", 2}, {"ab", 2}, {"le", 4}, {"le", 0}})
        EXPECT_TRUE(lx.chercherlecturescourtes(mot, n).lectures().empty()) << mot;
}

TEST(NomsPropres, ListesMasculinEtFeminin)
{
    Lexique lx;
    lx.chargernomspropres("Paul Pierre ", "Marie \xC9milie ");
    EXPECT_EQ(lx.cherchernompropre("paul"), 93);
    EXPECT_EQ(lx.cherchernompropre("Pierre"), 93);
    EXPECT_EQ(lx.cherchernompropre("\xE9milie"), 94);
    EXPECT_EQ(lx.cherchernompropre("mari"), 0);  // a name is matched whole
    EXPECT_EQ(lx.cherchernompropre("jean"), 0);
}
