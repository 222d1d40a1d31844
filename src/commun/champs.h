// Reading the values of the program's small text files (settings, password
// file): values are taken in order; a value ends at a comma, a CR or an LF
// (CR LF counts as one end); spaces before a value are skipped; a value that
// starts with a double quote runs to the next double quote. Reading past the
// end of the file fails.
#pragma once

#include <cstdint>
#include <string_view>

#include "commun/texte.h"

namespace tavlin {

class LecteurChamps {
public:
    explicit LecteurChamps(std::string_view contenu) : contenu_(contenu) {}

    // A text value. False at the end of the file.
    bool lireTexte(Texte& valeur);
    // An integer value (spaces around it skipped). False at the end of the
    // file, for a value that is not a whole number, or one outside int16.
    bool lireEntier(std::int16_t& valeur);

    bool fini() const { return pos_ >= contenu_.size(); }

private:
    void sauterespaces();
    // Consumes the end of the current value (up to and including its
    // delimiter).
    void finirvaleur();

    std::string_view contenu_;
    std::size_t pos_ = 0;
};

} // namespace tavlin
