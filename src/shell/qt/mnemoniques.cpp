#include "shell/qt/mnemoniques.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace tavlin {

PrioriteMnemoniques::PrioriteMnemoniques(QMdiArea* zone) : QObject(zone), zone_(zone)
{
    qApp->installEventFilter(this);
}

QAbstractButton* PrioriteMnemoniques::bouton(QWidget* ecran, int touche)
{
    QAbstractButton* trouve = nullptr;
    for (QAbstractButton* b : ecran->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(ecran) || !b->isEnabled())
            continue;
        const QKeySequence lettre = QKeySequence::mnemonic(b->text());
        if (lettre.isEmpty() || lettre[0].key() != static_cast<Qt::Key>(touche))
            continue;
        if (trouve)
            return nullptr; // two buttons share it: Qt's own turn-about applies
        trouve = b;
    }
    return trouve;
}

// The screen (the form inside a window of the main window) that holds the
// keyboard focus, or nullptr when the focus is elsewhere (the menu bar, a
// message box, another window).
QWidget* PrioriteMnemoniques::ecranactif() const
{
    QWidget* focus = QApplication::focusWidget();
    for (QWidget* w = focus; w; w = w->parentWidget()) {
        if (auto* fenetre = qobject_cast<QMdiSubWindow*>(w))
            return fenetre->mdiArea() == zone_ ? fenetre->widget() : nullptr;
        if (w->isWindow())
            return nullptr;
    }
    return nullptr;
}

bool PrioriteMnemoniques::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type sorte = evenement->type();
    if (sorte != QEvent::ShortcutOverride && sorte != QEvent::KeyPress)
        return QObject::eventFilter(objet, evenement);
    auto* touche = static_cast<QKeyEvent*>(evenement);
    if (touche->modifiers() != Qt::AltModifier || objet != QApplication::focusWidget())
        return QObject::eventFilter(objet, evenement);
    QWidget* ecran = ecranactif();
    QAbstractButton* b = ecran ? bouton(ecran, touche->key()) : nullptr;
    if (!b)
        return QObject::eventFilter(objet, evenement);
    if (sorte == QEvent::ShortcutOverride) {
        // Accepted, the key is not taken as a menu's shortcut and comes
        // back as a key press to the focused control.
        evenement->accept();
        return true;
    }
    b->setFocus(Qt::ShortcutFocusReason);
    b->animateClick();
    return true;
}

} // namespace tavlin
