// The structure check of the dictionaries at load: donnee.dic, mots.dic and
// dic.dic from any bytes. Whatever the check lets through is then looked up
// in, as the checker would. Input: two 16-bit lengths (little endian) for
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
    const bool courts = motscourtssains(dic);
    if (!donneessaines(donnee))
        return 0;
    Lexique lx;
    lx.liredonnees(donnee);
    lx.lirelexique(std::string(mots));
    if (courts)
        lx.liremotscourts(dic);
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
