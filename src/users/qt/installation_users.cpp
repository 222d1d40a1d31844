#include "users/qt/installation_users.h"

#include "shell/echelle.h"
#include "shell/qt/mdi1.h"
#include "users/identification.h"
#include "users/qt/feuille1.h"
#include "users/qt/inscription.h"
#include "users/qt/motpasrep.h"
#include "users/qt/parametre.h"
#include <QMdiSubWindow>

namespace tavlin {

void installerusers(MDI1& mdi)
{
    Ecrans& e = mdi.ecrans();
    e.identification = [](MDI1& m) {
        // The identification screen is the one any pupil reaches: a password
        // given for a management screen holds while that screen is up and
        // ends when the machine comes back here, so that the next pupil
        // cannot open the management menus without it.
        m.etat().niveauacces = 0;
        m.decharger(QStringLiteral("Feuille1"));
        auto* feuille = new Feuille1(m);
        m.afficherenfant(feuille, Feuille1::largeurtwips, Feuille1::hauteurtwips);
    };
    e.parametre = [](MDI1& m) {
        m.decharger(QStringLiteral("parametre"));
        auto* ecran = new Parametre(m);
        m.afficherenfant(ecran, Parametre::largeurtwips, Parametre::hauteurtwips);
    };
    e.motpasse = [](MDI1& m) {
        m.decharger(QStringLiteral("motpasrep"));
        auto* invite = new Motpasrep(m);
        QMdiSubWindow* cadre = m.afficherenfant(invite, Motpasrep::largeurtwips, Motpasrep::hauteurtwips);
        // Over the identification screen, at its design place on it.
        QPoint place(echelle(2265, m.etat()), echelle(1620, m.etat()));
        if (QWidget* feuille = m.ecran(QStringLiteral("Feuille1")); feuille != nullptr && feuille->parentWidget())
            place += feuille->parentWidget()->pos();
        cadre->move(place);
        invite->champ()->setFocus();
    };
    e.inscription = [](MDI1& m, std::int16_t mode) {
        m.decharger(QStringLiteral("inscription"));
        auto* ecran = new Inscription(m, mode);
        m.afficherenfant(ecran, Inscription::largeurtwips, Inscription::hauteurtwips);
    };
    e.gestion = [](MDI1& m, std::int16_t demande, std::int16_t) { ouvrirgestion(m, demande); };
    e.ecrireoptions = [](MDI1& m) {
        EtatPartage& etat = m.etat();
        ecrireoptions(etat, etat.fichieroptions, [&m] { return reessayerecriture(&m); });
    };
}

} // namespace tavlin
