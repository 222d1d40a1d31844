// The dictionary panel on the real writing sheet with the shipped
// dictionaries: a right click on a yellow-underlined word opens it with the
// candidates, a click on one puts it in the text and the yellow mark goes;
// Escape gives the sheet back untouched.
#include <QFontMetricsF>
#include <QPushButton>

#include <filesystem>
#include <memory>

#include "checker/lexique.h"
#include "help/qt/panneaudictionnaire.h"
#include "sheet/qt/feuille4.h"
#include "support/qt/ecran_essai.h"
#include "support/qt/noms_accessibles.h"

using namespace tavlin;
using namespace tavlin::essai;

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

const QColor jaune(255, 255, 0);

class DictionnaireFeuille4 : public EcranEssai {
protected:
    void SetUp() override
    {
        EcranEssai::SetUp();
        etat.lexique = lexiquecharge();
        ASSERT_NE(etat.lexique, nullptr);
        etat.niveaueleve = 18;
        definirfeuilletextes(nullptr);
        mdi->decharger(QStringLiteral("feuille4"));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        feuille = nullptr;
        f = Feuille4::ouvrir(*mdi);
        for (QChar c : QStringLiteral("Le Kamion roule vite."))
            QTest::keyClick(f->boite(f->boitecourante()), c.toLatin1());
    }

    bool jauneligne1() const
    {
        for (const auto& s : f->soulignements())
            if (s.boite == 0 && s.couleur == jaune)
                return true;
        return false;
    }

    // A right click in the middle of "Kamion".
    Messages* cliquerkamion()
    {
        BoiteLigne* b = f->boite(1);
        const QFontMetricsF fm(b->font());
        const double x = b->origine() + fm.horizontalAdvance(QStringLiteral("Le Kam"));
        QTest::mouseClick(b, Qt::RightButton, {}, QPoint(static_cast<int>(x), b->height() / 2));
        return forme();
    }

    Feuille4* f = nullptr;
};

} // namespace

TEST_F(DictionnaireFeuille4, ARightClickOnAYellowWordOpensTheDictionaryAndACandidateReplacesTheWord)
{
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->texte().ligne(1).substr(0, 21), "Le Kamion roule vite.");
    ASSERT_TRUE(jauneligne1());
    Messages* m = cliquerkamion();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->mode(), ModeMessages::dictionnaire);
    EXPECT_FALSE(f->isEnabled());
    const QStringList lignes = m->textesimprimes();
    ASSERT_GE(lignes.size(), 2);
    EXPECT_EQ(lignes[0], QStringLiteral("Dictionnaire"));
    EXPECT_EQ(lignes[1], QStringLiteral("un camion"));
    capture("dictionnaire-feuille4");
    EXPECT_EQ(tavlin::essai::controlessansnom(m), "");
    // The click was on the left part of the line: the panel stands on the
    // right of the sheet.
    EXPECT_GT(m->x(), mdi->width() / 2);

    // A click on "un camion" puts "Camion" (with the pupil's capital) in the
    // text, and the checker no longer marks it.
    const int k = lignes.indexOf(QStringLiteral("un camion"));
    ASSERT_GE(k, 1);
    QTest::mouseClick(m, Qt::LeftButton, {}, QPoint(m->width() / 2, m->px(k * 250 + 70 + 100)));
    ASSERT_TRUE(formepartie());
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(f->texte().ligne(1).substr(0, 21), "Le Camion roule vite.");
    EXPECT_FALSE(jauneligne1());
}

TEST_F(DictionnaireFeuille4, EscapeGivesTheSheetBackUntouched)
{
    Messages* m = cliquerkamion();
    ASSERT_NE(m, nullptr);
    const int position = etat.positionretour;
    QTest::keyClick(m, Qt::Key_Escape);
    ASSERT_TRUE(formepartie());
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(f->texte().ligne(1).substr(0, 21), "Le Kamion roule vite.");
    EXPECT_TRUE(jauneligne1());
    EXPECT_EQ(f->boite(1)->cursorPosition(), position);
}
