// The help and the file panel on the real writing sheet: a right click on a
// red-underlined word, "Continuer", and a text saved and opened again from
// the sheet's own tool button and the Fichier menu.
#include <QFontMetricsF>
#include <QListWidget>
#include <QPushButton>

#include "sheet/qt/feuille4.h"
#include "support/qt/ecran_essai.h"

using namespace tavlin;
using namespace tavlin::essai;

namespace {

class AideFeuille4 : public EcranEssai {
protected:
    void SetUp() override
    {
        EcranEssai::SetUp();
        // The real sheet instead of the test one.
        definirfeuilletextes(nullptr);
        mdi->decharger(QStringLiteral("feuille4"));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        feuille = nullptr;
        f = Feuille4::ouvrir(*mdi);
        // Writes 105 records, one per rule; each is padded to 140 characters so that record n
        // starts at (n - 1) * 140, and only rule 12 carries the digits that place the pupil's
        // words and colour them.
        std::string enonces;
        for (int n = 1; n <= 105; ++n) {
            std::string r = n == 12 ? std::string("Avec 24 1, on ecrit 25 1au pluriel.") : "Regle " + std::to_string(n);
            r.resize(140, ' ');
            enonces += r;
        }
        ecrire(racine / "programme" / "messages.ecr", enonces);
    }
    Feuille4* f = nullptr;
};

} // namespace

TEST_F(AideFeuille4, ARightClickOnARedWordOfTheSheetOpensTheRuleAndContinuerGivesTheCaretBack)
{
    ASSERT_NE(f, nullptr);
    TexteFeuille& t = f->texte();
    // The marks string has the same length as its text line: 4 + 2 + 13 = 19 characters, the two
    // mark bytes at indices 4 and 5, where "enfant" begins.
    t.lignes[1] = "Les enfant jouent.\x7f";
    t.marqueslignes[1] = std::string("    \x55\x98") + std::string(13, ' ');
    f->reafficher(true);
    BoiteLigne* b = f->boite(1);
    ASSERT_NE(b, nullptr);
    const QFontMetricsF fm(b->font());
    // The click lands after "Les enf", measured with the box's own font from its text origin, so
    // it falls inside "enfant" and not on a character boundary the test must guess.
    const double x = b->origine() + fm.horizontalAdvance(QStringLiteral("Les enf"));
    QTest::mouseClick(b, Qt::RightButton, {}, QPoint(static_cast<int>(x), b->height() / 2));
    Messages* m = forme();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->mode(), ModeMessages::regle);
    EXPECT_FALSE(f->isEnabled());
    // In rule 12's record the digits 2 and 1 turn red on and off and become blanks, while 4 and 5
    // become the word before and the faulty word, which gives the runs " Les " and " enfant ".
    EXPECT_EQ(m->textesrouges(), (QStringList{QStringLiteral(" Les "), QStringLiteral(" enfant ")}));
    capture("aide-feuille4");
    // The stored caret is checked against a range because the click's x comes from font metrics,
    // so the character it maps to can shift with rounding.
    const int position = etat.positionretour;
    EXPECT_GE(position, 5);
    EXPECT_LE(position, 8);
    QTest::mouseClick(m->findChild<QPushButton*>(QStringLiteral("Command1(0)")), Qt::LeftButton);
    ASSERT_TRUE(formepartie());
    EXPECT_TRUE(f->isEnabled());
    // Continuer must give focus back to the clicked box with the caret at the position stored when
    // the panel opened.
    EXPECT_TRUE(b->hasFocus());
    EXPECT_EQ(b->cursorPosition(), position);
}

TEST_F(AideFeuille4, TheSheetsToolButtonAndTheFichierMenuSaveAndOpen)
{
    TexteFeuille& t = f->texte();
    t.lignes[1] = "Le chat dort.\x7f";
    t.marqueslignes[1] = std::string("   \x53\x98") + std::string(9, ' '); // "chat" breaks rule 12
    t.lignes[2] = "\x7f";
    t.marqueslignes[2] = " ";
    f->reafficher(true);
    etat.textemodifie = -1;

    f->actionoutil(2);
    Messages* m = forme();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->mode(), ModeMessages::fichiers);
    EXPECT_FALSE(f->isEnabled());
    capture("panneau-feuille4");
    relacher(m->findChild<QWidget*>(QStringLiteral("Image5(1)")));
    QTest::mouseClick(m->findChild<QPushButton*>(QStringLiteral("Command1(0)")), Qt::LeftButton);
    ASSERT_TRUE(formepartie());
    // The file is named after the first line, and each line is written with CRLF while the end
    // mark is left out, which gives "Le chat dort.\r\n\r\n".
    EXPECT_EQ(lire(dossier() / "Le chat dort.txt"), "Le chat dort.\r\n\r\n");
    EXPECT_TRUE(f->isEnabled());

    // A new text from the Fichier menu, then "Ouvrir" from it.
    mdi->cliquerquitter(0);
    EXPECT_EQ(f->texte().ligne(1), "");
    mdi->cliquerquitter(1);
    m = forme();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->findChild<QListWidget*>(QStringLiteral("File1"))->count(), 1);
    QTest::mouseClick(m->findChild<QPushButton*>(QStringLiteral("Command1(0)")), Qt::LeftButton);
    ASSERT_TRUE(formepartie());
    EXPECT_EQ(f->texte().ligne(1), "Le chat dort.\x7f");
    // Its underline is drawn from the marks file.
    EXPECT_EQ(f->texte().marques(1).substr(3, 2), "\x53\x98");
    bool rouge = false;
    // The underline list numbers boxes from 0, so box 0 is the box that boite(1) returns.
    for (const auto& s : f->soulignements())
        rouge = rouge || (s.boite == 0 && s.couleur == QColor(255, 0, 0));
    EXPECT_TRUE(rouge);
    EXPECT_TRUE(f->boite(1)->text().startsWith(QStringLiteral("Le chat dort.")));
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("TAVLIN -- Nom du fichier : Le chat dort.txt"));
}
