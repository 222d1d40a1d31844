// The rule age editor `niveau`: every rule of règles.txt with the age from
// which the checker shows its marks (6 to 14 years, "+" for the half year),
// ten rows at a time; saving rewrites niveaux.ecr and the sheet's marks
// follow the new ages at once.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <array>
#include <vector>

#include "commun/texte.h"

namespace tavlin {

class MDI1;

class Niveau : public QWidget {
public:
    explicit Niveau(MDI1& mdi);
    static Niveau* ouvrir(MDI1& mdi);

    // Checks every age, then writes them and leaves (Enregistrer et
    // quitter); on a bad age the rows show it and nothing is saved.
    void enregistrer();
    void quitter();

    int haut() const { return haut_; }
    int nombretitres() const { return static_cast<int>(titres_.size()); }
    QLineEdit* boite(int i) const { return ages_boites_[static_cast<size_t>(i)]; }

protected:
    bool eventFilter(QObject* objet, QEvent* ev) override;

private:
    bool lireliste();
    void afficherrangees();
    void montrerligne(int ligne);
    void partir();

    MDI1& mdi_;
    std::vector<Texte> titres_;
    std::vector<int> numeros_;
    std::vector<Texte> ages_;
    int haut_ = 0;
    int ligneactive_ = 0;
    bool affichage_ = false;
    std::array<QLabel*, 10> titres_etiquettes_{};
    std::array<QLineEdit*, 10> ages_boites_{};
    QScrollBar* barre_ = nullptr;
};

} // namespace tavlin
