// The main window's table of screens: the menus open what the parts
// installed, with the mode and arguments as arguments; what nobody installed
// says it is not available, or does nothing for an action on a missing
// screen; a shared-dialog mode without a panel gives the sheet back at once.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "shell/qt/cadremessages.h"
#include "shell/qt/interception.h"
#include "shell/qt/mdi1.h"

using namespace tavlin;
using tavlin::essais::Interception;

namespace {

// Fills every entry of the table with a stand-in that notes its call.
void installerfaux(MDI1& mdi, QStringList& appels)
{
    // Every entry of the screen table is replaced, so any menu that reaches a screen leaves a
    // trace in appels.
    Ecrans& e = mdi.ecrans();
    // simple captures the name pointer; every call passes a string literal, which outlives the
    // test.
    auto simple = [&appels](const char* nom) {
        return [&appels, nom](MDI1&) { appels << QString::fromUtf8(nom); };
    };
    e.identification = simple("identification");
    e.parametre = simple("parametre");
    e.motpasse = simple("motpasse");
    // Screens that take arguments also record them, so the cases can check the mode or index a
    // menu passes.
    e.gestion = [&appels](MDI1&, std::int16_t demande, std::int16_t index) {
        appels << QStringLiteral("gestion %1 %2").arg(demande).arg(index);
    };
    e.ecrireoptions = simple("ecrireoptions");
    e.feuille = simple("feuille");
    e.copiercoller = [&appels](MDI1&, std::int16_t index) { appels << QStringLiteral("copiercoller %1").arg(index); };
    e.outil = [&appels](MDI1&, std::int16_t outil) { appels << QStringLiteral("outil %1").arg(outil); };
    e.cacherprogression = simple("cacherprogression");
    e.activerfeuille = [&appels](MDI1&, bool actif) { appels << QStringLiteral("activerfeuille %1").arg(actif); };
    e.rendrefeuille = simple("rendrefeuille");
    e.nouveautexte = simple("nouveautexte");
    e.importer = simple("importer");
    e.exporter = simple("exporter");
    e.sauvetexte = simple("sauvetexte");
    // Only the mode number and the action are recorded from the parameters.
    e.messages = [&appels](MDI1&, ModeMessages mode, const ParametresMessages& p) {
        appels << QStringLiteral("messages %1 action %2").arg(static_cast<int>(mode)).arg(static_cast<int>(p.action));
    };
}

} // namespace

TEST(TableDesEcrans, LesMenusOuvrentCeQueLesPartiesOntInstalle)
{
    Interception interception;
    EtatPartage etat;
    MDI1 mdi(etat);
    QStringList appels;
    installerfaux(mdi, appels);
    etat.droitsmenus = "000002000000000"; // "paramètres de gestion" needs the manager

    struct Cas {
        Tableau tableau;
        int index;
        std::int16_t niveauacces;
        QStringList attendu;
    };
    // Each menu action below starts by hiding the progress display, except the infor item.
    const QStringList cache = {QStringLiteral("cacherprogression")};
    // For example, quitter item 1 gives activerfeuille 0 then messages in mode 14 with action 0,
    // and items 2 and 3 change only the action; gestion item 5 asks for the password screen at
    // access level 0, and at level 2 opens the management screen with 5 and 5.
    const std::vector<Cas> cas = {
        {Tableau::quitter, 0, 0, cache + QStringList{"nouveautexte"}},
        {Tableau::quitter, 1, 0, cache + QStringList{"activerfeuille 0", "messages 14 action 0"}},
        {Tableau::quitter, 2, 0, cache + QStringList{"activerfeuille 0", "messages 14 action 1"}},
        {Tableau::quitter, 3, 0, cache + QStringList{"activerfeuille 0", "messages 14 action 2"}},
        {Tableau::quitter, 5, 0, cache + QStringList{"importer"}},
        {Tableau::quitter, 6, 0, cache + QStringList{"exporter"}},
        {Tableau::quitter, 8, 0, cache + QStringList{"activerfeuille 0", "messages 7 action 0"}},
        {Tableau::quitter, 10, 0, cache + QStringList{"identification"}},
        {Tableau::edition, 0, 0, cache + QStringList{"copiercoller 0"}},
        {Tableau::edition, 6, 0, cache + QStringList{"copiercoller 6"}},
        {Tableau::edition, 8, 0, cache + QStringList{"outil 4"}},
        {Tableau::affichage, 0, 0, cache + QStringList{"outil 5"}},
        {Tableau::affichage, 1, 0, cache + QStringList{"outil 6"}},
        {Tableau::affichage, 3, 0, cache + QStringList{"activerfeuille 0", "messages 15 action 0"}},
        {Tableau::gestion, 0, 0, cache + QStringList{"gestion 0 0"}},
        {Tableau::gestion, 5, 0, cache + QStringList{"motpasse"}},
        {Tableau::gestion, 5, 2, cache + QStringList{"gestion 5 5"}},
        {Tableau::infor, 1, 0, {"gestion 99 99"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.attendu.join(QStringLiteral(", ")).toStdString());
        appels.clear();
        // Every case starts from screen 4 and its own access level, whatever the previous action
        // set.
        etat.ecrancourant = 4;
        etat.niveauacces = c.niveauacces;
        // Asserted first, since triggering a null action would crash the loop.
        ASSERT_NE(mdi.article(c.tableau, c.index), nullptr);
        mdi.article(c.tableau, c.index)->trigger();
        EXPECT_EQ(appels, c.attendu);
    }
    EXPECT_TRUE(interception.messages.empty());

    // Leaving with a session open saves the options and asks about the text.
    appels.clear();
    etat.fichieroptions = "option.ind";
    etat.sessionouverte = -1;
    mdi.article(Tableau::quitter, 11)->trigger();
    // The exit sequence hides progress, writes the options, then asks about the text, in that
    // order, and ends with code 0.
    EXPECT_EQ(appels, (QStringList{"cacherprogression", "ecrireoptions", "sauvetexte"}));
    EXPECT_EQ(interception.fins, std::vector<int>{0});
}

TEST(TableDesEcrans, CeQuiNestPasInstalleLeDit)
{
    Interception interception;
    EtatPartage etat;
    MDI1 mdi(etat);
    mdi.show();
    // Builds the information text expected for a screen that has no entry installed.
    auto nonconstruit = [](const char* nom) {
        return QStringLiteral("L'écran « %1 » n'est pas encore disponible dans cette version de Tavlin.")
            .arg(QString::fromUtf8(nom));
    };
    struct Cas {
        const char* quoi;
        std::function<void()> action;
        const char* ecran; // nullptr: an action on a missing screen does nothing
    };
    const std::vector<Cas> cas = {
        {"Redémarrer", [&] { mdi.article(Tableau::quitter, 10)->trigger(); }, "Identification"},
        {"Nouveau texte", [&] { mdi.article(Tableau::quitter, 0)->trigger(); }, "Nouveau texte"},
        {"Importer", [&] { mdi.article(Tableau::quitter, 5)->trigger(); }, "Importer un texte"},
        {"Exporter", [&] { mdi.article(Tableau::quitter, 6)->trigger(); }, "Exporter ce texte"},
        {"Gestionnaire", [&] { mdi.article(Tableau::gestion, 0)->trigger(); }, "Gestionnaire"},
        {"Guide", [&] { mdi.article(Tableau::infor, 1)->trigger(); }, "Gestionnaire"},
        {"Mot de passe", [&] {
             // A manager password is set before gestion item 9, which is then expected to report
             // the password screen.
             etat.motpassegestionnaire = "G";
             mdi.article(Tableau::gestion, 9)->trigger();
         }, "Mot de passe"},
        {"Noms propres", [&] { mdi.ecrans().nompropre(mdi, "propre.ind"); }, "Noms propres"},
        {"Énoncé des règles", [&] { mdi.ecrans().grammaire(mdi); }, "Énoncé des règles"},
        {"Couper", [&] { mdi.article(Tableau::edition, 0)->trigger(); }, nullptr},
        {"Gros caractères", [&] { mdi.article(Tableau::affichage, 0)->trigger(); }, nullptr},
        {"Options", [&] { mdi.ecrans().ecrireoptions(mdi); }, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Cleared per case, so each action is judged by its own messages only.
        interception.messages.clear();
        c.action();
        // For these cases no message at all may appear.
        if (c.ecran == nullptr) {
            EXPECT_TRUE(interception.messages.empty());
            continue;
        }
        ASSERT_EQ(interception.messages.size(), 1u);
        EXPECT_EQ(interception.messages[0].texte, nonconstruit(c.ecran));
        // Each missing screen is reported once, with the information icon.
        EXPECT_EQ(interception.messages[0].icone, IconeMessage::information);
    }

    // The shared dialog in a mode whose panel nobody installed (printing)
    // gives the sheet back at once, as it did before.
    interception.messages.clear();
    int rendue = 0;
    // Counts the sheet being given back when the shared dialog finds no panel.
    mdi.ecrans().rendrefeuille = [&](MDI1&) { ++rendue; };
    // Quitter item 8 opens the shared dialog in the printing mode, for which no panel is installed
    // here.
    mdi.article(Tableau::quitter, 8)->trigger();
    // The dialog exists right after the trigger, and must give the sheet back within two seconds.
    ASSERT_NE(Messages::courant(mdi), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rendue == 1; }, 2000));
    // Runs the pending deferred deletions so the closed dialog is really gone before courant is
    // checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Messages::courant(mdi), nullptr);
    EXPECT_TRUE(interception.messages.empty());
}
