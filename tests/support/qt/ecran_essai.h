// A main window with the test sheet in it, the sheet's and the help's
// screens installed in its table, a pupil's folder of its own inside the
// test's scratch folder, and message boxes answered from a list instead of
// shown.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <deque>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

#include "commun/chemins.h"
#include "help/qt/installation_help.h"
#include "sheet/fichierstexte.h"
#include "sheet/qt/installation_sheet.h"
#include "shell/echelle.h"
#include "shell/qt/cadremessages.h"
#include "shell/qt/message.h"
#include "support/dossier_temporaire.h"
#include "support/qt/feuille_essai.h"

namespace tavlin::essai {

struct MessageVu {
    QString texte;
    IconeMessage icone;
    BoutonsMessage boutons;
};

class EcranEssai : public ::testing::Test {
protected:
    void SetUp() override
    {
        racine = dossiertemporaire.chemin();
        std::filesystem::create_directories(racine / "eleve");
        std::filesystem::create_directories(racine / "programme");
        // The main window's start empties the user's folders: the pupil's
        // folder is set after it, or texts would be saved beside the program.
        mdi = std::make_unique<MDI1>(etat);
        installersheet(*mdi);
        installerhelp(*mdi);
        etat.facteurecran = 1.0f;
        etat.facteurpolice = 1.0f;
        etat.twipsparpixel = 15;
        etat.dossierutilisateur = avecseparateur(depuischeminfs(racine / "eleve"));
        etat.dossierlogiciel = avecseparateur(depuischeminfs(racine / "programme"));
        etat.fichieroptions = etat.dossierutilisateur + "option.ind";
        etat.sessionouverte = -1;
        mdi->resize(1024, 768);
        mdi->show();
        feuille = new FeuilleEssai(*mdi);
        mdi->afficherenfant(feuille, 9585, 6960);
        remplacermessage([this](QWidget*, const QString&, const QString& texte, IconeMessage i, BoutonsMessage b) {
            vus.push_back({texte, i, b});
            if (!reponses.empty()) {
                auto r = reponses.front();
                reponses.pop_front();
                return r;
            }
            return b == BoutonsMessage::ouinon || b == BoutonsMessage::ouinonparnon ? ReponseMessage::non
                   : b == BoutonsMessage::reessayerannuler ? ReponseMessage::annuler
                                                           : ReponseMessage::ok;
        });
    }

    void TearDown() override
    {
        remplacermessage(nullptr);
        definirpanneenregistrement(nullptr);
        mdi->marquerfermeture();
        mdi.reset();
        QApplication::processEvents();
        // Texts go to the pupil's folder and nowhere else: nothing was
        // written in the current folder.
        std::error_code ec;
        EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::current_path(), ec));
    }

    // The messages form once its first tick has built it.
    Messages* forme()
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 2000) {
            QApplication::processEvents();
            if (Messages* m = Messages::courant(*mdi); m != nullptr && m->isVisible())
                return m;
        }
        return Messages::courant(*mdi);
    }
    // True once the form has gone.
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
    template <typename T = QWidget>
    T* enfant(QWidget* w, const QString& nom)
    {
        return w == nullptr ? nullptr : w->findChild<T*>(nom);
    }
    void relacher(QWidget* image)
    {
        ASSERT_NE(image, nullptr);
        QTest::mousePress(image, Qt::LeftButton);
        QTest::mouseRelease(image, Qt::LeftButton);
    }
    std::filesystem::path dossier() const { return racine / "eleve"; }
    static std::string lire(const std::filesystem::path& p)
    {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    static void ecrire(const std::filesystem::path& p, std::string_view s)
    {
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f.write(s.data(), static_cast<std::streamsize>(s.size()));
    }
    // Saves a picture of the main window when TAVLIN_CAPTURES names a folder.
    void capture(const char* nom)
    {
        const QByteArray dossiercaptures = qgetenv("TAVLIN_CAPTURES");
        if (dossiercaptures.isEmpty())
            return;
        QApplication::processEvents();
        mdi->grab().save(QString::fromLocal8Bit(dossiercaptures) + QLatin1Char('/') + QString::fromUtf8(nom) +
                         QStringLiteral(".png"));
    }

    essais::DossierTemporaire dossiertemporaire;
    std::filesystem::path racine;
    EtatPartage etat;
    std::unique_ptr<MDI1> mdi;
    FeuilleEssai* feuille = nullptr;
    std::vector<MessageVu> vus;
    std::deque<ReponseMessage> reponses;
};

} // namespace tavlin::essai
