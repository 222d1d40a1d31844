// What every part of the data builder shares: its report, whole-file
// reading and writing, the lines and fields of the text sources, the change
// from UTF-8 to the program's Windows-1252, and the letters a held word may
// contain.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "lecturesetiquettes.h"

namespace tavlin::construction {

// The builder's report: counts, losses and faults, gathered as the files are
// built, then printed and written to the --rapport file.
struct Rapport {
    std::ostringstream texte;
    template <class T>
    Rapport& operator<<(const T& v)
    {
        texte << v;
        return *this;
    }
};

// The whole file; empty when it cannot be read.
std::string lire(const std::filesystem::path& chemin);
// Writes the file whole; false on failure.
bool ecrire(const std::filesystem::path& chemin, const std::string& contenu);

// The lines of a text (LF or CR LF ends; a last line without end kept).
std::vector<std::string> lignesde(const std::string& texte);
// The fields of a line cut at every `sep`.
std::vector<std::string> champs(const std::string& ligne, char sep = '\t');

// Windows-1252 to UTF-8, for the report.
std::string utf8(const std::string& w1252);
// UTF-8 to Windows-1252; false when a character cannot be held.
bool en1252(const std::string& s, std::string& sortie);

// The letters a held word may contain. Alphabet (40 letters, one byte each in
// a stem): a-z, "-", "'", and à â ç è é ê ë î ï ô û œ. The letter ù (only in
// "où", a short word) is only written inside letter pairs of the pair table.
// Other letters (ä ö ü ÿ æ ñ) are not read as letters by the checking pass
// (the accent table does not hold them), so words with them are left out.
extern const std::string alphabetlettres;
extern const std::string lettrespaires;
bool lettreadmise(unsigned char c);

} // namespace tavlin::construction
