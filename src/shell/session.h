// Setting the shared state up at start and resetting it when a user leaves.
// The screens' side of these routines (the main window's caption, closing
// the working screens) is done by MDI1, which calls these.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tavlin {

struct EtatPartage;

// initialiser: the user's letter style from the default one, nobody
// identified, no session, no import or export folder, then the writing font
// for the user's style (choisirpolice with code 9, applied), chosen among
// `policesinstallees`.
void initialiser(EtatPartage& etat, const std::vector<std::string>& policesinstallees);

// reinitialiser: the reset after a user leaves. `fermerfenetres` closes the
// working screens (it runs where the reset does it, after the scratch texts
// are emptied). Nothing is saved here: callers save the user's options and
// the text first.
void reinitialiser(EtatPartage& etat, const std::function<void()>& fermerfenetres);

} // namespace tavlin
