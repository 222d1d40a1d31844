/*
 * Shows an information box over the main window that names a screen this version does not offer.
 */
#include "shell/qt/ecrannonconstruit.h"

#include "shell/qt/mdi1.h"
#include "shell/qt/message.h"

namespace tavlin {

void ecrannonconstruit(MDI1& mdi, const QString& nomecran)
{
    afficherMessage(&mdi, QStringLiteral("L'écran « %1 » n'est pas encore disponible dans cette version de Tavlin.")
                              .arg(nomecran),
                    IconeMessage::information);
}

} // namespace tavlin
