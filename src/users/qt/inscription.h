// The registration manager `inscription`: a teacher registers the pupils of
// a group (mode 0), changes one pupil's names, level and letter style (mode
// 1), deletes registrations (mode 2: chosen pupils, a whole group, every
// group with the manager's password) or gives a whole group one level and
// one letter style (mode 4). It works on one group at a time, chosen from
// the grid of the groups that exist; leaving it brings back the
// identification screen.
#pragma once

#include "users/inscription.h"
#include "users/options.h"

#include <QLineEdit>
#include <QWidget>
#include <array>
#include <vector>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tavlin {

class MDI1;
class Inscription;

// A field of the manager: the group (0), the first name (1), the last name
// (2) or the level (3), with its typing filter and its keys.
class ChampInscription : public QLineEdit {
    Q_OBJECT
public:
    ChampInscription(int champ, Inscription& ecran, QWidget* parent);
    int champ() const { return champ_; }

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void focusInEvent(QFocusEvent* evenement) override;

private:
    int champ_;
    Inscription& ecran_;
};

// The grid of the groups that exist, drawn in the group panel.
class GrilleGroupes : public QWidget {
    Q_OBJECT
public:
    GrilleGroupes(MDI1& mdi, QWidget* parent);
    // The groups to show, the width of a cell and the shift in twips.
    void montrer(std::vector<int> groupes, double largeur, double decalage, double gauchemessage);
    const std::vector<int>& groupes() const { return groupes_; }

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    MDI1& mdi_;
    std::vector<int> groupes_;
    double largeur_ = 310;
    double decalage_ = 0;
    double gauchemessage_ = 1600;
};

class Inscription : public QWidget {
    Q_OBJECT
public:
    static constexpr double largeurtwips = 9600;
    static constexpr double hauteurtwips = 6645;

    // `mode`: 0 register, 1 change one, 2 delete, 4 whole group.
    Inscription(MDI1& mdi, int mode, QWidget* parent = nullptr);

    int mode() const { return mode_; }
    const Inscriptions& gestion() const { return gestion_; }

    // Back to choosing a group (the first timer).
    void reinitialiser();
    // OK of the group panel.
    void choisirgroupe();
    // After a group is chosen (the second timer): the list or the card.
    void preparer();
    // The buttons of the card and of the deletions, by index.
    void cliquercommande3(int index);
    void cliquercommande4(int index);
    // Leaving: the identification screen comes back.
    void retouridentification();

    // From the fields.
    void toucheentree(int champ);
    void touchehaut(int champ);
    void entreechamp(int champ, bool retourdeboite);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construire();
    void disposermode();
    void placer(QWidget* controle, double gauche, double haut, double largeur = -1, double hauteur = -1);
    void placerapres(QLabel* etiquette, QWidget* champ, double largeur, double hauteur);
    void remplirliste();
    bool verifier(int champ);
    void cartemode01(int index);
    void suppression(int index);
    void toutungroupe(int index);
    void supprimertout();
    void choisireleve();
    std::int16_t graphiechoisie() const;
    void message(const QString& texte, int icone);

    MDI1& mdi_;
    int mode_;
    Inscriptions gestion_;
    int elevechoisi_ = -1;
    OptionsEleve origine_;

    QFrame* image2_ = nullptr;
    GrilleGroupes* grille_ = nullptr;
    QLabel* etiquette1_0_ = nullptr;
    QLabel* etiquette2_ = nullptr;
    QPushButton* commande1_ = nullptr;
    QPushButton* commande2_ = nullptr;
    QLabel* etiquette3_ = nullptr;
    QListWidget* liste1_ = nullptr;
    QListWidget* liste2_ = nullptr;
    QListWidget* liste3_ = nullptr;
    QFrame* image3_ = nullptr;
    QLabel* etiquette4_ = nullptr;
    QFrame* forme1_1_ = nullptr;
    QFrame* forme1_2_ = nullptr;
    QLabel* etiquette1_1_ = nullptr;
    std::array<QLabel*, 3> info_{};
    std::array<ChampInscription*, 4> eleve_{};
    QLabel* etiquette5_ = nullptr;
    QFrame* image4_ = nullptr;
    QRadioButton* option3_ = nullptr;
    QRadioButton* option4_ = nullptr;
    std::array<QPushButton*, 5> commande3_{};
    std::array<QPushButton*, 2> commande4_{};
};

} // namespace tavlin
