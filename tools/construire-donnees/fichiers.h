// The bytes of the data files, and their writing. mots.dic comes from the
// layout of the entries; the others are made here from the tables and the
// sources.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "construction.h"
#include "formes.h"
#include "sources.h"

namespace tavlin::construction {

// donnee.dic: the pair table on three lines, the alphabet, the accent table,
// a title, four empty lines, then one line per stem byte 15 to 255 (its
// letter or letter pair), the program's endings, one line per model byte 1
// to 255 (its pairs), an empty line, the index and an empty line; CR LF
// ends every line.
std::string textedonnee(const std::vector<std::string>& paires, const std::vector<std::string>& modeles,
                        const std::string& index);

// The rule texts: messages.ecr holds each rule's statement in a slot of
// fixed size (four lines of 35 characters), règles.txt the title of each
// rule that has one, after its number on three characters.
struct TextesRegles {
    std::string messages;
    std::string titres;
};
// A rule number out of bounds is reported and clears `correct`.
TextesRegles textesregles(const std::vector<Regle>& regles, Rapport& rapport, bool& correct);

// dic.dic: its three records one after the other.
std::string textedic(const MotsCourts& courts);

// propre.ecr: a line of masculine names, then a line of feminine names.
std::string texteprenoms(const Prenoms& prenoms);

// The contents of every data file the builder writes.
struct FichiersDonnees {
    std::string mots, donnee, dic, niveaux, messages, regles, propre;
};
// Writes them into `sortie` (made when missing); false when one cannot be
// written.
bool ecrirefichiers(const std::filesystem::path& sortie, const FichiersDonnees& f);

} // namespace tavlin::construction
