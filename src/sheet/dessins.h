// The pictures under words, without display: the table of pictures (which
// emoji each picture number draws, the file dessins.tab of the program
// folder) and where the pictures of one line go.
//
// A picture mark of the checker names picture p (1 and up); the sheet draws
// pictures 1 to 1164 (three banks: q = p - 1 from 0 to 469, 470 to 939, 940
// to 1163). The table's emoji are drawn with the colour emoji font.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/texte_feuille.h"

namespace tavlin {

// The largest picture number a word may carry.
inline constexpr int imagemaximale = 1164;
// The largest dessins.tab that is read (the shipped one is about 30 KB).
inline constexpr std::size_t taillemaxdessins = 1u << 20;

class TableDessins {
public:
    // Reads the table from the text of dessins.tab: lines "number<TAB>emoji"
    // (more fields after a tab are ignored, lines starting with # are
    // comments). A line with a number outside 1..1164, an emoji that is not
    // 1 to 8 well-formed UTF-8 characters, or any other fault is skipped;
    // any text is taken without harm.
    void lire(std::string_view contenu);
    // Reads dessins.tab of the folder; false (and an empty table) when it is
    // missing or unreadable: no picture is drawn then.
    bool charger(const std::filesystem::path& dossier);
    // The emoji of picture p in UTF-8, empty when the table has none.
    const std::string& emoji(int p) const;
    // How many pictures the table holds.
    int nombre() const { return nombre_; }

private:
    std::vector<std::string> emojis_; // index p
    int nombre_ = 0;
};

// The table of the program folder, read at its first use (the program folder
// is the current folder once start-up has chosen it).
const TableDessins& tabledessins();
// Replaces the table of the program (tests, benchmarks).
void definirtabledessins(TableDessins table);

// One picture placed under a line: the column of its word (1-based), its
// picture number p, and x: the width of the text before the word, in twips
// from the start of the line.
struct DessinPlace {
    int colonne = 0;
    int image = 0;
    double x = 0;
};

// The pictures of one line, as its marks name them: a picture closer than
// `ecart` twips to the previous one placed is left out, and so is any
// picture after the first `maximum` (0: no limit). Pictures outside 1..1164
// are left out.
std::vector<DessinPlace> placerdessins(std::string_view ligne, std::string_view marques,
                                       const FonctionLargeur& largeur, double ecart, int maximum);

} // namespace tavlin
