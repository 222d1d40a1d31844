// The shared dialog `messages`: one small form, opened over the disabled
// writing sheet (or beside a level box), that serves several purposes chosen
// by the state's `modemessages` before it loads:
//   1   the statement of a record reported by the editor (74, 83)
//   2   the table of the 18 grammar levels with their ages
//   3   the file panel: open, save, delete a text, or go back
//   9   a help click on no mark: nothing shown, the caret moves, closes itself
//   10  the statement of the rule a clicked word breaks, with the pupil's words
//   14  a file action of the Fichier menu at once (`parametremessages`)
// Each mode builds its panel just after the form appears.
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "commun/texte.h"
#include "help/demandeaide.h" // what a help request carries besides the state

class QLineEdit;
class QListWidget;
class QMdiSubWindow;
class QPushButton;
class QTimer;

namespace tavlin {

class MDI1;

// A picture button of the form (`Image5(k)`): drawn pressed (inverted) while
// the mouse is down on it, acting when it is released over it.
class BoutonImage : public QWidget {
    Q_OBJECT
public:
    BoutonImage(int numero, QWidget* parent);
    void definirimage(const QPixmap& image) { image_ = image; update(); }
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

class Messages : public QWidget {
    Q_OBJECT
public:
    // Loads the form for the state's `modemessages` (any earlier one is
    // unloaded first). The caller has disabled the sheet.
    static Messages* ouvrir(MDI1& mdi, const DemandeAide& demande = {});
    // The form now loaded, or nullptr.
    static Messages* courant(MDI1& mdi);

    Messages(MDI1& mdi, const DemandeAide& demande);
    ~Messages() override;

    std::int16_t mode() const { return mode_; }
    // The form's top in pixels from the top of the main window's area.
    int haut() const;
    // The text drawn on the form, line by line, for tests and screen readers.
    QStringList textesimprimes() const;
    // The runs drawn in red.
    QStringList textesrouges() const;

    // Closing the help (modes 1, 10, the "Continuer" button): the form goes,
    // the sheet is enabled and gets its caret back.
    void continuer();
    // Back to the text from the file panel.
    void retour();
    // The save notice: the form turns light yellow and says "J'enregistre le texte.".
    void avisenregistrement();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    struct Impression {
        double x = 0, y = 0;  // pixels
        QString texte;
        QColor couleur;
        QFont police;
    };

    void premiertic();
    void afficherenonce();
    void afficherniveaux();
    void commencersilencieux();
    void panneaufichiers();
    void relacherimage(int k);
    void cliquercommande(int j);
    void ouvrirchoisi();
    void enregistrerchoisi();
    void supprimerchoisis();
    void remplirlistes();
    void rendrefeuille(bool redessiner);

    // Places the form, in design twips, centred across the main window's area.
    void placer(double largeur, double hauteur, double haut);
    void placerpixels(int largeur, int hauteur, int haut, int gauche);
    void montrer();
    void cacher();
    void imprimer(double xtwips, double ytwips, const QString& texte, const QColor& couleur, const QFont& police);
    int px(double twips) const;
    QFont policearial(double points, bool gras) const;
    QFont policeecriture(double points) const;

    MDI1& mdi_;
    DemandeAide demande_;
    std::int16_t mode_ = 0;
    QColor fond_;
    bool cadre_ = true;
    std::vector<Impression> impressions_;
    BoutonImage* images_[4] = {nullptr, nullptr, nullptr, nullptr};
    QPushButton* commandes_[2] = {nullptr, nullptr};
    QPushButton* defaut_ = nullptr;
    QListWidget* file1_ = nullptr;
    QListWidget* file2_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QTimer* timer2_ = nullptr;
    bool drapeau_ = false;
    bool ferme_ = false;
};

// The three pictures of the file panel and the leave picture, drawn here.
QPixmap imagefichier(int numero, int cote);

} // namespace tavlin
