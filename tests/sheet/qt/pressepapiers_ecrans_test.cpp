// The Edition menu's clipboard items, printing and the word count on the
// real writing sheet with the real dictionaries and checking pass, driven by
// the menus, the tool buttons and the panels of the shared dialog as a
// pupil does.
#include "checker/lexique.h"
#include "checker/marques.h"
#include "commun/chemins.h"
#include "sheet/qt/feuille4.h"
#include "sheet/qt/imprimante.h"
#include "sheet/qt/installation_sheet.h"
#include "shell/etat_partage.h"
#include "shell/menus.h"
#include "shell/qt/cadremessages.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"
#include "support/dossier_temporaire.h"
#include "support/qt/noms_accessibles.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace tavlin {
namespace {

constexpr char P = static_cast<char>(marqueparagraphe);

std::shared_ptr<Lexique> lexiquecharge()
{
    static std::shared_ptr<Lexique> lexique = [] {
        auto l = std::make_shared<Lexique>();
        if (!l->charger(std::filesystem::path(TAVLIN_DONNEES_SOURCE)))
            return std::shared_ptr<Lexique>();
        return l;
    }();
    return lexique;
}

struct PressePapiersEcran : ::testing::Test {
    essais::DossierTemporaire dossiertemporaire;
    EtatPartage etat;
    std::unique_ptr<MDI1> mdi;
    Feuille4* feuille = nullptr;
    std::vector<QString> messages;

    void SetUp() override
    {
        remplacermessage([this](QWidget*, const QString&, const QString& texte, IconeMessage, BoutonsMessage) {
            messages.push_back(texte);
            return ReponseMessage::ok;
        });
        remplacerimprimantesysteme([] { return false; });
        etat.lexique = lexiquecharge();
        ASSERT_NE(etat.lexique, nullptr) << "the data files could not be loaded";
        etat.niveaueleve = 18;
        mdi = std::make_unique<MDI1>(etat);
        installersheet(*mdi);
        etat.dossierutilisateur = avecseparateur(depuischeminfs(dossiertemporaire.chemin()));
        mdi->resize(1024, 768);
        mdi->show();
        feuille = Feuille4::ouvrir(*mdi);
        ASSERT_NE(feuille, nullptr);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        mdi.reset();
        QApplication::processEvents();
        remplacerimprimantesysteme({});
        remplacermessage({});
    }

    BoiteLigne* boitecourante() { return feuille->boite(feuille->boitecourante()); }
    void taper(const QString& s)
    {
        for (QChar c : s) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(boitecourante(), Qt::Key_Return);
            else
                QTest::keyClicks(boitecourante(), QString(c));
        }
    }
    void edition(int article)
    {
        QAction* a = mdi->article(Tableau::edition, article);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled()) << article;
        a->trigger();
        QApplication::processEvents();
    }
    // The caret on line n (shown in box n), as a click on its box puts it.
    void allerligne(int n)
    {
        QTest::mouseClick(feuille->boite(n), Qt::LeftButton, {}, QPoint(3, feuille->boite(n)->height() / 2));
        QApplication::processEvents();
        ASSERT_EQ(feuille->texte().lignecourante, n);
    }
    // The shared dialog once its panel has been built, or nullptr.
    Messages* forme()
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 2000) {
            QApplication::processEvents();
            if (Messages* m = Messages::courant(*mdi); m != nullptr && m->isVisible())
                return m;
        }
        return nullptr;
    }
    bool formepartie()
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 3000) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (Messages::courant(*mdi) == nullptr)
                return true;
        }
        return false;
    }
    static void relacher(QWidget* image)
    {
        ASSERT_NE(image, nullptr);
        QTest::mousePress(image, Qt::LeftButton);
        QTest::mouseRelease(image, Qt::LeftButton);
    }
    // Keeps a copy of a printed file when TAVLIN_CAPTURES names a folder.
    static void garderpdf(const std::filesystem::path& pdf, const char* nom)
    {
        const QByteArray dossier = qgetenv("TAVLIN_CAPTURES");
        if (dossier.isEmpty())
            return;
        std::error_code ec;
        std::filesystem::copy_file(pdf, std::filesystem::path(dossier.toStdString()) / nom,
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
    std::vector<Texte> texte() const
    {
        std::vector<Texte> v;
        for (int n = 1; !feuille->texte().ligne(n).empty(); ++n)
            v.push_back(feuille->texte().ligne(n));
        return v;
    }
    // Saves a picture of the main window when TAVLIN_CAPTURES names a folder.
    void capture(const char* nom)
    {
        const QByteArray dossier = qgetenv("TAVLIN_CAPTURES");
        if (dossier.isEmpty())
            return;
        QApplication::processEvents();
        mdi->grab().save(QString::fromLocal8Bit(dossier) + QLatin1Char('/') + QString::fromUtf8(nom)
                         + QStringLiteral(".png"));
    }
};

TEST_F(PressePapiersEcran, ACopiedParagraphComesBackWithItsUnderlinesWithoutACheck)
{
    taper(QStringLiteral("Le chat dort.\nIl mange une pomme.\n"));
    ASSERT_EQ(texte(), (std::vector<Texte>{"Le chat dort." + Texte(1, P), "Il mange une pomme." + Texte(1, P),
                                           Texte(1, P)}));
    // A mark the checker would never write on "chat": a check after the
    // paste would take it away.
    ecriremarque(feuille->texte().marqueslignes[1], 4, marqueorthographe(4));
    // Paste is usable once something was copied.
    allerligne(1);
    edition(1); // "Copier ce paragraphe"
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Le chat dort.\r\n"));
    EXPECT_TRUE(mdi->article(Tableau::edition, 6)->isEnabled());
    EXPECT_EQ(texte().size(), 3u); // a copy leaves the sheet as it was
    allerligne(2);
    edition(6); // "Coller"
    ASSERT_EQ(texte(), (std::vector<Texte>{"Le chat dort." + Texte(1, P), "Le chat dort." + Texte(1, P),
                                           Texte(1, P), "Il mange une pomme." + Texte(1, P), Texte(1, P)}));
    EXPECT_EQ(liremarque(feuille->texte().marques(2), 4).sorte, Marque::orthographe);
    int jaunes = 0;
    for (const auto& s : feuille->soulignements())
        jaunes += s.boite == 1 && s.couleur == QColor(255, 255, 0);
    EXPECT_EQ(jaunes, 1);
    EXPECT_TRUE(feuille->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), feuille->boite(2));
    EXPECT_EQ(etat.textemodifie, -1);
}

TEST_F(PressePapiersEcran, TextFromAnotherProgramIsConvertedAndChecked)
{
    taper(QStringLiteral("Le chat dort.\n"));
    // The typographic apostrophe and a non-breaking space, and a word in no
    // dictionary.
    QApplication::clipboard()->setText(QString::fromUtf8("J’ai vu un\u00A0chta."));
    allerligne(1);
    edition(6);
    ASSERT_GE(texte().size(), 3u);
    EXPECT_EQ(texte()[0], "J'ai vu un chta." + Texte(1, P));
    EXPECT_EQ(texte()[1], Texte(1, P)); // the empty paragraph after the paste
    EXPECT_EQ(texte()[2], "Le chat dort." + Texte(1, P));
    const Marque m = liremarque(feuille->texte().marques(1), 12);
    EXPECT_EQ(m.sorte, Marque::orthographe) << "the pasted text was not checked";
    EXPECT_TRUE(messages.empty());
    // A character Windows-1252 cannot hold: replaced, and the pupil told.
    QApplication::clipboard()->setText(QString::fromUtf8("Le 日 est là."));
    allerligne(1);
    edition(6);
    EXPECT_EQ(texte()[0], "Le \xA4 est l\xE0." + Texte(1, P));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains(QString::fromUtf8("remplacés")));
}

TEST_F(PressePapiersEcran, CuttingTheLastParagraphThenTheWholeText)
{
    taper(QStringLiteral("Un chat.\nDeux chats.\nTrois chats."));
    allerligne(3);
    edition(0); // "Couper ce paragraphe"
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Trois chats.\r\n"));
    ASSERT_EQ(texte(), (std::vector<Texte>{"Un chat." + Texte(1, P), "Deux chats." + Texte(1, P)}));
    // The caret on the last line left.
    EXPECT_EQ(QApplication::focusWidget(), feuille->boite(2));
    EXPECT_EQ(feuille->texte().lignecourante, 2);
    edition(3); // "Couper tout ce texte"
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Un chat.\r\nDeux chats.\r\n"));
    EXPECT_TRUE(texte().empty());
    EXPECT_EQ(QApplication::focusWidget(), feuille->boite(1));
    EXPECT_EQ(boitecourante()->cursorPosition(), 0);
    // The pupil goes on writing in box 1.
    taper(QStringLiteral("Le"));
    EXPECT_EQ(feuille->texte().ligne(1), "Le");
    // "Copier tout ce texte" on a single line changes nothing.
    edition(4);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Un chat.\r\nDeux chats.\r\n"));
}

TEST_F(PressePapiersEcran, PrintingPagesTwoToTwoOfThirtyLinesWithoutAPrinterGivesAPdf)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QString trente;
    for (int i = 1; i <= 30; ++i)
        trente += QStringLiteral("Ligne %1.\r\n").arg(i);
    QApplication::clipboard()->setText(trente);
    edition(6);
    ASSERT_EQ(feuille->texte().ligne(30), "Ligne 30." + Texte(1, P));
    ASSERT_EQ(feuille->miseenpagecourante().lignesparfeuille, 27);
    etat.nomtexte = "conte.txt";
    messages.clear();

    // Tool button 1, the page boxes, "Imprimer".
    QTest::mouseClick(feuille->findChild<QWidget*>(QStringLiteral("Image5(1)")), Qt::LeftButton);
    Messages* m = forme();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->mode(), ModeMessages::impression);
    auto* tout = m->findChild<QRadioButton*>(QStringLiteral("Option1(0)"));
    auto* pages = m->findChild<QRadioButton*>(QStringLiteral("Option1(1)"));
    auto* premiere = m->findChild<QLineEdit*>(QStringLiteral("Text2(0)"));
    auto* derniere = m->findChild<QLineEdit*>(QStringLiteral("Text2(1)"));
    ASSERT_TRUE(tout && pages && premiere && derniere);
    EXPECT_TRUE(tout->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), tout);
    capture("panneau-impression");
    EXPECT_EQ(tavlin::essai::controlessansnom(m), "");
    // Space on the first option goes to the first page box, which chooses
    // the pages; only digits are typed; Enter goes to the other box.
    QTest::keyClick(tout, Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), premiere);
    EXPECT_TRUE(pages->isChecked());
    premiere->selectAll();
    QTest::keyClicks(premiere, QStringLiteral("2x"));
    EXPECT_EQ(premiere->text(), QStringLiteral("2"));
    QTest::keyClick(premiere, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), derniere);
    derniere->selectAll();
    QTest::keyClicks(derniere, QStringLiteral("2"));
    relacher(m->findChild<QWidget*>(QStringLiteral("Image5(0)")));
    ASSERT_TRUE(formepartie());
    EXPECT_TRUE(feuille->isEnabled());
    EXPECT_FALSE(feuille->progressionvisible());

    const std::filesystem::path pdf = dossiertemporaire.chemin() / "conte.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    garderpdf(pdf, "impression-page2.pdf");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains(QString::fromStdString(pdf.string()))) << messages[0].toStdString();
    QProcess lecture;
    lecture.start(pdftotext, {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    ASSERT_TRUE(lecture.waitForFinished(20000));
    const QString imprime = QString::fromUtf8(lecture.readAllStandardOutput());
    const QStringList lignes = imprime.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList textes;
    for (const QString& l : lignes)
        if (!l.trimmed().isEmpty() && !l.contains(QLatin1Char('\f')))
            textes << l.trimmed();
    EXPECT_EQ(textes, (QStringList{QStringLiteral("Ligne 28."), QStringLiteral("Ligne 29."),
                                   QStringLiteral("Ligne 30."), QStringLiteral("2")}))
        << imprime.toStdString();
    EXPECT_EQ(imprime.count(QLatin1Char('\f')), 1); // one page

    // By the keyboard: Fichier › "Imprimer", then Enter on the first choice
    // prints the whole text, beside the first file, never over it.
    messages.clear();
    mdi->article(Tableau::quitter, 8)->trigger();
    m = forme();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), m->findChild<QRadioButton*>(QStringLiteral("Option1(0)")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(formepartie());
    const std::filesystem::path pdftout = dossiertemporaire.chemin() / "conte (2).pdf";
    ASSERT_TRUE(std::filesystem::exists(pdftout));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains(QString::fromStdString(pdftout.string()))) << messages[0].toStdString();
    QProcess lecturetout;
    lecturetout.start(pdftotext, {QStringLiteral("-layout"), QString::fromStdString(pdftout.string()), QStringLiteral("-")});
    ASSERT_TRUE(lecturetout.waitForFinished(20000));
    const QString imprimetout = QString::fromUtf8(lecturetout.readAllStandardOutput());
    EXPECT_TRUE(imprimetout.contains(QStringLiteral("Ligne 1.")) && imprimetout.contains(QStringLiteral("Ligne 30.")))
        << imprimetout.toStdString();
    EXPECT_EQ(imprimetout.count(QLatin1Char('\f')), 2); // two pages
    EXPECT_EQ(QApplication::focusWidget(), boitecourante());

    // A range by the keyboard alone: Space, the first page, Enter, the last
    // page, Tab back to a choice, Enter.
    messages.clear();
    mdi->article(Tableau::quitter, 8)->trigger();
    m = forme();
    ASSERT_NE(m, nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab stays on the form: the sheet behind it never gets the keyboard.
    ASSERT_NE(qobject_cast<QRadioButton*>(QApplication::focusWidget()), nullptr);
    EXPECT_TRUE(m->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(m->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_NE(qobject_cast<QRadioButton*>(QApplication::focusWidget()), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(formepartie());
    const std::filesystem::path pdfpage1 = dossiertemporaire.chemin() / "conte (3).pdf";
    ASSERT_TRUE(std::filesystem::exists(pdfpage1));
    QProcess lecturepage1;
    lecturepage1.start(pdftotext,
                       {QStringLiteral("-layout"), QString::fromStdString(pdfpage1.string()), QStringLiteral("-")});
    ASSERT_TRUE(lecturepage1.waitForFinished(20000));
    const QString imprimepage1 = QString::fromUtf8(lecturepage1.readAllStandardOutput());
    EXPECT_TRUE(imprimepage1.contains(QStringLiteral("Ligne 27.")) && !imprimepage1.contains(QStringLiteral("Ligne 28.")))
        << imprimepage1.toStdString();
    EXPECT_EQ(imprimepage1.count(QLatin1Char('\f')), 1); // one page

    // A printer that fails (here a folder that is not there): nothing is
    // printed, the pupil is told, and the sheet comes back.
    etat.dossierutilisateur = avecseparateur(depuischeminfs(dossiertemporaire.chemin() / "absent"));
    messages.clear();
    mdi->article(Tableau::quitter, 8)->trigger(); // Fichier › "Imprimer"
    m = forme();
    ASSERT_NE(m, nullptr);
    relacher(m->findChild<QWidget*>(QStringLiteral("Image5(0)")));
    ASSERT_TRUE(formepartie());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], QStringLiteral("L'impression n'a pas pu se faire."));
    EXPECT_FALSE(std::filesystem::exists(dossiertemporaire.chemin() / "absent"));
    EXPECT_TRUE(feuille->isEnabled());
    EXPECT_FALSE(feuille->progressionvisible());
    EXPECT_EQ(QApplication::focusWidget(), boitecourante());
}

TEST_F(PressePapiersEcran, PicturesShownArePrintedUnderTheirWordsByThePicturesPainter)
{
    // Each picture place on paper is handed to the pictures' painter, which
    // here draws a frame and notes the picture.
    std::vector<std::pair<QRectF, int>> peintes;
    definirpeintreimageimprimee([&peintes](QPainter& p, const QRectF& cadre, int numero) {
        p.drawRect(cadre);
        peintes.emplace_back(cadre, numero);
    });
    taper(QStringLiteral("Le chat mange une pomme.\nIl dort."));
    Texte& marques = feuille->texte().marqueslignes[1];
    marques.assign(marques.size(), ' '); // only these pictures, not those the lexicon gives
    ecriremarque(marques, 4, marqueimage(12));
    ecriremarque(marques, 8, marqueimage(13)); // too close to the first one: left out
    ecriremarque(marques, 20, marqueimage(205));
    QTest::mouseClick(feuille->findChild<QWidget*>(QStringLiteral("Image5(6)")), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(etat.dessinsvisibles, -1);
    ASSERT_EQ(feuille->miseenpagecourante().lignesparfeuille, 8);
    etat.nomtexte = "dessins.txt";
    QTest::mouseClick(feuille->findChild<QWidget*>(QStringLiteral("Image5(1)")), Qt::LeftButton);
    Messages* m = forme();
    ASSERT_NE(m, nullptr);
    relacher(m->findChild<QWidget*>(QStringLiteral("Image5(0)")));
    ASSERT_TRUE(formepartie());
    definirpeintreimageimprimee({});
    const std::filesystem::path pdf = dossiertemporaire.chemin() / "dessins.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    garderpdf(pdf, "impression-dessins.pdf");
    ASSERT_EQ(peintes.size(), 2u);
    EXPECT_EQ(peintes[0].second, 12);
    EXPECT_EQ(peintes[1].second, 205);
    // Side by side under the first line, 1000 x 920 twips each.
    EXPECT_EQ(peintes[0].first.top(), peintes[1].first.top());
    EXPECT_LT(peintes[0].first.right(), peintes[1].first.left());
    EXPECT_NEAR(peintes[0].first.width() / peintes[0].first.height(), 1000.0 / 920.0, 0.01);
}

TEST_F(PressePapiersEcran, CountingWordsAtOnceAndFromTheToolButton)
{
    taper(QStringLiteral("Le chat dort."));
    // Affichage › "Compter les mots": the count at once.
    mdi->article(Tableau::affichage, 3)->trigger();
    Messages* m = forme();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->textesimprimes().contains(QStringLiteral(" 3 mots"))) << m->textesimprimes().join('|').toStdString();
    capture("compte-trois");
    EXPECT_EQ(tavlin::essai::controlessansnom(m), "");
    relacher(m->findChild<QWidget*>(QStringLiteral("Image5(2)")));
    ASSERT_TRUE(formepartie());
    EXPECT_TRUE(feuille->isEnabled());

    // A large text: 617 lines of twenty words and a last line of five.
    TexteFeuille& t = feuille->texte();
    t.vider();
    Texte vingt;
    for (int i = 0; i < 20; ++i)
        vingt += "mot ";
    for (int n = 1; n <= 617; ++n) {
        t.lignes[static_cast<size_t>(n)] = vingt;
        t.marqueslignes[static_cast<size_t>(n)] = Texte(vingt.size(), ' ');
    }
    t.lignes[618] = "mot mot mot mot mot." + Texte(1, P);
    t.marqueslignes[618] = Texte(t.lignes[618].size(), ' ');
    feuille->reafficher(true);
    // Tool button 3, then "Compter les mots".
    QTest::mouseClick(feuille->findChild<QWidget*>(QStringLiteral("Image5(3)")), Qt::LeftButton);
    m = forme();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->mode(), ModeMessages::nouveauoucompte);
    capture("panneau-compte");
    EXPECT_EQ(tavlin::essai::controlessansnom(m), "");
    relacher(m->findChild<QWidget*>(QStringLiteral("Image5(1)")));
    EXPECT_TRUE(m->textesimprimes().contains(QStringLiteral(" 12 345 mots")))
        << m->textesimprimes().join('|').toStdString();
    capture("compte-grand");
    QTest::keyClick(m, Qt::Key_Escape);
    ASSERT_TRUE(formepartie());

    // A single word shows no count: the form goes at once.
    t.vider();
    feuille->reafficher(true);
    taper(QStringLiteral("chat"));
    mdi->article(Tableau::affichage, 3)->trigger();
    ASSERT_TRUE(formepartie());
    EXPECT_TRUE(feuille->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), feuille->boite(1));
}

} // namespace
} // namespace tavlin
