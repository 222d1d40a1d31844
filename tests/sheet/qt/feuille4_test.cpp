// The writing sheet driven by real key and mouse events on the offscreen
// platform: typing, underlines, page keys, the letter size and the pictures
// layout, help clicks on underlined words, the letter buttons.
#include "sheet/correcteur_factice.h"
#include "sheet/qt/feuille4.h"
#include "sheet/qt/installation_sheet.h"
#include "shell/etat_partage.h"
#include "shell/qt/cadremessages.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"
#include "shell/menus.h"
#include "support/qt/noms_accessibles.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWheelEvent>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace tavlin {
namespace {

// Each test gets a fresh shared state, main window and sheet. The vectors record what reached the
// sheet's two ways of speaking to the pupil: modes and demandes grow by one for each opening of
// the shared dialog, in call order, so a test can index them by opening; messages holds the text
// of each message box, every one answered ok.
struct FeuilleEcran : ::testing::Test {
    EtatPartage etat;
    std::unique_ptr<MDI1> mdi;
    Feuille4* feuille = nullptr;
    essai::CorrecteurFactice correcteur;
    std::vector<ModeMessages> modes;        // the mode of each opening of `messages`
    std::vector<ParametresMessages> demandes; // and what it was given
    std::vector<QString> messages;

    void SetUp() override
    {
        // The replacement captures this fixture, so TearDown must remove it before the fixture is
        // destroyed.
        remplacermessage([this](QWidget*, const QString&, const QString& texte, IconeMessage, BoutonsMessage) {
            messages.push_back(texte);
            return ReponseMessage::ok;
        });
        // The level is set before the window and sheet are built; the rules test rebuilds both
        // after lowering it.
        etat.niveaueleve = 18;
        mdi = std::make_unique<MDI1>(etat);
        mdi->resize(1024, 768);
        mdi->show();
        feuille = ouvrirfeuille();
        ASSERT_NE(feuille, nullptr);
        // Lets pending show and layout events run before a test reads geometry, visibility or
        // focus.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The window goes first while the recording replacement is still installed, so any box
        // shown while it closes is still answered ok.
        mdi.reset();
        remplacermessage({});
    }
    // The sheet in the main window with its menu actions, the stand-in
    // checking pass, and a stand-in shared dialog that notes how it was
    // opened.
    Feuille4* ouvrirfeuille()
    {
        // The recorder is assigned after installersheet, so it is the messages function in place
        // whatever the installation set.
        installersheet(*mdi);
        mdi->ecrans().messages = [this](MDI1&, ModeMessages mode, const ParametresMessages& p) {
            modes.push_back(mode);
            demandes.push_back(p);
        };
        // The stand-in dialog has a panel for every mode the sheet opens.
        for (ModeMessages m : {ModeMessages::rapport, ModeMessages::fichiers, ModeMessages::nouveauoucompte,
                               ModeMessages::impression, ModeMessages::dictionnaire, ModeMessages::regle})
            mdi->ecrans().panneaux[m] = [](Messages&, ModeMessages, const ParametresMessages&) {
                // A registered mode builds no panel here; tests that need the behaviour of a mode
                // with no panel erase its entry instead.
                return std::unique_ptr<PanneauMessages>();
            };
        Feuille4* f = Feuille4::ouvrir(*mdi);
        f->definircorrection([this](TexteFeuille& t, const EtendueVerification& e) { return correcteur(t, e); });
        return f;
    }
    BoiteLigne* boite(int i) { return feuille->boite(i); }
    // The pixel x inside box i of the middle of column `colonne` (1-based).
    int xcolonne(int i, int colonne)
    {
        BoiteLigne* b = boite(i);
        QFontMetricsF fm(b->font());
        const QString t = b->text();
        return static_cast<int>(b->origine() + fm.horizontalAdvance(t.left(colonne - 1))
                                + fm.horizontalAdvance(t.mid(colonne - 1, 1)) / 2);
    }
    void taper(const QString& s)
    {
        // Keys go to whatever widget has focus at each character, so typing follows the caret when
        // wrapping moves it to the next box; a character with no Latin-1 value (toLatin1 gives 0)
        // is sent as 'x'.
        for (QChar c : s) {
            QWidget* cible = QApplication::focusWidget();
            ASSERT_NE(cible, nullptr);
            QTest::keyClick(cible, c.toLatin1() ? c.toLatin1() : 'x');
        }
    }
};

TEST_F(FeuilleEcran, TypingShowsTheLineAndUnderlinesFaultyWords)
{
    // SetUp leaves the keyboard on the first box.
    ASSERT_TRUE(boite(1)->hasFocus());
    QTest::keyClicks(boite(1), "les enfant jouent.");
    EXPECT_EQ(boite(1)->text(), QStringLiteral("les enfant jouent."));
    // -1 is the on value of the shared flags, as with dessinsvisibles and petitscaracteres below.
    EXPECT_EQ(etat.textemodifie, -1);
    const auto s = feuille->soulignements();
    ASSERT_EQ(s.size(), 2u);
    // Red under "les" (a sentence must start with a capital), yellow under "enfant".
    EXPECT_EQ(s[0].couleur, QColor(255, 0, 0));
    EXPECT_EQ(s[1].couleur, QColor(255, 255, 0));
    // The two underlines lie left to right without overlapping, and below the box rather than over
    // the letters.
    EXPECT_LT(s[0].x2, s[1].x1);
    EXPECT_GT(s[0].y, boite(1)->geometry().bottom());
    // The line box never kept the text itself: the model holds it.
    EXPECT_EQ(feuille->texte().ligne(1), "les enfant jouent.");
    EXPECT_EQ(feuille->texte().marques(1).size(), feuille->texte().ligne(1).size());
    EXPECT_EQ(tavlin::essai::controlessansnom(feuille), "");
}

TEST_F(FeuilleEcran, LongTextWrapsAcrossBoxesAndEnterMakesParagraphs)
{
    taper(QStringLiteral("Le chat dort dans la cour et le chat mange une pomme dans la cour le chat dort encore"));
    EXPECT_GE(feuille->texte().derniereligne, 2);
    EXPECT_FALSE(boite(2)->text().isEmpty());
    EXPECT_TRUE(boite(2)->hasFocus());
    // Return ends the paragraph; the next line then ends with the paragraph mark after "Fin.".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    taper(QStringLiteral("Fin."));
    const int n = feuille->texte().lignecourante;
    EXPECT_EQ(feuille->texte().ligne(n), Texte("Fin.") + static_cast<char>(marqueparagraphe));
    // Every line edited so far keeps a marks string exactly as long as its text.
    for (int k = 1; k <= n; ++k)
        EXPECT_EQ(feuille->texte().marques(k).size(), feuille->texte().ligne(k).size());
}

TEST_F(FeuilleEcran, PageKeysScrollTheText)
{
    std::vector<Texte> p;
    for (int i = 1; i <= 40; ++i)
        p.push_back("Ligne " + std::to_string(i) + ".");
    // Forty one-line paragraphs and an empty marks list: more lines than boxes, so the scroll bar
    // appears.
    feuille->texte().definirparagraphes(p, {});
    feuille->reafficher(true);
    EXPECT_TRUE(feuille->barre()->isVisible());
    QTest::keyClick(boite(1), Qt::Key_PageDown);
    // One PageDown from the top moves the first shown line from 1 to 10; each box shows its line
    // followed by U+200B.
    EXPECT_EQ(feuille->texte().premiereligne, 10);
    EXPECT_EQ(boite(1)->text(), QStringLiteral("Ligne 10.") + QChar(0x200B));
    // The scroll bar's value tracks the first shown line.
    EXPECT_EQ(feuille->barre()->value(), 10);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(feuille->texte().lignecourante, 40);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    EXPECT_LT(feuille->texte().premiereligne, 31);
    // The scroll bar moves the boxes too.
    feuille->barre()->setValue(5);
    EXPECT_EQ(boite(1)->text(), QStringLiteral("Ligne 5.") + QChar(0x200B));
    // Down and Up move between the boxes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Box i shows line premiereligne + i - 1, so the focused box's index matches the caret's line.
    EXPECT_EQ(feuille->texte().lignecourante - feuille->texte().premiereligne + 1,
              qobject_cast<BoiteLigne*>(QApplication::focusWidget())->index());
}

TEST_F(FeuilleEcran, LetterSizeAndPicturesChangeTheLayout)
{
    taper(QStringLiteral("Le chat dort dans la cour et le chat mange une pomme dans la cour."));
    const int lignesgrandes = feuille->texte().derniereligne;
    const int hauteurgrande = boite(1)->height();
    auto visibles = [&] {
        int n = 0;
        for (int i = 1; i <= 16; ++i)
            n += boite(i)->isVisible() ? 1 : 0;
        return n;
    };
    // Large letters, no pictures: 10 of the 16 boxes checked are shown.
    EXPECT_EQ(visibles(), 10);
    QWidget* taille = feuille->findChild<QWidget*>(QStringLiteral("Image5(5)"));
    ASSERT_NE(taille, nullptr);
    QTest::mouseClick(taille, Qt::LeftButton);
    // The short wait lets the sheet lay its boxes out again after the click.
    QTest::qWait(20);
    EXPECT_EQ(etat.petitscaracteres, -1);
    // Small letters fit 15 shorter boxes, and the text needs no more lines than before.
    EXPECT_EQ(visibles(), 15);
    EXPECT_LT(boite(1)->height(), hauteurgrande);
    EXPECT_LE(feuille->texte().derniereligne, lignesgrandes);
    // The display menu's first item now offers the way back to large letters.
    EXPECT_EQ(mdi->article(Tableau::affichage, 0)->text(), QStringLiteral("Écrire en gros &caractères"));
    // The marks moved with their words: every marks string still fits its line.
    for (int k = 1; k <= feuille->texte().derniereligne; ++k)
        EXPECT_EQ(feuille->texte().marques(k).size(), feuille->texte().ligne(k).size());
    QWidget* dessins = feuille->findChild<QWidget*>(QStringLiteral("Image5(6)"));
    QTest::mouseClick(dessins, Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_EQ(etat.dessinsvisibles, -1);
    // Pictures under the words leave room for only 3 boxes.
    EXPECT_EQ(visibles(), 3);
    EXPECT_EQ(mdi->article(Tableau::affichage, 1)->text(), QStringLiteral("Cacher les &dessins"));
    // From the menu, back to large letters without pictures.
    mdi->cliqueraffichage(0);
    mdi->cliqueraffichage(1);
    // Toggling both back from the menu restores the 10 boxes and the same line count, so the
    // relayout is reversible.
    EXPECT_EQ(visibles(), 10);
    EXPECT_EQ(feuille->texte().derniereligne, lignesgrandes);
}

TEST_F(FeuilleEcran, RightClickOnAnUnderlinedWordOpensTheHelpInItsMode)
{
    QTest::keyClicks(boite(1), "les enfant jouent. ");
    const int y = boite(1)->height() / 2;
    QTest::mouseClick(boite(1), Qt::RightButton, {}, QPoint(xcolonne(1, 6), y));
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_EQ(modes[0], ModeMessages::dictionnaire);
    EXPECT_EQ(feuille->derniereaide().mot, "enfant");
    EXPECT_EQ(feuille->derniereaide().motavant, "les");
    EXPECT_EQ(feuille->derniereaide().motapres, "jouent");
    // The dialog is given the words and where the click was.
    EXPECT_EQ(demandes[0].aide.mot, "enfant");
    EXPECT_EQ(demandes[0].aide.motavant, "les");
    EXPECT_EQ(demandes[0].aide.motapres, "jouent");
    EXPECT_GT(demandes[0].aide.xclic, 0);
    // The sheet stays disabled while the dialog is up; reprendrefocus enables it again and puts
    // the caret at 3 in box 1.
    EXPECT_FALSE(feuille->isEnabled());
    feuille->reprendrefocus(1, 3);
    EXPECT_TRUE(feuille->isEnabled());
    EXPECT_EQ(boite(1)->cursorPosition(), 3);
    // Column 2 falls inside "les", which carries rule 73, so the dialog opens in rule mode with
    // that number.
    QTest::mouseClick(boite(1), Qt::RightButton, {}, QPoint(xcolonne(1, 2), y));
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(modes[1], ModeMessages::regle);
    EXPECT_EQ(feuille->numeroregle(), 73);
    EXPECT_EQ(demandes[1].aide.numeroregle, 73);
    EXPECT_EQ(demandes[1].aide.mot, "les");
    feuille->reprendrefocus(1, 0);
    // Column 13 falls inside "jouent", which has no underline: silent mode.
    QTest::mouseClick(boite(1), Qt::RightButton, {}, QPoint(xcolonne(1, 13), y));
    ASSERT_EQ(modes.size(), 3u);
    EXPECT_EQ(modes[2], ModeMessages::silencieux);
    feuille->reprendrefocus(1, 0);
    // A left click only places the caret while help is on the right button.
    QTest::mouseClick(boite(1), Qt::LeftButton, {}, QPoint(xcolonne(1, 6), y));
    EXPECT_EQ(modes.size(), 3u);
}

TEST_F(FeuilleEcran, RulesAboveThePupilsLevelAreNeitherDrawnNorClickable)
{
    // The window and sheet are rebuilt so the lower level is in force when the sheet opens.
    mdi.reset();
    mdi = std::make_unique<MDI1>(etat);
    etat.niveaueleve = 1; // letter A: rule 73 (age B) is beyond it
    mdi->show();
    feuille = ouvrirfeuille();
    QTest::keyClicks(boite(1), "les chat ");
    // The rule is beyond the level: it is kept in the marks but draws no underline.
    EXPECT_TRUE(feuille->soulignements().empty());
    EXPECT_EQ(static_cast<unsigned char>(feuille->texte().marques(1)[0]), 79 + 3); // kept in the marks
    // A click on "les" then acts as on an unmarked word.
    QTest::mouseClick(boite(1), Qt::RightButton, {}, QPoint(xcolonne(1, 2), boite(1)->height() / 2));
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_EQ(modes[0], ModeMessages::silencieux);
}

TEST_F(FeuilleEcran, LetterButtonsTypeAtTheCaretAndShowTheirHint)
{
    QTest::keyClicks(boite(1), "t");
    QLabel* e = feuille->findChild<QLabel*>(QStringLiteral("Label1(2)"));
    ASSERT_NE(e, nullptr);
    QTest::mouseClick(e, Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), "t");
    // The model stores the letter as the single byte 0xE9 while the box shows "é".
    EXPECT_EQ(feuille->texte().ligne(1), "t\xE9t");
    EXPECT_EQ(boite(1)->text(), QStringLiteral("tét"));
    QEvent entree(QEvent::Enter);
    // Hovering the letter button shows its hint in the hint line.
    QApplication::sendEvent(e, &entree);
    EXPECT_EQ(feuille->ligneaide()->text(), QStringLiteral("Écrire « é »."));
}

TEST_F(FeuilleEcran, OnlyBoxesWhoseMarksChangedAreRedrawn)
{
    // Three lines, each with one non-blank mark byte at index 8, under the first letter of its
    // last word.
    std::vector<Texte> p = {"Le chat xx.", "Le chat yy.", "Le chat zz."};
    std::vector<Texte> m(3, Texte(11, ' '));
    for (auto& x : m)
        x[8] = static_cast<char>(36);
    feuille->texte().definirparagraphes(p, m);
    feuille->reafficher(true);
    QApplication::processEvents();
    // Baseline of the redraw counter before editing.
    const int avant = feuille->redessins();
    QTest::keyClick(boite(1), Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), "ab");
    EXPECT_EQ(feuille->redessins(), avant); // letters alone change no marks
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // The space ends a word and runs the check, which redraws at most the box whose marks changed.
    EXPECT_LE(feuille->redessins(), avant + 1); // only the edited box
}

TEST_F(FeuilleEcran, FullTextRefusesKeysWithRule74)
{
    TexteFeuille& t = feuille->texte();
    // All 1000 lines are filled; the last one ends the paragraph, so the text is full.
    for (int n = 1; n <= 1000; ++n) {
        t.lignes[n] = "mot ";
        t.marqueslignes[n] = "    ";
    }
    t.lignes[1000] = Texte("fin") + static_cast<char>(marqueparagraphe);
    t.marqueslignes[1000] = "    ";
    feuille->reafficher(true);
    // Any key then opens the report for rule 74 and the text is left as it was.
    QTest::keyClicks(boite(1), "a");
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_EQ(modes[0], ModeMessages::rapport);
    EXPECT_EQ(feuille->numeroregle(), 74);
    EXPECT_EQ(demandes[0].aide.numeroregle, 74);
    EXPECT_EQ(t.ligne(1), "mot ");
    // Every key press, Tab and Ctrl with a letter included.
    feuille->setEnabled(true);
    boite(1)->setFocus();
    QTest::keyClick(boite(1), Qt::Key_Tab);
    feuille->setEnabled(true);
    boite(1)->setFocus();
    QTest::keyClick(boite(1), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(modes.size(), 3u);
    EXPECT_EQ(modes[1], ModeMessages::rapport);
    EXPECT_EQ(modes[2], ModeMessages::rapport);
    EXPECT_EQ(demandes[2].aide.numeroregle, 74);
    EXPECT_EQ(t.ligne(1), "mot ");
}

TEST_F(FeuilleEcran, TabAndControlKeysAreSwallowed)
{
    QTest::keyClicks(boite(1), "le");
    QTest::keyClick(boite(1), Qt::Key_Tab);
    // Tab and Ctrl+V change nothing and keep the focus on the line.
    QTest::keyClick(boite(1), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(boite(1)->hasFocus());
    EXPECT_EQ(feuille->texte().ligne(1), "le");
}

} // namespace
} // namespace tavlin

namespace tavlin {
namespace {

TEST_F(FeuilleEcran, ComposedCharactersAreTypedThroughTheModel)
{
    QInputMethodEvent composition;
    composition.setCommitString(QStringLiteral("ê"));
    // Text committed by an input method goes through the model: "ê" is stored as 0xEA and the
    // typographic apostrophe as a plain one.
    QApplication::sendEvent(boite(1), &composition);
    QInputMethodEvent apostrophe;
    apostrophe.setCommitString(QStringLiteral("’")); // a typographic apostrophe
    QApplication::sendEvent(boite(1), &apostrophe);
    EXPECT_EQ(feuille->texte().ligne(1), "\xEA'");
    EXPECT_EQ(boite(1)->text(), QStringLiteral("ê'"));
}

TEST_F(FeuilleEcran, RightClickOnAnEmptyBoxEmptiesTheClipboard)
{
    QApplication::clipboard()->setText(QStringLiteral("copié"));
    QTest::keyClicks(boite(1), "le");
    // Box 3 is past the end of the text.
    QTest::mouseClick(boite(3), Qt::RightButton, {}, QPoint(20, 5));
    // Such a click empties the clipboard and opens no dialog.
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    EXPECT_TRUE(modes.empty());
    // The caret goes back to the last line of the text.
    EXPECT_EQ(feuille->texte().lignecourante, 1);
}

TEST_F(FeuilleEcran, HelpOnTheLeftButtonWhenTheSettingsSaySo)
{
    mdi.reset();
    mdi = std::make_unique<MDI1>(etat);
    // With this setting 0, help moves to the left button and the hint line says so.
    etat.aideboutondroit = 0;
    mdi->show();
    feuille = ouvrirfeuille();
    EXPECT_EQ(feuille->ligneaide()->text(), QStringLiteral("Cliquer sur les mots soulignés avec le bouton de la souris."));
    QTest::keyClicks(boite(1), "Le xyz dort. ");
    QTest::mouseClick(boite(1), Qt::LeftButton, {}, QPoint(xcolonne(1, 4), boite(1)->height() / 2));
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_EQ(modes[0], ModeMessages::dictionnaire);
    EXPECT_EQ(feuille->derniereaide().mot, "xyz");
}

TEST_F(FeuilleEcran, PageBreakLineFollowsTheLastLineOfAPrintedPage)
{
    std::vector<Texte> p;
    for (int i = 1; i <= 40; ++i)
        p.push_back("Ligne " + std::to_string(i) + ".");
    feuille->texte().definirparagraphes(p, {});
    feuille->reafficher(true);
    EXPECT_EQ(feuille->yfinpage(), 0);
    feuille->barre()->setValue(20); // lines 20 to 30 shown: 27 ends a page
    ASSERT_GT(feuille->yfinpage(), 0);
    BoiteLigne* b27 = boite(27 - 20 + 1);
    EXPECT_GT(feuille->yfinpage(), b27->geometry().bottom());
    EXPECT_LT(feuille->yfinpage(), boite(27 - 20 + 2)->geometry().top() + boite(1)->height());
    // The wheel scrolls too.
    QWheelEvent roue(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(feuille, &roue);
    EXPECT_GT(feuille->texte().premiereligne, 20);
}

// ---- Journeys of a pupil on the real sheet ---------------------------------

// The words of the text as saved: paragraphs joined back, cut at blanks.
std::vector<Texte> motsdutexte(const TexteFeuille& t)
{
    std::vector<Texte> paragraphes, marques, mots;
    // Lines are joined back into paragraphs first, so a word split by wrapping counts once.
    t.lireparagraphes(paragraphes, marques);
    for (const Texte& p : paragraphes) {
        Texte mot;
        // The added blank flushes the last word; runs of blanks yield no empty words.
        for (char c : p + " ") {
            if (c == ' ') {
                if (!mot.empty())
                    mots.push_back(mot);
                mot.clear();
            } else {
                mot += c;
            }
        }
    }
    return mots;
}

TEST_F(FeuilleEcran, ALetterTypedAfterAWrappedLinesEndIsAWordOfItsOwn)
{
    // Help on the right button, so the left click below only places the caret.
    etat.aideboutondroit = -1;
    const QString phrase =
        QStringLiteral("Le petit chat gris de ma voisine dort toute la journee sur le canape du salon bleu. ");
    // Two ways to the end of line 1: a click right of its text, or Up then End.
    for (int chemin = 0; chemin < 2; ++chemin) {
        SCOPED_TRACE(chemin == 0 ? "click right of the line" : "Up then End");
        // Each path starts from an empty, redrawn sheet.
        feuille->vider();
        feuille->reafficher(true);
        taper(phrase);
        ASSERT_GE(feuille->texte().derniereligne, 2);
        const std::vector<Texte> avant = motsdutexte(feuille->texte());
        // The words on either side of the end of line 1.
        const Texte ligne1 = feuille->texte().ligne(1);
        ASSERT_EQ(ligne1.back(), ' ');
        const size_t nmots1 = static_cast<size_t>(std::count(ligne1.begin(), ligne1.end(), ' '));
        if (chemin == 0) {
            // Four pixels from the box's right edge lands right of the text.
            QTest::mouseClick(boite(1), Qt::LeftButton, {}, QPoint(boite(1)->width() - 4, boite(1)->height() / 2));
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        }
        ASSERT_EQ(QApplication::focusWidget(), boite(1));
        QTest::keyClick(boite(1), 'Y');
        std::vector<Texte> attendu = avant;
        attendu.insert(attendu.begin() + static_cast<long>(nmots1), "Y");
        EXPECT_EQ(motsdutexte(feuille->texte()), attendu);
    }
}

TEST_F(FeuilleEcran, EditionItemsAndToolButtonsWithoutTheirScreenLeaveTheSheetWriting)
{
    QTest::keyClicks(boite(1), "le");
    // With no panel for printing or a new text, those gestures show the not-yet-available message
    // instead of the dialog.
    mdi->ecrans().panneaux.erase(ModeMessages::impression);
    mdi->ecrans().panneaux.erase(ModeMessages::nouveauoucompte);
    // Print, new text, proper names by the tool buttons; proper names by
    // the Edition menu.
    std::vector<std::function<void()>> gestes;
    for (int i : {1, 3, 4}) {
        QWidget* outil = feuille->findChild<QWidget*>(QStringLiteral("Image5(%1)").arg(i));
        ASSERT_NE(outil, nullptr);
        gestes.push_back([outil] {
            QTest::mouseClick(outil, Qt::LeftButton);
            QApplication::processEvents();
        });
    }
    // Item 8 of the Edition menu, proper names.
    for (int i : {8}) {
        QAction* article = mdi->article(Tableau::edition, i);
        ASSERT_NE(article, nullptr);
        gestes.push_back([article] { article->trigger(); });
    }
    for (size_t g = 0; g < gestes.size(); ++g) {
        SCOPED_TRACE(g);
        messages.clear();
        gestes[g]();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].contains(QStringLiteral("pas encore disponible")));
        EXPECT_TRUE(feuille->isEnabled());
        EXPECT_TRUE(boite(1)->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), "s");
    }
    EXPECT_TRUE(modes.empty());
    EXPECT_EQ(feuille->texte().ligne(1), "lessss");
}

TEST_F(FeuilleEcran, AClosedMenuGivesTheKeyboardBackToTheLine)
{
    QTest::keyClicks(boite(1), "le ");
    QMenu* edition = mdi->menu(Menu::editeur);
    ASSERT_NE(edition, nullptr);
    // Opens the Edition menu from the menu bar as a pupil would.
    mdi->menuBar()->setActiveAction(edition->menuAction());
    QApplication::processEvents();
    ASSERT_TRUE(edition->isVisible());
    QTest::keyClick(edition, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(edition->isVisible());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // After Escape, typing lands in the line and does not reopen the menu.
    QTest::keyClicks(QApplication::focusWidget(), "ec");
    QApplication::processEvents();
    EXPECT_FALSE(edition->isVisible());
    EXPECT_EQ(feuille->texte().ligne(1), "le ec");
}

TEST_F(FeuilleEcran, HintsOverTheButtonsStayWhileTheMouseMoves)
{
    QWidget* outil = feuille->findChild<QWidget*>(QStringLiteral("Image5(5)"));
    QLabel* lettre = feuille->findChild<QLabel*>(QStringLiteral("Label1(4)"));
    ASSERT_NE(outil, nullptr);
    ASSERT_NE(lettre, nullptr);
    QTest::mouseMove(outil, QPoint(10, 10));
    // Two moves over the same widget: the hint must stay while the mouse moves.
    QTest::mouseMove(outil, QPoint(20, 20));
    EXPECT_EQ(feuille->ligneaide()->text(), QStringLiteral("Diminuer ou augmenter la taille des lettres."));
    QTest::mouseMove(lettre, QPoint(3, 3));
    QTest::mouseMove(lettre, QPoint(5, 6));
    EXPECT_EQ(feuille->ligneaide()->text(), QStringLiteral("Écrire « è »."));
    QTest::mouseMove(boite(2), QPoint(30, 5));
    const QString aide = feuille->ligneaide()->text();
    EXPECT_TRUE(aide.startsWith(QStringLiteral("Cliquer sur les mots soulignés")));
    // A panel empties the hint line; giving the sheet back puts it back.
    feuille->effacerindication();
    mdi->ecrans().rendrefeuille(*mdi);
    EXPECT_EQ(feuille->ligneaide()->text(), aide);
}

TEST_F(FeuilleEcran, AfterAHelpClickTheCaretComesBackToTheClickedLine)
{
    etat.aideboutondroit = -1;
    QTest::keyClicks(boite(1), "Le chat ");
    QTest::keyClick(boite(1), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "Le chat zzz dort.");
    ASSERT_EQ(QApplication::focusWidget(), boite(2));
    // The return box is set to 1 so the test sees it changed by the click.
    etat.boiteretour = 1;
    // A right click on the sheet just under line 2, on "chat" (no mark):
    // the silent mode; then on "zzz" (a spelling mark).
    const int y = boite(2)->geometry().bottom() + 2;
    for (int colonne : {5, 10}) {
        SCOPED_TRACE(colonne);
        modes.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        etat.boiteretour = 1;
        const QPoint ici(boite(2)->x() + xcolonne(2, colonne), y);
        // The point is on the sheet itself, between boxes, not on a child widget.
        ASSERT_EQ(feuille->childAt(ici), nullptr);
        QTest::mouseClick(feuille, Qt::RightButton, {}, ici);
        ASSERT_EQ(modes.size(), 1u);
        // In "Le chat zzz dort." column 5 is inside "chat" (no mark) and column 10 inside "zzz"
        // (spelling mark).
        EXPECT_EQ(modes[0], colonne == 5 ? ModeMessages::silencieux : ModeMessages::dictionnaire);
        // The caret's return is set to the clicked line, 2, and the sheet gives focus back there.
        EXPECT_EQ(etat.boiteretour, 2);
        mdi->ecrans().rendrefeuille(*mdi);
        EXPECT_TRUE(boite(2)->hasFocus());
        EXPECT_EQ(feuille->texte().lignecourante, 2);
    }
}

TEST_F(FeuilleEcran, TheEditorBoxShowsNoMadeUpAddress)
{
    EXPECT_FALSE(texteediteur().contains(QStringLiteral("example")));
    messages.clear();
    QAction* editeur = mdi->article(Tableau::infor, 0);
    ASSERT_NE(editeur, nullptr);
    // The information menu's first item shows its text through the recorded message box.
    editeur->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_FALSE(messages[0].contains(QStringLiteral("example")));
}

} // namespace
} // namespace tavlin
