// The guide screen: tavlin.txt shown, printed to a PDF with its page
// breaks and page numbers from page 2 (read back with pdftotext), and a
// missing guide said plainly.
#include "editors/qt/document.h"
#include "editors/qt/installation_editors.h"
#include "commun/texte.h"
#include "shell/qt/echelle_qt.h"
#include "support/qt/ecran_essai.h"
#include "support/qt/noms_accessibles.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

namespace tavlin {
namespace {

// Fixture that installs the editors, makes the main window active and counts calls to the
// identification screen, so a test can see where the guide hands control back.
class GuideEcran : public essai::EcranEssai {
protected:
    void SetUp() override
    {
        EcranEssai::SetUp();
        installereditors(*mdi);
        // Focus is followed only in the active window.
        mdi->activateWindow();
        // Later hasFocus checks depend on the active window, so the test stops here if it never
        // becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(mdi.get()));
        // Leaving the guide now only bumps the counter instead of opening the identification
        // screen.
        mdi->ecrans().identification = [this](MDI1&) { ++identifications; };
    }
    // Gives nullptr when no screen named "document" is loaded or it has another type.
    Document* document() { return dynamic_cast<Document*>(mdi->ecran(QStringLiteral("document"))); }
    int identifications = 0;
};

TEST_F(GuideEcran, TheGuidePrintsWithItsPageBreaksAndNumbers)
{
    // Printing is checked by extracting text from the PDF with pdftotext, so the test is skipped
    // without it.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The guide has a first section with a blank line and a tab row, a "_______" break, a second
    // section whose 80 numbered lines must span pages, a lone "_" break and a last section, in
    // Windows-1252 with CR LF.
    std::string guide = "Premi\xE8re page du guide.\r\n\r\nColonne\tA\tB\r\n_______\r\nDeuxi\xE8me page.\r\n";
    for (int i = 0; i < 80; ++i)
        guide += "Une ligne parmi d'autres, num\xE9ro " + std::to_string(i) + ".\r\n";
    guide += "_\r\nDerni\xE8re page.\r\n";
    ecrire(racine / "programme" / "tavlin.txt", guide);
    mdi->ecrans().document(*mdi);
    Document* d = document();
    ASSERT_NE(d, nullptr);
    // No message was shown, so the guide loaded without complaint.
    EXPECT_TRUE(vus.empty());
    EXPECT_TRUE(d->texte()->toPlainText().startsWith(QStringLiteral("Première page du guide.")));
    EXPECT_TRUE(d->texte()->hasFocus());
    capture("document");
    EXPECT_EQ(tavlin::essai::controlessansnom(d), "");
    // Text typed before printing is printed as shown.
    d->texte()->moveCursor(QTextCursor::Start);
    // These typed words must head page 1 (checked below), which shows the print takes the edited
    // text rather than the file.
    QTest::keyClicks(d->texte(), QStringLiteral("Ajout. "));

    const QString pdf = QString::fromStdString((racine / "guide.pdf").string());
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(pdf);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    d->imprimer(&imprimante);

    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Waits at most 20 seconds; "-" makes pdftotext write to standard output, which is read next.
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString texte = QString::fromUtf8(p.readAllStandardOutput());
    // pdftotext ends each page with a form feed, so the empty piece after the last one is dropped
    // to make pages.size() the page count.
    QStringList pages = texte.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    ASSERT_GE(pages.size(), 4) << texte.toStdString();
    // Page 1: the first section only, no page number; its tab columns.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Ajout. Première page du guide.")));
    EXPECT_TRUE(pages[0].contains(QRegularExpression(QStringLiteral("Colonne\\s+A\\s+B"))));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Deuxième")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("____")));
    // No line holding only "1": the first page carries no number.
    EXPECT_FALSE(pages[0].contains(QRegularExpression(QStringLiteral("^\\s*1\\s*$"), QRegularExpression::MultilineOption)));
    // Page 2 starts the second section and carries its number.
    EXPECT_TRUE(pages[1].trimmed().startsWith(QStringLiteral("Deuxième page.")));
    EXPECT_TRUE(pages[1].contains(QRegularExpression(QStringLiteral("^\\s*2\\s*$"), QRegularExpression::MultilineOption)));
    // The last section on a page of its own, numbered.
    EXPECT_TRUE(pages.back().trimmed().startsWith(QStringLiteral("Dernière page.")));
    // The last page's number equals the page count; with 5 pages, a line holding just "5".
    EXPECT_TRUE(pages.back().contains(
        QRegularExpression(QStringLiteral("^\\s*%1\\s*$").arg(pages.size()), QRegularExpression::MultilineOption)));
    // Nothing was lost between the pages.
    for (int i = 0; i < 80; ++i)
        EXPECT_TRUE(texte.contains(QStringLiteral("numéro %1.").arg(i))) << i;

    // This button goes back to identification exactly once, and the file on disk stays as it was
    // despite the typing.
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Commande1(1)")), Qt::LeftButton);
    EXPECT_EQ(identifications, 1);
    // Nothing was saved.
    EXPECT_EQ(lire(racine / "programme" / "tavlin.txt"), guide);
}

TEST_F(GuideEcran, AMissingGuideIsSaidAndThePageStaysEmpty)
{
    mdi->ecrans().document(*mdi);
    ASSERT_NE(document(), nullptr);
    // A missing file gives one message with no icon, and the page is still shown, empty.
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_TRUE(vus[0].texte.startsWith(QStringLiteral("Le fichier « ")));
    EXPECT_TRUE(vus[0].texte.endsWith(QStringLiteral("tavlin.txt » est absent ou défectueux.")));
    EXPECT_EQ(vus[0].icone, IconeMessage::aucune);
    EXPECT_TRUE(document()->texte()->toPlainText().isEmpty());
    EXPECT_TRUE(document()->texte()->isVisible());
}

TEST(GuideLivre, TheShippedGuideIsThereAndBreaksIntoSections)
{
    std::ifstream f(std::filesystem::path(TAVLIN_DONNEES_SOURCE) / "tavlin.txt", std::ios::binary);
    ASSERT_TRUE(f.is_open());
    const std::string guide{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    // Windows-1252 with CR LF paragraphs, several sections.
    EXPECT_FALSE(estutf8(guide));
    // The first LF directly follows a CR, so the first line ending is CR LF.
    EXPECT_EQ(guide.find("\n"), guide.find("\r\n") + 1);
    int sauts = 0;
    // Counts breaks as CR LF followed by "_". Searching again from p + 1 keeps the same break from
    // being counted twice.
    for (size_t p = guide.find("\r\n_"); p != std::string::npos; p = guide.find("\r\n_", p + 1))
        ++sauts;
    EXPECT_GE(sauts, 8);

    // Printed, each section starts a page of its own.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return;
    essais::DossierTemporaire d;
    // When TAVLIN_CAPTURES is set, the PDF is kept in that folder; otherwise it goes to the
    // temporary folder.
    const QByteArray captures = qgetenv("TAVLIN_CAPTURES");
    const QString pdf = captures.isEmpty() ? QString::fromStdString((d.chemin() / "guide.pdf").string())
                                           : QString::fromLocal8Bit(captures) + QStringLiteral("/guide.pdf");
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(pdf);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    ASSERT_TRUE(imprimerguide(imprimante, guide, QFont(famillepolice(3))));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    int sections = 0;
    for (const QString& page : pages)
        if (page.trimmed().contains(QRegularExpression(QStringLiteral("^\\d+\\. [A-ZÉÈ' ,:]+\n"))))
            ++sections;
    EXPECT_EQ(sections, sauts);
}

} // namespace
} // namespace tavlin
