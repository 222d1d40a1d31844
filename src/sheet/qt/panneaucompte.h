// The new-text-or-count panel of the shared dialog (mode 4, from the sheet's
// tool button 3): "Commencer un nouveau texte", "Compter les mots",
// "Revenir au texte"; and the count at once (mode 15, from Affichage
// "Compter les mots").
#pragma once

#include "shell/qt/cadremessages.h"

namespace tavlin {

class BoutonImage;

class PanneauCompte : public PanneauMessages {
public:
    PanneauCompte(Messages& cadre, ModeMessages mode);

    void commencer() override;
    bool touche(QKeyEvent* e) override;

private:
    void relacherimage(int k);
    // `compter`: the words of the text, printed on the form; fewer than two
    // close the form.
    void compter();
    void retour();

    Messages& cadre_;
    ModeMessages mode_;
    BoutonImage* images_[3] = {nullptr, nullptr, nullptr};
};

} // namespace tavlin
