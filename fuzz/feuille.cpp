// Fuzzing the writing sheet's text model: any sequence of keys (letters,
// spaces, punctuation, Enter, Backspace, Delete, arrows, page keys) at any
// caret on any line, on a text first wrapped from the input, with the real
// checking pass behind the check trigger. After every key each marks string
// is exactly as long as its line, and the text holds the sheet's rules.
#include "dictionnaires_fuzz.h"
#include "sheet/texte_feuille.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

using namespace tavlin;
using tavlin::fuzz::nouveaucorrecteur;

namespace {


void verifierregles(const TexteFeuille& t)
{
    bool fin = false;
    for (int n = 1; n <= nombrelignes; ++n) {
        const Texte& l = t.lignes[static_cast<size_t>(n)];
        if (t.marqueslignes[static_cast<size_t>(n)].size() != l.size())
            std::abort();
        if (l.empty()) {
            fin = true;
            continue;
        }
        if (fin)
            std::abort(); // text after the end
        const size_t p = l.find(static_cast<char>(marqueparagraphe));
        if (p != Texte::npos && p + 1 != l.size())
            std::abort(); // something after the paragraph mark
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    TexteFeuille t;
    // Letters of varied widths: 80 to 200 twips.
    t.largeur = [](std::string_view s) {
        double w = 0;
        for (unsigned char c : s)
            w += 80 + (c * 7) % 121;
        return w;
    };
    t.largeurligne = 2000 + data[0] * 20;
    static Correcteur correcteur = nouveaucorrecteur();
    t.correction = correctionfeuille(correcteur);
    // The first half wraps a text, the second is keys.
    const size_t moitie = size / 2;
    Texte texte(reinterpret_cast<const char*>(data + 1), moitie - 1);
    int16_t d = 1;
    t.partition(d, texte, Texte(texte.size(), ' '), false);
    verifierregles(t);
    int16_t caret = 0;
    for (size_t i = moitie; i + 1 < size; i += 2) {
        const unsigned char op = data[i];
        const unsigned char x = data[i + 1];
        t.chercherderniereligne();
        if (op % 16 == 0) {
            t.lignecourante = static_cast<int16_t>(1 + x % std::max<int>(1, t.derniereligne + 1));
            t.premiereligne = std::max<int16_t>(1, static_cast<int16_t>(t.lignecourante - 3));
            caret = static_cast<int16_t>(x % (t.ligne(t.lignecourante).size() + 1));
            continue;
        }
        Effet e;
        switch (op % 16) {
        case 1: e = t.entree(caret); break;
        case 2: e = t.retourarriere(caret); break;
        case 3: e = t.supprimer(caret); break;
        case 4: e = t.bas(caret); break;
        case 5: e = t.haut(caret); break;
        case 6: e = t.gauche(caret); break;
        case 7: e = t.droite(caret); break;
        case 8: e = t.pagesuivante(caret); break;
        case 9: e = t.pageprecedente(caret); break;
        case 10: e = t.verifierenattente(); break;
        case 11: t.largeurligne = 1500 + x * 30; t.rewrappertout(); break;
        default: e = t.touche(x, caret); break;
        }
        caret = std::max<int16_t>(0, e.colonnecurseur);
        verifierregles(t);
        if (t.lignecourante < 1 || t.lignecourante > nombrelignes)
            std::abort();
    }
    return 0;
}
