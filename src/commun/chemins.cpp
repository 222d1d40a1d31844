#include "commun/chemins.h"

namespace tavlin {

namespace {

// The length of the UTF-8 sequence of two bytes or more at s[i], or 0 when
// none starts there.
std::size_t sequenceutf8(std::string_view s, std::size_t i)
{
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size() || !estutf8(s.substr(i, n)))
        return 0;
    return n;
}

// The five bytes Windows-1252 leaves undefined.
bool estindefini(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D;
}

} // namespace

std::string cheminutf8(std::string_view chemin)
{
    std::string utf8;
    utf8.reserve(chemin.size());
    for (std::size_t i = 0; i < chemin.size(); ++i) {
        const char c = chemin[i];
        if (c == echappementchemin && i + 1 < chemin.size()) {
            if (chemin[i + 1] == echappementchemin) { // the byte 0x81 itself
                utf8 += c;
                ++i;
                continue;
            }
            if (const std::size_t n = sequenceutf8(chemin, i + 1)) {
                utf8.append(chemin.substr(i + 1, n));
                i += n;
                continue;
            }
        }
        if (estindefini(c))
            utf8 += c; // kept as it came, not as U+FFFD
        else
            utf8 += versutf8(chemin.substr(i, 1));
    }
    return utf8;
}

Texte depuischeminutf8(std::string_view utf8)
{
    Texte chemin;
    chemin.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = static_cast<unsigned char>(utf8[i]) < 0x80 ? 0 : sequenceutf8(utf8, i);
        if (n == 0) { // ASCII, or a byte that is not UTF-8: as it stands
            if (utf8[i] == echappementchemin)
                chemin += echappementchemin;
            chemin += utf8[i];
            ++i;
            continue;
        }
        int pertes = 0;
        const Texte c = depuisutf8(utf8.substr(i, n), '?', &pertes);
        if (pertes == 0) {
            chemin += c;
        } else {
            chemin += echappementchemin;
            chemin.append(utf8.substr(i, n));
        }
        i += n;
    }
    return chemin;
}

std::filesystem::path cheminfs(const Texte& chemin)
{
    return std::filesystem::path(cheminutf8(chemin));
}

Texte depuischeminfs(const std::filesystem::path& chemin)
{
    return depuischeminutf8(chemin.string());
}

Texte avecseparateur(Texte dossier)
{
    if (dossier.empty() || dossier.back() != separateur)
        dossier += separateur;
    return dossier;
}

} // namespace tavlin
