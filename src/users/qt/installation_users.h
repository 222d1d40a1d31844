// What the users' part provides to the main window's table of screens.
#pragma once

namespace tavlin {

class MDI1;

// Installs the identification screen and the saving of the user's options.
// The settings screen, the password prompt and the management screens are
// not part of this version: the main window says so when they are asked for.
void installerusers(MDI1& mdi);

} // namespace tavlin
