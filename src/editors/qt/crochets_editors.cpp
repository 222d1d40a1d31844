// Hooks of the content editors, opened through the management menus.
#include "shell/qt/crochets.h"

#include "shell/qt/ecrannonconstruit.h"
#include "shell/qt/mdi1.h"

namespace tavlin {

void ouvrirgrammaire(MDI1& mdi)
{
    ecrannonconstruit(mdi, QStringLiteral("Énoncé des règles"));
}

void ouvrirniveau(MDI1& mdi)
{
    ecrannonconstruit(mdi, QStringLiteral("Niveau des règles"));
}

void ouvrirnompropre(MDI1& mdi)
{
    ecrannonconstruit(mdi, QStringLiteral("Noms propres"));
}

void ouvrirdocument(MDI1& mdi)
{
    ecrannonconstruit(mdi, QStringLiteral("Guide"));
}

} // namespace tavlin
