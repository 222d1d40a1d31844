/*
 * Shows the new-text-or-count panel on the shared dialog and counts the words of the sheet's text.
 * The constructor makes three hidden picture buttons, and each one reports its index to
 * relacherimage when released. commencer either lays out all three with captions, or, when the
 * mode is the count at once, shows only the back button, switches to the three-button mode and
 * releases button 1 itself. Releasing button 0 hands over to the table's new-text entry, button 1
 * erases the form and prints the count, and any other number goes back to the sheet.
 */
#include "sheet/qt/panneaucompte.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>

#include "sheet/impression.h"
#include "sheet/qt/feuille4.h"
#include "sheet/qt/panneaufichiers.h"
#include "sheet/qt/textes.h"
#include "shell/etat_partage.h"
#include "shell/qt/icones.h"
#include "shell/qt/mdi1.h"
#include "shell/qt/qtexte.h"

namespace tavlin {

namespace {

// Captions under buttons 0 to 2. The first one is finished by "nouveau texte" on a second line in
// commencer, and button 0's accessible name spells out the whole phrase.
const char* const legendes[3] = {"Commencer un", "Compter les mots", "Revenir au texte"};

// The picture of "Compter les mots": a card with " 1 mot", " 2 mots",
// " 3 mots" written on it in 12 points.
QPixmap imagecompte(const Messages& cadre, int cote)
{
    QPixmap im(cote, cote);
    im.fill(Messages::bleu);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawing unit of one hundredth of the side, so the card sits the same at any button size. For
    // example, a 130-pixel side gives u = 1.3 and a card from 10.4 to 119.6 pixels.
    const double u = cote / 100.0;
    p.setPen(QPen(Qt::black, 2 * u));
    p.setBrush(QColor(255, 245, 210));
    p.drawRoundedRect(QRectF(8 * u, 8 * u, 84 * u, 84 * u), 6 * u, 6 * u);
    // 12 points, smaller when the writing font is too wide for the card.
    QFont police = cadre.policeecriture(12);
    const double place = 90 * u - cadre.px(100);
    const double large = QFontMetricsF(police).horizontalAdvance(QStringLiteral(" 3 mots"));
    if (large > place && large > 0)
        police.setPointSizeF(police.pointSizeF() * place / large);
    p.setFont(police);
    p.setPen(Qt::black);
    const QFontMetricsF mesure(police);
    // The three lines start at dialog units 80, 320 and 560 (k*240-160). The ascent is added so
    // that this point is the top of the letters rather than the baseline.
    for (int k = 1; k <= 3; ++k)
        p.drawText(QPointF(cadre.px(100), cadre.px(k * 240.0 - 160) + mesure.ascent()),
                   QStringLiteral(" %1 mot%2").arg(k).arg(k > 1 ? QStringLiteral("s") : QString()));
    return im;
}

} // namespace

PanneauCompte::PanneauCompte(Messages& cadre, ModeMessages mode) : cadre_(cadre), mode_(mode)
{
    // The panel covers what the sheet's hint line points at, so the hint is cleared first.
    if (FeuilleTextes* f = feuilletextes(cadre_.mdi()))
        f->effacerindication();
    for (int k = 0; k < 3; ++k) {
        images_[k] = new BoutonImage(k, &cadre_);
        images_[k]->setAccessibleName(k == 0 ? QStringLiteral("Commencer un nouveau texte")
                                             : QString::fromUtf8(legendes[k]));
        images_[k]->hide();
        QObject::connect(images_[k], &BoutonImage::relache, &cadre_, [this](int n) { relacherimage(n); });
    }
}

void PanneauCompte::commencer()
{
    MDI1& mdi = cadre_.mdi();
    cadre_.definirfond(Messages::bleu);
    cadre_.effacer();
    cadre_.placer(7300, 1800, 3300);
    const int cote = cadre_.px(975);
    const QFont police = cadre_.policearial(10, true);
    const QFontMetricsF mesure(police);
    // Centers a caption under a 975-wide button starting at x: x + 488 is the button's middle, and
    // half the text's pixel width is taken off.
    auto legende = [&](int x, int y, const QString& texte) {
        cadre_.imprimerpixels(cadre_.px(x + 488) - mesure.horizontalAdvance(texte) / 2, cadre_.px(y), texte, Qt::white,
                              police);
    };
    if (mode_ == ModeMessages::comptage) {
        // The count at once: only "Revenir au texte", then the count.
        images_[2]->setGeometry(cadre_.px(5600), cadre_.px(200), cote, cote);
        images_[2]->definirimage(imageoutil(0, cote, QString(), mdi.imagesortie()));
        images_[2]->show();
        // The mode is switched and told to the dialog before counting, so from here on the panel
        // behaves as in the three-button mode. The call relacherimage(1) does the counting.
        mode_ = ModeMessages::nouveauoucompte;
        cadre_.definirmode(mode_);
        relacherimage(1);
        return;
    }
    for (int k = 0; k < 3; ++k) {
        // The buttons sit at x = 600, 3100 and 5600. In the count-at-once layout the back button
        // uses 5600 too, the third button's place.
        const int x = k * 2500 + 600;
        images_[k]->setGeometry(cadre_.px(x), cadre_.px(200), cote, cote);
        images_[k]->definirimage(k == 0   ? imageoutil(3, cote, QString(), QPixmap())
                                 : k == 1 ? imagecompte(cadre_, cote)
                                          : imageoutil(0, cote, QString(), mdi.imagesortie()));
        images_[k]->show();
        legende(x, 1150, QString::fromUtf8(legendes[k]));
    }
    legende(600, 1400, QStringLiteral("nouveau texte"));
    cadre_.setAccessibleName(QStringLiteral("Nouveau texte, compter les mots"));
    cadre_.montrer();
    cadre_.setFocus();
}

bool PanneauCompte::touche(QKeyEvent* e)
{
    // Escape, Return and Enter all go back to the sheet. Returning false leaves any other key to
    // the dialog.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        retour();
        return true;
    }
    return false;
}

void PanneauCompte::relacherimage(int k)
{
    // A release that arrives after the dialog has closed does nothing.
    if (cadre_.ferme())
        return;
    switch (k) {
    case 0:
        for (auto* image : images_)
            image->hide();
        // Case 0 hides the buttons and the form before calling the table's nouveautexte entry.
        // This case does not go back to the sheet itself.
        cadre_.effacer();
        cadre_.cacher();
        cadre_.mdi().ecrans().nouveautexte(cadre_.mdi());
        return;
    case 1: {
        images_[0]->hide();
        images_[1]->hide();
        cadre_.effacer();
        const QFont police = cadre_.policearial(10, true);
        const QString legende = QString::fromUtf8(legendes[2]);
        // The back caption is centered on button 2's current geometry, which is correct in both
        // layouts.
        const QRect place = images_[2]->geometry();
        cadre_.imprimerpixels(place.center().x() - QFontMetricsF(police).horizontalAdvance(legende) / 2,
                              cadre_.px(1150), legende, Qt::white, police);
        compter();
        return;
    }
    default:
        retour();
        return;
    }
}

void PanneauCompte::compter()
{
    MDI1& mdi = cadre_.mdi();
    Feuille4* f = Feuille4::trouver(mdi);
    FeuilleTextes* textes = feuilletextes(mdi);
    if (textes == nullptr) {
        retour();
        return;
    }
    // The text of the Feuille4 is counted when one is found. Otherwise the lines of the text
    // routines' sheet are counted.
    const int mots = compterlesmots(f != nullptr ? f->texte().lignes : textes->lignes());
    if (mots < 2) {
        // Nothing to show: the form goes and the sheet gets the keyboard back.
        retour();
        return;
    }
    // The count is printed at 800, 530 in the writing font at 25 points, and the same words become
    // the dialog's accessible name for screen readers.
    cadre_.imprimer(800, 530, versqstring(textenombremots(mots)), Qt::white, cadre_.policeecriture(25));
    cadre_.setAccessibleName(versqstring(textenombremots(mots)));
    cadre_.montrer();
    cadre_.setFocus();
}

void PanneauCompte::retour()
{
    fermerpanneausurfeuille(cadre_);
}

} // namespace tavlin
