// Any word looked up in the shipped lexicon: the short-word records, the
// lexicon through its index, the proper names and the decoding of the cell.
#include <cstddef>
#include <cstdint>
#include <string>

#include "checker/lexique.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tavlin;
    static Lexique* lx = [] {
        auto* l = new Lexique;
        l->charger(TAVLIN_DONNEES_SOURCE);
        l->chargernomspropres("Paul Pierre ", "Marie ");
        return l;
    }();
    std::string mot(reinterpret_cast<const char*>(data), size);
    LecturesMot m;
    lx->chercherlectureslexique(mot, m);
    lx->chercherlecturescourtes(mot, static_cast<int>(mot.size() % 4), m);
    lx->cherchernompropre(mot);
    lx->encoderradical(mot);
    int j = lx->celluleindex(mot);
    if (size % 7 == 0)
        lx->decodercellule(j);
    return 0;
}
