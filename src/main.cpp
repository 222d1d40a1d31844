// Tavlin: a writing program for French-speaking pupils.
#include <QApplication>

#include "shell/etat_partage.h"
#include "shell/qt/mdi1.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    tavlin::EtatPartage etat;
    tavlin::MDI1 mdi(etat);
    mdi.showMaximized();
    return application.exec();
}
