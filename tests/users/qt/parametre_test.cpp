// The management settings screen driven with real keys and clicks, and the
// first run from the start-up form's "&Continuer" to a written "defaut".
#include "users/qt/parametre.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "shell/qt/depart.h"
#include "shell/qt/interception.h"
#include "shell/qt/mdi1.h"
#include "shell/reglages.h"
#include "support/dossier_temporaire.h"
#include "users/qt/installation_users.h"
#include "support/qt/noms_accessibles.h"

using namespace tavlin;
using tavlin::essais::DossierTemporaire;
using tavlin::essais::Interception;
namespace fs = std::filesystem;

namespace {

class EcranParametre : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(d.chemin() / "programme");
        fs::create_directories(d.chemin() / "eleves");
        etat.dossierlogiciel = d.texte() + "programme/";
        mdi = std::make_unique<MDI1>(etat);
        installerusers(*mdi);
        mdi->resize(1024, 768);
        mdi->show();
        // Keystrokes and focus checks in the tests need an active window, so SetUp stops here if
        // the window is not active within QTest's default wait.
        QApplication::setActiveWindow(mdi.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(mdi.get()));
    }
    void TearDown() override
    {
        // The window is flagged with marquerfermeture before it is destroyed. The DeferredDelete
        // pass then runs any deleteLater requests posted during the teardown, so no widget
        // outlives the fixture's state.
        mdi->marquerfermeture();
        mdi.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the screen as the program does and waits for its filling.
    void ouvrir()
    {
        // The level field is polled for up to 2000 ms because it may be filled after this call
        // returns. Every test reads the fields only after that.
        mdi->ecrans().parametre(*mdi);
        ASSERT_NE(ecran(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !niveau()->text().isEmpty(); }, 2000));
    }
    // The screen is looked up by its name. It becomes null once the screen closes, which the tests
    // use to see that a save ended it.
    QWidget* ecran() const { return mdi->ecran(QStringLiteral("parametre")); }
    template <typename T>
    T* controle(const QString& nom) const
    {
        // The null check lets the helpers return nullptr after the screen has closed, instead of
        // calling findChild on a dead pointer.
        return ecran() ? ecran()->findChild<T*>(nom) : nullptr;
    }
    // Texte1(0) is the grammatical level field and Texte1(1) is the student folder field, as the
    // first test's checks of "18" and of the folder path show.
    QLineEdit* niveau() const { return controle<QLineEdit>(QStringLiteral("Texte1(0)")); }
    QLineEdit* dossier() const { return controle<QLineEdit>(QStringLiteral("Texte1(1)")); }
    // The option indices are the ones the tests rely on: 8 is registration open, 9 is closed, 2 is
    // help on the right button, and 11 and 0 are the import and export defaults. 12 is no export.
    QRadioButton* option(int i) const { return controle<QRadioButton>(QStringLiteral("Option1(%1)").arg(i)); }
    void cliquer(const char* nom)
    {
        auto* b = controle<QPushButton>(QString::fromUtf8(nom));
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        // Processing events after the click lets the work queued by the button run before the test
        // checks files, messages or focus.
        QCoreApplication::processEvents();
    }
    // A click on the round mark of an option.
    static void cocher(QRadioButton* option)
    {
        // The point 6 pixels from the left at half height aims at the indicator rather than the
        // label, as a user would click it.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    void remplacertexte(QLineEdit* champ, const QString& texte)
    {
        // Selecting all, deleting, and then typing key by key makes the input filter see each
        // character. For example, "a2b5" ends up as "25".
        champ->setFocus();
        champ->selectAll();
        QTest::keyClick(champ, Qt::Key_Delete);
        QTest::keyClicks(champ, texte);
    }
    // Feuille1 is the screen that appears after a successful save, so its presence means the
    // screen handed over to identification.
    bool identification() const { return mdi->ecran(QStringLiteral("Feuille1")) != nullptr; }

    // Members are destroyed in reverse order, so mdi, which is built on etat, goes before etat and
    // the temporary folder. The interception is constructed first and records messages for the
    // whole test.
    Interception interception;
    DossierTemporaire d;
    EtatPartage etat;
    std::unique_ptr<MDI1> mdi;
};

} // namespace

TEST_F(EcranParametre, PremierDemarrageEnregistreEtOuvreLIdentification)
{
    // With menudemande at -99, the screen shows a different label than in the other tests,
    // disables the management and help menus and the first quit item, and leaves only the quit
    // menu title usable.
    etat.menudemande = -99;
    etat.dossiereleves = etat.dossierlogiciel + "eleves/";
    ouvrir();
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("TAVLIN -- Modifier les paramètres de gestion"));
    EXPECT_EQ(controle<QLabel>(QStringLiteral("Etiquette2"))->text(),
              QStringLiteral("Les options ci-dessous conviennent à la plupart des utilisateurs du logiciel."));
    EXPECT_FALSE(mdi->titre(Menu::gestionnaire)->isEnabled());
    EXPECT_FALSE(mdi->titre(Menu::aide)->isEnabled());
    EXPECT_FALSE(mdi->article(Tableau::quitter, 0)->isEnabled());
    EXPECT_TRUE(mdi->titre(Menu::quitte)->isEnabled());
    EXPECT_EQ(dossier()->text(), QString::fromStdString(etat.dossierlogiciel + "eleves/"));
    EXPECT_EQ(niveau()->text(), QStringLiteral("18"));
    EXPECT_TRUE(niveau()->hasFocus());
    EXPECT_EQ(tavlin::essai::controlessansnom(ecran()), "");
    // The defaults: registration open, help on the right button, import and
    // export allowed.
    for (int i : {8, 2, 11, 0})
        EXPECT_TRUE(option(i)->isChecked()) << i;

    // The level is changed from 18 to 12. Enter then moves focus to the checked option of each
    // following frame: first to 8, then to 2.
    remplacertexte(niveau(), QStringLiteral("12"));
    // Enter walks to the set option of the next frames.
    QTest::keyClick(niveau(), Qt::Key_Return);
    EXPECT_TRUE(option(8)->hasFocus());
    QTest::keyClick(option(8), Qt::Key_Return);
    EXPECT_TRUE(option(2)->hasFocus());
    cocher(option(9)); // registration closed
    cocher(option(12)); // no export
    cliquer("Commande1(0)");

    EXPECT_TRUE(interception.messages.empty());
    // Saving creates the eleves folder under the program folder and writes defaut, with defaut1 as
    // an identical copy.
    EXPECT_TRUE(fs::is_directory(d.chemin() / "programme/eleves"));
    const std::string defaut = essais::lire(d.chemin() / "programme/defaut");
    EXPECT_EQ(defaut, essais::lire(d.chemin() / "programme/defaut1"));
    EtatPartage relu;
    // Reading the written text back checks each value. The level is 12, and registration closed is
    // stored as -1. Export is stored as 0 after option 12 was picked, and import keeps -1.
    liredefautcontenu(relu, defaut);
    EXPECT_EQ(relu.erreurfichier, 0);
    EXPECT_EQ(relu.dossiereleves, etat.dossierlogiciel + "eleves/");
    EXPECT_EQ(relu.niveaudefaut, 12);
    EXPECT_EQ(relu.inscriptionfermee, -1);
    EXPECT_EQ(relu.exportpermis, 0);
    EXPECT_EQ(relu.importpermis, -1);
    // After a successful save the screen closes by itself and the identification screen opens.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ecran() == nullptr; }, 2000));
    EXPECT_TRUE(identification());
}

TEST_F(EcranParametre, NiveauInvalideRefuse)
{
    etat.dossiereleves = d.texte() + "eleves/";
    ouvrir();
    EXPECT_EQ(controle<QLabel>(QStringLiteral("Etiquette2"))->text(),
              QStringLiteral("Dans le guide, la section «modifier les paramètres» précise chacun des choix."));
    const QString attendu = QStringLiteral("Le niveau grammatical doit se situer entre 1 et 18.");
    // Letters never reach the field.
    remplacertexte(niveau(), QStringLiteral("a2b5"));
    // Letters are filtered out as they are typed, so the field holds 25, which is outside the
    // range 1 to 18.
    EXPECT_EQ(niveau()->text(), QStringLiteral("25"));
    QTest::keyClick(niveau(), Qt::Key_Return);
    // Enter on an out-of-range level gives exactly one exclamation message and leaves focus in the
    // field.
    ASSERT_EQ(interception.messages.size(), 1u);
    EXPECT_EQ(interception.messages[0].texte, attendu);
    EXPECT_EQ(interception.messages[0].icone, IconeMessage::exclamation);
    EXPECT_TRUE(niveau()->hasFocus());
    // Leaving the field with Tab checks it too.
    QTest::keyClick(niveau(), Qt::Key_Tab);
    // The check on leaving the field may arrive later than the key press, so the test waits for
    // the second message.
    EXPECT_TRUE(QTest::qWaitFor([&] { return interception.messages.size() == 2; }, 1000));
    EXPECT_TRUE(niveau()->hasFocus());
    // Nothing is saved with a wrong level.
    cliquer("Commande1(0)");
    // The save click raises at least one more check. Only the last message's text is pinned, and
    // no defaut file may appear.
    EXPECT_GE(interception.messages.size(), 3u);
    EXPECT_EQ(interception.messages.back().texte, attendu);
    EXPECT_FALSE(fs::exists(d.chemin() / "programme/defaut"));
    EXPECT_NE(ecran(), nullptr);
}

TEST_F(EcranParametre, DossierChangeEtQuestion)
{
    etat.dossiereleves = d.texte() + "eleves/";
    etat.niveaudefaut = 9;
    ouvrir();
    const QString ancien = dossier()->text();
    remplacertexte(dossier(), QString::fromStdString(d.texte() + "nouveau"));
    remplacertexte(niveau(), QStringLiteral("4"));
    // "Non": the other settings are saved, the folder stays.
    interception.reponse = ReponseMessage::non;
    cliquer("Commande1(0)");
    ASSERT_EQ(interception.messages.size(), 1u);
    EXPECT_EQ(interception.messages[0].icone, IconeMessage::question);
    EXPECT_EQ(interception.messages[0].boutons, BoutonsMessage::ouinonparnon);
    EXPECT_TRUE(interception.messages[0].texte.startsWith(QStringLiteral("Le nom du dossier où les fichiers des élèves")));
    EXPECT_EQ(etat.dossiereleves, d.texte() + "eleves/");
    EXPECT_EQ(etat.niveaudefaut, 4);
    EXPECT_FALSE(fs::exists(d.chemin() / "nouveau"));
    EXPECT_TRUE(fs::exists(d.chemin() / "programme/defaut"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ecran() == nullptr; }, 2000));

    // A folder with an empty name in it: refused, nothing saved.
    fs::remove(d.chemin() / "programme/defaut");
    // Reopening shows the folder still in force, not the refused one.
    ouvrir();
    EXPECT_EQ(dossier()->text(), ancien);
    remplacertexte(dossier(), QString::fromStdString(d.texte() + "a//b"));
    interception.reponse = ReponseMessage::oui;
    cliquer("Commande1(0)");
    // The first message is the earlier question, the second is the new question, answered "oui",
    // and the third is the error for "a//b". Focus returns to the folder field.
    ASSERT_EQ(interception.messages.size(), 3u);
    EXPECT_EQ(interception.messages[2].texte, QStringLiteral("Impossible de créer le dossier indiqué."));
    EXPECT_TRUE(dossier()->hasFocus());
    EXPECT_FALSE(fs::exists(d.chemin() / "programme/defaut"));

    // "Annuler les modifications" puts back the settings in force.
    cliquer("Commande1(1)");
    EXPECT_EQ(dossier()->text(), ancien);
    EXPECT_EQ(niveau()->text(), QStringLiteral("4"));

    // "Oui": the new folder is made and kept.
    remplacertexte(dossier(), QString::fromStdString(d.texte() + "nouveau"));
    cliquer("Commande1(0)");
    // The folder is stored with a slash appended, so "nouveau" becomes "nouveau/".
    EXPECT_EQ(etat.dossiereleves, d.texte() + "nouveau/");
    EXPECT_TRUE(fs::is_directory(d.chemin() / "nouveau"));
}

TEST_F(EcranParametre, LesLettresSouligneesDesBoutonsAgissentSurLEcran)
{
    // Alt+A and Alt+E name the screen's two buttons and also the menus
    // "&Affichage", "&Aide" and "&Edition": on this screen the buttons win.
    etat.dossiereleves = d.texte() + "eleves/";
    etat.niveaudefaut = 9;
    ouvrir();
    remplacertexte(niveau(), QStringLiteral("4"));
    // Alt+A resets the level to the saved 9 without writing a file, even with the focus in the
    // field.
    QTest::keyClick(niveau(), Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return niveau()->text() == QStringLiteral("9"); }, 2000));
    EXPECT_FALSE(fs::exists(d.chemin() / "programme/defaut"));

    remplacertexte(niveau(), QStringLiteral("4"));
    // Alt+E saves. The file appears, the level 4 reaches etat, and no message is shown.
    QTest::keyClick(niveau(), Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(d.chemin() / "programme/defaut"); }, 2000));
    EXPECT_EQ(etat.niveaudefaut, 4);
    EXPECT_TRUE(interception.messages.empty());
}

TEST(PremierDemarrage, DeContinuerALIdentification)
{
    Interception interception;
    DossierTemporaire d;
    // A program folder of the shipped data, without settings: a first run.
    for (const char* nom : {"mots.dic", "donnee.dic", "dic.dic", "niveaux.ecr", "messages.ecr", "r\xc3\xa8gles.txt"})
        fs::copy_file(fs::path(TAVLIN_DONNEES_SOURCE) / nom, d.chemin() / nom);
    EtatPartage etat;
    etat.dossierlogiciel = d.texte();
    MDI1 mdi(etat);
    installerusers(mdi);
    // QPointer becomes null once the form is deleted, which is how the test sees that "Continuer"
    // has closed it.
    QPointer<Depart> depart = new Depart(etat, mdi);
    depart->definirattente(10);
    ASSERT_TRUE(depart->demarrer());
    auto* continuer = depart->findChild<QPushButton*>(QStringLiteral("Commande1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return continuer->isVisible(); }, 5000));
    // Before "Continuer" is clicked, the start-up has already proposed the program folder plus
    // "eleves/" as the student folder.
    EXPECT_EQ(etat.dossiereleves, d.texte() + "eleves/");
    QTest::mouseClick(continuer, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return depart.isNull(); }, 5000));
    QWidget* parametre = mdi.ecran(QStringLiteral("parametre"));
    ASSERT_NE(parametre, nullptr);
    EXPECT_EQ(mdi.windowTitle(), QStringLiteral("TAVLIN -- Modifier les paramètres de gestion"));
    auto* champ = parametre->findChild<QLineEdit*>(QStringLiteral("Texte1(1)"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !champ->text().isEmpty(); }, 2000));
    EXPECT_EQ(champ->text(), QString::fromStdString(d.texte() + "eleves/"));
    // The save click is not followed by processEvents, yet the folder and both settings files are
    // checked at once after it.
    QTest::mouseClick(parametre->findChild<QPushButton*>(QStringLiteral("Commande1(0)")), Qt::LeftButton);
    EXPECT_TRUE(fs::is_directory(d.chemin() / "eleves"));
    EXPECT_TRUE(fs::exists(d.chemin() / "defaut"));
    EXPECT_TRUE(fs::exists(d.chemin() / "defaut1"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return mdi.ecran(QStringLiteral("parametre")) == nullptr; }, 2000));
    EXPECT_NE(mdi.ecran(QStringLiteral("Feuille1")), nullptr);
    // The main window drops the settings screen's title once identification takes over.
    EXPECT_EQ(mdi.windowTitle(), QStringLiteral("TAVLIN")); // not the settings screen's title
    EXPECT_TRUE(interception.messages.empty());

    // The next start is not a first run.
    EtatPartage suivant;
    suivant.dossierlogiciel = d.texte();
    // chargerreglages returns false for this second start, which the test takes as no longer a
    // first run. It also reads back the student folder written above.
    EXPECT_FALSE(chargerreglages(suivant));
    EXPECT_EQ(suivant.dossiereleves, d.texte() + "eleves/");
}
