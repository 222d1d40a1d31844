// Fuzzing the checking pass: random Windows-1252 lines (and random old
// marks under them) checked whole by verifier and sentence by sentence by
// correction, with the real dictionaries when the data files are there.
// No crash, no out-of-bounds access, no endless loop.
#include "checker/analyse.h"
#include "checker/dictionnaireslexique.h"
#include "checker/lexique.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using namespace tavlin;

namespace {

// Without data files the checker still runs, every word unknown.
class SansDictionnaire : public Dictionnaires {
public:
    Recherche chercherlecturescourtes(std::string_view, int) const override { return {}; }
    Recherche chercherlectureslexique(std::string_view) const override { return {}; }
    int cherchernompropre(std::string_view) const override { return 0; }
    Accent accent(unsigned char c) const override { return accentwindows1252(c); }
};

const Dictionnaires& dictionnaires()
{
    static Lexique lexique;
    static SansDictionnaire vide;
    static const Dictionnaires* d = [] () -> const Dictionnaires* {
#ifdef TAVLIN_DONNEES_SOURCE
        if (lexique.charger(TAVLIN_DONNEES_SOURCE)) {
            lexique.chargernomspropres("pierre paul ", "marie ");
            static DictionnairesLexique reel(lexique);
            return &reel;
        }
#endif
        return &vide;
    }();
    return *d;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille < 3)
        return 0;
    const uint8_t choix = donnees[0];
    const uint8_t colonne = donnees[1];
    std::string texte(reinterpret_cast<const char*>(donnees + 2), taille - 2);

    std::vector<Texte> lignes{""};
    std::vector<Texte> marques{""};
    size_t debut = 0;
    for (;;) {
        size_t fin = texte.find('\n', debut);
        Texte l = texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
        lignes.push_back(l);
        if (choix & 1)
            marques.push_back(l); // old marks that are anything at all
        else
            marques.emplace_back(l.size(), ' ');
        if (fin == std::string::npos || lignes.size() > 1700)
            break;
        debut = fin + 1;
    }
    Analyse a(&dictionnaires());
    a.attacher(lignes, marques);
    a.longueurligne = (choix & 2) ? 155 : 120;
    const int derniere = static_cast<int>(lignes.size()) - 1;
    if (choix & 4) {
        int premiere = 1;
        a.lignefin = derniere;
        verifier(a, premiere, derniere);
    }
    // The sentence around a caret, as the editor asks after each key.
    a.lignedebut = 1 + (choix >> 4) % derniere;
    a.colonnelecture = colonne % 130;
    a.lignefin = derniere;
    a.colonnefin = (choix & 8) ? 1000 : colonne;
    a.verificationcomplete = 0;
    a.majusculeattendue = choix % 3;
    correction(a);
    return 0;
}
