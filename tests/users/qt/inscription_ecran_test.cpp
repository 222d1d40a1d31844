// The registration manager driven from the Gestionnaire menu with real keys
// and clicks, each test on a scratch pupils' tree: registering, a full
// group, changing a pupil, a whole group, the three deletions, and what the
// deletions leave alone.
#include "users/qt/inscription.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "shell/motpasse.h"
#include "shell/qt/interception.h"
#include "shell/qt/mdi1.h"
#include "support/dossier_temporaire.h"
#include "support/qt/noms_accessibles.h"
#include "users/dossiers.h"
#include "users/inscription.h"
#include "users/qt/installation_users.h"

using namespace tavlin;
using tavlin::essais::DossierTemporaire;
using tavlin::essais::Interception;
namespace fs = std::filesystem;

namespace {

// Types a text key by key; letters outside ASCII come as the key of their
// capital with their own text, as a French keyboard sends them.
void taper(QWidget* w, const QString& texte)
{
    // ASCII characters go through keyClick, which derives the key from the character. Anything
    // else is sent as separate press and release events.
    for (QChar c : texte) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, c.toLatin1());
            continue;
        }
        // The key code is the code of the capital, with no range check, and the character itself
        // as the text. For example, 'é' is sent with key 0xC9 and text "é".
        const auto touche = static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, w, touche, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, touche, QString(c), Qt::NoModifier);
    }
}

class EcranInscription : public ::testing::Test {
protected:
    void SetUp() override
    {
        // "dehors" and garder.txt sit outside the pupils' tree. dehorsintact checks them after
        // each deletion. propre.ecr is the source of every new pupil's propre.ind.
        fs::create_directories(d.chemin() / "eleves");
        fs::create_directories(d.chemin() / "dehors");
        essais::ecrire(d.chemin() / "dehors" / "garder.txt", "a garder");
        essais::ecrire(d.chemin() / "propre.ecr", "paul\r\nmarie\r\n");
        etat.dossierlogiciel = d.texte();
        etat.dossiereleves = d.texte() + "eleves/";
        mdi = std::make_unique<MDI1>(etat);
        installerusers(*mdi);
        mdi->resize(1024, 768);
        mdi->show();
        QApplication::setActiveWindow(mdi.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(mdi.get()));
        // initialiser (at the main window's start) reads no settings here:
        // the pupils' folder is given again.
        etat.dossiereleves = d.texte() + "eleves/";
        etat.dossierlogiciel = d.texte();
        // The identification screen must be up before the Gestionnaire items are used. revenu
        // waits for its Feuille1 to come back.
        mdi->ecrans().identification(*mdi);
    }
    void TearDown() override
    {
        mdi->marquerfermeture();
        mdi.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    fs::path groupe(int n) const
    {
        // Numbers below 10 are padded to two digits: 3 gives tavlin#03, 15 gives tavlin#15 and 100
        // gives tavlin#100.
        return d.chemin() / "eleves" / (n < 10 ? "tavlin#0" + std::to_string(n) : "tavlin#" + std::to_string(n));
    }
    fs::path dossiereleve(int n, const char* nom, const char* prenom) const
    {
        return groupe(n) / std::string(nomdossiereleve(nom, prenom));
    }
    // Pupils registered beforehand, without the screen.
    void inscrire(int n, std::vector<std::pair<const char*, const char*>> eleves, std::int16_t niveau = 5)
    {
        Inscriptions g(etat.dossiereleves, etat.dossierlogiciel);
        ASSERT_EQ(g.ouvrirgroupe(std::to_string(n), 0), OuvertureGroupe::ouvert);
        for (auto [prenom, nom] : eleves)
            ASSERT_EQ(g.inscrire(prenom, nom, niveau, 0, OptionsEleve{}, {}), ResultatFicheInscription::enregistree);
    }

    // Opens the item of the Gestionnaire menu and waits for the group field.
    void ouvrir(int item)
    {
        // Items used by the tests: 0 registers, 1 deletes, 2 changes one pupil and 3 changes a
        // whole group, as the window titles checked in each test show. The wait lasts up to 2
        // seconds for the group field's focus.
        mdi->cliquergestion(item);
        ASSERT_NE(ecran(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return champ(0)->hasFocus(); }, 2000));
    }
    // This is null once the manager screen has closed, which revenu relies on.
    QWidget* ecran() const { return mdi->ecran(QStringLiteral("inscription")); }
    template <typename T>
    T* controle(const QString& nom) const
    {
        return ecran() ? ecran()->findChild<T*>(nom) : nullptr;
    }
    // Fields 0 to 3 are the group, first name, last name and level, in the order CARTE_AU_CLAVIER
    // fills them.
    QLineEdit* champ(int i) const { return controle<QLineEdit>(QStringLiteral("élève(%1)").arg(i)); }
    QPushButton* bouton(const char* nom) const { return controle<QPushButton>(QString::fromUtf8(nom)); }
    // Liste1, Liste2 and Liste3 are the pupil lists for registering, changing and deleting.
    QListWidget* liste(int i) const { return controle<QListWidget>(QStringLiteral("Liste%1").arg(i)); }
    QStringList elements(int i) const
    {
        QStringList l;
        for (int r = 0; r < liste(i)->count(); ++r)
            l << liste(i)->item(r)->text();
        return l;
    }
    void cliquer(const char* nom)
    {
        QPushButton* b = bouton(nom);
        ASSERT_NE(b, nullptr) << nom;
        ASSERT_TRUE(b->isEnabled()) << nom;
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Types the group and presses Enter; waits for the list or the card.
    void choisirgroupe(const QString& numero)
    {
        // The short wait lets the reply to Enter run. Tests that need the list or the card then
        // wait on its focus.
        taper(champ(0), numero);
        QTest::keyClick(champ(0), Qt::Key_Return);
        QTest::qWait(20);
    }
    void cocherligne(QListWidget* l, int ligne)
    {
        // The click lands on the centre of the row inside the viewport, as a mouse would, so the
        // list's own selection handling runs.
        const QRect r = l->visualItemRect(l->item(ligne));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Returns the text of the latest intercepted message, or an empty string when none came.
    QString dernier() const { return interception.messages.empty() ? QString() : interception.messages.back().texte; }
    bool revenu() const
    {
        // Deferred deletes are flushed on every poll because the screen closes through
        // deleteLater. Returns false if, after 2 seconds, the screen is still there or Feuille1 is
        // missing.
        return QTest::qWaitFor([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return ecran() == nullptr && mdi->ecran(QStringLiteral("Feuille1")) != nullptr;
        }, 2000);
    }
    // Saves a picture of the main window when TAVLIN_CAPTURES names a folder.
    void capture(const char* nom)
    {
        const QByteArray dossier = qgetenv("TAVLIN_CAPTURES");
        if (dossier.isEmpty())
            return;
        // Waits 50 ms so that pending painting is done before the grab.
        QTest::qWait(50);
        mdi->grab().save(QString::fromLocal8Bit(dossier) + QStringLiteral("/inscription-") + QString::fromUtf8(nom)
                         + QStringLiteral(".png"));
    }
    void dehorsintact() const
    {
        EXPECT_TRUE(fs::is_directory(d.chemin() / "dehors"));
        EXPECT_EQ(essais::lire(d.chemin() / "dehors" / "garder.txt"), "a garder");
    }
    std::size_t sousdossiers(int n) const
    {
        // Only real folders are counted, not links. The link added to group 2 in
        // LesTroisSuppressions therefore leaves the count at 4.
        std::size_t c = 0;
        for (const auto& e : fs::directory_iterator(groupe(n)))
            c += e.is_directory() && !e.is_symlink() ? 1 : 0;
        return c;
    }

    // Message boxes are recorded here and answered with interception.reponse, which the deletion
    // tests switch between non and oui.
    Interception interception;
    DossierTemporaire d;
    EtatPartage etat;
    std::unique_ptr<MDI1> mdi;
};

// Fills the card with keys, from the first name to the button "Inscription
// suivante", as a teacher does with Enter alone.
#define CARTE_AU_CLAVIER(prenom, nom, niveau)                                             \
    do {                                                                                  \
        ASSERT_TRUE(QTest::qWaitFor([&] { return champ(1)->hasFocus(); }, 2000));         \
        taper(champ(1), QStringLiteral(prenom));                               \
        QTest::keyClick(champ(1), Qt::Key_Return);                                        \
        taper(champ(2), QStringLiteral(nom));                                  \
        QTest::keyClick(champ(2), Qt::Key_Return);                                        \
        taper(champ(3), QStringLiteral(niveau));                               \
        QTest::keyClick(champ(3), Qt::Key_Return);                                        \
        QWidget* style = QApplication::focusWidget();                                     \
        ASSERT_NE(style, nullptr);                                                        \
        ASSERT_EQ(style->objectName(), QStringLiteral("Option1(3)"));                     \
        QTest::keyClick(style, Qt::Key_Return);                                           \
        ASSERT_EQ(QApplication::focusWidget(), bouton("Commande3(0)"));                   \
        QTest::keyClick(bouton("Commande3(0)"), Qt::Key_Return);                          \
        QCoreApplication::processEvents();                                                \
    } while (false)

TEST_F(EcranInscription, InscrireTroisElevesPuisUnDoubleRefuse)
{
    ouvrir(0);
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("TAVLIN -- Inscrire des utilisateurs"));
    EXPECT_EQ(controle<QWidget>(QStringLiteral("grille"))->accessibleDescription(),
              QStringLiteral("Aucun groupe n'a été créé."));
    // The menus of a management screen.
    EXPECT_FALSE(mdi->titre(Menu::gestionnaire)->isEnabled());
    EXPECT_FALSE(mdi->titre(Menu::quitte)->isEnabled());
    EXPECT_FALSE(mdi->titre(Menu::aide)->isEnabled());
    // Only digits reach the group field.
    taper(champ(0), QStringLiteral("a3"));
    EXPECT_EQ(champ(0)->text(), QStringLiteral("3"));
    QTest::keyClick(champ(0), Qt::Key_Return);
    // Enter on a group number that does not exist creates its folder and opens card #1.
    ASSERT_TRUE(QTest::qWaitFor([&] { return champ(1)->hasFocus(); }, 2000));
    EXPECT_EQ(controle<QLabel>(QStringLiteral("Etiquette1(1)"))->text(), QStringLiteral("Fiche d'inscription #1"));
    EXPECT_TRUE(fs::is_directory(groupe(3)));
    EXPECT_EQ(tavlin::essai::controlessansnom(ecran()), "");

    // Lower case becomes capitals; a comma never gets in.
    CARTE_AU_CLAVIER("jean-luc,", "martin", "5");
    EXPECT_EQ(elements(1), QStringList{QStringLiteral("MARTIN JEAN-LUC")});
    const fs::path jeanluc = dossiereleve(3, "MARTIN", "JEAN-LUC");
    ASSERT_TRUE(fs::exists(jeanluc / "option.ind"));
    EXPECT_EQ(essais::lire(jeanluc / "option.ind").substr(0, 18), "JEAN-LUC\r\nMARTIN\r\n");
    EXPECT_EQ(essais::lire(jeanluc / "propre.ind"), "paul\r\nmarie\r\n");
    EXPECT_EQ(controle<QLabel>(QStringLiteral("Etiquette1(1)"))->text(), QStringLiteral("Fiche d'inscription #2"));
    EXPECT_TRUE(champ(2)->text().isEmpty());

    CARTE_AU_CLAVIER("élodie", "dupont", "12");
    CARTE_AU_CLAVIER("zoé", "bernard", "3");
    capture("mode0-fiche");
    // The list is sorted by its text, last name first, and the counter label follows the number of
    // rows.
    EXPECT_EQ(elements(1), (QStringList{QStringLiteral("BERNARD ZOÉ"), QStringLiteral("DUPONT ÉLODIE"),
                                        QStringLiteral("MARTIN JEAN-LUC")}));
    EXPECT_EQ(controle<QLabel>(QStringLiteral("Etiquette3"))->text(), QStringLiteral("Noms des 3 élèves"));

    // JEAN LUC is JEAN-LUC: refused, the card kept on the first name.
    interception.messages.clear();
    // "JEAN LUC" is refused as the same as JEAN-LUC. The folder count stays at 3, so nothing was
    // written.
    CARTE_AU_CLAVIER("jean luc", "martin", "5");
    ASSERT_EQ(interception.messages.size(), 1u);
    EXPECT_EQ(dernier(), QStringLiteral("Dans ce groupe, un autre élève\na le même prénom et le même nom.\n\n"
                                        "Ajouter un nombre au prénom ou au nom\npour distinguer ces deux élèves."));
    EXPECT_TRUE(champ(1)->hasFocus());
    EXPECT_EQ(sousdossiers(3), 3u);

    // A level out of bounds is refused with its notice.
    QTest::keyClick(champ(3), Qt::Key_A, Qt::ControlModifier);
    champ(3)->clear();
    taper(champ(3), QStringLiteral("19"));
    QTest::keyClick(champ(3), Qt::Key_Return);
    EXPECT_EQ(dernier(), QStringLiteral("Écrire un numéro entre 1 et 18."));
    EXPECT_TRUE(champ(3)->hasFocus());

    // "Annuler" leaves without saving the card.
    cliquer("Commande3(3)");
    ASSERT_TRUE(revenu());
    EXPECT_EQ(sousdossiers(3), 3u);
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("TAVLIN"));
    EXPECT_TRUE(mdi->titre(Menu::gestionnaire)->isEnabled());
}

TEST_F(EcranInscription, LeQuaranteEleveRemplitLeGroupe)
{
    std::vector<std::pair<const char*, const char*>> eleves;
    // Both vectors hold only the raw pointers returned by c_str. All the names are pushed first
    // and the pointers taken afterwards, because a later push_back could move the strings and
    // leave earlier pointers dangling.
    static std::vector<std::string> prenoms;
    prenoms.clear();
    for (int i = 0; i < 39; ++i)
        prenoms.push_back("ELEVE" + std::to_string(i));
    for (const std::string& p : prenoms)
        eleves.push_back({p.c_str(), "NOM"});
    inscrire(8, eleves);
    inscrire(15, {{"UN", "ELEVE"}});
    inscrire(61, {{"UN", "ELEVE"}});
    ouvrir(0);
    capture("mode0-groupes");
    // The grid lists the groups by number without padding, separated by spaces.
    EXPECT_EQ(controle<QWidget>(QStringLiteral("grille"))->accessibleDescription(), QStringLiteral("8 15 61"));
    choisirgroupe(QStringLiteral("8"));
    // The 40th pupil is saved, as the folder count of 40 shows. Only after that does the "full"
    // message come, and the screen goes back to choosing a group.
    CARTE_AU_CLAVIER("dernier", "nom", "4");
    ASSERT_FALSE(interception.messages.empty());
    EXPECT_EQ(dernier(), QStringLiteral("Le groupe 8 contient 40 utilisateurs.\nChoisir un autre groupe."));
    EXPECT_EQ(sousdossiers(8), 40u);
    // Back to choosing a group.
    ASSERT_TRUE(QTest::qWaitFor([&] { return champ(0)->hasFocus() && liste(1)->count() == 0; }, 2000));
    EXPECT_TRUE(bouton("Commande1")->isEnabled());
    // Opening it again says so at once.
    interception.messages.clear();
    // Opening the full group again shows the message at once, before any card.
    choisirgroupe(QStringLiteral("8"));
    ASSERT_EQ(interception.messages.size(), 1u);
    EXPECT_EQ(dernier(), QStringLiteral("Le groupe 8 contient 40 utilisateurs.\nChoisir un autre groupe."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return champ(0)->hasFocus() && bouton("Commande1")->isEnabled(); }, 2000));
    cliquer("Commande2");
    ASSERT_TRUE(revenu());
}

TEST_F(EcranInscription, ChangerUnNomRenommeLeDossier)
{
    inscrire(1, {{"PAUL", "BERNARD"}, {"ELODIE", "MARTIN"}});
    essais::ecrire(dossiereleve(1, "BERNARD", "PAUL") / "histoire.txt", "Il etait une fois");
    ouvrir(2);
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("TAVLIN -- Modifier les options d'une inscription"));
    choisirgroupe(QStringLiteral("1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste(2)->hasFocus(); }, 2000));
    EXPECT_EQ(elements(2), (QStringList{QStringLiteral("BERNARD PAUL"), QStringLiteral("MARTIN ELODIE")}));
    EXPECT_EQ(controle<QLabel>(QStringLiteral("Etiquette3"))->text(), QStringLiteral("Noms des 2 élèves"));
    // "Choisir" with nobody chosen explains how to choose.
    cliquer("Commande4(0)");
    EXPECT_TRUE(dernier().startsWith(QStringLiteral("Pour choisir un nom, le pointer avec la souris")));
    // "Annuler" goes back to the group; the group again.
    cliquer("Commande4(1)");
    ASSERT_TRUE(QTest::qWaitFor([&] { return champ(0)->hasFocus() && liste(2)->count() == 0; }, 2000));
    choisirgroupe(QStringLiteral("1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste(2)->hasFocus(); }, 2000));
    cocherligne(liste(2), 0);
    cliquer("Commande4(0)");
    ASSERT_EQ(champ(1)->text(), QStringLiteral("PAUL"));
    // The arrows walk the card.
    QTest::keyClick(champ(1), Qt::Key_Down);
    EXPECT_TRUE(champ(2)->hasFocus());
    QTest::keyClick(champ(2), Qt::Key_Up);
    EXPECT_TRUE(champ(1)->hasFocus());
    capture("mode1-fiche");
    EXPECT_EQ(tavlin::essai::controlessansnom(ecran()), "");
    EXPECT_EQ(champ(2)->text(), QStringLiteral("BERNARD"));
    EXPECT_EQ(champ(3)->text(), QStringLiteral("5"));
    EXPECT_TRUE(champ(1)->hasFocus());
    champ(2)->selectAll();
    taper(champ(2), QStringLiteral("zola"));
    cliquer("Commande3(0)"); // "Choisir un autre nom" saves first
    // The pupil's folder is renamed from the new last name, and the files inside it move with it.
    const fs::path nouveau = dossiereleve(1, "ZOLA", "PAUL");
    EXPECT_FALSE(fs::exists(dossiereleve(1, "BERNARD", "PAUL")));
    EXPECT_EQ(essais::lire(nouveau / "histoire.txt"), "Il etait une fois");
    EXPECT_EQ(essais::lire(nouveau / "option.ind").substr(0, 12), "PAUL\r\nZOLA\r\n");
    // After the save, the list is sorted again and the focus returns to it.
    EXPECT_EQ(elements(2), (QStringList{QStringLiteral("MARTIN ELODIE"), QStringLiteral("ZOLA PAUL")}));
    EXPECT_TRUE(liste(2)->hasFocus());

    // ELODIE to ÉLODIE keeps the folder.
    cocherligne(liste(2), 0);
    cliquer("Commande4(0)");
    champ(1)->selectAll();
    taper(champ(1), QStringLiteral("élodie"));
    cliquer("Commande3(4)"); // "Quitter" saves, then leaves
    ASSERT_TRUE(revenu());
    EXPECT_EQ(essais::lire(dossiereleve(1, "MARTIN", "ELODIE") / "option.ind").substr(0, 8), "\xC9LODIE\r\n");
}

TEST_F(EcranInscription, ToutUnGroupeChangeNiveauEtGraphie)
{
    inscrire(4, {{"ANNE", "LEROY"}, {"LUC", "PETIT"}, {"MARC", "ROUX"}}, 3);
    essais::ecrire(dossiereleve(4, "LEROY", "ANNE") / "texte.txt", "un texte");
    // Every regular file in the tree is read first. Afterwards, any file other than option.ind
    // must be unchanged byte for byte.
    std::map<fs::path, std::string> avant;
    for (const auto& e : fs::recursive_directory_iterator(d.chemin() / "eleves"))
        if (e.is_regular_file())
            avant[e.path()] = essais::lire(e.path());
    ouvrir(3);
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("TAVLIN -- Modifier les options de tout un groupe"));
    // In whole-group mode, Commande3(1) and the first-name field are hidden, and the card opens on
    // the level.
    EXPECT_TRUE(bouton("Commande3(1)")->isHidden());
    choisirgroupe(QStringLiteral("4"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return champ(3)->hasFocus(); }, 2000));
    EXPECT_TRUE(champ(1)->isHidden());
    taper(champ(3), QStringLiteral("15"));
    // The click at (6, 10) lands on the radio button's indicator and not on its text.
    QTest::mouseClick(controle<QRadioButton>(QStringLiteral("Option1(4)")), Qt::LeftButton, {}, QPoint(6, 10));
    capture("mode4-groupe");
    EXPECT_EQ(tavlin::essai::controlessansnom(ecran()), "");
    cliquer("Commande3(0)");
    ASSERT_TRUE(QTest::qWaitFor([&] { return champ(0)->hasFocus(); }, 2000));
    for (const auto& [chemin, contenu] : avant) {
        const std::string apres = essais::lire(chemin);
        if (chemin.filename() != "option.ind") {
            EXPECT_EQ(apres, contenu) << chemin;
            continue;
        }
        std::string attendu = contenu;
        // Lines 3 and 11 (style) and 6 (level).
        auto remplacer = [&attendu](int ligne, const std::string& par) {
            std::size_t debut = 0;
            for (int i = 1; i < ligne; ++i)
                debut = attendu.find("\r\n", debut) + 2;
            attendu.replace(debut, attendu.find("\r\n", debut) - debut, par);
        };
        remplacer(3, "-1 ");
        remplacer(6, " 15 ");
        remplacer(11, "-1 ");
        EXPECT_EQ(apres, attendu) << chemin;
    }
    cliquer("Commande2");
    ASSERT_TRUE(revenu());
}

TEST_F(EcranInscription, LesTroisSuppressions)
{
    inscrire(2, {{"ALAIN", "NOM"}, {"BRUNO", "NOM"}, {"CLAIRE", "NOM"}, {"DENIS", "NOM"}});
    inscrire(7, {{"EMMA", "NOM"}});
    fs::create_directories(d.chemin() / "eleves" / "tavlin#100" / "commun");
    essais::ecrire(d.chemin() / "eleves" / "tavlin#100" / "commun" / "texte.txt", "commun");
    // A pupil folder that is a link to the outside, and a link to the root.
    fs::create_directory_symlink(d.chemin() / "dehors", groupe(2) / "NOM LIEN-AAAAA");
    fs::create_directory_symlink("/", groupe(7) / "RACINE X-AAAAA");

    ouvrir(1);
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("TAVLIN -- Supprimer des inscriptions"));
    // Without the manager's password, deleting every group is not offered.
    EXPECT_FALSE(bouton("Commande4(0)")->isEnabled());
    EXPECT_EQ(controle<QWidget>(QStringLiteral("grille"))->accessibleDescription(), QStringLiteral("2 7"));
    choisirgroupe(QStringLiteral("2"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste(3)->hasFocus(); }, 2000));
    // The link in group 2 is not listed. Only the four registered pupils are.
    EXPECT_EQ(elements(3), (QStringList{QStringLiteral("NOM ALAIN"), QStringLiteral("NOM BRUNO"),
                                        QStringLiteral("NOM CLAIRE"), QStringLiteral("NOM DENIS")}));
    // Nothing chosen: how to choose.
    cliquer("Commande3(0)");
    EXPECT_TRUE(dernier().endsWith(QStringLiteral("On peut effectuer plusieurs choix.")));
    cocherligne(liste(3), 1);
    cocherligne(liste(3), 3);
    capture("mode2-liste");
    EXPECT_EQ(tavlin::essai::controlessansnom(ecran()), "");
    // "Non" deletes nothing.
    interception.reponse = ReponseMessage::non;
    // When the answer is "Non", the confirmation is still shown with ouinonparnon buttons, and all
    // four folders stay.
    cliquer("Commande3(0)");
    EXPECT_EQ(dernier(), QStringLiteral("Désirez-vous supprimer les inscriptions sélectionnées et tous les textes de "
                                        "ces utilisateurs?"));
    EXPECT_EQ(interception.messages.back().boutons, BoutonsMessage::ouinonparnon);
    EXPECT_EQ(sousdossiers(2), 4u);
    interception.reponse = ReponseMessage::oui;
    // With "Oui", rows 1 and 3 (BRUNO and DENIS) go, along with their folders, and the list keeps
    // the other two.
    cliquer("Commande3(0)");
    EXPECT_EQ(elements(3), (QStringList{QStringLiteral("NOM ALAIN"), QStringLiteral("NOM CLAIRE")}));
    EXPECT_FALSE(fs::exists(dossiereleve(2, "NOM", "BRUNO")));
    EXPECT_FALSE(fs::exists(dossiereleve(2, "NOM", "DENIS")));
    EXPECT_TRUE(fs::exists(dossiereleve(2, "NOM", "ALAIN") / "option.ind"));
    dehorsintact();

    // The whole group: the link goes as a link.
    cliquer("Commande3(1)");
    EXPECT_EQ(dernier(), QStringLiteral("Désirez-vous supprimer toutes les inscriptions et tous les textes de ce "
                                        "groupe?"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return champ(0)->hasFocus(); }, 2000));
    // symlink_status looks at the entry itself. "Does not exist" therefore means the group and its
    // link were removed, while dehors still holds its file.
    EXPECT_FALSE(fs::exists(fs::symlink_status(groupe(2))));
    dehorsintact();
    EXPECT_EQ(controle<QWidget>(QStringLiteral("grille"))->accessibleDescription(), QStringLiteral("7"));
    cliquer("Commande2");
    ASSERT_TRUE(revenu());

    // Every group, with the manager's password given.
    std::set<std::string> racine;
    // The root's entries are listed before and after. Deleting every group goes through the link
    // in group 7 to "/", and it must leave the root's listing unchanged.
    for (const auto& e : fs::directory_iterator("/"))
        racine.insert(e.path().string());
    // Access level 2 turns Commande4(0) on.
    etat.niveauacces = 2;
    ouvrir(1);
    ASSERT_TRUE(bouton("Commande4(0)")->isEnabled());
    capture("mode2-groupes");
    EXPECT_EQ(tavlin::essai::controlessansnom(ecran()), "");
    interception.reponse = ReponseMessage::non;
    cliquer("Commande4(0)");
    EXPECT_TRUE(fs::exists(groupe(7)));
    interception.reponse = ReponseMessage::oui;
    // The interception answers "oui" to each box. The latest one is the explanation of the full
    // deletion, and tavlin#100 goes along with the numbered groups.
    cliquer("Commande4(0)");
    EXPECT_TRUE(dernier().startsWith(QStringLiteral("Cette option permet de détruire tous les groupes.")));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return controle<QWidget>(QStringLiteral("grille"))->accessibleDescription()
            == QStringLiteral("Aucun groupe n'a été créé.");
    }, 2000));
    EXPECT_FALSE(fs::exists(groupe(7)));
    EXPECT_FALSE(fs::exists(d.chemin() / "eleves" / "tavlin#100"));
    dehorsintact();
    std::set<std::string> racineapres;
    for (const auto& e : fs::directory_iterator("/"))
        racineapres.insert(e.path().string());
    EXPECT_EQ(racineapres, racine);
    // No group left: OK is off, "Quitter" is the way out.
    EXPECT_FALSE(bouton("Commande1")->isEnabled());
    EXPECT_TRUE(bouton("Commande2")->isDefault());
}

TEST_F(EcranInscription, UnGroupeVideEstRetireEtLesFichiersIllisiblesRestent)
{
    fs::create_directories(groupe(5));
    // A fixed seed gives the same 200 unreadable bytes on every run.
    std::mt19937 hasard(14);
    std::string octets(200, '\0');
    for (char& c : octets)
        c = static_cast<char>(hasard());
    inscrire(6, {{"ALAIN", "NOM"}});
    essais::ecrire(groupe(6) / "HASARD X-AAAAA" / "option.ind", octets);
    fs::create_directories(groupe(6) / "ILLISI X-AAAAA" / "option.ind"); // cannot be read as a file

    ouvrir(1);
    choisirgroupe(QStringLiteral("5"));
    ASSERT_FALSE(interception.messages.empty());
    // Opening an empty group removes its folder and shows this message.
    EXPECT_EQ(dernier(), QStringLiteral("Le groupe 5 est vide.\n\nCe groupe sera supprimé."));
    EXPECT_FALSE(fs::exists(groupe(5)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return champ(0)->hasFocus(); }, 2000));

    // The readable pupil alone is listed; the rest stays where it is.
    interception.messages.clear();
    choisirgroupe(QStringLiteral("6"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste(3)->hasFocus(); }, 2000));
    // The pupil with random bytes and the one whose option.ind is a folder are not listed, and no
    // message is shown for them.
    EXPECT_EQ(elements(3), QStringList{QStringLiteral("NOM ALAIN")});
    EXPECT_TRUE(interception.messages.empty());
    interception.reponse = ReponseMessage::non;
    cliquer("Commande3(1)");
    // "Non" to the whole group's deletion keeps all three folders.
    EXPECT_EQ(sousdossiers(6), 3u);
    interception.reponse = ReponseMessage::oui;
    cliquer("Commande3(1)");
    // The whole group's deletion cannot take the folder that holds a folder:
    // it says so, and that folder stays.
    EXPECT_EQ(dernier(), QStringLiteral("Impossible de supprimer le(s) inscription(s)"));
    EXPECT_TRUE(fs::is_directory(groupe(6) / "ILLISI X-AAAAA" / "option.ind"));
    cliquer("Commande3(3)");
    ASSERT_TRUE(revenu());
}

TEST_F(EcranInscription, UnGroupeQuiNExistePasEstSignale)
{
    inscrire(1, {{"ALAIN", "NOM"}});
    fs::create_directory_symlink(d.chemin() / "dehors", groupe(3));
    ouvrir(2);
    // A group that was never created (9) and a group folder that is a link (3) get the same
    // notice. The field is emptied and keeps the focus.
    for (const char* numero : {"9", "3"}) {
        interception.messages.clear();
        choisirgroupe(QString::fromUtf8(numero));
        ASSERT_EQ(interception.messages.size(), 1u) << numero;
        EXPECT_EQ(dernier(), QStringLiteral("Écrire le numéro d'un des groupes déjà créés."));
        EXPECT_TRUE(champ(0)->text().isEmpty());
        EXPECT_TRUE(champ(0)->hasFocus());
    }
    // An empty group field: its notice.
    interception.messages.clear();
    QTest::keyClick(champ(0), Qt::Key_Return);
    EXPECT_EQ(dernier(), QStringLiteral("Écrire le numéro du groupe."));
    dehorsintact();
    cliquer("Commande2");
    ASSERT_TRUE(revenu());
}

TEST_F(EcranInscription, UnMenuReserveDemandeLeMotDePasse)
{
    // Deleting registrations kept for the manager: the teacher's password
    // leaves the identification screen as it was, the manager's opens it.
    etat.droitsmenus = "020000000000000";
    etat.motpasseenseignant = empreintemotpasse("PROF");
    etat.motpassegestionnaire = empreintemotpasse("CHEF");
    // Each round opens the password prompt again. "PROF" is refused, and "CHEF" opens the deletion
    // screen.
    for (const char* motpasse : {"PROF", "CHEF"}) {
        mdi->cliquergestion(1);
        QWidget* invite = mdi->ecran(QStringLiteral("motpasrep"));
        ASSERT_NE(invite, nullptr) << motpasse;
        auto* champinvite = invite->findChild<QLineEdit*>(QStringLiteral("Texte1"));
        ASSERT_NE(champinvite, nullptr);
        taper(champinvite, QString::fromUtf8(motpasse));
        QTest::keyClick(champinvite, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // The first message recorded is the refusal of the teacher's password.
    EXPECT_EQ(interception.messages.front().texte, QStringLiteral("Mot de passe inexact"));
    ASSERT_NE(ecran(), nullptr);
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("TAVLIN -- Supprimer des inscriptions"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return champ(0)->hasFocus(); }, 2000));
    // With no group, "Supprimer tous les groupes" stays off even so.
    EXPECT_FALSE(bouton("Commande4(0)")->isEnabled());
    // With no group at all, OK is off too, and Commande2 is the only way out.
    EXPECT_FALSE(bouton("Commande1")->isEnabled());
    cliquer("Commande2");
    ASSERT_TRUE(revenu());
}

} // namespace
