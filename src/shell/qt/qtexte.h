// Windows-1252 text of the core to and from the QString of the screens.
#pragma once

#include <QString>

#include "commun/texte.h"

namespace tavlin {

inline QString versqstring(std::string_view texte)
{
    return QString::fromStdString(versutf8(texte));
}

// A character that Windows-1252 cannot hold becomes '?'.
inline Texte depuisqstring(const QString& texte)
{
    return depuisutf8(texte.toStdString());
}

} // namespace tavlin
