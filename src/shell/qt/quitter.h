// quitterlogiciel: the one exit sequence. Every way out of the program goes
// through it: the Fichier item "&Quitter le logiciel", closing the main
// window or the start-up form, the identification screen's exit picture and
// every start-up failure.
#pragma once

#include <functional>

namespace tavlin {

class MDI1;

// Saves the user's options and asks about the text when a session is open,
// sets the display back when it was switched, then ends the program at once.
// It does not come back, except in tests that replaced the end.
void quitterlogiciel(MDI1& mdi);

// What ends the program (by default: at once, with no further events).
// Tests replace it to see that the program would end; the previous function
// is given back; an empty function puts the real end back.
using FonctionFin = std::function<void(int code)>;
FonctionFin remplacerfin(FonctionFin nouvelle);

} // namespace tavlin
