// The main window `MDI1`: a maximised multiple-document frame with a black
// background that hosts one full-screen child screen at a time, carries the
// menu bar and routes the menus to the screens of the other parts through
// its table of screens (ecrans.h), which each part fills at start.
//
// The window does not own the shared state: main() owns the one EtatPartage
// and gives it to the window; screens reach it with `mdi.etat()`.
#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <QString>
#include <map>
#include <vector>

#include "shell/etat_partage.h"
#include "shell/menus.h"
#include "shell/qt/ecrans.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace tavlin {

class MDI1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDI1(EtatPartage& etat, QWidget* parent = nullptr);

    EtatPartage& etat() { return etat_; }
    const EtatPartage& etat() const { return etat_; }
    QMdiArea* zone() const { return zone_; }
    // The screens and actions the parts provide. The window installs the
    // frame of the shared dialog itself; the rest comes from each part's
    // installer.
    Ecrans& ecrans() { return ecrans_; }

    // A menu title: quitte, editeur, affiche, gestionnaire, info, aide,
    // bonjour, total (aide and total are titles without items).
    QAction* titre(Menu menu) const;
    QMenu* menu(Menu menu) const;
    // Item `index` of an item array (separators included), or nullptr.
    QAction* article(Tableau tableau, int index) const;
    // Number of items of an array.
    int nombrearticles(Tableau tableau) const;

    // The screen whose objectName is `nom` (an MDI child, a child of this
    // window or a window of its own), or nullptr.
    QWidget* ecran(const QString& nom) const;
    // Closes and deletes that screen, if it is there.
    void decharger(const QString& nom);
    // Shows a full-screen child screen designed at largeur x hauteur twips:
    // scaled, at the top of the window, centred across it, without a frame.
    QMdiSubWindow* afficherenfant(QWidget* ecran, double largeurtwips, double hauteurtwips);

    // Shows the window maximised (also without a window manager, which
    // would otherwise leave it at its default size).
    void montrer();

    // The screens' sides of the shared routines.
    void initialiser();
    void reinitialiser();
    void fermerfenetres();
    // Saving the session: the user's options, the question about the text.
    void sauversession();
    // Applies a screen's row of the menu table.
    void appliquermenus(EcranMenus ecran);
    // The caption of `total`: the grammar level on the writing sheet.
    void montrerniveau();

    // The Click handlers of the menus.
    void cliquerquitter(int index);
    void cliqueredition(int index);
    void cliqueraffichage(int index);
    void cliquergestion(int index);
    void cliquerinfor(int index);
    void cliqueraide();

    // The "leave" picture of Image5, for the exit buttons of other screens.
    QPixmap imagesortie() const;

    // Installed font families, as the font chain sees them.
    static std::vector<std::string> policesinstallees();

    // True while the program is ending (no further close questions).
    bool fermeture() const { return fermeture_; }
    void marquerfermeture() { fermeture_ = true; }

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    void construiremenus();
    // After a menu closed: the keyboard back to the active screen's box.
    void rendreclavier();
    void preparer(QWidget* ecran);

    EtatPartage& etat_;
    Ecrans ecrans_;
    QMdiArea* zone_ = nullptr;
    std::map<Menu, QAction*> titres_;
    std::map<Menu, QMenu*> menus_;
    std::map<Tableau, std::vector<QAction*>> articles_;
    QLabel* image2_[4] = {nullptr, nullptr, nullptr, nullptr};
    QLabel* image5_ = nullptr;
    bool fermeture_ = false;
};

// The help texts of the Aide menu for the screen in front ("" when that
// screen has none), with CR LF line ends.
QString texteaide(std::int16_t ecrancourant);
// The text of the "Éditeur" box.
QString texteediteur();

} // namespace tavlin
