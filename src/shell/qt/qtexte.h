// Windows-1252 text of the core to and from the QString of the screens.
#pragma once

#include <QString>

#include "commun/chemins.h"
#include "commun/texte.h"

namespace tavlin {

// A path's characters kept outside Windows-1252 (commun/chemins.h) show as
// themselves, so that a dialog opens in the folder the path names.
inline QString versqstring(std::string_view texte)
{
    return QString::fromStdString(cheminutf8(texte));
}

// A character that Windows-1252 cannot hold becomes '?'.
inline Texte depuisqstring(const QString& texte)
{
    return depuisutf8(texte.toStdString());
}

// A path typed or chosen on a screen, nothing lost (commun/chemins.h).
inline Texte cheminqstring(const QString& chemin)
{
    return depuischeminutf8(chemin.toStdString());
}

} // namespace tavlin
