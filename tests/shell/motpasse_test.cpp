#include "shell/motpasse.h"

#include <gtest/gtest.h>

#include "shell/etat_partage.h"
#include "support/dossier_temporaire.h"

using namespace tavlin;
using tavlin::essais::DossierTemporaire;

TEST(MotPasse, BrouillageRestePrintableEtReversible)
{
    const std::string permis = "0123456789:ABCDEFGHIJKLMNOPQRSTUVWXYZ\\";
    for (char c : permis) {
        const std::string motpasse(longueurmotpasse, c);
        const Texte brouille = brouiller(motpasse);
        for (unsigned char b : brouille) {
            EXPECT_GE(b, 33);
            EXPECT_LE(b, 126);
            EXPECT_NE(b, ',');
            EXPECT_NE(b, '"');
        }
        EXPECT_EQ(debrouiller(brouille), motpasse);
    }
    EXPECT_EQ(brouiller(""), "");
    EXPECT_EQ(brouiller("A"), std::string(1, static_cast<char>('A' + 1 * pasbrouillage + decalagebrouillage)));
}

TEST(MotPasse, FichierLu)
{
    DossierTemporaire d;
    d.ecrire("motpasse", textemotpasse("120000000210000", "PROF1", "GESTION:\\"));
    EXPECT_EQ(d.lire("motpasse").substr(0, 17), "120000000210000\r\n");
    EtatPartage etat;
    etat.fichiermotpasse = d.texte() + "motpasse";
    liremotpasse(etat);
    EXPECT_EQ(etat.erreurfichier, 0);
    EXPECT_EQ(etat.droitsmenus, "120000000210000");
    EXPECT_EQ(etat.motpasseenseignant, "PROF1");
    EXPECT_EQ(etat.motpassegestionnaire, "GESTION:\\");
    EXPECT_TRUE(etat.listetravail.empty());

    // No password at all: two empty lines.
    d.ecrire("motpasse", "000000000000000\r\n\r\n\r\n");
    EtatPartage vide;
    vide.fichiermotpasse = d.texte() + "motpasse";
    liremotpasse(vide);
    EXPECT_EQ(vide.erreurfichier, 0);
    EXPECT_EQ(vide.motpasseenseignant, "");
    EXPECT_EQ(vide.motpassegestionnaire, "");
}

TEST(MotPasse, FichierAbsentOuTronqueLaisseToutOuvert)
{
    DossierTemporaire d;
    for (const char* contenu : {static_cast<const char*>(nullptr), "", "222222222222222\r\n"}) {
        if (contenu != nullptr)
            d.ecrire("motpasse", contenu);
        EtatPartage etat;
        etat.fichiermotpasse = d.texte() + "motpasse";
        liremotpasse(etat);
        EXPECT_EQ(etat.erreurfichier, 1);
        EXPECT_EQ(etat.droitsmenus, std::string(15, '0'));
        EXPECT_EQ(etat.motpasseenseignant, "");
        EXPECT_EQ(etat.motpassegestionnaire, "");
    }
}
