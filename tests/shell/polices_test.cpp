/*
 * Checks how choisirpolice picks the writing font from the installed font names, and what
 * initialiser and reinitialiser reset in the shared state. Each case sets the default and pupil
 * lettering flags, passes an in-out code and an apply flag, and compares the chosen name and the
 * index written back into the code.
 */
#include "shell/polices.h"

#include <gtest/gtest.h>

#include "shell/etat_partage.h"
#include "shell/session.h"

using namespace tavlin;

TEST(Polices, ChaineDesPolices)
{
    const std::vector<std::string> aucune;
    const std::vector<std::string> remplacants = {"Andika", "Comic Neue", "Liberation Sans", "DejaVu Sans"};
    const std::vector<std::string> windows = {"AvantGarde Md Bt", "comic sans ms", "Arial", "MS Sans Serif"};
    const std::vector<std::string> sansecole = {"Liberation Sans", "DejaVu Sans"};
    const std::vector<std::string> comicseule = {"Comic Neue"};
    // One row per case: installed fonts, starting code, apply flag, the two lettering flags, then
    // the expected font and index.
    struct Cas {
        const char* nom;
        const std::vector<std::string>* polices;
        std::int16_t code, appliquer, graphiedefaut, graphieeleve;
        const char* police;
        std::int16_t index;
    };
    // For example, with nothing installed and code 9, the result is MS Sans Serif and the code
    // becomes 4.
    const Cas cas[] = {
        {"rien d'installe", &aucune, 9, -1, 0, -1, "MS Sans Serif", 4},
        {"rien, lettres ordinaires", &aucune, 19, -1, 0, 0, "MS Sans Serif", 4},
        {"ecole, remplacants", &remplacants, 9, -1, 0, -1, "Andika", 0},
        {"ordinaire: Arial d'abord", &remplacants, 9, -1, -1, 0, "Liberation Sans", 3},
        {"code 19 graphiedefaut 0", &remplacants, 19, -1, 0, -1, "Liberation Sans", 3},
        {"code 19 sans appliquer", &remplacants, 19, 0, 0, -1, "Andika", 0},
        {"les noms d'origine d'abord", &windows, 9, -1, 0, -1, "AvantGarde Md Bt", 0},
        {"ordinaire avec Arial", &windows, 9, -1, 0, 0, "Arial", 3},
        {"sans police d'ecole", &sansecole, 19, 0, 0, 0, "Liberation Sans", 3},
        {"Comic seule", &comicseule, 19, 0, 0, 0, "Comic Neue", 2},
        {"Comic seule, ordinaire", &comicseule, 19, -1, 0, 0, "MS Sans Serif", 4},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EtatPartage etat;
        etat.graphiedefaut = c.graphiedefaut;
        etat.graphieeleve = c.graphieeleve;
        std::int16_t code = c.code;
        // code is passed by reference and holds the chosen index afterwards.
        choisirpolice(etat, code, c.appliquer, *c.polices);
        EXPECT_EQ(etat.policeecriture, c.police);
        EXPECT_EQ(code, c.index);
    }
    // Index 4 takes the stand-in when it is there.
    EtatPartage etat;
    std::int16_t code = 9;
    // With only DejaVu Sans installed, index 4 names it instead of MS Sans Serif.
    choisirpolice(etat, code, -1, {"DejaVu Sans"});
    EXPECT_EQ(etat.policeecriture, "DejaVu Sans");
    EXPECT_EQ(code, 4);
}

TEST(Polices, InitialiserEtReinitialiser)
{
    EtatPartage etat;
    etat.graphiedefaut = -1;
    etat.niveaudefaut = 11;
    etat.nom = "Martin";
    etat.prenom = "Léa";
    etat.dossierutilisateur = "/x/";
    etat.fichieroptions = "/x/option.ind";
    etat.sessionouverte = -1;
    etat.dossierimport = "/i/";
    // initialiser copies graphiedefaut and niveaudefaut into the pupil's lettering and level,
    // clears the names, options file, session flag and import folder, and takes Andika here.
    initialiser(etat, {"Andika", "Liberation Sans"});
    EXPECT_EQ(etat.graphieeleve, -1);
    EXPECT_EQ(etat.niveaueleve, 11);
    EXPECT_EQ(etat.nom, "");
    EXPECT_EQ(etat.prenom, "");
    EXPECT_EQ(etat.fichieroptions, "");
    EXPECT_EQ(etat.sessionouverte, 0);
    EXPECT_EQ(etat.dossierimport, "");
    EXPECT_EQ(etat.policeecriture, "Andika");
    EXPECT_EQ(etat.titremessage, "Message");

    etat.nomtexte = "conte.txt";
    etat.dossierexport = "/e/";
    etat.boiteretour = 3;
    etat.sessionouverte = -1;
    bool ferme = false;
    // reinitialiser calls the callback to close the screens after emptying the export folder, and
    // leaves boiteretour, nomtexte and the session flag at zero or empty.
    reinitialiser(etat, [&] {
        ferme = true;
        EXPECT_EQ(etat.dossierexport, "");  // emptied before the screens close
    });
    EXPECT_TRUE(ferme);
    EXPECT_EQ(etat.boiteretour, 0);
    EXPECT_EQ(etat.nomtexte, "");
    EXPECT_EQ(etat.sessionouverte, 0);
}
