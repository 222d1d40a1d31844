// The dictionaries of the fuzz targets: the shipped data files when they are
// there (with two first names as the pupil's proper names), otherwise none,
// and then every word is unknown but the checker still runs.
#pragma once

#include "checker/dictionnaireslexique.h"
#include "checker/lexique.h"

#include <filesystem>

namespace tavlin::fuzz {

class SansDictionnaire : public Dictionnaires {
public:
    Recherche chercherlecturescourtes(std::string_view, int) const override { return {}; }
    Recherche chercherlectureslexique(std::string_view) const override { return {}; }
    int cherchernompropre(std::string_view) const override { return 0; }
    Accent accent(unsigned char c) const override { return accentwindows1252(c); }
};

inline const Dictionnaires& dictionnaires()
{
    static Lexique lexique;
    static SansDictionnaire vide;
    static const Dictionnaires* d = []() -> const Dictionnaires* {
        if (lexique.charger(std::filesystem::path(TAVLIN_DONNEES_SOURCE))) {
            lexique.chargernomspropres("pierre paul ", "marie ");
            static DictionnairesLexique reel(lexique);
            return &reel;
        }
        return &vide;
    }();
    return *d;
}

} // namespace tavlin::fuzz
