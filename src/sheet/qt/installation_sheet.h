// What the writing sheet's part provides to the main window's table of
// screens.
#pragma once

namespace tavlin {

class MDI1;

// Installs the writing sheet and its actions (tool buttons, progress panel,
// enabling, giving it back after the shared dialog), the texts on disk (new,
// import, export, the question that saves a changed text) and the file panel
// of the shared dialog. The clipboard and printing are not part of this
// version: their menu items do nothing and the print panel gives the sheet
// back at once.
void installersheet(MDI1& mdi);

} // namespace tavlin
