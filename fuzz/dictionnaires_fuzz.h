// The checker's dictionaries for the fuzz targets: the shipped data files
// when they are there (with two first names as the pupil's proper names),
// otherwise none, and then every word is unknown but the checker still runs.
#pragma once

#include "checker/correcteur.h"

#include <filesystem>

namespace tavlin::fuzz {

class SansDictionnaire : public Dictionnaires {
public:
    Recherche chercherlecturescourtes(std::string_view, int) const override { return {}; }
    Recherche chercherlectureslexique(std::string_view) const override { return {}; }
    int cherchernompropre(std::string_view) const override { return 0; }
    Accent accent(unsigned char c) const override { return accentwindows1252(c); }
};

// A new checker on those dictionaries.
inline Correcteur nouveaucorrecteur()
{
    static Lexique lexique;
    static SansDictionnaire vide;
    static const bool charge = [] {
        if (!lexique.charger(std::filesystem::path(TAVLIN_DONNEES_SOURCE)))
            return false;
        lexique.chargernomspropres("pierre paul ", "marie ");
        return true;
    }();
    return charge ? Correcteur(lexique) : Correcteur(vide);
}

} // namespace tavlin::fuzz
