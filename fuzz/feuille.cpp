// Fuzzing the writing sheet's text model: any sequence of keys (letters,
// spaces, punctuation, Enter, Backspace, Delete, arrows, page keys) at any
// caret on any line, on a text first wrapped from the input, with the real
// checking pass behind the check trigger. After every key each marks string
// is exactly as long as its line, and the text holds the sheet's rules; the
// caret is often put at a line's end, after its break space. No two words are
// ever joined by a key that added no letter between them: typing a character
// gives the words of the text with that character inserted at the caret (a
// character after a line's break space starting a word of its own), Enter
// splits at most one word, and moves, checks and re-wraps leave the words as
// they were.
#include "dictionnaires_fuzz.h"
#include "sheet/texte_feuille.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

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
        if (p == Texte::npos && n < nombrelignes && !t.lignes[static_cast<size_t>(n + 1)].empty() && l.back() != ' ')
            std::abort(); // a line that its paragraph continues lost its break space: two words glued
    }
}

constexpr char paragraphe = static_cast<char>(marqueparagraphe);

// The words of a text, cut at blanks and paragraph marks.
std::vector<Texte> mots(std::string_view texte)
{
    std::vector<Texte> v;
    Texte mot;
    for (char c : texte) {
        if (c == ' ' || c == paragraphe) {
            if (!mot.empty())
                v.push_back(mot);
            mot.clear();
        } else {
            mot += c;
        }
    }
    if (!mot.empty())
        v.push_back(mot);
    return v;
}

// The text's lines one after the other, as the pupil reads them. With
// `ligne` set, `insere` goes into that line at `colonne` first; `coupure`
// adds the break after it when it went after the line's break space.
Texte textelu(const TexteFeuille& t, int ligne = 0, size_t colonne = 0, std::string_view insere = {})
{
    Texte texte;
    for (int n = 1; n <= nombrelignes; ++n) {
        const Texte& l = t.lignes[static_cast<size_t>(n)];
        if (n != ligne) {
            if (l.empty())
                break;
            texte += l;
            continue;
        }
        texte += l.substr(0, colonne);
        texte += insere;
        // After the end of a line (its break space), the inserted character
        // stands apart from the next line's first word.
        if (colonne >= l.size())
            texte += ' ';
        texte += l.substr(std::min(colonne, l.size()));
    }
    return texte;
}

// Where a character typed at `caret` goes in line n: never after the
// paragraph mark.
size_t colonneinsertion(const TexteFeuille& t, int n, int16_t caret)
{
    const Texte& l = t.ligne(n);
    size_t v = static_cast<size_t>(std::clamp<int>(caret, 0, static_cast<int>(l.size())));
    const size_t p = l.find(paragraphe);
    if (p != Texte::npos && v > p)
        v = p;
    return v;
}

bool ajouteunelettre(int code)
{
    return (code >= 32 && code <= 126) || (code >= 128 && code <= 159) || (code >= 161 && code <= 255);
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
            // Any line of the text, or the empty line after it when the text
            // ends a paragraph (as on the sheet, where a click on an empty box
            // brings the caret back to the text).
            const Texte& derniere = t.ligne(t.derniereligne);
            const bool apres = !derniere.empty() && derniere.back() == paragraphe;
            t.lignecourante = static_cast<int16_t>(1 + x % std::max<int>(1, t.derniereligne + (apres ? 1 : 0)));
            t.premiereligne = std::max<int16_t>(1, static_cast<int16_t>(t.lignecourante - 3));
            // Half the time at the very end of the line, after its break space.
            const size_t longueur = t.ligne(t.lignecourante).size();
            caret = static_cast<int16_t>(x % 2 == 0 ? longueur : x % (longueur + 1));
            continue;
        }
        // What the words must be after the key; none for Backspace and
        // Delete, which may join two words by removing the blank between them.
        const int16_t code = op % 16;
        std::vector<Texte> attendus;
        bool comparer = true;
        const bool touche = code >= 12; // a Key Press code x
        if (code == 1 || (touche && x == 13))
            attendus = mots(textelu(t, t.lignecourante, colonneinsertion(t, t.lignecourante, caret),
                                    std::string_view(&paragraphe, 1)));
        else if (touche && ajouteunelettre(x))
            attendus = mots(textelu(t, t.lignecourante, colonneinsertion(t, t.lignecourante, caret),
                                    std::string_view(reinterpret_cast<const char*>(&x), 1)));
        else if (code == 2 || code == 3 || (touche && x == 8))
            comparer = false;
        else
            attendus = mots(textelu(t));
        const std::vector<Texte> avant = mots(textelu(t));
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
        // A full text refuses the key and changes nothing.
        if (e.modemessages == 1 && e.numeroregle == 74)
            attendus = avant;
        if (comparer && mots(textelu(t)) != attendus)
            std::abort(); // two words joined (or a word lost) by a key that added no letter between them
        if (t.lignecourante < 1 || t.lignecourante > nombrelignes)
            std::abort();
    }
    return 0;
}
