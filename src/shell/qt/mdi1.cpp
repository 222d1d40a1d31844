/*
 * Builds the main window's menu bar from a fixed table and turns each menu click into a call on
 * the screens table (`ecrans_`), which the other parts fill in. It also keeps the hidden picture
 * boxes, computes the display scale from the primary screen, and finds, shows and removes child
 * screens by object name. Most handlers follow the same order: unload the message panel, hide the
 * progress display when screen 4 is in front, save the session where needed, and only then call
 * into a screen. The window does not own the shared state `etat_`; it only reads and changes it.
 */
#include "shell/qt/mdi1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "shell/echelle.h"
#include "shell/qt/cadremessages.h"
#include "shell/qt/icones.h"
#include "shell/qt/message.h"
#include "shell/qt/mnemoniques.h"
#include "shell/qt/quitter.h"
#include "shell/session.h"

namespace tavlin {
namespace {

// One menu title and its items. Entries with `aarticles` false become plain clickable titles, and
// their `tableau`, `nomtableau` and `articles` are not read.
struct DefinitionMenu {
    Menu menu;
    const char* nom;      // control name of the title
    const char* legende;  // caption
    bool aarticles;
    // Item array that the click indices are routed through; `nomtableau` names each item's action,
    // e.g. "quitter(3)".
    Tableau tableau;
    const char* nomtableau;
    std::vector<const char*> articles;  // "-" is a separator
};

// Built once on first call. Item positions count separators, so the indices the click handlers
// switch on are positions in these lists.
const std::vector<DefinitionMenu>& definitions()
{
    static const std::vector<DefinitionMenu> d = {
        {Menu::quitte, "quitte", "&Fichier", true, Tableau::quitter, "quitter",
         {"&Nouveau texte", "&Ouvrir un texte", "&Enregistrer", "&Supprimer des fichiers", "-",
          "Im&porter un texte", "E&xporter ce texte", "-", "&Imprimer", "-",
          "&Redémarrer le logiciel", "&Quitter le logiciel"}},
        {Menu::editeur, "éditeur", "&Edition", true, Tableau::edition, "édition",
         {"&Couper ce paragraphe", "&Cop&ier ce paragraphe", "-", "Cou&per tout ce texte",
          "Copier &tout ce texte", "-", "Co&ller", "-", "&Ajouter des noms propres"}},
        {Menu::affiche, "affiche", "&Affichage", true, Tableau::affichage, "affichage",
         {"Ecrire en gros &caractères", "Montrer les &dessins", "-", "Compter les &mots"}},
        {Menu::gestionnaire, "gestionnaire", "&Gestionnaire", true, Tableau::gestion, "gestion",
         {"&Inscrire des utilisateurs", "&Supprimer des inscriptions",
          "&Modifier les options d'une inscription", "Modifier les options de tout un &groupe", "-",
          "Modifier les &paramètres de gestion", "Modifier l'énoncé des &règles",
          "Modifier la liste des noms &propres", "Modifier le &niveau des règles",
          "Modifier le m&ot de passe"}},
        {Menu::info, "info", "&Informations", true, Tableau::infor, "infor", {"É&diteur", "&Guide"}},
        {Menu::aide, "aide", "&Aide", false, Tableau::quitter, "", {}},
        {Menu::bonjour, "Bonjour", "Bonjour", true, Tableau::texte, "texte", {"-"}},
        {Menu::total, "total", " ", false, Tableau::quitter, "", {}},
    };
    return d;
}

} // namespace

// Everything is created here in order: the black MDI area, the menus, the message routine, the
// hidden pictures, the shared state and finally the scale.
MDI1::MDI1(EtatPartage& etat, QWidget* parent) : QMainWindow(parent), etat_(etat)
{
    setObjectName(QStringLiteral("MDI1"));
    zone_ = new QMdiArea(this);
    zone_->setObjectName(QStringLiteral("zone"));
    zone_->setBackground(Qt::black);
    zone_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    zone_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(zone_);
    // Given `zone_` as its argument.
    new PrioriteMnemoniques(zone_);

    construiremenus();
    // The window installs the message frame itself; the other `ecrans_` entries come from each
    // part's installer.
    ecrans_.messages = [](MDI1& mdi, ModeMessages mode, const ParametresMessages& parametres) {
        Messages::ouvrir(mdi, mode, parametres);
    };

    // Hidden picture boxes: the font probe image2(0), image2(2) and
    // image2(3) (pictures copied from a picture bank), and Image5, the
    // "leave" picture that other screens show on their exit buttons.
    for (int i : {0, 2, 3}) {
        image2_[i] = new QLabel(this);
        image2_[i]->setObjectName(QStringLiteral("image2(%1)").arg(i));
        image2_[i]->hide();
    }
    image5_ = new QLabel(this);
    image5_->setObjectName(QStringLiteral("Image5"));
    image5_->setPixmap(dessinerimagesortie());
    image5_->setAccessibleName(QStringLiteral("Quitter"));
    image5_->hide();

    // The shared state at start, then the display scale.
    initialiser();
    const QScreen* ecranreel = QGuiApplication::primaryScreen();
    // With no primary screen the scale is left as `initialiser` set it.
    if (ecranreel != nullptr) {
        const QSize taille = ecranreel->size();
        calculerechelle(etat_, taille.width(), taille.height(),
                        twipsdepuisdpi(ecranreel->logicalDotsPerInchX()));
    }
    // No screen is in front yet.
    etat_.ecrancourant = 0;
}

void MDI1::construiremenus()
{
    QMenuBar* barre = menuBar();
    barre->setObjectName(QStringLiteral("barremenus"));
    for (const DefinitionMenu& d : definitions()) {
        const QString nom = QString::fromUtf8(d.nom);
        const QString legende = QString::fromUtf8(d.legende);
        if (!d.aarticles) {
            // A title without items acts on a click.
            QAction* titre = barre->addAction(legende);
            titre->setObjectName(nom);
            titres_[d.menu] = titre;
            continue;
        }
        QMenu* menu = barre->addMenu(legende);
        menu->setObjectName(nom);
        // Once the menu is closed (an item chosen or Escape), the keyboard
        // goes back to the screen; the menu bar keeps no letters.
        connect(menu, &QMenu::aboutToHide, this, [this] { QTimer::singleShot(0, this, [this] { rendreclavier(); }); });
        menu->menuAction()->setObjectName(nom);
        menus_[d.menu] = menu;
        titres_[d.menu] = menu->menuAction();
        // Created empty on first use, so every title with items has an entry, even "Bonjour",
        // whose only item is a separator.
        std::vector<QAction*>& liste = articles_[d.tableau];
        for (std::size_t i = 0; i < d.articles.size(); ++i) {
            const QString texte = QString::fromUtf8(d.articles[i]);
            QAction* action;
            if (texte == QStringLiteral("-")) {
                // Separators get an action, a name and a slot in the list too, so `article(t, i)`
                // lines up with the definition index `i`.
                action = menu->addSeparator();
            } else {
                action = menu->addAction(texte);
            }
            action->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromUtf8(d.nomtableau)).arg(i));
            const int index = static_cast<int>(i);
            switch (d.tableau) {
            case Tableau::quitter:
                connect(action, &QAction::triggered, this, [this, index] { cliquerquitter(index); });
                break;
            case Tableau::edition:
                connect(action, &QAction::triggered, this, [this, index] { cliqueredition(index); });
                break;
            case Tableau::affichage:
                connect(action, &QAction::triggered, this, [this, index] { cliqueraffichage(index); });
                break;
            case Tableau::gestion:
                connect(action, &QAction::triggered, this, [this, index] { cliquergestion(index); });
                break;
            case Tableau::infor:
                connect(action, &QAction::triggered, this, [this, index] { cliquerinfor(index); });
                break;
            // "Bonjour" items are never connected.
            case Tableau::texte:
                break;
            }
            liste.push_back(action);
        }
    }
    // Only the item-less `aide` title is connected. `total` has no handler; it only shows a
    // caption.
    connect(titres_[Menu::aide], &QAction::triggered, this, [this] { cliqueraide(); });
    // Never used, never shown.
    titres_[Menu::bonjour]->setVisible(false);
    // Shown by the writing sheet only.
    titres_[Menu::total]->setVisible(false);
}

QAction* MDI1::titre(Menu menu) const
{
    auto it = titres_.find(menu);
    return it == titres_.end() ? nullptr : it->second;
}

QMenu* MDI1::menu(Menu menu) const
{
    auto it = menus_.find(menu);
    return it == menus_.end() ? nullptr : it->second;
}

// Returns null for an unknown array or an index outside 0..size-1, including negative indices.
QAction* MDI1::article(Tableau tableau, int index) const
{
    auto it = articles_.find(tableau);
    if (it == articles_.end() || index < 0 || index >= static_cast<int>(it->second.size()))
        return nullptr;
    return it->second[static_cast<std::size_t>(index)];
}

int MDI1::nombrearticles(Tableau tableau) const
{
    auto it = articles_.find(tableau);
    return it == articles_.end() ? 0 : static_cast<int>(it->second.size());
}

// Search order: MDI frames, matched by their own name or their widget's, then any descendant of
// this window, then top-level windows. The first match wins.
QWidget* MDI1::ecran(const QString& nom) const
{
    for (QMdiSubWindow* fenetre : zone_->subWindowList()) {
        if (fenetre->objectName() == nom)
            return fenetre;
        if (fenetre->widget() != nullptr && fenetre->widget()->objectName() == nom)
            return fenetre->widget();
    }
    if (auto* enfant = findChild<QWidget*>(nom))
        return enfant;
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre->objectName() == nom)
            return fenetre;
    return nullptr;
}

void MDI1::decharger(const QString& nom)
{
    QWidget* trouve = ecran(nom);
    if (trouve == nullptr)
        return;
    // Close the MDI frame around a child screen as well.
    QWidget* cadre = trouve;
    // A screen hosted in the MDI area sits inside a `QMdiSubWindow`. Closing only the widget would
    // leave an empty frame.
    if (auto* sous = qobject_cast<QMdiSubWindow*>(trouve->parentWidget()))
        cadre = sous;
    cadre->hide();
    cadre->close();
    // Detaching at once takes the frame out of `subWindowList` and `findChild`, so an `ecran(nom)`
    // before the deferred delete no longer finds it.
    cadre->setParent(nullptr);
    cadre->deleteLater();
}

QMdiSubWindow* MDI1::afficherenfant(QWidget* ecran, double largeurtwips, double hauteurtwips)
{
    // Frameless, so the screen fills its area like a full-screen form.
    QMdiSubWindow* sous = zone_->addSubWindow(ecran, Qt::FramelessWindowHint);
    sous->setObjectName(ecran->objectName() + QStringLiteral("_cadre"));
    const int largeur = echelle(largeurtwips, etat_);
    const int hauteur = echelle(hauteurtwips, etat_);
    sous->resize(largeur, hauteur);
    // Centred horizontally. For example, a 1024-pixel viewport and an 800-pixel screen give left =
    // 112. A screen wider than the viewport is pinned at 0 instead of going negative.
    const int gauche = std::max(0, (zone_->viewport()->width() - largeur) / 2);
    sous->move(gauche, 0);
    sous->show();
    // The new screen takes the keyboard straight away.
    ecran->setFocus();
    return sous;
}

QPixmap MDI1::imagesortie() const
{
    return image5_->pixmap();
}

void MDI1::montrer()
{
    // Setting the geometry first gives the window its full size even when no window manager
    // honours maximising.
    if (const QScreen* ecranreel = QGuiApplication::primaryScreen())
        setGeometry(ecranreel->availableGeometry());
    showMaximized();
}

std::vector<std::string> MDI1::policesinstallees()
{
    std::vector<std::string> familles;
    for (const QString& f : QFontDatabase::families())
        familles.push_back(f.toStdString());
    return familles;
}

void MDI1::initialiser()
{
    // Passes the installed families to the shared initialiser before the window title is reset.
    tavlin::initialiser(etat_, policesinstallees());
    setWindowTitle(QStringLiteral("TAVLIN"));
}

void MDI1::fermerfenetres()
{
    // Every named secondary screen is unloaded. Names that are not present are skipped by
    // `decharger`.
    for (const char* nom : {"feuille4", "messages", "nompropre", "parametre", "motpasse", "motpasrep"})
        decharger(QString::fromUtf8(nom));
    if (QAction* total = titre(Menu::total))
        total->setVisible(false);
}

void MDI1::reinitialiser()
{
    // The shared routine is handed `fermerfenetres` as the way to close this window's screens.
    tavlin::reinitialiser(etat_, [this] { fermerfenetres(); });
    setWindowTitle(QStringLiteral("TAVLIN"));
}

void MDI1::sauversession()
{
    // Only when an options file is known and the session is open (-1). Setting 0 afterwards makes
    // a second call do nothing. Options are written before the text is dealt with.
    if (!etat_.fichieroptions.empty() && etat_.sessionouverte == -1) {
        ecrans_.ecrireoptions(*this);
        ecrans_.sauvetexte(*this);
        etat_.sessionouverte = 0;
    }
}

void MDI1::appliquermenus(EcranMenus ecran)
{
    // Whether the clipboard holds text is passed to the menu table, which decides the enabled
    // states from it.
    const bool pressepapier = QApplication::clipboard() != nullptr
        && !QApplication::clipboard()->text().isEmpty();
    const EtatMenus e = etatmenus(ecran, etat_, pressepapier);
    for (const ReglageMenu& r : e.reglages) {
        // Each setting targets either a title or an item by array and index; targets that are not
        // found are skipped.
        QAction* action = r.titre ? titre(r.menu) : article(r.tableau, r.index);
        if (action != nullptr)
            action->setEnabled(r.actif);
    }
    // -1 leaves `total` as it is, 1 shows it, and any other value hides it.
    if (e.totalvisible >= 0)
        if (QAction* total = titre(Menu::total))
            total->setVisible(e.totalvisible == 1);
}

void MDI1::montrerniveau()
{
    if (QAction* total = titre(Menu::total)) {
        // The 50 leading spaces push the caption far to the right of the bar.
        total->setText(QString(50, QLatin1Char(' ')) + QStringLiteral("Niveau grammatical :")
                       + QString::fromStdString(nombretexte(etat_.niveaueleve)));
    }
}

void MDI1::cliquerquitter(int index)
{
    decharger(QStringLiteral("messages"));
    if (etat_.ecrancourant == 4)
        ecrans_.cacherprogression(*this);
    // Positions 10 (restart) and 11 (quit) save first. Position 9 is a separator and never fires.
    if (index > 8)
        sauversession();
    switch (index) {
    case 0:
        ecrans_.nouveautexte(*this);
        break;
    case 1:
    case 2:
    case 3: {
        // Open, save, delete: the file panel acts at once.
        ParametresMessages parametres;
        // The item positions 1, 2 and 3 (open, save, delete) become file actions 0, 1 and 2.
        parametres.action = static_cast<ActionFichier>(index - 1);
        // The writing sheet is made inactive before the panel opens over it.
        ecrans_.activerfeuille(*this, false);
        ecrans_.messages(*this, ModeMessages::actionfichier, parametres);
        break;
    }
    case 5:
        ecrans_.importer(*this);
        break;
    case 6:
        ecrans_.exporter(*this);
        break;
    case 8:
        ecrans_.activerfeuille(*this, false);
        ecrans_.messages(*this, ModeMessages::impression, {});
        break;
    case 10:
        // Restart: the writing sheet is removed, the access level is dropped to none, the state is
        // reset and rebuilt, and the identification screen comes back.
        decharger(QStringLiteral("Feuille1"));
        etat_.niveauacces = 0;
        reinitialiser();
        initialiser();
        ecrans_.identification(*this);
        break;
    case 11:
        quitterlogiciel(*this);
        break;
    default:
        break;
    }
}

void MDI1::cliqueredition(int index)
{
    decharger(QStringLiteral("messages"));
    if (etat_.ecrancourant == 4)
        ecrans_.cacherprogression(*this);
    switch (index) {
    case 0:
    case 1:
    case 3:
    case 4:
    case 6:
        // Cut and copy of a paragraph or the whole text, and paste, are passed on with their item
        // position unchanged. Positions 2, 5 and 7 are separators.
        ecrans_.copiercoller(*this, static_cast<std::int16_t>(index));
        break;
    case 8:
        // "Ajouter des noms propres" opens tool 4, the same number `imageoutil` uses for the
        // proper-names button.
        ecrans_.outil(*this, 4);
        break;
    default:
        break;
    }
}

void MDI1::cliqueraffichage(int index)
{
    if (etat_.ecrancourant == 4)
        ecrans_.cacherprogression(*this);
    decharger(QStringLiteral("messages"));
    switch (index) {
    case 0:
    case 1:
        // Positions 0 and 1 become tools 5 and 6, the numbers `imageoutil` gives the letter-size
        // and pictures buttons.
        ecrans_.outil(*this, static_cast<std::int16_t>(index + 5));
        break;
    case 3:
        ecrans_.activerfeuille(*this, false);
        ecrans_.messages(*this, ModeMessages::comptage, {});
        break;
    default:
        break;
    }
}

namespace {

// The level needed to change the password: 2 if a manager password is set, otherwise 1 if a
// teacher password is set, otherwise 0.
std::int16_t niveaupourmotdepasse(const EtatPartage& etat)
{
    if (!etat.motpassegestionnaire.empty())
        return 2;
    if (!etat.motpasseenseignant.empty())
        return 1;
    return 0;
}

} // namespace

void MDI1::cliquergestion(int index)
{
    // Position 4 is the separator, and anything outside 0..9 is ignored, before any state is
    // touched.
    if (index < 0 || index > 9 || index == 4)
        return;
    decharger(QStringLiteral("messages"));
    if (etat_.ecrancourant == 4)
        ecrans_.cacherprogression(*this);
    // The session is saved and the state reset before the requested task is recorded, so
    // `menudemande` and `niveaurequis` survive the reset.
    sauversession();
    reinitialiser();
    initialiser();
    etat_.menudemande = static_cast<std::int16_t>(index);
    if (index == 9) {
        etat_.niveaurequis = niveaupourmotdepasse(etat_);
    } else {
        // The digit of the rights string at the item's position; anything
        // that is not a digit counts as 0.
        const unsigned char chiffre = caractere(etat_.droitsmenus, index + 1);
        // For example, index 5 reads the character at position 6. A '2' there requires level 2,
        // and a letter or an empty position requires 0.
        etat_.niveaurequis = (chiffre >= '0' && chiffre <= '9') ? static_cast<std::int16_t>(chiffre - '0') : 0;
    }
    // The password screen is skipped when no level is required, when the current access equals the
    // required one, or when access is already 2. Otherwise the password screen runs with
    // `menudemande` recorded, and no direct `gestion` call happens.
    if (etat_.niveaurequis != 0 && etat_.niveaurequis != etat_.niveauacces && etat_.niveauacces != 2)
        ecrans_.motpasse(*this);
    else
        ecrans_.gestion(*this, etat_.menudemande, static_cast<std::int16_t>(index));
}

void MDI1::rendreclavier()
{
    // Another menu open (moving along the bar) or a dialog up: leave it.
    if (QApplication::activePopupWidget() != nullptr || QApplication::activeModalWidget() != nullptr)
        return;
    // An item that gave the focus to a screen keeps it.
    QWidget* actuel = QApplication::focusWidget();
    if (actuel != nullptr && actuel != menuBar())
        return;
    QMdiSubWindow* fenetre = zone_ != nullptr ? zone_->activeSubWindow() : nullptr;
    // With no active child, the most recently added one is used.
    if (fenetre == nullptr && zone_ != nullptr && !zone_->subWindowList().isEmpty())
        fenetre = zone_->subWindowList().constLast();
    if (fenetre == nullptr || fenetre->widget() == nullptr)
        return;
    // The child's last focused box is preferred; otherwise the screen itself takes the focus.
    QWidget* cible = fenetre->widget()->focusWidget();
    if (cible == nullptr)
        cible = fenetre->widget();
    if (cible->isEnabled() && cible->isVisible())
        cible->setFocus(Qt::PopupFocusReason);
}

// Lines end in CR LF, which `afficherMessage` turns into plain line breaks.
QString texteediteur()
{
    // The project's home, from the build configuration (the project's
    // HOMEPAGE_URL); with none, the box names the program and no address.
    const QString fin = QStringLiteral("\r\n");
    const QString site = QStringLiteral(TAVLIN_SITE);
    if (site.isEmpty())
        return QStringLiteral("Tavlin ") + QStringLiteral(TAVLIN_VERSION) + fin;
    return QStringLiteral("Pour vous informer sur nos logiciels,") + fin
        + QStringLiteral("visitez un de nos sites Internet :") + fin + site + fin + fin;
}

void MDI1::cliquerinfor(int index)
{
    if (index == 0) {
        afficherMessage(this, texteediteur(), IconeMessage::aucune, BoutonsMessage::ok,
                        QStringLiteral("Éditeur"));
        return;
    }
    if (index != 1)
        return;
    // Unlike `sauversession`, only the options are written here, and no text question is asked.
    if (!etat_.fichieroptions.empty() && etat_.sessionouverte == -1) {
        ecrans_.ecrireoptions(*this);
        etat_.sessionouverte = 0;
    }
    reinitialiser();
    etat_.niveaurequis = niveaupourmotdepasse(etat_);
    // 99 marks the guide request and is passed as both arguments to `gestion`.
    etat_.menudemande = 99;
    // A password is asked only when nobody has identified yet and one is set.
    if (etat_.niveauacces == 0 && etat_.niveaurequis != 0)
        ecrans_.motpasse(*this);
    else
        ecrans_.gestion(*this, 99, 99);
}

QString texteaide(std::int16_t ecrancourant)
{
    const QString fin = QStringLiteral("\r\n");
    // Help exists only for screen 1 (the identification form) and screen 4. Any other screen gets
    // an empty string.
    if (ecrancourant == 1) {
        return QStringLiteral("Remplir la fiche en indiquant d'abord") + fin
            + QStringLiteral("numéro d'un groupe entre 0 et 99.") + fin + fin
            + QStringLiteral("Écrire ensuite ton prénom et ton nom.") + fin + fin
            + QStringLiteral("Après chaque information, appuyer sur") + fin
            + QStringLiteral("la touche TAB ou ENTER.") + fin;
    }
    if (ecrancourant == 4) {
        return QStringLiteral("Quand un mot est souligné, vous pouvez obtenir de l'aide en cliquant "
                              "dessus avec le bouton droit de la souris.")
            + fin + fin
            + QStringLiteral("Pour terminer un paragraphe ou pour ajouter des lignes blanches, "
                             "appuyer sur la touche «ENTRÉE».");
    }
    return {};
}

void MDI1::cliqueraide()
{
    const QString texte = texteaide(etat_.ecrancourant);
    // No box is shown on a screen without help.
    if (!texte.isEmpty())
        afficherMessage(this, texte, IconeMessage::exclamation, BoutonsMessage::ok,
                        QString::fromStdString(versutf8(etat_.titremessage)));
}

void MDI1::closeEvent(QCloseEvent* evenement)
{
    // Once `marquerfermeture` has been called, the window closes without saving or asking again.
    if (fermeture_) {
        evenement->accept();
        return;
    }
    sauversession();
    // A close coming from the window system goes through the normal quit routine. A close
    // requested by the program is simply accepted after saving.
    if (evenement->spontaneous()) {
        quitterlogiciel(*this);
        evenement->accept();
        return;
    }
    evenement->accept();
}

} // namespace tavlin
