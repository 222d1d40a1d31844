// The file dialog of Qt's own widgets, in French: every heading of its
// detail view shows whole (the French ones are longer than the English
// widths Qt gives), and the dialog grows rather than scroll sideways.
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeView>
#include <gtest/gtest.h>

#include "shell/qt/dialoguefichier.h"

using namespace tavlin;

TEST(DialogueFichier, LesTitresFrancaisDesColonnesSeLisentEnEntier)
{
    // Loads Qt's own French translations; if they are missing the test stops with a hint on the
    // package.
    QTranslator traduction;
    ASSERT_TRUE(traduction.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        << "qt6-translations-l10n is installed by scripts/setup-debian.sh";
    QApplication::installTranslator(&traduction);

    QTemporaryDir dossier;
    QFile texte(dossier.filePath(QStringLiteral("histoire.txt")));
    ASSERT_TRUE(texte.open(QIODevice::WriteOnly));
    texte.close();

    QFileDialog dialogue(nullptr, QStringLiteral("TAVLIN"), dossier.path(), QStringLiteral("*.txt (*.txt)"));
    // The widget dialog, not the platform one, so its tree view named treeView exists to inspect.
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setViewMode(QFileDialog::Detail);
    dialogue.show();
    // Events are processed before and after elargircolonnes so the widths are measured on a
    // laid-out view.
    QApplication::processEvents();
    elargircolonnes(dialogue);
    QApplication::processEvents();

    auto* vue = dialogue.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(vue, nullptr);
    QHeaderView* entete = vue->header();
    const QFontMetrics mesure(entete->font());
    QStringList titres;
    int total = 0;
    for (int i = 0; i < entete->count(); ++i) {
        // Hidden columns are neither measured nor counted in the total.
        if (entete->isSectionHidden(i))
            continue;
        const QString titre = vue->model()->headerData(i, Qt::Horizontal).toString();
        titres << titre;
        // Each shown column is at least as wide as its translated title in the header's font.
        EXPECT_GE(entete->sectionSize(i), mesure.horizontalAdvance(titre)) << titre.toStdString();
        total += entete->sectionSize(i);
    }
    EXPECT_TRUE(titres.contains(QStringLiteral("Dernière modification"))) << titres.join(u',').toStdString();
    // The shown columns fit in the viewport, so no sideways scroll is needed.
    EXPECT_LE(total, vue->viewport()->width());
    // Removed before the local translator is destroyed at the end of scope.
    QApplication::removeTranslator(&traduction);
}
