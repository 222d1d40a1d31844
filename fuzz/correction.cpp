// Fuzzing the checker: random Windows-1252 lines (and random old marks
// under them) checked whole and sentence by sentence, with the real
// dictionaries when the data files are there.
// No crash, no out-of-bounds access, no endless loop.
#include "checker/correcteur.h"
#include "dictionnaires_fuzz.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using namespace tavlin;
using tavlin::fuzz::nouveaucorrecteur;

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
    Correcteur correcteur = nouveaucorrecteur();
    const int longueurligne = (choix & 2) ? 155 : 120;
    const int derniere = static_cast<int>(lignes.size()) - 1;
    if (choix & 4)
        correcteur.verifier(lignes, marques, 1, derniere, longueurligne);
    // The sentence around a caret, as the editor asks after each key.
    Endroit endroit;
    endroit.ligne = 1 + (choix >> 4) % derniere;
    endroit.colonne = colonne % 130;
    endroit.lignefin = derniere;
    endroit.colonnefin = (choix & 8) ? 1000 : colonne;
    endroit.majuscule = choix % 3 != 0;
    correcteur.corriger(lignes, marques, endroit, longueurligne);
    return 0;
}
