// Hooks of the shared dialog `messages`.
#include "shell/qt/crochets.h"

#include "help/qt/messages.h"
#include "shell/qt/mdi1.h"

namespace tavlin {

// The modes that need nothing but the state (2, 3, 9, 14); the help on a
// word (1, 10) comes with its record and words through Messages::ouvrir.
void ouvrirmessages(MDI1& mdi)
{
    Messages::ouvrir(mdi);
}

} // namespace tavlin
