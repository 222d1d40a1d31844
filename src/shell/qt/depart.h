// The start-up form `depart`: a black full-screen form with the splash
// picture and our credit lines, shown while the data files are checked and
// loaded. What is loaded, in which order, and what is said when a file is
// missing come from the core (shell/demarrage.h); this form only shows it.
//
// The two ticks of the start-up: the form's start (demarrer) checks the
// small files, one tick later the large ones are loaded, and after the
// splash wait the settings decide between the first-run notice and the
// main window.
#pragma once

#include <QWidget>
#include <optional>

#include "shell/demarrage.h"
#include "shell/etat_partage.h"

class QFrame;
class QLabel;
class QPushButton;

namespace tavlin {

class MDI1;

class Depart : public QWidget {
    Q_OBJECT
public:
    Depart(EtatPartage& etat, MDI1& mdi, QWidget* parent = nullptr);

    // The loaders of the data files (by default, the core's).
    void definirchargeurs(ChargeursDemarrage chargeurs) { chargeurs_ = std::move(chargeurs); }
    // Tests: a fixed splash wait instead of the computed one.
    void definirattente(int millisecondes) { attenteimposee_ = millisecondes; }
    // The splash wait computed at the first tick (-1 before).
    int attente() const { return attente_; }

    // Shows the form and checks the small files. Gives false when the
    // start-up stopped on a missing file (the exit sequence has run).
    bool demarrer();

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    void mettreenpage();
    void premiertick();
    void secondtick();
    void continuer();
    void echec(const Texte& chemin);
    void decharger();

    EtatPartage& etat_;
    MDI1& mdi_;
    ChargeursDemarrage chargeurs_;
    double heuredepart_ = 0;
    std::optional<int> attenteimposee_;
    int attente_ = -1;
    bool termine_ = false;

    QLabel* dessin1_ = nullptr;
    QLabel* etiquette1_ = nullptr;
    QLabel* etiquette2_ = nullptr;
    QLabel* etiquette3_ = nullptr;
    QLabel* etiquette4_ = nullptr;
    QFrame* forme1_ = nullptr;
    QPushButton* commande1_ = nullptr;
};

} // namespace tavlin
