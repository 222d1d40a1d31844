// The dictionary panel of the shared dialog `messages`: after a click on a
// word that no dictionary knows, the words of the lexicon that look or sound
// like it (help/recherche.h), under "Dictionnaire", each after its article
// or subject word, beside the sheet on the side away from the click. A
// click on a word puts it in the text in place of the pupil's word;
// "Continuer" or Escape gives the sheet back as it was.
#pragma once

#include <vector>

#include "help/recherche.h"
#include "shell/qt/cadremessages.h"

class QPushButton;

namespace tavlin {

class PanneauDictionnaire : public PanneauMessages {
public:
    PanneauDictionnaire(Messages& cadre, const DemandeAide& demande);

    void commencer() override;
    bool touche(QKeyEvent* e) override;
    bool clic(QMouseEvent* e) override;

    const std::vector<Proposition>& propositions() const { return propositions_; }
    // The place of candidate k (0-based) on the panel, in pixels.
    QRect rectangle(int k) const;
    // Puts candidate k in the text and gives the sheet back.
    void choisir(int k);

private:
    Messages& cadre_;
    DemandeAide demande_;
    std::vector<Proposition> propositions_;
    std::vector<QRect> rectangles_;
    QPushButton* continuer_ = nullptr;
};

} // namespace tavlin
