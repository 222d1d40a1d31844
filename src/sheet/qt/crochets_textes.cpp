// Hooks of the texts on disk, called by the main window's menus and by the
// exit sequence: `nouveautexte`, `importer`, `exporter` and `sauvetexte`
// are defined with the other text routines in textes.cpp.
#include "shell/qt/crochets.h"

#include "sheet/qt/textes.h"
