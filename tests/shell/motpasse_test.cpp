/*
 * Exercises the password code in three layers: the reversible scrambling of the old file format
 * and the key that tunes it, salted hashes with their check, and the password file that holds the
 * menu rights line plus the teacher and manager hashes. The reading tests show an old scrambled
 * file being rewritten as hashes on read, and an absent or damaged file resetting rights and
 * passwords with erreurfichier 1.
 */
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
            // A password of the full length in one character puts that character at every
            // position, so each position's shift is checked.
            const std::string motpasse(longueurmotpasse, c);
            const Texte brouille = brouiller(motpasse, cle);
            // Read as unsigned so that bytes above 127 fail the range check rather than turn
            // negative.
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
    // With the default key the expected byte is 'A' plus 1 times the step 2 plus the shift 7: 65 +
    // 9 = 74.
    EXPECT_EQ(brouiller("A", {}), std::string(1, static_cast<char>('A' + 1 * 2 + 7)));
}

TEST(MotPasse, CleLueDansLeDossierDuLogiciel)
{
    DossierTemporaire d;
    // No file: the default key, which reads the files already written.
    CleBrouillage cle = lirecle(d.texte());
    EXPECT_EQ(cle.pas, 2);
    EXPECT_EQ(cle.decalage, 7);
    // Spaces around the numbers and CRLF line ends are accepted.
    d.ecrire("motpasse.cle", " 1 \r\n 19 \r\n");
    cle = lirecle(d.texte());
    EXPECT_EQ(cle.pas, 1);
    EXPECT_EQ(cle.decalage, 19);
    // A damaged key file: the default key, never a key that could scramble
    // into a control character.
    for (const char* mauvais : {"", "3", " 9 \r\n 7 \r\n", " 2 \r\n 11 \r\n", "-1\r\n7\r\n", "abc"}) {
        // Parses the content directly, without a file, so each damaged text must fall back to step
        // 2, shift 7.
        cle = lirecontenucle(mauvais);
        EXPECT_EQ(cle.pas, 2) << mauvais;
        EXPECT_EQ(cle.decalage, 7) << mauvais;
    }
}

TEST(MotPasse, EmpreinteSaleeEtVerifiee)
{
    const Texte a = empreintemotpasse("PROF1");
    const Texte b = empreintemotpasse("PROF1");
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.front(), '$');
    EXPECT_NE(a, b); // a fresh salt each time
    // The hash does not contain the password in clear.
    EXPECT_EQ(a.find("PROF1"), Texte::npos);
    EXPECT_TRUE(verifiermotpasse(a, "PROF1"));
    EXPECT_TRUE(verifiermotpasse(b, "PROF1"));
    EXPECT_FALSE(verifiermotpasse(a, "PROF"));
    EXPECT_FALSE(verifiermotpasse(a, "prof1"));
    EXPECT_FALSE(verifiermotpasse(a, ""));
    // An empty stored hash matches nothing, not even an empty password, and hashing an empty
    // password gives an empty text.
    EXPECT_FALSE(verifiermotpasse("", ""));
    // A text that starts like an argon2id hash but is damaged gives false.
    EXPECT_FALSE(verifiermotpasse("$argon2id$abime", "PROF1"));
    EXPECT_EQ(empreintemotpasse(""), "");
}

TEST(MotPasse, FichierEmpreintesLuEtEcrit)
{
    DossierTemporaire d;
    EtatPartage etat;
    etat.fichiermotpasse = d.texte() + "motpasse";
    etat.droitsmenus = "120000000210000";
    etat.motpasseenseignant = empreintemotpasse("PROF1");
    etat.motpassegestionnaire = "";
    ASSERT_TRUE(ecriremotpasse(etat));
    const std::string contenu = d.lire("motpasse");
    // Three CRLF-ended lines: the rights, the teacher hash, then the empty manager line.
    EXPECT_EQ(contenu, "120000000210000\r\n" + etat.motpasseenseignant + "\r\n\r\n");
    // Owner only.
    const auto droits = std::filesystem::status(d.chemin() / "motpasse").permissions();
    // Masking with perms::all keeps only the permission bits, so the file must be exactly owner
    // read and write.
    EXPECT_EQ(droits & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    EtatPartage relu;
    relu.fichiermotpasse = etat.fichiermotpasse;
    liremotpasse(relu);
    EXPECT_EQ(relu.erreurfichier, 0);
    EXPECT_EQ(relu.droitsmenus, "120000000210000");
    EXPECT_TRUE(verifiermotpasse(relu.motpasseenseignant, "PROF1"));
    EXPECT_EQ(relu.motpassegestionnaire, "");
    // Read as it is: nothing written again.
    EXPECT_EQ(d.lire("motpasse"), contenu);
}

TEST(MotPasse, AncienFichierBrouilleLuPuisReecritEnEmpreintes)
{
    for (const CleBrouillage cle : {CleBrouillage{}, CleBrouillage{1, 19}}) {
        DossierTemporaire d;
        // Only the non-default key needs a key file; lirecle then returns step 1, shift 19.
        if (cle.pas == 1)
            d.ecrire("motpasse.cle", " 1 \r\n 19 \r\n");
        // The old layout: the rights, then both passwords scrambled with the key.
        d.ecrire("motpasse", "120000000210000\r\n" + brouiller("PROF1", cle) + "\r\n" + brouiller("GESTION:\\", cle)
                                 + "\r\n");
        EtatPartage etat;
        etat.clebrouillage = lirecle(d.texte());
        etat.fichiermotpasse = d.texte() + "motpasse";
        liremotpasse(etat);
        EXPECT_EQ(etat.erreurfichier, 0);
        EXPECT_EQ(etat.droitsmenus, "120000000210000");
        EXPECT_TRUE(verifiermotpasse(etat.motpasseenseignant, "PROF1"));
        EXPECT_TRUE(verifiermotpasse(etat.motpassegestionnaire, "GESTION:\\"));
        EXPECT_TRUE(etat.listetravail.empty());
        // The file now holds the hashes, and reads back the same.
        const std::string contenu = d.lire("motpasse");
        // Both lines now hold hashes that verify, and the scrambled teacher password is gone from
        // the file.
        EXPECT_EQ(contenu, "120000000210000\r\n" + etat.motpasseenseignant + "\r\n" + etat.motpassegestionnaire
                               + "\r\n");
        EXPECT_EQ(contenu.find(brouiller("PROF1", cle)), std::string::npos);
        EtatPartage relu;
        relu.fichiermotpasse = etat.fichiermotpasse;
        liremotpasse(relu);
        EXPECT_TRUE(verifiermotpasse(relu.motpassegestionnaire, "GESTION:\\"));
    }
    // An old file without passwords is left as it is.
    DossierTemporaire d;
    d.ecrire("motpasse", "000000000000000\r\n\r\n\r\n");
    EtatPartage vide;
    vide.fichiermotpasse = d.texte() + "motpasse";
    liremotpasse(vide);
    EXPECT_EQ(vide.erreurfichier, 0);
    EXPECT_EQ(vide.motpasseenseignant, "");
    EXPECT_EQ(vide.motpassegestionnaire, "");
}

TEST(MotPasse, FichierAbsentTronqueOuAbimeLaisseToutOuvert)
{
    DossierTemporaire d;
    // The first case writes nothing, so the file is absent; later ones overwrite it with an empty
    // file, a rights line alone, a damaged hash and two short $ lines.
    for (const char* contenu : {static_cast<const char*>(nullptr), "", "222222222222222\r\n",
                                "222222222222222\r\n$argon2id$abime\r\n\r\n",
                                "222222222222222\r\n$x\r\n$y\r\n"}) {
        if (contenu != nullptr)
            d.ecrire("motpasse", contenu);
        EtatPartage etat;
        // A value set beforehand shows that the failed read clears it.
        etat.motpasseenseignant = "reste";
        etat.fichiermotpasse = d.texte() + "motpasse";
        liremotpasse(etat);
        EXPECT_EQ(etat.erreurfichier, 1) << (contenu ? contenu : "absent");
        // On failure the rights become 15 zeros.
        EXPECT_EQ(etat.droitsmenus, std::string(15, '0'));
        EXPECT_EQ(etat.motpasseenseignant, "");
        EXPECT_EQ(etat.motpassegestionnaire, "");
    }
}
