// The sheet with the real dictionaries and checking pass: the underlines a
// pupil sees while typing.
#include "checker/lexique.h"
#include "sheet/qt/feuille4.h"
#include "shell/etat_partage.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace tavlin {
namespace {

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

TEST(FeuilleCorrecteur, TypedSentencesAreUnderlinedByTheChecker)
{
    remplacermessage([](QWidget*, const QString&, const QString&, IconeMessage, BoutonsMessage) {
        return ReponseMessage::ok;
    });
    EtatPartage etat;
    auto mdi = std::make_unique<MDI1>(etat);
    etat.lexique = lexiquecharge();
    ASSERT_NE(etat.lexique, nullptr) << "the data files could not be loaded";
    etat.niveaueleve = 18;
    mdi->resize(1024, 768);
    mdi->show();
    Feuille4* f = Feuille4::ouvrir(*mdi);
    auto taper = [&](const QString& s) {
        for (QChar c : s) {
            // Keys go to the box that holds the caret, as the focus would.
            QTest::keyClick(f->boite(f->boitecourante()), c.toLatin1());
        }
    };
    // A lower-case first word: a red underline (a sentence starts with a
    // capital); a word in no dictionary: a yellow one.
    taper(QStringLiteral("les enfants jouent dans la cour. Le chat mnage."));
    const auto s = f->soulignements();
    ASSERT_GE(s.size(), 2u);
    EXPECT_EQ(s.front().couleur, QColor(255, 0, 0));
    bool jaune = false;
    for (const auto& x : s)
        jaune = jaune || x.couleur == QColor(255, 255, 0);
    EXPECT_TRUE(jaune);
    // The marks are the checker's, each string as long as its line.
    const Texte& m = f->texte().marques(1);
    EXPECT_EQ(m.size(), f->texte().ligne(1).size());
    EXPECT_EQ(static_cast<unsigned char>(m[0]), 79 + 3);
    EXPECT_EQ(static_cast<unsigned char>(m[1]), 140 + 73);
    mdi.reset();
    remplacermessage({});
}

} // namespace
} // namespace tavlin
