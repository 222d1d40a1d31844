// The rule statement and rule age editors on screen: a statement edited and
// saved shows at once in the help; an age changed makes a mark appear or go
// on the sheet of a pupil whose level lies between the two ages.
#include "checker/lexique.h"
#include "editors/qt/grammaire.h"
#include "editors/qt/installation_editors.h"
#include "editors/qt/niveau.h"
#include "sheet/qt/feuille4.h"
#include "support/qt/ecran_essai.h"
#include "support/qt/noms_accessibles.h"

#include <QLineEdit>
#include <QPushButton>

namespace tavlin {
namespace {

class EditeursRegles : public essai::EcranEssai {
protected:
    void SetUp() override
    {
        EcranEssai::SetUp();
        installereditors(*mdi);
        // Focus is followed only in the active window.
        mdi->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mdi.get()));
        for (const char* nom : {"messages.ecr", "niveaux.ecr", "r\xC3\xA8gles.txt"})
            std::filesystem::copy_file(std::filesystem::path(TAVLIN_DONNEES_SOURCE) / nom,
                                       racine / "programme" / nom);
        mdi->ecrans().identification = [this](MDI1&) { ++identifications; };
    }
    template <typename T>
    T* ecran(const char* nom)
    {
        return dynamic_cast<T*>(mdi->ecran(QString::fromUtf8(nom)));
    }
    bool parti(const char* nom)
    {
        for (int i = 0; i < 100 && mdi->ecran(QString::fromUtf8(nom)) != nullptr; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return mdi->ecran(QString::fromUtf8(nom)) == nullptr;
    }
    int identifications = 0;
};

TEST_F(EditeursRegles, AStatementSavedShowsAtOnceInTheHelp)
{
    const std::vector<TitreRegle> titres = liretitres(racine / "programme");
    ASSERT_GE(titres.size(), 3u);
    const int regle = titres[2].numero;
    mdi->ecrans().grammaire(*mdi);
    auto* g = ecran<Grammaire>("grammaire");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("Modifier la formulation des règles grammaticales"));
    // The management menus are closed while an editor is up.
    for (Menu menu : {Menu::quitte, Menu::gestionnaire, Menu::aide})
        EXPECT_FALSE(mdi->titre(menu)->isEnabled());
    EXPECT_FALSE(mdi->article(Tableau::infor, 1)->isEnabled());
    auto* liste = g->findChild<QLineEdit*>(QStringLiteral("Liste1"));
    auto* choisir = g->findChild<QPushButton*>(QStringLiteral("Commande1"));
    ASSERT_TRUE(liste && choisir);
    EXPECT_TRUE(liste->text().startsWith(QStringLiteral("1. ")));
    EXPECT_EQ(tavlin::essai::controlessansnom(g), "");

    // Out of range, then "3" typed and Choisir.
    liste->setText(QStringLiteral("999"));
    QTest::mouseClick(choisir, Qt::LeftButton);
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_TRUE(vus[0].texte.startsWith(QStringLiteral("Choisir un numéro\r\nentre 1 et ")));
    liste->clear();
    QTest::keyClicks(liste, QStringLiteral("3"));
    QTest::mouseClick(choisir, Qt::LeftButton);
    EXPECT_EQ(g->numeroregle(), regle);
    QLineEdit* boites[4];
    for (int i = 0; i < 4; ++i) {
        boites[i] = g->findChild<QLineEdit*>(QStringLiteral("Texte2(%1)").arg(i));
        ASSERT_TRUE(boites[i] && boites[i]->isVisible());
    }
    EXPECT_FALSE(boites[0]->text().isEmpty());
    EXPECT_TRUE(boites[0]->hasFocus());
    capture("grammaire");
    // Enter and Down go to the next box (after the last, the first).
    QTest::keyClick(boites[0], Qt::Key_Return);
    EXPECT_TRUE(boites[1]->hasFocus());
    QTest::keyClick(boites[1], Qt::Key_Up);
    EXPECT_TRUE(boites[0]->hasFocus());

    // Every box emptied: refused.
    for (QLineEdit* b : boites)
        b->clear();
    auto* enregistrer = g->findChild<QPushButton*>(QStringLiteral("Commande3(4)"));
    QTest::mouseClick(enregistrer, Qt::LeftButton);
    ASSERT_EQ(vus.size(), 2u);
    EXPECT_EQ(vus[1].texte, QStringLiteral("Il faut écrire une règle."));
    EXPECT_NE(ecran<Grammaire>("grammaire"), nullptr);

    // A line longer than 35 characters is cut by the box.
    QTest::keyClicks(boites[0], QStringLiteral("Nouveau : 25 1."));
    QTest::keyClicks(boites[2], QString(40, QLatin1Char('z')));
    EXPECT_EQ(boites[2]->text().size(), 35);
    QTest::mouseClick(enregistrer, Qt::LeftButton);
    ASSERT_TRUE(parti("grammaire"));
    EXPECT_EQ(identifications, 1);
    const std::string fichier = lire(racine / "programme" / "messages.ecr");
    const std::string attendu = "Nouveau : 25 1." + std::string(20, ' ') + std::string(35, ' ') +
                                std::string(35, 'z') + std::string(35, ' ');
    EXPECT_EQ(fichier.substr(static_cast<size_t>(regle - 1) * 140, 140), attendu);
    EXPECT_EQ(fichier.size(), std::filesystem::file_size(std::filesystem::path(TAVLIN_DONNEES_SOURCE) / "messages.ecr"));

    // The help of that rule shows the new wording.
    ParametresMessages p;
    p.aide.numeroregle = static_cast<std::int16_t>(regle);
    p.aide.mot = "enfant";
    mdi->ecrans().messages(*mdi, ModeMessages::regle, p);
    Messages* m = forme();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->textesimprimes().value(0).startsWith(QStringLiteral("Nouveau :"))) << m->textesimprimes().value(0).toStdString();
    EXPECT_TRUE(m->textesimprimes().join(QString()).contains(QStringLiteral("enfant")));
}

TEST_F(EditeursRegles, AStatementsFileThatCannotBeWrittenKeepsItsRecords)
{
    // A statements file shorter than its records opens with empty boxes;
    // a file that cannot be written gives the message.
    ecrire(racine / "programme" / "messages.ecr", std::string(140, 'a'));
    mdi->ecrans().grammaire(*mdi);
    auto* g = ecran<Grammaire>("grammaire");
    ASSERT_NE(g, nullptr);
    g->findChild<QLineEdit*>(QStringLiteral("Liste1"))->setText(QStringLiteral("5"));
    g->choisirregle();
    auto* b0 = g->findChild<QLineEdit*>(QStringLiteral("Texte2(0)"));
    EXPECT_TRUE(b0->text().isEmpty());
    QTest::keyClicks(b0, QStringLiteral("Essai"));
    std::filesystem::remove(racine / "programme" / "messages.ecr");
    QTest::mouseClick(g->findChild<QPushButton*>(QStringLiteral("Commande3(3)")), Qt::LeftButton);
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0].texte, QStringLiteral("Impossible d'écrire sur le disque."));
    // Back to the list, the next title selected.
    EXPECT_TRUE(g->findChild<QLineEdit*>(QStringLiteral("Liste1"))->text().startsWith(QStringLiteral("6. ")));
    EXPECT_FALSE(std::filesystem::exists(racine / "programme" / "messages.ecr"));
    QTest::mouseClick(g->findChild<QPushButton*>(QStringLiteral("Commande3(5)")), Qt::LeftButton);
    EXPECT_TRUE(parti("grammaire"));

    // No règles.txt: the message, back to the identification screen.
    std::filesystem::remove(racine / "programme" / "r\xC3\xA8gles.txt");
    mdi->ecrans().grammaire(*mdi);
    EXPECT_EQ(ecran<Grammaire>("grammaire"), nullptr);
    mdi->ecrans().niveau(*mdi);
    EXPECT_EQ(ecran<Niveau>("niveau"), nullptr);
    ASSERT_EQ(vus.size(), 3u);
    EXPECT_TRUE(vus[2].texte.contains(QStringLiteral("est absent ou défectueux.")));
    EXPECT_EQ(identifications, 3);
}

TEST_F(EditeursRegles, ANewAgeMakesAMarkAppearOrGoOnTheSheet)
{
    auto lexique = std::make_shared<Lexique>();
    ASSERT_TRUE(lexique->charger(std::filesystem::path(TAVLIN_DONNEES_SOURCE)));
    etat.lexique = lexique;
    etat.niveaueleve = 5; // 8 years: letter E
    // The sheet of the real checker, over the test's sheet.
    mdi->decharger(QStringLiteral("feuille4"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    feuille = nullptr;
    Feuille4* f = Feuille4::ouvrir(*mdi);
    for (QChar c : QStringLiteral("les enfants jouent."))
        QTest::keyClick(f->boite(f->boitecourante()), c.toLatin1());
    auto rouge = [&] {
        f->rafraichir();
        for (const auto& s : f->soulignements())
            if (s.couleur == QColor(255, 0, 0))
                return true;
        return false;
    };
    ASSERT_TRUE(rouge()) << "a sentence starts with a capital (rule 73, age 6+)";

    const std::vector<TitreRegle> titres = liretitres(racine / "programme");
    int index = -1;
    for (size_t i = 0; i < titres.size(); ++i)
        if (titres[i].numero == regle::majusculephrase)
            index = static_cast<int>(i);
    ASSERT_GE(index, 0);
    auto changerage = [&](const QString& age) {
        mdi->ecrans().niveau(*mdi);
        Niveau* n = ecran<Niveau>("niveau");
        ASSERT_NE(n, nullptr);
    EXPECT_EQ(tavlin::essai::controlessansnom(n), "");
        // Down to the rule's row by the keyboard.
        for (int i = 0; i < index; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QLineEdit* b = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(n->haut() + (b->objectName().mid(6, 1).toInt()), index);
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClicks(b, age);
        QTest::mouseClick(n->findChild<QPushButton*>(QStringLiteral("Command1(0)")), Qt::LeftButton);
        ASSERT_TRUE(parti("niveau"));
    };
    changerage(QStringLiteral("14"));
    EXPECT_FALSE(rouge()) << "rule 73 now from 14 years";
    EXPECT_EQ(lire(racine / "programme" / "niveaux.ecr")[regle::majusculephrase - 1], 'Q');
    // "=" is typed as "+".
    changerage(QStringLiteral("6="));
    EXPECT_TRUE(rouge()) << "rule 73 back from 6 and a half";
    const std::string ages = lire(racine / "programme" / "niveaux.ecr");
    ASSERT_EQ(ages.size(), 107u);
    EXPECT_EQ(ages[regle::majusculephrase - 1], 'B');
    EXPECT_EQ(ages.substr(105), "\r\n");
    f->close();
}

TEST_F(EditeursRegles, ABadAgeIsShownAndNothingIsSaved)
{
    // Random bytes in niveaux.ecr: the ages shown are the built-in ones.
    ecrire(racine / "programme" / "niveaux.ecr", std::string(105, '\x07') + "\r\n");
    const std::string avant = lire(racine / "programme" / "niveaux.ecr");
    mdi->ecrans().niveau(*mdi);
    Niveau* n = ecran<Niveau>("niveau");
    ASSERT_NE(n, nullptr);
    EXPECT_FALSE(n->boite(0)->text().isEmpty());
    capture("niveau");
    // Page Down near the end shows the last ten titles; Down on the last
    // title stays there.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(n->haut(), n->nombretitres() - 10);
    // Letters are refused; 15 is out of range.
    QLineEdit* b = n->boite(9);
    b->setFocus();
    b->selectAll();
    QTest::keyClick(b, Qt::Key_Backspace);
    QTest::keyClicks(b, QStringLiteral("x15"));
    EXPECT_EQ(b->text(), QStringLiteral("15"));
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    EXPECT_EQ(n->haut(), 0);
    QTest::mouseClick(n->findChild<QPushButton*>(QStringLiteral("Command1(0)")), Qt::LeftButton);
    // Still there, the bad box shown with the focus.
    ASSERT_NE(ecran<Niveau>("niveau"), nullptr);
    EXPECT_EQ(n->haut(), n->nombretitres() - 10);
    EXPECT_TRUE(n->boite(9)->hasFocus());
    EXPECT_EQ(lire(racine / "programme" / "niveaux.ecr"), avant);
    QTest::mouseClick(n->findChild<QPushButton*>(QStringLiteral("Command1(1)")), Qt::LeftButton);
    EXPECT_TRUE(parti("niveau"));
    EXPECT_EQ(lire(racine / "programme" / "niveaux.ecr"), avant);
}

} // namespace
} // namespace tavlin
