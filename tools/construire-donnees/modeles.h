// The inflection models and the entries of mots.dic. A held form is cut into
// a stem and an ending (by the program's list of endings); each stem and
// class gathers the pairs (ending code, reading code) of its forms. A model
// is such a set of pairs, written once in donnee.dic and named by one byte
// in each entry; a stem whose set is not a model is written as one entry per
// model of its cover. Stems are written with one byte per letter pair of the
// pair table, or per letter of the alphabet.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "construction.h"
#include "formes.h"

namespace tavlin::construction {

// The model byte that stays empty: the participle rules treat the byte 133
// apart, and the filler entries of mots.dic name it so that they never give
// a reading.
constexpr int modelevide = 133;

using CleRadical = std::pair<std::string, int>;  // stem, class of its entries

// Per stem and class, the pairs (ending code, reading code) of its forms,
// and the stems that frequent words use.
struct Radicaux {
    std::map<CleRadical, std::set<Paire>> paires;
    std::set<CleRadical> importants;
    std::set<CleRadical> courants;  // the stems of the common words and function words
    std::set<CleRadical> outils;    // the stems of the function words
    std::set<CleRadical> rares;     // the stems whose forms are all rare (Formes::rares)
    std::set<CleRadical> noms;      // the stems of proper names
};
Radicaux radicauxdesformes(const std::map<std::string, std::set<Paire>>& tenues, const Formes& formes);

// The models, each under its byte (15 to 255, 133 left empty).
struct Modeles {
    std::vector<std::set<Paire>> ensembles;  // in the order chosen
    size_t entiers = 0;                      // the first ones are whole sets, the others pieces
    std::vector<std::string> textes;         // per byte 0 to 255: its pairs as donnee.dic writes them
    std::map<std::set<Paire>, int> numeros;  // the byte of each model
};
// As many models as there are bytes, chosen so that most stems need one
// entry and every frequent word keeps its readings.
Modeles choisirmodeles(const Radicaux& radicaux, Rapport& rapport);

// How stems are written: letter p of the alphabet as byte 15 + p, pair k of
// the pair table as byte 55 + k.
struct CodageRadicaux {
    std::vector<std::string> paires;  // the pair table, sorted
    std::map<std::string, int> codepaire;
    std::map<char, int> codelettre;
};
// The pair table from the stems' letter pairs, with the codes of pairs and
// letters.
CodageRadicaux choisircodage(const std::map<CleRadical, std::set<Paire>>& radicaux, Rapport& rapport);

// One entry of mots.dic: an encoded stem, its class and its model.
struct Entree {
    std::string radical;     // stem letters, "-"-completed
    std::string plie;        // folded stem (sort key, index)
    std::string cle;         // encoded stem
    int classe = 0;
    std::set<Paire> paires;  // ending code, feature code
    int modele = 0;
    int image = 0;           // picture number (written with class 14), 0 for none
    bool rare = false;       // all its forms are rare: the first left out of a full window
    bool courant = false;    // a stem of the common words: the last left out of a full window
};

// The entries of every stem the models cover and the codes can write, in
// the order of the index (folded stem first), the stems left out and the
// readings left out of the stems kept.
struct EntreesLexique {
    std::vector<Entree> entrees;
    std::set<CleRadical> perdus;
    std::set<std::pair<CleRadical, Paire>> lecturesperdues;  // per stem, the pairs no model covers
};
EntreesLexique construireentrees(const Radicaux& radicaux, const Modeles& modeles, const CodageRadicaux& codage,
                                 Rapport& rapport);

// Keeps to each held form only the readings of its stems that mots.dic
// holds, and drops the forms left with none, so that `tenues` says what the
// written files give.
void retirerlecturesperdues(std::map<std::string, std::set<Paire>>& tenues, const std::set<CleRadical>& perdus,
                            const std::set<std::pair<CleRadical, Paire>>& lecturesperdues, Rapport& rapport);

} // namespace tavlin::construction
