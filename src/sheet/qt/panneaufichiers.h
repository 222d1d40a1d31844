// The file panel of the shared dialog `messages` (shell/qt/cadremessages.h):
// four picture buttons to open a text, save the text on the sheet, delete
// texts, or go back to the text; then the list of the pupil's texts, or the
// box for the text's name. The Fichier menu opens one action at once.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "shell/qt/cadremessages.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace tavlin {

// A picture button of the panel (`Image5(k)`): drawn pressed (inverted)
// while the mouse is down on it, acting when it is released over it.
class BoutonImage : public QWidget {
    Q_OBJECT
public:
    BoutonImage(int numero, QWidget* parent);
    void definirimage(const QPixmap& image)
    {
        image_ = image;
        update();
    }
signals:
    void relache(int numero);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    int numero_;
    bool enfonce_ = false;
    QPixmap image_;
};

class PanneauFichiers : public PanneauMessages {
public:
    // Modes fichiers (the four buttons) and actionfichier (`action` at once).
    PanneauFichiers(Messages& cadre, ModeMessages mode, ActionFichier action);

    void commencer() override;
    bool touche(QKeyEvent* e) override;

    // Back to the text: the form goes, the sheet is enabled and redrawn, the
    // caret stays in its box.
    void retour();

private:
    void montrerboutons();
    void relacherimage(int k);
    void cliquercommande(int j);
    void ouvrirchoisi();
    void enregistrerchoisi();
    void supprimerchoisis();
    void remplirlistes();

    Messages& cadre_;
    ModeMessages mode_;
    ActionFichier action_;
    BoutonImage* images_[4] = {nullptr, nullptr, nullptr, nullptr};
    QPushButton* commandes_[2] = {nullptr, nullptr};
    QListWidget* file1_ = nullptr;
    QListWidget* file2_ = nullptr;
    QLineEdit* text1_ = nullptr;
};

// The save notice on the form: light yellow, "J'enregistre le texte.".
void avisenregistrement(Messages& cadre);

} // namespace tavlin
