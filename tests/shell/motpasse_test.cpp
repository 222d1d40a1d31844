#include "shell/motpasse.h"

#include <gtest/gtest.h>

#include "shell/etat_partage.h"
#include "support/dossier_temporaire.h"

using namespace tavlin;
using tavlin::essais::DossierTemporaire;

TEST(MotPasse, BrouillageSansCaractereDeControleEtReversible)
{
    const std::string permis = "0123456789:ABCDEFGHIJKLMNOPQRSTUVWXYZ\\";
    // The default key and the extreme keys accepted from motpasse.cle keep
    // to printable ASCII, never a comma or a quote.
    for (const CleBrouillage cle : {CleBrouillage{}, CleBrouillage{0, 0}, CleBrouillage{2, 10}, CleBrouillage{0, 34}}) {
        for (char c : permis) {
            const std::string motpasse(longueurmotpasse, c);
            const Texte brouille = brouiller(motpasse, cle);
            for (unsigned char b : brouille) {
                EXPECT_GE(b, 33);
                EXPECT_LE(b, 126);
                EXPECT_NE(b, ',');
                EXPECT_NE(b, '"');
            }
            EXPECT_EQ(debrouiller(brouille, cle), motpasse);
        }
    }
    EXPECT_EQ(brouiller("", {}), "");
    EXPECT_EQ(brouiller("A", {}), std::string(1, static_cast<char>('A' + 1 * 2 + 7)));
}

TEST(MotPasse, CleLueDansLeDossierDuLogiciel)
{
    DossierTemporaire d;
    // No file: the default key, which reads the files already written.
    CleBrouillage cle = lirecle(d.texte());
    EXPECT_EQ(cle.pas, 2);
    EXPECT_EQ(cle.decalage, 7);
    d.ecrire("motpasse.cle", " 1 \r\n 19 \r\n");
    cle = lirecle(d.texte());
    EXPECT_EQ(cle.pas, 1);
    EXPECT_EQ(cle.decalage, 19);
    // A damaged key file: the default key, never a key that could scramble
    // into a control character.
    for (const char* mauvais : {"", "3", " 9 \r\n 7 \r\n", " 2 \r\n 11 \r\n", "-1\r\n7\r\n", "abc"}) {
        cle = lirecontenucle(mauvais);
        EXPECT_EQ(cle.pas, 2) << mauvais;
        EXPECT_EQ(cle.decalage, 7) << mauvais;
    }
    // A file written with one key is read with the same key.
    EtatPartage etat;
    etat.clebrouillage = {1, 19};
    d.ecrire("motpasse", textemotpasse("000000000000000", "PROF", "CHEF", etat.clebrouillage));
    etat.fichiermotpasse = d.texte() + "motpasse";
    liremotpasse(etat);
    EXPECT_EQ(etat.motpasseenseignant, "PROF");
    EXPECT_EQ(etat.motpassegestionnaire, "CHEF");
}

TEST(MotPasse, FichierLu)
{
    DossierTemporaire d;
    d.ecrire("motpasse", textemotpasse("120000000210000", "PROF1", "GESTION:\\", {}));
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
