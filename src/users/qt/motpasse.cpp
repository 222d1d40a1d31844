/*
 * Builds the screen where a manager chooses, for each of eight management menus, who may open it
 * (Tous, Enseignant or Gestionnaire), and sets the teacher's and manager's passwords.
 * `ouvrirdroits` creates the screen and calls `remplir`, which loads the choices and the
 * stored-password markers from the shared state. While the screen is up, an event filter changes
 * the help text on each focus change and turns Enter into a move to the next row. `enregistrer`
 * collects the choices and checks that each reserved level has a password. It then writes the
 * file, copies the result into the shared state only if the write succeeded, and returns to the
 * identification screen.
 */
#include "users/qt/motpasse.h"

#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "shell/etat_partage.h"
#include "shell/motpasse.h"
#include "shell/qt/echelle_qt.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"
#include "shell/qt/qtexte.h"
#include "users/acces.h"
#include "users/qt/motpasrep.h"

namespace tavlin {
namespace {

// One caption for each row `r`. The same index selects `positionsdroits[r]` in `remplir` and
// `choix[r]` in `enregistrer`.
const char* const legendes[8] = {" Inscrire des utilisateurs", " Supprimer des inscriptions",
                                 " Modifier des inscriptions", " Modifier tout un groupe",
                                 " Modifier les paramètres",   " Modifier le texte des règles",
                                 " Liste des noms propres",    " Niveau des règles"};

QString aideoptions()
{
    const QString fin = QStringLiteral("\n");
    return QStringLiteral("Indiquer le groupe qui pourra utiliser chaque menu.") + fin + fin
        + QStringLiteral("Choisir «Tous» si vous désirez que tous puissent avoir accès à ce menu (sans mot de passe).")
        + fin + fin
        + QStringLiteral("Choisir «Enseignant» si vous désirez que l'enseignant puisse utiliser ce menu après "
                         "avoir écrit son mot de passe.")
        + fin + fin
        + QStringLiteral("Choisir «Gestionnaire» si vous désirez que seulement le gestionnaire des ordinateurs "
                         "ait accès à ce menu après avoir écrit son mot de passe.");
}

QString aidemotspasse()
{
    const QString fin = QStringLiteral("\n");
    return fin + fin + fin
        + QStringLiteral("Écrire le mot de passe de l'enseignant et du gestionnaire des ordinateurs si c'est "
                         "nécessaire.")
        + fin + fin + QStringLiteral("Chaque mot de passe peut compter jusqu'à douze caractères.") + fin + fin
        + QStringLiteral("Les caractères possibles sont: les lettres non accentuées et les chiffres.");
}

} // namespace

EcranDroits::EcranDroits(MDI1& mdi, QWidget* parent) : QWidget(parent), mdi_(mdi)
{
    setObjectName(QStringLiteral("motpasse"));
    setAccessibleName(QStringLiteral("Mot de passe"));
    EtatPartage& etat = mdi_.etat();
    setAutoFillBackground(true);
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::Window, QColor(0x00, 0x80, 0x80));
    setPalette(couleurs);
    setFixedSize(echelle(largeurtwips, etat), echelle(hauteurtwips, etat));
    const QString arial = famillepolice(3);
    const QFont gras = policeechelle(etat, arial, 9, true);

    auto* titre1 = new QLabel(QStringLiteral("Menus du gestionnaire"), this);
    titre1->setObjectName(QStringLiteral("Etiquette1(0)"));
    titre1->setFont(policeechelle(etat, arial, 10.5, true));
    placer(titre1, etat, 240, 240, 3000, 360);
    auto* titre2 = new QLabel(QStringLiteral("Accessibilité"), this);
    titre2->setObjectName(QStringLiteral("Etiquette1(1)"));
    titre2->setFont(policeechelle(etat, arial, 10.5, true));
    placer(titre2, etat, 4200, 240, 2700, 360);

    const QString choix[3] = {QStringLiteral("Tous"), QStringLiteral("Enseignant"), QStringLiteral("Gestionnaire")};
    // The rows are 450 twips apart from 720 down, so the eighth row begins at 3870 and ends at
    // 4260, just above the password labels at 4440.
    for (int r = 0; r < 8; ++r) {
        const double haut = 720 + r * 450;
        auto* rangee = new QWidget(this);
        rangee->setObjectName(QStringLiteral("Rangee(%1)").arg(r));
        placer(rangee, etat, 240, haut, 6735, 390);
        rangee->setAutoFillBackground(true);
        QPalette p = rangee->palette();
        p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
        rangee->setPalette(p);
        auto* legende = new QLabel(QString::fromUtf8(legendes[r]), rangee);
        legende->setObjectName(QStringLiteral("Legende(%1)").arg(r));
        legende->setStyleSheet(QStringLiteral("color: white; background: #000080;"));
        legende->setFont(gras);
        placer(legende, etat, 0, 0, 2900, 390);
        auto* groupe = new QButtonGroup(rangee);
        for (int c = 0; c < 3; ++c) {
            auto* o = new QRadioButton(choix[c], rangee);
            o->setObjectName(QStringLiteral("Option(%1,%2)").arg(r).arg(c));
            o->setFont(gras);
            // "Tous" is short; "Gestionnaire" needs the most room.
            const double gauches[3] = {3000, 3930, 5250};
            const double largeurs[3] = {930, 1320, 1485};
            placer(o, etat, gauches[c], 30, largeurs[c], 330);
            // The ids 0, 1 and 2 are what `enregistrer` reads back with `id()`, and the digit that
            // `remplir` maps to a button.
            groupe->addButton(o, c);
            // Filtered here so that focusing a choice shows the rights help, and Enter moves to
            // the next row.
            o->installEventFilter(this);
            options_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = o;
        }
    }

    const char* libelles[2] = {"Mot de passe de l'enseignant :", "Mot de passe du gestionnaire :"};
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(QString::fromUtf8(libelles[i]), this);
        l->setObjectName(QStringLiteral("Etiquette2(%1)").arg(i));
        l->setFont(gras);
        l->setStyleSheet(QStringLiteral("color: white;"));
        placer(l, etat, 240, 4440 + i * 480, 3600, 360);
        auto* champ = new ChampMotPasse(this);
        champ->setObjectName(QStringLiteral("Texte1(%1)").arg(i));
        l->setBuddy(champ);
        champ->setFont(gras);
        placer(champ, etat, 3960, 4410 + i * 480, 2400, 390);
        champ->installEventFilter(this);
        (i == 0 ? enseignant_ : gestionnaire_) = champ;
    }

    aide_ = new QLabel(this);
    aide_->setObjectName(QStringLiteral("Aide"));
    aide_->setWordWrap(true);
    aide_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    aide_->setFont(policeechelle(etat, arial, 8.25));
    aide_->setStyleSheet(QStringLiteral("background: #FFFFC0; color: black; padding: 4px;"));
    placer(aide_, etat, 7200, 720, 2160, 4560);

    const QString textes[2] = {QStringLiteral("&Enregistrer ces données"), QStringLiteral("&Annuler les modifications")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(textes[i], this);
        b->setObjectName(QStringLiteral("Commande1(%1)").arg(i));
        b->setFont(gras);
        b->setAutoDefault(true);
        placer(b, etat, 1680 + i * 3240, 5640, 3000, 495);
        commandes_[static_cast<std::size_t>(i)] = b;
    }
    connect(commandes_[0], &QPushButton::clicked, this, [this] { enregistrer(); });
    // Cancelling reloads everything from the shared state, discarding the edits. The reload runs
    // from the event loop rather than inside the click.
    connect(commandes_[1], &QPushButton::clicked, this, [this] { QTimer::singleShot(1, this, [this] { remplir(); }); });

    etat.ecrancourant = 0;
    mdi_.setWindowTitle(QStringLiteral("TAVLIN  -- Modifier le mot de passe"));
    mdi_.appliquermenus(EcranMenus::gestion);
}

void EcranDroits::remplir()
{
    const EtatPartage& etat = mdi_.etat();
    // The Enregistrer button is created as autoDefault only. This clears any default status it may
    // have taken while holding the focus.
    commandes_[0]->setDefault(false);
    for (int r = 0; r < 8; ++r) {
        const unsigned char c = caractere(etat.droitsmenus, positionsdroits[r]);
        // A row whose character is not 0, 1 or 2 shows no choice.
        QButtonGroup* groupe = options_[static_cast<std::size_t>(r)][0]->group();
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // dropped while all three are cleared.
        groupe->setExclusive(false);
        for (auto* o : options_[static_cast<std::size_t>(r)])
            o->setChecked(false);
        groupe->setExclusive(true);
        // For example, the character '1' checks column 1, "Enseignant".
        if (c >= '0' && c <= '2')
            options_[static_cast<std::size_t>(r)][c - '0']->setChecked(true);
    }
    // Only the marker is shown, never the stored value, and the field stays empty when no password
    // is stored.
    enseignant_->setText(etat.motpasseenseignant.empty() ? QString() : versqstring(marquemotpasse));
    gestionnaire_->setText(etat.motpassegestionnaire.empty() ? QString() : versqstring(marquemotpasse));
    // If the first row has no choice, the focus goes to its "Gestionnaire" option.
    if (QRadioButton* o = optioncochee(0))
        o->setFocus();
    else
        options_[0][2]->setFocus();
}

QRadioButton* EcranDroits::optioncochee(int rangee) const
{
    for (auto* o : options_[static_cast<std::size_t>(rangee)])
        if (o->isChecked())
            return o;
    return nullptr;
}

bool EcranDroits::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::FocusIn) {
        aide_->setText(objet == enseignant_ || objet == gestionnaire_ ? aidemotspasse() : aideoptions());
        // Returning false lets the focus change happen normally.
        return false;
    }
    if (evenement->type() != QEvent::KeyPress)
        return false;
    const int touche = static_cast<QKeyEvent*>(evenement)->key();
    if (touche != Qt::Key_Return && touche != Qt::Key_Enter)
        return false;
    if (objet == enseignant_) {
        gestionnaire_->setFocus();
        return true;
    }
    if (objet == gestionnaire_) {
        commandes_[0]->setFocus();
        return true;
    }
    // From a row, Enter goes to the next row's checked option, or to that row's "Gestionnaire"
    // option if none is checked. After the last row it goes to the teacher's field, then the
    // manager's field, then Enregistrer.
    for (int r = 0; r < 8; ++r)
        for (auto* o : options_[static_cast<std::size_t>(r)])
            if (objet == o) {
                if (r == 7) {
                    enseignant_->setFocus();
                } else {
                    QRadioButton* suivante = optioncochee(r + 1);
                    (suivante ? suivante : options_[static_cast<std::size_t>(r + 1)][2])->setFocus();
                }
                return true;
            }
    return false;
}

void EcranDroits::enregistrer()
{
    EtatPartage& etat = mdi_.etat();
    std::int16_t choix[8] = {};
    for (int r = 0; r < 8; ++r) {
        QRadioButton* o = optioncochee(r);
        // A row with nothing checked is saved as 0, the same as "Tous".
        choix[r] = static_cast<std::int16_t>(o ? o->group()->id(o) : 0);
    }
    const Texte droits = droitschoisis(etat.droitsmenus, choix);
    const Texte texteenseignant = depuisqstring(enseignant_->text());
    const Texte textegestionnaire = depuisqstring(gestionnaire_->text());
    // Fields holding only blanks count as empty.
    switch (motpassemanquant(choix, sansblancs(texteenseignant).empty(), sansblancs(textegestionnaire).empty())) {
    case MotPasseManquant::enseignant:
        afficherMessage(this, QStringLiteral("Comme certains menus sont réservés à l'enseignant, il faut écrire un mot "
                                             "de passe pour l'enseignant."),
                        IconeMessage::exclamation);
        enseignant_->setFocus();
        return;
    case MotPasseManquant::gestionnaire:
        afficherMessage(this, QStringLiteral("Comme certains menus sont réservés au gestionnaire, il faut écrire un "
                                             "mot de passe pour le gestionnaire."),
                        IconeMessage::exclamation);
        gestionnaire_->setFocus();
        return;
    case MotPasseManquant::aucun:
        break;
    }
    // Each field's text is passed to `empreintechamp` with the value stored for it, and the result
    // is what gets written and kept.
    const Texte enseignant = empreintechamp(texteenseignant, etat.motpasseenseignant);
    const Texte gestionnaire = empreintechamp(textegestionnaire, etat.motpassegestionnaire);
    // The shared state changes only after the file is written, so a failed write leaves the rights
    // and passwords in force as they were.
    if (ecrirefichiermotpasse(etat.fichiermotpasse, droits, enseignant, gestionnaire)) {
        etat.droitsmenus = droits;
        etat.motpasseenseignant = enseignant;
        etat.motpassegestionnaire = gestionnaire;
    } else {
        afficherMessage(this, QStringLiteral("Impossible d'enregistrer") + QStringLiteral("\n")
                                  + versqstring(etat.fichiermotpasse),
                        IconeMessage::exclamation);
    }
    // The fields are cleared and the screen is left whether or not the write succeeded.
    enseignant_->clear();
    gestionnaire_->clear();
    MDI1& mdi = mdi_;
    mdi.setWindowTitle(QStringLiteral("TAVLIN")); // the screen's own title goes with it
    // Installing the identification screen also sets the access level back to 0, so the password
    // given for this screen ends here.
    mdi.ecrans().identification(mdi);
    mdi.decharger(QStringLiteral("motpasse"));
}

void ouvrirdroits(MDI1& mdi)
{
    // Any rights screen already loaded is unloaded first, so only one exists at a time.
    mdi.decharger(QStringLiteral("motpasse"));
    auto* ecran = new EcranDroits(mdi);
    mdi.afficherenfant(ecran, EcranDroits::largeurtwips, EcranDroits::hauteurtwips);
    // Filled once in place, so that the focus lands on the first row.
    ecran->remplir();
}

} // namespace tavlin
