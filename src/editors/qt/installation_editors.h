// What the content editors provide to the main window's table of screens.
#pragma once

namespace tavlin {

class MDI1;

// Installs the editors of rule statements (`grammaire`), rule ages
// (`niveau`), proper-name lists (`nompropre`) and guide pages (`document`).
// None is part of this version yet: until one is installed here, the main
// window says that its screen is not available.
void installereditors(MDI1& mdi);

} // namespace tavlin
