// The pictures under words: for each noun of the lexicon, a colour emoji
// whose French name or keywords (the CLDR annotations, annotations/fr.xml)
// name that noun, corrected by the hand list dessins.txt of the sources.
// The chosen emoji are numbered from 1 (in the order of their code points)
// and the number goes into the lexicon entries of the noun; the table of
// numbers and emoji is written to dessins.tab for the program.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "construction.h"
#include "modeles.h"

namespace tavlin::construction {

// The largest picture number the sheet draws (its three banks hold 1164
// word pictures).
constexpr int imagemaximale = 1164;

// One emoji of the annotations: its characters (UTF-8), its spoken name and
// its keywords (Windows-1252; names that cannot be written so are left out).
struct Emoji {
    std::string caracteres;
    std::string nom;
    std::vector<std::string> motscles;
};
// The emoji of an annotations file, in file order; empty when it cannot be
// read. Emoji made of several joined characters are left out.
std::vector<Emoji> lireannotations(const std::filesystem::path& chemin);

// The choice: per noun form, its emoji; the numbered emoji.
struct ChoixImages {
    std::map<std::string, std::string> parnom;  // noun (Windows-1252) -> emoji
    std::vector<std::string> emojis;            // picture p is emojis[p - 1]
    std::map<std::string, int> numeros;         // emoji -> picture number
    std::map<std::string, std::string> noms;    // emoji -> the nouns it illustrates, for the table
    std::set<std::string> main;                 // the nouns chosen by the hand list
};

// The emoji that best names `nom` among `emojis`, empty when none: the
// spoken name equal to the noun first, then a name that starts with it
// ("pomme rouge"), then a keyword only a few emoji share; a noun that is
// also an adjective ("grand") takes only an equal name. Ties go to the
// shorter name, then to the smaller code points.
std::string meilleuremoji(const std::string& nom, const std::vector<Emoji>& emojis,
                          const std::map<std::string, int>& partagemotcle, bool aussiadjectif);

// Chooses the emoji of every noun form of `tenues` (readings of class 4 or
// 7), then applies the hand list (`mot<TAB>emoji`, or `mot<TAB>-` for no
// picture), and numbers the emoji used.
ChoixImages choisirimages(const std::vector<Emoji>& emojis, const std::filesystem::path& listemain,
                          const std::map<std::string, std::set<Paire>>& tenues, Rapport& rapport);

// Gives each noun entry of mots.dic the picture of the noun it stands for,
// when its forms all belong to one illustrated noun (singular, plural,
// feminine): the entry is then written with class 14, its real class and its
// picture.
void illustrerentrees(std::vector<Entree>& entrees, const ChoixImages& choix,
                      const std::map<std::string, std::set<Paire>>& tenues, Rapport& rapport);

// dessins.tab: a comment line, then one line a picture,
// "number<TAB>emoji<TAB>nouns", UTF-8, LF ends.
std::string textetableimages(const ChoixImages& choix);

} // namespace tavlin::construction
