/*
 * Keeps the per-word tables of the sentence under analysis. Words sit at indexes 1 to nombremots,
 * slot 0 holds a blank, and up to six padding slots follow the last word. viderphrase clears every
 * slot, remplirfin blanks the padding after the words, and inserermot shifts words and padding up
 * one slot to open a gap. remettrephrase resets the per-sentence agreement state, and
 * accentwindows1252 classifies a Windows-1252 byte by letter and case.
 */
#include "checker/analyse.h"

#include <algorithm>

namespace tavlin {

Analyse::Analyse(const Dictionnaires* dictionnaires) : dico(dictionnaires)
{
    viderphrase();
}

Texte* Analyse::marques(int k) const
{
    // Returns null when no marks are attached or k is out of range; index 0 is never returned, so
    // mark lines count from 1.
    if (!marqueslignes || k < 1 || k >= static_cast<int>(marqueslignes->size()))
        return nullptr;
    return &(*marqueslignes)[static_cast<size_t>(k)];
}

void Analyse::viderphrase()
{
    for (int i = 0; i < taillemots; ++i) {
        motslignes_[i].clear();
        motsmin_[i].clear();
        classes_[i] = codes_[i] = colonnes_[i] = lignesmots_[i] = 0;
        modeles_[i] = images_[i] = imagesverbes_[i] = 0;
        lecturesmots_[i].clear();
        lecturesessais_[i].clear();
    }
    // Slot 0 reads as a blank word, so looking one word before the first finds a blank.
    motslignes_[0] = motsmin_[0] = " ";
    lecturesessais_[0] = Texte(1, '\0');
}

void Analyse::remplirfin()
{
    // Blanks the six slots after the last word, stopping at the table's end and never touching
    // slot 0.
    for (int i = nombremots + 1; i <= nombremots + 6 && i < taillemots; ++i) {
        if (i < 1)
            continue;
        classes_[i] = codes_[i] = modeles_[i] = lignesmots_[i] = colonnes_[i] = 0;
        images_[i] = imagesverbes_[i] = 0;
        motslignes_[i] = motsmin_[i] = " ";
        lecturesmots_[i] = Texte(1, '\0');
        lecturesessais_[i] = Texte(1, '\0');
    }
}

bool Analyse::inserermot(int i)
{
    // Refuses when i is past one beyond the last word, or when the words and six padding slots
    // would not fit after the shift.
    if (i < 1 || i > nombremots + 1 || nombremots + 1 + 6 >= taillemots)
        return false;
    // Copying from the top down moves each slot before it is overwritten. With 3 words, slots 9
    // down to i move to 10 down to i+1.
    for (int k = std::min(nombremots + 6, taillemots - 2); k >= i; --k) {
        motslignes_[k + 1] = motslignes_[k];
        motsmin_[k + 1] = motsmin_[k];
        classes_[k + 1] = classes_[k];
        codes_[k + 1] = codes_[k];
        lecturesmots_[k + 1] = lecturesmots_[k];
        lecturesessais_[k + 1] = lecturesessais_[k];
        colonnes_[k + 1] = colonnes_[k];
        lignesmots_[k + 1] = lignesmots_[k];
        modeles_[k + 1] = modeles_[k];
        images_[k + 1] = images_[k];
        imagesverbes_[k + 1] = imagesverbes_[k];
    }
    motslignes_[i].clear();
    motsmin_[i].clear();
    classes_[i] = codes_[i] = colonnes_[i] = lignesmots_[i] = 0;
    modeles_[i] = images_[i] = imagesverbes_[i] = 0;
    lecturesmots_[i].clear();
    lecturesessais_[i].clear();
    ++nombremots;
    return true;
}

void Analyse::changermot(int i, Texte texte)
{
    const size_t k = static_cast<size_t>(verifier(i));
    // The lowercase copy must be taken before the text is moved into place.
    motsmin_[k] = minuscules(texte);
    motslignes_[k] = std::move(texte);
}

bool Analyse::offre(int i, int x)
{
    const Texte& l = lecturesmot(i);
    // The cast to char lets readings above 127 match the bytes stored in the reading string.
    return l.find(static_cast<char>(static_cast<unsigned char>(x))) != Texte::npos;
}

void Analyse::remettrephrase()
{
    personneverbe = accordsujet = formeverbale = 0;
    sujettrouve = indexsujet = sujetjoint1 = sujetjoint2 = 0;
    antecedentqui = verbequi = antecedentque = indexantecedentque = verbesuivant = 0;
    apressi = typedoublesujet = classeresolue = coderesolu = 0;
    etatverbe = {};
    etatgroupenominal = {};
}

Accent accentwindows1252(unsigned char c)
{
    Accent a;
    // Bytes up to 122, byte 127 and non-letters all get a default Accent.
    if (c <= 122 || c == 127 || !estlettre(c))
        return a;
    unsigned char m = minuscule(c);
    // Case comes from whether lowering the letter changed the byte.
    a.sorte = (m != c) ? Accent::majuscule : Accent::minuscule;
    a.lettre = m;
    a.simple = sansaccent(m);
    return a;
}

} // namespace tavlin
