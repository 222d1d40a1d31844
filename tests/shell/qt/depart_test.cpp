/*
 * Drives the start-up window through its outcomes with the data files copied into a temporary
 * folder: a missing rules file stops demarrer at once, a missing dictionary is reported later, a
 * normal run ends in the main window with the identification screen, and a first run waits for
 * Continuer and opens the settings screen. Interception catches every message and program end, and
 * QPointer shows when the window has deleted itself. It also checks the start picture, the 640
 * switch off X11, and a window close not made by the user.
 */
#include "shell/qt/depart.h"
#include "shell/demarrage.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "shell/qt/icones.h"
#include "shell/qt/interception.h"
#include "shell/qt/mdi1.h"
#include "support/dossier_temporaire.h"

using namespace tavlin;
using tavlin::essais::DossierTemporaire;
using tavlin::essais::Interception;

namespace {

// The shipped data files: the start-up checks their structure.
void fixturedonnees(const DossierTemporaire& d)
{
    // Expects more than five entries copied from the source data folder; a failed ASSERT here
    // returns only from this helper, not from the calling test.
    ASSERT_GT(remplirdossier(d.chemin(), TAVLIN_DONNEES_SOURCE), 5);
}

} // namespace

TEST(Depart, ReglesAbsentArreteLeLogiciel)
{
    Interception interception;
    DossierTemporaire d;
    fixturedonnees(d);
    std::filesystem::remove(d.chemin() / "r\xc3\xa8gles.txt");
    EtatPartage etat;
    etat.dossierlogiciel = d.texte();
    MDI1 mdi(etat);
    QPointer<Depart> depart = new Depart(etat, mdi);
    // With the rules file gone demarrer returns false straight away, after one exclamation message
    // and an end with code 0.
    EXPECT_FALSE(depart->demarrer());
    ASSERT_EQ(interception.messages.size(), 1u);
    EXPECT_EQ(interception.messages[0].titre, QStringLiteral("Message"));
    EXPECT_EQ(interception.messages[0].icone, IconeMessage::exclamation);
    EXPECT_EQ(interception.messages[0].texte,
              QStringLiteral("Le fichier «") + QString::fromStdString(d.texte())
                  + QStringLiteral("règles.txt» est absent ou défectueux."));
    EXPECT_EQ(interception.fins, std::vector<int>{0});
    // Nothing goes on after the end.
    QTest::qWait(50);
    EXPECT_EQ(interception.messages.size(), 1u);
    EXPECT_FALSE(mdi.isVisible());
    delete depart;
}

TEST(Depart, MotsAbsentAuPremierTop)
{
    Interception interception;
    DossierTemporaire d;
    fixturedonnees(d);
    std::filesystem::remove(d.chemin() / "mots.dic");
    EtatPartage etat;
    etat.dossierlogiciel = d.texte();
    MDI1 mdi(etat);
    QPointer<Depart> depart = new Depart(etat, mdi);
    // demarrer still returns true: the dictionary is checked only afterwards, and the end arrives
    // while the test waits.
    depart->definirattente(0);
    EXPECT_TRUE(depart->demarrer());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !interception.fins.empty(); }, 5000));
    ASSERT_EQ(interception.messages.size(), 1u);
    EXPECT_EQ(interception.messages[0].texte, QStringLiteral("Le fichier «") + QString::fromStdString(d.texte())
                                                  + QStringLiteral("mots.dic» est absent ou défectueux."));
    delete depart;
}

TEST(Depart, CheminNormalJusquaLaFenetrePrincipale)
{
    Interception interception;
    DossierTemporaire d;
    fixturedonnees(d);
    // Fields split by CR: the pupils' folder, read back with a trailing slash, and the default
    // level 12.
    d.ecrire("defaut", "/srv/ecole\r 12 \r 0 \r-1 \r-1 \r-1 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n");
    d.ecrire("motpasse", "100000000000000\r\n\r\n\r\n");
    EtatPartage etat;
    etat.dossierlogiciel = d.texte();
    MDI1 mdi(etat);
    int identifications = 0;
    mdi.ecrans().identification = [&](MDI1&) { ++identifications; };
    QPointer<Depart> depart = new Depart(etat, mdi);
    depart->definirattente(10);
    ASSERT_TRUE(depart->demarrer());
    EXPECT_TRUE(depart->isVisible());
    EXPECT_EQ(etat.fichiermotpasse, d.texte() + "motpasse");
    EXPECT_EQ(etat.droitsmenus, "100000000000000");
    auto* dessin = depart->findChild<QLabel*>(QStringLiteral("Dessin1"));
    ASSERT_NE(dessin, nullptr);
    EXPECT_FALSE(dessin->pixmap().isNull());
    // The start window deletes itself on the way to the main window, and the QPointer turns null
    // then.
    EXPECT_TRUE(QTest::qWaitFor([&] { return depart.isNull(); }, 5000));
    EXPECT_TRUE(mdi.isVisible());
    EXPECT_EQ(etat.dossiereleves, "/srv/ecole/");
    EXPECT_EQ(etat.niveaudefaut, 12);
    EXPECT_TRUE(interception.messages.empty());
    EXPECT_TRUE(interception.fins.empty());
    EXPECT_FALSE(mdi.article(Tableau::quitter, 0)->isEnabled());
    EXPECT_EQ(identifications, 1);
}

TEST(Depart, PremierDemarrage)
{
    Interception interception;
    DossierTemporaire d;
    fixturedonnees(d);
    EtatPartage etat;
    etat.dossierlogiciel = d.texte();
    MDI1 mdi(etat);
    int parametres = 0;
    mdi.ecrans().parametre = [&](MDI1&) { ++parametres; };
    QPointer<Depart> depart = new Depart(etat, mdi);
    depart->definirattente(10);
    ASSERT_TRUE(depart->demarrer());
    auto* commande = depart->findChild<QPushButton*>(QStringLiteral("Commande1"));
    ASSERT_NE(commande, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return commande->isVisible(); }, 5000));
    EXPECT_EQ(commande->text(), QStringLiteral("&Continuer"));
    // A first run leaves menudemande at -99 and a pupils' folder ending in a slash.
    EXPECT_EQ(etat.menudemande, -99);
    EXPECT_FALSE(etat.dossiereleves.empty());
    EXPECT_EQ(etat.dossiereleves.back(), '/');
    auto* message = depart->findChild<QLabel*>(QStringLiteral("Etiquette1"));
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_TRUE(message->text().startsWith(QStringLiteral("Comme vous utilisez ce logiciel pour la première fois")));
    EXPECT_FALSE(depart->findChild<QLabel*>(QStringLiteral("Etiquette2"))->isVisible());
    EXPECT_FALSE(mdi.isVisible());

    // Continuer closes the start window and shows the main window.
    QTest::mouseClick(commande, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return depart.isNull(); }, 5000));
    EXPECT_TRUE(mdi.isVisible());
    EXPECT_TRUE(interception.fins.empty());
    EXPECT_EQ(parametres, 1); // the settings screen of a first run
}

TEST(Depart, ImageDeDepart)
{
    const QPixmap image = imagedepart(QSize(330, 239));
    EXPECT_EQ(image.size(), QSize(330, 239));
    // Not a blank picture.
    const QImage i = image.toImage();
    // Two pixels far apart differ, so the picture is not one flat colour.
    EXPECT_NE(i.pixel(5, 5), i.pixel(165, 60));
}

TEST(Depart, Tail640SansEffetHorsX11)
{
    // On the offscreen platform (and anywhere but X11) the switch fails
    // silently: the program runs at the current size and sets nothing back.
    Interception interception;
    DossierTemporaire d;
    fixturedonnees(d);
    d.ecrire("Tail640.oui", "");
    EtatPartage etat;
    etat.dossierlogiciel = d.texte();
    MDI1 mdi(etat);
    QPointer<Depart> depart = new Depart(etat, mdi);
    depart->definirattente(10);
    ASSERT_TRUE(depart->demarrer());
    EXPECT_EQ(etat.resolutionchangee, 0);
    EXPECT_GT(etat.largeurecran, 0);
    EXPECT_GE(etat.facteurecran, 1.0f);
    // The font factor is the product of the screen and pixel factors.
    EXPECT_FLOAT_EQ(etat.facteurpolice, etat.facteurecran * etat.facteurpixel);
    // Quitter item 11 runs the exit sequence, which records one end with code 0 and leaves the
    // resolution flag at 0.
    mdi.article(Tableau::quitter, 11)->trigger();
    EXPECT_EQ(interception.fins, std::vector<int>{0});
    EXPECT_EQ(etat.resolutionchangee, 0);
    delete depart;
}

TEST(Depart, FermerLaFenetreSansLutilisateurNeFaitQueSauver)
{
    // A close that does not come from the user (the system ending the
    // session) saves and lets the window go, without the exit sequence.
    Interception interception;
    EtatPartage etat;
    MDI1 mdi(etat);
    mdi.show();
    // The options path points to a folder that is not there; the close still returns
    // sessionouverte to 0 and records no end.
    etat.fichieroptions = "/nulle/part/option.ind";
    etat.sessionouverte = -1;
    mdi.close();
    EXPECT_EQ(etat.sessionouverte, 0);
    EXPECT_TRUE(interception.fins.empty());
}
