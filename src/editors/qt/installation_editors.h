// What the content editors provide to the main window's table of screens.
#pragma once

namespace tavlin {

class MDI1;

// Installs the editors of rule statements (`grammaire`), rule ages
// (`niveau`), proper-name lists (`nompropre`) and guide pages (`document`).
// Each leaves the way it came: the proper names opened from the writing
// sheet go back to it, every other use to the identification screen.
void installereditors(MDI1& mdi);

} // namespace tavlin
