// What the table of screens says when a screen is not part of the program
// yet (ecrans.h).
#pragma once

#include <QString>

namespace tavlin {

class MDI1;

// Tells the user, in a "Message" box, that this screen is not available in
// this version.
void ecrannonconstruit(MDI1& mdi, const QString& nomecran);

} // namespace tavlin
