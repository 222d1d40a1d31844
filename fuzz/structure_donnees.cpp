// The structure check of the dictionaries at load: donnee.dic, mots.dic and
// dic.dic from any bytes. Whatever the check lets through is then looked up
// in, as the checker would. Input: two 16-bit lengths (little endian) for
// donnee.dic and mots.dic, their bytes, then dic.dic.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "checker/lexique.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tavlin;
    std::string_view in(reinterpret_cast<const char*>(data), size);
    if (in.size() < 4)
        return 0;
    size_t a = static_cast<uint8_t>(in[0]) | (static_cast<size_t>(static_cast<uint8_t>(in[1])) << 8);
    size_t b = static_cast<uint8_t>(in[2]) | (static_cast<size_t>(static_cast<uint8_t>(in[3])) << 8);
    in.remove_prefix(4);
    std::string_view donnee = in.substr(0, a);
    in.remove_prefix(donnee.size());
    std::string_view mots = in.substr(0, b);
    in.remove_prefix(mots.size());
    const bool courts = motscourtssains(in);
    if (!donneessaines(donnee))
        return 0;
    Lexique lx;
    lx.liredonnees(donnee);
    lx.lirelexique(std::string(mots));
    if (courts)
        lx.liremotscourts(in);
    if (!lx.lexiquecoherent())
        return 0;
    static const char* const essais[] = {"aient", "es", "ces", "mange", "chat", "le", "les", "t-il", "\xEAtre", "zz"};
    for (const char* mot : essais) {
        LecturesMot m;
        lx.chercherlectureslexique(mot, m);
        lx.chercherlecturescourtes(mot, 2, m);
        lx.decodercellule(lx.celluleindex(mot));
    }
    return 0;
}
