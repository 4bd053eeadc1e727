#pragma once
// UTF-8 byte sequences, as file names and command lines hold them.
#include <cstddef>
#include <string_view>

namespace support {

// The length (1 to 4) of the valid UTF-8 sequence at `i` and its code point;
// 0 when the bytes there are not UTF-8: a stray or overlong sequence, one cut
// short, a surrogate or a code point past U+10FFFF.
inline std::size_t utf8Sequence(std::string_view bytes, std::size_t i, unsigned& codePoint)
{
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    unsigned minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, codePoint = lead & 0x1Fu, minimum = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, codePoint = lead & 0x0Fu, minimum = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, codePoint = lead & 0x07u, minimum = 0x10000;
    else return 0;
    if (i + length > bytes.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[i + k]);
        if ((next & 0xC0u) != 0x80u) return 0;
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
    return length;
}

} // namespace support
