/*
 * Tests the access rules: the level a typed password grants against the stored hashes, whether a
 * held level meets a required one for a given request, which characters a password may keep, and
 * how the stored rights string and password fields are built. Every test works on values alone,
 * with an EtatPartage that holds only the hashes the case needs.
 */
#include "users/acces.h"

#include <gtest/gtest.h>

#include "shell/etat_partage.h"
#include "shell/motpasse.h"

using namespace tavlin;

TEST(Acces, NiveauDonneParLeMotDePasse)
{
    EtatPartage etat;
    etat.motpasseenseignant = empreintemotpasse("PROF");
    etat.motpassegestionnaire = empreintemotpasse("CHEF");
    // The teacher's password gives 1 and the manager's gives 2; any other text gives 0, and so
    // does an empty one.
    EXPECT_EQ(niveaudonne(etat, "PROF"), 1);
    EXPECT_EQ(niveaudonne(etat, "CHEF"), 2);
    EXPECT_EQ(niveaudonne(etat, "AUTRE"), 0);
    EXPECT_EQ(niveaudonne(etat, ""), 0);
    // The same password for both: the manager wins.
    etat.motpasseenseignant = empreintemotpasse("CHEF");
    EXPECT_EQ(niveaudonne(etat, "CHEF"), 2);
    // No password set: an empty answer proves nothing.
    EtatPartage ouvert;
    EXPECT_EQ(niveaudonne(ouvert, ""), 0);
}

TEST(Acces, TableDesAcces)
{
    // Each row holds a required level, a held level, a request number and the expected answer.
    const struct {
        std::int16_t requis, acces, demande;
        bool accorde;
    } cas[] = {
        {0, 0, 5, true},  {1, 1, 5, true},  {1, 0, 5, false}, {2, 1, 5, false}, {1, 2, 5, true},
        {2, 2, 6, true},  {2, 0, 9, false}, {2, 1, 99, true}, {1, 2, 99, true}, {1, 0, 99, false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(accesaccorde(c.requis, c.acces, c.demande), c.accorde)
            << c.requis << " " << c.acces << " " << c.demande;
}

TEST(Acces, CaracteresPermis)
{
    // Letters are turned to capitals; ':', '\\' and digits pass unchanged.
    EXPECT_EQ(filtremotpasse("abc:\\09"), "ABC:\\09");
    // Space, hyphen, é, '*', comma and quote are dropped, leaving only the three letters.
    EXPECT_EQ(filtremotpasse("a b-\xe9*,\"z"), "ABZ");
    // The kept text is cut to 12 characters.
    EXPECT_EQ(filtremotpasse("1234567890ABCDEF"), "1234567890AB");
}

TEST(Acces, DroitsEtMotsDePasseEnregistres)
{
    const std::int16_t choix[8] = {1, 0, 0, 2, 0, 0, 0, 1};
    // Positions 5 and 10 to 15 keep their characters.
    EXPECT_EQ(droitschoisis("000070000ABCDEF", choix), "100270001ABCDEF");
    // A short input is padded: positions 1 to 4 and 6 to 9 take the choices, and position 5 and
    // positions 10 to 15 become spaces, giving 15 characters.
    EXPECT_EQ(droitschoisis("12", choix), "1002 0001      ");
    EXPECT_EQ(motpassemanquant(choix, true, false), MotPasseManquant::enseignant);
    EXPECT_EQ(motpassemanquant(choix, false, true), MotPasseManquant::gestionnaire);
    EXPECT_EQ(motpassemanquant(choix, false, false), MotPasseManquant::aucun);
    const std::int16_t tous[8] = {};
    // With every choice at 0, nothing is reported missing even with both flags set.
    EXPECT_EQ(motpassemanquant(tous, true, true), MotPasseManquant::aucun);

    const Texte ancienne = empreintemotpasse("PROF");
    // The marker keeps the old hash, an empty field clears it, and any other text is hashed anew.
    EXPECT_EQ(empreintechamp(marquemotpasse, ancienne), ancienne);
    EXPECT_EQ(empreintechamp("", ancienne), "");
    const Texte nouvelle = empreintechamp("NOUVEAU", ancienne);
    EXPECT_TRUE(verifiermotpasse(nouvelle, "NOUVEAU"));
    EXPECT_FALSE(verifiermotpasse(nouvelle, "PROF"));
}
