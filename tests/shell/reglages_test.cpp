#include "shell/reglages.h"

#include <gtest/gtest.h>

#include <random>

#include "commun/chemins.h"
#include "shell/etat_partage.h"
#include "support/dossier_temporaire.h"

using namespace tavlin;
using tavlin::essais::DossierTemporaire;

namespace {

const std::string exemple =
    "D:\\ECOLE\\\r 18 \r 0 \r-1 \r-1 \r-1 \r 0 \r\n"
    "\r\r\r 0 \r 0 \r 0 \r\n";

} // namespace

TEST(Reglages, FichierEcritOctetPourOctetEtRelu)
{
    DossierTemporaire d;
    EtatPartage etat;
    etat.dossiereleves = "D:\\ECOLE\\";
    ecriredefaut(etat, d.texte() + "defaut");
    EXPECT_EQ(etat.erreurfichier, 0);
    EXPECT_EQ(d.lire("defaut"), exemple);
    EXPECT_FALSE(d.existe("defaut.tmp"));

    // Other values, read back into a fresh state and written again: same bytes.
    etat.dossiereleves = "/srv/\xe9" "cole/\xe9l\xe8ves/";
    etat.niveaudefaut = 7;
    etat.inscriptionfermee = -1;
    etat.importpermis = 0;
    etat.aideboutondroit = 0;
    etat.exportpermis = 0;
    etat.graphiedefaut = -1;
    ecriredefaut(etat, d.texte() + "defaut");
    const std::string ecrit = d.lire("defaut");
    // The folder is written as the system names it (UTF-8).
    EXPECT_EQ(ecrit, "/srv/\xc3\xa9" "cole/\xc3\xa9l\xc3\xa8ves/\r 7 \r-1 \r 0 \r 0 \r 0 \r-1 \r\n\r\r\r 0 \r 0 \r 0 \r\n");
    EtatPartage relu;
    liredefaut(relu, d.texte() + "defaut");
    EXPECT_EQ(relu.erreurfichier, 0);
    EXPECT_EQ(relu.dossiereleves, etat.dossiereleves);
    EXPECT_EQ(relu.niveaudefaut, 7);
    EXPECT_EQ(relu.inscriptionfermee, -1);
    EXPECT_EQ(relu.importpermis, 0);
    EXPECT_EQ(relu.aideboutondroit, 0);
    EXPECT_EQ(relu.exportpermis, 0);
    EXPECT_EQ(relu.graphiedefaut, -1);
    ecriredefaut(relu, d.texte() + "defaut2");
    EXPECT_EQ(d.lire("defaut2"), ecrit);

    // A file of an earlier version holds the folder in Windows-1252: read
    // the same.
    d.ecrire("ancien", "/srv/\xe9" "cole/\xe9l\xe8ves/\r 7 \r-1 \r 0 \r 0 \r 0 \r-1 \r\n\r\r\r 0 \r 0 \r 0 \r\n");
    EtatPartage ancien;
    liredefaut(ancien, d.texte() + "ancien");
    EXPECT_EQ(ancien.erreurfichier, 0);
    EXPECT_EQ(ancien.dossiereleves, etat.dossiereleves);

    // A folder whose name Windows-1252 cannot hold comes back exactly.
    const std::filesystem::path japon(u8"/srv/\u65E5\u672C/x/");
    etat.dossiereleves = depuischeminfs(japon);
    ecriredefaut(etat, d.texte() + "defaut");
    EXPECT_EQ(d.lire("defaut").rfind("/srv/\xE6\x97\xA5\xE6\x9C\xAC/x/\r", 0), 0u);
    EtatPartage japonais;
    liredefaut(japonais, d.texte() + "defaut");
    EXPECT_EQ(japonais.erreurfichier, 0);
    EXPECT_EQ(cheminfs(japonais.dossiereleves).string(), japon.string());
}

TEST(Reglages, UneVirguleCoupeLeDossier)
{
    DossierTemporaire d;
    EtatPartage etat;
    etat.dossiereleves = "/home/ecole/classe 3,4/";
    etat.niveaudefaut = 12;
    ecriredefaut(etat, d.texte() + "defaut");
    EtatPartage relu;
    liredefaut(relu, d.texte() + "defaut");
    // The folder stops at the comma, and what follows it ("4/") is read
    // where the level should be: not a number, so the read fails there.
    EXPECT_EQ(relu.dossiereleves, "/home/ecole/classe 3");
    EXPECT_NE(relu.niveaudefaut, 12);
    EXPECT_EQ(relu.erreurfichier, 1);
}

TEST(Reglages, LeJumeauRemplaceUnDefautAbsent)
{
    DossierTemporaire d;
    d.ecrire("defaut1", "/srv/ecole\r 9 \r-1 \r 0 \r-1 \r 0 \r-1 \r\n\r\r\r 0 \r 0 \r 0 \r\n");
    EtatPartage etat;
    etat.dossierlogiciel = d.texte();
    EXPECT_FALSE(chargerreglages(etat));
    EXPECT_EQ(etat.dossiereleves, "/srv/ecole/");  // final separator added
    EXPECT_EQ(etat.niveaudefaut, 9);
    EXPECT_EQ(etat.inscriptionfermee, -1);
    EXPECT_EQ(etat.importpermis, 0);
    EXPECT_EQ(etat.graphiedefaut, -1);
    // "defaut" is written again from the twin, byte for byte.
    EXPECT_EQ(d.lire("defaut"), d.lire("defaut1"));
}

TEST(Reglages, SansFichierCestLePremierDemarrage)
{
    DossierTemporaire d;
    EtatPartage etat;
    etat.dossierlogiciel = d.texte();
    etat.niveaudefaut = 3;
    EXPECT_TRUE(chargerreglages(etat));
    EXPECT_EQ(etat.dossiereleves, "");
    EXPECT_EQ(etat.niveaudefaut, 18);
    EXPECT_EQ(etat.importpermis, -1);
    EXPECT_EQ(etat.exportpermis, -1);
    EXPECT_EQ(etat.aideboutondroit, -1);
    EXPECT_EQ(etat.inscriptionfermee, 0);
    EXPECT_EQ(etat.graphiedefaut, 0);
    EXPECT_FALSE(d.existe("defaut"));  // nothing is written
}

TEST(Reglages, PremiereLigneSeuleGardeSesValeurs)
{
    DossierTemporaire d;
    d.ecrire("defaut", "/srv/a\r 5 \r 0 \r 0 \r 0 \r 0 \r 0 \r\n");
    EtatPartage etat;
    etat.dossierlogiciel = d.texte();
    EXPECT_FALSE(chargerreglages(etat));
    EXPECT_EQ(etat.dossiereleves, "/srv/a/");
    EXPECT_EQ(etat.niveaudefaut, 5);
    EXPECT_EQ(etat.importpermis, 0);
    EXPECT_FALSE(d.existe("defaut1"));
}

TEST(Reglages, LecteurDisquetteSelonLaCasse)
{
    // No floppy drives here; the rule is kept as it is and only cuts a
    // value written with a capital drive letter.
    EXPECT_EQ(reglerdossiereleves("a:/ecole/eleves"), "a:/ecole/eleves/");
    EXPECT_EQ(reglerdossiereleves("A:/ecole/eleves/"), "A:/");
    EXPECT_EQ(reglerdossiereleves("B:"), "B:/");
    EXPECT_EQ(reglerdossiereleves("/media/A:/x/"), "/media/A:/x/");
    EXPECT_EQ(reglerdossiereleves("/home/ecole/"), "/home/ecole/");
}

TEST(Reglages, FichiersAbimesNeFontJamaisTomber)
{
    DossierTemporaire d;
    std::mt19937 hasard(12345);
    std::string aleatoire;
    for (int i = 0; i < 4096; ++i)
        aleatoire += static_cast<char>(hasard() & 0xff);
    const std::string longue(10000, 'x');
    struct Cas {
        const char* nom;
        std::string contenu;
    };
    const Cas cas[] = {
        {"aleatoire", aleatoire},
        {"vide", ""},
        {"longue", longue + "\r 18 \r 0 \r-1 \r-1 \r-1 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n"},
        {"longuesansfin", longue},
        {"niveauhors", "/a/\r 99 \r 0 \r-1 \r-1 \r-1 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n"},
        {"drapeauhors", "/a/\r 4 \r 7 \r-1 \r-1 \r-1 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n"},
        {"debordement", "/a/\r 4 \r 0 \r-99999999999999 \r-1 \r-1 \r 0 \r\n"},
        {"guillemets", "\"/a,b/\r 4 \r 0 \r-1 \r-1 \r-1 \r 0 \r\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        d.ecrire("defaut", c.contenu);
        EtatPartage etat;
        etat.dossierlogiciel = d.texte();
        chargerreglages(etat);
        EXPECT_GE(etat.niveaudefaut, 1);
        EXPECT_LE(etat.niveaudefaut, 18);
        for (std::int16_t drapeau : {etat.inscriptionfermee, etat.importpermis, etat.aideboutondroit,
                                     etat.exportpermis, etat.graphiedefaut})
            EXPECT_TRUE(drapeau == 0 || drapeau == -1);
    }
    // The long folder is taken whole, the rest of the file is read.
    d.ecrire("defaut", cas[2].contenu);
    EtatPartage etat;
    liredefaut(etat, d.texte() + "defaut");
    EXPECT_EQ(etat.erreurfichier, 0);
    EXPECT_EQ(etat.dossiereleves, longue);
    // A level out of its range is a failure at that value: the default stays.
    d.ecrire("defaut", cas[4].contenu);
    EtatPartage hors;
    liredefaut(hors, d.texte() + "defaut");
    EXPECT_EQ(hors.erreurfichier, 1);
    EXPECT_EQ(hors.niveaudefaut, 18);
    EXPECT_EQ(hors.dossiereleves, "/a/");
}

TEST(Reglages, EcritureImpossibleSignalee)
{
    DossierTemporaire d;
    EtatPartage etat;
    ecriredefaut(etat, d.texte() + "absent/defaut");
    EXPECT_EQ(etat.erreurfichier, 1);
    liredefaut(etat, d.texte() + "absent/defaut");
    EXPECT_EQ(etat.erreurfichier, 1);
    // A folder where the file should be.
    std::filesystem::create_directory(d.chemin() / "defaut");
    liredefaut(etat, d.texte() + "defaut");
    EXPECT_EQ(etat.erreurfichier, 1);
}

TEST(Reglages, SauverEcritLesDeuxJumeaux)
{
    DossierTemporaire d;
    EtatPartage etat;
    etat.dossierlogiciel = d.texte();
    etat.dossiereleves = "/srv/ecole/";
    sauverreglages(etat);
    EXPECT_EQ(etat.erreurfichier, 0);
    EXPECT_EQ(d.lire("defaut"), textereglages(etat));
    EXPECT_EQ(d.lire("defaut1"), d.lire("defaut"));
}
