// The input of the fuzz targets that build the three dictionaries from any
// bytes: two 16-bit lengths (little endian) for donnee.dic and mots.dic,
// their bytes, then dic.dic with whatever is left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavlin::fuzz {

struct TroisFichiers {
    std::string_view donnee, mots, dic;
};

inline std::optional<TroisFichiers> troisfichiers(const uint8_t* data, size_t size)
{
    std::string_view in(reinterpret_cast<const char*>(data), size);
    if (in.size() < 4)
        return std::nullopt;
    const size_t a = static_cast<uint8_t>(in[0]) | (static_cast<size_t>(static_cast<uint8_t>(in[1])) << 8);
    const size_t b = static_cast<uint8_t>(in[2]) | (static_cast<size_t>(static_cast<uint8_t>(in[3])) << 8);
    in.remove_prefix(4);
    TroisFichiers f;
    f.donnee = in.substr(0, a);
    in.remove_prefix(f.donnee.size());
    f.mots = in.substr(0, b);
    in.remove_prefix(f.mots.size());
    f.dic = in;
    return f;
}

} // namespace tavlin::fuzz
