// Damaged data files: donnee.dic, mots.dic and dic.dic from arbitrary bytes,
// then lookups of a few words. Input: two 16-bit lengths (little endian) for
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
    Lexique lx;
    lx.liredonnees(donnee);
    lx.lirelexique(std::string(mots));
    lx.liremotscourts(in);
    lx.lireagesregles(donnee.substr(0, 105));
    static const char* const essais[] = {"aient", "es", "ces", "mange", "borde", "rouge", "chat", "vole", "le",
                                         "a\xC8", "les", "t-il", "\xEAtre", "x", "zz", "\x9Cuf", "-", "--"};
    for (const char* mot : essais) {
        LecturesMot m;
        lx.chercherlectureslexique(mot, m);
        for (int n = 0; n <= 4; ++n)
            lx.chercherlecturescourtes(mot, n, m);
        int j = lx.celluleindex(mot);
        lx.decodercellule(j);
        lx.fenetrelarge(j);
        lx.cherchernompropre(mot);
    }
    for (int c = 123; c < 256; ++c)
        lx.chercheraccent(static_cast<unsigned char>(c));
    for (int k = -1; k <= 282; ++k)
        lx.textecodes(k);
    return 0;
}
