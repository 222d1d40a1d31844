/*
 * Checks the main MDI1 window built over a shared EtatPartage: its title, the order and contents
 * of its menu bar, and which items are enabled on each screen. It also checks the help and editor
 * messages, the effects of quit and restart, the access level required by management items, the
 * font choice and the scaling helpers. Each test builds its own state and window. The window reads
 * the state when an action is triggered or appliquermenus is called, so the tests change fields of
 * etat between calls. Messages and program ends are recorded by Interception and never shown.
 */
#include "shell/qt/mdi1.h"

#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "shell/polices.h"
#include "shell/qt/echelle_qt.h"
#include "shell/qt/interception.h"

using namespace tavlin;
using tavlin::essais::Interception;

namespace {

// One row of expectations: the menu's enum, objectName and title, the Tableau holding its items,
// the prefix of the items' objectNames, and the item texts in order, where "-" marks a separator.
struct MenuAttendu {
    Menu menu;
    const char* nom;
    const char* legende;
    Tableau tableau;
    const char* nomtableau;
    std::vector<const char*> articles;
};

// Built once as a function-local static and reused by every loop over it. Each menu is looked up
// by its enum, so the row order does not have to match the bar.
const std::vector<MenuAttendu>& menusattendus()
{
    static const std::vector<MenuAttendu> m = {
        {Menu::quitte, "quitte", "&Fichier", Tableau::quitter, "quitter",
         {"&Nouveau texte", "&Ouvrir un texte", "&Enregistrer", "&Supprimer des fichiers", "-",
          "Im&porter un texte", "E&xporter ce texte", "-", "&Imprimer", "-",
          "&Redémarrer le logiciel", "&Quitter le logiciel"}},
        {Menu::editeur, "éditeur", "&Edition", Tableau::edition, "édition",
         {"&Couper ce paragraphe", "&Cop&ier ce paragraphe", "-", "Cou&per tout ce texte",
          "Copier &tout ce texte", "-", "Co&ller", "-", "&Ajouter des noms propres"}},
        {Menu::affiche, "affiche", "&Affichage", Tableau::affichage, "affichage",
         {"Ecrire en gros &caractères", "Montrer les &dessins", "-", "Compter les &mots"}},
        {Menu::gestionnaire, "gestionnaire", "&Gestionnaire", Tableau::gestion, "gestion",
         {"&Inscrire des utilisateurs", "&Supprimer des inscriptions",
          "&Modifier les options d'une inscription", "Modifier les options de tout un &groupe", "-",
          "Modifier les &paramètres de gestion", "Modifier l'énoncé des &règles",
          "Modifier la liste des noms &propres", "Modifier le &niveau des règles",
          "Modifier le m&ot de passe"}},
        {Menu::info, "info", "&Informations", Tableau::infor, "infor", {"É&diteur", "&Guide"}},
        {Menu::bonjour, "Bonjour", "Bonjour", Tableau::texte, "texte", {"-"}},
    };
    return m;
}

} // namespace

TEST(MDI1, FenetreEtMenus)
{
    EtatPartage etat;
    MDI1 mdi(etat);
    // These are the values of a freshly built window, before any appliquermenus call.
    EXPECT_EQ(mdi.windowTitle(), QStringLiteral("TAVLIN"));
    EXPECT_EQ(mdi.objectName(), QStringLiteral("MDI1"));
    EXPECT_EQ(mdi.zone()->background().color(), QColor(Qt::black));

    // The menu bar in its order, hidden titles included.
    const QStringList ordre = {"&Fichier", "&Edition", "&Affichage", "&Gestionnaire",
                               "&Informations", "&Aide", "Bonjour", " "};
    // Every action's text is collected, so hidden titles still hold their place. "&Aide" and " "
    // have titles but no row in menusattendus.
    QStringList vus;
    for (QAction* a : mdi.menuBar()->actions())
        vus << a->text();
    EXPECT_EQ(vus, ordre);
    // The bonjour and total titles start hidden; appliquermenus(feuille4) shows total later.
    EXPECT_FALSE(mdi.titre(Menu::bonjour)->isVisible());
    EXPECT_FALSE(mdi.titre(Menu::total)->isVisible());
    EXPECT_TRUE(mdi.titre(Menu::aide)->isVisible());
    // Aide has no submenu, which is why AideEtEditeur triggers the title's own action.
    EXPECT_EQ(mdi.titre(Menu::aide)->menu(), nullptr);  // a click on the title acts

    for (const MenuAttendu& m : menusattendus()) {
        SCOPED_TRACE(m.nom);
        QMenu* menu = mdi.menu(m.menu);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), QString::fromUtf8(m.nom));
        EXPECT_EQ(menu->title(), QString::fromUtf8(m.legende));
        // ASSERT rather than EXPECT, so the index loop below never reads past the end of either
        // list. The count in the Tableau and the menu's action count must agree.
        ASSERT_EQ(mdi.nombrearticles(m.tableau), static_cast<int>(m.articles.size()));
        ASSERT_EQ(menu->actions().size(), static_cast<qsizetype>(m.articles.size()));
        for (std::size_t i = 0; i < m.articles.size(); ++i) {
            QAction* a = mdi.article(m.tableau, static_cast<int>(i));
            ASSERT_NE(a, nullptr);
            // The action stored in the Tableau must be the same object as the one in the menu. Its
            // objectName is the prefix plus the index, e.g. "quitter(10)" for "&Redémarrer le
            // logiciel".
            EXPECT_EQ(a, menu->actions()[static_cast<qsizetype>(i)]);
            EXPECT_EQ(a->objectName(), QStringLiteral("%1(%2)").arg(QString::fromUtf8(m.nomtableau)).arg(i));
            // For separator rows only isSeparator is checked; no text is compared.
            if (std::string(m.articles[i]) == "-")
                EXPECT_TRUE(a->isSeparator()) << i;
            else
                EXPECT_EQ(a->text(), QString::fromUtf8(m.articles[i])) << i;
        }
    }
    // Fichier has 12 items, so 12 is one past the end, and -1 is below it: both give nullptr.
    EXPECT_EQ(mdi.article(Tableau::quitter, 12), nullptr);
    EXPECT_EQ(mdi.article(Tableau::quitter, -1), nullptr);

    // The hidden picture boxes.
    for (const char* nom : {"image2(0)", "image2(2)", "image2(3)", "Image5"}) {
        // Each label must exist under its name and be hidden; only Image5 is also checked to hold
        // a picture.
        auto* image = mdi.findChild<QLabel*>(QString::fromUtf8(nom));
        ASSERT_NE(image, nullptr) << nom;
        EXPECT_FALSE(image->isVisible());
    }
    EXPECT_FALSE(mdi.findChild<QLabel*>(QStringLiteral("Image5"))->pixmap().isNull());
}

TEST(MDI1, MenusSelonLecranDevant)
{
    EtatPartage etat;
    MDI1 mdi(etat);
    // Going from feuille4 to identification makes total visible and then hidden again, so
    // appliquermenus hides as well as shows.
    mdi.appliquermenus(EcranMenus::feuille4);
    EXPECT_TRUE(mdi.titre(Menu::total)->isVisible());
    mdi.appliquermenus(EcranMenus::identification);
    // On identification, Fichier items 0–3, 5, 6 and 8 are disabled, while restart (10) and quit
    // (11) stay enabled. Separators 4, 7 and 9 are not checked.
    for (int i : {0, 1, 2, 3, 5, 6, 8})
        EXPECT_FALSE(mdi.article(Tableau::quitter, i)->isEnabled()) << i;
    EXPECT_TRUE(mdi.article(Tableau::quitter, 10)->isEnabled());
    EXPECT_TRUE(mdi.article(Tableau::quitter, 11)->isEnabled());
    for (int i : {0, 1, 3, 4, 6, 8})
        EXPECT_FALSE(mdi.article(Tableau::edition, i)->isEnabled()) << i;
    for (int i : {0, 1, 3})
        EXPECT_FALSE(mdi.article(Tableau::affichage, i)->isEnabled()) << i;
    EXPECT_TRUE(mdi.titre(Menu::quitte)->isEnabled());
    EXPECT_TRUE(mdi.titre(Menu::gestionnaire)->isEnabled());
    EXPECT_TRUE(mdi.article(Tableau::infor, 0)->isEnabled());
    EXPECT_TRUE(mdi.article(Tableau::infor, 1)->isEnabled());
    EXPECT_TRUE(mdi.titre(Menu::aide)->isEnabled());
    EXPECT_FALSE(mdi.titre(Menu::total)->isVisible());

    // With exportpermis at 0, feuille4 enables the file items but leaves item 6, "E&xporter ce
    // texte", disabled.
    etat.exportpermis = 0;
    mdi.appliquermenus(EcranMenus::feuille4);
    for (int i : {0, 1, 2, 3, 5, 8})
        EXPECT_TRUE(mdi.article(Tableau::quitter, i)->isEnabled()) << i;
    EXPECT_FALSE(mdi.article(Tableau::quitter, 6)->isEnabled());
    for (int i : {0, 1, 3, 4, 8})
        EXPECT_TRUE(mdi.article(Tableau::edition, i)->isEnabled()) << i;
    for (int i : {0, 1, 3})
        EXPECT_TRUE(mdi.article(Tableau::affichage, i)->isEnabled()) << i;
    // On feuille4 the Gestionnaire title and Guide (infor 1) are disabled, while Éditeur stays
    // enabled.
    EXPECT_FALSE(mdi.titre(Menu::gestionnaire)->isEnabled());
    EXPECT_FALSE(mdi.article(Tableau::infor, 1)->isEnabled());
    EXPECT_TRUE(mdi.article(Tableau::infor, 0)->isEnabled());
    EXPECT_TRUE(mdi.titre(Menu::total)->isVisible());

    etat.niveaueleve = 7;
    mdi.montrerniveau();
    // montrerniveau writes the level into the total title: 50 spaces, then the label and the
    // number, then a trailing space.
    EXPECT_EQ(mdi.titre(Menu::total)->text(), QString(50, ' ') + QStringLiteral("Niveau grammatical : 7 "));
}

TEST(MDI1, AideEtEditeur)
{
    Interception interception;
    EtatPartage etat;
    MDI1 mdi(etat);
    mdi.show();
    // The window is shown and waited on before any trigger.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mdi));

    // On screen 0 the help title raises no message at all.
    etat.ecrancourant = 0;
    mdi.titre(Menu::aide)->trigger();
    EXPECT_TRUE(interception.messages.empty());

    // Screen 1 gives the identification help in a box titled "Message" with the exclamation icon.
    // Its lines are separated by CR LF.
    etat.ecrancourant = 1;
    mdi.titre(Menu::aide)->trigger();
    ASSERT_EQ(interception.messages.size(), 1u);
    EXPECT_EQ(interception.messages[0].titre, QStringLiteral("Message"));
    EXPECT_EQ(interception.messages[0].icone, IconeMessage::exclamation);
    EXPECT_EQ(interception.messages[0].texte,
              QStringLiteral("Remplir la fiche en indiquant d'abord\r\nnuméro d'un groupe entre 0 et 99.\r\n\r\n"
                             "Écrire ensuite ton prénom et ton nom.\r\n\r\nAprès chaque information, appuyer sur\r\n"
                             "la touche TAB ou ENTER.\r\n"));

    // Screen 4 gives the writing sheet's help.
    etat.ecrancourant = 4;
    etat.aideboutondroit = 0;  // the text names the right button all the same
    mdi.titre(Menu::aide)->trigger();
    ASSERT_EQ(interception.messages.size(), 2u);
    EXPECT_EQ(interception.messages[1].texte,
              QStringLiteral("Quand un mot est souligné, vous pouvez obtenir de l'aide en cliquant dessus avec le "
                             "bouton droit de la souris.\r\n\r\nPour terminer un paragraphe ou pour ajouter des "
                             "lignes blanches, appuyer sur la touche «ENTRÉE»."));

    // Éditeur in Informations gives a plain OK box with no icon.
    mdi.article(Tableau::infor, 0)->trigger();
    ASSERT_EQ(interception.messages.size(), 3u);
    const auto& editeur = interception.messages[2];
    EXPECT_EQ(editeur.titre, QStringLiteral("Éditeur"));
    EXPECT_EQ(editeur.icone, IconeMessage::aucune);
    EXPECT_EQ(editeur.boutons, BoutonsMessage::ok);
    // The project's home page when the build gives one, else the program's
    // name alone: never a made-up address.
    const QStringList lignes = editeur.texte.split(QStringLiteral("\r\n"));
    EXPECT_FALSE(editeur.texte.contains(QStringLiteral(".example")));
    // The two accepted shapes are told apart by "http". The first has five pieces, the last one
    // empty after the final CR LF. The second has the name line plus the empty piece after its CR
    // LF.
    if (editeur.texte.contains(QStringLiteral("http"))) {
        ASSERT_EQ(lignes.size(), 5);
        EXPECT_EQ(lignes[0], QStringLiteral("Pour vous informer sur nos logiciels,"));
        EXPECT_EQ(lignes[1], QStringLiteral("visitez un de nos sites Internet :"));
        EXPECT_EQ(lignes[4], QString());
    } else {
        ASSERT_EQ(lignes.size(), 2);
        EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("Tavlin ")));
    }
}

TEST(MDI1, QuitterEtRedemarrer)
{
    Interception interception;
    EtatPartage etat;
    MDI1 mdi(etat);
    etat.niveauacces = 2;
    etat.nom = "Dupont";
    // Restart (Fichier item 10) clears the access level and the name and keeps the title. Quit
    // (item 11) records one end with code 0 and sets the closing flag.
    mdi.article(Tableau::quitter, 10)->trigger();
    EXPECT_EQ(etat.niveauacces, 0);
    EXPECT_EQ(etat.nom, "");
    EXPECT_EQ(mdi.windowTitle(), QStringLiteral("TAVLIN"));
    EXPECT_TRUE(interception.fins.empty());

    mdi.article(Tableau::quitter, 11)->trigger();
    EXPECT_EQ(interception.fins, std::vector<int>{0});
    EXPECT_TRUE(mdi.fermeture());
}

TEST(MDI1, GestionnaireCalculeLeNiveauRequis)
{
    Interception interception;
    EtatPartage etat;
    MDI1 mdi(etat);
    // droitsmenus holds one digit for each management item, read by position.
    etat.droitsmenus = "120000002000000";
    struct Cas {
        int index;
        std::int16_t niveauacces;
        const char* enseignant;
        const char* gestionnaire;
        std::int16_t requis;
    };
    // Traced: item 0 meets '1' and needs 1; item 1 meets '2' and needs 2; item 2 meets '0' and
    // needs 0; item 8 meets '2' and needs 2. Item 9 meets '0' and needs 0 with no passwords, 1
    // once a teacher password is set, and 2 once both are set.
    const Cas cas[] = {
        {0, 0, "", "", 1}, {1, 0, "", "", 2}, {2, 0, "", "", 0}, {8, 1, "", "", 2},
        {9, 0, "", "", 0}, {9, 0, "P", "", 1}, {9, 0, "P", "G", 2},
    };
    for (const Cas& c : cas) {
        etat.niveauacces = c.niveauacces;
        etat.motpasseenseignant = c.enseignant;
        etat.motpassegestionnaire = c.gestionnaire;
        mdi.article(Tableau::gestion, c.index)->trigger();
        // menudemande keeps the index of the last item triggered.
        EXPECT_EQ(etat.menudemande, c.index);
        EXPECT_EQ(etat.niveaurequis, c.requis) << c.index;
    }
    // Management screens not built yet say so rather than pretend.
    ASSERT_FALSE(interception.messages.empty());
    EXPECT_EQ(interception.messages.back().titre, QStringLiteral("Message"));
}

TEST(MDI1, PoliceDecritureInstallee)
{
    EtatPartage etat;
    MDI1 mdi(etat);
    const QStringList familles = QFontDatabase::families();
    // For both writing styles, the chosen family must be one the font database lists and one that
    // QFont resolves to itself. The one exception is an index of 4 or more with "MS Sans Serif".
    for (std::int16_t graphie : {std::int16_t{0}, std::int16_t{-1}}) {
        etat.graphieeleve = graphie;
        std::int16_t code = 9;
        // code goes in as 9 and is read back afterwards as the reported index.
        choisirpolice(etat, code, -1, MDI1::policesinstallees());
        const QString prise = QString::fromStdString(etat.policeecriture);
        if (code < 4 || prise != QStringLiteral("MS Sans Serif")) {
            EXPECT_TRUE(familles.contains(prise)) << prise.toStdString();
            EXPECT_EQ(QFontInfo(QFont(prise)).family(), prise);
        }
        // The choice is printed so a run's log shows which font each style got.
        std::cout << "[ police ] graphie " << graphie << ": " << prise.toStdString() << " (index " << code
                  << ")\n";
    }
}

TEST(MDI1, UneSeuleRegleDechelle)
{
    EtatPartage etat;
    // With a screen factor of 1.6, 12 points scale to 12 × 1.6 = 19.2.
    etat.facteurecran = 1.6f;
    etat.twipsparpixel = 15;
    QLabel controle;
    placer(&controle, etat, 3240, 3960, 2920, 420, 5);
    EXPECT_EQ(controle.geometry(), QRect(351, 422, 311, 45));
    EXPECT_NEAR(policeechelle(etat, QStringLiteral("Andika"), 12, true).pointSizeF(), 19.2, 1e-6);
}
