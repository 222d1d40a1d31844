/*
 * Turns design values in twips into pixels for widgets and fonts through the core's `echelle` and
 * `echellepolice`, and finds the installed family for a face of the font chain. `placer` builds on
 * `rectangleecran` unless a negative width or height asks the widget to size itself.
 * `famillepolice` tries the fonts `MDI1` reports as installed, then the name in `nomspolices`.
 */
#include "shell/qt/echelle_qt.h"

#include <QWidget>

#include "shell/polices.h"
#include "shell/qt/mdi1.h"

namespace tavlin {

QRect rectangleecran(const EtatPartage& etat, double gauche, double haut, double largeur,
                     double hauteur, int decalage)
{
    const RectanglePixels r = echelle(RectangleTwips{gauche, haut, largeur, hauteur}, etat, decalage);
    return QRect(r.gauche, r.haut, r.largeur, r.hauteur);
}

void placer(QWidget* controle, const EtatPartage& etat, double gauche, double haut, double largeur,
            double hauteur, int decalage)
{
    if (controle == nullptr)
        return;
    // The widget keeps the height from `adjustSize`; only a non-negative width is scaled and
    // applied over its own.
    if (largeur < 0 || hauteur < 0) {
        // A caption sized by its own text: placed, and widened when a width
        // is given.
        controle->adjustSize();
        controle->move(echelle(gauche, etat) + decalage, echelle(haut, etat));
        if (largeur >= 0)
            controle->resize(echelle(largeur, etat), controle->height());
        return;
    }
    controle->setGeometry(rectangleecran(etat, gauche, haut, largeur, hauteur, decalage));
}

QFont policeechelle(const EtatPartage& etat, const QString& famille, double points, bool gras)
{
    QFont police(famille);
    // Kept at 1 point or more, since Qt ignores a point size of zero or less.
    police.setPointSizeF(std::max(1.0, echellepolice(points, etat)));
    police.setBold(gras);
    return police;
}

QString famillepolice(int index)
{
    const Texte prise = policeinstallee(index, MDI1::policesinstallees());
    if (!prise.empty())
        return QString::fromStdString(prise);
    if (index >= 0 && index < nombrepolices)
        return QString::fromUtf8(nomspolices[index]);
    return {};
}

} // namespace tavlin
