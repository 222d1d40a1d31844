// The controls a screen reader cannot name: every visible control that
// takes the keyboard focus must have an accessible name in French, without
// the "&" of its underlined letter. Tests and screen readers find controls
// by these names.
#pragma once

#include <QAccessible>
#include <QStringList>
#include <QWidget>
#include <string>

namespace tavlin::essai {

// Gives them one per line, or an empty string when every control is named.
inline std::string controlessansnom(QWidget* racine)
{
    QStringList manquants;
    if (racine == nullptr)
        return "(no screen)";
    QList<QWidget*> controles = racine->findChildren<QWidget*>();
    controles.prepend(racine);
    for (QWidget* w : controles) {
        if (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        const QString nom = a ? a->text(QAccessible::Name) : QString();
        if (nom.trimmed().isEmpty() || nom.contains(QLatin1Char('&')))
            manquants << QStringLiteral("%1 %2 «%3»").arg(QString::fromUtf8(w->metaObject()->className()),
                                                         w->objectName(), nom);
    }
    return manquants.join(QLatin1Char('\n')).toStdString();
}

} // namespace tavlin::essai
