/*
 * Reads the table that gives each picture number its emoji, and places the pictures that a line's
 * marks name. The program-wide table is read lazily by tabledessins from the current folder at its
 * first call, so that call must come after start-up has set the current folder.
 * definirtabledessins replaces the table and sets the loaded flag, so a later tabledessins never
 * reads the file over it. placerdessins walks a line's marks, measures the text before each
 * picture with the given width function and drops pictures too close to the last one kept.
 */
#include "sheet/dessins.h"

#include "checker/marques.h"
#include "commun/fichiers.h"

namespace tavlin {

namespace {

// Whether `s` is 1 to 8 well-formed UTF-8 characters (no control
// character, no surrogate, no overlong form).
bool emojivalide(std::string_view s)
{
    // A byte cap checked before decoding; the limit of 8 characters is checked once the whole
    // string is decoded.
    if (s.empty() || s.size() > 40)
        return false;
    int caracteres = 0;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t n = 0;
        unsigned v = 0;
        // Tab, newline and the other control bytes are refused, so a table field can never hold
        // them.
        if (c < 0x20 || c == 0x7F)
            return false;
        if (c < 0x80) {
            n = 1;
            v = c;
        } else if (c >= 0xC2 && c <= 0xDF) {
            n = 2;
            v = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 3;
            v = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 4;
            v = c & 0x07u;
        } else {
            return false;
        }
        if (i + n > s.size())
            return false;
        for (size_t k = 1; k < n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0u) != 0x80u)
                return false;
            v = (v << 6) | (d & 0x3Fu);
        }
        // For example, E0 80 80 decodes to 0, which is below 0x800 and so overlong; ED A0 80
        // decodes to 0xD800, which is a surrogate.
        if ((n == 3 && (v < 0x800 || (v >= 0xD800 && v <= 0xDFFF))) || (n == 4 && (v < 0x10000 || v > 0x10FFFF)))
            return false;
        i += n;
        ++caracteres;
    }
    return caracteres <= 8;
}

TableDessins& tableprogramme()
{
    static TableDessins table;
    return table;
}

bool tablechargee = false;

} // namespace

void TableDessins::lire(std::string_view contenu)
{
    // Sized so that picture p indexes slot p directly (1 to 1164); slot 0 stays empty, and each
    // call starts from an empty table.
    emojis_.assign(static_cast<size_t>(imagemaximale) + 1, std::string());
    nombre_ = 0;
    size_t debut = 0;
    while (debut < contenu.size()) {
        size_t fin = contenu.find('\n', debut);
        if (fin == std::string_view::npos)
            fin = contenu.size();
        std::string_view ligne = contenu.substr(debut, fin - debut);
        debut = fin + 1;
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.remove_suffix(1);
        if (ligne.empty() || ligne[0] == '#')
            continue;
        const size_t tab = ligne.find('\t');
        // The number field has 1 to 4 characters, which is enough for 1164.
        if (tab == std::string_view::npos || tab == 0 || tab > 4)
            continue;
        int p = 0;
        bool chiffres = true;
        for (char c : ligne.substr(0, tab)) {
            if (c < '0' || c > '9')
                chiffres = false;
            else
                p = p * 10 + (c - '0');
        }
        if (!chiffres || p < 1 || p > imagemaximale)
            continue;
        std::string_view emoji = ligne.substr(tab + 1);
        emoji = emoji.substr(0, emoji.find('\t'));
        if (!emojivalide(emoji))
            continue;
        std::string& place = emojis_[static_cast<size_t>(p)];
        // When a number appears twice, the later line wins but the picture is counted once.
        if (place.empty())
            ++nombre_;
        place = std::string(emoji);
    }
}

bool TableDessins::charger(const std::filesystem::path& dossier)
{
    std::string contenu;
    if (!lirefichierdisque(dossier / "dessins.tab", contenu, taillemaxdessins)) {
        lire({});
        return false;
    }
    lire(contenu);
    return true;
}

const std::string& TableDessins::emoji(int p) const
{
    static const std::string aucun;
    if (p < 1 || static_cast<size_t>(p) >= emojis_.size())
        return aucun;
    return emojis_[static_cast<size_t>(p)];
}

const TableDessins& tabledessins()
{
    // The flag is set before loading, so a missing file is not tried again at each call.
    if (!tablechargee) {
        tablechargee = true;
        std::error_code ec;
        tableprogramme().charger(std::filesystem::current_path(ec));
    }
    return tableprogramme();
}

void definirtabledessins(TableDessins table)
{
    tablechargee = true;
    tableprogramme() = std::move(table);
}

std::vector<DessinPlace> placerdessins(std::string_view ligne, std::string_view marquesbrutes,
                                       const FonctionLargeur& largeur, double ecart, int maximum)
{
    std::vector<DessinPlace> r;
    Texte marques(marquesbrutes);
    while (!marques.empty() && marques.back() == ' ')
        marques.pop_back();
    marques += "  ";
    double dernier = -2000.0 - ecart;
    bool premier = true;
    int s = 1;
    while (s <= static_cast<int>(marques.size())) {
        const int c = caractere(marques, s);
        if (c < 120 || c > 139) {
            // A spelling or rule mark covers its word; other bytes one column.
            const Marque m = liremarque(marques, s);
            s += (m.sorte == Marque::orthographe || m.sorte == Marque::regle) ? std::max(1, m.longueur) : 1;
            continue;
        }
        const Marque m = liremarque(marques, s);
        const double x = largeur(ligne.substr(0, std::min<size_t>(ligne.size(), static_cast<size_t>(s - 1))));
        // With ecart 200 and pictures at x = 0, 150 and 300, the one at 0 is kept, 150 is dropped,
        // and 300 is kept. A picture that is dropped does not move dernier.
        if (premier || x - dernier >= ecart) {
            if (m.valeur >= 1 && m.valeur <= imagemaximale && (maximum <= 0 || static_cast<int>(r.size()) < maximum)) {
                r.push_back({s, m.valeur, x});
                dernier = x;
                premier = false;
            }
        }
        s += 2;
    }
    return r;
}

} // namespace tavlin
