// Entry point of the screen tests: one QApplication on the offscreen
// platform for the whole program, then GoogleTest, run from a scratch
// folder of its own so that a file a screen writes by a relative path lands
// there and never in the source or build tree.
#include <QApplication>
#include <filesystem>
#include <gtest/gtest.h>

#include "support/dossier_temporaire.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    std::error_code erreur;
    const std::filesystem::path depart = std::filesystem::current_path(erreur);
    int resultat = 0;
    {
        tavlin::essais::DossierTemporaire courant;
        std::filesystem::current_path(courant.chemin());
        resultat = RUN_ALL_TESTS();
        std::filesystem::current_path(depart, erreur);
    }
    return resultat;
}
