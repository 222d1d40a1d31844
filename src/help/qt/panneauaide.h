// The help panels of the shared dialog `messages` (shell/qt/cadremessages.h):
// the statement of a rule after a click on its word, the statement of a
// record the editor reports (the text is full, a sentence is too long), the
// table of grammar levels beside a level field, and the silent mode of a
// help click on no mark, which only gives the caret back.
#pragma once

#include "shell/qt/cadremessages.h"

class QPushButton;
class QTimer;

namespace tavlin {

class PanneauAide : public PanneauMessages {
public:
    // Modes rapport, regle, niveaux and silencieux.
    PanneauAide(Messages& cadre, ModeMessages mode, const DemandeAide& demande);

    void commencer() override;
    bool touche(QKeyEvent* e) override;
    bool clic(QMouseEvent* e) override;

private:
    // A statement, as opposed to the level table and the silent mode.
    bool enonce() const;
    // The record shown without a button: any key or click closes it.
    bool sansbouton() const;
    void afficherenonce();
    void afficherniveaux();
    void commencersilencieux();

    Messages& cadre_;
    ModeMessages mode_;
    DemandeAide demande_;
    QPushButton* continuer_ = nullptr;
    QTimer* timer2_ = nullptr;
    bool drapeau_ = false;
};

} // namespace tavlin
