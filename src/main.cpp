// Tavlin: a writing program for French-speaking pupils.
#include <QApplication>

#include "shell/etat_partage.h"
#include "shell/qt/crochets.h"
#include "shell/qt/mdi1.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    tavlin::EtatPartage etat;
    tavlin::MDI1 mdi(etat);
    mdi.showMaximized();
    // For developers only (see the README): the writing sheet at once, before
    // anybody is identified.
    if (qEnvironmentVariableIntValue("TAVLIN_FEUILLE_DIRECTE") == 1)
        tavlin::ouvrirfeuille4(mdi);
    return application.exec();
}
