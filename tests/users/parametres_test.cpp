#include "users/parametres.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "support/dossier_temporaire.h"

using namespace tavlin;
using tavlin::essais::DossierTemporaire;
namespace fs = std::filesystem;

TEST(Parametres, NiveauTape)
{
    const struct {
        const char* texte;
        int attendu; // 0: refused
    } cas[] = {{"1", 1}, {"18", 18}, {"07", 7}, {"0", 0}, {"19", 0}, {"", 0}, {"1a", 0}, {"118", 0}, {" 5", 0}};
    for (const auto& c : cas) {
        const auto niveau = niveautape(c.texte);
        EXPECT_EQ(niveau.value_or(0), c.attendu) << c.texte;
    }
}

TEST(Parametres, DossierDesEleves)
{
    DossierTemporaire d;
    const Texte programme = d.texte() + "programme/";
    fs::create_directories(d.chemin() / "programme");
    EXPECT_EQ(dossierpropose(programme), programme + "eleves/");
    EXPECT_EQ(dossierpropose(d.texte() + "programme"), programme + "eleves/");

    // Every folder along the path is made; the separator is added.
    const auto cree = creerdossiereleves(d.texte() + "ecole/classe/eleves", programme);
    ASSERT_TRUE(cree.has_value());
    EXPECT_EQ(*cree, d.texte() + "ecole/classe/eleves/");
    EXPECT_TRUE(fs::is_directory(d.chemin() / "ecole/classe/eleves"));
    // A folder already there is no fault.
    EXPECT_EQ(creerdossiereleves(d.texte() + "ecole/classe/eleves/", programme), cree);
    // A relative name is taken inside the program folder.
    EXPECT_EQ(creerdossiereleves("eleves", programme), programme + "eleves/");
    EXPECT_TRUE(fs::is_directory(d.chemin() / "programme/eleves"));

    // An empty folder name, an empty text, a file in the way: refused.
    EXPECT_FALSE(creerdossiereleves(d.texte() + "ecole//eleves", programme));
    EXPECT_FALSE(creerdossiereleves("", programme));
    d.ecrire("fichier", "x");
    EXPECT_FALSE(creerdossiereleves(d.texte() + "fichier/eleves", programme));
    EXPECT_FALSE(fs::exists(d.chemin() / "ecole/eleves"));
}
