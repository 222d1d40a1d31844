// The scaling rule on widgets: every form places its controls by their
// design values in twips through these, so that all forms grow alike.
#pragma once

#include <QFont>
#include <QRect>

#include "shell/echelle.h"
#include "shell/etat_partage.h"

class QWidget;

namespace tavlin {

// The design rectangle in twips, scaled, in pixels; `decalage` pixels are
// added to the left (to centre a full-screen form).
QRect rectangleecran(const EtatPartage& etat, double gauche, double haut, double largeur,
                     double hauteur, int decalage = 0);
// Places and sizes the widget by its design values; with a negative width
// or height the widget takes its own size (a width given still applies).
void placer(QWidget* controle, const EtatPartage& etat, double gauche, double haut, double largeur,
            double hauteur, int decalage = 0);
// The font of the family at the design size in points, scaled.
QFont policeechelle(const EtatPartage& etat, const QString& famille, double points, bool gras = false);
// The installed family for a face of the font chain ("Arial" -> its
// stand-in when Arial is missing), by index 0..4.
QString famillepolice(int index);

} // namespace tavlin
