// The one reader and writer of the program's files: what it refuses to
// read, and saves that neither follow links nor leave their data readable by
// others, through each entry point that saves a pupil's or the school's data.
#include "commun/fichiers.h"
#include "sheet/fichierstexte.h"
#include "shell/etat_partage.h"
#include "shell/reglages.h"
#include "support/dossier_temporaire.h"
#include "users/options.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace tavlin;
using tavlin::essais::DossierTemporaire;

namespace {

fs::perms droits(const fs::path& p)
{
    return fs::symlink_status(p).permissions() & fs::perms::mask;
}

struct Sauvegarde {
    const char* quoi;
    const char* fichier;                        // the file the save replaces
    std::vector<const char*> anciensprovisoires; // scratch names earlier saves used
    std::function<bool(const DossierTemporaire&)> sauver;
};

} // namespace

TEST(Fichiers, SavesNeverFollowALinkAndKeepTheDataToTheOwner)
{
    OptionsEleve eleve;
    eleve.prenom = "JULIE";
    eleve.nom = "MARTIN";
    const std::vector<Sauvegarde> cas = {
        {"a text", "conte.txt", {"conte.txt.nouveau", "conte.ima.nouveau", "conte.ima.ancien"},
         [](const DossierTemporaire& d) {
             return enregistrerfichiers(d.chemin(), "conte", {"Il pleut.\r\n", std::string(11, ' ')}) ==
                    Enregistrement::reussi;
         }},
        {"the options", "option.ind", {"option.ind~"},
         [&eleve](const DossierTemporaire& d) {
             return ecrireoptions(d.texte() + "option.ind", eleve, d.texte(), d.texte(), nullptr) == 0;
         }},
        {"the settings", "defaut", {"defaut.tmp"},
         [](const DossierTemporaire& d) {
             EtatPartage etat;
             ecriredefaut(etat, d.texte() + "defaut");
             return etat.erreurfichier == 0;
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        DossierTemporaire d;
        DossierTemporaire dehors;
        dehors.ecrire("cible", "hors de l'arbre");
        // Links under every scratch name an earlier save used, and under the
        // file's own name: none of them may be written through.
        for (const char* n : c.anciensprovisoires)
            fs::create_symlink(dehors.chemin() / "cible", d.chemin() / n);
        fs::create_symlink(dehors.chemin() / "cible", d.chemin() / c.fichier);

        ASSERT_TRUE(c.sauver(d));
        EXPECT_EQ(dehors.lire("cible"), "hors de l'arbre");
        const fs::path sauve = d.chemin() / c.fichier;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(sauve))); // the link was replaced, not followed
        EXPECT_EQ(droits(sauve), fs::perms::owner_read | fs::perms::owner_write);
        // No scratch file stays behind.
        for (const auto& e : fs::directory_iterator(d.chemin()))
            EXPECT_EQ(e.path().filename().string().rfind(".tavlin-", 0), std::string::npos) << e.path();
    }
}

TEST(Fichiers, AnExportIsReadableByAllAndAScratchNameIsNeverReused)
{
    DossierTemporaire d;
    ASSERT_TRUE(exportertexte(d.chemin() / "dehors.txt", "texte\r\n"));
    EXPECT_EQ(droits(d.chemin() / "dehors.txt"),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);

    // Two scratch files for the same name are two files.
    fs::path a = ecrireprovisoire(d.chemin() / "x", "a");
    fs::path b = ecrireprovisoire(d.chemin() / "x", "b");
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    EXPECT_NE(a, b);
    EXPECT_EQ(a.parent_path(), d.chemin());
    EXPECT_EQ(essais::lire(a), "a");
    EXPECT_EQ(essais::lire(b), "b");
    // A folder that is not there takes nothing and leaves nothing.
    EXPECT_TRUE(ecrireprovisoire(d.chemin() / "absent" / "x", "a").empty());
}

TEST(Fichiers, OnlyARegularFileWithinItsBoundIsRead)
{
    DossierTemporaire d;
    d.ecrire("bon", "contenu");
    d.ecrire("gros", std::string(2000, 'x'));
    fs::create_directory(d.chemin() / "dossier");
    ASSERT_EQ(::mkfifo((d.chemin() / "tube").c_str(), 0600), 0);
    fs::create_symlink(d.chemin() / "bon", d.chemin() / "lien");

    struct Cas {
        const char* nom;
        std::size_t borne;
        bool lu;
        const char* contenu;
    };
    for (const Cas& c : std::vector<Cas>{
             {"bon", 100, true, "contenu"},
             {"lien", 100, true, "contenu"}, // a link to a regular file reads it
             {"gros", 1999, false, ""},
             {"gros", 2000, true, nullptr},
             {"dossier", 1u << 30, false, ""},
             {"tube", 1u << 30, false, ""}, // refused at once, never waited on
             {"absent", 100, false, ""},
         }) {
        SCOPED_TRACE(std::string(c.nom) + " " + std::to_string(c.borne));
        std::string contenu = "avant";
        EXPECT_EQ(lirefichierdisque(d.chemin() / c.nom, contenu, c.borne), c.lu);
        if (c.contenu)
            EXPECT_EQ(contenu, c.contenu);
        else
            EXPECT_EQ(contenu.size(), 2000u);
        EXPECT_EQ(fichierlisibledisque(d.chemin() / c.nom), c.lu || std::string(c.nom) == "gros");
    }
    std::string zeros;
    EXPECT_FALSE(lirefichierdisque("/dev/zero", zeros, 10)); // a device is no file
}
