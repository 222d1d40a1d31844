/*
 * Builds and runs the management settings screen, whose controls are scaled group boxes that each
 * hold an explanation and either a two-choice radio pair or a line edit. The constructor records
 * whether this is the first run, builds the controls, sets the title and menus, and leaves the
 * filling to `remplir` one timer tick later. `remplir` copies the shared `EtatPartage` into the
 * controls, and the event filter moves Enter and Down from the level field through the five pairs
 * in `paires` order to the folder field and the save button. `enregistrer` checks the level,
 * confirms or creates the folder, writes each choice back as -1 or 0, saves, and hands over to the
 * identification screen.
 */
#include "users/qt/parametre.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "commun/chemins.h"
#include "shell/echelle.h"
#include "shell/etat_partage.h"
#include "shell/menus.h"
#include "shell/polices.h"
#include "shell/qt/echelle_qt.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"
#include "shell/qt/qtexte.h"
#include "shell/reglages.h"
#include "users/parametres.h"

namespace tavlin {
namespace {

// Window background colour of the screen, set through the palette in the constructor.
const QColor gris(0xC0, 0xC0, 0xC0);
const QColor marine(0x00, 0x00, 0x80);

// The option pairs in the order Enter walks through them: registration,
// help button, letter style, export, import. The first of each pair is the
// one named by its setting being -1... except the letter style and the
// registration, whose setting names the second.
struct Paire {
    int premiere;
    int seconde;
};
// Each number is an index into `options_`, as given to `option()`. The rows follow the `cadre…`
// constants on the next line, so Enter on either button of row c leads to row c + 1. For example,
// Enter on "gauche/droite" (3, row 1) goes to the letter style (row 2).
constexpr Paire paires[] = {{8, 9}, {2, 3}, {13, 14}, {11, 12}, {0, 1}};
constexpr int cadreinscription = 0, cadreaide = 1, cadregraphie = 2, cadreexport = 3, cadreimport = 4;

// Shared by every failed level check, whether it comes from leaving the field, from Enter or Down,
// or from saving.
QString texteniveau()
{
    return QStringLiteral("Le niveau grammatical doit se situer entre 1 et 18.");
}

} // namespace

Parametre::Parametre(MDI1& mdi, QWidget* parent) : QWidget(parent), mdi_(mdi)
{
    setObjectName(QStringLiteral("parametre"));
    setAccessibleName(QStringLiteral("Paramètres de gestion"));
    setAutoFillBackground(true);
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::Window, gris);
    setPalette(couleurs);
    EtatPartage& etat = mdi_.etat();
    setFixedSize(echelle(largeurtwips, etat), echelle(hauteurtwips, etat));
    // A `menudemande` of -99 marks the first run. That choice picks the hint text below and lets
    // `enregistrer` create the folder without asking first.
    premierdemarrage_ = etat.menudemande == -99;
    construire();

    etat.ecrancourant = 0;
    mdi_.setWindowTitle(QStringLiteral("TAVLIN -- Modifier les paramètres de gestion"));
    mdi_.appliquermenus(EcranMenus::parametre);
    etiquette2_->setText(premierdemarrage_
                             ? QStringLiteral("Les options ci-dessous conviennent à la plupart des utilisateurs du logiciel.")
                             : QStringLiteral("Dans le guide, la section «modifier les paramètres» précise chacun des choix."));
    // Filling and focusing wait for a 1 ms timer, so they run once the constructor has returned to
    // the event loop rather than during construction.
    QTimer::singleShot(1, this, [this] { remplir(); });
}

// The label sits 120 twips in from each side of the box, hence `largeur - 240`, and 210 twips
// below its top. `placer` scales every twip figure through the shared state.
QGroupBox* Parametre::cadre(int index, double gauche, double haut, double largeur, double hauteur,
                            const QString& titre, const QString& texte, double hauteurtexte)
{
    const EtatPartage& etat = mdi_.etat();
    auto* c = new QGroupBox(titre, this);
    c->setObjectName(QStringLiteral("Cadre(%1)").arg(index));
    c->setFont(policeechelle(etat, famillepolice(3), 9, true));
    placer(c, etat, gauche, haut, largeur, hauteur);
    auto* e = new QLabel(texte, c);
    e->setObjectName(QStringLiteral("Texte(%1)").arg(index));
    e->setWordWrap(true);
    e->setFont(policeechelle(etat, famillepolice(3), 8));
    placer(e, etat, 120, 210, largeur - 240, hauteurtexte);
    return c;
}

// Each button is 1800×330 twips and filtered for Enter. It is stored at `options_[index]`, so the
// index must lie from 0 to 14. Slots that no call fills stay null, and only the indices listed in
// `paires` are ever read.
QRadioButton* Parametre::option(int index, QGroupBox* parent, double gauche, double haut, const QString& texte)
{
    const EtatPartage& etat = mdi_.etat();
    auto* o = new QRadioButton(texte, parent);
    o->setObjectName(QStringLiteral("Option1(%1)").arg(index));
    o->setFont(policeechelle(etat, famillepolice(3), 9, true));
    placer(o, etat, gauche, haut, 1800, 330);
    o->installEventFilter(this);
    options_[static_cast<std::size_t>(index)] = o;
    return o;
}

void Parametre::construire()
{
    const EtatPartage& etat = mdi_.etat();
    etiquette2_ = new QLabel(this);
    etiquette2_->setObjectName(QStringLiteral("Etiquette2"));
    etiquette2_->setStyleSheet(QStringLiteral("color: #000080;"));
    etiquette2_->setFont(policeechelle(etat, famillepolice(3), 9, true));
    placer(etiquette2_, etat, 240, 120, 9135, 300);

    constexpr double gauche = 240, droite = 4920, largeur = 4440;
    QGroupBox* c1 = cadre(1, gauche, 480, largeur, 1260, QStringLiteral("Le niveau grammatical"),
                          QStringLiteral("Par défaut, le niveau de vérification grammaticale sera celui indiqué "
                                         "ci-dessous.  Les textes créés dans le dossier commun utilisera toujours "
                                         "ce niveau de vérification. (Entre 1 et 18)"),
                          720);
    niveau_ = new QLineEdit(c1);
    niveau_->setObjectName(QStringLiteral("Texte1(0)"));
    niveau_->setMaxLength(2);
    // The validator lets through an empty field or one or two digits. The range from 1 to 18 is
    // enforced only later, by `niveautape` in `verifierniveau`.
    niveau_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), niveau_));
    niveau_->setFont(policeechelle(etat, famillepolice(3), 9, true));
    placer(niveau_, etat, 1800, 940, 700, 270);
    niveau_->installEventFilter(this);

    QGroupBox* c3 = cadre(3, gauche, 1860, largeur, 1070, QStringLiteral("L'inscription immédiate"),
                          QStringLiteral("L'utilisateur pourra-t-il créer son fichier en complétant la fiche "
                                         "d'inscription présentée au départ?"),
                          420);
    option(8, c3, 600, 680, QStringLiteral("Oui"));
    option(9, c3, 2400, 680, QStringLiteral("Non"));

    QGroupBox* c0 = cadre(0, gauche, 3050, largeur, 1150, QStringLiteral("Le bouton d'aide"),
                          QStringLiteral("Quand un mot est souligné, pour recevoir de l'aide, il faudra cliquer "
                                         "sur le mot avec le bouton de ..."),
                          420);
    option(2, c0, 600, 740, QStringLiteral("droite"));
    option(3, c0, 2400, 740, QStringLiteral("gauche/droite"));

    // This box is kept as a member because `remplir` hides it when no school face is found, and
    // `allercadre` and `enregistrer` then treat it as absent.
    cadregraphie_ = cadre(4, gauche, 4320, largeur, 960, QStringLiteral("La graphie des lettres"),
                          QStringLiteral("La graphie de la lettre « a » sera ..."), 240);
    // The first "a" keeps the screen's family at 18 points. The second gets its school face, at
    // the same size, in `remplir`.
    option(13, cadregraphie_, 600, 520, QStringLiteral("a"))->setFont(policeechelle(etat, famillepolice(3), 18, true));
    option(14, cadregraphie_, 2400, 520, QStringLiteral("a"));

    QGroupBox* c2 = cadre(2, droite, 480, largeur, 1680, QStringLiteral("Exporter un texte"),
                          QStringLiteral("Chaque utilisateur enregistre ses textes dans son dossier personnel.  "
                                         "Pourra-t-il faire un double de ses textes dans un dossier de son choix?"),
                          840);
    option(11, c2, 600, 1200, QStringLiteral("Oui"));
    option(12, c2, 2400, 1200, QStringLiteral("Non"));

    QGroupBox* c6 = cadre(6, droite, 2280, largeur, 1680, QStringLiteral("Importer un texte"),
                          QStringLiteral("L'utilisateur a accès seulement aux textes de son dossier personnel.  "
                                         "Pourra-t-il lire des textes de d'autres dossiers?"),
                          840);
    option(0, c6, 600, 1200, QStringLiteral("Oui"));
    option(1, c6, 2400, 1200, QStringLiteral("Non"));

    QGroupBox* c5 = cadre(5, droite, 4080, largeur, 1200, QStringLiteral("Le dossier des fichiers"),
                          QStringLiteral("Les textes des utilisateurs seront enregistrés dans le dossier suivant :"),
                          420);
    dossier_ = new QLineEdit(c5);
    dossier_->setObjectName(QStringLiteral("Texte1(1)"));
    dossier_->setMaxLength(80);
    dossier_->setFont(policeechelle(etat, famillepolice(3), 8));
    placer(dossier_, etat, 120, 760, largeur - 240, 300);
    dossier_->installEventFilter(this);

    const QString textes[2] = {QStringLiteral("&Enregistrer ces paramètres"),
                               QStringLiteral("&Annuler les modifications")};
    const double places[2] = {1680, 4920};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(textes[i], this);
        b->setObjectName(QStringLiteral("Commande1(%1)").arg(i));
        b->setFont(policeechelle(etat, famillepolice(3), 9, true));
        // Auto-default lets Enter press whichever button has the focus. Enter in the folder field
        // only moves the focus to "Enregistrer", so a second Enter saves.
        b->setAutoDefault(true);
        placer(b, etat, places[i], 5400, 3000, 495);
        commandes_[static_cast<std::size_t>(i)] = b;
    }
    connect(commandes_[0], &QPushButton::clicked, this, [this] { enregistrer(); });
    // Cancelling refills every control from the settings in force, which discards whatever was
    // typed or ticked.
    connect(commandes_[1], &QPushButton::clicked, this, [this] { remplir(); });
}

void Parametre::remplir()
{
    EtatPartage& etat = mdi_.etat();
    commandes_[0]->setDefault(false);
    dossier_->setText(versqstring(etat.dossiereleves));
    niveau_->setText(QString::number(etat.niveaudefaut));
    // Ticks the first button of row `cadre` when `premiere` is true and the second otherwise. For
    // example, an `aideboutondroit` of -1 ticks "droite" (2) and clears "gauche/droite" (3).
    auto regler = [this](int cadre, bool premiere) {
        options_[static_cast<std::size_t>(paires[cadre].premiere)]->setChecked(premiere);
        options_[static_cast<std::size_t>(paires[cadre].seconde)]->setChecked(!premiere);
    };
    regler(cadreinscription, etat.inscriptionfermee == 0);
    regler(cadreaide, etat.aideboutondroit != 0);
    regler(cadregraphie, etat.graphiedefaut == 0);
    regler(cadreexport, etat.exportpermis != 0);
    regler(cadreimport, etat.importpermis != 0);

    // A school face for the second "a": the first of the three that can be
    // used; without one, the frame goes and the default style is plain.
    std::int16_t code = 19;
    // `choisirpolice` can leave a face in `etat.policeecriture`. The setting is copied here and
    // restored at the end, so probing for a face never changes the face in force.
    const Texte police = etat.policeecriture;
    choisirpolice(etat, code, 0, MDI1::policesinstallees());
    // A `code` of 2 or less after the call takes the face now in `etat.policeecriture` for the
    // second "a".
    if (code <= 2) {
        options_[14]->setFont(policeechelle(etat, versqstring(etat.policeecriture), 18, true));
        cadregraphie_->show();
    } else {
        // With no face found, the plain style is forced in the shared state too. `enregistrer`
        // then writes 0 as well, because the box is hidden.
        etat.graphiedefaut = 0;
        cadregraphie_->hide();
    }
    etat.policeecriture = police;
    // Every fill, including a cancel, starts the user again at the level field.
    niveau_->setFocus();
}

bool Parametre::verifierniveau()
{
    // `verificationencours_` stays set while the message box is up and while the focus is given
    // back. The focus-out that this causes on the field is therefore not checked a second time.
    if (niveautape(niveau_->text().toStdString()))
        return true;
    verificationencours_ = true;
    afficherMessage(this, texteniveau(), IconeMessage::exclamation);
    niveau_->setFocus();
    verificationencours_ = false;
    return false;
}

void Parametre::allercadre(int cadre)
{
    // When the letter style is hidden, navigation skips it and goes to import. Any row past import
    // (5) leads to the folder field.
    if (cadre == cadregraphie && cadregraphie_->isHidden())
        cadre = cadreimport;
    if (cadre > cadreimport) {
        dossier_->setFocus();
        return;
    }
    QRadioButton* premiere = options_[static_cast<std::size_t>(paires[cadre].premiere)];
    QRadioButton* seconde = options_[static_cast<std::size_t>(paires[cadre].seconde)];
    (premiere->isChecked() ? premiere : seconde)->setFocus();
}

bool Parametre::eventFilter(QObject* objet, QEvent* evenement)
{
    // `setFocus()` in this class uses the other-focus reason, which the list below leaves out.
    // Moving on after a check made with Enter therefore does not check the field again.
    if (objet == niveau_ && evenement->type() == QEvent::FocusOut && !verificationencours_) {
        const auto raison = static_cast<QFocusEvent*>(evenement)->reason();
        // Leaving the field for another control of the screen checks it; a
        // message box or another window taking the focus does not.
        if (raison == Qt::TabFocusReason || raison == Qt::BacktabFocusReason || raison == Qt::MouseFocusReason
            || raison == Qt::ShortcutFocusReason)
            QTimer::singleShot(0, this, [this] {
                if (!niveau_->hasFocus())
                    verifierniveau();
            });
        // Returning false lets the field still receive its own focus-out.
        return false;
    }
    if (evenement->type() != QEvent::KeyPress)
        return false;
    const int touche = static_cast<QKeyEvent*>(evenement)->key();
    const bool entree = touche == Qt::Key_Return || touche == Qt::Key_Enter;
    // The key is always consumed here. The registration pair gets the focus only when the level is
    // valid; otherwise the message puts the user back in the field.
    if (objet == niveau_ && (entree || touche == Qt::Key_Down)) {
        if (verifierniveau())
            allercadre(cadreinscription);
        return true;
    }
    if (objet == dossier_ && (entree || touche == Qt::Key_Down)) {
        commandes_[0]->setFocus();
        return true;
    }
    // Only Enter is taken on the radio buttons, so the arrow keys keep their usual behaviour. From
    // import (row 4) the walk reaches 5, which is the folder field.
    if (entree) {
        for (int c = 0; c < 5; ++c)
            if (objet == options_[static_cast<std::size_t>(paires[c].premiere)]
                || objet == options_[static_cast<std::size_t>(paires[c].seconde)]) {
                allercadre(c + 1);
                return true;
            }
    }
    return false;
}

void Parametre::enregistrer()
{
    EtatPartage& etat = mdi_.etat();
    const auto niveau = niveautape(niveau_->text().toStdString());
    // An invalid level stops the save before anything is written, and the message is the usual
    // level warning.
    if (!niveau) {
        verifierniveau();
        return;
    }
    const Texte texte = sansblancs(cheminqstring(dossier_->text()));
    // On the first run the folder is always created, with no question. Otherwise it changes only
    // when the text differs from `dossiereleves` and the answer is "oui"; any other answer keeps
    // the old folder and still saves the rest.
    bool changerdossier = premierdemarrage_;
    if (!premierdemarrage_ && texte != etat.dossiereleves) {
        const QString fin = QStringLiteral("\n");
        const ReponseMessage reponse = afficherMessage(
            this,
            QStringLiteral("Le nom du dossier où les fichiers des élèves") + fin
                + QStringLiteral("seront enregistrés a été modifié.") + fin + fin
                + QStringLiteral("Toutes les inscriptions faites antérieurement") + fin
                + QStringLiteral("ne pourront plus être utilisées.") + fin + fin
                + QStringLiteral("Voulez-vous toujours modifier le dossier") + fin
                + QStringLiteral("des fichiers des élèves?"),
            IconeMessage::question, BoutonsMessage::ouinonparnon);
        changerdossier = reponse == ReponseMessage::oui;
    }
    if (changerdossier) {
        const auto dossier = creerdossiereleves(texte, etat.dossierlogiciel);
        // A folder that cannot be created aborts the whole save, leaving every setting as it was,
        // and returns the user to the folder field.
        if (!dossier) {
            afficherMessage(this, QStringLiteral("Impossible de créer le dossier indiqué."),
                            IconeMessage::exclamation);
            dossier_->setFocus();
            return;
        }
        etat.dossiereleves = *dossier;
    }
    // A ticked choice is stored as -1 and an unticked one as 0. `remplir` reads them back as
    // nonzero or zero, and for registration and letter style the stored flag names the second
    // button.
    etat.importpermis = options_[0]->isChecked() ? -1 : 0;
    etat.niveaudefaut = *niveau;
    etat.exportpermis = options_[11]->isChecked() ? -1 : 0;
    etat.inscriptionfermee = options_[9]->isChecked() ? -1 : 0;
    etat.aideboutondroit = options_[2]->isChecked() ? -1 : 0;
    // A hidden letter-style box always saves the plain style (0), whatever its buttons show.
    etat.graphiedefaut = !cadregraphie_->isHidden() && options_[14]->isChecked() ? -1 : 0;
    sauverreglages(etat);
    // A failed write only warns, naming the settings file. The screen still closes afterwards.
    if (etat.erreurfichier != 0)
        afficherMessage(this, QStringLiteral("Impossible d'enregistrer") + QStringLiteral("\n")
                                  + versqstring(etat.dossierlogiciel + "defaut"),
                        IconeMessage::exclamation);
    std::int16_t code = 19;
    choisirpolice(etat, code, -1, MDI1::policesinstallees());
    if (QAction* nouveau = mdi_.article(Tableau::quitter, 0))
        nouveau->setEnabled(true);
    // Clearing `menudemande` ends the first-run state, so the -99 check in the constructor no
    // longer fires.
    etat.menudemande = 0;
    mdi_.setWindowTitle(QStringLiteral("TAVLIN")); // the screen's own title goes with it
    mdi_.ecrans().identification(mdi_);
    // Unloading by this screen's object name, "parametre", comes last, after the identification
    // screen has been shown.
    mdi_.decharger(objectName());
}

} // namespace tavlin
