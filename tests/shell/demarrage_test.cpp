#include "shell/demarrage.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "checker/lexique.h"

#include "shell/etat_partage.h"
#include "support/dossier_temporaire.h"

using namespace tavlin;
using tavlin::essais::DossierTemporaire;

namespace {

// The shipped data files: the start-up checks their structure.
void fichiersdonneescomplets(const DossierTemporaire& d)
{
    ASSERT_GT(remplirdossier(d.chemin(), TAVLIN_DONNEES_SOURCE), 5);
}

} // namespace

TEST(Demarrage, AttenteDuSplash)
{
    struct Cas {
        double depart, maintenant;
        int attente;
    };
    const Cas cas[] = {
        {1000.0, 1001.5, 4000},   // 5500 - 1500
        {1000.0, 1000.2, 4000},   // 5300, capped
        {1000.0, 1003.0, 2500},
        {1000.0, 1006.0, 50},     // negative: 50
        {1000.0, 1005.499, 50},   // 1 ms: under 2
        {1000.0, 1005.497, 3},
        {86399.5, 0.7, 4000},     // just before midnight: negative time, capped
        {1000.0, 999.0, 4000},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(attentesplash(c.depart, c.maintenant), c.attente) << c.depart << " " << c.maintenant;
    const double maintenant = secondesdepuisminuit();
    EXPECT_GE(maintenant, 0.0);
    EXPECT_LT(maintenant, 86401.0);
}

TEST(Demarrage, MessageDeFichierAbsent)
{
    EXPECT_EQ(messagefichierabsent("/opt/tavlin/r\xe8gles.txt"),
              "Le fichier \xab/opt/tavlin/r\xe8gles.txt\xbb est absent ou d\xe9" "fectueux.");
    EXPECT_EQ(versutf8(messagefichierabsent("dic.dic")), "Le fichier «dic.dic» est absent ou défectueux.");
}

TEST(Demarrage, FichiersVerifiesDansLordre)
{
    // Each data file taken away in turn: the first check that fails names it.
    struct Cas {
        const char* absent;
        bool audepart;      // found missing in the form's Load (else the first tick)
        const char* chemin;  // "" for the folder + name, else as shown
    };
    const Cas cas[] = {
        {"messages.ecr", true, ""},
        {"r\xc3\xa8gles.txt", true, ""},
        {"dic.dic", true, "dic.dic"},
        {"mots.dic", false, ""},
        {"donnee.dic", false, ""},
        {"niveaux.ecr", false, nullptr},  // never an error
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.absent);
        DossierTemporaire d;
        fichiersdonneescomplets(d);
        std::filesystem::remove(d.chemin() / c.absent);
        EtatPartage etat;
        etat.dossierlogiciel = d.texte();
        const ChargeursDemarrage chargeurs = chargeurspardefaut();
        const ResultatChargement depart = chargementdepart(etat, chargeurs);
        EXPECT_EQ(etat.fichiermotpasse, d.texte() + "motpasse");
        const Texte attendu = c.chemin == nullptr ? Texte()
            : (c.chemin[0] != '\0' ? Texte(c.chemin) : d.texte() + depuisutf8(c.absent));
        if (c.chemin != nullptr && c.audepart) {
            EXPECT_FALSE(depart.reussi);
            EXPECT_EQ(depart.chemin, attendu);
            continue;
        }
        ASSERT_TRUE(depart.reussi);
        const ResultatChargement donnees = chargementdonnees(etat, chargeurs);
        if (c.chemin == nullptr) {
            EXPECT_TRUE(donnees.reussi);
        } else {
            EXPECT_FALSE(donnees.reussi);
            EXPECT_EQ(donnees.chemin, attendu);
        }
    }
}

TEST(Demarrage, LesChargeursSontAppelesAvecLeursChemins)
{
    DossierTemporaire d;
    fichiersdonneescomplets(d);
    d.ecrire("motpasse", "111111111111111\r\n\r\n\r\n");
    EtatPartage etat;
    etat.dossierlogiciel = d.texte();
    std::vector<Texte> appels;
    ChargeursDemarrage c;
    c.lireages = [&](EtatPartage&, const Texte& chemin) { appels.push_back("ages " + chemin); };
    c.liredic = [&](EtatPartage&, const Texte& chemin) { appels.push_back("dic " + chemin); return true; };
    c.chargerdessins = [&](EtatPartage&) { appels.push_back("dessins"); return true; };
    c.lirelexique = [&](EtatPartage&, const Texte& chemin) { appels.push_back("mots " + chemin); return true; };
    c.liredonnees = [&](EtatPartage&, const Texte& chemin) { appels.push_back("donnee " + chemin); return true; };
    EXPECT_TRUE(chargementdepart(etat, c).reussi);
    EXPECT_EQ(etat.droitsmenus, "111111111111111");  // the password file was read
    EXPECT_TRUE(chargementdonnees(etat, c).reussi);
    const std::vector<Texte> attendu = {"ages " + d.texte() + "niveaux.ecr", "dic " + d.texte() + "dic.dic",
                                        "dessins", "mots " + d.texte() + "mots.dic",
                                        "donnee " + d.texte() + "donnee.dic"};
    EXPECT_EQ(appels, attendu);

    // A loader that finds the file damaged stops the start-up with its path.
    c.lirelexique = [](EtatPartage&, const Texte&) { return false; };
    const ResultatChargement r = chargementdonnees(etat, c);
    EXPECT_FALSE(r.reussi);
    EXPECT_EQ(r.chemin, d.texte() + "mots.dic");
    c.chargerdessins = [](EtatPartage&) { return false; };
    EXPECT_EQ(chargementdonnees(etat, c).chemin, "");
}

TEST(Demarrage, DossierDuLogiciel)
{
    DossierTemporaire courant, utilisateur, source;
    fichiersdonneescomplets(source);
    source.ecrire("LISEZMOI.md", "notes");
    const auto dossierutilisateur = utilisateur.chemin() / "tavlin";

    // A current folder without data files: the user's folder, filled.
    EXPECT_EQ(trouverdossierlogiciel(courant.chemin(), dossierutilisateur, {source.chemin()}),
              dossierutilisateur.string() + "/");
    EXPECT_TRUE(std::filesystem::exists(dossierutilisateur / "mots.dic"));
    EXPECT_TRUE(std::filesystem::exists(dossierutilisateur / "r\xc3\xa8gles.txt"));
    EXPECT_FALSE(std::filesystem::exists(dossierutilisateur / "LISEZMOI.md"));

    // A file edited there is kept when the folder is filled again.
    {
        std::ofstream f(dossierutilisateur / "messages.ecr", std::ios::binary);
        f << "modifie";
    }
    EXPECT_EQ(remplirdossier(dossierutilisateur, source.chemin()), 0);
    std::ifstream f(dossierutilisateur / "messages.ecr", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "modifie");

    // An upgrade ships a new lexicon: the user's copy of the lexicon's files
    // follows it, once; the teacher's edited statements stay.
    source.ecrire("mots.dic", "lexique plus recent");
    source.ecrire("dessins.tab", "1\t\xF0\x9F\x90\xB1\n");
    source.ecrire("messages.ecr", "livre");
    EXPECT_EQ(remplirdossier(dossierutilisateur, source.chemin()), 2);
    EXPECT_EQ(essais::lire(dossierutilisateur / "mots.dic"), "lexique plus recent");
    EXPECT_EQ(essais::lire(dossierutilisateur / "dessins.tab"), "1\t\xF0\x9F\x90\xB1\n");
    EXPECT_EQ(essais::lire(dossierutilisateur / "messages.ecr"), "modifie");
    EXPECT_EQ(remplirdossier(dossierutilisateur, source.chemin()), 0);

    // A current folder with the data files is the program folder.
    courant.ecrire("mots.dic", "x");
    EXPECT_EQ(trouverdossierlogiciel(courant.chemin(), dossierutilisateur, {source.chemin()}),
              courant.chemin().string() + "/");

    // Nothing anywhere: the current folder, and the start-up will say what is missing.
    DossierTemporaire vide, autre;
    EXPECT_EQ(trouverdossierlogiciel(vide.chemin(), autre.chemin() / "t", {autre.chemin()}),
              vide.chemin().string() + "/");
}

TEST(Demarrage, PremierDemarrage)
{
    EtatPartage etat;
    preparerpremierdemarrage(etat, "/home/prof");
    EXPECT_EQ(etat.menudemande, -99);
    EXPECT_EQ(etat.dossiereleves, "/home/prof/");
    EXPECT_EQ(versutf8(messagepremierdemarrage()),
              "Comme vous utilisez ce logiciel pour la première fois, nous allons vous demander de définir "
              "certaines options du logiciel.\r\n\r\nVous pourrez toujours modifier ces choix.");
}

#include "checker/lexique.h"

TEST(Demarrage, LesFichiersLivresSeChargent)
{
    // The shipped data files go through the whole start-up into the lexicon.
    const std::filesystem::path source = TAVLIN_DONNEES_SOURCE;
    if (!afichiersdonnees(source))
        GTEST_SKIP() << "no shipped data files in " << source;
    DossierTemporaire d;
    ASSERT_GT(remplirdossier(d.chemin(), source), 5);
    EXPECT_TRUE(d.existe("LICENCE-lexique"));
    EtatPartage etat;
    etat.dossierlogiciel = d.texte();
    const ChargeursDemarrage chargeurs = chargeurspardefaut();
    ASSERT_TRUE(chargementdepart(etat, chargeurs).reussi);
    ASSERT_TRUE(chargementdonnees(etat, chargeurs).reussi);
    ASSERT_NE(etat.lexique, nullptr);
    EXPECT_EQ(etat.lexique->agesregles().size(), static_cast<std::size_t>(nombreregles));
    EXPECT_FALSE(etat.lexique->lexique().empty());
    EXPECT_GT(etat.lexique->tailleindex(), 0);
}

TEST(Demarrage, UnFichierDeDonneesAbimeEstNommeSansPlanterNiAttendre)
{
    // What a damaged or hostile program folder can hold in place of a data
    // file: a folder, a named pipe (never waited on), a file past its bound
    // (sparse: no disk used), a file cut in half.
    enum class Abime { dossier, tube, tropgros, coupe };
    struct Cas {
        const char* nom;
        bool audepart;      // found in the first half of the start-up
        const char* chemin; // as named in the message; "" for the folder + name, nullptr: no error
    };
    const Cas cas[] = {
        {"niveaux.ecr", true, nullptr}, // the built-in ages, never an error
        {"messages.ecr", true, ""},
        {"r\xc3\xa8gles.txt", true, ""},
        {"dic.dic", true, "dic.dic"},
        {"mots.dic", false, ""},
        {"donnee.dic", false, ""},
    };
    for (const Cas& c : cas) {
        for (Abime abime : {Abime::dossier, Abime::tube, Abime::tropgros, Abime::coupe}) {
            SCOPED_TRACE(std::string(c.nom) + " " + std::to_string(static_cast<int>(abime)));
            DossierTemporaire d;
            fichiersdonneescomplets(d);
            const std::filesystem::path f = d.chemin() / c.nom;
            const auto taille = std::filesystem::file_size(f);
            if (abime != Abime::coupe)
                std::filesystem::remove(f);
            switch (abime) {
            case Abime::dossier: std::filesystem::create_directory(f); break;
            case Abime::tube: ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); break;
            case Abime::tropgros:
                d.ecrire(c.nom, "");
                ASSERT_EQ(::truncate(f.c_str(), 300 << 20), 0);
                break;
            case Abime::coupe: std::filesystem::resize_file(f, taille / 2); break;
            }
            // messages.ecr and règles.txt cut are read whole later, at a help
            // request: only their presence is proven at start.
            const bool erreur = c.chemin != nullptr &&
                                !(abime == Abime::coupe && (std::string(c.nom) == "messages.ecr" ||
                                                            std::string(c.nom) == "r\xc3\xa8gles.txt"));
            EtatPartage etat;
            etat.dossierlogiciel = d.texte();
            const ChargeursDemarrage chargeurs = chargeurspardefaut();
            const ResultatChargement depart = chargementdepart(etat, chargeurs);
            const Texte attendu = !erreur ? Texte()
                : (c.chemin[0] != '\0' ? Texte(c.chemin) : d.texte() + depuisutf8(c.nom));
            if (erreur && c.audepart) {
                EXPECT_FALSE(depart.reussi);
                EXPECT_EQ(depart.chemin, attendu);
                continue;
            }
            ASSERT_TRUE(depart.reussi);
            const ResultatChargement donnees = chargementdonnees(etat, chargeurs);
            EXPECT_EQ(donnees.reussi, !erreur);
            EXPECT_EQ(donnees.chemin, attendu);
            if (!erreur) {
                EXPECT_EQ(etat.lexique->agesregles().size(), static_cast<std::size_t>(nombreregles));
            }
        }
    }
}
