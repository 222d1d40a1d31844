// Access to the management screens as a teacher or a manager meets it: the
// password prompt, the levels kept between requests, and the rights screen.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

#include "shell/motpasse.h"
#include "shell/qt/interception.h"
#include "shell/qt/mdi1.h"
#include "support/dossier_temporaire.h"
#include "users/acces.h"
#include "users/qt/installation_users.h"
#include "support/qt/noms_accessibles.h"

using namespace tavlin;
using tavlin::essais::DossierTemporaire;
using tavlin::essais::Interception;
namespace fs = std::filesystem;

namespace {

class EcranAcces : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(d.chemin() / "eleves");
        etat.dossierlogiciel = d.texte();
        etat.dossiereleves = d.texte() + "eleves/";
        etat.fichiermotpasse = d.texte() + "motpasse";
        // Settings (index 5) for the teacher, rule statements (index 6) for
        // the manager.
        etat.droitsmenus = "000071200ABCDEF";
        etat.motpasseenseignant = empreintemotpasse("PROF");
        etat.motpassegestionnaire = empreintemotpasse("CHEF");
        mdi = std::make_unique<MDI1>(etat);
        installerusers(*mdi);
        mdi->ecrans().grammaire = [this](MDI1&) { ++grammaires; };
        mdi->ecrans().document = [this](MDI1&) { ++guides; };
        mdi->resize(1024, 768);
        mdi->show();
        QApplication::setActiveWindow(mdi.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(mdi.get()));
        mdi->ecrans().identification(*mdi);
    }
    void TearDown() override
    {
        mdi->marquerfermeture();
        mdi.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget* ecran(const char* nom) const { return mdi->ecran(QString::fromUtf8(nom)); }
    QLineEdit* champinvite() const
    {
        QWidget* invite = ecran("motpasrep");
        return invite ? invite->findChild<QLineEdit*>(QStringLiteral("Texte1")) : nullptr;
    }
    // Answers the prompt: the password typed, then OK (Enter) or Annuler.
    void repondre(const QString& motpasse, bool ok = true)
    {
        QLineEdit* champ = champinvite();
        ASSERT_NE(champ, nullptr);
        EXPECT_EQ(tavlin::essai::controlessansnom(ecran("motpasrep")), "");
        QTest::keyClicks(champ, motpasse);
        if (ok)
            QTest::keyClick(champ, Qt::Key_Return);
        else
            QTest::mouseClick(ecran("motpasrep")->findChild<QPushButton*>(QStringLiteral("Commande1(1)")),
                              Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void revenir()
    {
        mdi->ecrans().identification(*mdi);
        QCoreApplication::processEvents();
    }
    size_t inexacts() const
    {
        size_t n = 0;
        for (const auto& m : interception.messages)
            n += m.texte == QStringLiteral("Mot de passe inexact");
        return n;
    }

    Interception interception;
    DossierTemporaire d;
    EtatPartage etat;
    std::unique_ptr<MDI1> mdi;
    int grammaires = 0;
    int guides = 0;
};

} // namespace

TEST_F(EcranAcces, InviteEtNiveauxGardes)
{
    // A manager-only item: the teacher's password does not open it.
    mdi->cliquergestion(6);
    ASSERT_NE(champinvite(), nullptr);
    EXPECT_TRUE(champinvite()->hasFocus());
    EXPECT_EQ(champinvite()->echoMode(), QLineEdit::Password);
    QTest::keyClicks(champinvite(), QStringLiteral("pr-o f"));
    EXPECT_EQ(champinvite()->text(), QStringLiteral("PROF")); // capitals; hyphen and space refused
    QTest::keyClick(champinvite(), Qt::Key_Return);
    EXPECT_EQ(inexacts(), 1u);
    EXPECT_EQ(interception.messages.back().icone, IconeMessage::exclamation);
    EXPECT_EQ(grammaires, 0);
    EXPECT_EQ(ecran("motpasrep"), nullptr);
    EXPECT_NE(ecran("Feuille1"), nullptr);
    EXPECT_EQ(etat.niveauacces, 1);

    // The teacher's level, kept while the identification screen stays: the
    // teacher's item opens without a prompt.
    mdi->cliquergestion(5);
    EXPECT_EQ(ecran("motpasrep"), nullptr);
    EXPECT_NE(ecran("parametre"), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ecran("Feuille1") == nullptr; }, 1000));
    mdi->decharger(QStringLiteral("parametre"));
    // Back on the identification screen, which any pupil reaches, the level
    // is forgotten: the same item asks again.
    revenir();
    EXPECT_EQ(etat.niveauacces, 0);
    mdi->cliquergestion(5);
    ASSERT_NE(champinvite(), nullptr);
    mdi->decharger(QStringLiteral("motpasrep"));
    revenir();

    // The manager's password opens the manager's item.
    mdi->cliquergestion(6);
    repondre(QStringLiteral("CHEF"));
    EXPECT_EQ(grammaires, 1);
    EXPECT_EQ(etat.niveauacces, 2);
    revenir();
    // The guide with the teacher's password.
    mdi->cliquerinfor(1);
    repondre(QStringLiteral("PROF"));
    EXPECT_EQ(guides, 1);
    EXPECT_EQ(etat.niveauacces, 1);
    // A restart forgets the level.
    mdi->cliquerquitter(10);
    EXPECT_EQ(etat.niveauacces, 0);
    // "Annuler" counts as a wrong password.
    mdi->cliquergestion(6);
    repondre(QStringLiteral("CHEF"), false);
    EXPECT_EQ(inexacts(), 2u);
    EXPECT_EQ(etat.niveauacces, 0);
    EXPECT_EQ(grammaires, 1);
    // An empty answer too.
    mdi->cliquergestion(5);
    repondre(QString());
    EXPECT_EQ(inexacts(), 3u);
}

TEST_F(EcranAcces, EcranDesDroits)
{
    etat.motpassegestionnaire.clear();
    // With only the teacher's password, the rights screen needs it.
    mdi->cliquergestion(9);
    repondre(QStringLiteral("PROF"));
    QWidget* droits = ecran("motpasse");
    ASSERT_NE(droits, nullptr);
    EXPECT_EQ(tavlin::essai::controlessansnom(droits), "");
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("TAVLIN  -- Modifier le mot de passe"));
    auto* enseignant = droits->findChild<QLineEdit*>(QStringLiteral("Texte1(0)"));
    auto* gestionnaire = droits->findChild<QLineEdit*>(QStringLiteral("Texte1(1)"));
    // The stored password is never shown: a marker stands for it.
    EXPECT_EQ(enseignant->text(), QString(12, QLatin1Char('*')));
    EXPECT_EQ(gestionnaire->text(), QString());
    auto option = [&](int r, int c) {
        return droits->findChild<QRadioButton*>(QStringLiteral("Option(%1,%2)").arg(r).arg(c));
    };
    // Rows from the string: position 6 (row 4) teacher, 7 (row 5) manager.
    EXPECT_TRUE(option(4, 1)->isChecked());
    EXPECT_TRUE(option(5, 2)->isChecked());
    EXPECT_TRUE(option(0, 0)->hasFocus());
    auto* aide = droits->findChild<QLabel*>(QStringLiteral("Aide"));
    EXPECT_TRUE(aide->text().startsWith(QStringLiteral("Indiquer le groupe qui pourra utiliser chaque menu.")));
    // Enter walks from row to row, then to the fields.
    QTest::keyClick(option(0, 0), Qt::Key_Return);
    EXPECT_TRUE(option(1, 0)->hasFocus());
    option(7, 0)->setFocus();
    QTest::keyClick(option(7, 0), Qt::Key_Return);
    EXPECT_TRUE(enseignant->hasFocus());
    EXPECT_TRUE(aide->text().contains(QStringLiteral("douze caractères")));

    auto* enregistrer = droits->findChild<QPushButton*>(QStringLiteral("Commande1(0)"));
    // A manager's row without the manager's password.
    QTest::mouseClick(enregistrer, Qt::LeftButton);
    ASSERT_FALSE(interception.messages.empty());
    EXPECT_EQ(interception.messages.back().texte,
              QStringLiteral("Comme certains menus sont réservés au gestionnaire, il faut écrire un mot de passe pour "
                             "le gestionnaire."));
    EXPECT_TRUE(gestionnaire->hasFocus());
    EXPECT_FALSE(fs::exists(d.chemin() / "motpasse"));
    // The teacher's field emptied with a teacher's row.
    QTest::keyClick(enseignant, Qt::Key_Backspace);
    EXPECT_EQ(enseignant->text(), QString());
    QTest::keyClicks(gestionnaire, QStringLiteral("chef"));
    QTest::mouseClick(enregistrer, Qt::LeftButton);
    EXPECT_EQ(interception.messages.back().texte,
              QStringLiteral("Comme certains menus sont réservés à l'enseignant, il faut écrire un mot de passe pour "
                             "l'enseignant."));
    EXPECT_TRUE(enseignant->hasFocus());

    // "Annuler les modifications" puts the marker back; then saved, the
    // teacher's password is kept and the manager's is the new one.
    QTest::mouseClick(droits->findChild<QPushButton*>(QStringLiteral("Commande1(1)")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return enseignant->text() == QString(12, QLatin1Char('*')); }, 1000));
    QTest::keyClicks(gestionnaire, QStringLiteral("chef"));
    QTest::mouseClick(option(0, 2), Qt::LeftButton, {}, QPoint(6, option(0, 2)->height() / 2));
    const auto vus = interception.messages.size();
    QTest::mouseClick(enregistrer, Qt::LeftButton);
    EXPECT_EQ(interception.messages.size(), vus);
    EXPECT_EQ(etat.droitsmenus, "200071200ABCDEF"); // positions 5 and 10 to 15 unchanged
    EXPECT_TRUE(verifiermotpasse(etat.motpasseenseignant, "PROF"));
    EXPECT_TRUE(verifiermotpasse(etat.motpassegestionnaire, "CHEF"));
    const std::string contenu = essais::lire(d.chemin() / "motpasse");
    EXPECT_EQ(contenu.substr(0, 17), "200071200ABCDEF\r\n");
    EXPECT_EQ(contenu.find("CHEF"), std::string::npos);
    EXPECT_EQ(fs::status(d.chemin() / "motpasse").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ecran("motpasse") == nullptr; }, 1000));
    EXPECT_NE(ecran("Feuille1"), nullptr);

    // A file that cannot be written: the message, and nothing changes.
    etat.fichiermotpasse = d.texte() + "absent/motpasse";
    mdi->cliquergestion(9);
    repondre(QStringLiteral("CHEF"));
    droits = ecran("motpasse");
    ASSERT_NE(droits, nullptr);
    QTest::mouseClick(droits->findChild<QRadioButton*>(QStringLiteral("Option(0,0)")), Qt::LeftButton, {},
                      QPoint(6, 8));
    QTest::mouseClick(droits->findChild<QPushButton*>(QStringLiteral("Commande1(0)")), Qt::LeftButton);
    EXPECT_EQ(interception.messages.back().texte,
              QStringLiteral("Impossible d'enregistrer\n") + QString::fromStdString(d.texte() + "absent/motpasse"));
    EXPECT_EQ(etat.droitsmenus, "200071200ABCDEF");
}
