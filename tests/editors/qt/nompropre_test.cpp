// The proper-name lists on screen: a pupil adds a name from the writing
// sheet and its yellow underline goes; the sheet takes keys again however
// the editor ends; the manager's master lists are saved sorted, each name
// once.
#include "checker/lexique.h"
#include "editors/qt/installation_editors.h"
#include "editors/qt/nompropre.h"
#include "sheet/qt/feuille4.h"
#include "sheet/qt/installation_sheet.h"
#include "shell/etat_partage.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"
#include "support/dossier_temporaire.h"
#include "support/qt/noms_accessibles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace tavlin {
namespace {

std::shared_ptr<Lexique> lexiquecharge()
{
    auto l = std::make_shared<Lexique>();
    if (!l->charger(std::filesystem::path(TAVLIN_DONNEES_SOURCE)))
        return {};
    return l;
}

class NomPropreEcran : public ::testing::Test {
protected:
    void SetUp() override
    {
        remplacermessage([this](QWidget*, const QString&, const QString& texte, IconeMessage, BoutonsMessage) {
            vus.push_back(texte);
            return ReponseMessage::ok;
        });
        mdi = std::make_unique<MDI1>(etat);
        installersheet(*mdi);
        installereditors(*mdi);
        etat.lexique = lexiquecharge();
        ASSERT_NE(etat.lexique, nullptr);
        etat.niveaueleve = 18;
        etat.facteurecran = 1.0f;
        etat.facteurpolice = 1.0f;
        etat.twipsparpixel = 15;
        etat.dossierlogiciel = dossier.texte();
        etat.fichierpropres = dossier.texte() + "propre.ind";
        mdi->resize(1024, 768);
        mdi->show();
        mdi->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mdi.get()));
    }
    void TearDown() override
    {
        mdi->marquerfermeture();
        mdi.reset();
        QApplication::processEvents();
        remplacermessage({});
    }

    NomPropre* editeur() { return dynamic_cast<NomPropre*>(mdi->ecran(QStringLiteral("nompropre"))); }
    bool parti()
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 3000) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (mdi->ecran(QStringLiteral("nompropre")) == nullptr)
                return true;
        }
        return false;
    }
    void relacher(NomPropre* n, int image)
    {
        QWidget* w = n->findChild<QWidget*>(QStringLiteral("Image5(%1)").arg(image));
        ASSERT_NE(w, nullptr);
        QTest::mousePress(w, Qt::LeftButton);
        QTest::mouseRelease(w, Qt::LeftButton);
    }
    void taper(QWidget* w, const QString& s)
    {
        for (QChar c : s)
            QTest::keyClicks(w, QString(c));
    }
    bool jaune(Feuille4* f)
    {
        for (const auto& s : f->soulignements())
            if (s.couleur == QColor(255, 255, 0))
                return true;
        return false;
    }
    // The sheet enabled, its menus back, and a key typed reaches its text.
    void feuillerendue(Feuille4* f, const char* comment)
    {
        SCOPED_TRACE(comment);
        ASSERT_TRUE(parti());
        EXPECT_TRUE(f->isEnabled());
        EXPECT_EQ(etat.ecrancourant, 4);
        const auto avant = f->texte().ligne(1).size();
        QTest::keyClick(f->boite(f->boitecourante()), Qt::Key_X);
        EXPECT_EQ(f->texte().ligne(1).size(), avant + 1);
        QTest::keyClick(f->boite(f->boitecourante()), Qt::Key_Backspace);
    }

    essais::DossierTemporaire dossier;
    EtatPartage etat;
    std::unique_ptr<MDI1> mdi;
    std::vector<QString> vus;
};

TEST_F(NomPropreEcran, APupilsNewNameLosesItsMarkAndTheSheetComesBackEveryWay)
{
    dossier.ecrire("propre.ind", "Luc \r\nLise \r\n");
    etat.lexique->chargernomspropres("luc ", "lise ");
    Feuille4* f = Feuille4::ouvrir(*mdi);
    for (QChar c : QStringLiteral("Brunhilde joue avec Lise."))
        QTest::keyClick(f->boite(f->boitecourante()), c.toLatin1());
    ASSERT_TRUE(jaune(f)) << "an unknown name is underlined in yellow";

    // The tool button "Luc/Lise", by a real click.
    const QPoint outil4(static_cast<int>((985.0 * 4 + 50) / 15) + 30, 5340 / 15 + 30);
    QWidget* bouton = f->childAt(outil4);
    ASSERT_NE(bouton, nullptr);
    QTest::mouseClick(bouton, Qt::LeftButton);
    QApplication::processEvents();
    NomPropre* n = editeur();
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(n->eleve());
    EXPECT_FALSE(f->isEnabled());
    EXPECT_FALSE(mdi->titre(Menu::aide)->isEnabled());
    EXPECT_EQ(n->liste(1)->toPlainText(), QStringLiteral("Lise "));
    EXPECT_EQ(tavlin::essai::controlessansnom(n), "");
    // "brunhilde" typed after the last name becomes a capitalised name;
    // Enter goes to the other list, and digits are refused.
    n->liste(1)->setFocus();
    n->liste(1)->moveCursor(QTextCursor::End);
    taper(n->liste(1), QStringLiteral("brun3hilde"));
    EXPECT_EQ(n->liste(1)->toPlainText(), QStringLiteral("Lise Brunhilde"));
    QTest::keyClick(n->liste(1), Qt::Key_Return);
    EXPECT_TRUE(n->liste(0)->hasFocus());
    relacher(n, 0);
    feuillerendue(f, "saved");
    EXPECT_TRUE(mdi->titre(Menu::aide)->isEnabled());
    EXPECT_EQ(dossier.lire("propre.ind"), "Luc \r\nBrunhilde Lise \r\n");
    EXPECT_FALSE(jaune(f)) << "the new name is known at once";

    // Edition item 8, then quit without saving.
    mdi->cliqueredition(8);
    QApplication::processEvents();
    ASSERT_NE(editeur(), nullptr);
    taper(editeur()->liste(0), QStringLiteral("Paul "));
    relacher(editeur(), 1);
    feuillerendue(f, "quit");
    EXPECT_EQ(dossier.lire("propre.ind"), "Luc \r\nBrunhilde Lise \r\n");

    // The editor closed by someone else (the main window unloading it).
    mdi->ecrans().outil(*mdi, 4);
    ASSERT_NE(editeur(), nullptr);
    mdi->decharger(QStringLiteral("nompropre"));
    feuillerendue(f, "unloaded");

    // A save that fails: the message, the old file whole, the sheet back.
    std::filesystem::remove(dossier.chemin() / "propre.ind");
    std::filesystem::create_directory(dossier.chemin() / "propre.ind");
    mdi->ecrans().outil(*mdi, 4);
    ASSERT_NE(editeur(), nullptr);
    taper(editeur()->liste(0), QStringLiteral("Paul"));
    relacher(editeur(), 0);
    feuillerendue(f, "failed save");
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_TRUE(vus[0].startsWith(QStringLiteral("Impossible d'enregistrer le fichier «")));

    // Nobody identified: no list to open, the sheet stays as it is.
    etat.fichierpropres.clear();
    mdi->ecrans().outil(*mdi, 4);
    EXPECT_EQ(editeur(), nullptr);
    EXPECT_TRUE(f->isEnabled());
    etat.fichierpropres = dossier.texte() + "propre.ind";

    // No editor at all: the sheet is not left disabled.
    mdi->ecrans().nompropre = nullptr;
    mdi->ecrans().outil(*mdi, 4);
    EXPECT_TRUE(f->isEnabled());
}

TEST_F(NomPropreEcran, TheManagersMasterListsAreSortedAndKeptOnce)
{
    dossier.ecrire("propre.ecr", "Marc Luc Marc \r\n");
    bool identification = false;
    mdi->ecrans().identification = [&](MDI1&) { identification = true; };
    mdi->ecrans().nompropre(*mdi, "");
    NomPropre* n = editeur();
    ASSERT_NE(n, nullptr);
    EXPECT_FALSE(n->eleve());
    for (Menu menu : {Menu::quitte, Menu::gestionnaire, Menu::aide})
        EXPECT_FALSE(mdi->titre(menu)->isEnabled());
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("Modifier la liste des noms propres"));
    EXPECT_EQ(n->liste(0)->toPlainText(), QStringLiteral("Marc Luc Marc "));
    n->liste(0)->setFocus();
    n->liste(0)->moveCursor(QTextCursor::End);
    taper(n->liste(0), QStringLiteral("jean-pierre dupont"));
    EXPECT_EQ(n->liste(0)->toPlainText(), QStringLiteral("Marc Luc Marc Jean-Pierre Dupont"));
    // An accent button at the start of the feminine list gives a capital.
    QTest::mouseClick(n->liste(1)->viewport(), Qt::LeftButton);
    QTest::mouseClick(n->findChild<QWidget*>(QStringLiteral("Label4(2)")), Qt::LeftButton);
    taper(n->liste(1), QStringLiteral("milie zo"));
    QTest::mouseClick(n->findChild<QWidget*>(QStringLiteral("Label4(2)")), Qt::LeftButton);
    taper(n->liste(1), QStringLiteral(" emma"));
    EXPECT_EQ(n->liste(1)->toPlainText(), QStringLiteral("Émilie Zoé Emma"));
    // A picture of the screen when TAVLIN_CAPTURES names a folder.
    if (const QByteArray captures = qgetenv("TAVLIN_CAPTURES"); !captures.isEmpty())
        mdi->grab().save(QString::fromLocal8Bit(captures) + QStringLiteral("/nompropre.png"));
    relacher(n, 0);
    ASSERT_TRUE(parti());
    EXPECT_TRUE(identification);
    EXPECT_EQ(dossier.lire("propre.ecr"), "Dupont Jean Luc Marc Pierre \r\n\xC9milie Emma Zo\xE9 \r\n");
}

} // namespace
} // namespace tavlin
