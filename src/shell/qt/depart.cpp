/*
 * Runs the splash screen and the order of start-up. demarrer reads the screen size and scale
 * factors, lays out the design controls, shows the window maximised and does the first loading. A
 * 1 ms timer then loads the data in premiertick, and a second timer, with a delay from
 * attentesplash or attenteimposee_, reads the settings in secondtick. With settings present, the
 * main window and the identification screen take over; otherwise a notice and a Continuer button
 * lead to the settings screen. termine_ is set on hand-over or failure, so later ticks, screen
 * changes and the close event do nothing.
 */
#include "shell/qt/depart.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <filesystem>

#include "shell/affichage640.h"
#include "commun/chemins.h"
#include "shell/qt/echelle_qt.h"
#include "shell/qt/icones.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"
#include "shell/qt/qtexte.h"
#include "shell/qt/quitter.h"
#include "shell/qt/resolution.h"
#include "shell/reglages.h"
#include "shell/version.h"

namespace tavlin {
namespace {

// Design places and sizes in twips (640 x 480 at 15 twips a pixel).
constexpr double dessingauche = -250, dessinhaut = -80, dessinlargeur = 9900, dessinhauteur = 7175;

// The labels are transparent so the picture under them shows through.
QLabel* etiquette(QWidget* parent, const char* nom)
{
    auto* e = new QLabel(parent);
    e->setObjectName(QString::fromUtf8(nom));
    e->setAlignment(Qt::AlignCenter);
    e->setAttribute(Qt::WA_TranslucentBackground);
    e->setStyleSheet(QStringLiteral("background: transparent; color: black;"));
    return e;
}

} // namespace

Depart::Depart(EtatPartage& etat, MDI1& mdi, QWidget* parent)
    : QWidget(parent), etat_(etat), mdi_(mdi), chargeurs_(chargeurspardefaut())
{
    setObjectName(QStringLiteral("depart"));
    setWindowTitle(QStringLiteral("TAVLIN"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);

    dessin1_ = new QLabel(this);
    dessin1_->setObjectName(QStringLiteral("Dessin1"));
    dessin1_->setFrameShape(QFrame::Box);
    dessin1_->setScaledContents(true);
    dessin1_->setAccessibleName(QStringLiteral("Tavlin"));

    etiquette4_ = etiquette(this, "Etiquette4");
    etiquette4_->setText(QStringLiteral("Un atelier d'écriture pour les 6 à 14 ans"));
    etiquette3_ = etiquette(this, "Etiquette3");
    etiquette3_->setText(QStringLiteral("Écrire, se relire, apprendre"));
    etiquette2_ = etiquette(this, "Etiquette2");
    etiquette2_->setText(QStringLiteral("Tavlin, version %1").arg(QString::fromUtf8(versiontavlin)));

    forme1_ = new QFrame(this);
    forme1_->setObjectName(QStringLiteral("Forme1"));
    forme1_->hide();
    etiquette1_ = etiquette(this, "Etiquette1");
    etiquette1_->setWordWrap(true);
    etiquette1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etiquette1_->hide();
    commande1_ = new QPushButton(QStringLiteral("&Continuer"), this);
    commande1_->setObjectName(QStringLiteral("Commande1"));
    commande1_->setAccessibleName(QStringLiteral("Continuer"));
    commande1_->hide();
    connect(commande1_, &QPushButton::clicked, this, [this] { continuer(); });

    // Each name copies the text at this moment; etiquette1_ is still empty here and gets its name
    // again in secondtick.
    for (QLabel* e : {etiquette2_, etiquette3_, etiquette4_, etiquette1_})
        e->setAccessibleName(e->text());
}

void Depart::mettreenpage()
{
    // Every control at (left * f + g, top * f), g centring the picture
    // across the screen; font sizes times f.
    const QScreen* ecran = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const int largeurecran = ecran != nullptr ? ecran->size().width() : 640;
    // placer adds g to each scaled left, so the picture, whose design left is -250, ends up at the
    // centring offset itself; every other control keeps its place relative to the picture.
    const int g = decalagecentre(dessinlargeur, largeurecran, etat_) - echelle(dessingauche, etat_);
    placer(dessin1_, etat_, dessingauche, dessinhaut, dessinlargeur, dessinhauteur, g);
    // The pixmap is made after placing, at the label's final size.
    dessin1_->setPixmap(imagedepart(dessin1_->size()));
    const QString arial = famillepolice(3);
    // Our credit lines are longer than the publisher's were: each label is
    // as wide as the sheet drawn on the picture and centred on it, at the
    // height of the original line.
    placer(etiquette4_, etat_, 1500, 2160, 6400, 420, g);
    etiquette4_->setFont(policeechelle(etat_, arial, 13.5, true));
    placer(etiquette3_, etat_, 1500, 3960, 6400, 420, g);
    etiquette3_->setFont(policeechelle(etat_, arial, 13.5, true));
    placer(etiquette2_, etat_, 1500, 4440, 6400, 380, g);
    etiquette2_->setFont(policeechelle(etat_, arial, 12, true));
    placer(forme1_, etat_, 2280, 3960, 5055, 2175, g);
    forme1_->setStyleSheet(QStringLiteral("QFrame#Forme1 { background: #C0C0C0; border-radius: %1px; }")
                               .arg(echelle(300, etat_)));
    placer(etiquette1_, etat_, 2400, 4080, 4815, 1335, g);
    etiquette1_->setFont(policeechelle(etat_, arial, 10.5, true));
    placer(commande1_, etat_, 4200, 5520, 1335, 375, g);
    commande1_->setFont(policeechelle(etat_, arial, 10.5, true));
}

bool Depart::demarrer()
{
    heuredepart_ = secondesdepuisminuit();
    mdi_.initialiser();
    etat_.ecrancourant = 0;
    const QScreen* ecran = QGuiApplication::primaryScreen();
    if (ecran != nullptr) {
        // The size is clamped so that it fits in the state's 16-bit fields.
        etat_.largeurecran = static_cast<std::int16_t>(std::min(ecran->size().width(), 32767));
        etat_.hauteurecran = static_cast<std::int16_t>(std::min(ecran->size().height(), 32767));
    }
    // When the 640 x 480 change reports -1, the screen factor is reset to 1 and the layout is
    // redone once the new geometry arrives. The termine_ check matters because the connection
    // lasts as long as both the splash and the screen.
    if (doitchangerresolution(etat_.largeurecran, etat_.facteurpixel)) {
        changerresolution(etat_, 640, 480);
        if (etat_.resolutionchangee == -1) {
            etat_.facteurecran = 1.0f;
            // The toolkit learns the new size a moment later: lay the form
            // out again then.
            if (ecran != nullptr)
                connect(ecran, &QScreen::geometryChanged, this, [this](const QRect& zone) {
                    if (termine_)
                        return;
                    setGeometry(zone);
                    mettreenpage();
                });
        }
    }
    // Set before mettreenpage, whose scaled fonts depend on it.
    etat_.facteurpolice = etat_.facteurecran * etat_.facteurpixel;
    mettreenpage();
    if (ecran != nullptr)
        setGeometry(ecran->geometry());
    showMaximized();

    std::error_code erreur;
    const auto courant = std::filesystem::current_path(erreur);
    // The current folder is used only when no program folder is set yet and current_path
    // succeeded.
    if (etat_.dossierlogiciel.empty() && !erreur)
        etat_.dossierlogiciel = avecseparateur(depuischeminfs(courant));
    const ResultatChargement resultat = chargementdepart(etat_, chargeurs_);
    if (!resultat.reussi) {
        echec(resultat.chemin);
        return false;
    }
    // The data loading runs from the event loop after this returns, with the splash already shown.
    QTimer::singleShot(1, this, [this] { premiertick(); });
    return true;
}

void Depart::echec(const Texte& chemin)
{
    afficherMessage(this, versqstring(messagefichierabsent(chemin)), IconeMessage::exclamation,
                    BoutonsMessage::ok, versqstring(etat_.titremessage));
    // Set before quitting, so a close event that quitterlogiciel brings about, or a pending tick,
    // does not act again.
    termine_ = true;
    quitterlogiciel(mdi_);
}

void Depart::premiertick()
{
    if (termine_)
        return;
    const ResultatChargement resultat = chargementdonnees(etat_, chargeurs_);
    if (!resultat.reussi) {
        echec(resultat.chemin);
        return;
    }
    attente_ = attenteimposee_ ? *attenteimposee_ : attentesplash(heuredepart_, secondesdepuisminuit());
    QTimer::singleShot(attente_, this, [this] { secondtick(); });
}

void Depart::secondtick()
{
    if (termine_)
        return;
    // A true result leads to the first-start notice below; false hands over to identification at
    // once.
    const bool premiere = chargerreglages(etat_);
    if (!premiere) {
        termine_ = true;
        dessin1_->clear();
        mdi_.montrer();
        // The identification screen sets these menus when it opens; with the
        // main window alone they are already those of that screen.
        mdi_.appliquermenus(EcranMenus::identification);
        mdi_.ecrans().identification(mdi_);
        // Unloaded only after the main window and its screen are shown, so the program never runs
        // with no window on screen.
        decharger();
        return;
    }
    // The folder the settings screen proposes: "eleves" inside the program
    // folder, made when the settings are saved.
    preparerpremierdemarrage(etat_, avecseparateur(etat_.dossierlogiciel) + "eleves");
    // The message's CR LF line ends become LF for the label.
    etiquette1_->setText(versqstring(messagepremierdemarrage()).replace(QStringLiteral("\r\n"),
                                                                        QStringLiteral("\n")));
    etiquette1_->setAccessibleName(etiquette1_->text());
    for (QLabel* e : {etiquette2_, etiquette3_, etiquette4_})
        e->hide();
    forme1_->show();
    etiquette1_->show();
    etiquette1_->raise();
    commande1_->show();
    commande1_->raise();
    // Made the default button so that Enter presses it.
    commande1_->setDefault(true);
    commande1_->setFocus();
}

void Depart::continuer()
{
    if (termine_)
        return;
    // Only the first press opens the settings screen; a second click before deletion returns
    // above.
    termine_ = true;
    dessin1_->clear();
    mdi_.montrer();
    mdi_.ecrans().parametre(mdi_);
    decharger();
}

void Depart::decharger()
{
    hide();
    // deleteLater because this can run inside a slot of the splash's own button.
    deleteLater();
}

void Depart::closeEvent(QCloseEvent* evenement)
{
    // Only a close from the window system before hand-over quits the program; a close from code,
    // or one after hand-over, just lets the window go.
    if (!termine_ && evenement->spontaneous()) {
        termine_ = true;
        quitterlogiciel(mdi_);
    }
    evenement->accept();
}

} // namespace tavlin
