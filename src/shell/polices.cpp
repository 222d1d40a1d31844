#include "shell/polices.h"

#include <algorithm>
#include <cctype>

#include "shell/etat_partage.h"

namespace tavlin {

const char* const nomspolices[nombrepolices] = {
    "AvantGarde Md Bt", "AvantGarde Bk Bt", "Comic Sans MS", "Arial", "MS Sans Serif"};
const char* const remplacantspolices[nombrepolices] = {
    "Andika", "Andika", "Comic Neue", "Liberation Sans", "DejaVu Sans"};

namespace {

bool memenom(const std::string& a, const std::string& b)
{
    // The sizes are compared first, so std::equal never reads past the end of b; the bytes go to
    // tolower as unsigned char, so bytes above 127 are never passed as negative values.
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

bool installee(const std::string& nom, const std::vector<std::string>& installees)
{
    return std::any_of(installees.begin(), installees.end(),
                       [&](const std::string& f) { return memenom(f, nom); });
}

} // namespace

Texte policeinstallee(int index, const std::vector<std::string>& installees)
{
    if (index < 0 || index >= nombrepolices)
        return {};
    if (installee(nomspolices[index], installees))
        return nomspolices[index];
    if (installee(remplacantspolices[index], installees))
        return remplacantspolices[index];
    return {};
}

void choisirpolice(EtatPartage& etat, std::int16_t& code, std::int16_t appliquer,
                   const std::vector<std::string>& installees)
{
    int index = 0;
    // Example: code 19 with graphiedefaut 0 and appliquer -1 starts at 3, so faces 0 to 2 are
    // never tried, even when they are installed.
    if (appliquer == -1
        && ((code == 19 && etat.graphiedefaut == 0) || (code == 9 && etat.graphieeleve == 0)))
        index = 3;
    Texte prise;
    for (; index <= 3; ++index) {
        prise = policeinstallee(index, installees);
        if (!prise.empty())
            break;
    }
    // The loop ends at index 4 only when no face from the starting index to 3 was found; the name
    // kept here makes sure policeecriture is never left empty.
    if (index >= 4) {
        index = 4;
        prise = policeinstallee(4, installees);
        if (prise.empty())
            prise = nomspolices[4];
    }
    etat.policeecriture = prise;
    code = static_cast<std::int16_t>(index);
}

} // namespace tavlin
