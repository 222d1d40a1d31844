#include "shell/qt/quitter.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "shell/qt/mdi1.h"
#include "shell/qt/resolution.h"

namespace tavlin {
namespace {

void finreelle(int code)
{
    // Every file is written whole and closed by its routine, so nothing is
    // left to flush but the standard streams. Ending here means no window
    // gets a further event.
    std::fflush(nullptr);
    std::_Exit(code);
}

FonctionFin& fincourante()
{
    static FonctionFin fin = finreelle;
    return fin;
}

} // namespace

void quitterlogiciel(MDI1& mdi)
{
    EtatPartage& etat = mdi.etat();
    mdi.marquerfermeture();
    if (!etat.fichieroptions.empty() && etat.sessionouverte == -1) {
        mdi.ecrans().ecrireoptions(mdi);
        mdi.ecrans().sauvetexte(mdi);
        etat.sessionouverte = 0;
    }
    if (etat.resolutionchangee == -1)
        retablirresolution(etat);
    fincourante()(0);
}

FonctionFin remplacerfin(FonctionFin nouvelle)
{
    FonctionFin ancienne = fincourante();
    fincourante() = nouvelle ? std::move(nouvelle) : FonctionFin(finreelle);
    return ancienne;
}

} // namespace tavlin
