// The management settings screen `parametre`: where the pupils' folders
// live, the default grammar level, whether pupils may register themselves,
// the help button, the default letter style, import and export. Opened from
// the Gestionnaire menu once access is granted, and at the first run
// (menudemande -99) by the start-up form. Saving writes "defaut" and
// "defaut1" and brings back the identification screen.
#pragma once

#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tavlin {

class MDI1;

class Parametre : public QWidget {
    Q_OBJECT
public:
    static constexpr double largeurtwips = 9600;
    static constexpr double hauteurtwips = 6645;

    explicit Parametre(MDI1& mdi, QWidget* parent = nullptr);

    // Fills every control from the settings in force (one tick after the
    // screen opens, and "&Annuler les modifications").
    void remplir();
    // "&Enregistrer ces paramètres".
    void enregistrer();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construire();
    QGroupBox* cadre(int index, double gauche, double haut, double largeur, double hauteur,
                     const QString& titre, const QString& texte, double hauteurtexte);
    QRadioButton* option(int index, QGroupBox* parent, double gauche, double haut, const QString& texte);
    bool verifierniveau();
    void allercadre(int cadre);

    MDI1& mdi_;
    bool premierdemarrage_ = false;
    bool verificationencours_ = false;
    QLabel* etiquette2_ = nullptr;
    QLineEdit* niveau_ = nullptr;  // Texte1(0)
    QLineEdit* dossier_ = nullptr; // Texte1(1)
    QGroupBox* cadregraphie_ = nullptr;
    std::array<QRadioButton*, 15> options_{};
    std::array<QPushButton*, 2> commandes_{};
};

} // namespace tavlin
