// The pictures under words on the real sheet, with the real dictionaries and
// checking pass: what a pupil sees after turning pictures on, and a click
// on a picture.
#include "checker/lexique.h"
#include "checker/marques.h"
#include "sheet/dessins.h"
#include "sheet/qt/feuille4.h"
#include "sheet/qt/imprimante.h"
#include "sheet/qt/installation_sheet.h"
#include "support/dossier_temporaire.h"
#include "shell/etat_partage.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"

#include <QApplication>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace tavlin {
namespace {

const std::filesystem::path donnees{TAVLIN_DONNEES_SOURCE};

std::shared_ptr<Lexique> lexiquecharge()
{
    static std::shared_ptr<Lexique> lexique = [] {
        auto l = std::make_shared<Lexique>();
        if (!l->charger(donnees))
            return std::shared_ptr<Lexique>();
        return l;
    }();
    return lexique;
}

class DessinsFeuille : public ::testing::Test {
protected:
    void SetUp() override
    {
        remplacermessage([](QWidget*, const QString&, const QString&, IconeMessage, BoutonsMessage) {
            return ReponseMessage::ok;
        });
        TableDessins table;
        ASSERT_TRUE(table.charger(donnees));
        definirtabledessins(table);
        mdi = std::make_unique<MDI1>(etat);
        etat.lexique = lexiquecharge();
        ASSERT_NE(etat.lexique, nullptr) << "the data files could not be loaded";
        etat.niveaueleve = 18;
        mdi->resize(1024, 768);
        mdi->show();
        // The shared dialog is a stand-in that records what it was asked.
        mdi->ecrans().messages = [this](MDI1&, ModeMessages m, const ParametresMessages&) {
            ++demandes;
            mode = m;
        };
        f = Feuille4::ouvrir(*mdi);
        ASSERT_NE(f, nullptr);
    }
    void TearDown() override
    {
        mdi.reset();
        remplacermessage({});
    }
    void taper(const QString& s)
    {
        for (QChar c : s)
            QTest::keyClick(f->boite(f->boitecourante()), c.toLatin1());
    }
    // The picture of word `mot` on line 1, or nullptr.
    const DessinPeint* dessinde(const std::vector<DessinPeint>& d, const Texte& mot) const
    {
        const size_t p = f->texte().ligne(1).find(mot);
        for (const DessinPeint& x : d)
            if (p != Texte::npos && x.colonne == static_cast<int>(p) + 1)
                return &x;
        return nullptr;
    }

    EtatPartage etat;
    std::unique_ptr<MDI1> mdi;
    Feuille4* f = nullptr;
    int demandes = 0;
    ModeMessages mode = ModeMessages::avis;
};

TEST_F(DessinsFeuille, ThreeNounsShowThreePicturesAndAMarkedWordNone)
{
    taper(QStringLiteral("Le chat mange une pomme dans la maison. "));
    // Hidden pictures draw nothing, though the marks are written.
    EXPECT_TRUE(f->dessinsboite(0).empty());
    f->actionoutil(6);
    ASSERT_EQ(etat.dessinsvisibles, -1);
    EXPECT_EQ(f->texte().lignesparpage, 2);
    QApplication::processEvents();
    const auto d = f->dessinsboite(0);
    ASSERT_EQ(d.size(), 3u);
    const TableDessins& table = tabledessins();
    const DessinPeint* chat = dessinde(d, "chat");
    const DessinPeint* pomme = dessinde(d, "pomme");
    const DessinPeint* maison = dessinde(d, "maison");
    ASSERT_TRUE(chat && pomme && maison);
    EXPECT_EQ(table.emoji(chat->image), "\xF0\x9F\x90\x88");
    EXPECT_EQ(table.emoji(pomme->image), "\xF0\x9F\x8D\x8E");
    EXPECT_EQ(table.emoji(maison->image), "\xF0\x9F\x8F\xA0");
    // Each box lies under its word, below the line, 1400 x 1275 scaled, in
    // order from the left; and the sheet shows it: a black frame, and inside
    // it colour that is neither the sheet's grey nor black.
    BoiteLigne* b = f->boite(1);
    EXPECT_GT(chat->boite.top(), b->geometry().bottom());
    EXPECT_LT(chat->boite.right(), pomme->boite.left() + 1);
    EXPECT_NEAR(chat->boite.width(), 1400.0 * etat.facteurecran / etat.twipsparpixel, 1);
    const QImage vue = f->grab().toImage();
    int noirs = 0;
    const QPoint haut = chat->boite.toRect().topLeft() + QPoint(chat->boite.toRect().width() / 2, 0);
    for (int y = 0; y < 5; ++y)
        noirs += QColor(vue.pixel(haut + QPoint(0, y))) == QColor(Qt::black) ? 1 : 0;
    EXPECT_GE(noirs, 1) << "no frame";
    int couleurs = 0;
    const QRect dedans = chat->boite.toRect().adjusted(10, 10, -10, -10);
    for (int y = dedans.top(); y < dedans.bottom(); y += 3)
        for (int x = dedans.left(); x < dedans.right(); x += 3) {
            const QColor c(vue.pixel(x, y));
            couleurs += c.saturation() > 60 ? 1 : 0;
        }
    EXPECT_GT(couleurs, 20) << "the emoji was not drawn";

    // A word with a rule mark carries no picture: "chat" after "Les" (the
    // caret went back to the start of the text with the new layout).
    taper(QStringLiteral("Les chat dorment. "));
    const int n = f->texte().lignecourante;
    const Texte& ligne = f->texte().ligne(n);
    ASSERT_EQ(ligne.substr(0, 9), "Les chat ");
    const size_t p = ligne.find("chat");
    ASSERT_NE(p, Texte::npos);
    EXPECT_EQ(liremarque(f->texte().marques(n), static_cast<int>(p) + 1).sorte, Marque::regle);
    const int k = n - f->texte().premiereligne;
    ASSERT_GE(k, 0);
    for (const DessinPeint& x : f->dessinsboite(k))
        EXPECT_NE(x.colonne, static_cast<int>(p) + 1);

    // Turning pictures off leaves none.
    f->actionoutil(6);
    EXPECT_EQ(etat.dessinsvisibles, 0);
    EXPECT_TRUE(f->dessinsboite(0).empty());
}

TEST_F(DessinsFeuille, AClickOnAPictureActsOnTheWordAboveIt)
{
    taper(QStringLiteral("Le chat mange une pomme dans la maison. "));
    f->actionoutil(6);
    QApplication::processEvents();
    const auto d = f->dessinsboite(0);
    const DessinPeint* pomme = dessinde(d, "pomme");
    ASSERT_NE(pomme, nullptr);
    const int colonne = pomme->colonne; // 1-based column of "pomme"
    BoiteLigne* b = f->boite(1);
    // The left button (help is on the right one) puts the caret at the start
    // of the word.
    ASSERT_EQ(etat.aideboutondroit, -1);
    QTest::mouseClick(f, Qt::LeftButton, {}, pomme->boite.center().toPoint());
    EXPECT_TRUE(b->hasFocus());
    EXPECT_GE(b->cursorPosition(), colonne - 1);
    EXPECT_LE(b->cursorPosition(), colonne);
    EXPECT_EQ(demandes, 0);
    // The help button asks for help on the word as a click on the word
    // does: the word has no underline, so the dialog is asked in its silent
    // mode, with the caret to come back into the word.
    QTest::mouseClick(f, Qt::RightButton, {}, pomme->boite.center().toPoint());
    EXPECT_EQ(demandes, 1);
    EXPECT_EQ(mode, ModeMessages::silencieux);
    EXPECT_EQ(f->derniereaide().ligne, 1);
    EXPECT_GE(etat.positionretour, colonne - 1);
    EXPECT_LE(etat.positionretour, colonne);
    EXPECT_EQ(etat.boiteretour, 1);
}

} // namespace
} // namespace tavlin

namespace tavlin {
namespace {

TEST(DessinsPapier, APrintedLineHasItsPicturesFramedOnWhite)
{
    TableDessins table;
    ASSERT_TRUE(table.charger(donnees));
    definirtabledessins(table);
    // Three pictures 2000 twips apart and one only 500 twips after the
    // third (left out), at 144 dots an inch (a twip is 1/1440 inch).
    const double echelle = 0.1;
    const Texte ligne(80, 'a');
    Texte marques(80, ' ');
    for (const auto& [c, p] : {std::pair{1, 1}, {21, 2}, {41, 3}, {46, 4}})
        ecriremarque(marques, c, marqueimage(p));
    const FonctionLargeur largeur = [](std::string_view s) { return 10.0 * static_cast<double>(s.size()); };
    QImage page(1000, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    const auto d = peindredessins(p, ligne, marques, largeur, misedessinspapier(QPointF(140, 20), echelle));
    p.end();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[1].image, 2);
    EXPECT_DOUBLE_EQ(d[1].boite.left(), 140 + 200);
    EXPECT_DOUBLE_EQ(d[1].boite.width(), 100);
    EXPECT_DOUBLE_EQ(d[1].boite.height(), 92);
    // On paper the box stays white around the emoji, inside a black frame.
    const QRect b = d[0].boite.toRect();
    EXPECT_EQ(QColor(page.pixel(b.left() + 3, b.center().y())), QColor(Qt::white));
    int noirs = 0, couleurs = 0;
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x) {
            const QColor c(page.pixel(x, y));
            noirs += c == QColor(Qt::black) ? 1 : 0;
            couleurs += c.saturation() > 60 ? 1 : 0;
        }
    EXPECT_GT(noirs, 100);
    EXPECT_GT(couleurs, 50);
}

} // namespace
} // namespace tavlin

namespace tavlin {
namespace {

TEST(DessinsPapier, PrintingWithPicturesPutsTheirImagesInThePdf)
{
    const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    if (pdfimages.isEmpty())
        GTEST_SKIP() << "pdfimages (poppler-utils) is not installed";
    TableDessins table;
    ASSERT_TRUE(table.charger(donnees));
    definirtabledessins(table);
    // The sheet's installation gives the printing its picture painter.
    EtatPartage etat;
    MDI1 mdi(etat);
    installersheet(mdi);
    std::vector<Texte> lignes(3);
    std::vector<Texte> marques(3);
    lignes[1] = "Le chat mange une pomme dans la maison.\x7f";
    marques[1] = Texte(lignes[1].size(), ' ');
    ecriremarque(marques[1], 4, marqueimage(lexiquecharge()->chercherlectureslexique("chat").imagemot));
    ecriremarque(marques[1], 19, marqueimage(lexiquecharge()->chercherlectureslexique("pomme").imagemot));
    ecriremarque(marques[1], 33, marqueimage(lexiquecharge()->chercherlectureslexique("maison").imagemot));
    PageTexte texte;
    texte.lignes = &lignes;
    texte.marques = &marques;
    texte.lignesparfeuille = 8;
    texte.interligneimprime = 1434;
    texte.dessins = true;
    essais::DossierTemporaire dossier;
    const std::filesystem::path pdf = dossier.chemin() / "dessins.pdf";
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(imprimerpages(imprimante, texte, {PageImprimee{1, 1, 1, false}}, QFont(QStringLiteral("DejaVu Sans"), 14)));
    QProcess liste;
    liste.start(pdfimages, {QStringLiteral("-list"), QString::fromStdString(pdf.string())});
    ASSERT_TRUE(liste.waitForFinished(20000));
    // A header of two lines, then one line an image (with its mask, some
    // tools list two): at least three pictures.
    const QStringList l = QString::fromUtf8(liste.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_GE(l.size() - 2, 3) << l.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace tavlin
