// What the users' part provides to the main window's table of screens.
#pragma once

namespace tavlin {

class MDI1;

// Installs the identification screen, the saving of the user's options, the
// management settings screen, the password prompt and the opening of the
// management screens once access is granted (ouvrirgestion).
void installerusers(MDI1& mdi);

} // namespace tavlin
