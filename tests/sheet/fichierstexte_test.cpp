// The text file and its marks file: layouts, round trips, damaged marks,
// the save that never loses a text, names, deletion and imports.
#include "sheet/fichierstexte.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace tavlin;

namespace {

const std::string P = "\x7f"; // the paragraph mark

// A rule mark of rule r on a word of L characters.
std::string regle(int longueur, int r)
{
    // Two bytes: 79 plus the length, then 140 plus the rule; regle(6, 12) gives bytes 85 and 152.
    return {static_cast<char>(79 + longueur), static_cast<char>(140 + r)};
}
// A spelling mark on a word of L characters.
std::string orthographe(int longueur)
{
    // The length byte is 34 plus the length, then a blank; orthographe(3) gives byte 37 and a
    // space.
    return {static_cast<char>(34 + longueur), ' '};
}

std::vector<Texte> lignesde(std::initializer_list<Texte> l)
{
    // The line functions take a whole table of lines, so the vector is padded with empty lines up
    // to index 1700; the third case of the first test expects those empty lines to end the text.
    std::vector<Texte> v{""}; // element 0 is not a line
    v.insert(v.end(), l);
    v.resize(1701);
    return v;
}

// Binary mode hands back CR LF unchanged; a missing file gives an empty string because the first
// read already hits the end.
std::string lire(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void ecrire(const fs::path& p, std::string_view s)
{
    // Binary, so no line-end translation, and truncating, so a shorter write leaves no tail of the
    // old content.
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(s.data(), static_cast<std::streamsize>(s.size()));
}

// Each test gets its own folder under the system temporary folder, named with the process id and a
// random number so that runs side by side never share files; SetUp creates it and TearDown removes
// it.
class DossierTemporaire : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device rd;
        dossier = fs::temp_directory_path() / ("tavlin-fichiers-" + std::to_string(::getpid()) + "-" +
                                               std::to_string(rd()));
        fs::create_directories(dossier);
    }
    void TearDown() override
    {
        // An ASSERT inside a loop below can leave a test before it clears the failure hook itself,
        // so TearDown clears it again; otherwise a later test's saves would keep failing.
        definirpanneenregistrement(nullptr);
        std::error_code ec;
        // The error_code overloads keep cleanup from throwing, and restoring the owner's rights
        // first lets remove_all delete everything inside.
        fs::permissions(dossier, fs::perms::owner_all, ec);
        fs::remove_all(dossier, ec);
    }
    // Sorted, so the listing can be compared with a fixed vector whatever order the directory
    // gives.
    std::vector<std::string> fichiers() const
    {
        std::vector<std::string> v;
        for (auto& e : fs::directory_iterator(dossier))
            v.push_back(e.path().filename().string());
        std::sort(v.begin(), v.end());
        return v;
    }
    fs::path dossier;
};

using FichiersTexte = DossierTemporaire;

} // namespace

TEST(ConstruireTexte, ParagraphsJoinedEndedByCrLfAndMarksParallel)
{
    // "Les enfant jouent." wrapped on two lines, an empty paragraph, then a
    // last paragraph typed from nothing (no paragraph mark yet).
    auto lignes = lignesde({"Les enfant ", "jouent." + P, P, "Fin"});
    // Marks run parallel to their line, column for column: four blanks then a rule mark at column
    // 5, the first letter of "enfant".
    auto marques = lignesde({"    " + regle(6, 12) + "    ", "", " ", orthographe(3)});
    auto r = construiretexte(lignes, marques);
    // Wrapped lines are joined with nothing added and each paragraph mark becomes CR LF; the last
    // paragraph has no mark, so "Fin" is followed by a blank instead.
    EXPECT_EQ(r.texte, "Les enfant jouent.\r\n\r\nFin ");
    ASSERT_EQ(r.marques.size(), r.texte.size());
    EXPECT_EQ(r.marques, "    " + regle(6, 12) + std::string(16, ' ') + orthographe(3) + "  ");

    // A continuation line's leading blanks go with their marks; an opened
    // text ends with an empty paragraph, so its file ends with CR LF CR LF.
    auto l2 = lignesde({"Un ", "  chat" + P, P});
    auto m2 = lignesde({"   ", "  " + regle(4, 3), " "});
    auto r2 = construiretexte(l2, m2);
    EXPECT_EQ(r2.texte, "Un chat\r\n\r\n");
    // The two leading blanks of "  chat" are dropped with their marks, so the rule mark lands at
    // column 4 on "chat"; 3 + 2 + 6 = 11 bytes, the length of "Un chat\r\n\r\n".
    EXPECT_EQ(r2.marques, "   " + regle(4, 3) + std::string(6, ' '));

    // An empty line followed by text joins nothing; two empty lines end the text.
    auto l3 = lignesde({"A" + P, "", "B" + P, "", "", "C" + P});
    auto r3 = construiretexte(l3, lignesde({}));
    // "C" never appears because the two empty lines before it stop the text; the six marks are all
    // blank since no marks were given.
    EXPECT_EQ(r3.texte, "A\r\nB\r\n");
    EXPECT_EQ(r3.marques, std::string(6, ' '));
}

TEST_F(FichiersTexte, SaveThenOpenGivesTheSameTextAndMarksByteForByte)
{
    auto lignes = lignesde({"Les enfant jouent dans la ", "cour." + P, "Il \xE9t\xE9 content." + P, P});
    auto marques = lignesde({"    " + regle(6, 12), "", "   " + orthographe(3), " "});
    auto contenu = construiretexte(lignes, marques);
    ASSERT_EQ(enregistrerfichiers(dossier, "conte", contenu), Enregistrement::reussi);
    // Only the two files remain, so no temporary file is left behind after a save.
    EXPECT_EQ(fichiers(), (std::vector<std::string>{"conte.ima", "conte.txt"}));
    EXPECT_EQ(lire(dossier / "conte.txt"), contenu.texte);
    EXPECT_EQ(lire(dossier / "conte.ima"), contenu.marques);

    // Opening shows the stored marks: nothing to check again.
    auto lu = liretexte(dossier / "conte.txt");
    ASSERT_TRUE(lu.lu);
    // averifier false means the stored marks were accepted as they are.
    EXPECT_FALSE(lu.averifier);
    // The final empty paragraph (CR LF CR LF) is dropped, one CR LF stays.
    EXPECT_EQ(lu.texte, contenu.texte.substr(0, contenu.texte.size() - 2));
    // The marks are cut by the same two bytes as the text, so both keep the same length.
    EXPECT_EQ(lu.marques, contenu.marques.substr(0, contenu.marques.size() - 2));
    EXPECT_NE(lu.marques.find(regle(6, 12)), std::string::npos);

    // Saved again unchanged: the same bytes.
    ASSERT_EQ(enregistrerfichiers(dossier, "conte", contenu), Enregistrement::reussi);
    EXPECT_EQ(lire(dossier / "conte.txt"), contenu.texte);
    EXPECT_EQ(lire(dossier / "conte.ima"), contenu.marques);
    EXPECT_EQ(fichiers(), (std::vector<std::string>{"conte.ima", "conte.txt"}));
}

TEST_F(FichiersTexte, DamagedMarksAreDroppedAndTheTextIsCheckedAgain)
{
    const std::string texte = "Les enfant jouent.\r\n";
    const std::string bonnes = "    " + regle(6, 12) + std::string(14, ' ');
    // The good marks have the text's length, so each case below differs from them only by the
    // damage it names.
    ASSERT_EQ(bonnes.size(), texte.size());
    struct Cas {
        const char* nom;
        std::optional<std::string> marques;
    };
    const Cas cas[] = {
        {"missing", std::nullopt},
        {"shorter", bonnes.substr(0, bonnes.size() - 1)},
        {"longer", bonnes + " "},
        {"a byte that starts no mark", std::string("\xF0") + bonnes.substr(1)},
        {"a rule mark naming no rule", "    " + std::string("\x55\x20") + std::string(14, ' ')},
        {"a picture mark with a wrong second code", "    " + std::string("\x78\x10") + std::string(14, ' ')},
        {"zeros", std::string(texte.size(), '\0')},
        {"a mark on the line end", std::string(18, ' ') + "\x55\x98"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Removing the marks file at the start of every pass makes the "missing" case real and
        // keeps one case's file from reaching the next.
        fs::remove(dossier / "t.ima");
        ecrire(dossier / "t.txt", texte);
        if (c.marques)
            ecrire(dossier / "t.ima", *c.marques);
        auto lu = liretexte(dossier / "t.txt");
        ASSERT_TRUE(lu.lu);
        EXPECT_EQ(lu.texte, texte);
        EXPECT_TRUE(lu.averifier);
        // Whatever the damage, the marks come back as blanks of the text's length and the text is
        // flagged to be checked again.
        EXPECT_EQ(lu.marques, std::string(texte.size(), ' '));
    }
    // The sound marks for comparison.
    ecrire(dossier / "t.ima", bonnes);
    auto lu = liretexte(dossier / "t.txt");
    EXPECT_FALSE(lu.averifier);
    EXPECT_EQ(lu.marques, bonnes);
}

TEST_F(FichiersTexte, OpeningDropsTrailingBlankLinesInPairsAndEndsWithOneLineEnd)
{
    struct Cas {
        std::string fichier, attendu;
    };
    // From zero to five trailing CR LF after "A", one CR LF is kept; an empty file still gives one
    // line end.
    const Cas cas[] = {
        {"A", "A\r\n"},
        {"A\r\n", "A\r\n"},
        {"A\r\n\r\n", "A\r\n"},
        {"A\r\n\r\n\r\n", "A\r\n"},
        {"A\r\n\r\n\r\n\r\n", "A\r\n"},
        {"A\r\n\r\n\r\n\r\n\r\n", "A\r\n"},
        {"", "\r\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier.size());
        ecrire(dossier / "b.txt", c.fichier);
        // A marks file of the file's own length goes with each case, and the check on the next
        // lines is that the marks are cut to match the text.
        ecrire(dossier / "b.ima", std::string(c.fichier.size(), ' '));
        auto lu = liretexte(dossier / "b.txt");
        EXPECT_EQ(lu.texte, c.attendu);
        EXPECT_EQ(lu.marques.size(), lu.texte.size());
    }
    // No file: nothing read.
    EXPECT_FALSE(liretexte(dossier / "absent.txt").lu);
    // A folder passed as the file is not read.
    EXPECT_FALSE(liretexte(dossier).lu);
}

TEST_F(FichiersTexte, AFileFromElsewhereInTheFolderIsReadAsAnImport)
{
    // LF line ends and UTF-8, as another editor would write them.
    ecrire(dossier / "autre.txt", "L\xC3\xA9o joue.\nFin.\n");
    auto lu = liretexte(dossier / "autre.txt");
    ASSERT_TRUE(lu.lu);
    // The UTF-8 é becomes the single byte E9 and each LF becomes CR LF; with no marks file the
    // text is to be checked.
    EXPECT_EQ(lu.texte, "L\xE9o joue.\r\nFin.\r\n");
    EXPECT_TRUE(lu.averifier);
}

TEST_F(FichiersTexte, AFailedSaveLeavesThePreviousVersionWhole)
{
    auto ancien = construiretexte(lignesde({"Ancien texte." + P, P}), lignesde({"       " + orthographe(5)}));
    ASSERT_EQ(enregistrerfichiers(dossier, "conte", ancien), Enregistrement::reussi);
    auto nouveau = construiretexte(lignesde({"Nouveau texte bien plus long." + P, P}),
                                   lignesde({"        " + regle(5, 40)}));

    struct Cas {
        EtapeEnregistrement etape;
        Enregistrement attendu;
    };
    const Cas cas[] = {
        {EtapeEnregistrement::ecrituretexte, Enregistrement::echec},
        {EtapeEnregistrement::retraitmarques, Enregistrement::echec},
        {EtapeEnregistrement::remplacementtexte, Enregistrement::echec},
        // Between the two files: the new text stands, without marks.
        {EtapeEnregistrement::ecrituremarques, Enregistrement::marquesperdues},
        {EtapeEnregistrement::remplacementmarques, Enregistrement::marquesperdues},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.etape));
        // The old version is saved again before every case, so each failure starts from the same
        // pair of files.
        ASSERT_EQ(enregistrerfichiers(dossier, "conte", ancien), Enregistrement::reussi);
        // The hook answers true for one step only, making just that step of the save fail.
        definirpanneenregistrement([&](EtapeEnregistrement e) { return e == c.etape; });
        EXPECT_EQ(enregistrerfichiers(dossier, "conte", nouveau), c.attendu);
        definirpanneenregistrement(nullptr);
        // A failure at any of the first three steps leaves both old files whole; a failure at
        // either marks step leaves the new text alone.
        if (c.attendu == Enregistrement::echec) {
            EXPECT_EQ(lire(dossier / "conte.txt"), ancien.texte);
            EXPECT_EQ(lire(dossier / "conte.ima"), ancien.marques);
            EXPECT_EQ(fichiers(), (std::vector<std::string>{"conte.ima", "conte.txt"}));
        } else {
            // Never the old marks beside the new text: it is checked again.
            EXPECT_EQ(lire(dossier / "conte.txt"), nouveau.texte);
            EXPECT_EQ(fichiers(), (std::vector<std::string>{"conte.txt"}));
            auto lu = liretexte(dossier / "conte.txt");
            EXPECT_TRUE(lu.averifier);
            // The text's final empty paragraph is dropped on opening, as in the round trip.
            EXPECT_EQ(lu.texte, "Nouveau texte bien plus long.\r\n");
        }
    }
}

TEST_F(FichiersTexte, AFolderThatCannotBeWrittenLeavesTheOldText)
{
    auto ancien = construiretexte(lignesde({"Ancien." + P}), lignesde({}));
    auto nouveau = construiretexte(lignesde({"Nouveau." + P}), lignesde({}));

    // A folder that was removed, and a "folder" that is a file.
    EXPECT_EQ(enregistrerfichiers(dossier / "parti", "conte", nouveau), Enregistrement::echec);
    ecrire(dossier / "fichier", "x");
    EXPECT_EQ(enregistrerfichiers(dossier / "fichier", "conte", nouveau), Enregistrement::echec);
    EXPECT_FALSE(exportertexte(dossier / "parti" / "x.txt", "abc"));

    // No folder at all, as when nobody is identified: the name alone would
    // be a path in the current folder. Nothing is written or deleted there.
    std::error_code ec;
    const fs::path depart = fs::current_path(ec);
    fs::create_directories(dossier / "courant");
    // The current folder is moved into the scratch folder, so anything a relative path wrote would
    // land where the test can see it; the decoy conte.txt must come through untouched.
    fs::current_path(dossier / "courant");
    ecrire("conte.txt", "x");
    EXPECT_EQ(enregistrerfichiers("", "conte", nouveau), Enregistrement::echec);
    EXPECT_EQ(supprimertextes("", {"conte.txt"}), 0);
    EXPECT_EQ(lire("conte.txt"), "x");
    EXPECT_FALSE(fs::exists("conte.ima"));
    // The error_code overload restores the old current folder without throwing.
    fs::current_path(depart, ec);

    // A folder without the right to write (not enforced for root).
    fs::create_directories(dossier / "ferme");
    ASSERT_EQ(enregistrerfichiers(dossier / "ferme", "conte", ancien), Enregistrement::reussi);
    fs::permissions(dossier / "ferme", fs::perms::owner_read | fs::perms::owner_exec);
    // root ignores permission bits, so the write refusal is checked only for other users.
    if (::geteuid() != 0) {
        EXPECT_EQ(enregistrerfichiers(dossier / "ferme", "conte", nouveau), Enregistrement::echec);
        EXPECT_EQ(lire(dossier / "ferme" / "conte.txt"), ancien.texte);
        EXPECT_EQ(lire(dossier / "ferme" / "conte.ima"), ancien.marques);
    }
    // Write rights are restored so TearDown can delete the folder.
    fs::permissions(dossier / "ferme", fs::perms::owner_all);
}

TEST_F(FichiersTexte, ExportWritesTheTextAloneAndAtomically)
{
    ecrire(dossier / "dehors.txt", "ancien");
    // Failing the replacement step must leave the old export as it was.
    definirpanneenregistrement([](EtapeEnregistrement e) { return e == EtapeEnregistrement::remplacementtexte; });
    EXPECT_FALSE(exportertexte(dossier / "dehors.txt", "nouveau"));
    definirpanneenregistrement(nullptr);
    EXPECT_EQ(lire(dossier / "dehors.txt"), "ancien");
    EXPECT_TRUE(exportertexte(dossier / "dehors.txt", "nouveau\r\n"));
    EXPECT_EQ(lire(dossier / "dehors.txt"), "nouveau\r\n");
    // Only the exported file remains: no temporary file is left in the folder.
    EXPECT_EQ(fichiers(), (std::vector<std::string>{"dehors.txt"}));
    // A folder given as the export path is refused.
    EXPECT_FALSE(exportertexte(dossier, "x"));
}

TEST(NomsDeTextes, ASavedNameNeverLeavesThePupilsFolder)
{
    struct Cas {
        std::string donne, attendu;
    };
    // The ".txt" ending is removed, outer blanks trimmed, separators turned into blanks, refused
    // characters and dots removed, and the name cut to 80 characters.
    const Cas cas[] = {
        {"conte", "conte"},
        {"conte.txt", "conte"},
        {"  Mon conte  ", "Mon conte"},
        {"Le ch\xE2teau", "Le ch\xE2teau"},
        {"../../etc/passwd", ""},
        {"..", ""},
        {".", ""},
        {".cache", "cache"},
        {"a/b\\c", "a b c"},
        {"dix?|*<>", "dix"},
        {"ta\tb\x01", "ta b"},
        {"", ""},
        {std::string(100, 'x'), std::string(80, 'x')},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.donne);
        Texte n = nomenregistrement(c.donne);
        EXPECT_EQ(n, c.attendu);
        // Whatever the input, no result holds a slash or a dot, so a name can never climb out of
        // the folder.
        EXPECT_EQ(n.find('/'), std::string::npos);
        EXPECT_EQ(n.find('.'), std::string::npos);
    }
    for (unsigned char c : std::string_view(".:?|\\@/&><*~{][}#`^\""))
        EXPECT_TRUE(caractererefuse(c)) << c;
    for (unsigned char c : std::string_view("aZ09 -_'(),\xE9\xE0"))
        EXPECT_FALSE(caractererefuse(c)) << c;
}

TEST(NomsDeTextes, AnUnnamedTextProposesItsFirstRealLine)
{
    // Empty and blank lines are skipped, leading blanks trimmed and the question mark dropped.
    EXPECT_EQ(nomfichier(lignesde({P, "   " + P, "  Le chat dort?" + P})), "Le chat dort");
    EXPECT_EQ(nomfichier(lignesde({"Le voyage de L\xE9o." + P})), "Le voyage de L\xE9o");
    EXPECT_EQ(nomfichier(lignesde({"", ""})), "");
    // A long first line is cut at its lowest space from column 20 on.
    const std::string longue = "Il etait une fois un petit garcon qui vivait dans une foret tres sombre.";
    // Columns 1 to 20 hold "Il etait une fois un" and column 21 is a space, so the name ends
    // there.
    EXPECT_EQ(nomfichier(lignesde({longue + P})),
              "Il etait une fois un");
    // A line without any space after column 20 keeps its first 51 characters.
    EXPECT_EQ(nomfichier(lignesde({"Un " + std::string(60, 'a') + P})), "Un " + std::string(48, 'a'));
}

TEST_F(FichiersTexte, DeletingATextTakesItsCompanionsAndNothingElse)
{
    for (const char* f : {"conte.txt", "conte.ima", "conte.bak", "conte.v2.txt", "contes.txt", "option.txt",
                          "option.ima", "option.ind", "propre.ind", "autre.txt"})
        ecrire(dossier / f, "x");
    fs::create_directories(dossier / "conte.d");
    // Five files go: conte.txt with conte.ima and conte.bak, option.txt with option.ima;
    // option.ind, names with another stem and the folder conte.d stay.
    EXPECT_EQ(supprimertextes(dossier, {"conte.txt", "option.txt"}), 5);
    EXPECT_EQ(fichiers(), (std::vector<std::string>{"autre.txt", "conte.d", "conte.v2.txt", "contes.txt",
                                                    "option.ind", "propre.ind"}));
    // Missing names and a folder count for nothing.
    EXPECT_EQ(supprimertextes(dossier, {"absent.txt", "conte.d"}), 0);
}

TEST_F(FichiersTexte, TheListHoldsTheTextsOnly)
{
    for (const char* f : {"b.txt", "A.TXT", "\xC3\xA9t\xC3\xA9.txt", "c.ima", "option.ind", "z.txt.nouveau"})
        ecrire(dossier / f, "x");
    fs::create_directories(dossier / "d.txt");
    std::vector<std::string> noms;
    for (auto& p : listetextes(dossier))
        noms.push_back(p.string());
    // Only regular files ending in .txt in either case are listed, by bare name in byte order, so
    // "A.TXT" comes first and the UTF-8 name last; the folder d.txt and "z.txt.nouveau" are left
    // out.
    EXPECT_EQ(noms, (std::vector<std::string>{"A.TXT", "b.txt", "\xC3\xA9t\xC3\xA9.txt"}));
    // A missing folder gives an empty list.
    EXPECT_TRUE(listetextes(dossier / "absent").empty());
}

TEST(Import, EncodingsAndLineEndsAreRecognised)
{
    struct Cas {
        const char* nom;
        std::string octets, attendu;
        int remplaces;
    };
    const Cas cas[] = {
        {"UTF-8 with its mark", "\xEF\xBB\xBF\x45t\xC3\xA9 \xC3\xA0 l\xE2\x80\x99\xC3\xA9" "cole\r\n",
         "\x45t\xE9 \xE0 l'\xE9" "cole\r\n", 0},
        {"UTF-8 without mark, LF", "No\xC3\xABl\n\nFin", "No\xEBl\r\n\r\nFin\r\n", 0},
        {"Windows-1252, CR", "\xC9t\xE9\rl\x92\xE9t\xE9\xA0!", "\xC9t\xE9\r\nl'\xE9t\xE9 !\r\n", 0},
        {"Windows-1252 \x9c and the euro sign stay", "c\x9cur 5 \x80\r\n", "c\x9cur 5 \x80\r\n", 0},
        {"UTF-16 little end", std::string("\xFF\xFE" "L\0\xE9\0o\0\n\0", 10), "L\xE9o\r\n", 0},
        {"UTF-16 big end", std::string("\xFE\xFF\0L\0\xE9\0o", 8), "L\xE9o\r\n", 0},
        {"non-breaking space and hyphen", "peut\xE2\x80\x91\xC3\xAAtre\xC2\xA0:", "peut-\xEAtre :\r\n", 0},
        {"a tab", "a\tb", "a b\r\n", 0},
        {"emoji and Greek become the stand-in", "Chat \xF0\x9F\x90\xB1 \xCE\xB1\r\n", "Chat \xA4 \xA4\r\n", 2},
        {"control characters and the paragraph mark", std::string("a\0b\x7f" "c", 5), "a\xA4" "b\xA4" "c\r\n", 2},
        {"mixed line ends", "a\r\nb\rc\nd", "a\r\nb\r\nc\r\nd\r\n", 0},
        {"empty", "", "\r\n", 0},
    };
    // remplaces counts the characters that had to be replaced: two in each of the two cases that
    // replace any, none elsewhere.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        auto r = decoderimport(c.octets);
        EXPECT_EQ(r.texte, c.attendu);
        EXPECT_EQ(r.remplaces, c.remplaces);
    }
}
