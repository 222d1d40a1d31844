#include "editors/qt/installation_editors.h"

#include "shell/qt/mdi1.h"

namespace tavlin {

void installereditors(MDI1&) {}

} // namespace tavlin
