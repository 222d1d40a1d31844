// Fuzzing the checking pass: random Windows-1252 lines (and random old
// marks under them) checked whole by verifier and sentence by sentence by
// correction, with the real dictionaries when the data files are there.
// No crash, no out-of-bounds access, no endless loop.
#include "checker/analyse.h"
#include "dictionnaires_fuzz.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using namespace tavlin;
using tavlin::fuzz::dictionnaires;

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
