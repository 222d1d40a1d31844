// The typing filters of the card fields, shared by the identification card
// and the registration manager's card. They act on whatever reaches a field
// at once (a paste, a drop, an input method); typed keys are filtered one by
// one before, by the fields themselves.
#pragma once

#include <QValidator>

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

} // namespace tavlin
