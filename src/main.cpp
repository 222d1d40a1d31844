// Tavlin: a writing program for French-speaking pupils.
//
// main() finds the program folder (the current folder when it holds the
// data files, else the user's data folder filled from the shipped copy),
// makes it the current folder, owns the one shared state for the whole run,
// lets each part install its screens in the main window's table and starts
// the start-up form over the hidden main window.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <filesystem>

#include "commun/chemins.h"
#include "editors/qt/installation_editors.h"
#include "help/qt/installation_help.h"
#include "sheet/qt/installation_sheet.h"
#include "shell/demarrage.h"
#include "shell/etat_partage.h"
#include "shell/qt/depart.h"
#include "shell/qt/mdi1.h"
#include "shell/version.h"
#include "users/qt/installation_users.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavlin"));
    QApplication::setApplicationVersion(QString::fromUtf8(tavlin::versiontavlin));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Qt's own dialogs in French.
    QTranslator traduction;
    if (traduction.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduction);

    namespace fs = std::filesystem;
    std::error_code erreur;
    const fs::path courant = fs::current_path(erreur);
    const tavlin::Texte dossier = tavlin::trouverdossierlogiciel(
        courant, tavlin::dossierdonneesutilisateur(), tavlin::sourcesdonnees(QCoreApplication::applicationDirPath().toStdString()));
    fs::current_path(tavlin::cheminfs(dossier), erreur);

    tavlin::EtatPartage etat;
    etat.dossierlogiciel = dossier;
    tavlin::MDI1 mdi(etat);
    tavlin::installerusers(mdi);
    tavlin::installersheet(mdi);
    tavlin::installerhelp(mdi);
    tavlin::installereditors(mdi);
    auto* depart = new tavlin::Depart(etat, mdi);
    // For developers only (see the README): once the start-up is over, the
    // writing sheet in place of the identification screen.
    if (qEnvironmentVariableIntValue("TAVLIN_FEUILLE_DIRECTE") == 1) {
        QObject::connect(depart, &QObject::destroyed, &mdi, [&mdi, &etat] {
            if (etat.dossiereleves.empty())
                return; // first run: the settings screen stays
            mdi.decharger(QStringLiteral("Feuille1"));
            mdi.ecrans().feuille(mdi);
        });
    }
    if (!depart->demarrer())
        return 1;
    return application.exec();
}
