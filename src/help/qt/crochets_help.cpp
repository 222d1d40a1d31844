// Hooks of the shared dialog `messages`.
#include "shell/qt/crochets.h"

#include "shell/qt/ecrannonconstruit.h"
#include "shell/qt/mdi1.h"

namespace tavlin {

void ouvrirmessages(MDI1& mdi)
{
    ecrannonconstruit(mdi, QStringLiteral("messages"));
}

} // namespace tavlin
