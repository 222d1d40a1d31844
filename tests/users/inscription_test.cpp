// The registration manager's work on a scratch pupils' tree: registering,
// changing, applying to a group, the three deletions, and what it does with
// links and with option files it cannot read.
#include "users/inscription.h"

#include "support/dossier_temporaire.h"
#include "users/dossiers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <set>

using namespace tavlin;
using tavlin::essais::DossierTemporaire;
namespace fs = std::filesystem;

namespace {

class Arbre : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(d.chemin() / "eleves");
        fs::create_directories(d.chemin() / "programme");
        fs::create_directories(d.chemin() / "dehors");
        essais::ecrire(d.chemin() / "programme" / "propre.ecr", "paul\r\nmarie\r\n");
        essais::ecrire(d.chemin() / "dehors" / "garder.txt", "a garder");
    }
    Texte eleves() const { return d.texte() + "eleves/"; }
    fs::path groupe(int n) const
    {
        return d.chemin() / "eleves" / (n < 10 ? "tavlin#0" + std::to_string(n) : "tavlin#" + std::to_string(n));
    }
    Inscriptions gestion() const { return Inscriptions(eleves(), d.texte() + "programme/"); }
    static ResultatFicheInscription inscrire(Inscriptions& g, const char* prenom, const char* nom,
                                             std::int16_t niveau = 5, std::int16_t graphie = 0)
    {
        OptionsEleve session;
        session.dessinsvisibles = -1;
        return g.inscrire(prenom, nom, niveau, graphie, session, {});
    }
    // The outside folder and its file are as they were.
    void dehorsintact() const
    {
        EXPECT_TRUE(fs::is_directory(d.chemin() / "dehors"));
        EXPECT_EQ(essais::lire(d.chemin() / "dehors" / "garder.txt"), "a garder");
    }
    std::vector<Texte> cles(const Inscriptions& g) const
    {
        std::vector<Texte> c;
        for (const EleveInscrit& e : g.eleves())
            c.push_back(e.cle);
        return c;
    }

    DossierTemporaire d;
};

TEST_F(Arbre, InscrireTroisPuisUnDoubleRefuse)
{
    Inscriptions g = gestion();
    ASSERT_EQ(g.ouvrirgroupe("3", 0), OuvertureGroupe::ouvert);
    EXPECT_TRUE(fs::is_directory(groupe(3)));
    EXPECT_EQ(inscrire(g, "JEAN-LUC", "MARTIN"), ResultatFicheInscription::enregistree);
    EXPECT_EQ(inscrire(g, "\xC9LODIE", "D'ARTAGNAN", 7, -1), ResultatFicheInscription::enregistree);
    EXPECT_EQ(inscrire(g, "ZOE", "DURAND"), ResultatFicheInscription::enregistree);
    // JEAN LUC is JEAN-LUC: the same folder, refused, in the same visit...
    EXPECT_EQ(inscrire(g, "JEAN LUC", "MARTIN"), ResultatFicheInscription::endouble);
    EXPECT_EQ(g.nombreeleves(), 3);
    const fs::path dossier = groupe(3) / "DARTAG ELODIE-E0DCP";
    const std::string options = essais::lire(dossier / "option.ind");
    EXPECT_EQ(options.substr(0, 20), "\xC9LODIE\r\nD'ARTAGNAN\r\n");
    EXPECT_NE(options.find("\r\n-1 \r\n-1 \r\n\r\n 7 \r\n"), std::string::npos) << options; // style, pictures, level
    EXPECT_EQ(essais::lire(dossier / "propre.ind"), "paul\r\nmarie\r\n");

    // ...and in a later one, the group opened again.
    Inscriptions h = gestion();
    ASSERT_EQ(h.ouvrirgroupe("03", 0), OuvertureGroupe::ouvert);
    EXPECT_EQ(h.nombreeleves(), 3);
    EXPECT_EQ(inscrire(h, "JEAN LUC", "MARTIN"), ResultatFicheInscription::endouble);
    EXPECT_EQ(inscrire(h, "\xC9LODIE", "DARTAGNAN"), ResultatFicheInscription::endouble);
    // A folder of that name whose option file cannot be read is someone's too.
    const std::string lea = nomdossiereleve("BLANC", "LEA");
    essais::ecrire(groupe(3) / lea / "option.ind", std::string("\xFF\x00\x01", 3));
    EXPECT_EQ(inscrire(h, "LEA", "BLANC"), ResultatFicheInscription::endouble);
    EXPECT_EQ(essais::lire(groupe(3) / lea / "option.ind"), std::string("\xFF\x00\x01", 3));
}

TEST_F(Arbre, QuaranteElevesRemplissentLeGroupe)
{
    Inscriptions g = gestion();
    ASSERT_EQ(g.ouvrirgroupe("12", 0), OuvertureGroupe::ouvert);
    for (int i = 0; i < elevesmaximum; ++i)
        ASSERT_EQ(inscrire(g, ("ELEVE" + std::to_string(i)).c_str(), "NOM"), ResultatFicheInscription::enregistree)
            << i;
    EXPECT_EQ(g.nombreeleves(), 40);
    Inscriptions h = gestion();
    EXPECT_EQ(h.ouvrirgroupe("12", 0), OuvertureGroupe::plein);
    EXPECT_EQ(h.numerogroupe(), 12);
    // The other modes still open it.
    EXPECT_EQ(h.ouvrirgroupe("12", 1), OuvertureGroupe::ouvert);
    EXPECT_EQ(h.nombreeleves(), 40);
}

TEST_F(Arbre, ChangerLesNomsRenommeLeDossierEtGardeLesTextes)
{
    Inscriptions g = gestion();
    ASSERT_EQ(g.ouvrirgroupe("1", 0), OuvertureGroupe::ouvert);
    inscrire(g, "ELODIE", "MARTIN");
    inscrire(g, "PAUL", "BERNARD");
    const fs::path ancien = groupe(1) / std::string(nomdossiereleve("BERNARD", "PAUL"));
    essais::ecrire(ancien / "histoire.txt", "Il etait une fois");

    ASSERT_EQ(g.ouvrirgroupe("1", 1), OuvertureGroupe::ouvert);
    ASSERT_EQ(cles(g), (std::vector<Texte>{"BERNARD PAUL", "MARTIN ELODIE"}));
    int index = 0;
    OptionsEleve paul = g.lireeleve(index);
    EXPECT_EQ(paul.prenom, "PAUL");
    EXPECT_EQ(paul.dessinsvisibles, -1);
    // To ZOLA PAUL: the folder is renamed, the text goes with it, the list
    // is sorted again.
    EXPECT_EQ(g.modifier(index, paul, "PAUL", "ZOLA", 9, -1, {}), ResultatFicheInscription::enregistree);
    const fs::path nouveau = groupe(1) / std::string(nomdossiereleve("ZOLA", "PAUL"));
    EXPECT_FALSE(fs::exists(ancien));
    EXPECT_EQ(essais::lire(nouveau / "histoire.txt"), "Il etait une fois");
    EXPECT_EQ(cles(g), (std::vector<Texte>{"MARTIN ELODIE", "ZOLA PAUL"}));
    EXPECT_EQ(index, 1);
    OptionsEleve relu = g.lireeleve(index);
    EXPECT_EQ(relu.nom, "ZOLA");
    EXPECT_EQ(relu.niveaueleve, 9);
    EXPECT_EQ(relu.graphieeleve, -1);
    EXPECT_EQ(relu.dessinsvisibles, -1); // the other options kept

    // ELODIE to ÉLODIE: the same folder, the new spelling written.
    index = 0;
    OptionsEleve elodie = g.lireeleve(index);
    const fs::path dossierelodie = groupe(1) / std::string(nomdossiereleve("MARTIN", "ELODIE"));
    EXPECT_EQ(g.modifier(index, elodie, "\xC9LODIE", "MARTIN", elodie.niveaueleve, elodie.graphieeleve, {}),
              ResultatFicheInscription::enregistree);
    EXPECT_EQ(essais::lire(dossierelodie / "option.ind").substr(0, 8), "\xC9LODIE\r\n");
    // Nothing different: nothing written.
    elodie = g.lireeleve(index);
    EXPECT_EQ(g.modifier(index, elodie, "\xC9LODIE", "MARTIN", elodie.niveaueleve, elodie.graphieeleve, {}),
              ResultatFicheInscription::inchangee);
    // To another pupil's names: refused, nothing moved.
    index = 1;
    relu = g.lireeleve(index);
    EXPECT_EQ(g.modifier(index, relu, "ELODIE", "MARTIN", 9, -1, {}), ResultatFicheInscription::endouble);
    EXPECT_TRUE(fs::exists(nouveau / "histoire.txt"));
    EXPECT_EQ(cles(g), (std::vector<Texte>{"MARTIN \xC9LODIE", "ZOLA PAUL"}));
}

TEST_F(Arbre, ToutUnGroupeChangeNiveauEtGraphieSeulement)
{
    Inscriptions g = gestion();
    ASSERT_EQ(g.ouvrirgroupe("4", 0), OuvertureGroupe::ouvert);
    OptionsEleve session;
    session.petitscaracteres = -1;
    session.dossierimport = "textes de la classe";
    g.inscrire("ANNE", "LEROY", 3, 0, session, {});
    session.petitscaracteres = 0;
    session.dessinsvisibles = -1;
    g.inscrire("LUC", "PETIT", 12, -1, session, {});
    essais::ecrire(groupe(4) / "fichier.txt", "pas un eleve");
    std::map<fs::path, std::string> avant;
    for (const auto& e : fs::recursive_directory_iterator(groupe(4)))
        if (e.is_regular_file())
            avant[e.path()] = essais::lire(e.path());

    Inscriptions h = gestion();
    ASSERT_EQ(h.ouvrirgroupe("4", 4), OuvertureGroupe::ouvert);
    EXPECT_EQ(h.appliquergroupe(15, -1, {}), 0);
    for (const auto& [chemin, contenu] : avant) {
        const std::string apres = essais::lire(chemin);
        if (chemin.filename() != "option.ind") {
            EXPECT_EQ(apres, contenu) << chemin;
            continue;
        }
        // Lines 3, 6 and 11 change; every other line is as it was.
        auto lignes = [](const std::string& s) {
            std::vector<std::string> l;
            for (std::size_t p = 0, f; (f = s.find("\r\n", p)) != std::string::npos; p = f + 2)
                l.push_back(s.substr(p, f - p));
            return l;
        };
        const auto a = lignes(contenu), b = lignes(apres);
        ASSERT_EQ(a.size(), 22u);
        ASSERT_EQ(b.size(), 22u);
        for (std::size_t i = 0; i < 22; ++i) {
            if (i == 2 || i == 10)
                EXPECT_EQ(b[i], "-1 ");
            else if (i == 5)
                EXPECT_EQ(b[i], " 15 ");
            else
                EXPECT_EQ(b[i], a[i]) << chemin << " line " << i + 1;
        }
    }
}

TEST_F(Arbre, LesTroisSuppressions)
{
    Inscriptions g = gestion();
    ASSERT_EQ(g.ouvrirgroupe("2", 0), OuvertureGroupe::ouvert);
    for (const char* prenom : {"ALAIN", "BRUNO", "CLAIRE", "DENIS"})
        inscrire(g, prenom, "NOM");
    ASSERT_EQ(g.ouvrirgroupe("7", 0), OuvertureGroupe::ouvert);
    inscrire(g, "EMMA", "NOM");
    fs::create_directories(d.chemin() / "eleves" / "tavlin#100" / "commun");
    essais::ecrire(d.chemin() / "eleves" / "tavlin#100" / "commun" / "texte.txt", "commun");
    EXPECT_EQ(groupescrees(eleves()), (std::vector<int>{2, 7}));

    // Two chosen pupils.
    ASSERT_EQ(g.ouvrirgroupe("2", 2), OuvertureGroupe::ouvert);
    ASSERT_EQ(cles(g), (std::vector<Texte>{"NOM ALAIN", "NOM BRUNO", "NOM CLAIRE", "NOM DENIS"}));
    EXPECT_TRUE(g.supprimereleves({3, 1}));
    EXPECT_EQ(cles(g), (std::vector<Texte>{"NOM ALAIN", "NOM CLAIRE"}));
    std::set<std::string> restants;
    for (const auto& e : fs::directory_iterator(groupe(2)))
        restants.insert(e.path().filename().string());
    EXPECT_EQ(restants, (std::set<std::string>{std::string(nomdossiereleve("NOM", "ALAIN")),
                                               std::string(nomdossiereleve("NOM", "CLAIRE"))}));
    // A whole group.
    EXPECT_TRUE(g.supprimergroupe());
    EXPECT_FALSE(fs::exists(groupe(2)));
    EXPECT_EQ(g.nombreeleves(), 0);
    // Every group, the common folder's parent with it.
    EXPECT_TRUE(g.supprimertouslesgroupes());
    EXPECT_FALSE(fs::exists(groupe(7)));
    EXPECT_FALSE(fs::exists(d.chemin() / "eleves" / "tavlin#100"));
    EXPECT_TRUE(fs::is_directory(d.chemin() / "eleves"));
    EXPECT_TRUE(groupescrees(eleves()).empty());
}

TEST_F(Arbre, UnDossierQuiNePartPasEstSignaleEtLaListeSuitLeDisque)
{
    Inscriptions g = gestion();
    ASSERT_EQ(g.ouvrirgroupe("5", 0), OuvertureGroupe::ouvert);
    for (const char* prenom : {"ALAIN", "BRUNO", "CLAIRE"})
        inscrire(g, prenom, "NOM");
    // BRUNO's folder holds a folder of its own: it cannot be removed.
    fs::create_directories(groupe(5) / std::string(nomdossiereleve("NOM", "BRUNO")) / "sous");
    ASSERT_EQ(g.ouvrirgroupe("5", 2), OuvertureGroupe::ouvert);
    EXPECT_FALSE(g.supprimereleves({0, 1, 2}));
    EXPECT_EQ(cles(g), (std::vector<Texte>{"NOM BRUNO", "NOM CLAIRE"})); // ALAIN went, the work stopped
    EXPECT_TRUE(fs::exists(groupe(5) / std::string(nomdossiereleve("NOM", "CLAIRE")) / "option.ind"));
    EXPECT_FALSE(g.supprimergroupe());
    EXPECT_TRUE(fs::exists(groupe(5)));
    EXPECT_FALSE(g.supprimertouslesgroupes());
}

TEST_F(Arbre, LesLiensNeMenentJamaisHorsDeLArbre)
{
    // Group 1: a pupil, and a "pupil" that is a link to the outside folder.
    Inscriptions g = gestion();
    ASSERT_EQ(g.ouvrirgroupe("1", 0), OuvertureGroupe::ouvert);
    inscrire(g, "ALAIN", "NOM");
    inscrire(g, "BRUNO", "NOM");
    fs::create_directory_symlink(d.chemin() / "dehors", groupe(1) / "NOM LIEN-AAAAA");
    // Group 2 holds a link to the root of the system; group 3 is a link to
    // the outside folder.
    ASSERT_EQ(g.ouvrirgroupe("2", 0), OuvertureGroupe::ouvert);
    inscrire(g, "CLAIRE", "NOM");
    fs::create_directory_symlink("/", groupe(2) / "RACINE X-AAAAA");
    fs::create_directory_symlink(d.chemin() / "dehors", groupe(3));
    std::set<std::string> racine;
    for (const auto& e : fs::directory_iterator("/"))
        racine.insert(e.path().string());

    EXPECT_EQ(groupescrees(eleves()), (std::vector<int>{1, 2}));
    // The links are never listed, never opened as groups, never written into.
    ASSERT_EQ(g.ouvrirgroupe("1", 2), OuvertureGroupe::ouvert);
    EXPECT_EQ(cles(g), (std::vector<Texte>{"NOM ALAIN", "NOM BRUNO"}));
    EXPECT_EQ(g.ouvrirgroupe("3", 2), OuvertureGroupe::illisible);
    EXPECT_EQ(g.ouvrirgroupe("3", 0), OuvertureGroupe::inaccessible);
    EXPECT_EQ(g.ouvrirgroupe("3", 4), OuvertureGroupe::illisible);
    dehorsintact();

    // Chosen pupils, then the whole group: the link goes as a link.
    ASSERT_EQ(g.ouvrirgroupe("1", 2), OuvertureGroupe::ouvert);
    EXPECT_TRUE(g.supprimereleves({0}));
    dehorsintact();
    EXPECT_TRUE(g.supprimergroupe());
    dehorsintact();
    EXPECT_FALSE(fs::exists(fs::symlink_status(groupe(1))));
    // Every group: the link to "/" and the linked group go as links.
    EXPECT_TRUE(g.supprimertouslesgroupes());
    dehorsintact();
    EXPECT_FALSE(fs::exists(fs::symlink_status(groupe(2))));
    EXPECT_FALSE(fs::exists(fs::symlink_status(groupe(3))));
    std::set<std::string> racineapres;
    for (const auto& e : fs::directory_iterator("/"))
        racineapres.insert(e.path().string());
    EXPECT_EQ(racineapres, racine);
}

TEST_F(Arbre, FichiersIllisiblesOuAbimesRestentEnPlace)
{
    std::mt19937 hasard(14);
    std::string octets(300, '\0');
    for (char& c : octets)
        c = static_cast<char>(hasard());
    // Group 6: one sound pupil, one whose option file is random bytes, one
    // whose option file cannot be read (it is a folder), one left-over.
    Inscriptions g = gestion();
    ASSERT_EQ(g.ouvrirgroupe("6", 0), OuvertureGroupe::ouvert);
    inscrire(g, "ALAIN", "NOM");
    essais::ecrire(groupe(6) / "HASARD X-AAAAA" / "option.ind", octets);
    fs::create_directories(groupe(6) / "ILLISI X-AAAAA" / "option.ind");
    fs::create_directories(groupe(6) / "RESTE X-AAAAA");

    ASSERT_EQ(g.ouvrirgroupe("6", 1), OuvertureGroupe::ouvert);
    EXPECT_EQ(cles(g), (std::vector<Texte>{"NOM ALAIN"}));
    EXPECT_TRUE(g.supprimereleves({0}));
    // Nobody readable is left: the group counts as empty, but its removal
    // takes the left-over alone and keeps the group with what it holds.
    EXPECT_EQ(g.ouvrirgroupe("6", 2), OuvertureGroupe::vide);
    g.retirergroupevide();
    EXPECT_EQ(essais::lire(groupe(6) / "HASARD X-AAAAA" / "option.ind"), octets);
    EXPECT_TRUE(fs::is_directory(groupe(6) / "ILLISI X-AAAAA" / "option.ind"));
    EXPECT_FALSE(fs::exists(groupe(6) / "RESTE X-AAAAA"));
    // A group with nothing in it goes; one that was missing in mode 4 is made
    // and found empty.
    EXPECT_EQ(g.ouvrirgroupe("8", 4), OuvertureGroupe::vide);
    EXPECT_TRUE(fs::is_directory(groupe(8)));
    g.retirergroupevide();
    EXPECT_FALSE(fs::exists(groupe(8)));
    EXPECT_EQ(g.ouvrirgroupe("9", 1), OuvertureGroupe::illisible);
    EXPECT_FALSE(fs::exists(groupe(9)));
    // Only digits name a group: anything else makes and opens nothing.
    for (const char* groupe : {"..", "/", "a/", ""}) {
        EXPECT_EQ(g.ouvrirgroupe(groupe, 0), OuvertureGroupe::inaccessible) << groupe;
        EXPECT_EQ(g.ouvrirgroupe(groupe, 4), OuvertureGroupe::illisible) << groupe;
    }
    std::set<std::string> noms;
    for (const auto& e : fs::directory_iterator(d.chemin() / "eleves"))
        noms.insert(e.path().filename().string());
    EXPECT_EQ(noms, std::set<std::string>{"tavlin#06"});
}

TEST(DansArbre, SeulsLesGroupesEtLeursDossiers)
{
    struct Cas { const char* chemin; int profondeur; bool dedans; };
    const Cas cas[] = {
        {"/e/tavlin#05/", 1, true},
        {"/e/tavlin#100", 1, true},
        {"/e/tavlin#5/", 1, false},
        {"/e/tavlin#05/NOM A-AAAAA/", 1, false},
        {"/e/autre/", 1, false},
        {"/e/", 1, false},
        {"/e", 1, false},
        {"/f/tavlin#05/", 1, false},
        {"/e/tavlin#05/../", 2, false},
        {"/e/../tavlin#05/", 2, false},
        {"/e/tavlin#05//x/", 2, false},
        {"", 1, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(dansarbre("/e/", c.chemin, c.profondeur), c.dedans) << c.chemin;
    // A pupil's folder only under a group folder that is really there.
    DossierTemporaire d;
    fs::create_directories(d.chemin() / "tavlin#05");
    EXPECT_TRUE(dansarbre(d.texte(), d.texte() + "tavlin#05/NOM A-AAAAA/", 2));
    EXPECT_FALSE(dansarbre(d.texte(), d.texte() + "tavlin#06/NOM A-AAAAA/", 2));
    fs::create_directory_symlink(d.chemin() / "tavlin#05", d.chemin() / "tavlin#07");
    EXPECT_FALSE(dansarbre(d.texte(), d.texte() + "tavlin#07/NOM A-AAAAA/", 2));
    EXPECT_TRUE(dansarbre(d.texte(), d.texte() + "tavlin#07", 1));
}

} // namespace
