// The identification screen `Feuille1`: the door of the program. Three
// activity pictures (the pupil's own folder, the common folder, leaving);
// the identification card where a pupil types a group number, a first name
// and a last name; the frame that offers an unknown pupil to register, and
// the choice of a new pupil's grammar level.
#pragma once

#include "commun/texte.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>
#include <array>

class QGroupBox;
class QPushButton;

namespace tavlin {

class MDI1;
class Feuille1;

// A picture that acts when clicked: shows its hover text while the mouse is
// over it, is drawn inverted while a button is held on it, and acts when the
// button is released.
class ImageActivite : public QLabel {
    Q_OBJECT
public:
    ImageActivite(int index, const QPixmap& image, QWidget* parent);
    int index() const { return index_; }
    bool inversee() const { return inversee_; }

signals:
    void survolee(int index);
    void relachee(int index);

protected:
    void enterEvent(QEnterEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;

private:
    void inverser(bool inverse);

    int index_;
    QPixmap image_;
    bool inversee_ = false;
};

// A field of the card `élève(i)`: the typing filter, and Enter and the
// arrows that move between fields.
class ChampEleve : public QLineEdit {
    Q_OBJECT
public:
    ChampEleve(int champ, Feuille1& feuille, QWidget* parent);
    int champ() const { return champ_; }

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void focusInEvent(QFocusEvent* evenement) override;

private:
    int champ_;
    Feuille1& feuille_;
};

// The level field `Texte1(0)` of a new pupil: digits only; Enter checks it.
class ChampNiveau : public QLineEdit {
    Q_OBJECT
public:
    ChampNiveau(Feuille1& feuille, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void focusInEvent(QFocusEvent* evenement) override;

private:
    Feuille1& feuille_;
};

// The screen's side of the question asked when a file cannot be written:
// Retry (true) or Cancel.
bool reessayerecriture(QWidget* parent);

class Feuille1 : public QWidget {
    Q_OBJECT
public:
    // Design size in twips.
    static constexpr double largeurtwips = 9600;
    static constexpr double hauteurtwips = 6645;

    explicit Feuille1(MDI1& mdi, QWidget* parent = nullptr);

    // Shows (non-zero) or hides (0) the identification card.
    void affinscription(int montrer);
    // Opens the writing sheet for the identified user and leaves.
    void debuttexte();
    // Checks a card field; shows the hint "Écris ..." when it is not filled.
    bool verifierchamp(int champ);
    // Shows a hint in the red label, centred.
    void afficheravis(const Texte& texte);
    // The hint for a pupil nobody knows.
    void signalerinconnu();

    // The handlers of the screen, in the order a pupil meets them.
    void activer(int image);            // release on an activity picture
    void accepterfiche();               // OK of the card
    void corriger();                    // "Corriger"
    void repondreinconnu(bool oui);     // answer in the unknown-pupil frame
    void validerniveau();               // OK of the level choice, or Enter
    void annulerniveau();               // "Annuler" of the level choice
    void ouvrirdossiercommun();

    // From the fields.
    void entreechamp(int champ);
    void touchechamp(int champ);
    void allerchamp(int champ, int sens);
    void entreeniveau(bool retourdeboite);

protected:
    void mouseMoveEvent(QMouseEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construire();
    void placer(QWidget* controle, double gauche, double haut, double largeur = -1, double hauteur = -1);
    void montrerinconnu();
    void ecrirequestion();
    void choisirpoliceeleve();

    MDI1& mdi_;
    Texte groupetape_;
    ImageActivite* image5_[3] = {nullptr, nullptr, nullptr}; // Image5(0), (1), (12)
    QLabel* label2_ = nullptr;
    QWidget* forme1_ = nullptr;
    std::array<QLabel*, 4> etiquette2_{};
    std::array<ChampEleve*, 3> eleve_{};
    QPushButton* commande1_ = nullptr;
    QPushButton* commande2_ = nullptr;
    QLabel* etiquette4_ = nullptr;
    QGroupBox* cadre2_ = nullptr;
    QLabel* etiquette3_1_ = nullptr;
    std::array<QPushButton*, 2> commande5_{};
    QGroupBox* cadre1_ = nullptr;
    QLabel* etiquette3_0_ = nullptr;
    ChampNiveau* texte1_ = nullptr;
    std::array<QPushButton*, 2> commande4_{};
};

} // namespace tavlin
