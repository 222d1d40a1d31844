// changerresolution: switches the display when "Tail640.oui" is in the
// program folder. On X11 the switch goes through xrandr when the first
// connected output offers the mode; anywhere else (Wayland, the offscreen
// platform of the tests, no xrandr) it fails silently and the program runs
// at the current size.
#pragma once

#include "shell/etat_partage.h"

namespace tavlin {

// Sets resolutionchangee: -1 when the display was switched, 0 otherwise.
void changerresolution(EtatPartage& etat, int largeur, int hauteur);
// At exit: changerresolution(largeurecran, hauteurecran).
void retablirresolution(EtatPartage& etat);

} // namespace tavlin
