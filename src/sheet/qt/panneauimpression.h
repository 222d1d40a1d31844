// The print panel of the shared dialog (mode 7): "Imprimer TOUT le texte."
// or "Imprimer les pages … à …." with two page boxes, and two picture
// buttons, "Imprimer" and "Revenir au texte".
#pragma once

#include "shell/qt/cadremessages.h"

class QLineEdit;
class QRadioButton;

namespace tavlin {

class BoutonImage;

class PanneauImpression : public PanneauMessages {
public:
    explicit PanneauImpression(Messages& cadre);

    void commencer() override;
    bool touche(QKeyEvent* e) override;

private:
    void relacherimage(int k);
    // Key and focus handling of the page boxes and of the first option.
    bool filtrer(QObject* objet, QEvent* e);
    void retour();

    Messages& cadre_;
    QRadioButton* options_[2] = {nullptr, nullptr};
    QLineEdit* pages_[2] = {nullptr, nullptr};
    BoutonImage* images_[2] = {nullptr, nullptr};
    QObject* filtre_ = nullptr;
};

} // namespace tavlin
