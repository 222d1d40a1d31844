// What the help part provides to the main window's table of screens.
#pragma once

namespace tavlin {

class MDI1;

// Installs the help panels of the shared dialog: the statement of a rule or
// of a reported record, the table of grammar levels, the silent mode. The
// dictionary search is not part of this version: its mode gives the sheet
// back at once.
void installerhelp(MDI1& mdi);

} // namespace tavlin
