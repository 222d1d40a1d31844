// The identification screen driven as a pupil drives it: real key presses
// and mouse clicks on the offscreen platform.
#include "sheet/qt/installation_sheet.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"
#include "shell/qt/quitter.h"
#include "support/dossier_temporaire.h"
#include "users/dossiers.h"
#include "users/identification.h"
#include "users/qt/feuille1.h"
#include "users/qt/installation_users.h"
#include "support/qt/noms_accessibles.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tavlin;
using tavlin::essais::DossierTemporaire;
namespace fs = std::filesystem;

namespace {

// Types a text key by key, accented letters included, as a keyboard does.
void taper(QWidget* cible, const QString& texte)
{
    for (QChar c : texte) {
        if (c.unicode() < 128) {
            QTest::keyClick(cible, c.toLatin1());
            continue;
        }
        const auto touche = c.unicode() < 256 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, cible, touche, QString(c), Qt::NoModifier);
    }
}

struct MessageVu {
    QString texte;
    IconeMessage icone;
    BoutonsMessage boutons;
};

class EcranIdentification : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The writing template is placed in the program folder, and the pupils' folder starts
        // empty. InconnuQuiSInscritAuNiveauSept then expects a propre.ind in the new pupil's
        // folder, and InscriptionFermee expects eleves to stay empty.
        essais::ecrire(racine.chemin() / "programme/propre.ecr", "Paul Pierre \r\nJulie \r\n");
        fs::create_directories(racine.chemin() / "eleves");
        // Both folders are kept as strings ending in a slash. Expected paths such as dossiereleves
        // + "tavlin#05/" or "tavlin#100/commun/" are built by appending to these same strings.
        etat.dossierlogiciel = racine.texte() + "programme/";
        etat.dossiereleves = racine.texte() + "eleves/";
        // This is only the starting default level. DossierCommunAuNiveauParDefaut sets 13 before
        // its click and expects the common folder to get 13.
        etat.niveaudefaut = 18;
        // Every message box goes through this recorder, and no real dialog is shown. It answers
        // Cancel to Retry/Cancel, so a disk that cannot be written stops after one message. It
        // answers OK to anything else. The previous function is kept so TearDown can put it back.
        ancienmessage = remplacermessage([this](QWidget*, const QString&, const QString& texte, IconeMessage icone,
                                                 BoutonsMessage boutons) {
            messages.push_back({texte, icone, boutons});
            return boutons == BoutonsMessage::reessayerannuler ? ReponseMessage::annuler : ReponseMessage::ok;
        });
        // Ending the program only sets fin. This lets SortieEtRedemarrage click the exit picture
        // and go on using the same window.
        anciennefin = remplacerfin([this](int) { fin = true; });
        // The window is built after both hooks are in place, so anything it shows at start is
        // recorded. The tests read etat after each action, which shows the window works on this
        // same state.
        mdi = std::make_unique<MDI1>(etat);
        // The real identification screen and writing sheet; the shared
        // dialog only notes the modes it is asked for.
        installerusers(*mdi);
        // The writing sheet must be installed for a sign-in to open "feuille4", which
        // feuilleecritureouverte looks for.
        installersheet(*mdi);
        // Only the requested modes are recorded. InconnuQuiSInscritAuNiveauSept checks that
        // exactly one mode, niveaux, was asked for.
        mdi->ecrans().messages = [this](MDI1&, ModeMessages mode, const ParametresMessages&) {
            modesmessages.push_back(mode);
        };
        mdi->resize(1024, 768);
        mdi->show();
        // Key clicks and focusWidget checks only work once the window is active, so the fixture
        // stops here if activation fails.
        QApplication::setActiveWindow(mdi.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(mdi.get()));
        // Events are processed after opening the screen so that its layout and its first focus are
        // settled before any test looks at them.
        mdi->ecrans().identification(*mdi);
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        // The window is destroyed first, and its deleteLater work is flushed while the recorder
        // that captures this is still installed. Only then are the previous hooks restored.
        mdi.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        remplacermessage(ancienmessage);
        remplacerfin(anciennefin);
    }

    // Returns the first visible Feuille1 among the MDI sub-windows. After a sign-in that screen is
    // hidden or deleted, so this returns null. controle then returns null too, and a test that
    // dereferences it fails.
    Feuille1* feuille() const
    {
        for (QMdiSubWindow* sous : mdi->zone()->subWindowList())
            if (auto* f = qobject_cast<Feuille1*>(sous->widget()); f && f->isVisible())
                return f;
        return nullptr;
    }
    // Finds a child by object name inside the identification screen currently shown. Names such as
    // "Image5(12)" are used exactly as the screen sets them.
    template <typename T>
    T* controle(const QString& nom) const
    {
        Feuille1* f = feuille();
        return f ? f->findChild<T*>(nom) : nullptr;
    }
    // Index 0 is the group, 1 the first name and 2 the last name, in the order remplirfiche types
    // them.
    QLineEdit* champ(int i) const { return controle<QLineEdit>(QStringLiteral("élève(%1)").arg(i)); }
    QLabel* avis() const { return controle<QLabel>("Etiquette4"); }

    void cliquerimage(int index)
    {
        // An ASSERT here only leaves this helper. The calling test goes on after a failure, so
        // later checks may fail too.
        auto* image = controle<ImageActivite>(QStringLiteral("Image5(%1)").arg(index));
        ASSERT_NE(image, nullptr);
        QTest::mouseClick(image, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // The personal folder, then the card typed key by key with Enter after
    // each field.
    void remplirfiche(const QString& groupe, const QString& prenom, const QString& nom)
    {
        // The card is opened only when it is not already showing. NonPuisAnnuler fills it a second
        // time after "N", when the card is still up.
        if (champ(0) == nullptr || !champ(0)->isVisible())
            cliquerimage(0);
        // All three fields must exist before anything is typed. Each one is cleared so that
        // earlier text cannot add to the new one.
        for (int i = 0; i < 3; ++i) {
            ASSERT_NE(champ(i), nullptr);
            champ(i)->setFocus();
            champ(i)->clear();
        }
        // Typing starts on the group field. Each round first checks that Enter moved the focus to
        // the next field, so a field that refuses its text, such as a one-letter first name, stops
        // the helper there.
        champ(0)->setFocus();
        const QString textes[3] = {groupe, prenom, nom};
        for (int i = 0; i < 3; ++i) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_EQ(focus, champ(i)) << i;
            taper(focus, textes[i]);
            QTest::keyClick(focus, Qt::Key_Return);
        }
        // The focus is on OK now: Enter accepts the card.
        ASSERT_EQ(QApplication::focusWidget(), controle<QPushButton>("Commande1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // A sign-in counts as done only if both hold: the writing sheet exists and the current screen
    // number is 4.
    bool feuilleecritureouverte() const
    {
        return mdi->ecran(QStringLiteral("feuille4")) != nullptr && etat.ecrancourant == 4;
    }

    DossierTemporaire racine;
    EtatPartage etat;
    std::unique_ptr<MDI1> mdi;
    std::vector<MessageVu> messages;
    std::vector<ModeMessages> modesmessages;
    FonctionMessage ancienmessage;
    FonctionFin anciennefin;
    bool fin = false;
};

} // namespace

// At the start only pictures 0, 1 and 12 are checked, and the card is hidden. Clicking picture 0
// hides 0 and 1, keeps 12, shows the card and puts the focus in the group field.
TEST_F(EcranIdentification, TroisImagesAuDepartPuisLaFiche)
{
    ASSERT_NE(feuille(), nullptr);
    EXPECT_EQ(etat.ecrancourant, 1);
    EXPECT_TRUE(controle<QWidget>("Image5(0)")->isVisible());
    EXPECT_TRUE(controle<QWidget>("Image5(1)")->isVisible());
    EXPECT_TRUE(controle<QWidget>("Image5(12)")->isVisible());
    EXPECT_FALSE(champ(0)->isVisible());
    // The identification screen leaves the text menus off and management on.
    EXPECT_FALSE(mdi->article(Tableau::quitter, 0)->isEnabled());
    EXPECT_TRUE(mdi->titre(Menu::gestionnaire)->isEnabled());

    // Hover text, and the picture inverted while the button is held.
    auto* image = controle<ImageActivite>("Image5(0)");
    // Hovering alone must fill Label2. No click is needed for the hint text.
    QTest::mouseMove(image);
    QCoreApplication::processEvents();
    auto* label2 = controle<QLabel>("Label2");
    EXPECT_TRUE(label2->isVisible());
    EXPECT_TRUE(label2->text().contains(QStringLiteral("tu devras t'identifier.")));
    // inversee is true only between press and release. The release completes the click that opens
    // the card.
    QTest::mousePress(image, Qt::LeftButton);
    EXPECT_TRUE(image->inversee());
    QTest::mouseRelease(image, Qt::LeftButton);
    EXPECT_FALSE(image->inversee());
    QCoreApplication::processEvents();

    EXPECT_FALSE(controle<QWidget>("Image5(0)")->isVisible());
    EXPECT_FALSE(controle<QWidget>("Image5(1)")->isVisible());
    EXPECT_TRUE(controle<QWidget>("Image5(12)")->isVisible());
    EXPECT_TRUE(champ(0)->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), champ(0));
    EXPECT_EQ(tavlin::essai::controlessansnom(feuille()), "");
}

TEST_F(EcranIdentification, FiltreDeFrappeEtCollage)
{
    cliquerimage(0);
    // The group field keeps digits and holds two of them at most. In "a5-7,9", 'a', '-' and ','
    // are dropped, 5 and 7 are kept, and the 9 is refused as a third digit.
    taper(champ(0), QStringLiteral("a5-7,9"));
    EXPECT_EQ(champ(0)->text(), QStringLiteral("57")); // digits only, two at most
    QTest::keyClick(champ(0), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), champ(1));
    // The first name is upper-cased. Spaces, hyphens and apostrophes stay, while , . " ; : and /
    // are dropped, so " é,.l\"o;d:i/e" becomes " ÉLODIE"… shown as "ÉLODIE" by the check. In the
    // next typing, "-ç'à " is added as "-Ç'À " and the ë after the space does not appear.
    taper(champ(1), QStringLiteral(" é,.l\"o;d:i/e"));
    EXPECT_EQ(champ(1)->text(), QStringLiteral("ÉLODIE"));
    taper(champ(1), QStringLiteral("-ç'à ë"));
    EXPECT_EQ(champ(1)->text(), QStringLiteral("ÉLODIE-Ç'À "));

    // A paste goes through the same filter: no dot, slash or comma gets in.
    champ(2)->setFocus();
    // From this clipboard text, dots, slashes, the comma, the tab and the check mark are all
    // dropped. The typographic apostrophe becomes a plain one, and the rest is upper-cased, giving
    // "ETCPASSWD D'ARTAGNAN ".
    QApplication::clipboard()->setText(QStringLiteral("../../etc/pa,ss\twd d’Artagnan ✓"));
    QTest::keyClick(champ(2), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(champ(2)->text(), QStringLiteral("ETCPASSWD D'ARTAGNAN "));
    // Even set whole, a text gets through the filter only.
    champ(2)->clear();
    champ(2)->insert(QStringLiteral("/../x"));
    EXPECT_EQ(champ(2)->text(), QStringLiteral("X"));
    // 100 pasted letters leave 24 capitals, so the last-name field holds at most 24 characters.
    QApplication::clipboard()->setText(QString(100, QLatin1Char('z')));
    champ(2)->clear();
    QTest::keyClick(champ(2), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(champ(2)->text(), QString(24, QLatin1Char('Z')));
}

TEST_F(EcranIdentification, IndicesEtDeplacements)
{
    cliquerimage(0);
    // Enter on an empty group: the hint, and the focus stays.
    QTest::keyClick(champ(0), Qt::Key_Return);
    EXPECT_TRUE(avis()->isVisible());
    EXPECT_EQ(avis()->text(), QStringLiteral("\nÉcris le numéro de ton groupe.\n"));
    EXPECT_EQ(QApplication::focusWidget(), champ(0));
    // Any key hides it.
    taper(champ(0), QStringLiteral("5"));
    EXPECT_FALSE(avis()->isVisible());
    // Down moves to the next field without checking the group, the same way Up moves back.
    QTest::keyClick(champ(0), Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), champ(1));
    // A first name of one letter.
    taper(champ(1), QStringLiteral("a"));
    QTest::keyClick(champ(1), Qt::Key_Return);
    EXPECT_TRUE(avis()->isVisible());
    EXPECT_EQ(avis()->text(), QStringLiteral("\nÉcris ton prénom.\n"));
    EXPECT_EQ(QApplication::focusWidget(), champ(1));
    // Up goes back; OK is off outside the last-name field.
    QTest::keyClick(champ(1), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), champ(0));
    // OK is enabled only while the focus is in the last-name field.
    EXPECT_FALSE(controle<QPushButton>("Commande1")->isEnabled());
    champ(2)->setFocus();
    EXPECT_TRUE(controle<QPushButton>("Commande1")->isEnabled());
    // OK with the first name still too short: its hint, its field.
    taper(champ(2), QStringLiteral("roy"));
    // OK checks the fields in order. The first one that fails gets its hint and the focus, here
    // the one-letter first name, even though the last name is valid.
    QTest::mouseClick(controle<QPushButton>("Commande1"), Qt::LeftButton);
    EXPECT_EQ(avis()->text(), QStringLiteral("\nÉcris ton prénom.\n"));
    EXPECT_EQ(QApplication::focusWidget(), champ(1));
    // "Corriger" puts the focus back on the group and keeps the texts.
    QTest::mouseClick(controle<QPushButton>("Commande2"), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), champ(0));
    EXPECT_EQ(champ(2)->text(), QStringLiteral("ROY"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(EcranIdentification, InconnuQuiSInscritAuNiveauSept)
{
    // The lower-case "léa" typed into the card shows up in the question as "LÉA". The group keeps
    // its typed form "05".
    remplirfiche(QStringLiteral("05"), QStringLiteral("léa"), QStringLiteral("martin"));
    auto* cadre2 = controle<QGroupBox>("Cadre2");
    ASSERT_NE(cadre2, nullptr);
    ASSERT_TRUE(cadre2->isVisible());
    EXPECT_EQ(cadre2->title(), QStringLiteral("Nouvelle inscription ?"));
    EXPECT_EQ(controle<QLabel>("Etiquette3(1)")->text(),
              QStringLiteral("Dans le groupe 05,  personne ne s'appelle LÉA MARTIN.\n\nEst-ce une NOUVELLE inscription?"));
    // While the yes/no question is showing, "Corriger" is off and the focus is on Commande5(0).
    EXPECT_FALSE(controle<QPushButton>("Commande2")->isEnabled());
    ASSERT_EQ(QApplication::focusWidget(), controle<QPushButton>("Commande5(0)"));

    // The key O answers yes; the level choice comes one tick later.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O);
    auto* cadre1 = controle<QGroupBox>("Cadre1");
    // QTRY_VERIFY keeps polling because the level frame appears only after a later event turn.
    QTRY_VERIFY(cadre1->isVisible());
    auto* niveau = controle<QLineEdit>("Texte1(0)");
    ASSERT_EQ(QApplication::focusWidget(), niveau);
    // The level table of the shared dialog was asked for.
    EXPECT_EQ(modesmessages, std::vector<ModeMessages>{ModeMessages::niveaux});

    // Refused levels, then 7.
    for (const char* refuse : {"0", "19", ""}) {
        niveau->clear();
        taper(niveau, QString::fromUtf8(refuse));
        messages.clear();
        QTest::keyClick(niveau, Qt::Key_Return);
        ASSERT_EQ(messages.size(), 1u) << refuse;
        EXPECT_EQ(messages[0].texte, QStringLiteral("Écrire un numéro entre 1 et 18.")) << refuse;
        EXPECT_EQ(messages[0].icone, IconeMessage::information);
        EXPECT_TRUE(cadre1->isVisible());
    }
    niveau->clear();
    // The level field filters too: "a7" keeps only "7".
    taper(niveau, QStringLiteral("a7"));
    EXPECT_EQ(niveau->text(), QStringLiteral("7"));
    // The QPointer turns null once the old screen is deleted. Flushing DeferredDelete right after
    // Enter runs its pending deleteLater so the check can see it.
    QPointer<Feuille1> ancienne = feuille();
    QTest::keyClick(niveau, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(etat.niveaueleve, 7);
    EXPECT_EQ(etat.prenom, "L\xC9" "A");
    // The single group digit typed as "05" gives the two-digit folder tavlin#05. Inside it, the
    // pupil's folder name comes from nomdossiereleve.
    const fs::path dossier = racine.chemin() / "eleves/tavlin#05" / nomdossiereleve("MARTIN", "LEA");
    // Only the first 30 bytes are compared, with lines separated by CRLF: first name, last name,
    // two lines " 0 ", an empty line, then the level " 7 ".
    EXPECT_EQ(essais::lire(dossier / "option.ind").substr(0, 30), "L\xC9" "A\r\nMARTIN\r\n 0 \r\n 0 \r\n\r\n 7 \r\n");
    EXPECT_TRUE(fs::exists(dossier / "propre.ind"));
    EXPECT_TRUE(feuilleecritureouverte());
    EXPECT_TRUE(ancienne.isNull()); // the identification screen is gone
    EXPECT_FALSE(mdi->titre(Menu::gestionnaire)->isEnabled());
    // The menu bar shows the pupil's level.
    QAction* total = mdi->titre(Menu::total);
    EXPECT_TRUE(total->isVisible());
    EXPECT_TRUE(total->text().endsWith(QStringLiteral("Niveau grammatical : 7 "))) << total->text().toStdString();
}

TEST_F(EcranIdentification, GroupeCinqEtZeroCinqMemeDossier)
{
    // LÉO registered in group 5 ...
    accepterfiche(etat, "5", "L\xC9O", "ROY");
    ASSERT_EQ(inscrireeleve(etat, 9, nullptr), 0);
    // The window is reset so that a fresh identification screen is shown for the typed sign-in.
    mdi->reinitialiser();
    mdi->initialiser();
    // ... finds his folder by typing 05.
    remplirfiche(QStringLiteral("05"), QStringLiteral("LÉO"), QStringLiteral("ROY"));
    EXPECT_EQ(etat.dossiergroupe, etat.dossiereleves + "tavlin#05/");
    EXPECT_EQ(etat.niveaueleve, 9);
    EXPECT_TRUE(feuilleecritureouverte());
    // Exactly one entry under eleves shows that "5" and "05" lead to the same folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(racine.chemin() / "eleves"), fs::directory_iterator()), 1);
}

TEST_F(EcranIdentification, InscriptionFermee)
{
    // With registration closed, an unknown pupil gets "Utilisateur inconnu" with a single
    // "&Continuer" button, and "Oui"/"Non" are not offered.
    etat.inscriptionfermee = -1;
    remplirfiche(QStringLiteral("3"), QStringLiteral("JEAN"), QStringLiteral("DUPONT"));
    auto* cadre2 = controle<QGroupBox>("Cadre2");
    ASSERT_TRUE(cadre2->isVisible());
    EXPECT_EQ(cadre2->title(), QStringLiteral("Utilisateur inconnu"));
    EXPECT_FALSE(controle<QPushButton>("Commande5(1)")->isVisible());
    EXPECT_EQ(controle<QPushButton>("Commande5(0)")->text(), QStringLiteral("&Continuer"));
    EXPECT_TRUE(controle<QLabel>("Etiquette3(1)")->text().endsWith(QStringLiteral("Vérifie la fiche d'identication.")));
    // The key O counts as "Continuer".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O);
    QCoreApplication::processEvents();
    EXPECT_FALSE(cadre2->isVisible());
    EXPECT_FALSE(controle<QGroupBox>("Cadre1")->isVisible());
    EXPECT_EQ(avis()->text(), QStringLiteral("Corrige le numéro du groupe\nou l'orthographe de ton nom."));
    EXPECT_EQ(QApplication::focusWidget(), champ(0));
    // Continuing on an unknown pupil creates nothing, not even the group folder.
    EXPECT_TRUE(fs::is_empty(racine.chemin() / "eleves")); // no folder at all
}

TEST_F(EcranIdentification, NonPuisAnnuler)
{
    remplirfiche(QStringLiteral("4"), QStringLiteral("ANNE"), QStringLiteral("ROY"));
    // "N" answers no: the question closes and the focus goes back to the group with the texts
    // kept.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N);
    EXPECT_FALSE(controle<QGroupBox>("Cadre2")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), champ(0));
    // Again, "Oui" with the mouse, then "Annuler".
    remplirfiche(QStringLiteral("4"), QStringLiteral("ANNE"), QStringLiteral("ROY"));
    QTest::mouseClick(controle<QPushButton>("Commande5(0)"), Qt::LeftButton);
    QTRY_VERIFY(controle<QGroupBox>("Cadre1")->isVisible());
    // Commande4(1) in the level frame cancels. Cancelling there must not write option.ind.
    QTest::mouseClick(controle<QPushButton>("Commande4(1)"), Qt::LeftButton);
    EXPECT_FALSE(controle<QGroupBox>("Cadre1")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), champ(0));
    EXPECT_FALSE(fs::exists(racine.chemin() / "eleves/tavlin#04" / nomdossiereleve("ROY", "ANNE") / "option.ind"));
}

TEST_F(EcranIdentification, FichierAbimeEtGroupePlein)
{
    accepterfiche(etat, "8", "PAUL", "ROY");
    // inscrireeleve sets etat.fichieroptions to the new pupil's file. The next line overwrites
    // that file with 10000 copies of one byte so the sign-in cannot read it.
    inscrireeleve(etat, 5, nullptr);
    essais::ecrire(cheminsysteme(etat.fichieroptions), std::string(10000, '\x01'));
    remplirfiche(QStringLiteral("8"), QStringLiteral("PAUL"), QStringLiteral("ROY"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, QStringLiteral("Le fichier de cet utilisateur est abîmé."));
    EXPECT_EQ(messages[0].icone, IconeMessage::exclamation);
    EXPECT_EQ(QApplication::focusWidget(), champ(0));
    // After the damaged-file message, erreurfichier is back to 0.
    EXPECT_EQ(etat.erreurfichier, 0);

    // 40 pupils fill group 9. The names are "EL" plus two letters from i / 26 and i % 26, so i = 0
    // gives ELAA and i = 39 gives ELBN. Each pupil uses a copy of etat so the fixture's state
    // stays as it was.
    for (int i = 0; i < 40; ++i) {
        EtatPartage autre = etat;
        std::string prenom = std::string("EL") + static_cast<char>('A' + i / 26) + static_cast<char>('A' + i % 26);
        ASSERT_EQ(accepterfiche(autre, "9", prenom, "MARTIN"), ResultatFiche::eleveinconnu);
        ASSERT_EQ(inscrireeleve(autre, 5, nullptr), 0);
    }
    messages.clear();
    // A 41st pupil gets the "full" message before any yes/no question, so Cadre2 never appears.
    remplirfiche(QStringLiteral("9"), QStringLiteral("NOUVEAU"), QStringLiteral("VENU"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, QStringLiteral("Le groupe 9 contient 40 utilisateurs.\nChoisir un autre groupe."));
    EXPECT_EQ(messages[0].icone, IconeMessage::information);
    EXPECT_FALSE(controle<QGroupBox>("Cadre2")->isVisible());
}

TEST_F(EcranIdentification, DisqueImpossibleAEcrire)
{
    // The pupils' folder is made a regular file, so no group folder can be created under it.
    essais::ecrire(racine.chemin() / "fichier", "x");
    etat.dossiereleves = racine.texte() + "fichier/";
    remplirfiche(QStringLiteral("5"), QStringLiteral("JEAN"), QStringLiteral("DUPONT"));
    ASSERT_EQ(messages.size(), 1u); // answered Cancel
    EXPECT_EQ(messages[0].texte, QStringLiteral("Impossible d'écrire sur le disque."));
    EXPECT_EQ(messages[0].boutons, BoutonsMessage::reessayerannuler);
    EXPECT_EQ(QApplication::focusWidget(), champ(0));
    EXPECT_FALSE(controle<QGroupBox>("Cadre2")->isVisible());
}

TEST_F(EcranIdentification, DossierDeGroupeOuDElevePasseParUnLien)
{
    // A link in place of the group's or the pupil's folder gets its own
    // message (no Retry: trying again cannot help) and is left as it is.
    const fs::path ailleurs = racine.chemin() / "ailleurs";
    fs::create_directories(ailleurs);
    // The group folder itself is a link to an empty folder. The checks after the sign-in prove
    // that the link was neither replaced nor followed: it stays a link and its target stays empty.
    fs::create_directory_symlink(ailleurs, racine.chemin() / "eleves/tavlin#07");
    remplirfiche(QStringLiteral("7"), QStringLiteral("JULIE"), QStringLiteral("MARTIN"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, QStringLiteral("Le dossier du groupe 7 est un lien vers un autre endroit du disque.\n"
                                                "Tavlin n'y entre pas et le laisse tel quel.\nPrévenir l'enseignant."));
    EXPECT_EQ(messages[0].icone, IconeMessage::exclamation);
    EXPECT_EQ(messages[0].boutons, BoutonsMessage::ok);
    EXPECT_EQ(QApplication::focusWidget(), champ(0));
    EXPECT_FALSE(controle<QGroupBox>("Cadre2")->isVisible());
    EXPECT_TRUE(fs::is_symlink(racine.chemin() / "eleves/tavlin#07"));
    EXPECT_TRUE(fs::is_empty(ailleurs));

    messages.clear();
    fs::create_directories(racine.chemin() / "eleves/tavlin#08");
    // This time group 8 is a real folder, and only the pupil's folder inside it is a link. The
    // link name goes through versutf8 to become a path.
    fs::create_directory_symlink(ailleurs,
                                 racine.chemin() / "eleves/tavlin#08" / versutf8(nomdossiereleve("MARTIN", "JULIE")));
    remplirfiche(QStringLiteral("8"), QStringLiteral("JULIE"), QStringLiteral("MARTIN"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].texte.startsWith(QStringLiteral("Le dossier de cet utilisateur est un lien"))) << messages[0].texte.toStdString();
    EXPECT_TRUE(fs::is_empty(ailleurs));
}

TEST_F(EcranIdentification, DossierCommunAuNiveauParDefaut)
{
    etat.niveaudefaut = 13;
    // Picture 1 skips the card entirely. It signs straight into tavlin#100/commun at the default
    // level and writes option.ind there.
    cliquerimage(1);
    EXPECT_EQ(etat.dossierutilisateur, etat.dossiereleves + "tavlin#100/commun/");
    EXPECT_EQ(etat.prenom, "Dossier commun");
    EXPECT_EQ(etat.niveaueleve, 13);
    EXPECT_TRUE(fs::exists(racine.chemin() / "eleves/tavlin#100/commun/option.ind"));
    EXPECT_TRUE(feuilleecritureouverte());
}

TEST_F(EcranIdentification, SortieEtRedemarrage)
{
    // Because the end hook only sets fin, the window stays open after the exit picture.
    cliquerimage(12);
    EXPECT_TRUE(fin);
    // "Redémarrer le logiciel" brings the screen back with its pictures.
    cliquerimage(0);
    // Restart item 10 is clicked after opening the card. The deferred deletes and events are
    // flushed so that the new Feuille1 is the only one found.
    mdi->cliquerquitter(10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    ASSERT_NE(feuille(), nullptr);
    EXPECT_TRUE(controle<QWidget>("Image5(0)")->isVisible());
    EXPECT_EQ(etat.ecrancourant, 1);
}

// Pictures of the screen for the eyes: run with TAVLIN_CAPTURES set to a
// folder, the main window is saved there at each step of a registration.
TEST_F(EcranIdentification, Captures)
{
    const QByteArray dossier = qgetenv("TAVLIN_CAPTURES");
    if (dossier.isEmpty())
        GTEST_SKIP() << "TAVLIN_CAPTURES not set";
    // Events are processed before each grab so that the picture shows the latest state.
    auto capturer = [&](const char* nom) {
        QCoreApplication::processEvents();
        mdi->grab().save(QString::fromLocal8Bit(dossier) + QLatin1Char('/') + QString::fromUtf8(nom));
    };
    QTest::mouseMove(controle<QWidget>("Image5(0)"));
    capturer("identification-ecran.png");
    cliquerimage(0);
    taper(champ(0), QStringLiteral("5"));
    QTest::keyClick(champ(0), Qt::Key_Return);
    taper(champ(1), QStringLiteral("l"));
    QTest::keyClick(champ(1), Qt::Key_Return);
    capturer("identification-fiche-indice.png");
    taper(champ(1), QStringLiteral("éa"));
    QTest::keyClick(champ(1), Qt::Key_Return);
    taper(champ(2), QStringLiteral("martin"));
    capturer("identification-fiche.png");
    QTest::keyClick(champ(2), Qt::Key_Return);
    // The focus is on OK after the last-name Enter, so this Enter sends the card.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    capturer("identification-inconnu.png");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O);
    QTRY_VERIFY(controle<QGroupBox>("Cadre1")->isVisible());
    taper(controle<QLineEdit>("Texte1(0)"), QStringLiteral("7"));
    capturer("identification-niveau.png");
}
