// The rule statement editor `grammaire`: the titles of règles.txt in a
// list; the chosen rule's statement (its record of messages.ecr) in four
// boxes of 35 characters, written back in place. The help reads the record
// at each display, so a new wording shows at once.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <vector>

#include "commun/texte.h"

namespace tavlin {

class MDI1;

class Grammaire : public QWidget {
public:
    explicit Grammaire(MDI1& mdi);
    // Builds the editor in the main window and shows the list; false (and
    // the message said) when règles.txt cannot be read.
    static Grammaire* ouvrir(MDI1& mdi);

    // Chooses the title typed or selected in the list (Choisir).
    void choisirregle();
    // The three buttons: 3 save and choose another rule, 4 save and leave,
    // 5 leave without saving.
    void commande(int i);
    int numeroregle() const { return numeroregle_; }

protected:
    bool eventFilter(QObject* objet, QEvent* ev) override;

private:
    bool lireliste();
    void modeliste();
    // Saves the four boxes as the record of numeroregle_; false when the
    // save is refused (all boxes empty).
    bool enregistrerenonce();
    void partir();

    MDI1& mdi_;
    std::vector<int> numeros_; // rule number of each title, from index 0
    int choisi_ = 0;
    int numeroregle_ = 0;
    Texte enonceregle_;
    QLabel* etiquette6_ = nullptr;
    QLineEdit* saisie_ = nullptr;
    QListWidget* liste_ = nullptr;
    QPushButton* choisir_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* etiquette7_ = nullptr;
    std::array<QLineEdit*, 4> boites_{};
    std::array<QPushButton*, 3> commandes_{};
};

} // namespace tavlin
