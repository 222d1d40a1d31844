#include "users/qt/installation_users.h"

#include "shell/qt/mdi1.h"
#include "users/identification.h"
#include "users/qt/feuille1.h"
#include "users/qt/parametre.h"

namespace tavlin {

void installerusers(MDI1& mdi)
{
    Ecrans& e = mdi.ecrans();
    e.identification = [](MDI1& m) {
        m.decharger(QStringLiteral("Feuille1"));
        auto* feuille = new Feuille1(m);
        m.afficherenfant(feuille, Feuille1::largeurtwips, Feuille1::hauteurtwips);
    };
    e.parametre = [](MDI1& m) {
        m.decharger(QStringLiteral("parametre"));
        auto* ecran = new Parametre(m);
        m.afficherenfant(ecran, Parametre::largeurtwips, Parametre::hauteurtwips);
    };
    e.ecrireoptions = [](MDI1& m) {
        EtatPartage& etat = m.etat();
        ecrireoptions(etat, etat.fichieroptions, [&m] { return reessayerecriture(&m); });
    };
}

} // namespace tavlin
