#include "users/dossiers.h"
#include "support/dossier_temporaire.h"
#include "users/fiche.h"
#include "users/options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <regex>

using namespace tavlin;
using tavlin::essais::DossierTemporaire;
namespace fs = std::filesystem;

TEST(NomDossierEleve, ExemplesEtTable)
{
    struct Cas { const char* nom; const char* prenom; const char* dossier; };
    const Cas cas[] = {
        {"DUPONT", "JEAN", "DUPONT JEAN-EGB8K"},
        {"D'ARTAGNAN", "\xC9LODIE", "DARTAG ELODIE-E0DCP"},                  // ÉLODIE
        {"DE LA FONTAINE", "JEAN-FRAN\xC7OIS", "DELAFO JEANFR-GKGTY"},       // JEAN-FRANÇOIS
        {"12", "345", "12 345-AFAPF"},                                      // digits only
        {"\xC7" "A", "\xDB\xD9", "CA UU-AYB0E"},                             // ÇA, ÛÙ
        {"O'NEIL", "\xC8VE", "ONEIL EVE-C7B0I"},                             // ÈVE
        {"LOUIS 14", "A", "LOUIS1 A-DZALI"},
        // 26 letters: only the first 24 count, in the part, codes and letter.
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ZZZZZZZZZZZZZZZZZZZZZZZZ", "ABCDEF ZZZZZZ-PAYAW"},
        {"ABCDEFGHIJKLMNOPQRSTUVWX", "ZZZZZZZZZZZZZZZZZZZZZZZZ9", "ABCDEF ZZZZZZ-PAYAW"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(nomdossiereleve(c.nom, c.prenom), c.dossier) << c.nom << " / " << c.prenom;
}

TEST(NomDossierEleve, AccentsEspacesApostrophesEtTraitsNeComptentPas)
{
    EXPECT_EQ(nomdossiereleve("MARTIN", "\xC9LODIE"), nomdossiereleve("MARTIN", "ELODIE"));
    EXPECT_EQ(nomdossiereleve("MARTIN", "JEAN-LUC"), nomdossiereleve("MARTIN", "JEAN LUC"));
    EXPECT_EQ(nomdossiereleve("D'ARTAGNAN", "A"), nomdossiereleve("DARTAGNAN", "A"));
    EXPECT_EQ(nomdossiereleve("dupont", "jean"), "DUPONT JEAN-EGB8K");
    EXPECT_NE(nomdossiereleve("MARTIN", "LEA"), nomdossiereleve("MARTIN", "LEO"));
}

// Whatever bytes the names hold, the folder name is made of capitals, digits,
// one space and one hyphen, and the pupil's folder lies directly in the group.
TEST(NomDossierEleve, AucunNomNeSortDuDossierDuGroupe)
{
    const std::regex forme("[A-Z0-9]{0,6} [A-Z0-9]{0,6}-[A-Z][A-Z0-9][A-Z][A-Z0-9][A-Z]");
    std::vector<std::string> noms = {"..", "../..", "/", "/etc/passwd", "..\\..\\windows", "A/B", "\0\0", "*",
                                     "~root", "$HOME", "\xC9\xC9", std::string(10000, '.'), "\r\n", "'\"--"};
    std::mt19937 alea(7);
    for (int i = 0; i < 500; ++i) {
        std::string n(alea() % 40, ' ');
        for (char& c : n)
            c = static_cast<char>(alea() % 256);
        noms.push_back(n);
    }
    const Texte groupe = "/ecole/eleves/tavlin#05/";
    for (const auto& nom : noms)
        for (const auto& prenom : {std::string("JEAN"), nom}) {
            Texte dossier = nomdossiereleve(nom, prenom);
            ASSERT_TRUE(std::regex_match(dossier, forme)) << dossier;
            CheminsEleve c = cheminseleve(groupe, nom, prenom);
            fs::path chemin = cheminsysteme(c.dossierutilisateur).lexically_normal();
            ASSERT_EQ(chemin.parent_path().parent_path(), fs::path("/ecole/eleves/tavlin#05")) << dossier;
            ASSERT_EQ(c.fichieroptions, c.dossierutilisateur + "option.ind");
            ASSERT_EQ(c.fichierpropres, c.dossierutilisateur + "propre.ind");
        }
    // The typing filter lets through only what the folder name may drop.
    for (int c = 1; c < 256; ++c) {
        unsigned char garde = caracterefiche(champnom, static_cast<unsigned char>(c));
        EXPECT_TRUE(garde == 0 || garde < 32 || garde != '/') << c;
        EXPECT_NE(garde, '.') << c;
        EXPECT_NE(garde, '\\') << c;
    }
}

TEST(DossiersDesGroupes, CinqEtZeroCinqMenentAuMemeDossier)
{
    EXPECT_EQ(dossierdugroupe("/ecole/", "5"), "/ecole/tavlin#05/");
    EXPECT_EQ(dossierdugroupe("/ecole", "05"), "/ecole/tavlin#05/");
    EXPECT_EQ(dossierdugroupe("/ecole/", "99"), "/ecole/tavlin#99/");
    EXPECT_EQ(dossierdugroupe("/ecole/", "0"), "/ecole/tavlin#00/");
    EXPECT_EQ(dossiercommun("/ecole/"), "/ecole/tavlin#100/commun/");
}

TEST(DossiersDesGroupes, CreerEtEffacer)
{
    DossierTemporaire d;
    Texte eleve = d.texte() + "tavlin#05/DUPONT JEAN-EGB8K/";
    creerdossier(eleve);
    creerdossier(eleve); // already there: no fault
    ASSERT_TRUE(fs::is_directory(d.chemin() / "tavlin#05" / "DUPONT JEAN-EGB8K"));
    essais::ecrire(d.chemin() / "tavlin#05/DUPONT JEAN-EGB8K/option.ind", "x");
    essais::ecrire(d.chemin() / "tavlin#05/DUPONT JEAN-EGB8K/conte.txt", "x");
    EXPECT_EQ(effacerdossier(eleve), 0);
    EXPECT_FALSE(fs::exists(d.chemin() / "tavlin#05" / "DUPONT JEAN-EGB8K"));
    EXPECT_EQ(effacerdossier(eleve), 1); // no longer there

    // A folder holding a folder is emptied of its files but stays.
    creerdossier(d.texte() + "tavlin#05/A B-CCCCC/sous/");
    essais::ecrire(d.chemin() / "tavlin#05/A B-CCCCC/a.txt", "x");
    EXPECT_EQ(effacerdossier(d.texte() + "tavlin#05/A B-CCCCC/"), 1);
    EXPECT_FALSE(fs::exists(d.chemin() / "tavlin#05/A B-CCCCC/a.txt"));
    EXPECT_TRUE(fs::exists(d.chemin() / "tavlin#05/A B-CCCCC/sous"));
}

TEST(DossiersDesGroupes, EffacerNeSuitJamaisUnLien)
{
    DossierTemporaire d;
    essais::ecrire(d.chemin() / "ailleurs/precieux.txt", "garder");
    creerdossier(d.texte() + "tavlin#05/");
    fs::create_directory_symlink(d.chemin() / "ailleurs", d.chemin() / "tavlin#05/LIEN X-AAAAA");
    creerdossier(d.texte() + "tavlin#05/VRAI X-AAAAA/");
    fs::create_symlink(d.chemin() / "ailleurs/precieux.txt", d.chemin() / "tavlin#05/VRAI X-AAAAA/lien.txt");

    // A pupil's folder that is a link: the link goes, never what it leads to.
    EXPECT_EQ(effacerdossier(d.texte() + "tavlin#05/LIEN X-AAAAA/"), 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(d.chemin() / "tavlin#05/LIEN X-AAAAA")));
    fs::create_directory_symlink(d.chemin() / "ailleurs", d.chemin() / "tavlin#05/LIEN X-AAAAA");
    EXPECT_EQ(effacerrepertoire(d.texte() + "tavlin#05/"), 0);
    EXPECT_FALSE(fs::exists(d.chemin() / "tavlin#05/VRAI X-AAAAA"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(d.chemin() / "tavlin#05/LIEN X-AAAAA")));
    EXPECT_EQ(essais::lire(d.chemin() / "ailleurs/precieux.txt"), "garder");
    // A group folder that is a link: deleting the group removes the link.
    fs::create_directory_symlink(d.chemin() / "ailleurs", d.chemin() / "tavlin#07");
    EXPECT_EQ(effacerrepertoire(d.texte() + "tavlin#07/"), 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(d.chemin() / "tavlin#07")));
    EXPECT_EQ(essais::lire(d.chemin() / "ailleurs/precieux.txt"), "garder");
}

// The scan made at each identification removes the folders of unfinished
// registrations and nothing else.
TEST(BalayageDuGroupe, NEnleveQueLesDossiersSansFichierDOptions)
{
    DossierTemporaire d;
    const fs::path groupe = d.chemin() / "tavlin#05";
    essais::ecrire(groupe / "INSCRIT A-AAAAA/option.ind", "A\r\nB\r\n");
    essais::ecrire(groupe / "INSCRIT A-AAAAA/conte.txt", "texte");
    essais::ecrire(groupe / "ABANDON A-AAAAA/conte.txt", "texte");
    creerdossier(d.texte() + "tavlin#05/VIDE A-AAAAA/");
    essais::ecrire(groupe / "notes.txt", "un fichier du groupe");
    // Links to folders and files elsewhere: never followed, never removed.
    essais::ecrire(d.chemin() / "ailleurs/sans-options/precieux.txt", "garder");
    essais::ecrire(d.chemin() / "ailleurs/fichier.txt", "garder");
    fs::create_directory_symlink(d.chemin() / "ailleurs/sans-options", groupe / "LIEN A-AAAAA");
    fs::create_symlink(d.chemin() / "ailleurs/fichier.txt", groupe / "lien.txt");
    // A link inside a folder being removed goes as a link.
    fs::create_symlink(d.chemin() / "ailleurs/fichier.txt", groupe / "ABANDON A-AAAAA/lien.txt");
    // An option file that is there but does not open: the folder is kept.
    essais::ecrire(groupe / "FERME A-AAAAA/option.ind", "A\r\nB\r\n");
    essais::ecrire(groupe / "FERME A-AAAAA/conte.txt", "texte");
    fs::permissions(groupe / "FERME A-AAAAA/option.ind", fs::perms::none);
    // A folder holding a folder loses its files but stays.
    essais::ecrire(groupe / "SOUS A-AAAAA/dedans/x.txt", "x");

    // (An administrator opens any file: that folder then counts as a pupil.)
    const bool fermeouvre = fichierlisible(d.texte() + "tavlin#05/FERME A-AAAAA/option.ind");

    int eleves = balayergroupe(d.texte() + "tavlin#05/");
    fs::permissions(groupe / "FERME A-AAAAA/option.ind", fs::perms::owner_all);

    EXPECT_EQ(eleves, fermeouvre ? 2 : 1);
    EXPECT_TRUE(fs::exists(groupe / "INSCRIT A-AAAAA/conte.txt"));
    EXPECT_FALSE(fs::exists(groupe / "ABANDON A-AAAAA"));
    EXPECT_FALSE(fs::exists(groupe / "VIDE A-AAAAA"));
    EXPECT_TRUE(fs::exists(groupe / "FERME A-AAAAA/conte.txt"));
    EXPECT_TRUE(fs::exists(groupe / "notes.txt"));
    EXPECT_TRUE(fs::is_symlink(groupe / "LIEN A-AAAAA"));
    EXPECT_TRUE(fs::is_symlink(groupe / "lien.txt"));
    EXPECT_TRUE(fs::exists(groupe / "SOUS A-AAAAA/dedans/x.txt"));
    EXPECT_EQ(essais::lire(d.chemin() / "ailleurs/sans-options/precieux.txt"), "garder");
    EXPECT_EQ(essais::lire(d.chemin() / "ailleurs/fichier.txt"), "garder");

    EXPECT_EQ(balayergroupe(d.texte() + "tavlin#77/"), -1); // cannot be listed
}

// Forty pupils fill a group; a 41st finds it full, a pupil already in it does not.
TEST(BalayageDuGroupe, QuaranteElevesPuisUnQuaranteEtUnieme)
{
    DossierTemporaire d;
    const Texte groupe = dossierdugroupe(d.texte(), "3");
    for (int i = 1; i <= 40; ++i) {
        OptionsEleve o;
        // Names that differ within their first six letters, so that each
        // pupil gets a folder of their own.
        o.prenom = std::string("EL") + static_cast<char>('A' + i / 26) + static_cast<char>('A' + i % 26);
        o.nom = "MARTIN";
        CheminsEleve c = cheminseleve(groupe, o.nom, o.prenom);
        creerdossier(c.dossierutilisateur);
        ASSERT_EQ(ecrireoptions(c.fichieroptions, o, c.dossierutilisateur, d.texte(), nullptr), 0);
    }
    EXPECT_EQ(balayergroupe(groupe), 40);
    CheminsEleve nouveau = cheminseleve(groupe, "MARTIN", "ELZZ");
    EXPECT_FALSE(fichierlisible(nouveau.fichieroptions));
    CheminsEleve ancien = cheminseleve(groupe, "MARTIN", "ELAR");
    EXPECT_TRUE(fichierlisible(ancien.fichieroptions));
    EXPECT_EQ(textegroupeplein(3), "Le groupe 3 contient 40 utilisateurs.\r\nChoisir un autre groupe.");
}
