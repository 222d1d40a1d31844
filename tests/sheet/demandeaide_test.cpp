// The help request the sheet hands to the help panel after a click on an
// underlined word, built without a display.
#include "help/demandeaide.h"
#include "sheet/texte_feuille.h"

#include <gtest/gtest.h>

using namespace tavlin;

namespace {

TEST(DemandeAide, LesMotsDuClicEtLaPlaceDeLaLigneCourante)
{
    TexteFeuille t;
    t.largeur = [](std::string_view s) { return 100.0 * static_cast<double>(s.size()); };
    t.lignes[11] = "Le chat ";
    t.lignes[12] = Texte("mnge la pomme") + static_cast<char>(marqueparagraphe);
    t.ajustermarques(11);
    t.ajustermarques(12);
    ecriremarque(t.marqueslignes[12], 6, marqueregle(2, 5));
    t.premiereligne = 10;
    t.lignecourante = 12;
    t.lignesparpage = 7;

    const ClicAide clic = t.cliqueraide(12, 550, true, Correcteur(), 18);
    ASSERT_EQ(clic.modemessages, 10);
    const DemandeAide d = demandeaide(t, clic, clic.numeroregle);
    EXPECT_EQ(d.numeroregle, 5);
    EXPECT_EQ(d.motavant, "mnge");
    EXPECT_EQ(d.mot, "la");
    EXPECT_EQ(d.motapres, "pomme");
    EXPECT_EQ(d.lignecourante, 12);
    EXPECT_EQ(d.premiereligne, 10);
    EXPECT_EQ(d.lignesparpage, 7);

    // A record of the editor's own (a sentence too long) with the words of
    // the last click.
    EXPECT_EQ(demandeaide(t, clic, 83).numeroregle, 83);
}

} // namespace
