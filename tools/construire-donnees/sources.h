// Reading the builder's inputs: the exported lexicon (one inflected form a
// line, "form<TAB>lemma<TAB>tags", UTF-8) and the hand-written sources of
// data/sources/: the function-word table, the excluded words, the rule
// texts, the rule ages and the common first names. Every word is turned to
// Windows-1252 as it is read.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "construction.h"

namespace tavlin::construction {

// The function-word table (mots-outils.txt): the one place a word gets a
// special code; its lines replace whatever the lexicon says of the word.
struct TableOutils {
    std::map<std::string, std::vector<Paire>> lectures;  // per word, its readings in file order
    std::vector<std::string> ordre;                      // the words in file order (most frequent first)
};
TableOutils liretableoutils(const std::filesystem::path& chemin, Rapport& rapport);

// The words of a list of one word a line (exclus.txt: lexicon lines with
// these forms are left out; mots-courants.txt: forms whose readings get the
// first models).
std::set<std::string> lireexclus(const std::filesystem::path& chemin);

// One held line of the lexicon.
struct LigneLexique {
    std::string forme, lemme, etiquettes;  // forme, lemme in Windows-1252
};

// First names, each once, in the order met.
struct Prenoms {
    std::vector<std::string> masculins, feminins;
};

// What the builder takes from the exported lexicon: the lines of the held
// sub-dictionaries, and apart from them the first names with a gender.
struct LexiqueExporte {
    std::vector<LigneLexique> lignes;
    Prenoms prenoms;
};
// False when the file cannot be read or is empty.
bool lirelexique(const std::filesystem::path& chemin, LexiqueExporte& lexique, Rapport& rapport);

// One rule of messages.txt: its number, its title for règles.txt and the
// lines of its statement.
struct Regle {
    int numero = 0;
    std::string titre;                // Windows-1252
    std::vector<std::string> lignes;  // up to 4, each <= 35 characters
};
// A fault in the file is reported and clears `correct`.
std::vector<Regle> liremessages(const std::filesystem::path& chemin, Rapport& rapport, bool& correct);

// The ages of the rules (niveaux.txt): its first line that is not a comment,
// one letter per rule. The program's default ages, with `correct` cleared,
// when it does not have one letter per rule.
std::string lireniveaux(const std::filesystem::path& chemin, Rapport& rapport, bool& correct);

// The first names of the lexicon that the list of common first names
// (prenoms-courants.txt) holds: the lexicon gives the gender, the list keeps
// propre.ecr to names pupils meet.
Prenoms prenomscourants(const std::filesystem::path& chemin, const Prenoms& dulexique);

} // namespace tavlin::construction
