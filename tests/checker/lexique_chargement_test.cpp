// Loading the data files from a program folder: the order, the message for a
// missing file, damaged files, the rule ages, statements and titles; and the
// shipped lexicon read through the program's lookups.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "checker/lexique.h"

using namespace tavlin;
namespace fs = std::filesystem;

namespace {

const fs::path donneesexpediees = TAVLIN_DONNEES_SOURCE;
// The rules file name holds an accented letter, so the path is built from a UTF-8 string and keeps
// that spelling whatever the platform's narrow encoding is.
const fs::path regles = fs::path(std::u8string(u8"r\u00e8gles.txt"));

void ecrire(const fs::path& chemin, const std::string& contenu)
{
    // Binary mode writes the bytes exactly, with no line-end translation. trunc replaces any
    // existing file whole, so a shorter content leaves no tail of the old one.
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f << contenu;
}

// A scratch program folder holding a copy of the shipped data files.
class Dossier : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder name joins the run's random seed and the test's name, so each test of a run
        // gets its own folder.
        dossier = fs::temp_directory_path() /
                  ("tavlin-lexique-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // This clears what an earlier run left behind if it stopped before TearDown. Without it,
        // copy_file with default options throws on an existing destination.
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        // Every data file except the rules file is copied by name, and the rules file follows from
        // its UTF-8 path. A file absent from the shipped folder makes copy_file throw, so the test
        // stops in SetUp.
        for (const char* nom : {"mots.dic", "donnee.dic", "dic.dic", "niveaux.ecr", "messages.ecr", "propre.ecr"})
            fs::copy_file(donneesexpediees / nom, dossier / nom);
        fs::copy_file(donneesexpediees / regles, dossier / regles);
    }
    void TearDown() override { fs::remove_all(dossier); }
    fs::path dossier;
};

std::vector<Lecture> lectures(const Lexique& lx, const std::string& mot)
{
    // The order of the checking pass: short-word records for 2 and 3
    // characters, then the lexicon.
    if (mot.size() >= 3 && (mot[1] == '\'' || (mot[0] == 't' && mot[1] == '-'))) {
        LecturesMot m = lx.chercherlecturescourtes(mot, 1);
        if (!m.lecturesessai.empty())
            return m.lectures();
    }
    // Two- and three-character words use the record of their own length, so "les" uses record 3;
    // with no trial readings the lexicon decides.
    if (mot.size() >= 2 && mot.size() <= 3) {
        LecturesMot m = lx.chercherlecturescourtes(mot, static_cast<int>(mot.size()));
        if (!m.lecturesessai.empty())
            return m.lectures();
    }
    return lx.chercherlectureslexique(mot).lectures();
}

bool contient(const std::vector<Lecture>& v, Lecture l)
{
    // A word can have several readings, so a test only asks that the expected one be among them.
    return std::find(v.begin(), v.end(), l) != v.end();
}

} // namespace

TEST_F(Dossier, ChargeToutDansLOrdre)
{
    Lexique lx;
    ASSERT_TRUE(lx.charger(dossier)) << lx.messageerreur();
    // These counts hold for the shipped files and must follow any change to them.
    EXPECT_EQ(lx.agesregles().size(), 105u);
    EXPECT_GT(lx.tailleindex(), 1000);
    EXPECT_EQ(lx.alphabet().size(), 40u);
    EXPECT_EQ(lx.motscourts(2).size(), 211u);
    EXPECT_EQ(lx.motscourts(2)[0], '\x02');
}

TEST_F(Dossier, FichierAbsentNommeDansLeMessage)
{
    // Each file missing in turn: the first missing one in the loading order
    // is named, with its full path.
    for (const fs::path& nom : {fs::path("messages.ecr"), regles, fs::path("dic.dic"), fs::path("mots.dic"),
                                fs::path("donnee.dic")}) {
        fs::rename(dossier / nom, dossier / "cache");
        Lexique lx;
        EXPECT_FALSE(lx.charger(dossier)) << nom;
        EXPECT_EQ(lx.fichierdefectueux(), dossier / nom);
        // The path enters the message as UTF-8 bytes. The literal is split after "\xA9" because
        // 'f' is a hex digit and would otherwise join the escape.
        EXPECT_EQ(lx.messageerreur(),
                  "Le fichier \xC2\xAB" + std::string(reinterpret_cast<const char*>((dossier / nom).u8string().c_str())) +
                      "\xC2\xBB est absent ou d\xC3\xA9" "fectueux.");
        fs::rename(dossier / "cache", dossier / nom);
    }
    // niveaux.ecr missing is silent: the built-in ages.
    fs::remove(dossier / "niveaux.ecr");
    Lexique lx;
    EXPECT_TRUE(lx.charger(dossier));
    EXPECT_EQ(lx.agesregles(), agespardefaut);
}

TEST_F(Dossier, FichiersAbimesNeFontRienTrouver)
{
    // The fixed seed 7 gives the same random bytes on every run, so a failing case repeats.
    std::mt19937 alea(7);
    std::string hasard(5000, ' ');
    for (char& ch : hasard)
        ch = static_cast<char>(alea());
    auto expedie = [&](const char* nom) {
        std::ifstream f(donneesexpediees / nom, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    const std::string mots = expedie("mots.dic");
    std::string hasardmemetaille(mots.size(), ' ');
    for (char& ch : hasardmemetaille)
        ch = static_cast<char>(alea());
    std::string modelezero = mots;
    // A zero byte is set one place past the middle of the shipped lexicon; the file keeps its
    // size.
    modelezero[modelezero.size() / 2 + 1] = '\0';
    // The index of six-letter keys starts after an empty line and a blank
    // key; its second and third keys swapped put it out of order.
    std::string indexdesordre = expedie("donnee.dic");
    size_t index = indexdesordre.find("\r\n\r\n-     ");
    ASSERT_NE(index, std::string::npos);
    // The 4 skips the two line ends. The 2 * 6 then skips two six-byte keys, the blank one
    // included, and the next two six-byte keys trade places. The ASSERT above keeps npos out of
    // this sum.
    index += 4 + 2 * 6;
    std::swap_ranges(indexdesordre.begin() + static_cast<long>(index), indexdesordre.begin() + static_cast<long>(index) + 6,
                     indexdesordre.begin() + static_cast<long>(index) + 6);
    struct Cas {
        const char* nom;
        std::string contenu;
    };
    // Each case damages one file in one way: emptied, cut to half, random bytes of the same size,
    // or 5000 random bytes. The other files stay shipped.
    const std::vector<Cas> cas = {
        {"mots.dic", ""}, {"mots.dic", mots.substr(0, mots.size() / 2)}, {"mots.dic", hasardmemetaille},
        {"mots.dic", hasard}, {"donnee.dic", ""}, {"donnee.dic", hasard}, {"donnee.dic", indexdesordre},
        {"donnee.dic", expedie("donnee.dic").substr(0, expedie("donnee.dic").size() / 2)},
        {"dic.dic", ""}, {"dic.dic", hasard.substr(0, 630)}, {"dic.dic", hasard},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.nom) + " " + std::to_string(c.contenu.size()));
        fs::copy_file(donneesexpediees / c.nom, dossier / c.nom, fs::copy_options::overwrite_existing);
        ecrire(dossier / c.nom, c.contenu);
        // The load names the damaged file.
        Lexique lx;
        EXPECT_FALSE(lx.charger(dossier));
        EXPECT_EQ(lx.fichierdefectueux(), dossier / c.nom);
        // Tables taken as they are still find nothing outside their bytes.
        Lexique brut;
        brut.liremotscourts(expedie("dic.dic"));
        brut.lirelexique(expedie("mots.dic"));
        brut.liredonnees(expedie("donnee.dic"));
        if (std::string(c.nom) == "mots.dic")
            brut.lirelexique(c.contenu);
        else if (std::string(c.nom) == "donnee.dic")
            brut.liredonnees(c.contenu);
        else
            brut.liremotscourts(c.contenu);
        // The words mix long, short, unknown and accented forms, so that each table is searched.
        for (const char* mot : {"maison", "zygomatique", "les", "a\xC8", "aient", "es", "\xEAtre", "xyz"}) {
            brut.chercherlectureslexique(mot);
            brut.chercherlecturescourtes(mot, 2);
            brut.chercherlecturescourtes(mot, 3);
            brut.decodercellule(brut.celluleindex(mot));
        }
        // Restoring the shipped file keeps the next case down to a single damaged file.
        fs::copy_file(donneesexpediees / c.nom, dossier / c.nom, fs::copy_options::overwrite_existing);
    }
    // A zero byte amid the entries (no class, no model is 0): mots.dic is at fault.
    ecrire(dossier / "mots.dic", modelezero);
    Lexique lx;
    EXPECT_FALSE(lx.charger(dossier));
    EXPECT_EQ(lx.fichierdefectueux(), dossier / "mots.dic");
    fs::copy_file(donneesexpediees / "mots.dic", dossier / "mots.dic", fs::copy_options::overwrite_existing);
    // The same object that failed a load succeeds once the file is back.
    EXPECT_TRUE(lx.charger(dossier)) << lx.messageerreur();
    // An empty lexicon finds nothing at all.
    Lexique vide;
    vide.lirelexique("");
    vide.liredonnees("");
    vide.liremotscourts("");
    EXPECT_TRUE(vide.chercherlectureslexique("maison").lectures().empty());
    EXPECT_TRUE(vide.chercherlecturescourtes("le", 2).lectures().empty());
    // With no index, any word falls in cell 0.
    EXPECT_EQ(vide.celluleindex("maison"), 0);
}

TEST_F(Dossier, AgesDesRegles)
{
    const std::string ages105(105, 'C');
    // Exactly 105 letters are taken as they stand. 104 letters, or 106 with no line end, bring
    // back the built-in ages.
    ecrire(dossier / "niveaux.ecr", ages105 + "\r\n");
    EXPECT_EQ(lireages(dossier), ages105);
    ecrire(dossier / "niveaux.ecr", std::string(104, 'C') + "\r\n");  // 104 letters: the default
    EXPECT_EQ(lireages(dossier), agespardefaut);
    ecrire(dossier / "niveaux.ecr", std::string(106, 'C'));
    EXPECT_EQ(lireages(dossier), agespardefaut);
    // Which rules a pupil sees by these ages: tests/checker/correcteur_test.cpp.
}

TEST_F(Dossier, EnoncesEtTitres)
{
    Texte enonce = "avant";
    // Record 73 replaces the previous text "avant" completely, giving 140 bytes.
    ASSERT_TRUE(lireenonce(dossier, 73, enonce));
    ASSERT_EQ(enonce.size(), 140u);
    EXPECT_NE(enonce.find("majuscule"), std::string::npos);
    // Rule 0: nothing read, nothing changed.
    Texte garde = "garde";
    EXPECT_TRUE(lireenonce(dossier, 0, garde));
    EXPECT_EQ(garde, "garde");
    // A record past the end, or no file: failure, statement unchanged.
    EXPECT_FALSE(lireenonce(dossier, 200, garde));
    fs::remove(dossier / "messages.ecr");
    EXPECT_FALSE(lireenonce(dossier, 73, garde));
    EXPECT_EQ(garde, "garde");

    auto titres = liretitres(dossier);
    EXPECT_FALSE(titreregle(titres, 73).empty());
    EXPECT_FALSE(titreregle(titres, 83).empty());
    // There are 105 rules, so 106 has no title.
    EXPECT_TRUE(titreregle(titres, 106).empty());
    // The hand-made file tests three lines: a number padded with spaces and then the title, a line
    // with no number that gets 0, and a 90-letter title cut to 80 characters.
    ecrire(dossier / regles, "  5Premier titre\r\nsans numero\r\n 12" + std::string(90, 'x') + "\r\n");
    titres = liretitres(dossier);
    ASSERT_EQ(titres.size(), 3u);
    EXPECT_EQ(titres[0].numero, 5);
    EXPECT_EQ(titres[0].titre, "Premier titre");
    EXPECT_EQ(titres[1].numero, 0);
    EXPECT_EQ(titres[2].titre.size(), 80u);
}

TEST(LexiqueExpedie, LecturesDeMotsCourants)
{
    Lexique lx;
    // The shipped folder is loaded directly, since this test has no fixture copy.
    ASSERT_TRUE(lx.charger(donneesexpediees)) << lx.messageerreur();
    struct Cas {
        const char* mot;
        Lecture attendue;
    } cas[] = {
        {"les", {2, 140}}, {"le", {2, 128}}, {"le", {11, 122}}, {"la", {2, 142}}, {"tous", {2, 198}}, {"l'", {11, 124}}, {"a\xC8", {12, 133}},
        {"\xE0\xC8", {1, 134}}, {"ces", {2, 151}}, {"ses", {2, 151}}, {"son", {2, 138}}, {"sont", {13, 139}},
        {"ont", {12, 136}}, {"on", {11, 135}}, {"\xE9t\xE9", {3, 200}}, {"que", {3, 178}}, {"qui", {3, 177}},
        {"et", {3, 252}}, {"de", {1, 249}}, {"ne", {3, 250}}, {"elle", {11, 169}}, {"nous", {11, 112}},
        {"t-il", {11, 254}}, {"aient", {12, 50}}, {"es", {13, 40}}, {"suis", {13, 39}}, {"suis", {12, 33}},
        {"sommes", {13, 42}}, {"avons", {12, 48}}, {"\xEAtre", {13, 92}}, {"avoir", {12, 92}},
        {"maison", {4, 94}}, {"maisons", {4, 96}}, {"chat", {4, 93}}, {"chats", {4, 95}}, {"enfant", {4, 97}},
        {"rouge", {10, 103}}, {"rouge", {4, 97}}, {"belle", {10, 100}}, {"grands", {10, 101}},
        {"manger", {12, 51}}, {"finir", {12, 92}}, {"mangeons", {12, 36}}, {"mangeons", {12, 90}},
        {"mange", {12, 91}}, {"mangeant", {12, 52}}, {"mang\xE9", {12, 53}}, {"mang\xE9" "es", {12, 56}},
        {"tomb\xE9" "e", {12, 70}}, {"dormi", {12, 65}}, {"pris", {12, 81}}, {"mangerait", {12, 35}},
        {"quand", {3, 185}}, {"tr\xE8s", {3, 105}}, {"dans", {1, 105}}, {"aujourd'hui", {3, 105}},
        {"c\x9C" "ur", {4, 93}}, {"no\xEBl", {4, 93}},
    };
    // Words with several readings, such as "le", "suis", "rouge" and "mangeons", are listed once
    // per expected reading. Literals like "mang\xE9" "es" are split so the letters do not join the
    // hex escape.
    for (const Cas& k : cas)
        EXPECT_TRUE(contient(lectures(lx, k.mot), k.attendue))
            << k.mot << " " << k.attendue.classe << "/" << k.attendue.code;
    // Words that are no French words stay unknown.
    for (const char* mot : {"maisson", "mangait", "lé", "zzz", "cest"})
        EXPECT_TRUE(lectures(lx, mot).empty()) << mot;
}

TEST(LexiqueExpedie, PrenomsEtModeleDuFutur)
{
    std::ifstream f(donneesexpediees / "propre.ecr", std::ios::binary);
    std::string masculins, feminins;
    // The first line holds the masculine names and the second the feminine ones. Each name is
    // followed by a space, hence the searches with a trailing space.
    std::getline(f, masculins);
    std::getline(f, feminins);
    EXPECT_NE(masculins.find("Paul "), std::string::npos);
    EXPECT_NE(feminins.find("Marie "), std::string::npos);
    EXPECT_LE(masculins.size(), 5001u);

    // The model of a future stem holds the endings "ai" (243) and "ont" (236).
    Lexique lx;
    ASSERT_TRUE(lx.charger(donneesexpediees));
    LecturesMot m = lx.chercherlectureslexique("mangerai");
    // The model number comes from the lexicon lookup of "mangerai". '\xF3' is byte 243 and '\xEC'
    // is byte 236.
    Texte modele = lx.modele(m.modelemot);
    EXPECT_NE(modele.find('\xF3'), std::string::npos);
    EXPECT_NE(modele.find('\xEC'), std::string::npos);
}
