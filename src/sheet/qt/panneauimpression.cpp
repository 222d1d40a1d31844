/*
 * Builds and runs the print panel shown on the shared dialog. Two radio options choose either the
 * whole text or a page range typed into two three-digit boxes, and two picture buttons either
 * print or go back to the text. The constructor creates every widget hidden on the dialog and
 * routes their events through one filter object. commencer then lays the widgets out, fills the
 * page boxes and draws the fixed words onto the form before showing it. Keys reach the panel
 * through touche and the filter, and both paths end in relacherimage or retour.
 */
#include "sheet/qt/panneauimpression.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "sheet/impression.h"
#include "sheet/qt/feuille4.h"
#include "sheet/qt/imprimante.h"
#include "sheet/qt/panneaufichiers.h"
#include "sheet/qt/textes.h"
#include "shell/etat_partage.h"
#include "shell/qt/icones.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/qtexte.h"

namespace tavlin {

namespace {

// Captions drawn under the two picture buttons and used as their accessible names. Index 0 is the
// print picture and index 1 the return picture, matching the index each BoutonImage reports when
// released.
const char* const legendes[2] = {"Imprimer", "Revenir au texte"};

// An event filter that hands the events to a function.
class Filtre : public QObject {
public:
    // The filter keeps the callable it is given. Parented to the dialog, it goes when the dialog
    // goes.
    Filtre(QObject* parent, std::function<bool(QObject*, QEvent*)> f) : QObject(parent), f_(std::move(f)) {}

protected:
    // Returning true stops the event. The panel's filtrer decides this for each widget.
    bool eventFilter(QObject* objet, QEvent* e) override { return f_(objet, e); }

private:
    std::function<bool(QObject*, QEvent*)> f_;
};

// Both the main keyboard Return and the keypad Enter count as validation.
bool entree(int touche) { return touche == Qt::Key_Return || touche == Qt::Key_Enter; }

} // namespace

PanneauImpression::PanneauImpression(Messages& cadre) : cadre_(cadre)
{
    // The panel covers what the sheet's hint line points at.
    if (FeuilleTextes* f = feuilletextes(cadre_.mdi()))
        f->effacerindication();
    // Parented to the dialog, not to the panel. It calls back into this panel through the captured
    // pointer.
    filtre_ = new Filtre(&cadre_, [this](QObject* o, QEvent* e) { return filtrer(o, e); });
    // This is the same bold 10.5 point font that commencer uses to measure the "à" and "." it
    // prints, so the drawn words line up with the option text.
    const QFont police = cadre_.policearial(10.5, true);
    // "Imprimer les pages … à …." : the "à" and the full stop are printed
    // on the form between and after the page boxes, so that they stay in
    // place whatever the size of the option's round button.
    const QString textes[2] = {QStringLiteral("Imprimer TOUT le texte."), QStringLiteral("Imprimer les pages")};
    // Each pass builds one option, one page box and one picture. Index 0 is the whole-text option,
    // the first page box and the print picture.
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(textes[i], &cadre_);
        o->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        o->setFont(police);
        QPalette p = o->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        o->setPalette(p);
        o->installEventFilter(filtre_);
        o->hide();
        options_[i] = o;
        auto* b = new QLineEdit(&cadre_);
        b->setObjectName(QStringLiteral("Text2(%1)").arg(i));
        b->setAccessibleName(i == 0 ? QStringLiteral("Première page") : QStringLiteral("Dernière page"));
        b->setFont(police);
        b->setMaxLength(3);
        // At most three digits, and nothing but digits. An empty box is accepted ({0,3}), so
        // choiximpression may receive an empty string.
        b->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), b));
        b->installEventFilter(filtre_);
        b->hide();
        pages_[i] = b;
        images_[i] = new BoutonImage(i, &cadre_);
        images_[i]->setAccessibleName(QString::fromUtf8(legendes[i]));
        images_[i]->hide();
        // A released picture passes its index, 0 or 1, to relacherimage.
        QObject::connect(images_[i], &BoutonImage::relache, &cadre_, [this](int n) { relacherimage(n); });
    }
    options_[1]->setAccessibleName(QStringLiteral("Imprimer les pages choisies."));
    // The runs of spaces stand where the page boxes sit, so the sentence is read with gaps for the
    // two numbers.
    options_[1]->setAccessibleDescription(QStringLiteral("Imprimer les pages            à            ."));
}

void PanneauImpression::commencer()
{
    MDI1& mdi = cadre_.mdi();
    // The form gets its background and is cleared before anything is drawn, because imprimerpixels
    // below draws directly onto it.
    cadre_.definirfond(Messages::bleu);
    cadre_.effacer();
    cadre_.placer(4800, 2800, 2450);
    options_[0]->setGeometry(cadre_.px(500), cadre_.px(150), cadre_.px(4200), cadre_.px(375));
    options_[1]->setGeometry(cadre_.px(500), cadre_.px(650), cadre_.px(4700), cadre_.px(375));
    // Both boxes start at the state's current page number, or "1" when the state holds none.
    const QString page = versqstring(mdi.etat().numeropage.empty() ? Texte("1") : mdi.etat().numeropage);
    for (int i = 0; i < 2; ++i) {
        pages_[i]->setText(page);
        // The first box sits at 2880 and the second at 3780, each 495 wide. This leaves 3375..3780
        // free between them for the "à".
        pages_[i]->setGeometry(cadre_.px(i == 0 ? 2880 : 3780), cadre_.px(720), cadre_.px(495), cadre_.px(375));
        options_[i]->show();
        pages_[i]->show();
        // Option 1 spans 500..5200 across and 650..1025 down, which covers the boxes at 720.
        // Raising the boxes keeps them above the option and clickable.
        pages_[i]->raise();
    }
    const QFont policeoptions = cadre_.policearial(10.5, true);
    const QFontMetricsF mesureoptions(policeoptions);
    // Top of one line of text centred in the 375-high band that starts at 720, the band of the
    // page boxes.
    const double yoptions = cadre_.px(720) + (cadre_.px(375) - mesureoptions.height()) / 2;
    const QString a = QStringLiteral("à");
    // The "à" is centred between the first box's right edge (2880+495=3375) and the second box's
    // left edge (3780).
    cadre_.imprimerpixels((cadre_.px(3375) + cadre_.px(3780) - mesureoptions.horizontalAdvance(a)) / 2, yoptions, a,
                          Qt::white, policeoptions);
    // The full stop goes 40 past the second box's right edge (3780+495=4275).
    cadre_.imprimerpixels(cadre_.px(4275) + cadre_.px(40), yoptions, QStringLiteral("."), Qt::white, policeoptions);
    const QFont police = cadre_.policearial(10, true);
    const QFontMetricsF mesure(police);
    const int cote = cadre_.px(975);
    for (int k = 0; k < 2; ++k) {
        // Pictures at x 500 and 2900 on row 1400, each a 975-wide square.
        const int x = k * 2400 + 500;
        const int y = 1400;
        images_[k]->setGeometry(cadre_.px(x), cadre_.px(y), cote, cote);
        images_[k]->definirimage(k == 0 ? imageoutil(1, cote, QString(), QPixmap())
                                        : imageoutil(0, cote, QString(), mdi.imagesortie()));
        images_[k]->show();
        const QString legende = QString::fromUtf8(legendes[k]);
        // x+488 is about half of 975, so each caption is centred under its picture. It starts 950
        // below the picture's top.
        cadre_.imprimerpixels(cadre_.px(x + 488) - mesure.horizontalAdvance(legende) / 2, cadre_.px(y + 950), legende,
                              Qt::white, police);
    }
    cadre_.setAccessibleName(QStringLiteral("Imprimer"));
    cadre_.montrer();
    // The whole-text option is the default each time the panel starts, and it takes the focus.
    options_[0]->setChecked(true);
    options_[0]->setFocus();
}

bool PanneauImpression::touche(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        retour();
        return true;
    }
    // The picture "Imprimer" takes no focus: Enter on a choice of pages
    // prints, as the picture does (in a page box Enter goes to the other
    // box and never gets here).
    if (entree(e->key())) {
        // Enter prints with the current choice, exactly like releasing picture 0.
        relacherimage(0);
        return true;
    }
    return false;
}

bool PanneauImpression::filtrer(QObject* objet, QEvent* e)
{
    // Space on "Imprimer TOUT le texte." goes to the first page box.
    if (objet == options_[0] && e->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
        // TabFocusReason makes the box act as on Tab; QLineEdit selects its whole text when
        // focused for that reason.
        pages_[0]->setFocus(Qt::TabFocusReason);
        return true;
    }
    for (int i = 0; i < 2; ++i) {
        if (objet != pages_[i])
            continue;
        // A page box in use chooses the pages.
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress)
            options_[1]->setChecked(true);
        if (e->type() == QEvent::KeyPress) {
            const int t = static_cast<QKeyEvent*>(e)->key();
            // Enter, Up and Down swap between the two boxes. They are consumed here, so Enter
            // typed in a box never reaches touche and never prints.
            if (entree(t) || t == Qt::Key_Up || t == Qt::Key_Down) {
                // 1 - i picks the other box: 0 gives 1 and 1 gives 0.
                pages_[1 - i]->setFocus(Qt::TabFocusReason);
                return true;
            }
            if (t == Qt::Key_Escape)
                return false; // up to the form: back to the text
        }
        // Every other event of a page box goes on to the box itself.
        return false;
    }
    return false;
}

void PanneauImpression::relacherimage(int k)
{
    // A release that comes after the dialog has closed does nothing.
    if (cadre_.ferme())
        return;
    // Any index but 0 is the return picture.
    if (k != 0) {
        retour();
        return;
    }
    // The choice is read from the widgets first, because the form closes on the next step.
    const ChoixImpression choix = choiximpression(options_[0]->isChecked(), depuisqstring(pages_[0]->text()),
                                                  depuisqstring(pages_[1]->text()));
    MDI1& mdi = cadre_.mdi();
    // The form goes before the printing starts.
    cadre_.fermer();
    // When no Feuille4 is found to print from, the main window's screens bring the sheet back
    // instead.
    if (Feuille4* f = Feuille4::trouver(mdi))
        imprimer(*f, choix);
    else
        mdi.ecrans().rendrefeuille(mdi);
}

void PanneauImpression::retour()
{
    fermerpanneausurfeuille(cadre_);
}

} // namespace tavlin
