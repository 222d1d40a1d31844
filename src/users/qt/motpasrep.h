// The password prompt `motpasrep`, the password field it shares with the
// rights screen, and `ouvrirgestion`, which checks the answer and opens the
// management screen asked for.
#pragma once

#include <QLineEdit>
#include <QWidget>
#include <cstdint>

namespace tavlin {

class MDI1;

// A password field: at most 12 characters, each shown as "*"; lower-case
// letters become capitals, and only digits, capitals, ":" and "\" get in,
// whether typed or pasted.
class ChampMotPasse : public QLineEdit {
    Q_OBJECT
public:
    explicit ChampMotPasse(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
};

class Motpasrep : public QWidget {
    Q_OBJECT
public:
    static constexpr double largeurtwips = 4995;
    static constexpr double hauteurtwips = 2400;

    explicit Motpasrep(MDI1& mdi, QWidget* parent = nullptr);
    ChampMotPasse* champ() const { return champ_; }

    // "&OK" (true) or "&Annuler" (false): the level proved, then the
    // request goes on.
    void repondre(bool ok);

private:
    MDI1& mdi_;
    ChampMotPasse* champ_ = nullptr;
};

// Checks the level proved against the level the request needs, then opens
// the screen that `menudemande` names (a Gestionnaire index, or 99 for the
// guide) in place of the identification screen; "Mot de passe inexact"
// otherwise.
void ouvrirgestion(MDI1& mdi, std::int16_t menudemande);

} // namespace tavlin
