// The 640 x 480 display switch asked for by the file "Tail640.oui" in the
// program folder (its presence alone counts). The switch itself is done by
// the screens' side (XRandR on X11); what is decided here needs no display.
#pragma once

#include <string>

#include "commun/texte.h"

namespace tavlin {

// True when "Tail640.oui" in the program folder is a regular file that can be
// opened for reading. A folder, a device or a named pipe of that name does not
// count, and the start never waits on a pipe.
bool tail640present(const Texte& dossierlogiciel);

// A display is switched at start only when it is wider than 640 pixels and
// the system does not use large fonts (facteurpixel 1).
bool doitchangerresolution(int largeurecran, float facteurpixel);

// What `xrandr --query` says about the first connected output: its name and
// whether it offers the mode largeur x hauteur.
struct SortieEcran {
    std::string nom;
    bool modeoffert = false;
};
SortieEcran lirexrandr(const std::string& sortiequery, int largeur, int hauteur);

} // namespace tavlin
