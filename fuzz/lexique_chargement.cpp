// Damaged data files: donnee.dic, mots.dic and dic.dic from arbitrary bytes,
// then lookups of a few words. Input: two 16-bit lengths (little endian) for
// donnee.dic and mots.dic, their bytes, then dic.dic.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "checker/lexique.h"
#include "trois_fichiers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tavlin;
    const auto fichiers = fuzz::troisfichiers(data, size);
    if (!fichiers)
        return 0;
    const std::string_view donnee = fichiers->donnee, mots = fichiers->mots, dic = fichiers->dic;
    Lexique lx;
    lx.liredonnees(donnee);
    lx.lirelexique(std::string(mots));
    lx.liremotscourts(dic);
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
