// The shipped rule data: every rule the checker can report has a statement
// in messages.ecr (so that the help on its red word is never an empty box)
// and a title in règles.txt (so that a teacher can pick it in the statement
// and age editors).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "checker/codes.h"
#include "checker/lexique.h"

namespace tavlin {
namespace {

TEST(DonneesRegles, EveryRuleTheCheckerReportsHasAStatementAndATitle)
{
    using namespace regle;
    const int regles[] = {
        traitpronom, accordverbe, infinitifapresverbe, tjoint, nommasculin, nomfeminin, nomsingulier,
        participeavoir, participeetre, participese, nompluriel, participeinfinitif, lesoutes, nompeuple,
        nompropre, quellequelle, quelque, quel, lequel, mille, peutetre, noncomptable, determinantmasculin,
        determinantfeminin, vuexcepte, accordadjectif, fort, singulierapres, aoua, onouont, sonousont,
        mesoumes, monoumont, nonounont, cesouses, cestousest, ceouse, centsanss, centavecs, tesoutes,
        taouta, tonoutont, laoula, auaux, moimeme, memeinvariable, quellequelleapres, leurverbe, leurnom,
        leurouleurs, maisoumes, ououou, peuoupeut, plutot, quandouquant, sanscentsen, sansousen, siousy,
        niouny, toutnom, toutinvariable, deuxdeterminants, participepresentinvariable, ensemblepersonne,
        quelqueinvariable, quelquespluriel, quelquesoit, neuf, tjointinutile, touttous, saouca,
        majusculephrase, texteplein, unseulsujet, la, toutverbe, notre, traitimperatif, imperatifsanss,
        presqu, phraselongue, personneinversion, participepronominal, faitinfinitif, haut,
        adjectifmajuscule, siconditionnel, sil, quil, demitrait, etdemi, etdemisingulier, taoutas, maouma,
        mesoumas, laoulas, mesoumest, tesoutest, lesoulest, demiinvariable, tesoutai, lesoulai,
    };
    const std::filesystem::path dossier(TAVLIN_DONNEES_SOURCE);

    std::set<int> titrees;
    for (const TitreRegle& t : liretitres(dossier))
        if (!t.titre.empty())
            titrees.insert(t.numero);

    for (int r : regles) {
        Texte enonce;
        ASSERT_TRUE(lireenonce(dossier, r, enonce)) << "rule " << r;
        EXPECT_EQ(enonce.size(), static_cast<std::size_t>(longueurenonce)) << "rule " << r;
        EXPECT_NE(enonce.find_first_not_of(' '), Texte::npos) << "rule " << r << " has an empty statement";
        EXPECT_TRUE(titrees.count(r)) << "rule " << r << " has no title";
    }
}

} // namespace
} // namespace tavlin
