// The typing filters of the card fields, shared by the identification card
// and the registration manager's card. They act on whatever reaches a field
// at once (a paste, a drop, an input method); typed keys are filtered one by
// one before, by the fields themselves.
#pragma once

#include <QValidator>
#include <optional>

#include "commun/texte.h"

class QKeyEvent;
class QLineEdit;

namespace tavlin {

// A card field (group, first name, last name): the characters that field
// takes, cut to its length.
class FiltreFiche : public QValidator {
public:
    FiltreFiche(int champ, int longueur, QObject* parent) : QValidator(parent), champ_(champ), longueur_(longueur) {}
    State validate(QString& entree, int& position) const override;

private:
    QString filtrer(const QString& texte) const;
    int champ_;
    int longueur_;
};

// Digits only, two at most (a level, a group number).
class FiltreChiffres : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& entree, int& position) const override;
};

// What a key press types into a card field of the kind `champ` (group and
// level fields take the group's digits): the characters the field takes, a
// name never starting with a space; std::nullopt when the key types no text
// (a command with Ctrl, Alt or Meta, a control key), which the field then
// handles as usual.
std::optional<Texte> frappefiche(const QKeyEvent& touche, int champ, bool audebut);
// Types that text at the field's caret; false (the key untouched) when the
// key types no text.
bool taperdansfiche(QLineEdit& ligne, QKeyEvent& touche, int champ);

} // namespace tavlin
