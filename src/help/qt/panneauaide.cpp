/*
 * Fills the shared form for the four help modes. The constructor creates the Continuer button (and
 * disables the form for the level table), commencer sends each mode to one builder, and touche and
 * clic decide which key or click closes a statement. Each builder sets the background, clears the
 * form, prints its text through the form's helpers, places the form in pixels and shows it. The
 * statement builder reads the rule's text from the software folder and keeps the last text it read
 * in a function-local static as a fallback. The silent mode only starts a timer that closes the
 * form on its second tick.
 */
#include "help/qt/panneauaide.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "commun/chemins.h"
#include "checker/lexique.h"
#include "help/enonce.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"
#include "shell/qt/qtexte.h"

namespace tavlin {

namespace {

const QColor fondenonce(0, 192, 192); // the statement of a rule
const QColor gris(192, 192, 192);
const QColor jaune(255, 255, 0);

// The statement last read: shown again when messages.ecr cannot be read.
Texte& enonceregle()
{
    // A function-local static, so it is built on first use and the last statement outlives every
    // form.
    static Texte enonce;
    return enonce;
}

} // namespace

PanneauAide::PanneauAide(Messages& cadre, ModeMessages mode, const DemandeAide& demande)
    : cadre_(cadre), mode_(mode), demande_(demande)
{
    // The level table takes no click: the screen that shows it keeps the focus.
    if (mode_ == ModeMessages::niveaux)
        cadre_.setEnabled(false);
    // Every mode gets the button. Only afficherenonce moves and shows it; the level table and the
    // silent mode leave it hidden.
    continuer_ = cadre_.creercontinuer();
}

bool PanneauAide::enonce() const
{
    return mode_ == ModeMessages::rapport || mode_ == ModeMessages::regle;
}

bool PanneauAide::sansbouton() const
{
    // For this rule number, afficherenonce leaves the button hidden, and touche and clic close the
    // form on any key or click.
    return enonce() && demande_.numeroregle == enoncesansbouton;
}

void PanneauAide::commencer()
{
    // A mode that none of these cases handles closes the form at once.
    switch (mode_) {
    case ModeMessages::rapport:
    case ModeMessages::regle:
        afficherenonce();
        break;
    case ModeMessages::niveaux:
        afficherniveaux();
        break;
    case ModeMessages::silencieux:
        commencersilencieux();
        break;
    default:
        cadre_.continuer();
        break;
    }
}

bool PanneauAide::touche(QKeyEvent* e)
{
    // Escape closes any statement, and every key closes the buttonless record. In the level table
    // and the silent mode, every key returns false and is left to the form.
    if (sansbouton() || (enonce() && e->key() == Qt::Key_Escape)) {
        cadre_.continuer();
        return true;
    }
    return false;
}

bool PanneauAide::clic(QMouseEvent*)
{
    if (!sansbouton())
        return false;
    cadre_.continuer();
    return true;
}

// --- The statement of a rule or of a record ----------------------------------------

void PanneauAide::afficherenonce()
{
    const int numero = demande_.numeroregle;
    // A rule number below 1 has no statement, so the form closes without showing anything.
    if (numero < 1) {
        cadre_.continuer();
        return;
    }
    const std::filesystem::path dossier = cheminfs(cadre_.mdi().etat().dossierlogiciel);
    Texte enonce = enonceregle();
    // On a failed read, the user is told the file is damaged and enonce is set back to the stored
    // statement, which drops whatever the failed read left in it.
    if (!lireenonce(dossier, numero, enonce)) {
        afficherMessage(&cadre_, QString::fromStdString(messagefichierdefectueux(dossier / "messages.ecr")));
        enonce = enonceregle();
    }
    // Stored back, so a later failing read shows this statement.
    enonceregle() = enonce;
    const auto lignes = composerenonce(enonce, numero, demande_.motavant, demande_.mot, demande_.motapres);

    cadre_.definirfond(fondenonce);
    cadre_.effacer();
    const QFont police = cadre_.policeecriture(12);
    const QFontMetricsF mesure(police);
    double plusgrand = 0;
    // Four lines, at 60, 370, 680 and 990 twips (310·k − 250). The pieces of a line are printed
    // end to end by their measured width, and plusgrand keeps the right edge of the widest line.
    for (int k = 1; k <= 4; ++k) {
        double x = cadre_.px(100);
        const double y = cadre_.px(310.0 * k - 250);
        for (const auto& morceau : lignes[static_cast<size_t>(k - 1)]) {
            const QString t = versqstring(morceau.texte);
            cadre_.imprimerpixels(x, y, t, morceau.rouge ? Messages::rouge : QColor(Qt::black), police);
            x += mesure.horizontalAdvance(t);
        }
        plusgrand = std::max(plusgrand, x);
    }
    // apres is the bottom of the fourth line. The button sits 420 twips below it and the form goes
    // on 550 twips further.
    const double apres = cadre_.px(310.0 * 4 - 250) + mesure.height();
    // A left margin of 100 twips plus 250 twips of width leaves 150 twips to the right of the
    // widest line.
    const int largeur = static_cast<int>(plusgrand) + cadre_.px(250);
    const int hauteur = static_cast<int>(apres) + cadre_.px(420) + cadre_.px(550);
    // hautenonce returns twips, which px converts on the next line.
    const int haut = hautenonce(demande_.lignecourante, demande_.premiereligne, demande_.lignesparpage, numero);

    cadre_.placerpixels(largeur, hauteur, cadre_.px(haut), -1);

    if (numero != enoncesansbouton) {
        // Centred across the form's width, 420 twips under the text.
        continuer_->move((largeur - continuer_->width()) / 2, static_cast<int>(apres) + cadre_.px(420));
        continuer_->show();
    }
    cadre_.setAccessibleName(cadre_.textesimprimes().join(QLatin1Char(' ')).simplified());
    cadre_.montrer();
    // Without a button, the form itself takes the focus, so its key events reach touche.
    if (numero != enoncesansbouton)
        continuer_->setFocus();
    else
        cadre_.setFocus();
}

// --- The table of grammar levels ---------------------------------------------------

void PanneauAide::afficherniveaux()
{
    MDI1& mdi = cadre_.mdi();
    cadre_.definirfond(Messages::bleu);
    cadre_.effacer();
    // A fixed 6800 × 3200 twips form, 100 twips from the top, centred across the area's viewport
    // (or the main window when there is no area). The left edge is clamped to 0 when the form is
    // wider.
    const int largeur = cadre_.px(6800);
    QWidget* zone = mdi.zone() != nullptr ? mdi.zone()->viewport() : nullptr;
    const int largeurzone = zone != nullptr ? zone->width() : mdi.width();
    cadre_.placerpixels(largeur, cadre_.px(3200), cadre_.px(100), std::max(0, (largeurzone - largeur) / 2));
    const QFont police = cadre_.policeecriture(10);
    QFont titre = police;
    titre.setBold(true);
    cadre_.imprimer(100, 60, QString::fromUtf8("Écrire le numéro du niveau de correction grammaticale."), jaune, titre);
    const QFontMetricsF mesure(police);
    // Each level's number is printed in white, and its age in grey right after it on the same
    // line, offset by the number's measured width.
    for (const auto& l : tableniveaux()) {
        const QString numero = versqstring(l.numero);
        cadre_.imprimer(l.x, l.y, numero, Qt::white, police);
        cadre_.imprimerpixels(cadre_.px(l.x) + mesure.horizontalAdvance(numero), cadre_.px(l.y), versqstring(l.age),
                              gris, police);
    }
    cadre_.setAccessibleName(QString::fromUtf8("Niveaux de correction grammaticale"));
    cadre_.montrer();
}

// --- A help click on no mark ---------------------------------------------------------

void PanneauAide::commencersilencieux()
{
    // Nothing is shown: after a moment the form closes and the caret goes
    // to the clicked place.
    drapeau_ = false;
    // The form is the timer's parent, so the timer goes with the form.
    timer2_ = new QTimer(&cadre_);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer2_->setInterval(500);
    // The first tick, at 500 ms, only sets drapeau_. The second, about a second after start, stops
    // the timer and closes the form.
    QObject::connect(timer2_, &QTimer::timeout, &cadre_, [this] {
        if (drapeau_) {
            timer2_->stop();
            cadre_.continuer();
            return;
        }
        drapeau_ = true;
    });
    timer2_->start();
}

} // namespace tavlin
