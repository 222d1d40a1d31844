/*
 * Tests identifying a pupil from the card. accepterfiche fills the group and pupil folders of the
 * shared state and reports whether the pupil is known, unknown or cannot be served; inscrireeleve
 * then registers an unknown pupil, and preparerdossiercommun sets up the common folder at the
 * default settings. Each case builds a scratch school with Ecole and checks both the result and
 * the disk, including group and pupil folders that are links and must never be entered.
 */
#include "users/identification.h"

#include "checker/lexique.h"
#include "support/dossier_temporaire.h"
#include "users/dossiers.h"
#include "users/fiche.h"

#include <gtest/gtest.h>

using namespace tavlin;
using tavlin::essais::DossierTemporaire;
namespace fs = std::filesystem;

namespace {

// A program folder with its master proper names and a users' folder.
struct Ecole {
    // The scratch root, removed together with the fixture.
    DossierTemporaire racine;
    EtatPartage etat;
    Ecole()
    {
        // The master proper-names file, which registration copies into the pupil's folder.
        essais::ecrire(racine.chemin() / "programme/propre.ecr", "Paul Pierre \r\nJulie \r\n");
        fs::create_directories(racine.chemin() / "eleves");
        etat.dossierlogiciel = racine.texte() + "programme/";
        etat.dossiereleves = racine.texte() + "eleves/";
        // An empty lexicon, into which identification loads the pupil's proper names.
        etat.lexique = std::make_shared<Lexique>();
    }
    fs::path eleves() const { return racine.chemin() / "eleves"; }
};

} // namespace

TEST(Identification, InconnuPuisInscritPuisReconnu)
{
    Ecole e;
    e.etat.petitscaracteres = -1; // the session's choice, kept by the registration
    // The spaces around the first name go, and the state keeps the accent while the folder name
    // drops it.
    EXPECT_EQ(accepterfiche(e.etat, "5", "  \xC9LODIE ", "MARTIN"), ResultatFiche::eleveinconnu);
    EXPECT_EQ(e.etat.prenom, "\xC9LODIE");
    EXPECT_EQ(e.etat.numerogroupe, 5);
    EXPECT_EQ(e.etat.dossiergroupe, e.etat.dossiereleves + "tavlin#05/");
    EXPECT_EQ(e.etat.dossierutilisateur, e.etat.dossiergroupe + nomdossiereleve("MARTIN", "ELODIE") + "/");
    // The folder is there before it is known whether the pupil exists.
    EXPECT_TRUE(fs::is_directory(cheminsysteme(e.etat.dossierutilisateur)));

    EXPECT_EQ(inscrireeleve(e.etat, 7, nullptr), 0);
    EXPECT_EQ(e.etat.niveaueleve, 7);
    EXPECT_TRUE(fs::exists(cheminsysteme(e.etat.fichierpropres)));
    // The pupil's proper names (a copy of the master list) reach the checker.
    EXPECT_EQ(e.etat.lexique->cherchernompropre("Pierre"), 93);
    EXPECT_EQ(e.etat.lexique->cherchernompropre("julie"), 94);
    EXPECT_EQ(e.etat.lexique->cherchernompropre("Zorro"), 0);

    // Next time, in group "05": the same pupil, found.
    EtatPartage ensuite;
    ensuite.dossierlogiciel = e.etat.dossierlogiciel;
    ensuite.dossiereleves = e.etat.dossiereleves;
    ensuite.lexique = std::make_shared<Lexique>();
    // "05" reaches the same group as "5", and ELODIE without an accent reaches the same folder.
    EXPECT_EQ(accepterfiche(ensuite, "05", "ELODIE", "MARTIN"), ResultatFiche::eleveconnu);
    EXPECT_EQ(ensuite.dossierutilisateur, e.etat.dossierutilisateur);
    EXPECT_EQ(ensuite.niveaueleve, 7);
    EXPECT_EQ(ensuite.prenom, "\xC9LODIE"); // as registered
    // The small-print choice comes back from the registered options.
    EXPECT_EQ(ensuite.petitscaracteres, -1);
}

TEST(Identification, DossierDesElevesImpossibleACreer)
{
    Ecole e;
    // The users' folder is a file: no group folder can be made in it.
    essais::ecrire(e.racine.chemin() / "fichier", "x");
    // A path through a file cannot hold a group folder, so the card ends as disqueinaccessible.
    e.etat.dossiereleves = e.racine.texte() + "fichier/";
    EXPECT_EQ(accepterfiche(e.etat, "5", "JEAN", "DUPONT"), ResultatFiche::disqueinaccessible);
}

TEST(Identification, InscriptionFermeeNeCreeRien)
{
    Ecole e;
    // With registration closed, the unknown pupil is reported but no group or pupil folder is
    // made.
    e.etat.inscriptionfermee = -1;
    EXPECT_EQ(accepterfiche(e.etat, "12", "JEAN", "DUPONT"), ResultatFiche::eleveinconnu);
    EXPECT_TRUE(fs::is_empty(e.eleves()));
}

TEST(Identification, DossierAbandonneEnleveALaFicheSuivante)
{
    Ecole e;
    EXPECT_EQ(accepterfiche(e.etat, "5", "JEAN", "DUPONT"), ResultatFiche::eleveinconnu);
    const fs::path abandon = cheminsysteme(e.etat.dossierutilisateur);
    ASSERT_TRUE(fs::exists(abandon));
    // "Non": nothing more. The next card in that group sweeps the folder away.
    EtatPartage suivant = e.etat;
    // The scan of group 5 made for this card removes the folder that has no option file.
    EXPECT_EQ(accepterfiche(suivant, "5", "LEA", "ROY"), ResultatFiche::eleveinconnu);
    EXPECT_FALSE(fs::exists(abandon));
}

TEST(Identification, FichierAbimeEtGroupePlein)
{
    Ecole e;
    accepterfiche(e.etat, "5", "JEAN", "DUPONT");
    // Fifty 0x07 bytes replace the option file, so it cannot be read back as options.
    essais::ecrire(cheminsysteme(e.etat.fichieroptions), std::string(50, '\x07'));
    essais::ecrire(cheminsysteme(e.etat.fichierpropres), "Paul \r\n");
    EtatPartage encore = e.etat;
    EXPECT_EQ(accepterfiche(encore, "5", "JEAN", "DUPONT"), ResultatFiche::fichierabime);
    EXPECT_EQ(encore.erreurfichier, 2);

    // Forty pupils in group 7: a 41st is refused, the 17th still enters.
    Ecole p;
    for (int i = 0; i < 40; ++i) {
        EtatPartage etat = p.etat;
        // The first names run ELAA to ELAZ and then ELBA to ELBN; the 17th pupil, i = 16, is ELAQ.
        std::string prenom = std::string("EL") + static_cast<char>('A' + i / 26) + static_cast<char>('A' + i % 26);
        ASSERT_EQ(accepterfiche(etat, "7", prenom, "MARTIN"), ResultatFiche::eleveinconnu) << i;
        ASSERT_EQ(inscrireeleve(etat, 5, nullptr), 0);
    }
    EtatPartage quarante_et_un = p.etat;
    EXPECT_EQ(accepterfiche(quarante_et_un, "7", "ELZZ", "MARTIN"), ResultatFiche::groupeplein);
    // A full group gets no folder for the new pupil.
    EXPECT_FALSE(fs::exists(cheminsysteme(quarante_et_un.dossierutilisateur)));
    EtatPartage ancien = p.etat;
    EXPECT_EQ(accepterfiche(ancien, "07", "ELAQ", "MARTIN"), ResultatFiche::eleveconnu);
}

TEST(Identification, DossierCommunAuNiveauParDefaut)
{
    Ecole e;
    // The defaults that the common folder takes in place of stored values.
    e.etat.niveaudefaut = 11;
    e.etat.graphiedefaut = -1;
    ASSERT_TRUE(preparerdossiercommun(e.etat, nullptr));
    EXPECT_EQ(e.etat.dossierutilisateur, e.etat.dossiereleves + "tavlin#100/commun/");
    EXPECT_EQ(e.etat.prenom, "Dossier commun");
    EXPECT_EQ(e.etat.nom, "Dossier commun");
    EXPECT_EQ(e.etat.niveaueleve, 11);
    EXPECT_EQ(e.etat.graphieeleve, -1);
    EXPECT_TRUE(fs::exists(e.eleves() / "tavlin#100/commun/option.ind"));
    EXPECT_TRUE(fs::exists(e.eleves() / "tavlin#100/commun/propre.ind"));

    // Its own stored level and letter style never count.
    EtatPartage autre = e.etat;
    autre.niveaueleve = 3;
    autre.graphieeleve = 0;
    ecrireoptions(autre, autre.fichieroptions, nullptr);
    EtatPartage plustard = e.etat;
    plustard.niveaudefaut = 9;
    ASSERT_TRUE(preparerdossiercommun(plustard, nullptr));
    EXPECT_EQ(plustard.niveaueleve, 9);
    EXPECT_EQ(plustard.graphieeleve, -1);

    // Never set up: nothing is touched.
    EtatPartage vierge;
    EXPECT_FALSE(preparerdossiercommun(vierge, nullptr));
    EXPECT_EQ(accepterfiche(vierge, "5", "JEAN", "DUPONT"), ResultatFiche::sansdossier);
}

TEST(Identification, UnDossierDeGroupeOuDEleveQuiEstUnLienNEstJamaisOuvert)
{
    // Two rounds: first the group folder is a link, then the pupil's folder inside a real group
    // is.
    for (bool groupe : {true, false}) {
        SCOPED_TRACE(groupe ? "group" : "pupil");
        Ecole e;
        const fs::path ailleurs = e.racine.chemin() / "ailleurs";
        fs::create_directories(ailleurs);
        if (groupe) {
            fs::create_directory_symlink(ailleurs, e.eleves() / "tavlin#07");
        } else {
            fs::create_directories(e.eleves() / "tavlin#07");
            fs::create_directory_symlink(ailleurs, e.eleves() / "tavlin#07" / versutf8(nomdossiereleve("MARTIN", "JULIE")));
        }
        EXPECT_EQ(accepterfiche(e.etat, "7", "JULIE", "MARTIN"),
                  groupe ? ResultatFiche::groupelien : ResultatFiche::elevelien);
        // Even a registration asked straight away writes nothing through it.
        e.etat.dossiergroupe = e.etat.dossiereleves + "tavlin#07/";
        e.etat.dossierutilisateur = e.etat.dossiergroupe + nomdossiereleve("MARTIN", "JULIE") + "/";
        e.etat.fichieroptions = e.etat.dossierutilisateur + "option.ind";
        e.etat.prenom = "JULIE";
        e.etat.nom = "MARTIN";
        // A non-zero result: the registration fails and the target folder stays empty.
        EXPECT_NE(inscrireeleve(e.etat, 7, nullptr), 0);
        EXPECT_TRUE(fs::is_empty(ailleurs));
    }
    // A link that leads nowhere is refused the same way, and nothing is
    // created at its end.
    Ecole e;
    const fs::path nullepart = e.racine.chemin() / "nulle-part";
    // The link points to a path that does not exist.
    fs::create_directory_symlink(nullepart, e.eleves() / "tavlin#07");
    EXPECT_EQ(accepterfiche(e.etat, "7", "JULIE", "MARTIN"), ResultatFiche::groupelien);
    EXPECT_FALSE(fs::exists(nullepart));
    EXPECT_TRUE(fs::is_symlink(e.eleves() / "tavlin#07"));
    // What the pupil reads.
    EXPECT_EQ(textedossierlien(true, 7), "Le dossier du groupe 7 est un lien vers un autre endroit du disque." +
                                             Texte(finligne) + "Tavlin n'y entre pas et le laisse tel quel." +
                                             Texte(finligne) + "Pr\xE9venir l'enseignant.");
    // rfind at position 0 checks only that the text starts with this sentence.
    EXPECT_EQ(textedossierlien(false, 7).rfind("Le dossier de cet utilisateur est un lien", 0), 0u);
}
