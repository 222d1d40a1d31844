// The rights screen `motpasse`: which password each Gestionnaire item needs
// ("Tous", "Enseignant", "Gestionnaire"), and the two passwords. A stored
// password is never shown: its field holds a marker of twelve "*" that no
// password can be; left as it is, the password is kept; emptied, it is
// removed; anything typed replaces it.
#pragma once

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace tavlin {

class MDI1;
class ChampMotPasse;

class EcranDroits : public QWidget {
    Q_OBJECT
public:
    static constexpr double largeurtwips = 9600;
    static constexpr double hauteurtwips = 6645;

    explicit EcranDroits(MDI1& mdi, QWidget* parent = nullptr);

    // Fills the rows and the fields from the rights and passwords in force.
    void remplir();
    // "&Enregistrer ces données".
    void enregistrer();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QRadioButton* optioncochee(int rangee) const;

    MDI1& mdi_;
    std::array<std::array<QRadioButton*, 3>, 8> options_{};
    ChampMotPasse* enseignant_ = nullptr;
    ChampMotPasse* gestionnaire_ = nullptr;
    QLabel* aide_ = nullptr;
    std::array<QPushButton*, 2> commandes_{};
};

// Opens the rights screen in the main window.
void ouvrirdroits(MDI1& mdi);

} // namespace tavlin
