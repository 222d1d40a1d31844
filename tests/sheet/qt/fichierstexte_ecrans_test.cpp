// The file panel and the text routines driven as a pupil does: save,
// reopen, delete, the question on a changed text, a failed save, imports,
// exports and a text too long for the sheet.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "support/qt/ecran_essai.h"
#include "support/qt/noms_accessibles.h"

using namespace tavlin;
using namespace tavlin::essai;

namespace {

const QString question = QString::fromUtf8("Désires-tu enregistrer le texte que tu viens de modifier?");

void cliquerligne(QListWidget* liste, int rangee)
{
    ASSERT_NE(liste, nullptr);
    QRect r = liste->visualItemRect(liste->item(rangee));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, r.center());
}

} // namespace

using PanneauFichiers = EcranEssai;

TEST_F(PanneauFichiers, SaveReopenAndDeleteThroughThePanel)
{
    feuille->ecrire("Les enfant jouent dans la cour.\r\nLe chat dort.\r\n");
    const TexteEtMarques attendu = construiretexte(feuille->lignes(), feuille->marqueslignes());
    ASSERT_NE(attendu.marques.find("\x55\x98"), std::string::npos);

    // Tool button 2, then "Enregistrer ce texte".
    mdi->ecrans().messages(*mdi, ModeMessages::fichiers, {});
    Messages* m = forme();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->mode(), ModeMessages::fichiers);
    capture("panneau-fichiers");
    relacher(enfant(m, "Image5(1)"));
    auto* nom = enfant<QLineEdit>(m, "Text1");
    ASSERT_NE(nom, nullptr);
    EXPECT_TRUE(nom->isVisible());
    EXPECT_EQ(nom->text(), QStringLiteral("Les enfant jouent dans la cour"));
    capture("panneau-enregistrer");
    EXPECT_EQ(tavlin::essai::controlessansnom(m), "");
    nom->selectAll();
    QTest::keyClicks(nom, QStringLiteral("mon/con.te?"));
    EXPECT_EQ(nom->text(), QStringLiteral("monconte")); // refused characters are swallowed
    QTest::mouseClick(enfant(m, "Command1(0)"), Qt::LeftButton);
    ASSERT_TRUE(formepartie());
    EXPECT_EQ(lire(dossier() / "monconte.txt"), attendu.texte);
    EXPECT_EQ(lire(dossier() / "monconte.ima"), attendu.marques);
    EXPECT_EQ(etat.textemodifie, 0);
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("TAVLIN -- Nom du fichier : monconte"));
    EXPECT_TRUE(vus.empty());

    // A new text: nothing to ask, an empty sheet.
    nouveautexte(*mdi);
    EXPECT_TRUE(vus.empty());
    EXPECT_EQ(feuille->modele.ligne(1), "");
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("TAVLIN"));

    // Fichier "Ouvrir": the text comes back with its underlines, unchecked.
    feuille->verifications = 0;
    mdi->ecrans().messages(*mdi, ModeMessages::actionfichier, {ActionFichier::ouvrir, {}});
    m = forme();
    ASSERT_NE(m, nullptr);
    auto* liste = enfant<QListWidget>(m, "File1");
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("monconte.txt"));
    EXPECT_TRUE(liste->item(0)->isSelected());
    capture("panneau-ouvrir");
    EXPECT_EQ(tavlin::essai::controlessansnom(m), "");
    QTest::keyClick(liste, Qt::Key_Return); // "&Ouvrir" is the default button
    ASSERT_TRUE(formepartie());
    EXPECT_EQ(feuille->verifications, 0);
    const TexteEtMarques relu = construiretexte(feuille->lignes(), feuille->marqueslignes());
    EXPECT_EQ(relu.texte, attendu.texte);
    EXPECT_EQ(relu.marques, attendu.marques);
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("TAVLIN -- Nom du fichier : monconte.txt"));
    EXPECT_EQ(feuille->boites[0]->text(), QStringLiteral("Les enfant jouent dans la cour."));
    EXPECT_TRUE(feuille->isEnabled());

    // Without its marks file the text is checked again in full.
    std::filesystem::remove(dossier() / "monconte.ima");
    etat.nomtexte = "monconte.txt";
    ASSERT_TRUE(ouvrirtexte(*mdi));
    EXPECT_EQ(feuille->verifications, 1);
    EXPECT_EQ(construiretexte(feuille->lignes(), feuille->marqueslignes()).marques, attendu.marques);

    // "Supprimer des textes": choose it, say yes, it is gone with its companions.
    ecrire(dossier() / "monconte.ima", "x");
    ecrire(dossier() / "autre.txt", "Autre.\r\n");
    mdi->ecrans().messages(*mdi, ModeMessages::actionfichier, {ActionFichier::supprimer, {}});
    m = forme();
    ASSERT_NE(m, nullptr);
    auto* liste2 = enfant<QListWidget>(m, "File2");
    ASSERT_EQ(liste2->count(), 2);
    cliquerligne(liste2, 1);
    EXPECT_EQ(liste2->selectedItems().size(), 1);
    capture("panneau-supprimer");
    EXPECT_EQ(tavlin::essai::controlessansnom(m), "");
    reponses = {ReponseMessage::oui};
    QTest::mouseClick(enfant(m, "Command1(0)"), Qt::LeftButton);
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0].texte, QString::fromUtf8("Veux-tu supprimer le(s) texte(s) choisi(s)?"));
    EXPECT_FALSE(std::filesystem::exists(dossier() / "monconte.txt"));
    EXPECT_FALSE(std::filesystem::exists(dossier() / "monconte.ima"));
    EXPECT_TRUE(std::filesystem::exists(dossier() / "autre.txt"));
    EXPECT_EQ(liste2->count(), 1);
    EXPECT_TRUE(Messages::courant(*mdi)->isVisible()); // the panel stays
    // The text on the sheet lost its file: leaving will ask about it.
    EXPECT_EQ(etat.textemodifie, -1);
    QTest::mouseClick(enfant(m, "Command1(1)"), Qt::LeftButton);
    EXPECT_TRUE(formepartie());
    EXPECT_TRUE(feuille->isEnabled());
}

TEST_F(PanneauFichiers, AChangedTextIsAskedAboutBeforeItIsDropped)
{
    // A new text: No drops it.
    feuille->ecrire("Le chat dort.\r\n");
    reponses = {ReponseMessage::non};
    nouveautexte(*mdi);
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0].texte, question);
    EXPECT_EQ(vus[0].icone, IconeMessage::question);
    EXPECT_EQ(vus[0].boutons, BoutonsMessage::ouinon);
    EXPECT_TRUE(tavlin::listetextes(dossier()).empty());
    EXPECT_EQ(feuille->modele.ligne(1), "");

    // Leaving: Yes saves under the name the first line proposes.
    vus.clear();
    feuille->ecrire("Le chat dort?\r\nIl a faim.\r\n");
    reponses = {ReponseMessage::oui};
    mdi->sauversession();
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0].texte, question);
    EXPECT_EQ(lire(dossier() / "Le chat dort.txt"), "Le chat dort?\r\nIl a faim.\r\n\r\n");
    EXPECT_TRUE(std::filesystem::exists(dossier() / "Le chat dort.ima"));
    EXPECT_EQ(etat.textemodifie, 0);

    // Another unnamed text with the same first line never takes its place.
    etat.nomtexte.clear();
    etat.sessionouverte = -1;
    feuille->ecrire("Le chat dort.\r\nAutre histoire.\r\n");
    reponses = {ReponseMessage::oui};
    mdi->sauversession();
    EXPECT_EQ(lire(dossier() / "Le chat dort.txt"), "Le chat dort?\r\nIl a faim.\r\n\r\n");
    EXPECT_EQ(lire(dossier() / "Le chat dort 2.txt"), "Le chat dort.\r\nAutre histoire.\r\n\r\n");

    // Opening another text asks too.
    vus.clear();
    feuille->ecrire("Encore un texte.\r\n");
    mdi->ecrans().messages(*mdi, ModeMessages::actionfichier, {ActionFichier::ouvrir, {}});
    Messages* m = forme();
    ASSERT_NE(m, nullptr);
    reponses = {ReponseMessage::non};
    QTest::mouseClick(enfant(m, "Command1(0)"), Qt::LeftButton);
    ASSERT_TRUE(formepartie());
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0].texte, question);
    EXPECT_EQ(feuille->boites[0]->text(), QStringLiteral("Le chat dort.")); // "Le chat dort 2" comes first
}

TEST_F(PanneauFichiers, AFailedSaveSaysSoAndKeepsThePreviousVersion)
{
    feuille->ecrire("Premier texte.\r\n");
    etat.nomtexte = "conte";
    ASSERT_TRUE(enregistretexte(*mdi));
    const std::string ancien = lire(dossier() / "conte.txt");
    const std::string anciennes = lire(dossier() / "conte.ima");

    // The disk fails as the new text replaces the old one.
    feuille->ecrire("Second texte, plus long.\r\n");
    definirpanneenregistrement([](EtapeEnregistrement e) { return e == EtapeEnregistrement::remplacementtexte; });
    mdi->ecrans().messages(*mdi, ModeMessages::actionfichier, {ActionFichier::enregistrer, {}});
    Messages* m = forme();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(enfant<QLineEdit>(m, "Text1")->text(), QStringLiteral("conte"));
    QTest::mouseClick(enfant(m, "Command1(0)"), Qt::LeftButton);
    ASSERT_TRUE(formepartie());
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0].texte, QStringLiteral("Impossible d'enregistrer le texte."));
    EXPECT_EQ(vus[0].icone, IconeMessage::exclamation);
    EXPECT_EQ(lire(dossier() / "conte.txt"), ancien);
    EXPECT_EQ(lire(dossier() / "conte.ima"), anciennes);
    EXPECT_EQ(etat.textemodifie, -1); // leaving will still ask
    EXPECT_EQ(feuille->boites[0]->text(), QStringLiteral("Second texte, plus long."));

    // "Réessayer" once the disk is back: the text is saved.
    vus.clear();
    bool premier = true;
    definirpanneenregistrement([&](EtapeEnregistrement e) {
        if (e != EtapeEnregistrement::ecrituretexte || !premier)
            return false;
        premier = false;
        return true;
    });
    reponses = {ReponseMessage::reessayer};
    EXPECT_TRUE(enregistretexte(*mdi));
    EXPECT_EQ(vus.size(), 1u);
    EXPECT_EQ(lire(dossier() / "conte.txt"), "Second texte, plus long.\r\n\r\n");

    // The pupil's folder is gone: the same message, the text stays on the sheet.
    vus.clear();
    definirpanneenregistrement(nullptr);
    std::filesystem::remove_all(dossier());
    feuille->ecrire("Texte sans dossier.\r\n");
    reponses = {ReponseMessage::oui};
    sauvetexte(*mdi);
    ASSERT_EQ(vus.size(), 2u);
    EXPECT_EQ(vus[1].texte, QStringLiteral("Impossible d'enregistrer le texte."));
    EXPECT_EQ(etat.textemodifie, -1);
    EXPECT_EQ(feuille->boites[0]->text(), QStringLiteral("Texte sans dossier."));
}

TEST_F(PanneauFichiers, ImportRecognisesTheEncodingAndChecksTheTextWhole)
{
    feuille->ecrire("Premier.\r\nDeux.\r\nTrois.\r\n");
    feuille->verifications = 0;
    etat.textemodifie = 0;
    std::filesystem::create_directories(racine / "dehors");
    ecrire(racine / "dehors" / "histoire.txt", "Un enfant \xF0\x9F\x90\xB1 l\xE2\x80\x99" "a vu.\nFin.");
    QString dossierpropose;
    remplacerchoixouverture([&](QWidget*, const QString& d, const QString&) {
        dossierpropose = d;
        return QString::fromStdString((racine / "dehors" / "histoire.txt").string());
    });
    // The caret in the third paragraph: the import goes in before it.
    feuille->placercurseur(3, 0);
    importer(*mdi);
    remplacerchoixouverture(nullptr);
    EXPECT_FALSE(dossierpropose.isEmpty());
    ASSERT_EQ(vus.size(), 1u); // the stand-in is told once
    EXPECT_TRUE(vus[0].texte.contains(QString::fromUtf8("¤")));
    EXPECT_EQ(feuille->modele.ligne(3), "Un enfant \xA4 l'a vu.\x7f");
    EXPECT_EQ(feuille->modele.ligne(4), "Fin.\x7f");
    EXPECT_EQ(feuille->modele.ligne(5), "\x7f");
    EXPECT_EQ(feuille->modele.ligne(6), "Trois.\x7f");
    EXPECT_EQ(feuille->verifications, 1);
    EXPECT_EQ(feuille->modele.marques(3).substr(3, 2), "\x55\x98");
    EXPECT_EQ(etat.textemodifie, -1);
    EXPECT_EQ(etat.nomtexte, "histoire.txt");
    EXPECT_EQ(etat.dossierimport, avecseparateur(depuischeminfs(racine / "dehors")));

    // A Windows-1252 file, CR line ends.
    vus.clear();
    ecrire(racine / "dehors" / "ancien.txt", "\xC9t\xE9\rC\x92" "est fini.");
    remplacerchoixouverture([&](QWidget*, const QString&, const QString&) {
        return QString::fromStdString((racine / "dehors" / "ancien.txt").string());
    });
    feuille->ecrire("Fin du texte.\r\n");
    feuille->placercurseur(1, 0);
    importer(*mdi);
    EXPECT_TRUE(vus.empty());
    EXPECT_EQ(feuille->modele.ligne(1), "\xC9t\xE9\x7f");
    EXPECT_EQ(feuille->modele.ligne(2), "C'est fini.\x7f");

    // Too long to go in with the text already there: nothing imported, nothing lost.
    std::string longue;
    for (int i = 0; i < 1200; ++i)
        longue += "Ligne " + std::to_string(i) + ".\n";
    ecrire(racine / "dehors" / "long.txt", longue);
    remplacerchoixouverture([&](QWidget*, const QString&, const QString&) {
        return QString::fromStdString((racine / "dehors" / "long.txt").string());
    });
    const std::vector<Texte> avant = feuille->lignes();
    vus.clear();
    importer(*mdi);
    remplacerchoixouverture(nullptr);
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_TRUE(vus[0].texte.contains(QStringLiteral("trop long")));
    EXPECT_EQ(feuille->lignes(), avant);

    // Cancelled: nothing happens.
    remplacerchoixouverture([](QWidget*, const QString&, const QString&) { return QString(); });
    importer(*mdi);
    remplacerchoixouverture(nullptr);
    EXPECT_EQ(feuille->lignes(), avant);
}

TEST_F(PanneauFichiers, ExportWritesTheTextAloneUnderATxtName)
{
    feuille->ecrire("Les enfant jouent.\r\n");
    etat.nomtexte = "conte";
    std::filesystem::create_directories(racine / "cle.usb");
    QString nompropose;
    remplacerchoixenregistrement([&](QWidget*, const QString&, const QString& nom) {
        nompropose = nom;
        return QString::fromStdString((racine / "cle.usb" / "sortie.doc").string());
    });
    exporter(*mdi);
    remplacerchoixenregistrement(nullptr);
    EXPECT_EQ(nompropose, QStringLiteral("conte"));
    // The folder's own dot is kept; the file's extension becomes ".txt".
    EXPECT_EQ(lire(racine / "cle.usb" / "sortie.txt"), "Les enfant jouent.\r\n\r\n");
    EXPECT_FALSE(std::filesystem::exists(racine / "cle.usb" / "sortie.ima"));
    EXPECT_EQ(etat.dossierexport, avecseparateur(depuischeminfs(racine / "cle.usb")));
}

TEST_F(PanneauFichiers, ATextLongerThanTheSheetSaysWhatIsLeftOutAndKeepsItsFile)
{
    std::string texte;
    for (int i = 1; i <= 1100; ++i)
        texte += "Paragraphe " + std::to_string(i) + ".\r\n";
    ecrire(dossier() / "long.txt", texte);
    etat.nomtexte = "long.txt";
    ASSERT_TRUE(ouvrirtexte(*mdi)) << (vus.empty() ? std::string() : vus[0].texte.toStdString()) << etat.dossierutilisateur;
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_TRUE(vus[0].texte.contains(QString::fromUtf8("« Paragraphe 1001. »"))) << vus[0].texte.toStdString();
    EXPECT_EQ(etat.nomtexte, "long (d\xE9" "but).txt");
    EXPECT_EQ(mdi->windowTitle(), QString::fromUtf8("TAVLIN -- Nom du fichier : long (début).txt"));
    // Saving it writes another file; the whole text stays.
    ASSERT_TRUE(enregistretexte(*mdi));
    EXPECT_EQ(lire(dossier() / "long.txt"), texte);
    EXPECT_TRUE(std::filesystem::exists(dossier() / "long (d\xC3\xA9" "but).txt"));

    // Nobody identified: no folder to save in, the text is never written elsewhere.
    vus.clear();
    etat.dossierutilisateur.clear();
    etat.nomtexte = "ailleurs";
    EXPECT_FALSE(enregistretexte(*mdi));
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0].texte, QStringLiteral("Impossible d'enregistrer le texte."));
    EXPECT_FALSE(std::filesystem::exists("ailleurs.txt"));
    etat.dossierutilisateur = avecseparateur(depuischeminfs(dossier()));

    // An unreadable text: said, and the sheet keeps its text and name.
    vus.clear();
    feuille->ecrire("Mon texte.\r\n");
    etat.nomtexte = "absent.txt";
    EXPECT_FALSE(ouvrirtexte(*mdi));
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0].texte, QStringLiteral("Impossible de lire ce texte."));
    EXPECT_EQ(feuille->boites[0]->text(), QStringLiteral("Mon texte."));
}

TEST_F(PanneauFichiers, TheBeginningOfATooLongTextIsNeverSavedOverItWhateverItsName)
{
    std::string texte;
    for (int i = 1; i <= 1100; ++i)
        texte += "Paragraphe " + std::to_string(i) + ".\r\n";
    // 50 characters: the save panel's field holds the name itself; 79 and 80:
    // names an import can give, too long for " (début)" to be added whole.
    for (size_t longueur : {size_t(10), size_t(50), size_t(79), size_t(80)}) {
        const std::string nom = "Histoire " + std::string(longueur - 9, 'x');
        SCOPED_TRACE(longueur);
        ecrire(dossier() / (nom + ".txt"), texte);

        // Through the panel, with the name its field proposes, then with the
        // text's own name typed in.
        for (bool tape : {false, true}) {
            etat.nomtexte = nom + ".txt";
            vus.clear();
            ASSERT_TRUE(ouvrirtexte(*mdi));
            ASSERT_EQ(vus.size(), 1u); // what is left out is said
            etat.textemodifie = -1;
            mdi->ecrans().messages(*mdi, ModeMessages::fichiers, {});
            Messages* m = forme();
            ASSERT_NE(m, nullptr);
            relacher(enfant(m, "Image5(1)"));
            auto* champ = enfant<QLineEdit>(m, "Text1");
            ASSERT_NE(champ, nullptr);
            if (tape) {
                champ->selectAll();
                QTest::keyClicks(champ, QString::fromStdString(nom.substr(0, 50)));
            }
            QTest::mouseClick(enfant(m, "Command1(0)"), Qt::LeftButton);
            ASSERT_TRUE(formepartie());
            EXPECT_EQ(lire(dossier() / (nom + ".txt")), texte);
        }
        // Through the save itself, the name set back to the original's.
        etat.nomtexte = nom + ".txt";
        ASSERT_TRUE(enregistretexte(*mdi));
        EXPECT_EQ(lire(dossier() / (nom + ".txt")), texte);
        EXPECT_NE(nomenregistrement(etat.nomtexte), nomenregistrement(nom));
        EXPECT_TRUE(std::filesystem::exists(dossier() / versutf8(etat.nomtexte + ".txt")));

        // A whole text opened afterwards is saved over its file as usual.
        ecrire(dossier() / "court.txt", "Court.\r\n");
        etat.nomtexte = "court.txt";
        vus.clear();
        ASSERT_TRUE(ouvrirtexte(*mdi));
        EXPECT_TRUE(vus.empty());
        ASSERT_TRUE(enregistretexte(*mdi));
        EXPECT_EQ(etat.nomtexte, "court");
    }
}

TEST_F(PanneauFichiers, AnExportFolderNamedOutsideWindows1252IsKeptAsTheSystemNamesIt)
{
    feuille->ecrire("Les enfant jouent.\r\n");
    etat.nomtexte = "conte";
    const std::filesystem::path japon = racine / std::filesystem::path(u8"\u65E5\u672C");
    std::filesystem::create_directories(japon);
    etat.dossierexport = avecseparateur(depuischeminfs(racine));
    const Texte avant = etat.dossierexport;
    std::vector<QString> dossiersproposes;
    remplacerchoixenregistrement([&](QWidget*, const QString& dossier, const QString&) {
        dossiersproposes.push_back(dossier);
        return QString::fromStdString((japon / "sortie.txt").string());
    });
    exporter(*mdi);
    exporter(*mdi);
    remplacerchoixenregistrement(nullptr);
    EXPECT_EQ(lire(japon / "sortie.txt"), "Les enfant jouent.\r\n\r\n");
    EXPECT_FALSE(std::filesystem::exists(racine / "??"));
    // The second dialog opens in the folder itself, not in "??".
    ASSERT_EQ(dossiersproposes.size(), 2u);
    EXPECT_EQ(dossiersproposes[1], QString::fromStdString(japon.string()));
    // The folder the option file keeps is that folder, never a "?" that would
    // lead elsewhere.
    EXPECT_NE(etat.dossierexport, avant);
    EXPECT_EQ(cheminfs(etat.dossierexport).string(), japon.string() + "/");
}
