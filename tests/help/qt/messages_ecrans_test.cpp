// The help panel driven as a pupil does: a right click on a red-underlined
// word, the statement with the pupil's words in red, "Continuer"; the
// editor's reports, the level table, the silent mode.
#include <QPushButton>

#include "help/enonce.h"
#include "support/qt/ecran_essai.h"
#include "support/qt/noms_accessibles.h"

using namespace tavlin;
using namespace tavlin::essai;

namespace {

// Each line is padded, or cut, to 35 characters, so the record is always 140 long: "Attention au
// mot 25 1." takes 22 characters plus 13 blanks.
std::string record(std::string a, std::string b = "", std::string c = "", std::string d = "")
{
    std::string r;
    for (auto* l : {&a, &b, &c, &d}) {
        l->resize(35, ' ');
        r += *l;
    }
    return r;
}

// Rule 12 uses colour digits over three lines, rule 74 is kept as it stands for the editor's
// reports, and rule 85 is shown without a button.
class PanneauAide : public EcranEssai {
protected:
    void SetUp() override
    {
        EcranEssai::SetUp();
        std::string enonces;
        for (int n = 1; n <= 105; ++n) {
            if (n == 12)
                enonces += record("1Avec 24 1, on ecrit 25 1au", "pluriel: 2enfants1.", "Le mot apres: 26 1.");
            else if (n == 74)
                enonces += record("Le texte est plein: 1000 lignes.");
            else if (n == 85)
                enonces += record("Attention au mot 25 1.");
            else
                enonces += record("Regle " + std::to_string(n));
        }
        ecrire(racine / "programme" / "messages.ecr", enonces);
    }

    // Right-clicks line box `boite` over its character at `colonne` (1-based).
    void clicdroit(int boite, int colonne)
    {
        QWidget* b = feuille->boites[static_cast<size_t>(boite - 1)];
        // Puts x at the middle of the column, each character taken as 100/15 pixels wide: column 7
        // gives 6.5 * 100 / 15 = 43.3, so 43.
        const int x = static_cast<int>((colonne - 0.5) * 100.0 / 15.0);
        QTest::mouseClick(b, Qt::RightButton, {}, QPoint(x, b->height() / 2));
    }
};

} // namespace

TEST_F(PanneauAide, ARightClickOnARedWordShowsTheRuleWithThePupilsWords)
{
    feuille->ecrire("Les enfant jouent dans la cour.\r\n");
    // The caret is moved away first, so that the position stored afterwards can only come from the
    // click.
    feuille->placercurseur(1, 3);
    clicdroit(1, 7); // inside "enfant"
    Messages* m = forme();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->mode(), ModeMessages::regle);
    EXPECT_FALSE(feuille->isEnabled());
    const QStringList lignes = m->textesimprimes();
    ASSERT_EQ(lignes.size(), 3);
    // Every colour digit becomes a blank, 4 becomes the word before ("Les"), 5 the faulty word
    // ("enfant") and 6 the word after ("jouent").
    EXPECT_EQ(lignes[0], QStringLiteral(" Avec  Les  , on ecrit  enfant  au"));
    EXPECT_EQ(lignes[1], QStringLiteral("pluriel:  enfants ."));
    EXPECT_EQ(lignes[2], QStringLiteral("Le mot apres:  jouent  ."));
    EXPECT_EQ(m->textesrouges(),
              (QStringList{QStringLiteral(" Les "), QStringLiteral(" enfant "), QStringLiteral(" enfants"),
                           QStringLiteral(" jouent ")}));
    // The current line is in the upper part of the sheet: the panel stands low.
    EXPECT_EQ(m->haut(), echelle(4500, etat));
    auto* continuer = m->findChild<QPushButton*>(QStringLiteral("Command1(0)"));
    ASSERT_NE(continuer, nullptr);
    EXPECT_TRUE(continuer->isVisible());
    EXPECT_EQ(tavlin::essai::controlessansnom(m), "");
    EXPECT_EQ(continuer->text(), QStringLiteral("Continuer"));
    capture("aide-regle");

    // "Continuer": the panel goes, the caret is back where the click put it.
    const std::int16_t position = etat.positionretour;
    // Column 7 leaves the caret at index 6, before the seventh character.
    EXPECT_EQ(position, 6);
    QTest::mouseClick(continuer, Qt::LeftButton);
    ASSERT_TRUE(formepartie());
    EXPECT_TRUE(feuille->isEnabled());
    EXPECT_TRUE(feuille->boites[0]->hasFocus());
    EXPECT_EQ(feuille->boites[0]->cursorPosition(), position);

    // The statement is read again at each request: a change shows at once.
    std::fstream f(racine / "programme" / "messages.ecr", std::ios::in | std::ios::out | std::ios::binary);
    // Record 12 begins at offset 11 * 140 = 1540, since records are numbered from 1.
    f.seekp(11 * 140);
    const std::string nouveau = record("Nouveau: 25 1.");
    f.write(nouveau.data(), 140);
    f.close();
    clicdroit(1, 7);
    m = forme();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->textesimprimes().value(0), QStringLiteral("Nouveau:  enfant  ."));
    // Escape closes it as "Continuer" does.
    QTest::keyClick(m->findChild<QPushButton*>(QStringLiteral("Command1(0)")), Qt::Key_Escape);
    EXPECT_TRUE(formepartie());
}

TEST_F(PanneauAide, APanelForALowLineStandsAtTheTop)
{
    std::string texte;
    for (int i = 1; i <= 8; ++i)
        texte += "Ligne.\r\n";
    feuille->ecrire(texte + "Les enfant jouent.\r\n");
    // Box 9 holds the ninth line, which is low on the sheet, so the panel's top is 0.
    clicdroit(9, 6);
    Messages* m = forme();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->mode(), ModeMessages::regle);
    EXPECT_EQ(m->haut(), 0);
    m->continuer();
    EXPECT_TRUE(formepartie());
}

TEST_F(PanneauAide, TheEditorsReportsAndRecord85)
{
    // Record 74, as it stands: digits kept, all black.
    etat.boiteretour = 1;
    etat.positionretour = 0;
    ParametresMessages p;
    p.aide.numeroregle = 74;
    p.aide.mot = "x";
    feuille->setEnabled(false);
    mdi->ecrans().messages(*mdi, ModeMessages::rapport, p);
    Messages* m = forme();
    ASSERT_NE(m, nullptr);
    // In report mode the digits stay literal and nothing is red, though a word is given.
    EXPECT_EQ(m->textesimprimes().value(0), QStringLiteral("Le texte est plein: 1000 lignes."));
    EXPECT_TRUE(m->textesrouges().isEmpty());
    QTest::keyClick(m->findChild<QPushButton*>(QStringLiteral("Command1(0)")), Qt::Key_Return);
    ASSERT_TRUE(formepartie());
    EXPECT_TRUE(feuille->isEnabled());

    // Record 85: no button, at the top; a click on it closes it.
    p.aide.numeroregle = 85;
    p.aide.mot = "lui";
    feuille->setEnabled(false);
    mdi->ecrans().messages(*mdi, ModeMessages::regle, p);
    m = forme();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->findChild<QPushButton*>(QStringLiteral("Command1(0)"))->isVisible());
    // Without a button the panel sits near the top, at a scaled 10.
    EXPECT_EQ(m->haut(), echelle(10, etat));
    EXPECT_EQ(m->textesimprimes().value(0), QStringLiteral("Attention au mot  lui  ."));
    EXPECT_FALSE(feuille->isEnabled());
    // With no button, a click on the panel itself closes it.
    QTest::mouseClick(m, Qt::LeftButton);
    ASSERT_TRUE(formepartie());
    EXPECT_TRUE(feuille->isEnabled());

    // No record: closes at once.
    p.aide.numeroregle = 0;
    // Rule 0 has no record, so the call closes the panel at once and shows nothing.
    mdi->ecrans().messages(*mdi, ModeMessages::regle, p);
    EXPECT_TRUE(formepartie());
}

TEST_F(PanneauAide, AMissingStatementFileIsSaidAndTheLastStatementShown)
{
    feuille->ecrire("Les enfant jouent.\r\n");
    clicdroit(1, 7);
    Messages* m = forme();
    ASSERT_NE(m, nullptr);
    const QStringList avant = m->textesimprimes();
    m->continuer();
    ASSERT_TRUE(formepartie());
    std::filesystem::remove(racine / "programme" / "messages.ecr");
    clicdroit(1, 7);
    m = forme();
    ASSERT_NE(m, nullptr);
    // Exactly one message names the missing file, and the panel falls back to the statement read
    // on the last request.
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_TRUE(vus[0].texte.contains(QString::fromUtf8("messages.ecr» est absent ou défectueux.")))
        << vus[0].texte.toStdString();
    EXPECT_EQ(m->textesimprimes(), avant);
    m->continuer();
    EXPECT_TRUE(formepartie());
}

TEST_F(PanneauAide, TheLevelTableShowsEachLevelWithItsAge)
{
    mdi->ecrans().messages(*mdi, ModeMessages::niveaux, {});
    Messages* m = forme();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->isEnabled()); // it takes no click
    EXPECT_EQ(m->haut(), echelle(100, etat));
    EXPECT_EQ(m->width(), echelle(6800, etat));
    const QStringList lignes = m->textesimprimes();
    // A heading and ten rows: row n holds level n and level n + 10, so rows 9 and 10 have only one
    // column and row 8 ends with level 18.
    ASSERT_EQ(lignes.size(), 11);
    EXPECT_EQ(lignes[0], QString::fromUtf8("Écrire le numéro du niveau de correction grammaticale."));
    // Each row holds level n and, in the second column, level n + 10.
    EXPECT_EQ(lignes[1], QStringLiteral("  1)  6 ans11)  11 ans"));
    EXPECT_EQ(lignes[2], QStringLiteral("  2)  6 ans et demi12)  11 ans et demi"));
    EXPECT_EQ(lignes[10], QStringLiteral("10)  10 ans et demi"));
    EXPECT_TRUE(lignes[8].endsWith(QStringLiteral("18)  14 ans et demi")));
    capture("niveaux");
    // The screen that shows it closes it.
    mdi->decharger(QStringLiteral("messages"));
    EXPECT_TRUE(formepartie());
}

TEST_F(PanneauAide, ARightClickOnNoMarkMovesTheCaretSilently)
{
    feuille->ecrire("Le chat dort dans la cour.\r\n");
    feuille->placercurseur(1, 0);
    // Column 10 has no mark, so the panel opens in silent mode, stays hidden, and only moves the
    // caret to index 9.
    clicdroit(1, 10);
    QApplication::processEvents();
    Messages* m = Messages::courant(*mdi);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->mode(), ModeMessages::silencieux);
    EXPECT_FALSE(m->isVisible());
    EXPECT_FALSE(feuille->isEnabled());
    ASSERT_TRUE(formepartie());
    EXPECT_TRUE(feuille->isEnabled());
    EXPECT_EQ(feuille->boites[0]->cursorPosition(), 9);
}

TEST_F(PanneauAide, APanelNotOfferedYetGivesTheSheetBackAtOnce)
{
    feuille->ecrire("Un xyz.\r\n");
    feuille->setEnabled(false);
    // With the panel for this mode removed, the request must give the sheet back enabled, with
    // focus in its first box.
    mdi->ecrans().panneaux.erase(ModeMessages::impression);
    mdi->ecrans().messages(*mdi, ModeMessages::impression, {}); // no panel installed now
    ASSERT_TRUE(formepartie());
    EXPECT_TRUE(feuille->isEnabled());
    EXPECT_TRUE(feuille->boites[0]->hasFocus());
}
