/*
 * Exercises the pupil option file end to end. ecrireoptions writes option.ind (and propre.ind from
 * the group's propre.ecr), texteoptions builds the same bytes in memory, decoderoptions parses
 * bytes into an OptionsEleve with a LectureOptions status, and lireoptions reads a pupil folder
 * and answers 0, 1 or 2. Each test works inside a DossierTemporaire, checks exact bytes first,
 * then reads back and compares fields with memes. Damaged and random inputs check that every
 * decoded field stays in its allowed range.
 */
#include "users/dossiers.h"
#include "support/dossier_temporaire.h"
#include "users/options.h"

#include <gtest/gtest.h>

#include <random>

using namespace tavlin;
using tavlin::essais::DossierTemporaire;
namespace fs = std::filesystem;

namespace {

// Reference pupil whose encoded form must equal fichierattendu byte for byte: flags use both -1
// and 0, the level lies inside 1..18, the import folder holds a non-ASCII byte and the export
// folder is empty.
OptionsEleve unEleve()
{
    OptionsEleve o;
    o.prenom = "\xC9LODIE";
    o.nom = "D'ARTAGNAN";
    o.graphieeleve = -1;
    o.dessinsvisibles = 0;
    o.niveaueleve = 7;
    o.petitscaracteres = -1;
    o.dossierimport = "/home/classe/import\xE9s";
    o.dossierexport = "";
    return o;
}

// Every line ends in CRLF and numbers are written with a trailing space, and with a leading space
// when not negative. The import folder's bytes differ from the single-byte spelling held in
// unEleve, so the writer converts folders rather than copying them.
const char* const fichierattendu =
    "\xC9LODIE\r\n"
    "D'ARTAGNAN\r\n"
    "-1 \r\n"
    " 0 \r\n"
    "\r\n"
    " 7 \r\n"
    "-1 \r\n"
    "/home/classe/import\xC3\xA9s\r\n" // folders as the system names them
    "\r\n"
    " 0 \r\n"
    "-1 \r\n"
    "\r\n"
    "\r\n\r\n\r\n\r\n\r\n"
    " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";

// Only the eight fields set by unEleve are compared, so any other OptionsEleve field is outside
// the round-trip check.
bool memes(const OptionsEleve& a, const OptionsEleve& b)
{
    return a.prenom == b.prenom && a.nom == b.nom && a.graphieeleve == b.graphieeleve
        && a.dessinsvisibles == b.dessinsvisibles && a.niveaueleve == b.niveaueleve
        && a.petitscaracteres == b.petitscaracteres && a.dossierimport == b.dossierimport
        && a.dossierexport == b.dossierexport;
}

} // namespace

TEST(FichierOptions, AllerRetourOctetPourOctet)
{
    DossierTemporaire d;
    // The group's propre.ecr in the base folder is the source from which the pupil's propre.ind is
    // made.
    essais::ecrire(d.chemin() / "propre.ecr", "Paul Pierre \r\nJulie Marie \r\n");
    // Group "5" shows up in the folder name as "#05", as the existence check below relies on.
    const CheminsEleve c = cheminseleve(dossierdugroupe(d.texte(), "5"), "D'ARTAGNAN", "\xC9LODIE");
    // The pupil folder must exist before writing; ecrireoptions is not relied on to create it.
    creerdossier(c.dossierutilisateur);

    // With a null retry callback there is no prompt; 0 means written.
    ASSERT_EQ(ecrireoptions(c.fichieroptions, unEleve(), c.dossierutilisateur, d.texte(), nullptr), 0);
    const std::string octets = essais::lire(cheminsysteme(c.fichieroptions));
    EXPECT_EQ(octets, fichierattendu);
    EXPECT_EQ(texteoptions(unEleve()), fichierattendu);
    // The accented name is stored in the folder name without its accent.
    EXPECT_TRUE(fs::exists(d.chemin() / "tavlin#05/DARTAG ELODIE-E0DCP/option.ind"));
    // "propre.ind" came from "propre.ecr".
    EXPECT_EQ(essais::lire(cheminsysteme(c.fichierpropres)), "Paul Pierre \r\nJulie Marie \r\n");

    OptionsEleve lu;
    NomsPropres noms;
    // false asks for a full read, and the proper names come back lowercased with their trailing
    // space kept.
    EXPECT_EQ(lireoptions(c.dossierutilisateur, false, c.fichierpropres, lu, noms), 0);
    EXPECT_TRUE(memes(lu, unEleve()));
    EXPECT_EQ(noms[0], "paul pierre ");
    EXPECT_EQ(noms[1], "julie marie ");

    // Written again from what was read: the same bytes.
    ASSERT_EQ(ecrireoptions(c.fichieroptions, lu, c.dossierutilisateur, d.texte(), nullptr), 0);
    // Writing what was read must reproduce the first file exactly, so the format survives a round
    // trip.
    EXPECT_EQ(essais::lire(cheminsysteme(c.fichieroptions)), octets);
}

TEST(FichierOptions, LigneOnzeLEmporteEtNomsSeulement)
{
    std::string octets = fichierattendu;
    // Line 3 says plain letters, line 11 school letters.
    octets.replace(octets.find("-1 "), 3, " 0 ");
    OptionsEleve o;
    EXPECT_EQ(decoderoptions(octets, false, o), LectureOptions::lue);
    EXPECT_EQ(o.graphieeleve, -1);

    OptionsEleve n;
    n.niveaueleve = 12;
    // The names-only read (true) takes the names but leaves the preset level 12 alone.
    EXPECT_EQ(decoderoptions(octets, true, n), LectureOptions::lue);
    EXPECT_EQ(n.prenom, "\xC9LODIE");
    EXPECT_EQ(n.niveaueleve, 12);

    // Names only with a readable option file: the proper names are untouched.
    DossierTemporaire d;
    essais::ecrire(d.chemin() / "E/option.ind", octets);
    NomsPropres noms = {"garde", "aussi"};
    // With no propre.ind present, a names-only read still returns 0 and leaves the preset names
    // untouched.
    EXPECT_EQ(lireoptions(d.texte() + "E/", true, d.texte() + "E/propre.ind", n, noms), 0);
    EXPECT_EQ(noms[0], "garde");
}

TEST(FichierOptions, EcrireSansNomNeFaitRien)
{
    DossierTemporaire d;
    OptionsEleve o = unEleve();
    o.prenom.clear();
    // An empty first name or an empty file path gives nullopt and creates nothing.
    EXPECT_EQ(ecrireoptions(d.texte() + "option.ind", o, d.texte(), d.texte(), nullptr), std::nullopt);
    EXPECT_FALSE(fs::exists(d.chemin() / "option.ind"));
    EXPECT_EQ(ecrireoptions("", unEleve(), d.texte(), d.texte(), nullptr), std::nullopt);
}

TEST(FichierOptions, ProprePasEcraseEtEchecAvecReessai)
{
    DossierTemporaire d;
    essais::ecrire(d.chemin() / "propre.ecr", "Paul \r\nJulie \r\n");
    essais::ecrire(d.chemin() / "E/propre.ind", "Rex \r\nLola \r\n");
    // E/propre.ind already exists, so it is kept rather than replaced from propre.ecr.
    EXPECT_EQ(ecrireoptions(d.texte() + "E/option.ind", unEleve(), d.texte() + "E/", d.texte(), nullptr), 0);
    EXPECT_EQ(essais::lire(d.chemin() / "E/propre.ind"), "Rex \r\nLola \r\n");

    // A folder that does not exist cannot take the file: Retry twice, then Cancel.
    int demandes = 0;
    // The callback is asked after each failed write: it answers true on calls 1 and 2 and false on
    // call 3, so the write returns 1.
    auto reessayer = [&demandes] { return ++demandes < 3; };
    EXPECT_EQ(ecrireoptions(d.texte() + "absent/option.ind", unEleve(), d.texte() + "absent/", d.texte(),
                            reessayer),
              1);
    EXPECT_EQ(demandes, 3);
}

TEST(FichierOptions, ElevesInconnusEtPropresIllisibles)
{
    DossierTemporaire d;
    OptionsEleve o;
    NomsPropres noms;
    // No option file, no proper names: unknown pupil.
    EXPECT_EQ(lireoptions(d.texte() + "X/", false, d.texte() + "X/propre.ind", o, noms), 1);
    // No option file but proper names: 0, the options untouched.
    essais::ecrire(d.chemin() / "X/propre.ind", "Luc \r\n");
    EXPECT_EQ(lireoptions(d.texte() + "X/", false, d.texte() + "X/propre.ind", o, noms), 0);
    EXPECT_EQ(noms[0], "luc ");
    // A single-line proper-name file leaves the second name empty.
    EXPECT_EQ(noms[1], "");
    // An option file but no proper names: damaged.
    essais::ecrire(d.chemin() / "Y/option.ind", fichierattendu);
    // Status 2 means an option file without its proper names.
    EXPECT_EQ(lireoptions(d.texte() + "Y/", false, d.texte() + "Y/propre.ind", o, noms), 2);
}

// A damaged option file is reported as damaged or gives sound values, never
// a crash, whatever its bytes.
TEST(FichierOptions, FichiersAbimes)
{
    const std::string bon = fichierattendu;
    std::string niveau99 = bon;
    // 99 lies outside 1..18 and must be refused.
    niveau99.replace(niveau99.find(" 7 "), 3, " 99 ");
    std::string drapeaubizarre = bon;
    drapeaubizarre.replace(drapeaubizarre.find(" 0 "), 3, " 5 ");
    std::string longueligne = bon;
    longueligne.insert(longueligne.find("/home"), std::string(10000, 'x'));

    struct Cas { std::string nom; std::string octets; LectureOptions attendu; };
    // courte marks a file read only partly with sound values; abimee marks one whose names cannot
    // be taken.
    const std::vector<Cas> cas = {
        {"vide", "", LectureOptions::abimee},
        {"un nom seul", "JEAN\r\n", LectureOptions::abimee},
        {"trop court", bon.substr(0, 30), LectureOptions::courte},
        {"niveau 99", niveau99, LectureOptions::courte},
        {"drapeau 5", drapeaubizarre, LectureOptions::courte},
        {"dossier de 10 000 caracteres", longueligne, LectureOptions::courte},
        {"prenom de 10 000 caracteres", std::string(10000, 'A') + bon.substr(bon.find('\n')),
         LectureOptions::abimee},
        {"octets nuls", std::string(64, '\0'), LectureOptions::abimee},
        {"niveau illisible", "A\r\nB\r\n 0 \r\n 0 \r\n\r\nxyz\r\n", LectureOptions::courte},
        {"niveau enorme", "A\r\nB\r\n 0 \r\n 0 \r\n\r\n 99999999999999999999 \r\n", LectureOptions::courte},
    };
    for (const auto& c : cas) {
        OptionsEleve o;
        // Starting at 18, the upper bound, shows that a failed parse keeps a value that is still
        // in range.
        o.niveaueleve = 18;
        EXPECT_EQ(decoderoptions(c.octets, false, o), c.attendu) << c.nom;
        EXPECT_GE(o.niveaueleve, 1) << c.nom;
        EXPECT_LE(o.niveaueleve, 18) << c.nom;
        EXPECT_TRUE(o.graphieeleve == 0 || o.graphieeleve == -1) << c.nom;
        EXPECT_TRUE(o.dessinsvisibles == 0 || o.dessinsvisibles == -1) << c.nom;
        EXPECT_TRUE(o.petitscaracteres == 0 || o.petitscaracteres == -1) << c.nom;
        EXPECT_LE(o.prenom.size(), 24u) << c.nom;
        EXPECT_LE(o.dossierimport.size(), 4096u) << c.nom;
    }
    {
        OptionsEleve o;
        o.niveaueleve = 18;
        // The bad level keeps the prior 18, while the names before it are still read.
        decoderoptions(niveau99, false, o);
        EXPECT_EQ(o.niveaueleve, 18);
        EXPECT_EQ(o.prenom, "\xC9LODIE");
    }

    // Random bytes.
    std::mt19937 alea(11);
    // Fixed seed 11 makes the 2000 random cases the same on every run.
    for (int i = 0; i < 2000; ++i) {
        std::string octets(alea() % 300, ' ');
        for (char& ch : octets)
            ch = static_cast<char>(alea() % 256);
        // Odd cases start with two valid name lines (11 bytes) so decoding gets past the names
        // into the numbers.
        if (i % 2)
            octets.replace(0, std::min<size_t>(octets.size(), 12), "ANNE\r\nROY\r\n");
        OptionsEleve o;
        decoderoptions(octets, false, o);
        ASSERT_GE(o.niveaueleve, 1);
        ASSERT_LE(o.niveaueleve, 18);
    }

    // Through the folder: a damaged option file is reported with 2.
    DossierTemporaire d;
    // Sixty-four 0x01 bytes make an unreadable file, which lireoptions reports as 2.
    essais::ecrire(d.chemin() / "Z/option.ind", std::string(64, '\x01'));
    essais::ecrire(d.chemin() / "Z/propre.ind", "Luc \r\nLea \r\n");
    OptionsEleve o;
    NomsPropres noms;
    EXPECT_EQ(lireoptions(d.texte() + "Z/", false, d.texte() + "Z/propre.ind", o, noms), 2);
    essais::ecrire(d.chemin() / "Z/option.ind", niveau99);
    o.niveaueleve = 12;
    // A file read only partly still counts as 0 through the folder, and the bad level leaves 12 in
    // place.
    EXPECT_EQ(lireoptions(d.texte() + "Z/", false, d.texte() + "Z/propre.ind", o, noms), 0);
    EXPECT_EQ(o.niveaueleve, 12);
}

TEST(FichierOptions, NomsPropresEnMinuscules)
{
    // Only the first two lines are kept, each lowercased including non-ASCII bytes; the third line
    // is dropped.
    NomsPropres n = decodernomspropres("Andr\xE9 Paul \r\n\xC9lodie Zo\xE9 \r\nIgnor\xE9\r\n");
    EXPECT_EQ(n[0], "andr\xE9 paul ");
    EXPECT_EQ(n[1], "\xE9lodie zo\xE9 ");
    // Empty input still yields two entries, both empty.
    NomsPropres vide = decodernomspropres("");
    EXPECT_EQ(vide[0], "");
    EXPECT_EQ(vide[1], "");
}

TEST(FichierOptions, LesDossiersGardentLeNomDuSysteme)
{
    // A pupil's import and export folders whose names Windows-1252 cannot
    // hold: written as the system names them, read back exactly.
    const fs::path japon(u8"/tmp/\u65E5\u672C/x");
    OptionsEleve o = unEleve();
    o.dossierimport = depuischeminfs(japon);
    // avecseparateur adds the trailing slash that appears in the expected bytes after the second
    // folder.
    o.dossierexport = avecseparateur(depuischeminfs(japon));
    const Texte octets = texteoptions(o);
    EXPECT_NE(octets.find("\r\n/tmp/\xE6\x97\xA5\xE6\x9C\xAC/x\r\n/tmp/\xE6\x97\xA5\xE6\x9C\xAC/x/\r\n"),
              Texte::npos);
    OptionsEleve lu;
    ASSERT_EQ(decoderoptions(octets, false, lu), LectureOptions::lue);
    EXPECT_TRUE(memes(lu, o));
    // cheminfs turns the stored text back into the same filesystem path it came from.
    EXPECT_EQ(cheminfs(lu.dossierimport).string(), japon.string());
    EXPECT_EQ(texteoptions(lu), octets);

    // A file of an earlier version, its folder in Windows-1252: read the same.
    Texte ancien = fichierattendu;
    // Nine bytes are replaced: "import", the two-byte sequence and "s" give way to the single-byte
    // spelling.
    ancien.replace(ancien.find("import\xC3\xA9s"), 9, "import\xE9s");
    ASSERT_EQ(decoderoptions(ancien, false, lu), LectureOptions::lue);
    EXPECT_EQ(lu.dossierimport, "/home/classe/import\xE9s");
    // The single-byte form maps to the same system path as the accented u8 literal.
    EXPECT_EQ(cheminfs(lu.dossierimport).string(), fs::path(u8"/home/classe/import\u00E9s").string());
}
