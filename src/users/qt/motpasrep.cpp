/*
 * Asks for a password, turns the answer into an access level and opens the management screen that
 * was requested. `FiltreMotPasse` cleans whatever reaches a `ChampMotPasse`, whether typed or
 * pasted, and the field's key handler treats the stored-password marker as one block.
 * `Motpasrep::repondre` sets `etat.niveauacces` from the answer, unloads the prompt and passes the
 * pending `etat.menudemande` to `ouvrirgestion`. That function checks the level, disables the
 * menus that lead away from the screen, and installs the screen for the request. If nothing opens,
 * it reinstalls the identification screen, which sets the level back to 0.
 */
#include "users/qt/motpasrep.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QValidator>

#include "shell/etat_partage.h"
#include "shell/motpasse.h"
#include "shell/qt/echelle_qt.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"
#include "shell/qt/qtexte.h"
#include "users/acces.h"
#include "users/qt/feuille1.h"
#include "users/qt/motpasse.h"

namespace tavlin {
namespace {

class FiltreMotPasse : public QValidator {
public:
    using QValidator::QValidator;
    // Never returns Intermediate or Invalid. Input is rewritten instead of refused, so a bad paste
    // still gets in, reduced to the characters the filter keeps.
    State validate(QString& entree, int& position) const override
    {
        // The marker of a stored password on the rights screen.
        if (entree == QLatin1String(marquemotpasse.data(), static_cast<int>(marquemotpasse.size())))
            return Acceptable;
        const QString filtre = QString::fromLatin1(filtremotpasse(entree.toLatin1().toStdString()));
        if (filtre != entree) {
            // The cursor is clamped to the filtered length; for example, at position 5 with the
            // text filtered down to 3 characters, it moves to 3.
            position = std::min<int>(position, filtre.size());
            entree = filtre;
        }
        return Acceptable;
    }
};

} // namespace

ChampMotPasse::ChampMotPasse(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(longueurmotpasse);
    setEchoMode(QLineEdit::Password);
    // "*" for every character, whatever the style's own mark.
    setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    setValidator(new FiltreMotPasse(this));
    setContextMenuPolicy(Qt::NoContextMenu);
}

void ChampMotPasse::keyPressEvent(QKeyEvent* evenement)
{
    // The marker of a stored password goes as a whole: Backspace or Delete
    // empties the field, a typed character starts a new password.
    if (text() == QLatin1String(marquemotpasse.data(), static_cast<int>(marquemotpasse.size()))) {
        if (evenement->key() == Qt::Key_Backspace || evenement->key() == Qt::Key_Delete) {
            clear();
            return;
        }
        // Keys that produce no printable text, such as the arrows or Tab, leave the marker in
        // place.
        if (!evenement->text().isEmpty() && evenement->text().at(0).isPrint())
            clear();
    }
    QLineEdit::keyPressEvent(evenement);
}

Motpasrep::Motpasrep(MDI1& mdi, QWidget* parent) : QWidget(parent), mdi_(mdi)
{
    setObjectName(QStringLiteral("motpasrep"));
    setAccessibleName(QStringLiteral("Mot de passe"));
    const EtatPartage& etat = mdi_.etat();
    setAutoFillBackground(true);
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    couleurs.setColor(QPalette::WindowText, Qt::white);
    setPalette(couleurs);
    setFixedSize(echelle(largeurtwips, etat), echelle(hauteurtwips, etat));
    const QString arial = famillepolice(3);

    auto* consigne = new QLabel(QStringLiteral("Pour accéder au menu choisi, il faut écrire un mot de passe."), this);
    consigne->setObjectName(QStringLiteral("Etiquette1"));
    consigne->setWordWrap(true);
    consigne->setFont(policeechelle(etat, arial, 9.75, true));
    placer(consigne, etat, 240, 180, 4500, 600);
    auto* libelle = new QLabel(QStringLiteral("Mot de passe :"), this);
    libelle->setObjectName(QStringLiteral("Etiquette2"));
    libelle->setFont(policeechelle(etat, arial, 9.75, true));
    placer(libelle, etat, 240, 1000, 1800, 330);
    champ_ = new ChampMotPasse(this);
    champ_->setObjectName(QStringLiteral("Texte1"));
    libelle->setBuddy(champ_);
    champ_->setFont(policeechelle(etat, arial, 9.75, true));
    placer(champ_, etat, 2040, 960, 2400, 360);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("Commande1(0)"));
    placer(ok, etat, 840, 1680, 1455, 435);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    auto* annuler = new QPushButton(QStringLiteral("&Annuler"), this);
    annuler->setObjectName(QStringLiteral("Commande1(1)"));
    placer(annuler, etat, 2700, 1680, 1455, 435);
    ok->setFont(policeechelle(etat, arial, 9.75, true));
    annuler->setFont(policeechelle(etat, arial, 9.75, true));
    connect(ok, &QPushButton::clicked, this, [this] { repondre(true); });
    connect(annuler, &QPushButton::clicked, this, [this] { repondre(false); });
    // Enter in the field answers the same way as OK.
    connect(champ_, &QLineEdit::returnPressed, this, [this] { repondre(true); });
}

void Motpasrep::repondre(bool ok)
{
    EtatPartage& etat = mdi_.etat();
    // Reset before the check, so Annuler or a wrong answer leaves no level from an earlier prompt.
    etat.niveauacces = 0;
    if (ok)
        etat.niveauacces = niveaudonne(etat, champ_->text().toLatin1().toStdString());
    champ_->clear();
    // The request and the window are copied into locals before the prompt unloads itself, so
    // nothing after `decharger` reads this widget's members.
    MDI1& mdi = mdi_;
    const std::int16_t demande = etat.menudemande;
    mdi.decharger(objectName());
    ouvrirgestion(mdi, demande);
}

void ouvrirgestion(MDI1& mdi, std::int16_t menudemande)
{
    EtatPartage& etat = mdi.etat();
    // Both the proved level and the required levels are in the shared state. On failure the
    // identification screen stays as it is, and the level that `repondre` set stays until that
    // screen is installed again.
    if (!accesaccorde(etat.niveaurequis, etat.niveauacces, menudemande)) {
        afficherMessage(&mdi, QStringLiteral("Mot de passe inexact"), IconeMessage::exclamation, BoutonsMessage::ok,
                        versqstring(etat.titremessage));
        return;
    }
    // The identification card goes, and the menus that would leave the
    // screen.
    if (auto* feuille = qobject_cast<Feuille1*>(mdi.ecran(QStringLiteral("Feuille1"))))
        feuille->affinscription(0);
    for (Menu m : {Menu::quitte, Menu::gestionnaire, Menu::aide})
        if (QAction* titre = mdi.titre(m))
            titre->setEnabled(false);
    if (QAction* guide = mdi.article(Tableau::infor, 1))
        guide->setEnabled(false);
    // Whatever screen comes next, the pupil's session is marked closed and their folder is
    // forgotten.
    etat.sessionouverte = 0;
    etat.dossierutilisateur.clear();

    Ecrans& e = mdi.ecrans();
    bool ouvert = true;
    switch (menudemande) {
    case 0:
    case 1:
    case 2:
    case 3:
        // The registration manager is not part of this version.
        ecrannonconstruit(mdi, QStringLiteral("Inscription"));
        ouvert = false;
        break;
    // For these cases `ouvert` follows the slot's `installee()`, so a slot with nothing installed
    // falls back to identification.
    case 5:
        e.parametre(mdi);
        ouvert = e.parametre.installee();
        break;
    case 6:
        e.grammaire(mdi);
        ouvert = e.grammaire.installee();
        break;
    case 7:
        etat.listetravail.clear();
        e.nompropre(mdi, Texte());
        ouvert = e.nompropre.installee();
        break;
    case 8:
        e.niveau(mdi);
        ouvert = e.niveau.installee();
        break;
    // `ouvert` stays true, so the identification card is unloaded under the rights screen.
    case 9:
        ouvrirdroits(mdi);
        break;
    case demandeguide:
        e.document(mdi);
        ouvert = e.document.installee();
        break;
    default:
        ouvert = false;
        break;
    }
    if (ouvert) {
        mdi.decharger(QStringLiteral("Feuille1"));
    } else {
        // Nothing opened: the identification screen as it was.
        e.identification(mdi);
    }
}

} // namespace tavlin
