// Alt + an underlined letter on a screen inside the main window. The menu
// bar's titles use the same letters as many buttons ("&Edition" and
// "&Enregistrer ces paramètres", "&Aide" and "&Annuler les modifications"),
// and Qt takes two owners of one letter as ambiguous: the key only moved
// the focus. A pupil presses the letter they see on the screen in front of
// them, so the buttons of the screen that holds the focus come first; a
// letter that no button of that screen uses still opens its menu.
#pragma once

#include <QObject>

class QAbstractButton;
class QMdiArea;
class QWidget;

namespace tavlin {

class PrioriteMnemoniques : public QObject {
public:
    // Watches the keys of the whole program for the screens of `zone`.
    explicit PrioriteMnemoniques(QMdiArea* zone);

    // The enabled, visible button of `ecran` whose underlined letter is the
    // key `touche`, or nullptr (none, or more than one).
    static QAbstractButton* bouton(QWidget* ecran, int touche);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QWidget* ecranactif() const;
    QMdiArea* zone_;
};

} // namespace tavlin
