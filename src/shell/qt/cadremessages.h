// The shared dialog `messages`: one small form laid over the main window
// (over the disabled writing sheet, or beside a level box) that shows the
// panel of its mode (ecrans.h, ModeMessages). The frame places itself,
// paints its background and the texts its panel prints, gives Enter to the
// panel's default button and closes; what each mode shows is a panel that
// the part providing it installs in the table (`Ecrans::panneaux`): the help
// in src/help/qt, the file, print and word-count panels in src/sheet/qt.
//
// The panel is built on the frame's first tick, once the form exists. A mode
// without a panel gives the sheet back at once.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

#include "shell/qt/ecrans.h"

class QPushButton;

namespace tavlin {

class MDI1;

// What a mode shows inside the frame.
class PanneauMessages {
public:
    virtual ~PanneauMessages() = default;
    // The first tick: fills the frame, places and shows it.
    virtual void commencer() = 0;
    // A key or a click on the frame; true when the panel took it.
    virtual bool touche(QKeyEvent*) { return false; }
    virtual bool clic(QMouseEvent*) { return false; }
};

class Messages : public QWidget {
    Q_OBJECT
public:
    // Loads the form in a mode (any earlier one is unloaded first). The
    // caller has disabled the sheet.
    static Messages* ouvrir(MDI1& mdi, ModeMessages mode, const ParametresMessages& parametres = {});
    // The form now loaded, or nullptr.
    static Messages* courant(MDI1& mdi);

    Messages(MDI1& mdi, ModeMessages mode, const ParametresMessages& parametres);
    ~Messages() override;

    MDI1& mdi() { return mdi_; }
    ModeMessages mode() const { return mode_; }
    // A panel that turns into another mode (a file action at once becomes
    // the file panel) says so.
    void definirmode(ModeMessages mode) { mode_ = mode; }
    // The form's top in pixels from the top of the main window's area.
    int haut() const;
    // The text drawn on the form, line by line, for tests and screen readers.
    QStringList textesimprimes() const;
    // The runs drawn in red.
    QStringList textesrouges() const;

    // Closing the form over the sheet: the form goes, the sheet is enabled
    // and gets its caret back (through the table's `rendrefeuille`).
    void continuer();
    // Unloads the form; the panel has given the screen under it back.
    void fermer();
    bool ferme() const { return ferme_; }

    // ---- For the panels -------------------------------------------------
    // The background, and the texts printed on it (emptied with `effacer`).
    void definirfond(const QColor& fond) { fond_ = fond; }
    void effacer() { impressions_.clear(); }
    // A text at a design place in twips, or at a place in pixels.
    void imprimer(double xtwips, double ytwips, const QString& texte, const QColor& couleur, const QFont& police);
    void imprimerpixels(double x, double y, const QString& texte, const QColor& couleur, const QFont& police);
    // Places the form, in design twips, centred across the main window's area.
    void placer(double largeur, double hauteur, double haut);
    // The same in pixels; a negative `gauche` centres it.
    void placerpixels(int largeur, int hauteur, int haut, int gauche);
    void montrer();
    void cacher();
    // The button Enter presses while it is shown.
    void definirdefaut(QPushButton* bouton) { defaut_ = bouton; }
    // The hidden "Continuer" button of the help panels (`Command1(0)`): it
    // ends the dialog and is the default button.
    QPushButton* creercontinuer();
    // Design twips in pixels; the fonts of the form, scaled.
    int px(double twips) const;
    QFont policearial(double points, bool gras) const;
    QFont policeecriture(double points) const;

    static const QColor bleu;       // the design background
    static const QColor jauneclair; // panels of texts and notices
    static const QColor rouge;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    struct Impression {
        double x = 0, y = 0; // pixels
        QString texte;
        QColor couleur;
        QFont police;
    };

    void premiertic();

    MDI1& mdi_;
    ModeMessages mode_;
    QColor fond_;
    std::vector<Impression> impressions_;
    QPushButton* defaut_ = nullptr;
    std::unique_ptr<PanneauMessages> panneau_;
    bool ferme_ = false;
};

} // namespace tavlin
